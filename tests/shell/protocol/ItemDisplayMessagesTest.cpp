// An editor applying its data, items redisplayed and displayed by list position, the kind
// of an item changed, and the busy flag cleared however the handlers end.
#include "ProtocolFixture.h"

#include "shell/LinePump.h"

namespace {

class ItemDisplayMessagesTest : public ProtocolFixture {
 protected:
  TLinkItem* Item(int index) { return dynamic_cast<TLinkItem*>(ItemList->ItemAt(index)); }
};

TEST_F(ItemDisplayMessagesTest, AnAppliedItemIsShownAndItsUsersWorkedOutAgainInListOrder) {
  // 2 and 3 bring forward item 1's reactions, 4 brings forward item 2's; 5 stands alone.
  Add(LoadsOnly);
  Add(LoadsOnly, {1});
  Add(StlBeam, {1});
  Add(TimBeam, {2});
  Add(LoadsOnly);
  ops.Kind = TChildKind::Sheet;

  EXPECT_EQ(Send(wmItemApplied, 1, 0), 0);
  EXPECT_EQ(ItemEvents(), (std::vector<std::string>{"Disp 1", "Refresh 2", "Refresh 3", "Refresh 4", "Refresh 1"}));
  for (int i : {0, 1, 2, 3}) EXPECT_TRUE(Item(i)->Edited()) << "item " << i + 1;
  EXPECT_FALSE(Item(4)->Edited());
  EXPECT_EQ(ops.Calls, std::vector<std::string>{"SheetUpdated"});
  EXPECT_FALSE(Busy());

  // The view of the editor: the steel sheet.
  ItemEvents().clear();
  EXPECT_EQ(Send(wmItemApplied, 4, 2), 0);
  EXPECT_EQ(ItemEvents(), (std::vector<std::string>{"StlDisp 4", "Refresh 4"}));
  // No such item: 1 and nothing else.
  ItemEvents().clear();
  EXPECT_EQ(Send(wmItemApplied, 9, 0), 1);
  EXPECT_TRUE(ItemEvents().empty());
}

TEST_F(ItemDisplayMessagesTest, AFailureInsideAHandlerLeavesBusyClearForTheLineDispatcher) {
  Add(LoadsOnly);
  Add(LoadsOnly, {1})->ThrowOnRefresh = true;
  Add(LoadsOnly, {1});
  int cleared = 0;
  SetBusyClearedListener([&] { ++cleared; });
  // An error of the items worked out again is told in a box naming the item that failed,
  // never thrown on into the event loop, which would end the program; the failure is that
  // item's, and the items after it and the applied item's own refresh still run.
  EXPECT_EQ(Send(wmItemApplied, 1, 0), 0);
  EXPECT_TRUE(messages.Contains("Item 2: calculation error"));
  EXPECT_FALSE(messages.Contains("Item 1: calculation error"));
  EXPECT_TRUE(Item(1)->MemberFails());
  EXPECT_NE(Item(1)->FailMsg().find("refresh failed"), std::string::npos) << Item(1)->FailMsg();
  EXPECT_FALSE(Item(0)->MemberFails());
  EXPECT_FALSE(Item(2)->MemberFails());
  EXPECT_EQ(ItemEvents(), (std::vector<std::string>{"Disp 1", "Refresh 3", "Refresh 1"}));
  EXPECT_FALSE(Busy());
  EXPECT_EQ(cleared, 1) << "the idle dispatcher is told it may run again";

  Item(0)->ThrowOnSetWhat = true;
  EXPECT_THROW(Send(wmSetItemKind, 1, StlBeam), std::runtime_error);
  EXPECT_FALSE(Busy());

  // The queue is taken again afterwards.
  QueueAdd("a line");
  int taken = 0;
  TLinePump pump([&] {
    std::string s;
    QueuePop(s);
    ++taken;
  });
  EXPECT_EQ(pump.Pump(10), 1);
  EXPECT_EQ(taken, 1);
  SetBusyClearedListener(nullptr);
}

TEST_F(ItemDisplayMessagesTest, TheKindOfAnItemChanges) {
  Add(LoadsOnly);
  EXPECT_EQ(Send(wmSetItemKind, 1, StlBeam), StlBeam);
  EXPECT_EQ(Item(0)->What(), StlBeam);
  EXPECT_EQ(Send(wmSetItemKind, 1, 77), StlBeam) << "a number that is no kind changes nothing";
  EXPECT_EQ(Send(wmSetItemKind, 2, TimBeam), 0);
  EXPECT_FALSE(Busy());
}

TEST_F(ItemDisplayMessagesTest, RedisplayShowsTheSheetOfTheView) {
  Add(LoadsOnly);
  Page(UTP);
  struct Case {
    std::intptr_t itemNo, view;
    bool changing;
    std::vector<std::string> events;
  } cases[] = {
      {1, 0, false, {"Disp 1"}},    {1, 1, false, {"StlDisp 1"}}, {1, 2, false, {"StlDisp 1"}},
      {1, 3, false, {"TimDisp 1"}}, {1, 4, false, {"TimDisp 1"}}, {1, 5, false, {"Disp 1"}},
      {2, 1, false, {"Disp 2"}},    {2, 3, false, {}},            {2, 0, false, {"Disp 2"}},
      {1, 0, true, {}},             {7, 0, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.itemNo) + " view " + std::to_string(c.view));
    ItemEvents().clear();
    ops.Changing = c.changing;
    EXPECT_EQ(Send(wmRedisplayItem, c.itemNo, c.view), 0);
    EXPECT_EQ(ItemEvents(), c.events);
  }
}

