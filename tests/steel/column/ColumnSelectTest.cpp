// Choosing the section over the shipped catalogue, the summary lines, and the switch
// between total and dead + live loads.
#include "ColumnFixture.h"
#include "core/Clock.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/ScriptedProgress.h"
#include "platform/channel/MessageIds.h"

using coltest::ColumnTest;

// 4.0 m, Le = 1.0L, 300 kN dead + 200 kN live, UCs only, S275 (Table 17a):
//   by weight: 152x152x44 UC (A = 56.1, ry = 3.92): lambda = 102.04, pc = 80 - 0.04 = 79.96,
//     Pc = 448.6 kN < 500: fails; the next by area is 203x203x46 UC (A = 58.7): Pc = 657.8
//     kN (worked in the check tests): chosen.
//   by depth: 152x152x51 UC (D = 170.2, A = 65.2, ry = 3.96) comes before 203x203x46 UC:
//     lambda = 101.01, pc = 81 - 0.01 = 80.99, Pc = 528.1 kN >= 500: chosen.
TEST_F(ColumnTest, DesignWalksTheCatalogue) {
  struct Case {
    TStlOrder order;
    std::string chosen;
  };
  for (const Case& k : {Case{soWeight, "203x203x46 UC"}, Case{soDepth, "152x152x51 UC"}}) {
    auto c = Column("152x152x23 UC", 4.0f);
    c->Data->SSort = k.order;
    AddLoad(*c, 'A', "300", "200");
    c->AutoSelect();
    ASSERT_NE(c->Data->Sect, nullptr);
    EXPECT_EQ(c->Data->Sect->Name(), k.chosen) << k.order;
    EXPECT_TRUE(c->MemberOK());
    EXPECT_FALSE(c->Edited());
    EXPECT_EQ(c->QALines.front(), "Section=" + k.chosen);
  }
  // Rectangular hollow sections allowed besides UCs: a lighter S355 SHS or RHS may win, but
  // whatever is chosen is a UC, SHS or RHS and passes.
  auto c = Column("152x152x23 UC", 4.0f);
  c->Data->SSort = soWeight;
  c->Data->Grade = S355;
  c->Data->UseWhat = "CSR";
  AddLoad(*c, 'A', "300", "200");
  c->AutoSelect();
  ASSERT_NE(c->Data->Sect, nullptr);
  EXPECT_TRUE(CharInStr(c->Data->Sect->SecCode(), "CSR"));
  EXPECT_TRUE(c->MemberOK()) << c->Data->Sect->Name() << " " << c->SumStress << Joined(c->DispLines);
  EXPECT_LT(c->Data->Sect->CSA, 58.7f);
  // New columns start from the data of the last design.
  EXPECT_EQ(DefaultStanchData->UseWhat, "CSR");
  EXPECT_TRUE(DefaultStanchData->LoadList.empty());
}

// No family chosen: the design takes UCs, as with "C" chosen, and leaves the choice empty as
// typed.
TEST_F(ColumnTest, NoFamilyChosenDesignsAUCAndStaysEmpty) {
  std::string chosen;
  for (const char* use : {"C", ""}) {
    SCOPED_TRACE(use);
    auto c = Column("152x152x23 UC", 4.0f);
    c->Data->SSort = soWeight;
    c->Data->UseWhat = use;
    AddLoad(*c, 'A', "300", "200");
    c->AutoSelect();
    ASSERT_NE(c->Data->Sect, nullptr);
    EXPECT_EQ(c->Data->Sect->SecCode(), 'C');
    if (chosen.empty()) chosen = c->Data->Sect->Name();
    EXPECT_EQ(c->Data->Sect->Name(), chosen);
    EXPECT_EQ(c->Data->UseWhat, use);
  }
}

