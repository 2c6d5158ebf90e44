// The load table of the column edit dialog: the rows a user makes with the keys and the
// buttons, the 25-row limit (a 26th load refused, the table unchanged), a column read with
// more loads than the table shows keeping them all, and the page read from a column and
// written back unchanged.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ColumnFixture.h"
#include "steel/column/ColumnLoadGrid.h"
#include "steel/column/ColumnPage.h"

namespace {

std::vector<TColDataRec> Loads(int n) {
  std::vector<TColDataRec> out;
  for (int i = 1; i <= n; ++i) out.push_back({'A', "load " + std::to_string(i), std::to_string(i), "1", ""});
  return out;
}

bool Same(const TColDataRec& a, const TColDataRec& b) {
  return a.ActsAt == b.ActsAt && a.LdName == b.LdName && a.DeadXP == b.DeadXP && a.LiveXP == b.LiveXP &&
         a.OffsetXP == b.OffsetXP;
}

TEST(ColumnLoadGrid, KeysInThePositionColumn) {
  struct Case {
    char key;
    bool taken;
    char stored;
    int next;
    const char* offset;  // after the key, the row having held "1" with offset "75"
  } cases[] = {{'1', true, '1', lgName, "75"}, {'a', true, 'A', lgName, ""}, {'4', true, '4', lgName, "75"},
               {'-', true, '-', 0, ""},         {'x', false, '1', 0, "75"}, {'5', false, '1', 0, "75"}};
  for (const Case& c : cases) {
    TItemLoadGrid g = ColumnLoadGrid();
    g.Gather({{'1', "beam", "10", "5", "75"}});
    int next = -1;
    EXPECT_EQ(g.TypeKey(1, c.key, next), c.taken) << c.key;
    EXPECT_EQ(g.Row(1).ActsAt, c.stored) << c.key;
    EXPECT_EQ(next, c.next) << c.key;
    EXPECT_EQ(g.Row(1).OffsetXP, c.offset) << c.key;
  }
  // A "1" pressed on a new row leaves the offset empty; the position button gives "100".
  TItemLoadGrid g = ColumnLoadGrid();
  int next = 0;
  g.TypeKey(1, '1', next);
  EXPECT_EQ(g.Row(1).OffsetXP, "");
  EXPECT_EQ(g.AddPositionRow('1'), 1);  // row 1 holds nothing typed yet: it is taken again
  EXPECT_EQ(g.Row(1).OffsetXP, "100");
  // A row with only a load typed (no description) is kept: the next button starts row 2.
  g.ConfirmCell(1, lgDead, "12");
  EXPECT_EQ(g.AddPositionRow('3'), 2);
  EXPECT_EQ(g.Row(1).DeadXP, "12");
  EXPECT_EQ(g.Row(1).ActsAt, '1');
}

TEST(ColumnLoadGrid, TheTwentySixthLoadIsRefusedAndTheTableKept) {
  TItemLoadGrid g = ColumnLoadGrid();
  g.Gather(Loads(25));
  const std::vector<TColDataRec> before = g.Scatter();
  EXPECT_EQ(g.AddPositionRow('A'), 0);
  EXPECT_EQ(g.AddBroughtForward(3, 2, ""), 0);
  EXPECT_EQ(g.CopyRow(4), 0);  // copy on a full table
  EXPECT_EQ(g.RowCount(), 25);
  EXPECT_EQ(g.LastLoad(), 25);
  const std::vector<TColDataRec> after = g.Scatter();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_TRUE(Same(after[i], before[i])) << i;
  EXPECT_NE(TItemLoadGrid::FullMessage().find("25"), std::string::npos);

  // With a row free the copy goes after the last load.
  g.Gather(Loads(24));
  EXPECT_EQ(g.CopyRow(4), 25);
  EXPECT_TRUE(Same(g.Row(25), g.Row(4)));
}

TEST(ColumnLoadGrid, AColumnWithMoreLoadsThanTheTableKeepsThemAll) {
  TItemLoadGrid g = ColumnLoadGrid();
  g.Gather(Loads(30));
  EXPECT_EQ(g.RowCount(), 30);
  EXPECT_EQ(g.AddPositionRow('A'), 0);
  g.ConfirmCell(28, lgDead, "7.5");
  const std::vector<TColDataRec> out = g.Scatter();
  ASSERT_EQ(out.size(), 30u);
  EXPECT_EQ(out[27].DeadXP, "7.5");
  EXPECT_EQ(out[29].LdName, "load 30");
}

TEST(ColumnLoadGrid, BroughtForwardRowsAndLeavingRows) {
  TItemLoadGrid g = ColumnLoadGrid();
  g.Gather({{'A', "roof", "20", "10", ""}});
  EXPECT_EQ(g.AddBroughtForward(3, 2, ""), 2);
  EXPECT_EQ(g.Row(2).ActsAt, 'A');
  EXPECT_EQ(g.Row(2).LdName, "React B/F");
  EXPECT_EQ(g.Row(2).DeadXP, "#3R2D");
  EXPECT_EQ(g.Row(2).LiveXP, "#3R2L");
  EXPECT_EQ(g.Row(2).OffsetXP, "100");
  // The axial load's cell reads "N/A" at once; the 100 waits for a change to a face.
  EXPECT_EQ(g.CellText(2, lgOffset), "N/A");
  g.LeaveRow(2);
  EXPECT_EQ(g.Row(2).OffsetXP, "N/A");
  EXPECT_EQ(g.AddBroughtForward(1, 1, "B1 end"), 3);
  EXPECT_EQ(g.Row(3).LdName, "B1 end");

  // A deleted row is dropped by the scatter; a moved row takes its place in the order.
  g.DeleteRow(1);
  EXPECT_EQ(g.CellText(1, lgPos), "-");
  EXPECT_EQ(g.CellText(1, lgName), "");
  g.MoveRow(3, 1);
  const std::vector<TColDataRec> out = g.Scatter();
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].LdName, "B1 end");
  EXPECT_EQ(out[1].LdName, "React B/F");
}

