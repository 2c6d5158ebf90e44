// Loads handed on from one item to another, through the project the user builds (project lines
// read by project_probe as the program reads a file): a live reaction or axial load brought
// forward is taken by the receiving item as the live pieces it is made of, each present or
// absent where it makes the receiving item's check worse, an upward one among them. The figure
// the item shows as brought forward stays as it was (the load table, the file).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProbeRun.h"
#include "TestEnvironment.h"

namespace fs = std::filesystem;

using txtest::Has;
using txtest::ProjectHeader;
using txtest::ReadText;
using txtest::RunProbe;
using txtest::WriteProject;

namespace {

// A loads-only beam's lines: loads as (type and duration letters, w1, x1).
struct BeamLoad {
  std::string kind, w1, x1, x2 = "";
};
std::vector<std::string> LoadsOnlyBeam(int id, const std::string& name, const std::string& span,
                                       const std::vector<BeamLoad>& loads) {
  std::vector<std::string> l = {"Item " + std::to_string(id) + "=Loads only beam: " + name, "lz",
                                "l# [Unique ID]=" + std::to_string(3000 + id), "lj [location]=" + name,
                                "L: [span]=" + span};
  for (std::size_t i = 0; i < loads.size(); ++i) {
    const std::string n = "ld" + std::to_string(i + 1);
    l.push_back(n + loads[i].kind + " [new load]");
    l.push_back(n + "de [load desc]=load " + std::to_string(i + 1));
    l.push_back(n + "w1 [load]=" + loads[i].w1);
    if (!loads[i].x1.empty()) l.push_back(n + "x1 [start pos]=" + loads[i].x1);
    if (!loads[i].x2.empty()) l.push_back(n + "x2 [end pos]=" + loads[i].x2);
  }
  l.push_back("lp [print ops]=2");
  l.push_back("lv [recalculate]");
  return l;
}

// A column or post load: position key, name, dead and live texts, offset from the face.
struct MemberLoad {
  std::string key, name, dead, live, offset;
};

// A steel column in check mode, Le = 1.0L both ways, S275, with a base plate.
std::vector<std::string> Column(int id, const std::string& name, const std::string& section, const std::string& length,
                                const std::vector<MemberLoad>& loads) {
  std::vector<std::string> l = {"Item " + std::to_string(id) + "=A column: " + name, "az",
                                "a# [Unique ID]=" + std::to_string(3000 + id), "aj [location]=" + name,
                                "au [use section types]=C", "ag [steel grade]=43"};
  for (const MemberLoad& m : loads) {
    l.push_back("aln [load name]=" + m.name);
    l.push_back("ald [dead]=" + m.dead);
    l.push_back("all [live]=" + m.live);
    if (!m.offset.empty()) l.push_back("alo [offset]=" + m.offset);
    l.push_back("alp [position]=" + m.key);
  }
  for (const std::string& s : {"alb [length]=" + length, std::string("aex [eff length x]=1.0L"),
                               std::string("aey [eff length y]=1.0L"), std::string("ao [check]=0"),
                               "an [user size]=" + section, std::string("ab [base]=1"), std::string("af [conc fcu]=20.0"),
                               std::string("a? [flag %]=99"), std::string("ac [recalc now]")})
    l.push_back(s);
  return l;
}

// A C24 post, 100 x 100, one member, dry, long-term load (K3 1.00), Le = 1.0L both ways.
std::vector<std::string> Post(int id, const std::string& name, const std::string& length,
                              const std::vector<MemberLoad>& loads) {
  std::vector<std::string> l = {"Item " + std::to_string(id) + "=Post or stud", "t# [Unique ID]=" + std::to_string(3000 + id),
                                "tj [location]=" + name, "tl [length]=" + length, "",
                                "    {" + std::to_string(loads.size()) + " loads}", ""};
  for (const MemberLoad& m : loads) {
    l.push_back("tln [load name]=" + m.name);
    l.push_back("tld [dead]=" + m.dead);
    l.push_back("tll [live]=" + m.live);
    l.push_back("tlo [offset]=" + m.offset);
    l.push_back("tlp [position]=" + m.key);
    l.push_back("");
  }
  for (const char* s : {"", "    {end loads}", "", "tb [width]=100", "td [depth]=100", "tw [wet]=0", "tg [grade number]=1",
                        "tn [grade]=C24", "tk [k3 value]=1.00", "tmj[Add moment desc]=", "tmx[x moment]=", "tmy[y moment]=",
                        "t\u00f0 [members]=1", "tx [le xx]=1.0L", "ty [le yy]=1.0L", "tq [details]=1",
                        "tp [print ops]=128", "t? [flag %]=0", "", "t/=", "t!"})
    l.push_back(s);
  return l;
}

// The project of the items given, opened by the probe; the directory it wrote.
fs::path Opened(const std::string& stem, const std::vector<std::vector<std::string>>& items) {
  const fs::path dir = txtest::MakeTempDir(stem);
  std::vector<std::string> lines = ProjectHeader("dead/live");
  for (const auto& item : items) lines.insert(lines.end(), item.begin(), item.end());
  lines.push_back("- END OF FILE -");
  WriteProject(dir / "Chain.txv", lines);
  EXPECT_EQ(RunProbe(dir / "Chain.txv", dir / "a"), 0) << ReadText(dir / "a.stderr");
  return dir / "a";
}

}  // namespace

