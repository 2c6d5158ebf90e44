// Work over every item cancelled part way (ScriptedProgress presses Cancel at a given step):
// the items kept are put back from their lines. Items of a kind that works something out are
// made again, through the hook, from the lines they had before, in list order; the rest get
// their marks back. Checked against each item's lines, sheet and marks taken before.
#include <string>
#include <vector>

#include "ItemListFixture.h"
#include "core/items/ItemClipboard.h"
#include "core/items/ItemsKeptForCancel.h"
#include "core/items/PutBackOnCancel.h"
#include "core/model/ReadFinished.h"
#include "fakes/ScriptedProgress.h"
#include "support/EachRow.h"

namespace {

// A test item that reads its lines back and is worked out once they have ended. Its loads
// are its location, which may bring forward another item's results ("#2R"); converting the
// load entry rewrites them (as converting a beam's loads does), and working it out writes
// its sheet from them.
class TRemadeItem : public TTestItem, public IReadFinished {
 public:
  using TTestItem::TTestItem;
  void Process(std::string& lcm) override {
    if (lcm.rfind("lj", 0) == 0) {
      Location = lcm.substr(lcm.find('=') + 1);
      lcm.clear();
    }
  }
  void ReadStarted() override {}
  void ReadFinished() override { WorkOut(); }
  void EachReferenceText(const std::function<void(std::string&)>& f) override {
    TTestItem::EachReferenceText(f);
    f(Location);
  }
  void SetDeadLive(bool dl) override {
    TBaseItem::SetDeadLive(dl);
    Location += dl ? " as dead + live" : " as totals";
  }
  void Refresh() override {
    TTestItem::Refresh();
    WorkOut();
  }
  void WorkOut() {
    DispLines = {"sheet of " + Location};
    SetEdited(false);
  }
};

// Every item as the user sees and keeps it.
std::vector<std::string> Shown() {
  std::vector<std::string> out;
  for (const auto& item : ItemList->Items()) {
    TLines lines;
    item->AddSaveLines(lines);
    for (const std::string& l : lines) out.push_back(l);
    for (const std::string& l : item->DispLines) out.push_back("| " + l);
    out.push_back(std::string(item->Edited() ? "edited" : "worked out") + (item->DeadLive() ? ", dead + live" : ", totals"));
  }
  return out;
}

class ItemsKeptForCancelTest : public ItemListFixture {
 protected:
  void SetUp() override {
    ItemListFixture::SetUp();
    RegisterItemKind(ABeam, [](TItemTypes k, int id, int wn, TWinOps op) -> std::unique_ptr<TBaseItem> {
      return std::make_unique<TRemadeItem>(k, id, wn, op);
    });
    // The reader the shell installs, cut down to the test item's one line.
    ItemListHooks().ItemFromLines = [this](TItemTypes kind, int id, int winNo, const std::vector<std::string>& lines) {
      remade_.push_back(id);
      std::unique_ptr<TBaseItem> item = MakeNumberedItem(kind, id, winNo);
      for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string s = lines[i];
        item->Process(s);
      }
      dynamic_cast<IReadFinished&>(*item).ReadFinished();
      return item;
    };
    ProjectInfo.LoadEntry = leTotal;
    for (const char* where : {"Beam A", "Beam B", "Beam C", "Beam D"}) {
      auto* item = dynamic_cast<TRemadeItem*>(ItemList->CreateItem(ABeam));
      ASSERT_NE(item, nullptr);
      item->Location = where;
      item->WorkOut();
    }
    // A text page: nothing to work out, only its marks change.
    TestKindRegistration page(UTP);
    ASSERT_NE(ItemList->CreateItem(UTP), nullptr);
  }
  void TearDown() override {
    UnregisterItemKind(ABeam);
    ItemListFixture::TearDown();
  }
  std::vector<int> remade_;
};

