// The editor's "data has changed" question answered "Apply changes" while the editor follows
// another item chosen in the project manager: the item written is worked out, with the items
// that use it, and every window showing it is drawn again, as the Apply button does. The post
// (item 3, the last, of tests/e2e/gui/BeamsAndPost.h) takes Beam A's R1, 20 kN dead and 10 kN
// live; a row "extra", dead 7 and live 3, makes it 40 kN, 40000 / (100 x 100) = 4.00 N/mm²
// on its section. The window and the print must say so, as the saved file opened afresh does.
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BeamsAndPost.h"
#include "ItemSession.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "core/model/ItemLoadGrid.h"
#include "shell/settings/SettingsVars.h"
#include "timber/gui/PostEditDialog.h"

namespace {

void TypeKeys(const QString& text) {
  for (QChar c : text) {
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "no window has the keyboard";
    QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  }
  txtest::Settle();
}

void Press(Qt::Key key) {
  ASSERT_NE(QApplication::focusWidget(), nullptr) << "no window has the keyboard";
  QTest::keyClick(QApplication::focusWidget(), key);
  txtest::Settle();
}

std::string Joined(const TLines& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

}  // namespace

class EditorFollowsApply : public ItemSession {
 protected:
  void SetUp() override {
    ItemSession::SetUp();
    if (HasFatalFailure()) return;
    file_ = (Folder() / "Follow.txv").string();
    txtest::WriteFileBytes(file_, txtest::BeamsAndPost());
    if (Win().PrjNotSaved()) Messages().QueueAnswer(mrNo);
    ASSERT_NO_FATAL_FAILURE(Open());
  }

  void Open() {
    Win().OpenFile(file_);
    ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 3; })) << ItemCount();
    txtest::Settle();
  }

  std::string file_;

  // A single click on line index of the project manager, as the user chooses an item.
  void ClickManagerLine(int index) {
    TProjectManager* manager = Win().PrjManager();
    ASSERT_NE(manager, nullptr);
    QListWidget* list = manager->List();
    ASSERT_GT(list->count(), index);
    const QPoint at = list->visualItemRect(list->item(index)).center();
    const QPoint global = list->viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &release);
  }

  // What the post shows in its window and prints, now.
  std::string PostWindow() { return Text(Sheet("3: TIMBER POST")); }
  // The full sheet the post prints (and puts in a PDF).
  static std::string PostPrint() { return Joined(ItemList->ItemWithId(3)->PrintLines); }
};

TEST_F(EditorFollowsApply, ApplyChangesWhileTheEditorFollowsAnotherItemRedrawsTheItemsWindows) {
  AppSettings.EditFollows = true;  // the editor follows the item chosen
  ASSERT_NE(Sheet("3: TIMBER POST"), nullptr);
  ASSERT_NE(PostWindow().find("30.00"), std::string::npos) << PostWindow();
  Trigger("acEdit");
  TPostEditDlg* dlg = TPostEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  TEditingGrid* grid = dlg->Grid();
  int row = 1;
  while (row <= dlg->Loads().RowCount() && IsLoadKey(dlg->Loads().Row(row).ActsAt)) ++row;
  grid->setFocus();
  grid->setCurrentCell(row - 1, lgPos);
  txtest::Settle();
  TypeKeys("a");
  TypeKeys("extra");
  Press(Qt::Key_Tab);
  TypeKeys("7");
  Press(Qt::Key_Tab);
  TypeKeys("3");
  Press(Qt::Key_Tab);
  ASSERT_EQ(dlg->Loads().Row(row).DeadXP, "7");
  ASSERT_EQ(dlg->Loads().Row(row).LiveXP, "3");
  ASSERT_TRUE(dlg->ApplyButton()->isEnabled());

  // Item 1 chosen in the project manager: the editor follows it and asks first.
  Trigger("mnbPrjManager");
  EXPECT_EQ(OpenModal([&] { ClickManagerLine(0); }, "editor_follows_apply_changes",
                      [](QWidget* d) { static_cast<ConfirmChangesDialog*>(d)->applyButton()->click(); }),
            "ConfirmChangesDialog");
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();
  const std::string window = PostWindow();
  const std::string print = PostPrint();
  EXPECT_NE(window.find("40.00"), std::string::npos) << "the window is stale:\n" << window;
  EXPECT_NE(window.find("4.00"), std::string::npos) << window;
  EXPECT_NE(print.find("40.00"), std::string::npos) << "the print is stale:\n" << print;

  Trigger("acFileSave");
  ASSERT_FALSE(Win().PrjNotSaved());
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(PostWindow(), window) << "the window differs from the saved file's";
  EXPECT_EQ(PostPrint(), print) << "the print differs from the saved file's";
}
