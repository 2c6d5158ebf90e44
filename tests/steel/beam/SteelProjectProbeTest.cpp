// End to end: a project with one steel beam opened by the program's line queue and
// dispatcher in project_probe, checked, its QA values and steel sheet written, and saved.
//
// Hand working (dead + live project, S275, UB 203x133x25 checked, effective length 0):
//   span 4 m, dead 4 kN/m, live 6 kN/m: M = 10 x 16/8 = 20 kNm, V = 20 kN.
//   pbc = 180 (L/ry 0: the first row of Table 3a); fbc = 20000/230 = 86.96 N/mm2.
//   fs = 20000/(5.7 x 203.2) = 17.27 N/mm2, ps 110.
//   EI = 205000 x 2340/1e5 = 4797 kNm2; live 5 x 6 x 256/384 = 20 kNm3 -> 4.17 mm;
//   total 5 x 10 x 256/384 = 33.33 kNm3 -> 6.95 mm.
//   Combined at mid-span: (86.96/180)^2 = 0.233.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProbeRun.h"
#include "TestEnvironment.h"
#include "platform/codec/Win1252.h"
#include "platform/text/TextLines.h"

namespace fs = std::filesystem;

using txtest::Has;
using txtest::ReadText;
using txtest::RunProbe;
using txtest::WriteProject;

namespace {

const std::vector<std::string> kProject = {
    "\u00F7 Torvex 7 project file created 14 Dec 2026 063129 by  [TX4.4]",
    "{Version 7.02}",
    "",
    "{PROJECT DATA}",
    "",
    "jl [load entry]=dead/live",
    "",
    "{ITEM DATA [1 items] }",
    "",
    "Item 1=Steel beam: Floor beam",
    "lz",
    "l# [Unique ID]=1001",
    "lj [location]=Floor beam",
    "L: [span]=4.000",
    "",
    "ld1UD [new load]",
    "ld1de [load desc]=floor dead",
    "ld1w1 [load]=4",
    "",
    "ld2UL [new load]",
    "ld2de [load desc]=floor live",
    "ld2w1 [load]=6",
    "lg [options]=",
    "",
    "{steel data}",
    "",
    "bg [steel grade]=43",
    "b1 [members]=1",
    "bmsn [multi-sec note]=Y",
    "bu [sections]=BC",
    "bò [min width]=0",
    "bó [max width]=500",
    "be [span eff len]=0",
    "bl [span mex def]=L/360",
    "bf1 [cant eff len]=2.5L",
    "bf2 [cant eff len]=2.5L",
    "bm1 [cant max def]=L/180",
    "bm2 [cant max def]=L/180",
    "bo [check order]=0",
    "b? [flag %]=99",
    "bq [show details]=1",
    "",
    "bn [check section]=203x133x25 UB",
    "b/=Check bearing` by others",
    "lv [recalculate]",
    "",
    "- END OF FILE - [46 lines written]",
};

// The same beam on an unreinforced padstone at R1 and a bearing plate at R2 (the hand
// working of both is in SteelBeamBearingsTest.cpp: each end takes 1.4 x 8 + 1.6 x 12 =
// 30.40 kN; the padstone keeps 440 x 215 and rises to 225 mm, the plate becomes 350 x 100
// and 20 mm thick).
std::vector<std::string> WithBearings() {
  std::vector<std::string> lines = kProject;
  const auto at = std::find(lines.begin(), lines.end(), "b/=Check bearing` by others");
  lines.insert(at, {"", "{bearing R1}", "", "bb1t [bearing type]=2 [padstone]", "bb1m [masonry desc]=",
                    "bb1s [masonry strength]=0.5", "bb1w [width]=215", "bb1l [length]=440", "bb1p [pad ht]=150",
                    "bb1u [unreinf]=1", "bb1f [load factor]=1.55", "bb1/=", "", "{bearing R2}", "",
                    "bb2t [bearing type]=3 [bearing plate]", "bb2m [masonry desc]=", "bb2s [masonry strength]=1",
                    "bb2w [width]=100", "bb2l [length]=0", "bb2p [plate thickness]=0", "bb2f [load factor]=1.55",
                    "bb2/=", ""});
  return lines;
}

struct ProbeOutput {
  std::string qa, sheet, print, saved;
};

ProbeOutput ProbeProject(const std::vector<std::string>& lines, const std::string& name) {
  const fs::path dir = txtest::MakeTempDir(name);
  const fs::path project = dir / "Steel.txv";
  WriteProject(project, lines);
  const fs::path out = dir / "out";
  ProbeOutput o;
  if (RunProbe(project, out) != 0) {
    ADD_FAILURE() << ReadText(fs::path(out.string() + ".stderr"));
    return o;
  }
  for (const auto& e : fs::directory_iterator(out))
    if (e.path().extension() == ".ini") o.qa = ReadText(e.path());
  o.sheet = ReadText(out / "item1.steel.txt");
  o.print = ReadText(out / "item1.steel.print.txt");
  o.saved = txp::DecodeWin1252(ReadText(out / "Steel.txv"));
  return o;
}

}  // namespace

