// The column as an item of the project: its texts, its reactions for other items, the
// renumbering of references, the order of its loads and the loads that carry nothing yet.
#include "ColumnFixture.h"

using coltest::ColumnTest;

TEST_F(ColumnTest, CaptionAndProjectManagerLine) {
  auto c = Column("203x203x46 UC", 4.0f);
  AddLoad(*c, 'A', "300", "200");
  c->Calc(true);
  EXPECT_EQ(c->GetCaption(), "1: COLUMN CHECK [203 x 203 x 46 UC S275]");
  EXPECT_EQ(c->PrjMgrLine(), "  1: Column: Grid B2 [4.0 m.] 203 x 203 x 46 UC");
  EXPECT_EQ(c->ItemName(), "Column: Grid B2");
  // 700 kN on Pc = 657.8 kN fails.
  c->Data->LoadList[0]->fData.DeadXP = "500";
  c->Calc(true);
  EXPECT_EQ(c->GetCaption().rfind("!!! ", 0), 0u);
  EXPECT_EQ(c->PrjMgrLine().rfind("!!! ", 0), 0u);
  EXPECT_TRUE(c->FailModes.Has(fmCompression));
  EXPECT_EQ(c->PrintDesc(64), "Steel column calculation");
  EXPECT_EQ(c->PrintDesc(1), "Page heading only");
  EXPECT_EQ(c->ValidPrtOps(), 65);
}

// React: 40 kN dead and 25 kN live give 40, 25 or 65, factored or not.
TEST_F(ColumnTest, ReactionsForOtherItems) {
  auto c = Column("203x203x46 UC", 3.0f);
  AddLoad(*c, 'A', "40", "25");
  c->SetEdited(true);
  EXPECT_FLOAT_EQ(c->React(1, {duDead}, eqNoFactor), 40.0f);
  EXPECT_FLOAT_EQ(c->React(1, {duLive}, eqFactored), 25.0f);
  EXPECT_FLOAT_EQ(c->React(2, {duDead, duLive}, eqFactored), 65.0f);
  EXPECT_FALSE(c->Edited());
}

// Renumbering item 3 to 5 changes "#3R1D" and leaves "#13R1D" alone; UsesId finds them.
TEST_F(ColumnTest, RenumberingReferences) {
  auto c = Column("203x203x46 UC", 3.0f);
  AddLoad(*c, 'A', "#3R1D", "#3R1L");
  AddLoad(*c, 'A', "#13R1D", "#13R1L");
  EXPECT_TRUE(c->UsesId(3));
  EXPECT_TRUE(c->UsesId(13));
  EXPECT_FALSE(c->UsesId(1));
  EXPECT_TRUE(c->Renumber(3, 5));
  EXPECT_EQ(c->Data->LoadList[0]->fData.DeadXP, "#5R1D");
  EXPECT_EQ(c->Data->LoadList[0]->fData.LiveXP, "#5R1L");
  EXPECT_EQ(c->Data->LoadList[1]->fData.DeadXP, "#13R1D");
  EXPECT_TRUE(c->Edited());
  EXPECT_FALSE(c->Renumber(4, 4));
}

// Loads are sorted by key, A first, equal keys keeping their order, unknown keys first.
TEST_F(ColumnTest, LoadsSortedByKey) {
  auto c = Column("203x203x46 UC", 3.0f);
  for (char k : {'4', '1', 'A', '3', '1', 'x', '2'}) AddLoad(*c, k, "1")->fData.LdName = std::string(1, k);
  c->Data->LoadList[4]->fData.LdName = "1b";
  c->SortLoads();
  std::string order;
  for (const auto& l : c->Data->LoadList) order += l->fData.LdName + " ";
  EXPECT_EQ(order, "x A 1 1b 2 3 4 ");
}

// A load whose total is 0 now (a beam not loaded yet) stays with the column and is not
// listed on the sheet; the column's load table is not limited to 25 rows.
TEST_F(ColumnTest, ZeroLoadsAreKeptAndManyLoadsAreCarried) {
  auto c = Column("203x203x46 UC", 4.0f);
  AddLoad(*c, 'A', "0", "0")->fData.LdName = "later";
  for (int i = 0; i < 30; ++i) AddLoad(*c, 'A', "10", "0")->fData.LdName = "L" + std::to_string(i);
  c->Calc(true);
  ASSERT_EQ(c->Data->LoadList.size(), 31u);
  EXPECT_DOUBLE_EQ(c->TotLoad, 300.0);
  EXPECT_FALSE(HasPart(c->DispLines, "later")) << Joined(c->DispLines);
  EXPECT_TRUE(HasPart(c->DispLines, "A<!>L29<!>10.00<!>"));
  c->Data->LoadList[0]->fData.DeadXP = "5";
  c->Calc(true);
  EXPECT_DOUBLE_EQ(c->TotLoad, 305.0);
}

// The load table of the sheet in total-load mode with short descriptions and cells: the
// empty cells widen their columns to 1.
TEST_F(ColumnTest, LoadTableTabStops) {
  ProjectInfo.LoadEntry = leTotal;
  auto c = Column("203x203x46 UC", 4.0f);
  AddLoad(*c, 'A', "300")->fData.LdName = "roof";
  c->Calc(true);
  EXPECT_TRUE(HasLine(c->DispLines, "!4,-18,-19,-20,-22,-23,-24")) << Joined(c->DispLines);
  EXPECT_TRUE(HasLine(c->DispLines, "!-18,-19,-20,-22,-23,-24"));
  EXPECT_TRUE(HasLine(c->DispLines, "!-22,-23,-24"));
  EXPECT_TRUE(HasLine(c->DispLines, "Pos<!> Load<!>Total kN<!><!><!>"));
  EXPECT_TRUE(HasLine(c->DispLines, "Total load<!><e><O>300.00<o><!><!>"));
  // A 12-character description moves every stop by 8.
  c->Data->LoadList[0]->fData.LdName = "roof and rim";
  c->Calc(true);
  EXPECT_TRUE(HasLine(c->DispLines, "!4,-26,-27,-28,-30,-31,-32")) << Joined(c->DispLines);
}
