// The largest span moment where it lies at a support: the hogging at R1 under a loaded left
// cantilever is a candidate as much as the hogging at R2, and the refinement of a maximum
// found at a support stays on the span. Every expected value is worked by hand beside it.
#include <gtest/gtest.h>

#include "AnalysedBeam.h"

namespace {

using SpanMomentAtSupports = AnalysedBeamTest;

// Total mode, span 5: UDL 10 kN/m on the span, P 20 kN at -1.5 (left tip), P 29.5 kN at 6
// (right tip).
//   Support moments: M(0) = -20*1.5 = -30; M(5) = -29.5*1 = -29.5.
//   Moments about R2: 5 R1 = 50*2.5 + 20*6.5 - 29.5*1 = 125 + 130 - 29.5 = 225.5, R1 = 45.1;
//   R2 = 99.5 - 45.1 = 54.4 (about R1: (125 - 30 + 177)/5 = 54.4).
//   Span: V(0+) = 45.1 - 20 = 25.1, zero at 2.51, M = -30 + 25.1^2/20 = 1.5005 (sagging, small).
//   The largest span moment is the hogging -30 at R1, not the -29.5 at R2.
//   Refinement from 0.00: M(0.01) = -30 + 25.1*0.01 - 10*0.01^2/2 = -29.7495, smaller: 0.00.
TEST_F(SpanMomentAtSupports, HoggingAtR1IsTheSpanMaximum) {
  auto b = MakeBeam(5, false);
  b->Add('U', 'T', "10");
  b->Add('P', 'T', "20", "-1.5");
  b->Add('P', 'T', "29.5", "6");
  b->RedoAll();

  EXPECT_NEAR(b->React(1, kEvery, eqNoFactor), 45.1, 1e-4);
  EXPECT_NEAR(b->React(2, kEvery, eqNoFactor), 54.4, 1e-4);
  EXPECT_NEAR(b->BMat(2.51f, kEvery, loAll, eqNoFactor), 1.5005, 1e-3);
  for (TLiveOn p : {loAll, loMax}) {
    SCOPED_TRACE(static_cast<int>(p));
    EXPECT_NEAR(b->MaxBMspan[p].value, -30.0, 1e-4);
    EXPECT_NEAR(b->MaxBMspan[p].pos, 0.0, 1e-6);
    EXPECT_NEAR(b->MaxBMspanU[p].value, -30.0, 1e-4);
    EXPECT_NEAR(b->MaxBMspanU[p].pos, 0.0, 1e-6);
  }
  // The cantilever maxima are read 0.00001 m beyond each support: -20*1.49999 and
  // -29.5*0.99999.
  EXPECT_NEAR(b->MaxBMcantR1[loMax].value, -30.0, 1e-3);
  EXPECT_NEAR(b->MaxBMcantR2[loMax].value, -29.5, 1e-3);
}

// The mirror image, span 5: UDL 10, P 29.5 at -1 (left tip), P 20 at 6.5 (right tip):
//   M(0) = -29.5, M(5) = -20*1.5 = -30: the hogging at R2 stays the maximum, -30 at 5.00.
//   R2 by moments about R1: (125 - 29.5 + 130)/5 = 45.1. From the right,
//   M(4.99) = -20*1.51 + 45.1*0.01 - 10*0.01^2/2 = -30.2 + 0.451 - 0.0005 = -29.7495,
//   smaller in size, so the refinement stays at 5.00.
TEST_F(SpanMomentAtSupports, HoggingAtR2StaysTheMaximumWhenLarger) {
  auto b = MakeBeam(5, false);
  b->Add('U', 'T', "10");
  b->Add('P', 'T', "29.5", "-1");
  b->Add('P', 'T', "20", "6.5");
  b->RedoAll();

  EXPECT_NEAR(b->React(2, kEvery, eqNoFactor), 45.1, 1e-4);
  EXPECT_NEAR(b->BMat(4.99f, kEvery, loAll, eqNoFactor), -29.7495, 1e-3);
  EXPECT_NEAR(b->MaxBMspan[loMax].value, -30.0, 1e-4);
  EXPECT_NEAR(b->MaxBMspan[loMax].pos, 5.0, 1e-4);
}

// Dead + live, span 5: dead UDL 10 kN/m, live P 20 at -1.5 and live P 29.5 at 6 (the first
// beam with its tip loads live).
//   loSpanOnly (no live load on the span): the dead UDL alone, 10*25/8 = 31.25 at 2.5.
//   loCantOnly and loAll (dead + both tips): the total-mode beam above, -30 at R1.
//   Envelope: |31.25| > |-30|: the sagging 31.25 at 2.5.
TEST_F(SpanMomentAtSupports, DeadAndLivePatternsTakeR1Too) {
  auto b = MakeBeam(5, true);
  b->Add('U', 'D', "10");
  b->Add('P', 'L', "20", "-1.5");
  b->Add('P', 'L', "29.5", "6");
  b->RedoAll();

  struct Expect {
    TLiveOn p;
    double value, pos;
  };
  const Expect cases[] = {
      {loSpanOnly, 31.25, 2.5}, {loCantOnly, -30.0, 0.0}, {loAll, -30.0, 0.0}, {loMax, 31.25, 2.5}};
  for (const Expect& e : cases) {
    SCOPED_TRACE(static_cast<int>(e.p));
    EXPECT_NEAR(b->MaxBMspan[e.p].value, e.value, 1e-3);
    EXPECT_NEAR(b->MaxBMspan[e.p].pos, e.pos, 1e-4);
  }
}

// Without cantilevers the moment at R1 is 0 and changes nothing: dead UDL 10 on a 5 m span
// gives 10*25/8 = 31.25 at 2.5 in every pattern, as before.
TEST_F(SpanMomentAtSupports, NoCantileverKeepsTheMidSpanMaximum) {
  auto b = MakeBeam(5, true);
  b->Add('U', 'D', "10");
  b->RedoAll();

  for (TLiveOn p : {loSpanOnly, loCantOnly, loAll, loMax}) {
    SCOPED_TRACE(static_cast<int>(p));
    EXPECT_NEAR(b->MaxBMspan[p].value, 31.25, 1e-3);
    EXPECT_NEAR(b->MaxBMspan[p].pos, 2.5, 1e-4);
  }
}

// The refinement of a maximum at R1 does not walk onto the cantilever. Total mode, span 5:
// UDL 10, P 20 at -1.5 and an upward P -100 at -0.005 (a prop just short of R1).
//   M(0) = -20*1.5 + 100*0.005 = -30 + 0.5 = -29.5; on the cantilever M(-0.01) = -20*1.49
//   = -29.8 is larger in size, but it is not a span moment.
//   R1 by moments about R2: (125 + 20*6.5 - 100*5.005)/5 = (125 + 130 - 500.5)/5 = -49.1;
//   V(0+) = -49.1 - 20 + 100 = 30.9, zero at 3.09, M = -29.5 + 30.9^2/20 = 18.2405.
//   The span maximum is -29.5 at R1 (0.00).
TEST_F(SpanMomentAtSupports, RefinementStaysOnTheSpan) {
  auto b = MakeBeam(5, false);
  b->Add('U', 'T', "10");
  b->Add('P', 'T', "20", "-1.5");
  b->Add('P', 'T', "-100", "-0.005");
  b->RedoAll();

  EXPECT_NEAR(b->React(1, kEvery, eqNoFactor), -49.1, 1e-3);
  EXPECT_NEAR(b->BMat(-0.01f, kEvery, loAll, eqNoFactor), -29.8, 1e-3);
  EXPECT_NEAR(b->BMat(3.09f, kEvery, loAll, eqNoFactor), 18.2405, 1e-3);
  EXPECT_NEAR(b->MaxBMspan[loMax].value, -29.5, 1e-3);
  EXPECT_NEAR(b->MaxBMspan[loMax].pos, 0.0, 1e-6);
  EXPECT_NEAR(b->MaxBMspanU[loMax].pos, 0.0, 1e-6);
}

}  // namespace
