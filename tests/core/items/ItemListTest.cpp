#include "ItemListFixture.h"
#include "fakes/ScriptedProgress.h"

#include <functional>
#include <vector>

#include "core/project/ARXml.h"
#include "core/project/ProjectFileWriter.h"
#include "core/project/XmlExport.h"

namespace {

using ItemLookupTest = ItemListFixture;
using ItemClipboardTest = ItemListFixture;
using RenumberTest = ItemListFixture;
using NoteLoadChangeTest = ItemListFixture;
using ItemListTextsTest = ItemListFixture;

// ---- Lookup ----------------------------------------------------------------------------------

TEST_F(ItemLookupTest, WindowNumberFindsTheItemOwningAnyOfItsTags) {
  auto items = MakeItems(2);  // window numbers 110 and 120
  EXPECT_EQ(ItemList->ItemWithWinNo(113), items[0]);
  EXPECT_EQ(ItemList->ItemWithWinNo(-117), items[0]);
  EXPECT_EQ(ItemList->ItemWithWinNo(110), items[0]);
  EXPECT_EQ(ItemList->ItemWithWinNo(129), items[1]);
  EXPECT_EQ(ItemList->ItemWithWinNo(99), nullptr);
  EXPECT_EQ(ItemList->ItemWithWinNo(17), nullptr);
  EXPECT_EQ(ItemList->ItemWithWinNo(130), nullptr);
}

TEST_F(ItemLookupTest, NumbersAndPositions) {
  auto items = MakeItems(3);
  EXPECT_EQ(ItemList->PosId(2), 1);
  EXPECT_EQ(ItemList->PosId(7), -1);
  EXPECT_EQ(ItemList->ItemWithId(3), items[2]);
  EXPECT_EQ(ProjectItemWithId(1), items[0]);
  EXPECT_EQ(ItemList->ItemAt(-1), nullptr);
  EXPECT_EQ(ItemList->ItemAt(3), nullptr);
  EXPECT_EQ(ItemList->GetItem(1), items[1]);
  EXPECT_EQ(LastProjectItem(), items[2]);
  EXPECT_EQ(ItemList->StlBeamCount(), 0);
}

// ---- Cut, copy, paste ------------------------------------------------------------------------

TEST_F(ItemClipboardTest, CutOfAnItemThatLaterItemsUseIsRefused) {
  auto items = MakeItems(3);
  items[1]->Uses = {1};
  items[2]->Uses = {1};
  EXPECT_FALSE(ItemList->CutItem(0));
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Cannot cut item 1");
  EXPECT_EQ(messages.TaskBoxes()[0].content,
            "This item cannot currently be removed from this project as it is referenced by item(s) 2, 3 (B/F loads)");
  EXPECT_EQ(ItemList->Count(), 3);
  EXPECT_EQ(QueueCount(), 0u);
}

TEST_F(ItemClipboardTest, RefusalNamesTheOneUser) {
  auto items = MakeItems(3);
  items[2]->Uses = {1};
  EXPECT_FALSE(ItemList->CutItem(0));
  EXPECT_EQ(messages.TaskBoxes()[0].content,
            "This item cannot currently be removed from this project as it is referenced by item(s) 3 (B/F loads)");
}

TEST_F(ItemClipboardTest, CutAsksThenRemovesAndLaterReferencesFollowTheRenumbering) {
  auto items = MakeItems(4, {"A", "B", "C", "D"});
  items[2]->Uses = {1};
  items[3]->Uses = {3};
  messages.QueueAnswer(mrYes);
  EXPECT_TRUE(ItemList->CutItem(1));
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Delete item 2?");
  EXPECT_EQ(messages.TaskBoxes()[0].content,
            "You are about to permanently delete the item below from this project. PROCEED ?");
  EXPECT_EQ(messages.TaskBoxes()[0].footer, "Item ?2: Test beam B");
  EXPECT_EQ(QueuedLines(), std::vector<std::string>{"$p1"});
  EXPECT_EQ(ItemClipboardLines(), (std::vector<std::string>{"Item 2=B B", "lj [location]=B"}));
  EXPECT_EQ(ItemClipboardDesc, " Test beam B");
  EXPECT_EQ(ItemClipboardKind, ABeam);
  // What "$p1" does.
  ItemList->Renumber();
  EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(items[2]->Id(), 2);
  EXPECT_EQ(items[2]->Uses, std::vector<int>{1});
  EXPECT_EQ(items[3]->Uses, std::vector<int>{2});
}

TEST_F(ItemClipboardTest, CutAnsweredNoKeepsTheItem) {
  MakeItems(2);
  messages.QueueAnswer(mrNo);
  EXPECT_FALSE(ItemList->CutItem(0));
  EXPECT_EQ(ItemList->Count(), 2);
  EXPECT_EQ(QueuedLines(), std::vector<std::string>{"$p1"});
}

TEST_F(ItemClipboardTest, CutOfTheFirstOfTwoLeavesTheOtherNumberedOne) {
  MakeItems(2);
  messages.QueueAnswer(mrYes);
  ASSERT_TRUE(ItemList->CutItem(0));
  ItemList->Renumber();
  EXPECT_EQ(Ids(), std::vector<int>{1});
}

TEST_F(ItemClipboardTest, PasteQueuesTheLinesWithASemicolonKeptInsideTheLocation) {
  auto items = MakeItems(1, {"Level 2; grid B"});
  ItemList->CopyItem(0);
  ItemList->PasteItem();
  EXPECT_EQ(QueuedLines(), (std::vector<std::string>{"Item 1=B Level 2  grid B", "lj [location]=Level 2` grid B"}));
}

// An item copied in one project and pasted into another: its loads brought forward from
// items of the first project are marked refused ("#?R"), with a box, as adding it from that
// project does; pasted into its own project they stay as they were.
TEST_F(ItemClipboardTest, PastedIntoAnotherProjectItsBroughtForwardLoadsAreRefused) {
  MakeItems(2, {"Roof beam", "Post"});
  ItemList->CopyItem(1);
  // What a post carrying item 1's reaction (and half of item 12's) writes among its lines.
  ItemClipboardLines().push_back("tld [dead]=#1R1D + 0.5 x #12R1D");
  ItemList->PasteItem();
  EXPECT_EQ(QueuedLines().back(), "tld [dead]=#1R1D + 0.5 x #12R1D");
  EXPECT_TRUE(messages.TaskBoxes().empty());

  QueueClear();
  ItemList->ZapItems();  // another project opened
  MakeItems(1, {"Other"});
  ItemList->PasteItem();
  EXPECT_EQ(QueuedLines(), (std::vector<std::string>{"Item 2=B Post", "lj [location]=Post", "tld [dead]=#?R1D + 0.5 x #?R1D"}));
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Item pasted from another project");
}

// An item held on the clipboard names the items it brings forward from by their unique ids:
// pasted after they took other numbers, it names them under their new numbers; pasted after
// one has left the project, its reference is marked refused and the box names the item as
// it was when copied. (Here the item's location stands for a load line: "#2R1D".)
TEST_F(ItemClipboardTest, WhatTheClipboardHoldsFollowsItsItemsByUniqueId) {
  MakeItems(3, {"X", "A", "#2R1D"});
  ItemList->CopyItem(2);
  ItemList->Exchange(0, 1);
  ItemList->Renumber();  // A is item 1 now
  ItemList->PasteItem();
  EXPECT_EQ(QueuedLines(), (std::vector<std::string>{"Item 3=B #1R1D", "lj [location]=#1R1D"}));
  EXPECT_TRUE(messages.TaskBoxes().empty());

  QueueClear();
  ItemList->AtFree(0);  // A leaves the project while the item is held
  ItemList->Renumber();
  ItemList->PasteItem();
  EXPECT_EQ(QueuedLines(), (std::vector<std::string>{"Item 3=B #?R1D", "lj [location]=#?R1D"}));
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Item pasted without some of its references");
  EXPECT_NE(messages.TaskBoxes()[0].content.find("no longer in the project"), std::string::npos);
  EXPECT_TRUE(messages.Contains("Item 2 when copied: 2: Test beam A")) << messages.TaskBoxes()[0].footer;
}

TEST_F(ItemClipboardTest, PastedOlePageGetsItsOwnStorage) {
  ItemClipboardLines() = {"Item 1=X"};
  ItemClipboardKind = OLE;
  ItemListHooks().NextOLEStoreId = [] { return 7; };
  ItemList->PasteItem();
  EXPECT_EQ(QueuedLines(), (std::vector<std::string>{"Item 1=X", "xr=7"}));
}

// ---- Renumbering -----------------------------------------------------------------------------

TEST_F(RenumberTest, MovedItemsAreNumberedInListOrderAndReferencesFollow) {
  auto items = MakeItems(4);
  items[2]->Uses = {1};  // item 3 uses item 1
  items[3]->Uses = {2, 3};
  // Item 2 moves above item 1 (the project manager only lets an item move above items it
  // does not use).
  ItemList->Exchange(0, 1);  // [2, 1, 3, 4]
  ItemList->Renumber();
  EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(items[1]->Id(), 1);
  EXPECT_EQ(items[0]->Id(), 2);
  EXPECT_EQ(items[2]->Uses, std::vector<int>{2});  // still the former item 1
  EXPECT_EQ(items[3]->Uses, (std::vector<int>{1, 3}));
}

TEST_F(RenumberTest, OutOfOrderItemsBeforeTheLastMismatchDoNotMixUpReferences) {
  auto items = MakeItems(4);
  items[3]->Uses = {1, 2, 3};
  // [3, 1, 2, 4]: a renumbering that only looked at the tail would give item 3 the number 1
  // while another item still held it.
  ItemList->Exchange(0, 2);  // [3, 2, 1, 4]
  ItemList->Exchange(1, 2);  // [3, 1, 2, 4]
  ItemList->Renumber();
  EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(items[2]->Id(), 1);
  EXPECT_EQ(items[0]->Id(), 2);
  EXPECT_EQ(items[1]->Id(), 3);
  EXPECT_EQ(items[3]->Uses, (std::vector<int>{2, 3, 1}));
}

TEST_F(RenumberTest, RenumberingGivesNewWindowNumbersAndMarksEdited) {
  auto items = MakeItems(2);
  ItemList->Exchange(0, 1);
  items[0]->SetEdited(false);
  ItemList->Renumber();
  EXPECT_EQ(items[1]->WinNo, 130);
  EXPECT_EQ(items[0]->WinNo, 140);
  EXPECT_TRUE(items[0]->Edited());
  EXPECT_EQ(ItemList->ItemWithWinNo(131), items[1]);
}

TEST_F(RenumberTest, ItemsInPlaceAreLeftAlone) {
  auto items = MakeItems(3);
  ItemList->Renumber();
  EXPECT_EQ(items[0]->WinNo, 110);
  EXPECT_TRUE(RefreshLog().empty());
}

TEST_F(RenumberTest, UniqueIdsAreMadeDistinct) {
  auto items = MakeItems(3);
  items[0]->SetUniqueId(10010);
  items[1]->SetUniqueId(1001);
  items[2]->SetUniqueId(1001);
  ItemList->Renumber();
  EXPECT_EQ(items[0]->UniqueId(), 10010);
  EXPECT_EQ(items[1]->UniqueId(), 1001);
  EXPECT_EQ(items[2]->UniqueId(), 10011);
}

// Every repeat of an id gets the next fresh one in list order, however far back the first
// holder stands; an id that follows a repeated one keeps its own.
TEST_F(RenumberTest, EveryRepeatOfAnIdGetsTheNextFreshOneInListOrder) {
  auto items = MakeItems(6);
  const int ids[] = {2005, 2001, 2005, 2001, 2005, 2002};
  for (std::size_t i = 0; i < items.size(); ++i) items[i]->SetUniqueId(ids[i]);
  const int next = UniqueIdCounter() + 1;
  ItemList->Renumber();
  const int want[] = {2005, 2001, next, next + 1, next + 2, 2002};
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->UniqueId(), want[i]) << "item " << i + 1;
}

