// End to end: flitch beams (timber members bolted to a steel plate) read by project_probe,
// checked, shown and saved. Every figure below is worked by hand from TRADA GD9 and
// BS 5268-2:2002 (Annexes G and K); C24: pb 7.5, ps 0.71, Emin 7200, Emean 10800, K9 1.14
// (2 members) and 1.24 (4), Pcomp 2.4, characteristic density 350. Loads are totals; the
// bearings keep their load factor 1.55, so the creep takes (1.6 - 1.55)/0.2 = 25 % as dead.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ProbeRun.h"
#include "TestEnvironment.h"

namespace fs = std::filesystem;

using txtest::Has;
using txtest::ReadText;
using txtest::RunProbe;

namespace {

struct FlitchProject {
  std::string span = "4.000", load = "6", width = "2No 47", depth = "225";
  std::string k3 = "1.00", llClass = "A", spanLimit = "0.003L";
  std::string plateWidth = "10", plateDepth = "200", bolt = "12", offset = "50";
  // Loads entered as dead and live: the dead and live loads below replace the total load.
  bool deadLive = false;
  std::string dead = "0", live = "0";
  bool wet = false;
};

std::vector<std::string> Lines(const FlitchProject& p) {
  std::vector<std::string> lines = {"\u00f7 Torvex 7 project file created 14 Dec 2026 090000 by TX [TX4.4]",
          "{Version 7.02}",
          "",
          "\u00e0  [project started]=1 Dec 2026 by TX",
          "\u00e1  [last saved]=1 Dec 2026 by TX",
          "",
          std::string("jl [load entry]=") + (p.deadLive ? "dead/live" : "total"),
          "",
          "Item 1=Timber beam: Flitch",
          "lz",
          "l# [Unique ID]=2101",
          "lj [location]=Flitch",
          "L: [span]=" + p.span,
          "ld1U" + std::string(p.deadLive ? "D" : "T") + " [new load]",
          "ld1de [load desc]=floor",
          "ld1w1 [load]=" + (p.deadLive ? p.dead : p.load),
          "lg [options]=",
          "",
          "tb [width]=" + p.width,
          "td [depth]=" + p.depth,
          "te [E-value]=0",
          "tg [grade number]=1",
          "tn [grade]=C24",
          "tl [span max def]=" + p.spanLimit,
          "tm1 [cant max def]=0.006L",
          "tm2 [cant max def]=0.006L",
          "tk [k3 value]=" + p.k3,
          "tllclass [psi]=" + p.llClass,
          std::string("tw [wet]=") + (p.wet ? "1" : "0"),
          "tq [details]=1",
          "t\u00f0 [number of members]=2",
          "t? [flag %]=99",
          "",
          "tf [is flitch beam]",
          "fb [plate width]=" + p.plateWidth,
          "fd [plate depth]=" + p.plateDepth,
          "fo [bolt diameter]=" + p.bolt,
          "fs [bolt offset]=" + p.offset,
          "",
          "t/=",
          "lp [print ops]=4",
          "lv [recalculate]",
          "- END OF FILE -"};
  if (p.deadLive) {
    const auto at = std::find(lines.begin(), lines.end(), "lg [options]=");
    lines.insert(at, {"ld2UL [new load]", "ld2de [load desc]=floor live", "ld2w1 [load]=" + p.live});
  }
  return lines;
}

struct Sheets {
  std::string disp, print;
  std::vector<std::string> saved;
};

Sheets RunFlitch(const FlitchProject& p, const std::string& stem) {
  const fs::path dir = txtest::MakeTempDir(stem);
  txtest::WriteProject(dir / "Flitch.txv", Lines(p));
  Sheets s;
  EXPECT_EQ(RunProbe(dir / "Flitch.txv", dir / "out"), 0) << ReadText(dir / "out.stderr");
  s.disp = ReadText(dir / "out" / "item1.timber.txt");
  s.print = ReadText(dir / "out" / "item1.timber.print.txt");
  s.saved = txtest::ProjectLines(dir / "out" / "Flitch.txv");
  return s;
}

void ExpectAll(const std::string& text, std::initializer_list<const char*> parts) {
  for (const char* part : parts) EXPECT_TRUE(Has(text, part)) << part << "\n" << text;
}

}  // namespace

