// Line pitch, blank-line height, average character width, baselines, word-wrapped rows,
// longest line and sheet size, worked out by hand from the fake metrics (7 px a character
// at 10 points, text height 16 px at 10 points).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PaintedSheet.h"

namespace {

using painted::Sheet;

std::string Words(int n, const std::string& word = "abcd") {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? " " : "") + word;
  return s;
}

TEST(SheetLayoutRules, HandWorkedSheet) {
  // Line spacing 105 %, blank line 30 %: pitch 16 x 105 div 100 = 16, blank 16 x 30 div 100 = 4;
  // CharWidPix = (2 x 35 + 2 x 35 + 35) / 25 = 7.0; first baseline 16 + 2 = 18.
  Sheet s(TSheetDialect::Sheet, 105, 30);
  s.Layout({"!10,-40", "Span<!>6.00 m", "", std::string("\x1D") + "x", std::string("\x1F") + "\xC3\xBE",
            "<@>" + Words(30)});
  EXPECT_EQ(s.layout.lineSpacePix, 16);
  EXPECT_EQ(s.layout.blankLinePix, 4);
  EXPECT_FLOAT_EQ(s.layout.charWidPix, 7.0f);
  // wrap rows: fit 400 - 5 = 395 px = 56 characters; 11 words take 54, 12 take 59: 11, 11, 8
  EXPECT_EQ(s.layout.baselines, (std::vector<int>{18, 18, 34, 38, 38, 42}));
  EXPECT_EQ(s.layout.sheetHeight, 42 + 3 * 16 - 4);
  // longest: |-40| from the tab line beats "Span 6.00 m" (11); the wrap line does not count
  EXPECT_EQ(s.layout.longestLine, 40);
  EXPECT_EQ(s.layout.sheetWidth, 280);
}

TEST(SheetLayoutRules, SpacingPercentagesAndLeading) {
  struct Case {
    int leading, linePC, blankPC, pitch, blank;
  } cases[] = {
      {0, 100, 20, 16, 3},   // 16 x 20 div 100 = 3
      {0, 150, 50, 24, 8},
      {3, 105, 30, 19, 5},   // (16 + 3) x 105 div 100 = 19 (19.95 truncated); 19 x 30 div 100 = 5
      {0, 90, 0, 14, 0},     // 14.4 truncated
  };
  for (const Case& c : cases) {
    Sheet s(TSheetDialect::Sheet, c.linePC, c.blankPC);
    s.canvas.leading = c.leading;
    s.Layout({"a", "", "b", ""});
    EXPECT_EQ(s.layout.lineSpacePix, c.pitch) << c.linePC;
    EXPECT_EQ(s.layout.blankLinePix, c.blank) << c.blankPC;
    const int y0 = 18;  // TextHeight("X") + 2, leading not included
    EXPECT_EQ(s.layout.baselines,
              (std::vector<int>{y0, y0 + c.pitch, y0 + c.pitch + c.blank, y0 + 2 * c.pitch + c.blank}));
    EXPECT_EQ(s.layout.sheetHeight, y0 + 2 * c.pitch + 2 * c.blank - c.blank);
  }
}

TEST(SheetLayoutRules, AverageCharacterWidthFromTheThreeSamples) {
  // digits 6 px, "etaoi" 8 px, "nshrl" 9 px: (2 x 30 + 2 x 40 + 45) / 25 = 185 / 25 = 7.4
  Sheet s;
  for (char32_t c : std::u32string(U"0123456789")) s.canvas.widths[c] = 6;
  for (char32_t c : std::u32string(U"etaoi")) s.canvas.widths[c] = 8;
  for (char32_t c : std::u32string(U"nshrl")) s.canvas.widths[c] = 9;
  s.Layout({"!10,-40,1055", "x"});
  EXPECT_FLOAT_EQ(s.layout.charWidPix, 7.4f);
  EXPECT_EQ(s.tabs[0].TabX, 74);
  EXPECT_EQ(s.tabs[1].TabX, 296);
  EXPECT_EQ(s.tabs[2].TabX, 407);  // 55 x 7.4 = 407
  // the longest line is 55 characters here (the last field, centred 1055); width 55 x 7.4
  // (the literal rule "absolute value of the last field" would give 1055)
  EXPECT_EQ(s.layout.longestLine, 55);
  EXPECT_EQ(s.layout.sheetWidth, 407);
}

