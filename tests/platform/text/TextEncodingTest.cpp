/*
 * Tests the conversion between text file bytes and UTF-8 lines. DecodeTextLines chooses the
 * encoding from a leading mark: UTF-8, UTF-16 LE or UTF-16 BE, and Windows-1252 when there is
 * none. It splits the text at CRLF, CR or LF. EncodeTextLines does the reverse, ending every line
 * with CRLF. EncodingToWrite switches Ansi to Utf8Bom when a line holds a character Windows-1252
 * lacks.
 */
#include "platform/text/TextEncoding.h"

#include <gtest/gtest.h>

using namespace txp;

namespace {
using Lines = std::vector<std::string>;
}

TEST(TextEncoding, DecodesByTheMarkAndSplitsEveryLineEnd) {
  struct Case {
    const char* what;
    std::string bytes;
    TTextEncoding encoding;
    Lines lines;
  };
  // A final line end adds no empty last line: "\r\n\r\nx\r\n" gives "", "" and "x". In the LE case
  // the bytes B1 03 give U+03B1, which is CE B1 in UTF-8.
  const Case cases[] = {
      {"empty", "", TTextEncoding::Ansi, {}},
      {"crlf, cr, lf, no end", "a\r\nb\rc\nd", TTextEncoding::Ansi, {"a", "b", "c", "d"}},
      {"empty lines", "\r\n\r\nx\r\n", TTextEncoding::Ansi, {"", "", "x"}},
      {"win1252 pound and euro", "\xA3" "5 \x80" "\r\n", TTextEncoding::Ansi, {"\xC2\xA3" "5 \xE2\x82\xAC"}},
      {"utf-8 mark", "\xEF\xBB\xBF\xCE\xB1\r\nb", TTextEncoding::Utf8Bom, {"\xCE\xB1", "b"}},
      {"utf-16 le", std::string("\xFF\xFE\xB1\x03\r\0\n\0x\0", 10), TTextEncoding::Utf16LE, {"\xCE\xB1", "x"}},
      {"utf-16 be", std::string("\xFE\xFF\x03\xB1\0\n", 6), TTextEncoding::Utf16BE, {"\xCE\xB1"}},
      {"utf-16 surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), TTextEncoding::Utf16LE,
       {"\xF0\x9F\x98\x80"}},
  };
  for (const auto& c : cases) {
    const TDecodedLines d = DecodeTextLines(c.bytes);
    EXPECT_EQ(d.encoding, c.encoding) << c.what;
    EXPECT_EQ(d.lines, c.lines) << c.what;
  }
}

TEST(TextEncoding, WritesEveryLineWithCrLfInItsEncoding) {
  // No lines give no bytes at all, not even a mark.
  EXPECT_EQ(EncodeTextLines({}, TTextEncoding::Utf8Bom), "");
  EXPECT_EQ(EncodeTextLines({"a", ""}, TTextEncoding::Ansi), "a\r\n\r\n");
  EXPECT_EQ(EncodeTextLines({"\xC2\xA3"}, TTextEncoding::Ansi), "\xA3\r\n");
  EXPECT_EQ(EncodeTextLines({"a"}, TTextEncoding::Utf8Bom), "\xEF\xBB\xBF" "a\r\n");
  EXPECT_EQ(EncodeTextLines({"a"}, TTextEncoding::Utf16LE), std::string("\xFF\xFE" "a\0\r\0\n\0", 8));
  EXPECT_EQ(EncodeTextLines({"a"}, TTextEncoding::Utf16BE), std::string("\xFE\xFF\0a\0\r\0\n", 8));
}

// A line holding a character Windows-1252 lacks is written as UTF-8 behind its mark instead
// of losing the character; lines that fit stay Windows-1252, byte for byte.
TEST(TextEncoding, CharactersOutsideWin1252AreKept) {
  // The Greek letter has no Windows-1252 byte, but the superscript two does, so only the first
  // line forces UTF-8.
  const Lines greek = {"\xCF\x83 = 5 N/mm\xC2\xB2"};
  EXPECT_EQ(EncodingToWrite(greek, TTextEncoding::Ansi), TTextEncoding::Utf8Bom);
  const std::string bytes = EncodeTextLines(greek, TTextEncoding::Ansi);
  const TDecodedLines back = DecodeTextLines(bytes);
  EXPECT_EQ(back.lines, greek);
  EXPECT_EQ(back.encoding, TTextEncoding::Utf8Bom);
  const Lines plain = {"Loads in kN/m\xC2\xB2"};
  EXPECT_EQ(EncodingToWrite(plain, TTextEncoding::Ansi), TTextEncoding::Ansi);
  for (auto enc : {TTextEncoding::Ansi, TTextEncoding::Utf8Bom, TTextEncoding::Utf16LE, TTextEncoding::Utf16BE}) {
    const std::string once = EncodeTextLines(plain, enc);
    EXPECT_EQ(DecodeTextLines(once).lines, plain);
    // Encoding, decoding and encoding again gives the same bytes in every encoding, so the mark is
    // kept.
    EXPECT_EQ(EncodeTextLines(DecodeTextLines(once).lines, DecodeTextLines(once).encoding), once);
  }
}
