// The splash screen's ticks: when the "7" shows and when an unshown splash lets go.
#include <gtest/gtest.h>

#include "shell/SplashTicks.h"

namespace {

TEST(SplashTicks, AShowingSplashTurnsToSevenAtTheThirdTick) {
  TSplashTicks t;
  EXPECT_EQ(t.Tick(true), TSplashStep::Wait);
  EXPECT_EQ(t.Tick(true), TSplashStep::Wait);
  EXPECT_EQ(t.Tick(true), TSplashStep::Show7);
}

TEST(SplashTicks, ASplashNotShowingReleasesItselfAtTheTwentiethTick) {
  TSplashTicks t;
  for (int i = 1; i < 20; ++i) EXPECT_EQ(t.Tick(false), TSplashStep::Wait) << i;
  EXPECT_EQ(t.Tick(false), TSplashStep::Release);
  EXPECT_EQ(t.Ticks(), 20);
}

TEST(SplashTicks, ShownLateItStillTurnsToSeven) {
  // Five ticks before it shows, then on screen: the first tick on screen shows the "7".
  TSplashTicks t;
  for (int i = 0; i < 5; ++i) t.Tick(false);
  EXPECT_EQ(t.Tick(true), TSplashStep::Show7);
}

}  // namespace
