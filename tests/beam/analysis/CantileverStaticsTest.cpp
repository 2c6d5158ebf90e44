// Checks of the beam statics on beams with both cantilevers, loads at the supports and at
// the cantilever tips, and a plain cantilever. Every expected value is worked by hand in the
// comment beside it (moments about each support, hogging at the supports, the sagging
// maximum where the shear changes sign).
#include <gtest/gtest.h>

#include <cmath>

#include "AnalysedBeam.h"

namespace {

using CantileverStatics = AnalysedBeamTest;

// Total mode. Span 6 with a 1.5 m left and a 2 m right cantilever:
//   part UDL 4 kN/m over -1.5..8 (both cantilevers and the span), W = 38 at 3.25;
//   P 10 kN at -1.5 (left tip), P 20 kN at 2 (span), P 12 kN at 8 (right tip).
// Moments about R1: R2*6 = 38*3.25 - 10*1.5 + 20*2 + 12*8 = 123.5 - 15 + 40 + 96 = 244.5,
//   R2 = 40.75. Moments about R2: R1*6 = 38*2.75 + 10*7.5 + 20*4 - 12*2
//   = 104.5 + 75 + 80 - 24 = 235.5, R1 = 39.25. Check: 39.25 + 40.75 = 80 = 38 + 10 + 20 + 12.
// Hogging at R1: -(10*1.5 + 4*1.5^2/2) = -19.5. Hogging at R2: -(12*2 + 4*2^2/2) = -32.
// Span shear: V(0+) = 39.25 - 10 - 4*1.5 = 23.25, falling at 4 kN/m to 15.25 at 2-, then
//   -4.75 at 2+ and V(6-) = -4.75 - 16 = -20.75: it changes sign at the point load, so the
//   sagging maximum is at 2: M(2) = -19.5 + (23.25 + 15.25)/2*2 = 19.0
//   (directly: 39.25*2 - 10*3.5 - 4*3.5^2/2 = 78.5 - 35 - 24.5 = 19.0).
// The largest span moment in absolute value is the hogging -32 at R2 (station 120 at 6.00).
// Cantilever shears just beyond the supports: left -(10 + 4*1.5) = -16; right 12 + 4*2 = 20.
// ConcenLoad: 32 is below 1.8*80*6/8 = 108.
TEST_F(CantileverStatics, BothCantileversCarryUdlAndPointLoads) {
  auto b = BothCantileversTotalBeam();

  EXPECT_NEAR(b->R1CantLen(), 1.5, 1e-6);
  EXPECT_NEAR(b->R2CantLen(), 2.0, 1e-6);
  EXPECT_TRUE(b->IsR1Cant);
  EXPECT_TRUE(b->IsR2Cant);
  EXPECT_NEAR(b->React(1, kEvery, eqNoFactor), 39.25, 1e-4);
  EXPECT_NEAR(b->React(2, kEvery, eqNoFactor), 40.75, 1e-4);

  EXPECT_NEAR(b->BMat(0, kEvery, loAll, eqNoFactor), -19.5, 1e-4);
  EXPECT_NEAR(b->BMat(6, kEvery, loAll, eqNoFactor), -32.0, 1e-4);
  EXPECT_NEAR(b->BMat(2, kEvery, loAll, eqNoFactor), 19.0, 1e-4);
  EXPECT_NEAR(b->SFat(1.99999f, kEvery, loAll, eqNoFactor), 15.25, 1e-3);
  EXPECT_NEAR(b->SFat(2.00001f, kEvery, loAll, eqNoFactor), -4.75, 1e-3);

  EXPECT_NEAR(b->MaxBMspan[loAll].value, -32.0, 1e-3);
  EXPECT_NEAR(b->MaxBMspan[loAll].pos, 6.0, 1e-4);
  EXPECT_NEAR(b->MaxSFspan[loAll].value, 23.25, 1e-3);
  EXPECT_NEAR(b->MaxSFspan[loAll].pos, 0.00001, 1e-6);
  EXPECT_NEAR(b->MaxBMcantR1[loAll].value, -19.5, 1e-3);
  EXPECT_NEAR(b->MaxSFcantR1[loAll].value, -16.0, 1e-3);
  EXPECT_NEAR(b->MaxBMcantR2[loAll].value, -32.0, 1e-3);
  EXPECT_NEAR(b->MaxSFcantR2[loAll].value, 20.0, 1e-3);
  EXPECT_FALSE(b->ConcenLoad);
  // Total mode: the envelope is the all-loads pattern.
  EXPECT_FLOAT_EQ(b->MaxBMspan[loMax].value, b->MaxBMspan[loAll].value);
  EXPECT_FLOAT_EQ(b->MaxSFcantR2[loMax].value, b->MaxSFcantR2[loAll].value);
}

// Dead + live. Span 5, left cantilever 1.5, right cantilever 1:
//   dead: UDL 2 kN/m on the span, part UDL 2 kN/m on -1.5..0 and on 5..6;
//   live: UDL 6 kN/m on the span, P 20 kN at -1.5 (left tip), P 4 kN at 6 (right tip).
// Reaction shares (moments about R1, then R1 = W - R2):
//   dead: 10*2.5 - 3*0.75 + 2*5.5 = 33.75, R2 = 6.75, R1 = 15 - 6.75 = 8.25;
//   live UDL: R1 = R2 = 15; P 20 at -1.5: R2 = -30/5 = -6, R1 = 26; P 4 at 6: R2 = 24/5 = 4.8,
//   R1 = -0.8.
//   All loads: R1 = 8.25 + 15 + 26 - 0.8 = 48.45, R2 = 6.75 + 15 - 6 + 4.8 = 20.55 (sum 69).
//   Live on the span only: R1 = 8.25 + 15 = 23.25, R2 = 6.75 + 15 = 21.75.
//   (Neither is the largest R2: live on the span and the right cantilever but not the left
//   gives 6.75 + 15 + 4.8 = 26.55; nor the smallest: dead with the left tip load alone,
//   6.75 - 6 = 0.75. Those patterns are not among the beam's reactions.)
// Support moments: R1 dead -2*1.5^2/2 = -2.25, live -20*1.5 = -30; R2 dead -2*1/2 = -1, live
//   -4*1 = -4.
// loSpanOnly (dead + live UDL, w = 8 on the span): M(0) = -2.25, V(0+) = 23.25 - 3 = 20.25;
//   zero shear at 20.25/8 = 2.53125, M = -2.25 + 20.25^2/16 = 23.3789 (the largest sagging
//   moment). To the centimetre: M(2.53) = -2.25 + 51.2325 - 25.6036 = 23.3789, M(2.54)
//   = 23.3786, M(2.52) = 23.3784: 2.53. V(5-) = 20.25 - 40 = -19.75.
// loCantOnly (dead + both tip loads, w = 2 on the span): M(0) = -32.25, M(5) = -5;
//   R1 = 8.25 + 26 - 0.8 = 33.45, V(0+) = 33.45 - 3 - 20 = 10.45, V(5-) = 0.45 (no change of
//   sign on the span): the largest span moment is the hogging -32.25 at R1 (station 0).
// loAll: M(0) = -32.25, V(0+) = 48.45 - 23 = 25.45, zero shear at 3.18125,
//   M = -32.25 + 25.45^2/16 = 8.2314; the hogging -32.25 at R1 is larger.
// Envelope: span moment -32.25 at R1 (the sagging 23.38 stays in loSpanOnly); span shear
//   25.45 (loAll); left cantilever moment -32.25, shear -(20 + 3) = -23 (the live tip load
//   counts in loCantOnly and loAll, not in loSpanOnly: -2.25 and -3); right cantilever
//   moment -5 (loSpanOnly -1), shear 2 + 4 = 6 (loSpanOnly 2).
TEST_F(CantileverStatics, DeadAndLivePatternsWithBothCantilevers) {
  auto b = BothCantileversDeadLiveBeam();

  EXPECT_NEAR(b->React(1, kEvery, eqNoFactor), 48.45, 1e-4);
  EXPECT_NEAR(b->React(2, kEvery, eqNoFactor), 20.55, 1e-4);
  EXPECT_NEAR(b->React(1, kDeadOnly, eqNoFactor), 8.25, 1e-4);
  EXPECT_NEAR(b->React(2, kDeadOnly, eqNoFactor), 6.75, 1e-4);
  EXPECT_NEAR(b->React(1, kLiveOnly, eqNoFactor), 40.2, 1e-4);
  EXPECT_NEAR(b->React(2, kLiveOnly, eqNoFactor), 13.8, 1e-4);
  EXPECT_NEAR(b->ReactLLSpanOnly(1, kEvery, eqNoFactor), 23.25, 1e-4);
  EXPECT_NEAR(b->ReactLLSpanOnly(2, kEvery, eqNoFactor), 21.75, 1e-4);

  struct Expect {
    TLiveOn p;
    double bm, bmPos, sf, bmR1, sfR1, bmR2, sfR2;
  };
  const Expect cases[] = {
      {loSpanOnly, 23.3789, 2.53, 20.25, -2.25, -3, -1, 2},
      {loCantOnly, -32.25, 0.0, 10.45, -32.25, -23, -5, 6},
      {loAll, -32.25, 0.0, 25.45, -32.25, -23, -5, 6},
      {loMax, -32.25, 0.0, 25.45, -32.25, -23, -5, 6},
  };
  for (const Expect& e : cases) {
    SCOPED_TRACE(static_cast<int>(e.p));
    EXPECT_NEAR(b->MaxBMspan[e.p].value, e.bm, 2e-3);
    EXPECT_NEAR(b->MaxBMspan[e.p].pos, e.bmPos, 1e-4);
    EXPECT_NEAR(b->MaxSFspan[e.p].value, e.sf, 1e-3);
    EXPECT_NEAR(b->MaxSFspan[e.p].pos, 0.00001, 1e-6);
    EXPECT_NEAR(b->MaxBMcantR1[e.p].value, e.bmR1, 1e-3);
    EXPECT_NEAR(b->MaxSFcantR1[e.p].value, e.sfR1, 1e-3);
    EXPECT_NEAR(b->MaxBMcantR2[e.p].value, e.bmR2, 1e-3);
    EXPECT_NEAR(b->MaxSFcantR2[e.p].value, e.sfR2, 1e-3);
  }
  // The sagging maximum of the other patterns, read off the moment diagram.
  EXPECT_NEAR(b->BMat(3.18125f, kEvery, loAll, eqNoFactor), 8.2314, 1e-3);
  EXPECT_NEAR(b->SFat(4.99999f, kEvery, loCantOnly, eqNoFactor), 0.45, 1e-3);
  EXPECT_NEAR(b->SFat(4.99999f, kEvery, loSpanOnly, eqNoFactor), -19.75, 1e-3);
}

// Dead + live. Span 5, dead UDL 1 kN/m, live part UDL 4 kN/m over -1..6 (straddling both
// supports).
//   Dead: R1 = R2 = 2.5, mid moment 1*25/8 = 3.125.
//   Live whole: W = 28 at 2.5, R1 = R2 = 14. Span part 0..5: 20 at 2.5, R1' = R2' = 10.
//   Cantilever parts: -1..0 (4 at -0.5) and 5..6 (4 at 5.5), each a hogging -4*1/2 = -2 at
//   its support, constant -2 along the span with zero shear.
// Mid-span: loSpanOnly 3.125 + 20*5/8 = 15.625; loCantOnly 3.125 - 2 = 1.125;
//   loAll 3.125 + 12.5 - 2 = 13.625. The span maximum of the envelope is the span-only
//   15.625 at 2.5 (live on the span only gives the largest sagging).
// loCantOnly span moment: -2 + 2.5x - x^2/2 is largest in absolute value at the supports:
//   M(0) = -2 and M(5) = -2 + 12.5 - 12.5 = -2, equal; R1 (station 0) is a candidate like
//   every other station and of equal values the earlier position stays: -2 at 0.00.
// Left cantilever moment: loSpanOnly 0, loCantOnly and loAll -2 (the hogging comes from live
//   on the cantilevers).
// Span-only reactions: 2.5 + 10 = 12.5 each; all loads 2.5 + 14 = 16.5 each.
TEST_F(CantileverStatics, LiveLoadStraddlingBothSupportsFollowsEachPattern) {
  auto b = MakeBeam(5, true);
  b->Add('U', 'D', "1");
  TLoad* live = b->Add('R', 'L', "4", "-1", "", "6");
  b->RedoAll();

  EXPECT_EQ(live->WhereActs(), waSpanCantR1R2);
  EXPECT_NEAR(b->BMat(2.5, kEvery, loSpanOnly, eqNoFactor), 15.625, 1e-4);
  EXPECT_NEAR(b->BMat(2.5, kEvery, loCantOnly, eqNoFactor), 1.125, 1e-4);
  EXPECT_NEAR(b->BMat(2.5, kEvery, loAll, eqNoFactor), 13.625, 1e-4);
  EXPECT_NEAR(b->BMat(-0.5, kEvery, loSpanOnly, eqNoFactor), 0.0, 1e-5);
  EXPECT_NEAR(b->BMat(-0.5, kEvery, loCantOnly, eqNoFactor), -0.5, 1e-5);
  EXPECT_NEAR(b->SFat(1, kLiveOnly, loCantOnly, eqNoFactor), 0.0, 1e-5);
  EXPECT_NEAR(b->SFat(1, kLiveOnly, loSpanOnly, eqNoFactor), 6.0, 1e-5);
  EXPECT_NEAR(b->SFat(5.5, kLiveOnly, loCantOnly, eqNoFactor), 2.0, 1e-5);
  EXPECT_NEAR(b->SFat(5.5, kLiveOnly, loSpanOnly, eqNoFactor), 0.0, 1e-5);

  EXPECT_NEAR(b->React(1, kEvery, eqNoFactor), 16.5, 1e-4);
  EXPECT_NEAR(b->ReactLLSpanOnly(1, kEvery, eqNoFactor), 12.5, 1e-4);
  EXPECT_NEAR(b->ReactLLSpanOnly(2, kEvery, eqNoFactor), 12.5, 1e-4);

  EXPECT_NEAR(b->MaxBMspan[loSpanOnly].value, 15.625, 1e-3);
  EXPECT_NEAR(b->MaxBMspan[loSpanOnly].pos, 2.5, 1e-4);
  EXPECT_NEAR(b->MaxBMspan[loCantOnly].value, -2.0, 1e-3);
  EXPECT_NEAR(b->MaxBMspan[loCantOnly].pos, 0.0, 1e-4);
  EXPECT_NEAR(b->MaxBMspan[loMax].value, 15.625, 1e-3);
  EXPECT_NEAR(b->MaxBMspan[loMax].pos, 2.5, 1e-4);
  EXPECT_NEAR(b->MaxBMcantR1[loSpanOnly].value, 0.0, 1e-4);
  EXPECT_NEAR(b->MaxBMcantR1[loMax].value, -2.0, 1e-3);
  EXPECT_NEAR(std::fabs(b->MaxSFspan[loMax].value), 12.5, 1e-3);
}

// Total mode, span 4: UDL 3 kN/m, P 10 kN exactly at R1 (x = 0) and P 6 kN exactly at R2
// (x = L).
//   A load at 0 goes straight into R1: R2 share 10*0/4 = 0, R1 share 10. A load at L lies on
//   the right cantilever by the rule "x >= L" but has no arm beyond R2: R2 share 6*4/4 = 6,
//   R1 share 0, and it makes no cantilever (its end is at L).
//   R1 = 6 + 10 = 16, R2 = 6 + 6 = 12. Neither load bends the span: M max = 3*16/8 = 6 at 2.
//   The shear in the span itself is 16 - 10 = 6 at R1 and -6 at R2.
// The shear taken at a point load's own position counts the reactions at that position but
// not the load, so the point load at R1 puts 16 (the whole reaction) into the span shear
// maximum: on the safe side of the span's own 6.
TEST_F(CantileverStatics, PointLoadsExactlyAtTheSupports) {
  auto b = MakeBeam(4, false);
  b->Add('U', 'T', "3");
  TLoad* atR1 = b->Add('P', 'T', "10", "0");
  TLoad* atR2 = b->Add('P', 'T', "6", "L");
  b->RedoAll();

  EXPECT_EQ(atR1->WhereActs(), waSpanOnly);
  EXPECT_EQ(atR2->WhereActs(), waCantR2);
  EXPECT_NEAR(atR1->R1comp(), 10.0, 1e-5);
  EXPECT_NEAR(atR1->R2comp(), 0.0, 1e-5);
  EXPECT_NEAR(atR2->R1comp(), 0.0, 1e-5);
  EXPECT_NEAR(atR2->R2comp(), 6.0, 1e-5);
  EXPECT_FALSE(b->IsR1Cant);
  EXPECT_FALSE(b->IsR2Cant);
  EXPECT_NEAR(b->React(1, kEvery, eqNoFactor), 16.0, 1e-4);
  EXPECT_NEAR(b->React(2, kEvery, eqNoFactor), 12.0, 1e-4);
  EXPECT_NEAR(b->MaxBMspan[loMax].value, 6.0, 1e-4);
  EXPECT_NEAR(b->MaxBMspan[loMax].pos, 2.0, 1e-4);
  for (float x : {0.5f, 1.0f, 3.0f, 3.99f}) EXPECT_NEAR(b->BMat(x, kEvery, loAll, eqNoFactor), 1.5 * x * (4 - x), 1e-4);
  EXPECT_NEAR(b->SFat(0.00001f, kEvery, loAll, eqNoFactor), 6.0, 1e-3);
  EXPECT_NEAR(b->SFat(3.99999f, kEvery, loAll, eqNoFactor), -6.0, 1e-3);
  // A point load exactly at a support goes into the support: the span's shear is the UDL's,
  // 6 kN at either end (the 16 kN at R1 itself is the reaction, no shear of the span).
  EXPECT_NEAR(std::fabs(b->MaxSFspan[loMax].value), 6.0, 1e-3);
  // The deflection is the span UDL's alone: 5*3*256/384 = 10 at mid-span.
  EXPECT_NEAR(b->SpanDefAll.value, 10.0, 0.01);
  EXPECT_NEAR(b->SpanDefAll.pos, 2.0, 1e-4);
}

// No span (a plain cantilever fixed at R1 running right), total mode, length 3:
//   part UDL 2 kN/m over 0..3: 6 kN at 1.5; P 5 kN at 2; varying 6 kN/m at the root to 0 at
//   the tip (a V load reversed): 9 kN at 3/3 = 1.
// Root: shear 6 + 5 + 9 = 20, moment -(6*1.5 + 5*2 + 9*1) = -28.
// At x = 1: load right of 1: part UDL 4 kN at arm 1, P 5 at arm 1, varying 4 kN/m -> 0 over
//   1..3: 4 kN at arm 2/3. M(1) = -(4 + 5 + 2.6667) = -11.6667; V(1) = 4 + 5 + 4 = 13.
// The cantilever maxima keep the root values (position 0).
TEST_F(CantileverStatics, PlainCantileverWithMixedLoads) {
  auto b = MakeBeam(0, false);
  b->Add('R', 'T', "2", "0", "", "3");
  b->Add('P', 'T', "5", "2");
  b->Add('V', 'T', "6", "0", "0", "3");
  b->RedoAll();

  EXPECT_FALSE(b->IsBeam);
  EXPECT_TRUE(b->IsR2Cant);
  EXPECT_NEAR(b->R2CantLen(), 3.0, 1e-6);
  EXPECT_NEAR(b->BMat(0, kEvery, loAll, eqNoFactor), -28.0, 1e-4);
  EXPECT_NEAR(b->BMat(1, kEvery, loAll, eqNoFactor), -11.6667, 1e-3);
  EXPECT_NEAR(b->SFat(1, kEvery, loAll, eqNoFactor), 13.0, 1e-4);
  EXPECT_NEAR(b->SFat(0.00001f, kEvery, loAll, eqNoFactor), 20.0, 1e-3);
  EXPECT_NEAR(b->MaxBMcantR2[loMax].value, -28.0, 1e-3);
  EXPECT_NEAR(b->MaxSFcantR2[loMax].value, 20.0, 1e-3);
  EXPECT_NEAR(b->MaxBMcantR2[loMax].pos, 0.0, 1e-6);
  EXPECT_NEAR(b->React(1, kEvery, eqNoFactor), 20.0, 1e-4);
}

}  // namespace
