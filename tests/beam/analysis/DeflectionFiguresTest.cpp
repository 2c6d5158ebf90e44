// Checks of the deflections (EI times the deflection, kNm3, downward positive) against beam
// theory, worked by superposition of textbook cases on the simply supported span:
//   UDL w:               y(x) = w x (L^3 - 2 L x^2 + x^3)/24, slope y'(0) = w L^3/24, y'(L) = -y'(0);
//   point load P at a (b = L - a): y = P b x (L^2 - b^2 - x^2)/(6L) for x <= a,
//                        y = P a (L-x)(L^2 - a^2 - (L-x)^2)/(6L) for x >= a,
//                        y'(0) = P b (L^2 - b^2)/(6L), y'(L) = -P a (L^2 - a^2)/(6L);
//   end moment M1 at R1: y = M1 x (L-x)(2L-x)/(6L), y'(0) = M1 L/3, y'(L) = -M1 L/6;
//   end moment M2 at R2: y = M2 x (L^2 - x^2)/(6L), y'(0) = M2 L/6, y'(L) = -M2 L/3;
// (sagging end moments positive, hogging negative). A cantilever tip deflects by its own
// bending (P c^3/3, w c^4/8, a triangle heaviest at the root w c^4/30, P at a from the root
// P a^2 (3c - a)/6) plus the support rotation times its length: left tip - c y'(0), right
// tip + c y'(L).
#include <gtest/gtest.h>

#include "AnalysedBeam.h"

