// The tag alphabet, tag finding, the plain-text (clipboard) form of every tag and line code,
// the word helpers and the Symbol-face characters, each checked against the markup's own
// definition.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sheets/SheetMarkup.h"
#include "sheets/SymbolFont.h"
#include "sheets/U32Text.h"

namespace {

TEST(SheetMarkupRules, TagAlphabets) {
  // 40 characters; the 31st is the not sign, the 37th the en dash, the 39th the diaeresis
  ASSERT_EQ(NoteTagChars.size(), 40u);
  EXPECT_EQ(NoteTagChars[30], U'\u00AC');
  EXPECT_EQ(NoteTagChars[36], U'\u2013');
  EXPECT_EQ(NoteTagChars[38], U'\u00A8');
  EXPECT_EQ(NoteTagChars, std::u32string(U"neshr!@23456789cOoUuBbIiP-/\\<>\u00AC*]`#$\u2013'\u00A8g"));
  // the pane: the same order without "#", "$", "¨" and "g", the hyphen twice: 37 characters
  ASSERT_EQ(PaneTagChars.size(), 37u);
  std::u32string expected;
  for (char32_t c : NoteTagChars)
    if (c != U'#' && c != U'$' && c != U'\u00A8' && c != U'g') expected.push_back(c);
  std::u32string paneWithoutSecondHyphen = PaneTagChars;
  paneWithoutSecondHyphen.erase(paneWithoutSecondHyphen.rfind(U'-'), 1);
  EXPECT_EQ(paneWithoutSecondHyphen, expected);
  EXPECT_EQ(std::count(PaneTagChars.begin(), PaneTagChars.end(), U'-'), 2);
  for (char32_t c : {U'#', U'$', U'\u00A8', U'g'}) EXPECT_FALSE(IsPaneTagChar(c));
  for (char32_t c : {U'1', U'0', U'x', U'~', U'a', U'E', U'H'}) EXPECT_FALSE(IsNoteTagChar(c)) << char(c);
}

TEST(SheetMarkupRules, FirstTagPositionsCountCharacters) {
  struct Case {
    const char* text;
    int pos;
    char32_t tag;
  } cases[] = {
      {"", 0, 0},
      {"<e", 0, 0},              // no closing ">"
      {"ab<e", 0, 0},
      {"<x>y<1>z<~>", 0, 0},     // characters outside the alphabet: plain text
      {"<e>", 1, U'e'},
      {"ab<h>cd", 3, U'h'},
      {"<x><s>", 4, U's'},
      {"\u00B2\u00B3<\u00A8>", 3, U'\u00A8'},  // positions in characters, not bytes
      {"Σ<\u2013>", 2, U'\u2013'},
      {"a<<>", 2, U'<'},
      {"a<>>", 2, U'>'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstNoteTagPos(c.text), c.pos) << c.text;
    EXPECT_EQ(FirstNoteTag(c.text), c.tag) << c.text;
  }
  EXPECT_TRUE(HasNoteTag("Beam<!>6 m"));
  EXPECT_FALSE(HasNoteTag("Beam <1> 6 m"));
  EXPECT_TRUE(ListHasNoteTag({"plain", "also plain", "x<2>"}));
  EXPECT_FALSE(ListHasNoteTag({"plain", "<q>"}));
  // the pane finds only its own tags
  EXPECT_EQ(FirstPaneTagPos("a<#>b<$>c<g>d<\u00A8>e<->"), 18);
  EXPECT_EQ(FirstPaneTag("<g><!>"), U'!');
}

TEST(SheetMarkupRules, TabDefinitionTest) {
  for (const char* yes : {"!", "!1", "!10, -20,1030", "! ", "!,,", "!-"}) EXPECT_TRUE(IsTabDefLine(std::string(yes))) << yes;
  for (const char* no : {"", "1,2", "!a", "!1;2", "#1", "\xE2\x82\xAC" "1", " !1", "!1.5"})
    EXPECT_FALSE(IsTabDefLine(std::string(no))) << no;
}

// The plain-text form: the clipboard text and the width count of a line.
TEST(SheetMarkupRules, PlainTextOfEveryTag) {
  struct Case {
    const char* line;
    const char* plain;
  } cases[] = {
      // fonts, styles, colours and headings leave only their text
      {"<n>Note", "Note"},
      {"<e>Emphasis<->", "Emphasis"},
      {"<s>Section", "Section"},
      {"<h>Heading", "Heading"},
      {"<r>Reference<g>", "Reference"},
      {"<I>italic<i> upright", "italic upright"},
      {"<U>under<u>", "under"},
      {"<O>over<o>", "over"},
      {"<B>boxed<b>", "boxed"},
      {"<c>Centred title", "Centred title"},
      {"<@>wrapped text", "wrapped text"},
      {"<]>indented", "indented"},
      {"<*>s<-><\\>m,adm</>", "sm,adm"},
      {"<$>x<o>", "x"},
      {"<`>A<'>", "A"},
      {"<\u00AC>B<'>", "B"},
      {"a<\u2013>b", "ab"},
      {"<\u00A8>", ""},
      {"x<#>12.5<!>kN", "x12.5 kN"},
      {"a<<>b<>>c", "abc"},
      // super- and subscripts
      {"10<8>", "10^8"},
      {"mm<2>", "mm\u00B2"},
      {"m<3>", "m\u00B3"},
      {"x<5>", "x^5"},
      {"x<9>", "x^9"},
      {"x<1>", "x^1"},  // "<1>" is not a tag but still becomes "^1"
      {"x<0>", "x^0"},
      {"<1>", "^1"},
      {"<e>Area<!>A<\\>s</> = 1500 mm<2>", "Area As = 1500 mm\u00B2"},
      {" x 10<8>/EI: E in N/mm<2>, I in cm<4>", " x 10^8/EI: E in N/mm\u00B2, I in cm^4"},
      // a run raised from the line is a power and keeps its "^"; a subscript (lowered, then
      // raised back) does not
      {"K<\\>7 </>(depth factor) = (300/225)</>0.11<\\> = 1.03", "K7 (depth factor) = (300/225)^0.11 = 1.03"},
      {"f<\\>bc</> = 12.3", "fbc = 12.3"},
      {"a</>b<\\>c</>d<\\>", "a^bc^d"},
      {"x</>2<\\> + y</>n<\\>", "x^2 + y^n"},
      // "<!>" is one blank
      {"<e>Word<!>Word", "Word Word"},
      {"Span<!>6.00 m", "Span 6.00 m"},
      {"<!><!>Load name<!>Loading w1", "  Load name Loading w1"},
      // highlighted text has no plain form when a "<" follows it
      {"<P>Fill<n>Beam", "Beam"},
      {"<P>Fill", "Fill"},
      {"<P>x<2>y", "x\u00B2y"},  // the digit tag became "²" first, so no "<" follows
      // other "<c>" are text
      {"<x>", "<x>"},
      {"a<q>b", "a<q>b"},
      {"<~>kept", "<~>kept"},
      {"a<e", "a<e"},
      // tags are removed from the end: "<<>" is the tag "<" in "a<<>>b"
      {"a<<>>b", "a<b"},
      // two characters or fewer are returned as they are
      {"<e", "<e"},
      {"ab", "ab"},
  };
  for (const Case& c : cases) EXPECT_EQ(NoteLineDisplay(std::string(c.line)), c.plain) << c.line;
}

TEST(SheetMarkupRules, PlainTextOfLineCodes) {
  const std::string keep3 = std::string("\x1F\x03") + "Text<e>";
  const std::string pageBreak = std::string("\x1F") + "\xC3\xBE";  // #31 + "þ"
  const std::string formFeed = std::string("\x0C") + "xabc";
  struct Case {
    std::string line;
    std::string plain;
  } cases[] = {
      {keep3, "Text"},
      {pageBreak, ""},
      {formFeed, formFeed},                               // only #31 is stripped
      {std::string("\x1D") + "hid<e>", std::string("\x1D") + "hid"},  // #29 kept
      {std::string("\x1E") + "a<e>", std::string("\x1E") + "a"},      // #30 kept
      {std::string("\x15") + "12", std::string("\x15") + "12"},       // #21 + id kept
      {"!1028,1040,1055,1069,-72", ""},
      {"!", ""},
      {"!-24,25", ""},
      {"!Warning<e>", "!Warning"},  // not a tab-definition line
      {"#   >     <", "#   >     <"},  // ruler lines keep their characters
      {"\xE2\x82\xAC*\xE2\x80\x93", ""},  // compact form
      {std::string("\x1F") + "!" + "1,2", "1,2"},  // the #31 test comes first
  };
  for (const Case& c : cases) EXPECT_EQ(NoteLineDisplay(c.line), c.plain) << c.line;
}

TEST(SheetMarkupRules, PanePlainText) {
  struct Case {
    std::string line;
    std::string plain;
  } cases[] = {
      {"10<8>", "108"},
      {"mm<2>", "mm\u00B2"},
      {"m<3>", "m\u00B3"},
      {"a<#>b<$>c<g>d<\u00A8>e", "a<#>b<$>c<g>d<\u00A8>e"},
      {"<e>A<!>B<->", "A B"},
      {"<P>Fill<n>Beam", "Beam"},
      {std::string("\x0C") + "xabc", "abc"},
      {"!10,20", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PaneLineDisplay(c.line), c.plain) << c.line;
}

// Symbol-font codes: the Latin letters and Windows-1252 characters writers type after "<*>"
// stand for the Greek letters and signs at those positions of the Symbol font.
TEST(SheetMarkupRules, SymbolFaceCharacters) {
  struct Case {
    char32_t typed;
    char32_t shown;
  } cases[] = {
      {U'a', U'\u03B1'}, {U'b', U'\u03B2'}, {U'g', U'\u03B3'}, {U'd', U'\u03B4'}, {U'e', U'\u03B5'},
      {U'f', U'\u03C6'}, {U'h', U'\u03B7'}, {U'l', U'\u03BB'}, {U'm', U'\u03BC'}, {U'p', U'\u03C0'},
      {U'q', U'\u03B8'}, {U'r', U'\u03C1'}, {U's', U'\u03C3'}, {U't', U'\u03C4'}, {U'y', U'\u03C8'},
      {U'w', U'\u03C9'}, {U'D', U'\u0394'}, {U'F', U'\u03A6'}, {U'S', U'\u03A3'}, {U'W', U'\u03A9'},
      {U'G', U'\u0393'},
      {U'\u00AC', U'\u2190'},  // 0xAC: left arrow
      {U'\u00AE', U'\u2192'},  // 0xAE: right arrow
      {U'\u00A3', U'\u2264'},  // 0xA3: less or equal
      {U'\u00B3', U'\u2265'},  // 0xB3: greater or equal
      {U'\u00B1', U'\u00B1'},  // 0xB1: plus-minus
      {U'\u00B4', U'\u00D7'},  // 0xB4: multiplication sign
      {U'\u00B0', U'\u00B0'},  // 0xB0: degree
      {U'\u00B9', U'\u2260'},  // 0xB9: not equal
      {U'\u00BB', U'\u2248'},  // 0xBB: almost equal
      {U'\u00A5', U'\u221E'},  // 0xA5: infinity
      {U'\u00D6', U'\u221A'},  // 0xD6: radical
      {U'\u00E5', U'\u2211'},  // 0xE5: summation
      {U'\u00F2', U'\u222B'},  // 0xF2: integral
      {U'\u00B6', U'\u2202'},  // 0xB6: partial differential
      {U'0', U'0'},           {U'5', U'5'}, {U' ', U' '}, {U'=', U'='}, {U'(', U'('},
  };
  for (const Case& c : cases) EXPECT_EQ(SymbolToUnicode(c.typed), c.shown) << std::hex << unsigned(c.typed);
  EXPECT_EQ(SymbolTextToUnicode(U"s = 2p"), std::u32string(U"\u03C3 = 2\u03C0"));
}

}  // namespace