// ---- Recalculation of dependants -------------------------------------------------------------

TEST_F(NoteLoadChangeTest, ChainIsRecalculatedInOrderThenTheChangedItem) {
  auto items = MakeItems(3);
  items[1]->Uses = {1};  // B brings forward from A
  items[2]->Uses = {2};  // C brings forward from B
  ItemList->NoteLoadChange(1);
  EXPECT_EQ(RefreshLog(), (std::vector<int>{2, 3, 1}));
  EXPECT_TRUE(items[1]->Edited());
  EXPECT_TRUE(items[2]->Edited());
}

TEST_F(NoteLoadChangeTest, EachDependantOnceInListOrderToAnyDepth) {
  auto items = MakeItems(6);
  items[1]->Uses = {1};
  items[3]->Uses = {2};
  items[4]->Uses = {4, 1};
  items[5]->Uses = {3};  // does not depend on item 1
  ItemList->NoteLoadChange(1);
  EXPECT_EQ(RefreshLog(), (std::vector<int>{2, 4, 5, 1}));
}

// The items worked out again are shown as progress, one step each and one for the item
// applied (here 2, 4, 5 and then 1), without a Cancel.
TEST_F(NoteLoadChangeTest, TheDependantsWorkedOutAreShownAsProgress) {
  auto items = MakeItems(6);
  items[1]->Uses = {1};
  items[3]->Uses = {2};
  items[4]->Uses = {4, 1};
  items[5]->Uses = {3};
  ScriptedProgress progress;
  progress.CancelAtStep(1);
  ItemList->NoteLoadChange(1);
  EXPECT_EQ(RefreshLog(), (std::vector<int>{2, 4, 5, 1}));
  ASSERT_EQ(progress.Pieces().size(), 1u);
  EXPECT_EQ(progress.Pieces()[0].title, "Working out the items that use item 1");
  EXPECT_EQ(progress.Pieces()[0].total, 4);
  EXPECT_EQ(progress.Pieces()[0].lastDone, 4);
  EXPECT_FALSE(progress.Pieces()[0].canCancel);
  EXPECT_FALSE(progress.Cancelled());
}

