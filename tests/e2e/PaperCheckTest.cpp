// The paper check: projects printed as the user prints them (Print Project, through the PDF
// button or through the printer) at every sheet font size and every paper the settings offer,
// and read back from the PDF alone: the text layer (pdftotext) and the ink of the page
// rendered on its own (pdftoppm). On every page no word lies off the printable area, no two
// words print over each other, every word has ink under it whole; every line of the sheets
// that prints as plain text stands whole and in order in the pages' text; the pages are of the
// paper chosen; the text of an HTML page keeps a readable size and no word of it is broken.
// Every word on paper is of a size that can be read (its box in the text layer and the
// height of its ink), the page heading's words stand whole, and a page holds something of the
// sheet (a heading that took the whole page would print page after page of it alone).
// The projects: the sample, every project of the tests' and data folders, and a stress
// project (long labels, a site address of two rows, tab stops set by the text and stops past
// the right edge with powers after them, every member kind with many loads, HTML with pictures
// side by side, wide tables and a table of eighty columns). Sheet fonts from 6 to 72 points,
// heading fonts to 72 points, the smallest and largest margins, the line spacing and blank line
// at the ends of their settings: each setting is tried once or twice among the papers and both
// ways of printing, not in every combination, so that the check stays within minutes.
#include <gtest/gtest.h>
#include "support/PngBase64.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PdfPages.h"
#include "ProbeRun.h"
#include "TestEnvironment.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(TX_SOURCE_DIR);

// A paper of the settings: its name for the probe and its size in points.
struct Paper {
  const char* option;
  double width, height;
};
constexpr Paper kA4{"A4", 595.28, 841.89};
constexpr Paper kA4Landscape{"A4-landscape", 841.89, 595.28};
constexpr Paper kLetter{"Letter", 612, 792};
constexpr Paper kLetterLandscape{"Letter-landscape", 792, 612};

struct PaperRun {
  const char* name;
  const char* project;  // "sample", "stress", or a project file under the source folder
  int sheetFont;        // points of the Normal sheet font
  int headingFont;      // points of the page heading's fonts (0: the template's)
  Paper paper;
  bool printer;         // through the printer, else the PDF button
  int margins = 0;      // the page's and the heading's margins in hundredths of an inch (0: half an inch)
  int lineSpace = 0;    // line spacing in per cent (0: the settings')
  int blankLine = -1;   // blank line in per cent (-1: the settings')
};

void PrintTo(const PaperRun& r, std::ostream* os) { *os << r.name; }

std::string PngBase64(int w, int h, unsigned colour) { return txtest::PngBase64(w, h, QColor(colour)); }

// The words an HTML page of the stress project must print whole (and nowhere broken).
std::vector<std::string> HtmlWords() {
  std::vector<std::string> words;
  for (int c = 0; c < 12; ++c) words.push_back("Column" + std::to_string(c));
  for (int r = 100; r < 112; ++r) words.push_back(std::to_string(r) + ".25");
  words.push_back("Beside-the-pictures");
  for (int c = 0; c < 80; ++c) words.push_back("G" + std::to_string(c));
  for (int c = 1; c < 80; ++c) words.push_back(std::to_string(1000 + 7 * c));
  return words;
}

// A text page of HTML: three wide pictures side by side in a table row, a picture with text
// in the cell beside it, and a table of twelve columns wider than any page.
std::vector<std::string> HtmlPageLines() {
  const std::string picture = "<img src='data:image/png;base64," + PngBase64(1600, 400, 0x3366aa) + "'>";
  std::string html = "<HTML><body><h1>Site photographs</h1><p>The three views of the wall, side by side.</p>";
  html += "<table border='1'><tr><td>" + picture + "</td><td>" + picture + "</td><td>" + picture + "</td></tr></table>";
  html += "<table border='1'><tr><td>" + picture + "</td><td>Beside-the-pictures the crack runs from the lintel to "
          "the sill; the builder is to rake out and repoint before the new beam bears on the wall.</td></tr></table>";
  html += "<p>Readings of the tell-tales:</p><table border='1' width='2400'><tr>";
  for (int c = 0; c < 12; ++c) html += "<th>Column" + std::to_string(c) + "</th>";
  html += "</tr>";
  for (int r = 100; r < 112; ++r) {
    html += "<tr>";
    for (int c = 0; c < 12; ++c) html += "<td>" + (c == 0 ? std::to_string(r) + ".25" : std::to_string(r + c)) + "</td>";
    html += "</tr>";
  }
  html += "</table><p>Gauge readings:</p><table border='1'>";
  // eighty columns: far too wide for any page at a size that can be read
  for (int r = 0; r < 3; ++r) {
    html += "<tr>";
    for (int c = 0; c < 80; ++c)
      html += r == 0 ? "<th>G" + std::to_string(c) + "</th>"
                     : "<td>" + (c == 0 ? std::string("Day") + std::to_string(r) : std::to_string(1000 + 7 * c)) + "</td>";
    html += "</tr>";
  }
  html += "</table><p>End of the readings.</p></body></html>";
  return {"\u00ae", "\"" + html + "\"", "\u00af"};
}

