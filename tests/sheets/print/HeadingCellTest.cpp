// The heading cell's attribute bits and its settings form.
#include <gtest/gtest.h>

#include "sheets/print/HeadingCell.h"

namespace {

struct AttrCase {
  int attr;
  int font;
  TCellAlign align;
  bool extended, top, bottom, left, right;
};

// The attribute words of the built-in template and the corner cases of the bits.
TEST(HeadingCellTest, AttributeWordsReadAsTheirBits) {
  const AttrCase cases[] = {
      // 419 = 256 + 128 + 32 + 3: top line, extended, centred, font 3
      {419, 3, txCentre, true, true, false, false, false},
      // 162 = 128 + 32 + 2
      {162, 2, txCentre, true, false, false, false, false},
      // 513 = 512 + 1: bottom line, font 1
      {513, 1, txLeft, false, false, true, false, false},
      // 64: right-aligned, font 0
      {64, 0, txRight, false, false, false, false, false},
      // 1025 = 1024 + 1: left line
      {1025, 1, txLeft, false, false, false, true, false},
      // 1536 = 1024 + 512
      {1536, 0, txLeft, false, false, true, true, false},
      // 96 = 64 + 32: right wins when both bits are set
      {96, 0, txRight, false, false, false, false, false},
      // 2048 + 7: the font number is the attribute mod 4 (7 mod 4 = 3)
      {2055, 3, txLeft, false, false, false, false, true},
  };
  for (const AttrCase& c : cases) {
    THeadingCell cell;
    cell.Attr = c.attr;
    SCOPED_TRACE(c.attr);
    EXPECT_EQ(cell.FontNo(), c.font);
    EXPECT_EQ(cell.Align(), c.align);
    EXPECT_EQ(cell.Extended(), c.extended);
    EXPECT_EQ(cell.TopLine(), c.top);
    EXPECT_EQ(cell.BottomLine(), c.bottom);
    EXPECT_EQ(cell.LeftLine(), c.left);
    EXPECT_EQ(cell.RightLine(), c.right);
    EXPECT_EQ(cell.Lines(), c.top || c.bottom || c.left || c.right);
  }
}

TEST(HeadingCellTest, SettersChangeOnlyTheirBits) {
  THeadingCell cell;
  cell.Attr = 419;  // 256 + 128 + 32 + 3
  cell.SetAlign(txRight);
  EXPECT_EQ(cell.Attr, 256 + 128 + 64 + 3);
  cell.SetAlign(txLeft);
  EXPECT_EQ(cell.Attr, 256 + 128 + 3);
  cell.SetFontNo(1);
  EXPECT_EQ(cell.Attr, 256 + 128 + 1);
  cell.SetLines(true);
  EXPECT_EQ(cell.Attr, 3840 + 128 + 1);
  cell.SetLines(false);
  EXPECT_EQ(cell.Attr, 128 + 1);
  cell.SetExtended(false);
  EXPECT_EQ(cell.Attr, 1);
  EXPECT_TRUE(cell.IsBlank());
  cell.SetBottomLine(true);
  EXPECT_FALSE(cell.IsBlank());
}

struct IniCase {
  const char* value;
  int attr;
  const char* text;
};

TEST(HeadingCellTest, IniLinesAreReadAsTheSettingsKeepThem) {
  const IniCase cases[] = {
      {"419,Your name goes here", 419, "Your name goes here"},
      {"513,Job number: %4", 513, "Job number: %4"},
      {"1,a,b", 1, "a,b"},        // only the first comma divides
      {"x7,keep", 0, "keep"},     // not a whole number: 0, the text kept
      {"0,", 0, ""},
      {",lost", 99, "before"},    // starts with the comma: nothing changes
      {"12", 99, "before"},       // no comma: nothing changes
  };
  for (const IniCase& c : cases) {
    THeadingCell cell;
    cell.Attr = 99;
    cell.Text = "before";
    cell.SetIniLine(c.value);
    SCOPED_TRACE(c.value);
    EXPECT_EQ(cell.Attr, c.attr);
    EXPECT_EQ(cell.Text, c.text);
  }
}

TEST(HeadingCellTest, LongTextsAreCutTo255CharactersNeverInsideACharacter) {
  THeadingCell cell;
  cell.SetIniLine("1," + std::string(300, 'x'));
  EXPECT_EQ(cell.Text.size(), 255u);
  // "é" is two bytes: 255 characters are 510 bytes
  std::string accents;
  for (int i = 0; i < 300; ++i) accents += "\xC3\xA9";
  cell.SetIniLine("1," + accents);
  EXPECT_EQ(cell.Text.size(), 510u);
  EXPECT_EQ(cell.IniLine(), "1," + cell.Text);
}

}  // namespace
