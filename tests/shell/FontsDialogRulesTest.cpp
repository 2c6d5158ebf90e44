// The plain rules of the fonts and window-colours dialogs: RTF unit conversion, the size keys
// of the screen samples, and the colours the selectors' "Default" and "Restore defaults" set.
#include <gtest/gtest.h>

#include "shell/FontsDialogRules.h"

namespace {

// The program's default window colours, entry 1 first.
const TDefaultColourTable kDefaults = {0xFEB4C2, 0xEFFBFE, 0xF4F7F5, 0xC9F3EE, 0xFFFFE1, 0xDAD8F1,
                                       0xEAEEF4, 0xFCEEE9, 0xE3F8E2, 0xE0FEFE, 0xFADBBE, 0xFFF0F0,
                                       0xFFE0E0, 0xFEB4C2, 0xFADBBE, 0xF4F7F5, 0xC0C0C0, 0xFFFFFF};

struct RtfCase {
  double value;
  bool toMetric;
  double expected;
  const char* text;  // the converted value, naming the case
};

// Worked by hand: 6.75 x 2.54 = 17.145 -> 17.1 cm; 17.1 / 2.54 = 6.732 -> 6.73 in;
// 0.05 x 2.54 = 0.127 -> 0.1 cm; 0.1 / 2.54 = 0.0394 -> 0.04 in; 4 x 2.54 = 10.16 -> 10.2 cm;
// 60 x 2.54 = 152.4 cm; 152.4 / 2.54 = 60.00 in; 10 / 2.54 = 3.937 -> 3.94 in.
const RtfCase kRtfCases[] = {
    {6.75, true, 17.1, "17.1"},   {17.1, false, 6.73, "6.73"}, {0.05, true, 0.1, "0.1"},
    {0.1, false, 0.04, "0.04"},   {4.0, true, 10.2, "10.2"},   {60.0, true, 152.4, "152.4"},
    {152.4, false, 60.0, "60.00"}, {10.0, false, 3.94, "3.94"}, {0.0, true, 0.0, "0.0"},
};

}  // namespace

TEST(FontsDialogRules, RtfValuesConvertBetweenInchesAndCentimetres) {
  for (const RtfCase& c : kRtfCases) {
    SCOPED_TRACE(c.text);
    const double got = RtfValueInUnit(c.value, c.toMetric);
    EXPECT_NEAR(got, c.expected, 1e-9);
  }
}

TEST(FontsDialogRules, SizeKeysStepBySinglePointsAndStopAtFour) {
  struct Case {
    int size, delta, expected;
  };
  const Case cases[] = {
      {10, 1, 11}, {72, 1, 73}, {10, -1, 9}, {5, -1, 4}, {4, -1, 4}, {3, -1, 3}, {3, 1, 4}, {12, 0, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " by " << c.delta);
    EXPECT_EQ(SteppedSampleSize(c.size, c.delta), c.expected);
  }
}

TEST(FontsDialogRules, DefaultItemSetsTheColourOfTheSelectorsTag) {
  struct Case {
    int tag;
    TColor expected;
  };
  // Window colours 1..9 from the table, the notice colour lime, the table rows and hints the
  // table entries 11 and 12.
  const Case cases[] = {{1, 0xFEB4C2}, {2, 0xEFFBFE}, {5, 0xFFFFE1}, {8, 0xFCEEE9}, {9, 0xE3F8E2},
                        {10, 0x00FF00}, {11, 0xFADBBE}, {12, 0xFFF0F0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(SelectorDefaultColour(c.tag, kDefaults), c.expected);
  }
}

TEST(FontsDialogRules, RestoreDefaultsSetsEverySelectorButTheNoticeEndColour) {
  TColourSelection colours{};
  colours.fill(0x123456);
  RestoreDefaultColours(colours, kDefaults);
  const TColor expected[] = {0xFEB4C2, 0xEFFBFE, 0xF4F7F5, 0xC9F3EE, 0xFFFFE1, 0xDAD8F1, 0xEAEEF4, 0xFCEEE9, 0xE3F8E2};
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(colours[static_cast<std::size_t>(n)], expected[n - 1]) << n;
  EXPECT_EQ(colours[NoticeColourNo], 0xE0FEFEu);
  EXPECT_EQ(colours[11], 0xFADBBEu);
  EXPECT_EQ(colours[12], 0xFFF0F0u);
  EXPECT_EQ(colours[13], 0xC0C0C0u);
  EXPECT_EQ(colours[14], 0xFFFFFFu);
  EXPECT_EQ(colours[NoticeColourToNo], 0x123456u);
  EXPECT_EQ(colours[10], 0x123456u);  // colour 10 is not edited here
}
