// The rows of the post dialog's load grid: what a post's loads become in the grid and what
// the grid writes back, the 25-row limit for new rows (never for loads the post already
// has), keys typed, brought-forward reactions in total and dead + live projects, and the
// sizes the dialog refuses where they are typed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/text/NumberFormat.h"
#include "timber/PostLoadGrid.h"
#include "support/EachRow.h"

namespace {

TColDataRec Load(char at, const std::string& name, const std::string& dead, const std::string& live = "",
                 const std::string& offset = "") {
  TColDataRec r;
  r.ActsAt = at;
  r.LdName = name;
  r.DeadXP = dead;
  r.LiveXP = live;
  r.OffsetXP = offset;
  return r;
}

std::vector<TColDataRec> Loads(int n) {
  std::vector<TColDataRec> out;
  for (int i = 1; i <= n; ++i) out.push_back(Load('A', "L" + std::to_string(i), std::to_string(i)));
  return out;
}

}  // namespace

TEST(PostLoadGrid, GatherAndScatterKeepEveryLoadInOrder) {
  TItemLoadGrid g = PostLoadGrid(true);
  g.Gather({Load('A', "roof", "5", "2"), Load('1', "beam", "#3R1D", "#3R1L", "40"), Load('a', "lower key", "1"),
            Load('x', "no key", "9"), Load('4', "joist", "2", "", "0")});
  EXPECT_EQ(g.RowCount(), TItemLoadGrid::Rows);
  EXPECT_EQ(g.LastLoad(), 5);
  EXPECT_EQ(g.CellText(3, lgPos), "A");  // upper-cased
  EXPECT_EQ(g.CellText(4, lgPos), "-");  // not a position: emptied
  EXPECT_EQ(g.CellText(4, lgName), "");
  EXPECT_EQ(g.CellText(2, lgNumber), "2");

  const std::vector<TColDataRec> back = g.Scatter();
  ASSERT_EQ(back.size(), 4u);
  const char keys[] = {'A', '1', 'A', '4'};
  const char* names[] = {"roof", "beam", "lower key", "joist"};
  for (std::size_t i = 0; i < back.size(); ++i) {
    EXPECT_EQ(back[i].ActsAt, keys[i]) << i;
    EXPECT_EQ(back[i].LdName, names[i]) << i;
  }
  EXPECT_EQ(back[1].DeadXP, "#3R1D");
  EXPECT_EQ(back[1].LiveXP, "#3R1L");
  EXPECT_EQ(back[1].OffsetXP, "40");
}

// A project file can give a post more loads than the grid's 25 rows: every one of them is
// shown and written back, and only new rows stop at the 25th.
TEST(PostLoadGrid, LoadsPastTheLimitAreKeptAndNewRowsStopThere) {
  struct Case {
    int had;
    int rows;
    bool roomForOne;
  };
  const Case cases[] = {{0, 25, true}, {24, 25, true}, {25, 25, false}, {31, 31, false}};
  txtest::EachRow(cases, [&](const Case& c) {
    TItemLoadGrid g = PostLoadGrid(false);
    g.Gather(Loads(c.had));
    EXPECT_EQ(g.RowCount(), c.rows) << c.had;
    const std::vector<TColDataRec> back = g.Scatter();
    ASSERT_EQ(static_cast<int>(back.size()), c.had);
    if (c.had > 0) {
      EXPECT_EQ(back.back().LdName, "L" + std::to_string(c.had));
    }
    EXPECT_EQ(g.AddPositionRow('A') > 0, c.roomForOne) << c.had;
  });
  // A full grid takes no brought-forward reaction and no copy either.
  TItemLoadGrid full = PostLoadGrid(false);
  full.Gather(Loads(25));
  EXPECT_EQ(full.AddBroughtForward(1, 1, "B1"), 0);
  EXPECT_EQ(full.CopyRow(3), 0);
  EXPECT_EQ(full.Scatter().size(), 25u);
}

