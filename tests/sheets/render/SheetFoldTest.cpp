// Paper has no scroll bar: with folding on (printed sheets), text that would run past the
// right edge goes on on the next row at an indent of three characters, broken after the last
// blank that fits, or within a word wider than a row; the layout gives the line its rows.
// A window (folding off) draws the line on one row as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingCanvas.h"
#include "sheets/SheetLayout.h"
#include "sheets/SheetRenderer.h"
#include "sheets/U32Text.h"
#include "support/EachRow.h"

namespace {

struct Folded {
  std::vector<std::string> texts;
  std::vector<int> baselines;
};

// The canvas: 7 pixels a character and 16 high, so the average character width is 7 and a
// row of 105 pixels holds 15 characters; the fold indent is 3 x 7 = 21 pixels.
Folded Paint(const std::vector<std::string>& lines, bool fold, int clientWidth = 105) {
  RecordingCanvas canvas;
  TSheetLayoutParams params;
  params.clientWidth = clientWidth;
  params.leftMargin = 0;
  params.blankLinePC = 50;
  params.foldLongLines = fold;
  std::vector<std::u32string> u32;
  for (const std::string& l : lines) u32.push_back(ToU32(l));
  TArrayTabs tabs{};
  const TSheetLayout layout = LayoutSheet(canvas, u32, params, tabs);
  TSheetRenderer renderer(canvas, params, layout, tabs);
  renderer.Paint(u32, 10000, 0, 0);
  Folded f;
  for (const std::string& t : canvas.Texts()) f.texts.push_back(t.substr(0, t.find(" Arial")));
  f.baselines = layout.baselines;
  return f;
}

}  // namespace

TEST(SheetFold, ALineTooWideGoesOnOnTheNextRowIndented) {
  const Folded f = Paint({"aaaa bbbb cccc dddd eeee", "abcdefghijklmnopqrstuvwxyz", "end"}, true);
  // rows 16 pixels apart from the first baseline (16 + 2)
  EXPECT_EQ(f.texts, (std::vector<std::string>{"text 0,18 'aaaa bbbb cccc'", "text 21,34 'dddd eeee'",
                                                "text 0,50 'abcdefghijklmno'", "text 21,66 'pqrstuvwxyz'",
                                                "text 0,82 'end'"}));
  EXPECT_EQ(f.baselines, (std::vector<int>{18, 50, 82}));
}

TEST(SheetFold, TextAtATabStopPastTheEdgeStartsTheNextRow) {
  // "x" at the stop of 13 characters (91 px); "FAIL!" would end at 126: it goes whole to the
  // next row, since it has no blank to break at and the row already holds text
  const Folded f = Paint({"!13", "Ratio 1.47<!>FAIL!"}, true);
  EXPECT_EQ(f.texts, (std::vector<std::string>{"text 0,18 'Ratio 1.47'", "text 21,34 'FAIL!'"}));
}

TEST(SheetFold, AWindowKeepsTheLineOnOneRow) {
  const Folded f = Paint({"aaaa bbbb cccc dddd eeee", "end"}, false);
  EXPECT_EQ(f.texts, (std::vector<std::string>{"text 0,18 'aaaa bbbb cccc dddd eeee'", "text 0,34 'end'"}));
}

// A word wider than a row inside a wrapped paragraph ("<@>") is broken at the last character
// that fits, as an unwrapped line's is: on paper, in a sheet window and in the preview pane,
// every row stands within the width, and all the letters are drawn, in order.
TEST(SheetFold, AWordWiderThanARowInAWrappedParagraphBreaksAtACharacter) {
  struct Case {
    const char* what;
    TSheetDialect dialect;
    bool fold;
  };
  const Case cases[] = {{"paper", TSheetDialect::Sheet, true},
                        {"sheet window", TSheetDialect::Sheet, false},
                        {"preview pane", TSheetDialect::Pane, false}};
  const std::string url = "https://docs.example.co.uk/GA-101-first-floor-steelwork-revision-C.pdf";
  const std::string rule(40, '-');
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.what);
    RecordingCanvas canvas;
    TSheetLayoutParams params;
    params.clientWidth = 105;
    params.leftMargin = 0;
    params.blankLinePC = 50;
    params.foldLongLines = c.fold;
    params.dialect = c.dialect;
    const std::vector<std::u32string> lines = {ToU32("<@>Steel as shown on " + url + " and checked."),
                                               ToU32("<@>" + rule)};
    TArrayTabs tabs{};
    const TSheetLayout layout = LayoutSheet(canvas, lines, params, tabs);
    TSheetRenderer renderer(canvas, params, layout, tabs);
    renderer.Paint(lines, 10000, 0, 0);
    std::string drawn;
    int rows = 0;
    for (const std::string& call : canvas.Texts()) {
      // "text X,Y 'Text' Face Size"
      const std::size_t open = call.find('\''), close = call.rfind('\'');
      const std::string text = call.substr(open + 1, close - open - 1);
      const int x = std::stoi(call.substr(5, call.find(',') - 5));
      const int rowWidth = params.clientWidth;
      EXPECT_LE(x + 7 * static_cast<int>(ToU32(text).size()), rowWidth) << call;
      drawn += text;
      ++rows;
    }
    std::string squeezed;
    for (char ch : drawn)
      if (ch != ' ') squeezed += ch;
    EXPECT_EQ(squeezed, "Steelasshownon" + url + "andchecked." + rule);
    // the layout gave the rows their room: the rule's line starts below the paragraph's rows
    ASSERT_EQ(layout.baselines.size(), 2u);
    EXPECT_GE(layout.baselines[1] - layout.baselines[0], 6 * 16) << rows;
  });
}