// A live reaction that is upward under some arrangement reaches the beam it sits on as its
// pieces.
//   Item 1 (loads only), span 3.0 m: dead 2 kN/m on the span; live 1 kN/m on the span and
//     10 kN at the tip of a 1.5 m left cantilever. R2 live: span piece 1 x 3/2 = +1.50 kN, tip
//     piece -10 x 1.5/3 = -5.00 kN; "#1R2L" brings the largest, 1.50 kN (the figure shown).
//     R2 dead 3.00: with the tip piece alone, 3.00 - 5.00 = -2.00 kN, held down.
//   Item 2, 178x102x19 UB S275 (Ix = 1360 cm4), span 3.0 m with a 1.0 m right cantilever:
//     #1R2D/#1R2L at the tip (4.0 m), 30 kN live at mid-span, limit L/450 = 6.67 mm.
//     EI = 205 000 x 1360 x 1e4 N mm2 = 2788 kN m2.
//     30 kN at mid-span: 30 x 3^3/(48 x 2788) = 6.053 mm.
//     A tip load P at a = 1.0 m lifts mid-span by P a L^2/(16 EI): 9P/(16 x 2788) = 0.2018P mm.
//     Worst: the -5.00 kN piece present, the +1.50 kN piece absent: 6.053 + 5 x 0.2018 = 7.06 mm
//     > 6.67: FAIL, L/425. (With the reaction at one value, 1.50 kN absent: 6.05 mm, OK.)
TEST(BroughtForwardLivePieces, AnUpwardLiveReactionPieceReachesTheBeamItSitsOn) {
  const fs::path out =
      Opened("bfbeam", {LoadsOnlyBeam(1, "Upper", "3.000", {{"UD", "2", ""}, {"UL", "1", ""}, {"PL", "10", "-1.5"}}),
                        {"Item 2=Steel beam: Lower", "lz", "l# [Unique ID]=3002", "lj [location]=Lower", "L: [span]=3.000",
                         "ld1PD [new load]", "ld1de [load desc]=upper", "ld1w1 [load]=#1R2D", "ld1x1 [start pos]=4.0",
                         "ld2PL [new load]", "ld2de [load desc]=upper", "ld2w1 [load]=#1R2L", "ld2x1 [start pos]=4.0",
                         "ld3PL [new load]", "ld3de [load desc]=plant", "ld3w1 [load]=30", "ld3x1 [start pos]=1.5",
                         "lg [options]=", "bg [steel grade]=43", "b1 [members]=1", "bu [sections]=B", "be [span eff len]=0",
                         "bl [span mex def]=L/450", "bf2 [cant eff len]=0", "bm2 [cant max def]=L/90",
                         "bo [check order]=0", "bn [check section]=178x102x19 UB", "lv [recalculate]"}});
  const std::string upper = ReadText(out / "item1.txt");
  const std::string lower = ReadText(out / "item2.steel.txt");
  // The figure brought forward is as it was: the largest live reaction.
  EXPECT_TRUE(Has(ReadText(out / "item2.txt"), "1.50 [B/F]")) << ReadText(out / "item2.txt");
  EXPECT_TRUE(Has(lower, "Live load deflection = 7.1 mm")) << lower;
  EXPECT_TRUE(Has(lower, "(L/425) FAIL")) << lower;
  EXPECT_FALSE(Has(lower, "Live load deflection = 6.1 mm")) << lower;
  // R2 of the upper beam: dead 3.00, live down to -5.00: it must be held down for 2.00 kN.
  EXPECT_TRUE(Has(upper, "R2 can act upward: the support must hold the beam down for 2.00 kN")) << upper;
  EXPECT_FALSE(Has(upper, "R1 can act upward")) << upper;
}

