// The item list as an engineer relies on it: cutting, renumbering after a cut or a move
// with every brought-forward reference following its item, unique ids, window numbers,
// recalculation order of dependants and the counters of a cleared project.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LinkingItem.h"
#include "core/items/ItemClipboard.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/items/ItemListHooks.h"
#include "core/items/ItemRenumbering.h"
#include "core/model/DesignData.h"
#include "core/project/ProjectContext.h"
#include "core/queue/LineQueue.h"
#include "support/fakes/FakeMainWindow.h"
#include "support/fakes/RecordingUserMessages.h"
#include "support/EachRow.h"

namespace {

class ItemListBehaviour : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateQueue();
    QueueClear();
    ResetItemListHooks();
    ResetProjectContext();
    ProjectInfo = TPRJInfo{};
    RegisterItemKind(ABeam, [](TItemTypes k, int id, int wn, TWinOps op) -> std::unique_ptr<TBaseItem> {
      return std::make_unique<TLinkingItem>(k, id, wn, op);
    });
    CreateItemList();
    ItemList->ZapItems();
    CreateItemClipboard();
    LinkingRefreshLog().clear();
    main.ClearLog();
    messages.Clear();
  }
  void TearDown() override {
    FreeItemList();
    FreeItemClipboard();
    FreeQueue();
    UnregisterItemKind(ABeam);
    UnregisterItemKind(UTP);
    ResetItemListHooks();
    ResetProjectContext();
  }

  // Items named by the letters of names, A first; refs[i] lists the item numbers item i+1
  // brings forward loads from.
  std::vector<TLinkingItem*> Make(const std::string& names, const std::vector<std::vector<int>>& refs = {}) {
    std::vector<TLinkingItem*> made;
    for (std::size_t i = 0; i < names.size(); ++i) {
      auto* item = AsLinking(ItemList->CreateItem(ABeam));
      EXPECT_NE(item, nullptr);
      if (!item) continue;
      item->Name = std::string(1, names[i]);
      if (i < refs.size()) item->Refs = refs[i];
      item->SetEdited(false);
      made.push_back(item);
    }
    main.ClearLog();
    messages.Clear();
    LinkingRefreshLog().clear();
    return made;
  }

  // "A1[] C2[1] ..." : name, item number and references of every item in list order.
  static std::string Layout() {
    std::string s;
    for (const auto& p : ItemList->Items()) {
      auto* item = AsLinking(p.get());
      if (!s.empty()) s += ' ';
      s += item->Name + std::to_string(item->Id()) + "[";
      for (std::size_t k = 0; k < item->Refs.size(); ++k) s += (k ? "," : "") + std::to_string(item->Refs[k]);
      s += "]";
    }
    return s;
  }

  static std::vector<std::string> Queued() { return {CmdQueue->begin(), CmdQueue->end()}; }

  FakeMainWindow main;
  RecordingUserMessages messages;
};

// ---- Cutting ---------------------------------------------------------------------------------

TEST_F(ItemListBehaviour, CutOfAnItemThatLaterItemsUseIsRefusedNamingThemAndChangesNothing) {
  struct Case {
    std::vector<std::vector<int>> refs;
    std::string users;  // as the message lists them
  };
  const Case cases[] = {
      {{{}, {}, {1}}, " 3"},          // item 3 brings forward a reaction of item 1
      {{{}, {1}, {1}}, " 2, 3"},      // two users, each preceded by a blank, comma separated
      {{{}, {1}, {2, 1}}, " 2, 3"},   // item 3 uses 1 directly and through 2: named once
  };
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.users);
    ItemList->ZapItems();
    Make("ABC", c.refs);
    QueueClear();
    EXPECT_FALSE(ItemList->CutItem(0));
    ASSERT_EQ(messages.TaskBoxes().size(), 1u);
    EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Cannot cut item 1");
    EXPECT_EQ(messages.TaskBoxes()[0].content,
              "This item cannot currently be removed from this project as it is referenced by item(s)" + c.users +
                  " (B/F loads)");
    // A refused cut sends and queues nothing and keeps every item.
    EXPECT_EQ(ItemList->Count(), 3);
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(main.CountOf(wmProjectChanged), 0);
    messages.Clear();
  });
}

