// Selection of a section from the shipped catalogue: the first section of the chosen list
// that meets the family and width filters and passes the check, the Advance-section option,
// and what happens when nothing passes or nothing is a candidate.
//
// The criteria are worked out by hand and the catalogue searched with awk over
// data/UKSteel.dta (independently of the program):
//   6 m span, 10 kN/m total, S275, effective length 0 (pbc 180), limit L/360:
//   M = 10 x 36/8 = 45 kNm -> Zx >= 45000/180 = 250 cm3;
//   EI x deflection = 5 x 10 x 1296/384 = 168.75 kNm3 <= EI x 16.667 mm -> EI >= 10125 kNm2
//   -> Ix >= 10125 x 1e5/205000 = 4939 cm4; shear 30 kN is no limit for any UB.
//   awk -F, '$1=="UKB" && $16>=250 && $12>=4939.4' sorted by area (the weight list) gives
//   305x102x28 (35.9 cm2) first; sorted by depth, 254x146x37 (D 256) first. 254x102x28
//   (36.1 cm2, Zx 308) has the modulus but fails the deflection (Ix 4000).
#include "SteelBeamFixture.h"

#include "core/project/ProjectContext.h"

using namespace steeltest;

namespace {

class SteelSelectTest : public SteelBeamTest {
 protected:
  void TearDown() override {
    ResetProjectContext();
    SteelBeamTest::TearDown();
  }
  TStlBeam& Design(float span, const char* w, const char* use, TStlOrder order) {
    TStlBeam& s = Beam(span, {{'U', 'T', w, "", "", ""}}, nullptr);
    s.Data->UseWhat = use;
    s.Data->SSort = order;
    s.Data->MinW = 0;
    s.Data->MaxW = 500;
    return s;
  }
  static void AdvanceOption(int option) {
    ProjectContext().AdvanceOption = [option] { return option; };
  }
};

}  // namespace

TEST_F(SteelSelectTest, FirstPassingSectionOfEachOrder) {
  struct Case {
    TStlOrder order;
    const char* expected;
  };
  for (const Case& c : {Case{soWeight, "305x102x28"}, Case{soDepth, "254x146x37"}}) {
    SCOPED_TRACE(c.expected);
    TStlBeam& s = Design(6, "10", "B", c.order);
    s.AutoSelect();
    EXPECT_EQ(Designation(s.ThisStl), c.expected);
    EXPECT_FALSE(s.Chk);
    EXPECT_TRUE(s.MemberOK()) << Joined(s.DispLines);
    EXPECT_EQ(s.GetCaption().find("1: STEEL DESIGN ["), 0u);
    EXPECT_EQ(messages.BoxCount(), 0u);
  }
}

// No family chosen: the selection takes UB and UC, as with "BC" chosen, and leaves the
// choice empty as typed (the file keeps it so).
TEST_F(SteelSelectTest, NoFamilyChosenSelectsFromUBAndUCAndStaysEmpty) {
  TStlBeam& chosen = Design(6, "10", "BC", soWeight);
  chosen.AutoSelect();
  const std::string expected = Designation(chosen.ThisStl);
  TStlBeam& none = Design(6, "10", "", soWeight);
  none.AutoSelect();
  EXPECT_EQ(Designation(none.ThisStl), expected);
  EXPECT_EQ(none.Data->UseWhat, "");
  EXPECT_EQ(none.ConsiderSecs(), "UB, UC");
}

TEST_F(SteelSelectTest, CheckOrderChecksTheGivenSection) {
  TStlBeam& s = Design(6, "10", "B", soCheck);
  s.ThisStl = Section('B', "203", "133", "25");
  s.AutoSelect();
  EXPECT_EQ(Designation(s.ThisStl), "203x133x25");
  EXPECT_TRUE(s.Chk);
  EXPECT_TRUE(s.MemberFails());  // 45 kNm on Zx 230: fbc 195.7 > 180
  EXPECT_EQ(s.GetCaption().find("!!! 1: STEEL CHECK ["), 0u);
}