TEST(PostLoadGrid, PositionButtonsFillTheNextRow) {
  struct Case {
    char key;
    const char* offset;
  };
  for (const Case& c : {Case{'A', ""}, Case{'1', "0"}, Case{'2', "0"}, Case{'3', "0"}, Case{'4', "0"}}) {
    TItemLoadGrid g = PostLoadGrid(true);
    g.Gather({Load('A', "roof", "5", "2")});
    EXPECT_EQ(g.AddPositionRow(c.key), 2);
    EXPECT_EQ(g.Row(2).ActsAt, c.key);
    EXPECT_EQ(g.Row(2).OffsetXP, c.offset);
    EXPECT_EQ(g.Row(2).LdName, "");
  }
  TItemLoadGrid g = PostLoadGrid(true);
  EXPECT_EQ(g.AddPositionRow('7'), 0);
}

TEST(PostLoadGrid, KeysTypedInThePositionColumn) {
  struct Case {
    char typed;
    bool accepted;
    char key;
  };
  for (const Case& c : {Case{'a', true, 'A'}, Case{'3', true, '3'}, Case{'-', true, '-'}, Case{'5', false, '1'},
                        Case{'x', false, '1'}}) {
    TItemLoadGrid g = PostLoadGrid(true);
    g.Gather({Load('1', "beam", "4", "1", "25")});
    int next = 0;
    EXPECT_EQ(g.TypeKey(1, c.typed, next), c.accepted) << c.typed;
    EXPECT_EQ(g.Row(1).ActsAt, c.key) << c.typed;
    if (c.key == 'A') {
      EXPECT_EQ(g.Row(1).OffsetXP, "");
    }
    if (c.key == '-') {
      EXPECT_EQ(g.Row(1).DeadXP, "");
    }
  }
  // A description picked for a "-" row makes it an axial load; one typed does not.
  TItemLoadGrid g = PostLoadGrid(true);
  g.ConfirmCell(1, lgName, "o.w.", true);
  EXPECT_EQ(g.Row(1).ActsAt, 'A');
  g.ConfirmCell(2, lgName, "typed", false);
  EXPECT_EQ(g.Row(2).ActsAt, '-');
  g.LeaveRow(2);
  EXPECT_EQ(g.Row(2).LdName, "");
}

// Brought-forward reactions: one reference in a total project, a dead and a live one in a
// dead + live project; a second one goes to the next row.
TEST(PostLoadGrid, BroughtForwardInTotalAndDeadLiveEntry) {
  struct Case {
    bool deadLive;
    const char* header;
    const char* dead;
    const char* live;
  };
  for (const Case& c : {Case{false, "Total kN", "#3R2", ""}, Case{true, "Dead kN", "#3R2D", "#3R2L"}}) {
    TItemLoadGrid g = PostLoadGrid(c.deadLive);
    EXPECT_EQ(g.Header(lgDead), c.header);
    EXPECT_EQ(g.AddBroughtForward(3, 2, ""), 1);
    EXPECT_EQ(g.Row(1).ActsAt, 'A');
    EXPECT_EQ(g.Row(1).LdName, "React B/F");
    EXPECT_EQ(g.Row(1).DeadXP, c.dead);
    EXPECT_EQ(g.Row(1).LiveXP, c.live);
    EXPECT_EQ(g.Row(1).OffsetXP, "N/A");
    EXPECT_EQ(g.AddBroughtForward(1, 1, "Beam: B1 : R1"), 2);
    EXPECT_EQ(g.Row(2).LdName, "Beam: B1 : R1");
    // A face row waiting for its load takes the reaction, 100 mm from the face.
    EXPECT_EQ(g.AddPositionRow('2'), 3);
    EXPECT_EQ(g.AddBroughtForward(1, 2, "B"), 3);
    EXPECT_EQ(g.Row(3).ActsAt, '2');
    EXPECT_EQ(g.Row(3).OffsetXP, "100");
  }
  // A total project writes no live texts back, and an axial load no offset.
  TItemLoadGrid g = PostLoadGrid(false);
  g.Gather({Load('A', "roof", "5", "2", "30")});
  EXPECT_EQ(g.Scatter().at(0).LiveXP, "");
  EXPECT_EQ(g.Scatter().at(0).OffsetXP, "");
}

