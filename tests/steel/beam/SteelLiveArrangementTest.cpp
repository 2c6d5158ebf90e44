// Steel beams whose worst case is an arrangement of the live loads that none of the
// analysis's patterns is: a live load on one cantilever but not on the other, or one live
// load present and an upward one absent. Worked by hand below; the sheet must show these
// figures and fail the beam.
#include "SteelBeamFixture.h"

using namespace steeltest;

namespace {

std::string PrintedLine(const TStlBeam& s, const std::string& fragment) {
  for (const std::string& l : s.PrintLines)
    if (l.find(fragment) != std::string::npos) return l;
  return "";
}

}  // namespace

// 203x133x25 UB S275 (D 203.2, t 5.7 mm, Zx 230 cm3), span 2.0 m with 0.5 m cantilevers,
// Le 0: pbc 180, ps 110 N/mm2. Dead 1 kN/m over -0.5 .. 2.5 m; live 60 kN at -0.5 m, 50 kN at
// 2.5 m, 105 kN at 0.15 m.
//   M at R1 = -(60 x 0.5 + 1 x 0.5^2/2) = -30.125 kNm whatever the span carries.
//   With the right tip unloaded: R1 = (60 x 2.5 + 105 x 1.85 + 3 x 1.0)/2 = 173.625 kN and
//   the shear just right of R1 = 173.625 - 60 - 0.5 = 113.125 kN (the right tip load would
//   take 50 x 0.5/2 = 12.5 kN off it).
//   fbc = 30.125 x 1000/230 = 130.98, (130.98/180)^2 = 0.5295;
//   fs = 113.125 x 1000/(203.2 x 5.7) = 97.67, (97.67/110)^2 = 0.7884;
//   0.529 + 0.788 = 1.318 > 1.25: FAIL.
TEST_F(SteelBeamTest, CombinedCheckTakesTheLiveLoadOnOneCantileverOnly) {
  TStlBeam& s = Beam(2.0f,
                     {{'R', 'D', "1", "-0.5", "", "2.5"},
                      {'P', 'L', "60", "-0.5", "", ""},
                      {'P', 'L', "50", "2.5", "", ""},
                      {'P', 'L', "105", "0.15", "", ""}},
                     Section('B', "203", "133", "25"), true);
  s.Data->CantR1MaxDefXP = s.Data->CantR2MaxDefXP = "L/90";
  s.Calc(true);
  const std::string combined = PrintedLine(s, "Combined bending and shear check");
  EXPECT_NE(combined.find("0.529 + 0.788 = 1.318 at 0.00 m."), std::string::npos) << combined;
  EXPECT_NE(combined.find("(LL on span and LH cantilever only)"), std::string::npos) << combined;
  EXPECT_NE(combined.find("FAIL"), std::string::npos) << combined;
  EXPECT_TRUE(s.FailModes.Has(fmBendShear));
  EXPECT_NEAR(QAValue(s.QALines, "Steel fs="), 97.67, 0.01);
  EXPECT_NE(PrintedLine(s, "113.12 x 1000/").find("= 97.7 N/mm<2>"), std::string::npos) << Joined(s.PrintLines);
}

// 178x102x19 UB S275 (D 177.8, t 4.8 mm, Zx 153 cm3), span 3.0 m, Le 0: pbc 180, ps 110.
// Dead 1 kN/m; live 100 kN at 0.2 m and live -30 kN (upward) at 0.6 m.
//   The upward load absent: R1 = 100 x 2.8/3 + 1.5 = 94.833 kN;
//   fs = 94.833 x 1000/(177.8 x 4.8) = 111.1 > 110: FAIL.
//   Just left of 0.2 m: M = 94.833 x 0.2 - 1 x 0.2^2/2 = 18.947 kNm, V = 94.633 kN;
//   (18.947 x 1000/153/180)^2 = 0.4733, (94.633 x 1000/853.44/110)^2 = 1.0161;
//   0.473 + 1.016 = 1.489 > 1.25: FAIL.
TEST_F(SteelBeamTest, ShearAndCombinedCheckLeaveAnUpwardLiveLoadOff) {
  TStlBeam& s = Beam(3.0f, {{'U', 'D', "1", "", "", ""}, {'P', 'L', "100", "0.2", "", ""}, {'P', 'L', "-30", "0.6", "", ""}},
                     Section('B', "178", "102", "19"), true);
  s.Calc(true);
  EXPECT_NEAR(QAValue(s.QALines, "Steel fs="), 111.1, 0.05);
  EXPECT_TRUE(s.FailModes.Has(fmShear));
  const std::string combined = PrintedLine(s, "Combined bending and shear check");
  EXPECT_NE(combined.find("0.473 + 1.016 = 1.489"), std::string::npos) << combined;
  EXPECT_NE(combined.find("(LL left off: point load at 0.60 m)"), std::string::npos) << combined;
  EXPECT_TRUE(s.FailModes.Has(fmBendShear));
}

// The informational total deflection takes only the live loads that add: 178x102x19 UB
// (Ix 1360 cm4), span 4.0 m, dead 2 kN/m, live -1 kN/m (upward).
//   Dead alone: 5 x 2 x 4^4/384 = 6.667 kNm3, 6.667 x 1e8/(205000 x 1360) = 2.39 mm;
//   every load: 5 x 1 x 256/384 = 3.333 kNm3, 1.20 mm, which would understate it.
TEST_F(SteelBeamTest, TotalDeflectionLeavesARelievingLiveLoadOff) {
  TStlBeam& s = Beam(4.0f, {{'U', 'D', "2", "", "", ""}, {'U', 'L', "-1", "", "", ""}}, Section('B', "178", "102", "19"),
                     true);
  s.Calc(true);
  EXPECT_NEAR(QAValue(s.QALines, "Steel TL deflection="), 2.39, 0.005);
  EXPECT_NE(PrintedLine(s, "Total deflection").find("(dead load only)"), std::string::npos) << Joined(s.PrintLines);
}