TEST_F(NoteLoadChangeTest, LastItemOrUnknownItemRecalculatesNothing) {
  auto items = MakeItems(2);
  items[1]->Uses = {1};
  ItemList->NoteLoadChange(2);
  ItemList->NoteLoadChange(9);
  EXPECT_TRUE(RefreshLog().empty());
}

// ---- Bulk changes ----------------------------------------------------------------------------

TEST_F(ItemListTextsTest, SetDeadLiveChangesItemsAndWarns) {
  ProjectInfo.LoadEntry = leDeadLive;
  auto items = MakeItems(2);
  for (auto* i : items) i->SetEdited(false);
  ItemList->SetDeadLive(false);
  EXPECT_FALSE(items[0]->DeadLive());
  EXPECT_TRUE(items[1]->Edited());
  EXPECT_EQ(RefreshLog(), (std::vector<int>{1, 2}));
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Changed to total loads");
  EXPECT_EQ(messages.TaskBoxes()[0].content, "PLEASE RECHECK ALL YOUR LOADS CAREFULLY AS SOME MAY HAVE BEEN CHANGED");
  ItemList->ZapItems();
  messages.Clear();
  ItemList->SetDeadLive(true);
  EXPECT_TRUE(messages.TaskBoxes().empty());
}

TEST_F(ItemListTextsTest, SetAllEditedMarksThenRefreshesEveryItem) {
  auto items = MakeItems(3);
  for (auto* i : items) i->SetEdited(false);
  ItemList->SetAllEdited();
  for (auto* i : items) EXPECT_TRUE(i->Edited());
  EXPECT_EQ(RefreshLog(), (std::vector<int>{1, 2, 3}));
}

