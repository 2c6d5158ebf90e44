// Tag finding, the plain-text forms and the word helpers of the sheet markup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheets/SheetMarkup.h"
#include "sheets/U32Text.h"

namespace {

TEST(SheetMarkupTest, AlphabetsHoldTheTagCharacters) {
  EXPECT_EQ(NoteTagChars.size(), 40u);
  EXPECT_EQ(PaneTagChars.size(), 37u);
  EXPECT_EQ(NoteTagChars[30], U'\u00AC');
  EXPECT_EQ(NoteTagChars[36], U'\u2013');
  EXPECT_EQ(NoteTagChars[38], U'\u00A8');
  for (char32_t c : std::u32string(U"#$\u00A8g")) {
    EXPECT_TRUE(IsNoteTagChar(c));
    EXPECT_FALSE(IsPaneTagChar(c));
  }
  EXPECT_FALSE(IsNoteTagChar(U'1'));
  EXPECT_FALSE(IsNoteTagChar(U'~'));
}

TEST(SheetMarkupTest, FirstTagIsFoundByCharacterPosition) {
  struct Case {
    std::string text;
    int pos;
    char32_t tag;
  };
  const std::vector<Case> cases = {
      {"", 0, 0},
      {"plain", 0, 0},
      {"<n>Note", 1, U'n'},
      {"Area<!>A", 5, U'!'},
      {"a<1>b<e>", 6, U'e'},       // "1" is not a tag character
      {"a<x>b", 0, 0},
      {"ends <n", 0, 0},           // not wholly inside the text
      {"<<n>", 2, U'n'},
      {"\u03c3 <\u2013>", 3, U'\u2013'},  // positions count characters, not bytes
      {"x<\u00ac>y", 2, U'\u00ac'},
      {"<~>", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstNoteTagPos(c.text), c.pos) << c.text;
    EXPECT_EQ(FirstNoteTag(c.text), c.tag) << c.text;
    EXPECT_EQ(HasNoteTag(c.text), c.pos > 0) << c.text;
  }
  EXPECT_EQ(FirstPaneTagPos("a<#>b<g><n>"), 9);
  EXPECT_EQ(FirstPaneTag("a<$>b<\u2013>"), U'\u2013');
  EXPECT_TRUE(ListHasNoteTag({"one", "two <e>three"}));
  EXPECT_FALSE(ListHasNoteTag({"one", "<1>"}));
}

TEST(SheetMarkupTest, TabDefinitionLines) {
  EXPECT_TRUE(IsTabDefLine(std::string("!")));
  EXPECT_TRUE(IsTabDefLine(std::string("!10, -20,1030")));
  EXPECT_FALSE(IsTabDefLine(std::string("!Warning")));
  EXPECT_FALSE(IsTabDefLine(std::string("!!! Fails")));
  EXPECT_FALSE(IsTabDefLine(std::string("#  >")));
  EXPECT_FALSE(IsTabDefLine(std::string("")));
}

TEST(SheetMarkupTest, PlainTextForm) {
  struct Case {
    std::string in;
    std::string out;
  };
  const std::vector<Case> cases = {
      {"<e>Area<!>A<\\>s</> = 1500 mm<2>", "Area As = 1500 mm\u00b2"},
      {"x<5>", "x^5"},
      {"x<3>+y<0>+z<1>", "x\u00b3+y^0+z^1"},
      {"<P>Fill<n>Beam", "Beam"},
      {"<P>Fill only", "Fill only"},  // no "<" after it: the tag alone goes
      {"<e>one<!>two", "one two"},
      {"!1,2", ""},
      {"!", ""},
      {"!Warning<n>", "!Warning"},
      {"#  >", "#  >"},
      {"\u20ac*\u0096", ""},
      {"\x1f\x03Kept text<n>", "Kept text"},
      {"\x1f\u00fe", ""},
      {"\x0c\x03x<n>", "\x0c\x03x"},  // only #31 is stripped
      {"\x1d<n>", "\x1d"},
      {"<n>", ""},
      {"\x0c\x05", "\x0c\x05"},  // two characters or fewer come back as they are
      {"a<~>b<s>", "a<~>b"},
      {"<<n>n>", ""},  // from the end: removing the inner tag makes an outer one, removed too
      {"<*>s<-><\\>m,adm</>", "sm,adm"},
      {"a<x>b", "a<x>b"},
  };
  for (const Case& c : cases) EXPECT_EQ(NoteLineDisplay(c.in), c.out) << c.in;
}

// The copy text keeps every symbol the sheet shows: the Symbol face's letters as the Greek
// letters and signs they are, the radical as its sign; and all the text, highlighted or not.
TEST(SheetMarkupTest, CopyTextKeepsTheSymbols) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"r<\\>yy</> = <`>100/12<'> = 28.9 mm", "ryy = \u221a100/12 = 28.9 mm"},
      {"<*>l<-><\\>yy</> = 91.4", "\u03bbyy = 91.4"},
      {"<*>s<-><\\>c,g</> = 104.3 N/mm<2>", "\u03c3c,g = 104.3 N/mm\u00b2"},
      // the face holds to the next font tag, across raised and lowered runs (a run raised
      // from the line reads as a power)
      {"<*>ab</>p<n>ab", "\u03b1\u03b2^\u03c0ab"},
      {"<$>D<e> total", "\u0394 total"},
      {"K<\\>a</> and <*>b<-> taken as 1.0", "Ka and \u03b2 taken as 1.0"},
      {"<\u00ac>x", "\u221ax"},
      {"plain text", "plain text"},
      {"\x1f\x03Kept <*>p<-> line", "Kept \u03c0 line"},
      // a highlight's text is copied, only its marking goes
      {"<P>Highlighted note text<n> then normal", "Highlighted note text then normal"},
      {"Before <P>marked<n> after", "Before marked after"},
      {"<P>marked to the end", "marked to the end"},
  };
  for (const Case& c : cases) EXPECT_EQ(NoteLineCopyText(std::string_view(c.in)), c.out) << c.in;
  EXPECT_EQ(SheetCopyText({"a", "<*>m<->m"}), "a\r\n\u03bcm\r\n");
}

TEST(SheetMarkupTest, PanePlainTextForm) {
  struct Case {
    std::string in;
    std::string out;
  };
  const std::vector<Case> cases = {
      {"x<5>", "x5"},
      {"x<2>", "x\u00b2"},
      {"<#>a", "<#>a"},
      {"a<g>b<$>c", "a<g>b<$>c"},
      {"\x0c\x03Text<n>", "Text"},
      {"!5,-20", ""},
      {"<P>Hi<n>there<!>x", "there x"},
  };
  for (const Case& c : cases) EXPECT_EQ(PaneLineDisplay(c.in), c.out) << c.in;
}

}  // namespace
