// The RTF copy of the reference beam's sheet, read back by unrtf, and the clipboard data of
// "Copy as RTF".
#include <gtest/gtest.h>

#include <QMimeData>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "beam/chart/ChartTestBeams.h"
#include "sheets/SheetMarkup.h"
#include "sheets/U32Text.h"
#include "UnrtfText.h"
#include "sheets/gui/print/RtfCopy.h"

namespace {

class SheetRtfTest : public charttest::ChartFixture {};

TEST_F(SheetRtfTest, TheReferenceBeamsSheetReadsBackWithItsTextAndTabs) {
  if (std::system("command -v unrtf >/dev/null 2>&1") != 0) GTEST_SKIP() << "unrtf is not installed";
  TBeam* beam = Add(charttest::ReferenceBeam(1));
  const std::vector<std::string> sheet = beam->GetPrintLines(2);
  const std::string rtf = SheetRtf(sheet);
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "tx_reference_beam.rtf";
  std::ofstream(file, std::ios::binary) << rtf;
  const std::string text = txtest::UnrtfPlain(txtest::UnrtfHtml(file));
  // Every line that holds a tab comes back with its fields in order, tabs between them.
  int tabbed = 0;
  for (const std::string& line : sheet) {
    if (line.find("<!>") == std::string::npos) continue;
    // the text of the line: tabs for "<!>", the other tags (fonts, rules) gone
    std::u32string t = ToU32(line);
    for (std::size_t at; (at = t.find(U"<!>")) != std::u32string::npos;) t.replace(at, 3, U"\t");
    // (a digit tag is a raised digit: the digit stays)
    for (std::size_t at; (at = FindNoteTag(t)) != std::u32string::npos;) {
      const char32_t c = t[at + 1];
      t.replace(at, 3, c >= U'2' && c <= U'9' ? std::u32string(1, c) : std::u32string());
    }
    // the HTML form shows runs of blanks as one
    for (std::size_t at; (at = t.find(U"  ")) != std::u32string::npos;) t.erase(at, 1);
    const std::string expected = ToUtf8(t);
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    ++tabbed;
  }
  EXPECT_GT(tabbed, 3);
  // The reactions worked by hand (see the PDF test): R1 = 48.45 kN, R2 = 20.55 kN.
  EXPECT_NE(text.find("48.45"), std::string::npos);
  EXPECT_NE(text.find("20.55"), std::string::npos);
}

TEST_F(SheetRtfTest, TheClipboardGetsRtfBesideThePlainText) {
  const std::vector<std::string> lines = {"!10", "<e>Span<!>5.00 m", "Load \u00B2"};
  std::unique_ptr<QMimeData> data(SheetMimeData(lines));
  EXPECT_EQ(data->text().toStdString(), "\r\nSpan 5.00 m\r\nLoad \u00B2\r\n");
  const QByteArray rtf = data->data(QStringLiteral("text/rtf"));
  ASSERT_FALSE(rtf.isEmpty());
  EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
  EXPECT_TRUE(rtf.contains("Span\\tab 5.00 m"));
  EXPECT_TRUE(rtf.contains("\\u178?"));
}

}  // namespace
