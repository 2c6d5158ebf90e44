// Members at the edges of their input, each a one-item project opened by project_probe as
// the program opens it: the figures on the sheets and in the QA file against hand working,
// then the saved project opened again, which must give the very same sheets (what the first
// open shows is what gets printed).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ProbeCase.h"
#include "ProbeRun.h"
#include "ReopenedSheets.h"
#include "TestEnvironment.h"
#include "platform/codec/Win1252.h"

namespace fs = std::filesystem;

using txtest::Has;
using txtest::ReadText;
using txtest::RunProbe;
using txtest::WriteProject;

using namespace txtest::probecase;

// Wet glulam: K2 = 0.8 on E as on the stresses (BS 5268-2 clause 3.2, Table 16).
//   GL28c 90 x 360, 8 laminations of 45, 5.0 m, 5 kN/m total, service class 3.
//   E = Emean x K2 x K20 = 12 300 x 0.8 x 1.03 = 10 135.2 -> 10 135 N/mm2 (not 12 669).
//   I = 90 x 360^3/12 = 34 992 cm4; EI = 10 135 x 34 992 x 1e-5 = 3 546.44 kNm2.
//   Bending: 5 x 5 x 5^4/384 = 40.690 kNm3 -> 40.690/3 546.44 = 11.47 mm.
//   Shear: 1.92e7 x 15.625/(90 x 360 x 10 135) = 0.91 mm; total 12.39 mm <= 15 mm,
//   0.0025 L. (With the dry E of 12 669 it would read 9.18 + 0.73 = 9.91 mm.)
TEST(EdgeCasesRoundTrip, WetGlulamTakesK2OnE) {
  RunCase({"wet glulam", false,
           Join({BeamHead("Timber beam", "5.000"), UDL(1, 'T', "5"), kBeamTail,
                 TimberLines("90", "360", "GL28c", 33, true, 1),
                 {"tul [Glulam]=1", "tug [Grade]=GL28c", "tuct [Lam count]=8", "tuthk [Lam thickness]=45"}, kRecalc}),
           {{"item1.timber.print.txt", "12,300 x 0.8 x 1.03 = 10,135 N/mm\u00B2"},
            {"item1.timber.print.txt", "Total deflection = 11.472 + 0.914 = 12.39 mm (0.0025 L)  <= 0.003L OK"},
            {"qa", "Timber span def=12.4"}},
           {{"item1.timber.print.txt", "12,669"}}});
}

// A member count outside 0 to 4 ("5 members") is no count the checks can take: the beam is
// not designed on any count in its place, the sheet names the field and the text, and the
// file keeps "5" as written (opened again: the same refusal).
TEST(EdgeCasesRoundTrip, MemberCountOutOfRangeIsRefusedAndKept) {
  RunCase({"five members", false,
           Join({BeamHead("Timber beam", "3.000"), UDL(1, 'T', "1.5"), kBeamTail,
                 TimberLines("47", "175", "C24", 1, false, 5), kRecalc}),
           {{"item1.timber.print.txt", "The number of members \"5\" is not one of 0, 1, 2, 3, 4"},
            {"saved", "t\u00F0 [number of members]=5"}},
           {{"item1.timber.print.txt", "Total deflection"}}},
          {{"item1.timber.print.txt", "The number of members \"5\""}});
}

// A cantilever tip that lifts under live load on the span alone.
//   C24 load-sharing 47 x 225 (E mean 10 800), span 3.6 m, right cantilever 0.9 m; dead
//   0.5 and live 1.5 kN/m over span and cantilever. EI x tip deflection, a = 0.9, L = 3.6:
//   a UDL w on the span lifts the tip by w L^3 a/24 = 1.7496 w; on the cantilever it
//   lowers it by w a^4/8 + w a^3 L/6 = 0.51941 w.
//   dead: 0.5 x (0.51941 - 1.7496) = -0.61509; live on span only -2.6244, on the
//   cantilever only +0.77912. Dead + live on the span only: -3.23949 kNm3 governs
//   (on the cantilever only +0.16403, everywhere -2.46037).
//   I = 47 x 225^3/12 = 4 461.33 cm4: -3.23949e8/(10 800 x 4 461.33) = -6.72 mm,
//   -6.72/900 = -0.0075 L; limit 0.006 x 900 = 5.4 mm: fails.
TEST(EdgeCasesRoundTrip, TimberCantileverTipLiftIsChecked) {
  RunCase({"cantilever uplift", true,
           Join({BeamHead("Timber beam", "3.600"), UDL(1, 'D', "0.5", "0", "4.5"), UDL(2, 'L', "1.5", "0", "4.5"),
                 kBeamTail, TimberLines("47", "225", "C24", 1, false, 0), kRecalc}),
           {{"item1.timber.txt", "RH cantilever deflection (LL on span only) = -6.72 mm  (-0.0075 L) FAIL"},
            {"item1.timber.print.txt", "(LL on span only) = (-0.615 - 2.624)"},
            {"qa", "Timber cant def=-6.72"}},
           {{"item1.timber.txt", "(LL on cantilevers only)"}, {"item1.timber.print.txt", "+-"}}});
}

// A steel cantilever whose largest live movement is an uplift shows its ratio and way.
//   203x133x25 UB (Ixx 2 340 cm4, EI = 205 000 x 2 340 x 1e-5 = 4 797 kNm2), span 4.0 m
//   with a 0.5 m cantilever: dead 4 kN/m over 4.5 m, live 6 kN/m on the span only.
//   Live at the tip: -6 x 4^3 x 0.5/24 = -8.0 kNm3 -> -8 000/4 797 = -1.67 mm, the
//   cantilever's L/(1.6677/500) = L/300, upward; limit L/180 = 2.78 mm: OK.
TEST(EdgeCasesRoundTrip, SteelCantileverUpliftShowsItsRatio) {
  RunCase({"steel uplift", true,
           Join({BeamHead("Steel beam", "4.000"), UDL(1, 'D', "4", "0", "4.5"), UDL(2, 'L', "6", "0", "4"), kBeamTail,
                 {"bg [steel grade]=43", "b1 [members]=1", "bu [sections]=BC", "be [span eff len]=0",
                  "bl [span mex def]=L/360", "bf1 [cant eff len]=2.5L", "bf2 [cant eff len]=2.5L",
                  "bm1 [cant max def]=L/180", "bm2 [cant max def]=L/180", "bo [check order]=0", "b? [flag %]=99",
                  "bq [show details]=1", "bn [check section]=203x133x25 UB"},
                 kRecalc}),
           {{"item1.steel.txt", "Live load deflection = -1.7 mm (L/300 upward) OK"}},
           {}});
}

// Masonry weaker than its table, and a strength typed below 0.01 N/mm2: 0.7 N/mm2 is
// assumed, said on the sheet, and still assumed after saving and reading again.
//   Steel beam 4.0 m, dead 4 + live 6 kN/m: R = 8 + 12 kN, factored 1.4 x 8 + 1.6 x 12 =
//   30.40 kN; padstone 440 x 215: 30 400/(440 x 215) = 0.32 N/mm2 <= 0.7.
TEST(EdgeCasesRoundTrip, AssumedMasonryStrengthSurvives) {
  const std::vector<std::string> steel = {
      "bg [steel grade]=43", "b1 [members]=1", "bu [sections]=BC", "be [span eff len]=0", "bl [span mex def]=L/360",
      "bo [check order]=0", "b? [flag %]=99", "bq [show details]=1", "bn [check section]=203x133x25 UB"};
  auto bearings = [](const std::string& ref, const std::string& strength) {
    return std::vector<std::string>{"{bearing R1}", "bb1t [bearing type]=2 [padstone]", "bb1m [masonry desc]=" + ref,
                                    "bb1s [masonry strength]=" + strength, "bb1w [width]=215", "bb1l [length]=440",
                                    "bb1p [pad ht]=225", "bb1u [unreinf]=1", "bb1f [load factor]=1.55", "bb1/="};
  };
  const std::string assumed = "Local design strength of masonry (factored) = 0.700 N/mm\u00B2 (assumed: check the masonry)";
  const std::string stress = "Factored stress under padstone = 30.40 x 1000/440 x 215 = 0.32 N/mm\u00B2";
  // A brick of 4 N/mm2 lies below the first column (5) of Table 2a: no strength from it.
  RunCase({"unit below the table", true,
           Join({BeamHead("Steel beam", "4.000"), UDL(1, 'D', "4"), UDL(2, 'L', "6"), kBeamTail, steel,
                 bearings("20000_4.00_000", "0"), kRecalc}),
           {{"item1.steel.print.txt", "Unit strength 4 N/mm\u00B2 is below the range of BS5628-1:2005 Table 2"},
            {"item1.steel.print.txt", assumed},
            {"item1.steel.print.txt", stress}},
           {{"item1.steel.print.txt", "= 0/3.5"}, {"item1.steel.print.txt", "(User-entered value)"}}});
  RunCase({"strength typed below 0.01", true,
           Join({BeamHead("Steel beam", "4.000"), UDL(1, 'D', "4"), UDL(2, 'L', "6"), kBeamTail, steel,
                 bearings("", "0.005"), kRecalc}),
           {{"item1.steel.print.txt", "Local design strength of masonry given as 0.005 N/mm\u00B2 is below 0.01"},
            {"item1.steel.print.txt", assumed},
            {"item1.steel.print.txt", stress},
            {"saved", "bb1s [masonry strength]=0.005"}},
           {{"item1.steel.print.txt", "(User-entered value)"}}});
}