// A text page of tab stops: stops set by lines of stops and by the text ("<>>"), lines that
// run past the right edge after a stop, long labels.
// Lines whose last word, a power glued to it ("cm<3>"), ends in small steps from well before
// to past the right edge of the text on the paper and at the size of the run: on one of them
// the word fits and its power would not.
std::vector<std::string> PowerAtTheEdgeLines(double textWidth, int size) {
  std::vector<std::string> lines;
  const double narrow = 0.2222 * size;  // an "i" of the sans face
  const double tail = 6.5 * size;       // " Zx = 74.6 cm" roughly
  const int from = static_cast<int>((textWidth - 6 * size - tail) / narrow);
  const int to = static_cast<int>((textWidth + 3 * size - tail) / narrow);
  for (int n = std::max(from, 1); n <= to; ++n) lines.push_back(std::string(static_cast<std::size_t>(n), 'i') + " Zx = 74.6 cm<3>");
  return lines;
}

std::vector<std::string> TabPageLines(const PaperRun& run) {
  std::vector<std::string> t = {
      "<s>Bearings and fixings",
      "!20,-45,52",
      "Support<!>Reaction<!>Bearing",
      "R1 on the party wall<!>24.6 kN<!>100 mm",
      "Wall plate<>>fixed with straps at 1200 centres",
      "Minimum bearing lengths:<!>R1: 100 mm on the blockwork pier and 150 mm on the party wall, checked for "
      "crushing of the masonry under the padstone<!>R2: 90 mm",
      "Minimum bearing lengths at the supports:<>>R1 and R2 as below",
      "<!>R1: 100 mm on the blockwork pier and 150 mm on the party wall, checked for crushing of the masonry under "
      "the padstone",
      "<!>R2: 90 mm on the steel column cap plate with two M16 bolts through the bottom flange",
      "Straps<!>galvanised mild steel straps 30 x 5 mm twisted at the wall plate and screwed to three joists",
      "#          >                  <     >",
      "Ruler<!>left column of the ruler<!>12.50<!>a long note after the last stop of the ruler, which runs on "
      "past the right edge of any page at every size of font",
      "<e>Note:<!>the builder is to confirm the bearings on site before any beam is placed on them.",
      "Padstone<>>and plate<>>and bolts<!>each stop set by the text stands where the words before it ended, and the "
      "long text after it runs on to the next row",
      // stops past the right edge of any portrait page at 10 points, powers at them
      "!20,110,130",
      "Stress<!>ab<!><2>N/mm<!><3>kN end",
      "Moment<!>cd<!>kNm<2><!>N/mm<3> far",
  };
  for (const std::string& l : PowerAtTheEdgeLines(run.paper.width - 72, run.sheetFont)) t.push_back(l);
  std::vector<std::string> lines = {"\u00ae"};
  for (const std::string& l : t) lines.push_back("\"" + l + "\"");
  lines.push_back("\u00af");
  return lines;
}

std::string LongLabel(int k) {
  return "load " + std::to_string(k) + " from the bathroom partition and the water tank platform above, on studs at "
         "400 centres";
}