TEST(SteelProjectProbe, BearingsAreDesignedReportedAndSaved) {
  const ProbeOutput o = ProbeProject(WithBearings(), "steelprobebearings");
  for (const char* line : {"Bearing 1=2,440,215,203.3,225", "Bearing 2=3,350,100,15.69,20"})
    EXPECT_TRUE(Has(o.qa, line)) << line << "\n" << o.qa;
  for (const char* line : {"R1: 440 x 215 x 225h mm padstone", "Factored stress under padstone = 0.32 N/mm\u00B2",
                           "20 mm m.s. bearing plate, size 350 x 100 mm",
                           "Factored stress under plate = 0.87 N/mm\u00B2"})
    EXPECT_TRUE(Has(o.sheet, line)) << line << "\n" << o.sheet;
  for (const char* line : {"Factored reaction = 8.00 x 1.4 + 12.00 x 1.6 = 30.40 kN",
                           "(minimum padstone height if unreinforced: 204 mm)",
                           "Bearing plate projection beyond stiff bearing length = (350-33.5)/2 = 158.3mm",
                           "= 163.2 N/mm\u00B2"})
    EXPECT_TRUE(Has(o.print, line)) << line << "\n" << o.print;
  // Saved as designed: the sizes the design settled on, in the lines the file had.
  for (const char* line : {"bb1t [bearing type]=2 [padstone]", "bb1s [masonry strength]=0.5000", "bb1p [pad ht]=225",
                           "bb2t [bearing type]=3 [bearing plate]", "bb2l [length]=350",
                           "bb2p [plate thickness]=20", "b/=Check bearing` by others"})
    EXPECT_TRUE(Has(o.saved, line)) << line << "\n" << o.saved;
}

TEST(SteelProjectProbe, SteelBeamGivesItsQAValuesAndSheets) {
  const fs::path dir = txtest::MakeTempDir("steelprobe");
  const fs::path project = dir / "Steel.txv";
  {
    std::ofstream f(project, std::ios::binary);
    f << txp::EncodeWin1252(txp::JoinTextLines(kProject));
  }
  const fs::path out = dir / "out";
  const std::string cmd = std::string("QT_QPA_PLATFORM=offscreen \"") + TX_PROJECT_PROBE + "\" \"" + project.string() +
                          "\" \"" + out.string() + "\" 2> \"" + (dir / "stderr.txt").string() + "\"";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << ReadText(dir / "stderr.txt");

  std::string qa;
  for (const auto& e : fs::directory_iterator(out))
    if (e.path().extension() == ".ini") qa = ReadText(e.path());
  for (const char* line : {"Steel section=203x133x25 UB", "Steel fbc=86.96", "Steel pbc=180.0", "Steel fs=17.27",
                           "Steel ps=110.0", "Steel LL deflection=4.17", "Steel TL deflection=6.95",
                           "Steel span MaxRatio=0.233", "Bearing 1=0", "Bearing 2=0,0.000,0"})
    EXPECT_TRUE(Has(qa, line)) << line << "\n" << qa;

  const std::string sheet = ReadText(out / "item1.steel.txt");
  EXPECT_TRUE(Has(sheet, "Use 203 x 133 x 25 UB S275")) << sheet;
  EXPECT_TRUE(Has(sheet, "= 87.0 N/mm\u00B2 OK")) << sheet;
  EXPECT_TRUE(Has(sheet, "Live load deflection = 4.2 mm")) << sheet;
  EXPECT_TRUE(Has(sheet, "Check bearing; by others")) << sheet;
  const std::string print = ReadText(out / "item1.steel.print.txt");
  EXPECT_TRUE(Has(print, "Steel beam calculation to BS449 Part 2 using S275 steel")) << print;
  EXPECT_TRUE(Has(print, "20.0 x 1000/230.0 = 87.0 N/mm\u00B2 OK")) << print;
  EXPECT_FALSE(fs::exists(out / "item1.timber.txt"));

  const std::string saved = txp::DecodeWin1252(ReadText(out / "Steel.txv"));
  EXPECT_TRUE(Has(saved, "bn [check section]=203x133x25 UB")) << saved;
  EXPECT_TRUE(Has(saved, "b/=Check bearing` by others")) << saved;
}

