/*
 * Checks item creation through kinds registered with a creator function, with the fixture's
 * MakeItems adding ABeam items. A created item takes the next item number, a window number and a
 * unique id, and sends project-changed messages. A kind with no creator or a creator that throws
 * gives null and a message. ZapItems clears the list and restarts every counter. OLE items are
 * closed through hooks whose call order is recorded.
 */
#include <stdexcept>

#include "ItemListFixture.h"

namespace {

using ItemFactoryTest = ItemListFixture;

// Item i (from 0) gets number i + 1, window number 110 + 10 * i and unique id 1001 + i, so the
// third is 3, 130, 1001 + 2.
TEST_F(ItemFactoryTest, RegisteredKindGetsNumbersWindowsAndUniqueIds) {
  auto items = MakeItems(3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(items[static_cast<std::size_t>(i)]->Id(), i + 1);
    EXPECT_EQ(items[static_cast<std::size_t>(i)]->WinNo, 110 + 10 * i);
    EXPECT_EQ(items[static_cast<std::size_t>(i)]->WinCloseOp, woLoads);
    EXPECT_EQ(items[static_cast<std::size_t>(i)]->What(), ABeam);
    EXPECT_EQ(items[static_cast<std::size_t>(i)]->UniqueId(), 1001 + i);
  }
  EXPECT_EQ(ItemList->Count(), 3);
  // At least one project-changed message per item, since other sends may add more.
  EXPECT_GE(main.CountOf(wmProjectChanged), 3);
}

TEST_F(ItemFactoryTest, CloseOptionFollowsTheKind) {
  const std::vector<std::pair<TItemTypes, TWinOps>> table = {
      {LoadsOnly, woLoads}, {StlBeam, woLoads}, {TimBeam, woLoads}, {ABeam, woLoads}, {Stanch, woStanch},
      {TPost, woPost},      {UTP, woText},      {PTP, woText},      {OLE, woOLE},     {Nul, woUnknown}};
  // Kinds with no window of their own fall to woUnknown; the kind name is printed when a row
  // fails.
  for (const auto& [kind, op] : table) EXPECT_EQ(WinCloseOpOfKind(kind), op) << ItemKindName(kind);
}

// After item 1, the refused Stanch takes number 2 and hands it back, but window number 120 stays
// used, so the next beam is item 2 with window 130.
TEST_F(ItemFactoryTest, KindWithoutRegistrationIsReportedAndStepsTheCounterBack) {
  MakeItems(1);
  EXPECT_EQ(ItemList->CreateItem(Stanch), nullptr);
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Error");
  EXPECT_NE(messages.TaskBoxes()[0].content.find("NewItem error: "), std::string::npos);
  EXPECT_NE(messages.TaskBoxes()[0].content.find("Stanch"), std::string::npos);
  EXPECT_EQ(ItemList->Count(), 1);
  // The item number is given again; the window number is not.
  auto* next = ItemList->CreateItem(ABeam);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->Id(), 2);
  EXPECT_EQ(next->WinNo, 130);
}

TEST_F(ItemFactoryTest, KindWithNoItemGivesNothingSilently) {
  EXPECT_EQ(ItemList->CreateItem(Nul), nullptr);
  EXPECT_TRUE(messages.TaskBoxes().empty());
  EXPECT_EQ(ItemNoCounter(), 0);
}

// Passing false builds an item outside the numbering, so the counter stays at 0.
TEST_F(ItemFactoryTest, UnnumberedItemHasNumberZero) {
  auto item = NewItem(ABeam, false);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Id(), 0);
  EXPECT_EQ(ItemNoCounter(), 0);
}

TEST_F(ItemFactoryTest, CreatorThatThrowsIsReported) {
  RegisterItemKind(TPost, [](TItemTypes, int, int, TWinOps) -> std::unique_ptr<TBaseItem> {
    throw std::runtime_error("no timber data");
  });
  EXPECT_EQ(ItemList->CreateItem(TPost), nullptr);
  // The exception's message follows the "NewItem error: " prefix.
  EXPECT_TRUE(messages.Contains("NewItem error: no timber data"));
  UnregisterItemKind(TPost);
}

// The log is cleared first, so only messages sent by ZapItems are counted.
TEST_F(ItemFactoryTest, ZapItemsStartsNumberingAfresh) {
  MakeItems(3);
  ProjectStartedText = "1 Dec 2026 by AB";
  main.ClearLog();
  ItemList->ZapItems();
  EXPECT_EQ(ItemList->Count(), 0);
  EXPECT_TRUE(ProjectStartedText.empty());
  std::vector<std::intptr_t> closed;
  for (const auto& m : main.Of(wmCloseWindowsWithTag)) closed.push_back(m.lParam);
  EXPECT_NE(std::find(closed.begin(), closed.end(), 17), closed.end());
  EXPECT_NE(std::find(closed.begin(), closed.end(), 18), closed.end());
  EXPECT_EQ(main.CountOf(wmPrjMgrUpdate), 1);
  auto* item = ItemList->CreateItem(ABeam);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Id(), 1);
  EXPECT_EQ(item->WinNo, 110);
  EXPECT_EQ(item->UniqueId(), 1001);
}

// With OLE items 1 and 3 around beam 2, each OLE item is prepared before any is forced, and store
// ids are reset once at the end.
TEST_F(ItemFactoryTest, ZapItemsClosesOlePagesInTwoPassesAndResetsStoreIds) {
  std::vector<std::string> calls;
  RegisterItemKind(OLE, [](TItemTypes k, int id, int wn, TWinOps op) -> std::unique_ptr<TBaseItem> {
    return std::make_unique<TTestItem>(k, id, wn, op);
  });
  ItemListHooks().PrepareOLEClose = [&](TBaseItem& i) { calls.push_back("prepare " + std::to_string(i.Id())); };
  ItemListHooks().ForceOLEClose = [&](TBaseItem& i) { calls.push_back("force " + std::to_string(i.Id())); };
  ItemListHooks().ResetOLEStoreIds = [&] { calls.push_back("reset"); };
  ItemList->CreateItem(OLE);
  MakeItems(1);
  ItemList->CreateItem(OLE);
  EXPECT_EQ(ItemList->OLEItemCount(), 2);
  ItemList->ZapItems();
  EXPECT_EQ(calls, (std::vector<std::string>{"prepare 1", "prepare 3", "force 1", "force 3", "reset"}));
  ResetItemListHooks();  // the hooks refer to this test's locals
  UnregisterItemKind(OLE);
}

}  // namespace
