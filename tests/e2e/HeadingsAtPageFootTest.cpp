// The sample's floor beam (a steel beam with a padstone at R1 and a bearing plate at R2)
// printed by project_probe --pdf with 0 to 60 extra loads in its load table, so that each
// heading of its design comes to stand at a page foot in one run or another. A checking
// engineer reads a heading with its working below it: no page but the last may end with a
// heading, read from the PDF's own text rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "PdfPages.h"
#include "ProbeRun.h"
#include "TestEnvironment.h"

namespace fs = std::filesystem;

namespace {

// The sample project with extra loads of 0.1 kN/m on the floor beam, each a row of its load
// table: every one moves the design below it a row down the page.
void WriteFloorBeamWithLoads(const fs::path& project, int loads) {
  std::vector<std::string> lines = txtest::ProjectLines(fs::path(TX_SOURCE_DIR) / "data" / "Sample.txv");
  bool floorBeam = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "Item 2=Steel beam: Floor beam") floorBeam = true;
    if (floorBeam && lines[i] == "ld2w1 [load]=6") {
      std::vector<std::string> extra;
      for (int n = 3; n < 3 + loads; ++n) {
        const std::string k = "ld" + std::to_string(n);
        extra.insert(extra.end(), {"", k + "UD [new load]", k + "de [load desc]=load " + std::to_string(n),
                                   k + "w1 [load]=0.1"});
      }
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, extra.begin(), extra.end());
      txtest::WriteProject(project, lines);
      return;
    }
  }
  FAIL() << "the sample has no floor beam loads";
}

// The last row of text on a page, blanks at its ends taken off.
std::string LastRow(const fs::path& pdf, int page) {
  std::istringstream in(txtest::PdfPageText(pdf, page, true));
  std::string last;
  for (std::string row; std::getline(in, row);) {
    const auto a = row.find_first_not_of(" \t\f\r");
    if (a == std::string::npos) continue;
    last = row.substr(a, row.find_last_not_of(" \t\f\r") - a + 1);
  }
  return last;
}

// A row that holds a heading of the steel beam sheet and nothing of its working: the design's
// title, the section, the bearings and each bearing (a heading with working on its own row,
// "Bending:   Le = ...", is not alone).
bool IsHeadingAlone(const std::string& row) {
  for (const char* h : {"Steel beam calculation", "SECTION SIZE", "Bearings", "R1:", "R2:"})
    if (row.rfind(h, 0) == 0) return true;
  return !row.empty() && row.back() == ':';
}

class HeadingsAtPageFoot : public ::testing::TestWithParam<int> {};

TEST_P(HeadingsAtPageFoot, NoPageButTheLastEndsWithAHeading) {
  if (!txtest::PdfToolsPresent()) GTEST_FAIL() << "the PDF tools (poppler) are missing";
  const int loads = GetParam();
  const fs::path dir = txtest::MakeTempDir("heading_foot_" + std::to_string(loads));
  WriteFloorBeamWithLoads(dir / "Sample.txv", loads);
  ASSERT_EQ(txtest::RunProbe(dir / "Sample.txv", dir / "out", "--pdf"), 0)
      << txtest::ReadText(dir / "out.stderr");
  const fs::path pdf = dir / "out" / "item2.pdf";
  const int pages = txtest::PdfPageCount(pdf);
  ASSERT_GT(pages, 0);
  for (int p = 1; p < pages; ++p) {
    const std::string last = LastRow(pdf, p);
    EXPECT_FALSE(IsHeadingAlone(last)) << "page " << p << " of " << pages << " ends with the heading \"" << last
                                       << "\", its working on the next page";
  }
}

INSTANTIATE_TEST_SUITE_P(ExtraLoads, HeadingsAtPageFoot, ::testing::Range(0, 61));

}  // namespace