// An upper member's upward live load never relieves the member below it.
//   Item 1, column: axial 100 dead + 50 live, and -30 live (an uplift): its live total 20 kN is
//     what "#1R1L" shows.
//   Item 2, 152x152x23 UC S275, 3.0 m, Le 1.0L: from above #1R1D/#1R1L, own 180 dead.
//     lambda_y = 300/3.70 = 81.08, pc = 107.92 N/mm2 (Table 17a), Pc = 29.2 x 107.92/10 =
//     315.1 kN. Worst: the uplift absent, 100 + 50 + 180 = 330 kN > 315.1: FAIL (at one value
//     the column took 300 kN and passed). Base plate: 1.4 x 280 + 1.6 x 50 = 472.0 kN.
//   Posts alike: item 3, post, axial 10 dead + 12 live and -6 live; item 4, C24 100 x 100,
//     2.4 m, K3 1.00: from above #3R1D/#3R1L, own 21 dead. Worst 10 + 12 + 21 = 43 kN:
//     sigma_c,a = 43 000/10 000 = 4.30 N/mm2. Permissible: lambda = 2400/(100/sqrt 12) = 83.14,
//     sigma_e = pi^2 x 7200/83.14^2 = 10.280, sigma_e/(1.5 x 7.9) = 0.8675, eta = 0.005 x 83.14,
//     K12 = (1 + 1.4157 x 0.8675)/2 - sqrt(1.11405^2 - 0.8675) = 0.5028, 7.9 x 0.5028 = 3.97:
//     4.30 > 3.97 FAIL (at one value 37 kN, 3.70, passed).
TEST(BroughtForwardLivePieces, AnUpperMembersUpliftNeverRelievesTheMemberBelow) {
  const fs::path out = Opened(
      "bfcolumn", {Column(1, "Upper", "203x203x46 UC", "3.000", {{"A", "roof", "100", "50", ""}, {"A", "wind", "0", "0-30", ""}}),
                   Column(2, "Lower", "152x152x23 UC", "3.000",
                          {{"A", "from above", "#1R1D", "#1R1L", ""}, {"A", "own", "180", "0", ""}}),
                   Post(3, "Upper post", "2.400", {{"A", "roof", "10", "12", ""}, {"A", "wind", "0", "0-6", ""}}),
                   Post(4, "Lower post", "2.400", {{"A", "from above", "#3R1D", "#3R1L", ""}, {"A", "own", "21", "0", ""}})});
  const std::string column = ReadText(out / "item2.txt"), columnPrint = ReadText(out / "item2.print.txt");
  EXPECT_TRUE(Has(columnPrint, "[B/F] 100.00")) << columnPrint;
  EXPECT_TRUE(Has(columnPrint, "20.00")) << columnPrint;
  EXPECT_TRUE(Has(column, "Axial load = 330.0 kN")) << column;
  EXPECT_TRUE(Has(column, "= 315.1 kN FAIL")) << column;
  EXPECT_TRUE(Has(columnPrint, "Factored load on base = 1.4 x 280.0 + 1.6 x 50.0 = 472.0 kN")) << columnPrint;
  const std::string post = ReadText(out / "item4.txt");
  EXPECT_TRUE(Has(post, "4.30")) << post;
  EXPECT_TRUE(Has(post, "3.97")) << post;
  EXPECT_FALSE(Has(post, "3.70")) << post;
}