// Glulam whose file has no "tug" line (or one naming no glulam grade): the member is of the
// grade its "tn" line names, on the first open and after saving alike.
//   GL28h 90 x 360, 5.0 m, dead 2 + live 3 kN/m: M = 5 x 25/8 = 15.625 kNm;
//   Z = 90 x 360^2/6 = 1 944 000 mm3; fbc = 15 625 000/1 944 000 = 8.04 N/mm2.
TEST(EdgeCasesRoundTrip, GlulamGradeWithoutItsGradeLine) {
  const auto glulam = [](std::vector<std::string> tail) {
    return Join({BeamHead("Timber beam", "5.000"), UDL(1, 'D', "2"), UDL(2, 'L', "3"), kBeamTail,
                 TimberLines("90", "360", "GL28h", 34, false, 1), tail, kRecalc});
  };
  RunCase({"no tug line", true, glulam({"tul [Glulam]=1", "tuct [Lam count]=8", "tuthk [Lam thickness]=45"}),
           {{"item1.timber.txt", "Use 90 x 360 GL28h Glulam"},
            {"item1.timber.print.txt", "using GL28h timber"},
            {"qa", "Timber fbc=8.04"},
            {"saved", "tug [Grade]=GL28h"}},
           {{"item1.timber.txt", "C16"}}});
  // "tug" naming a strength class that is no glulam grade: the member is of the glulam grade
  // that line stands for (C24), and "tn" follows it.
  RunCase({"tug no glulam grade", true,
           glulam({"tul [Glulam]=1", "tug [Grade]=C18", "tuct [Lam count]=8", "tuthk [Lam thickness]=45"}),
           {{"item1.timber.txt", "Use 90 x 360 C24 Glulam"},
            {"item1.timber.print.txt", "using C24 timber"},
            {"saved", "tn [grade]=C24"},
            {"saved", "tug [Grade]=C24"}},
           {}});
}

// Notes after the recalculation line reach the sheet on the first open.
TEST(EdgeCasesRoundTrip, NotesAfterTheRecalculationLine) {
  RunCase({"notes after lv", true,
           Join({BeamHead("Loads only beam", "4.000"), UDL(1, 'D', "3"), UDL(2, 'L', "1.5"), kBeamTail, kRecalc,
                 {"l/=Checked against the architect's drawing 12"}}),
           {{"item1.txt", "Checked against the architect's drawing 12"},
            // 4.5 x 4/2 = 9.00 kN at each end.
            {"item1.txt", "9.00"}},
           {}});
}

// A post without the line that works it out, and a load line before its name line.
//   C24 100 x 100 post 3.0 m, Le = 1.0L, 20 kN dead: 20 000/10 000 = 2.00 N/mm2.
TEST(EdgeCasesRoundTrip, PostWithoutItsCalculationLine) {
  const std::vector<std::string> data = {
      "tb [width]=100", "td [depth]=100", "tw [wet]=0", "tg [grade number]=1", "tn [grade]=C24",
      "tk [k3 value]=1.00", "t\u00F0 [members]=1", "tx [le xx]=1.0L", "ty [le yy]=1.0L", "tq [details]=1",
      "tp [print ops]=128", "t? [flag %]=0"};
  RunCase({"post without t!", true,
           Join({{"Item 1=Post or stud", "t# [Unique ID]=3002", "tj [location]=Edge post", "tl [length]=3.000",
                  "tln [load name]=floor", "tld [dead]=20", "tll [live]=0", "tlo [offset]=", "tlp [position]=A"},
                 data}),
           {{"item1.txt", "20.00 x 1000/10,000 = 2.00 N/mm\u00B2"}},
           {{"item1.txt", "NO LOAD ENTERED"}}});
  // The dead load read before any name: the load stands on the member axis, and the saved
  // file says so rather than holding a blank (read back as a NUL byte).
  RunCase({"load before its name", true,
           Join({{"Item 1=Post or stud", "t# [Unique ID]=3003", "tj [location]=Edge post", "tl [length]=3.000",
                  "tld [dead]=20"},
                 data, {"t!"}}),
           {{"saved", "tlp [position]=A"}, {"item1.txt", "2.00 N/mm\u00B2"}},
           {{"saved", std::string(1, '\0')}, {"saved", "tlp [position]=\r"}}});
}

// A span that is no number is refused with a message, not read as 0 m.
TEST(EdgeCasesRoundTrip, SpanThatIsNoNumberIsRefused) {
  for (const char* span : {"abc", "nan"}) {
    RunCase({span, true, Join({BeamHead("Loads only beam", span), UDL(1, 'D', "3"), kBeamTail, kRecalc}),
             {{"box", std::string("The span \"") + span + "\" is not a length in metres"}},
             {}});
  }
}

// A span refused after a good one: the project list shows the refused text the file keeps,
// never the span read before it (which a fresh open of the saved file no longer has).
TEST(EdgeCasesRoundTrip, RefusedSpanAfterAGoodOneIsListedAsTyped) {
  RunCase({"refused after 4.000", true,
           Join({BeamHead("Loads only beam", "4.000"), {"L: [span]=abc"}, UDL(1, 'D', "3"), kBeamTail, kRecalc}),
           {{"list.txt", "Edge [abc? m.]"}, {"saved", "L: [span]=abc"}},
           {{"list.txt", "4.0"}}});
}

// Bearing notes in the older line forms (under the "d" key: "tb1d", "tbld", a bare "bb=d")
// are written back as "/" lines, and "/" notes on an end without a bearing make it
// user-defined: read by that same rule, the end is user-defined on the first open too, not
// only once the saved file is opened again.
//   Timber 3.0 m, dead 4 + live 6 kN/m: R1 = 4 x 3/2 = 6.00 dead, 6 x 3/2 = 9.00 live;
//   factored 6.00 x 1.4 + 9.00 x 1.6 = 8.40 + 14.40 = 22.80 kN.
//   Steel 4.0 m, same loads: R1 = 8.00 dead, 12.00 live; 11.20 + 19.20 = 30.40 kN.
TEST(EdgeCasesRoundTrip, BearingNotesOfOlderLineFormsMakeTheEndUserDefined) {
  const std::vector<std::string> loads = Join({UDL(1, 'D', "4"), UDL(2, 'L', "6"), kBeamTail});
  const std::vector<std::string> steel = {"bg [steel grade]=43", "b1 [members]=1", "bu [sections]=B",
                                          "be [span eff len]=0", "bl [span mex def]=L/360", "bo [check order]=0",
                                          "b? [flag %]=99", "bq [show details]=1", "bn [check section]=203x133x25 UB"};
  struct TForm {
    const char* name;
    bool timber;
    std::string line, note;
  };
  const TForm forms[] = {{"timber 1d", true, "tb1d [notes]=See drawing 5", "See drawing 5"},
                         {"timber ld", true, "tbld [notes]=See drawing 5", "See drawing 5"},
                         {"steel bare =d", false, "bb=d", "d"}};
  for (const TForm& f : forms) {
    const std::string sheet = f.timber ? "item1.timber.txt" : "item1.steel.txt";
    const std::string prefix = f.timber ? "tb1" : "bb1";
    const std::vector<std::string> design =
        f.timber ? TimberLines("47", "225", "C24", 1, false, 1) : steel;
    RunCase({f.name, true,
             Join({BeamHead(f.timber ? "Timber beam" : "Steel beam", f.timber ? "3.000" : "4.000"), loads, design,
                   {f.line}, kRecalc}),
             {{sheet.c_str(), "R1: User-entered"},
              {sheet.c_str(), f.timber ? "= 6.00 x 1.4 + 9.00 x 1.6 = 22.80 kN" : "= 8.00 x 1.4 + 12.00 x 1.6 = 30.40 kN"},
              {sheet.c_str(), f.note},
              {"saved", prefix + "t [bearing type]=1 [user-defined]"},
              {"saved", prefix + "/=" + f.note}},
             {{sheet.c_str(), "no end bearings given"}}});
  }
}

// Own weight added automatically, with no own-weight load in the file yet: the sheet of the
// first open is designed under the member's own weight, as the saved project is.
//   GL28h 90 x 360 (mean density 500 kg/m3): 500 x 0.09 x 0.36 = 16.2 kg/m, 16.2 x 9.81/1000
//   = 0.159 kN/m, raised to the next 0.05: 0.20 kN/m (the first guess of 0.1 is too light).
//   5.0 m, dead 2 + 0.2 + live 3 = 5.2 kN/m: M = 5.2 x 25/8 = 16.25 kNm;
//   fbc = 16 250 000/1 944 000 = 8.36 N/mm2 (8.20 under the first guess).
TEST(EdgeCasesRoundTrip, AutomaticOwnWeightSettlesBeforeTheSheet) {
  RunCase({"own weight", true,
           Join({BeamHead("Timber beam", "5.000"), UDL(1, 'D', "2"), UDL(2, 'L', "3"), {"lg [options]=O", ""},
                 TimberLines("90", "360", "GL28h", 34, false, 1),
                 {"tul [Glulam]=1", "tug [Grade]=GL28h", "tuct [Lam count]=8", "tuthk [Lam thickness]=45"}, kRecalc}),
           {{"qa", "Timber fbc=8.36"}, {"saved", "o.w."}, {"saved", "w1 [load]=0.2"}},
           {{"qa", "Timber fbc=8.20"}}});
}

// A flitch beam set wet is designed dry, with a box and a line on its sheet, so no wet factor
// reaches its E: the timber's share at E mean stays that of the dry beam. The file keeps the
// wet choice as typed.
//   2No 47 x 225 C24 with a 10 x 200 plate, 4.0 m, dead 2 + live 4 kN/m: timber EI at
//   E mean 10 800: 10 800 x 8 922.66 x 1e-5 = 963.65 kNm2; plate 205 000 x 666.67 x 1e-5
//   = 1 366.67 kNm2; share 963.65/(963.65 + 1 366.67) = 0.414.
TEST(EdgeCasesRoundTrip, WetFlitchBeamIsDesignedDry) {
  std::vector<std::string> timber = TimberLines("2No 47", "225", "C24", 1, true, 2);
  timber.insert(timber.end(), {"tf [is flitch beam]", "fb [plate width]=10", "fd [plate depth]=200",
                               "fo [bolt diameter]=12", "fs [bolt offset]=50"});
  RunCase({"wet flitch", true,
           Join({BeamHead("Timber beam", "4.000"), UDL(1, 'D', "2"), UDL(2, 'L', "4"), kBeamTail, timber, kRecalc}),
           {{"box", "dry service conditions assumed"},
            {"item1.timber.print.txt", "Timber carries 964/(964+1367) = 0.414 of total load (in worst case)"},
            {"item1.timber.print.txt", "dry service conditions assumed"},
            {"saved", "tw [wet]=1"}},
           {{"item1.timber.print.txt", "service class 3"}}});
}

