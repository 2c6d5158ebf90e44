// The rows of the post dialog's load grid: what a post's loads become in the grid and what
// the grid writes back, the 25-row limit for new rows (never for loads the post already
// has), keys typed, brought-forward reactions in total and dead + live projects, and the
// sizes the dialog refuses where they are typed.
#include <gtest/gtest.h>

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
  TPostLoadGrid g(true);
  g.Gather({Load('A', "roof", "5", "2"), Load('1', "beam", "#3R1D", "#3R1L", "40"), Load('a', "lower key", "1"),
            Load('x', "no key", "9"), Load('4', "joist", "2", "", "0")});
  EXPECT_EQ(g.RowCount(), TPostLoadGrid::Limit);
  EXPECT_EQ(g.LastLoad(), 5);
  EXPECT_EQ(g.Cell(3, TPostLoadGrid::gcPos), "A");  // upper-cased
  EXPECT_EQ(g.Cell(4, TPostLoadGrid::gcPos), "-");  // not a position: emptied
  EXPECT_EQ(g.Cell(4, TPostLoadGrid::gcName), "");
  EXPECT_EQ(g.Cell(2, TPostLoadGrid::gcNo), "2");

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
    TPostLoadGrid g(false);
    g.Gather(Loads(c.had));
    EXPECT_EQ(g.RowCount(), c.rows) << c.had;
    const std::vector<TColDataRec> back = g.Scatter();
    ASSERT_EQ(static_cast<int>(back.size()), c.had);
    if (c.had > 0) {
      EXPECT_EQ(back.back().LdName, "L" + std::to_string(c.had));
    }
    EXPECT_EQ(g.AddAt('A') > 0, c.roomForOne) << c.had;
  });
  // A full grid takes no brought-forward reaction and no copy either.
  TPostLoadGrid full(false);
  full.Gather(Loads(25));
  EXPECT_EQ(full.AddBroughtForward(1, 1, "B1"), -1);
  EXPECT_EQ(full.Copy(3), -1);
  EXPECT_EQ(full.Scatter().size(), 25u);
}

TEST(PostLoadGrid, PositionButtonsFillTheNextRow) {
  struct Case {
    char key;
    const char* offset;
  };
  for (const Case& c : {Case{'A', ""}, Case{'1', "0"}, Case{'2', "0"}, Case{'3', "0"}, Case{'4', "0"}}) {
    TPostLoadGrid g(true);
    g.Gather({Load('A', "roof", "5", "2")});
    EXPECT_EQ(g.AddAt(c.key), 2);
    EXPECT_EQ(g.Row(2).ActsAt, c.key);
    EXPECT_EQ(g.Row(2).OffsetXP, c.offset);
    EXPECT_EQ(g.Row(2).LdName, "");
  }
  TPostLoadGrid g(true);
  EXPECT_EQ(g.AddAt('7'), -1);
}

TEST(PostLoadGrid, KeysTypedInThePositionColumn) {
  struct Case {
    char typed;
    bool accepted;
    char key;
  };
  for (const Case& c : {Case{'a', true, 'A'}, Case{'3', true, '3'}, Case{'-', true, '-'}, Case{'5', false, '1'},
                        Case{'x', false, '1'}}) {
    TPostLoadGrid g(true);
    g.Gather({Load('1', "beam", "4", "1", "25")});
    EXPECT_EQ(g.TypeKey(1, c.typed), c.accepted) << c.typed;
    EXPECT_EQ(g.Row(1).ActsAt, c.key) << c.typed;
    if (c.key == 'A') {
      EXPECT_EQ(g.Row(1).OffsetXP, "");
    }
    if (c.key == '-') {
      EXPECT_EQ(g.Row(1).DeadXP, "");
    }
  }
  // A description picked for a "-" row makes it an axial load; one typed does not.
  TPostLoadGrid g(true);
  g.SetCell(1, TPostLoadGrid::gcName, "o.w.", true);
  EXPECT_EQ(g.Row(1).ActsAt, 'A');
  g.SetCell(2, TPostLoadGrid::gcName, "typed", false);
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
    TPostLoadGrid g(c.deadLive);
    EXPECT_EQ(TPostLoadGrid::Header(TPostLoadGrid::gcDead, c.deadLive), c.header);
    EXPECT_EQ(g.AddBroughtForward(3, 2, ""), 1);
    EXPECT_EQ(g.Row(1).ActsAt, 'A');
    EXPECT_EQ(g.Row(1).LdName, "React B/F");
    EXPECT_EQ(g.Row(1).DeadXP, c.dead);
    EXPECT_EQ(g.Row(1).LiveXP, c.live);
    EXPECT_EQ(g.Row(1).OffsetXP, "N/A");
    EXPECT_EQ(g.AddBroughtForward(1, 1, "Beam: B1 : R1"), 2);
    EXPECT_EQ(g.Row(2).LdName, "Beam: B1 : R1");
    // A face row waiting for its load takes the reaction, 100 mm from the face.
    EXPECT_EQ(g.AddAt('2'), 3);
    EXPECT_EQ(g.AddBroughtForward(1, 2, "B"), 3);
    EXPECT_EQ(g.Row(3).ActsAt, '2');
    EXPECT_EQ(g.Row(3).OffsetXP, "100");
  }
  // A total project writes no live texts back, and an axial load no offset.
  TPostLoadGrid g(false);
  g.Gather({Load('A', "roof", "5", "2", "30")});
  EXPECT_EQ(g.Scatter().at(0).LiveXP, "");
  EXPECT_EQ(g.Scatter().at(0).OffsetXP, "");
}