// The sample with every member kind carrying many loads with long labels, its text page a
// page of tab stops, and a page of HTML pictures and wide tables after it.
std::vector<std::string> StressProject(const PaperRun& run) {
  const std::vector<std::string> sample = txtest::ProjectLines(kSource / "data" / "Sample.txv");
  std::vector<std::string> out;
  for (std::size_t i = 0; i < sample.size(); ++i) {
    const std::string& l = sample[i];
    if (l.rfind("{Torvex 7 structural member design}", 0) == 0) {
      for (int n : {10, 11}) {
        out.push_back("Item " + std::to_string(n) + "=Job specific text");
        for (const std::string& t : n == 10 ? TabPageLines(run) : HtmlPageLines()) out.push_back(t);
        out.push_back("ul [Link lines]=N");
        out.push_back("up [print ops]=256");
        out.push_back("");
      }
    }
    if (l.rfind("jt1 [Site address]=", 0) == 0) {
      out.push_back("jt1 [Site address]=The Old Granary, 12 Mill Lane, Upper Hilltown, by the bridge over the "
                    "canal\u00ac Hilltown Business Park, Hilltown, Westshire HT4 7QR");
      continue;
    }
    if (l.rfind("lj [location]=", 0) == 0 || l.rfind("aj [location]=", 0) == 0 || l.rfind("tj [location]=", 0) == 0) {
      out.push_back(l + " at the north gable, second floor, over the opening for the new staircase");
      continue;
    }
    // the post carries moments as well (its bending checks print)
    if (l.rfind("tmx[x moment]=", 0) == 0 || l.rfind("tmy[y moment]=", 0) == 0 || l.rfind("tmj[Add moment desc]=", 0) == 0) {
      out.push_back(l + (l[2] == 'x' ? "2.5" : l[2] == 'y' ? "0.8" : "eccentric bearing of the roof beam on the cap"));
      continue;
    }
    if (l.rfind("    {2 loads}", 0) == 0) {
      out.push_back("    {12 loads}");
      continue;
    }
    out.push_back(l);
    if (l.rfind("ld2w1 [load]=", 0) == 0) {
      for (int k = 3; k <= 14; ++k) {
        const std::string n = std::to_string(k);
        out.push_back("");
        out.push_back("ld" + n + (k % 2 ? "UD" : "UL") + " [new load]");
        out.push_back("ld" + n + "de [load desc]=" + LongLabel(k));
        out.push_back("ld" + n + "w1 [load]=0." + n);
      }
    }
    if (l.rfind("alp [position]=A", 0) == 0 && i + 1 < sample.size() && sample[i + 1] == "{------}") {
      for (int k = 3; k <= 12; ++k) {
        out.push_back("");
        out.push_back("{Load " + std::to_string(k) + "}");
        out.push_back("aln [load name]=" + LongLabel(k));
        out.push_back("ald [dead]=" + std::to_string(3 * k));
        out.push_back("all [live]=" + std::to_string(2 * k));
        out.push_back("alo [offset]=N/A");
        out.push_back("alp [position]=A");
      }
    }
    if (l.rfind("tlp [position]=A", 0) == 0 && i + 3 < sample.size() && sample[i + 3].find("{end loads}") != std::string::npos) {
      for (int k = 3; k <= 12; ++k) {
        out.push_back("");
        out.push_back("tln [load name]=" + LongLabel(k));
        out.push_back("tld [dead]=" + std::to_string(k));
        out.push_back("tll [live]=" + std::to_string(k / 2));
        out.push_back("tlo [offset]=");
        out.push_back("tlp [position]=A");
      }
    }
  }
  return out;
}

std::vector<std::string> FileLines(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string l; std::getline(f, l);) lines.push_back(l);
  return lines;
}

// The project of a run written into dir with one copy to print (the accounting of lines
// counts each once); the sample's linked picture file beside it.
fs::path WriteRunProject(const PaperRun& run, const fs::path& dir) {
  std::vector<std::string> lines;
  fs::path from;
  if (std::string(run.project) == "stress") {
    lines = StressProject(run);
    from = kSource / "data" / "Sample.txv";
  } else {
    from = std::string(run.project) == "sample" ? kSource / "data" / "Sample.txv" : kSource / run.project;
    lines = txtest::ProjectLines(from);
  }
  for (std::string& l : lines)
    if (l.rfind("jp [print copies]=", 0) == 0) l = "jp [print copies]=0";
  for (const fs::directory_entry& e : fs::directory_iterator(from.parent_path()))
    if (e.path().extension() == ".txt" || e.path().extension() == ".png") fs::copy_file(e.path(), dir / e.path().filename());
  const fs::path project = dir / (fs::path(run.project).stem().string() + ".txv");
  txtest::WriteProject(project, lines);
  return project;
}