// A 0.3 m cantilever (no span) with 120 kN at its tip, S275, chosen by weight (area order),
// total loads, no own weight. The section must pass the combined bending and shear check
// (clause 14.c, at most 1.25) as well as bending and shear on their own.
//   Root: M = 120 x (0.3 - 0.0001) = 35.988 kNm where the check samples, V = 120 kN.
//   Le = 2.5L = 0.75 m: L/ry < 40 for every section below, pbc = 180 (Table 3a); ps = 110.
//   254x102x22 UB (A 28.0): Z 224, fbc = 160.7 <= 180; Av = 254 x 5.7 = 1447.8, fs = 82.9:
//     (35.988/40.32)^2 + (120/159.26)^2 = 0.797 + 0.568 = 1.364 > 1.25: fails.
//   152x152x23 UC (A 29.2): Z 164, fbc = 219.4 > 180: fails in bending.
//   203x102x23 UB (A 29.4): Z 207, fbc = 173.9; Av = 1097.3, fs = 109.4 <= 110;
//     (35.988/37.26)^2 + (120/120.70)^2 = 0.933 + 0.988 = 1.921: fails.
//   305x102x25 UB (A 31.6): Z 292, Mcap = 52.56; Av = 305.1 x 5.8 = 1769.6, Vcap = 194.65;
//     (35.988/52.56)^2 + (120/194.65)^2 = 0.469 + 0.380 = 0.849: the one chosen.
//   fbc = 35.9988 x 1000/292 = 123.3 N/mm2 (the moment just beyond the support).
TEST(SteelProjectProbe, TheSelectionTakesOnlyASectionThatPassesTheCombinedCheck) {
  const std::vector<std::string> lines = {"\u00F7 Torvex 7 project file created 14 Dec 2026 063129 by  [TX4.4]",
                                          "{Version 7.02}",
                                          "",
                                          "jl [load entry]=total",
                                          "",
                                          "Item 1=Steel beam: Canopy",
                                          "lz",
                                          "l# [Unique ID]=1001",
                                          "lj [location]=Canopy",
                                          "L: [span]=0.000",
                                          "ld1PT [new load]",
                                          "ld1de [load desc]=tip",
                                          "ld1w1 [load]=120",
                                          "ld1x1 [start pos]=0.3",
                                          "lg [options]=",
                                          "bg [steel grade]=43",
                                          "b1 [members]=1",
                                          "bu [sections]=BC",
                                          "bò [min width]=0",
                                          "bó [max width]=500",
                                          "bf2 [cant eff len]=2.5L",
                                          "bm2 [cant max def]=L/180",
                                          "bo [check order]=1",
                                          "lv [recalculate]",
                                          "- END OF FILE -"};
  const ProbeOutput o = ProbeProject(lines, "steelprobecombined");
  EXPECT_TRUE(Has(o.qa, "Steel section=305x102x25 UB")) << o.qa;
  EXPECT_TRUE(Has(o.qa, "Steel cant MaxRatio=0.849")) << o.qa;
  EXPECT_TRUE(Has(o.qa, "Steel cant fbc=123.3")) << o.qa;
  EXPECT_TRUE(Has(o.sheet, "Use 305 x 102 x 25 UB S275")) << o.sheet;
  EXPECT_FALSE(Has(o.sheet, "FAIL")) << o.sheet;
  EXPECT_TRUE(Has(o.print, "= 0.849 at 0.00 m. (<=1.25 OK)")) << o.print;
}

