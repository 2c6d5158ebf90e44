// What the layout's own parser builds from an HTML page, checked before anything lays it
// out. The oracle is the built document itself, walked here: however a page is spelt, the
// document that goes to the layout holds no tables nested deeper than the limit, no more
// cells than the limit, and no length, font or picture size past its bound; a page that
// would is the notice. The documents here are never laid out, so a fault shows as a failed
// expectation rather than a hang.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "sheets/gui/HtmlPageDocument.h"
#include "sheets/print/HtmlPageLimits.h"

namespace {

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The deepest nesting of frames (a table is one) and the cells of all tables, counted on
// the document.
struct TBuilt {
  int deepest = 0;
  double cells = 0;
  double widestLength = 0;
};

TBuilt Walked(const QTextDocument& doc) {
  TBuilt b;
  std::vector<std::pair<QTextFrame*, int>> frames{{doc.rootFrame(), 0}};
  while (!frames.empty()) {
    const auto [frame, depth] = frames.back();
    frames.pop_back();
    b.deepest = std::max(b.deepest, depth);
    if (const auto* table = qobject_cast<QTextTable*>(frame)) {
      b.cells += double(table->rows()) * table->columns();
      b.widestLength = std::max({b.widestLength, table->format().cellPadding(), table->format().cellSpacing(),
                                 table->format().border()});
    }
    for (QTextFrame* child : frame->childFrames()) frames.emplace_back(child, depth + 1);
  }
  return b;
}

bool IsNotice(const QTextDocument& doc) { return doc.toPlainText().contains(QStringLiteral("This page is not laid out")); }

struct DocCase {
  const char* name;
  std::string html;
  bool notice;  // the page becomes the notice
};

void PrintTo(const DocCase& c, std::ostream* os) { *os << c.name; }

class HtmlPageDocumentLimits : public ::testing::TestWithParam<DocCase> {};

TEST_P(HtmlPageDocumentLimits, TheBuiltDocumentKeepsWithinTheBoundsOrIsTheNotice) {
  const DocCase& c = GetParam();
  THtmlPageDocument doc;
  SetUpHtmlPageDocument(doc);
  SetHtmlPageLines(doc, {c.html});
  const TBuilt b = Walked(doc);
  const THtmlPageLimits limits;
  EXPECT_LE(b.deepest, limits.maxTableDepth);
  EXPECT_LE(b.cells, double(limits.maxCells));
  EXPECT_LE(b.widestLength, limits.maxLength);
  EXPECT_EQ(IsNotice(doc), c.notice) << doc.toPlainText().left(300).toStdString();
}

const std::string kTallPicture =
    "<img src='data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==' ";

INSTANTIATE_TEST_SUITE_P(
    Pages, HtmlPageDocumentLimits,
    ::testing::Values(
        DocCase{"an ordinary page", "<html><body><h1>Beam</h1><table border=1><tr><td>a<td>b</table></body></html>",
                false},
        DocCase{"3000 tables behind a stray quote", "<html><p x'>" + Repeat("<table><tr><td>", 3000), true},
        DocCase{"3000 tables behind a blank after <", "<html>" + Repeat("< table><tr><td>", 3000), false},
        DocCase{"3000 tables behind an entity in the name", "<html>" + Repeat("<t&#97;ble><tr><td>", 3000), false},
        DocCase{"cellpadding 2000000000", "<table cellpadding=2000000000><tr><td>x</table>", false},
        DocCase{"300 rows of colspan 20000", "<table>" + Repeat("<tr><td colspan=20000>x</td></tr>", 300), false},
        DocCase{"a CSS margin of a billion pixels", "<p style='margin-left: 1000000000px'>x</p>", true},
        DocCase{"a CSS font of a million pixels", "<p style='font-size: 1000000px'>x</p>", true},
        DocCase{"a CSS font of a million points", "<p style='font-size: 1000000pt'>x</p>", true},
        DocCase{"a CSS text indent of a billion pixels", "<p style='text-indent: 1000000000px'>x</p>", true},
        DocCase{"a style sheet's cell padding", "<style>td { padding: 900000000px }</style><table><tr><td>x</table>",
                true},
        DocCase{"a picture asked 3,000,000 pixels tall", kTallPicture + "height=3000000>", false}));

// Markup made of fragments that readers take differently (quotes where names go, blanks
// and entities in tag names, unclosed tags, spans past every bound), read by the rewriter
// and the layout's parser: whatever the mix, the built document keeps within the bounds.
TEST(HtmlPageDocumentLimitsMixed, NoMixOfFragmentsBuildsPastTheBounds) {
  const std::vector<std::string> fragments = {
      "<table>", "<tr>", "<td>", "</td>", "</table>", "< table>", "<t&#97;ble>", "<p x'>", "<p \"q\">", "'", "\"",
      "<td colspan=20000>", "<td rowspan=9999>", "<table cellpadding=2000000000>", "<div>", "</div>", "<!--", "-->",
      "<style>", "</style>", "<b>", "text", " ", "<", ">", "<table/>", "</", "<td style='padding:9e9px'>"};
  std::mt19937 random(20261215);
  std::uniform_int_distribution<std::size_t> pick(0, fragments.size() - 1);
  const THtmlPageLimits limits;
  for (int round = 0; round < 60; ++round) {
    std::string html;
    for (int k = 0; k < 400; ++k) html += fragments[pick(random)];
    THtmlPageDocument doc;
    SetUpHtmlPageDocument(doc);
    SetHtmlPageLines(doc, {html});
    const TBuilt b = Walked(doc);
    EXPECT_LE(b.deepest, limits.maxTableDepth) << html;
    EXPECT_LE(b.cells, double(limits.maxCells)) << html;
    EXPECT_LE(b.widestLength, limits.maxLength) << html;
  }
}

// The cost of a page's layout is worked out before the layout runs; its oracle is the
// layout itself. Pages of random paragraphs, type sizes, letter and word spacing, margins,
// paddings, tables and pictures, small enough to lay out here, are laid out on the text
// width the cost assumes: the height they take is never more than twice the height worked
// out (so that a page within the budget lays out within twice it), and every step of the
// layout (a line laid out) is counted.
TEST(HtmlPageLayoutCost, TheHeightWorkedOutHoldsTheHeightLaidOut) {
  std::mt19937 random(20261216);
  auto any = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  for (int round = 0; round < 40; ++round) {
    std::string css = "font-size: " + std::to_string(any(6, 400)) + "pt; letter-spacing: " +
                      std::to_string(any(0, 3) == 0 ? any(0, 3000) : 0) + "px; word-spacing: " +
                      std::to_string(any(0, 3) == 0 ? any(0, 3000) : 0) + "px; margin-top: " +
                      std::to_string(any(0, 3000)) + "px; padding: " + std::to_string(any(0, 100)) + "px";
    std::string body;
    const int blocks = any(1, 12);
    for (int b = 0; b < blocks; ++b) {
      switch (any(0, 3)) {
        case 0: body += "<p>" + Repeat("word ", any(1, 60)) + "</p>"; break;
        case 1: body += "<ul><li>" + Repeat("listed ", any(1, 30)) + "</li></ul>"; break;
        case 2:
          body += "<table cellpadding=" + std::to_string(any(0, 100)) + ">" +
                  Repeat("<tr>" + Repeat("<td>" + Repeat("cell ", any(1, 8)) + "</td>", any(1, 6)) + "</tr>", any(1, 8)) +
                  "</table>";
          break;
        default:
          body += "<p>" + kTallPicture + "width=" + std::to_string(any(1, 3000)) + " height=" +
                  std::to_string(any(1, 3000)) + "></p>";
      }
    }
    const std::string html = "<html><head><style>p, td, li { " + css + " }</style></head><body>" + body + "</body></html>";
    THtmlPageDocument doc;
    SetUpHtmlPageDocument(doc);
    std::string over;
    doc.setHtml(QString::fromStdString(HtmlPageRewritten(html, &over)));
    ASSERT_EQ(over, "") << html;
    const THtmlLayoutCost cost = HtmlDocumentLayoutCost(doc);
    doc.setTextWidth(HtmlLayoutCostWidth());
    const double laidOut = doc.size().height();
    int lines = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) lines += std::max(1, block.lineCount());
    EXPECT_LE(laidOut, 2 * cost.pixels + 100) << html;
    EXPECT_LE(lines, 2 * cost.steps + 10) << html;
  }
}

