// Sheets printed to PDF files and read back as a checker reads the paper: the words of every
// page with their places (pdftotext -bbox), the fonts the pages use (pdffonts) and the
// colours where text stands (pdftoppm). Nothing may be lost off the edge of the paper or
// cut at the foot of a page, no page may hold nothing of the sheet, and an HTML text page
// prints as the page its window shows.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QImage>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "PdfPages.h"
#include "CommandOutput.h"
#include "TestPrintSetup.h"
#include "sheets/gui/PictureBudget.h"
#include "sheets/gui/print/SheetPrinter.h"
#include "support/PictureFolder.h"
#include "support/EachRow.h"

namespace {

// The PDF page: A4 in points, half an inch of margin all round.
constexpr double kPageW = 595.28, kPageH = 841.89, kMargin = 36.0;

bool HaveTools() {
  return std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdftoppm >/dev/null 2>&1 && "
                     "command -v pdffonts >/dev/null 2>&1") == 0;
}

using TWord = txtest::PdfWord;

std::vector<TWord> PageWords(const QString& pdf, int page) { return txtest::PdfPageWords(pdf.toStdString(), page); }

TSheetPrintSetup PrintSetup() { return TestPrintSetup(); }

QString PdfPath(const char* name) { return QDir(txtest::PictureFolder("print")).filePath(name); }

QString Print(const char* name, const std::vector<std::vector<std::string>>& sheets, int* pages = nullptr) {
  const QString pdf = PdfPath(name);
  std::string error;
  EXPECT_TRUE(PrintSheetsToPdf(pdf, sheets, {}, PrintSetup(), error, pages)) << error;
  return pdf;
}

// The words of the sheet body of every page (below the heading), in reading order.
std::vector<TWord> BodyWords(const QString& pdf, int pages, double below) {
  std::vector<TWord> all;
  for (int p = 1; p <= pages; ++p)
    for (const TWord& w : PageWords(pdf, p))
      if (w.yMin > below) all.push_back(w);
  return all;
}

// The y of the heading's lowest word: the sheet starts below it.
double HeadingFoot(const QString& pdf, int page) {
  double foot = 0;
  for (const TWord& w : PageWords(pdf, page))
    if (w.text == "Office.txv") foot = std::max(foot, w.yMax);
  return foot;
}

class PrintedTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveTools()) FAIL() << "poppler-utils is not installed (tools/ensure-deps installs it)";
  }
};

}  // namespace

// A line wider than the text goes on on the next printed row, indented, broken at a blank,
// or, in a word wider than a row, at a character: every word prints whole within the right
// margin, in order, and the rows after the first stand to the right of the margin.
TEST_F(PrintedTextTest, ALineWiderThanThePageGoesOnOnTheNextRow) {
  std::string longWord;
  for (int i = 0; i < 15; ++i) longWord += "ABCDEFGHIJ";  // 150 letters, wider than a row
  std::string wide = "Combined:<!>fc/pc + fbc/pbc = 0.512 + 0.804 + 0.151 = 1.467";
  for (int i = 0; i < 6; ++i) wide += " term" + std::to_string(i) + " = 0.25" + std::to_string(i);
  wide += " (>1.25 FAIL)";
  const std::vector<std::string> sheet = {"!30", "<e>Check", wide, longWord, "after"};
  int pages = 0;
  const QString pdf = Print("wide_line.pdf", {sheet}, &pages);
  ASSERT_EQ(pages, 1);
  const std::vector<TWord> words = BodyWords(pdf, 1, HeadingFoot(pdf, 1));
  ASSERT_FALSE(words.empty());
  for (const TWord& w : words) {
    EXPECT_LE(w.xMax, kPageW - kMargin + 0.5) << w.text << " runs past the right margin";
    EXPECT_GE(w.xMin, kMargin - 0.5) << w.text;
  }
  std::string text;
  for (const TWord& w : words) text += w.text + " ";
  // every word of the wide line, in order, and the end of it with its verdict
  std::size_t at = 0;
  for (const std::string& part : {std::string("Combined:"), std::string("1.467"), std::string("term5"),
                                  std::string("(&gt;1.25"), std::string("FAIL)"), std::string("after")}) {
    const std::size_t found = text.find(part, at);
    ASSERT_NE(found, std::string::npos) << part << " in " << text;
    at = found + part.size();
  }
  // the long word: all its letters, over several rows, the rows after the first indented
  std::string letters;
  std::vector<double> rowsY;
  double indentX = 0;
  for (const TWord& w : words) {
    if (w.text.find_first_not_of("ABCDEFGHIJ") != std::string::npos) continue;
    letters += w.text;
    if (rowsY.empty() || w.yMin > rowsY.back() + 1) {
      if (!rowsY.empty()) indentX = w.xMin;
      rowsY.push_back(w.yMin);
    }
  }
  EXPECT_EQ(letters, longWord);
  EXPECT_GE(rowsY.size(), 2u);
  EXPECT_GT(indentX, kMargin + 3);
  // "(>1.25" and "FAIL)" are not on the row of "Combined:" (the line was too wide)
  double combinedY = 0, failY = 0, failX = 0;
  for (const TWord& w : words) {
    if (w.text == "Combined:") combinedY = w.yMin;
    if (w.text == "FAIL)") failY = w.yMin, failX = w.xMin;
  }
  EXPECT_GT(failY, combinedY + 5);
  EXPECT_GT(failX, kMargin);
}

