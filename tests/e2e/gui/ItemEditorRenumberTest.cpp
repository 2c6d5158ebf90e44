// The post and column dialogs holding edits not yet applied while the project manager moves
// their item: Cancel to the "has changed" question keeps the dialog, its edits and the order
// of the items; "Apply changes" writes the edits into the item they were made for, and only
// then the item moves and takes its new number. The project has the sample's two first
// beams (items 1 and 2), two posts (3 and 4) that take the roof beam's first reaction, and
// two columns (5 and 6), all taken from the sample.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "ItemSession.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "shell/settings/SettingsVars.h"
#include "steel/column/Stanchion.h"
#include "steel/gui/ColumnEditDialog.h"
#include "timber/PostData.h"
#include "timber/TimberPost.h"
#include "timber/gui/PostEditDialog.h"

namespace fs = std::filesystem;

namespace {

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

// The sample's item `number` as item `as`, with its own unique id and location.
std::string SampleItem(const std::string& sample, int number, int as, const std::string& location,
                       const std::string& oldLocation) {
  const std::size_t from = sample.find("Item " + std::to_string(number) + "=");
  std::string block = sample.substr(from, sample.find("{==================", from) - from);
  ReplaceAll(block, "Item " + std::to_string(number) + "=", "Item " + std::to_string(as) + "=");
  ReplaceAll(block, "[Unique ID]=100" + std::to_string(number), "[Unique ID]=100" + std::to_string(as));
  ReplaceAll(block, "[location]=" + oldLocation, "[location]=" + location);
  return block + "{==================================================}\r\n\r\n";
}

std::string TwoPostsTwoColumns(const std::string& sample) {
  return sample.substr(0, sample.find("{==================")) +
         "{==================================================}\r\n\r\n" + SampleItem(sample, 1, 1, "Roof beam", "Roof beam") +
         SampleItem(sample, 2, 2, "Floor beam", "Floor beam") + SampleItem(sample, 7, 3, "Post A", "Post under roof beam") +
         SampleItem(sample, 7, 4, "Post B", "Post under roof beam") + SampleItem(sample, 6, 5, "Column A", "Grid C3") +
         SampleItem(sample, 6, 6, "Column B", "Grid C3") + sample.substr(sample.rfind("{Torvex 7 structural"));
}

// Keys typed at the end of a line edit, as the user types them.
void TypeAtEnd(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->end(false);
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(edit, &release);
  }
}

std::string PostLocation(int number) {
  auto* post = dynamic_cast<TBasePost*>(ItemList->ItemAt(number - 1));
  return post != nullptr && post->Data ? post->Data->Location : "(not a post)";
}

std::string ColumnLocation(int number) {
  auto* column = dynamic_cast<TBaseStanchion*>(ItemList->ItemAt(number - 1));
  return column != nullptr && column->Data ? column->Data->Location : "(not a column)";
}

}  // namespace

class ItemEditorRenumber : public ItemSession {
 protected:
  void SetUp() override {
    ItemSession::SetUp();
    if (HasFatalFailure()) return;
    file_ = fs::path(SampleFile()).parent_path() / "Renumber.txv";
    {
      std::ofstream out(file_, std::ios::binary);
      out << TwoPostsTwoColumns(txtest::ReadFileBytes(SampleFile()));
    }
    if (Win().PrjNotSaved()) Messages().QueueAnswer(mrNo);  // the sample's changes are not kept
    Win().OpenFile(file_.string());
    ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 6; })) << ItemCount();
    txtest::Settle();
    // The editor does not follow the window brought to the front by the move ("Edit
    // follows" off), so that the dialog stays on the item it was opened for.
    AppSettings.EditFollows = false;
    Trigger("mnbPrjManager");
    ASSERT_NE(Win().PrjManagerIfAny(), nullptr);
    ASSERT_TRUE(txtest::SpinUntil([this] { return Win().PrjManagerIfAny()->List()->count() == 6; }));
  }

  // Moves the item at list index up with the project manager's button; the dialog asks
  // "has changed" first and the question is answered with the button answer picks. A
  // "commit changes?" box would be answered Yes.
  void MoveUpAnswering(int index, const QString& picture, QPushButton* (ConfirmChangesDialog::*answer)() const) {
    TProjectManager* manager = Win().PrjManagerIfAny();
    manager->List()->setCurrentRow(index);
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    Messages().QueueAnswers({mrYes});
    EXPECT_EQ(OpenModal([&] { manager->MoveUpButton()->click(); }, picture,
                        [answer](QWidget* d) { (static_cast<ConfirmChangesDialog*>(d)->*answer)()->click(); }),
              "ConfirmChangesDialog");
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
  }

  fs::path file_;
};

