// Window places and sizes are kept in the screen's own pixels: a session at scale factor 1.5
// reads and writes the same places of the same screen, so the next session at 1 opens the
// windows as the user left them there, not shrunk to what fitted the session at 1.5.
#include <cmath>

#include "SettingsFixture.h"
#include "shell/settings/WindowUnits.h"

namespace {

// A 1366 x 768 screen with a 40-pixel panel, seen at a scale factor: its size in logical
// pixels is the screen's divided by the factor.
void ScreenAtScale(double factor) {
  SetWindowPixelRatio(factor);
  const auto logical = [factor](int px) { return static_cast<int>(std::lround(px / factor)); };
  ScreenInfo.Width = logical(1366);
  ScreenInfo.Height = logical(768);
  ScreenInfo.WorkArea = TRect{0, 0, logical(1366), logical(728)};
}

class WindowUnitsTest : public SettingsTest {
 protected:
  ~WindowUnitsTest() override { SetWindowPixelRatio(1.0); }

  // A new session at the scale factor reading the settings file.
  void StartAt(double factor, const std::string& path) {
    ResetAllSettingVariables();
    ScreenAtScale(factor);
    ConfigReadFiles(path, path);
  }
};

TEST(WindowUnits, ConvertBetweenLogicalAndScreenPixels) {
  const TWindowUnits at15(1.5);
  EXPECT_EQ(at15.ToStored(810), 1215);
  EXPECT_EQ(at15.FromStored(1215), 810);
  EXPECT_EQ(at15.FromStored(1300), 867);  // 866.7
  EXPECT_EQ(at15.ToStored(TRect::FromBounds(10, 20, 600, 400)), TRect::FromBounds(15, 30, 900, 600));
  // A ratio of 0 or below counts as 1.
  EXPECT_EQ(TWindowUnits(0).ToStored(77), 77);
  TWindowPlaces places;
  places.BeamEditHeight = 600;
  places.CalcDP = 3;
  at15.ToStored(places);
  EXPECT_EQ(places.BeamEditHeight, 900);
  EXPECT_EQ(places.CalcDP, 3) << "decimal places are no size";
  at15.FromStored(places);
  EXPECT_EQ(places.BeamEditHeight, 600);
}

TEST_F(WindowUnitsTest, ASessionAtScaleOneAndAHalfLeavesTheNextNormalStartAsItWas) {
  const std::string path = Path("scale.ini");
  ScreenAtScale(1.0);
  AppSettings.Maximized = false;
  AppSettings.MainRect = TRect::FromBounds(20, 10, 1300, 700);
  AppSettings.Places.BeamEditHeight = 690;
  AppSettings.Places.PostEditLeft = 300;
  ASSERT_TRUE(ConfigSaveFiles(path, path));

  // At 1.5 the screen is 911 x 512 logical pixels: the window takes the same part of it,
  // 1300 / 1.5 = 867 by 700 / 1.5 = 467, and is not cut to fit (as 810 x 512 would be).
  StartAt(1.5, path);
  EXPECT_EQ(AppSettings.MainRect, TRect::FromBounds(13, 7, 867, 467));
  EXPECT_EQ(AppSettings.Places.BeamEditHeight, 460);
  EXPECT_EQ(AppSettings.Places.PostEditLeft, 200);
  ASSERT_TRUE(ConfigSaveFiles(path, path));

  // The next normal start: the sizes the user left, to the pixel of rounding.
  StartAt(1.0, path);
  EXPECT_NEAR(AppSettings.MainRect.Width(), 1300, 1);
  EXPECT_NEAR(AppSettings.MainRect.Height(), 700, 1);
  EXPECT_NEAR(AppSettings.MainRect.Left, 20, 1);
  EXPECT_NEAR(AppSettings.MainRect.Top, 10, 1);
  EXPECT_EQ(AppSettings.Places.BeamEditHeight, 690);
  EXPECT_EQ(AppSettings.Places.PostEditLeft, 300);
}

// A file written before the places were kept in screen pixels holds logical pixels: it is
// read as it stands, and written back in screen pixels with the mark that says so.
TEST_F(WindowUnitsTest, AnEarlierFileIsReadInLogicalPixels) {
  const std::string path =
      WriteIni("old.ini", "[Torvex 7]\r\nLeft=10\r\nTop=10\r\nWidth=800\r\nHeight=500\r\nBeamEdit Height=600\r\n");
  StartAt(1.5, path);
  EXPECT_EQ(AppSettings.MainRect, TRect::FromBounds(10, 10, 800, 500));
  EXPECT_EQ(AppSettings.Places.BeamEditHeight, 600);
  AppSettings.Maximized = false;
  ASSERT_TRUE(ConfigSaveFiles(path, path));
  TFamilyIniFile back(path);
  EXPECT_EQ(back.ReadString(ProductSection, WindowUnitsKey, ""), WindowUnitsScreenPixels);
  EXPECT_EQ(back.ReadString(ProductSection, "Width", ""), "1200");
  EXPECT_EQ(back.ReadString(ProductSection, "BeamEdit Height", ""), "900");
}

// A maximised window writes no rectangle, but the one it returns to is marked in the same
// units as the rest.
TEST_F(WindowUnitsTest, AMaximisedWindowsStoredRectangleFollowsTheUnits) {
  const std::string path = WriteIni("max.ini", "[Torvex 7]\r\nLeft=10\r\nTop=10\r\nWidth=800\r\nHeight=500\r\n");
  StartAt(1.5, path);
  AppSettings.Maximized = true;
  ASSERT_TRUE(ConfigSaveFiles(path, path));
  StartAt(1.5, path);
  EXPECT_EQ(AppSettings.MainRect, TRect::FromBounds(10, 10, 800, 500));
}

}  // namespace