// 2No 47 x 225 C24 (b 94) with a 10 x 200 plate, M12 bolts 50 off the centre line, 4.0 m
// span, 6 kN/m: M = 6 x 16/8 = 12 kNm, V = R = 12 kN.
//   Timber Z = 94 x 225^2/6000 = 793.125 cm3, I = 8922.66 cm4; plate Z = 66.667, I = 666.67,
//   EI = 666.67 x 205000e-5 = 1366.67 kNm2.
//   Share at E mean: EIt = 8922.66 x 0.108 = 963.65; 963.65/2330.31 = 0.4135; steel 0.586,
//   within 0.2..0.8: K8A = 1.04.
//   Holes 13 mm: factor (timber, h 225) 1.066203, (plate, h 200) 1.091995 (FlitchRulesTest).
//   Edges: (225 - 100)/2 = 62 >= 48, (200 - 100)/2 = 50 >= 24: no notes.
//   Bending: K7 = (300/225)^0.11 = 1.03215; Pbc = 7.5 x 1.03215 x 1.04 = 8.051;
//     fbc = 0.41353 x 1.066203 x 12000/793.125 = 6.671 N/mm2.
//   Shear: Pv = 0.71 x 1.04 = 0.738; Av = 12 x 0.41353 x 3000/(2 x 94 x 225) = 0.352.
//   Bearings: 12000/(2.4 x 94) = 53.2 -> 54 mm at each end (over 50: lines written).
//   Deflection: E = 7200 x 1.14 = 8208; EIt = 732.37; share 732.37/2099.04 = 0.34891;
//     EI x deflection = 5 x 6 x 4^4/384 = 20.0 kNm3; Db = 0.34891 x 20e8/(8208 x 8922.66)
//     = 9.528 mm; Ds = 12 x 0.34891 x 1.2 x 16e6/(94 x 225 x 8208) = 0.463 mm;
//     T = 9.991 mm <= 12 (0.0025 L).
//   Creep: Dd = 5.00, Dl = 15.00 (25 % dead); psi2 0.3 (domestic);
//     q = 20/(20 + 0.6 x (5 + 0.3 x 15)) = 0.77821; E fin = 8208 x 0.77821 = 6387.6;
//     EI fin = 569.94; t = 569.94/1936.61 = 0.29430; g = 0.29430/(0.77821 x 0.34891) = 1.0839;
//     Df = 9.991 x 1.0839 = 10.83 mm <= 20 (0.0027 L).
//   Plate: share at final E 1 - 0.29430 = 0.70570; fbc = 0.7057 x 12 x 1.1 x 1.091995 x
//     1000/66.667 = 152.6 <= 180. Share at E min: 1366.67/(1366.67 + 642.43) = 0.68024.
//   Bolts: G.9 governs, 4.651 kN (FlitchRulesTest); N = 0.68024 x 12/4.651 = 1.755 -> 2 at
//     each end, 3.51 -> 4 across the span; 4/5 = 0.8 m > 0.65: spacing min(562, 600) = 562.
TEST(FlitchEndToEnd, HandWorkedBeamThroughToTheBolts) {
  const Sheets s = RunFlitch(FlitchProject{}, "flitch_pass");
  ExpectAll(s.print, {
      "Timber carries 964/(964+1367) = 0.414 of total load (in worst case)",
      "K8A = 1.04 (EIsteel  >= 0.2EItotal and EIsteel <= 0.8EItotal)",
      "M12 bolts, centres offset 50 mm from beam centre line: assume 13 mm holes",
      "To allow for holes factor bending stresses by 1.066 (timber) and 1.092 (steel)",
      "= 7.5 x 1.00 x 1.032 x 1.04 = 8.05 N/mm",
      "Applied bending stress, sm,a = 0.4135 x 12.0 x 1.066 x 1000/793.1 = 6.67 N/mm",
      "Permissible shear stress, tadm = 0.71 x 1.04 = 0.74 N/mm",
      "Applied shear stress, ta = 0.414 x 12.000 x 1000 x 3/(2 x 94 x 225) = 0.35 N/mm",
      "Minimum bearing lengths: R1: 12.0 x 1000/(2.40 x 94) = 54mm",
      "R2: 12.0 x 1000/(2.40 x 94) = 54mm",
      "Timber carries 732/(732+1,367) = 0.349 of total load (average case)",
      "Bending deflection = 0.349 x 20.0 x 10^8/(8,208 x 8,923) = 9.53 mm",
      "Mid-span shear deflection = 0.349 x 1.2 x 12.0 x 10^6/(E/16) x 94 x 225 = 0.46 mm",
      "Total deflection = 9.53 + 0.46 = 9.99 mm  (0.0025 L)  OK",
      "(domestic)   Defldead = 5.00  Defllive = 15.00",
      "Loads are assumed to be 25.0% dead; 75.0% live",
      "= Einst x 0.778",
      "Final deflection = 9.99 x 1.08 = 10.8 mm  (0.0027 L)  OK",
      "flitch plate carries 1,367/(570 + 1,367) = 0.706 of total load",
      "Flitch plate fbc = 0.706 x 12.00 x 1.10 x 1.092 x 1000/66.7 = 152.6 N/mm",
      "Load capacity per bolt in double shear = 4.65kN  (BS5268 eq. G.9 - limiting value)",
      "(G.7: 6.39kN;  G.8: 30.0kN;  G.9: 4.65kN;  G.10: 6.36kN)",
      "Fd=1350; My,d=82,944Nmm;",
      "K90=1.53; fh,0,d=11.70; fh,1,d=7.650;",
      "R1 (12.0kN): Required number of bolts = 0.680 x 12.0/4.65 = 1.75  i.e. 2 bolts min.",
      "R2 (12.0kN): Required number of bolts = 0.680 x 12.0/4.65 = 1.75  i.e. 2 bolts min.",
      "For load transference a minimum of 4 bolts are also required across the span",
      "Bolts at max 562 mm max c/s, alternately set 50mm above and below centre line of beam"});
  EXPECT_FALSE(Has(s.print, "N.B. Bolts are less than")) << s.print;
  ExpectAll(s.disp, {"Timber applied bending stress, sm,a = 6.67 N/mm", "Timber applied shear stress, ta = 0.35 N/mm",
                     "Maximum deflection = 9.99 mm  (0.0025 L) OK", "Final deflection =  = 10.8 mm  (0.0027 L)  OK",
                     "Flitch plate fbc = 152.6 N/mm"});
  EXPECT_FALSE(Has(s.disp, "FAIL")) << s.disp;
  EXPECT_FALSE(Has(s.disp, "Member fails")) << s.disp;
}

