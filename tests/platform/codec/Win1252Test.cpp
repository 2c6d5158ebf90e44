#include <gtest/gtest.h>

#include "platform/codec/Win1252.h"
#include "platform/text/TextLines.h"

using namespace txp;

TEST(Win1252, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = DecodeWin1252(all);
  std::size_t bad = 99;
  EXPECT_EQ(EncodeWin1252(utf8, &bad), all);
  EXPECT_EQ(bad, 0u);
}

TEST(Win1252, KnownCharacters) {
  // "¬" 0xAC, "½" 0xBD, "£" 0xA3, "€" 0x80, "–" 0x96 and the version character 0xEC.
  EXPECT_EQ(DecodeWin1252("\xAC\xBD\xA3\x80\x96\xEC"), "¬½£€–ì");
  EXPECT_EQ(EncodeWin1252("¬½£€–ì"), "\xAC\xBD\xA3\x80\x96\xEC");
}

TEST(Win1252, PlainTextAroundOtherCharactersKeepsItsPlace) {
  // Bytes below 128 stand for themselves; the others at the start, the end, side by side and
  // between plain runs, a NUL byte among them, each become their character where they stood.
  const struct {
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {"", ""},
      {"plain, 1.5 m", "plain, 1.5 m"},
      {"\xA3" "5", "£5"},
      {"cost \x80", "cost €"},
      {"\xE9t\xE9", "été"},
      {"a\xBD\xBD" "b", "a½½b"},
      {std::string("x\0y\xB0", 4), std::string("x\0y°", 5)},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeWin1252(c.bytes), c.utf8) << c.utf8;
}

TEST(Win1252, UnmappableBecomesQuestionMarkAndIsCounted) {
  std::size_t bad = 0;
  // Greek alpha and a CJK character have no Windows-1252 form; a stray continuation byte
  // is malformed UTF-8.
  EXPECT_EQ(EncodeWin1252("a\xCE\xB1" "b\xE4\xB8\xAD" "c\x80", &bad), "a?b?c?");
  EXPECT_EQ(bad, 3u);
}

TEST(Win1252, TruncatedUtf8SequenceIsReplaced) {
  std::size_t bad = 0;
  EXPECT_EQ(EncodeWin1252("x\xE2\x82", &bad), "x??");
  EXPECT_EQ(bad, 2u);
}

TEST(TextLines, SplitsAtEveryLineBreakForm) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\rc", {"a", "b", "c"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"\n", {""}},
      {"a\n\r b", {"a", "", " b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitTextLines(c.text), c.lines) << c.text;
}

TEST(TextLines, JoinWritesCrLfAfterEachLine) {
  EXPECT_EQ(JoinTextLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
  EXPECT_EQ(SplitTextLines(JoinTextLines({"x", "y"})), (std::vector<std::string>{"x", "y"}));
}
