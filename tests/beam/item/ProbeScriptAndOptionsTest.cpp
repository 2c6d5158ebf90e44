// End to end through project_probe (the program's own dispatcher, item answers and script
// engine): a beam whose notes are a script writing its own figures, notes and names that
// hold braces, and the project option lines.
#include <gtest/gtest.h>

#include <algorithm>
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

namespace {

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

// ScriptBeam.txv, a project entered as totals:
//   Item 1, 4 m, 4.5 kN/m: R1 = R2 = 4.5 x 4 / 2 = 9.
//   Item 2, 6 m, 10 kN/m and item 1's R1 (9 kN) at 3 m:
//     R1 = 10 x 6 / 2 + 9 x 3 / 6 = 30 + 4.5 = 34.5 (= R2, the load is central);
//     MaxBM at mid-span = 10 x 6^2 / 8 + 9 x 6 / 4 = 45 + 13.5 = 58.5 kNm;
//     R1 x Span = 34.5 x 6 = 207.
TEST(ProbeEndToEnd, AScriptBeamShowsItsAnalysisFiguresAndBracesSurvive) {
  const fs::path project = fs::path(TX_TEST_DATA_DIR) / "ScriptBeam.txv";
  const fs::path out = txtest::MakeTempDir("script");
  ASSERT_EQ(RunProbe(project, out / "o"), 0) << ReadText(out / "o.stderr");

  const std::string item1 = ReadText(out / "o" / "item1.txt");
  EXPECT_TRUE(Has(item1, "Total load: 18.00 kN")) << item1;
  EXPECT_TRUE(Has(item1, "9.00 9.00")) << item1;
  EXPECT_TRUE(Has(item1, "Post {P1} on grid B")) << item1;

  const std::string item2 = ReadText(out / "o" / "item2.txt");
  EXPECT_TRUE(Has(item2, "9.00 [B/F]")) << item2;
  EXPECT_TRUE(Has(item2, "34.50 34.50")) << item2;
  EXPECT_TRUE(Has(item2, "Total load: 69.00 kN")) << item2;
  EXPECT_TRUE(Has(item2, "Maximum B.M. = 58.5 kNm at 3.00 m. from R1")) << item2;
  EXPECT_TRUE(Has(item2, "Script generated output follows")) << item2;
  EXPECT_TRUE(Has(item2, "Span = 6.00 m")) << item2;
  EXPECT_TRUE(Has(item2, "R1 = 34.50 kN")) << item2;
  EXPECT_TRUE(Has(item2, "MaxBM = 58.50 kNm")) << item2;
  EXPECT_TRUE(Has(item2, "R1 x Span = 207.00")) << item2;
  EXPECT_TRUE(Has(item2, "End of script generated output")) << item2;

  // Saved back: the texts with braces are written as they were read.
  const std::vector<std::string> saved = ProjectLines(out / "o" / "ScriptBeam.txv");
  EXPECT_TRUE(HasLine(saved, "jt1 [Site address]=Unit {A}\u00ac Mill Lane"));
  EXPECT_TRUE(HasLine(saved, "lj [location]=Roof {ridge}"));
  EXPECT_TRUE(HasLine(saved, "l/=Post {P1} on grid B"));
  EXPECT_TRUE(HasLine(saved, "l/={ the beam's own figures, written by the script }"));
  EXPECT_TRUE(HasLine(saved, "l/=Output.Add('R1 = ' + FormatFloat('0.00', R1) + ' kN')`"));
}

// The "j" lines are read by the program's reader: none reaches the report of skipped lines,
// and the options they set are written back.
TEST(ProbeEndToEnd, ProjectOptionLinesAreReadAndWrittenBack) {
  const fs::path dir = txtest::MakeTempDir("options");
  const std::vector<std::string> lines = {"\u00f7 Torvex 7 project file created 14 Dec 2026 090000 by TX [TX4.4]",
                                          "\u00e0  [project started]=1 Dec 2026 by TX",
                                          "jt1 [Site address]=12\u00ac High St",
                                          "jt3 [Client]=  A. Client",
                                          "jp [print copies]=5",
                                          "js [project options]=CSI",
                                          "jg [chart options]=BM+SF Print",
                                          "jl [load entry]=dead/live",
                                          "jq [an option of a later version]=1",
                                          "Item 1=Loads only beam: B1",
                                          "lz",
                                          "l# [Unique ID]=4001",
                                          "lj [location]=B1",
                                          "L: [span]=3.000",
                                          "ld1UD [new load]",
                                          "ld1de [load desc]=self",
                                          "ld1w1 [load]=2",
                                          "lp [print ops]=2",
                                          "lv [recalculate]",
                                          "- END OF FILE -"};
  WriteProject(dir / "Options.txv", lines);
  ASSERT_EQ(RunProbe(dir / "Options.txv", dir / "o"), 0) << ReadText(dir / "o.stderr");
  const std::vector<std::string> saved = ProjectLines(dir / "o" / "Options.txv");
  EXPECT_TRUE(HasLine(saved, "jt1 [Site address]=12\u00ac High St"));
  EXPECT_TRUE(HasLine(saved, "jt3 [Client]=A. Client"));
  EXPECT_TRUE(HasLine(saved, "jp [print copies]=5"));
  EXPECT_TRUE(HasLine(saved, "js [project options]=CSI"));
  EXPECT_TRUE(HasLine(saved, "jg [chart options]=BM+SF Print"));
  EXPECT_TRUE(HasLine(saved, "jl [load entry]=dead/live"));

  // A line nobody knows is still reported, and it is the only one.
  std::vector<std::string> withBad = lines;
  withBad.insert(withBad.begin() + 2, "zz not a project line");
  WriteProject(dir / "Bad.txv", withBad);
  EXPECT_NE(RunProbe(dir / "Bad.txv", dir / "b"), 0);
  const std::string err = ReadText(dir / "b.stderr");
  EXPECT_TRUE(Has(err, "Unrecognised commands in project file")) << err;
  EXPECT_TRUE(Has(err, "zz not a project line")) << err;
  EXPECT_FALSE(Has(err, "\n  j")) << err;
}
