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

// A wrapped line whose plain text, a leading carriage return dropped, is empty takes a blank
// line's height: the quick answer agrees with building the plain form, on worked cases and on
// every line of up to five characters over an alphabet of letters, tag characters, line codes,
// the highlight, digits and the carriage return, and of up to seven over the few characters
// that a highlight with text in it ("<P>a<n>") takes.
TEST(SheetMarkupTest, ShowsNothingAgreesWithThePlainForm) {
  struct Case {
    std::string in;
    bool note;  // shows nothing in a sheet window
    bool pane;  // in the preview pane
  };
  const Case cases[] = {
      {"<n><@>the beam is restrained", false, false},
      {"<@><P>abc<n>", true, true},    // the highlighted text goes with its tag
      {"<@><P>abc", false, false},     // no "<" after it: only the tag goes
      {"<<n>n>", true, true},          // removing the inner tag makes an outer one
      {"<@>\r", true, true},          // a carriage return alone
      {"<@>\ra", false, false},
      {"<@><!>", false, false},        // a stop reads as a blank
      {"<@><2>", false, false},        // a power reads as its sign
      {"\x1f\x03<n><@>", true, true},
      {"\x0c\x03" "a<@>", false, false},  // the pane drops the code, a sheet window keeps it
      {"!1,2", true, true},            // a tab-definition line shows nothing
      {"<@><$>", true, false},         // "$" is a tag in a sheet window, text in the pane
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NoteLineShowsNothing(ToU32(c.in)), c.note) << c.in;
    EXPECT_EQ(PaneLineShowsNothing(ToU32(c.in)), c.pane) << c.in;
  }
  // every line of up to length characters of alphabet
  const auto every = [](std::u32string_view alphabet, std::size_t length) {
    std::vector<std::u32string> lines = {U""};
    for (std::size_t from = 0, l = 0; l < length; ++l) {
      const std::size_t to = lines.size();
      for (std::size_t k = from; k < to; ++k)
        for (const char32_t c : alphabet) lines.push_back(lines[k] + c);
      from = to;
    }
    return lines;
  };
  std::vector<std::u32string> lines = every(U"a<>nP!2/0\r\x1f\x0c\u20ac", 5);
  const std::vector<std::u32string> highlights = every(U"a<>nP\r", 7);
  lines.insert(lines.end(), highlights.begin(), highlights.end());
  const auto nothing = [](const std::u32string& plain) { return plain.empty() || plain == U"\r"; };
  // every line on which an answer differs, named by its characters' codes
  std::vector<std::string> differing;
  for (const std::u32string& line : lines) {
    const bool note = NoteLineShowsNothing(line) != nothing(NoteLineDisplay(line));
    const bool pane = PaneLineShowsNothing(line) != nothing(PaneLineDisplay(line));
    if (!note && !pane) continue;
    std::string codes = note ? "window:" : "pane:";
    for (const char32_t c : line) codes += " " + std::to_string(static_cast<unsigned long>(c));
    differing.push_back(codes);
  }
  EXPECT_TRUE(differing.empty()) << differing.size() << " lines, the first: " << differing.front();
}

}  // namespace
