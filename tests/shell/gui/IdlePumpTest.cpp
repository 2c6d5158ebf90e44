// The idle pump on the Qt event loop: lines wait while Busy is set and are taken as soon as
// it clears, without waiting for a timer tick; lines queued by any event are picked up
// when the loop is about to wait.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventLoopWait.h"
#include "core/queue/LineQueue.h"
#include "shell/LinePump.h"
#include "shell/ShellFlags.h"
#include "shell/gui/IdlePump.h"

using txtest::Spin;
using txtest::SpinUntil;

namespace {
class IdlePumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetShellFlags();
    CreateQueue();
    QueueClear();
  }
  void TearDown() override {
    FreeQueue();
    ResetShellFlags();
  }
  std::vector<std::string> taken;
  TLinePump pump{[this] { taken.push_back(QueuePop()); }};
};

TEST_F(IdlePumpTest, QueuedLinesWaitWhileBusyAndRunAsSoonAsItClears) {
  IdlePump idle(pump, {});
  SetBusy(true);
  QueueAdd("one");
  QueueAdd("two");
  Spin(50);
  EXPECT_TRUE(taken.empty()) << "no line while Busy";
  EXPECT_FALSE(idle.Armed()) << "never armed while Busy, so the loop does not spin";

  SetBusy(false);
  EXPECT_TRUE(idle.Armed()) << "clearing Busy arms the pump at once";
  // processEvents never waits for a timer to come due: lines taken within these passes
  // were taken without waiting for the 500 ms timer, however slow the machine.
  for (int i = 0; i < 10 && taken.size() < 2; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(taken, (std::vector<std::string>{"one", "two"}));
}

TEST_F(IdlePumpTest, ALineQueuedByAnEventIsTakenWhenTheLoopIsAboutToWait) {
  IdlePump idle(pump, {});
  QTimer::singleShot(10, [] { QueueAdd("from an event"); });
  EXPECT_TRUE(SpinUntil([&] { return !taken.empty(); }));
  EXPECT_EQ(taken, std::vector<std::string>{"from an event"});
}

TEST_F(IdlePumpTest, OneLinePerPassWithTheAfterPassHook) {
  int passes = 0;
  IdlePump idle(pump, [&] { ++passes; });
  for (int i = 0; i < 5; ++i) QueueAdd("line " + std::to_string(i));
  idle.Arm();
  EXPECT_TRUE(SpinUntil([&] { return taken.size() == 5; }));
  EXPECT_EQ(taken.size(), 5u);
  EXPECT_EQ(passes, 5);
}

TEST_F(IdlePumpTest, AModalLoopInsideALineTakesNoFurtherLine) {
  std::vector<std::string> order;
  TLinePump nesting([&] {
    const std::string s = QueuePop();
    order.push_back("start " + s);
    if (s == "dialog") Spin(60);  // a modal dialog's own event loop
    order.push_back("end " + s);
  });
  IdlePump idle(nesting, {});
  QueueAdd("dialog");
  QueueAdd("next");
  idle.Arm();
  EXPECT_TRUE(SpinUntil([&] { return order.size() == 4; }));
  EXPECT_EQ(order, (std::vector<std::string>{"start dialog", "end dialog", "start next", "end next"}));
}
}  // namespace