namespace {

// The steel data of a beam in S275 with no lateral buckling (Le 0): the section checked, or
// with an empty name the lightest UB that passes, by weight.
std::vector<std::string> SteelS275(const std::string& section) {
  std::vector<std::string> l = {"bg [steel grade]=43",     "b1 [members]=1",          "bu [sections]=B",
                                "bò [min width]=0",        "bó [max width]=500",      "be [span eff len]=0",
                                "bl [span mex def]=L/360", "bo [check order]=" + std::string(section.empty() ? "1" : "0"),
                                "b? [flag %]=99",          "bq [show details]=1"};
  if (!section.empty()) l.push_back("bn [check section]=" + section);
  return l;
}

// A bearing plate at R1 100 mm wide, its length and thickness to be found, on masonry of the
// strength given (N/mm2); R2 without a bearing.
std::vector<std::string> PlateAtR1(const std::string& strength) {
  return {"bb1t [bearing type]=3 [bearing plate]", "bb1m [masonry desc]=", "bb1s [masonry strength]=" + strength,
          "bb1w [width]=100", "bb1l [length]=0", "bb1p [plate thickness]=0", "bb1u [unreinf]=0",
          "bb1f [load factor]=1.55", "bb1/="};
}

// A column 4 m long with one axial load (dead and live kN), checked as the section given,
// on a base plate 250 x 250 x 5 mm on concrete of fcu 20.
std::vector<std::string> ColumnWithBasePlate(const std::string& section, const std::string& dead,
                                             const std::string& live) {
  return {"Item 1=A column: Grid C3", "az", "a# [Unique ID]=3001", "aj [location]=Grid C3",
          "au [use section types]=C", "ag [steel grade]=43", "aln [load name]=floor", "ald [dead]=" + dead,
          "all [live]=" + live, "alo [offset]=N/A", "alp [position]=A", "alb [length]=4.000",
          "aex [eff length x]=1.0L", "aey [eff length y]=1.0L", "aq [show details]=Y", "ao [check]=0",
          "an [user size]=" + section, "ab [base]=1", "af [conc fcu]=20.0", "at [plate thick]=5",
          "ax [base dim1]=250", "ay [base dim2]=250", "a/=", "a? [flag %]=99", "ac [recalc now]"};
}

}  // namespace

// The combined bending and shear check (BS 449-2 clause 14c) at a point load that falls
// between the 51 evenly spaced stations: the moment there with the shear just beside it.
//   178x102x19 UB S275 (Zxx 153 cm3, D 177.8, t 4.8), span 3 m, Le 0: pbc 180 (Table 3a,
//   first row), moment capacity 180 x 153/1000 = 27.54 kNm; shear capacity 110 x 177.8 x
//   4.8/1000 = 93.878 kN. 92.4 kN dead at 0.239 m: R1 = 92.4 x 2.761/3 = 85.039 kN,
//   M = 85.039 x 0.239 = 20.324 kNm; (20.324/27.54)^2 = 0.5446, (85.039/93.878)^2 = 0.8205,
//   sum 1.3652 > 1.25: FAIL (the stations either side, 0.18 and 0.24 m, give 1.129 and a
//   shear already past the load).
TEST(EdgeCasesRoundTrip, CombinedCheckAtAPointLoadBetweenStations) {
  RunCase({"point load between stations", true,
           Join({BeamHead("Steel beam", "3.000"), PointLoad(1, 'D', "92.4", "0.239"), kBeamTail,
                 SteelS275("178x102x19 UB"), kRecalc}),
           {{"item1.steel.print.txt", "= 0.545 + 0.821 = 1.365 at 0.24 m. (>1.25 FAIL)"},
            {"qa", "Steel span MaxRatio=1.37"}},
           {{"item1.steel.print.txt", "(<=1.25 OK)"}}});
}

// The selection takes the same check: a section that fails it at a point load is passed
// over. 1 m span, 80 kN dead at 0.25 and 0.75 m: R = 80 kN, M = 80 x 0.25 = 20 kNm.
//   Zreq = 20 000/180 = 111 cm3: 127x76x13 (74.6) and 152x89x16 (109) are not tried.
//   178x102x19 UB: (20/27.54)^2 + (80/93.878)^2 = 0.5274 + 0.7262 = 1.254 > 1.25: fails.
//   The next by weight, 254x102x22 UB (Zxx 224, D 254, t 5.7): capacities 180 x 224/1000 =
//   40.32 kNm and 110 x 254 x 5.7/1000 = 159.26 kN; (20/40.32)^2 + (80/159.26)^2 = 0.246 +
//   0.252 = 0.498; fbc = 20 000/224 = 89.3 <= 180, fs = 80 000/1 447.8 = 55.3 <= 110: chosen.
TEST(EdgeCasesRoundTrip, SelectionPassesOverASectionFailingTheCombinedCheckAtALoad) {
  RunCase({"selection at point loads", true,
           Join({BeamHead("Steel beam", "1.000"), PointLoad(1, 'D', "80", "0.25"), PointLoad(2, 'D', "80", "0.75"),
                 kBeamTail, SteelS275(""), kRecalc}),
           {{"item1.steel.txt", "Use 254 x 102 x 22 UB S275"},
            {"item1.steel.txt", "fbc = 89.3 N/mm² OK"},
            {"qa", "Steel section=254x102x22 UB"},
            {"qa", "Steel span MaxRatio=0.498"}},
           {{"qa", "178x102x19"}, {"item1.steel.txt", "FAIL"}}});
}

// The glulam depth search tries whole numbers of laminations (3, 4, 5 ... of the thickness,
// up to the deepest standard depth), whatever count the file held; K15 from BS 5268-2
// Table 24, row B (C24 laminations). GL24h 90 wide, 45 mm laminations, stored as 20; span
// 3.0 m, dead 3.0 + live 4.5 kN/m: M = 7.5 x 9/8 = 8.4375 kNm, V = 11.25 kN; sigma m,g 7.5,
// K3 1.
//   180 mm: 4 laminations, K15 1.26, K7 = (300/180)^0.11 = 1.0578: 7.5 x 1.0578 x 1.26 =
//     10.00 < 8 437 500/(90 x 180^2/6 = 486 000) = 17.36: fails.
//   225 mm: 5 laminations, K15 1.34, K7 = (300/225)^0.11 = 1.0322: 7.5 x 1.0322 x 1.34 =
//     10.37 < 8 437 500/759 375 = 11.11: fails (with the stored 20, K15 1.52 gave 11.77).
//   270 mm: 6 laminations, K15 1.365, K7 = (300/270)^0.11 = 1.01166 (1.01 would give 10.34,
//     so the working shows 1.012): 7.5 x 1.012 x 1.365 = 10.36 >= 8 437 500/(90 x 270^2/6 =
//     1 093 500) = 7.72 OK; shear 0.71 x 2.34 = 1.66 >= 3 x 11 250/(2 x 90 x 270) = 0.69 OK;
//     E = 10 800 x 1.07 = 11 556, I = 90 x 270^3/12 = 14 762 cm4, EI = 1 705.9 kNm2, bending
//     5 x 7.5 x 81/384/1 705.9 = 4.64 mm + shear 1.92e7 x 8.4375/(90 x 270 x 11 556) = 0.58
//     mm = 5.21 <= 0.003 x 3 000 = 9 mm OK.
//   The search used to try the sawn depths and stop at 300 mm, which is no whole number of
//   laminations: built as its 6 laminations that member is the 270 mm one.
TEST(EdgeCasesRoundTrip, GlulamDepthSearchCountsTheLaminationsOfEachDepth) {
  RunCase({"glulam depth search", true,
           Join({BeamHead("Timber beam", "3.000"), UDL(1, 'D', "3"), UDL(2, 'L', "4.5"), kBeamTail,
                 TimberLines("90", "?", "GL24h", 32, false, 1),
                 {"tul [Glulam]=1", "tug [Grade]=GL24h", "tuct [Lam count]=20", "tuthk [Lam thickness]=45"},
                 kRecalc}),
           {{"item1.timber.txt", "Use 90 x 270 GL24h Glulam (6 x 90 x 45 mm C24 laminations)"},
            {"item1.timber.print.txt", "(bending factor) = 1.365"},
            {"item1.timber.print.txt", "= 7.5 x 1.00 x 1.012 x 1.365 = 10.36 N/mm\u00B2"},
            {"saved", "td [depth]=? 270"},
            {"saved", "tuct [Lam count]=6"}},
           {{"item1.timber.txt", "90 x 225"},
            {"item1.timber.txt", "90 x 300"},
            {"item1.timber.print.txt", "not a whole number"},
            {"item1.timber.print.txt", "1.52"},
            {"item1.timber.txt", "FAIL"}}});
}