// A beam's live uplift at a support reaches the column or post under it.
//   Item 1 (loads only), span 4.0 m, 2.0 m right cantilever: dead 2 kN/m on the span, live
//     24 kN at the tip (6.0 m). R1: dead 4.00 kN, live -24 x 2/4 = -12.00 kN (upward); "#1R1L"
//     brings the largest live reaction, 0.00 (the figure shown).
//   Item 2, 152x152x23 UC S275, 3.0 m (Pc = 315.1 kN; Table 4a at L/ry 81.08, D/T 22.41:
//     pbc = 163.21 N/mm2; Zx = 164 cm3), face 1: #1R1D/#1R1L at 100 mm (arm 76.2 + 100 =
//     176.2 mm), face 2: 60 dead at 100 mm, axial 128 dead.
//     The uplift present: F = 128 + 60 + 4 - 12 = 180 kN, 180/315.1 = 0.571; Mx = (60 + 12 - 4)
//     x 0.1762 = 11.98 kNm, 11 982/164 = 73.06 N/mm2, /163.21 = 0.448; sum 1.019 FAIL.
//     (Absent: 192/315.1 + 56 x 0.1762 x 1000/164/163.21 = 0.609 + 0.369 = 0.978.)
//   Item 3, C24 100 x 100, 2.4 m, K3 1.00 (sigma_c,adm = 3.97, K12 = 0.5028, sigma_e = 10.280),
//     face 1: #1R1D/#1R1L at 0 mm (arm 50 mm), face 2: 12 dead at 0 mm, axial 6 dead.
//     sigma_m,adm = 7.5 x (300/100)^0.11 = 8.464 N/mm2; Z = 100^3/6 = 166 667 mm3.
//     The uplift present: P = 6 + 12 + 4 - 12 = 10 kN, sigma_c,a = 1.00, 1.00/3.972 = 0.252;
//     M = (12 + 12 - 4) x 0.05 = 1.00 kNm, sigma_m,a = 6.00; F = 1 - 1.5 x 1.00 x 0.5028/10.280
//     = 0.9266; 6.00/(8.464 x 0.9266) = 0.765; sum 1.017 FAIL.
//     (Absent: 22 kN, 0.4 kNm: 0.554 + 2.4/(8.464 x 0.8386) = 0.892 OK.)
TEST(BroughtForwardLivePieces, ABeamsLiveUpliftReachesTheColumnOrPostUnderIt) {
  const fs::path out =
      Opened("bfuplift", {LoadsOnlyBeam(1, "Beam", "4.000", {{"UD", "2", ""}, {"PL", "24", "6.0"}}),
                          Column(2, "Column", "152x152x23 UC", "3.000",
                                 {{"1", "beam", "#1R1D", "#1R1L", "100"}, {"2", "wall", "60", "0", "100"},
                                  {"A", "floor", "128", "0", ""}}),
                          Post(3, "Post", "2.400",
                               {{"1", "beam", "#1R1D", "#1R1L", "0"}, {"2", "wall", "12", "0", "0"},
                                {"A", "floor", "6", "0", ""}})});
  // The beam's sheet shows the live reaction at R1 as -12.00, and says that R1 must hold the
  // beam down: dead 4.00 with the live uplift 12.00 gives 8.00 kN upward.
  const std::string beam = ReadText(out / "item1.txt");
  EXPECT_TRUE(Has(beam, "-12.00")) << beam;
  EXPECT_TRUE(Has(beam, "R1 can act upward: the support must hold the beam down for 8.00 kN")) << beam;
  EXPECT_FALSE(Has(beam, "R2 can act upward")) << beam;
  const std::string column = ReadText(out / "item2.txt");
  EXPECT_TRUE(Has(column, "Sum of stress ratios = 1.019")) << column;
  EXPECT_TRUE(Has(column, "FAIL")) << column;
  const std::string post = ReadText(out / "item3.txt");
  EXPECT_TRUE(Has(post, "= 1.017 > 1.0  FAIL")) << post;
}