// The same timber with a 6 x 225 plate: plate EI = 6 x 225^3/12e4 x 2.05 = 1167.54 kNm2.
//   Timber: share 963.65/2131.19 = 0.45217; fbc = 0.45217 x 1.066203 x 12000/793.125 = 7.29
//   <= 8.05. Deflection share 732.37/1899.91 = 0.38548: Db = 10.53, Ds = 0.51, T = 11.04 <= 12.
//   Plate: final share 1167.54/(569.94 + 1167.54) = 0.67197; Z = 6 x 225^2/6000 = 50.625;
//   hole factor as the timber's (h 225) 1.066203; fbc = 0.67197 x 12 x 1.1 x 1.066203 x
//   1000/50.625 = 186.8 > 180: the member fails in flitch plate bending.
TEST(FlitchEndToEnd, OverstressedPlateFailsTheMember) {
  FlitchProject p;
  p.plateWidth = "6";
  p.plateDepth = "225";
  const Sheets s = RunFlitch(p, "flitch_plate");
  ExpectAll(s.print, {"Applied bending stress, sm,a = 0.452 x 12.0 x 1.066 x 1000/793.1 = 7.29 N/mm",
                      "Total deflection = 10.53 + 0.51 = 11.04 mm  (0.0028 L)  OK",
                      "flitch plate carries 1,168/(570 + 1,168) = 0.672 of total load",
                      "Flitch plate fbc = 0.672 x 12.00 x 1.10 x 1.066 x 1000/50.63 = 186.8 N/mm\xC2\xB2  FAIL"});
  ExpectAll(s.disp, {"Timber applied bending stress, sm,a = 7.29 N/mm\xC2\xB2 OK", "Flitch plate fbc = 186.8 N/mm",
                     "Member fails in flitch plate bending"});
}

