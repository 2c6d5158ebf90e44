// The progress of long work as the work sees it: headless nothing is cancelled; a reporter
// hears one piece for work run inside other work, and a Cancel pressed on the outer piece
// reaches the inner one.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/Progress.h"
#include "fakes/ScriptedProgress.h"

TEST(Progress, HeadlessWorkRunsToItsEnd) {
  TProgressSteps steps("Work", 3);
  EXPECT_FALSE(steps.Next());
  EXPECT_FALSE(steps.Next());
  EXPECT_FALSE(steps.Next());
  EXPECT_FALSE(steps.Cancelled());
}

TEST(Progress, CancelAtAStepStopsTheWorkThereAndEndsThePiece) {
  ScriptedProgress progress;
  progress.CancelAtStep(2);
  int done = 0;
  {
    TProgressSteps steps("Counting", 5);
    for (int i = 0; i < 5; ++i) {
      ++done;
      if (steps.Next()) break;
    }
    EXPECT_TRUE(steps.Cancelled());
  }
  EXPECT_EQ(done, 2);
  ASSERT_EQ(progress.Pieces().size(), 1u);
  EXPECT_EQ(progress.Pieces()[0].title, "Counting");
  EXPECT_EQ(progress.Pieces()[0].total, 5);
  EXPECT_EQ(progress.Pieces()[0].lastDone, 2);
  EXPECT_TRUE(progress.Pieces()[0].ended);
}

TEST(Progress, WorkPastItsPointOfNoReturnIsNeverCancelled) {
  ScriptedProgress progress;
  progress.CancelAtStep(1);
  TProgressSteps steps("Cutting", 3, false);
  EXPECT_FALSE(steps.Next());
  EXPECT_FALSE(steps.Next());
  EXPECT_FALSE(progress.Cancelled());
  EXPECT_FALSE(progress.Pieces()[0].canCancel);
}

TEST(Progress, InnerWorkReportsThroughTheOuterPieceAndHearsItsCancel) {
  ScriptedProgress progress;
  // The outer piece steps once (step 1); the inner piece's steps ask the reporter again at
  // the outer count (steps 2, 3 ...): Cancel pressed at the 3rd reaches the inner work.
  progress.CancelAtStep(3);
  TProgressSteps outer("Opening", 10);
  EXPECT_FALSE(outer.Next());
  int innerDone = 0;
  {
    TProgressSteps inner("Selecting", 100);
    for (int i = 0; i < 100; ++i) {
      ++innerDone;
      if (inner.Next()) break;
    }
  }
  EXPECT_EQ(innerDone, 2);
  EXPECT_TRUE(outer.Cancelled());
  ASSERT_EQ(progress.Pieces().size(), 1u) << "the inner piece shows no bar of its own";
  EXPECT_EQ(progress.Pieces()[0].lastDone, 1) << "the bar keeps the outer count";
}

// A search inside other work (a section chosen while every item is worked out) stops at the
// step of the Cancel, by TCancelledByUser, only inside a command that puts back what it
// stopped (TCancelTaken); elsewhere it runs to its end and the outer work sees the Cancel
// once it has ended. Outside any command it offers no Cancel of its own.
TEST(Progress, ASearchStopsAtOnceOnlyInsideACommandThatPutsBack) {
  const auto search = [](int& tried) {
    TProgressSteps steps("Choosing", 10, CancelTaken());
    for (int i = 0; i < 10; ++i) {
      ++tried;
      steps.NextOrStop();
    }
  };
  for (const bool putsBack : {true, false}) {
    SCOPED_TRACE(putsBack ? "inside a command that puts back" : "outside one");
    ScriptedProgress progress;
    progress.CancelAtStep(3);
    TProgressSteps outer("Working out", 5);
    EXPECT_FALSE(outer.Next());
    int tried = 0;
    bool stopped = false;
    try {
      std::optional<TCancelTaken> cancelTaken;
      if (putsBack) cancelTaken.emplace();
      search(tried);
    } catch (const TCancelledByUser&) {
      stopped = true;
    }
    EXPECT_EQ(stopped, putsBack);
    EXPECT_EQ(tried, putsBack ? 2 : 10);
    EXPECT_TRUE(outer.Cancelled());
  }
  EXPECT_FALSE(CancelTaken());
  ScriptedProgress alone;
  int tried = 0;
  search(tried);
  ASSERT_EQ(alone.Pieces().size(), 1u);
  EXPECT_FALSE(alone.Pieces()[0].canCancel);
}