// ---- Texts -----------------------------------------------------------------------------------

TEST_F(ItemListTextsTest, SummaryOfAnEmptyProject) {
  ProjectStartedText = "3 Mar 2026 by AB";
  ProjectInfo.Field[1] = "Extension";
  TLines ts;
  ItemList->AddSummaryLines(ts);
  EXPECT_EQ(ts, (TLines{"<h>Torvex Project Summary", "", "Project started 3 Mar 2026 by AB", "Job: Extension", "",
                        "<e>ITEMS:", "", "No items yet added"}));
}

TEST_F(ItemListTextsTest, SummaryListsEachItemBetweenTabAndRuleLines) {
  MakeItems(2, {"A", "B"});
  TLines ts;
  ItemList->AddSummaryLines(ts);
  const TLines tail(ts.end() - 6, ts.end());
  EXPECT_EQ(tail, (TLines{"!6", "Test beam A", "<¨>", "!6", "Test beam B", "<¨>"}));
}

TEST_F(ItemListTextsTest, PrintProjectListCountsSheets) {
  auto items = MakeItems(2, {"A", "B"});
  ProjectInfo.PrtPrjIncSummary = true;
  items[1]->PrtPrjOps = 0b101;
  EXPECT_EQ(ItemList->PrtPrjListLines(),
            (TLines{"The 3 sheets listed below have been marked for printing:", "",
                    "Press the toolbar Edit button [Alt+E] to add or remove items ",
                    "Press the toolbar Print button [Alt+P] to print these items", "", "    <e>Project Summary", "",
                    "2: Test beam B", "    <e>Sheet 1", "    <e>Sheet 4"}));
  ProjectInfo.PrtPrjIncSummary = false;
  items[1]->PrtPrjOps = 0;
  EXPECT_EQ(ItemList->PrtPrjListLines(), (TLines{"Nothing has been marked for printing", "",
                                                 "Press Alt+E or the toolbar Edit button to add items"}));
  items[0]->PrtPrjOps = 2;
  EXPECT_EQ(ItemList->PrtPrjListLines()[0], "The sheet listed below has been marked for printing:");
}