// A glulam given as 225 deep with "20 x 45 mm" laminations (900 mm): the count of the
// depth is checked, 225/45 = 5, and the user is told. Same beam as above at 225 mm:
//   K7 = (300/225)^0.11 = 1.03215 (to 2 places 1.03 would give 7.5 x 1.03 x 1.34 = 10.35, so
//   the working shows 1.032: 7.5 x 1.032 x 1.34 = 10.37); 10.37 < 11.11: FAIL.
TEST(EdgeCasesRoundTrip, GlulamCountThatDisagreesWithItsDepthIsToldAndFollowsTheDepth) {
  RunCase({"glulam count against depth", true,
           Join({BeamHead("Timber beam", "3.000"), UDL(1, 'D', "3"), UDL(2, 'L', "4.5"), kBeamTail,
                 TimberLines("90", "225", "GL24h", 32, false, 1),
                 {"tul [Glulam]=1", "tug [Grade]=GL24h", "tuct [Lam count]=20", "tuthk [Lam thickness]=45"},
                 kRecalc}),
           {{"box", "20 laminations of 45 mm do not make the depth of 225 mm: the member is checked with 5"},
            {"item1.timber.txt", "Use 90 x 225 GL24h Glulam (5 x 90 x 45 mm C24 laminations)"},
            {"item1.timber.print.txt", "= 7.5 x 1.00 x 1.032 x 1.34 = 10.37 N/mm\u00B2"},
            {"item1.timber.print.txt", "= 11.11 N/mm\u00B2 FAIL"},
            {"saved", "tuct [Lam count]=5"}},
           {{"item1.timber.print.txt", "1.52"}, {"item1.timber.print.txt", "not a whole number"}}});
}

// Glulam of 9 laminations: K15 = 1.4167 (Table 24, row B, between 8 at 1.4033 and 10 at
// 1.43) is written as used, so that the working multiplies out.
//   GL24h 90 x 405 (9 x 45): K7 = 0.81 x (405^2 + 92 300)/(405^2 + 56 800) = 0.81 x 256 325/
//   220 825 = 0.94022; 7.5 x 0.94 x 1.4167 = 9.988 and 7.5 x 0.94022 x 1.4167 = 9.990: both
//   9.99 (written with K15 as 1.42 it read 7.5 x 0.94 x 1.42 = 10.01).
TEST(EdgeCasesRoundTrip, GlulamK15IsWrittenAsUsed) {
  RunCase({"glulam K15 places", true,
           Join({BeamHead("Timber beam", "3.000"), UDL(1, 'D', "3"), UDL(2, 'L', "4.5"), kBeamTail,
                 TimberLines("90", "405", "GL24h", 32, false, 1),
                 {"tul [Glulam]=1", "tug [Grade]=GL24h", "tuct [Lam count]=9", "tuthk [Lam thickness]=45"},
                 kRecalc}),
           {{"item1.timber.print.txt", "(bending factor) = 1.4167"},
            {"item1.timber.print.txt", "= 7.5 x 1.00 x 0.94 x 1.4167 = 9.99 N/mm\u00B2"}},
           {{"item1.timber.print.txt", "x 1.42 ="}, {"box", "laminations"}}});
}

// A padstone's QA values: the fourth field is the height an unreinforced padstone needs,
// on the first open (when the 150 mm given is raised) and after reopening (225 stored).
//   203x133x25 UB: b1 = t + 1.6r + 2T = 5.7 + 12.16 + 15.6 = 33.46 mm; projection
//   (440 - 33.46)/2 = 203.27 mm -> 203.3; height 25 x ceil(203.27/25) = 225 mm.
TEST(EdgeCasesRoundTrip, PadstoneHeightNeededIsReportedOnEveryOpen) {
  RunCase({"padstone QA", true,
           Join({BeamHead("Steel beam", "4.000"), UDL(1, 'D', "4"), UDL(2, 'L', "6"), kBeamTail,
                 SteelS275("203x133x25 UB"),
                 {"bb1t [bearing type]=2 [padstone]", "bb1m [masonry desc]=", "bb1s [masonry strength]=0.5",
                  "bb1w [width]=215", "bb1l [length]=440", "bb1p [pad ht]=150", "bb1u [unreinf]=1",
                  "bb1f [load factor]=1.55", "bb1/="},
                 kRecalc}),
           {{"qa", "Bearing 1=2,440,215,203.3,225"}, {"saved", "bb1p [pad ht]=225"}},
           {{"qa", "FAIL"}}},
          {{"qa", "Bearing 1=2,440,215,203.3,225"}});
}

// Bearings at their limits: a load no masonry length can spread. 203x133x25 UB on 4 m with
// 1 250 000 kN/m dead: R = 2 500 000 kN, factored 1.4 x 2 500 000 = 3 500 000 kN. On 0.7
// N/mm2 and 100 mm wide a padstone would need 3.5e9/(100 x 0.7) = 5e10 mm: held at the
// longest size, 999 999 mm (not rounded on to 1 000 000), it leaves 3.5e9/(999 999 x 100) =
// 35.00 N/mm2 > 0.7: FAIL at R1; the bearing plate at R2 likewise. The QA values say so at
// both ends after the fields they had: R1 a reinforced padstone (no height needed, none
// given), "2,999999,100,0.000,0,FAIL"; R2 the plate (its thickness fields, then FAIL).
TEST(EdgeCasesRoundTrip, BearingsHeldAtTheLongestSizeFailOnTheMasonry) {
  RunCase({"bearings at their limits", true,
           Join({BeamHead("Steel beam", "4.000"), UDL(1, 'D', "1250000"), kBeamTail, SteelS275("203x133x25 UB"),
                 {"bb1t [bearing type]=2 [padstone]", "bb1m [masonry desc]=", "bb1s [masonry strength]=0.7",
                  "bb1w [width]=100", "bb1l [length]=0", "bb1p [pad ht]=0", "bb1u [unreinf]=0",
                  "bb1f [load factor]=1.55", "bb1/=", "bb2t [bearing type]=3 [bearing plate]",
                  "bb2m [masonry desc]=", "bb2s [masonry strength]=0.7", "bb2w [width]=100", "bb2l [length]=0",
                  "bb2p [plate thickness]=0", "bb2f [load factor]=1.55", "bb2/="},
                 kRecalc}),
           {{"item1.steel.print.txt",
             "Factored stress under padstone = 3500000.00 x 1000/999999 x 100 = 35.00 N/mm\u00B2 > 0.700 N/mm\u00B2 FAIL"},
            {"item1.steel.print.txt",
             "Factored stress under plate = 3500000.00 x 1000/999999 x 100 = 35.00 N/mm\u00B2 > 0.700 N/mm\u00B2 FAIL"},
            {"item1.steel.txt", "Factored stress under padstone = 35.00 N/mm\u00B2 > 0.700 N/mm\u00B2 FAIL"},
            {"qa", "Bearing 1=2,999999,100,"},
            {"qa", "Bearing 2=3,999999,100,"},
            {"qa:Bearing 1=", "2,999999,100,0.000,0,FAIL\n"},
            {"qa:Bearing 2=", ",FAIL\n"}},
           {{"item1.steel.print.txt", "1000000"}, {"qa", "1000000"}}});
}

// A bearing plate that the masonry carries but that would have to be thicker than the
// thickest plate with a design strength (150 mm, BS 5950-1 Table 9) fails on its own.
//   203x133x25 UB, 4 m, 1000 kN/m dead: R = 2000 kN, factored 1.4 x 2000 = 2800 kN.
//   Plate 100 mm wide on 0.6 N/mm2: 2.8e6/(100 x 0.6) = 46 666.7 -> 46 667 -> 46 700 mm.
//   f = 2.8e6/(46 700 x 100) = 0.5996 N/mm2 <= 0.6 (the masonry carries it).
//   b1 = 5.7 + 1.6 x 7.6 + 2 x 7.8 = 33.46 mm; p = (46 700 - 33.46)/2 = 23 333.27 mm.
//   t = p sqrt(3f/py): with py 275, 1 887 mm; so py 225 (over 100 mm), t = 23 333.27 x
//   sqrt(3 x 0.5996/225) = 2 086.2 mm, used 2 087 mm: far past 150 mm, FAIL.
//   QA: "3,46700,100,2086,2087,FAIL".
TEST(EdgeCasesRoundTrip, ABearingPlateThickerThanAnyWithADesignStrengthFails) {
  RunCase({"bearing plate too thick", true,
           Join({BeamHead("Steel beam", "4.000"), UDL(1, 'D', "1000"), kBeamTail, SteelS275("203x133x25 UB"),
                 PlateAtR1("0.6"),
                 kRecalc}),
           {{"item1.steel.txt", "2087 mm m.s. bearing plate, size 46700 x 100 mm"},
            {"item1.steel.txt", "Factored stress under plate = 0.60 N/mm\u00B2"},
            {"item1.steel.txt", "FAIL (needs a plate over 150 mm thick)"},
            {"qa:Bearing 1=", "3,46700,100,2086,2087,FAIL\n"}},
           {{"item1.steel.txt", "> 0.600"}}});
}

// A steel beam sound in itself whose bearing plate would have to be over 150 mm thick: the
// bearing fails on the sheet and in the QA values, and the member fails with it.
//   406x178x60 UB (Zx 1 060 cm3, t 7.9, T 12.8, r 10.2), 4 m, Le 0, 80 kN/m dead:
//   M = 80 x 16/8 = 160 kNm, fbc = 160e6/1.06e6 = 150.9 <= 180; R = 160 kN.
//   Plate 100 wide on 0.5 N/mm2: 1.4 x 160 = 224 kN; 224 000/(100 x 0.5) = 4 480 -> 4 500 mm;
//   f = 224 000/(4 500 x 100) = 0.4978 N/mm2. b1 = 7.9 + 1.6 x 10.2 + 2 x 12.8 = 49.82 mm;
//   p = (4 500 - 49.82)/2 = 2 225.09 mm. t = p sqrt(3f/py): 164.0 with 275, so 225 (over
//   150): 2 225.09 x sqrt(1.4933/225) = 181.27 -> 182 mm: QA "3,4500,100,181.3,182,FAIL".
TEST(EdgeCasesRoundTrip, ASoundSteelBeamFailsWithItsBearing) {
  RunCase({"steel beam failing at its bearing", true,
           Join({BeamHead("Steel beam", "4.000"), UDL(1, 'D', "80"), kBeamTail, SteelS275("406x178x60 UB"),
                 PlateAtR1("0.5"),
                 kRecalc}),
           {{"item1.steel.txt", "182 mm m.s. bearing plate, size 4500 x 100 mm"},
            {"item1.steel.txt", "FAIL (needs a plate over 150 mm thick)"},
            {"item1.steel.txt", "Member fails in compression"},
            {"qa:Bearing 1=", "3,4500,100,181.3,182,FAIL\n"}},
           {{"item1.steel.txt", "Member fails in bending"}}});
}

