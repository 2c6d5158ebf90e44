// The renderer's draw calls on the fixed-metrics canvas (7 px a character at 10 points, text height
// 16 px at 10 points; left margin 5, first baseline 18, pitch 16, blank line 3, CharWidPix 7),
// worked out by hand from the tag rules. Realistic lines are those the beam item writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PaintedSheet.h"

namespace {

using Calls = std::vector<std::string>;
using painted::Sheet;

Calls Paint(const std::vector<std::string>& lines) {
  Sheet s;
  return s.Paint(lines);
}

std::string Words(int n, const std::string& word = "abcd") {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? " " : "") + word;
  return s;
}

// ---- beam sheet lines ----

TEST(SheetRendererRules, BeamResultLines) {
  // "!-24,25": stop 0 right at 24 x 7 = 168, stop 1 left at 175. The label ends at 5 + 168;
  // 19 characters = 133 px, so it starts at 40; "= ..." starts at 5 + 175 = 180.
  EXPECT_EQ(Paint({"!-24,25", "<!>Maximum B.M. (span)<!>= 12.50 kNm at 3.00 m"}),
            (Calls{"text 40,18 'Maximum B.M. (span)' Base 10", "text 180,18 '= 12.50 kNm at 3.00 m' Base 10"}));
}

TEST(SheetRendererRules, BeamDeflectionTable) {
  // headings centred on 28, 40, 55, 69 characters: 5 + 196 = 201, 285, 390, 488;
  // left = centre - width div 2: "Dead" 28 -> 187, "LL span only" 84 -> 243,
  // "LL cant(s) only" 105 -> 338, "All loads" 63 -> 457
  EXPECT_EQ(Paint({"!1028,1040,1055,1069,-72",
                   "Deflections (mm)<I><!>Dead<!>LL span only<!>LL cant(s) only<!>All loads"}),
            (Calls{"text 5,18 'Deflections (mm)' Base 10", "text 187,18 'Dead' Base 10 I",
                   "text 243,18 'LL span only' Base 10 I", "text 338,18 'LL cant(s) only' Base 10 I",
                   "text 457,18 'All loads' Base 10 I"}));
  // values right-aligned at 30, 44, 58, 72 characters: right ends 215, 313, 411, 509
  EXPECT_EQ(Paint({"!-30,-44,-58,-72", "Mid-span:<!>1.23<!><e>4.56<-><!>7.89<!>10.12"}),
            (Calls{"text 5,18 'Mid-span:' Base 10", "text 187,18 '1.23' Base 10", "text 285,18 '4.56' Emph 10 B",
                   "text 383,18 '7.89' Base 10", "text 474,18 '10.12' Base 10"}));
}

TEST(SheetRendererRules, BeamLoadTable) {
  // six left stops at 4, 16, 26, 34, 44, 52 characters and two right stops at 62 and 71
  const std::string T = "!4,16,26,34,44,52,-62,-71";
  // The headings are longer than their columns: each that would run into the one before
  // starts a blank (7 px) after it. "Loading w1" 187..257, so "Start x1" (stop 243) goes to
  // 264..320, "Loading w2" (stop 313) to 327..397, "End x2" (stop 369) to 404..446;
  // "R1comp" right-aligned at 5 + 434 = 439 would start at 397: it goes to 453..495, and
  // "R2comp" (right end 5 + 497 = 502, start 460) to 502.
  EXPECT_EQ(Paint({T, "<I><!><!>Load name<!>Loading w1<!>Start x1<!>Loading w2<!>End x2<!>R1comp<!>R2comp"}),
            (Calls{"text 117,18 'Load name' Base 10 I", "text 187,18 'Loading w1' Base 10 I",
                   "text 264,18 'Start x1' Base 10 I", "text 327,18 'Loading w2' Base 10 I",
                   "text 404,18 'End x2' Base 10 I", "text 453,18 'R1comp' Base 10 I",
                   "text 502,18 'R2comp' Base 10 I"}));
  // A load row: every value has room but the first reaction, whose 35 px right-aligned at
  // 439 would start at 404, where "6.000" (369..404) ends: it starts at 411.
  EXPECT_EQ(Paint({T, "1<!>U<!>Roof<!>5.00<!>0.000<!>5.00<!>6.000<!>15.00<!>15.00"}),
            (Calls{"text 5,18 '1' Base 10", "text 33,18 'U' Base 10", "text 117,18 'Roof' Base 10",
                   "text 187,18 '5.00' Base 10", "text 243,18 '0.000' Base 10", "text 313,18 '5.00' Base 10",
                   "text 369,18 '6.000' Base 10", "text 411,18 '15.00' Base 10", "text 467,18 '15.00' Base 10"}));
  // the totals under the reactions, overlined: "!-53,-62,-71" puts the total's right end at
  // 5 + 371 = 376 (140 px: left 236), the reactions' at 439 and 502; the overline runs
  // from the pen x (the text's left end, right-aligned) back to the stop at y - a,
  // a = Round(16 x 75 / 100) = 12
  EXPECT_EQ(Paint({"!-53,-62,-71", "<!>Total load: 30.00 kN<!><e><O>15.00<o><!><e><O>15.00<o>"}),
            (Calls{"text 236,18 'Total load: 30.00 kN' Base 10", "text 404,18 '15.00' Emph 10 B", "line 404,6-439,6",
                   "text 467,18 '15.00' Emph 10 B", "line 467,6-502,6"}));
}