TEST_F(SteelSelectTest, AdvanceSectionsByTheProjectOption) {
  // UC only, 4 m, 27 kN/m, limit L/100: M = 27 x 16/8 = 54 kNm -> Zx >= 300 cm3; deflection
  // 5 x 27 x 256/384 = 90 kNm3 <= EI x 40 mm -> Ix >= 1098 cm4. The UCs by area:
  // 152x152x23 (Zx 164), x30 (222), x37 (273), 152x152x44 (326, Advance), 203x203x46 (450),
  // 152x152x51 (379, Advance). Option 0 takes 152x152x44; options 1 and 2 take 203x203x46,
  // option 1 with the note on the Advance section it skipped and a notice.
  struct Case {
    int option;
    const char* expected;
    bool note;
  };
  for (const Case& c : {Case{0, "152x152x44", false}, Case{1, "203x203x46", true}, Case{2, "203x203x46", false}}) {
    SCOPED_TRACE(c.option);
    AdvanceOption(c.option);
    messages.Clear();
    TStlBeam& s = Design(4, "27", "C", soWeight);
    s.Data->SpanMaxDefXP = "L/100";
    s.AutoSelect();
    EXPECT_EQ(Designation(s.ThisStl), c.expected);
    EXPECT_EQ(HasLine(s.PrintLines, "<n>Non BS4 Advance section 152 x 152 x 44 UC would also be suitable"), c.note)
        << Joined(s.PrintLines);
    EXPECT_EQ(HasLine(s.DispLines, "Non BS4 Advance section"), c.note);
    EXPECT_EQ(messages.Notices().size(), c.note ? 1u : 0u);
  }
}

TEST_F(SteelSelectTest, WhenNothingPassesTheLastCandidateIsShownFailing) {
  // UBs no wider than 110 mm, 6 m at 30 kN/m: M = 135 kNm needs Zx >= 750 cm3, which no
  // narrow UB has; the heaviest narrow UB by area is 305x102x33 (41.8 cm2, Zx 416):
  // fbc = 135000/416 = 324.5 > 180. No message.
  TStlBeam& s = Design(6, "30", "B", soWeight);
  s.Data->MaxW = 110;
  s.AutoSelect();
  EXPECT_EQ(Designation(s.ThisStl), "305x102x33");
  EXPECT_TRUE(s.FailModes.Has(fmBending));
  EXPECT_NEAR(QAValue(s.QALines, "Steel fbc="), 324.5, 0.05);
  EXPECT_EQ(messages.BoxCount(), 0u);
}

TEST_F(SteelSelectTest, NoCandidateAtAll) {
  // No UC is 100 mm wide or less: the box, then the first section of the list is checked
  // (the lightest of the catalogue, a hollow section, so S275 also brings its advice).
  TStlBeam& s = Design(6, "10", "C", soWeight);
  s.Data->MaxW = 100;
  s.S275HollowWarnTime = -3000;  // no advice given yet, whatever the time of day
  s.AutoSelect();
  ASSERT_TRUE(FirstSection[soWeight]->IsHollow());
  ASSERT_EQ(messages.TaskBoxes().size(), 2u);
  EXPECT_EQ(messages.TaskBoxes()[1].instruction, "Item 1 steel grade query");
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "No suitable section found");
  EXPECT_EQ(messages.TaskBoxes()[0].content,
            "You might want to consider changing the selection criteria: \rSection types: UC  Widths: 0-100mm");
  EXPECT_EQ(messages.TaskBoxes()[0].footer, "Item 1: B1");
  EXPECT_EQ(s.ThisStl, FirstSection[soWeight]);
}

TEST_F(SteelSelectTest, WidthsOfSectionsSideBySide) {
  // Two sections, widths 150 to 300 mm: a section B is a candidate when 150 <= 3B and
  // 2B <= 300, so 50 <= B <= 150. 6 m, 10 kN/m, two sections: Zx >= 125 cm3 and
  // Ix >= 2470 cm4 each. The UBs by area: 254x102x22 (B 101.6, Zx 224, Ix 2840) is the first
  // with both (178x102x19: Ix 1360; 203x102x23 comes after by area).
  TStlBeam& s = Design(6, "10", "B", soWeight);
  s.Data->Multi = 1;
  s.Data->MinW = 150;
  s.Data->MaxW = 300;
  s.AutoSelect();
  EXPECT_EQ(Designation(s.ThisStl), "254x102x22");
  EXPECT_LE(2 * s.ThisStl->Width, 300);
  EXPECT_TRUE(s.MemberOK()) << Joined(s.DispLines);
}

TEST_F(SteelSelectTest, ABeamWithoutSpanSearchesNothing) {
  TStlBeam& s = Design(0, "10", "B", soWeight);
  s.AutoSelect();
  ASSERT_GE(s.DispLines.size(), 2u);
  EXPECT_EQ(s.DispLines[1], "Beam loads and/or span not yet entered");
  EXPECT_EQ(messages.BoxCount(), 0u);
}

// A beam with a negative span is not analysed, so it is not designed: the member fails
// with the reason, and the beam's box says why.
TEST_F(SteelSelectTest, ANegativeSpanIsRefusedWithAMessage) {
  TStlBeam& s = Design(-4, "10", "B", soWeight);
  s.AutoSelect();
  EXPECT_FALSE(s.Calc(true));  // nothing was checked, so nothing passes
  EXPECT_TRUE(s.MemberFails());
  EXPECT_TRUE(HasLine(s.DispLines, "<e>Member not designed: the beam is not analysed<->")) << Joined(s.DispLines);
  EXPECT_TRUE(messages.Contains("is below 0"));
}