TEST(PostLoadGrid, CopyDeleteAndMove) {
  TPostLoadGrid g(true);
  g.Gather({Load('A', "a", "1"), Load('1', "b", "2", "", "10"), Load('3', "c", "3", "", "20")});
  EXPECT_EQ(g.Copy(2), 4);
  EXPECT_EQ(g.Row(4).LdName, "b");
  g.Delete(1);
  g.Move(3, 1);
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
// otherwise to the position of the next row (and stays on the last row).
TEST(PostLoadGrid, CaretSkipsCellsThatDoNotApply) {
  using G = TPostLoadGrid;
  struct Case {
    bool deadLive;
    char key;
    int row, fromCol, toCol;
    bool stands;
    int row2, col2;  // where the caret goes when the move does not stand
  } cases[] = {
      {false, '1', 1, G::gcDead, G::gcLive, false, 1, G::gcOffset},
      {false, 'A', 1, G::gcDead, G::gcLive, false, 2, G::gcPos},
      {false, '1', 1, G::gcName, G::gcLive, false, 2, G::gcPos},
      {false, 'A', 1, G::gcName, G::gcOffset, false, 2, G::gcPos},
      {false, '-', 1, G::gcName, G::gcOffset, false, 2, G::gcPos},
      {false, 'A', G::Limit, G::gcDead, G::gcOffset, false, 0, G::gcPos},
      {false, '3', 1, G::gcDead, G::gcOffset, true, 0, 0},
      {true, 'A', 1, G::gcDead, G::gcLive, true, 0, 0},
      {true, '4', 1, G::gcLive, G::gcOffset, true, 0, 0},
      {true, 'A', 1, G::gcLive, G::gcOffset, false, 2, G::gcPos},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.key) + " row " + std::to_string(c.row) + " to column " + std::to_string(c.toCol));
    G g(c.deadLive);
    std::vector<TColDataRec> loads = Loads(c.row);
    loads.back().ActsAt = c.key;
    g.Gather(loads);
    int row = c.row, col = c.toCol;
    EXPECT_EQ(g.AllowMove(c.fromCol, row, col), c.stands);
    if (c.stands) {
      EXPECT_EQ(row, c.row);
      EXPECT_EQ(col, c.toCol);
    } else {
      EXPECT_EQ(row, c.row2);
      EXPECT_EQ(col, c.col2);
    }
  }
  EXPECT_EQ(G(false).Hint(G::gcDead), "Load kN");
  EXPECT_EQ(G(true).Hint(G::gcDead), "Dead load kN");
}