TEST_F(ItemDisplayMessagesTest, DisplayByListPositionHoldsBusyOnlyWhileItWorks) {
  Add(LoadsOnly);
  Page(UTP);
  struct Case {
    std::intptr_t index, view;
    bool expand;
    std::vector<std::string> events;
    bool shown;
  } cases[] = {
      {0, 0, false, {"Disp 1"}, true},
      {0, 1, false, {"StlDisp 1"}, true},
      {0, 4, false, {"TimDisp 1"}, true},
      {0, 0, true, {"SetWinRect 1", "Disp 1"}, true},
      {1, 2, false, {}, true},  // a design view of a text page shows nothing
      {1, 0, false, {"Disp 2"}, true},
      {2, 0, false, {}, false},
      {-1, 0, false, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("index " + std::to_string(c.index) + " view " + std::to_string(c.view));
    ItemEvents().clear();
    ops.Calls.clear();
    ops.Expand = c.expand;
    EXPECT_EQ(Send(wmDisplayItemAt, c.index, c.view), 0);
    EXPECT_EQ(ItemEvents(), c.events);
    std::vector<std::string> calls{"Restore busy=1"};
    if (c.shown) calls.insert(calls.end(), {"ActiveFormChanged", "Focus busy=0"});
    EXPECT_EQ(ops.Calls, calls);
    EXPECT_FALSE(Busy());
  }
  EXPECT_EQ(ItemList->ItemAt(0)->WinRect(), TRect::FromBounds(0, 0, 640, 480));
}

TEST_F(ItemDisplayMessagesTest, ProjectManagerUpdatesWaitWhileBusyOrClosing) {
  ops.Manager = true;
  Send(wmPrjMgrUpdate);
  SetBusy(true);
  Send(wmPrjMgrUpdate);
  SetBusy(false);
  ShuttingDown = true;
  Send(wmPrjMgrUpdate);
  ShuttingDown = false;
  Send(wmEditorClosed);
  const std::string post = "PostToPrjManager " + std::to_string(wmPrjMgrUpdate);
  EXPECT_EQ(ops.Calls, (std::vector<std::string>{post, post}));
}

}  // namespace
