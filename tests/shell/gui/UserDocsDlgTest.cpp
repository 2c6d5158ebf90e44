// The user-documents editor: rows moved by the user are kept in the order shown, Undo,
// Cancel with changes, Paste URL, and its picture.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "PictureFolder.h"
#include "core/UserMessages.h"
#include "fakes/RecordingUserMessages.h"
#include "shell/gui/UserDocsDlg.h"

namespace {

// Builds the dialog's twenty-slot input: the texts fill slots from index 0 in order and every
// later slot stays an empty string, so Filled({}) gives twenty blanks.
std::array<std::string, 20> Filled(std::initializer_list<const char*> texts) {
  std::array<std::string, 20> a{};
  std::size_t i = 0;
  for (const char* t : texts) a[i++] = t;
  return a;
}

TEST(UserDocsDlg, ThreeRowsMovedToTheBottomBecomeDocumentsOneToThree) {
  TUserDocsDlg dlg(nullptr, Filled({"Alpha", "Beta", "Gamma"}), Filled({"a.pdf", "b.pdf", "c.pdf"}));
  QHeaderView* rows = dlg.Grid()->verticalHeader();
  // Gamma, then Beta, then Alpha to the bottom: shown order ... Gamma, Beta, Alpha.
  rows->moveSection(rows->visualIndex(2), 19);
  // The visual index is looked up again before each move because moves shift rows: after Gamma
  // goes to 19 and Beta follows, Gamma slides to 18, and after Alpha it sits at 17.
  rows->moveSection(rows->visualIndex(1), 19);
  rows->moveSection(rows->visualIndex(0), 19);
  EXPECT_TRUE(dlg.Changed());
  std::array<std::string, 20> titles, files;
  // The filled rows come back first and in shown order, so the three rows at visual 17 to 19
  // become slots 0 to 2 and slot 3 is empty.
  dlg.TakeBack(titles, files);
  EXPECT_EQ(titles[0], "Gamma");
  EXPECT_EQ(files[0], "c.pdf");
  EXPECT_EQ(titles[1], "Beta");
  EXPECT_EQ(titles[2], "Alpha");
  EXPECT_EQ(files[2], "a.pdf");
  EXPECT_EQ(titles[3], "");
  // Undo puts rows and texts back.
  dlg.Grid()->item(0, 0)->setText("Changed");
  // Undo restores both the row order and the edited text, so Changed turns false and Alpha is
  // first again.
  dlg.Button("btUndo")->click();
  EXPECT_FALSE(dlg.Changed());
  dlg.TakeBack(titles, files);
  EXPECT_EQ(titles[0], "Alpha");
  EXPECT_EQ(titles[2], "Gamma");
}

TEST(UserDocsDlg, CancelAsksOnlyWhenSomethingChanged) {
  RecordingUserMessages messages;
  {
    TUserDocsDlg dlg(nullptr, Filled({"Alpha"}), Filled({"a.pdf"}));
    dlg.reject();
    EXPECT_EQ(messages.BoxCount(), 0u);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
  }
  TUserDocsDlg dlg(nullptr, Filled({"Alpha"}), Filled({"a.pdf"}));
  dlg.show();
  dlg.Grid()->item(0, 0)->setText("Beta");
  // The answer is queued before reject because the "Lose changes" box is asked during it; No keeps
  // the dialog open.
  messages.QueueAnswer(mrNo);
  dlg.reject();
  EXPECT_TRUE(messages.Contains("Lose changes"));
  EXPECT_TRUE(dlg.isVisible());
  messages.QueueAnswer(mrYes);
  dlg.reject();
  EXPECT_FALSE(dlg.isVisible());
}

TEST(UserDocsDlg, PasteUrlOnlyForAWebAddressInTheFileColumn) {
  TUserDocsDlg dlg(nullptr, Filled({}), Filled({}));
  QApplication::clipboard()->setText("http://example.org/guide");
  dlg.Grid()->setCurrentCell(4, 0);
  // This refresh is called by hand after the clipboard changes, while moving to column 1 below
  // enables the button with no call.
  dlg.UpdatePasteUrl();
  EXPECT_FALSE(dlg.Button("btPasteURL")->isEnabled());
  dlg.Grid()->setCurrentCell(4, 1);
  EXPECT_TRUE(dlg.Button("btPasteURL")->isEnabled());
  EXPECT_TRUE(dlg.Button("btBrowse")->isEnabled());
  dlg.PasteUrl();
  EXPECT_EQ(dlg.Grid()->item(4, 1)->text(), "http://example.org/guide");
  // After pasting, the current cell goes back to the title column.
  EXPECT_EQ(dlg.Grid()->currentColumn(), 0);
  QApplication::clipboard()->setText("plain words");
  dlg.Grid()->setCurrentCell(4, 1);
  dlg.UpdatePasteUrl();
  EXPECT_FALSE(dlg.Button("btPasteURL")->isEnabled());
}

TEST(UserDocsDlg, Picture) {
  TUserDocsDlg dlg(nullptr, Filled({"Loading code", "Steel tables", "Office website"}),
                   Filled({"/docs/loading.pdf", "/docs/steel.pdf", "https://example.org"}));
  dlg.show();
  txtest::Settle();
  EXPECT_TRUE(dlg.grab().save(txtest::PictureFolder("shell-render") + "/user_documents.png"));
}

}  // namespace
