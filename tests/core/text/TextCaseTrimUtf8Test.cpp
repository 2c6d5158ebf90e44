// TrimBlanks, UpperCaseAscii / LowerCaseAscii, Utf8Length and Utf8Left.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/text/TextHelpers.h"

namespace {

TEST(TrimBlanksTest, RemovesEveryControlCharacterAndBlankAtTheEnds) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"", ""},
      {"   ", ""},
      {" \t\r\n abc \r\n", "abc"},
      {std::string("\x01\x1F x y \x7F", 8), "x y \x7F"},  // 127 is above 32: kept
      {std::string("\0a\0", 3), "a"},                       // NUL is a control character
      {"a \t b", "a \t b"},                                 // inner blanks stay
      {"\xC2\xA0x\xC2\xA0", "x"},                             // the no-break space is a blank
      {"\xE2\x80\xAF\xE3\x80\x80x\xE2\x80\x89", "x"},         // so are the other Unicode spaces
      {"\xC2\xA0", ""},
      {"\xC2x\xA0", "\xC2x\xA0"},                               // broken sequences are no blanks
  };
  for (const Case& c : cases) EXPECT_EQ(TrimBlanks(c.in), c.out) << "input of " << c.in.size() << " bytes";
}

// The UTF-8 form of a code point.
std::string Utf8Of(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// A blank at the ends of a field: the control characters and the space (code 32 and below),
// the characters the Unicode standard gives the White_Space property, and the byte order mark.
bool IsBlankCodePoint(char32_t c) {
  if (c <= 0x20) return true;
  if (c == 0x85 || c == 0xA0 || c == 0x1680 || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
      c == 0x3000 || c == 0xFEFF)
    return true;
  return c >= 0x2000 && c <= 0x200A;
}

TEST(TrimBlanksTest, EveryCodePointIsTrimmedAtEitherEndExactlyWhenItIsABlank) {
  // Every character of the basic plane and a sample beyond, before, after and around a letter.
  std::vector<char32_t> points;
  for (char32_t c = 1; c < 0x10000; ++c)
    if (c < 0xD800 || c > 0xDFFF) points.push_back(c);
  for (char32_t c = 0x10000; c <= 0x10FFFF; c += 0x1001) points.push_back(c);
  int wrong = 0;
  for (const char32_t c : points) {
    const std::string b = Utf8Of(c);
    const bool blank = IsBlankCodePoint(c);
    const struct {
      std::string in, trimmed;
    } forms[] = {{b + "x", "x"}, {"x" + b, "x"}, {b + "x" + b, "x"}};
    for (const auto& f : forms) {
      const std::string expected = blank ? f.trimmed : f.in;
      if (TrimBlanks(f.in) != expected && ++wrong <= 10)
        ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c) << (blank ? " kept" : " trimmed")
                      << " in a text of " << std::dec << f.in.size() << " bytes";
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(CaseAsciiTest, ChangesOnlyAsciiLettersForEveryByte) {
  for (int b = 0; b < 256; ++b) {
    const std::string s(1, static_cast<char>(b));
    const char upper = (b >= 'a' && b <= 'z') ? static_cast<char>(b - 32) : static_cast<char>(b);
    const char lower = (b >= 'A' && b <= 'Z') ? static_cast<char>(b + 32) : static_cast<char>(b);
    EXPECT_EQ(UpperCaseAscii(s), std::string(1, upper)) << "byte " << b;
    EXPECT_EQ(LowerCaseAscii(s), std::string(1, lower)) << "byte " << b;
  }
  // UTF-8 letters keep every byte: "é" (C3 A9) and "Ä" (C3 84) are not ASCII letters.
  EXPECT_EQ(UpperCaseAscii("caf\xC3\xA9 m2"), "CAF\xC3\xA9 M2");
  EXPECT_EQ(LowerCaseAscii("\xC3\x84RGER Noname.PRJ"), "\xC3\x84rger noname.prj");
}

TEST(Utf8Test, LengthCountsBytesThatStartACharacter) {
  EXPECT_EQ(Utf8Length(""), 0);
  EXPECT_EQ(Utf8Length("abc"), 3);
  EXPECT_EQ(Utf8Length("\xC2\xBD kN/m\xC2\xB2"), 7);     // "½ kN/m²"
  EXPECT_EQ(Utf8Length("\xE2\x82\xAC" "5"), 2);          // "€5"
  EXPECT_EQ(Utf8Length("a\x80\x80" "b"), 2);             // stray continuation bytes not counted
  EXPECT_EQ(Utf8Length("\xC3"), 1);                      // a cut-off lead byte counts once
}

TEST(Utf8Test, LeftKeepsWholeCharacters) {
  struct Case {
    std::string in;
    int n;
    std::string out;
  };
  const Case cases[] = {
      {"abcdef", 3, "abc"},
      {"abc", 3, "abc"},
      {"abc", 10, "abc"},
      {"abc", 0, ""},
      {"abc", -2, ""},
      {"", 4, ""},
      {"\xC2\xBD\xC2\xBC\xC2\xBE", 2, "\xC2\xBD\xC2\xBC"},  // "½¼¾" -> "½¼", never half a character
      {"x\xE2\x82\xAC" "y", 2, "x\xE2\x82\xAC"},             // "x€y" -> "x€"
      {"a\x80" "bc", 1, "a\x80"},                           // stray continuation stays with "a"
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8Left(c.in, c.n), c.out) << c.in << " / " << c.n;
  // Utf8Left(S, Utf8Length(S)) is the whole text.
  const std::string s = "\xC2\xBD kN/m\xC2\xB2";
  EXPECT_EQ(Utf8Left(s, Utf8Length(s)), s);
}

}  // namespace
