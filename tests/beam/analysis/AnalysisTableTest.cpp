// The analysis table of a section: layout by mode and shape, values and their decimals.
#include <gtest/gtest.h>

#include <cstdlib>

#include "../TableRow.h"
#include "BeamFixtures.h"

namespace {

using AnalysisTableTest = BeamTest;

// Z = 100 cm3, shear area 1000 mm2, EI = 1000 kNm2.
const ABlock kBlock{100.0f, 1000.0f, 1000.0f, false};

struct DecimalsCase {
  float x;
  int decimals;
};

TEST(TableDecimalsTest, Bands) {
  const DecimalsCase cases[] = {{0, 3},     {10, 3},   {10.01f, 2}, {12, 2},   {-12, 2},  {100, 2},
                                {100.5f, 1}, {150, 1}, {1000, 1},   {1000.5f, 0}, {-2000, 0}};
  for (const DecimalsCase& c : cases) EXPECT_EQ(TableDecimals(c.x), c.decimals) << c.x;
}

// Simply supported 6 m, UDL 10 kN/m, total mode.
//   Decimals: end shear 30 kN -> 2; shear stress 1000*30/1000 = 30 -> 2; mid moment 45 -> 2;
//   bending stress 1000*45/100 = 450 -> 1.
//   Row 0: M 0, V 30, no deflection. Row 10 (3 m): M = 45, stress 450, V 0,
//   deflection 1000*168.75/1000 = 168.75 mm. Row 5 (1.5 m): M = 30*1.5 - 5*2.25 = 33.75,
//   V = 15, deflection 1000*120.234/1000 = 120.23.
TEST_F(AnalysisTableTest, SpanOnlyTotalMode) {
  auto b = MakeBeam(6);
  b->Location = "Lintel";
  b->Add('U', 'D', "10");
  b->RedoAll();
  const TLines t = b->AnalysisLines(kBlock);
  ASSERT_GE(t.size(), 8u);
  EXPECT_EQ(t[0], "Beam: Lintel");
  EXPECT_EQ(t[1], " 6.0 m. span");
  EXPECT_EQ(t[2], "");
  EXPECT_EQ(t[3], "Zxx = 100 cm<3>   Shear area = 1,000 mm<2>");
  EXPECT_EQ(t[4], "<e>Analysis   <I>(all loads applied)");
  EXPECT_EQ(t[5], "!-11,-23,-34,-44,-55,-70,-76,-86,90");
  EXPECT_EQ(t[6], "<I><!>From R1<!>B.M. kNm<!><2>N/mm<\\>bc </>f<!>S.F. kN<!><2>N/mm<\\>s </>f<!>Tot. def. mm.");
  EXPECT_EQ(t[7], "!-10,-22,-32,-44,-54,-66,-76,-86,90");
  // 21 rows with empty lines before rows 0, 5, 10, 11 and 16, and a final empty line.
  ASSERT_EQ(t.size(), 8u + 21u + 5u + 1u);
  EXPECT_EQ(t[8], "");
  EXPECT_EQ(t[9], "<!>0.000<!>0.00<!>0.0<!>30.00<!>30.00<!>0.00");
  // Row 5 is t[15]: rows 0..4 at t[9..13], an empty line at t[14].
  EXPECT_EQ(t[14], "");
  const std::vector<double> r5 = RowNumbers(t[15]);
  ASSERT_EQ(r5.size(), 6u);
  EXPECT_DOUBLE_EQ(r5[0], 1.5);
  EXPECT_NEAR(r5[1], 33.75, 0.005);
  EXPECT_NEAR(r5[3], 15.0, 0.005);
  EXPECT_NEAR(r5[5], 120.23, 0.015);
  // Row 10 stands alone.
  EXPECT_EQ(t[20], "");
  EXPECT_EQ(t[22], "");
  const std::vector<double> r10 = RowNumbers(t[21]);
  EXPECT_DOUBLE_EQ(r10[0], 3.0);
  EXPECT_DOUBLE_EQ(r10[1], 45.0);
  EXPECT_DOUBLE_EQ(r10[2], 450.0);
  EXPECT_NEAR(r10[5], 168.75, 0.015);
  EXPECT_EQ(t[21].substr(0, 36), "<!>3.000<!>45.00<!>450.0<!>0.00<!>0.");
  // Row 20 just inside R2: V = 30 - 59.9999, deflection 0.
  EXPECT_EQ(t[33], "<!>6.000<!>0.00<!>0.0<!>-30.00<!>-30.00<!>0.00");
  EXPECT_EQ(t.back(), "");
}

// Dead + live, span 4 with a 1 m left cantilever: dead UDL 3 kN/m on the span, live point
// load 2 kN at the tip (-1).
//   Left tip: dead only span rotation at R1: w L^3/24 = 3*64/24 = 8 lifts the tip by 8;
//   all loads: P c^3/3 = 0.667 down, rotation of the span at R1 from the end moment -2:
//   M L/3 = 2*4/3 = 2.667 down, less 8: -8 + 0.667 + 2.667 = -4.667.
//   Row 22 shows dead -8, live -4.667 + 8 = 3.333, total -4.667 (mm with EI = 1000).
TEST_F(AnalysisTableTest, DeadAndLiveWithLeftCantilever) {
  SetMode(leDeadLive);
  auto b = MakeBeam(4);
  b->Add('U', 'D', "3");
  b->Add('P', 'L', "2", "-1");
  b->RedoAll();
  const TLines t = b->AnalysisLines(kBlock);
  EXPECT_EQ(t[1], "1.0 m. LH cantilever +  4.0 m. span");
  EXPECT_EQ(t[5], "!-10,-23,-32,-45,-53,-66,-80,-86,90");
  EXPECT_EQ(t[6], "<I><!>From<!>B.M. <!><\\>bc</>f<!>S.F.  <!><\\>s</>f<!><!>Deflection mm.");
  EXPECT_EQ(t[7], "!-10,-22,-34,-44,-55,-66,-76,-86,90");
  EXPECT_EQ(t[8], "<I><!>R1 m.<!>kNm<!><2>N/mm<!>kN<!><2>N/mm<!>Dead<!>Live<!>Total");
  EXPECT_EQ(t[9], "!-10,-22,-32,-44,-54,-66,-76,-86,90");
  // Header 10 lines, 21 rows with 5 empty lines, then the cantilever block.
  ASSERT_EQ(t.size(), 10u + 26u + 4u + 1u);
  EXPECT_EQ(t[36], "");
  EXPECT_EQ(t[37], "\x1f\x03<I>Cantilever extension of beam before R1:");
  const std::vector<double> r21 = RowNumbers(t[38]);
  ASSERT_EQ(r21.size(), 8u);
  EXPECT_DOUBLE_EQ(r21[0], -0.0);
  EXPECT_NEAR(r21[1], -2.0, 1e-3);  // M at R1 = -2*1
  EXPECT_EQ(r21[5], 0.0);
  const std::vector<double> r22 = RowNumbers(t[39]);
  ASSERT_EQ(r22.size(), 8u);
  EXPECT_DOUBLE_EQ(r22[0], -1.0);
  EXPECT_NEAR(r22[5], -8.0, 0.011);
  EXPECT_NEAR(r22[6], 3.333, 0.011);
  EXPECT_NEAR(r22[7], -4.667, 0.011);
  EXPECT_EQ(t.back(), "");
}

// No span: only the "Cantilever: " line and the cantilever rows.
TEST_F(AnalysisTableTest, PlainCantilever) {
  auto b = MakeBeam(0);
  b->Add('P', 'D', "5", "2");
  b->RedoAll();
  const TLines t = b->AnalysisLines(kBlock);
  EXPECT_EQ(t[1], "Cantilever: 2.0m");
  ASSERT_EQ(t.size(), 8u + 4u + 1u);
  EXPECT_EQ(t[9], "\x1f\x03<I>Cantilever extension of beam beyond R2:");
  // Row 23 at the root: M = -5*2 = -10, V = 5. Row 24 beyond the tip: nothing; its
  // deflection column is the tip, 1000*13.333/1000 = 13.33 mm.
  const std::vector<double> r23 = RowNumbers(t[10]);
  EXPECT_NEAR(r23[1], -10.0, 1e-3);
  EXPECT_NEAR(r23[3], 5.0, 1e-3);
  const std::vector<double> r24 = RowNumbers(t[11]);
  EXPECT_DOUBLE_EQ(r24[0], 2.0);
  EXPECT_NEAR(r24[5], 13.33, 0.011);
}

// A section block without properties gives 0 stresses and deflections, not infinities.
TEST_F(AnalysisTableTest, EmptySectionBlock) {
  auto b = MakeBeam(4);
  b->Add('U', 'D', "3");
  b->RedoAll();
  const TLines t = b->AnalysisLines(ABlock{});
  for (const std::string& line : t) {
    EXPECT_EQ(line.find("inf"), std::string::npos) << line;
    EXPECT_EQ(line.find("nan"), std::string::npos) << line;
  }
}

TEST_F(AnalysisTableTest, TimberAnalysisAddsSectionAndShearNote) {
  auto b = MakeBeam(4);
  FakeTimber* tim = b->AttachTimber();
  tim->CBV = kBlock;
  b->Add('U', 'D', "3");
  b->RedoAll();
  const TLines t = b->TimAnalysis();
  ASSERT_GT(t.size(), 6u);
  EXPECT_EQ(t[4], "<e>Section<-> : <s>50 x 100");
  EXPECT_EQ(t[5], "<e>Analysis   <I>(all loads applied)");
  EXPECT_EQ(t[t.size() - 3], "");
  EXPECT_EQ(t[t.size() - 2], "");
  EXPECT_EQ(t.back(), "<n>Deflection figures exclude shear deflection (0.12mm at mid-span)");
}

}  // namespace
