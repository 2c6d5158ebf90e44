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

#include "ProbeRun.h"
#include "TestEnvironment.h"
#include "platform/codec/Win1252.h"

namespace fs = std::filesystem;

using txtest::Has;
using txtest::ReadText;
using txtest::RunProbe;
using txtest::WriteProject;

namespace {

// Where an expected text is looked for: a file the probe writes, "qa" for the QA ini file,
// "saved" for the project saved again (decoded) or "box" for the probe's report of boxes.
using TWhere = const char*;
struct TExpect {
  TWhere where;
  std::string text;
};

struct TCase {
  const char* name;
  bool deadLive;
  std::vector<std::string> item;    // the item's lines
  std::vector<TExpect> present;     // texts that must be there
  std::vector<TExpect> absent;      // texts that must not be there
};

std::vector<std::string> Project(const TCase& c) {
  std::vector<std::string> lines = {"\u00F7 Torvex 7 project file created 14 Dec 2026 063129 by  [TX4.4]",
                                    "{Version 7.02}",
                                    "",
                                    "{PROJECT DATA}",
                                    "",
                                    std::string("jl [load entry]=") + (c.deadLive ? "dead/live" : "total"),
                                    "",
                                    "{ITEM DATA [1 items] }",
                                    ""};
  lines.insert(lines.end(), c.item.begin(), c.item.end());
  lines.push_back("");
  lines.push_back("- END OF FILE -");
  return lines;
}

struct TRun {
  fs::path out;
  std::string box;  // the probe's report: every box shown while reading
};

TRun Probe(const fs::path& project, const fs::path& out) {
  RunProbe(project, out);
  return {out, ReadText(fs::path(out.string() + ".stderr"))};
}

std::string Where(const TRun& r, const std::string& where) {
  if (where == "box") return r.box;
  if (where == "saved") return txp::DecodeWin1252(ReadText(r.out / "Edge.txv"));
  if (where == "qa") {
    for (const auto& e : fs::directory_iterator(r.out))
      if (e.path().extension() == ".ini") return ReadText(e.path());
    return {};
  }
  return ReadText(r.out / where);
}

// The sheets the probe wrote: every item file, by name.
std::vector<std::pair<std::string, std::string>> Sheets(const fs::path& out) {
  std::vector<std::pair<std::string, std::string>> sheets;
  for (const auto& e : fs::directory_iterator(out))
    if (e.path().extension() == ".txt") sheets.emplace_back(e.path().filename().string(), ReadText(e.path()));
  std::sort(sheets.begin(), sheets.end());
  return sheets;
}

// The project the probe saved after its first open, opened again: the same sheets, line
// for line. first: the folder of the first open; name: the project file's name.
void ExpectSameSheetsAfterReopen(const fs::path& first, const std::string& name, const fs::path& dir) {
  const fs::path again = dir / "again";
  fs::create_directories(again);
  fs::copy_file(first / name, again / name, fs::copy_options::overwrite_existing);
  RunProbe(again / name, again / "out");
  const auto before = Sheets(first);
  const auto after = Sheets(again / "out");
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(before[i].first, after[i].first);
    EXPECT_EQ(before[i].second, after[i].second) << before[i].first;
  }
}

void RunCase(const TCase& c) {
  SCOPED_TRACE(c.name);
  const fs::path dir = txtest::MakeTempDir("edge");
  WriteProject(dir / "Edge.txv", Project(c));
  const TRun first = Probe(dir / "Edge.txv", dir / "first");
  for (const TExpect& e : c.present)
    EXPECT_TRUE(Has(Where(first, e.where), e.text)) << e.where << ": " << e.text << "\n" << Where(first, e.where);
  for (const TExpect& e : c.absent)
    EXPECT_FALSE(Has(Where(first, e.where), e.text)) << e.where << ": " << e.text << "\n" << Where(first, e.where);
  ExpectSameSheetsAfterReopen(first.out, "Edge.txv", dir);
}

