// Checks of the analysis table's units and of its rows at the supports and cantilever tips.
// Stresses: sigma = M/Z with M in kNm (1e6 Nmm) and Z in cm3 (1e3 mm3) gives 1000 M/Z N/mm2;
// tau = V/A with V in kN (1e3 N) and A in mm2 gives 1000 V/A N/mm2; deflection X/EI with X
// in kNm3 and EI in kNm2 is in m, 1000 X/EI mm. EI in kNm2 from E in N/mm2 and I in cm4:
// 1 N/mm2 * 1 cm4 = 1e4 N mm2 = 1e-5 kNm2, so EI = E I/1e5 and the deflection in mm is
// X*1e8/(E I).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../TableRow.h"
#include "AnalysedBeam.h"

namespace {

using AnalysisTableFigures = AnalysedBeamTest;

// The row that begins with the given position text.
std::string RowAt(const TLines& lines, const std::string& x) {
  for (const std::string& l : lines)
    if (l.rfind("<!>" + x + "<!>", 0) == 0) return l;
  return {};
}

// Simply supported 6 m, UDL 10 kN/m (10 N/mm), total mode; E = 205000 N/mm2, I = 8503 cm4.
// Worked in N and mm: delta = 5 w L^4/(384 E I) = 5*10*6000^4/(384*205000*8.503e7)
//   = 6.48e16/6.6936e15 = 9.681 mm. Through kNm: X = 5*10*6^4/384 = 168.75 kNm3,
//   EI = 205000*8503/1e5 = 17431.15 kNm2, 1000*168.75/17431.15 = 9.681 mm.
// Bending stress at mid-span with Z = 480 cm3: M = 45 kNm = 45e6 Nmm over 480e3 mm3
//   = 93.75 N/mm2. Shear stress at R1 with A = 1600 mm2: 30e3 N/1600 = 18.75 N/mm2.
TEST_F(AnalysisTableFigures, UnitsOfStressesAndDeflection) {
  auto b = MakeBeam(6, false);
  b->Add('U', 'T', "10");
  b->RedoAll();
  const ABlock cb{480.0f, 1600.0f, 205000.0f * 8503.0f / 1e5f, false};
  const TLines lines = b->AnalysisLines(cb);

  const std::vector<double> mid = RowNumbers(RowAt(lines, "3.000"));
  ASSERT_EQ(mid.size(), 6u);
  EXPECT_NEAR(mid[1], 45.0, 0.005);
  EXPECT_NEAR(mid[2], 93.75, 0.05);
  EXPECT_NEAR(mid[5], 9.68, 0.005);
  const std::vector<double> r1 = RowNumbers(RowAt(lines, "0.000"));
  ASSERT_EQ(r1.size(), 6u);
  EXPECT_NEAR(r1[3], 30.0, 0.005);
  EXPECT_NEAR(r1[4], 18.75, 0.005);
}

// The beam of the cantilever statics tests (total mode, span 6, cantilevers 1.5 and 2: part UDL 4
// over -1.5..8, P 10 at -1.5, P 20 at 2, P 12 at 8) with Z = 500 cm3, A = 1600 mm2,
// EI = 20000 kNm2.
//   Decimals: end shears V(0) = 39.25 - 10 - 6 = 23.25 and V(6) = 23.25 - 24 - 20 = -20.75
//   (23.25 > 10: two); tau 1000*23.25/1600 = 14.53 (two); M(3) = 39.25*3 - 10*4.5 - 20*1
//   - 4*4.5^2/2 = 12.25 (two); sigma 24.5 (two).
//   Row 10 (3 m): M 12.25, sigma 24.50, V 23.25 - 12 - 20 = -8.75, tau -5.47,
//   deflection 1000*28.2917/20000 = 1.41 mm (ordinate worked in the deflection tests).
//   Row 21 (R1, cantilever side): M -19.5, V -16.
//   Row 22 (left tip, -1.5): M 0, V 0, deflection 1000*(-0.3854)/20000 = -0.02 mm.
//   Row 23 (R2, cantilever side): M -32, V 20.
//   Row 24 (right tip): deflection 1000*63.8889/20000 = 3.19 mm.
TEST_F(AnalysisTableFigures, RowsAtSupportsAndTips) {
  auto b = BothCantileversTotalBeam();
  const ABlock cb{500.0f, 1600.0f, 20000.0f, false};
  const TLines lines = b->AnalysisLines(cb);

  const std::string row10 = RowAt(lines, "3.000");
  EXPECT_EQ(row10, "<!>3.000<!>12.25<!>24.50<!>-8.75<!>-5.47<!>1.41");
  const std::vector<double> tipL = RowNumbers(RowAt(lines, "-1.500"));
  ASSERT_EQ(tipL.size(), 6u);
  EXPECT_NEAR(tipL[1], 0.0, 0.005);
  EXPECT_NEAR(tipL[3], 0.0, 0.005);
  EXPECT_NEAR(tipL[5], -0.02, 0.005);
  const std::vector<double> tipR = RowNumbers(RowAt(lines, "8.000"));
  ASSERT_EQ(tipR.size(), 6u);
  EXPECT_NEAR(tipR[5], 3.19, 0.005);

  // Rows 21 and 23 follow the cantilever headings.
  std::vector<double> r21, r23;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].find("before R1:") != std::string::npos) r21 = RowNumbers(lines[i + 1]);
    if (lines[i].find("beyond R2:") != std::string::npos) r23 = RowNumbers(lines[i + 1]);
  }
  ASSERT_EQ(r21.size(), 6u);
  ASSERT_EQ(r23.size(), 6u);
  EXPECT_NEAR(r21[1], -19.5, 0.005);
  EXPECT_NEAR(r21[3], -16.0, 0.005);
  EXPECT_NEAR(r23[1], -32.0, 0.005);
  EXPECT_NEAR(r23[3], 20.0, 0.005);
}

}  // namespace
