// The value scale, its ticks, the distance step and the placing of a diagram window.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "beam/chart/ChartScale.h"
#include "beam/chart/ChartWindowPlace.h"

TEST(ChartScale, NiceStepsRunOneTwoFive) {
  const std::vector<std::pair<std::int64_t, std::int64_t>> cases = {{0, 1},   {-3, 1},   {1, 2},     {2, 5},
                                                                    {4, 5},   {5, 10},   {9, 10},    {10, 20},
                                                                    {20, 50}, {50, 100}, {300, 500}, {700, 1000}};
  for (const auto& [s, next] : cases) EXPECT_EQ(NextNiceStep(s), next) << s;
}

// Each row: the least and greatest values, and the scale worked out by hand: the ends
// rounded out to whole numbers, the first step of 1, 2, 5, 10 ... giving fewer than ten
// steps over the range (integer division), the ends widened to whole steps.
TEST(ChartScale, RangesWidenToWholeNiceSteps) {
  struct Row {
    double lo, hi;
    TValueScale expected;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<Row> rows = {
      // -4..18: 22/1, 22/2 = 11 too many; 22/5 = 4 -> step 5, ends -5 and 20
      {-3.2, 17.6, {-5, 20, 5}},
      // nothing at all: one step of 1
      {0, 0, {0, 0, 1}},
      // positive only: 0..9 fits in steps of 1 (9/1 = 9 < 10)
      {0, 8.6, {0, 9, 1}},
      // 0..10: 10/1 = 10 is not below 10 -> step 2
      {0, 10, {0, 10, 2}},
      // negative only: -42..0 -> 42/5 = 8 -> step 5, bottom -45
      {-41.3, 0, {-45, 0, 5}},
      // values below 1 count in units of a power of ten, so that the largest is 10 to 99 of them:
      // 0.003 -> units of 10^-4 (30 units), -0.0001 -> -1 unit; 31/1, 31/2 = 15 too many, 31/5 = 6
      // -> step 5 (0.0005), ends -5 and 30 (-0.0005 and 0.003)
      {-0.0001, 0.003, {-5, 30, 5, -4}},
      // a beam of 0.001 kNm: 10 units of 10^-4; 10/1 = 10 is not below 10 -> step 2 (0.0002)
      {0, 0.001, {0, 10, 2, -4}},
      // 0.5: units of 10^-2 (50); 50/5 = 10 not below 10 -> step 10 (0.1)
      {0, 0.5, {0, 50, 10, -2}},
      // huge: 123456789 -> steps of 2e7 (6 steps), top 7 x 2e7
      {0, 123456789, {0, 140000000, 20000000}},
      // beyond 1e15 counts as 1e15: 2e15 / 5e14 = 4 steps
      {-1e20, 1e20, {-1000000000000000, 1000000000000000, 500000000000000}},
      {-inf, inf, {-1000000000000000, 1000000000000000, 500000000000000}},
      // not numbers count as 0
      {nan, nan, {0, 0, 1}},
  };
  for (const Row& r : rows) EXPECT_EQ(ChooseValueScale(r.lo, r.hi), r.expected) << r.lo << " .. " << r.hi;
}

// A tick's figure takes the places its step asks: 0.0002 steps four, 0.1 one, whole units none.
TEST(ChartScale, TickAndFigurePlaces) {
  EXPECT_EQ(TickDecimals({0, 10, 2, -4}), 4);
  EXPECT_EQ(TickDecimals({0, 50, 10, -2}), 1);
  EXPECT_EQ(TickDecimals({0, 20, 5, 0}), 0);
  // load and reaction figures: 2 places from 1 up (and for nothing), three figures below: 0.004 ->
  // "0.00400" (5 places), 0.5 -> "0.500" (3)
  const std::vector<std::pair<double, int>> figures = {{0, 2}, {1, 2}, {1e6, 2}, {0.5, 3}, {0.004, 5}, {1e-12, 9}};
  for (const auto& [m, places] : figures) EXPECT_EQ(FigureDecimals(m), places) << m;
}

TEST(ChartScale, TicksRunUpFromZeroThenDown) {
  EXPECT_EQ(ValueTicks({-5, 20, 5}), (std::vector<std::int64_t>{0, 5, 10, 15, 20, -5}));
  EXPECT_EQ(ValueTicks({-45, 0, 5}), (std::vector<std::int64_t>{0, -5, -10, -15, -20, -25, -30, -35, -40, -45}));
  EXPECT_EQ(ValueTicks({0, 0, 1}), (std::vector<std::int64_t>{0}));
  EXPECT_EQ(ValueTicks(ChooseValueScale(-1e20, 1e20)).size(), 5u);
}

// The length is rounded up first: 10 -> every metre, 10.5 and 20 -> every 2 m, 20.2 -> 5 m.
TEST(ChartScale, DistanceStepFollowsTheRoundedUpLength) {
  const std::vector<std::pair<double, int>> cases = {{0, 1}, {6, 1}, {10, 1}, {10.5, 2}, {20, 2}, {20.2, 5}, {120, 5}};
  for (const auto& [len, step] : cases) EXPECT_EQ(DistanceStep(len), step) << len;
}

TEST(ChartScale, PixelsRoundHalfToEvenAndStayFinite) {
  EXPECT_EQ(RoundPixel(2.5), 2);
  EXPECT_EQ(RoundPixel(3.5), 4);
  EXPECT_EQ(RoundPixel(-2.5), -2);
  EXPECT_EQ(RoundPixel(1e30), 100000000);
  EXPECT_EQ(RoundPixel(std::numeric_limits<double>::quiet_NaN()), 0);
}

// A saved place is pulled inside an item area of 800 x 600 (30 pixels kept free at the
// right and bottom): moved when it can be, else shrunk to no less than 200 x 120.
TEST(ChartWindowPlace, SavedPlacesArePulledInsideTheItemArea) {
  struct Row {
    TChartWindowPlace saved, placed;
  };
  const std::vector<Row> rows = {
      {{100, 100, 600, 450}, {100, 100, 600, 450}},
      // negative corner -> 0, tiny size -> 300 x 200
      {{-20, -5, 10, 10}, {0, 0, 300, 200}},
      // 700 + 600 + 30 - 800 = 530 over, less than its left: moved left to 170; 500 + 450 +
      // 30 - 600 = 380 over, less than its top: moved up to 120
      {{700, 500, 600, 450}, {170, 120, 600, 450}},
      // 100 + 900 + 30 - 800 = 230 over, not less than its left 100: narrowed to 800 - 100 - 30
      {{100, 0, 900, 200}, {100, 0, 670, 200}},
      // 50 + 700 + 30 - 600 = 180 over, not less than its top 50: lowered to 600 - 50 - 30
      {{0, 50, 300, 700}, {0, 50, 300, 520}},
      // 300 + 600 + 30 - 800 = 130 < 300: moved left to 170
      {{300, 0, 600, 200}, {170, 0, 600, 200}},
  };
  for (const Row& r : rows) {
    TChartWindowPlace saved = r.saved;
    EXPECT_EQ(PlaceChartWindow(saved, 800, 600), r.placed) << r.saved.Left << "," << r.saved.Top;
    EXPECT_GE(saved.Left, 0);
    EXPECT_GE(saved.Top, 0);
  }
}
