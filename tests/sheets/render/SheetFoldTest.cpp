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

namespace {

struct Folded {
  std::vector<std::string> texts;
  std::vector<int> baselines;
};

// The canvas: 7 pixels a character and 16 high, so the average character width is 7 and a
// row of 105 pixels holds 15 characters; the fold indent is 3 x 7 = 21 pixels.
Folded Paint(const std::vector<std::string>& lines, bool fold) {
  RecordingCanvas canvas;
  TSheetLayoutParams params;
  params.clientWidth = 105;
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