// When no UC carries the load, the last one tried (the heaviest) stays and shows its failure.
TEST_F(ColumnTest, NothingPassesKeepsTheLastSectionTried) {
  auto c = Column("152x152x23 UC", 4.0f);
  c->Data->SSort = soWeight;
  AddLoad(*c, 'A', "40000");
  c->AutoSelect();
  const TStlSection* heaviest = nullptr;
  for (TStlSection* s = FirstSection[soWeight]; s != nullptr; s = s->Next[soWeight])
    if (s->SecCode() == 'C') heaviest = s;
  EXPECT_EQ(c->Data->Sect, heaviest);
  EXPECT_TRUE(c->MemberFails());
  EXPECT_TRUE(HasPart(c->DispLines, "<e>FAIL<->"));
}

// The S275 hollow-section advice shows at most once in 20 seconds per column.
TEST_F(ColumnTest, HollowSectionGradeAdvice) {
  FixedClock clock(TClockTime{2026, 12, 14, 10, 0, 0, 0});
  SetClock(&clock);
  auto c = Column("100x100x5 SHS", 3.0f);
  AddLoad(*c, 'A', "50");
  auto advised = [&] {
    int n = 0;
    for (const std::string& m : messages.shown) n += m.find("steel grade query") != std::string::npos;
    return n;
  };
  c->AutoSelect();
  EXPECT_EQ(advised(), 1);
  clock.Set(TClockTime{2026, 12, 14, 10, 0, 15, 0});
  c->AutoSelect();
  EXPECT_EQ(advised(), 1);
  clock.Set(TClockTime{2026, 12, 14, 10, 0, 21, 0});
  c->AutoSelect();
  EXPECT_EQ(advised(), 2);
  EXPECT_NE(messages.shown[0].find("Item 1 steel grade query | You have selected a S275 hollow section"),
            std::string::npos);
  SetClock(nullptr);
}

// Summary of the axially loaded 203x203x46 UC of the check tests with its base plate.
TEST_F(ColumnTest, SummaryLines) {
  auto c = Column("203x203x46 UC", 4.0f, true);
  AddLoad(*c, 'A', "300", "200");
  c->AutoSelect();
  TLines ts = {"before"};
  c->AddSummaryLines(ts);
  EXPECT_EQ(ts, (TLines{"before", "\x1F\x04  1:<!>Steel column: Grid B2", "<!>Unfactored load = 500kN",
                        "<!>Section: 203 x 203 x 46 UC Grade 43 on 300 x 300 x 15mm base plate",
                        "<!>Sum of stress ratios = 0.760 OK"}));
}

// Switching the project between dead + live and total loads. Loads read in their context:
// on a 3 m column 2.5L dead and 1xL live are 7.5 + 3 = 10.5 kN in total.
TEST_F(ColumnTest, SwitchingBetweenTotalAndDeadLiveLoads) {
  auto c = Column("203x203x46 UC", 3.0f);
  ASSERT_TRUE(c->DeadLive());
  TStnLoad* plain = AddLoad(*c, 'A', "10", "5");
  TStnLoad* inL = AddLoad(*c, 'A', "2.5xL", "1xL");
  TStnLoad* deadOnly = AddLoad(*c, 'A', "7", "0");
  TStnLoad* ref = AddLoad(*c, 'A', "#3R1D", "#3R1L");
  ProjectInfo.LoadEntry = leTotal;
  c->SetDeadLive(false);
  EXPECT_FALSE(c->Data->DeadLive);
  EXPECT_EQ(plain->fData.DeadXP, "15.000");
  EXPECT_EQ(plain->fData.LiveXP, "");
  EXPECT_EQ(inL->fData.DeadXP, "10.500");
  EXPECT_EQ(deadOnly->fData.DeadXP, "7");  // as typed: a live part of nothing adds nothing
  EXPECT_EQ(deadOnly->fData.LiveXP, "");
  EXPECT_EQ(ref->fData.DeadXP, "#3R1");
  EXPECT_EQ(ref->fData.LiveXP, "");
  EXPECT_TRUE(c->Edited());
  EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
  ProjectInfo.LoadEntry = leDeadLive;
  c->SetDeadLive(true);
  EXPECT_EQ(ref->fData.DeadXP, "#3R1D");
  EXPECT_EQ(ref->fData.LiveXP, "#3R1L");
  EXPECT_EQ(plain->fData.DeadXP, "15.000");
}

