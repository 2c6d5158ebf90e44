// Deflections the timber design takes from the beam analysis: a lone cantilever, the live
// load pattern that governs a span beside a cantilever, and the verdict rule at 100 %.
#include "TimberBeamFixture.h"
#include "core/text/CheckedMath.h"
#include "timber/TimberFactors.h"

using namespace timbertest;

// A lone cantilever: no span, 1.5 m long, 2 kN at the tip; C24 single member 75 x 200.
//   Root moment 2 x 1.5 = 3 kNm, shear 2 kN; Z = 75 x 200^2/6000 = 500 cm3, I = 5000 cm4;
//   fbc = 3000/500 = 6.00; Pbc = 7.5 x (300/200)^0.11 = 7.842 (76 %);
//   Av = 2 x 3000/(2 x 75 x 200) = 0.20; tip deflection P c^3/(3 EI):
//   2 x 1.5^3/3 = 2.25 kNm3, x 1e8/(5000 x 7200) = 6.25 mm = 0.0042 c; limit 0.006 x 1500 = 9.
TEST_F(TimberBeamTest, LoneCantileverChecksTheTipOnly) {
  MakeBeam(0.0f, {{'P', 'T', "2", "1.5", "", ""}}, {"75", "200", "C24", 1});
  ASSERT_FALSE(beam_->IsBeam);
  ASSERT_TRUE(beam_->IsR2Cant);
  TFlitchBeam& t = Design();
  SCOPED_TRACE(Joined(t.PrintLines));
  EXPECT_NEAR(t.MaxBM, 3.0, 1e-4);
  EXPECT_FALSE(t.MaxBMOnSpan);
  EXPECT_FALSE(t.MaxSFOnSpan);
  EXPECT_NEAR(t.fbc, 6.0, 1e-3);
  EXPECT_NEAR(t.Pbc, 7.842, 1e-3);
  EXPECT_NEAR(t.Av, 0.20, 1e-4);
  EXPECT_NEAR(QA(t.QALines, "Timber cant def"), 6.25, 0.02);
  EXPECT_TRUE(t.MemberOK());
  EXPECT_FALSE(HasLine(t.PrintLines, "<e>Deflection"));
  EXPECT_TRUE(HasLine(t.PrintLines, "<I>(at root of cantilever)"));
  EXPECT_TRUE(HasLine(t.DispLines, "RH cantilever deflection  = 6.25 mm  (0.0042 L) OK"));
  bool spanLine = false;
  for (const std::string& l : t.QALines) spanLine = spanLine || l.rfind("Timber span", 0) == 0;
  EXPECT_FALSE(spanLine);
}

// The same cantilever with a 14 kN tip load fails its tip deflection:
//   14 x 1.5^3/3 = 15.75 kNm3 -> 15.75e8/(5000 x 7200) = 43.75 mm > 9 mm; bending
//   21000/500 = 42 > 7.84; shear 14 x 3000/(2 x 75 x 200) = 1.40 > 0.71.
TEST_F(TimberBeamTest, LoneCantileverFailsInBendingAndTipDeflection) {
  MakeBeam(0.0f, {{'P', 'T', "14", "1.5", "", ""}}, {"75", "200", "C24", 1});
  TFlitchBeam& t = Design();
  EXPECT_EQ(t.FailModes, (TFailModes{fmBending, fmShear, fmCantDef}));
  EXPECT_EQ(t.FailMsg(), "Member fails in bending, shear and deflection (cantilever)");
  EXPECT_TRUE(HasLine(t.DispLines, "<e>Member fails in bending, shear and deflection (cantilever)"));
  EXPECT_EQ(t.GetCaption().rfind("!!! 1: TIMBER CHECK", 0), 0u);
}

