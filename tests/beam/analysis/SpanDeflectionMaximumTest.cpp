// The largest span deflection of a load case and pattern (MaxSpanDeflection) against beam
// theory. In dead + live mode with a cantilever the sheet's span cases are read at
// mid-span, which the largest deflection need not be. Values are EI times the deflection
// (kNm3, downward positive), worked by superposition on the simply supported span:
//   UDL w: y(x) = w x (L^3 - 2 L x^2 + x^3)/24;
//   end moment M1 at R1 (hogging negative): y = M1 x (L-x)(2L-x)/(6L);
//   point load P at a, x >= a: y = P a (L-x)(L^2 - a^2 - (L-x)^2)/(6L).
#include <gtest/gtest.h>

#include "AnalysedBeam.h"

namespace {

using SpanDeflectionMaximum = AnalysedBeamTest;

// Dead + live, span 6: dead UDL 10 kN/m on the span, live P 25 kN at the tip of a 2 m left
// cantilever (M1 = -50 with the live load on).
// Dead, live on the span only: y(3) = 5*10*6^4/384 = 168.75, the maximum by symmetry.
// Live on the cantilever: y = -50 x (6-x)(12-x)/36; the slope is zero where
//   x^2 - 12x + 24 = 0, x = 6 - sqrt(12) = 2.5359; of the stations 2.50 and 2.55 around it
//   2.55 is nearer (smaller slope): y(2.55) = -50*2.55*3.45*9.45/36 = -115.467 (upward).
//   At mid-span: -50*3*3*9/36 = -112.5.
// All loads: y = 10 x (216 - 12 x^2 + x^3)/24 - 50 x (6-x)(12-x)/36, slope zero at 3.572;
//   stations 3.55 (slope +0.517) and 3.60 (-0.640): 3.55,
//   y(3.55) = 35.5*109.5089/24 - 50*3.55*2.45*8.45/36 = 161.982 - 102.075 = 59.907.
//   At mid-span: 168.75 - 112.5 = 56.25, the sheet's row (6 % low).
// The strip integration takes the moment at R1 as 0 in its first strip (50 kNm over 0.025 m
// on a 0.05 m strip): a few hundredths at most, within the tolerance.
TEST_F(SpanDeflectionMaximum, CantileverMovesTheMaximumOffMidSpan) {
  auto b = MakeBeam(6, true);
  b->Add('U', 'D', "10");
  b->Add('P', 'L', "25", "-2");
  b->RedoAll();

  // The sheet's rows stay at mid-span.
  EXPECT_NEAR(b->SpanDefDead.value, 168.75, 0.05);
  EXPECT_NEAR(b->SpanDefLLcant.value, -112.5, 0.05);
  EXPECT_NEAR(b->SpanDefAll.value, 56.25, 0.05);
  EXPECT_NEAR(b->SpanDefAll.pos, 3.0, 1e-4);

  struct Expect {
    TWhichLoads set;
    TLiveOn p;
    double value, pos;
  };
  const Expect cases[] = {
      {kDeadOnly, loSpanOnly, 168.75, 3.0},
      {kLiveOnly, loCantOnly, -115.467, 2.55},
      {TWhichLoads{duDead, duLive}, loAll, 59.907, 3.55},
  };
  for (const Expect& e : cases) {
    SCOPED_TRACE(static_cast<int>(e.p));
    const TValPos d = b->MaxSpanDeflection(e.set, e.p);
    EXPECT_NEAR(d.value, e.value, 0.05);
    EXPECT_NEAR(d.pos, e.pos, 1e-4);
  }
  // No live load on the span: nothing deflects.
  EXPECT_NEAR(b->MaxSpanDeflection(kLiveOnly, loSpanOnly).value, 0.0, 1e-6);
}

// Without a cantilever the sheet's cases are already the maxima. Dead + live, span 5, live
// P 40 at 1 (a = 1, b = 4): the largest deflection is where the slope is zero,
// x = 5 - sqrt(8) = 2.1716; station 52 at 2.1667 is the nearer. Right of the load
// (x >= a): y = P a (L-x)(L^2 - a^2 - (L-x)^2)/(6L) = 40*1*2.8333*(25 - 1 - 8.0278)/30
// = 60.3395.
TEST_F(SpanDeflectionMaximum, WithoutCantileverMatchesTheSheetCase) {
  auto b = MakeBeam(5, true);
  b->Add('P', 'L', "40", "1");
  b->RedoAll();

  const TValPos d = b->MaxSpanDeflection(kLiveOnly, loSpanOnly);
  EXPECT_NEAR(d.value, 60.3395, 0.02);
  EXPECT_NEAR(d.pos, 52 * 5.0 / 120, 1e-4);
  EXPECT_FLOAT_EQ(d.value, b->SpanDefLLSpan.value);
  EXPECT_FLOAT_EQ(d.pos, b->SpanDefLLSpan.pos);
}

// No span (a plain cantilever): (0, 0).
TEST_F(SpanDeflectionMaximum, PlainCantileverHasNoSpanDeflection) {
  auto b = MakeBeam(0, true);
  b->Add('P', 'L', "5", "2");
  const TValPos d = b->MaxSpanDeflection(kLiveOnly, loAll);
  EXPECT_EQ(d.value, 0.0f);
  EXPECT_EQ(d.pos, 0.0f);
}

}  // namespace