// A live part brought forward from a beam stays brought forward when the project switches to
// total loads, as a total load of its own just after the load: "5" and "#3R1L" become "5" and
// "#3R1", the total reaction (in a project of total loads the beam has totals only), so that
// the load keeps following the beam rather than being frozen at its value of the moment.
TEST_F(ColumnTest, SwitchingToTotalsKeepsBroughtForwardLiveParts) {
  auto c = Column("203x203x46 UC", 3.0f);
  AddLoad(*c, '1', "5", "#3R1L", "50");
  ProjectInfo.LoadEntry = leTotal;
  c->SetDeadLive(false);
  ASSERT_EQ(c->Data->LoadList.size(), 2u);
  EXPECT_EQ(c->Data->LoadList[0]->fData.DeadXP, "5");
  EXPECT_EQ(c->Data->LoadList[0]->fData.LiveXP, "");
  EXPECT_EQ(c->Data->LoadList[1]->fData.DeadXP, "#3R1");
  EXPECT_EQ(c->Data->LoadList[1]->fData.ActsAt, '1');
  EXPECT_EQ(c->Data->LoadList[1]->fData.OffsetXP, "50");
  EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
  EXPECT_EQ(ProjectInfo.LoadEntry, leTotal);
}

// A typed live part beside a brought-forward dead part is kept, never dropped: "#3R1D" and
// "20" become "#3R1" and a load "20" of its own.
TEST_F(ColumnTest, SwitchingToTotalsKeepsATypedLivePartBesideAReference) {
  auto c = Column("203x203x46 UC", 3.0f);
  AddLoad(*c, 'A', "#3R1D", "20");
  ProjectInfo.LoadEntry = leTotal;
  c->SetDeadLive(false);
  ASSERT_EQ(c->Data->LoadList.size(), 2u);
  EXPECT_EQ(c->Data->LoadList[0]->fData.DeadXP, "#3R1");
  EXPECT_EQ(c->Data->LoadList[1]->fData.DeadXP, "20");
  EXPECT_EQ(c->Data->LoadList[1]->fData.LiveXP, "");
}

// The walk over the catalogue is shown as progress, one step a section of the order walked
// (counted here over the catalogue itself), and runs to its end whatever the user presses:
// a Cancel is the command's around it, which puts the column back. With nothing passing,
// every section of the order is a step; the section kept is the one kept without progress.
TEST_F(ColumnTest, TheWalkOverTheCatalogueShowsProgressAndRunsToItsEnd) {
  long sections = 0;
  const TStlSection* heaviest = nullptr;
  for (TStlSection* s = FirstSection[soWeight]; s != nullptr; s = s->Next[soWeight]) {
    ++sections;
    if (s->SecCode() == 'C') heaviest = s;
  }
  ASSERT_GT(sections, 3);
  ScriptedProgress progress;
  progress.CancelAtStep(3);
  auto c = Column("152x152x23 UC", 4.0f);
  c->Data->SSort = soWeight;
  AddLoad(*c, 'A', "40000");
  c->AutoSelect();
  ASSERT_EQ(progress.Pieces().size(), 1u);
  const ScriptedProgress::Piece& piece = progress.Pieces()[0];
  EXPECT_EQ(piece.title, "Choosing a section for column " + std::to_string(c->Id()));
  EXPECT_EQ(piece.total, sections);
  EXPECT_EQ(piece.lastDone, sections);
  EXPECT_FALSE(piece.canCancel);
  EXPECT_TRUE(piece.ended);
  EXPECT_FALSE(progress.Cancelled());
  EXPECT_EQ(c->Data->Sect, heaviest);
}