// Dead and live loads with a LEFT cantilever only: span 4 m, dead 1 kN/m and live 2.5 kN/m
// on the span, live 6 kN at the tip of a 1 m left cantilever. C24 single 75 x 300:
// I = 75 x 300^3/12 = 16875 cm4, E 7200, EI = 1215 kNm2.
//   Live on the span only: w = 3.5 over a simple span: 5 x 3.5 x 4^4/384 = 11.667 kNm3
//   -> 9.602 mm; M0 = 3.5 x 16/8 = 7 kNm -> shear 1.92e7 x 7/(75 x 300 x 7200) = 0.830 mm;
//   total 10.43 mm (limit 12).
//   Live everywhere: the tip load's 6 kNm at R1 lifts the span by 6 x 16/16 = 6 kNm3 at
//   mid-span, 5.667 kNm3 -> 4.66 mm, M0 = 7 - 3 = 4 -> 0.47: total 5.14 mm.
// So the span-only pattern governs, although the cantilever is on the left.
TEST_F(TimberBeamTest, SpanDeflectionTakesTheWorstPatternBesideALeftCantilever) {
  MakeBeam(4.0f,
           {{'U', 'D', "1", "", "", ""}, {'U', 'L', "2.5", "", "", ""}, {'P', 'L', "6", "-1", "", ""}},
           {"75", "300", "C24", 1}, true);
  ASSERT_TRUE(beam_->IsR1Cant);
  ASSERT_FALSE(beam_->IsR2Cant);
  TFlitchBeam& t = Design();
  SCOPED_TRACE(Joined(t.PrintLines));
  EXPECT_NEAR(QA(t.QALines, "Timber span def"), 10.43, 0.05);
  EXPECT_NEAR(t.ShearDef(), 0.830, 0.002);
  bool patternLine = false;
  for (const std::string& l : t.PrintLines) patternLine = patternLine || l.rfind("Bending deflection (LL on span only) = ", 0) == 0;
  EXPECT_TRUE(patternLine);
  EXPECT_FALSE(t.FailModes.Has(fmDeflection));
}

// A timber check's verdict is the one verdict of every member, by the size of what it checks
// (an upward deflection of 12.0 mm against a 10.0 mm limit fails), and 0/0 is the invalid
// operation the guarded section reports.
TEST(TimberCheckVerdict, SizeCountsAndNothingAgainstNothingIsAnInvalidOperation) {
  EXPECT_EQ(TimberVerdict(-12.0, 10.0, 99), TCheckVerdict::Fail);
  EXPECT_EQ(TimberVerdict(-9.95, 10.0, 90), TCheckVerdict::Flag);
  try {
    TimberVerdict(0.0, 0.0, 99);
    ADD_FAILURE() << "0/0 passed";
  } catch (const EMathError& e) {
    EXPECT_STREQ(e.what(), "Invalid floating point operation");
  }
}

// A typed span limit in mm: the C24 47 x 200 member of the check table deflects 7.49 mm in
// total (7.01 bending + 0.48 shear). A 7.6 mm limit passes at 98.6 % (flagged above 90 %),
// a 7.4 mm limit fails; both lines name the user's limit.
TEST_F(TimberBeamTest, TypedSpanLimitInMillimetres) {
  struct Row {
    const char* limit;
    bool fails;
    std::string tail;
  } rows[] = {{"7.6mm", false, "<= 7.6mm OK   <n>User-defined deflection limit"},
              {"7.4mm", true, "> 7.4mm <e>FAIL<->   <n>User-defined deflection limit"}};
  for (const Row& r : rows) {
    MakeBeam(3.0f, {{'U', 'T', "1.5", "", "", ""}}, {"47", "200", "C24", 1});
    Tim().Data->SpanMaxDefXP = r.limit;
    Tim().Data->FlagIf = 90;
    TFlitchBeam& t = Design();
    SCOPED_TRACE(Joined(t.PrintLines));
    EXPECT_EQ(t.FailModes.Has(fmDeflection), r.fails);
    EXPECT_EQ(t.FlagModes.Has(fmDeflection), !r.fails);
    EXPECT_TRUE(HasLine(t.PrintLines, "Total deflection = 7.01 + 0.48 = 7.49 mm (0.0025 L)  " + r.tail));
  }
}

// The beam hands its analysis to the design again after every change; an analysis that
// leaves the design's moment and shear as they were does not mark it for designing again,
// also where a cantilever root governs. Span 3 m with 1 kN/m and a 1.5 m right cantilever
// carrying 4 kN at its tip: the moment over R2 is 4 x 1.5 = 6 kNm, larger than anything
// within the span (mid-span 1 x 9/8 - 6/2 = -1.875 kNm); the shear next to R2 is 4 kN on
// the cantilever and 1.5 + 6/3 = 3.5 kN in the span.
TEST_F(TimberBeamTest, UnchangedAnalysisLeavesTheDesignAlone) {
  MakeBeam(3.0f, {{'U', 'T', "1.0", "", "", ""}, {'P', 'T', "4", "4.5", "", ""}}, {"75", "225", "C24", 1});
  TFlitchBeam& t = Design();
  EXPECT_NEAR(t.MaxBM, 6.0, 0.01);
  EXPECT_NEAR(t.MaxSF, 4.0, 0.01);
  EXPECT_FALSE(t.Edited());
  beam_->RedoAll();
  EXPECT_FALSE(t.Edited());
  beam_->Loads[1]->SetLd1XP("5");
  beam_->RedoAll();
  EXPECT_TRUE(t.Edited());
}
