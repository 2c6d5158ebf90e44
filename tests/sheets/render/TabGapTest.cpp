// Text at a tab stop never touches the text before it: stops count whole characters, and
// letters can be wider than the character width, so a heading can run up to or past the
// next stop. The text at the stop then starts one space after the text before it; text
// that has room stays on its stop.
//
// Canvas: every character 7 px wide, so CharWidPix = 7 and a stop n stands at 5 + 7n.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "SheetFixture.h"
#include "support/EachRow.h"

namespace {

struct Drawn {
  int x = 0;
  std::string text;
};

std::vector<Drawn> DrawnTexts(const RecordingCanvas& canvas) {
  std::vector<Drawn> out;
  const std::regex re(R"(text (-?\d+),-?\d+ '([^']*)')");
  for (const std::string& c : canvas.Texts()) {
    std::smatch m;
    if (std::regex_search(c, m, re)) out.push_back({std::stoi(m[1]), m[2]});
  }
  return out;
}

struct GapCase {
  const char* name;
  std::vector<std::string> lines;
  std::vector<Drawn> expected;
};

TEST(TabGap, TextAtAStopKeepsASpaceFromTheTextBefore) {
  const std::vector<GapCase> cases = {
      // "Start x1" fills its 8 columns from stop 26 (x 187) to x 243 = stop 34: the next
      // heading would touch it and goes one space (7 px) on, to 250.
      {"full column",
       {"!26,34", "<!>Start x1<!>Loading w2"},
       {{187, "Start x1"}, {250, "Loading w2"}}},
      // a text longer than its column: the next starts a space after its end,
      // 5 + 7 x 2 + 7 x 6 = 61, + 7 = 68
      {"over-long text", {"!2,4", "<!>abcdef<!>x"}, {{19, "abcdef"}, {68, "x"}}},
      // right-aligned at 10 (x 75): "R1comp" is 42 wide, so it would start at 33, inside
      // "abcd" (19..47): it starts at 47 + 7 = 54
      {"right-aligned after text", {"!2,-10", "<!>abcd<!>R1comp"}, {{19, "abcd"}, {54, "R1comp"}}},
      // with room, every text stays on its stop
      {"room to spare", {"!2,10,-20", "<!>ab<!>cd<!>ef"}, {{19, "ab"}, {75, "cd"}, {131, "ef"}}},
      // the right-aligned field "<#>" (stop − 8 characters) keeps the gap too: stop 12 is
      // x 89, less 56 is 33; "long text" (63 wide) would start at -30: it goes to 19 + 14 +
      // 7 = 40
      {"right field", {"!2,12", "<!>ab<#>long text"}, {{19, "ab"}, {40, "long text"}}},
      // a stop back to the left, into clear room, is kept: "cd" at stop 2 (19..33) after
      // "abcdef" at stop 20 (145..187)
      {"back into room", {"!20,2", "<!>abcdef<!>cd"}, {{145, "abcdef"}, {19, "cd"}}},
  };
  txtest::EachRow(cases, [&](const GapCase& c) {
    SCOPED_TRACE(c.name);
    SheetRun run;
    run.Paint(c.lines);
    const std::vector<Drawn> got = DrawnTexts(run.canvas);
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].text, c.expected[i].text);
      EXPECT_EQ(got[i].x, c.expected[i].x) << got[i].text;
    }
  });
}

TEST(TabGap, AnOverlineStartedAtTheStopMovesWithItsText) {
  // "<O>" at stop 8 (x 61) over "12.50": "abcdefgh" (19..75) pushes the value to 82, and
  // the overline runs over the value, 82..117
  SheetRun run;
  run.Paint({"!2,8", "<!>abcdefgh<!><O>12.50<o>"});
  const std::vector<Drawn> got = DrawnTexts(run.canvas);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].x, 82);
  int overlines = 0;
  for (const std::string& c : run.canvas.calls)
    if (c.rfind("line ", 0) == 0) {
      ++overlines;
      EXPECT_TRUE(c.rfind("line 117,", 0) == 0 && c.find("-82,") != std::string::npos) << c;
    }
  EXPECT_EQ(overlines, 1);
}

}  // namespace
