// Tile All: pages of items and the grid of window rectangles.
#include <gtest/gtest.h>

#include <vector>

#include "shell/TileLayout.h"

namespace {
std::vector<int> PageFirsts(TTileState& st, int items, int tileCount, const std::vector<int>& times) {
  std::vector<int> firsts;
  for (int t : times) {
    const TTilePage p = NextTilePage(st, items, tileCount, t);
    firsts.push_back(p.First * 100 + p.Count);  // first index and count in one number
  }
  return firsts;
}
}  // namespace

// TileCount 4 and 10 items: quick clicks show items 1-4, 5-8, 9-10, then 1-4 again; a click
// more than ten seconds later starts at 1-4.
TEST(TileLayout, PagesFollowQuickClicksAndStartAgainAfterTenSeconds) {
  TTileState st;
  EXPECT_EQ(PageFirsts(st, 10, 4, {5000, 5100, 5200, 5300, 6400}),
            (std::vector<int>{4, 404, 802, 4, 4}));
  TTileState few;
  const TTilePage all = NextTilePage(few, 3, 36, 7000);
  EXPECT_EQ(all.First, 0);
  EXPECT_EQ(all.Count, 3);
}

// Three items: one column of three rows, then one row of three columns, then one column.
TEST(TileLayout, QuickRepeatsOfThreeItemsAlternateColumnAndRow) {
  TTileState st;
  int c = 0, r = 0;
  const std::pair<int, int> expected[] = {{1, 3}, {3, 1}, {1, 3}};
  int now = 9000;
  for (const auto& [cols, rows] : expected) {
    const TTilePage p = NextTilePage(st, 3, 36, now);
    TileGrid(p, st, c, r);
    EXPECT_EQ(c, cols) << now;
    EXPECT_EQ(r, rows) << now;
    now += 50;
  }
}

// Seven items in 800 x 600: c = Trunc(sqrt 7) = 2, r = Round(3.5) = 4 (half to even), the
// last column holds 7 - 4 = 3 items of height 600 div 3 = 200; the first column's cells are
// 600 div 4 = 150 high and 400 wide.
TEST(TileLayout, GridCellsFillTheAreaColumnByColumn) {
  TTileState st;
  const TTilePage p = NextTilePage(st, 7, 36, 100);
  int c = 0, r = 0;
  TileGrid(p, st, c, r);
  ASSERT_EQ(c, 2);
  ASSERT_EQ(r, 4);
  const TRect first = TileRect(0, 7, c, r, 800, 600);
  EXPECT_EQ(first.Left, 0);
  EXPECT_EQ(first.Right, 400);
  EXPECT_EQ(first.Top, 0);
  EXPECT_EQ(first.Bottom, 150);
  const TRect fourth = TileRect(3, 7, c, r, 800, 600);
  EXPECT_EQ(fourth.Top, 450);
  EXPECT_EQ(fourth.Bottom, 600);
  const TRect fifth = TileRect(4, 7, c, r, 800, 600);
  EXPECT_EQ(fifth.Left, 400);
  EXPECT_EQ(fifth.Right, 800);
  EXPECT_EQ(fifth.Top, 0);
  EXPECT_EQ(fifth.Bottom, 200);
  const TRect last = TileRect(6, 7, c, r, 800, 600);
  EXPECT_EQ(last.Top, 400);
  EXPECT_EQ(last.Bottom, 600);
}
