// Colour numbers, sheet-font stepping and content names shared by the sheet windows.
#include <gtest/gtest.h>

#include "core/fonts/StandardFonts.h"
#include "sheets/ViewerGlobals.h"

namespace {

TEST(ViewerGlobalsTest, ColourNumbersFoldIntoShades) {
  InitViewerGlobals();
  struct Case {
    int value;
    int colorNo;
    TColor colour;
  };
  const std::vector<Case> cases = {
      {1, 1, 0xFEB4C2},
      {18, 18, 0xFFFFFF},
      {0, 1, 0xFEB4C2},
      {19, 1, 0xFEB4C2},
      {20, 1, 0xFEB4C2},
      // 25: entry 5 $FFFFE1 lightened a tenth: red 225 + 30 x 0.1 = 228 -> $FFFFE4
      {25, 5, 0xFFFFE4},
      // -5: entry 15 $FADBBE darkened a tenth: 190 x 0.9 = 171 ($AB), 219 x 0.9 = 197.1 -> 197
      // ($C5), 250 x 0.9 = 225 ($E1)
      {-5, 15, 0xE1C5AB},
      {38, 18, 0xFFFFFF},
      // 12 tenths lighter would be an error of the shading: it stops at white
      {241, 1, 0xFFFFFF},
      {-239, 1, 0x000000},
  };
  for (const Case& c : cases) {
    const TViewerColour v = FoldViewerColour(c.value);
    EXPECT_EQ(v.colorNo, c.colorNo) << c.value;
    EXPECT_EQ(v.colour, c.colour) << c.value;
  }
}

TEST(ViewerGlobalsTest, StepSheetFontSizeKeepsTheDifferences) {
  const auto saved = SheetFonts;
  const int sizes[6] = {10, 10, 12, 14, 12, 9};
  for (int i = 0; i < 6; ++i) SheetFonts[i].size = sizes[i];
  StepSheetFontSize(+1);
  EXPECT_EQ(SheetFonts[0].size, 11);
  EXPECT_EQ(SheetFonts[1].size, 11);
  EXPECT_EQ(SheetFonts[2].size, 13);
  EXPECT_EQ(SheetFonts[3].size, 15);
  EXPECT_EQ(SheetFonts[4].size, 13);
  EXPECT_EQ(SheetFonts[5].size, 9);
  const int small[6] = {4, 5, 7, 9, 7, 9};
  for (int i = 0; i < 6; ++i) SheetFonts[i].size = small[i];
  StepSheetFontSize(-1);  // font 0 at 4 points: nothing changes
  for (int i = 0; i < 6; ++i) EXPECT_EQ(SheetFonts[i].size, small[i]);
  StepSheetFontSize(+2);
  EXPECT_EQ(SheetFonts[0].size, 6);
  EXPECT_EQ(SheetFonts[3].size, 11);
  SheetFonts = saved;
}

TEST(ViewerGlobalsTest, ContentNames) {
  EXPECT_EQ(ContentName(vcData), "Data");
  EXPECT_EQ(ContentName(vcErrorMsg), "Error Message");
  EXPECT_EQ(ContentName(vcStanchion), "Column");
  EXPECT_EQ(ContentName(vcBMSFDiagram), "BM/SF diagram");
  EXPECT_EQ(ContentName(vcGroup), "Unknown");
  EXPECT_EQ(ContentName(vcConnDwg), "Unknown");
  EXPECT_EQ(static_cast<int>(vcConnDwg), 28);
}

TEST(ViewerGlobalsTest, DefaultViewerRect) {
  DefaultViewerRect = TRect::FromBounds(1, 2, 3, 4);
  InitViewerGlobals();
  EXPECT_EQ(DefaultViewerRect, TRect::FromBounds(50, 40, 400, 300));
}

}  // namespace
