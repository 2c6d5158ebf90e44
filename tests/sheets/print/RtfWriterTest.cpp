// The RTF copy of a sheet, read back by a converter of the system (unrtf).
#include <gtest/gtest.h>

#include "UnrtfText.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sheets/print/RtfWriter.h"
#include "sheets/U32Text.h"

namespace {

TEST(RtfWriterTest, EveryCharacterOutsideAsciiIsEscaped) {
  const struct {
    std::u32string text;
    const char* rtf;
  } cases[] = {
      {U"plain", "plain"},
      {U"a\\b{c}", "a\\\\b\\{c\\}"},
      {U"\u00B2", "\\u178?"},            // superscript two
      {U"\u20AC", "\\u8364?"},           // euro sign
      {U"\uFB01", "\\u-1279?"},          // above 32767: the signed 16-bit unit (64257 - 65536)
      {U"\U0001D70E", "\\u-10187?\\u-8434?"},  // a surrogate pair: D835 (55349) DF0E (57102)
      {U"a\x01\x7F" U"b", "ab"},         // control characters go
      {U"x\ty", "x\\tab y"},
  };
  for (const auto& c : cases) EXPECT_EQ(RtfEscape(c.text), c.rtf) << ToUtf8(c.text);
}

TEST(RtfWriterTest, LengthsOfTheSettingsInTwips) {
  EXPECT_EQ(RtfTwips(6.75, false), 9720);  // 6.75 in x 1440
  EXPECT_EQ(RtfTwips(2.54, true), 1440);   // 2.54 cm = 1 in
  EXPECT_EQ(RtfTwips(0.05, false), 72);
}

TEST(RtfWriterTest, TheDocumentIsAsciiWithTheFontsWidthAndTabStops) {
  TRtfSheetParams p;
  for (auto& f : p.fonts) f = TFontSpec{"Arial", 9, false, false, false, 0};
  p.fonts[2].bold = true;
  p.layout = TRtfLayout{false, 0.05, 6.75};
  p.charWidTwips = 100.0f;
  const std::vector<std::string> lines = {"!10,-30,1040", "Span<!>5.00 m<!>R1<!>\u00B2", "", "<e>Result"};
  const std::string rtf = SheetToRtf(lines, p);
  for (unsigned char ch : rtf) EXPECT_LT(ch, 128u);
  EXPECT_NE(rtf.find("\\paperw11880"), std::string::npos);  // 9720 + 2 x 1080
  // stops at 10 and 30 (right) and 40 (centred) characters of 100 twips
  EXPECT_NE(rtf.find("\\tx1000\\tqr\\tx3000\\tqc\\tx4000"), std::string::npos);
  EXPECT_NE(rtf.find("\\sl-72\\slmult0"), std::string::npos);  // the blank line, 0.05 in
  EXPECT_NE(rtf.find("\\b Result"), std::string::npos);
}

// The text and the tabs come back out of the RTF.
TEST(RtfWriterTest, AConverterReadsTheTextAndTabsBack) {
  if (std::system("command -v unrtf >/dev/null 2>&1") != 0) GTEST_SKIP() << "unrtf is not installed";
  TRtfSheetParams p;
  for (auto& f : p.fonts) f = TFontSpec{"Arial", 9, false, false, false, 0};
  const std::vector<std::string> lines = {"!10,20", "<s>Beam B1", "Span<!>5.00 m<!>\u00B1 0.5",
                                          std::string("\x1F\x02") + "Kept{1}<!>a\\b", "Last line"};
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tx_rtf_test";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "sheet.rtf";
  std::ofstream(file, std::ios::binary) << SheetToRtf(lines, p);
  const std::string text = txtest::UnrtfPlain(txtest::UnrtfHtml(file));
  EXPECT_NE(text.find("Beam B1\nSpan\t5.00 m\t\u00B1 0.5\nKept{1}\ta\\b\nLast line\n"), std::string::npos) << text;
}

}  // namespace