// A long page of notes (1.3 MB: 15,000 paragraphs, headings and a table of 2,000 rows) is well
// within the budget and laid out; the page of 3,000 paragraphs each 3000 pixels below the
// last is stopped before its layout, and its text is kept after the notice.
TEST(HtmlPageLayoutCost, ALongPageOfNotesPassesAndAPageOfHugeMarginsIsStopped) {
  const std::string notes =
      "<html><body>" + Repeat("<h2>Beam</h2><p>" + Repeat("The joists bear on the wall plate. ", 2) + "</p>", 7500) +
      "<table>" + Repeat("<tr><td>R1</td><td>12.5 kN</td></tr>", 2000) + "</table></body></html>";
  THtmlPageDocument doc;
  SetUpHtmlPageDocument(doc);
  SetHtmlPageLines(doc, {notes});
  EXPECT_FALSE(IsNotice(doc));
  const std::string spaced =
      "<html><body>" + Repeat("<p style='margin-top:3000px'>Spaced</p>", 3000) + "</body></html>";
  THtmlPageDocument stopped;
  SetUpHtmlPageDocument(stopped);
  SetHtmlPageLines(stopped, {spaced});
  ASSERT_TRUE(IsNotice(stopped));
  const QString text = stopped.toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("pixels tall"))) << text.left(300).toStdString();
  EXPECT_EQ(text.count(QStringLiteral("Spaced")), 3000);
}

}  // namespace
