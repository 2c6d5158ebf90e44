// What the heading editor's commands do to the cells.
#include <gtest/gtest.h>

#include "sheets/print/HeadingEditRules.h"

namespace {

THeadingTemplate Blank() {
  THeadingTemplate t;
  for (THeadingCell& c : t.Cells) c.SetIniLine("0,");
  return t;
}

TEST(HeadingEditRulesTest, LinesGiveTheNeighbourItsMatchingLine) {
  struct Case {
    const char* what;
    THeadingBlock block;
    THeadingSide side;
    // cells expected to hold a line afterwards: (col, row, attribute bits)
    std::vector<std::tuple<int, int, int>> lined;
  };
  const Case cases[] = {
      // bottom of a block ending on row 7 also gives row 8 its top line
      {"bottom row 7", {1, 2, 4, 6}, THeadingSide::Bottom, {{1, 6, 512}, {2, 6, 512}, {1, 7, 256}, {2, 7, 256}}},
      // on row 8 there is no row below
      {"bottom row 8", {0, 0, 7, 7}, THeadingSide::Bottom, {{0, 7, 512}}},
      {"top row 1", {3, 3, 0, 0}, THeadingSide::Top, {{3, 0, 256}}},
      {"top row 3", {3, 3, 2, 3}, THeadingSide::Top, {{3, 2, 256}, {3, 1, 512}}},
      {"left of B", {1, 1, 0, 1}, THeadingSide::Left, {{1, 0, 1024}, {1, 1, 1024}, {0, 0, 2048}, {0, 1, 2048}}},
      {"right of D", {3, 3, 5, 5}, THeadingSide::Right, {{3, 5, 2048}}},
      {"all round C4", {2, 2, 3, 3}, THeadingSide::All,
       {{2, 3, 256 + 512 + 1024 + 2048}, {1, 3, 2048}, {3, 3, 1024}, {2, 2, 512}, {2, 4, 256}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    THeadingTemplate t = Blank();
    SetHeadingLine(t, c.block, c.side, true);
    THeadingTemplate expected = Blank();
    for (const auto& [col, row, bits] : c.lined) expected.Cell(col, row).Attr = bits;
    for (int col = 0; col < HeadingCols; ++col)
      for (int row = 0; row < HeadingRows; ++row)
        EXPECT_EQ(t.Cell(col, row).Attr, expected.Cell(col, row).Attr) << t.Cell(col, row).Id;
    // removing takes them all away again
    SetHeadingLine(t, c.block, c.side, false);
    for (const THeadingCell& cell : t.Cells) EXPECT_EQ(cell.Attr, 0) << cell.Id;
  }
}

TEST(HeadingEditRulesTest, CentreOfPageMakesTheRowOneCell) {
  THeadingTemplate t = Blank();
  t.Cell(0, 4).SetIniLine("1025,Site");
  t.Cell(1, 4).SetIniLine("3073,x");   // 2048 + 1024 + 1: left and right lines
  t.Cell(2, 4).SetIniLine("2114,Job"); // 2048 + 64 + 2
  t.Cell(3, 4).SetIniLine("3584,y");   // 2048 + 1024 + 512
  CentreHeadingRow(t, 2, 4);
  EXPECT_EQ(t.Cell(0, 4).Text, "Job");
  EXPECT_TRUE(t.Cell(0, 4).Extended());
  EXPECT_EQ(t.Cell(0, 4).Align(), txCentre);
  EXPECT_EQ(t.Cell(0, 4).Attr, 1024 + 128 + 32 + 1);
  EXPECT_EQ(t.Cell(1, 4).IniLine(), "1,");      // text, left and right lines gone
  EXPECT_EQ(t.Cell(2, 4).IniLine(), "66,");     // 64 + 2
  EXPECT_EQ(t.Cell(3, 4).IniLine(), "2560,");   // the right and bottom lines stay

  // Left, Centre and Right take the extended mark away
  ApplyHeadingAlign(t, {0, 3, 4, 4}, txRight);
  EXPECT_FALSE(t.Cell(0, 4).Extended());
  EXPECT_EQ(t.Cell(3, 4).Align(), txRight);
  ApplyHeadingFont(t, {0, 1, 4, 4}, 3);
  EXPECT_EQ(t.Cell(1, 4).FontNo(), 3);
  EXPECT_EQ(t.Cell(2, 4).FontNo(), 2);
}

TEST(HeadingEditRulesTest, MovingARowMovesItsFourCells) {
  THeadingTemplate t = Blank();
  for (int r = 0; r < HeadingRows; ++r)
    for (int c = 0; c < HeadingCols; ++c) t.Cell(c, r).Text = std::string(1, static_cast<char>('a' + r));
  MoveHeadingRow(t, 1, 4);
  std::string order;
  for (int r = 0; r < HeadingRows; ++r) order += t.Cell(2, r).Text;
  EXPECT_EQ(order, "acdebfgh");
  MoveHeadingRow(t, 4, 1);
  order.clear();
  for (int r = 0; r < HeadingRows; ++r) order += t.Cell(0, r).Text;
  EXPECT_EQ(order, "abcdefgh");
  EXPECT_EQ(t.Cell(0, 4).Id, "A4");  // names stay with the places
}

TEST(HeadingEditRulesTest, PaletteLabelsAndTheTextsTheyGive) {
  const std::string captions[4] = {"Site", "Job", "Client", "Job no."};
  const struct {
    int index;
    const char* label;
    const char* text;
  } cases[] = {
      {0, "%A: Copy allocation", "%A"}, {1, "%D: Date", "%D"},   {2, "%F: File name", "%F"},
      {3, "%N: Page no.", "Page %N"},   {4, "%T: Time", "%T"},   {5, "%I : Initials", "Made by %I"},
      {6, "%1: Site", " Site: %1"},     {9, "%4: Job no.", " Job no.: %4"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HeadingParamLabel(c.index, captions), c.label);
    EXPECT_EQ(HeadingParamText(c.label), c.text) << c.label;
  }
}

}  // namespace