TEST(SheetRendererRules, BeamHeadingLine) {
  // the heading of the load table: only the last stop, right-aligned at 71 characters (497 px);
  // "Span: 6.000 m." (14 characters, 98 px, bold) ends at 5 + 497 = 502
  EXPECT_EQ(Paint({"!-71", "<e>Beam<->: <e>B1<-><!><e>Span: 6.000 m."}),
            (Calls{"text 5,18 'Beam' Emph 10 B", "text 33,18 ': ' Base 10", "text 47,18 'B1' Emph 10 B",
                   "text 404,18 'Span: 6.000 m.' Emph 10 B"}));
}

TEST(SheetRendererRules, RightFieldBeforeTheStop) {
  // "<#>": 5 + 210 - Round(8 x 7) = 159, right-aligned; "<!>" then goes to the same stop 0
  EXPECT_EQ(Paint({"!30", "Load<#>12.50<!>kN"}),
            (Calls{"text 5,18 'Load' Base 10", "text 124,18 '12.50' Base 10", "text 215,18 'kN' Base 10"}));
}

TEST(SheetRendererRules, StopsDefinedInALineAndTheCappedIndex) {
  // "<<>" defines stop 0 right-aligned at the pen (28 px along); the next line uses it
  EXPECT_EQ(Paint({"Span<<>", "<!>x"}), (Calls{"text 5,18 'Span' Base 10", "text 26,34 'x' Base 10"}));
  // 21 stops at 3, 6 .. 63 characters, each letter (7 px) with room before the next stop;
  // the 22nd "<!>" stays on stop 20 (5 + 441 = 446), where "u" stands (446..453), so "v"
  // goes a blank's width (7 px) past it, to 460. A stop past the 21st would have no
  // position (0): "v" would stand at 5.
  std::string tabs = "!";
  std::string line;
  for (int i = 1; i <= 21; ++i) tabs += std::to_string(3 * i) + (i < 21 ? "," : "");
  for (int i = 0; i < 22; ++i) line += "<!>" + std::string(1, static_cast<char>('a' + i));
  const Calls c = Paint({tabs, line});
  ASSERT_EQ(c.size(), 22u);
  EXPECT_EQ(c[0], "text 26,18 'a' Base 10");
  EXPECT_EQ(c[20], "text 446,18 'u' Base 10");
  EXPECT_EQ(c[21], "text 460,18 'v' Base 10");
}

TEST(SheetRendererRules, CentredTextUsesTheSheetWidth) {
  // longest line 40 characters: width 280; "Title" 35 px: 5 + (280 - 35) div 2 = 127
  EXPECT_EQ(Paint({"!-40", "<c>Title"}), (Calls{"text 127,18 'Title' Base 10"}));
  // the window is narrower than the sheet: min(400, 700) = 400: 5 + (400 - 35) div 2 = 187
  EXPECT_EQ(Paint({"!-100", "<c>Title"}), (Calls{"text 187,18 'Title' Base 10"}));
  // "<!>" ends centring: stop 0 left at 70
  EXPECT_EQ(Paint({"!10,-40", "<c>Title<!>x"}), (Calls{"text 127,18 'Title' Base 10", "text 75,18 'x' Base 10"}));
}

// ---- fonts, styles and colours ----

