// Checks of the varying (trapezoidal and triangular) loads: resultant, centroid, reaction
// shares, the sagging maximum where the shear changes sign, and the span part of a live
// varying load straddling a support. Every value is worked by hand beside it.
#include <gtest/gtest.h>

#include "AnalysedBeam.h"

namespace {

using VaryingLoad = AnalysedBeamTest;

// Total mode, span 6, varying load over 1..4 (d = 3).
// Rising 2 -> 8 kN/m: W = (2 + 8)/2*3 = 15; centroid from the start
//   d(w1 + 2 w2)/(3(w1 + w2)) = 3*18/30 = 1.8, at 2.8. R2 = 15*2.8/6 = 7, R1 = 8.
//   Rate (8 - 2)/3 = 2. Shear zero where the load from 1 to x is 8: with t = x - 1,
//   2t + t^2 = 8, t = 2, x = 3. M(3) = 8*3 - (2*2*1 + (4*2/2)*(2/3)) = 24 - 6.6667 = 17.3333.
//   Intensity at 2.5: 2 + 1.5*2 = 5. Load between 2 and 3: (4 + 6)/2*1 = 5.
// Falling 8 -> 2 kN/m (the same load reversed): W = 15; centroid from the start
//   3*(8 + 4)/30 = 1.2, at 2.2. R2 = 15*2.2/6 = 5.5, R1 = 9.5. Rate -2.
//   Shear zero: 8t - t^2 = 9.5, t = (8 - sqrt 26)/2 = 1.45049, x = 2.45049;
//   M = 9.5 x - (4t^2 - t^3/3) = 23.27966 - 7.39845 = 15.8812.
//   To the centimetre: M(2.45) = 23.275 - (8.41 - 1.01621) = 15.88121, M(2.46) = 15.88098,
//   M(2.44) = 15.88093: 2.45.
struct VaryingCase {
  const char* w1;
  const char* w2;
  double total, centroid, r1, r2, roc, intensity25, between23, mMax, mPos;
};

TEST_F(VaryingLoad, TrapezoidalLoadAndItsReverse) {
  const VaryingCase cases[] = {
      {"2", "8", 15, 2.8, 8, 7, 2, 5, 5, 17.3333, 3.0},
      {"8", "2", 15, 2.2, 9.5, 5.5, -2, 5, 5, 15.8812, 2.45},
  };
  for (const VaryingCase& c : cases) {
    SCOPED_TRACE(c.w1);
    auto b = MakeBeam(6, false);
    TLoad* ld = b->Add('V', 'T', c.w1, "1", c.w2, "4");
    b->RedoAll();
    EXPECT_NEAR(ld->TotL, c.total, 1e-4);
    EXPECT_NEAR(ld->Cent, c.centroid, 1e-5);
    EXPECT_NEAR(ld->R1comp(), c.r1, 1e-4);
    EXPECT_NEAR(ld->R2comp(), c.r2, 1e-4);
    EXPECT_NEAR(ld->RoC(), c.roc, 1e-5);
    EXPECT_NEAR(ld->DistLoadAt(2.5, kEvery, eqNoFactor), c.intensity25, 1e-5);
    EXPECT_NEAR(ld->LoadBetween(2, 3), c.between23, 1e-5);
    EXPECT_NEAR(b->MaxBMspan[loMax].value, c.mMax, 1e-3);
    EXPECT_NEAR(b->MaxBMspan[loMax].pos, c.mPos, 1e-4);
    // The moment at the end of the load: M(4) = R2*2 from the right.
    EXPECT_NEAR(b->BMat(4, kEvery, loAll, eqNoFactor), c.r2 * 2, 1e-4);
  }
}

// Dead + live, span 6, a live varying load 9 -> 0 kN/m over 4..7 (rate -3), straddling R2.
//   Whole: W = 9*3/2 = 13.5 at 4 + 3/3 = 5: R2 = 13.5*5/6 = 11.25, R1 = 2.25.
//   Span part 4..6: intensities 9 and 9 - 2*3 = 3, F = (9 + 3)/2*2 = 12; moment about R1:
//   3*2 at 5 (30) + 6*2/2 at 4 + 2/3 (28) = 58: R2' = 9.6667, R1' = 2.3333.
//   Cantilever part 6..7: 3 -> 0, 1.5 kN at 6 + 1/3: hogging at R2 -1.5/3 = -0.5;
//   shares R2 = 1.5*6.3333/6 = 1.5833, R1 = -0.0833 (2.3333 - 0.0833 = 2.25).
//   M(2): live on the span 2.3333*2 = 4.6667; on the cantilever -0.0833*2 = -0.1667.
//   M(5): the load 4..5 (9 -> 6) is 6*1 at 0.5 plus 3*1/2 at 2/3, 4 kNm about 5:
//   span 2.3333*5 - 4 = 7.6667, all 2.25*5 - 4 = 7.25, cantilever 7.25 - 7.6667 = -0.4167.
//   V(5) on the span: 2.3333 - (9 + 6)/2 = -5.1667.
TEST_F(VaryingLoad, LiveVaryingLoadStraddlingR2SplitsAtTheSupport) {
  auto b = MakeBeam(6, true);
  TLoad* ld = b->Add('V', 'L', "9", "4", "0", "7");
  b->RedoAll();

  EXPECT_EQ(ld->WhereActs(), waSpanCantR2);
  EXPECT_NEAR(ld->R1comp(), 2.25, 1e-4);
  EXPECT_NEAR(ld->R2comp(), 11.25, 1e-4);
  EXPECT_NEAR(ld->R1compLLSpanOnly(), 2.3333, 1e-4);
  EXPECT_NEAR(ld->R2compLLSpanOnly(), 9.6667, 1e-4);

  struct At {
    float x;
    TLiveOn p;
    double m;
  };
  const At moments[] = {{2, loSpanOnly, 4.6667},  {2, loCantOnly, -0.1667}, {5, loSpanOnly, 7.6667},
                        {5, loAll, 7.25},         {5, loCantOnly, -0.4167}, {6, loCantOnly, -0.5},
                        {6, loSpanOnly, 0.0},     {6.5f, loSpanOnly, 0.0},  {6.5f, loCantOnly, -1.5 * 0.5 * 0.5 / 2 / 3}};
  for (const At& a : moments)
    EXPECT_NEAR(b->BMat(a.x, kLiveOnly, a.p, eqNoFactor), a.m, 1e-3) << a.x << " " << static_cast<int>(a.p);
  EXPECT_NEAR(b->SFat(5, kLiveOnly, loSpanOnly, eqNoFactor), -5.1667, 1e-3);
  EXPECT_NEAR(b->SFat(6.00001f, kLiveOnly, loCantOnly, eqNoFactor), 1.5, 1e-3);
}

}  // namespace
