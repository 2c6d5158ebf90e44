// HTML pages made here of what the toolkit's rich text is built of (tables nested in tables
// with padding, spacing and borders, lists with indents, long paragraphs, pictures with
// sizes, style sheets with classes), each a text page of a project received from someone else
// that project_probe opens and prints as the program does, in a child process under the
// hostile table's limits of time and memory. Whatever the page costs the layout, it opens,
// prints and closes: laid out, or stopped and printed as the notice with its text. The pages
// of the three shapes the layout once took minutes over print laid out, each page once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <random>
#include <string>
#include <vector>

#include "CommandOutput.h"
#include "HostileProjects.h"
#include "LimitedRun.h"
#include "PdfPages.h"
#include "ProbeRun.h"

namespace fs = std::filesystem;

namespace {

// The hostile table's limits (tests/e2e/HostileProjectsTest.cpp).
constexpr unsigned long long kAddressLimit = 3ull << 30;
constexpr int kSecondsLimit = 240;
// The processor seconds a page's layout may take here: enough for every page below that
// is laid out, few enough that a page stopped costs the run seconds.
constexpr const char* kPageSeconds = "TX_PAGE_SECONDS=5";

struct GeneratedPage {
  std::string name;
  std::string html;
  std::string first, last;  // words the printed page holds, laid out or not
  bool laidOut = false;     // printed laid out, not as the notice
  // its first and last pages checked on the paper as well (a page scaled down to fit its
  // wide tables prints type too small for the check's resolution)
  bool onPaper = false;
};

std::string Words(int count, const std::string& word) {
  std::string s;
  s.reserve(static_cast<std::size_t>(count) * (word.size() + 1));
  for (int i = 0; i < count; ++i) s += word + " ";
  return s;
}

// A random page of the seed: a style sheet of classes, then blocks of every kind, some held
// in the others.
class PageMaker {
 public:
  explicit PageMaker(std::uint32_t seed) : random_(seed) {}

  std::string Page(const std::string& first, const std::string& last) {
    std::string style = "<head><style>";
    for (int k = 0; k < 4; ++k)
      style += ".c" + std::to_string(k) + " { font-size: " + std::to_string(6 + Next(40)) + "pt; margin: " +
               std::to_string(Next(100)) + "px; padding: " + std::to_string(Next(100)) + "px; letter-spacing: " +
               std::to_string(Next(20)) + "px }";
    style += "</style></head>";
    std::string body = "<p>" + first + "</p>";
    const int blocks = 1 + Next(6);
    for (int b = 0; b < blocks; ++b) body += Block(0);
    return "<html>" + style + "<body>" + body + "<p>" + last + "</p></body></html>";
  }

 private:
  int Next(int below) { return static_cast<int>(random_() % static_cast<std::uint32_t>(below)); }
  std::string Class() { return " class='c" + std::to_string(Next(4)) + "'"; }

  std::string Block(int depth) {
    switch (Next(depth >= 4 ? 3 : 5)) {
      case 0:
        return "<p" + Class() + ">" + Words(1 + Next(800), "word") + "</p>";
      case 1:
        return Picture();
      case 2: {
        std::string list = "<ul style='-qt-list-indent:" + std::to_string(1 + Next(48)) + "'>";
        for (int i = 0, n = 1 + Next(40); i < n; ++i) list += "<li" + Class() + ">" + Words(1 + Next(30), "item") + "</li>";
        return list + "</ul>";
      }
      default: {
        std::string table = "<table cellpadding=" + std::to_string(Next(101)) + " cellspacing=" +
                            std::to_string(Next(101)) + " border=" + std::to_string(Next(101)) + ">";
        const int rows = 1 + Next(4), columns = 1 + Next(4);
        for (int r = 0; r < rows; ++r) {
          table += "<tr>";
          for (int c = 0; c < columns; ++c) table += "<td" + Class() + ">" + Block(depth + 1) + "</td>";
          table += "</tr>";
        }
        return table + "</table>";
      }
    }
  }

  std::string Picture() {
    static const std::string png = QByteArray::fromStdString(txtest::PngOf(4, 3)).toBase64().toStdString();
    return "<img src='data:image/png;base64," + png + "' width=" + std::to_string(1 + Next(3000)) + " height=" +
           std::to_string(1 + Next(3000)) + ">";
  }

