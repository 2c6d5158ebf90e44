// Net axial tension never relieves a column: the compression sum takes no axial relief, a
// column in net tension under any arrangement is checked by the rule for axial tension with
// bending (BS 449-2 clause 14), and a base plate under net uplift says so instead of being
// sized for a negative load. Lengths the column cannot read are refused, never taken as 0.
#include <string>

#include "ColumnFixture.h"

namespace coltest {

// 152x152x23 UC S275, 3.0 m, Le = 1.0L (A = 29.2 cm2, Zx = 164 cm3, D = 152.4 mm, T = 6.8 mm;
// Pc = 315.1 kN and pbc,x = 163.21 N/mm2 on Table 4a, as worked in ColumnArrangementTest):
//   axial dead -200 kN (an uplift), face 1 dead 50 kN at 400 mm: lever arm 76.2 + 400 = 476.2 mm.
//   Net axial load -150 kN (tension); Mx = 50 x 0.4762 = 23.81 kNm.
//   Compression side, no relief: fbc,x = 23 810/164 = 145.2 N/mm2; 145.2/163.21 = 0.890
//     (the old sum -150/315.1 + 0.890 = 0.414 took the tension as relief).
//   Tension with bending (clause 14, S275 up to 40 mm: pt = 165, pbt = 180 N/mm2):
//     ft = 150 x 10/29.2 = 51.4 N/mm2; 51.4/165 = 0.311; 145.2/180 = 0.807; sum 1.118 FAIL.
//   Base plate: 1.4 x (-200 + 50) = -210 kN: an uplift, no plate is sized for it.
TEST_F(ColumnTest, NetTensionIsCheckedByTheTensionRuleAndNeverRelieves) {
  auto c = Column("152x152x23 UC", 3.0f, true);
  AddLoad(*c, 'A', "0-200");
  AddLoad(*c, '1', "50", "0", "400");
  EXPECT_FALSE(c->Calc(true));
  EXPECT_TRUE(c->MemberFails());
  EXPECT_NEAR(c->SumStress, 0.890, 0.0005);
  EXPECT_TRUE(HasPart(c->DispLines, "Sum of stress ratios = 0.890")) << Joined(c->DispLines);
  EXPECT_TRUE(HasPart(c->PrintLines, "Summary:<!> = 0 (net tension: no relief) =")) << Joined(c->PrintLines);
  EXPECT_NEAR(c->TensionSum, 1.118, 0.0005);
  // The verdict names the rule that fails, and only it (the compression sum passes, 0.890).
  EXPECT_EQ(c->FailMsg(), "Member fails in axial tension with bending");
  EXPECT_TRUE(HasPart(c->DispLines, "<e>Net axial tension<-> = 150.0 kN")) << Joined(c->DispLines);
  EXPECT_TRUE(HasPart(c->DispLines, " = 51.4/165 + 0.807 = 1.118 <e>FAIL<->")) << Joined(c->DispLines);
  EXPECT_TRUE(HasPart(c->PrintLines, "Net uplift on the base: the factored load of -210.0 kN bears on nothing"))
      << Joined(c->PrintLines);
  EXPECT_FALSE(HasPart(c->PrintLines, "base plate")) << Joined(c->PrintLines);
}

// The tension only under one arrangement: axial dead 100 kN, live -130 kN (wind uplift), face 1
// dead 10 kN at 100 mm (lever arm 176.2 mm, Mx = 1.762 kNm):
//   uplift present: -20 kN; ft = 20 x 10/29.2 = 6.85 N/mm2, 6.85/165 = 0.0415;
//   fbt = 1762/164 = 10.74, 10.74/180 = 0.0597; sum 0.101 OK.
//   uplift absent: 110 kN: 110/315.1 + 10.74/163.21 = 0.349 + 0.066 = 0.415 OK.
//   Base plate for 1.4 x 110 = 154 kN, and the sheet asks for the base to be held down for the
//   20 kN of the uplift arrangement.
TEST_F(ColumnTest, ATensionUnderOneArrangementIsCheckedAndTheBaseHeldDown) {
  auto c = Column("152x152x23 UC", 3.0f, true);
  TStnLoad* roof = AddLoad(*c, 'A', "100", "0-130");
  roof->fData.LdName = "Roof";
  AddLoad(*c, '1', "10", "0", "100");
  EXPECT_TRUE(c->Calc(true)) << Joined(c->PrintLines);
  EXPECT_NEAR(c->TensionSum, 0.101, 0.0005);
  EXPECT_NEAR(c->SumStress, 0.415, 0.0005);
  EXPECT_TRUE(HasPart(c->DispLines, "<e>Net axial tension<-> = 20.00 kN")) << Joined(c->DispLines);
  EXPECT_TRUE(HasPart(c->PrintLines, "Factored load on base = 1.4 x 110.0 + 1.6 x 0.0 = 154.0 kN"))
      << Joined(c->PrintLines);
  EXPECT_TRUE(HasPart(c->PrintLines, "<e>Net uplift of 20.00 kN")) << Joined(c->PrintLines);
}

// Where the allowable stresses of the tension rule are not held (S355 here), a column in net
// tension is not passed, and the sheet says why.
TEST_F(ColumnTest, ATensionWhoseRuleCannotBeWorkedIsNotPassed) {
  auto c = Column("152x152x23 UC", 3.0f);
  c->Data->Grade = S355;
  AddLoad(*c, 'A', "0-10");
  AddLoad(*c, '1', "1", "0", "100");
  EXPECT_FALSE(c->Calc(true));
  EXPECT_TRUE(HasPart(c->DispLines, "are not held for")) << Joined(c->DispLines);
  EXPECT_TRUE(c->MemberFails());
}

// An effective length the evaluator cannot read ("2x": a times sign with nothing after it) was
// taken as 0, a fully restrained column: it is refused with a word.
TEST_F(ColumnTest, AnEffectiveLengthThatCannotBeReadIsRefused) {
  auto c = Column("152x152x23 UC", 3.0f);
  c->Data->LexXP = "2x";
  AddLoad(*c, 'A', "100", "50");
  EXPECT_FALSE(c->Calc(true));
  EXPECT_TRUE(HasPart(c->DispLines, "The effective length Lex \"2x\" cannot be read")) << Joined(c->DispLines);
}

}  // namespace coltest