// The text of a page's words in reading order, without blanks (rows top down).
std::string PageText(const txtest::PdfPage& page) { return txtest::PdfBodyText(page, 0); }

// The text a sheet line prints, without blanks, as the rows of its pages read: powers ("<2>")
// and raised and lowered runs ("<\>Ex</>") stand in their row beside the text they follow, a
// wrapped line's rows and a folded field's follow one another. Empty for a line the text tool
// cannot give in one piece (see SheetLineRow: Symbol letters, radicals).
std::string PaperRow(const std::string& line) {
  std::string plain;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '<' && i + 2 < line.size() && line[i + 2] == '>') {
      const char t = line[i + 1];
      if (t >= '2' && t <= '9') {
        plain += t;
        i += 2;
        continue;
      }
      if (t == '@' || t == ']' || t == '/' || t == '\\') {
        i += 2;
        continue;
      }
    }
    plain += line[i];
  }
  return txtest::SheetLineRow(plain);
}

// Where a line of fields stands whose one field wrapped within its column: its first row reads
// the field's first words and the fields after it, the field's later rows follow below it, and
// then the rest of a field after it that went on to the next rows (want = head + wrapped +
// rest + more printed as head + rest + wrapped + more; head, wrapped and rest not empty). The
// end of the line in printed, npos when it stands nowhere after at so.
std::size_t FindWithCellRowsBelow(const std::string& printed, const std::string& want, std::size_t at) {
  const std::size_t n = want.size();
  if (n < 3) return std::string::npos;
  for (std::size_t s = printed.find(want[0], at); s != std::string::npos && s + n <= printed.size();
       s = printed.find(want[0], s + 1)) {
    std::size_t common = 0;
    while (common < n && printed[s + common] == want[common]) ++common;
    for (std::size_t i = 1; i <= common && i + 1 < n; ++i)
      for (std::size_t j = i + 1; j < n; ++j) {
        // rest: as long as printed goes on as want does from j
        std::size_t rest = 0;
        while (j + rest < n && printed[s + i + rest] == want[j + rest]) ++rest;
        for (std::size_t k = 1; k <= rest; ++k)
          if (printed.compare(s + i + k, j - i, want, i, j - i) == 0 &&
              printed.compare(s + j + k, n - j - k, want, j + k, n - j - k) == 0)
            return s + n;
      }
  }
  return std::string::npos;
}

// Where the page heading ends: below its last row, the one that says when the page was printed
// (0 on a page without the heading). A line going on from one page to the next reads on
// without the heading between its rows.
double HeadingFoot(const txtest::PdfPage& page) {
  for (const txtest::PdfWord& printed : page.words) {
    if (printed.text != "Printed" || printed.yMax > page.height / 2) continue;
    // and the rows the cell's text wraps to below it, each touching the one above
    double foot = printed.yMax;
    const double touch = 0.3 * (printed.yMax - printed.yMin);
    for (bool grown = true; grown;) {
      grown = false;
      for (const txtest::PdfWord& w : page.words)
        if (w.xMin >= printed.xMin - 1 && w.yMin > printed.yMin && w.yMin < foot + touch && w.yMax > foot) {
          foot = w.yMax;
          grown = true;
        }
    }
    return foot + 0.5;
  }
  return 0;
}

// The smallest text that may stand on paper, in points: 6, or the size of a power (six tenths of
// the font) in a sheet font smaller than 10 points.
double SmallestPoints(const PaperRun& run) { return std::min(6.0, 0.6 * run.sheetFont); }