// The timber lines of a member: width, depth, E, grade and service class, then the rest as
// the program writes them.
std::vector<std::string> TimberLines(const std::string& width, const std::string& depth, const std::string& grade,
                                     int gradeNo, bool wet, int members) {
  return {"tb [width]=" + width,
          "td [depth]=" + depth,
          "te [E-value]=0",
          "tg [grade number]=" + std::to_string(gradeNo),
          "tn [grade]=" + grade,
          "tl [span max def]=0.003L",
          "tm1 [cant max def]=0.006L",
          "tm2 [cant max def]=0.006L",
          "tk [k3 value]=1.00",
          "tllclass [psi]=A",
          std::string("tw [wet]=") + (wet ? "1" : "0"),
          "tq [details]=1",
          "t\u00F0 [number of members]=" + std::to_string(members),
          "t? [flag %]=99"};
}

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

std::vector<std::string> BeamHead(const std::string& kind, const std::string& span) {
  return {"Item 1=" + kind + ": Edge", "lz", "l# [Unique ID]=3001", "lj [location]=Edge", "L: [span]=" + span, ""};
}

std::vector<std::string> UDL(int n, char dur, const std::string& w, const std::string& from = "",
                             const std::string& thru = "") {
  const std::string k = "ld" + std::to_string(n);
  std::vector<std::string> l = {k + (from.empty() ? "U" : "R") + dur + " [new load]", k + "de [load desc]=load " + std::to_string(n),
                                k + "w1 [load]=" + w};
  if (!from.empty()) {
    l.push_back(k + "x1 [from]=" + from);
    l.push_back(k + "x2 [to]=" + thru);
  }
  return l;
}

const std::vector<std::string> kBeamTail = {"lg [options]=", ""};
const std::vector<std::string> kRecalc = {"", "lp [print ops]=4", "lv [recalculate]"};

}  // namespace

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
            {"item1.timber.print.txt", "Total deflection = 11.47 + 0.91 = 12.39 mm (0.0025 L)  <= 0.003L OK"},
            {"qa", "Timber span def=12.4"}},
           {{"item1.timber.print.txt", "12,669"}}});
}

// Members outside 0 to 4 with E left to the grade: checked as one member, with E min.
//   C24 47 x 175, "5 members", 3.0 m, 1.5 kN/m total: E = E min = 7 200 N/mm2 (not 10 800).
//   I = 47 x 175^3/12 = 2 099.16 cm4; EI = 151.14 kNm2; bending 5 x 1.5 x 3^4/384 =
//   1.5820 kNm3 -> 10.47 mm; shear 1.92e7 x 1.6875/(47 x 175 x 7 200) = 0.55 mm;
//   total 11.01 mm > 0.003 x 3 000 = 9 mm: fails, as the single member does.
TEST(EdgeCasesRoundTrip, MemberCountOutOfRangeTakesEmin) {
  RunCase({"five members", false,
           Join({BeamHead("Timber beam", "3.000"), UDL(1, 'T', "1.5"), kBeamTail,
                 TimberLines("47", "175", "C24", 1, false, 5), kRecalc}),
           {{"item1.timber.print.txt", "E = 7,200 N/mm\u00B2"},
            {"item1.timber.print.txt", "Total deflection = 10.47 + 0.55 = 11.01 mm (0.0037 L)  > 0.003L FAIL"},
            {"saved", "te [E-value]=7200"},
            {"box", "Number of members 5 is not 0 to 4"}},
           {{"item1.timber.print.txt", "10,800"}}});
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
            {"item1.timber.print.txt", "(LL on span only) = (-0.615+-2.624)"},
            {"qa", "Timber cant def=-6.72"}},
           {{"item1.timber.txt", "(LL on cantilevers only)"}}});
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

// A flitch beam set wet is designed dry, with a box, so no wet factor reaches its E: the
// timber's share at E mean stays that of the dry beam.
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
            {"saved", "tw [wet]=0"}},
           {{"item1.timber.print.txt", "service class 3"}}});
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
