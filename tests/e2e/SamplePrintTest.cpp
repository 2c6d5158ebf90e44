// The sample project printed to PDF files by project_probe --pdf, made by the code of the
// Print command, and read back page by page with the PDF tools (pdftotext, pdftoppm) as a
// checking engineer reads the printout: every sheet line whole on exactly one page of each
// copy, no text beyond the printable area, the diagrams drawn where the beam's sheet marks
// them, and each copy numbered from its own first page. A few pages are kept as pictures
// in the build folder (e2e_pictures/print_*.png) for a reviewer.
//
// The copy of the sample asks for the roof beam's (item 1) loading and B.M./S.F. diagrams,
// with "Chart print" on (" Print" in its chart options), and for two copies ("jp" 3: the File copy and the Client copy).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CommandOutput.h"
#include "PdfPages.h"
#include "ProbeRun.h"
#include "TestEnvironment.h"
#include "sheets/SheetMarkup.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSampleDir = fs::path(TX_SOURCE_DIR) / "data";

// The PDF page: A4 in points, the PDF margins of the settings half an inch (36 points).
constexpr double kPageW = 595.28, kPageH = 841.89, kMargin = 36.0;

std::string Run(const std::string& cmd) { return txtest::CommandOutput(cmd); }

bool HaveTools() { return std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdftoppm >/dev/null 2>&1") == 0; }

int PageCount(const fs::path& pdf) { return txtest::PdfPageCount(pdf); }

std::string NoBlanks(const std::string& s) {
  std::string t;
  for (char c : s)
    if (c != ' ' && c != '\t' && c != '\f' && c != '\r' && c != '\n') t += c;
  return t;
}

// The text rows of a page, each without its blanks (the columns of tab stops may stand
// close enough to run together in the text tool).
std::vector<std::string> PageRows(const fs::path& pdf, int page) {
  std::istringstream in(txtest::PdfPageText(pdf, page, true));
  std::vector<std::string> rows;
  for (std::string row; std::getline(in, row);)
    if (const std::string t = NoBlanks(row); !t.empty()) rows.push_back(t);
  return rows;
}

using TWord = txtest::PdfWord;

std::vector<TWord> PageWords(const fs::path& pdf, int page) { return txtest::PdfPageWords(pdf, page); }

// A page rendered at 72 dots per inch (one pixel a point): RGB bytes, row by row.
struct TPixels {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  // Pixels of the rectangle (points) in a colour: channels apart by more than 60 (black
  // text, white paper and grey fills are not).
  int Coloured(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, h); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, w); ++x) {
        const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
        if (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 60) ++n;
      }
    return n;
  }
};

TPixels RenderPage(const fs::path& pdf, int page, const fs::path& stem) {
  txtest::PdfPagePicture(pdf, page, stem, 72, false);
  TPixels px;
  std::ifstream f(stem.string() + ".ppm", std::ios::binary);
  std::string magic;
  int maxv = 0;
  f >> magic >> px.w >> px.h >> maxv;
  f.get();
  if (magic != "P6" || maxv != 255) return {};
  px.rgb.resize(static_cast<std::size_t>(px.w) * px.h * 3);
  f.read(reinterpret_cast<char*>(px.rgb.data()), static_cast<std::streamsize>(px.rgb.size()));
  return px;
}

// Keeps a page as a picture for a reviewer.
void KeepPicture(const fs::path& pdf, int page, const std::string& name) {
  // the build folder, above the programs' folder, as the window tests keep theirs
  const fs::path dir = fs::path(TX_PROJECT_PROBE).parent_path().parent_path() / "e2e_pictures";
  fs::create_directories(dir);
  txtest::PdfPagePicture(pdf, page, dir / name, 80);
}

std::string RowOf(const std::string& line) { return txtest::SheetLineRow(line); }

std::vector<std::string> FileLines(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string l; std::getline(f, l);) lines.push_back(l);
  return lines;
}

class SamplePrintTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!HaveTools()) return;
    dir_ = new fs::path(txtest::MakeTempDir("sample_print"));
    fs::copy_file(kSampleDir / "SampleSketch.txt", *dir_ / "SampleSketch.txt");
    std::vector<std::string> lines = txtest::ProjectLines(kSampleDir / "Sample.txv");
    bool firstBeam = true;
    for (std::string& l : lines) {
      if (l.rfind("jp [print copies]=", 0) == 0) l = "jp [print copies]=3";
      // diagrams go on paper only with "Chart print" on
      if (l.rfind("jg [chart options]=", 0) == 0) l = "jg [chart options]= Print";
      if (l.rfind("lg [options]=", 0) == 0 && firstBeam) {
        l = "lg [options]=Loads/BM+SF/";
        firstBeam = false;
      }
    }
    txtest::WriteProject(*dir_ / "Sample.txv", lines);
    rc_ = txtest::RunProbe(*dir_ / "Sample.txv", *dir_ / "out", "--pdf");
    // the same with "Chart print" off: the diagrams ticked, the project's chart options
    // without " Print"
    fs::create_directories(*dir_ / "nocharts");
    fs::copy_file(kSampleDir / "SampleSketch.txt", *dir_ / "nocharts" / "SampleSketch.txt");
    for (std::string& l : lines)
      if (l.rfind("jg [chart options]=", 0) == 0) l = "jg [chart options]=Loads/BM+SF";
    // and its project text (item 8, linked to the floor beam) written in HTML
    std::vector<std::string> html;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      html.push_back(lines[i]);
      if (lines[i] != "Item 8=Job specific text" || i + 1 >= lines.size()) continue;
      html.push_back(lines[++i]);  // the text's start mark
      for (const char* l : {"\"<HTML><body><h1>Floor beam bearings</h1>\"",
                            "\"<P>The beam bears on the party wall at R1.</P>\"", "\"<p>Builder to confirm.</p>\"",
                            "\"</body></html>\""})
        html.push_back(l);
      while (i + 1 < lines.size() && lines[i + 1].size() > 1 && lines[i + 1][0] == '"') ++i;
    }
    txtest::WriteProject(*dir_ / "nocharts" / "Sample.txv", html);
    noChartsRc_ = txtest::RunProbe(*dir_ / "nocharts" / "Sample.txv", *dir_ / "nocharts" / "out", "--pdf");
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override {
    if (!HaveTools()) FAIL() << "poppler-utils is not installed (tools/ensure-deps installs it)";
    ASSERT_EQ(rc_, 0) << txtest::ReadText(fs::path((*dir_ / "out").string() + ".stderr"));
  }
  static fs::path Out() { return *dir_ / "out"; }

  // The pages of each copy of project.pdf by the allocation in their heading.
  static std::map<std::string, std::vector<int>> Copies(const fs::path& pdf) {
    std::map<std::string, std::vector<int>> copies;
    for (int p = 1; p <= PageCount(pdf); ++p) {
      const std::vector<std::string> rows = PageRows(pdf, p);
      for (const char* copy : {"Filecopy", "Clientcopy"})
        if (std::any_of(rows.begin(), rows.end(), [&](const std::string& r) { return r.find(copy) != std::string::npos; }))
          copies[copy].push_back(p);
    }
    return copies;
  }

  static fs::path* dir_;
  static int noChartsRc_;
  static int rc_;
};

fs::path* SamplePrintTest::dir_ = nullptr;
int SamplePrintTest::rc_ = -1;
int SamplePrintTest::noChartsRc_ = -1;

// Each copy numbers its pages from 1: "Page 1", "Page 2", ... in the heading of its pages.
TEST_F(SamplePrintTest, EachCopyIsNumberedFromItsOwnFirstPage) {
  const fs::path pdf = Out() / "project.pdf";
  const auto copies = Copies(pdf);
  ASSERT_EQ(copies.size(), 2u);
  const std::vector<int>& file = copies.at("Filecopy");
  const std::vector<int>& client = copies.at("Clientcopy");
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.size(), client.size());
  EXPECT_EQ(file.size() + client.size(), static_cast<std::size_t>(PageCount(pdf)));
  for (const std::vector<int>* pages : {&file, &client}) {
    for (std::size_t k = 0; k < pages->size(); ++k) {
      const std::vector<std::string> rows = PageRows(pdf, (*pages)[k]);
      const std::string want = "Page" + std::to_string(k + 1);
      const bool found = std::any_of(rows.begin(), rows.end(), [&](const std::string& r) {
        const std::size_t at = r.find(want);
        return at != std::string::npos && (at + want.size() == r.size() || !std::isdigit(static_cast<unsigned char>(r[at + want.size()])));
      });
      EXPECT_TRUE(found) << "page " << (*pages)[k] << " should read " << want;
    }
  }
  KeepPicture(pdf, client.front(), "print_sample_client_copy_page1");
}

