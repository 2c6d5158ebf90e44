// Sheets whose text is easily lost on paper, printed to PDF and read back through the checked
// reader: every line of the sheet's plain text must stand whole, once and in order on the
// pages, and every word of the text layer must have ink under it on the rendered page (a
// word cut by a clip or painted off the paper is found by a search of the PDF, but not by a
// reader of the paper).
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <map>
#include <string>
#include <vector>

#include "PdfPages.h"
#include "TestPrintSetup.h"
#include "sheets/gui/print/SheetPrinter.h"
#include "sheets/pages/TextPage.h"
#include "support/PictureFolder.h"

namespace {

struct PaperCase {
  const char* name;
  std::vector<std::string> sheet;     // the sheet's lines as printed
  std::vector<std::string> expected;  // its plain text on paper; empty: the sheet's lines' plain forms
  QStringList label;                  // an object page's label (the sheet prints object page 1)
};

std::string Repeat(const std::string& part, std::size_t length) {
  std::string s;
  while (s.size() < length) s += part;
  return s.substr(0, length);
}

std::vector<std::string> HtmlTallCell() {
  std::vector<std::string> lines = {"<HTML><body>", "<table border=\"1\"><tr><td>"};
  for (int i = 1; i <= 90; ++i) lines.push_back("Cell line " + std::to_string(i) + "<br>");
  lines.insert(lines.end(), {"</td></tr></table>", "<p>After the table</p>", "</body></html>"});
  return lines;
}

std::vector<std::string> HtmlTallCellText() {
  std::vector<std::string> lines;
  for (int i = 1; i <= 90; ++i) lines.push_back("Cell line " + std::to_string(i));
  lines.push_back("After the table");
  return lines;
}

std::string Words(int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += "w" + std::to_string(i) + " ";
  return s;
}

const std::string kLongPath = "/home/engineer/projects/" + Repeat("riverside_mill_conversion/", 430) + "plan.dwg";
const std::string kLongName = Repeat("structural_calculations_appendix_", 238) + ".pdf";

const PaperCase kCases[] = {
    {"right_field_without_stop", {"<#>Total 12.50 kN"}, {}, {}},
    {"right_field_after_text", {"Sum of loads<#>Total 12.50 kN"}, {}, {}},
    {"long_word_after_one_stop", {"!5", Repeat("ABCDEFGHIJ", 150)}, {}, {}},
    {"long_word_at_a_stop", {"!5", "<!>" + Repeat("ABCDEFGHIJ", 150)}, {}, {}},
    {"long_word_at_a_right_stop", {"!-5", "<!>" + Repeat("ABCDEFGHIJ", 150)}, {}, {}},
    {"long_word_at_a_right_field", {"!5", "<#>" + Repeat("ABCDEFGHIJ", 150)}, {}, {}},
    // the same as a text page with joined lines prints them: the word in a paragraph
    {"page_long_word_after_one_stop", JoinedParagraphs({"!5", Repeat("ABCDEFGHIJ", 150)}), {}, {}},
    {"page_long_word_after_a_word", JoinedParagraphs({"!5", "Total", Repeat("ABCDEFGHIJ", 150)}), {}, {}},
    {"page_long_word_after_a_right_stop", JoinedParagraphs({"!-5", Repeat("ABCDEFGHIJ", 150)}), {}, {}},
    // stops past the right edge of the page: the fields and the powers at them go on to the
    // next rows, every digit whole on the paper
    {"powers_at_stops_past_the_edge", {"!20,110,130", "Stress<!>ab<!><2>N/mm<!><3>kN end"}, {}, {}},
    // a table whose right-aligned stops stand past the edge is drawn in to the page by its
    // text column (8..120): the fields at those stops stay on the row, each written leftwards
    // from its stop (a power written before its text stands after it); the field at the left
    // stop past the edge goes on to the next row
    {"powers_after_text_at_stops_past_the_edge",
     {"!8,-120,-140,150", "<!>kNm<!><2>N/mm<!>kN<!><2>N/mm", "Moment<!>cd<!>kNm<2><!>N/mm<3> far"},
     {"kNm N/mm2 kN", "2N/mm", "Moment cd 2kNm", "N/mm3 far"},
     {}},
    {"html_cell_taller_than_page", HtmlTallCell(), HtmlTallCellText(), {}},
    {"html_paragraph_taller_than_page",
     {"<HTML><body>", "<p>" + Words(1400) + "</p>", "<p>After the paragraph</p>", "</body></html>"},
     {Words(1400), "After the paragraph"},
     {}},
    {"object_long_missing_path",
     {std::string("\x0E") + "1"},
     {"plan.dwg", "linked file not found", kLongPath},
     {"plan.dwg", "linked file not found", QString::fromStdString(kLongPath)}},
    {"object_long_file_name",
     {std::string("\x0E") + "1"},
     {kLongName, "linked file"},
     {QString::fromStdString(kLongName), "linked file"}},
};

class TextOnPaper : public ::testing::TestWithParam<PaperCase> {};

TSheetPrintSetup CaseSetup(const PaperCase& c) {
  TSheetPrintSetup s = TestPrintSetup();
  const QStringList label = c.label;
  s.object = [label](int) {
    TObjectPrint o;
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(QColor(Qt::yellow));
    o.icon = icon;
    o.label = label;
    return o;
  };
  return s;
}

// Where the sheet starts below the page heading: the top of a one-word sheet's word.
double BodyTop() {
  static double top = [] {
    // One file a process: the table's rows run side by side, each in a process of its own.
    const QString pdf =
        QDir(txtest::PictureFolder("print")).filePath(QString("body_top_%1.pdf").arg(QCoreApplication::applicationPid()));
    std::string error;
    EXPECT_TRUE(PrintSheetsToPdf(pdf, {{"Zq"}}, {}, TestPrintSetup(), error)) << error;
    for (const txtest::PdfWord& w : txtest::PdfPageWords(pdf.toStdString(), 1))
      if (w.text == "Zq") return w.yMin - 1;
    ADD_FAILURE() << "the one-word sheet was not printed";
    return 0.0;
  }();
  return top;
}

TEST_P(TextOnPaper, EveryLineStandsWholeOnThePaper) {
  const PaperCase& c = GetParam();
  if (!txtest::PdfToolsPresent()) return;
  const QString pdf = QDir(txtest::PictureFolder("print")).filePath(QString("paper_%1.pdf").arg(c.name));
  std::string error;
  int pages = 0;
  ASSERT_TRUE(PrintSheetsToPdf(pdf, {c.sheet}, {}, CaseSetup(c), error, &pages)) << error;
  ASSERT_GT(pages, 0);
  const std::vector<std::string> expected = c.expected.empty() ? PrintedPlainLines(c.sheet) : c.expected;
  txtest::ExpectPdfPrintsLines(pdf.toStdString(), expected, BodyTop());
  for (int p = 1; p <= pages; ++p)
    txtest::PdfPagePicture(pdf.toStdString(), p,
                           QDir(txtest::PictureFolder("print")).filePath(QString("paper_%1_p%2").arg(c.name).arg(p)).toStdString(),
                           60);
}

// A table of text far too wide for the page (eighty columns): no word of it prints smaller
// than a 6 point font (its box in the text layer at least 6 points tall), and every cell's
// word prints whole, the first column's with every slice of the columns.
TEST(TextOnPaperTables, AWideTableNeverPrintsBelowSixPoints) {
  if (!txtest::PdfToolsPresent()) return;
  std::string html = "<HTML><body><table border='1'>";
  for (int r = 0; r < 3; ++r) {
    html += "<tr>";
    for (int c = 0; c < 80; ++c)
      html += r == 0 ? "<th>G" + std::to_string(c) + "</th>"
                     : "<td>" + (c == 0 ? "Day" + std::to_string(r) : std::to_string(1000 + 7 * c)) + "</td>";
    html += "</tr>";
  }
  html += "</table><p>After the table</p></body></html>";
  const QString pdf = QDir(txtest::PictureFolder("print")).filePath("paper_eighty_columns.pdf");
  std::string error;
  int pages = 0;
  ASSERT_TRUE(PrintSheetsToPdf(pdf, {{html}}, {}, TestPrintSetup(), error, &pages)) << error;
  std::map<std::string, int> seen;
  for (int p = 1; p <= pages; ++p)
    for (const txtest::PdfWord& w : txtest::PdfPageWords(pdf.toStdString(), p)) {
      if (w.yMin < BodyTop()) continue;  // the page heading
      ++seen[w.text];
      EXPECT_GE(w.yMax - w.yMin, 6.0) << "\"" << w.text << "\" prints " << (w.yMax - w.yMin) << " pt tall";
    }
  for (int c = 0; c < 80; ++c) EXPECT_GE(seen["G" + std::to_string(c)], 1) << "G" << c;
  for (int c = 1; c < 80; ++c) EXPECT_EQ(seen[std::to_string(1000 + 7 * c)], 2) << 1000 + 7 * c;
  // the first column heads every slice
  EXPECT_GT(seen["Day1"], 1);
  EXPECT_EQ(seen["Day1"], seen["G0"]);
  EXPECT_EQ(seen["Day2"], seen["G0"]);
  EXPECT_EQ(seen["After"], 1);
}

INSTANTIATE_TEST_SUITE_P(Sheets, TextOnPaper, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PaperCase>& info) { return std::string(info.param.name); });

}  // namespace