// A beam that is not analysed names no section the program made up: the steel selection's
// first catalogue section is not shown, nor a timber size of 0 or a grade the file does not
// give.
TEST(EdgeCasesRoundTrip, AMemberNotDesignedNamesOnlyWhatTheUserEntered) {
  RunCase({"steel selection not analysed", true,
           Join({BeamHead("Steel beam", "abc"), UDL(1, 'D', "3"), kBeamTail, SteelS275(""), kRecalc}),
           {{"qa", "NOT DESIGNED"}},
           {{"qa", "127 x 76 x 13"}, {"Edge.pvb", "127x76x13"}}});
  RunCase({"steel check not analysed", true,
           Join({BeamHead("Steel beam", "abc"), UDL(1, 'D', "3"), kBeamTail, SteelS275("203x133x25 UB"), kRecalc}),
           {{"qa", "203 x 133 x 25 UB S275"}, {"Edge.pvb", "Section=\"203x133x25 UB\""}},
           {{"qa", "127 x 76 x 13"}}});
  RunCase({"timber not analysed", true,
           Join({BeamHead("Timber beam", "abc"), UDL(1, 'D', "3"), kBeamTail,
                 TimberLines("47", "195", "C24", 1, false, 1), kRecalc}),
           {{"qa", "47 x 195 C24"}},
           {{"qa", "x 0 "}, {"qa", "C16"}}});
  // A column to be selected whose length is negative is refused: no section of the
  // catalogue's end (the heaviest UC, the walk's last candidate) is named.
  RunCase({"column selection refused", true,
           {"Item 1=A column: Grid C3", "az", "a# [Unique ID]=3001", "aj [location]=Grid C3",
            "au [use section types]=C", "ag [steel grade]=43", "aln [load name]=floor", "ald [dead]=100",
            "all [live]=50", "alo [offset]=N/A", "alp [position]=A", "alb [length]=-4.000",
            "aex [eff length x]=1.0L", "aey [eff length y]=1.0L", "aq [show details]=Y", "ao [check]=1", "a/=",
            "a? [flag %]=99", "ac [recalc now]"},
           {{"box", "is negative"}},
           // (the section's name, not its bare figures: the QA file's time of day may hold them)
           {{"qa", "356 x 406"}, {"qa", "356 x 368"}, {"Edge.pvb", "356x406"}, {"Edge.pvb", "356x368"}}});
}

// A column whose reference was refused when it was added from another project: the load
// stays on the sheet, marked "?", and counts for nothing; the totals are those of the floor
// load alone, 100 kN dead and 50 kN live.
TEST(EdgeCasesRoundTrip, ARefusedReferenceStaysOnTheColumnSheet) {
  RunCase({"column refused reference", true,
           {"Item 1=A column: Grid C3", "az", "a# [Unique ID]=3001", "aj [location]=Grid C3",
            "au [use section types]=C", "ag [steel grade]=43", "aln [load name]=roof beam", "ald [dead]=?#?R1D",
            "all [live]=?#?R1L", "alo [offset]=N/A", "alp [position]=A", "aln [load name]=floor", "ald [dead]=100",
            "all [live]=50", "alo [offset]=N/A", "alp [position]=A", "alb [length]=4.000",
            "aex [eff length x]=1.0L", "aey [eff length y]=1.0L", "aq [show details]=Y", "ao [check]=0",
            "an [user size]=203x203x46 UC", "a/=", "a? [flag %]=99", "ac [recalc now]"},
           {{"item1.txt", "roof beam"}, {"item1.txt", "?#?R1D = 0.00"}, {"qa", "DeadLoad=100.0"}, {"qa", "LiveLoad=50.00"}},
           {}});
}

// A column base plate under a load no plate can spread (1e30 kN, a mistyped exponent): its
// sizes stop at the longest size worked with, 999 999 mm (not rounded on to 1 000 000), and
// the plate fails on its own, as 999 999^2 = 1.0e12 mm2 is far below the area the concrete
// needs, 1.4e30 x 1000/(0.6 x 20) = 1.2e32 mm2.
TEST(EdgeCasesRoundTrip, ABasePlateHeldAtTheLongestSizeFails) {
  RunCase({"base plate at its limit", true,
           ColumnWithBasePlate("203x203x46 UC", "1e30", "0"),
           {{"item1.txt", "Use 999999 x 999999 x 999999mm base plate FAIL (less than the area required)"},
            {"qa:BasePlate=", "999999,999999,999999,FAIL\n"}},
           {{"item1.txt", "1000000"}, {"saved", "1000000"}}});
}

// A column base plate whose thickness goes past the thickest plate with a design strength
// (150 mm, BS 5950-1 Table 9) is not one to build: it fails on its own line and in the QA
// values, though the concrete has its area.
//   203x203x46 UC (D 203.2, B 203.6), 100 000 kN dead: F = 140 000 kN; A = 1.4e8/(0.6 x
//   20) = 11 666 667 mm2. The projections from the flanges meet, so (B + 2K)(D + 2K) = A:
//   K = 1 606.1 mm; minimum plate 2K + D = 3 415.5 -> 3 416, 2K + B = 3 415.9 -> 3 416,
//   rounded up to 3 450 x 3 450 (3 450^2 = 11.9e6 mm2 >= A).
//   Thickness K sqrt(1.8 x 20/py): 581 mm with 275, so py 225: 1 606.1 x 0.4 = 642.45 ->
//   643 mm, past 150 mm.
TEST(EdgeCasesRoundTrip, ABasePlateThickerThanAnyWithADesignStrengthFails) {
  RunCase({"base plate too thick", true,
           ColumnWithBasePlate("203x203x46 UC", "100000", "0"),
           {{"saved", "at [plate thick]=643"},
            {"item1.txt", "Use 3450 x 3450 x 643mm base plate FAIL (needs a plate over 150 mm thick)"},
            {"qa:BasePlate=", "3450,3450,643,FAIL\n"}},
           {{"item1.txt", "less than the area"}}});
}

// A base plate between 80 and 100 mm thick takes py = 235 N/mm2 (BS 5950-1 Table 9), not
// the 245 of the 63 to 80 mm band. A sound plate adds no QA line.
//   356x406x634 UC (D 474.6, B 424, t 47.6, T 77), 4 m, 4 000 kN dead + 2 400 kN live:
//   F = 1.4 x 4 000 + 1.6 x 2 400 = 9 440 kN; A = 9.44e6/12 = 786 667 mm2. Flanges and
//   web: b = 2D + 4B - 2t = 2 550, c = 2BT + Dt - 2Tt - A = -706 110, K = (sqrt(b^2 - 16c)
//   - b)/8 = 208.6; 2K > D - 2T = 320.6, so (B + 2K)(D + 2K) = A: K = 219.0 mm.
//   Minimum plate 2K + D = 912.6 -> 913 -> 950, 2K + B = 862.0 -> 863 -> 900.
//   Thickness 219.0 sqrt(36/py): 275 gives 79.2 (band to 80: 245); 245 gives 83.9 (band to
//   100: 235); 235 gives 85.7 mm, within its band -> 86 mm. (With 245 it read 83.9 -> 84.)
//   The column: ry 11.0 cm, slenderness 4000/110 = 36.4; 6 400 kN on 808 cm2 is 79 N/mm2,
//   well within pc (about 140 N/mm2).
TEST(EdgeCasesRoundTrip, ABasePlateOver80mmTakesTheStrengthOfItsBand) {
  RunCase({"base plate 80 to 100 mm", true,
           ColumnWithBasePlate("356x406x634 UC", "4000", "2400"),
           {{"saved", "at [plate thick]=86"}, {"item1.txt", "Use 950 x 900 x 86mm base plate"}},
           {{"item1.txt", "FAIL"}, {"qa", "BasePlate="}}});
}

// The inputs that made the round-trip fuzz target fail, kept beside it: each opened, saved
// and opened again shows the same sheets.
TEST(EdgeCasesRoundTrip, KeptFuzzFindingsGiveTheSameSheets) {
  const fs::path kept = fs::path(TX_SOURCE_DIR) / "tests" / "fuzz" / "reproducers";
  int count = 0;
  for (const auto& e : fs::directory_iterator(kept)) {
    const std::string name = e.path().filename().string();
    // Findings named "-unmended-" are kept until they are mended (tests/fuzz/README.md).
    if (name.rfind("fuzz_project_roundtrip-", 0) != 0 || name.find("-unmended-") != std::string::npos) continue;
    SCOPED_TRACE(name);
    ++count;
    const fs::path dir = txtest::MakeTempDir("kept");
    fs::copy_file(e.path(), dir / "Kept.txv");
    RunProbe(dir / "Kept.txv", dir / "first");
    ExpectSameSheetsAfterReopen(dir / "first", "Kept.txv", dir);
  }
  EXPECT_GT(count, 0) << "no kept findings in " << kept;
}

