// Character, substring, comma-field and interpolation helpers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/ReplaceFromEnd.h"
#include "core/text/TextHelpers.h"
#include "support/EachRow.h"

namespace {

// Positions are 1-based and 0 means not found, so a found position is never 0. FirstChar and
// LastChar of an empty text give the NUL character rather than failing.
TEST(CharHelpersTest, PositionsAreOneBased) {
  EXPECT_EQ(FirstChar(""), '\0');
  EXPECT_EQ(LastChar(""), '\0');
  EXPECT_EQ(FirstChar("abc"), 'a');
  EXPECT_EQ(LastChar("abc"), 'c');
  EXPECT_TRUE(CharInStr('b', "abc"));
  EXPECT_FALSE(CharInStr('z', "abc"));
  EXPECT_EQ(CharPos('b', "abcb"), 2);
  EXPECT_EQ(LastPos('b', "abcb"), 4);
  EXPECT_EQ(CharPos('z', "abcb"), 0);
  EXPECT_EQ(LastPos('z', ""), 0);
  // CharPosFrom includes Start itself in the search. In "abcb", starting at 3 finds the 'b' at 4,
  // and starting at 5 (past the end) gives 0.
  EXPECT_EQ(CharPosFrom('b', "abcb", 3), 4);
  EXPECT_EQ(CharPosFrom('b', "abcb", 0), 2);   // below 1 counts as 1
  EXPECT_EQ(CharPosFrom('b', "abcb", 2), 2);   // at Start itself
  EXPECT_EQ(CharPosFrom('b', "abcb", 5), 0);
  EXPECT_EQ(CharCount('b', "abcb"), 2);
  // NthCharPos counts occurrences from the left: the second 'b' of "abcb" is at 4. A third 'b'
  // does not exist and n = 0 asks for none, so both give 0.
  EXPECT_EQ(NthCharPos('b', 2, "abcb"), 4);
  EXPECT_EQ(NthCharPos('b', 3, "abcb"), 0);
  EXPECT_EQ(NthCharPos('b', 0, "abcb"), 0);
  EXPECT_TRUE(StartsWithBang("!x"));
  EXPECT_FALSE(StartsWithBang(""));
  EXPECT_FALSE(StartsWithBang(" !"));
}

// These overloads take the character as a string, so a two-byte UTF-8 sequence is matched,
// counted, replaced or deleted as one unit.
TEST(CharHelpersTest, NonAsciiCharacters) {
  // "¬" stands in for ";" in project fields.
  EXPECT_TRUE(CharInStr("\xC2\xAC", "a\xC2\xAC" "b"));
  EXPECT_EQ(CharPos("\xC2\xAC", "a\xC2\xAC" "b"), 2);
  EXPECT_EQ(CharCount("\xC2\xAC", "\xC2\xAC" "x\xC2\xAC"), 2);
  EXPECT_EQ(ReplaceChar("\xC2\xAC", ";", "a\xC2\xAC" "b"), "a;b");
  EXPECT_EQ(DeleteChar("\xC2\xBD", "1\xC2\xBD"), "1");
}

TEST(CharHelpersTest, CaseAndTrimming) {
  // Only letters and digits survive; spaces, ',', '.' and '/' all go.
  EXPECT_EQ(AlphaNumOnly("Sections to be bolted, 1.5m c/s"), "Sectionstobebolted15mcs");
  EXPECT_EQ(CapitaliseWords("hello WORLD"), "Hello World");
  EXPECT_EQ(CapitaliseWords("2nd floor beam"), "2Nd Floor Beam");  // the capital waits past digits
  EXPECT_EQ(CapitaliseWords("(a) b"), "(A) B");
  // A hyphen does not start a new word, so only the 'a' is raised. In "(a) b" the bracket does not
  // stop the first letter being raised.
  EXPECT_EQ(CapitaliseWords("a-b"), "A-b");
  EXPECT_EQ(TrimChar('x', "xxaxx"), "a");
  EXPECT_EQ(TrimChar('x', "abc"), "abc");
  EXPECT_EQ(TrimCharLeft('0', "007"), "7");
  EXPECT_EQ(TrimCharRight('0', "1.500"), "1.5");
  EXPECT_EQ(TrimLeftBlanks("  a "), "a ");
  EXPECT_EQ(DeleteChar(',', "1,2,3"), "123");
  // Replacing a character by itself returns the text unchanged.
  EXPECT_EQ(ReplaceChar('a', 'a', "aba"), "aba");
  EXPECT_EQ(ReplaceChar(',', ';', "a,b,c"), "a;b;c");
}

TEST(ReplaceAllTest, ReplacesRightToLeftOverTheChangedText) {
  struct Case { const char* find; const char* repl; const char* s; const char* expected; };
  const Case cases[] = {
      {"aa", "a", "aaa", "a"},       // position 2 first gives "aa", then position 1 gives "a"
      {"ab", "ba", "aab", "baa"},    // left to right would give "aba"
      {"b", "xb", "abcb", "axbcxb"}, // inserted text is never scanned again
      {"", "x", "abc", "abc"},
      {"a", "a", "aaa", "aaa"},
      {"z", "y", "abc", "abc"},
      {"abcd", "x", "abc", "abc"},
      {"`", ";", "load`name", "load;name"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceAll(c.find, c.repl, c.s), c.expected) << c.find << " in " << c.s;
}

// The rule as stated, worked in place: test each position from the last one, replacing in
// the text as it stands (each replacement moves the rest of the text).
std::string ReplacedInPlace(const std::string& find, const std::string& repl, std::string s) {
  // Guards: an empty find would match at every position, find == repl changes nothing, and a text
  // shorter than find holds no match.
  if (find.empty() || find == repl || s.size() < find.size()) return s;
  // Starts i at the last position where find could begin (size - find.size()) and counts down to
  // 0. The i-- > 0 test avoids wrapping the unsigned index below zero.
  for (std::size_t i = s.size() - find.size() + 1; i-- > 0;)
    if (i + find.size() <= s.size() && s.compare(i, find.size(), find) == 0) s.replace(i, find.size(), repl);
  return s;
}

// Random texts over a small alphabet make matches overlap and touch often, so the order of
// replacement matters in many cases.
TEST(ReplaceAllTest, AgreesWithTheRuleWorkedInPlaceOnRandomTexts) {
  const char* finds[] = {"a", "aa", "ab", "ba", " ", "  ", "\r\n", "\r\n\r\n", "aba"};
  const char* repls[] = {"", "a", "b", "ab", " ", "\x01", "\r\n\r\n", "xyz"};
  // A fixed xorshift seed gives the same 400 texts on every run, so a failure repeats.
  std::uint32_t x = 12345;
  auto next = [&x] {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
  };
  const std::string letters = "aab \r\n";
  for (int round = 0; round < 400; ++round) {
    std::string s;
    // Lengths run from 0 to 39, so short and empty texts are drawn as well as long ones.
    const int length = static_cast<int>(next() % 40);
    for (int i = 0; i < length; ++i) s += letters[next() % letters.size()];
    for (const char* f : finds)
      for (const char* r : repls) EXPECT_EQ(ReplaceAll(f, r, s), ReplacedInPlace(f, r, s)) << f << " by " << r << " in " << s;
  }
}

// Character traits that count every character the string machinery moves, copies or fills.
struct CountingTraits : std::char_traits<char> {
  // One counter is shared by every string and view using these traits. It is reset before each
  // measurement.
  static inline std::size_t moved = 0;
  // Each bulk overload adds the n characters it handles; the single-character assign adds one.
  static char* move(char* d, const char* s, std::size_t n) {
    moved += n;
    return std::char_traits<char>::move(d, s, n);
  }
  static char* copy(char* d, const char* s, std::size_t n) {
    moved += n;
    return std::char_traits<char>::copy(d, s, n);
  }
  static char* assign(char* d, std::size_t n, char c) {
    moved += n;
    return std::char_traits<char>::assign(d, n, c);
  }
  static void assign(char& d, const char& c) {
    ++moved;
    d = c;
  }
};

// A text four times as long with four times the matches costs about four times the
// characters moved, where replacing in place would move the rest of the text at each match
// (sixteen times).
TEST(ReplaceAllTest, CharactersMovedGrowInProportionToTheText) {
  using TView = std::basic_string_view<char, CountingTraits>;
  auto movedFor = [](int lines) {
    std::basic_string<char, CountingTraits> text;
    for (int i = 0; i < lines; ++i) text += "a line of a note\r\n";
    // The reset comes after the text is built, so only the work inside ReplaceFromEnd is counted.
    CountingTraits::moved = 0;
    // Each 18-character line ends in "\r\n", which becomes one space. The output is therefore one
    // character shorter per line, which the next line checks.
    const auto out = ReplaceFromEnd(
        TView(text), '\r', 2, [](TView w) { return w == TView("\r\n"); }, TView(" "));
    EXPECT_EQ(out.size(), text.size() - static_cast<std::size_t>(lines));
    return CountingTraits::moved;
  };
  const std::size_t shortOne = movedFor(2000);
  const std::size_t longOne = movedFor(8000);
  // 8000 lines is four times 2000. Linear work gives about 4x, while work that moves the rest of
  // the text at each match would give about 16x. The bound of 5x separates the two with a margin.
  EXPECT_LT(longOne, 5 * shortOne) << shortOne << " then " << longOne;
}

TEST(PaddingTest, PadsByCharacters) {
  EXPECT_EQ(PadRight("ab", 4, '.'), "ab..");
  EXPECT_EQ(PadLeft("7", 3, '0'), "007");
  // A text already wider than the width is returned whole, not cut.
  EXPECT_EQ(PadRight("abcde", 3), "abcde");
  EXPECT_EQ(PadRight("\xC2\xBD", 3), "\xC2\xBD  ");  // "½" is one character
}

// Device names match in any case ("con") and give an empty name. "COM" and "COM10" are not device
// names. Reserved characters are removed and blanks are trimmed from the ends.
TEST(SafeFileNameTest, DeviceNamesAndReservedCharacters) {
  struct Case { const char* in; const char* expected; };
  const Case cases[] = {
      {"", ""},           {"COM1", ""},       {"con", ""},        {"NUL", ""},
      {"LPT9", ""},       {"COM", "COM"},     {"COM10", "COM10"}, {"a:b?c", "abc"},
      {"  my beam  ", "my beam"},             {"a/b\\c<d>e\"f|g*h", "abcdefgh"},
  };
  for (const Case& c : cases) EXPECT_EQ(SafeFileName(c.in), c.expected) << c.in;
}

// Reading every field in one pass gives what asking for each field in turn gives.
TEST(CommaFieldTest, AllFieldsInOnePassAgreeWithEachField) {
  const std::string lines[] = {"",
                               "a",
                               " a ",
                               ",",
                               "a,b,",
                               ",a, b ,c,,",
                               "  ,  ,  ",
                               "\t x\t, y",
                               "\"UB\",1016,305,487,1036.3,308.5,30,54.1,30,868.1,620.1,1022000,26700,40.6,6.57,19700,23200,"
                               "0.867,21.1,0"};
  // ASSERT_EQ inside the lambda ends only that row's check, so the loop below never indexes past
  // the fields read.
  txtest::EachRow(lines, [](const std::string& line) {
    const std::vector<std::string> fields = CommaFields(line);
    ASSERT_EQ(static_cast<int>(fields.size()), FieldCount(line)) << "[" << line << "]";
    for (int i = 1; i <= FieldCount(line); ++i)
      EXPECT_EQ(fields[static_cast<std::size_t>(i - 1)], CommaField(line, i)) << "[" << line << "] field " << i;
  });
}

TEST(CommaFieldTest, Fields) {
  // An empty line has no fields, while a trailing comma adds an empty last field: "a,b," has 3.
  EXPECT_EQ(FieldCount(""), 0);
  EXPECT_EQ(FieldCount("a"), 1);
  EXPECT_EQ(FieldCount("a,b,"), 3);
  // Fields are trimmed, so " b " reads as "b".
  EXPECT_EQ(CommaField("a, b ,c", 2), "b");
  // An index of 0 or beyond the last field gives an empty text.
  EXPECT_EQ(CommaField("a,b", 3), "");
  EXPECT_EQ(CommaField("a,b", 0), "");
  EXPECT_EQ(CommaField("a,,c", 2), "");
  EXPECT_EQ(CommaField("a,b,c", 3), "c");
  EXPECT_EQ(AfterLastComma("a,b,c"), "c");
  EXPECT_EQ(AfterLastComma("abc"), "abc");
  EXPECT_EQ(AfterLastComma("abc,"), "");
}

TEST(CommaFieldTest, PopFieldTakesFieldsOffTheFront) {
  std::string s = "12;34";
  std::string f;
  // The field and its separator are removed from the front. Popping the last field leaves the text
  // empty.
  PopField(s, ';', f);
  EXPECT_EQ(f, "12");
  EXPECT_EQ(s, "34");
  PopField(s, ';', f);
  EXPECT_EQ(f, "34");
  EXPECT_EQ(s, "");
  std::string t = "5,x,7";
  EXPECT_EQ(PopIntField(t), 5);
  EXPECT_EQ(t, "x,7");
  // A field that is not a number pops as 0 but is still removed, so the next pop reads 7.
  EXPECT_EQ(PopIntField(t), 0);
  EXPECT_EQ(PopIntField(t), 7);
  EXPECT_EQ(t, "");
}

// Outside the range the result holds at the nearer end's Y, whichever end is given first. When X1
// = X2 the result is Y1, with no division by zero.
TEST(InterpolateTest, HeldAtTheEndsInEitherOrder) {
  struct Case { double x1, y1, x2, y2, x, expected; };
  const Case cases[] = {
      {0, 10, 2, 20, 1, 15},   // midway
      {2, 20, 0, 10, 3, 20},   // beyond the X1 end (reversed order)
      {1, 5, 1, 9, 7, 5},      // X1 = X2: Y1
      {0, 10, 2, 20, -1, 10},  // before X1
      {0, 10, 2, 20, 5, 20},   // beyond X2
      {2, 20, 0, 10, 1, 15},
      {2, 20, 0, 10, -1, 10},
      {0, 10, 4, 0, 1, 7.5},   // 10 + (1 - 0)/(4 - 0) x (0 - 10)
  };
  for (const Case& c : cases) {
    // The same cases go through the single-precision version, compared within float tolerance.
    EXPECT_DOUBLE_EQ(Interpolate(c.x1, c.y1, c.x2, c.y2, c.x), c.expected);
    EXPECT_FLOAT_EQ(InterpolateSingle(static_cast<float>(c.x1), static_cast<float>(c.y1), static_cast<float>(c.x2),
                                      static_cast<float>(c.y2), static_cast<float>(c.x)),
                    static_cast<float>(c.expected));
  }
}

// The return value is true only when the value had to be moved into range.
TEST(ClampIntTest, ReportsAChange) {
  int v = 5;
  EXPECT_FALSE(ClampInt(v, 0, 10));
  EXPECT_EQ(v, 5);
  v = -1;
  EXPECT_TRUE(ClampInt(v, 0, 10));
  EXPECT_EQ(v, 0);
  v = 11;
  EXPECT_TRUE(ClampInt(v, 0, 10));
  EXPECT_EQ(v, 10);
}

}  // namespace
