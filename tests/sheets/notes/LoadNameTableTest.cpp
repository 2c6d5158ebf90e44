/*
 * Checks the round trip between the stored form of load names, one "|"-separated string per row,
 * and a grid of four-cell rows. Splitting keeps at most four parts, packing drops rows whose name
 * is blank and closes up the gaps, and normalising turns the type and duration cells into
 * upper-case codes or blanks.
 */
#include "sheets/notes/LoadNameTable.h"

#include <gtest/gtest.h>

TEST(LoadNameTable, SplitsIntoFourCellsDroppingExtraParts) {
  std::array<std::string, LoadNameRows> d{};
  d[0] = "Floor";
  d[1] = "Wall|U|D";
  d[2] = "o.w.|U|D|0.5";
  d[3] = "a|b|c|d|e|f";
  d[4] = "x||L";
  // The six parts of d[3] lose their fifth and sixth, the empty middle part of d[4] stays an empty
  // cell, and rows never set, such as 39, come back as four empty cells.
  const TLoadNameGrid g = SplitLoadNames(d);
  EXPECT_EQ(g[0], (TLoadNameRow{"Floor", "", "", ""}));
  EXPECT_EQ(g[1], (TLoadNameRow{"Wall", "U", "D", ""}));
  EXPECT_EQ(g[2], (TLoadNameRow{"o.w.", "U", "D", "0.5"}));
  EXPECT_EQ(g[3], (TLoadNameRow{"a", "b", "c", "d"}));
  EXPECT_EQ(g[4], (TLoadNameRow{"x", "", "L", ""}));
  EXPECT_EQ(g[39], (TLoadNameRow{}));
}

TEST(LoadNameTable, PackingDropsNamelessRowsAndClosesUp) {
  TLoadNameGrid g{};
  g[0] = {"Roof", "U", "D", ""};
  g[1] = {"", "", "", ""};
  g[2] = {"Wall", "", "", ""};
  g[3] = {"   ", "U", "", "1"};
  g[5] = {"Point", "P", "", "2.5"};
  // Row 3's name is only blanks, so it goes like row 1 and the unset row 4. Trailing empty cells
  // are not written ("Roof|U|D"), but an empty cell before a filled one keeps its place
  // ("Point|P||2.5").
  const auto packed = PackLoadNames(g);
  EXPECT_EQ(packed[0], "Roof|U|D");
  EXPECT_EQ(packed[1], "Wall");
  EXPECT_EQ(packed[2], "Point|P||2.5");
  for (int i = 3; i < LoadNameRows; ++i) EXPECT_EQ(packed[i], "") << i;
  // Splitting a packed table and packing it again gives it back unchanged.
  EXPECT_EQ(PackLoadNames(SplitLoadNames(packed)), packed);
}

TEST(LoadNameTable, NormalisesTypeAndDuration) {
  struct Case {
    TLoadNameRow in, out;
  };
  // Unknown codes such as "X" become empty, words such as "uniform" and "dead" become their codes,
  // and "q2x" gives "Q2".
  const Case cases[] = {
      {{"n", "p", "", ""}, {"n", "P", "", ""}},
      {{"n", "uniform", "dead", ""}, {"n", "U", "D", ""}},
      {{"n", "X", "q2x", ""}, {"n", "", "Q2", ""}},
      {{"n", "v", "X", ""}, {"n", "V", "", ""}},
      {{"n", "r", "g", "3"}, {"n", "R", "G", "3"}},
      {{"n", "", "l", ""}, {"n", "", "L", ""}},
      {{"n", "", "q", ""}, {"n", "", "Q", ""}},
  };
  for (const auto& c : cases) {
    TLoadNameRow r = c.in;
    NormaliseLoadNameRow(r);
    EXPECT_EQ(r, c.out) << c.in[1] << "/" << c.in[2];
  }
}
