// The column as an item of the project: its texts, its reactions for other items, the
// renumbering of references, the order of its loads and the loads that carry nothing yet.
#include "ColumnFixture.h"
#include "core/ViewHost.h"
#include "fakes/FakeMainWindow.h"
#include "platform/channel/MessageIds.h"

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

namespace {

// Records the sheet windows the column asks for.
class RecordingViewHost : public IViewHost {
 public:
  TViewHandle ShowSheet(const TSheetShowRequest& r) override {
    shown.push_back(r);
    lines.push_back(r.Lines ? *r.Lines : TLines{});
    return 1;
  }
  void OpenItemEditor(TItemTypes kind, int itemId) override { editors.push_back({kind, itemId}); }
  std::vector<TSheetShowRequest> shown;
  std::vector<TLines> lines;
  std::vector<std::pair<TItemTypes, int>> editors;
};

}  // namespace

// The sheet window: the detailed or the short sheet by the data's setting, toggled by the
// window's command; a new column asks for its editor first; the check command keeps the
// section and tells the main window that the project changed.
TEST_F(ColumnTest, SheetWindowAndCommands) {
  FakeMainWindow main;
  RecordingViewHost host;
  SetViewHost(&host);
  auto c = Column("203x203x46 UC", 4.0f);
  AddLoad(*c, 'A', "300", "200");
  c->SetEdited(true);
  c->Disp(true);
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].Tag, 110);
  EXPECT_EQ(host.shown[0].CloseOp, woStanch);
  EXPECT_EQ(host.shown[0].Caption, "1: COLUMN CHECK [203 x 203 x 46 UC S275]");
  EXPECT_EQ(host.lines[0], c->PrintLines);
  c->StlDisp(doOpp);
  EXPECT_FALSE(c->Data->ShowDetails);
  EXPECT_EQ(host.lines.back(), c->DispLines);

  c->Data->SSort = soWeight;
  c->StlCheck();
  EXPECT_EQ(c->Data->SSort, soCheck);
  EXPECT_EQ(c->Data->Sect->Name(), "203x203x46 UC");
  txp::PumpPostedMessages();
  EXPECT_EQ(main.CountOf(wmProjectChanged), 1);

  TStanchion fresh(Stanch, 2, 120, woStanch);
  fresh.Disp(true);
  ASSERT_EQ(host.editors.size(), 1u);
  EXPECT_EQ(host.editors[0], (std::pair<TItemTypes, int>{Stanch, 2}));
  EXPECT_FALSE(fresh.IsNew);
  EXPECT_TRUE(messages.notices.empty());  // the editor opens through the view host
  SetViewHost(nullptr);
}