// A beam's live load reaching a column or post by both its reactions is one live load there:
// present in both loads or in neither, never in one alone.
//   Item 1 (loads only), span 4.0 m: dead 2 kN/m (R1 = R2 = 4.00 dead), live 40 kN at mid-span
//     (R1 = R2 = 20.00 live, one piece).
//   Item 2, 152x152x23 UC S275, 3.0 m (Pc = 315.1 kN, pbc,x = 163.21 N/mm2 Table 4a, Zx = 164
//     cm3; t = 5.8 mm, Zy = 400 x 10/76.1 = 52.56 cm3, pbc,y = 180 N/mm2): face 1 #1R1 at 100
//     mm (arm 76.2 + 100 = 176.2 mm), face 3 #1R2 at 0 mm (arm t/2 = 2.9 mm about y-y), face 2
//     60 dead at 100 mm, axial 128 dead.
//     Present: F = 236 kN, Mx = (60 - 24) x 0.1762 = 6.343, My = 24 x 0.0029 = 0.0696 kNm:
//       236/315.1 + 6343/164/163.21 + 69.6/52.56/180 = 0.7489 + 0.2370 + 0.0074 = 0.993 OK.
//     Absent: F = 196, Mx = 56 x 0.1762, My = 0.0116: 0.6220 + 0.3686 + 0.0012 = 0.992.
//     (Face 3 alone, not an arrangement there is: 216 kN with Mx 9.867: 1.061 FAIL.)
//   Item 3 (loads only), span 4.0 m: dead 0.5 kN/m (R = 1.00 each), live 8 kN at mid-span
//     (R1 = R2 = 4.00 live, one piece).
//   Item 4, C24 100 x 100, 2.4 m, K3 1.00 (sigma_c,adm = 3.972, K12 = 0.5028, sigma_e = 10.281,
//     sigma_m,adm = 8.463 N/mm2, Z = 166 667 mm3): face 1 #3R1 at 0 mm (arm 50 mm), face 2 #3R2
//     at 0 mm, face 1 5 dead at 0 mm, axial 6 dead.
//     Present: P = 21 kN, M = 5 x 0.05 = 0.25 kNm: sigma_c,a = 2.10, 2.10/3.972 = 0.5287;
//       F = 1 - 1.5 x 2.10 x 0.5028/10.281 = 0.8459, 1.50/(8.463 x 0.8459) = 0.2095: 0.738.
//     Absent: 13 kN, 0.25 kNm: 0.523. (Face 1 alone: 17 kN, 0.45 kNm: 0.792.)
TEST(BroughtForwardLivePieces, ABeamsLiveLoadByBothReactionsIsOneLiveLoadOnAColumnOrPost) {
  const fs::path out =
      Opened("bfboth", {LoadsOnlyBeam(1, "Beam", "4.000", {{"UD", "2", ""}, {"PL", "40", "2.0"}}),
                        Column(2, "Column", "152x152x23 UC", "3.000",
                               {{"1", "beam end 1", "#1R1D", "#1R1L", "100"}, {"3", "beam end 2", "#1R2D", "#1R2L", "0"},
                                {"2", "wall", "60", "0", "100"}, {"A", "floor", "128", "0", ""}}),
                        LoadsOnlyBeam(3, "Joist", "4.000", {{"UD", "0.5", ""}, {"PL", "8", "2.0"}}),
                        Post(4, "Post", "2.400",
                             {{"1", "joist end 1", "#3R1D", "#3R1L", "0"}, {"2", "joist end 2", "#3R2D", "#3R2L", "0"},
                              {"1", "wall", "5", "0", "0"}, {"A", "floor", "6", "0", ""}})});
  const std::string column = ReadText(out / "item2.txt");
  EXPECT_TRUE(Has(column, "Sum of stress ratios = 0.993")) << column;
  EXPECT_FALSE(Has(column, "FAIL")) << column;
  const std::string post = ReadText(out / "item4.txt");
  EXPECT_TRUE(Has(post, "Compression + bending stress ratio = ")) << post;
  EXPECT_TRUE(Has(post, "= 0.738")) << post;
  EXPECT_FALSE(Has(post, "0.792")) << post;
}

