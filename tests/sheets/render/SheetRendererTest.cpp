// The draw calls of every tag on the recording canvas (7 px a character, text height 16).
// Sheet windows: left margin 5, first baseline 18, pitch 16, blank line 3, CharWidPix 7.
#include <gtest/gtest.h>

#include <algorithm>

#include "SheetFixture.h"

namespace {

using Calls = std::vector<std::string>;

Calls PaintOne(const std::string& line, std::vector<std::string> before = {}) {
  SheetRun run;
  before.push_back(line);
  run.Paint(before);
  return run.canvas.calls;
}

bool Has(const Calls& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST(SheetRendererTest, TextAndStops) {
  // stop 0 left at 10 characters (70 px), stop 1 right at 40 (280 px), stop 2 centred at 30
  const Calls c = PaintOne("Span<!>6.00<!>12.5<!>mid", {"!10,-40,1030"});
  EXPECT_EQ(c, (Calls{"text 5,18 'Span' Arial 10", "text 75,18 '6.00' Arial 10",
                      "text 257,18 '12.5' Arial 10",  // right end at 5 + 280
                      "text 205,18 'mid' Arial 10"}));  // centred on 5 + 210: 215 - 21 div 2
}

TEST(SheetRendererTest, RightFieldBeforeTheStop) {
  // "<#>": 5 + 140 - Round(8 x 7) = 89, right-aligned; the stop is not advanced, so "<!>"
  // goes to the same stop
  const Calls c = PaintOne("<#>12.5<!>kN", {"!20"});
  EXPECT_EQ(c, (Calls{"text 61,18 '12.5' Arial 10", "text 145,18 'kN' Arial 10"}));
}

TEST(SheetRendererTest, StopsDefinedInTheLineAndCappedIndex) {
  SheetRun run;
  std::string many;
  for (int i = 0; i < 25; ++i) many += "<>>";
  // "ab" then "<>>" defines stop 0 at 14 px; the next line's "<!>" goes there. 25 more
  // definitions stay on stop 20 instead of failing.
  run.Paint({"ab<>>", "<!>x", "y" + many, "<!><!><!><!><!><!><!><!><!><!><!><!><!><!><!><!><!><!><!><!><!><!>z"});
  const Calls t = run.canvas.Texts();
  EXPECT_EQ(t[1], "text 19,34 'x' Arial 10");
  EXPECT_TRUE(run.problems.empty());
  EXPECT_EQ(t[3], "text 12,66 'z' Arial 10");  // stop 20 was set at pen x 12 by the last "<>>"
}

TEST(SheetRendererTest, FontTags) {
  const Calls c = PaintOne("a<n>b<e>c<s>d<h>e<r>f<->g<I>h<i>k<g>l");
  EXPECT_EQ(c, (Calls{"text 5,18 'a' Arial 10", "text 12,18 'b' Arial 10 I", "text 19,18 'c' Arial 10 B",
                      "text 26,18 'd' Arial 10 B", "text 33,18 'e' Arial 10 B", "text 40,18 'f' Arial 8",
                      "text 46,18 'g' Arial 10", "text 53,18 'h' Arial 10 I", "text 60,18 'k' Arial 10",
                      "text 67,18 'l' Arial 10"}));
}

TEST(SheetRendererTest, RaisedAndLoweredRuns) {
  // "/": y - 16 div 3 = 13, size Round(20 / 3) = 7 (5 px a character); "\" ends it: size
  // and y back, pen x + 1
  EXPECT_EQ(PaintOne("A</>x<\\>b"),
            (Calls{"text 5,18 'A' Arial 10", "text 12,13 'x' Arial 7", "text 18,18 'b' Arial 10"}));
  // "\": y + 16 div 6 = 20
  EXPECT_EQ(PaintOne("A<\\>x</>b"),
            (Calls{"text 5,18 'A' Arial 10", "text 12,20 'x' Arial 7", "text 18,18 'b' Arial 10"}));
  // twice raised: the second step measures 11 px at 7 points: y 13 - 3 = 10, size 5
  EXPECT_EQ(PaintOne("</>a</>b"), (Calls{"text 5,13 'a' Arial 7", "text 10,10 'b' Arial 5"}));
}

TEST(SheetRendererTest, SmallRaisedDigits) {
  // y - Round(16 x 3 / 10) = 13, size Round(10 x 6 / 10) = 6; pen x moves by the digit's
  // full width (7)
  EXPECT_EQ(PaintOne("mm<2>x"),
            (Calls{"text 5,18 'mm' Arial 10", "text 19,13 '2' Arial 6", "text 26,18 'x' Arial 10"}));
  // in a right-aligned field the digit ends at the pen and the pen moves back
  const Calls c = PaintOne("<!>mm<2>", {"!-10"});
  EXPECT_EQ(c, (Calls{"text 61,18 'mm' Arial 10", "text 57,13 '2' Arial 6"}));
}

TEST(SheetRendererTest, SymbolFaceStaysUntilTheNextFontTag) {
  EXPECT_EQ(PaintOne("<*>s<2>t<n>u"),
            (Calls{"text 5,18 's' Symbol 10", "text 12,13 '2' Symbol 6", "text 19,18 't' Symbol 10",
                   "text 26,18 'u' Arial 10 I"}));
}

TEST(SheetRendererTest, UnderlineOverlineAndBox) {
  // underline at y + 16 div 5 = 21
  EXPECT_TRUE(Has(PaintOne("<U>abc<u>"), "line 26,21-5,21"));
  // overline at y - Round(16 x 75 / 100) = 6, drawn by the next font tag when pending
  const Calls o = PaintOne("<O>ab<n>c");
  EXPECT_EQ(o, (Calls{"text 5,18 'ab' Arial 10", "line 19,6-5,6", "text 19,18 'c' Arial 10 I"}));
  EXPECT_TRUE(Has(PaintOne("<O>ab<o>"), "line 19,6-5,6"));
  // "$": Symbol face and an overline start, drawn at the end of the line
  const Calls d = PaintOne("<$>x");
  EXPECT_EQ(d, (Calls{"text 5,18 'x' Symbol 10", "line 12,6-5,6"}));
  // box: left 5 - 7, top 6, right pen x 19 + 7, bottom 21 + 1
  EXPECT_TRUE(Has(PaintOne("<B>ab<b>"), "frame -2,6-26,22"));
}

TEST(SheetRendererTest, HighlightUntilBackToNormal) {
  const Calls c = PaintOne("<P>hot<->cold");
  EXPECT_EQ(c, (Calls{"text 5,18 'hot' Arial 10 P", "text 26,18 'cold' Arial 10"}));
}

TEST(SheetRendererTest, RadicalSignAndBar) {
  // H = 16, baseline 18: (5,14) (8,18) (13,6) (15,6); pen x + 80 div 9 = 8
  const Calls c = PaintOne("<`>x<'>");
  EXPECT_EQ(c, (Calls{"line 5,14-8,18", "line 8,18-13,6", "line 13,6-15,6", "text 13,18 'x' Arial 10",
                      "line 15,6-20,6"}));
  EXPECT_EQ(PaintOne("<\u00ac>y")[3], "text 13,18 'y' Arial 10");
}

TEST(SheetRendererTest, DoubleRuleMovesTheRestDown) {
  const Calls c = PaintOne("a<\u00a8>b");
  EXPECT_EQ(c, (Calls{"text 5,18 'a' Arial 10", "line 0,18-400,18 dashdot", "line 0,19-400,19 dashdotdot",
                      "text 12,22 'b' Arial 10"}));
}

TEST(SheetRendererTest, EnDashIsBackToNormalInTheSheet) {
  EXPECT_EQ(PaintOne("<e>a<\u2013>b"), (Calls{"text 5,18 'a' Arial 10 B", "text 12,18 'b' Arial 10"}));
}

TEST(SheetRendererTest, CentringOverTheSheetWidth) {
  SheetRun run;
  // LongestLine 40 -> 280 px: (280 - 35) div 2 = 122
  run.Paint({"<c>Title", std::string(40, 'x')});
  EXPECT_EQ(run.canvas.Texts()[0], "text 127,18 'Title' Arial 10");
}

TEST(SheetRendererTest, WrapModeAndEmptySegments) {
  std::string words;
  for (int i = 0; i < 20; ++i) words += " abcd";
  // at the start of the line the tags wrap the text (20 words = 99 characters: 2 rows)
  EXPECT_EQ(PaintOne("<@><n>" + words).size(), 2u);
  // after a text the empty segment between "<@>" and "<n>" ends wrap mode: one text call
  const Calls c = PaintOne("Start<@><n>" + words);
  EXPECT_EQ(c.size(), 2u);
  EXPECT_EQ(c[1].rfind("text 40,18 '", 0), 0u);
  // blanks only: nothing
  EXPECT_TRUE(PaintOne("<@>      ").empty());
}

TEST(SheetRendererTest, WrappedTailRowsStartAtTheSameX) {
  std::string words;
  for (int i = 0; i < 20; ++i) words += " abcd";
  const Calls c = PaintOne("Lead<@>" + words);
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0], "text 5,18 'Lead' Arial 10");
  EXPECT_EQ(c[1].rfind("text 33,18 ' abcd", 0), 0u);
  EXPECT_EQ(c[2].rfind("text 33,34 'abcd", 0), 0u);
}

