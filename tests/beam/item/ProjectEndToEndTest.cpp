// End to end: the sample project (three beams, the second bringing forward the right-hand
// reaction of the first, the third the left-hand reaction of the second) opened by the
// program's line queue and dispatcher in project_probe, analysed, and saved back.
//
// Hand working (dead + live project):
//   Item 1, 4 m: dead 3 kN/m, live 1.5 kN/m: R1 = R2 = 6 dead + 3 live = 9.
//   Item 2, 5 m: dead 4 kN/m, live 3 kN/m, and item 1's R2 at 2 m (6 dead, 3 live):
//     dead R1 = 10 + 6 x 3/5 = 13.6, R2 = 10 + 6 x 2/5 = 12.4;
//     live R1 = 7.5 + 3 x 3/5 = 9.3,  R2 = 7.5 + 3 x 2/5 = 8.7; totals 22.9 and 21.1.
//     M at 2 m: 22.9 x 2 - 7 x 2^2 / 2 = 31.8 kNm (the shear changes sign at the post).
//   Item 3, 3 m: dead 1 kN/m and item 2's R1 at mid-span (13.6 dead, 9.3 live):
//     R1 = R2 = (3 + 13.6 + 9.3) / 2 = 12.95; dead 1.5 + 6.8 = 8.3, live 4.65;
//     M = 22.9 x 3 / 4 + 1 x 9 / 8 = 18.30 kNm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ProbeRun.h"
#include "TestEnvironment.h"

namespace fs = std::filesystem;

using txtest::Has;
using txtest::ProjectLines;
using txtest::ReadText;
using txtest::RunProbe;
using txtest::WriteProject;

TEST(ProjectEndToEnd, SampleOpensWithTheRightReactionsAndSavesBackUnchanged) {
  const fs::path sample = fs::path(TX_SOURCE_DIR) / "tests" / "shell" / "data" / "Sample.txv";
  const fs::path out = txtest::MakeTempDir("probe");
  const std::string cmd = std::string("QT_QPA_PLATFORM=offscreen \"") + TX_PROJECT_PROBE + "\" \"" + sample.string() +
                          "\" \"" + out.string() + "\" 2> \"" + (out / "stderr.txt").string() + "\"";
  const int rc = std::system(cmd.c_str());
  ASSERT_EQ(rc, 0) << ReadText(out / "stderr.txt");

  const std::string item1 = ReadText(out / "item1.txt");
  EXPECT_TRUE(Has(item1, "Total load: 18.00 kN 9.00 9.00")) << item1;
  const std::string item2 = ReadText(out / "item2.txt");
  EXPECT_TRUE(Has(item2, "6.00 [B/F]")) << item2;
  EXPECT_TRUE(Has(item2, "3.00 [B/F]")) << item2;
  EXPECT_TRUE(Has(item2, "Total load: 44.00 kN 22.90 21.10")) << item2;
  EXPECT_TRUE(Has(item2, "Dead: 13.60 12.40")) << item2;
  EXPECT_TRUE(Has(item2, "Live: 9.30 8.70")) << item2;
  EXPECT_TRUE(Has(item2, "Maximum B.M. = 31.8 kNm at 2.00 m. from R1")) << item2;
  const std::string item3 = ReadText(out / "item3.txt");
  EXPECT_TRUE(Has(item3, "13.60 [B/F]")) << item3;
  EXPECT_TRUE(Has(item3, "9.30 [B/F]")) << item3;
  EXPECT_TRUE(Has(item3, "Total load: 25.90 kN 12.95 12.95")) << item3;
  EXPECT_TRUE(Has(item3, "Dead: 8.30 8.30")) << item3;
  EXPECT_TRUE(Has(item3, "Maximum B.M. = 18.30 kNm at 1.50 m. from R1")) << item3;

  const std::string qa = ReadText(out / "Sample.TX702.ini");
  EXPECT_TRUE(Has(qa, "[ITEM TX1003]")) << qa;
  EXPECT_TRUE(Has(qa, "MaxBM span=31.80")) << qa;
  EXPECT_TRUE(Has(qa, "MaxSF span=22.90")) << qa;

  // Saved back: the same lines, except the creation stamp of the first line and the
  // last-saved line.
  std::vector<std::string> before = ProjectLines(sample), after = ProjectLines(out / "Sample.txv");
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 1; i < before.size(); ++i) {
    if (before[i].rfind("\u00e1", 0) == 0) continue;
    EXPECT_EQ(after[i], before[i]) << "line " << i + 1;
  }
}