  std::mt19937 random_;
};

std::vector<GeneratedPage> Pages() {
  std::vector<GeneratedPage> pages;
  // A table of padding, spacing and border 100 eight deep around 8,000 one-letter words.
  pages.push_back({"tables_eight_deep_around_8000_words",
                   "<html><body><p>Nested</p>" +
                       txtest::Repeat("<table cellpadding=100 cellspacing=100 border=100><tr><td>", 8) +
                       Words(8000, "x") + txtest::Repeat("</td></tr></table>", 8) + "<p>Below</p></body></html>",
                   "Nested", "Below", true, false});
  // A paragraph of 1.2 MB.
  pages.push_back({"a_paragraph_of_1_2_MB",
                   "<html><body><p>Opening " + Words(240000, "long") + "</p><p>Closing</p></body></html>", "Opening",
                   "Closing", true, true});
  // A list of indent 48 around 900,000 words (1.8 MB).
  pages.push_back({"a_list_of_indent_48_around_900000_words",
                   "<html><body><p>Listed</p><ul style='-qt-list-indent:48'><li>" + Words(900000, "i") +
                       "</li></ul><p>Unlisted</p></body></html>",
                   "Listed", "Unlisted", false, false});
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    const std::string first = "Seed" + std::to_string(seed) + "first", last = "Seed" + std::to_string(seed) + "last";
    pages.push_back({"seed_" + std::to_string(seed), PageMaker(seed).Page(first, last), first, last, false, false});
  }
  return pages;
}

class GeneratedHtmlPages : public ::testing::TestWithParam<GeneratedPage> {
 protected:
  static fs::path Root() { return fs::temp_directory_path() / ("tx_generated_pages_" + std::to_string(::getpid())); }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(Root(), ec);
  }
};

TEST_P(GeneratedHtmlPages, OpenAndPrintWithinTheLimits) {
  ASSERT_EQ(std::system("command -v pdftotext >/dev/null 2>&1"), 0) << "poppler-utils is needed (tools/ensure-deps)";
  const GeneratedPage& page = GetParam();
  const fs::path dir = Root() / page.name;
  fs::create_directories(dir / "out");
  std::vector<std::string> lines = txtest::ProjectHeader("total");
  for (const std::string& l : txtest::HtmlPage(1, page.html)) lines.push_back(l);
  lines.push_back("-");
  txtest::WriteProject(dir / "page.txv", lines);
  const std::string errors = (dir / "probe.stderr").string();
  const txtest::LimitedRunResult r =
      txtest::RunLimited(TX_PROJECT_PROBE, {"--pdf", "--project-pdf", (dir / "page.txv").string(), (dir / "out").string()},
                         errors, kAddressLimit, kSecondsLimit, {"QT_QPA_PLATFORM=offscreen", kPageSeconds});
  const std::string said = txtest::ReadText(errors);
  ASSERT_TRUE(r.finished) << "still running after " << kSecondsLimit << " s";
  ASSERT_EQ(r.signal, 0) << said.substr(0, 2000);
  EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 1) << said.substr(0, 2000);
  const fs::path pdf = dir / "out" / "project.pdf";
  ASSERT_TRUE(fs::exists(pdf)) << said.substr(0, 2000);
  const std::string text = txtest::PdfTextUnchecked(pdf);
  EXPECT_NE(text.find(page.first), std::string::npos) << text.substr(0, 2000);
  EXPECT_NE(text.find(page.last), std::string::npos) << text.substr(0, 2000);
  EXPECT_EQ(said.find("bad_alloc"), std::string::npos) << said.substr(0, 2000);
  if (page.laidOut) {
    EXPECT_EQ(text.find("not laid out"), std::string::npos) << text.substr(0, 2000);
  }
  if (page.onPaper) {
    // its first page and its last: each word inside the paper, with ink under it
    txtest::ExpectPdfPageLaidOut(pdf, 1);
    txtest::ExpectPdfPageLaidOut(pdf, txtest::PdfPageCount(pdf));
  }
}

INSTANTIATE_TEST_SUITE_P(Received, GeneratedHtmlPages, ::testing::ValuesIn(Pages()),
                         [](const auto& info) { return info.param.name; });

}  // namespace