TEST(ColumnLoadGrid, CaretRulesAndHints) {
  struct Case {
    bool deadLive;
    char key;
    int fromCol, toCol;
    bool allowed;
    int row, col;  // where the caret goes from row 1
  } cases[] = {
      {false, 'A', lgDead, lgLive, true, 2, lgPos},    // total loads: an axial load skips to the next row
      {false, '1', lgDead, lgLive, true, 1, lgOffset},  // an eccentric load goes to its offset
      {false, '1', lgOffset, lgLive, true, 1, lgDead},  // back from the offset
      {true, 'A', lgLive, lgOffset, true, 2, lgPos},   // no offset for an axial load
      {true, '3', lgLive, lgOffset, true, 1, lgOffset},
      {true, 'A', lgDead, lgLive, true, 1, lgLive},
  };
  for (const Case& c : cases) {
    TItemLoadGrid g = ColumnLoadGrid(c.deadLive);
    g.Gather({{c.key, "x", "1", "1", ""}});
    int r = 1, col = c.toCol;
    EXPECT_EQ(g.AllowMove(c.fromCol, r, col), c.allowed);
    EXPECT_EQ(r, c.row) << c.key << c.fromCol << c.toCol;
    EXPECT_EQ(col, c.col) << c.key << c.fromCol << c.toCol;
  }
  TItemLoadGrid total = ColumnLoadGrid(false);
  total.Gather({{'1', "beam", "10", "", ""}});
  EXPECT_EQ(total.Hint(1, lgDead), "Load kN");
  EXPECT_EQ(total.Hint(1, lgPos), "A: Axial; 1/2: Offset from major axis; 3/4: do. minor; '-': Delete");
  EXPECT_TRUE(total.Missing(1, lgOffset));  // an eccentric load without offset
  EXPECT_FALSE(total.Missing(1, lgLive));   // no live column in a total-load project
  EXPECT_TRUE(total.NotApplicable(1, lgLive));
}

class ColumnPageTest : public coltest::ColumnTest {};

TEST_F(ColumnPageTest, GatherAndScatterKeepTheColumn) {
  auto c = Column("203x203x46 UC", 3.5f);
  c->Data->ExtendsAbove = true;
  c->Data->LengthAbove = 2.75f;
  c->Data->LexXP = "0.85L";
  c->Data->UserAddMxxXP = "4.5";
  AddLoad(*c, 'A', "120", "40");
  AddLoad(*c, '1', "#2R1D", "#2R1L", "100");
  c->Data->DeadLive = false;
  c->Data->BaseFactor = 1.45f;  // 25 % live, 75 % dead
  TColumnPage p = GatherColumnPage(*c->Data, false);
  EXPECT_EQ(p.LengthBelow, "3.50");
  EXPECT_EQ(p.PercentLive, 25);
  EXPECT_EQ(p.Loads.LastLoad(), 2);
  std::string problem;
  ASSERT_TRUE(ScatterColumnPage(p, *c->Data, problem)) << problem;
  EXPECT_FLOAT_EQ(c->Data->LengthBelow, 3.5f);
  EXPECT_FLOAT_EQ(c->Data->LengthAbove, 2.75f);
  EXPECT_EQ(c->Data->LexXP, "0.85L");
  EXPECT_EQ(c->Data->UserAddMxxXP, "4.5");
  ASSERT_EQ(c->Data->LoadList.size(), 2u);
  EXPECT_EQ(c->Data->LoadList[1]->fData.DeadXP, "#2R1D");
  EXPECT_EQ(c->Data->LoadList[1]->fData.OffsetXP, "100");
  EXPECT_NEAR(c->Data->BaseFactor, 1.45f, 1e-6);
  // Check mode keeps the families chosen for a design.
  EXPECT_EQ(c->Data->UseWhat, "C");

  // 50 % dead of a total load: 1.4 x 0.5 + 1.6 x 0.5 = 1.5.
  p.PercentLive = 50;
  ASSERT_TRUE(ScatterColumnPage(p, *c->Data, problem));
  EXPECT_NEAR(c->Data->BaseFactor, 1.5f, 1e-6);
  // A base factor out of range reads as all live (1.6).
  c->Data->BaseFactor = 0;
  EXPECT_EQ(GatherColumnPage(*c->Data, false).PercentLive, 100);
  EXPECT_FLOAT_EQ(c->Data->BaseFactor, 1.6f);

  // A length that is no number is refused and the column kept.
  p.LengthBelow = "3.5m x";
  EXPECT_FALSE(ScatterColumnPage(p, *c->Data, problem));
  EXPECT_NE(problem.find("Length"), std::string::npos);
  EXPECT_EQ(c->Data->LoadList.size(), 2u);
}

