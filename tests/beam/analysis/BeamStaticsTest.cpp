// The beam analysis: cantilever lengths, maxima per live-load pattern and their envelope,
// reactions, the concentrated-load flag, own weight and the hand-over to the designs. Every
// expected value is worked by hand in the comment beside it.
#include <gtest/gtest.h>

#include "BeamFixtures.h"

namespace {

using BeamStaticsTest = BeamTest;

// Simply supported 6 m, UDL 10 kN/m (total mode).
//   R1 = R2 = wL/2 = 30. M max = wL^2/8 = 45 at 3.0. The shear seed at 0.00001 m is
//   30 - 10*0.00001 = 29.9999; the last sampling station, exactly at L, has
//   V = 30 - 60 = -30, larger in absolute value, so the span shear is -30 at 6.
//   Deflection 5wL^4/384 = 5*10*1296/384 = 168.75 at 3.0.
//   ConcenLoad: 45 is below 1.8*60*6/8 = 81.
TEST_F(BeamStaticsTest, SimplySupportedUdl) {
  auto b = MakeBeam(6);
  b->Add('U', 'D', "10");
  b->RedoAll();
  EXPECT_FALSE(b->Edited());
  EXPECT_TRUE(b->IsBeam);
  EXPECT_FALSE(b->IsR1Cant);
  EXPECT_FALSE(b->IsR2Cant);
  EXPECT_NEAR(b->React(1, kAll, eqNoFactor), 30, 1e-4);
  EXPECT_NEAR(b->React(2, kAll, eqNoFactor), 30, 1e-4);
  EXPECT_NEAR(b->MaxBMspan[loMax].value, 45, 1e-4);
  EXPECT_NEAR(b->MaxBMspan[loMax].pos, 3, 1e-5);
  EXPECT_NEAR(b->MaxBMspanU[loMax].value, 45, 1e-4);
  EXPECT_NEAR(b->MaxSFspan[loMax].value, -30, 1e-4);
  EXPECT_NEAR(b->MaxSFspan[loMax].pos, 6, 1e-5);
  EXPECT_NEAR(b->SpanDefAll.value, 168.75f, 0.02);
  EXPECT_NEAR(b->SpanDefAll.pos, 3, 1e-5);
  EXPECT_FALSE(b->ConcenLoad);
  EXPECT_NEAR(b->LoadBetween(0, 6), 60, 1e-4);
  // Total mode: the two patterns stay empty and the envelope is the all-loads pattern.
  for (const TEnvelope* env : {&b->MaxBMspan, &b->MaxSFspan, &b->MaxBMspanU, &b->MaxSFspanU}) {
    EXPECT_EQ((*env)[loSpanOnly].value, 0.0f);
    EXPECT_EQ((*env)[loCantOnly].value, 0.0f);
    EXPECT_EQ((*env)[loMax].value, (*env)[loAll].value);
    EXPECT_EQ((*env)[loMax].pos, (*env)[loAll].pos);
  }
  EXPECT_EQ(b->SpanDefDead.value, 0.0f);
  EXPECT_EQ(b->SpanDefLLSpan.value, 0.0f);
}

// Simply supported 4 m, central point load P = 20 kN, live, dead + live mode.
//   M = PL/4 = 20 at 2. Shear +P/2 = 10 at 0.00001 m; just right of the load -10 has the
//   same absolute value and does not replace it. ConcenLoad: 20 > 1.8*20*4/8 = 18.
//   Deflection PL^3/48 = 20*64/48 = 26.667 (live, span only; all loads the same).
TEST_F(BeamStaticsTest, CentralPointLoadLive) {
  SetMode(leDeadLive);
  auto b = MakeBeam(4);
  b->Add('P', 'L', "20", "2");
  b->RedoAll();
  EXPECT_NEAR(b->MaxBMspan[loMax].value, 20, 1e-4);
  EXPECT_NEAR(b->MaxBMspan[loMax].pos, 2, 1e-5);
  EXPECT_NEAR(b->MaxSFspan[loMax].value, 10, 1e-4);
  EXPECT_NEAR(b->MaxSFspan[loMax].pos, 0.00001f, 1e-7);
  EXPECT_TRUE(b->ConcenLoad);
  EXPECT_NEAR(b->SpanDefLLSpan.value, 26.667f, 0.01);
  EXPECT_NEAR(b->SpanDefAll.value, 26.667f, 0.01);
  EXPECT_NEAR(b->SpanDefAll.pos, 2, 1e-5);
  EXPECT_EQ(b->SpanDefDead.value, 0.0f);
  EXPECT_NEAR(b->React(1, kLive, eqNoFactor), 10, 1e-5);
  EXPECT_EQ(b->React(1, kDead, eqNoFactor), 0.0f);
}

// Part UDL 12 kN/m over 1..3 on 6 m.
//   R1 = 16, R2 = 8. Zero shear at 1 + 16/12 = 2.3333: M = 16*2.3333 - 12*1.3333^2/2
//   = 26.667. Sampled every 0.05 m, refined to 0.01 m: M(2.33) = 37.28 - 6*1.33^2 = 26.6666,
//   M(2.34) = 37.44 - 6*1.34^2 = 26.6664, M(2.32) = 37.12 - 6*1.32^2 = 26.6656: 2.33.
TEST_F(BeamStaticsTest, PartUdlMaximumIsRefinedToTheCentimetre) {
  auto b = MakeBeam(6);
  b->Add('R', 'D', "12", "1", "", "3");
  b->RedoAll();
  EXPECT_NEAR(b->React(1, kAll, eqNoFactor), 16, 1e-4);
  EXPECT_NEAR(b->React(2, kAll, eqNoFactor), 8, 1e-4);
  EXPECT_NEAR(b->MaxBMspan[loMax].value, 26.6666f, 1e-3);
  EXPECT_NEAR(b->MaxBMspan[loMax].pos, 2.33f, 1e-4);
  EXPECT_NEAR(b->MaxSFspan[loMax].value, 16, 1e-3);
}

// Triangular load 0 to 9 kN/m over the 6 m span.
//   R1 = W/3 = 9, R2 = 18. M max = wL^2/(9*sqrt 3) = 9*36/15.588 = 20.785 at L/sqrt 3
//   = 3.4641, refined to 3.46. Deflection y = w x (7L^4 - 10L^2x^2 + 3x^4)/(360 L EI), largest
//   at x = 0.5193 L = 3.116 m: 0.0065222 w L^4 = 76.08, at the nearest station 3.10 m
//   (62 x 0.05).
TEST_F(BeamStaticsTest, TriangularLoad) {
  auto b = MakeBeam(6);
  b->Add('V', 'D', "0", "0", "9", "6");
  b->RedoAll();
  EXPECT_NEAR(b->React(1, kAll, eqNoFactor), 9, 1e-4);
  EXPECT_NEAR(b->React(2, kAll, eqNoFactor), 18, 1e-4);
  EXPECT_NEAR(b->MaxBMspan[loMax].value, 20.785f, 1e-3);
  EXPECT_NEAR(b->MaxBMspan[loMax].pos, 3.46f, 1e-4);
  EXPECT_NEAR(b->MaxSFspan[loMax].value, -18, 1e-3);
  EXPECT_NEAR(b->SpanDefAll.value, 76.08f, 0.05);
  EXPECT_NEAR(b->SpanDefAll.pos, 3.10f, 1e-4);
}

// A point load off centre: P = 30 kN at a = 1.5 on 6 m (b = 4.5). The largest deflection
// lies in the longer part, where the slope is zero: measured from R2,
// x' = sqrt((L^2 - a^2)/3) = sqrt(33.75/3) = 3.3541, so x = 2.6459 from R1, nearest station
// 2.65 (53 x 0.05). Value P a (L^2 - a^2)^1.5 / (9 sqrt(3) L)
// = 30*1.5*33.75^1.5/(9*1.73205*6) = 45*196.07/93.531 = 94.33.
TEST_F(BeamStaticsTest, OffCentrePointLoadDeflectionAtZeroSlope) {
  auto b = MakeBeam(6);
  b->Add('P', 'D', "30", "1.5");
  b->RedoAll();
  EXPECT_NEAR(b->SpanDefAll.pos, 2.65f, 1e-4);
  EXPECT_NEAR(b->SpanDefAll.value, 94.33f, 0.05);
  // M = P a b / L = 30*1.5*4.5/6 = 33.75 at the load.
  EXPECT_NEAR(b->MaxBMspan[loMax].value, 33.75f, 1e-3);
  EXPECT_NEAR(b->MaxBMspan[loMax].pos, 1.5f, 1e-4);
  // Shear 30*4.5/6 = 22.5 left of the load.
  EXPECT_NEAR(b->MaxSFspan[loMax].value, 22.5f, 1e-3);
}

// Span 4 with a point load 10 kN at -1 (left cantilever) and a part UDL 6 kN/m on the right
// cantilever 4..6 (total mode).
//   Shares: P: R2 = 10*(-1)/4 = -2.5, R1 = 12.5; UDL: W = 12 at 5, R2 = 15, R1 = -3.
//   R1 = 9.5, R2 = 12.5 (sum 22). M(R1) = -10, M(R2) = -6*2^2/2 = -12; the span moment is
//   linear between them, so the span maximum is -12 at 4.00.
//   Left cantilever: moment seed -10 at 0 and shear -10; right: moment -12 at 4, shear
//   just beyond R2 = 12 - 6*0.00001 = 11.99994.
TEST_F(BeamStaticsTest, LoadsOnEachCantilever) {
  auto b = MakeBeam(4);
  b->Add('P', 'D', "10", "-1");
  b->Add('R', 'D', "6", "4", "", "6");
  b->RedoAll();
  EXPECT_TRUE(b->IsR1Cant);
  EXPECT_TRUE(b->IsR2Cant);
  EXPECT_FLOAT_EQ(b->R1CantLen(), 1);
  EXPECT_FLOAT_EQ(b->R2CantLen(), 2);
  EXPECT_NEAR(b->React(1, kAll, eqNoFactor), 9.5f, 1e-4);
  EXPECT_NEAR(b->React(2, kAll, eqNoFactor), 12.5f, 1e-4);
  EXPECT_NEAR(b->MaxBMcantR1[loMax].value, -10, 1e-3);
  EXPECT_EQ(b->MaxBMcantR1[loMax].pos, 0.0f);
  EXPECT_NEAR(b->MaxSFcantR1[loMax].value, -10, 1e-3);
  EXPECT_NEAR(b->MaxBMcantR2[loMax].value, -12, 1e-3);
  EXPECT_EQ(b->MaxBMcantR2[loMax].pos, 4.0f);
  EXPECT_NEAR(b->MaxSFcantR2[loMax].value, 11.99994f, 1e-4);
  EXPECT_NEAR(b->MaxBMspan[loMax].value, -12, 1e-3);
  EXPECT_NEAR(b->MaxBMspan[loMax].pos, 4, 1e-4);
  // The loads are sorted U, R, V, P.
  EXPECT_EQ(b->Loads[0]->Typ, aRL);
  EXPECT_EQ(b->Loads[1]->Typ, aPL);
  EXPECT_EQ(b->First.pl, 1);
  EXPECT_EQ(b->Last.pl, 1);
  EXPECT_EQ(b->First.rl, 0);
  EXPECT_EQ(b->Last.udl, -1);
}

// No span, a point load 5 kN at 2 m: a plain cantilever fixed at R1.
//   IsBeam false, right overhang 2. The moment at the root is -5*2 = -10, the shear 5.
//   The span maxima keep their support seeds: moment at 0 = -10, shear at 0.00001 = 5.
TEST_F(BeamStaticsTest, PlainCantilever) {
  auto b = MakeBeam(0);
  b->Add('P', 'D', "5", "2");
  b->RedoAll();
  EXPECT_FALSE(b->IsBeam);
  EXPECT_TRUE(b->IsR2Cant);
  EXPECT_FALSE(b->IsR1Cant);
  EXPECT_FLOAT_EQ(b->R2CantLen(), 2);
  EXPECT_NEAR(b->MaxBMcantR2[loMax].value, -10, 1e-3);
  EXPECT_NEAR(b->MaxSFcantR2[loMax].value, 5, 1e-4);
  EXPECT_NEAR(b->MaxBMspan[loMax].value, -10, 1e-3);
  EXPECT_EQ(b->MaxBMspan[loMax].pos, 0.0f);
  EXPECT_NEAR(b->MaxSFspan[loMax].value, 5, 1e-4);
  EXPECT_NEAR(b->React(1, kAll, eqNoFactor), 5, 1e-5);
  EXPECT_EQ(b->React(2, kAll, eqNoFactor), 0.0f);
}

TEST_F(BeamStaticsTest, CantileverLengthsFromTheLoads) {
  auto b = MakeBeam(5);
  b->Add('R', 'D', "1", "-1.5", "", "2");
  b->Add('P', 'D', "1", "5.5");
  b->RedoAll();
  EXPECT_FLOAT_EQ(b->R1CantLen(), 1.5f);
  EXPECT_FLOAT_EQ(b->R2CantLen(), 0.5f);
  EXPECT_TRUE(b->IsR1Cant);
  EXPECT_TRUE(b->IsR2Cant);

  auto c = MakeBeam(5);
  c->Add('P', 'D', "1", "5.00005");
  c->RedoAll();
  EXPECT_FALSE(c->IsR2Cant);
  EXPECT_TRUE(c->IsBeam);
}

// Dead + live on a 6 m span with a 2 m right cantilever:
//   dead UDL 2 kN/m on the span, dead part UDL 2 kN/m on 6..8,
//   live UDL 4 kN/m on the span, live part UDL 5 kN/m on 6..8.
// Patterns (span w, cantilever w): loSpanOnly (6, 2), loCantOnly (2, 7), loAll (6, 7).
//   Cantilever load W = 2c at 7 gives R1 share -2c*7/6 + 2c = -c/3*... : for c kN/m,
//   W = 2c, R2 share 2c*7/6, R1 share 2c - 2c*7/6 = -c/3.
//   loSpanOnly: R1 = 18 - 2/3 = 17.3333, M max = R1^2/(2w) = 17.3333^2/12 = 25.037 at
//   R1/w = 2.889, refined to 2.89; M(R2) = -2*4/2 = -4.
//   loCantOnly: R1 = 6 - 7/3 = 3.6667, sagging max 3.6667^2/4 = 3.3611, but the hogging
//   moment at R2, -7*4/2 = -14, is larger in absolute value: -14 at 6.00.
//   loAll: R1 = 18 - 7/3 = 15.6667, M max = 15.6667^2/12 = 20.454; M(R2) = -14.
//   Envelope span moment: loSpanOnly wins, 25.037 at 2.89.
//   Envelope cantilever moment: loAll -14 at 6; loCantOnly -14 is not strictly larger.
//   Span shear loAll: V(6-) = 15.6667 - 36 = -20.3333 (larger than 15.6667 at R1);
//   loSpanOnly -18.6667, loCantOnly 3.6667 - 12 = -8.3333: the envelope stays the signed
//   loAll value.
TEST_F(BeamStaticsTest, DeadAndLivePatternsAndEnvelope) {
  auto b = RightCantileverDeadLiveBeam();
  EXPECT_NEAR(b->MaxBMspan[loSpanOnly].value, 25.037f, 1e-3);
  EXPECT_NEAR(b->MaxBMspan[loSpanOnly].pos, 2.89f, 1e-4);
  EXPECT_NEAR(b->MaxBMspan[loCantOnly].value, -14, 1e-3);
  EXPECT_NEAR(b->MaxBMspan[loCantOnly].pos, 6, 1e-4);
  EXPECT_NEAR(b->MaxBMspan[loAll].value, 20.454f, 1e-3);
  EXPECT_NEAR(b->MaxBMspan[loMax].value, 25.037f, 1e-3);
  EXPECT_NEAR(b->MaxBMspan[loMax].pos, 2.89f, 1e-4);

  EXPECT_NEAR(b->MaxBMcantR2[loSpanOnly].value, -4, 1e-3);
  EXPECT_NEAR(b->MaxBMcantR2[loCantOnly].value, -14, 1e-3);
  EXPECT_NEAR(b->MaxBMcantR2[loMax].value, -14, 1e-3);
  EXPECT_EQ(b->MaxBMcantR2[loMax].pos, 6.0f);

  EXPECT_NEAR(b->MaxSFspan[loAll].value, -20.3333f, 1e-3);
  EXPECT_NEAR(b->MaxSFspan[loSpanOnly].value, -18.6667f, 1e-3);
  EXPECT_NEAR(b->MaxSFspan[loCantOnly].value, -8.3333f, 1e-3);
  EXPECT_NEAR(b->MaxSFspan[loMax].value, -20.3333f, 1e-3);

  // Reactions: all loads R1 = 15.6667, R2 = 50 - 15.6667 = 34.3333. Live only:
  // 12 + (5*2 - 10*7/6) = 10.3333. With live loads on the span only: dead 6 - 2/3 plus
  // live span 12 = 17.3333 (the loSpanOnly R1).
  EXPECT_NEAR(b->React(1, kAll, eqNoFactor), 15.6667f, 1e-3);
  EXPECT_NEAR(b->React(2, kAll, eqNoFactor), 34.3333f, 1e-3);
  EXPECT_NEAR(b->React(1, kLive, eqNoFactor), 10.3333f, 1e-3);
  EXPECT_NEAR(b->ReactLLSpanOnly(1, TWhichLoads{duDead, duLive}, eqNoFactor), 17.3333f, 1e-3);
  EXPECT_NEAR(b->ReactLLSpanOnly(2, kLive, eqNoFactor), 12, 1e-3);
}

// When a pattern's shear wins the envelope, its absolute value is taken over.
// Dead + live, 6 m span with a 2 m left cantilever: dead UDL 1 kN/m on the span, live point
// load 30 kN at -2 (cantilever only) and live point load 30 kN at 5.5.
//   loCantOnly (dead + cantilever live): R1 = 3 + 30*8/6 = 43, V(0+) = 43 - 30 = 13;
//   R2 = 3 - 10 = -7, V(6-) = 13 - 6 = 7. Largest |V| on the span 13.
//   loSpanOnly (dead + 5.5 m load): R1 = 3 + 2.5 = 5.5, R2 = 3 + 27.5 = 30.5,
//   V(6-) = -30.5: largest |V| 30.5 at 5.99999 (and just right of the point load -30.5).
//   loAll: R1 = 3 + 40 + 2.5 = 45.5, V(0+) = 15.5, V(6-) = 15.5 - 6 - 30 = -20.5.
//   Envelope: loAll -20.5, then loSpanOnly |-30.5| is larger: +30.5 taken over.
TEST_F(BeamStaticsTest, EnvelopeSpanShearTakesTheAbsoluteValueOfAWinningPattern) {
  SetMode(leDeadLive);
  auto b = MakeBeam(6);
  b->Add('U', 'D', "1");
  b->Add('P', 'L', "30", "-2");
  b->Add('P', 'L', "30", "5.5");
  b->RedoAll();
  EXPECT_NEAR(b->MaxSFspan[loAll].value, -20.5f, 1e-3);
  EXPECT_NEAR(b->MaxSFspan[loSpanOnly].value, -30.5f, 1e-3);
  EXPECT_NEAR(b->MaxSFspan[loMax].value, 30.5f, 1e-3);
  EXPECT_NEAR(b->MaxSFspanU[loMax].value, 30.5f, 1e-3);
  // The left cantilever: moment -60 at R1 in the patterns with cantilever live load.
  EXPECT_NEAR(b->MaxBMcantR1[loMax].value, -60, 1e-3);
}

TEST_F(BeamStaticsTest, UnknownLoadTypesAreRemoved) {
  auto b = MakeBeam(4);
  b->Add('U', 'D', "1");
  b->Add('-', 'D', "");
  b->Add('Q', 'D', "3");
  b->RedoAll();
  ASSERT_EQ(b->Loads.size(), 1u);
  EXPECT_EQ(b->Count.udl, 1);
}

TEST_F(BeamStaticsTest, OtherReactionNumbersOnlyShowAMessage) {
  auto b = MakeBeam(4);
  b->Add('U', 'D', "1");
  b->RedoAll();
  messages_.Clear();
  EXPECT_EQ(b->React(3, kAll, eqNoFactor), 0.0f);
  ASSERT_EQ(messages_.Dialogs().size(), 1u);
  EXPECT_EQ(messages_.Dialogs()[0].message, "1 ? React3");
  EXPECT_EQ(b->ReactLLSpanOnly(0, kAll, eqNoFactor), 0.0f);
  EXPECT_EQ(messages_.Dialogs()[1].message, "1 ? ReactLLSpanOnly0");
}

TEST_F(BeamStaticsTest, ReadingAnEditedBeamAnalysesItFirst) {
  auto b = MakeBeam(4);
  b->Add('U', 'D', "3");
  EXPECT_TRUE(b->Edited());
  EXPECT_NEAR(b->React(1, kAll, eqNoFactor), 6, 1e-5);
  EXPECT_FALSE(b->Edited());
  b->SetSpan(6);  // the loads follow the span
  EXPECT_NEAR(b->React(1, kAll, eqNoFactor), 9, 1e-5);
}

TEST_F(BeamStaticsTest, FactoredTotalLoadsAreNotCounted) {
  auto b = MakeBeam(4);
  b->Add('U', 'D', "3");
  EXPECT_EQ(b->React(1, kAll, eqFactored), 0.0f);
  EXPECT_NEAR(b->React(1, kAll, eqNoFactor), 6, 1e-5);
}

TEST_F(BeamStaticsTest, InvalidReferenceReportedWithTheBeamAndLoadNumber) {
  auto b = MakeBeam(4);
  b->Location = "Ground floor";
  b->Add('U', 'D', "1");
  b->Add('U', 'D', "#2R1");  // a UDL may not carry a reference
  b->RedoAll();
  ASSERT_EQ(messages_.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages_.TaskBoxes()[0].instruction, "B/F load error");
  EXPECT_EQ(messages_.TaskBoxes()[0].content, "Beam: Ground floor, Load 2 invalid load expression ");
  EXPECT_EQ(messages_.TaskBoxes()[0].footer, "?#2R1");
  EXPECT_NEAR(b->React(1, kAll, eqNoFactor), 2, 1e-5);
}

// ---- Own weight and the design hand-over ----

// A section of 40 kg/m weighs 40*9.81/1000 = 0.3924 kN/m: the own weight rises to the next
// 0.05 kN/m, Ceil(20*0.3924)/20 = 8/20 = 0.4, and stays there for a lighter section.
TEST_F(BeamStaticsTest, OwnWeightSettles) {
  auto b = MakeBeam(5);
  b->AutoOW = true;
  FakeSteel* stl = b->AttachSteel();
  stl->kgm = 40;
  b->Add('U', 'D', "10");
  b->RedoAll();
  ASSERT_EQ(b->Loads.size(), 2u);
  EXPECT_EQ(b->Loads[0]->Typed().LdName, "o.w.");
  EXPECT_EQ(b->Loads[0]->Typed().Ld1XP, "0.4");
  EXPECT_TRUE(b->Edited());  // the raised weight asks for another run
  // The second run takes the new weight and settles: R1 = (10 + 0.4)*5/2 = 26.
  EXPECT_NEAR(b->React(1, kAll, eqNoFactor), 26, 1e-4);
  EXPECT_FALSE(b->Edited());
  b->RedoAll();
  EXPECT_FALSE(b->Edited());
  stl->kgm = 30;
  b->SetEdited(true);
  b->RedoAll();
  EXPECT_FALSE(b->Edited());
  EXPECT_EQ(b->Loads[0]->Typed().Ld1XP, "0.4");
  ASSERT_EQ(b->Loads.size(), 2u);
}

// With loads beyond the supports the own weight becomes a part UDL over the loaded length.
TEST_F(BeamStaticsTest, OwnWeightCoversTheCantilevers) {
  auto b = MakeBeam(5);
  b->AutoOW = true;
  FakeSteel* stl = b->AttachSteel();
  stl->kgm = 20;  // 0.1962 kN/m: 0.2
  b->Add('P', 'D', "10", "-1.5");
  b->Add('P', 'D', "10", "6");
  for (int run = 0; run < 4 && (run == 0 || b->Edited()); ++run) b->RedoAll();
  EXPECT_FALSE(b->Edited());
  const BmDataRec& ow = b->Loads[0]->Typed();
  EXPECT_EQ(ow.TypChar, 'R');
  EXPECT_EQ(ow.FromXP, "-1.5");
  EXPECT_EQ(ow.ThruXP, "6.0");
  EXPECT_EQ(ow.Ld1XP, "0.2");
  // Own weight W = 0.2*7.5 = 1.5 at 2.25: R1 = 1.5*2.75/5 = 0.825. Point load at -1.5:
  // R1 = 10*6.5/5 = 13; at 6: R1 = 10*(5 - 6)/5 = -2. R1 = 11.825.
  EXPECT_NEAR(b->React(1, kAll, eqNoFactor), 11.825f, 1e-4);
}

TEST_F(BeamStaticsTest, LoadsOnlyBeamGetsNoOwnWeight) {
  auto b = std::make_unique<TestBeam>(1, LoadsOnly);
  b->SetDeadLive(false);
  b->SetSpan(4);
  b->AutoOW = true;
  b->Add('U', 'D', "1");
  b->RedoAll();
  EXPECT_EQ(b->Loads.size(), 1u);
}

// The steel design is marked edited, and refreshed, only when a copied maximum differs.
TEST_F(BeamStaticsTest, SteelIsCheckedAgainOnlyWhenItsMaximaChange) {
  auto b = MakeBeam(6);
  FakeSteel* stl = b->AttachSteel();
  b->Add('U', 'D', "10");
  b->RedoAll();
  EXPECT_EQ(stl->refreshes, 1);
  // The design copies the envelope as it checks.
  stl->BMSpan = b->MaxBMspan[loMax].value;
  stl->SFSpan = b->MaxSFspan[loMax].value;
  b->RedoAll();
  EXPECT_EQ(stl->refreshes, 1);
  b->Loads[0]->SetLd1XP("12");
  b->RedoAll();
  EXPECT_EQ(stl->refreshes, 2);
}

// The timber design takes the largest magnitude of moment and shear over the span and the
// cantilevers; its copies are compared with that same quantity, so an unchanged envelope
// does not mark it edited, whichever segment governs.
TEST_F(BeamStaticsTest, TimberIsCheckedAgainOnlyWhenItsDesignActionsChange) {
  auto b = MakeBeam(6);
  FakeTimber* tim = b->AttachTimber();
  b->Add('U', 'D', "10");
  b->RedoAll();  // copies 0 against M = 10 x 36 / 8 = 45 kNm, V = 30 kN
  EXPECT_EQ(tim->refreshes, 1);
  tim->MaxBM = 45.0f;
  tim->MaxSF = 30.0f;
  tim->MaxBMOnSpan = tim->MaxSFOnSpan = true;
  b->RedoAll();
  EXPECT_EQ(tim->refreshes, 1);
  // The flags of where the maxima lie do not change what is compared.
  tim->MaxBMOnSpan = tim->MaxSFOnSpan = false;
  b->RedoAll();
  EXPECT_EQ(tim->refreshes, 1);
  b->Loads[0]->SetLd1XP("12");
  b->RedoAll();
  EXPECT_EQ(tim->refreshes, 2);
}

}  // namespace
