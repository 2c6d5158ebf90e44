/*
 * Checks the colour helpers against channel values worked out by hand: lightening and darkening by
 * tenths, dominant, average, blend and grey-tint results, the light and near-white thresholds, the
 * failure raised for tenths above ten, and system colours resolved to RGB before any arithmetic.
 * The tab tests then check the tab paint built from these helpers. TabColours and its flags are
 * globals, so the tab fixture restores the defaults before and after each test. The system-colour
 * test installs a resolver and restores the default mapping by passing nullptr.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/colours/Colours.h"
#include "core/colours/TabColours.h"

namespace {

// One row of the table: a label for failure output, the value the helper returned and the value
// worked out by hand.
struct ColourCase {
  const char* what;
  TColor got;
  TColor want;
};

// Expected values worked out by hand from the channel rules; halves go to the even neighbour.
TEST(Colours, ArithmeticTable) {
  // Each got value is computed as the array is initialised, so an exception from any helper ends
  // the test before any case is compared.
  const ColourCase cases[] = {
      // 0 + 255 * 0.5 = 127.5 -> 128 in every channel.
      {"lighten black 5", LightenColor(clBlack, 5), RGBColor(128, 128, 128)},
      // R 250 + 5 * 0.1 = 250.5 -> 250; G, B 0 + 255 * 0.1 = 25.5 -> 26.
      {"lighten halves", LightenColor(RGBColor(250, 0, 0), 1), RGBColor(250, 26, 26)},
      // 248 + 7 * 0.5 = 251.5 -> 252 (even); 1 + 254 * 0.5 = 128.
      {"lighten mixed", LightenColor(RGBColor(248, 1, 255), 5), RGBColor(252, 128, 255)},
      {"lighten 10 is white", LightenColor(RGBColor(12, 34, 56), 10), clWhite},
      {"lighten 0 keeps", LightenColor(RGBColor(12, 34, 56), 0), RGBColor(12, 34, 56)},
      // 5 * 0.5 = 2.5 -> 2; 15 * 0.5 = 7.5 -> 8; 25 * 0.5 = 12.5 -> 12.
      {"darken halves", DarkenColor(RGBColor(5, 15, 25), 5), RGBColor(2, 8, 12)},
      // 200 * 0.7 = 140; 101 * 0.7 = 70.7 -> 71.
      {"darken 3", DarkenColor(RGBColor(200, 101, 0), 3), RGBColor(140, 71, 0)},
      {"darken 10 is black", DarkenColor(RGBColor(12, 34, 56), 10), clBlack},
      {"darken 0 keeps", DarkenColor(RGBColor(12, 34, 56), 0), RGBColor(12, 34, 56)},
      {"dominant grey", DominantColor(clGray), clRed},
      {"dominant cyan", DominantColor(clAqua), clGreen},
      {"dominant blue", DominantColor(RGBColor(0, 10, 200)), clBlue},
      {"dominant green over red", DominantColor(RGBColor(10, 200, 200)), clGreen},
      // (255 + 0) div 2 = 127; (1 + 0) div 2 = 0.
      {"average", AverageColor(RGBColor(255, 0, 1), clBlack), RGBColor(127, 0, 0)},
      // R 200 * .8 = 160; G 100 * .8 = 80; B (0 * 80 + 100 * 20) div 100 = 20.
      {"blend 80", BlendColors(RGBColor(200, 100, 0), RGBColor(0, 0, 100), 80), RGBColor(160, 80, 20)},
      // (99 * 50 + 0 * 50) div 100 = 49 (truncated).
      {"blend truncates", BlendColors(RGBColor(99, 99, 99), clBlack, 50), RGBColor(49, 49, 49)},
      {"blend 150 is c1", BlendColors(RGBColor(1, 2, 3), clWhite, 150), RGBColor(1, 2, 3)},
      {"blend -1 is c1", BlendColors(RGBColor(1, 2, 3), clWhite, -1), RGBColor(1, 2, 3)},
      {"blend 0 is c2", BlendColors(RGBColor(1, 2, 3), clWhite, 0), clWhite},
      // (10 + 20 + 31) div 3 = 20.
      {"grey tint 0", GreyTint(RGBColor(10, 20, 31), 0), RGBColor(20, 20, 20)},
      // grey (255 + 32 + 32) div 3 = 106; 106 + 149 * 0.7 = 210.3 -> 210.
      {"grey tint 7", GreyTint(0x2020FF, 7), RGBColor(210, 210, 210)},
      // Notice defaults: average (255, 253, 120) is light.
      {"contrast notice", ContrastTextColor(0x00FFFF, 0xF0FBFF), clBlack},
      {"contrast dark", ContrastTextColor(clBlack, clNavy), clWhite},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// IsLightColor weighs R, G and B by 30, 59 and 11 and needs more than 10239; IsNearWhite sums the
// channels and needs at least 672. Each pair below sits just on either side of one of these
// limits.
TEST(Colours, LightAndNearWhiteThresholds) {
  // 102 * (30 + 59 + 11) = 10200, not above 10239; 103 gives 10300.
  EXPECT_FALSE(IsLightColor(RGBColor(102, 102, 102)));
  EXPECT_TRUE(IsLightColor(RGBColor(103, 103, 103)));
  // Green weighs most: 0 * 30 + 174 * 59 = 10266 > 10239; 173 * 59 = 10207.
  EXPECT_TRUE(IsLightColor(RGBColor(0, 174, 0)));
  EXPECT_FALSE(IsLightColor(RGBColor(0, 173, 0)));
  EXPECT_TRUE(IsNearWhite(RGBColor(224, 224, 224)));   // 672
  EXPECT_FALSE(IsNearWhite(RGBColor(224, 224, 223)));  // 671
}

TEST(Colours, TenthsAboveTenFailWithModuleName) {
  struct Case {
    TColor (*fn)(TColor, int);
    const char* message;
  };
  const Case cases[] = {{LightenColor, "LightTenths cannot exceed 10"},
                        {DarkenColor, "DarkTenths cannot exceed 10"},
                        {GreyTint, "Greyscale tenths cannot exceed 10"}};
  // Tenths of 11 must throw EAssertionFailed with text naming both the limit and RGBUtils; a
  // normal return is reported through ADD_FAILURE, and an exception of any other type escapes the
  // catch and fails the test.
  for (const auto& c : cases) {
    try {
      c.fn(clGray, 11);
      ADD_FAILURE() << c.message << ": no failure";
    } catch (const EAssertionFailed& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
      EXPECT_NE(what.find("RGBUtils"), std::string::npos) << what;
    }
  }
}

TEST(Colours, SystemColoursTurnIntoRgbFirst) {
  EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0);
  EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
  EXPECT_EQ(DarkenColor(clWindow, 10), clBlack);
  // Index 15 maps to (10, 20, 30) and every other index to white. clBtnFace lightened by 0 then
  // gives that colour, and its dominant channel is blue (30), so the helpers resolve system
  // colours through the installed resolver first.
  SetSystemColourResolver([](int index) { return index == 15 ? RGBColor(10, 20, 30) : clWhite; });
  EXPECT_EQ(LightenColor(clBtnFace, 0), RGBColor(10, 20, 30));
  EXPECT_EQ(DominantColor(clBtnFace), clBlue);
  // nullptr restores the built-in mapping, which the next check confirms with the default
  // 0xF0F0F0.
  SetSystemColourResolver(nullptr);
  EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0);
}

class TabColoursTest : public ::testing::Test {
 protected:
  // Restoring TabColours and the as-is flags in both SetUp and TearDown keeps a test that changes
  // them, such as the cleared-flag test, from affecting the others.
  void SetUp() override {
    TabColours = DefaultTabColours;
    ResetTabColourFlags();
  }
  void TearDown() override { SetUp(); }
};

TEST_F(TabColoursTest, ActiveAndInactivePaint) {
  // Tab 0 is 0x2020FF: R 255, G 32, B 32.
  // Active: outer lightened 5 tenths: 32 + 223 * 0.5 = 143.5 -> 144; inner the colour itself;
  // 255 * 30 + 32 * 70 = 9890, not light, so white text.
  const TTabPaint active = TabPaintColours(0, true);
  EXPECT_EQ(active.outer, RGBColor(255, 144, 144));
  EXPECT_EQ(active.inner, 0x2020FF);
  EXPECT_TRUE(active.hasInner);
  EXPECT_TRUE(active.bold);
  EXPECT_EQ(active.text, clWhite);
  // Inactive: blended 80 % with its grey tint by 7 (210): R (255 * 80 + 210 * 20) div 100 = 246,
  // G (32 * 80 + 210 * 20) div 100 = 67; 246 * 30 + 67 * 70 = 12070, light, black text.
  const TTabPaint inactive = TabPaintColours(0, false);
  EXPECT_EQ(inactive.outer, RGBColor(246, 67, 67));
  EXPECT_FALSE(inactive.hasInner);
  EXPECT_FALSE(inactive.bold);
  EXPECT_EQ(inactive.text, clBlack);
}

TEST_F(TabColoursTest, ClearedFlagGreysTheTab) {
  // With tab 0's flag cleared, its paint comes from a grey tint by 8 instead of its own colour;
  // ResetTabColourFlags brings the colour back, as the last check shows.
  TabColourAsIs[0] = false;
  // GreyTint by 8: 106 + 149 * 0.8 = 225.2 -> 225; active outer 225 + 30 * 0.5 = 240.
  const TTabPaint p = TabPaintColours(0, true);
  EXPECT_EQ(p.inner, RGBColor(225, 225, 225));
  EXPECT_EQ(p.outer, RGBColor(240, 240, 240));
  ResetTabColourFlags();
  EXPECT_EQ(TabPaintColours(0, true).inner, 0x2020FF);
}

}  // namespace