TEST_F(ItemListBehaviour, CutOfTheMiddleItemRenumbersAtOnceAndReferencesFollow) {
  // A, B, C (uses A), D (uses C and A). B is used by nobody, so it can go.
  Make("ABCD", {{}, {}, {1}, {3, 1}});
  messages.QueueAnswer(mrYes);
  EXPECT_TRUE(ItemList->CutItem(1));
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Delete item 2?");
  EXPECT_EQ(messages.TaskBoxes()[0].content,
            "You are about to permanently delete the item below from this project. PROCEED ?");
  EXPECT_EQ(messages.TaskBoxes()[0].footer, "Item 2: beam B");
  // The cut item is on the clipboard; its description is its line after the first ":".
  EXPECT_EQ(ItemClipboardLines(), std::vector<std::string>{"Item=B"});
  EXPECT_EQ(ItemClipboardDesc, " beam B");
  // The later items take their numbers at once, references following, and every item is
  // worked out again, in list order; "$p1" is queued for the project manager's lines.
  EXPECT_EQ(Queued(), std::vector<std::string>{"$p1"});
  EXPECT_EQ(Layout(), "A1[] C2[1] D3[2,1]");
  EXPECT_EQ(LinkingRefreshLog(), (std::vector<std::string>{"A", "C", "D"}));
  for (const auto& p : ItemList->Items()) EXPECT_TRUE(p->Edited());
  LinkingRefreshLog().clear();
  ItemList->Renumber();
  EXPECT_EQ(Layout(), "A1[] C2[1] D3[2,1]");
  EXPECT_TRUE(LinkingRefreshLog().empty()) << "the numbers were in order already";
}

TEST_F(ItemListBehaviour, CutAnsweredNoKeepsTheItem) {
  Make("ABC");
  messages.QueueAnswer(mrNo);
  EXPECT_FALSE(ItemList->CutItem(1));
  EXPECT_EQ(ItemList->Count(), 3);
  EXPECT_EQ(Layout(), "A1[] B2[] C3[]");
}

TEST_F(ItemListBehaviour, CutOfTheFirstOfTwoLeavesTheOtherNumberedOne) {
  Make("AB");
  messages.QueueAnswer(mrYes);
  EXPECT_TRUE(ItemList->CutItem(0));
  ItemList->Renumber();
  EXPECT_EQ(Layout(), "B1[]");
}

TEST_F(ItemListBehaviour, ACutItemIsUnlinkedFromEarlierPagesAndALaterLinkedPageBlocksTheCut) {
  RegisterItemKind(UTP, [](TItemTypes k, int id, int wn, TWinOps op) -> std::unique_ptr<TBaseItem> {
    return std::make_unique<TLinkingItem>(k, id, wn, op);
  });
  auto* page = AsLinking(ItemList->CreateItem(UTP));  // item 1, a text page
  Make("AB");                                         // items 2 and 3
  ASSERT_NE(page, nullptr);
  page->Name = "P";
  page->Link = 2;
  auto* later = AsLinking(ItemList->CreateItem(UTP));  // item 4, linked to item 3
  ASSERT_NE(later, nullptr);
  later->Name = "Q";
  later->Link = 3;
  messages.Clear();
  EXPECT_FALSE(ItemList->CutItem(2));
  EXPECT_EQ(messages.TaskBoxes().at(0).instruction, "Cannot cut item 3");
  messages.Clear();
  messages.QueueAnswer(mrYes);
  EXPECT_TRUE(ItemList->CutItem(1));
  EXPECT_EQ(page->Link, 0);
  ItemList->Renumber();
  EXPECT_EQ(Layout(), "P1[] B2[] Q3[]");
  EXPECT_EQ(later->Link, 2);  // follows B
}

// ---- Renumbering after a move --------------------------------------------------------------

TEST_F(ItemListBehaviour, RenumberAfterAMoveUpKeepsEveryReferenceOnItsItem) {
  // A; B uses A; C uses A; D uses B and C; E uses D and A. C does not use B, so the
  // project manager may move C above B (an exchange of the two entries).
  Make("ABCDE", {{}, {1}, {1}, {2, 3}, {4, 1}});
  ItemList->Exchange(1, 2);
  ItemList->Renumber();
  // C is item 2 now and B item 3: D's references swap numbers with them.
  EXPECT_EQ(Layout(), "A1[] C2[1] B3[1] D4[3,2] E5[4,1]");
}