// The same three beams entered as totals, written here: item 2 carries item 1's R2 and
// item 3 item 2's R1, each as one total load.
//   Item 1, 4 m, 4.5 kN/m: R1 = R2 = 9.
//   Item 2, 5 m, 7 kN/m and 9 kN at 2 m: R1 = 17.5 + 9 x 3/5 = 22.9, R2 = 17.5 + 3.6 = 21.1.
//   Item 3, 3 m, 1 kN/m and 22.9 kN at 1.5 m: R1 = R2 = (3 + 22.9) / 2 = 12.95.
TEST(ProjectEndToEnd, TotalLoadProjectReadsAndSavesBackUnchanged) {
  const fs::path dir = txtest::MakeTempDir("totals");
  std::vector<std::string> lines = {"\u00f7 Torvex 7 project file created 14 Dec 2026 090000 by TX [TX4.4]",
                                    "{Version 7.02}", "", "\u00e0  [project started]=1 Dec 2026 by TX",
                                    "\u00e1  [last saved]=1 Dec 2026 by TX", "", "jl [load entry]=total", ""};
  auto beam = [&lines](int n, const std::string& loc, const std::string& span,
                       const std::vector<std::vector<std::string>>& loads) {
    lines.insert(lines.end(), {"Item " + std::to_string(n) + "=Loads only beam: " + loc, "lz",
                               "l# [Unique ID]=" + std::to_string(2000 + n), "lj [location]=" + loc,
                               "L: [span]=" + span});
    for (std::size_t i = 0; i < loads.size(); ++i) {
      const std::string k = "ld" + std::to_string(i + 1);
      lines.push_back(k + loads[i][0] + "T [new load]");
      lines.push_back(k + "de [load desc]=" + loads[i][1]);
      lines.push_back(k + "w1 [load]=" + loads[i][2]);
      if (loads[i][0] == "P") lines.push_back(k + "x1 [start pos]=" + loads[i][3]);
    }
    lines.insert(lines.end(), {"lp [print ops]=2", "lv [recalculate]"});
  };
  beam(1, "Roof", "4.000", {{"U", "roof", "4.5", ""}});
  beam(2, "Floor", "5.000", {{"U", "floor", "7", ""}, {"P", "post", "#1R2", "2"}});
  beam(3, "Lintel", "3.000", {{"U", "self", "1", ""}, {"P", "beam", "#2R1", "1.5"}});
  lines.push_back("- END OF FILE -");
  WriteProject(dir / "Totals.txv", lines);

  ASSERT_EQ(RunProbe(dir / "Totals.txv", dir / "a"), 0) << ReadText(dir / "a.stderr");
  const std::string item2 = ReadText(dir / "a" / "item2.txt");
  EXPECT_TRUE(Has(item2, "9.00 [B/F]")) << item2;
  EXPECT_TRUE(Has(item2, "Total load: 44.00 kN")) << item2;
  EXPECT_TRUE(Has(item2, "22.90 21.10")) << item2;
  const std::string item3 = ReadText(dir / "a" / "item3.txt");
  EXPECT_TRUE(Has(item3, "22.90 [B/F]")) << item3;
  EXPECT_TRUE(Has(item3, "12.95 12.95")) << item3;

  // Read what was saved and save it again: the same lines but for the stamps.
  fs::copy_file(dir / "a" / "Totals.txv", dir / "Again.txv");
  ASSERT_EQ(RunProbe(dir / "Again.txv", dir / "b"), 0) << ReadText(dir / "b.stderr");
  const std::vector<std::string> a = ProjectLines(dir / "Again.txv"), b = ProjectLines(dir / "b" / "Again.txv");
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 1; i < a.size(); ++i)
    if (a[i].rfind("\u00e1", 0) != 0) {
      EXPECT_EQ(b[i], a[i]) << "line " << i + 1;
    }
  // The beams' own lines are those that were read.
  const auto item = std::find(a.begin(), a.end(), "Item 2=Loads only beam: Floor");
  ASSERT_NE(item, a.end());
  EXPECT_EQ(*(item + 3), "lj [location]=Floor");
  EXPECT_NE(std::find(a.begin(), a.end(), "ld2w1 [load]=#1R2"), a.end());
}

TEST(ProjectEndToEnd, ProbeFailsWithTheMessageForAMissingFile) {
  const fs::path dir = txtest::MakeTempDir("missing");
  EXPECT_NE(RunProbe(dir / "None.txv", dir / "out"), 0);
  EXPECT_TRUE(Has(ReadText(dir / "out.stderr"), "not found")) << ReadText(dir / "out.stderr");
}