// Cells that do not apply are darker; a load or a face offset that is missing is marked,
// except on the row being typed in and on empty rows.
TEST(PostLoadGrid, CellShades) {
  using G = TPostLoadGrid;
  using S = G::TShade;
  G total(false);
  total.Gather({Load('A', "a", ""), Load('2', "b", "3", "", ""), Load('-', "", "")});
  G dl(true);
  dl.Gather({Load('A', "a", "2", ""), Load('1', "b", "", "1", "25")});
  struct Case {
    const G* g;
    int row, col, current;
    S shade;
  } cases[] = {
      {&total, 1, G::gcDead, 2, S::Missing},  {&total, 1, G::gcDead, 1, S::Plain},
      {&total, 1, G::gcLive, 1, S::Darker},   {&total, 1, G::gcOffset, 2, S::Darker},
      {&total, 1, G::gcName, 2, S::Plain},    {&total, 2, G::gcOffset, 1, S::Missing},
      {&total, 2, G::gcOffset, 2, S::Plain},  {&total, 2, G::gcDead, 1, S::Plain},
      {&total, 3, G::gcDead, 1, S::Plain},    {&total, 3, G::gcOffset, 1, S::Plain},
      {&total, 1, G::gcPos, 2, S::Plain},     {&dl, 1, G::gcLive, 2, S::Missing},
      {&dl, 1, G::gcOffset, 2, S::Darker},    {&dl, 2, G::gcDead, 1, S::Missing},
      {&dl, 2, G::gcLive, 1, S::Plain},       {&dl, 2, G::gcOffset, 1, S::Plain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " column " + std::to_string(c.col));
    EXPECT_EQ(c.g->Shade(c.row, c.col, c.current), c.shade);
  }
}

// Column widths, worked by hand with u = 20 (needs: position 20, description 60, the others
// 40 each unless a text is wider).
TEST(PostLoadGrid, ColumnFitting) {
  using G = TPostLoadGrid;
  const int text[6] = {0, 10, 50, 30, 30, 30};
  const int wide[6] = {0, 26, 200, 60, 60, 60};  // A = 406
  // Dead + live: N = 20 + 60 + 3 x 40 = 200 < 406; each load column gets
  // 40 + (406 - 200 - 8) div 3 = 40 + 66 = 106; position 20 + 6 = 26.
  TPostGridWidths w = FitPostGridColumns(20, text, wide, true);
  EXPECT_EQ(w.col[G::gcPos], 26);
  EXPECT_EQ(w.col[G::gcName], 60);
  for (int c : {G::gcDead, G::gcLive, G::gcOffset}) EXPECT_EQ(w.col[c], 106) << c;
  // Total loads: no live column, N = 160; 40 + (406 - 160 - 8) div 3 = 40 + 79 = 119.
  w = FitPostGridColumns(20, text, wide, false);
  EXPECT_EQ(w.col[G::gcLive], 0);
  EXPECT_EQ(w.col[G::gcDead], 119);
  EXPECT_EQ(w.col[G::gcOffset], 119);
  // Short of room with a long description (300): A = 26 + 100 + 3 x 40 = 246; the
  // description is cut to 10u = 200, N = 20 + 200 + 120 = 340 > A, and each load column
  // is scaled: 40 x 246 / 340 = 28.94, so 29.
  const int longName[6] = {0, 10, 300, 30, 30, 30};
  const int narrow[6] = {0, 26, 100, 40, 40, 40};
  w = FitPostGridColumns(20, longName, narrow, true);
  EXPECT_EQ(w.col[G::gcName], 200);
  for (int c : {G::gcDead, G::gcLive, G::gcOffset}) EXPECT_EQ(w.col[c], 29) << c;
}

// Loads in rows 1 to 3; a row dragged elsewhere, then a position button: the new row goes
// below every load, wherever the drag put them.
TEST(PostLoadGrid, ADraggedRowNeverLetsANewRowOverwriteALoad) {
  struct Case {
    int from, to;
    int newRow;  // where the position button puts its row
  };
  for (const Case& c : {Case{5, 1, 5}, Case{5, 3, 5}, Case{5, 4, 4}, Case{3, 1, 4}, Case{1, 10, 11}, Case{2, 3, 4}}) {
    TPostLoadGrid g(true);
    g.Gather({Load('A', "a", "1"), Load('A', "b", "2"), Load('A', "c", "3")});
    g.Move(c.from, c.to);
    EXPECT_EQ(g.AddAt('A'), c.newRow) << c.from << " -> " << c.to;
    std::string names;
    for (const TColDataRec& r : g.Scatter()) names += r.LdName.empty() ? "_" : r.LdName;
    EXPECT_EQ(names.size(), 4u) << c.from << " -> " << c.to << ": " << names;
  }
}