// The offset of an eccentric load is written only when it reads as a distance of 0 to 999 mm
// (empty: the face itself); anything else refuses the whole page and leaves the column as it
// was, since the check would read it as 0 mm and work out a smaller moment.
TEST_F(ColumnPageTest, TheOffsetOfAnEccentricLoadMustBeADistance) {
  struct Case {
    char key;
    const char* offset;
    bool written;
  } cases[] = {{'1', "100", true},  {'3', "", true},     {'2', "12.5", true},  {'4', " 999 ", true},
               {'1', "1OO", false}, {'2', "N/A", false}, {'3', "-5", false},   {'4', "1000", false},
               {'1', "100mm", false}, {'A', "N/A", true}, {'A', "anything", true}};
  for (const Case& c : cases) {
    auto col = Column("203x203x46 UC", 3.0f);
    AddLoad(*col, 'A', "10", "5");
    TColumnPage p = GatherColumnPage(*col->Data, true);
    p.Loads.ConfirmCell(2, lgPos, std::string(1, c.key));
    p.Loads.ConfirmCell(2, lgDead, "20");
    p.Loads.ConfirmCell(2, lgOffset, c.offset);
    p.LengthBelow = "3.25";
    std::string problem;
    EXPECT_EQ(ScatterColumnPage(p, *col->Data, problem), c.written) << c.key << " [" << c.offset << "]";
    if (c.written) {
      EXPECT_EQ(col->Data->LoadList.size(), 2u);
      EXPECT_FLOAT_EQ(col->Data->LengthBelow, 3.25f);
    } else {
      EXPECT_NE(problem.find(std::string("Load 2: offset \"") + c.offset + "\""), std::string::npos) << problem;
      EXPECT_EQ(col->Data->LoadList.size(), 1u);
      EXPECT_FLOAT_EQ(col->Data->LengthBelow, 3.0f);
    }
  }
}

// An axial row left earlier shows the offset "N/A"; made eccentric by a key or a typed key,
// it holds no offset until one is typed, so the empty cell shows as missing.
TEST(ColumnLoadGrid, AnAxialRowMadeEccentricLosesItsNotApplicableOffset) {
  for (bool typed : {false, true}) {
    TItemLoadGrid g = ColumnLoadGrid();
    g.Gather({{'A', "roof", "10", "5", ""}});
    g.LeaveRow(1);
    ASSERT_EQ(g.Row(1).OffsetXP, "N/A");
    int next = 0;
    if (typed)
      g.ConfirmCell(1, lgPos, "2");
    else
      g.TypeKey(1, '2', next);
    EXPECT_EQ(g.Row(1).ActsAt, '2');
    EXPECT_EQ(g.Row(1).OffsetXP, "");
    EXPECT_TRUE(g.Missing(1, lgOffset));
  }
}

}  // namespace

