// The reference beam's sheet printed to a PDF file, read back with a PDF text tool.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <string>
#include <vector>

#include "PdfPages.h"
#include "beam/chart/ChartTestBeams.h"
#include "TestPrintSetup.h"
#include "sheets/gui/print/SheetPrinter.h"
#include "support/PictureFolder.h"

namespace {

std::string PageText(const QString& pdf, int page) {
  return txtest::PdfPageText(pdf.toStdString(), page, true);
}

int PageCount(const QString& pdf) { return txtest::PdfPageCount(pdf.toStdString()); }

TSheetPrintSetup PrintSetup() { return TestPrintSetup(); }

class SheetPdfTest : public charttest::ChartFixture {};

TEST_F(SheetPdfTest, TheReferenceBeamPrintsWithItsHeadingOnEveryPage) {
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) FAIL() << "poppler-utils is not installed (tools/ensure-deps installs it)";
  TBeam* beam = Add(charttest::ReferenceBeam(1));
  const std::vector<std::string> sheet = beam->GetPrintLines(2);
  ASSERT_FALSE(sheet.empty());
  // The reactions worked by hand (supports at 0 and 5 m, x from the left support):
  //   loads: span dead 2 x 5 = 10 at 2.5; left cantilever dead 2 x 1.5 = 3 at -0.75;
  //   right cantilever dead 2 x 1 = 2 at 5.5; span live 6 x 5 = 30 at 2.5; 20 at -1.5; 4 at 6
  //   total 69 kN; R2 x 5 = 25 - 2.25 + 11 + 75 - 30 + 24 = 102.75, R2 = 20.55, R1 = 48.45
  // The second copy follows a page break, so the sheet prints twice on pages of its own.
  std::vector<std::string> twice = sheet;
  twice.push_back("\x1F\xC3\xBE");
  twice.insert(twice.end(), sheet.begin(), sheet.end());

  const QString pdf = QDir(txtest::PictureFolder("print")).filePath("ReferenceBeam.pdf");
  std::string error;
  int pages = 0;
  ASSERT_TRUE(PrintSheetsToPdf(pdf, {twice}, {"Client copy"}, PrintSetup(), error, &pages)) << error;
  ASSERT_GE(pages, 2);
  EXPECT_EQ(PageCount(pdf), pages);
  for (int p = 1; p <= pages; ++p) {
    const std::string text = PageText(pdf, p);
    SCOPED_TRACE(text);
    EXPECT_NE(text.find("Smith Engineers"), std::string::npos);
    EXPECT_NE(text.find("Site: 12 High St"), std::string::npos);
    EXPECT_NE(text.find("Job number: J2026/14"), std::string::npos);
    EXPECT_NE(text.find("Made by ABC"), std::string::npos);
    EXPECT_NE(text.find("Page " + std::to_string(p)), std::string::npos);
    EXPECT_NE(text.find("Client copy"), std::string::npos);
    EXPECT_NE(text.find("Printed 14 Dec 2026 16:20"), std::string::npos);
    EXPECT_NE(text.find("Office.txv"), std::string::npos);
  }
  // the results stand once in each copy, the first on page 1
  std::string all;
  for (int p = 1; p <= pages; ++p) all += PageText(pdf, p);
  const std::string page1 = PageText(pdf, 1);
  for (const char* result : {"48.45", "20.55"}) {
    EXPECT_NE(page1.find(result), std::string::npos) << result;
    const std::size_t first = all.find(result);
    ASSERT_NE(first, std::string::npos) << result;
    EXPECT_NE(all.find(result, first + 1), std::string::npos) << result;
  }
}