// A long, lightly loaded beam whose creep fails while everything else passes: 2No 75 x 225
// C24 (b 150), 10 x 125 plate, 6.0 m, 2 kN/m, medium term (K3 1.25), storage (psi2 0.8),
// span limit 0.005L = 30 mm. M = 9 kNm, V = R = 6 kN.
//   Timber I = 150 x 225^3/12e4 = 14238.3 cm4, Z = 1265.6; plate I = 162.76, EI = 333.66,
//   Z = 26.04. Share at E mean 1537.73/1871.39 = 0.8217; steel 0.178 < 0.2: K8A = 1.0.
//   Plate edge (125 - 100)/2 = 12 < 24: the note. Hole factor of the plate 1.408288.
//   Bending: Pbc = 7.5 x 1.25 x 1.03215 = 9.68; fbc = 0.82171 x 1.066203 x 9000/1265.625 = 6.23.
//   Shear: Pv = 0.71 x 1.25 = 0.8875; Av = 6 x 0.82171 x 3000/(2 x 150 x 225) = 0.22.
//   Deflection: EIt = 1168.68; share 0.77791; EI x deflection = 5 x 2 x 6^4/384 = 33.75;
//     Db = 0.77791 x 33.75e8/(8208 x 14238.3) = 22.46; Ds = 9 x 0.77791 x 1.92e7/(150 x 225
//     x 8208) = 0.49; T = 22.95 <= 30.
//   Creep: Dd = 8.4375, Dl = 25.3125; q = 33.75/(33.75 + 0.6 x (8.4375 + 0.8 x 25.3125)) =
//     0.66225; EI fin = 14238.3 x 8208 x 0.66225e-5 = 773.96; t = 773.96/1107.62 = 0.69876;
//     g = 0.69876/(0.66225 x 0.77791) = 1.3564; Df = 22.95 x 1.3564 = 31.13 > 30: FAIL,
//     and the member fails in deflection.
//   Plate: 0.30124 x 9 x 1.1 x 1.408288 x 1000/26.0417 = 161.3 <= 180.
//   Bolts: c 0.05, Fd 1400: G.9 = 6.348 governs; share at E min 333.66/(333.66 + 1025.16) =
//     0.24555; N = 0.24555 x 6/6.348 = 0.23 -> 1 bolt each end and 1 across the span.
TEST(FlitchEndToEnd, CreepBeyondSpanOver200FailsTheMember) {
  FlitchProject p;
  p.span = "6.000";
  p.load = "2";
  p.width = "2No 75";
  p.plateDepth = "125";
  p.k3 = "1.25";
  p.llClass = "E";
  p.spanLimit = "0.005L";
  const Sheets s = RunFlitch(p, "flitch_creep");
  ExpectAll(s.print, {"K8A = 1.0 (EIsteel  < 0.2EItotal)",
                      "To allow for holes factor bending stresses by 1.066 (timber) and 1.408 (steel)",
                      "N.B. Bolts are less than 2D from edge of flitch plate (12mm) - further check necessary",
                      "= 7.5 x 1.25 x 1.032 x 1 = 9.68 N/mm", "= 0.71 x 1.25 x 1 = 0.89 N/mm",
                      "Total deflection = 22.46 + 0.49 = 22.95 mm  (0.0038 L)  OK",
                      "= 0.8 (storage)   Defldead = 8.44  Defllive = 25.31",
                      "Final deflection = 22.95 x 1.36 = 31.1 mm  (0.0052 L)  FAIL",
                      "Flitch plate fbc = 0.30124 x 9.00 x 1.10 x 1.408 x 1000/26.04 = 161.3 N/mm\xC2\xB2  OK",
                      "Load capacity per bolt in double shear = 6.35kN  (BS5268 eq. G.9 - limiting value)",
                      "Fd=1400;", "= 0.246 x 6.00/6.35 = 0.23  i.e. 1 bolt min.",
                      "For load transference a minimum of 1 bolt is also required across the span"});
  // No bearing lines: 6000/(2.4 x 1.25 x 150) = 13.3 -> 14 mm.
  EXPECT_FALSE(Has(s.print, "Minimum bearing lengths")) << s.print;
  ExpectAll(s.disp, {"Maximum deflection = 22.95 mm  (0.0038 L) OK", "Final deflection =  = 31.1 mm  (0.0052 L)  FAIL",
                     "Member fails in deflection"});
  EXPECT_FALSE(Has(s.disp, "flitch plate bending")) << s.disp;
}