// A dead load of 1e30 kN/m (a mistyped exponent) on the beam with the padstone and the
// bearing plate: every size on the sheet is a number, never an integer wrapped round. The
// plate would have to be about 2.8e17 mm thick (t = sqrt(6M/py) with the plate's length at
// the largest size worked with): its sizes stop at 999999 mm and the plate's bending stress
// 6M/999999^2 is far above py, so the bearing is shown failing.
TEST(SteelProjectProbe, AHugeLoadGivesNumbersOnTheSheetNeverWrappedIntegers) {
  std::vector<std::string> lines = WithBearings();
  std::replace(lines.begin(), lines.end(), std::string("ld1w1 [load]=4"), std::string("ld1w1 [load]=1e30"));
  const ProbeOutput o = ProbeProject(lines, "steelprobehuge");
  for (const std::string* text : {&o.sheet, &o.print, &o.qa, &o.saved}) {
    EXPECT_FALSE(Has(*text, "-2147483648")) << *text;
    EXPECT_FALSE(Has(*text, "2147483647")) << *text;
  }
  EXPECT_TRUE(Has(o.print, "/(999999x999999/6) = ")) << o.print;
  EXPECT_TRUE(Has(o.print, "999999 mm m.s. bearing plate")) << o.print;
  EXPECT_TRUE(Has(o.sheet, "FAIL")) << o.sheet;
}

// A dead + live beam whose live load on the span alone is worse in combined bending and shear
// than the live load everywhere: 3.0 m span with a 0.6 m right cantilever, S275, Le 0, dead
// 1 kN/m over 0-3.6 m, live 95 kN at 0.22 m and live 30 kN at the tip (no own weight).
//   Live on the span only: R1 = 1 x 3.6 x 1.2/3 + 95 x 2.78/3 = 1.44 + 88.033 = 89.473 kN;
//   at 0.22 m M = 89.473 x 0.22 - 1 x 0.22^2/2 = 19.660 kNm, shear just left of the load
//   89.473 - 0.22 = 89.253 kN.
//   Live everywhere: R1 less 30 x 0.6/3 = 6 kN: M = 18.340 kNm, V = 83.253 kN.
//   178x102x19 UB: Z 153, Av = 177.8 x 4.8: Mcap = 180 x 153/1000 = 27.54 kNm, Vcap =
//   110 x 853.44/1000 = 93.878 kN. Span only: (19.660/27.54)^2 + (89.253/93.878)^2 = 0.510 +
//   0.904 = 1.4135 > 1.25: FAIL (live everywhere gives only 0.443 + 0.786 = 1.230).
//   fbc = 19.66 x 1000/153 = 128.5, fs = 89.47 x 1000/853.4 = 104.8: both pass on their own.
//   Chosen by weight: 152x89x16 fails in bending (19.66 x 1000/109 = 180.4 > 180), 178x102x19
//   in the combined check; 254x102x22 UB: Z 224, Av = 254 x 5.7 = 1447.8: (19.660/40.32)^2 +
//   (89.253/159.258)^2 = 0.238 + 0.314 = 0.552.
std::vector<std::string> LiveOnSpanGovernsProject(const char* order) {
  return {"\u00F7 Torvex 7 project file created 14 Dec 2026 063129 by  [TX4.4]",
          "{Version 7.02}",
          "",
          "jl [load entry]=dead/live",
          "",
          "Item 1=Steel beam: Cantilevered beam",
          "lz",
          "l# [Unique ID]=1001",
          "lj [location]=Cantilevered beam",
          "L: [span]=3.000",
          "ld1RD [new load]",
          "ld1de [load desc]=dead",
          "ld1w1 [load]=1",
          "ld1x1 [start pos]=0",
          "ld1x2 [end pos]=3.6",
          "ld2PL [new load]",
          "ld2de [load desc]=plant",
          "ld2w1 [load]=95",
          "ld2x1 [start pos]=0.22",
          "ld3PL [new load]",
          "ld3de [load desc]=tip",
          "ld3w1 [load]=30",
          "ld3x1 [start pos]=3.6",
          "lg [options]=",
          "bg [steel grade]=43",
          "b1 [members]=1",
          "bu [sections]=BC",
          "bò [min width]=0",
          "bó [max width]=500",
          "be [span eff len]=0",
          "bl [span mex def]=L/360",
          "bf2 [cant eff len]=0",
          "bm2 [cant max def]=L/90",
          std::string("bo [check order]=") + order,
          "bn [check section]=178x102x19 UB",
          "lv [recalculate]",
          "- END OF FILE -"};
}