// A negative length would give a negative slenderness and the strength of a stocky column:
// the page refuses a negative column length and an effective length that reads as a
// negative length on the column's length, and the column keeps what it had.
TEST_F(ColumnPageTest, ANegativeLengthOrEffectiveLengthIsRefused) {
  struct Case {
    const char* length;
    const char* lex;
    const char* ley;
    bool written;
    const char* named;  // the field the problem names
  } cases[] = {{"6.00", "1.0L", "0.85L", true, ""},
               {"6.00", "0", "3", true, ""},
               {"-6.00", "1.0L", "1.0L", false, "Length"},
               {"6.00", "-1.0L", "1.0L", false, "Effective length Lex"},
               {"6.00", "1.0L", "-3", false, "Effective length Ley"},
               {"6.00", "2-3", "1.0L", false, "Effective length Lex"}};
  for (const Case& c : cases) {
    auto col = Column("203x203x46 UC", 4.0f);
    TColumnPage p = GatherColumnPage(*col->Data, true);
    p.LengthBelow = c.length;
    p.LexXP = c.lex;
    p.LeyXP = c.ley;
    std::string problem;
    EXPECT_EQ(ScatterColumnPage(p, *col->Data, problem), c.written) << c.length << " " << c.lex << " " << c.ley;
    EXPECT_NE(problem.find(c.named), std::string::npos) << problem;
    if (!c.written) {
      EXPECT_FLOAT_EQ(col->Data->LengthBelow, 4.0f);
      EXPECT_EQ(col->Data->LexXP, "1.0L");
    }
  }
}

// What the column's table does where the post's load grid does otherwise, each row checked
// against the column table's own texts (what every kind's table does alike is held in the
// shared table's own test): an axial load's offset is "N/A", a position button puts
// a face load 100 mm out and is taken again while its row holds no load, a brought-forward
// reaction is always a dead and live pair, and in a total-load project the caret goes back
// from the offset to the load.
struct ColumnTableCase {
  const char* name;
  std::function<std::string(TItemLoadGrid&)> act;  // on a total-load table holding loads
  const char* expected;                           // "A roof" and "1 beam 100"
};
void PrintTo(const ColumnTableCase& c, std::ostream* os) { *os << c.name; }

class ColumnTableAsGiven : public ::testing::TestWithParam<ColumnTableCase> {};

TEST_P(ColumnTableAsGiven, Case) {
  TItemLoadGrid g = ColumnLoadGrid(false);
  g.Gather({{'A', "roof", "20", "", ""}, {'1', "beam", "10", "", "100"}});
  EXPECT_EQ(GetParam().act(g), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    ColumnLoadGrid, ColumnTableAsGiven,
    ::testing::Values(
        ColumnTableCase{"AxialOffsetReadsNotApplicable",
                        [](TItemLoadGrid& g) {
                          const std::string shown = g.CellText(1, lgOffset);
                          g.LeaveRow(1);
                          return shown + " " + g.Row(1).OffsetXP + " " + g.Scatter().at(0).OffsetXP;
                        },
                        "N/A N/A N/A"},
        ColumnTableCase{"Hints",
                        [](TItemLoadGrid& g) {
                          g.DeleteRow(2);
                          return g.Hint(1, lgPos) + " | " + g.Hint(2, lgPos) + " | " + g.Hint(1, lgOffset);
                        },
                        "A: Axial; 1/2: Offset from major axis; 3/4: do. minor; '-': Delete | "
                        "A: Axial; 1/2: Offset from major axis; 3/4: do. minor | Load offset mm. from face of member"},
        ColumnTableCase{"PositionButtonPressedTwiceGivesOneRow100Out",
                        [](TItemLoadGrid& g) {
                          const int first = g.AddPositionRow('3');
                          const int second = g.AddPositionRow('4');
                          return std::to_string(first) + std::to_string(second) + g.Row(3).ActsAt + g.Row(3).OffsetXP;
                        },
                        "33" "4100"},
        ColumnTableCase{"BroughtForwardIsADeadAndLivePair",
                        [](TItemLoadGrid& g) {
                          const int r = g.AddBroughtForward(3, 2, "");
                          const TColDataRec& rec = g.Row(r);
                          return rec.LdName + " " + rec.DeadXP + " " + rec.LiveXP + " " + rec.OffsetXP;
                        },
                        "React B/F #3R2D #3R2L 100"},
        ColumnTableCase{"BackFromTheOffsetToTheLoad",
                        [](TItemLoadGrid& g) {
                          int r = 2, col = lgLive;
                          const bool moved = g.AllowMove(lgOffset, r, col);
                          return std::to_string(moved) + " " + std::to_string(r) + " " + g.Header(col);
                        },
                        "1 2 Total kN"},
        ColumnTableCase{"ScatterTrimsTheLoads",
                        [](TItemLoadGrid& g) {
                          g.ConfirmCell(2, lgDead, " 12.5 ");
                          g.ConfirmCell(2, lgLive, " 3 ");
                          const TColDataRec rec = g.Scatter().at(1);
                          return "[" + rec.DeadXP + "][" + rec.LiveXP + "]";
                        },
                        "[12.5][3]"}),
    [](const ::testing::TestParamInfo<ColumnTableCase>& i) { return std::string(i.param.name); });
