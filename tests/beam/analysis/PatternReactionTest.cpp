// The largest and smallest reactions over every arrangement of the live loads (MaxReact,
// MinReact) and the split of a load's reaction shares at the supports (TLoad::PartShares).
// A live load on one cantilever lifts the far support, so the largest reaction there has
// live load on the span and the near cantilever only; neither React (all loads) nor
// ReactLLSpanOnly is that arrangement. Every expected value is worked by hand beside it.
#include <gtest/gtest.h>

#include <algorithm>

#include "AnalysedBeam.h"

namespace {

using PatternReaction = AnalysedBeamTest;

// Dead + live, span 5, left cantilever 1.5, right cantilever 1 (the pattern-loading case):
//   dead: UDL 2 on the span, part UDL 2 on -1.5..0 and 5..6: R1 8.25, R2 6.75;
//   live: UDL 6 on the span: 15 and 15; P 20 at -1.5: R2 = 20*(-1.5)/5 = -6, R1 = 26;
//   P 4 at 6: R2 = 4*6/5 = 4.8, R1 = 4 - 4.8 = -0.8.
// React (all loads): R1 48.45, R2 20.55; ReactLLSpanOnly: R1 23.25, R2 21.75.
// Largest: R1 = 8.25 + 15 + 26 = 49.25 (live on the span and the left cantilever);
//          R2 = 6.75 + 15 + 4.8 = 26.55 (live on the span and the right cantilever).
// Smallest: R1 = 8.25 - 0.8 = 7.45; R2 = 6.75 - 6 = 0.75.
// Live alone: largest R1 15 + 26 = 41, R2 15 + 4.8 = 19.8; smallest R1 -0.8, R2 -6.
// Dead alone: 8.25 and 6.75 whichever way.
TEST_F(PatternReaction, LiveLoadOnOneCantileverAndTheSpan) {
  auto b = BothCantileversDeadLiveBeam();

  struct Expect {
    int support;
    TWhichLoads set;
    double max, min;
  };
  const Expect cases[] = {
      {1, kEvery, 49.25, 7.45},   {2, kEvery, 26.55, 0.75},    {1, kLiveOnly, 41.0, -0.8},
      {2, kLiveOnly, 19.8, -6.0}, {1, kDeadOnly, 8.25, 8.25}, {2, kDeadOnly, 6.75, 6.75},
  };
  for (const Expect& e : cases) {
    SCOPED_TRACE(e.support);
    EXPECT_NEAR(b->MaxReact(e.support, e.set, eqNoFactor), e.max, 1e-4);
    EXPECT_NEAR(b->MinReact(e.support, e.set, eqNoFactor), e.min, 1e-4);
  }
  // The reaction answer used so far, the larger of the two, falls short at both supports.
  EXPECT_NEAR(std::max(b->React(2, kEvery, eqNoFactor), b->ReactLLSpanOnly(2, kEvery, eqNoFactor)), 21.75, 1e-4);
  EXPECT_NEAR(std::max(b->React(1, kEvery, eqNoFactor), b->ReactLLSpanOnly(1, kEvery, eqNoFactor)), 48.45, 1e-4);
}

// Dead + live, span 5: dead UDL 1 (2.5 each), live part UDL 4 over -1..6, straddling both
// supports. Split at the supports:
//   -1..0: 4 kN at -0.5: R2 = 4*(-0.5)/5 = -0.4, R1 = 4.4;
//   0..5: 20 kN at 2.5: 10 and 10;
//   5..6: 4 kN at 5.5: R2 = 4*5.5/5 = 4.4, R1 = -0.4.
//   (Sum 14 and 14: the load's own shares, 28 at 2.5.)
// Largest R1 = 2.5 + 4.4 + 10 = 16.9 (React 16.5, ReactLLSpanOnly 12.5); smallest
// R1 = 2.5 - 0.4 = 2.1; R2 the same by symmetry.
TEST_F(PatternReaction, LoadStraddlingBothSupportsIsSplitAtThem) {
  auto b = MakeBeam(5, true);
  b->Add('U', 'D', "1");
  TLoad* live = b->Add('R', 'L', "4", "-1", "", "6");
  b->RedoAll();

  const auto parts = live->PartShares();
  const double expected[3][2] = {{4.4, -0.4}, {10.0, 10.0}, {-0.4, 4.4}};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(parts[static_cast<std::size_t>(k)].r1, expected[k][0], 1e-5);
    EXPECT_NEAR(parts[static_cast<std::size_t>(k)].r2, expected[k][1], 1e-5);
  }
  EXPECT_NEAR(b->React(1, kEvery, eqNoFactor), 16.5, 1e-4);
  EXPECT_NEAR(b->ReactLLSpanOnly(1, kEvery, eqNoFactor), 12.5, 1e-4);
  for (int support : {1, 2}) {
    SCOPED_TRACE(support);
    EXPECT_NEAR(b->MaxReact(support, kEvery, eqNoFactor), 16.9, 1e-4);
    EXPECT_NEAR(b->MinReact(support, kEvery, eqNoFactor), 2.1, 1e-4);
  }
}

