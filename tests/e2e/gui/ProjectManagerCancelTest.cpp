// The project manager's Move Up, Move Down and Cut cancelled by the user, over the sample in
// the offscreen main window. A move (or a cut) numbers every item in its new place and works
// every item out again; Cancel is pressed at each step of that work in turn through the
// progress seam (ScriptedProgress), as a user presses it some time into the work, whatever
// the machine's speed (the steps of a section or size being chosen count too). Cancelled,
// the project is as before the command: the items in their old order under their old
// numbers (a cut item back in its place, not on the clipboard), every brought-forward
// reference as it was, each item's lines, sheet and sheet window, the project manager's
// lines, the project's mark of changes not saved, and the bytes a Save writes (the file
// carries the time it was written: one fixed time for every save). Once Cancel is pressed
// at no step, the command goes through and numbers and references follow it.
//
// The sample's column (item 6) brings forward the roof beam's (item 1) right-hand reaction
// ("#1R2") and the post (item 7) its left-hand one ("#1R1").
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <string>

#include "MainMenuSession.h"
#include "ProjectSnapshot.h"
#include "SavedAtOneTime.h"
#include "core/items/ItemClipboard.h"
#include "core/model/BaseItem.h"
#include "fakes/ScriptedProgress.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "sheets/gui/Viewer.h"
#include "shell/gui/ProjectManager.h"