// Cancel at the first item, in the middle and at the last: every item comes back; only the
// beams changed are made again, in list order.
TEST_F(ItemsKeptForCancelTest, ACancelledLoadEntryChangePutsEveryItemBack) {
  const std::vector<std::string> before = Shown();
  const long steps[] = {1, 3, 5};
  txtest::EachRow(steps, [&](long step) {
    SCOPED_TRACE("Cancel at step " + std::to_string(step));
    remade_.clear();
    ScriptedProgress progress;
    progress.CancelAtStep(step);
    TItemsKeptForCancel kept;
    ProjectInfo.LoadEntry = leDeadLive;
    EXPECT_FALSE(ItemList->SetDeadLive(true, &kept));
    EXPECT_NE(Shown(), before) << "the work changed nothing the test sees";
    ProjectInfo.LoadEntry = leTotal;
    kept.PutBack(*ItemList);
    EXPECT_EQ(Shown(), before);
    // Every beam was converted: all four are made again.
    EXPECT_EQ(remade_, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(messages.TaskBoxes().empty()) << "a cancelled change tells the user to check the loads";
  });
}

TEST_F(ItemsKeptForCancelTest, ACancelledWorkingOutAgainRemakesOnlyTheItemsWorkedOut) {
  const std::vector<std::string> before = Shown();
  ScriptedProgress progress;
  progress.CancelAtStep(2);
  TItemsKeptForCancel kept;
  EXPECT_FALSE(ItemList->SetAllEdited(&kept));
  kept.PutBack(*ItemList);
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(remade_, (std::vector<int>{1, 2}));
  // Not cancelled, the work goes through and nothing is kept to put back.
  ScriptedProgress whole;
  TItemsKeptForCancel unused;
  EXPECT_TRUE(ItemList->SetAllEdited(&unused));
  EXPECT_EQ(whole.Pieces().size(), 1u);
  EXPECT_EQ(whole.Pieces()[0].lastDone, 5);
}

// An Apply cancelled while the items that use the item applied are worked out: the item
// (beam A) and its user (beam C brings A's results forward) are made again from their lines,
// the other items are left alone, and the project gets back its mark of changes not saved.
// Outside such a command the same work offers no Cancel and runs through.
TEST_F(ItemsKeptForCancelTest, AnApplyCancelledPutsBackTheItemAndItsUsersOnly) {
  dynamic_cast<TRemadeItem&>(*ItemList->ItemAt(2)).Uses = {1};
  const std::vector<std::string> before = Shown();
  bool notSaved = false;
  ItemListHooks().ProjectNotSaved = [&notSaved] { return notSaved; };
  ItemListHooks().SetProjectNotSaved = [&notSaved](bool value) { notSaved = value; };
  remade_.clear();
  {
    ScriptedProgress progress;
    progress.CancelAtStep(1);
    const bool whole = RunPuttingBackOnCancel(1, "Apply", [] {
      dynamic_cast<TRemadeItem&>(*ItemList->ItemAt(0)).Location = "Beam A applied";
      SendToMain(wmProjectChanged);
      ItemListHooks().SetProjectNotSaved(true);
      ItemList->NoteLoadChange(1);
    });
    EXPECT_FALSE(whole);
    ASSERT_FALSE(progress.Pieces().empty());
    EXPECT_EQ(progress.Pieces()[0].title, "Working out the items that use item 1");
    EXPECT_TRUE(progress.Pieces()[0].canCancel);
    EXPECT_EQ(progress.Pieces()[0].lastDone, 1) << "the Cancel was not taken after beam C";
  }
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(remade_, (std::vector<int>{1, 3}));
  EXPECT_FALSE(notSaved);
  bool told = false;
  for (const auto& m : messages.Notices()) told = told || m.line1 == "Apply cancelled: item 1 is as it was";
  EXPECT_TRUE(told);

  dynamic_cast<TRemadeItem&>(*ItemList->ItemAt(2)).Uses = {1};
  ScriptedProgress outside;
  outside.CancelAtStep(1);
  ItemList->NoteLoadChange(1);
  ASSERT_EQ(outside.Pieces().size(), 1u);
  EXPECT_FALSE(outside.Pieces()[0].canCancel);
  EXPECT_EQ(outside.Pieces()[0].lastDone, 2);
}

// A move (beams A and B change places, every item numbered again and worked out again)
// cancelled at each step: the pair goes back under its numbers and every reference is as it
// was typed, beam D's "#+2R" to beam B included (the renumbering writes it "#1R", and back
// "#2R"). Not cancelled, D's reference follows B to number 1.
TEST_F(ItemsKeptForCancelTest, ACancelledMovePutsTheOrderNumbersAndReferencesBack) {
  auto& d = dynamic_cast<TRemadeItem&>(*ItemList->ItemAt(3));
  d.Location = "Beam D on #+2R";
  d.WorkOut();
  const std::vector<std::string> before = Shown();
  int told = 0;
  ItemListHooks().ItemsRenumbered = [&told](const TRenumbering&) { ++told; };
  const long steps[] = {1, 2, 3, 4, 5};
  txtest::EachRow(steps, [&](long step) {
    SCOPED_TRACE("Cancel at step " + std::to_string(step));
    ScriptedProgress progress;
    progress.CancelAtStep(step);
    TItemsKeptForCancel kept;
    EXPECT_FALSE(ItemList->MoveDown(0, &kept));
    ASSERT_FALSE(progress.Pieces().empty());
    EXPECT_EQ(progress.Pieces()[0].title, "Working out every item again");
    EXPECT_EQ(progress.Pieces()[0].lastDone, step);
    ASSERT_TRUE(kept.Holds());
    kept.PutBack(*ItemList);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4, 5}));
  });
  EXPECT_EQ(told, 0) << "open editors were told of a renumbering that was put back";

  TItemsKeptForCancel kept;
  EXPECT_TRUE(ItemList->MoveDown(0, &kept));
  EXPECT_EQ(told, 1);
  EXPECT_EQ(dynamic_cast<TRemadeItem&>(*ItemList->ItemAt(0)).Location, "Beam B");
  EXPECT_EQ(dynamic_cast<TRemadeItem&>(*ItemList->ItemAt(1)).Location, "Beam A");
  EXPECT_EQ(dynamic_cast<TRemadeItem&>(*ItemList->ItemAt(3)).Location, "Beam D on #1R");
  EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4, 5}));
}