// Loads entered as dead and live: the creep takes the dead and live deflections from the
// analysis, with no assumed split. The beam of HandWorkedBeamThroughToTheBolts with 2 kN/m
// dead and 4 kN/m live (6 kN/m in all, so everything up to the creep is as there):
//   Dd = 5 x 2 x 4^4/384 = 6.667, Dl = 13.333 kNm3; q = 20/(20 + 0.6 x (6.667 + 0.3 x 13.333))
//   = 0.75758; E fin = 8208 x 0.75758 = 6218.2; EI fin = 8922.66 x 0.062182 = 554.83;
//   t = 554.83/1921.50 = 0.28875; g = 0.28875/(0.75758 x 0.34891) = 1.0924;
//   Df = 9.991 x 1.0924 = 10.9 mm.
TEST(FlitchEndToEnd, DeadAndLiveLoadsGiveTheCreepTheirOwnDeflections) {
  FlitchProject p;
  p.deadLive = true;
  p.dead = "2";
  p.live = "4";
  const Sheets s = RunFlitch(p, "flitch_deadlive");
  ExpectAll(s.print, {"Total deflection = 9.53 + 0.46 = 9.99 mm  (0.0025 L)  OK",
                      "(domestic)   Defldead = 6.67  Defllive = 13.33", "= Einst x 0.758",
                      "Emin,fin = 7,200 x 1.14 x 0.7576 = 6,218 N/mm",
                      "Long term/instantaneous deflection = (732 + 1,367) / (555 + 1,367) = 1.09",
                      "Final deflection = 9.99 x 1.09 = 10.9 mm  (0.0027 L)  OK"});
  EXPECT_FALSE(Has(s.print, "Loads are assumed")) << s.print;
}