namespace {

using DeflectionFigures = AnalysedBeamTest;

// Total mode, span 6, cantilevers 1.5 (left) and 2 (right): part UDL 4 kN/m over -1.5..8,
// P 10 at -1.5, P 20 at 2, P 12 at 8 (the statics are worked in the cantilever statics tests:
// M1 = -19.5, M2 = -32).
// Span: y(2.4) = 4*2.4*(216 - 69.12 + 13.824)/24 = 64.2816
//              + 20*2*3.6*(36 - 4 - 12.96)/36 = 76.16
//              - 19.5*2.4*3.6*9.6/36 = -44.928
//              - 32*2.4*(36 - 5.76)/36 = -64.512   total 31.0016.
//   The slope is zero at 2.406 (y = 31.0019); of the stations 2.40 and 2.45 on either side
//   of it, 2.40 has the smaller slope: 31.00 at 2.40 (y(2.45) = 30.986).
//   Near R2 the span lifts (an upward extreme of -2.45 at 5.57): smaller, so the downward
//   31.00 is the span maximum.
// Left tip (c = 1.5): own 10*1.5^3/3 + 4*1.5^4/8 = 11.25 + 2.53125 = 13.78125;
//   y'(0) = 4*216/24 + 20*4*(36 - 16)/36 - 19.5*6/3 - 32*6/6 = 36 + 44.4444 - 39 - 32
//   = 9.4444; tip = 13.78125 - 1.5*9.4444 = -0.3854 (slightly up).
// Right tip (c = 2): own 12*8/3 + 4*16/8 = 40;
//   y'(L) = -36 - 20*2*32/36 + 19.5*6/6 + 32*6/3 = -36 - 35.5556 + 19.5 + 64 = 11.9444;
//   tip = 40 + 2*11.9444 = 63.8889.
TEST_F(DeflectionFigures, BothCantileversTotalMode) {
  auto b = BothCantileversTotalBeam();

  EXPECT_NEAR(b->SpanDefAll.value, 31.0016, 0.03);
  EXPECT_NEAR(b->SpanDefAll.pos, 2.40, 1e-4);
  EXPECT_NEAR(b->CantR1DefAll, -0.3854, 0.02);
  EXPECT_NEAR(b->CantR2DefAll, 63.8889, 0.03);

  // The twentieth ordinates: x = 3 (row 10):
  //   4*3*(216 - 108 + 27)/24 = 67.5; 20*2*3*(36 - 4 - 9)/36 = 76.6667;
  //   -19.5*3*3*9/36 = -43.875; -32*3*27/36 = -72; total 28.2917.
  // x = 0.9 (row 3, left of the point load):
  //   4*0.9*(216 - 9.72 + 0.729)/24 = 31.0514; 20*4*0.9*(36 - 16 - 0.81)/36 = 38.38;
  //   -19.5*0.9*5.1*11.1/36 = -27.5967; -32*0.9*(36 - 0.81)/36 = -28.152; total 13.6827.
  TArray20Single defs{};
  b->GetSpanDef20(kEvery, loAll, defs);
  EXPECT_NEAR(defs[10], 28.2917, 0.02);
  EXPECT_NEAR(defs[3], 13.6827, 0.02);
  EXPECT_FLOAT_EQ(defs[0], 0.0f);
  EXPECT_FLOAT_EQ(defs[20], 0.0f);
}

// Dead + live, span 5, cantilevers 1.5 and 1 (the loads of the cantilever statics tests):
//   dead UDL 2 on the span, dead part UDL 2 on -1.5..0 and 5..6;
//   live UDL 6 on the span, live P 20 at -1.5, live P 4 at 6.
// With a cantilever in dead + live mode every span case is read at mid-span (2.5):
//   mid-span of a UDL 5 w L^4/384 = 8.138 w; of end moments (M1 + M2) L^2/16 = 1.5625 (M1 + M2).
//   Dead (w 2, M1 -2.25, M2 -1): 16.276 - 5.078 = 11.198.
//   Live on the span only (w 6): 48.828.
//   Live on the cantilevers only (M1 -30, M2 -4): -53.125.
//   All (w 8, M1 -32.25, M2 -5): 65.104 - 58.203 = 6.901.
// Left tip (c 1.5), y'(0) = w*125/24 + M1*5/3 + M2*5/6:
//   Dead: own 2*1.5^4/8 = 1.265625; y'(0) = 10.4167 - 3.75 - 0.8333 = 5.8333;
//     tip 1.265625 - 8.75 = -7.4844.
//   Live on the cantilevers: own 20*1.5^3/3 = 22.5; y'(0) = -50 - 3.3333 = -53.3333;
//     tip 22.5 + 80 = 102.5.
//   Live on the span: y'(0) = 31.25; tip -46.875.
//   All: own 23.765625; y'(0) = 41.6667 - 53.75 - 4.1667 = -16.25; tip 48.1406
//     (= -7.4844 + 102.5 - 46.875).
// Right tip (c 1), y'(L) = -w*125/24 - M1*5/6 - M2*5/3:
//   Dead: own 2/8 = 0.25; y'(L) = -10.4167 + 1.875 + 1.6667 = -6.875; tip -6.625.
//   Live on the cantilevers: own 4/3; y'(L) = 25 + 6.6667 = 31.6667; tip 33.0.
//   Live on the span: y'(L) = -31.25; tip -31.25.
//   All: own 1.5833; y'(L) = -41.6667 + 26.875 + 8.3333 = -6.4583; tip -4.875.
TEST_F(DeflectionFigures, DeadAndLiveCasesWithBothCantilevers) {
  auto b = BothCantileversDeadLiveBeam();

  struct Span {
    const TValPos* v;
    double value;
  };
  const Span spans[] = {{&b->SpanDefDead, 11.198},
                        {&b->SpanDefLLSpan, 48.828},
                        {&b->SpanDefLLcant, -53.125},
                        {&b->SpanDefAll, 6.901}};
  for (const Span& s : spans) {
    EXPECT_NEAR(s.v->value, s.value, 0.03);
    EXPECT_NEAR(s.v->pos, 2.5, 1e-4);
  }
  EXPECT_NEAR(b->CantR1DefDead, -7.4844, 0.02);
  EXPECT_NEAR(b->CantR1DefLLCant, 102.5, 0.03);
  EXPECT_NEAR(b->CantR1DefLLSpan, -46.875, 0.03);
  EXPECT_NEAR(b->CantR1DefAll, 48.1406, 0.03);
  EXPECT_NEAR(b->CantR2DefDead, -6.625, 0.02);
  EXPECT_NEAR(b->CantR2DefLLCant, 33.0, 0.02);
  EXPECT_NEAR(b->CantR2DefLLSpan, -31.25, 0.02);
  EXPECT_NEAR(b->CantR2DefAll, -4.875, 0.02);
}

// Total mode, span 6, UDL 10 kN/m, P 17 kN at each cantilever tip (-2 and 8): end moments
// M1 = M2 = -34.
//   y'(0) = 10*216/24 + (-34)*6/3 + (-34)*6/6 = 90 - 102 = -12: the span lifts next to each
//   support. y(x) = -12x + 17x^2 - 5x^3 + (5/12)x^4 (from y'' = -M, M = -34 + 30x - 5x^2).
//   Upward extremes where the slope is zero, at 0.431 and 5.569: y = -2.40.
//   Mid-span 5*10*1296/384 - 34*36/8 = 168.75 - 153 = 15.75 downward: the span's largest
//   deflection, three times the size of the upward ones. It is the one to report.
// Tips (c = 2): own 17*8/3 = 45.333; tip = 45.333 - 2*(-12) = 69.333 (both, by symmetry).
TEST_F(DeflectionFigures, LargestSpanDeflectionWhenTheSpanAlsoLiftsNearTheSupports) {
  auto b = MakeBeam(6, false);
  b->Add('U', 'T', "10");
  b->Add('P', 'T', "17", "-2");
  b->Add('P', 'T', "17", "8");
  b->RedoAll();

  EXPECT_NEAR(b->SpanDefAll.value, 15.75, 0.03);
  EXPECT_NEAR(b->SpanDefAll.pos, 3.0, 1e-4);
  EXPECT_NEAR(b->CantR1DefAll, 69.333, 0.03);
  EXPECT_NEAR(b->CantR2DefAll, 69.333, 0.03);
}

// Total mode, span 6, UDL 10 kN/m and P 25 kN at the tip of a 2 m left cantilever: M1 = -50.
//   y'(0) = 10*216/24 + (-50)*6/3 = 90 - 100 = -10: the span lifts beside R1, by at most
//   -1.06 at 0.218, then sags: y = 10 x (216 - 12 x^2 + x^3)/24 - 50 x (6-x)(12-x)/36,
//   slope zero at 3.572 (y = 59.913). Stations 3.55 (slope +0.517) and 3.60 (-0.640):
//   3.55, y(3.55) = 35.5*109.5089/24 - 50*3.55*2.45*8.45/36 = 161.982 - 102.075 = 59.907.
// Tip: own 25*8/3 = 66.667, less 2*(-10): 86.667.
TEST_F(DeflectionFigures, LargestSpanDeflectionWithOneHoggingEnd) {
  auto b = MakeBeam(6, false);
  b->Add('U', 'T', "10");
  b->Add('P', 'T', "25", "-2");
  b->RedoAll();

  EXPECT_NEAR(b->SpanDefAll.value, 59.907, 0.03);
  EXPECT_NEAR(b->SpanDefAll.pos, 3.55, 1e-4);
  EXPECT_NEAR(b->CantR1DefAll, 86.667, 0.03);
}

// Total mode, span 5, one point load 40 kN at 1 (a = 1, b = 4): the largest deflection lies
// in the longer part, where the slope is zero, at x = L - sqrt((L^2 - a^2)/3)
// = 5 - sqrt(8) = 2.1716 (not mid-span); value P a (L^2 - a^2)^1.5/(9 sqrt(3) L)
// = 40*24^1.5/(9*1.73205*5) = 40*117.576/77.942 = 60.340. Stations every 5/120 m: 2.1667
// (station 52) is nearer than 2.2083; y(2.1667) = 40*1*2.8333*(25 - 1 - 8.0278)/30 = 60.3395.
// Mid-span for comparison: 40*1*2.5*(25 - 1 - 6.25)/30 = 59.167.
TEST_F(DeflectionFigures, OffCentrePointLoadMaximumIsNotAtMidSpan) {
  auto b = MakeBeam(5, false);
  b->Add('P', 'T', "40", "1");
  b->RedoAll();

  EXPECT_NEAR(b->SpanDefAll.value, 60.3395, 0.02);
  EXPECT_NEAR(b->SpanDefAll.pos, 52 * 5.0 / 120, 1e-4);
}

// A plain cantilever of length 3 (no span), total mode: part UDL 2 kN/m over 0..3, P 5 at 2,
// varying 6 -> 0 kN/m over 0..3. Tip: 2*3^4/8 = 20.25; 5*2^2*(9 - 2)/6 = 23.3333;
// 6*3^4/30 = 16.2; total 59.7833 (no support rotation: the root is fixed).
TEST_F(DeflectionFigures, PlainCantileverTipFromItsOwnBending) {
  auto b = MakeBeam(0, false);
  b->Add('R', 'T', "2", "0", "", "3");
  b->Add('P', 'T', "5", "2");
  b->Add('V', 'T', "6", "0", "0", "3");
  b->RedoAll();

  EXPECT_NEAR(b->CantR2DefAll, 59.7833, 0.03);
}

}  // namespace
