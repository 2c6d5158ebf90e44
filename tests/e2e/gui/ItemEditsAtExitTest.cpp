// Edits still open in an item dialog when the user leaves the program with File > Exit: the
// dialog's "... data has changed" question comes first, and what "Apply changes" writes into
// the project is a change like any other, so the program then asks whether to save it.
// Checked on the sample's timber post (item 7) and steel column (item 6) through the main
// window, with the file on disk read afterwards; and a library change whose save failed.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>

#include "ItemSession.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "platform/compound/CompoundFile.h"
#include "sheets/notes/StdNotes.h"
#include "shell/CloseQuery.h"
#include "shell/settings/SettingsVars.h"
#include "steel/gui/ColumnEditDialog.h"
#include "timber/gui/PostEditDialog.h"
#include "support/ScopedFileSizeLimit.h"

namespace {

using Answer = QPushButton* (ConfirmChangesDialog::*)() const;

}  // namespace

class ItemEditsAtExit : public ItemSession {
 protected:
  // File > Exit; the editor's question is answered with the button answer picks, and the
  // program's own boxes (the save question) with save. Returns the class of the dialog that
  // came up ("" when none did).
  std::string ExitAnswering(const QString& picture, Answer answer, int save) {
    Messages().QueueAnswers({save});
    const std::shared_ptr<std::string> seen = WatchModal(picture, [answer](QWidget* d) {
      if (auto* c = qobject_cast<ConfirmChangesDialog*>(d))
        (c->*answer)()->click();
      else if (auto* other = qobject_cast<QDialog*>(d))
        other->reject();
    });
    QAction* exit = Win().Action("mnfExit");
    EXPECT_NE(exit, nullptr);
    if (exit == nullptr) return {};
    exit->trigger();
    txtest::SpinUntil([seen] { return !seen->empty(); });
    txtest::Settle();
    return *seen;
  }

  std::string Saved() const { return txtest::ReadFileBytes(SampleFile()); }
};

TEST_F(ItemEditsAtExit, APostEditAppliedAtExitIsAskedAboutAndSaved) {
  ASSERT_NE(Sheet("7: TIMBER POST"), nullptr);
  Trigger("acEdit");
  TPostEditDlg* dlg = TPostEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  TypeInto(dlg->LocationEdit(), dlg->LocationEdit()->text() + " moved");
  ASSERT_TRUE(dlg->ApplyButton()->isEnabled());
  const std::string before = Saved();

  EXPECT_EQ(ExitAnswering("exit_post_changed", &ConfirmChangesDialog::applyButton, mrYes), "ConfirmChangesDialog");
  EXPECT_TRUE(Messages().Contains(SaveChangesHeading)) << "the applied edit was not offered for saving";
  EXPECT_TRUE(txtest::SpinUntil([&] { return !Win().isVisible(); })) << "the program did not exit";
  const std::string saved = Saved();
  EXPECT_NE(saved.find("tj [location]=Post under roof beam moved\r"), std::string::npos) << saved;
  EXPECT_EQ(before.find("moved"), std::string::npos);
}

