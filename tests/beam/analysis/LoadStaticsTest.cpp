// Closed forms of one load: reactions, moments, shears, intensity and load between two
// points, each against statics worked by hand (the working is beside each case).
#include <gtest/gtest.h>

#include <memory>

#include "BeamFixtures.h"

namespace {

class LoadStaticsTest : public BeamTest {
 protected:
  std::unique_ptr<TLoad> Make(char type, char dur, const std::string& w1, const std::string& x1,
                              const std::string& w2, const std::string& x2, float span) {
    auto ld = std::make_unique<TLoad>(nullptr, span);
    ld->SetOwnerId(1);
    ld->SetData(BmDataRec{type, dur, "", w1, x1, w2, x2});
    return ld;
  }
};

struct PointValue {
  float x;
  float M;  // moment at x, kNm
  float V;  // shear at x, kN
};

struct StaticsCase {
  const char* what;
  char type;
  const char* w1;
  const char* x1;
  const char* w2;
  const char* x2;
  float span;
  float R1, R2;
  PointValue at[3];
};

// Total-mode loads (every pattern but loMax gives the whole load).
const StaticsCase kCases[] = {
    // UDL 10 kN/m on 6 m: R = wL/2 = 30. M(3) = wL^2/8 = 45; M(1) = 30*1 - 10*1^2/2 = 25;
    // V(0.5) = 30 - 5 = 25; V(3) = 0.
    {"UDL", 'U', "10", "", "", "", 6, 30, 30, {{3, 45, 0}, {1, 25, 20}, {0.5f, 13.75f, 25}}},
    // Central point load 20 kN on 4 m: R = P/2 = 10. M(2) = PL/4 = 20; M(1) = 10;
    // V(1) = 10, V(3) = 10 - 20 = -10.
    {"central point load", 'P', "20", "2", "", "", 4, 10, 10, {{2, 20, 10}, {1, 10, 10}, {3, 10, -10}}},
    // Part UDL 12 kN/m from 1 to 3 on 6 m: W = 24 at 2, R2 = 24*2/6 = 8, R1 = 16.
    // M(2) = 16*2 - 12*1*0.5 = 26; M(4) = R2*(6-4) = 16; V(2) = 16 - 12 = 4; V(4) = -8.
    {"part UDL", 'R', "12", "1", "", "3", 6, 16, 8, {{2, 26, 4}, {4, 16, -8}, {0.5f, 8, 16}}},
    // Triangle 0 to 9 kN/m over 0..6 on 6 m: W = 27 at 4, R1 = 27*2/6 = 9, R2 = 18.
    // Intensity 1.5x; load left of x = 0.75x^2 at 2x/3. M(3) = 9*3 - 6.75*1 = 20.25;
    // V(3) = 9 - 6.75 = 2.25; M(6) = 0, V(6) = -18; M(5.9) = 9*5.9 - 0.25*5.9^3 = 1.75525,
    // V(5.9) = 9 - 0.75*34.81 = -17.1075.
    {"triangle", 'V', "0", "0", "9", "6", 6, 9, 18, {{3, 20.25f, 2.25f}, {6, 0, -18}, {5.9f, 1.75525f, -17.1075f}}},
    // Trapezoid 2 to 8 kN/m over 1..4 on 5 m: W = 15, centroid 1 + 3*(2+16)/(3*10) = 2.8,
    // R2 = 15*2.8/5 = 8.4, R1 = 6.6. Load on 1..2: 2 to 4 kN/m, area 3, centroid 10/18 m
    // right of 1, arm to x=2 is 0.4444: M(2) = 13.2 - 1.3333 = 11.8667; V(2) = 6.6 - 3 = 3.6.
    {"trapezoid", 'V', "2", "1", "8", "4", 5, 6.6f, 8.4f, {{2, 11.8667f, 3.6f}, {0.5f, 3.3f, 6.6f}, {4.5f, 4.2f, -8.4f}}},
    // Point load 10 kN on the left cantilever at -1, span 4: R2 = 10*(-1)/4 = -2.5,
    // R1 = 12.5. M(-0.5) = -10*0.5 = -5; M(0) = -10; M(2) = 12.5*2 - 10*3 = -5.
    // V(-0.5) = -10; V(1) = 12.5 - 10 = 2.5.
    {"left cantilever point load", 'P', "10", "-1", "", "", 4, 12.5f, -2.5f, {{-0.5f, -5, -10}, {2, -5, 2.5f}, {0, -10, 2.5f}}},
    // Part UDL 6 kN/m on the right cantilever 4..6, span 4: W = 12 at 5, R2 = 12*5/4 = 15,
    // R1 = -3. M(5) = -6*1^2/2 = -3; M(2) = -3*2 = -6; V(5) = -3 + 15 - 6 = 6; V(2) = -3.
    {"right cantilever part UDL", 'R', "6", "4", "", "6", 4, -3, 15, {{5, -3, 6}, {2, -6, -3}, {4, -12, -3}}},
    // Plain cantilever (no span), point load 5 kN at 2: R1 takes it all. M(0.5) = -5*1.5;
    // V(0.5) = 5; beyond the load nothing.
    {"plain cantilever point load", 'P', "5", "2", "", "", 0, 5, 0, {{0.5f, -7.5f, 5}, {2.5f, 0, 0}, {0, -10, 5}}},
    // Plain cantilever, part UDL 3 kN/m over 0..2: M(0.5) = -(3*1.5)*0.75 = -3.375;
    // M(0) = -3*2*1 = -6; V(0.5) = 6 - 1.5 = 4.5.
    {"plain cantilever part UDL", 'R', "3", "0", "", "2", 0, 6, 0, {{0.5f, -3.375f, 4.5f}, {0, -6, 6}, {2, 0, 0}}},
    // Plain cantilever, triangle 0 to 6 kN/m over 0..3: W = 9 at 2, M(0) = -18;
    // M(1.5): load right of 1.5 is 3..6 kN/m over 1.5 m = 6.75 kN at 1.5 + 1.5*(3+12)/(3*9)
    // = 2.3333, M = -6.75*0.8333 = -5.625; V(1.5) = 9 - 2.25 = 6.75.
    {"plain cantilever triangle", 'V', "0", "0", "6", "3", 0, 9, 0, {{0, -18, 9}, {1.5f, -5.625f, 6.75f}, {3, 0, 0}}},
};

TEST_F(LoadStaticsTest, ClosedFormsAgreeWithHandStatics) {
  for (const StaticsCase& c : kCases) {
    SCOPED_TRACE(c.what);
    auto ld = Make(c.type, 'D', c.w1, c.x1, c.w2, c.x2, c.span);
    EXPECT_NEAR(ld->R1comp(), c.R1, 1e-4);
    EXPECT_NEAR(ld->R2comp(), c.R2, 1e-4);
    for (const PointValue& p : c.at) {
      SCOPED_TRACE(p.x);
      EXPECT_NEAR(ld->BMat(p.x, kAll, loAll, eqNoFactor), p.M, 2e-4);
      EXPECT_NEAR(ld->SFat(p.x, kAll, loAll, eqNoFactor), p.V, 2e-4);
    }
  }
  EXPECT_EQ(messages_.BoxCount(), 0u);
}

// Moment and shear are the integrals of shear and load: a numerical check of every closed
// form against its neighbours, away from point loads.
TEST_F(LoadStaticsTest, ShearIsTheSlopeOfTheMoment) {
  for (const StaticsCase& c : kCases) {
    SCOPED_TRACE(c.what);
    auto ld = Make(c.type, 'D', c.w1, c.x1, c.w2, c.x2, c.span);
    for (float x : {-0.7f, 0.3f, 1.3f, 2.6f, 3.7f, 4.8f}) {
      const double h = 1e-3;
      const double dM = (ld->BMat(x + h, kAll, loAll, eqNoFactor) - ld->BMat(x - h, kAll, loAll, eqNoFactor)) / (2 * h);
      if (c.type == 'P' && std::abs(x - ld->From()) < 0.01) continue;
      EXPECT_NEAR(dM, ld->SFat(x, kAll, loAll, eqNoFactor), 0.02) << "x " << x;
    }
  }
}

TEST_F(LoadStaticsTest, IntensityAndLoadBetween) {
  // Triangle 0..9 kN/m over 0..6: intensity 1.5x; load on 0..2 = 0.75*4 = 3, on 2..6 = 24.
  auto v = Make('V', 'D', "0", "0", "9", "6", 6);
  EXPECT_NEAR(v->R1comp(), 9, 1e-5);
  EXPECT_NEAR(v->DistLoadAt(3, kAll, eqNoFactor), 4.5f, 1e-5);
  EXPECT_EQ(v->DistLoadAt(6.5f, kAll, eqNoFactor), 0.0f);
  EXPECT_NEAR(v->LoadBetween(0, 2), 3, 1e-5);
  EXPECT_NEAR(v->LoadBetween(2, 10), 24, 1e-5);
  EXPECT_EQ(v->LoadBetween(7, 9), 0.0f);
  EXPECT_EQ(v->LoadBetween(-3, -1), 0.0f);

  // Part UDL 12 kN/m on 1..3: the window 0..2 holds 12 kN, -5..10 all 24 kN.
  auto r = Make('R', 'D', "12", "1", "", "3", 6);
  EXPECT_NEAR(r->R1comp(), 16, 1e-5);
  EXPECT_NEAR(r->LoadBetween(0, 2), 12, 1e-5);
  EXPECT_NEAR(r->LoadBetween(-5, 10), 24, 1e-5);
  EXPECT_EQ(r->LoadBetween(4, 5), 0.0f);
  EXPECT_EQ(r->DistLoadAt(2, kAll, eqNoFactor), 12.0f);
  EXPECT_EQ(r->DistLoadAt(0.5f, kAll, eqNoFactor), 0.0f);

  // Point load 20 at 2: counted only when the window holds 2.
  auto p = Make('P', 'D', "20", "2", "", "", 4);
  EXPECT_NEAR(p->R1comp(), 10, 1e-5);
  EXPECT_EQ(p->LoadBetween(0, 2), 20.0f);
  EXPECT_EQ(p->LoadBetween(2.1f, 3), 0.0f);
  EXPECT_EQ(p->DistLoadAt(2, kAll, eqNoFactor), 0.0f);
}

// A UDL lies on the span only: a window off the span holds nothing, never a negative load.
TEST_F(LoadStaticsTest, UdlLoadBetweenNeverNegativeOffTheSpan) {
  auto u = Make('U', 'D', "10", "", "", "", 6);
  EXPECT_NEAR(u->R1comp(), 30, 1e-5);
  EXPECT_EQ(u->LoadBetween(7, 9), 0.0f);    // right of the span (was 10*(6-7) = -10)
  EXPECT_EQ(u->LoadBetween(-3, -1), 0.0f);  // left of the span (was 10*(-1-0) = -10)
  EXPECT_NEAR(u->LoadBetween(-1, 2), 20, 1e-5);
  EXPECT_NEAR(u->LoadBetween(5, 9), 10, 1e-5);
  EXPECT_NEAR(u->LoadBetween(-10, 10), 60, 1e-5);
}

TEST_F(LoadStaticsTest, DurationNotAskedGivesNothingButStillCountsAsLoad) {
  SetMode(leDeadLive);
  auto d = Make('U', 'D', "10", "", "", "", 6);
  EXPECT_NEAR(d->BMat(3, kAll, loAll, eqNoFactor), 45, 1e-4);
  EXPECT_EQ(d->BMat(3, kLive, loAll, eqNoFactor), 0.0f);
  EXPECT_EQ(d->SFat(1, kLive, loAll, eqNoFactor), 0.0f);
  EXPECT_EQ(d->DistLoadAt(3, kLive, eqNoFactor), 0.0f);
  EXPECT_NEAR(d->LoadBetween(0, 6), 60, 1e-4);
  // A dead load is whole in every pattern, loMax included.
  EXPECT_NEAR(d->BMat(3, kAll, loMax, eqNoFactor), 45, 1e-4);
  EXPECT_NEAR(d->BMat(3, kAll, loCantOnly, eqNoFactor), 45, 1e-4);
}

// Part UDL 4 kN/m from -1 to 2 on a 4 m span, live: it straddles R1.
//   Whole: W = 12 at 0.5; R2 = 12*0.5/4 = 1.5, R1 = 10.5; M(1) = 10.5 - 4*2*1 = 2.5;
//          V(1) = 10.5 - 8 = 2.5.
//   Span part 0..2: F = 8 at 1; R2' = 2, R1' = 6; M(1) = 6 - 4*1*0.5 = 4; V(1) = 6 - 4 = 2.
//   Cantilever part -1..0: W = 4 at -0.5; R2 = -0.5, R1 = 4.5; M(1) = 4.5 - 4*1.5 = -1.5;
//          V(1) = 4.5 - 4 = 0.5  (= whole less span part).
TEST_F(LoadStaticsTest, LiveLoadStraddlingR1FollowsThePattern) {
  SetMode(leDeadLive);
  auto r = Make('R', 'L', "4", "-1", "", "2", 4);
  EXPECT_EQ(r->WhereActs(), waCantR1Span);
  EXPECT_NEAR(r->R1comp(), 10.5f, 1e-5);
  EXPECT_NEAR(r->R1compLLSpanOnly(), 6, 1e-5);
  EXPECT_NEAR(r->R2compLLSpanOnly(), 2, 1e-5);
  EXPECT_NEAR(r->BMat(1, kAll, loAll, eqNoFactor), 2.5f, 1e-5);
  EXPECT_NEAR(r->BMat(1, kAll, loSpanOnly, eqNoFactor), 4, 1e-5);
  EXPECT_NEAR(r->BMat(1, kAll, loCantOnly, eqNoFactor), -1.5f, 1e-5);
  EXPECT_EQ(r->BMat(1, kAll, loMax, eqNoFactor), 0.0f);
  EXPECT_NEAR(r->SFat(1, kAll, loAll, eqNoFactor), 2.5f, 1e-5);
  EXPECT_NEAR(r->SFat(1, kAll, loSpanOnly, eqNoFactor), 2, 1e-5);
  EXPECT_NEAR(r->SFat(1, kAll, loCantOnly, eqNoFactor), 0.5f, 1e-5);
  // On the cantilever the span part carries nothing: M(-0.5) = -4*0.5*0.25 = -0.5.
  EXPECT_EQ(r->BMat(-0.5f, kAll, loSpanOnly, eqNoFactor), 0.0f);
  EXPECT_NEAR(r->BMat(-0.5f, kAll, loCantOnly, eqNoFactor), -0.5f, 1e-5);
}

// Varying load 0 to 6 kN/m over 0..6 on a 4 m span, live: it straddles R2 (rate 1 kN/m/m).
//   Span part 0..4: 0 to 4 kN/m, F = 8 at 8/3; R2' = 8*(8/3)/4 = 5.3333, R1' = 2.6667.
//   M(2) = 2.6667*2 - (load 0..2: 2 kN at 4/3, arm 2/3) 1.3333 = 4.0; V(2) = 2.6667 - 2.
TEST_F(LoadStaticsTest, LiveVaryingLoadStraddlingR2) {
  SetMode(leDeadLive);
  auto v = Make('V', 'L', "0", "0", "6", "6", 4);
  EXPECT_EQ(v->WhereActs(), waSpanCantR2);
  EXPECT_NEAR(v->RoC(), 1, 1e-6);
  EXPECT_NEAR(v->R2compLLSpanOnly(), 16.0f / 3, 1e-4);
  EXPECT_NEAR(v->R1compLLSpanOnly(), 8.0f / 3, 1e-4);
  EXPECT_NEAR(v->BMat(2, kAll, loSpanOnly, eqNoFactor), 4, 1e-4);
  EXPECT_NEAR(v->SFat(2, kAll, loSpanOnly, eqNoFactor), 2.0f / 3, 1e-4);
  // Whole: W = 18 at 4; R2 = 18, R1 = 0. M(5) = -(load 5..6: 5.5 kN at 5.5152) ... use the
  // cantilever statics: load right of 5 is 5 to 6 kN/m over 1 m = 5.5 kN at
  // 5 + (5 + 12)/(3*11) = 5.51515; M(5) = -5.5*0.51515 = -2.8333.
  EXPECT_NEAR(v->R1comp(), 0, 1e-4);
  EXPECT_NEAR(v->BMat(5, kAll, loAll, eqNoFactor), -2.8333f, 1e-3);
  // Live on the cantilevers only: the whole less the span part, so the span part's own
  // moment vanishes beyond R2.
  EXPECT_NEAR(v->BMat(5, kAll, loCantOnly, eqNoFactor), -2.8333f, 1e-3);
}

// A live load on a cantilever only has no share of the span-only reactions.
TEST_F(LoadStaticsTest, LiveCantileverLoadHasNoSpanOnlyShares) {
  SetMode(leDeadLive);
  auto p = Make('P', 'L', "10", "-1", "", "", 4);
  EXPECT_EQ(p->WhereActs(), waCantR1);
  EXPECT_NEAR(p->R1comp(), 12.5f, 1e-5);
  EXPECT_EQ(p->R1compLLSpanOnly(), 0.0f);
  EXPECT_EQ(p->R2compLLSpanOnly(), 0.0f);
  EXPECT_EQ(p->BMat(0, kAll, loSpanOnly, eqNoFactor), 0.0f);
  EXPECT_NEAR(p->BMat(0, kAll, loCantOnly, eqNoFactor), -10, 1e-5);
}

}  // namespace