// The words of a page whose size cannot be read: a box in the text layer lower than a font of
// the smallest size (its ascent and descent: the size at least), or ink under the word less
// tall than a third of that size.
std::vector<std::string> WordSizeFaults(const txtest::PdfPage& page, const txtest::PdfPixels& px, double smallest) {
  std::vector<std::string> faults;
  for (const txtest::PdfWord& w : page.words) {
    int alnum = 0;
    for (unsigned char c : w.text) alnum += std::isalnum(c) ? 1 : 0;
    if (alnum == 0) continue;
    std::ostringstream where;
    where << "\"" << w.text << "\" at (" << w.xMin << ", " << w.yMin << ")";
    if (w.yMax - w.yMin < smallest) {
      where << " prints " << (w.yMax - w.yMin) << " pt tall, below the smallest size of " << smallest << " pt";
      faults.push_back(where.str());
      continue;
    }
    if (alnum < 2 || px.w == 0) continue;
    // the rows of pixels with ink in the word's box
    int first = -1, last = -1;
    const int x0 = std::max(0, static_cast<int>(std::floor(w.xMin * px.scale)));
    const int x1 = std::min(px.w, static_cast<int>(std::ceil(w.xMax * px.scale)));
    const int y0 = std::max(0, static_cast<int>(std::floor(w.yMin * px.scale)));
    const int y1 = std::min(px.h, static_cast<int>(std::ceil(w.yMax * px.scale)));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (px.Inked(x, y)) {
          if (first < 0) first = y;
          last = y;
          break;
        }
    const double inkTall = first < 0 ? 0 : (last - first + 1) / px.scale;
    if (inkTall < smallest / 3) {
      where << " has ink " << inkTall << " pt tall, below a third of the smallest size of " << smallest << " pt";
      faults.push_back(where.str());
    }
  }
  return faults;
}

// A page read once and checked: its layout (words within the margins, none over another), its
// ink under every word, and every word's size. The page as read.
txtest::PdfPage CheckPaperPage(const fs::path& pdf, int p, const txtest::PdfMargins& margins, double smallest) {
  const txtest::PdfPage page = txtest::ReadPdfPage(pdf, p);
  if (!page.read) {
    ADD_FAILURE() << "page " << p << " could not be read (pdftotext: poppler-utils)";
    return page;
  }
  const txtest::PdfPixels px = txtest::RenderPdfPage(pdf, p);
  for (const std::string& fault : txtest::PdfLayoutFaults(page, margins)) ADD_FAILURE() << "page " << p << ": " << fault;
  for (const std::string& fault : txtest::PdfInkFaults(page, px)) ADD_FAILURE() << "page " << p << ": " << fault;
  for (const std::string& fault : WordSizeFaults(page, px, smallest)) ADD_FAILURE() << "page " << p << ": " << fault;
  return page;
}

// The lines of the sheets that print as plain text on one row, each found whole after the one
// before it in the pages' text (a line of fields whose one field wrapped within its column
// reads with that field's later rows after the row's other fields); lines of HTML sheets are
// left to the HTML checks.
void ExpectLinesInOrder(const std::string& printed, const std::vector<std::string>& markup) {
  std::size_t at = 0;
  bool html = false;
  int missing = 0;
  for (const std::string& l : markup) {
    std::string lower = l;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.rfind("<html>", 0) == 0) html = true;
    if (html) {
      if (lower.find("</html>") != std::string::npos) html = false;
      continue;
    }
    const std::string want = PaperRow(l);
    if (want.empty()) continue;
    const std::size_t found = printed.find(want, at);
    const std::size_t end = found != std::string::npos ? found + want.size() : FindWithCellRowsBelow(printed, want, at);
    if (end == std::string::npos) {
      if (++missing <= 20) ADD_FAILURE() << "the line \"" << l << "\" is not printed whole after the line before it";
      continue;
    }
    at = end;
  }
  EXPECT_EQ(missing, 0) << "lines not printed whole and in order";
}

// HTML text on paper: every word of it whole in the text layer, at a size that can be read
// (a word's box as tall as the text of a font of the smallest printed size, 6 points, at least:
// a wide table's text is made smaller down to that size and no further).
void ExpectHtmlReadable(const fs::path& pdf, int pages) {
  std::string text;
  double smallest = 1e9;
  bool found = false;
  for (int p = 1; p <= pages; ++p) {
    const txtest::PdfPage page = txtest::ReadPdfPage(pdf, p);
    bool htmlPage = false;
    for (const txtest::PdfWord& w : page.words)
      if (w.text == "photographs" || w.text.rfind("Column", 0) == 0 || w.text == "readings." ||
          (w.text.size() > 1 && w.text[0] == 'G' && std::isdigit(static_cast<unsigned char>(w.text[1]))))
        htmlPage = true;
    if (!htmlPage) continue;
    found = true;
    for (const txtest::PdfWord& w : page.words) {
      text += " " + txtest::PdfXmlText(w.text);
      smallest = std::min(smallest, w.yMax - w.yMin);
    }
  }
  ASSERT_TRUE(found) << "the HTML page was not printed";
  EXPECT_GE(smallest, 6.0) << "an HTML page prints text too small to read";
  text += " ";
  for (const std::string& w : HtmlWords())
    EXPECT_NE(text.find(" " + w + " "), std::string::npos) << "\"" << w << "\" is not printed whole";
}