TEST(SheetRendererTest, LineCodesWhenPainting) {
  SheetRun run;
  run.Paint({"\x1dhidden", "\x1eplain", "\x1f\u00fe", "\x1f\x03kept", "has \x15 code", "\x0c\x02" "ff",
             "a<~>b", "line\r\nbreak"});
  EXPECT_EQ(run.canvas.Texts(), (Calls{"text 5,18 'plain' Arial 10", "text 5,37 'kept' Arial 10",
                                       "text 5,69 'ff' Arial 10", "text 5,85 'ab' Arial 10",
                                       "text 5,101 'line' Arial 10", "text 33,101 'break' Arial 10"}));
}

TEST(SheetRendererTest, TabLineWithTooManyStopsIsShownAndReportedOnce) {
  std::string line = "!";
  for (int i = 1; i <= 22; ++i) line += std::to_string(i) + (i < 22 ? "," : "");
  SheetRun run;
  run.Paint({line, "<!>x", line});
  const Calls t = run.canvas.Texts();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0], "text 5,18 '" + line + "' Arial 10");
  EXPECT_EQ(t[1], "text 12,34 'x' Arial 10");  // stop 0 at 1 character
  ASSERT_EQ(run.problems.size(), 2u);  // one per line; the reporter shows the same one once
  EXPECT_EQ(run.problems[0], run.problems[1]);
  EXPECT_EQ(run.problems[0].heading, "FormPaint error");
  EXPECT_NE(run.problems[0].message.find("more than 21"), std::string::npos);
}

