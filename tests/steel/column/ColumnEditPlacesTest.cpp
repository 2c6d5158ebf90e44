// The column edit dialog's height and the widths of its load table's columns.
//
// The dialog's height: the kept height within the dialog's minimum and what the
// screen leaves below the dialog's top (screen height - top - 70, never below the minimum).
#include <gtest/gtest.h>

#include "steel/column/ColumnEditPlaces.h"
#include "steel/column/ColumnGridWidths.h"

namespace {

TEST(ColumnEditPlaces, TheKeptHeightWithinTheDialogsMinimumAndTheScreen) {
  struct Case {
    int kept, minimum, screen, top, height;
  } cases[] = {
      {400, 480, 1024, 200, 480},   // below the minimum: the minimum
      {600, 480, 1024, 200, 600},   // room for it: as kept
      {900, 480, 1024, 200, 754},   // 1024 - 200 - 70 = 754
      {754, 480, 1024, 200, 754},   // exactly the room left
      {900, 480, 600, 200, 480},    // 600 - 200 - 70 = 330 < 480: the minimum wins
      {500, 480, 768, 0, 500},      // 768 - 0 - 70 = 698
  };
  for (const Case& c : cases)
    EXPECT_EQ(ColumnEditHeight(c.kept, c.minimum, c.screen, c.top), c.height)
        << c.kept << " " << c.minimum << " " << c.screen << " " << c.top;
}

// "X" 8 pixels wide: w = 12. Number column 30 and description column as they are.
TEST(ColumnGridWidths, ColumnsSizedToWhatTheyHoldWithinTheTable) {
  struct Case {
    const char* what;
    bool deadLive;
    TColumnGridWidths current, widest, fitted;
  } cases[] = {
      // total 20+200+60+60+60 = 400; needs 12, 150, 40, 30, 50: b = 282 < 400;
      // each of dead, live, offset gets (400 - 282 - 8) div 4 = 27 more.
      {"room to spare", true, {30, 20, 200, 60, 60, 60}, {0, 10, 150, 40, 30, 50}, {30, 16, 200, 67, 57, 77}},
      // total 20+100+40+40+40 = 240 < b = 12+200+40+30+50 = 332 and the description needs
      // 200 > 10w = 120: cut to 120, b = 252 >= 240; widths need x 240/252:
      // 40 -> 38.10 -> 38, 30 -> 28.57 -> 29, 50 -> 47.62 -> 48.
      {"squeezed", true, {30, 20, 100, 40, 40, 40}, {0, 10, 200, 40, 30, 50}, {30, 16, 100, 38, 29, 48}},
      // Total loads: no live column; total 20+200+60+0+60 = 340, b = 12+150+40+0+50 = 252;
      // dead and offset get (340 - 252 - 8) div 3 = 26 more.
      {"total loads", false, {30, 20, 200, 60, 0, 60}, {0, 10, 150, 40, 30, 50}, {30, 16, 200, 66, 0, 76}},
      // Nothing typed: every need is its least, 12 and 2w = 24; total 20+100+30+30+30 = 210,
      // b = 12 + 4 x 24 = 108; (210 - 108 - 8) div 4 = 23 more: 47.
      {"empty table", true, {30, 20, 100, 30, 30, 30}, {0, 0, 0, 0, 0, 0}, {30, 16, 100, 47, 47, 47}},
  };
  for (const Case& c : cases) {
    const TColumnGridWidths got = FitColumnGridWidths(c.current, c.widest, 8, c.deadLive);
    for (int col = lgNumber; col <= lgOffset; ++col) EXPECT_EQ(got[col], c.fitted[col]) << c.what << " column " << col;
  }
}

}  // namespace