// Damaged, older or hand-edited files: every item is worked out once its lines have been
// read, so the first open shows (and saves) what opening the saved file again shows.
//   A timber beam whose lines end without the recalculation line: C24 47 x 175, 3.0 m,
//   1.5 kN/m total: M = 1.5 x 3^2/8 = 1.6875 kNm; Z = 47 x 175^2/6 = 239 896 mm3;
//   fbc = 1 687 500/239 896 = 7.03 N/mm2.
TEST(EdgeCasesRoundTrip, ItemsAreWorkedOutOnceRead) {
  RunCase({"no recalculation line", false,
           Join({BeamHead("Timber beam", "3.000"), UDL(1, 'T', "1.5"), kBeamTail,
                 TimberLines("47", "175", "C24", 1, false, 1)}),
           {{"qa", "Timber fbc=7.03"}, {"item1.timber.txt", "47 x 175 C24"}},
           {{"saved", "te [E-value]=0\r"}, {"saved", "47 x 0"}}});
  // An item made by its header alone is worked out like any other: the post's sheet names
  // its location (and says why it cannot be checked).
  RunCase({"post header alone", true, {"Item 1=Post or stud"}, {{"item1.txt", "Location: "}}, {}});
  // Lines after the end line reach their item: the second location is the one shown and
  // saved, and the beam is worked out under the load read there.
  //   4.0 m, 3 + 2 kN/m total: R = 5 x 4/2 = 10.00 kN at each end.
  RunCase({"lines after the end line", false,
           Join({BeamHead("Loads only beam", "4.000"), UDL(1, 'T', "3"), kBeamTail, kRecalc,
                 {"- END OF FILE -", "lj [location]=Second place"}, UDL(2, 'T', "2")}),
           {{"item1.txt", "Second place"}, {"item1.txt", "10.00"}, {"saved", "lj [location]=Second place"}},
           {{"saved", "lj [location]=Edge"}}});
}

// A load value marked "?" (refused when the load was worked out) keeps every character: a
// brought-forward reference is only for a point load, so on a UDL the 24 characters of
// "#1R1D+111111111111111111" are marked, and the 25 characters read back whole.
TEST(EdgeCasesRoundTrip, MarkedLoadValueKeepsItsLastCharacter) {
  RunCase({"marked reference", false,
           Join({BeamHead("Loads only beam", "4.000"), UDL(1, 'T', "#1R1D+111111111111111111"), kBeamTail, kRecalc}),
           {{"saved", "ld1w1 [load]=?#1R1D+111111111111111111\r"}},
           {}});
}

// NUL bytes in a project file are no text: left out, with a word, and never written.
TEST(EdgeCasesRoundTrip, NulBytesAreLeftOut) {
  RunCase({"NUL in a note", false,
           Join({BeamHead("Loads only beam", "4.000"), UDL(1, 'T', "3"), kBeamTail, {"l/=Fire" + std::string(3, '\0') + "proof"},
                 kRecalc}),
           {{"item1.txt", "Fireproof"}, {"saved", "l/=Fireproof"}, {"box", "holds NUL bytes"}},
           {{"saved", std::string(1, '\0')}}});
}

namespace {

// Column n's lines with loads of (dead, live) texts, with or without its recalculation line.
std::vector<std::string> ColumnLines(int n, const std::vector<std::pair<std::string, std::string>>& loads, bool recalc) {
  const std::string c = std::to_string(n);
  std::vector<std::string> l = {"Item " + c + "=A column: C" + c, "az", "a# [Unique ID]=" + std::to_string(3000 + n),
                                "aj [location]=C" + c, "au [use section types]=C", "ag [steel grade]=43"};
  for (const auto& [dead, live] : loads)
    l.insert(l.end(), {"aln [load name]=load", "ald [dead]=" + dead, "all [live]=" + live, "alo [offset]=N/A",
                       "alp [position]=A"});
  l.insert(l.end(), {"alb [length]=4.000", "aex [eff length x]=1.0L", "aey [eff length y]=1.0L", "ao [sel min weight]=1",
                     "a/=", "a? [flag %]=99"});
  if (recalc) l.push_back("ac [recalc now]");
  return l;
}

}  // namespace

// The load-entry line governs every item of the file, also the items read before it (a
// hand-edited or damaged file): each is worked out under the mode the line gives before it
// is shown, saved or brought forward, so that opening the saved file again shows the same.
TEST(EdgeCasesRoundTrip, ALoadEntryReadAfterItsItemsGovernsThem) {
  // A steel beam to be selected, read as dead + live, then "total": its loads become totals
  // and it is selected under them. 4.0 m, 4 + 6 kN/m: R = 10 x 4/2 = 20.00 kN at each end.
  RunCase({"total after a dead + live beam", true,
           Join({BeamHead("Steel beam", "4.000"), UDL(1, 'D', "4"), UDL(2, 'L', "6"), kBeamTail, SteelS275(""),
                 kRecalc, {"", "jl [load entry]=total"}}),
           {{"item1.txt", "20.00"}, {"saved", "ld1UT [new load]"}, {"saved", "ld2UT [new load]"}},
           {{"saved", "ld2UL"}}});
  // A column read in a total project, then "dead/live", then a column that brings its
  // totals forward: the first keeps its 100 dead + 50 live; the second carries them and its
  // own 100 + 50: 200 kN dead, 100 kN live, 300 kN in all (never the first column's totals
  // of before the line, 0).
  RunCase({"dead/live after a column", false,
           Join({ColumnLines(1, {{"100", "50"}}, false), {"", "jl [load entry]=dead/live", ""},
                 ColumnLines(2, {{"#1R2D", "#1R2L"}, {"100", "50"}}, true)}),
           {{"item1.txt", "Total load 100.00 50.00 150.00"}, {"item2.txt", "Total load 200.00 100.00 300.00"}},
           {}});
}

// A column whose lines give dead and live loads, read in a project of total loads (an older
// file with no load-entry line is read so): the live part is added into the total, never
// dropped. 100 dead + 50 live = 150 kN on the first opening, saved as that total and the
// same on reopening; a brought-forward reaction ("#1R2D" / "#1R2L") becomes the total
// reference "#1R2". Both with and without the line that works the column out.
TEST(EdgeCasesRoundTrip, AColumnsLiveLoadReadInAProjectOfTotalsIsAddedNotDropped) {
  for (const bool recalc : {true, false}) {
    RunCase({recalc ? "with its recalculation line" : "without it", false, ColumnLines(1, {{"100", "50"}}, recalc),
             {{"item1.txt", "Total load 150.00"}, {"saved", "ald [dead]=150.000"}},
             {{"item1.txt", "Total load 100.00"}}});
  }
}

// A steel line refused when read is said on the sheet of the first opening: the saved file
// holds what reading made of it, so the reopened sheet does without the warning, and that is
// the one difference the two openings may show.
TEST(EdgeCasesRoundTrip, AWarningOfReadingShowsOnTheFirstOpeningOnly) {
  std::vector<std::string> steel = SteelS275("203x133x25 UB");
  for (std::string& l : steel)
    if (l.rfind("bo ", 0) == 0) l = "bo [check order]=first";
  RunCase({"unknown section order", false,
           Join({BeamHead("Steel beam", "4.000"), UDL(1, 'T', "10"), kBeamTail, steel, kRecalc}),
           {{"item1.steel.txt", "The section order \"first\" is not known: the sections are tried by weight"}},
           {}});
}

// An end load read for a UDL (a hand-edited file) has no meaning for it: it is neither
// shown in the load table nor saved, as for a part UDL or a point load, so that the first
// opening's table is the reopened one. 4.0 m, 3 kN/m: R = 3 x 4/2 = 6.00 kN at each end.
TEST(EdgeCasesRoundTrip, AnEndLoadOfAUdlIsNeitherShownNorSaved) {
  RunCase({"UDL with an end load", false,
           Join({BeamHead("Loads only beam", "4.000"), UDL(1, 'T', "3"), {"ld1w2 [end load]=2.75"}, kBeamTail, kRecalc}),
           {{"item1.txt", "6.00"}},
           {{"item1.txt", "2.75"}, {"saved", "ld1w2"}}});
}

// A column's load brought forward from the column itself (a damaged file) is refused,
// marked "?", and counts for nothing: the column carries its other load alone, 100 kN dead
// and 50 kN live, on the first opening as after reopening.
TEST(EdgeCasesRoundTrip, AColumnBringsNothingForwardFromItself) {
  RunCase({"column naming itself", true, ColumnLines(1, {{"#1R2D", "#1R2L"}, {"100", "50"}}, true),
           {{"item1.txt", "Total load 100.00 50.00 150.00"}, {"saved", "ald [dead]=?#1R2D"}, {"box", "cannot bring forward a load from itself"}},
           {}});
}