TEST(SteelProjectProbe, TheCombinedCheckTakesTheLiveLoadOnTheSpanAlone) {
  const ProbeOutput o = ProbeProject(LiveOnSpanGovernsProject("0"), "steelprobespanonly");
  EXPECT_TRUE(Has(o.qa, "Steel section=178x102x19 UB")) << o.qa;
  EXPECT_TRUE(Has(o.qa, "Steel span fbc=128.5")) << o.qa;
  EXPECT_TRUE(Has(o.qa, "Steel span MaxRatio=1.41")) << o.qa;
  EXPECT_TRUE(Has(o.print, "= 0.510 + 0.904 = 1.41")) << o.print;
  EXPECT_TRUE(Has(o.print, " at 0.22 m. (LL on span only) (>1.25 FAIL)")) << o.print;
  EXPECT_FALSE(Has(o.print, "1.230")) << o.print;
  EXPECT_TRUE(Has(o.sheet, "combined bending and shear")) << o.sheet;
}

TEST(SteelProjectProbe, TheSelectionTakesTheLiveLoadOnTheSpanAlone) {
  std::vector<std::string> lines = LiveOnSpanGovernsProject("1");
  lines.erase(std::find(lines.begin(), lines.end(), "bn [check section]=178x102x19 UB"));
  const ProbeOutput o = ProbeProject(lines, "steelprobespanonlyselect");
  EXPECT_TRUE(Has(o.qa, "Steel section=254x102x22 UB")) << o.qa;
  EXPECT_TRUE(Has(o.qa, "Steel span MaxRatio=0.552")) << o.qa;
  EXPECT_TRUE(Has(o.print, "= 0.552 at 0.22 m. (LL on span only) (<=1.25 OK)")) << o.print;
  EXPECT_FALSE(Has(o.sheet, "FAIL")) << o.sheet;
}

// A span deflection limit typed with a letter O for the nought ("L/36O") cannot be read: the
// check works with L/360 in its place and the sheet and a box say so, but the item and the
// saved file keep "L/36O" as typed, so the user sees and corrects their own text. Apart from
// that line the sheets are those of "L/360" typed: live deflection 4.17 mm (4.2 on the
// short sheet) against 4000/360 = 11.1 mm, OK.
TEST(SteelProjectProbe, AnUnreadableDeflectionLimitIsWorkedAsL360AndKeptAsTyped) {
  const std::string note = "The deflection limit \"L/36O\" cannot be read: L/360 is used";
  auto probe = [](const std::string& limit, const std::string& name) {
    std::vector<std::string> lines = kProject;
    std::replace(lines.begin(), lines.end(), std::string("bl [span mex def]=L/360"), "bl [span mex def]=" + limit);
    const fs::path dir = txtest::MakeTempDir(name);
    WriteProject(dir / "Steel.txv", lines);
    RunProbe(dir / "Steel.txv", dir / "out");
    return dir / "out";
  };
  const fs::path typed = probe("L/36O", "steelprobelimit");
  const fs::path standard = probe("L/360", "steelprobelimit360");
  EXPECT_TRUE(Has(ReadText(fs::path(typed.string() + ".stderr")),
                  "Invalid deflection limit expression L/36O: L/360 is used"));
  for (const char* sheet : {"item1.steel.txt", "item1.steel.print.txt"}) {
    SCOPED_TRACE(sheet);
    int held = 0;
    EXPECT_EQ(txtest::LinesWithout(ReadText(typed / sheet), note, held), txp::SplitTextLines(ReadText(standard / sheet)));
    EXPECT_EQ(held, 1) << ReadText(typed / sheet);
  }
  EXPECT_TRUE(Has(ReadText(typed / "item1.steel.txt"), "Live load deflection = 4.2 mm")) << ReadText(typed / "item1.steel.txt");
  const std::string saved = txp::DecodeWin1252(ReadText(typed / "Steel.txv"));
  EXPECT_TRUE(Has(saved, "bl [span mex def]=L/36O\r\n")) << saved;
}