// Every sheet line prints whole on exactly one page of each copy: as often in the copy's
// text as the sheets hold it (a line clipped away at the foot of one page and printed on
// the next would be found twice), and on no page twice over. So for the whole project and
// for every item's own printout.
void ExpectEveryLineOnce(const fs::path& pdf, const fs::path& markup,
                         const std::map<std::string, std::vector<int>>& copies) {
  std::map<std::string, int> expected;
  for (const std::string& l : FileLines(markup))
    if (const std::string row = RowOf(l); !row.empty()) ++expected[row];
  ASSERT_FALSE(expected.empty()) << markup;
  ASSERT_EQ(copies.size(), 2u) << pdf;
  for (const auto& [copy, pages] : copies) {
    std::map<std::string, int> found;
    for (int p : pages)
      for (const std::string& row : PageRows(pdf, p))
        if (expected.count(row)) ++found[row];
    for (const auto& [row, count] : expected) EXPECT_EQ(found[row], count) << pdf.filename() << " " << copy << ": " << row;
  }
}

TEST_F(SamplePrintTest, EverySheetLineStandsOnExactlyOnePageOfEachCopy) {
  const fs::path project = Out() / "project.pdf";
  ExpectEveryLineOnce(project, Out() / "project.printed.txt", Copies(project));
  // (the object page, item 9, prints a picture)
  for (int id = 1; id <= 8; ++id) {
    const fs::path pdf = Out() / ("item" + std::to_string(id) + ".pdf");
    ExpectEveryLineOnce(pdf, Out() / ("item" + std::to_string(id) + ".printed.txt"), Copies(pdf));
  }
}

// No word of any page reaches past the printable area: half an inch all round.
TEST_F(SamplePrintTest, NoTextReachesPastThePrintableArea) {
  const fs::path pdf = Out() / "project.pdf";
  const int pages = PageCount(pdf);
  ASSERT_GT(pages, 0);
  for (int p = 1; p <= pages; ++p)
    for (const TWord& w : PageWords(pdf, p)) {
      EXPECT_GE(w.xMin, kMargin - 0.5) << "page " << p << ": " << w.text;
      EXPECT_LE(w.xMax, kPageW - kMargin + 0.5) << "page " << p << ": " << w.text;
      EXPECT_GE(w.yMin, kMargin - 0.5) << "page " << p << ": " << w.text;
      EXPECT_LE(w.yMax, kPageH - kMargin + 0.5) << "page " << p << ": " << w.text;
    }
}

// The roof beam's sheet marks both diagrams after its deflections: below that line its page
// holds the drawn diagrams (their hatches and curves in the PDF diagram colours), within
// the page; the steel beam, without the mark, has no coloured pixels anywhere.
TEST_F(SamplePrintTest, TheTickedDiagramsAreDrawnWhereTheSheetMarksThem) {
  const fs::path pdf = Out() / "item1.pdf";
  int page = 0;
  double below = 0;
  for (int p = 1; p <= PageCount(pdf) && page == 0; ++p) {
    const std::vector<TWord> words = PageWords(pdf, p);
    for (std::size_t k = 1; k < words.size(); ++k)
      if (words[k - 1].text == "Total" && words[k].text == "deflection") {
        page = p;
        below = words[k].yMax;
      }
  }
  ASSERT_GT(page, 0) << "the roof beam's total deflection was not printed";
  const TPixels px = RenderPage(pdf, page, *dir_ / "item1_page");
  ASSERT_GT(px.w, 0);
  // the two diagrams, 80 x 60 mm each (227 x 170 points) under the note: the loading
  // diagram first, the B.M. and S.F. diagram below it (or beside it when the PDF diagram
  // options put them side by side)
  const int top = static_cast<int>(below) + 2;
  const int left = static_cast<int>(kMargin);
  const int first = px.Coloured(left, top, left + 227, top + 170);
  const int second = std::max(px.Coloured(left, top + 172, left + 227, top + 342),
                              px.Coloured(left + 229, top, left + 470, top + 170));
  EXPECT_GT(first, 200) << "no loading diagram below the deflection note";
  EXPECT_GT(second, 200) << "no B.M. and S.F. diagram beside or below it";
  // nothing coloured above the note (the sheet's text is black)
  EXPECT_LT(px.Coloured(0, 0, px.w, top - 4), 20);
  KeepPicture(pdf, page, "print_sample_roof_beam_diagrams");

  const TPixels steel = RenderPage(Out() / "item2.pdf", 1, *dir_ / "item2_page");
  EXPECT_LT(steel.Coloured(0, 0, steel.w, steel.h), 20);
  KeepPicture(Out() / "item2.pdf", 1, "print_sample_steel_beam_page1");
}

