// End to end: a project whose column carries the right-hand reaction of a roof beam, and
// the reaction of a beam not loaded yet, opened by project_probe (the program's line queue,
// dispatcher and item factory), calculated, and saved back.
//
// Hand working (dead + live project):
//   Item 1, 4 m: dead 3 kN/m, live 1.5 kN/m: R2 = 6 dead + 3 live.
//   Item 2, 3 m, no loads: R1 = 0 (the column keeps the load for when it is loaded).
//   Item 3, 203x203x46 UC S275, 4.0 m, Le = 1.0L: dead 6 + 100 = 106, live 3 + 50 = 53,
//     total 159 kN. lambda_y = 400/5.13 = 77.97, pc = 112.05 N/mm2 (Table 17a),
//     Pc = 58.7 x 112.05/10 = 657.8 kN; 159/657.8 = 0.242.
//   Base plate: F = 1.4 x 106 + 1.6 x 53 = 233.2 kN (one decimal), A = 233 200/12 = 19 433 mm2,
//     K = (sqrt(1206.4^2 + 16 x 13 649.5) - 1206.4)/8 = 10.92 mm, minimum 226 x 226,
//     t = 10.92 x sqrt(36/275) = 3.95 -> 4 mm; plates 250 (multiples of 25 below 230), 5 mm.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "ProbeRun.h"

namespace fs = std::filesystem;

using txtest::Has;
using txtest::ProjectLines;
using txtest::ReadText;
using txtest::RunProbe;
using txtest::WriteProject;

TEST(ColumnProjectEndToEnd, BeamReactionBroughtForwardOntoAColumn) {
  const fs::path dir = txtest::MakeTempDir("column");
  std::vector<std::string> lines = {"\u00f7 Torvex 7 project file created 14 Dec 2026 090000 by TX [TX4.4]",
                                    "{Version 7.02}",
                                    "",
                                    "\u00e0  [project started]=1 Dec 2026 by TX",
                                    "\u00e1  [last saved]=1 Dec 2026 by TX",
                                    "",
                                    "jl [load entry]=dead/live",
                                    "",
                                    "Item 1=Loads only beam: Roof",
                                    "lz",
                                    "l# [Unique ID]=2001",
                                    "lj [location]=Roof",
                                    "L: [span]=4.000",
                                    "ld1UD [new load]",
                                    "ld1de [load desc]=roof dead",
                                    "ld1w1 [load]=3",
                                    "ld2UL [new load]",
                                    "ld2de [load desc]=snow",
                                    "ld2w1 [load]=1.5",
                                    "lp [print ops]=2",
                                    "lv [recalculate]",
                                    "Item 2=Loads only beam: Later",
                                    "lz",
                                    "l# [Unique ID]=2002",
                                    "lj [location]=Later",
                                    "L: [span]=3.000",
                                    "lp [print ops]=2",
                                    "lv [recalculate]",
                                    "Item 3=A column: Grid C3",
                                    "az",
                                    "a# [Unique ID]=2003",
                                    "aj [location]=Grid C3",
                                    "au [use section types]=C",
                                    "ag [steel grade]=43",
                                    "aln [load name]=roof beam",
                                    "ald [dead]=#1R2D",
                                    "all [live]=#1R2L",
                                    "alp [position]=A",
                                    "aln [load name]=later beam",
                                    "ald [dead]=#2R1D",
                                    "all [live]=#2R1L",
                                    "alp [position]=A",
                                    "aln [load name]=floor",
                                    "ald [dead]=100",
                                    "all [live]=50",
                                    "alp [position]=A",
                                    "alb [length]=4.000",
                                    "aex [eff length x]=1.0L",
                                    "aey [eff length y]=1.0L",
                                    "ao [check]=0",
                                    "an [user size]=203x203x46 UC",
                                    "ab [base]=1",
                                    "af [conc fcu]=20.0",
                                    "a? [flag %]=99",
                                    "ac [recalc now]",
                                    "- END OF FILE -"};
  WriteProject(dir / "Column.txv", lines);
  ASSERT_EQ(RunProbe(dir / "Column.txv", dir / "a"), 0) << ReadText(dir / "a.stderr");

  const std::string sheet = ReadText(dir / "a" / "item3.txt");
  EXPECT_TRUE(Has(sheet, "[B/F] 6.00")) << sheet;
  EXPECT_TRUE(Has(sheet, "Axial load = 159.0 kN")) << sheet;
  EXPECT_TRUE(Has(sheet, "Compressive resistance = 58.7 x 100 x 112.055/1000 = 657.8 kN OK")) << sheet;
  EXPECT_TRUE(Has(sheet, "Use 250 x 250 x 5mm base plate")) << sheet;
  EXPECT_FALSE(Has(sheet, "later beam")) << "a load of 0 is not listed";

  const std::string qa = ReadText(dir / "a" / "Column.TX702.ini");
  EXPECT_TRUE(Has(qa, "Section=203x203x46 UC")) << qa;
  EXPECT_TRUE(Has(qa, "ItemType=Column")) << qa;
  EXPECT_TRUE(Has(qa, "DeadLoad=106.0")) << qa;
  EXPECT_TRUE(Has(qa, "LiveLoad=53.00")) << qa;

  // Saved back: the column's own lines, the load of the unloaded beam among them; read and
  // saved again it gives the same lines.
  const std::vector<std::string> saved = ProjectLines(dir / "a" / "Column.txv");
  for (const char* line : {"Item 3=A column: Grid C3", "ald [dead]=#2R1D", "all [live]=#2R1L", "ald [dead]=#1R2D",
                           "an [user size]=203x203x46 UC", "at [plate thick]=5", "ax [base dim1]=250"})
    EXPECT_NE(std::find(saved.begin(), saved.end(), line), saved.end()) << line;
  fs::copy_file(dir / "a" / "Column.txv", dir / "Again.txv");
  ASSERT_EQ(RunProbe(dir / "Again.txv", dir / "b"), 0) << ReadText(dir / "b.stderr");
  const std::vector<std::string> a = ProjectLines(dir / "Again.txv"), b = ProjectLines(dir / "b" / "Again.txv");
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 1; i < a.size(); ++i)
    if (a[i].rfind("\u00e1", 0) != 0) {
      EXPECT_EQ(b[i], a[i]) << "line " << i + 1;
    }
}

