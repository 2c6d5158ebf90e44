// The splash screen driven tick by tick: "*" until the third tick on screen, then "7";
// closing clears its showing flag. Pictures of both faces.
#include <gtest/gtest.h>

#include "PictureFolder.h"
#include "shell/gui/SplashScreen.h"

namespace {

TEST(SplashScreen, TurnsToSevenOnTheThirdTickOnScreenAndClosingClearsTheFlag) {
  SplashScreen s(false);
  EXPECT_FALSE(s.Showing());
  s.show();
  txtest::Settle();
  EXPECT_TRUE(s.Showing());
  EXPECT_TRUE(s.grab().save(txtest::PictureFolder("shell-render") + "/splash_start.png"));
  s.Tick();
  s.Tick();
  EXPECT_EQ(s.BigText(), "*");
  s.Tick();
  EXPECT_EQ(s.BigText(), "7");
  EXPECT_TRUE(s.grab().save(txtest::PictureFolder("shell-render") + "/splash_seven.png"));
  s.close();
  EXPECT_FALSE(s.Showing());
}

}  // namespace