TEST(PostLoadGrid, CopyDeleteAndMove) {
  TItemLoadGrid g = PostLoadGrid(true);
  g.Gather({Load('A', "a", "1"), Load('1', "b", "2", "", "10"), Load('3', "c", "3", "", "20")});
  EXPECT_EQ(g.CopyRow(2), 4);
  EXPECT_EQ(g.Row(4).LdName, "b");
  g.DeleteRow(1);
  g.MoveRow(3, 1);
  const std::vector<TColDataRec> back = g.Scatter();
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[0].LdName, "c");
  EXPECT_EQ(back[1].LdName, "b");
  EXPECT_EQ(back[2].LdName, "b");
}

TEST(PostLoadGrid, SizesMustBeAboveZero) {
  SetUserNumberFormat('.', ',');
  struct Case {
    const char* text;
    bool ok;
  };
  for (const Case& c : {Case{"100", true}, Case{" 47 ", true}, Case{"2*75", true}, Case{"0", false},
                        Case{"-47", false}, Case{"", false}, Case{"50-60", false}, Case{"abc", false}}) {
    EXPECT_EQ(PostSizeProblem(c.text, "width").empty(), c.ok) << c.text;
  }
  EXPECT_EQ(PostSizeProblem("0", "depth"), "The depth 0 mm is not a valid size: it must be greater than 0");
}

// Where the caret goes: the live column of a total-load project and the offset of a row that
// is not at a face take no caret; from the load column of a face row it jumps to the offset,
// otherwise to the position of the next row (and stays where it was on the last row).
TEST(PostLoadGrid, CaretSkipsCellsThatDoNotApply) {
  struct Case {
    bool deadLive;
    char key;
    int row, fromCol, toCol;
    bool stands;
    int row2, col2;  // where the caret goes when the move does not stand (row 0: it stays)
  } cases[] = {
      {false, '1', 1, lgDead, lgLive, false, 1, lgOffset},
      {false, 'A', 1, lgDead, lgLive, false, 2, lgPos},
      {false, '1', 1, lgName, lgLive, false, 2, lgPos},
      {false, 'A', 1, lgName, lgOffset, false, 2, lgPos},
      {false, '-', 1, lgName, lgOffset, false, 2, lgPos},
      {false, 'A', TItemLoadGrid::Rows, lgDead, lgOffset, false, 0, lgPos},
      {false, '3', 1, lgDead, lgOffset, true, 0, 0},
      {true, 'A', 1, lgDead, lgLive, true, 0, 0},
      {true, '4', 1, lgLive, lgOffset, true, 0, 0},
      {true, 'A', 1, lgLive, lgOffset, false, 2, lgPos},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.key) + " row " + std::to_string(c.row) + " to column " + std::to_string(c.toCol));
    TItemLoadGrid g = PostLoadGrid(c.deadLive);
    std::vector<TColDataRec> loads = Loads(c.row);
    loads.back().ActsAt = c.key;
    g.Gather(loads);
    int row = c.row, col = c.toCol;
    EXPECT_EQ(g.AllowMove(c.fromCol, row, col), c.stands || c.row2 > 0);
    if (c.stands || c.row2 == 0) {
      EXPECT_EQ(row, c.row);
      EXPECT_EQ(col, c.toCol);
    } else {
      EXPECT_EQ(row, c.row2);
      EXPECT_EQ(col, c.col2);
    }
  }
  EXPECT_EQ(PostLoadGrid(false).Hint(1, lgDead), "Load kN");
  EXPECT_EQ(PostLoadGrid(true).Hint(1, lgDead), "Dead load kN");
}