namespace {

// A beam taking #1R2D and #1R2L at mid-span on a 3.0 m span with 1 kN/m dead: as a steel beam
// of the section given (or, with no section, a timber one, C24 100 x 250, one member).
std::vector<std::string> Receiver(int id, const std::string& section) {
  std::vector<std::string> l = {"Item " + std::to_string(id) + (section.empty() ? "=Timber beam: " : "=Steel beam: ") + "Receiver",
                                "lz", "l# [Unique ID]=" + std::to_string(3000 + id), "lj [location]=Receiver",
                                "L: [span]=3.000", "ld1UD [new load]", "ld1de [load desc]=own", "ld1w1 [load]=1",
                                "ld2PD [new load]", "ld2de [load desc]=giver", "ld2w1 [load]=#1R2D",
                                "ld2x1 [start pos]=1.5", "ld3PL [new load]", "ld3de [load desc]=giver",
                                "ld3w1 [load]=#1R2L", "ld3x1 [start pos]=1.5", "lg [options]="};
  const std::vector<std::string> steel = {"bg [steel grade]=43", "b1 [members]=1", "bu [sections]=B", "be [span eff len]=0",
                                          "bl [span mex def]=L/360", "bo [check order]=0", "bn [check section]=" + section};
  const std::vector<std::string> timber = {"tb [width]=100", "td [depth]=250", "te [E-value]=7200", "tg [grade number]=1",
                                           "tn [grade]=C24", "tl [span max def]=0.003L", "tk [k3 value]=1.00",
                                           "tllclass [psi]=A", "tw [wet]=0", "tq [details]=1",
                                           "t\u00f0 [number of members]=1", "t? [flag %]=99"};
  const std::vector<std::string>& design = section.empty() ? timber : steel;
  l.insert(l.end(), design.begin(), design.end());
  l.push_back("lp [print ops]=4");
  l.push_back("lv [recalculate]");
  return l;
}

}  // namespace

// A live reaction that is upward whenever present reaches the beam it sits on: present where
// it is worst, not taken as nothing.
//   Item 1 (loads only), span 2.0 m, left cantilever 1.5 m: dead 1 kN/m from -1.5 to 2.0 m,
//     live 40 kN at the tip. R2 live = -40 x 1.5/2.0 = -30.0 kN whenever present; "#1R2L"
//     shows the largest, 0.00. R2 dead: 3.5 kN at 0.25 m, 3.5 x 0.25/2.0 = 0.4375 kN.
//   Item 2, 152x89x16 UB S275 (Zx = 109 cm3, Ix = 834 cm4), span 3.0 m, 1 kN/m dead, the
//     reaction at 1.5 m: M = 30 x 3/4 - 1 x 9/8 - 0.4375 x 3/4 = 22.5 - 1.125 - 0.328 = 21.047
//     kNm (hogging); fbc = 21 047/109 = 193.1 N/mm2 > 180 (Table 4a): FAIL. Live deflection
//     30 x 3^3/(48 x 205 000 x 834e4 x 1e-9 kN m2) = 810/(48 x 1709.7) = 9.87 mm upward
//     > 3000/360 = 8.33: FAIL.
//   Item 3 likewise as a timber beam C24 100 x 250: Z = 100 x 250^2/6 = 1 041 667 mm3,
//     sigma_m,a = 21.047e6/1 041 667 = 20.205 N/mm2, far past any permissible stress of C24.
TEST(BroughtForwardLivePieces, ALiveReactionUpwardWheneverPresentReachesTheBeamItSitsOn) {
  const fs::path out = Opened(
      "bfwhollyupward", {LoadsOnlyBeam(1, "Giver", "2.000", {{"RD", "1", "-1.5", "2.0"}, {"PL", "40", "-1.5"}}),
                         Receiver(2, "152x89x16 UB"), Receiver(3, "")});
  // The load table shows the live reaction's range, the upward part not hidden behind 0.00.
  const std::string loads = ReadText(out / "item2.txt");
  EXPECT_TRUE(Has(loads, "-30.00..0.00 [B/F]")) << loads;
  const std::string steel = ReadText(out / "item2.steel.txt");
  EXPECT_TRUE(Has(steel, "fbc = 193.1 N/mm\u00b2 FAIL")) << steel;
  EXPECT_TRUE(Has(steel, "Live load deflection = -9.9 mm (L/304 upward) FAIL")) << steel;
  EXPECT_TRUE(Has(steel, "Member fails in bending and deflection")) << steel;
  const std::string timber = ReadText(out / "item3.timber.txt");
  EXPECT_TRUE(Has(timber, "Applied bending stress, sm,a = 20.2 N/mm\u00b2 FAIL")) << timber;
  EXPECT_TRUE(Has(timber, "Member fails in bending")) << timber;
}