// A wrapped paragraph taller than a page goes on on the next page from between two rows:
// every word prints once, in order, and no row stands below the bottom margin.
TEST_F(PrintedTextTest, AParagraphTallerThanAPageGoesOnOnTheNextPage) {
  std::string note = "<@>";
  const int kWords = 1400;  // about 90 rows of the page's width
  for (int i = 0; i < kWords; ++i) note += "w" + std::to_string(i) + " ";
  int pages = 0;
  const QString pdf = Print("long_note.pdf", {{"<e>Notes", note, "End of notes"}}, &pages);
  ASSERT_GE(pages, 2);
  std::vector<std::string> seen;
  for (int p = 1; p <= pages; ++p) {
    const double foot = HeadingFoot(pdf, p);
    for (const TWord& w : PageWords(pdf, p)) {
      if (w.yMin <= foot) continue;
      EXPECT_LE(w.yMax, kPageH - kMargin + 0.5) << w.text << " on page " << p << " stands below the margin";
      if (w.text.size() > 1 && w.text[0] == 'w' && std::isdigit(static_cast<unsigned char>(w.text[1])))
        seen.push_back(w.text);
    }
  }
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(kWords));
  // the note starts under its heading on the first page: the heading is not left alone
  bool firstPage = false;
  for (const TWord& w : PageWords(pdf, 1)) firstPage = firstPage || w.text == "w0";
  EXPECT_TRUE(firstPage);
  for (int i = 0; i < kWords; ++i) ASSERT_EQ(seen[static_cast<std::size_t>(i)], "w" + std::to_string(i));
  EXPECT_NE(txtest::PdfPageText(pdf.toStdString(), pages).find("End of notes"),
            std::string::npos);
}

// Page-break lines never make a page that holds nothing of the sheet: at the top of the
// sheet, two in a row, or at its end.
TEST_F(PrintedTextTest, PageBreaksMakeNoEmptyPages) {
  const std::string brk = "\x1F\xC3\xBE";
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> pages;  // a word each page shows
  };
  const Case cases[] = {
      {"break first", {brk, "alpha", "beta"}, {"alpha"}},
      {"two in a row", {"alpha", brk, brk, "beta"}, {"alpha", "beta"}},
      {"break and blanks at the end", {"alpha", brk, "", ""}, {"alpha"}},
      {"breaks between", {"alpha", brk, "", brk, "beta", brk, "gamma"}, {"alpha", "beta", "gamma"}},
  };
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.what);
    int pages = 0;
    const QString pdf = Print("page_breaks.pdf", {c.lines}, &pages);
    ASSERT_EQ(pages, static_cast<int>(c.pages.size()));
    EXPECT_EQ(txtest::PdfPageCount(pdf.toStdString()), pages);
    for (int p = 1; p <= pages; ++p) {
      const std::string text = txtest::PdfPageText(pdf.toStdString(), p);
      EXPECT_NE(text.find(c.pages[static_cast<std::size_t>(p - 1)]), std::string::npos) << "page " << p << ": " << text;
    }
  });
}

