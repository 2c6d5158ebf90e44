// The print tests read PDF pages only through the reader in tests/support/PdfPages.h, which
// fails a page where a word lies outside the printable area or two words print over each
// other: a test that runs the PDF tools itself would read pages that nobody checks. The
// test names each file that does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/PdfPages.h"

namespace fs = std::filesystem;

namespace {

fs::path TestsRoot() {
  // TX_TEST_DATA_DIR is <root>/tests/core/layers/data
  return fs::path(TX_TEST_DATA_DIR).parent_path().parent_path().parent_path();
}

}  // namespace

TEST(PdfReading, EveryTestReadsPdfPagesThroughTheCheckedReader) {
  std::vector<std::string> offenders;
  int readers = 0;
  for (const auto& entry : fs::recursive_directory_iterator(TestsRoot())) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    const std::string rel = fs::relative(entry.path(), TestsRoot()).generic_string();
    if (rel == "support/PdfPages.h" || rel == "core/layers/PdfReadingTest.cpp") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    if (s.find("PdfPages.h") != std::string::npos) ++readers;
    for (const char* tool : {"\"pdftotext ", "\"pdftoppm ", "(\"pdftotext", "(\"pdftoppm"})
      if (s.find(tool) != std::string::npos) {
        offenders.push_back(rel);
        break;
      }
  }
  EXPECT_TRUE(offenders.empty()) << [&] {
    std::string names;
    for (const std::string& o : offenders) names += "\n  " + o;
    return "these tests run the PDF tools themselves:" + names;
  }();
  EXPECT_GE(readers, 5);  // the print tests do read pages
}

// The check itself, on pages made up here: a word past the right margin, one past the
// paper's edge, two words over each other; rows of one face one under the other are fine.

TEST(PdfReading, TheCheckFindsWordsOutsideTheAreaAndWordsOverEachOther) {
  struct Case {
    const char* what;
    std::vector<txtest::PdfWord> words;
    std::size_t faults;
  };
  const Case cases[] = {
      {"two rows of 10 pt text", {{40, 100, 80, 111.5, "first"}, {40, 111.5, 90, 123, "second"}}, 0},
      {"neighbours on a row", {{40, 100, 80, 111.5, "one"}, {82, 100, 120, 111.5, "two"}}, 0},
      {"past the right margin", {{500, 100, 565, 111.5, "steelwork-revision-"}}, 1},
      {"past the paper's edge", {{560, 100, 640, 111.5, "first-floor"}}, 1},
      {"above the top margin", {{40, 20, 80, 31.5, "top"}}, 1},
      {"figures over each other", {{100, 300, 140, 311.5, "16.20"}, {120, 302, 160, 313.5, "12.70"}}, 1},
  };
  for (const Case& c : cases) {
    txtest::PdfPage page;
    page.width = 595.28;
    page.height = 841.89;
    page.words = c.words;
    EXPECT_EQ(txtest::PdfLayoutFaults(page).size(), c.faults) << c.what;
  }
}

// The line accounting, on page texts made up here (blanks left out, as the reader gives
// them): the sheet's lines whole and in order pass; a line missing, cut short, printed twice
// or out of order fails, and so does a stray row after the last line.
TEST(PdfReading, TheLineAccountingFindsLostTwiceAndMisplacedLines) {
  const std::vector<std::string> sheet = {"Total load 12.50 kN", "", "Reaction R1 = 6.25 kN", "Use 203 x 133 UB 25"};
  struct Case {
    const char* what;
    std::string printed;
    std::size_t faults;
  };
  const Case cases[] = {
      {"whole and in order", "Totalload12.50kNReactionR1=6.25kNUse203x133UB25", 0},
      {"a line missing", "Totalload12.50kNUse203x133UB25", 1},
      {"a line cut short", "Totalload12.50kNReactionR1=6.2Use203x133UB25", 2},
      {"a line printed twice", "Totalload12.50kNReactionR1=6.25kNReactionR1=6.25kNUse203x133UB25", 1},
      {"two lines swapped", "Totalload12.50kNUse203x133UB25ReactionR1=6.25kN", 2},
      {"a stray row at the end", "Totalload12.50kNReactionR1=6.25kNUse203x133UB25UB25", 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(txtest::PdfLineAccountFaults(c.printed, sheet).size(), c.faults) << c.what;
}