// An upward deflection past its limit fails the member as a downward one does, and a selection
// never takes a section that fails upward.
//   Span 3.0 m, left cantilever 1.5 m, dead 1 kN/m over the whole length, live -22 kN at the
//   tip (upward), tip limit L/180 = 1500/180 = 8.33 mm. 203x133x25 UB: Ix = 2340 cm4,
//   EI = 205 000 x 2340 x 1e4 N mm2 = 4797 kN m2. The tip of a cantilever a = 1.5 beyond a span
//   L = 3.0 under P: P a^2 (L + a)/(3 EI) = 22 x 2.25 x 4.5/(3 x 4797) = 15.48 mm upward
//   > 8.33: FAIL (L/97).
//   Chosen by weight: 254x102x22 UB (Ix 2840: 12.76 mm) still fails, as do the lighter ones;
//   305x102x25 UB (Ix 4460): 222.75/(3 x 205 x 4460 x 1e-2) = 8.12 mm <= 8.33: the first that
//   passes.
std::vector<std::string> UpwardTipProject(const char* order) {
  return {"\u00F7 Torvex 7 project file created 14 Dec 2026 063129 by  [TX4.4]",
          "{Version 7.02}", "", "jl [load entry]=dead/live", "",
          "Item 1=Steel beam: Tip", "lz", "l# [Unique ID]=1001", "lj [location]=Tip", "L: [span]=3.000",
          "ld1RD [new load]", "ld1de [load desc]=dead", "ld1w1 [load]=1", "ld1x1 [start pos]=-1.5",
          "ld1x2 [end pos]=3.0", "ld2PL [new load]", "ld2de [load desc]=uplift", "ld2w1 [load]=-22",
          "ld2x1 [start pos]=-1.5", "lg [options]=", "bg [steel grade]=43", "b1 [members]=1", "bu [sections]=B",
          "be [span eff len]=0", "bl [span mex def]=L/360", "bf1 [cant eff len]=0", "bm1 [cant max def]=L/180",
          std::string("bo [check order]=") + order, "bn [check section]=203x133x25 UB", "lv [recalculate]",
          "- END OF FILE -"};
}

TEST(SteelProjectProbe, AnUpwardDeflectionPastItsLimitFailsAndIsNeverChosen) {
  const ProbeOutput checked = ProbeProject(UpwardTipProject("0"), "steelprobeupwardtip");
  EXPECT_TRUE(Has(checked.sheet, "Live load deflection = -15.5 mm (L/97 upward) FAIL")) << checked.sheet;
  EXPECT_TRUE(Has(checked.sheet, "Member fails in deflection")) << checked.sheet;
  std::vector<std::string> lines = UpwardTipProject("1");
  lines.erase(std::find(lines.begin(), lines.end(), "bn [check section]=203x133x25 UB"));
  const ProbeOutput chosen = ProbeProject(lines, "steelprobeupwardtipselect");
  EXPECT_TRUE(Has(chosen.qa, "Steel section=305x102x25 UB")) << chosen.qa;
  EXPECT_TRUE(Has(chosen.sheet, "Live load deflection = -8.1 mm (L/185 upward) OK")) << chosen.sheet;
  EXPECT_FALSE(Has(chosen.sheet, "FAIL")) << chosen.sheet;
}