TEST_F(ItemListBehaviour, RenumberAfterAMoveDownAndAMoveOfTheLastItem) {
  // A; B; C uses B; D uses A; E uses C.
  Make("ABCDE", {{}, {}, {2}, {1}, {3}});
  ItemList->Exchange(0, 1);  // A moved down below B (B does not use A)
  ItemList->Renumber();
  EXPECT_EQ(Layout(), "B1[] A2[] C3[1] D4[2] E5[3]");
  ItemList->Exchange(3, 4);  // E moved above D (E does not use D)
  ItemList->Renumber();
  EXPECT_EQ(Layout(), "B1[] A2[] C3[1] E4[3] D5[2]");
}

// The open editors follow their items through what the renumbering reports: each moved
// item's number before and after, nothing for an item that kept its number, nothing at all
// when no number changed.
TEST_F(ItemListBehaviour, RenumberingReportsEveryMovedNumberOnce) {
  std::vector<TRenumbering> told;
  ItemListHooks().ItemsRenumbered = [&](const TRenumbering& moved) { told.push_back(moved); };
  Make("ABCDE", {{}, {}, {2}, {1}, {3}});
  ItemList->Renumber();
  EXPECT_TRUE(told.empty()) << "nothing moved";
  ItemList->Exchange(1, 2);  // C above B: B 2 -> 3, C 3 -> 2; A, D, E keep theirs
  ItemList->Renumber();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], (TRenumbering{{3, 2}, {2, 3}}));
  told.clear();
  ItemList->AtFree(0);  // A gone: every later item moves up one
  ItemList->Renumber();
  ASSERT_EQ(told.size(), 1u);
  // The list was C2 B3 D4 E5.
  EXPECT_EQ(told[0], (TRenumbering{{2, 1}, {3, 2}, {4, 3}, {5, 4}}));
}

TEST_F(ItemListBehaviour, ARefToAMissingItemStaysMissingThroughRenumbering) {
  // B brings forward from item 5, which does not exist: the reference shows as invalid.
  // After X is cut the temporary numbers of the first pass run 5, 6: the renumbering must
  // not take B's reference for one of them and point it at a real item.
  Make("AXYB", {{}, {}, {}, {5}});
  messages.QueueAnswer(mrYes);
  ASSERT_TRUE(ItemList->CutItem(1));
  ItemList->Renumber();
  EXPECT_EQ(Layout(), "A1[] Y2[] B3[5]");
}

TEST_F(ItemListBehaviour, ARefToAMissingItemNeverBecomesASelfReference) {
  Make("AXB", {{}, {}, {4}});
  messages.QueueAnswer(mrYes);
  ASSERT_TRUE(ItemList->CutItem(1));
  ItemList->Renumber();
  EXPECT_EQ(Layout(), "A1[] B2[4]");
}

TEST_F(ItemListBehaviour, RenumberGivesFreshWindowNumbersThatStillFindTheirItems) {
  Make("ABC");
  ItemList->Exchange(0, 1);
  ItemList->Renumber();
  std::vector<int> seen;
  for (const auto& p : ItemList->Items()) {
    EXPECT_EQ(ItemList->ItemWithWinNo(p->WinNo), p.get());
    EXPECT_EQ(ItemList->ItemWithWinNo(-(p->WinNo + 9)), p.get());
    for (int w : seen) EXPECT_NE(w / 10, p->WinNo / 10);
    seen.push_back(p->WinNo);
  }
}

TEST_F(ItemListBehaviour, RenumberOfAProjectInOrderChangesNothing) {
  Make("ABC", {{}, {1}, {2}});
  ItemList->Renumber();
  EXPECT_EQ(Layout(), "A1[] B2[1] C3[2]");
  int wn = 110;
  for (const auto& p : ItemList->Items()) {
    EXPECT_EQ(p->WinNo, wn);
    EXPECT_FALSE(p->Edited());
    wn += 10;
  }
  EXPECT_TRUE(LinkingRefreshLog().empty());
}

TEST_F(ItemListBehaviour, RenumberDoesNothingWhileBusy) {
  Make("AB");
  ItemList->Exchange(0, 1);
  RenumberBusy = true;
  ItemList->Renumber();
  RenumberBusy = false;
  EXPECT_EQ(Layout(), "B2[] A1[]");
}

// ---- Unique ids ------------------------------------------------------------------------------

TEST_F(ItemListBehaviour, UniqueIdsAreKeptWhenDistinctAndADuplicateIsGivenANewOne) {
  auto items = Make("ABC");
  items[0]->SetUniqueId(10010);
  items[1]->SetUniqueId(1001);
  items[2]->SetUniqueId(1001);
  ItemList->Renumber();
  EXPECT_EQ(items[0]->UniqueId(), 10010);
  EXPECT_EQ(items[1]->UniqueId(), 1001);
  // A new id never repeats one read: above the highest, 10010.
  EXPECT_EQ(items[2]->UniqueId(), 10011);
}

