// Deflections (EI times the deflection, kNm3, downward positive) against beam theory, and
// the cantilever tip values of each load case.
#include <gtest/gtest.h>

#include <cmath>

#include "BeamFixtures.h"

namespace {

using DeflectionTest = BeamTest;

// Span 4 with a point load 10 kN at the left tip (-1) and a part UDL 6 kN/m on the right
// cantilever 4..6 (total mode). End moments of the span: M1 = -10, M2 = -6*2^2/2 = -12.
//   Rotation of the span at R2 for end moments: (M1 L/6 + M2 L/3)/EI in magnitude
//   = 10*4/6 + 12*4/3 = 22.667, turning the right cantilever down.
//   Right tip: own w c^4/8 = 6*16/8 = 12, plus c * 22.667 = 45.333: 57.333.
//   Rotation at R1: M1 L/3 + M2 L/6 = 13.333 + 8 = 21.333.
//   Left tip: own P c^3/3 = 10/3 = 3.333, plus 1 * 21.333: 24.667.
TEST_F(DeflectionTest, TipsOfLoadedCantilevers) {
  auto b = MakeBeam(4);
  b->Add('P', 'D', "10", "-1");
  b->Add('R', 'D', "6", "4", "", "6");
  b->RedoAll();
  EXPECT_NEAR(b->CantR2DefAll, 57.333f, 0.01);
  EXPECT_NEAR(b->CantR1DefAll, 24.667f, 0.01);
  // Total mode computes only the all-loads values.
  EXPECT_EQ(b->CantR1DefDead, 0.0f);
  EXPECT_EQ(b->CantR2DefLLSpan, 0.0f);
  // The span hogs throughout: it deflects upward. Span deflection for end moments only:
  // y(x) = -(x (L - x)/(6 L)) (M1 (2L - x) + M2 (L + x)) upward for hogging; with the slope
  // zero near mid-span the largest upward value is close to (M1 + M2) L^2/16 = -22*16/16 = -22.
  EXPECT_LT(b->SpanDefAll.value, 0.0f);
  EXPECT_NEAR(b->SpanDefAll.value, -22.0f, 0.1);
}

// No span, point load 5 kN at 2 m: tip P c^3/3 = 5*8/3 = 13.333 from the curvature alone.
// A part UDL 3 kN/m over 0..2 instead: w c^4/8 = 3*16/8 = 6.
TEST_F(DeflectionTest, PlainCantileverTip) {
  auto p = MakeBeam(0);
  p->Add('P', 'D', "5", "2");
  p->RedoAll();
  EXPECT_NEAR(p->CantR2DefAll, 13.333f, 0.01);

  auto u = MakeBeam(0);
  u->Add('R', 'D', "3", "0", "", "2");
  u->RedoAll();
  EXPECT_NEAR(u->CantR2DefAll, 6.0f, 0.01);
}

// Dead + live, span 6 with a 2 m right cantilever:
//   dead UDL 2 kN/m on the span, dead part UDL 2 kN/m on 6..8,
//   live UDL 4 kN/m on the span, live part UDL 5 kN/m on 6..8.
// Span deflections, all read at mid-span because of the cantilever. Mid-span deflection of
// a simple span: 5 w L^4/384; of an end moment M at one support: M L^2/16 (upward for a
// hogging M).
//   Dead (span 2, R2 moment -2*4/2 = -4): 5*2*1296/384 - 4*36/16 = 33.75 - 9 = 24.75.
//   Live on the span only (4, none): 5*4*1296/384 = 67.5.
//   Live on the cantilever only (none, -5*4/2 = -10): -10*36/16 = -22.5.
//   All loads (6, -14): 101.25 - 31.5 = 69.75.
// Right tip, c = 2, rotation at R2 of a simple span under w: w L^3/24; of an end moment M
// at R2: M L/3; tip = own w c^4/8 + c * rotation (down for hogging, up for a sagging span):
//   Dead: 2*16/8 - 2*(2*216/24) + 2*(4*6/3) = 4 - 36 + 16 = -16.
//   Live on the cantilever: 5*16/8 + 2*(10*6/3) = 10 + 40 = 50.
//   Live on the span: -2*(4*216/24) = -72.
//   All: 7*16/8 - 2*(6*216/24) + 2*(14*6/3) = 14 - 108 + 56 = -38.
TEST_F(DeflectionTest, DeadAndLiveCases) {
  auto b = RightCantileverDeadLiveBeam();
  for (const TValPos* d : {&b->SpanDefDead, &b->SpanDefLLSpan, &b->SpanDefLLcant, &b->SpanDefAll})
    EXPECT_EQ(d->pos, 3.0f);
  EXPECT_NEAR(b->SpanDefDead.value, 24.75f, 0.02);
  EXPECT_NEAR(b->SpanDefLLSpan.value, 67.5f, 0.02);
  EXPECT_NEAR(b->SpanDefLLcant.value, -22.5f, 0.02);
  EXPECT_NEAR(b->SpanDefAll.value, 69.75f, 0.02);
  EXPECT_NEAR(b->CantR2DefDead, -16.0f, 0.02);
  EXPECT_NEAR(b->CantR2DefLLCant, 50.0f, 0.02);
  EXPECT_NEAR(b->CantR2DefLLSpan, -72.0f, 0.02);
  EXPECT_NEAR(b->CantR2DefAll, -38.0f, 0.02);
  EXPECT_EQ(b->CantR1DefAll, 0.0f);
}

// The dead and live tip values belong to the run that made them: after a change to total
// mode nothing of the earlier dead + live run is left for a design to read.
TEST_F(DeflectionTest, TipValuesAreClearedOnEveryRun) {
  SetMode(leDeadLive);
  auto b = MakeBeam(6);
  b->Add('U', 'D', "2");
  b->Add('R', 'L', "5", "-2", "", "0");
  b->Add('R', 'L', "5", "6", "", "8");
  b->RedoAll();
  ASSERT_NE(b->CantR1DefDead, 0.0f);
  ASSERT_NE(b->CantR2DefLLCant, 0.0f);
  SetMode(leTotal);
  b->SetDeadLive(false);
  b->RedoAll();
  for (float v : {b->CantR1DefDead, b->CantR1DefLLSpan, b->CantR1DefLLCant, b->CantR2DefDead, b->CantR2DefLLSpan,
                  b->CantR2DefLLCant})
    EXPECT_EQ(v, 0.0f);
  EXPECT_NE(b->CantR2DefAll, 0.0f);
  // And a cantilever that has gone keeps no tip value either.
  b->Loads.back()->SetThruXP("5");
  b->Loads.back()->SetFromXP("4");
  b->RedoAll();
  EXPECT_FALSE(b->IsR2Cant);
  EXPECT_EQ(b->CantR2DefAll, 0.0f);
}

// A loaded span with an unloaded cantilever lifts the tip; a loaded cantilever alone
// pushes it down. UDL 10 on 6 m with a dead 0 kN point at 7 (giving a 1 m cantilever):
// tip = -c w L^3/24 = -1*10*216/24 = -90.
TEST_F(DeflectionTest, UnloadedCantileverLiftsWithTheSpan) {
  auto b = MakeBeam(6);
  b->Add('U', 'D', "10");
  b->Add('P', 'D', "0", "7");
  b->RedoAll();
  EXPECT_TRUE(b->IsR2Cant);
  EXPECT_NEAR(b->CantR2DefAll, -90.0f, 0.05);
}

// Span ordinates of a UDL: y(x) = w x (L^3 - 2 L x^2 + x^3)/24. L = 6, w = 10:
// at L/4 = 1.5: 10*1.5*(216 - 27 + 3.375)/24 = 120.234; at L/2: 168.75.
TEST_F(DeflectionTest, SpanOrdinates) {
  auto b = MakeBeam(6);
  b->Add('U', 'D', "10");
  b->RedoAll();
  TArray20Single defs{};
  b->GetSpanDef20(kAll, loAll, defs);
  EXPECT_EQ(defs[0], 0.0f);
  EXPECT_EQ(defs[20], 0.0f);
  EXPECT_NEAR(defs[10], 168.75f, 0.01);
  EXPECT_NEAR(defs[5], 120.234f, 0.01);
  EXPECT_NEAR(defs[15], 120.234f, 0.01);

  auto z = MakeBeam(0);
  z->Add('P', 'D', "5", "2");
  z->RedoAll();
  defs.fill(1.0f);
  z->GetSpanDef20(kAll, loAll, defs);
  for (float d : defs) EXPECT_EQ(d, 0.0f);
}

}  // namespace