// Dead + live, span 4: live varying load 0 kN/m at 0 rising to 6 kN/m at 6 (1 kN/m per m),
// straddling R2.
//   Whole: 18 kN at 2/3*6 = 4: R2 = 18*4/4 = 18, R1 = 0.
//   Span part 0..4 (0 to 4 kN/m): 8 kN at 2/3*4 = 2.6667: R2 = 21.333/4 = 5.3333, R1 = 2.6667.
//   Cantilever part 4..6 (4 to 6 kN/m): 10 kN, moment about R1
//   2*4/2*(4 + 2/3) + 2*6/2*(4 + 4/3) = 18.6667 + 32 = 50.6667: R2 = 12.6667, R1 = -2.6667.
//   (Parts sum to 18 and 0.)
// Largest R1 = 2.6667 (span only), smallest R1 = -2.6667 (cantilever only); R2 = 18 both
// largest (React) and, with no negative share, smallest 0 (load absent).
TEST_F(PatternReaction, VaryingLoadStraddlingR2) {
  auto b = MakeBeam(4, true);
  TLoad* live = b->Add('V', 'L', "0", "0", "6", "6");
  b->RedoAll();

  const auto parts = live->PartShares();
  EXPECT_NEAR(parts[0].r1, 0.0, 1e-6);
  EXPECT_NEAR(parts[0].r2, 0.0, 1e-6);
  EXPECT_NEAR(parts[1].r1, 2.6667, 1e-4);
  EXPECT_NEAR(parts[1].r2, 5.3333, 1e-4);
  EXPECT_NEAR(parts[2].r1, -2.6667, 1e-4);
  EXPECT_NEAR(parts[2].r2, 12.6667, 1e-4);
  EXPECT_NEAR(b->React(1, kEvery, eqNoFactor), 0.0, 1e-4);
  EXPECT_NEAR(b->React(2, kEvery, eqNoFactor), 18.0, 1e-4);
  EXPECT_NEAR(b->MaxReact(1, kEvery, eqNoFactor), 2.6667, 1e-4);
  EXPECT_NEAR(b->MinReact(1, kEvery, eqNoFactor), -2.6667, 1e-4);
  EXPECT_NEAR(b->MaxReact(2, kEvery, eqNoFactor), 18.0, 1e-4);
  EXPECT_NEAR(b->MinReact(2, kEvery, eqNoFactor), 0.0, 1e-4);
}

// Without cantilevers every live share pushes down and the largest reaction is React.
// Dead + live, span 6: dead UDL 2 (6 and 6), live UDL 5 (15 and 15), live P 12 at 2
// (R2 = 12*2/6 = 4, R1 = 8): R1 = 6 + 15 + 8 = 29, R2 = 6 + 15 + 4 = 25; smallest: the
// dead 6 and 6.
TEST_F(PatternReaction, NoCantileverGivesReact) {
  auto b = MakeBeam(6, true);
  b->Add('U', 'D', "2");
  b->Add('U', 'L', "5");
  b->Add('P', 'L', "12", "2");
  b->RedoAll();

  EXPECT_NEAR(b->React(1, kEvery, eqNoFactor), 29.0, 1e-4);
  EXPECT_NEAR(b->React(2, kEvery, eqNoFactor), 25.0, 1e-4);
  EXPECT_NEAR(b->MaxReact(1, kEvery, eqNoFactor), 29.0, 1e-4);
  EXPECT_NEAR(b->MaxReact(2, kEvery, eqNoFactor), 25.0, 1e-4);
  EXPECT_NEAR(b->MaxReact(1, kLiveOnly, eqNoFactor), 23.0, 1e-4);
  EXPECT_NEAR(b->MinReact(1, kEvery, eqNoFactor), 6.0, 1e-4);
  EXPECT_NEAR(b->MinReact(2, kEvery, eqNoFactor), 6.0, 1e-4);
}

// Total mode: every load is always applied, so both give React. Span 6, part UDL 4 over
// -1.5..8 (38 kN at 3.25), P 10 at -1.5, P 20 at 2, P 12 at 8:
//   R2 = (123.5 - 15 + 40 + 96)/6 = 40.75, R1 = 80 - 40.75 = 39.25.
TEST_F(PatternReaction, TotalModeGivesReact) {
  auto b = BothCantileversTotalBeam();

  EXPECT_NEAR(b->MaxReact(1, kEvery, eqNoFactor), 39.25, 1e-4);
  EXPECT_NEAR(b->MinReact(1, kEvery, eqNoFactor), 39.25, 1e-4);
  EXPECT_NEAR(b->MaxReact(2, kEvery, eqNoFactor), 40.75, 1e-4);
  EXPECT_NEAR(b->MinReact(2, kEvery, eqNoFactor), 40.75, 1e-4);
}

// An edited beam is analysed before it answers; a support number other than 1 or 2 shows
// the message and gives 0.
TEST_F(PatternReaction, EditedBeamAndBadSupportNumber) {
  auto b = MakeBeam(5, true);
  b->Add('U', 'D', "2");  // 5 and 5
  b->Add('P', 'L', "10", "-1");  // R2 = -2, R1 = 12
  EXPECT_NEAR(b->MaxReact(1, kEvery, eqNoFactor), 17.0, 1e-4);
  EXPECT_NEAR(b->MinReact(2, kEvery, eqNoFactor), 3.0, 1e-4);

  EXPECT_EQ(b->MaxReact(3, kEvery, eqNoFactor), 0.0f);
  EXPECT_EQ(b->MinReact(0, kEvery, eqNoFactor), 0.0f);
  ASSERT_EQ(messages_.Dialogs().size(), 2u);
  EXPECT_EQ(messages_.Dialogs()[0].message, "1 ? MaxReact3");
  EXPECT_EQ(messages_.Dialogs()[1].message, "1 ? MinReact0");
}

}  // namespace
