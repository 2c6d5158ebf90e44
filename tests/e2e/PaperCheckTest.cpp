// The paper check: projects printed as the user prints them (Print Project, through the PDF
// button or through the printer) at every sheet font size and every paper the settings offer,
// and read back from the PDF alone: the text layer (pdftotext) and the ink of the page
// rendered on its own (pdftoppm). On every page no word lies off the printable area, no two
// words print over each other, every word has ink under it whole; every line of the sheets
// that prints as plain text stands whole and in order in the pages' text; the pages are of the
// paper chosen; the text of an HTML page keeps a readable size and no word of it is broken.
// The projects: the sample, every project of the tests' and data folders, and a stress
// project (long labels, tab stops set by the text, every member kind with many loads, HTML
// with pictures side by side and wide tables). Each size and each paper is run with a
// representative few projects, so that the check stays within minutes on two cores.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <algorithm>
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
};

void PrintTo(const PaperRun& r, std::ostream* os) { *os << r.name; }

std::string PngBase64(int w, int h, unsigned colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toBase64().toStdString();
}

// The words an HTML page of the stress project must print whole (and nowhere broken).
std::vector<std::string> HtmlWords() {
  std::vector<std::string> words;
  for (int c = 0; c < 12; ++c) words.push_back("Column" + std::to_string(c));
  for (int r = 100; r < 112; ++r) words.push_back(std::to_string(r) + ".25");
  words.push_back("Beside-the-pictures");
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

// The lines of the sheets that print as plain text on one row, each found whole after the one
// before it in the pages' text; lines of HTML sheets are left to the HTML checks.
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
    const std::string want = txtest::SheetLineRow(l);
    if (want.empty()) continue;
    const std::size_t found = printed.find(want, at);
    if (found == std::string::npos) {
      if (++missing <= 20) ADD_FAILURE() << "the line \"" << l << "\" is not printed whole after the line before it";
      continue;
    }
    at = found + want.size();
  }
  EXPECT_EQ(missing, 0) << "lines not printed whole and in order";
}

// HTML text on paper: every word of it whole in the text layer, at a size that can be read
// (a word's box as tall as the text of a 7 point font at least).
void ExpectHtmlReadable(const fs::path& pdf, int pages) {
  std::string text;
  double smallest = 1e9;
  bool found = false;
  for (int p = 1; p <= pages; ++p) {
    const txtest::PdfPage page = txtest::ReadPdfPage(pdf, p);
    bool htmlPage = false;
    for (const txtest::PdfWord& w : page.words)
      if (w.text == "photographs" || w.text.rfind("Column", 0) == 0 || w.text == "readings.") htmlPage = true;
    if (!htmlPage) continue;
    found = true;
    for (const txtest::PdfWord& w : page.words) {
      text += " " + txtest::PdfXmlText(w.text);
      smallest = std::min(smallest, w.yMax - w.yMin);
    }
  }
  ASSERT_TRUE(found) << "the HTML page was not printed";
  EXPECT_GE(smallest, 7.0) << "an HTML page prints text too small to read";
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
  std::string printed;
  for (int p = 1; p <= pages; ++p) {
    txtest::ExpectPdfPageLaidOut(pdf, p);
    const txtest::PdfPage page = txtest::ReadPdfPage(pdf, p);
    EXPECT_NEAR(page.width, run.paper.width, 1.0) << "page " << p << " is not on the paper chosen";
    EXPECT_NEAR(page.height, run.paper.height, 1.0) << "page " << p << " is not on the paper chosen";
    printed += PageText(page);
  }
  ExpectLinesInOrder(printed, markup);
  if (std::string(run.project) == "stress") ExpectHtmlReadable(pdf, pages);
  // pages kept for a reviewer in the build folder, and the whole file when a check failed
  const fs::path keep = fs::path(TX_PROJECT_PROBE).parent_path().parent_path() / "e2e_pictures" / "paper";
  fs::create_directories(keep);
  for (int p : {1, pages}) txtest::PdfPagePicture(pdf, p, keep / (std::string(run.name) + "_p" + std::to_string(p)), 60);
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