class PaperCheck : public ::testing::TestWithParam<PaperRun> {};

TEST_P(PaperCheck, EveryPageHoldsItsTextWholeOnThePaperChosen) {
  const PaperRun& run = GetParam();
  if (!txtest::PdfToolsPresent()) return;
  const fs::path dir = txtest::MakeTempDir(std::string("paper_") + run.name);
  const fs::path project = WriteRunProject(run, dir);
  std::string options = std::string("--pdf --sheet-font=") + std::to_string(run.sheetFont) +
                        " --paper=" + run.paper.option + (run.printer ? " --printer" : "");
  if (run.headingFont > 0) options += " --heading-font=" + std::to_string(run.headingFont);
  if (run.margins > 0) options += " --margins=" + std::to_string(run.margins);
  if (run.lineSpace > 0) options += " --line-space=" + std::to_string(run.lineSpace);
  if (run.blankLine >= 0) options += " --blank-line=" + std::to_string(run.blankLine);
  txtest::PdfMargins margins;
  if (run.margins > 0) margins.left = margins.top = margins.right = margins.bottom = run.margins * 0.72;
  const int rc = txtest::RunProbe(project, dir / "out", options + " --project-pdf");
  const std::string said = txtest::ReadText(fs::path((dir / "out").string() + ".stderr"));
  // damaged projects of the tests' folders say so and are printed all the same
  const bool damaged = fs::path(run.project).parent_path().filename() == "data" &&
                       fs::path(run.project).parent_path().parent_path().filename() == "shell" &&
                       fs::path(run.project).stem() != "Sample";
  ASSERT_TRUE(fs::exists(dir / "out" / "project.printed.txt")) << said;
  const std::vector<std::string> markup = FileLines(dir / "out" / "project.printed.txt");
  // a project of no items has nothing to print (and the probe says that it read no item)
  if (markup.empty() && said.find("no items were read") != std::string::npos) return;
  if (!damaged) {
    EXPECT_EQ(rc, 0) << said;
  }
  const fs::path pdf = dir / "out" / "project.pdf";
  ASSERT_TRUE(fs::exists(pdf)) << said;
  const int pages = txtest::PdfPageCount(pdf);
  ASSERT_GT(pages, 0);
  // a page holds something of the sheet: never more pages than the sheets have lines
  ASSERT_LE(pages, std::max<int>(20, static_cast<int>(markup.size())))
      << "the pages hold next to nothing of the sheets (a page heading that takes the whole page?)";
  std::string printed;
  for (int p = 1; p <= pages; ++p) {
    const txtest::PdfPage page = CheckPaperPage(pdf, p, margins, SmallestPoints(run));
    EXPECT_NEAR(page.width, run.paper.width, 1.0) << "page " << p << " is not on the paper chosen";
    EXPECT_NEAR(page.height, run.paper.height, 1.0) << "page " << p << " is not on the paper chosen";
    // the page heading's words whole (its cells wrap between words only)
    if (p == 1) {
      const std::string text = PageText(page);
      for (const char* word : {"Madeby", "Printed", "Jobnumber:"})
        EXPECT_NE(text.find(word), std::string::npos) << "the heading's \"" << word << "\" is not printed whole";
    }
    printed += txtest::PdfBodyText(page, HeadingFoot(page));
  }
  ExpectLinesInOrder(printed, markup);
  if (std::string(run.project) == "stress") ExpectHtmlReadable(pdf, pages);
  // pages kept for a reviewer in the build folder, and the whole file when a check failed
  const fs::path keep = fs::path(TX_PROJECT_PROBE).parent_path().parent_path() / "e2e_pictures" / "paper";
  fs::create_directories(keep);
  for (int p : {1, pages})
    txtest::PdfPagePicture(pdf, p, keep / (std::string(run.name) + "_p" + std::to_string(p)), 60, true, margins);
  if (HasFailure()) fs::copy_file(pdf, keep / (std::string(run.name) + ".pdf"), fs::copy_options::overwrite_existing);
  fs::remove_all(dir);
}