TEST(SheetRendererRules, FontTags) {
  // widths: 10 pt 7 px, 12 pt 8 px (8.4), 14 pt 10 px (9.8), 8 pt 6 px (5.6)
  EXPECT_EQ(Paint({"<n>a<e>b<s>c<h>d<r>e<->f<g>g<\u2013>h"}),
            (Calls{"text 5,18 'a' Notes 10 I", "text 12,18 'b' Emph 10 B", "text 19,18 'c' Sect 12 B",
                   "text 27,18 'd' Head 14 B", "text 37,18 'e' Ref 8", "text 43,18 'f' Base 10",
                   "text 50,18 'g' Base 10", "text 57,18 'h' Base 10"}));
  EXPECT_EQ(Paint({"<e><I>a<i>b<I>c<->d"}),
            (Calls{"text 5,18 'a' Emph 10 B I", "text 12,18 'b' Emph 10 B", "text 19,18 'c' Emph 10 B I",
                   "text 26,18 'd' Base 10"}));
}

TEST(SheetRendererRules, Highlight) {
  // cream is light: aqua ($FFFF00) text on navy ($800000); "<->" ends it
  EXPECT_EQ(Paint({"<P>Fill<->x"}), (Calls{"text 5,18 'Fill' Base 10 c=FFFF00 P=800000", "text 33,18 'x' Base 10"}));
  Sheet dark;
  dark.params.formColour = 0x000000;
  EXPECT_EQ(dark.Paint({"<P>Fill"}), (Calls{"text 5,18 'Fill' Base 10 c=800000 P=FFFF00"}));
}

TEST(SheetRendererRules, UnderOverAndBox) {
  // d = 16 div 5 = 3; a = Round(16 x 75 / 100) = 12
  EXPECT_EQ(Paint({"<U>ab<u>"}), (Calls{"text 5,18 'ab' Base 10", "line 19,21-5,21"}));
  EXPECT_EQ(Paint({"<O>ab<o>"}), (Calls{"text 5,18 'ab' Base 10", "line 19,6-5,6"}));
  // a pending overline is drawn before a font change
  EXPECT_EQ(Paint({"<O>ab<e>c"}), (Calls{"text 5,18 'ab' Base 10", "line 19,6-5,6", "text 19,18 'c' Emph 10 B"}));
  // box: left = 12 - W(" ") = 5, top 18 - 12 = 6, bottom 21; right = 26 + 7 = 33, bottom + 1
  EXPECT_EQ(Paint({"x<B>ab<b>"}), (Calls{"text 5,18 'x' Base 10", "text 12,18 'ab' Base 10", "frame 5,6-33,22"}));
}

TEST(SheetRendererRules, OverlineStillPendingAtTheEndOfTheLine) {
  // no font tag follows the overline start: the renderer closes it at the end of the line,
  // over the text, rather than carrying it into the next line
  EXPECT_EQ(Paint({"<O>ab", "cd<e>x"}), (Calls{"text 5,18 'ab' Base 10", "line 19,6-5,6", "text 5,34 'cd' Base 10",
                                               "text 19,34 'x' Emph 10 B"}));
}

TEST(SheetRendererRules, OffsetsRoundHalvesToEven) {
  // text height 14: a = Round(14 x 75 / 100) = Round(10.5) = 10; first baseline 16
  Sheet s14;
  s14.canvas.height = 14;
  EXPECT_EQ(s14.Paint({"<O>ab<o>"}), (Calls{"text 5,16 'ab' Base 10", "line 19,6-5,6"}));
  // text height 15: raised digit at y - Round(15 x 3 / 10) = y - Round(4.5) = y - 4
  Sheet s15;
  s15.canvas.height = 15;
  EXPECT_EQ(s15.Paint({"10<8>"}), (Calls{"text 5,17 '10' Base 10", "text 19,13 '8' Base 6"}));
}

// ---- super- and subscripts ----

TEST(SheetRendererRules, RaisedDigits) {
  // "8" at y - Round(16 x 3 / 10) = 18 - 5 = 13, size Round(10 x 6 / 10) = 6; the pen moves
  // by the digit's full-size width (7)
  EXPECT_EQ(Paint({"Deflection 10<8>/EI"}),
            (Calls{"text 5,18 'Deflection 10' Base 10", "text 96,13 '8' Base 6", "text 103,18 '/EI' Base 10"}));
  EXPECT_EQ(Paint({"1500 mm<2> used"}),
            (Calls{"text 5,18 '1500 mm' Base 10", "text 54,13 '2' Base 6", "text 61,18 ' used' Base 10"}));
  // in a bold heading font the digit keeps the face and style: 12 pt, text height
  // Round(19.2) = 19: y - Round(5.7) = 12, size Round(7.2) = 7
  EXPECT_EQ(Paint({"<s>m<3>"}), (Calls{"text 5,18 'm' Sect 12 B", "text 13,12 '3' Sect 7 B"}));
  // "<1>" is text
  EXPECT_EQ(Paint({"x<1>"}), (Calls{"text 5,18 'x<1>' Base 10"}));
}