// Cancel on the column's question keeps the program, the dialog and its edit; a second Exit
// asks again, and "Apply changes" then leads to the save question like the first time.
TEST_F(ItemEditsAtExit, AColumnEditKeptByCancelIsAskedAboutAgainAndSavedAtTheSecondExit) {
  // The editor follows the window the user brings forward; Exit's own bringing forward of
  // the first window is no such choice.
  struct Follows {
    bool was = AppSettings.EditFollows;
    Follows() { AppSettings.EditFollows = true; }
    ~Follows() { AppSettings.EditFollows = was; }
  } follows;
  ASSERT_NE(Sheet("6: COLUMN CHECK"), nullptr);
  Trigger("acEdit");
  TStanchEditDlg* dlg = TStanchEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  TypeInto(dlg->LocationEdit(), dlg->LocationEdit()->text() + " moved");

  EXPECT_EQ(ExitAnswering("exit_column_kept", &ConfirmChangesDialog::cancelButton, mrYes), "ConfirmChangesDialog");
  txtest::SpinUntil(Idle);
  EXPECT_TRUE(Win().isVisible()) << "Cancel on the editor's question did not keep the program";
  ASSERT_EQ(TStanchEditDlg::Open(), dlg);
  EXPECT_EQ(dlg->LocationEdit()->text(), "Grid C3 moved");
  EXPECT_FALSE(Messages().Contains(SaveChangesHeading)) << "the save question came before the editor's";
  EXPECT_EQ(TPostEditDlg::Open(), nullptr) << "a post dialog opened by itself";
  EXPECT_EQ(TLoadEditDlg::Open(), nullptr) << "a beam dialog opened by itself";
  Messages().Clear();

  EXPECT_EQ(ExitAnswering("exit_column_applied", &ConfirmChangesDialog::applyButton, mrYes), "ConfirmChangesDialog");
  EXPECT_TRUE(Messages().Contains(SaveChangesHeading)) << "the applied edit was not offered for saving";
  EXPECT_TRUE(txtest::SpinUntil([&] { return !Win().isVisible(); })) << "the program did not exit";
  const std::string saved = Saved();
  EXPECT_NE(saved.find("aj [location]=Grid C3 moved\r"), std::string::npos) << saved;
}

// "Apply changes" then No on the save question: the program exits and the file stays as it
// was; Cancel on the save question keeps the program with the applied edit in the project.
TEST_F(ItemEditsAtExit, ThePostEditAppliedAtExitStaysUnsavedWhenTheUserSaysSo) {
  ASSERT_NE(Sheet("7: TIMBER POST"), nullptr);
  Trigger("acEdit");
  TPostEditDlg* dlg = TPostEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  TypeInto(dlg->LocationEdit(), dlg->LocationEdit()->text() + " moved");
  const std::string before = Saved();

  EXPECT_EQ(ExitAnswering("exit_post_save_cancelled", &ConfirmChangesDialog::applyButton, mrCancel),
            "ConfirmChangesDialog");
  txtest::SpinUntil(Idle);
  EXPECT_TRUE(Messages().Contains(SaveChangesHeading));
  EXPECT_TRUE(Win().isVisible()) << "Cancel on the save question did not keep the program";
  EXPECT_TRUE(Win().PrjNotSaved()) << "the applied edit is not marked as a change";
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(TPostEditDlg::Open(), nullptr) << "the post dialog opened again by itself";
}

// A change of the standard-notes library whose save failed (a file-size limit standing in for
// a full disk) is asked about at Exit: Cancel keeps the program, Yes tries the save again,
// which now works, and the program closes with the library written whole.
TEST_F(ItemEditsAtExit, ALibraryChangeThatCouldNotBeSavedIsTriedAgainAtExit) {
  const std::string library = StdNotesState().StdNotesFile;
  ASSERT_FALSE(library.empty());
  {
    txtest::ScopedFileSizeLimit full(64);
    EXPECT_THROW(SaveStdNotes(), std::exception);
  }
  ASSERT_TRUE(StdNotesState().SavePending);

  Messages().QueueAnswers({mrCancel});
  Win().Action("mnfExit")->trigger();
  txtest::SpinUntil(Idle);
  txtest::Settle();
  EXPECT_TRUE(Messages().Contains("Standard notes not saved"));
  EXPECT_TRUE(Win().isVisible()) << "Cancel did not keep the program";
  Messages().Clear();

  Messages().QueueAnswers({mrYes});
  Win().Action("mnfExit")->trigger();
  EXPECT_TRUE(txtest::SpinUntil([&] { return !Win().isVisible(); })) << "the program did not exit";
  EXPECT_TRUE(Messages().Contains("Standard notes not saved"));
  EXPECT_FALSE(StdNotesState().SavePending);
  EXPECT_TRUE(txp::IsCompoundFile(library)) << "the library was not written whole";
}