// Each sheet font size on the sample and the stress project, each paper and both ways of
// printing among them, and the heading in 20 point fonts; the projects of the tests' folders at
// the smallest and the largest size.
std::vector<PaperRun> Runs() {
  std::vector<PaperRun> runs = {
      {"sample_6pt_letter_landscape_pdf", "sample", 6, 0, kLetterLandscape, false},
      {"stress_6pt_a4_printer", "stress", 6, 20, kA4, true},
      {"sample_10pt_a4_pdf", "sample", 10, 0, kA4, false},
      {"stress_10pt_letter_pdf", "stress", 10, 0, kLetter, false},
      {"stress_10pt_a4_landscape_printer", "stress", 10, 20, kA4Landscape, true},
      {"sample_12pt_a4_printer", "sample", 12, 20, kA4, true},
      {"stress_12pt_a4_pdf", "stress", 12, 0, kA4, false},
      {"sample_14pt_letter_printer", "sample", 14, 0, kLetter, true},
      {"stress_14pt_a4_landscape_pdf", "stress", 14, 20, kA4Landscape, false},
      {"sample_16pt_a4_landscape_pdf", "sample", 16, 20, kA4Landscape, false},
      {"stress_16pt_letter_landscape_printer", "stress", 16, 0, kLetterLandscape, true},
      {"stress_16pt_a4_pdf", "stress", 16, 0, kA4, false},
      // larger sheet fonts, to the largest the settings offer, and headings to 72 points
      {"stress_20pt_heading_28pt_letter_landscape_printer", "stress", 20, 28, kLetterLandscape, true},
      {"sample_24pt_heading_60pt_a4_pdf", "sample", 24, 60, kA4, false},
      {"stress_10pt_heading_36pt_a4_pdf", "stress", 10, 36, kA4, false},
      {"sample_28pt_heading_48pt_a4_landscape_printer", "sample", 28, 48, kA4Landscape, true},
      {"sample_36pt_a4_landscape_pdf", "sample", 36, 0, kA4Landscape, false},
      {"sample_48pt_letter_printer", "sample", 48, 0, kLetter, true},
      {"sample_72pt_heading_72pt_letter_landscape_pdf", "sample", 72, 72, kLetterLandscape, false},
      // the margins at their ends, the line spacing and the blank line at theirs
      {"stress_10pt_margins_least_letter_printer", "stress", 10, 0, kLetter, true, 1},
      {"sample_12pt_margins_two_inches_a4_landscape_pdf", "sample", 12, 20, kA4Landscape, false, 200},
      {"stress_12pt_spacing_50_blank_0_a4_pdf", "stress", 12, 0, kA4, false, 0, 50, 0},
      {"sample_14pt_spacing_150_blank_100_letter_landscape_printer", "sample", 14, 0, kLetterLandscape, true, 0, 150,
       100},
  };
  // every project of the tests' and data folders (the fuzzers' reproducers are not projects
  // anyone prints)
  static std::vector<std::string> names;
  if (names.empty()) {
    for (const fs::path& root : {kSource / "tests", kSource / "data"}) {
      for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->path().filename() == "fuzz") {
          it.disable_recursion_pending();
          continue;
        }
        if (it->path().extension() == ".txv") names.push_back(fs::relative(it->path(), kSource).string());
      }
    }
    std::sort(names.begin(), names.end());
  }
  static std::deque<std::string> labels;  // the names the runs point to
  for (const std::string& name : names) {
    std::string label = name;
    for (char& c : label)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    labels.push_back(label + "_6pt_letter_pdf");
    runs.push_back({labels.back().c_str(), name.c_str(), 6, 0, kLetter, false});
    labels.push_back(label + "_16pt_a4_landscape_printer");
    runs.push_back({labels.back().c_str(), name.c_str(), 16, 20, kA4Landscape, true});
  }
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Runs, PaperCheck, ::testing::ValuesIn(Runs()),
                         [](const ::testing::TestParamInfo<PaperRun>& info) { return std::string(info.param.name); });

}  // namespace