// An HTML text page prints rendered, under the page heading: its tags never show and "<P>"
// is a paragraph, not the sheet's highlight (no aqua text on navy bars).
TEST_F(PrintedTextTest, AnHtmlPagePrintsAsHtmlUnderTheHeading) {
  const std::vector<std::string> page = {"<HTML><body>", "<h1>Site notes</h1>",
                                         "<P>The first paragraph of the notes.</P>",
                                         "<p>A second <b>bold</b> paragraph.</p>", "</body></html>"};
  int pages = 0;
  const QString pdf = Print("html_page.pdf", {{"before"}, page}, &pages);
  ASSERT_EQ(pages, 2);
  const std::string text = txtest::PdfPageText(pdf.toStdString(), 2);
  for (const char* shown : {"Smith Engineers", "Site notes", "The first paragraph of the notes.", "A second bold paragraph."})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << " in " << text;
  for (const char* tag : {"<", "HTML", "body", "<P>", "</p>"}) EXPECT_EQ(text.find(tag), std::string::npos) << tag;
  // the heading above the page's text
  double headY = 0, textY = 0;
  for (const TWord& w : PageWords(pdf, 2)) {
    if (w.text == "Smith") headY = w.yMin;
    if (w.text == "Site") textY = w.yMin;
  }
  EXPECT_GT(textY, headY);
  // no navy or aqua anywhere on the page
  const QString png = PdfPath("html_page");
  txtest::PdfPagePicture(pdf.toStdString(), 2, png.toStdString(), 50);
  QImage image(png + ".png");
  ASSERT_FALSE(image.isNull());
  int coloured = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - c.blue()) > 80 || std::abs(c.green() - c.red()) > 80) ++coloured;
    }
  EXPECT_EQ(coloured, 0);
}

// Letters in the Symbol face print in the face of the text around them: a sans-serif sheet
// uses no serif font.
TEST_F(PrintedTextTest, SymbolLettersPrintInTheFaceOfTheirText) {
  int pages = 0;
  const QString pdf = Print("symbol_face.pdf", {{"<*>b<-> and K<\\>a</> taken as 1.0", "<*>l<->yy = 120 and <*>s<\\>c,g</>"}},
                            &pages);
  ASSERT_EQ(pages, 1);
  const std::string fonts = txtest::CommandOutput("pdffonts '" + pdf.toStdString() + "' 2>/dev/null");
  EXPECT_NE(fonts.find("LiberationSans"), std::string::npos) << fonts;
  EXPECT_EQ(fonts.find("Serif"), std::string::npos) << fonts;
  const std::string text = txtest::PdfText(pdf.toStdString());
  EXPECT_NE(text.find("\u03b2 and K"), std::string::npos) << text;
  EXPECT_NE(text.find("taken as 1.0"), std::string::npos) << text;
  EXPECT_NE(text.find("\u03bbyy = 120"), std::string::npos) << text;
}

// The load table's column headings in italics, each at its stop: a heading that would run
// into the one before it stands two blanks clear of it on paper, wider than the blank
// between the words of one heading, so "End x2", "R1comp" and "R2comp" read as columns.
TEST_F(PrintedTextTest, TableHeadingsStandClearOfEachOther) {
  int pages = 0;
  const QString pdf = Print("load_table_headings.pdf",
                            {{"!2,4,16,27,35,46,-61,-69",
                              "<I><!><!>Load name<!>Loading w1<!>Start x1<!>Loading w2<!>End x2<!>R1comp<!>R2comp",
                              "<!>U<!>D<!>floor dead<!>4<!>0<!>L<!>8.00<!>8.00"}},
                            &pages);
  ASSERT_EQ(pages, 1);
  std::vector<TWord> row;
  for (const TWord& w : PageWords(pdf, 1))
    if (w.text == "Load" || (!row.empty() && std::abs(w.yMin - row.front().yMin) < 1)) row.push_back(w);
  std::vector<std::string> texts;
  for (const TWord& w : row) texts.push_back(w.text);
  ASSERT_EQ(texts, (std::vector<std::string>{"Load", "name", "Loading", "w1", "Start", "x1", "Loading", "w2", "End", "x2",
                                             "R1comp", "R2comp"}));
  // the blank inside a heading ("Load name"), and the gaps between headings
  const double blank = row[1].xMin - row[0].xMax;
  for (std::size_t k : {2u, 4u, 6u, 8u, 10u, 11u})
    EXPECT_GT(row[k].xMin - row[k - 1].xMax, 1.5 * blank) << row[k - 1].text << " / " << row[k].text;
}

