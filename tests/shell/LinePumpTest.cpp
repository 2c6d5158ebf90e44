// The idle pump: lines wait while Busy is set, a pump inside a pump takes nothing, and
// Busy is cleared on every way out of a line.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/queue/LineQueue.h"
#include "shell/LinePump.h"
#include "shell/ShellFlags.h"

namespace {
// TearDown clears the Busy-cleared listener with an empty function, so no lambda that holds a
// finished test's locals is left behind.
class LinePumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetShellFlags();
    CreateQueue();
    QueueClear();
  }
  void TearDown() override {
    FreeQueue();
    SetBusyClearedListener({});
    ResetShellFlags();
  }
};

// Pump returns the number of lines taken; Ready is false while Busy is set and again once the
// queue is empty.
TEST_F(LinePumpTest, NoLineIsTakenWhileBusyAndAllAreTakenOnceItClears) {
  std::vector<std::string> taken;
  TLinePump pump([&] { taken.push_back(QueuePop()); });
  QueueAdd("one");
  QueueAdd("two");
  SetBusy(true);
  EXPECT_FALSE(pump.Ready());
  EXPECT_EQ(pump.Pump(100), 0);
  EXPECT_TRUE(taken.empty());
  SetBusy(false);
  EXPECT_TRUE(pump.Ready());
  EXPECT_EQ(pump.Pump(100), 2);
  EXPECT_EQ(taken, (std::vector<std::string>{"one", "two"}));
  EXPECT_FALSE(pump.Ready());
}

// The first pass takes "long", which sets Busy, and stops there; a second pass takes 0 until Busy
// clears, and then takes "next".
TEST_F(LinePumpTest, ALineThatSetsBusyStopsThePassUntilItClears) {
  std::vector<std::string> taken;
  TLinePump pump([&] {
    taken.push_back(QueuePop());
    if (taken.back() == "long") SetBusy(true);  // a long command still running
  });
  QueueAdd("long");
  QueueAdd("next");
  EXPECT_EQ(pump.Pump(100), 1);
  EXPECT_EQ(pump.Pump(100), 0);
  SetBusy(false);
  EXPECT_EQ(pump.Pump(100), 1);
  EXPECT_EQ(taken.back(), "next");
}

// The listener fires only on a change from set to clear: clearing when already clear, or setting
// twice, adds nothing, so one call comes from three sets.
TEST_F(LinePumpTest, ClearingBusyTellsTheListenerOnlyOnTheChange) {
  int told = 0;
  SetBusyClearedListener([&] { ++told; });
  SetBusy(false);
  EXPECT_EQ(told, 0);
  SetBusy(true);
  SetBusy(true);
  SetBusy(false);
  EXPECT_EQ(told, 1);
}

// The nested Pump runs while the outer one is running and takes 0 lines; each outer Pump(1) takes
// exactly one line.
TEST_F(LinePumpTest, APumpInsideALineTakesNothing) {
  std::vector<std::string> taken;
  TLinePump* self = nullptr;
  int nested = -1;
  TLinePump pump([&] {
    taken.push_back(QueuePop());
    // A modal dialog or "process pending messages" inside the line runs the pump again.
    nested = self->Pump(100);
  });
  self = &pump;
  QueueAdd("a");
  QueueAdd("b");
  EXPECT_EQ(pump.Pump(1), 1);
  EXPECT_EQ(nested, 0);
  EXPECT_EQ(taken, std::vector<std::string>{"a"});
  EXPECT_EQ(pump.Pump(1), 1);
}

// The exception leaves Pump, but Running is false afterwards, so the second Pump takes "b" and
// throws again, leaving the queue empty.
TEST_F(LinePumpTest, AFailingLineLeavesThePumpUsable) {
  TLinePump pump([] {
    QueuePop();
    throw std::runtime_error("boom");
  });
  QueueAdd("a");
  QueueAdd("b");
  EXPECT_THROW(pump.Pump(1), std::runtime_error);
  EXPECT_FALSE(pump.Running());
  EXPECT_THROW(pump.Pump(1), std::runtime_error);
  EXPECT_EQ(QueueCount(), 0u);
}

// TBusyScope sets Busy and clears it even when an exception unwinds the scope; a scope that starts
// while Busy is already set leaves it set.
TEST_F(LinePumpTest, BusyScopeClearsOnEveryWayOutButKeepsAnOuterBusy) {
  try {
    TBusyScope busy;
    EXPECT_TRUE(Busy());
    throw std::runtime_error("x");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(Busy());
  SetBusy(true);
  { TBusyScope inner; }
  EXPECT_TRUE(Busy()) << "an activation inside a running line must not release that line's Busy";
}
}  // namespace