// The column of ColumnArrangementTest (152x152x23 UC S275 checked, 3.0 m, face 1 "Beam A"
// 30 + 100 kN, face 2 "Beam B" 30 + 80 kN, 150 mm off the flanges) through the probe: the
// load table keeps every live load present (240 kN, Mx = 4.52 kNm); the check takes Beam B's
// dead load alone: 160/315.1 = 0.508, 22.62 x 1000/164 = 137.9 N/mm2 over pbc,x 163.2 = 0.845,
// sum 1.353: FAIL (every live load present gives 0.931 and passed). Designed by weight the
// column takes 152x152x30 UC at 0.977 (worked in ItemColumnArrangementTest) where every live
// load present would have kept 152x152x23.
TEST(ColumnProjectEndToEnd, TheLiveLoadOnOneFaceAloneGovernsTheColumnAndItsSection) {
  for (const bool design : {false, true}) {
    const fs::path dir = txtest::MakeTempDir(design ? "columnfacedesign" : "columnface");
    std::vector<std::string> lines = {"\u00f7 Torvex 7 project file created 14 Dec 2026 090000 by TX [TX4.4]",
                                      "{Version 7.02}",
                                      "",
                                      "jl [load entry]=dead/live",
                                      "",
                                      "Item 1=A column: Grid E5",
                                      "az",
                                      "a# [Unique ID]=2001",
                                      "aj [location]=Grid E5",
                                      "au [use section types]=C",
                                      "ag [steel grade]=43",
                                      "aln [load name]=Beam A",
                                      "ald [dead]=30",
                                      "all [live]=100",
                                      "alo [offset]=150",
                                      "alp [position]=1",
                                      "aln [load name]=Beam B",
                                      "ald [dead]=30",
                                      "all [live]=80",
                                      "alo [offset]=150",
                                      "alp [position]=2",
                                      "alb [length]=3.000",
                                      "aex [eff length x]=1.0L",
                                      "aey [eff length y]=1.0L",
                                      std::string("ao [check]=") + (design ? "1" : "0"),
                                      "an [user size]=152x152x23 UC",
                                      "ab [base]=0",
                                      "a? [flag %]=99",
                                      "ac [recalc now]",
                                      "- END OF FILE -"};
    if (design) lines.erase(std::find(lines.begin(), lines.end(), "an [user size]=152x152x23 UC"));
    WriteProject(dir / "Column.txv", lines);
    ASSERT_EQ(RunProbe(dir / "Column.txv", dir / "a"), 0) << ReadText(dir / "a.stderr");
    const std::string sheet = ReadText(dir / "a" / "item1.txt");
    const std::string print = ReadText(dir / "a" / "item1.print.txt");
    const std::string qa = ReadText(dir / "a" / "Column.TX702.ini");
    if (!design) {
      // The QA moment is the governing arrangement's, as the sheet's: (130 - 30) x 0.2262.
      EXPECT_TRUE(Has(qa, "MomentX=22.62")) << qa;
      EXPECT_TRUE(Has(qa, "Section=152x152x23 UC")) << qa;
      EXPECT_TRUE(Has(sheet, "Sum of stress ratios = 1.353 (dead load only on face 2)  FAIL")) << sheet;
      EXPECT_TRUE(Has(print, "= 160.0/315 =")) << print;
      EXPECT_TRUE(Has(print, "= 22.6 x 1000/164.0 =")) << print;
    } else {
      EXPECT_TRUE(Has(qa, "Section=152x152x30 UC")) << qa;
      EXPECT_TRUE(Has(qa, "MomentX=22.88")) << qa;  // (130 - 30) x (78.8 + 150)/1000
      EXPECT_TRUE(Has(sheet, "Sum of stress ratios = 0.977 (dead load only on face 2)  OK")) << sheet;
    }
  }
}