// A cut (beam B, used by nobody) cancelled while every item is worked out again: B is back
// in its place and not on the clipboard, the later items under their numbers, beam D's
// "#+3R" to beam C as it was typed. Not cancelled, B goes to the clipboard and D's reference
// follows C to number 2.
TEST_F(ItemsKeptForCancelTest, ACancelledCutPutsTheItemAndEveryNumberBack) {
  auto& d = dynamic_cast<TRemadeItem&>(*ItemList->ItemAt(3));
  d.Location = "Beam D on #+3R";
  d.WorkOut();
  ItemClipboardLines() = {"Item=earlier"};
  const std::vector<std::string> before = Shown();
  const long steps[] = {1, 2, 3, 4};
  txtest::EachRow(steps, [&](long step) {
    SCOPED_TRACE("Cancel at step " + std::to_string(step) + " of the working out");
    ScriptedProgress progress;
    progress.CancelInPiece("Working out every item again", step);
    main.ClearLog();
    messages.QueueAnswer(mrYes);  // "Delete item 2?"
    TItemsKeptForCancel kept;
    EXPECT_FALSE(ItemList->CutItem(1, &kept));
    ASSERT_TRUE(progress.Cancelled());
    ASSERT_TRUE(kept.Holds());
    kept.PutBack(*ItemList);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ItemClipboardLines(), std::vector<std::string>{"Item=earlier"});
    EXPECT_EQ(main.CountOf(wmProjectChanged), 0);
  });

  messages.QueueAnswer(mrYes);
  TItemsKeptForCancel kept;
  EXPECT_TRUE(ItemList->CutItem(1, &kept));
  ASSERT_EQ(ItemList->Count(), 4);
  EXPECT_EQ(dynamic_cast<TRemadeItem&>(*ItemList->ItemAt(1)).Location, "Beam C");
  EXPECT_EQ(dynamic_cast<TRemadeItem&>(*ItemList->ItemAt(2)).Location, "Beam D on #2R");
  EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_NE(ItemClipboardLines(), std::vector<std::string>{"Item=earlier"});
}

}  // namespace