// "Chart print" off (the project's chart options without " Print"): the roof beam's ticked
// diagrams stay off the paper, its sheet prints whole without them, and no page of the
// beam has a coloured pixel; with it on (the run above) they are drawn.
TEST_F(SamplePrintTest, WithChartPrintOffTheTickedDiagramsStayOffThePaper) {
  const fs::path out = *dir_ / "nocharts" / "out";
  ASSERT_EQ(noChartsRc_, 0) << txtest::ReadText(fs::path(out.string() + ".stderr"));
  const fs::path pdf = out / "item1.pdf";
  const int pages = PageCount(pdf);
  ASSERT_GT(pages, 0);
  bool deflection = false;
  for (int p = 1; p <= pages; ++p) {
    const std::vector<TWord> words = PageWords(pdf, p);
    for (std::size_t k = 1; k < words.size(); ++k)
      if (words[k - 1].text == "Total" && words[k].text == "deflection") deflection = true;
    const TPixels px = RenderPage(pdf, p, *dir_ / "nocharts" / ("item1_page" + std::to_string(p)));
    ASSERT_GT(px.w, 0);
    EXPECT_LT(px.Coloured(0, 0, px.w, px.h), 20) << "a diagram on page " << p;
  }
  EXPECT_TRUE(deflection) << "the roof beam's sheet was not printed";
  // and the same beam, with "Chart print" on, has fewer pages' worth of room or more: its
  // pictures take room
  EXPECT_GT(std::filesystem::file_size(Out() / "item1.pdf"), std::filesystem::file_size(pdf));
}

// Print Project prints every design of the sample in full: each line of the steel beam's and
// of the three timber beams' design sheets (as their windows print them) is among the lines
// Print Project prints (each of which stands on the paper: the test above), and so is the
// project text (item 8) that the sample means to print.
TEST_F(SamplePrintTest, PrintProjectHoldsEveryDesignInFull) {
  std::multiset<std::string> printed;
  for (const std::string& l : FileLines(Out() / "project.printed.txt")) printed.insert(NoteLineDisplay(std::string_view(l)));
  for (const char* design : {"item2.steel.print.txt", "item3.timber.print.txt", "item4.timber.print.txt",
                             "item5.timber.print.txt"}) {
    SCOPED_TRACE(design);
    int lines = 0;
    for (const std::string& l : FileLines(Out() / design)) {
      if (NoBlanks(l).empty()) continue;
      ++lines;
      EXPECT_TRUE(printed.count(l)) << l;
    }
    EXPECT_GT(lines, 5) << "the design sheet is nearly empty";
  }
  const std::vector<std::string> project = FileLines(Out() / "project.printed.txt");
  EXPECT_TRUE(std::any_of(project.begin(), project.end(), [](const std::string& l) {
    return l.find("The floor beam bears on the party wall") != std::string::npos;
  }));
  const auto copies = Copies(Out() / "project.pdf");
  ASSERT_TRUE(copies.count("Filecopy"));
  for (int p : copies.at("Filecopy")) KeepPicture(Out() / "project.pdf", p, "print_sample_project_p" + std::to_string(p));
}