namespace {

std::string Squeezed(const std::string& s) {
  std::string t;
  for (char c : s)
    if (!std::isspace(static_cast<unsigned char>(c))) t += c;
  return t;
}

}  // namespace

// Text that has to stand whole on paper, one case a row: each prints on the pages it should,
// every one of its characters is found in the page's text (the breaks the printing makes
// taken out), and the reader's own check fails any word outside the printable area or over
// another on every page read.
TEST_F(PrintedTextTest, LongTextPrintsWholeWithinThePage) {
  const std::string url =
      "https://docs.example.co.uk/projects/2026/GA-101-first-floor-steelwork-revision-C-issued-for-construction.pdf";
  std::string letters;
  for (int i = 0; i < 500; ++i) letters += static_cast<char>('a' + i % 26);
  const std::string dashes(160, '-');
  std::string preLine;
  for (int i = 0; i < 15; ++i) preLine += "col" + std::to_string(i) + "=12.5|";  // 150 characters
  const std::string title = "Refurbishment and extension of the existing three storey office building at 12 High "
                            "Street, phase two structural alterations";
  const std::string brk = "\x1F\xC3\xBE";
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> sheets;
    std::string jobTitle;  // the heading's job field ("%2")
    int pages;
    std::vector<std::string> whole;  // found whole, blanks and line ends taken out
  };
  const Case cases[] = {
      {"a link in a wrapped note",
       {{"<@>Steel to be as shown on " + url + " and checked on site."}},
       "",
       1,
       {url, "andcheckedonsite."}},
      {"a 500-letter word in a wrapped note", {{"<@>Before " + letters + " after"}}, "", 1, {letters, "after"}},
      {"a 160-dash rule in a wrapped note", {{"<@>" + dashes, "next"}}, "", 1, {dashes + "next"}},
      {"a 500-letter word in an unwrapped line", {{letters}}, "", 1, {letters}},
      {"a job title longer than its cell", {{"body"}}, title, 1, {Squeezed(title)}},
      {"a preformatted HTML line of 150 characters",
       {{"<HTML><body>", "<pre>" + preLine + "</pre>", "<p>after</p>", "</body></html>"}},
       "",
       1,
       {preLine, "after"}},
      {"a sheet that is only a page break", {{"alpha"}, {brk}}, "", 1, {"alpha"}},
  };
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.what);
    TSheetPrintSetup setup = PrintSetup();
    if (!c.jobTitle.empty()) setup.values.fields[1] = c.jobTitle;
    const QString pdf = PdfPath("long_text.pdf");
    std::string error;
    int pages = 0;
    ASSERT_TRUE(PrintSheetsToPdf(pdf, c.sheets, {}, setup, error, &pages)) << error;
    EXPECT_EQ(pages, c.pages);
    EXPECT_EQ(txtest::PdfPageCount(pdf.toStdString()), c.pages);
    // the words as printed (the plain text tool would take a dash at a row's end for a hyphen)
    std::string text;
    for (int p = 1; p <= c.pages; ++p)
      for (const TWord& w : PageWords(pdf, p)) text += w.text;
    for (const std::string& w : c.whole) EXPECT_NE(text.find(w), std::string::npos) << w << "\nin " << text;
  });
}

namespace {

// A picture held in an HTML page: width by height pixels of one grey.
std::string DataPicture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(90, 90, 90));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return "data:image/png;base64," + png.toBase64().toStdString();
}

// The height of a word's box on page 1 (0 when not printed).
double WordHeight(const QString& pdf, int page, const std::string& word) {
  for (const TWord& w : PageWords(pdf, page))
    if (w.text == word) return w.yMax - w.yMin;
  return 0;
}

}  // namespace