TEST_F(ItemListBehaviour, UniqueIdsFollowTheirItemsThroughAMove) {
  auto items = Make("AB");
  const int a = items[0]->UniqueId();
  const int b = items[1]->UniqueId();
  EXPECT_EQ(a, 1001);
  EXPECT_EQ(b, 1002);
  ItemList->Exchange(0, 1);
  ItemList->Renumber();
  EXPECT_EQ(ItemList->ItemAt(0)->UniqueId(), b);
  EXPECT_EQ(ItemList->ItemAt(1)->UniqueId(), a);
}

// ---- Window numbers --------------------------------------------------------------------------

TEST_F(ItemListBehaviour, ItemWithWinNoFindsTheOwnerOfAnyOfItsTags) {
  auto items = Make("AB");
  ASSERT_EQ(items[0]->WinNo, 110);
  ASSERT_EQ(items[1]->WinNo, 120);
  struct Case {
    int wn;
    TBaseItem* expected;
  };
  const Case cases[] = {{110, items[0]}, {113, items[0]}, {-117, items[0]}, {119, items[0]},
                        {120, items[1]}, {-129, items[1]}, {99, nullptr},   {-99, nullptr},
                        {100, nullptr},  {130, nullptr},   {0, nullptr}};
  for (const Case& c : cases) EXPECT_EQ(ItemList->ItemWithWinNo(c.wn), c.expected) << c.wn;
}

// ---- Recalculation of dependants -------------------------------------------------------------

TEST_F(ItemListBehaviour, NoteLoadChangeOverAChainRecalculatesInListOrderThenTheItemItself) {
  // B uses A, C uses B; D uses nobody.
  auto items = Make("ABCD", {{}, {1}, {2}, {}});
  ItemList->NoteLoadChange(1);
  EXPECT_EQ(LinkingRefreshLog(), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_TRUE(items[1]->Edited());
  EXPECT_TRUE(items[2]->Edited());
  EXPECT_FALSE(items[3]->Edited());
}

TEST_F(ItemListBehaviour, NoteLoadChangeOverADiamondRefreshesTheJoinOnceAfterBothPaths) {
  // B uses A, C uses A and B, D uses C.
  Make("ABCD", {{}, {1}, {1, 2}, {3}});
  ItemList->NoteLoadChange(1);
  EXPECT_EQ(LinkingRefreshLog(), (std::vector<std::string>{"B", "C", "D", "A"}));
}

TEST_F(ItemListBehaviour, NoteLoadChangeOfTheLastItemOrOfALoneItemDoesNothing) {
  Make("AB", {{}, {1}});
  ItemList->NoteLoadChange(2);
  EXPECT_TRUE(LinkingRefreshLog().empty());
  ItemList->ZapItems();
  Make("A");
  ItemList->NoteLoadChange(1);
  EXPECT_TRUE(LinkingRefreshLog().empty());
}

TEST_F(ItemListBehaviour, NoteLoadChangeFromAMiddleItemLeavesEarlierItemsAlone) {
  // B uses A, C uses B, D uses A only.
  auto items = Make("ABCD", {{}, {1}, {2}, {1}});
  ItemList->NoteLoadChange(2);
  EXPECT_EQ(LinkingRefreshLog(), (std::vector<std::string>{"C", "B"}));
  EXPECT_FALSE(items[0]->Edited());
  EXPECT_FALSE(items[3]->Edited());
}

// ---- Clearing the project --------------------------------------------------------------------

TEST_F(ItemListBehaviour, ZapItemsResetsTheCountersToAFreshProject) {
  auto items = Make("ABC");
  items[0]->SetUniqueId(5000);
  ItemList->Exchange(0, 2);
  ItemList->Renumber();  // window numbers moved on well past 130
  ItemList->ZapItems();
  EXPECT_EQ(ItemList->Count(), 0);
  TBaseItem* first = ItemList->CreateItem(ABeam);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Id(), 1);
  EXPECT_EQ(first->WinNo, 110);
  EXPECT_EQ(first->UniqueId(), 1001);
}

TEST_F(ItemListBehaviour, AKindWithoutAnItemStepsTheItemNumberBack) {
  Make("A");
  EXPECT_EQ(ItemList->CreateItem(Nul), nullptr);
  TBaseItem* next = ItemList->CreateItem(ABeam);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->Id(), 2);
}

}  // namespace