// Cancel keeps the dialog, its edits and the order of the items; "Apply changes" writes the
// edits into the post they were made for, and then the post moves up.
TEST_F(ItemEditorRenumber, CancelKeepsThePostAndItsEditsWhereTheyAreApplyWritesThemBeforeTheMove) {
  ASSERT_NE(Sheet("4: TIMBER POST"), nullptr);
  Trigger("acEdit");
  TPostEditDlg* dlg = TPostEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  ASSERT_EQ(dlg->ItemId(), 4);
  TypeAtEnd(dlg->LocationEdit(), " edited");
  ASSERT_TRUE(dlg->ApplyButton()->isEnabled());

  MoveUpAnswering(3, "item_renumber_post_kept", &ConfirmChangesDialog::cancelButton);
  EXPECT_EQ(PostLocation(3), "Post A") << "the move was made although the question was cancelled";
  EXPECT_EQ(PostLocation(4), "Post B");
  EXPECT_FALSE(Messages().Contains("has changed: commit changes?"));
  ASSERT_EQ(TPostEditDlg::Open(), dlg);
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_EQ(dlg->ItemId(), 4);
  EXPECT_EQ(dlg->windowTitle(), "ITEM 4 TIMBER POST/STUD");
  EXPECT_EQ(dlg->LocationEdit()->text(), "Post B edited") << "the edits were dropped";
  EXPECT_TRUE(dlg->ApplyButton()->isEnabled());
  Messages().Clear();

  QPointer<TPostEditDlg> guard(dlg);
  MoveUpAnswering(3, "item_renumber_post_applied", &ConfirmChangesDialog::applyButton);
  ASSERT_TRUE(txtest::SpinUntil([guard] { return guard.isNull() || !guard->isVisible(); }));
  EXPECT_EQ(PostLocation(3), "Post B edited") << "the edits or the move went astray";
  EXPECT_EQ(PostLocation(4), "Post A");
  Trigger("acFileSave");
  const std::string saved = txtest::ReadFileBytes(file_);
  EXPECT_NE(saved.find("tj [location]=Post B edited"), std::string::npos) << saved;
  EXPECT_NE(saved.find("tj [location]=Post A\r"), std::string::npos) << saved;
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(ItemEditorRenumber, CancelKeepsTheColumnAndItsEditsWhereTheyAreApplyWritesThemBeforeTheMove) {
  ASSERT_NE(Sheet("6: COLUMN CHECK"), nullptr);
  Trigger("acEdit");
  TStanchEditDlg* dlg = TStanchEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  ASSERT_EQ(dlg->ItemId(), 6);
  TypeAtEnd(dlg->LocationEdit(), " edited");
  ASSERT_TRUE(dlg->ApplyButton()->isEnabled());

  MoveUpAnswering(5, "item_renumber_column_kept", &ConfirmChangesDialog::cancelButton);
  EXPECT_EQ(ColumnLocation(5), "Column A") << "the move was made although the question was cancelled";
  EXPECT_EQ(ColumnLocation(6), "Column B");
  EXPECT_FALSE(Messages().Contains("has changed: commit changes?"));
  ASSERT_EQ(TStanchEditDlg::Open(), dlg);
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_EQ(dlg->ItemId(), 6);
  EXPECT_EQ(dlg->LocationEdit()->text(), "Column B edited") << "the edits were dropped";
  Messages().Clear();

  QPointer<TStanchEditDlg> guard(dlg);
  MoveUpAnswering(5, "item_renumber_column_applied", &ConfirmChangesDialog::applyButton);
  ASSERT_TRUE(txtest::SpinUntil([guard] { return guard.isNull() || !guard->isVisible(); }));
  EXPECT_EQ(ColumnLocation(5), "Column B edited");
  EXPECT_EQ(ColumnLocation(6), "Column A");
  Trigger("acFileSave");
  const std::string saved = txtest::ReadFileBytes(file_);
  EXPECT_NE(saved.find("aj [location]=Column B edited"), std::string::npos) << saved;
  EXPECT_EQ(ProgramComplaints(), "");
}

// Post B's edits are applied before the roof beam it takes a reaction from goes below the
// floor beam: its load's reference follows the roof beam to its new number.
TEST_F(ItemEditorRenumber, ReferencesInAppliedPostLoadsFollowTheBeam) {
  ASSERT_NE(Sheet("4: TIMBER POST"), nullptr);
  Trigger("acEdit");
  TPostEditDlg* dlg = TPostEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  ASSERT_EQ(dlg->Loads().Row(1).DeadXP, "#1R1D");
  TypeAtEnd(dlg->LocationEdit(), " edited");

  MoveUpAnswering(1, "item_renumber_post_reference_kept", &ConfirmChangesDialog::cancelButton);
  ASSERT_NE(ItemList->ItemAt(0)->PrjMgrLine().find("Roof beam"), std::string::npos) << "the move was made";
  EXPECT_EQ(dlg->ItemId(), 4);
  EXPECT_EQ(dlg->Loads().Row(1).DeadXP, "#1R1D");

  QPointer<TPostEditDlg> guard(dlg);
  MoveUpAnswering(1, "item_renumber_post_reference", &ConfirmChangesDialog::applyButton);
  ASSERT_TRUE(txtest::SpinUntil([guard] { return guard.isNull() || !guard->isVisible(); }));
  ASSERT_NE(ItemList->ItemAt(1)->PrjMgrLine().find("Roof beam"), std::string::npos) << "the move did not happen";
  Trigger("acFileSave");
  const std::string saved = txtest::ReadFileBytes(file_);
  const std::size_t postB = saved.find("tj [location]=Post B edited");
  ASSERT_NE(postB, std::string::npos) << saved;
  EXPECT_NE(saved.find("tld [dead]=#2R1D", postB), std::string::npos) << saved.substr(postB);
  EXPECT_EQ(ProgramComplaints(), "");
}
