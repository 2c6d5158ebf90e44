// The progress of long work as the work sees it: headless nothing is cancelled; a reporter
// hears one piece for work run inside other work, and a Cancel pressed on the outer piece
// reaches the inner one.
#include <gtest/gtest.h>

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