// The flitch lines are saved as read, and the saved project reads back to the same sheet.
// Bolts below M8 are taken as M16 from the start of the check, and the project keeps M16.
// 17 mm holes 50 off the centre line: timber (h 225) 50625 x (50625 - 3825 + 1700)/
// 2,253,478,096 = 1.0896; plate (h 200) 40000 x (40000 - 3400 + 1700)/1,361,100,921 = 1.1256.
TEST(FlitchEndToEnd, ProjectLinesRoundTrip) {
  FlitchProject p;
  p.bolt = "6";
  const fs::path dir = txtest::MakeTempDir("flitch_lines");
  txtest::WriteProject(dir / "Flitch.txv", Lines(p));
  ASSERT_EQ(RunProbe(dir / "Flitch.txv", dir / "first"), 0) << ReadText(dir / "first.stderr");
  const std::vector<std::string> saved = txtest::ProjectLines(dir / "first" / "Flitch.txv");
  for (const char* want : {"tb [width]=2No 47", "td [depth]=225", "tf [is flitch beam]", "fb [plate width]=10",
                           "fd [plate depth]=200", "fo [bolt diameter]=16", "fs [bolt offset]=50"})
    EXPECT_NE(std::find(saved.begin(), saved.end(), want), saved.end()) << want;
  const std::string first = ReadText(dir / "first" / "item1.timber.print.txt");
  ExpectAll(first, {"M16 bolts, centres offset 50 mm from beam centre line: assume 17 mm holes",
                    // three decimals, a trailing zero dropped
                    "To allow for holes factor bending stresses by 1.09 (timber) and 1.126 (steel)",
                    // 4 x 16 = 64 > (225 - 100)/2 = 62
                    "N.B. Bolts are less than 4D from edge of timber members (62mm) - further check necessary",
                    "Use M16 4.6 bolts."});

  ASSERT_EQ(RunProbe(dir / "first" / "Flitch.txv", dir / "second"), 0) << ReadText(dir / "second.stderr");
  EXPECT_EQ(ReadText(dir / "second" / "item1.timber.print.txt"), first);
  EXPECT_EQ(ReadText(dir / "second" / "item1.timber.txt"), ReadText(dir / "first" / "item1.timber.txt"));
  // The item's lines come back the same (the heading carries the time of saving).
  auto itemLines = [](std::vector<std::string> lines) {
    const auto item =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Item 1=", 0) == 0; });
    lines.erase(lines.begin(), item);
    return lines;
  };
  const std::vector<std::string> item = itemLines(saved);
  EXPECT_GT(item.size(), 20u);
  EXPECT_EQ(itemLines(txtest::ProjectLines(dir / "second" / "Flitch.txv")), item);
}

// Wet service chosen for a flitch beam: the beam is worked dry, as the hand working above, and
// the sheet and a box say so; the item and the saved file keep the wet choice the user made.
// Apart from that line the sheets are those of the beam typed dry.
TEST(FlitchEndToEnd, AWetFlitchBeamIsWorkedDryAndKeepsTheChoice) {
  FlitchProject wet;
  wet.wet = true;
  const fs::path dir = txtest::MakeTempDir("flitch_wet");
  txtest::WriteProject(dir / "Flitch.txv", Lines(wet));
  RunProbe(dir / "Flitch.txv", dir / "out");
  EXPECT_TRUE(Has(ReadText(dir / "out.stderr"), "dry service conditions assumed")) << ReadText(dir / "out.stderr");
  const Sheets dry = RunFlitch(FlitchProject{}, "flitch_dry");
  const std::string note = "Flitch beams should not be used in Service Class 3 conditions: dry service conditions assumed";
  for (const auto& [file, expected] : {std::pair<const char*, std::string>{"item1.timber.txt", dry.disp},
                                       {"item1.timber.print.txt", dry.print}}) {
    SCOPED_TRACE(file);
    int held = 0;
    EXPECT_EQ(txtest::LinesWithout(ReadText(dir / "out" / file), note, held), txp::SplitTextLines(expected));
    EXPECT_EQ(held, 1) << ReadText(dir / "out" / file);
  }
  const std::vector<std::string> saved = txtest::ProjectLines(dir / "out" / "Flitch.txv");
  EXPECT_NE(std::find(saved.begin(), saved.end(), "tw [wet]=1"), saved.end());
}