TEST(SheetRendererRules, RaisedAndLoweredRuns) {
  // raise: y - 16 div 3 = 13, size Round(20 / 3) = 7 (5 px a character); the end restores
  // size and y and moves the pen one pixel on
  EXPECT_EQ(Paint({"A</>b<\\>c"}),
            (Calls{"text 5,18 'A' Base 10", "text 12,13 'b' Base 7", "text 18,18 'c' Base 10"}));
  // lower: y + 16 div 6 = 20
  EXPECT_EQ(Paint({"A<\\>s</>x"}),
            (Calls{"text 5,18 'A' Base 10", "text 12,20 's' Base 7", "text 18,18 'x' Base 10"}));
  // raised twice: the second starts from size 7 and y 13: 13 - 11 div 3 = 10, size Round(14 / 3) = 5
  EXPECT_EQ(Paint({"A</>b</>c"}),
            (Calls{"text 5,18 'A' Base 10", "text 12,13 'b' Base 7", "text 17,10 'c' Base 5"}));
}

TEST(SheetRendererRules, SymbolFace) {
  // "<*>s<-><\>m,adm</>": sigma in the Symbol face, then a lowered "m,adm" in font 0
  EXPECT_EQ(Paint({"<*>s<-><\\>m,adm</>"}), (Calls{"text 5,18 's' Symbol 10", "text 12,20 'm,adm' Base 7"}));
  // the face stays across "<2>" until the next font tag
  EXPECT_EQ(Paint({"<*>p<2>r<n>x"}), (Calls{"text 5,18 'p' Symbol 10", "text 12,13 '2' Symbol 6",
                                            "text 19,18 'r' Symbol 10", "text 26,18 'x' Notes 10 I"}));
  // "<$>": Symbol face and an overline start
  EXPECT_EQ(Paint({"<$>x<o>"}), (Calls{"text 5,18 'x' Symbol 10", "line 12,6-5,6"}));
}

TEST(SheetRendererRules, RadicalAndRule) {
  // H = 16, baseline 18: (5,14) (8,18) (13,6) (15,6), no tick up from the baseline first;
  // the pen moves 5 x 16 div 9 = 8
  const Calls radical{"line 5,14-8,18", "line 8,18-13,6", "line 13,6-15,6",
                      "text 13,18 'ab' Base 10", "line 15,6-27,6"};
  EXPECT_EQ(Paint({"<`>ab<'>"}), radical);
  EXPECT_EQ(Paint({"<\u00AC>ab<'>"}), radical);
  // double rule over the window: dash-dot at y, dash-dot-dot at y + 1; the rest of the line
  // moves down by 1 + blank line (3)
  EXPECT_EQ(Paint({"<\u00A8>after"}),
            (Calls{"line 0,18-400,18 dashdot", "line 0,19-400,19 dashdotdot", "text 5,22 'after' Base 10"}));
}

// ---- line codes ----

TEST(SheetRendererRules, LineCodes) {
  // baselines: hidden 18 (no height), "shown" 18, #21 inside 34, keep 50, page break 66
  // (blank 3), "<~>" line 69; the ruler and list lines are not drawn
  EXPECT_EQ(Paint({std::string("\x1D") + "hidden", std::string("\x1E") + "shown", std::string("ab\x15") + "c",
                   std::string("\x1F\x03") + "Keep", std::string("\x1F") + "\xC3\xBE", "x<~>y<~>z", "#  >", "!5",
                   std::string("\x0C") + "Xff"}),
            (Calls{"text 5,18 'shown' Base 10", "text 5,50 'Keep' Base 10", "text 5,69 'xyz' Base 10",
                   "text 5,85 'ff' Base 10"}));
}

TEST(SheetRendererRules, UnknownTagsAreText) {
  EXPECT_EQ(Paint({"a<x>b<e"}), (Calls{"text 5,18 'a<x>b<e' Base 10"}));
}

// ---- word wrapping ----

TEST(SheetRendererRules, WrappedRows) {
  // fit 395 px: 11 words of "abcd" (378 px) a row
  EXPECT_EQ(Paint({"<@>" + Words(30)}),
            (Calls{"text 5,18 '" + Words(11) + "' Base 10", "text 5,34 '" + Words(11) + "' Base 10",
                   "text 5,50 '" + Words(8) + "' Base 10"}));
  // indent 140: rows of 7 (fit 255) at 5 + 140
  EXPECT_EQ(Paint({"!20", "<]><@>" + Words(20)}),
            (Calls{"text 145,18 '" + Words(7) + "' Base 10", "text 145,34 '" + Words(7) + "' Base 10",
                   "text 145,50 '" + Words(6) + "' Base 10"}));
  // text before the first "<@>" stays on the first row; every row of the tail starts at the
  // pen x (19) and is cut to 400 - 5 = 395 px all the same
  EXPECT_EQ(Paint({"ab<@>" + Words(20)}),
            (Calls{"text 5,18 'ab' Base 10", "text 19,18 '" + Words(11) + "' Base 10",
                   "text 19,34 '" + Words(9) + "' Base 10"}));
  // blanks only: nothing drawn
  EXPECT_EQ(Paint({"<@>    "}), Calls{});
}