// A picture wider than the page in an HTML page prints at the page's width: the page's text
// keeps its size (as without the picture) and the picture stays within the margins.
TEST_F(PrintedTextTest, AWidePictureInAnHtmlPageLeavesItsTextFullSize) {
  const std::vector<std::string> plain = {"<HTML><body>", "<p>Bearing details of the beam</p>", "</body></html>"};
  std::vector<std::string> pictured = plain;
  pictured.insert(pictured.begin() + 2, "<p><img src=\"" + DataPicture(1600, 200) + "\"></p>");
  const QString without = Print("html_no_picture.pdf", {plain});
  const QString with = Print("html_wide_picture.pdf", {pictured});
  const double full = WordHeight(without, 1, "Bearing");
  ASSERT_GT(full, 0);
  EXPECT_NEAR(WordHeight(with, 1, "Bearing"), full, 0.1 * full);
  // the picture's grey spans the text's width, not past it: at 72 dpi a point a pixel
  const QString png = PdfPath("html_wide_picture");
  ASSERT_TRUE(txtest::PdfPagePicture(with.toStdString(), 1, png.toStdString(), 72));
  const QImage image(png + ".png");
  ASSERT_FALSE(image.isNull());
  int leftmost = image.width(), rightmost = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == QColor(90, 90, 90)) leftmost = std::min(leftmost, x), rightmost = std::max(rightmost, x);
  ASSERT_GE(rightmost, 0) << "the picture is not printed";
  EXPECT_GE(leftmost, static_cast<int>(kMargin) - 1);
  EXPECT_LE(rightmost, static_cast<int>(kPageW - kMargin) + 1);
  EXPECT_GT(rightmost - leftmost, 0.9 * (kPageW - 2 * kMargin));
}

// A picture of 25 Mpx (10,000 x 2,500, the most a page's picture may have) that an HTML page
// asks to be 200 pixels wide: a screen's pixels are 96 to the inch, so it prints 200 / 96
// inches wide, 150 points, and on the PDF's 600 pixels to the inch 1,250 x 313 device pixels.
// It is decoded at no more than those (whole it would be 25,000,000) and embedded so; on the
// page its grey is 150 points wide and 37.5 high.
TEST_F(PrintedTextTest, APictureInAnHtmlPageIsDecodedAtTheSizeItPrints) {
  const std::vector<std::string> page = {"<HTML><body>", "<p>Site plan</p>",
                                         "<p><img width=200 src=\"" + DataPicture(10000, 2500) + "\"></p>",
                                         "</body></html>"};
  ForgetDecodedPictures();
  ResetDecodedPicturePeak();
  const QString pdf = Print("html_large_picture.pdf", {page});
  EXPECT_GT(DecodedPicturePeak(), 0);
  EXPECT_LE(DecodedPicturePeak() / 4, 1251LL * 314);
  const std::string list = txtest::CommandOutput("pdfimages -list '" + pdf.toStdString() + "' 2>/dev/null");
  EXPECT_NE(list.find(" image    1250   313 "), std::string::npos) << list;
  const QString png = PdfPath("html_large_picture");
  ASSERT_TRUE(txtest::PdfPagePicture(pdf.toStdString(), 1, png.toStdString(), 72));
  const QImage image(png + ".png");
  ASSERT_FALSE(image.isNull());
  // the picture's grey: the rows and columns with ten grey pixels or more (a letter's edge
  // may have a pixel of the same grey)
  std::vector<int> rows(static_cast<std::size_t>(image.height())), columns(static_cast<std::size_t>(image.width()));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == QColor(90, 90, 90)) ++rows[static_cast<std::size_t>(y)], ++columns[static_cast<std::size_t>(x)];
  QRect grey;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (rows[static_cast<std::size_t>(y)] >= 10 && columns[static_cast<std::size_t>(x)] >= 10) grey |= QRect(x, y, 1, 1);
  ASSERT_FALSE(grey.isEmpty()) << "the picture is not printed";
  EXPECT_NEAR(grey.width(), 150, 2);
  EXPECT_NEAR(grey.height(), 37.5, 2);
}

