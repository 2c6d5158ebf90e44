// The rectangles of Window > Cascade, worked by hand.
#include <gtest/gtest.h>

#include "shell/CascadeLayout.h"
#include "support/EachRow.h"

namespace {

// An area 900 x 600 with a 24-pixel step: a run may use a third of 600 = 200 pixels of
// offsets, so 200 / 24 = 8 steps, 9 windows a run.
//   3 windows: one run, offsets 2 x 24 = 48; each 852 x 552, at 0, 24 and 48.
//   20 windows: runs of 9 (9, 9, 2), offsets 8 x 24 = 192; later runs shift by 12 each,
//   2 x 12 = 24 in all (under 900 / 3 - 192 = 108); each 900 - 192 - 24 = 684 wide and
//   600 - 192 = 408 high (at least two thirds of 900 and of 600).
TEST(CascadeRects, WorkedAreas) {
  struct Case {
    int n, W, H, step;
    int index;
    TRect expected;
  };
  const Case cases[] = {
      {1, 900, 600, 24, 0, TRect::FromBounds(0, 0, 900, 600)},
      {3, 900, 600, 24, 0, TRect::FromBounds(0, 0, 852, 552)},
      {3, 900, 600, 24, 2, TRect::FromBounds(48, 48, 852, 552)},
      {20, 900, 600, 24, 8, TRect::FromBounds(192, 192, 684, 408)},   // last of the first run
      {20, 900, 600, 24, 9, TRect::FromBounds(12, 0, 684, 408)},      // second run starts again
      {20, 900, 600, 24, 19, TRect::FromBounds(24 + 24, 24, 684, 408)},  // third run, second window
  };
  txtest::EachRow(cases, [&](const Case& c) {
    const auto rects = CascadeRects(c.n, c.W, c.H, c.step);
    ASSERT_EQ(static_cast<int>(rects.size()), c.n);
    EXPECT_EQ(rects[static_cast<std::size_t>(c.index)], c.expected) << c.n << " windows, #" << c.index;
  });
}

// However many windows and however small the area, every window keeps two thirds of the
// area and stays inside it; nothing at all for no windows.
TEST(CascadeRects, EveryWindowReadableAndInside) {
  EXPECT_TRUE(CascadeRects(0, 900, 600, 24).empty());
  for (int n : {1, 2, 5, 9, 10, 40}) {
    for (auto [W, H] : {std::pair{900, 600}, std::pair{300, 200}, std::pair{1600, 400}, std::pair{50, 30}}) {
      const auto rects = CascadeRects(n, W, H, 24);
      for (const TRect& r : rects) {
        EXPECT_GE(r.Width() * 3, W * 2) << n << " in " << W << "x" << H;
        EXPECT_GE(r.Height() * 3, H * 2) << n << " in " << W << "x" << H;
        EXPECT_GE(r.Left, 0);
        EXPECT_GE(r.Top, 0);
        EXPECT_LE(r.Right, W);
        EXPECT_LE(r.Bottom, H);
      }
    }
  }
}

}  // namespace