// A diagram line becomes blank lines as tall as its pictures, kept together on one page; the
// pictures of object pages and a diagram that gives no picture print nothing.
TEST_F(SheetPdfTest, DiagramLinesMakeRoomForTheirPictures) {
  TSheetPrintSetup s = PrintSetup();
  std::vector<std::pair<int, int>> asked;
  s.picture = [&asked](int code, int id) {
    asked.emplace_back(code, id);
    return id == 9 ? QImage() : QImage(40, 30, QImage::Format_RGB32);
  };
  s.pictureTile = false;
  const std::vector<std::string> lines = {"a", std::string("\x10") + "3", std::string("\x12") + "4",
                                          std::string("\x0E") + "5", std::string("\x11") + "9", "b"};
  std::vector<TPlacedPicture> pictures;
  // a picture 95 pixels high, blank lines of 10: 10 lines + 1 for the load diagram, and the
  // two diagrams one above the other (2 x 95 = 190): 19 + 1 = 20 lines
  const std::vector<std::string> out = PrintableLines(lines, s, 10, 95, pictures);
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{16, 3}, {16, 4}, {17, 4}, {17, 9}}));
  ASSERT_EQ(out.size(), 1u + 11u + 20u + 1u + 1u + 1u);
  EXPECT_EQ(out[0], "a");
  EXPECT_EQ(out[1], std::string("\x1F\x0B"));  // keep the 11 lines together
  EXPECT_EQ(out[12], std::string("\x1F\x14"));  // keep 20
  EXPECT_EQ(out[32], std::string(1, '\x1D'));    // the object page's picture: a hidden line
  EXPECT_EQ(out[33], std::string(1, '\x1D'));    // no picture for beam 9
  EXPECT_EQ(out.back(), "b");
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0].line, 1u);
  EXPECT_EQ(pictures[1].line, 12u);
  EXPECT_EQ(pictures[1].images.size(), 2u);
}

TEST_F(SheetPdfTest, AFileThatCannotBeWrittenIsReportedNotPrinted) {
  std::string error;
  EXPECT_FALSE(PrintSheetsToPdf("/nonexistent-folder/x.pdf", {{"a"}}, {}, PrintSetup(), error));
  EXPECT_FALSE(error.empty());
}

}  // namespace

// A beam read from a file may carry a location far longer than its dialog takes (174
// characters here) and loads whose reactions run to seven figures. Dead 400000 kN/m and live
// 200000 kN/m over a 5 m span: R1 = R2 = 600000 x 5 / 2 = 1500000 kN, of which dead
// 1000000 and live 500000 at each end. Every line of the sheet prints whole and in order, a
// load's reactions stand on its own row, and the totals' right edges stand under the
// reactions above them (both right-aligned at the same stops).
TEST_F(SheetPdfTest, ALongLocationAndLargeReactionsKeepTheLoadTableInItsColumns) {
  const std::string longLocation =
      "Grid line C between 4 and 5, first floor, carrying the stair trimmer, the lift shaft wall above and the plant "
      "room slab over the north-east corner of the existing old houses.";
  ASSERT_EQ(longLocation.size(), 174u);
  int id = 0;
  for (const std::string& location : {longLocation, std::string("Transfer beam")}) {
    SCOPED_TRACE(location);
    auto made = charttest::MakeChartBeam(++id, 5, true, {{'U', 'D', "400000"}, {'U', 'L', "200000"}});
    made->Location = location;
    made->RedoAll();
    TBeam* beam = Add(std::move(made));
    const std::vector<std::string> sheet = beam->GetPrintLines(2);
    const std::string name = "LargeReactionsBeam" + std::to_string(id);
    const QString pdf = QDir(txtest::PictureFolder("print")).filePath(QString::fromStdString(name + ".pdf"));
    std::string error;
    int pages = 0;
    ASSERT_TRUE(PrintSheetsToPdf(pdf, {sheet}, {}, PrintSetup(), error, &pages)) << error;
    double bodyTop = 0;
    for (const txtest::PdfWord& w : txtest::PdfPageWords(pdf.toStdString(), 1))
      if (w.text == "Office.txv") bodyTop = std::max(bodyTop, w.yMax);
    txtest::ExpectPdfPrintsLines(pdf.toStdString(), PrintedPlainLines(sheet), bodyTop);
    // the dead load's row: its load and its reactions on one row; the totals row below
    double loadY = -1, reactionY = -1, reactionRight = -1, totalRight = -1;
    for (const txtest::PdfWord& w : txtest::PdfPageWords(pdf.toStdString(), 1)) {
      if (w.text == "400000" && loadY < 0) loadY = w.yMin;
      if (w.text == "1000000.00" && reactionY < 0) reactionY = w.yMin, reactionRight = w.xMax;
      if (w.text == "1500000.00" && totalRight < 0) totalRight = w.xMax;
    }
    ASSERT_GE(loadY, 0);
    ASSERT_GE(reactionY, 0);
    ASSERT_GE(totalRight, 0);
    EXPECT_NEAR(reactionY, loadY, 1.0) << "the reactions went to a row of their own";
    EXPECT_NEAR(totalRight, reactionRight, 1.5) << "the totals row stands out of line with the values above";
    txtest::PdfPagePicture(pdf.toStdString(), 1, QDir(txtest::PictureFolder("print")).filePath(QString::fromStdString(name)).toStdString(), 70);
  }
}