// Lines read after a member was worked out (a damaged file) that change what it is: the
// first opening works it out from what it ends with, as the reopened file does.
TEST(EdgeCasesRoundTrip, LinesAfterADesignDecideIt) {
  // A timber beam designed, whose span then reads 0: it has nothing to design, and no
  // earlier design stays on its printed sheet.
  RunCase({"timber span cleared", false,
           Join({BeamHead("Timber beam", "3.000"), UDL(1, 'T', "1.5"), kBeamTail, TimberLines("47", "175", "C24", 1, false, 1),
                 kRecalc, {"L: [span]=0.000", "lv [recalculate]"}}),
           {{"item1.timber.txt", "NO BEAM LOAD ENTERED"}},
           {{"item1.timber.print.txt", "47 x 175"}}});
  // A steel beam worked out at the end line, whose span then reads 0 after it: it has nothing
  // to design and its list line keeps no section of the earlier design (its saved lines hold
  // none, so the reopened beam could not show it). Worked out at the end line: 4.0 m,
  // 10 kN/m total: M = 10 x 4^2/8 = 20 kNm, Zreq = 20 000/180 = 111 cm3; deflection
  // 5 x 10 x 4000^4/(384 x 205 000 x I) <= 4000/360 needs I >= 1 463 cm4, so 178 x 102 x 19
  // UB (Ix 1 356 cm4: 12.0 mm) fails and the next by weight, 254 x 102 x 22 UB (Zx 225 cm3,
  // Ix 2 841 cm4: fbc 88.9 N/mm2, 5.7 mm), is the section that once stayed in the list line.
  RunCase({"steel span cleared after the end line", false,
           Join({BeamHead("Steel beam", "4.000"), UDL(1, 'T', "10"), kBeamTail, SteelS275(""), kRecalc,
                 {"- END OF FILE -", "L: [span]=0.000"}}),
           {{"item1.steel.txt", "Beam loads and/or span not yet entered"}},
           {{"list.txt", "254 x 102 x 22"}, {"item1.steel.txt", "254 x 102 x 22"}}});
  // A steel beam selected under 10 kN/m, then given a section that is not in the catalogue
  // before its order line "check", then 1 kN/m: the section is selected again, as its
  // warning says, never the one of before checked. 4.0 m, 1 kN/m: M = 1 x 4^2/8 = 2.0 kNm;
  // the lightest UB, 127 x 76 x 13 (Zx 74.6 cm3, Ix 473 cm4), fbc = 2 000/74.6 = 26.8 N/mm2
  // <= 180; deflection 5 x 1 x 4^4 x 1e12/(384 x 205 000 x 473e4) = 3.4 mm <= 4 000/360.
  RunCase({"missing section before the order line", false,
           Join({BeamHead("Steel beam", "4.000"), UDL(1, 'T', "10"), kBeamTail, SteelS275(""), kRecalc,
                 {"bn [check section]=999x999x1 UB", "bo [check order]=0", "lz"}, UDL(1, 'T', "1"), {"lv [recalculate]"}}),
           {{"item1.steel.txt", "Use 127 x 76 x 13 UB S275"}},
           {}});
  // A section line that names no section, then the order line "check": there is no section
  // to check, so the beam selects one, and the saved file says so. 4.0 m, 4 + 6 kN/m:
  // M = 10 x 4^2/8 = 20 kNm; Zreq = 20 000/180 = 111 cm3: 127x76x13 (74.6) and 152x89x16
  // (109) fall short; 178x102x19 UB (Zx 153 cm3): fbc = 20 000/153 = 130.7 N/mm2 <= 180.
  std::vector<std::string> steel = SteelS275("");
  steel.erase(std::remove_if(steel.begin(), steel.end(), [](const std::string& l) { return l.rfind("bo ", 0) == 0; }),
              steel.end());
  RunCase({"section line naming nothing before the order line", true,
           Join({BeamHead("Steel beam", "4.000"), UDL(1, 'D', "4"), UDL(2, 'L', "6"), kBeamTail, steel,
                 {"bn [check section", "bo [check order]=0"}, kRecalc}),
           {{"item1.steel.txt", "Use 178 x 102 x 19 UB S275"},
            {"item1.steel.txt", "fbc = 130.7 N/mm\u00B2 OK"},
            {"saved", "bo [check order]=1\r"}},
           {{"saved", "bo [check order]=0"}}},
          {{"item1.steel.txt", "Use 178 x 102 x 19 UB S275"}});
}

// A post's load brought forward from the post itself or from a later item (a damaged or
// hand-edited file) is refused and marked "?" as a column's is, and counts for nothing: the
// post carries its own 2 dead + 1 live alone, 3.00 kN, on the first opening as after
// reopening (it was once taken as 0.00 without a word).
TEST(EdgeCasesRoundTrip, APostBringsNothingForwardFromItselfOrALaterItem) {
  const std::vector<std::string> post = {
      "Item 1=Post or stud", "t# [Unique ID]=3002", "tj [location]=Post", "tl [length]=3.000",
      "tln [load name]=itself", "tld [dead]=#1R1D", "tll [live]=#1R1L", "tlo [offset]=", "tlp [position]=A",
      "tln [load name]=later", "tld [dead]=#2R1D", "tll [live]=#2R1L", "tlo [offset]=", "tlp [position]=A",
      "tln [load name]=own", "tld [dead]=2", "tll [live]=1", "tlo [offset]=", "tlp [position]=A",
      "tb [width]=100", "td [depth]=100", "tw [wet]=0", "tg [grade number]=1", "tn [grade]=C24",
      "tk [k3 value]=1.00", "t\u00f0 [members]=1", "tx [le xx]=1.0L", "ty [le yy]=1.0L", "tq [details]=1",
      "t/=", "t!", ""};
  RunCase({"post naming itself and a later item", true,
           Join({post, BeamHead("Loads only beam", "4.000"), UDL(1, 'D', "3"), kBeamTail, kRecalc}),
           {{"item1.txt", "Axial load = 3.00 kN"},
            {"saved", "tld [dead]=?#1R1D"},
            {"saved", "tld [dead]=?#2R1D"},
            {"box", "Item 1 cannot bring forward a load from itself"},
            {"box", "Item 1 cannot bring forward a load from item 2, which comes after it"}},
           {}});
}

// A column's added moments are read as written: "12,5", an earlier version's decimal comma,
// reads as the 12.5 kNm it was written as (the user is told) and is saved "12.5", as a
// post's moment is; "2x3, UC" (a comma that is no decimal comma) is kept as written and
// refused on every opening, never read as 6 kNm, and neither comes back as 125 kNm.
TEST(EdgeCasesRoundTrip, AColumnsMomentsAreReadAsWritten) {
  RunCase({"moments with commas", true,
           {"Item 1=A column: Grid C3", "az", "a# [Unique ID]=3001", "aj [location]=Grid C3",
            "au [use section types]=C", "ag [steel grade]=43", "aln [load name]=floor", "ald [dead]=100",
            "all [live]=50", "alo [offset]=N/A", "alp [position]=A", "alb [length]=4.000",
            "aex [eff length x]=1.0L", "aey [eff length y]=1.0L", "amj [additional moment desc]=crane",
            "ampx [additional moments]=2x3, UC", "ampy [additional moments]=12,5", "aq [show details]=Y",
            "ao [check]=0", "an [user size]=203x203x46 UC", "ab [base]=0", "a/=", "a? [flag %]=99",
            "ac [recalc now]"},
           {{"saved", "ampx [additional moments]=2x3, UC\r"},
            {"saved", "ampy [additional moments]=12.5\r"},
            {"box", "wrote these numbers in the desktop's own form"}},
           {{"item1.txt", "125"}, {"saved", "=125"}, {"saved", "=2x3 UC"}}},
          {{"saved", "ampy [additional moments]=12.5\r"}});
}

// A column's effective length typed "-6" is shown on the sheet as "-6 m." and kept as typed
// ("1.0l" is read in capitals): the refusal reads the same on every opening, never "-6 M.".
TEST(EdgeCasesRoundTrip, AColumnsEffectiveLengthIsReadAsWritten) {
  RunCase({"negative effective length", true,
           {"Item 1=A column: Grid C3", "az", "a# [Unique ID]=3001", "aj [location]=Grid C3",
            "au [use section types]=C", "ag [steel grade]=43", "aln [load name]=floor", "ald [dead]=100",
            "all [live]=50", "alo [offset]=N/A", "alp [position]=A", "alb [length]=4.000",
            "aex [eff length x]=-6", "aey [eff length y]=1.0l", "aq [show details]=Y", "ao [sel min weight]=1",
            "ab [base]=0", "a/=", "a? [flag %]=99", "ac [recalc now]"},
           {{"item1.txt", "-6 m."}, {"saved", "aex [eff length x]=-6\r"}, {"saved", "aey [eff length y]=1.0L\r"}},
           {{"saved", "M."}}},
          {{"item1.txt", "-6 m."}});
}

// A post with no member length takes it from an effective length given in metres, and an
// effective length given in L then takes that length on the same working out, as every
// later one does (it was refused as "not above 0" first and worked out once reopened).
//   C24 100 x 100, LEx = 2 m, LEy = 1.0L: member length 2.0 m, LEy = 2.0 m; 20 kN dead.
//   lambda = 2 000 x sqrt(12)/100 = 69.28; sigma_e = pi^2 x 7 200/69.28^2 = 14.804 N/mm2;
//   X = 14.804/(3 x 7.9) = 0.6247; A = (1 + 0.005 x 69.28) x 0.6247 + 0.5 = 1.3411;
//   K12 = 1.3411 - sqrt(1.3411^2 - 2 x 0.6247) = 0.600; 7.90 x 0.600 = 4.74 N/mm2;
//   20 000/10 000 = 2.00 N/mm2 OK.
TEST(EdgeCasesRoundTrip, APostsLengthTakenFromAnEffectiveLengthServesBothAxes) {
  RunCase({"post length from LEx", true,
           {"Item 1=Post or stud", "t# [Unique ID]=3002", "tj [location]=Post", "tln [load name]=floor",
            "tld [dead]=20", "tll [live]=0", "tlo [offset]=", "tlp [position]=A", "tb [width]=100", "td [depth]=100",
            "tw [wet]=0", "tg [grade number]=1", "tn [grade]=C24", "tk [k3 value]=1.00", "tx [le xx]=2",
            "ty [le yy]=1.0L", "tq [details]=1", "t/=", "t!"},
           {{"box", "Item 1 post/stud length has been taken as 2.00m"},
            {"item1.txt", "Member length = 2.0m.   Effective lengths: LEx = 2.0 m.   LEy = 1.0L = 2.0 m."},
            {"item1.txt", "K12 (compression modification factor) = 0.600"},
            {"item1.txt", "sc,adm = 7.90 x 0.600 = 4.74 N/mm\u00B2"},
            {"item1.txt", "sc,a = 20.00 x 1000/10,000 = 2.00 N/mm\u00B2 OK"},
            {"saved", "tl [length]=2.000\r"}},
           {{"item1.txt", "not above 0"}}});
}