// Cells that do not apply are darker; a load or a face offset that is missing is marked,
// except on the row being typed in and on empty rows.
TEST(PostLoadGrid, CellShades) {
  using G = TItemLoadGrid;
  using S = TLoadCellLook;
  G total = PostLoadGrid(false);
  total.Gather({Load('A', "a", ""), Load('2', "b", "3", "", ""), Load('-', "", "")});
  G dl = PostLoadGrid(true);
  dl.Gather({Load('A', "a", "2", ""), Load('1', "b", "", "1", "25")});
  struct Case {
    const G* g;
    int row, col, current;
    S shade;
  } cases[] = {
      {&total, 1, lgDead, 2, S::Missing},  {&total, 1, lgDead, 1, S::Plain},
      {&total, 1, lgLive, 1, S::NotApplicable},   {&total, 1, lgOffset, 2, S::NotApplicable},
      {&total, 1, lgName, 2, S::Plain},    {&total, 2, lgOffset, 1, S::Missing},
      {&total, 2, lgOffset, 2, S::Plain},  {&total, 2, lgDead, 1, S::Plain},
      {&total, 3, lgDead, 1, S::Plain},    {&total, 3, lgOffset, 1, S::Plain},
      {&total, 1, lgPos, 2, S::Plain},     {&dl, 1, lgLive, 2, S::Missing},
      {&dl, 1, lgOffset, 2, S::NotApplicable},    {&dl, 2, lgDead, 1, S::Missing},
      {&dl, 2, lgLive, 1, S::Plain},       {&dl, 2, lgOffset, 1, S::Plain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " column " + std::to_string(c.col));
    EXPECT_EQ(c.g->Look(c.row, c.col, c.current), c.shade);
  }
}

// Column widths, worked by hand with u = 20 (needs: position 20, description 60, the others
// 40 each unless a text is wider).
TEST(PostLoadGrid, ColumnFitting) {
  const int text[6] = {0, 10, 50, 30, 30, 30};
  const int wide[6] = {0, 26, 200, 60, 60, 60};  // A = 406
  // Dead + live: N = 20 + 60 + 3 x 40 = 200 < 406; each load column gets
  // 40 + (406 - 200 - 8) div 3 = 40 + 66 = 106; position 20 + 6 = 26.
  TPostGridWidths w = FitPostGridColumns(20, text, wide, true);
  EXPECT_EQ(w.col[lgPos], 26);
  EXPECT_EQ(w.col[lgName], 60);
  for (int c : {lgDead, lgLive, lgOffset}) EXPECT_EQ(w.col[c], 106) << c;
  // Total loads: no live column, N = 160; 40 + (406 - 160 - 8) div 3 = 40 + 79 = 119.
  w = FitPostGridColumns(20, text, wide, false);
  EXPECT_EQ(w.col[lgLive], 0);
  EXPECT_EQ(w.col[lgDead], 119);
  EXPECT_EQ(w.col[lgOffset], 119);
  // Short of room with a long description (300): A = 26 + 100 + 3 x 40 = 246; the
  // description is cut to 10u = 200, N = 20 + 200 + 120 = 340 > A, and each load column
  // is scaled: 40 x 246 / 340 = 28.94, so 29.
  const int longName[6] = {0, 10, 300, 30, 30, 30};
  const int narrow[6] = {0, 26, 100, 40, 40, 40};
  w = FitPostGridColumns(20, longName, narrow, true);
  EXPECT_EQ(w.col[lgName], 200);
  for (int c : {lgDead, lgLive, lgOffset}) EXPECT_EQ(w.col[c], 29) << c;
}

// Loads in rows 1 to 3; a row dragged elsewhere, then a position button: the new row goes
// below every load, wherever the drag put them.
TEST(PostLoadGrid, ADraggedRowNeverLetsANewRowOverwriteALoad) {
  struct Case {
    int from, to;
    int newRow;  // where the position button puts its row
  };
  for (const Case& c : {Case{5, 1, 5}, Case{5, 3, 5}, Case{5, 4, 4}, Case{3, 1, 4}, Case{1, 10, 11}, Case{2, 3, 4}}) {
    TItemLoadGrid g = PostLoadGrid(true);
    g.Gather({Load('A', "a", "1"), Load('A', "b", "2"), Load('A', "c", "3")});
    g.MoveRow(c.from, c.to);
    EXPECT_EQ(g.AddPositionRow('A'), c.newRow) << c.from << " -> " << c.to;
    std::string names;
    for (const TColDataRec& r : g.Scatter()) names += r.LdName.empty() ? "_" : r.LdName;
    EXPECT_EQ(names.size(), 4u) << c.from << " -> " << c.to << ": " << names;
  }
}