TEST(SheetRendererRules, WrapModeEndsAfterASegmentBeforeATag) {
  // the empty segment between "<@>" and "<e>" ends wrap mode: the long text is one run
  EXPECT_EQ(Paint({"Text<@><e>" + Words(20)}),
            (Calls{"text 5,18 'Text' Base 10", "text 33,18 '" + Words(20) + "' Emph 10 B"}));
  // at the start of the line both tags are applied first, so the text wraps (bold: 11 a row)
  EXPECT_EQ(Paint({"<@><e>" + Words(20)}),
            (Calls{"text 5,18 '" + Words(11) + "' Emph 10 B", "text 5,34 '" + Words(9) + "' Emph 10 B"}));
  // a wrapped segment before a tag: rows at x0, then the tail on the next row at x0
  EXPECT_EQ(Paint({"<@>" + Words(20) + "<e>end"}),
            (Calls{"text 5,18 '" + Words(11) + "' Base 10", "text 5,34 '" + Words(9) + "' Base 10",
                   "text 5,50 'end' Emph 10 B"}));
}

TEST(SheetRendererRules, ScrolledPaint) {
  Sheet s;
  std::vector<std::string> lines;
  for (int i = 0; i < 10; ++i) lines.push_back("L" + std::to_string(i));
  // line i has its baseline at 18 + 16 i; scrolled down 64 and right 10: x0 = -5
  const Calls c = s.Paint(lines, 50, 10, 64);
  // drawn while y < 50 + 16: "L6" at 18 + 96 - 64 = 50 is the last
  ASSERT_FALSE(c.empty());
  EXPECT_EQ(c.back(), "text -5,50 'L6' Base 10");
  EXPECT_NE(std::find(c.begin(), c.end(), "text -5,18 'L4' Base 10"), c.end());
}

// ---- the preview pane's dialect ----

TEST(SheetRendererRules, PaneDialect) {
  Sheet p(TSheetDialect::Pane);
  // first baseline 16, left margin 10; raised digit at 16 - 16 div 3 = 11 in 10 x 2 div 3 = 6
  EXPECT_EQ(p.Paint({"10<8>"}), (Calls{"text 10,16 '10' Base 10", "text 24,11 '8' Base 6"}));
  // "#", "$", "¨" and "g" are text
  EXPECT_EQ(p.Paint({"a<#>b<$>c<g>d<\u00A8>e"}), (Calls{"text 10,16 'a<#>b<$>c<g>d<\u00A8>e' Base 10"}));
  // stops from the margin; "<]>" moves the pen to stop 0
  EXPECT_EQ(p.Paint({"!10", "a<!>b", "<]>c"}),
            (Calls{"text 10,16 'a' Base 10", "text 80,16 'b' Base 10", "text 80,32 'c' Base 10"}));
  // the en dash is a single rule; the rest moves down by the blank line
  EXPECT_EQ(p.Paint({"<\u2013>x"}), (Calls{"line 0,16-400,16 dashdot", "text 10,19 'x' Base 10"}));
  // wrapping: a segment before a tag is cut to the client width (400: 19 words "ab" of
  // (3n - 1) x 7 px), the tail to the width less both margins (380: 18 words)
  EXPECT_EQ(p.Paint({"<@>" + Words(30, "ab") + "<e>x"}),
            (Calls{"text 10,16 '" + Words(19, "ab") + "' Base 10", "text 10,32 '" + Words(11, "ab") + "' Base 10",
                   "text 10,48 'x' Emph 10 B"}));
  EXPECT_EQ(p.Paint({"<@>" + Words(30, "ab")}),
            (Calls{"text 10,16 '" + Words(18, "ab") + "' Base 10", "text 10,32 '" + Words(12, "ab") + "' Base 10"}));
  // "'" is back to normal
  EXPECT_EQ(p.Paint({"<e>a<'>b"}), (Calls{"text 10,16 'a' Emph 10 B", "text 17,16 'b' Base 10"}));
}

}  // namespace