// Heading fields of 250 characters wrap in their cells at a readable size: every word of
// the heading at least three quarters as high as the fields' font (10 points; the heading's
// smallest font is 8), the fields printed whole, and the sheet below the heading.
TEST_F(PrintedTextTest, LongHeadingFieldsWrapAtAReadableSize) {
  std::string address = "Unit 4, ";
  while (address.size() < 250) address += "Riverside Industrial Estate, Mill Lane, ";
  address.resize(250);
  std::string job = "Refurbishment ";
  while (job.size() < 250) job += "and extension of the existing office building ";
  job.resize(250);
  TSheetPrintSetup setup = PrintSetup();
  setup.values.fields[0] = address;
  setup.values.fields[1] = job;
  const QString pdf = PdfPath("long_heading_fields.pdf");
  std::string error;
  int pages = 0;
  ASSERT_TRUE(PrintSheetsToPdf(pdf, {{"Body of the sheet"}}, {}, setup, error, &pages)) << error;
  ASSERT_EQ(pages, 1);
  const TSheetPrintSetup plainSetup = PrintSetup();
  const QString plain = PdfPath("short_heading_fields.pdf");
  ASSERT_TRUE(PrintSheetsToPdf(plain, {{"Body of the sheet"}}, {}, plainSetup, error)) << error;
  const double normal = WordHeight(plain, 1, "Site:");  // the fields' cell font
  ASSERT_GT(normal, 0);
  std::string text;
  double body = 0;
  for (const TWord& w : PageWords(pdf, 1)) {
    if (w.text == "Body") body = w.yMin;
    text += w.text;
  }
  for (const TWord& w : PageWords(pdf, 1)) {
    if (w.yMax < body) {
      EXPECT_GE(w.yMax - w.yMin, 0.74 * normal) << w.text;
    }
  }
  EXPECT_NE(text.find(Squeezed(address)), std::string::npos) << text;
  EXPECT_NE(text.find(Squeezed(job)), std::string::npos) << text;
  txtest::PdfPagePicture(pdf.toStdString(), 1, PdfPath("long_heading_fields").toStdString(), 80);
}

namespace {

// HTML tables asked to be wider than the page, one form a row.
struct WideTable {
  const char* name;
  std::string html;
};

const WideTable kWideTables[] = {
    {"table_width", "<table width=\"2000\" border=\"1\"><tr><td>Span</td><td>Dead load</td><td>Live load</td></tr></table>"},
    {"column_widths",
     "<table border=\"1\"><tr><td width=\"900\">Padstone under the beam end</td><td width=\"900\">Bearing "
     "length</td></tr></table>"},
    {"both",
     "<table width=\"3000\" border=\"1\"><tr><td width=\"1500\">Reaction</td><td width=\"1500\">Masonry "
     "strength</td></tr></table>"},
};

class WideHtmlTableTest : public PrintedTextTest, public ::testing::WithParamInterface<const WideTable*> {};

}  // namespace

// A table asked to be wider than the page in an HTML page takes the page's width and wraps its
// cells: the page's text keeps its size (as without the table), and every word of the table
// prints whole within the margins with ink under it (the page check of every print test).
TEST_P(WideHtmlTableTest, TheTextKeepsItsSize) {
  const WideTable& t = *GetParam();
  const std::vector<std::string> plain = {"<HTML><body>", "<p>Bearing details of the beam</p>", "</body></html>"};
  std::vector<std::string> tabled = plain;
  tabled.insert(tabled.begin() + 2, t.html);
  // Each case its own files: the cases may run at once, in processes of their own.
  const QString without = Print((std::string("html_no_table_") + t.name + ".pdf").c_str(), {plain});
  const QString with = Print((std::string("html_wide_") + t.name + ".pdf").c_str(), {tabled});
  const double full = WordHeight(without, 1, "Bearing");
  ASSERT_GT(full, 0);
  EXPECT_NEAR(WordHeight(with, 1, "Bearing"), full, 0.1 * full);
  int cells = 0;
  for (const TWord& w : PageWords(with, 1)) {
    if (w.text == "Span" || w.text == "Padstone" || w.text == "Reaction" || w.text == "strength" || w.text == "length" ||
        w.text == "Live") {
      ++cells;
      EXPECT_NEAR(w.yMax - w.yMin, full, 0.1 * full) << w.text;
    }
    EXPECT_LE(w.xMax, kPageW - kMargin + 0.5) << w.text << " runs past the right margin";
    EXPECT_GE(w.xMin, kMargin - 0.5) << w.text;
  }
  EXPECT_GE(cells, 2);
  txtest::PdfPagePicture(with.toStdString(), 1, PdfPath((std::string("html_wide_") + t.name).c_str()).toStdString(), 60);
}

INSTANTIATE_TEST_SUITE_P(Forms, WideHtmlTableTest, ::testing::ValuesIn([] {
                           std::vector<const WideTable*> v;
                           for (const WideTable& t : kWideTables) v.push_back(&t);
                           return v;
                         }()),
                         [](const ::testing::TestParamInfo<const WideTable*>& info) { return std::string(info.param->name); });