// A stop set by the text of an earlier line ("<>>") holds for the lines after it: a line whose
// text at that stop runs past the edge is given by the layout the rows the paint draws, so the
// line below it starts below its last row (neither prints over the other).
TEST(SheetFold, ALineFoldedAtAStopSetByAnEarlierLineGetsItsRows) {
  // "Wallplate" ends at 63: the stop; "aaaa bbbb" from 63 would end at 126
  const Folded f = Paint({"Wallplate<>>", "x<!>aaaa bbbb", "end"}, true);
  EXPECT_EQ(f.texts, (std::vector<std::string>{"text 0,18 'Wallplate'", "text 0,34 'x'", "text 63,34 'aaaa'",
                                                "text 21,50 'bbbb'", "text 0,66 'end'"}));
  EXPECT_EQ(f.baselines, (std::vector<int>{18, 34, 66}));
}

// A table of figures wider than the paper (a load table with a long load name): its stops are
// drawn in to the page by narrowing the name's column, the name wraps within its column, the
// figures stand on its first row at their stops, and the row is as tall as the name's rows.
// In a window the table keeps its stops and the name its one row.
TEST(SheetFold, ATextTooWideForItsColumnWrapsWithinIt) {
  // 50 characters (350 pixels) across; stops at 2 (14), -60 (420) and -70 (490) characters
  const std::vector<std::string> sheet = {"!2,-60,-70", "A<!>aaaa bbbb cccc dddd eeee ffff gggg hhhh<!>12.5<!>7.25",
                                          "end"};
  // drawn in by 140 pixels (490 -> 350): the figures end at 280 and 350; the name, two blanks
  // past "A" (21), has the room up to two blanks before "12.5" (252 - 14 = 238): 217 pixels,
  // 31 characters
  const Folded paper = Paint(sheet, true, 350);
  EXPECT_EQ(paper.texts, (std::vector<std::string>{"text 0,18 'A'", "text 21,18 'aaaa bbbb cccc dddd eeee ffff'",
                                                    "text 21,34 'gggg hhhh'", "text 252,18 '12.5'",
                                                    "text 322,18 '7.25'", "text 0,50 'end'"}));
  EXPECT_EQ(paper.baselines, (std::vector<int>{18, 18, 50}));
  const Folded window = Paint(sheet, false, 350);
  EXPECT_EQ(window.texts, (std::vector<std::string>{"text 0,18 'A'", "text 14,18 'aaaa bbbb cccc dddd eeee ffff gggg hhhh'",
                                                     "text 392,18 '12.5'", "text 462,18 '7.25'", "text 0,34 'end'"}));
}

// A small raised digit ends the word it follows ("cm<3>"): where the two would run past the
// edge the word goes on to the next row with its digit, and nothing is drawn past the edge.
TEST(SheetFold, ADigitAtTheEndOfAFullRowGoesOnWithItsWord) {
  const Folded f = Paint({"aaaa bbbb ccccc<3>", "end"}, true);
  ASSERT_EQ(f.texts.size(), 4u);
  EXPECT_EQ(f.texts[0], "text 0,18 'aaaa bbbb'");
  EXPECT_EQ(f.texts[1], "text 21,34 'ccccc'");
  // the digit right after the word on its row, in the smaller size (6 points: 4 pixels a
  // character)
  EXPECT_EQ(f.texts[2].substr(0, 8), "text 56,");
  EXPECT_EQ(f.texts[3], "text 0,50 'end'");
  EXPECT_EQ(f.baselines, (std::vector<int>{18, 50}));
}

// A highlight ends where another font starts: the words after "<n>" print in the sheet's
// colours, not in the font's colour on the highlight's bar.
TEST(SheetFold, AHighlightEndsAtTheNextFont) {
  RecordingCanvas canvas;
  TSheetLayoutParams params;
  params.clientWidth = 400;
  params.foldLongLines = true;
  const std::vector<std::u32string> lines = {ToU32("<P>Note<n> then text")};
  TArrayTabs tabs{};
  const TSheetLayout layout = LayoutSheet(canvas, lines, params, tabs);
  TSheetRenderer renderer(canvas, params, layout, tabs);
  renderer.Paint(lines, 10000, 0, 0);
  const std::vector<std::string> texts = canvas.Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].substr(texts[0].size() - 2), " P") << texts[0];
  EXPECT_NE(texts[1].substr(texts[1].size() - 2), " P") << texts[1];
}