// A note keeps its leading blanks through every item kind's writing and reading: an older
// file's note line ("b(", "t(", "a(": the text right after the key) and a note typed with
// them read back as they were, on the sheet and in the saved file.
TEST(EdgeCasesRoundTrip, NotesKeepTheirLeadingBlanks) {
  const std::string typed = "  two blanks first";
  const std::string older = " [members]=1";
  const std::vector<std::string> steel = {
      "bg [steel grade]=43", "b1 [members]=1", "bu [sections]=BC", "be [span eff len]=0", "bl [span mex def]=L/360",
      "bo [check order]=0", "b? [flag %]=99", "bq [show details]=1", "bn [check section]=203x133x25 UB"};
  const std::vector<std::string> bearing = {"{bearing R1}", "bb1t [bearing type]=1 [user]", "bb1/=" + typed};
  // The beam, its steel design and its bearing, typed notes.
  RunCase({"steel beam", true,
           Join({BeamHead("Steel beam", "4.000"), UDL(1, 'D', "4"), UDL(2, 'L', "6"), {"l/=" + typed}, kBeamTail, steel,
                 {"b/=" + typed}, bearing, kRecalc}),
           {{"saved", "\nl/=" + typed + "\r"}, {"saved", "\nb/=" + typed + "\r"}, {"saved", "\nbb1/=" + typed + "\r"},
            {"item1.txt", "\n" + typed}, {"item1.steel.txt", "\n" + typed}},
           {}},
          {{"item1.steel.txt", "\n" + typed}});
  // An older steel note line.
  RunCase({"older steel note", true,
           Join({BeamHead("Steel beam", "4.000"), UDL(1, 'D', "4"), UDL(2, 'L', "6"), kBeamTail, steel, {"b(" + older},
                 kRecalc}),
           {{"saved", "\nb/=" + older + "\r"}, {"item1.steel.txt", "\n" + older}},
           {}},
          {{"item1.steel.txt", "\n" + older}});
  // A timber beam's notes, typed and older.
  for (const std::string& line : {"t/=" + typed, "t(" + older}) {
    const std::string note = line.substr(line[1] == '/' ? 3 : 2);
    RunCase({line.c_str(), false,
             Join({BeamHead("Timber beam", "3.000"), UDL(1, 'T', "1.5"), kBeamTail,
                   TimberLines("47", "175", "C24", 1, false, 1), {line}, kRecalc}),
             {{"saved", "\nt/=" + note + "\r"}, {"item1.timber.txt", "\n" + note}},
             {}},
            {{"item1.timber.txt", "\n" + note}});
  }
  // A post's and a column's notes, typed and older.
  for (const std::string& line : {"t/=" + typed, "t(" + older}) {
    const std::string note = line.substr(line[1] == '/' ? 3 : 2);
    RunCase({line.c_str(), true,
             {"Item 1=Post or stud", "t# [Unique ID]=3002", "tj [location]=Post", "tl [length]=3.000",
              "tln [load name]=floor", "tld [dead]=20", "tll [live]=0", "tlo [offset]=", "tlp [position]=A",
              "tb [width]=100", "td [depth]=100", "tg [grade number]=1", "tn [grade]=C24", "tx [le xx]=1.0L",
              "ty [le yy]=1.0L", line, "t!"},
             {{"saved", "\nt/=" + note + "\r"}, {"item1.txt", "\n" + note}},
             {}},
            {{"item1.txt", "\n" + note}});
  }
  for (const std::string& line : {"a/=" + typed, "a(" + older}) {
    const std::string note = line.substr(line[1] == '/' ? 3 : 2);
    std::vector<std::string> column = ColumnWithBasePlate("203x203x46 UC", "100", "50");
    std::replace(column.begin(), column.end(), std::string("a/="), line);
    RunCase({line.c_str(), true, column, {{"saved", "\na/=" + note + "\r"}, {"item1.txt", "\n" + note}}, {}},
            {{"item1.txt", "\n" + note}});
  }
}

// Nothing is worked out before the lines read have ended: an item command line ("/r", "/s",
// "/b" + the item number) in a project file runs once every item is worked out, and items
// read from a file without a version line (read as items, not as a project) wait for the
// end as a project's do. A steel beam read under 400 kN/m, then the command lines, then a
// load of 2 kN/m: its bearing plate is sized for the 2 kN/m alone (sizes only grow, so a
// plate sized first for 400 kN/m stayed 35 450 mm long).
//   8.0 m, 2 kN/m total: R1 = 2 x 8/2 = 8 kN; factored 1.55 x 8 = 12.4 kN; the shortest
//   plate, 200 x 100 mm: 12 400/(200 x 100) = 0.62 N/mm2 <= 0.7.
TEST(EdgeCasesRoundTrip, NothingIsWorkedOutBeforeTheLinesHaveEnded) {
  const std::vector<std::string> beam =
      Join({BeamHead("Steel beam", "8.000"), UDL(1, 'T', "400"), kBeamTail, SteelS275("203x133x25 UB"), PlateAtR1("0.7"),
            {"bc"}, kRecalc, {"/r001", "/s001", "/b001", "ld1w1 [load]=2"}});
  const std::vector<TExpect> present = {{"item1.steel.txt", "R1: 200 x 100 mm bearing plate"},
                                        {"item1.steel.txt", "Factored stress under plate = 0.62 N/mm\u00B2"},
                                        {"saved", "bb1l [length]=200\r"}};
  RunCase({"item commands in a project", false, beam, present, {{"item1.steel.txt", "35450"}}});
  // The same lines in a file whose first line names the program but starts with no version
  // character: it is opened, and its lines are read as items rather than as a project.
  const fs::path dir = txtest::MakeTempDir("edge");
  std::vector<std::string> lines = {"% Torvex 7 project file created 14 Dec 2026 090000 by TX [TX4.4]"};
  lines.insert(lines.end(), beam.begin(), beam.end());
  lines.insert(lines.end(), {"", "- END OF FILE -"});
  WriteProject(dir / "Edge.txv", lines);
  const TRun first = Probe(dir / "Edge.txv", dir / "first");
  // Read into the program's own load entry, dead + live, where the total load counts as
  // live: 1.6 x 8 = 12.8 kN; 12 800/(200 x 100) = 0.64 N/mm2.
  EXPECT_TRUE(Has(Where(first, "item1.steel.txt"), "R1: 200 x 100 mm bearing plate"));
  EXPECT_TRUE(Has(Where(first, "item1.steel.txt"), "Factored reaction = 0.00 x 1.4 + 8.00 x 1.6 = 12.80 kN"));
  EXPECT_TRUE(Has(Where(first, "item1.steel.txt"), "Factored stress under plate = 0.64 N/mm\u00B2"));
  EXPECT_FALSE(Has(Where(first, "item1.steel.txt"), "35450"));
  ExpectSameSheetsAfterReopen(first.out, "Edge.txv", dir);
}

// A bearing plate the sizing makes thicker than any plate typed is saved and read back as
// it was sized: the reopened sheet keeps the 1711 mm plate (it once came back as 121 mm,
// the reading having ignored any thickness above 500 mm).
//   8.0 m, 400 kN/m total: R1 = 1 600 kN; factored 1.55 x 1 600 = 2 480 kN; on masonry of
//   0.7 N/mm2, 100 mm wide: 2 480 000/(100 x 0.7) = 35 429 -> 35 450 mm; stress
//   2 480 000/(35 450 x 100) = 0.6996 N/mm2; projection (35 450 - 33.5)/2 = 17 708.3 mm;
//   t = 17 708.3 x sqrt(3 x 0.6996/225) = 1 710.4 -> 1711 mm (py 225 N/mm2 above 100 mm).
TEST(EdgeCasesRoundTrip, ABearingSizedPastTheTypedLimitsReadsBackAsSized) {
  RunCase({"plate thicker than 500 mm", false,
           Join({BeamHead("Steel beam", "8.000"), UDL(1, 'T', "400"), kBeamTail, SteelS275("203x133x25 UB"),
                 PlateAtR1("0.7"), kRecalc}),
           {{"item1.steel.txt", "1711 mm m.s. bearing plate, size 35450 x 100 mm"},
            {"saved", "bb1p [plate thickness]=1711\r"},
            {"saved", "bb1l [length]=35450\r"}},
           {}},
          {{"item1.steel.txt", "1711 mm m.s. bearing plate, size 35450 x 100 mm"}});
}

// A bearing's additional load whose dead part is brought forward beside a typed live part,
// in a project of total loads: the fold keeps both parts (the reference as its total
// reaction) and counts both, on the first opening as after reopening.
//   Roof beam 4.0 m, 3 kN/m: R1 = 6 kN. Steel beam 4.0 m, 10 kN/m: R1 = 20 kN, x 1.5 =
//   30 kN. Additional load (6 + 20) x 1.5 = 39 kN (the 6 kN was once left out: 30 kN);
//   total 30 + 39 = 69 kN.
TEST(EdgeCasesRoundTrip, ABearingsBroughtForwardAndTypedAdditionalLoadsBothCount) {
  std::vector<std::string> steel = SteelS275("203x133x25 UB");
  RunCase({"additional load of a reference and a typed part", false,
           Join({{"Item 1=Loads only beam: Roof", "lz", "l# [Unique ID]=3001", "lj [location]=Roof", "L: [span]=4.000"},
                 UDL(1, 'T', "3"), kBeamTail, kRecalc, {""},
                 {"Item 2=Steel beam: Edge", "lz", "l# [Unique ID]=3002", "lj [location]=Edge", "L: [span]=4.000"},
                 UDL(1, 'T', "10"), kBeamTail, steel,
                 {"bb1t [bearing type]=1 [user-defined]", "bb1+ [add desc]=wall", "bb1+dead [add dead]=#1R1D",
                  "bb1+live [add live]=20", "bb1f [load factor]=1.50", "bb1/=on wall"},
                 kRecalc}),
           {{"item2.steel.print.txt", "Factored additional load on bearing: wall : (6.00 + 20.0) x 1.50 = 39.00 kN"},
            {"item2.steel.print.txt", "Total factored load on bearing = 30.00 + 39.00 = 69.00 kN"},
            {"saved", "bb1+dead [add dead]=#1R1\r"},
            {"saved", "bb1+live [add live]=20\r"}},
           {}});
}