TEST_F(ItemListTextsTest, PrintProjectWindowIsRefreshedOnlyWhenOpen) {
  int shown = 0;
  ItemListHooks().ShowPrtPrjWindow = [&](const TLines&) { ++shown; };
  MakeItems(1);
  EXPECT_EQ(shown, 0);
  main.Answer(wmFindWindowWithTag, 5);
  MakeItems(1);
  EXPECT_GE(shown, 1);
  ResetItemListHooks();  // the hook refers to this test's local
}

TEST_F(ItemListTextsTest, OldProjectLinesGoThroughTheSubsystemFilters) {
  ItemListHooks().FilterOldSteelLine = [](std::string& l) { l.clear(); };
  ItemListHooks().FilterOldBeamDefaults = [](std::string& l) { l.clear(); };
  std::string steel = "s1=UB";
  ProcessOldFormatLine(steel);
  EXPECT_TRUE(steel.empty());
  std::string beam = "b1=2";
  ProcessOldFormatLine(beam);
  EXPECT_TRUE(beam.empty());
  MakeItems(1);
  beam = "b1=2";
  ProcessOldFormatLine(beam);  // only while the list is empty
  EXPECT_EQ(beam, "b1=2");
  std::string other = "t1=x";
  ProcessOldFormatLine(other);
  EXPECT_EQ(other, "t1=x");
}

}  // namespace

namespace {

using WorkOverItemsTest = ItemListFixture;

// Saving, exporting and summing up a project run over its items as long work of one step an
// item, so that however many items a project holds the window paints between them: the
// steps counted grow with the items, at two sizes.
TEST_F(WorkOverItemsTest, SavingExportingAndTheSummaryCountAStepAnItem) {
  struct Command {
    const char* title;
    std::function<void()> run;
  };
  const std::vector<Command> commands = {
      {"Saving the project's items",
       [] {
         TLines lines;
         AddProjectSaveLines(*ItemList, lines);
       }},
      {"Exporting the project's items",
       [] {
         TARXML doc;
         BuildProjectXml(*ItemList, doc);
       }},
      {"Summing up the project's items",
       [] {
         TLines lines;
         ItemList->AddSummaryLines(lines);
       }},
  };
  for (const int n : {5, 40}) {
    MakeItems(n - ItemList->Count());
    for (const Command& c : commands) {
      ScriptedProgress progress;
      c.run();
      if (progress.Pieces().size() != 1u) {
        ADD_FAILURE() << c.title << ": " << progress.Pieces().size() << " pieces of progress, not one";
        continue;
      }
      const ScriptedProgress::Piece& piece = progress.Pieces()[0];
      EXPECT_EQ(piece.title, c.title);
      EXPECT_EQ(piece.total, n) << c.title;
      EXPECT_GE(piece.steps, n) << c.title;
      EXPECT_TRUE(piece.ended) << c.title;
      EXPECT_FALSE(piece.canCancel) << c.title;
    }
  }
}

}  // namespace