// The additional load on a bearing is taken as every other live load is: each live piece
// present where it adds to the load on the bearing, a typed upward live load absent.
//   Item 1, post: axial 10 dead, 8 live and -6 live; "#1R1L" shows the live total 2.00 kN.
//   Item 2, 203x133x30 UB, 4.0 m, 5 kN/m dead + 5 kN/m live: each reaction 10 dead + 10 live,
//     factored 10 x 1.4 + 10 x 1.6 = 30.00 kN.
//   R1, a 350 x 215 padstone on 0.7 N/mm2 masonry, additional load #1R1D/#1R1L: the -6 piece
//     absent: 10 x 1.4 + 8 x 1.6 = 26.80 kN; total 56.80 kN (the signed total gave
//     10 x 1.4 + 2 x 1.6 = 17.20, 47.20 kN).
//   R2 alike with additional dead 10 and live -10 typed: the live absent, 14.00 kN; total
//     44.00 kN (the signed sum gave -2.00 and 28.00).
TEST(BroughtForwardLivePieces, ABearingTakesItsAdditionalLiveLoadWhereItIsWorst) {
  std::vector<std::string> beam = {"Item 2=Steel beam: Beam", "lz", "l# [Unique ID]=3002", "lj [location]=Beam",
                                   "L: [span]=4.000", "ld1UD [new load]", "ld1de [load desc]=dead", "ld1w1 [load]=5",
                                   "ld2UL [new load]", "ld2de [load desc]=live", "ld2w1 [load]=5", "lg [options]=",
                                   "bg [steel grade]=43", "b1 [members]=1", "bu [sections]=B", "be [span eff len]=0",
                                   "bl [span mex def]=L/360", "bo [check order]=0", "bn [check section]=203x133x30 UB"};
  for (int n = 1; n <= 2; ++n) {
    const std::string b = "bb" + std::to_string(n);
    for (const std::string& s :
         {b + "t [bearing type]=2 [padstone]", b + "+ [add desc]=" + (n == 1 ? "post" : "wall"),
          b + "+dead [add dead]=" + (n == 1 ? "#1R1D" : "10"), b + "+live [add live]=" + (n == 1 ? "#1R1L" : "0-10"),
          b + "m [masonry desc]=", b + "s [masonry strength]=0.7", b + "w [width]=215", b + "l [length]=350",
          b + "p [pad ht]=0", b + "u [unreinf]=0", b + "f [load factor]=1.55", b + "/="})
      beam.push_back(s);
  }
  beam.push_back("lp [print ops]=4");
  beam.push_back("lv [recalculate]");
  const fs::path out =
      Opened("bfbearing", {Post(1, "Post", "2.400", {{"A", "roof", "10", "8", ""}, {"A", "wind", "0", "0-6", ""}}), beam});
  const std::string print = ReadText(out / "item2.steel.print.txt");
  EXPECT_TRUE(Has(print, "Factored additional load = 10.0 x 1.4 + 8.00 x 1.6 = 26.80 kN")) << print;
  EXPECT_TRUE(Has(print, "Total factored load on bearing = 30.00 + 26.80 = 56.80 kN")) << print;
  EXPECT_TRUE(Has(print, "Factored additional load = 10.0 x 1.4 + 0.00 x 1.6 = 14.00 kN")) << print;
  EXPECT_TRUE(Has(print, "Total factored load on bearing = 30.00 + 14.00 = 44.00 kN")) << print;
  EXPECT_FALSE(Has(print, "47.20")) << print;
  EXPECT_FALSE(Has(print, "28.00")) << print;
}