TEST(SheetRendererTest, NonTabBangLinesAreText) {
  EXPECT_EQ(PaintOne("!!! Fails<!>x", {"!10"}),
            (Calls{"text 5,18 '!!! Fails' Arial 10", "text 75,18 'x' Arial 10"}));
}

TEST(SheetRendererTest, ScrolledPaintStartsAtTheFirstVisibleLineWithItsStops) {
  std::vector<std::string> lines;
  for (int i = 0; i < 50; ++i) lines.push_back(i == 10 ? "!20" : i == 40 ? "!30" : "L" + std::to_string(i) + "<!>v");
  SheetRun run;
  // baselines 18 + 16 i (tab lines take no height, so line i > 10 is at 18 + 16 (i - 1));
  // vpos 400: lines whose baseline is below 400 - 16 = 384 are skipped, their tab lines
  // applied. Line 24 (baseline 386) is the first drawn, at y = -14.
  run.Paint(lines, 100, 0, 400);
  const Calls t = run.canvas.Texts();
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t[0], "text 5,-14 'L24' Arial 10");
  EXPECT_EQ(t[1], "text 145,-14 'v' Arial 10");
  // drawing stops once a line stands at or below 100 + 16
  EXPECT_EQ(t.back().rfind("text 145,114 'v'", 0), 0u);
}

TEST(SheetRendererTest, HorizontalScrollMovesTheOrigin) {
  SheetRun run;
  run.Paint({"abc"}, 100, 30, 0);
  EXPECT_EQ(run.canvas.Texts()[0], "text -25,18 'abc' Arial 10");
}

// ---- the preview pane's dialect: margins 10, first baseline 16 ----

TEST(PaneRendererTest, DialectDifferences) {
  SheetRun run(TSheetDialect::Pane);
  run.Paint({"!5,-20", "a<!>b<!>c", "ab<\u2013>cd", "<#>a<$>b<g>", "\x1d<n>x", "\x15hidden", "m<5>", "s</>x<\\>y"});
  EXPECT_EQ(run.canvas.calls,
            (Calls{"text 10,16 'a' Arial 10", "text 45,16 'b' Arial 10", "text 143,16 'c' Arial 10",
                   "text 10,32 'ab' Arial 10", "line 0,32-400,32 dashdot", "text 24,35 'cd' Arial 10",
                   "text 10,48 '<#>a<$>b<g>' Arial 10", "text 10,64 '\x1d' Arial 10",
                   "text 17,64 'x' Arial 10 I",
                   // #21 first: not drawn, but the layout gave it a pitch (80 -> 96)
                   "text 10,96 'm' Arial 10", "text 17,91 '5' Arial 6", "text 10,112 's' Arial 10",
                   "text 17,107 'x' Arial 7", "text 23,112 'y' Arial 10"}));
}

TEST(PaneRendererTest, StopDefinedAtThePenComesBack) {
  SheetRun run(TSheetDialect::Pane);
  run.Paint({"abc<<>", "<!>x", "a<]>b"});
  const Calls t = run.canvas.Texts();
  EXPECT_EQ(t[1], "text 24,32 'x' Arial 10");  // right-aligned at 10 + 21: "x" ends there
  EXPECT_EQ(t[3], "text 31,48 'b' Arial 10");  // "]" moves the pen to stop 0
}

}  // namespace