// The project text linked to the floor beam (item 8, its loads shown) prints the beam's lines
// before its own text, in the item's own print as in Print Project: the probe answers the
// beam-data questions as the program does. No "#" variable is left unresolved.
TEST_F(SamplePrintTest, ALinkedTextPagePrintsItsBeamsLines) {
  const std::vector<std::string> own = FileLines(Out() / "item8.printed.txt");
  ASSERT_GT(own.size(), 6u);
  auto holds = [](const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(holds(own, "floor dead")) << "the floor beam's load table is missing";
  EXPECT_TRUE(holds(own, "party wall"));
  for (const std::string& l : own) EXPECT_EQ(l.find("#R"), std::string::npos) << l;
  // the floor beam's load lines come first, as the beam's sheet has them
  const auto dead = std::find_if(own.begin(), own.end(), [](const std::string& l) { return l.find("floor dead") != std::string::npos; });
  const auto wall = std::find_if(own.begin(), own.end(), [](const std::string& l) { return l.find("party wall") != std::string::npos; });
  EXPECT_LT(dead - own.begin(), wall - own.begin());
  // the item's PDF prints them, and Print Project holds the same lines in the same order
  std::string text;
  for (int p = 1; p <= PageCount(Out() / "item8.pdf"); ++p) text += NoBlanks(txtest::PdfPageText(Out() / "item8.pdf", p));
  EXPECT_NE(text.find("floordead"), std::string::npos) << text;
  EXPECT_NE(text.find("partywall"), std::string::npos) << text;
  const std::vector<std::string> project = FileLines(Out() / "project.printed.txt");
  EXPECT_NE(std::search(project.begin(), project.end(), own.begin(), own.end()), project.end())
      << "Print Project prints other lines for the linked page";
}

// project_probe sets up the sheet fonts as the program does at start: its PDFs print the
// bold heading lines and the italic notes in their own faces, not all in the plain face.
TEST_F(SamplePrintTest, TheProbesPdfsUseTheSheetFonts) {
  const std::string fonts = ::Run("pdffonts '" + (Out() / "project.pdf").string() + "' 2>/dev/null");
  EXPECT_NE(fonts.find("LiberationSans-Bold"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("LiberationSans-Italic"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("\nLiberationSans "), std::string::npos) << fonts;  // the plain face
}

// An HTML text page prints rendered under the page heading, in its item's print and in
// Print Project: its tags never show and "<P>" is a paragraph, not the sheet's highlight
// (no aqua text on navy bars).
TEST_F(SamplePrintTest, AnHtmlTextPagePrintsAsHtml) {
  const fs::path out = *dir_ / "nocharts" / "out";
  ASSERT_EQ(noChartsRc_, 0) << txtest::ReadText(fs::path(out.string() + ".stderr"));
  for (const char* name : {"item8.pdf", "project.pdf"}) {
    SCOPED_TRACE(name);
    const fs::path pdf = out / name;
    int page = 0;
    for (int p = 1; p <= PageCount(pdf) && page == 0; ++p)
      if (txtest::PdfPageText(pdf, p).find("Floor beam bearings") != std::string::npos)
        page = p;
    ASSERT_GT(page, 0) << "the HTML page was not printed";
    const std::string text = txtest::PdfPageText(pdf, page);
    EXPECT_NE(text.find("The beam bears on the party wall at R1."), std::string::npos) << text;
    EXPECT_NE(text.find("Builder to confirm."), std::string::npos) << text;
    EXPECT_NE(text.find("Sample.txv"), std::string::npos) << "no page heading: " << text;
    for (const char* tag : {"<h1>", "<P>", "<p>", "body", "HTML"}) EXPECT_EQ(text.find(tag), std::string::npos) << tag;
    const TPixels px = RenderPage(pdf, page, *dir_ / "nocharts" / "html_page");
    ASSERT_GT(px.w, 0);
    EXPECT_LT(px.Coloured(0, 0, px.w, px.h), 20) << "highlight bars on the page";
    if (std::string(name) == "item8.pdf") KeepPicture(pdf, page, "print_html_text_page");
  }
}

}  // namespace
