// Baselines, heights, the longest line and the wrap rows of the layout.
#include <gtest/gtest.h>

#include <set>

#include "SheetFixture.h"

namespace {

std::string Words(int n, const std::string& word) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? " " : "") + word;
  return s;
}

// Metrics 7 px a character, text height 16, no leading; "Line spacing" 105 and
// "Blank line" 30: pitch 16 x 105 div 100 = 16, blank 16 x 30 div 100 = 4,
// CharWidPix (2 x 35 + 2 x 35 + 35) / 25 = 7.0; the first baseline 16 + 2 = 18.
TEST(SheetLayoutTest, BaselinesHeightsAndWidthWorkedByHand) {
  SheetRun run;
  run.params.lineSpacePC = 105;
  run.params.blankLinePC = 30;
  run.Layout({"!10,-40", "Span<!>6.00 m", "", "\x1dx", "\x1f\u00fe", "<@>" + Words(30, "abcd")});
  EXPECT_EQ(run.layout.lineSpacePix, 16);
  EXPECT_EQ(run.layout.blankLinePix, 4);
  EXPECT_FLOAT_EQ(run.layout.charWidPix, 7.0f);
  // The wrap line: fit width 400 - 5 = 395 px; 11 words take 54 characters (378 px), 12 take
  // 59 (413 px), so rows of 11, 11 and 8 words: 3 rows.
  EXPECT_EQ(run.layout.baselines, (std::vector<int>{18, 18, 34, 38, 38, 42}));
  EXPECT_EQ(run.layout.sheetHeight, 42 + 3 * 16 - 4);
  // |-40| from the tab line beats "Span 6.00 m" (11 characters): 40 x 7 = 280
  EXPECT_EQ(run.layout.longestLine, 40);
  EXPECT_EQ(run.layout.sheetWidth, 280);
}

TEST(SheetLayoutTest, LineCodesTakeTheirHeights) {
  SheetRun run;  // pitch 16, blank 3
  run.Layout({"\x1e" "after code 30",      // 18 -> 34
              "\x15" "7",                  // #21 first: no height
              "shown <\x16> not drawn",    // #22 inside: still a pitch, 34 -> 50
              "\x0c\x01",                  // two characters: a blank line, 50 -> 53
              "\x1f\x03kept together",     // 53 -> 69
              "# ruler",                   // no height
              "\u20ac*",                   // compact tab line: no height
              "!Warning",                  // not a tab line: a line of text, 69 -> 85
              "end"});
  EXPECT_EQ(run.layout.baselines, (std::vector<int>{18, 34, 34, 50, 53, 69, 69, 69, 85}));
  EXPECT_EQ(run.layout.sheetHeight, 101 - 3);
}

TEST(SheetLayoutTest, WrapLinesOfBlanksTakeNoRowAndEmptyOnesABlank) {
  SheetRun run;
  run.Layout({"<@>     ", "<@><n>", "x"});
  EXPECT_EQ(run.layout.baselines, (std::vector<int>{18, 18, 21}));
}

TEST(SheetLayoutTest, WrapRowsAreMeasuredInTheLinesOwnFont) {
  SheetRun run;
  run.params.fonts[4].size = 20;  // 14 px a character
  // 395 px: 21 words of "ab" (62 characters) take two rows at 7 px a character (19 words,
  // 56 characters = 392 px, fit a row) but three at 14 px (9 words, 26 characters = 364 px,
  // fit a row; 10 words need 406 px).
  run.Layout({"<h><@>" + Words(21, "ab"), "<@>" + Words(21, "ab"), "x"});
  EXPECT_EQ(run.layout.baselines[1] - run.layout.baselines[0], 3 * 16);
  EXPECT_EQ(run.layout.baselines[2] - run.layout.baselines[1], 2 * 16);
}

TEST(SheetLayoutTest, IndentOfStopZeroNarrowsTheRows) {
  SheetRun run;
  // stop 0 at 30 characters = 210 px: rows fit 400 - 215 = 185 px = 26 characters,
  // 5 words of "abcd" (24 characters); 10 words take 2 rows
  run.Layout({"!30", "<]><@>" + Words(10, "abcd"), "x"});
  EXPECT_EQ(run.layout.baselines[2] - run.layout.baselines[1], 2 * 16);
}

// The rows the layout counts are the rows the paint draws, also with tags and line breaks
// inside the wrapped text.
TEST(SheetLayoutTest, LayoutAndPaintCutTheSameRows) {
  const std::vector<std::string> wraps = {
      "<@>" + Words(25, "word") + " <e>" + Words(20, "bold") + "<-> " + Words(15, "end"),
      "Lead text<@>" + Words(40, "tail"),
      "<@>" + Words(20, "para") + "\r\n" + Words(20, "next"),
      "<]><n><@>" + Words(30, "note"),
  };
  for (const std::string& w : wraps) {
    SheetRun run;
    run.Paint({"!12", w, "after"});
    std::set<int> rowsDrawn;
    for (const std::string& c : run.canvas.Texts()) {
      if (c.find("'after'") != std::string::npos) continue;
      const auto comma = c.find(',');
      rowsDrawn.insert(std::stoi(c.substr(comma + 1)));
    }
    const int height = run.layout.baselines[2] - run.layout.baselines[1];
    EXPECT_EQ(height, static_cast<int>(rowsDrawn.size()) * 16) << w;
    EXPECT_GT(rowsDrawn.size(), 1u) << w;
  }
}

TEST(SheetLayoutTest, PaneLayout) {
  SheetRun run(TSheetDialect::Pane);
  run.params.minHeight = 50;
  run.params.minWidth = 100;
  // pitch 16, blank 3, CharWidPix max(7, 7) = 7; first baseline 16; "#" lines take a pitch
  run.Layout({"!5,-20", "\x1dshown", "# ruler", "\x15hidden", "", "x<5>"});
  EXPECT_EQ(run.layout.baselines, (std::vector<int>{16, 16, 32, 48, 64, 67}));
  EXPECT_EQ(run.layout.sheetHeight, 83);
  EXPECT_EQ(run.layout.longestLine, 7);  // "# ruler"
  EXPECT_EQ(run.layout.sheetWidth, 100);
  EXPECT_EQ(run.tabs[0].TabX, 35);
  EXPECT_EQ(run.tabs[1].TabX, 140);
}

}  // namespace