TEST(SheetLayoutRules, LineCodesAndHeights) {
  Sheet s;  // pitch 16, blank 3
  s.Layout({
      std::string("\x15") + "12",            // 0 picture placeholder first: no height
      std::string("ab\x15") + "c",           // 1 holds #21 later: one pitch
      std::string("\x1E") + "plain",         // 2 #30 removed: one pitch
      std::string("\x0C") + "x",             // 3 #12 + one character: blank line
      std::string("\x1F\x03") + "Keep",      // 4 keep-together: one pitch
      std::string("\x1F") + "\xC3\xBE",      // 5 page break: blank line
      "#   >     <",                         // 6 ruler: no height
      "!-24,25",                             // 7 list: no height
      std::string("\x1D") + "hidden",        // 8 hidden: no height
      std::string("\x19") + "9",             // 9 #25 first: no height
      "end",                                 // 10
  });
  EXPECT_EQ(s.layout.baselines, (std::vector<int>{18, 18, 34, 50, 53, 69, 72, 72, 72, 72, 72}));
  EXPECT_EQ(s.layout.sheetHeight, 72 + 16 - 3);
  // the ruler counts its length (11), the list its last field (25), the #30 line "plain" (5)
  EXPECT_EQ(s.layout.longestLine, 25);
}

TEST(SheetLayoutRules, LongestLineCountsPlainText) {
  Sheet s;
  s.Layout({"<e>Area<!>A<\\>s</> = 1500 mm<2>", "<h>Short"});
  EXPECT_EQ(s.layout.longestLine, 18);  // "Area As = 1500 mm²"
  s.Layout({"#               >", "x"});
  EXPECT_EQ(s.layout.longestLine, 17);
}

TEST(SheetLayoutRules, WrapRows) {
  struct Case {
    std::vector<std::string> lines;
    int rowsHeight;  // height of the last line
    const char* what;
  } cases[] = {
      // font 0, fit 395: 11 words a row
      {{"<@>" + Words(20)}, 2 * 16, "font 0"},
      // "<h>": font 4 (14 pt, 10 px a character): (5n - 1) x 10 <= 395 -> 8 a row: 8, 8, 4
      {{"<h><@>" + Words(20)}, 3 * 16, "heading font"},
      // "<s>": font 3 (12 pt, 8 px): (5n - 1) x 8 <= 395 -> 10 a row: 10, 10, 1
      {{"<@><s>" + Words(21)}, 3 * 16, "section font"},
      // indent: "<]>" with stop 0 at 20 characters: fit 400 - (5 + 140) = 255 -> 7 a row
      {{"!20", "<]><@>" + Words(20)}, 3 * 16, "indent"},
      // one word wider than the window is broken at a character: 56 letters fit a row
      // (56 x 7 = 392 <= 395), the other 24 take the next
      {{"<@>" + std::string(80, 'w')}, 2 * 16, "long word"},
      // carriage returns end paragraphs
      {{"<@>first para\r\nsecond"}, 2 * 16, "paragraphs"},
      // "<@>" alone: empty plain text, a blank line
      {{"<@>"}, 3, "empty"},
      // "<@>" and blanks: no row at all
      {{"<@>     "}, 0, "blanks"},
  };
  for (const Case& c : cases) {
    Sheet s;
    std::vector<std::string> lines = c.lines;
    lines.push_back("next");
    s.Layout(lines);
    const std::size_t n = s.layout.baselines.size();
    EXPECT_EQ(s.layout.baselines[n - 1] - s.layout.baselines[n - 2], c.rowsHeight) << c.what;
  }
}

TEST(SheetLayoutRules, PaneLayout) {
  // pane: first baseline TextHeight("X") = 16; CharWidPix = max(tmAveCharWidth 7, W("0") 9) = 9
  Sheet s(TSheetDialect::Pane);
  s.canvas.widths[U'0'] = 9;
  s.params.minWidth = 10;
  s.params.minHeight = 10;
  s.Layout({"!10,-20", "Span<!>6 m", "#  >", "", std::string("\x1F\x03") + "x", "<#>$¨g"});
  EXPECT_FLOAT_EQ(s.layout.charWidPix, 9.0f);
  EXPECT_EQ(s.tabs[0].TabX, 90);
  EXPECT_EQ(s.tabs[1].TabX, 180);
  // "!" no height; "#" one pitch in the pane; "" blank 3; #31 + chr(3) + "x" one pitch
  EXPECT_EQ(s.layout.baselines, (std::vector<int>{16, 16, 32, 48, 51, 67}));
  EXPECT_EQ(s.layout.sheetHeight, 83);
  // "<#>$¨g" is text in the pane: 6 characters; "Span 6 m" 8
  EXPECT_EQ(s.layout.longestLine, 8);
  EXPECT_EQ(s.layout.sheetWidth, 8 * 9);
}

}  // namespace