// What the post's grid does where the column's load table does otherwise, each row checked
// against the post grid's own texts (what every kind's table does alike is held in the
// shared table's own test): an axial load keeps no offset, a position button puts a face
// load at the face and always starts a new row, a brought-forward reaction in a total-load
// project is one reference, the caret goes on from the offset to the next row, and an
// eccentric load with a typed load but no description is not overwritten by a reaction.
struct PostGridCase {
  const char* name;
  std::function<std::string(TItemLoadGrid&)> act;  // on a total-load grid holding loads
  const char* expected;                           // "A roof" and "1 beam 100"
};
void PrintTo(const PostGridCase& c, std::ostream* os) { *os << c.name; }

class PostGridAsGiven : public ::testing::TestWithParam<PostGridCase> {};

TEST_P(PostGridAsGiven, Case) {
  TItemLoadGrid g = PostLoadGrid(false);
  g.Gather({Load('A', "roof", "20"), Load('1', "beam", "10", "", "100")});
  EXPECT_EQ(GetParam().act(g), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    PostLoadGrid, PostGridAsGiven,
    ::testing::Values(
        PostGridCase{"AxialOffsetIsEmpty",
                     [](TItemLoadGrid& g) {
                       g.ConfirmCell(1, lgOffset, "30");
                       const std::string shown = g.CellText(1, lgOffset);
                       g.LeaveRow(1);
                       return shown + "[" + g.Row(1).OffsetXP + "][" + g.Scatter().at(0).OffsetXP + "]";
                     },
                     "30[][]"},
        PostGridCase{"Hints",
                     [](TItemLoadGrid& g) {
                       g.DeleteRow(2);
                       return g.Hint(1, lgPos) + " | " + g.Hint(2, lgPos) + " | " + g.Hint(1, lgOffset);
                     },
                     "A: Axial; 1: Offset, +ve moment; 2: do. -ve; '-': Delete | "
                     "A: Axial; 1: Offset, +ve moment; 2: do. -ve; '-': Delete | Load offset from member face mm."},
        PostGridCase{"PositionButtonPressedTwiceGivesTwoRowsAtTheFace",
                     [](TItemLoadGrid& g) {
                       const int first = g.AddPositionRow('2');
                       const int second = g.AddPositionRow('2');
                       return std::to_string(first) + std::to_string(second) + g.Row(3).OffsetXP + g.Row(4).OffsetXP;
                     },
                     "3400"},
        PostGridCase{"BroughtForwardInATotalProjectIsOneReference",
                     [](TItemLoadGrid& g) {
                       const int r = g.AddBroughtForward(3, 2, "");
                       const TColDataRec& rec = g.Row(r);
                       return std::to_string(r) + " " + rec.LdName + " " + rec.DeadXP + " [" + rec.LiveXP + "] " +
                              rec.OffsetXP;
                     },
                     "3 React B/F #3R2 [] N/A"},
        PostGridCase{"OnFromTheOffsetToTheNextRow",
                     [](TItemLoadGrid& g) {
                       int r = 2, col = lgLive;
                       const bool moved = g.AllowMove(lgOffset, r, col);
                       return std::to_string(moved) + " " + std::to_string(r) + " " + g.Header(col);
                     },
                     "1 3 Pos"},
        PostGridCase{"ScatterLeavesOutTheLiveTextOfATotalProject",
                     [](TItemLoadGrid& g) {
                       g.ConfirmCell(2, lgLive, "3");
                       g.ConfirmCell(2, lgDead, " 12.5 ");
                       const TColDataRec rec = g.Scatter().at(1);
                       return "[" + rec.DeadXP + "][" + rec.LiveXP + "]";
                     },
                     "[ 12.5 ][]"},
        PostGridCase{"AReactionDoesNotOverwriteALoadTypedWithoutDescription",
                     [](TItemLoadGrid& g) {
                       const int typed = g.AddPositionRow('1');
                       g.ConfirmCell(typed, lgDead, "7.5");
                       const int r = g.AddBroughtForward(3, 2, "");
                       return std::to_string(typed) + std::to_string(r) + " " + g.Row(typed).DeadXP;
                     },
                     "34 7.5"}),
    [](const ::testing::TestParamInfo<PostGridCase>& i) { return std::string(i.param.name); });