namespace {

// The saved lines of item n, one text.
std::string SavedLinesOf(int n) {
  TBaseItem* item = ProjectItemWithId(n);
  if (item == nullptr) return "<no item " + std::to_string(n) + ">";
  TLines lines;
  item->AddSaveLines(lines);
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

enum class TCommand { MoveUp, MoveDown, Cut };

struct MoveRow {
  const char* name;
  int index;          // the line selected in the project manager
  TCommand command;
  bool byMenu;        // the Project, Item List menu line, else the manager's button
  int roofAfter;      // the roof beam's number once done
  int columnAfter;    // the column's number once done
  int postAfter;      // the post's number once done
  const char* notice;  // the notice of a Cancel
};

class ProjectManagerCancel : public SavedAtOneTime<MainMenuSession> {
 protected:
  void Run(TProjectManager& manager, const MoveRow& row) {
    manager.List()->setCurrentRow(row.index);
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    if (row.command == TCommand::Cut) Messages().QueueAnswers({mrYes});  // "Delete item N?"
    static const char* const lines[] = {"mnlMoveUp", "mnlMoveDown", "mnlCut"};
    QPushButton* buttons[] = {manager.MoveUpButton(), manager.MoveDownButton(), manager.CutButton()};
    const auto k = static_cast<std::size_t>(row.command);
    if (row.byMenu) {
      Trigger(lines[k]);
    } else {
      ASSERT_TRUE(buttons[k]->isEnabled());
      buttons[k]->click();
    }
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
  }

  // Cancel at every step of the command's working out, each leaving the project as before;
  // then the command not cancelled.
  void CancelAtEveryStepThenRun(const MoveRow& row) {
    Trigger("mnbPrjManager");
    TProjectManager* manager = Win().PrjManagerIfAny();
    ASSERT_NE(manager, nullptr);
    QListWidget* list = manager->List();
    ASSERT_TRUE(txtest::SpinUntil([&] { return list->count() == 9; })) << ManagerLines(list);
    // The column's sheet window open, as a click on its line opens it, to be shown as it was.
    SendToMain(wmDisplayItemAt, 5, 0);
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
    ASSERT_NE(TViewer::FindWithTag(ProjectItemWithId(6)->WinNo), nullptr);
    const std::string savedBefore = SavedBytes();
    ASSERT_FALSE(Win().PrjNotSaved());
    const TProjectState before = ShownProject();
    const std::string linesBefore = ManagerLines(list);
    const std::string clipboardBefore = ClipboardText();
    ASSERT_NE(SavedLinesOf(6).find("#1R2D"), std::string::npos) << SavedLinesOf(6);

    // A cut first looks at the later items for users of the item (a Cancel there is
    // LongWorkCancelTest's) and unlinks the item from the rest, without Cancel: the steps
    // of the working out come after those.
    const long own = row.command == TCommand::Cut ? (9 - row.index - 1) + 8 : 0;
    long step = own + 1;
    for (;; ++step) {
      SCOPED_TRACE("Cancel at step " + std::to_string(step));
      ASSERT_LT(step, own + 200) << "the work never ended";
      Forget();
      ScriptedProgress progress;
      progress.CancelAtStep(step);
      Run(*manager, row);
      if (!progress.Cancelled()) break;
      const auto& pieces = progress.Pieces();
      const auto work = std::find_if(pieces.begin(), pieces.end(), [](const ScriptedProgress::Piece& p) {
        return p.title == "Working out every item again";
      });
      ASSERT_NE(work, pieces.end()) << "the Cancel came before the working out";
      EXPECT_TRUE(work->canCancel);
      EXPECT_TRUE(work->cancelled);
      EXPECT_EQ(work->steps, step - own) << "the work went on after the Cancel";
      EXPECT_EQ(pieces.back().title, "Putting the items back as they were");
      EXPECT_TRUE(Told(row.notice)) << Notices();
      const TProjectState after = ShownProject();
      EXPECT_TRUE(after == before) << Diff(before, after);
      EXPECT_EQ(ManagerLines(list), linesBefore);
      EXPECT_EQ(manager->SelIndex(), row.index) << "the selection left the item";
      EXPECT_EQ(ClipboardText(), clipboardBefore);
      EXPECT_FALSE(Win().PrjNotSaved()) << "a cancelled command marked the project changed";
      EXPECT_EQ(Complaints(), "");
      EXPECT_TRUE(SavedBytes() == savedBefore) << "a Save after the Cancel wrote other bytes";
      if (HasFailure()) return;
    }
    // Every item's step, and the steps of the sizes chosen among them, offered Cancel.
    EXPECT_GT(step - own, 8);

    // Not cancelled, the command went through and every number and reference followed.
    EXPECT_TRUE(Win().PrjNotSaved());
    EXPECT_EQ(Notices().find("cancelled"), std::string::npos) << Notices();
    EXPECT_NE(ManagerLines(list), linesBefore);
    EXPECT_EQ(list->count(), ItemCount());
    EXPECT_NE(ProjectItemWithId(row.roofAfter)->PrjMgrLine().find("Roof beam"), std::string::npos);
    EXPECT_NE(ProjectItemWithId(row.columnAfter)->PrjMgrLine().find("Grid C3"), std::string::npos);
    EXPECT_NE(ProjectItemWithId(row.postAfter)->PrjMgrLine().find("Post"), std::string::npos);
    const std::string reaction = "#" + std::to_string(row.roofAfter) + "R";
    EXPECT_NE(SavedLinesOf(row.columnAfter).find(reaction + "2D"), std::string::npos) << SavedLinesOf(row.columnAfter);
    EXPECT_NE(SavedLinesOf(row.postAfter).find(reaction + "1D"), std::string::npos) << SavedLinesOf(row.postAfter);
    EXPECT_EQ(Complaints(), "");
    EXPECT_FALSE(SavedBytes() == savedBefore) << "a Save after the command wrote the bytes before it";
  }

  // The program's warnings but the question a Cut asks ("Delete item N?").
  std::string Complaints() {
    std::string out = ProgramComplaints();
    for (const RecordedMessage& m : Messages().Log())
      if (m.kind == RecordedMessage::kTaskBox && m.taskBox.instruction.rfind("Delete item ", 0) == 0) {
        const auto at = out.find(m.AllText() + "\n");
        if (at != std::string::npos) out.erase(at, m.AllText().size() + 1);
      }
    return out;
  }

  static std::string ClipboardText() {
    std::string out;
    for (const std::string& l : ItemClipboardLines()) out += l + "\n";
    return out;
  }
};

// The column moved up past the flitch beam by the manager's button: it becomes item 5.
TEST_F(ProjectManagerCancel, ColumnMovedUpByTheButton) {
  CancelAtEveryStepThenRun({"column up", 5, TCommand::MoveUp, false, 1, 5, 7,
                            "Move cancelled: items 5 and 6 are as they were"});
  EXPECT_NE(ProjectItemWithId(6)->PrjMgrLine().find("Flitch beam"), std::string::npos);
}

// The column moved down past the post by the Item List menu line: it becomes item 7.
TEST_F(ProjectManagerCancel, ColumnMovedDownByTheMenuLine) {
  CancelAtEveryStepThenRun({"column down", 5, TCommand::MoveDown, true, 1, 7, 6,
                            "Move cancelled: items 6 and 7 are as they were"});
}

// The roof beam moved down past the floor beam: it becomes item 2, and the reactions the
// column and the post bring forward follow it ("#2R...").
TEST_F(ProjectManagerCancel, UsedBeamMovedDownTakesItsUsersReferencesAlong) {
  CancelAtEveryStepThenRun({"roof beam down", 0, TCommand::MoveDown, false, 2, 6, 7,
                            "Move cancelled: items 1 and 2 are as they were"});
  EXPECT_NE(ProjectItemWithId(1)->PrjMgrLine().find("Floor beam"), std::string::npos);
}

// The flitch beam (item 5, used by nobody) cut: the later items take the numbers below.
// Cancelled while they are worked out again, the beam is back in its place and not on the
// clipboard.
TEST_F(ProjectManagerCancel, CutCancelledWhileTheItemsAreWorkedOutAgainPutsTheItemBack) {
  CancelAtEveryStepThenRun({"flitch beam cut", 4, TCommand::Cut, false, 1, 5, 6, "Cut cancelled: item 5 is as it was"});
  EXPECT_EQ(ItemCount(), 8);
  EXPECT_NE(ClipboardText().find("Flitch beam"), std::string::npos) << ClipboardText();
}

}  // namespace