namespace {

// A reporter that presses Cancel at its first step and, while it handles each step (as the
// window paints between steps), runs what an event would run.
class ReporterRunningEvents : public IProgress {
 public:
  std::function<void()> event;
  void Begin(const std::string&, long, bool) override {}
  bool Step(long) override {
    if (event) event();
    return true;
  }
  void End() override {}
};

}  // namespace

// A search begun by an event the window handles between the steps of cancelled work runs to
// its end: a Cancel thrown there would pass through the window's event handling. The
// command's own search stops at once.
TEST(Progress, ACancelIsThrownOnlyInTheCommandsOwnWorkNotInWorkAnEventBegan) {
  ReporterRunningEvents reporter;
  SetProgress(&reporter);
  TCancelTaken taken;
  TProgressSteps outer("Refresh", 10);
  int eventSteps = 0;
  bool eventThrew = false;
  bool ran = false;
  reporter.event = [&] {
    if (ran) return;
    ran = true;
    TProgressSteps search("Selecting", 5);
    try {
      for (int i = 0; i < 5; ++i, ++eventSteps) search.NextOrStop();
    } catch (const TCancelledByUser&) {
      eventThrew = true;
    }
  };
  EXPECT_TRUE(outer.Next());
  EXPECT_FALSE(eventThrew);
  EXPECT_EQ(eventSteps, 5);
  TProgressSteps own("Selecting", 5);
  EXPECT_THROW(own.NextOrStop(), TCancelledByUser);
  SetProgress(nullptr);
}

// A reporter whose steps open a gate that the call run aside waits on: the call can only end
// once the reporter has been asked while it waited, so the waiting thread went on stepping.
class GateOpeningProgress : public IProgress {
 public:
  GateOpeningProgress() { SetProgress(this); }
  ~GateOpeningProgress() override { SetProgress(nullptr); }
  GateOpeningProgress(const GateOpeningProgress&) = delete;
  GateOpeningProgress& operator=(const GateOpeningProgress&) = delete;
  void Begin(const std::string& title, long, bool canCancel) override {
    titles.push_back(title);
    cancellable = cancellable || canCancel;
    runningSeen = LongWorkRunning();
  }
  bool Step(long) override {
    ++steps;
    const std::lock_guard<std::mutex> hold(lock);
    open = true;
    opened.notify_all();
    return true;  // a Cancel pressed: work with no Cancel never hears it
  }
  void End() override { ++ends; }

  std::mutex lock;
  std::condition_variable opened;
  bool open = false;
  std::vector<std::string> titles;
  int steps = 0, ends = 0;
  bool cancellable = false, runningSeen = false;
};

TEST(Progress, ACallRunAsideEndsWhileTheWaitingThreadStepsAndGivesItsResult) {
  for (const bool result : {true, false}) {
    SCOPED_TRACE(result);
    GateOpeningProgress progress;
    std::thread::id ranOn;
    const bool got = RunAside("Writing Job.txv", [&] {
      ranOn = std::this_thread::get_id();
      std::unique_lock<std::mutex> hold(progress.lock);
      // A bound only so that a wait that can never end fails rather than hangs.
      EXPECT_TRUE(progress.opened.wait_for(hold, std::chrono::seconds(30), [&] { return progress.open; }))
          << "the waiting thread did not step while the call ran";
      return result;
    });
    EXPECT_EQ(got, result);
    EXPECT_NE(ranOn, std::this_thread::get_id()) << "the call ran on the waiting thread";
    EXPECT_EQ(progress.titles, std::vector<std::string>{"Writing Job.txv"});
    EXPECT_FALSE(progress.cancellable) << "a wait on the disk offers no Cancel";
    EXPECT_TRUE(progress.runningSeen) << "commands could start while the call ran";
    EXPECT_GE(progress.steps, 1);
    EXPECT_EQ(progress.ends, 1);
    EXPECT_FALSE(LongWorkRunning());
  }
}

TEST(Progress, ACallRunAsideThatThrowsGivesFalse) {
  EXPECT_FALSE(RunAside("Writing", []() -> bool { throw std::runtime_error("disk gone"); }));
  EXPECT_FALSE(LongWorkRunning());
}