// A bearing whose load can act upward says it must hold the beam down. The beam of the test
// above with only R1 sized, its additional load 0 dead and -40 live typed: the least load on R1
// is the dead reaction 10 with the beam's own live load absent and the -40 present:
// 10 - 40 = -30 kN.
TEST(BroughtForwardLivePieces, ABearingThatCanActUpwardMustHoldTheBeamDown) {
  const std::vector<std::string> beam = {
      "Item 1=Steel beam: Beam", "lz", "l# [Unique ID]=3001", "lj [location]=Beam", "L: [span]=4.000",
      "ld1UD [new load]", "ld1de [load desc]=dead", "ld1w1 [load]=5", "ld2UL [new load]", "ld2de [load desc]=live",
      "ld2w1 [load]=5", "lg [options]=", "bg [steel grade]=43", "b1 [members]=1", "bu [sections]=B",
      "be [span eff len]=0", "bl [span mex def]=L/360", "bo [check order]=0", "bn [check section]=203x133x30 UB",
      "bb1t [bearing type]=2 [padstone]", "bb1+ [add desc]=wind", "bb1+dead [add dead]=0",
      "bb1+live [add live]=0-40", "bb1m [masonry desc]=", "bb1s [masonry strength]=0.7", "bb1w [width]=215",
      "bb1l [length]=350", "bb1p [pad ht]=0", "bb1u [unreinf]=0", "bb1f [load factor]=1.55", "bb1/=",
      "bb2t [bearing type]=0 [none]", "bb2/=", "lp [print ops]=4", "lv [recalculate]"};
  const fs::path out = Opened("bfholddown", {beam});
  const std::string print = ReadText(out / "item1.steel.print.txt");
  EXPECT_TRUE(Has(print, "R1 can act upward: the bearing must hold the beam down for 30.00 kN")) << print;
  EXPECT_FALSE(Has(print, "R2 can act upward")) << print;
}

// "0.05w" is the added moment in terms of the axial load as "0.05W" is: each arrangement's
// axial load gives its own moment. C24 100 x 150, 2.4 m, K3 1.25, axial 20 dead, 15 live and
// -15 live, 0.05W about x-x. The worst: the -15 absent, P = 35 kN, M = 0.05 x 35 = 1.75 kNm,
// sigma_m,a = 1.75e6/(100 x 150^2/6) = 4.67 N/mm2, sigma_c,a = 35 000/15 000 = 2.33 N/mm2;
// the sum 1.066 > 1.0: FAIL, in either case of the letter.
TEST(BroughtForwardLivePieces, AnAddedMomentInTermsOfWIsWorkedPerArrangementInEitherCase) {
  for (const char* w : {"0.05W", "0.05w"}) {
    std::vector<std::string> post =
        Post(1, "Post", "2.400", {{"A", "dead", "20", "0", ""}, {"A", "live", "0", "15", ""}, {"A", "up", "0", "0-15", ""}});
    for (std::string& s : post) {
      if (s == "tb [width]=100") s = "tb [width]=100";
      if (s == "td [depth]=100") s = "td [depth]=150";
      if (s == "tk [k3 value]=1.00") s = "tk [k3 value]=1.25";
      if (s == "tmj[Add moment desc]=") s = "tmj[Add moment desc]=eccentricity";
      if (s == "tmx[x moment]=") s = std::string("tmx[x moment]=") + w;
    }
    const fs::path out = Opened("bfpostw", {post});
    const std::string sheet = ReadText(out / "item1.txt");
    EXPECT_TRUE(Has(sheet, "sm,a = 1.75 x 1000/375.0 = 4.67 N/mm\u00b2")) << w << "\n" << sheet;
    EXPECT_TRUE(Has(sheet, "= 0.520 + 0.546 = 1.066 > 1.0  FAIL")) << w << "\n" << sheet;
  }
}