namespace {

// Pages of words each printed once (u00001, u00002 ...), built so that lines stand at the cuts
// between printed pages: paragraphs of sizes from 9 to 24 points, headings, lists and tables of
// padded cells with lines of two sizes, under a space above that grows in steps of three pixels
// from one page to the next (six pages), so that the cut falls across every kind of line at some step; and
// paragraphs and lists after a table, which the layout once left without lines when the page's
// tables were fitted to the paper after it had been laid out.
class CutPages {
 public:
  std::string Page(int step) {
    std::string html = "<html><head><style>.a { font-size: 9pt } .b { font-size: 18pt } .c { font-size: 11pt; margin: 7px } "
                       ".d { font-size: 24pt }</style></head><body><p style='margin-top: " +
                       std::to_string(3 * step) + "px'>" + Words(4) + "</p>";
    for (int k = 0; k < 5; ++k) {
      // cells wider than the page unwrapped: the table is fitted to the paper
      html += "<table border='1' cellpadding='" + std::to_string(k % 9) + "'><tr><td>" + Words(12 + k % 7) +
              "</td><td class='b'>" + Words(14 + k % 5) + "</td></tr><tr><td>" + Words(3) + "</td><td>" + Words(16) +
              "</td></tr></table>";
      html += "<h2>" + Words(3) + "</h2><p class='b'>" + Words(30) + "</p>";
      for (int l = 0; l < 2; ++l) {
        html += "<ul>";
        for (int i = 0; i < 4; ++i) html += "<li>" + Words(3 + (i * 5 + k) % 12) + "</li>";
        html += "</ul>";
      }
      html += "<p class='d'>" + Words(12 + k % 9) + "</p><p class='a'>" + Words(20 + k) + "</p><p class='c'>" +
              Words(14) + "</p><p>" + Words(25) + "</p>";
    }
    return html + "</body></html>";
  }
  int Count() const { return next_ - 1; }

 private:
  std::string Words(int count) {
    std::string s;
    for (int i = 0; i < count; ++i) {
      const std::string n = std::to_string(next_++);
      s += "u" + std::string(5 - std::min<std::size_t>(n.size(), 5), '0') + n + " ";
    }
    return s;
  }
  int next_ = 1;
};

// The pages printed as Print Project prints them at 14 points on Letter landscape (the PDF
// button and the printer): every word of them once in the whole PDF, within the page's body
// (below the page heading, above the foot margin), its ink whole (checked on every page).
TEST(HtmlPageCuts, EveryLinePrintsOnceWhollyInsideTheBodyOfOnePage) {
  if (!txtest::PdfToolsPresent()) return;
  CutPages maker;
  std::vector<std::string> lines = txtest::ProjectHeader("total");
  for (int step = 0; step < 6; ++step)
    for (const std::string& l : txtest::HtmlPage(step + 1, maker.Page(step))) lines.push_back(l);
  lines.push_back("-");
  const fs::path dir = fs::temp_directory_path() / ("tx_html_cuts_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  txtest::WriteProject(dir / "cuts.txv", lines);
  for (const char* way : {"", " --printer"}) {
    SCOPED_TRACE(*way ? "through the printer" : "through the PDF button");
    const fs::path out = dir / (*way ? "printer" : "pdf");
    ASSERT_EQ(txtest::RunProbe(dir / "cuts.txv", out, std::string("--pdf --project-pdf --sheet-font=14 --paper=Letter-landscape") + way), 0)
        << txtest::ReadText(fs::path(out.string() + ".stderr"));
    const fs::path pdf = out / "project.pdf";
    std::vector<int> seen(static_cast<std::size_t>(maker.Count()) + 1, 0);
    for (int p = 1, pages = txtest::PdfPageCount(pdf); p <= pages; ++p) {
      const txtest::PdfPage page = txtest::ReadPdfPage(pdf, p);
      // the body starts below the heading's last row (the one saying when the page was printed)
      double bodyTop = 0;
      for (const txtest::PdfWord& w : page.words)
        if (w.text == "Printed") bodyTop = w.yMax;
      for (const txtest::PdfWord& w : txtest::PdfPageWords(pdf, p)) {
        if (w.text.size() != 6 || w.text[0] != 'u') continue;
        const int n = std::atoi(w.text.c_str() + 1);
        if (n < 1 || n > maker.Count()) continue;
        ++seen[static_cast<std::size_t>(n)];
        EXPECT_TRUE(w.yMin >= bodyTop && w.yMax <= page.height - 36.5)
            << "\"" << w.text << "\" on page " << p << " at " << w.yMin << ".." << w.yMax << " is not within the body "
            << bodyTop << ".." << page.height - 36;
      }
    }
    int missing = 0, twice = 0;
    for (int n = 1; n <= maker.Count(); ++n) {
      const int times = seen[static_cast<std::size_t>(n)];
      if (times == 0 && ++missing <= 5) ADD_FAILURE() << "u" << std::setw(5) << std::setfill('0') << n << " is not printed";
      if (times > 1 && ++twice <= 5) ADD_FAILURE() << "u" << std::setw(5) << std::setfill('0') << n << " is printed " << times << " times";
    }
    EXPECT_EQ(missing, 0) << "of " << maker.Count() << " words";
    EXPECT_EQ(twice, 0) << "of " << maker.Count() << " words";
  }
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
