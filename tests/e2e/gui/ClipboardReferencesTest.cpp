// An item held on the project manager's clipboard while the items it brings loads forward
// from take other numbers. The project: 1 Beam X (1 + 0.5 kN/m over 4 m), 2 Beam A (10 + 5
// kN/m over 4 m) and 3 a post taking Beam A's first reaction, dead and live. By hand: Beam
// A's R1 is 10 x 4 / 2 = 20 kN dead and 5 x 4 / 2 = 10 kN live, 30 kN on the post; Beam X's
// R1 is 2 + 1 = 3 kN. Copy (or Cut) the post, Move Beam A up, Paste: the pasted post takes
// Beam A's reaction under its new number 1, in the window, in the saved file and in the
// same file opened afresh. (A reference whose item left the project while the item was held
// is refused with a word: tests/core/items, since any Cut here puts the cut item on the
// clipboard instead.)
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BeamsAndPost.h"
#include "ItemSession.h"
#include "shell/gui/ProjectManager.h"

namespace fs = std::filesystem;

namespace {

// The lines of the item's block in a saved project (from its header to the next header).
std::string ItemBlock(const std::string& file, int n) {
  const std::size_t from = file.find("Item " + std::to_string(n) + "=");
  if (from == std::string::npos) return "no item " + std::to_string(n);
  return file.substr(from, file.find("{=================", from) - from);
}

}  // namespace

class ClipboardReferences : public ItemSession {
 protected:
  void SetUp() override {
    ItemSession::SetUp();
    if (HasFatalFailure()) return;
    file_ = Folder() / "Held.txv";
    OpenProject();
  }

  void OpenProject() {
    txtest::WriteFileBytes(file_, txtest::BeamsAndPost());
    if (Win().PrjNotSaved()) Messages().QueueAnswer(mrNo);
    Win().OpenFile(file_.string());
    ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 3; })) << ItemCount();
    txtest::Settle();
    Trigger("mnbPrjManager");
    manager_ = Win().PrjManagerIfAny();
    ASSERT_NE(manager_, nullptr);
    ASSERT_TRUE(txtest::SpinUntil([this] { return manager_->List()->count() == 3; }));
    Forget();
  }

  // Selects line index of the project manager and clicks button, as the user does.
  void Click(int index, QPushButton* button) {
    manager_->List()->setCurrentRow(index);
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
    button->click();
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
  }

  // The sheet lines of the item numbered n, in its window as it stands now.
  std::string SheetOf(int n) {
    TBaseItem* item = ItemList->ItemWithId(n);
    if (item == nullptr) return "no item " + std::to_string(n);
    const TViewer* v = Sheet(QString::fromStdString(std::to_string(n) + ": "));
    return Text(v);
  }

  // Saves the project; the saved file's text.
  std::string Saved() {
    Trigger("acFileSave");
    EXPECT_FALSE(Win().PrjNotSaved());
    return txtest::ReadFileBytes(file_);
  }

  // The saved file opened afresh in the window: the sheet of item n.
  std::string ReopenedSheetOf(int n) {
    if (Win().PrjNotSaved()) Messages().QueueAnswer(mrNo);
    Win().OpenFile(file_.string());
    EXPECT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 4; })) << ItemCount();
    txtest::Settle();
    Trigger("acTileAll");
    return SheetOf(n);
  }

  fs::path file_;
  TProjectManager* manager_ = nullptr;
};

// The steps, through the project manager's buttons: Copy the post, Move Beam A up,
// Paste. Then the same with Cut in place of Copy.
TEST_F(ClipboardReferences, APastedPostTakesTheReactionOfTheBeamItWasCopiedWith) {
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut" : "copy");
    if (cut) {
      ASSERT_NO_FATAL_FAILURE(OpenProject());
      Messages().QueueAnswers({mrYes});  // "Delete item 3?"
    }
    Click(2, cut ? manager_->CutButton() : manager_->CopyButton());
    ASSERT_EQ(ItemCount(), cut ? 2 : 3);
    Forget();  // the cut's question
    Click(1, manager_->MoveUpButton());
    ASSERT_NE(ItemList->ItemAt(0)->PrjMgrLine().find("Beam A"), std::string::npos) << "Beam A did not move up";
    Click(0, manager_->PasteButton());
    const int pasted = ItemCount();
    ASSERT_EQ(pasted, cut ? 3 : 4);
    const std::string window = SheetOf(pasted);
    EXPECT_NE(window.find("30.00"), std::string::npos) << "the post does not carry Beam A's 30 kN:\n" << window;
    const std::string block = ItemBlock(Saved(), pasted);
    EXPECT_NE(block.find("tld [dead]=#1R1D\r"), std::string::npos) << block;
    EXPECT_NE(block.find("tll [live]=#1R1L\r"), std::string::npos) << block;
    EXPECT_EQ(ProgramComplaints(), "");
    if (!cut) {
      EXPECT_EQ(ReopenedSheetOf(pasted), window) << "the window shows what the saved file does not";
    }
  }
}

// The sample's project text (item 8) is linked to the floor beam (item 2). Copied, the floor
// beam moved up to 1, pasted: the copy is linked to the floor beam under its new number.
TEST_F(ItemSession, APastedTextPageKeepsItsLinkToTheBeamItWasCopiedWith) {
  Trigger("mnbPrjManager");
  TProjectManager* manager = Win().PrjManagerIfAny();
  ASSERT_NE(manager, nullptr);
  auto click = [&](int index, QPushButton* button) {
    manager->List()->setCurrentRow(index);
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    button->click();
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
  };
  ASSERT_EQ(ItemList->ItemAt(7)->Link, 2);
  const int floorBeam = ItemList->ItemAt(1)->UniqueId();
  click(7, manager->CopyButton());
  click(1, manager->MoveUpButton());
  ASSERT_EQ(ItemList->ItemAt(0)->UniqueId(), floorBeam) << "the floor beam did not move up";
  ASSERT_EQ(ItemList->ItemAt(7)->Link, 1) << "the page in the project did not follow";
  click(0, manager->PasteButton());
  ASSERT_EQ(ItemCount(), 10);
  EXPECT_EQ(ItemList->ItemAt(9)->Link, 1) << "the pasted page is linked to another item";
  EXPECT_EQ(ProgramComplaints(), "");
}
