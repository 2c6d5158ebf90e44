// The rows of the beam edit dialog's load table: gathering from a beam and scattering back,
// the load kinds and the cells they use, dead + live entry, the caret's moves, and the limit
// on new rows, which never drops a load the beam already has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/LoadTable.h"

namespace {

BmDataRec Rec(char t, char d, std::string name, std::string w1, std::string x1 = "", std::string w2 = "",
              std::string x2 = "") {
  BmDataRec r;
  r.TypChar = t;
  r.DurChar = d;
  r.LdName = std::move(name);
  r.Ld1XP = std::move(w1);
  r.FromXP = std::move(x1);
  r.Ld2XP = std::move(w2);
  r.ThruXP = std::move(x2);
  return r;
}

std::vector<BmDataRec> PointLoads(int n) {
  std::vector<BmDataRec> v;
  for (int i = 0; i < n; ++i) v.push_back(Rec('P', 'D', "pl" + std::to_string(i + 1), std::to_string(i + 1), "1"));
  return v;
}

}  // namespace

TEST(LoadTable, GatherAndScatterKeepTheLoadsInOrder) {
  TLoadTable t(true);
  t.Gather({Rec('U', 'D', "roof", "2.5", "0", "", "L"), Rec('v', 'x', "wall", "1", "0", "3", "4"),
            Rec('P', 'L', "tank", "#1R2L", "2")});
  EXPECT_EQ(t.RowCount(), LoadTableRows);
  EXPECT_EQ(t.LoadCount(), 3);
  EXPECT_EQ(t.FirstFreeRow(), 4);
  // Row 2 was put in order: type upper-cased, an unknown duration read as live.
  EXPECT_EQ(t.Row(2).TypChar, 'V');
  EXPECT_EQ(t.Row(2).DurChar, 'L');
  EXPECT_EQ(t.Row(4).TypChar, '-');
  const std::vector<BmDataRec> out = t.Scatter();
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].LdName, "roof");
  EXPECT_EQ(out[1].Ld2XP, "3");
  EXPECT_EQ(out[2].Ld1XP, "#1R2L");

  // Empty rows between loads are skipped; the loads keep their row order.
  t.DeleteRow(2);
  const std::vector<BmDataRec> two = t.Scatter();
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].LdName, "roof");
  EXPECT_EQ(two[1].LdName, "tank");
}

TEST(LoadTable, RowsArePutInOrderByTheProjectsLoadEntry) {
  struct Case {
    bool deadLive;
    char type, dur;
    char wantType, wantDur;
  };
  const std::vector<Case> cases = {
      {true, 'u', 'D', 'U', 'D'},  {true, 'p', 'd', 'P', 'D'},  {true, 'r', 'x', 'R', 'L'},
      {true, 'V', ' ', 'V', 'L'},  {false, 'U', 'D', 'U', 'T'}, {false, 'p', 'L', 'P', 'T'},
      {true, 'x', 'D', '-', ' '},  {false, '-', 'T', '-', ' '},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.type) + c.dur + (c.deadLive ? " dead+live" : " total"));
    TLoadTable t(c.deadLive);
    BmDataRec r = Rec(c.type, c.dur, "n", "1", "2");
    t.PutInOrder(r);
    EXPECT_EQ(r.TypChar, c.wantType);
    EXPECT_EQ(r.DurChar, c.wantDur);
    if (c.wantType == '-') {
      EXPECT_TRUE(r.LdName.empty() && r.Ld1XP.empty() && r.FromXP.empty());
    }
  }
}

TEST(LoadTable, SwitchingTheLoadEntryRewritesTheDurations) {
  TLoadTable t(true);
  t.Gather({Rec('U', 'D', "a", "1"), Rec('P', 'L', "b", "2", "1")});
  t.SetDeadLive(false);
  EXPECT_EQ(t.Row(1).DurChar, 'T');
  EXPECT_EQ(t.Row(2).DurChar, 'T');
  t.SetDeadLive(true);
  EXPECT_EQ(t.Row(1).DurChar, 'L');
}

TEST(LoadTable, MoreLoadsThanTheTableShowsAreAllKeptButNoneCanBeAdded) {
  TLoadTable t(false);
  t.Gather(PointLoads(57));
  EXPECT_EQ(t.RowCount(), 57);
  EXPECT_EQ(t.LoadCount(), 57);
  const std::vector<BmDataRec> out = t.Scatter();
  ASSERT_EQ(out.size(), 57u);
  EXPECT_EQ(out[56].LdName, "pl57");
  EXPECT_EQ(t.CopyRow(3), -1);
  EXPECT_EQ(t.AddBroughtForward(1, 1, "Beam: B1: R1", "0.00"), -1);
  EXPECT_EQ(t.LoadCount(), 57);
}

TEST(LoadTable, TheLimitOnNewRows) {
  struct Case {
    int loads;
    bool deadLive;
    int copyTo;   // CopyRow(1)
    int bfFirst;  // AddBroughtForward on a fresh table
  };
  const std::vector<Case> cases = {
      {0, false, 0, 1},   // nothing to copy; the first row takes the reaction
      {48, true, 49, 49}, // rows 49 and 50 take the dead and live parts
      {49, true, 50, -1}, // only row 50 is free: no room for two parts
      {49, false, 50, 50},
      {50, false, -1, -1},
      {50, true, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.loads) + (c.deadLive ? " dead+live" : " total"));
    TLoadTable copy(c.deadLive);
    copy.Gather(PointLoads(c.loads));
    EXPECT_EQ(copy.CopyRow(1), c.copyTo);
    TLoadTable bf(c.deadLive);
    bf.Gather(PointLoads(c.loads));
    EXPECT_EQ(bf.AddBroughtForward(2, 1, "Beam: B2: R1", "1.50"), c.bfFirst);
  }
}

TEST(LoadTable, CopyGoesAfterTheLastLoadAndDeleteEmptiesTheRow) {
  TLoadTable t(false);
  t.Gather({Rec('U', 'T', "a", "1"), Rec('-', ' ', "", ""), Rec('P', 'T', "c", "3", "2")});
  EXPECT_EQ(t.FirstFreeRow(), 4);
  EXPECT_EQ(t.CopyRow(1), 4);
  EXPECT_EQ(t.Row(4).LdName, "a");
  EXPECT_EQ(t.CopyRow(2), 0);  // an empty row is not copied
  t.DeleteRow(4);
  EXPECT_EQ(t.Row(4).TypChar, '-');
  EXPECT_EQ(t.FirstFreeRow(), 4);
}

TEST(LoadTable, MovingARowShiftsTheRowsBetween) {
  TLoadTable t(false);
  t.Gather({Rec('P', 'T', "a", "1", "1"), Rec('P', 'T', "b", "2", "1"), Rec('P', 'T', "c", "3", "1"),
            Rec('P', 'T', "d", "4", "1")});
  t.MoveRow(1, 3);
  EXPECT_EQ(t.Row(1).LdName, "b");
  EXPECT_EQ(t.Row(2).LdName, "c");
  EXPECT_EQ(t.Row(3).LdName, "a");
  EXPECT_EQ(t.Row(4).LdName, "d");
  t.MoveRow(4, 1);  // b c a d -> d b c a
  EXPECT_EQ(t.Row(1).LdName, "d");
  EXPECT_EQ(t.Row(2).LdName, "b");
  EXPECT_EQ(t.Row(3).LdName, "c");
  EXPECT_EQ(t.Row(4).LdName, "a");
  EXPECT_EQ(t.Row(0).TypChar, '-');  // the scratch row is left empty
}

TEST(LoadTable, BroughtForwardRows) {
  TLoadTable dl(true);
  dl.Gather({Rec('U', 'D', "roof", "2")});
  ASSERT_EQ(dl.AddBroughtForward(3, 2, "Beam: B3: R2", "1.20"), 2);
  EXPECT_EQ(dl.Row(2).TypChar, 'P');
  EXPECT_EQ(dl.Row(2).DurChar, 'D');
  EXPECT_EQ(dl.Row(2).Ld1XP, "#3R2D");
  EXPECT_EQ(dl.Row(2).FromXP, "1.20");
  EXPECT_EQ(dl.Row(2).LdName, "Beam: B3: R2");
  EXPECT_EQ(dl.Row(3).DurChar, 'L');
  EXPECT_EQ(dl.Row(3).Ld1XP, "#3R2L");

  TLoadTable total(false);
  ASSERT_EQ(total.AddBroughtForward(12, 1, "Col: C1", "0.00"), 1);
  EXPECT_EQ(total.Row(1).DurChar, 'T');
  EXPECT_EQ(total.Row(1).Ld1XP, "#12R1");
  EXPECT_EQ(total.Row(2).TypChar, '-');
}

TEST(LoadTable, KeysTypedInTheLetterColumns) {
  struct Case {
    bool deadLive;
    int col;
    char key;
    int caret;  // -1: dropped
    char wantType, wantDur;
  };
  const std::vector<Case> cases = {
      {true, lcType, 'x', -1, '-', ' '}, {true, lcType, 'p', lcDur, 'P', 'L'}, {false, lcType, 'r', lcName, 'R', 'T'},
      {true, lcType, 'v', lcDur, 'V', 'L'}, {false, lcDur, 'D', -1, '-', ' '}, {true, lcDur, 'q', -1, '-', ' '},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.key) + " in column " + std::to_string(c.col));
    TLoadTable t(c.deadLive);
    EXPECT_EQ(t.TypeKey(1, c.col, c.key), c.caret);
    EXPECT_EQ(t.Row(1).TypChar, c.wantType);
    EXPECT_EQ(t.Row(1).DurChar, c.wantDur);
  }
  // "U" puts the whole span in at once; "d" then makes it dead.
  TLoadTable t(true);
  EXPECT_EQ(t.TypeKey(1, lcType, 'u'), lcDur);
  EXPECT_EQ(t.Row(1).FromXP, "0");
  EXPECT_EQ(t.Row(1).ThruXP, "L");
  EXPECT_EQ(t.TypeKey(1, lcDur, 'd'), lcName);
  EXPECT_EQ(t.Row(1).DurChar, 'D');
}

TEST(LoadTable, TextsConfirmedInCells) {
  TLoadTable t(true);
  t.Gather({Rec('P', 'D', "a", "1", "2")});
  t.ConfirmText(1, lcDur, "q");
  EXPECT_EQ(t.Row(1).DurChar, 'L');
  t.ConfirmText(1, lcDur, "d");
  EXPECT_EQ(t.Row(1).DurChar, 'D');
  t.ConfirmText(1, lcName, "Floor|U|G|1.5");
  EXPECT_EQ(t.Row(1).LdName, "Floor");
  t.ConfirmText(1, lcName, "A name much longer than twenty-four");
  EXPECT_EQ(t.Row(1).LdName.size(), 24u);
  t.ConfirmText(1, lcW1, "2.5 x 4.8/2");
  EXPECT_EQ(t.Row(1).Ld1XP, "2.5 x 4.8/2");
  t.ConfirmText(1, lcStart, "123456789012345678");
  EXPECT_EQ(t.Row(1).FromXP, "12345678901234");
  t.ConfirmText(1, lcType, "r");
  EXPECT_EQ(t.Row(1).TypChar, 'R');
  // Anything but a load letter empties the row.
  t.ConfirmText(1, lcType, "x");
  EXPECT_EQ(t.Row(1).TypChar, '-');
  EXPECT_TRUE(t.Row(1).Ld1XP.empty());
  EXPECT_EQ(t.LoadCount(), 0);
  // A name typed before the type waits for it.
  t.ConfirmText(2, lcName, "Snow");
  t.ConfirmText(2, lcType, "u");
  EXPECT_EQ(t.Row(2).LdName, "Snow");
  EXPECT_EQ(t.Row(2).TypChar, 'U');
}

TEST(LoadTable, PickingAStandardLoad) {
  TLoadTable t(true);
  // A point load stays a point load and keeps its w1; the name comes from the list.
  t.Gather({Rec('P', 'D', "", "4", "1"), Rec('-', ' ', "", "")});
  t.PickStandardLoad(1, "o.w.|U|G|0.5");
  EXPECT_EQ(t.Row(1).TypChar, 'P');
  EXPECT_EQ(t.Row(1).LdName, "o.w.");
  EXPECT_EQ(t.Row(1).Ld1XP, "4");
  EXPECT_EQ(t.Row(1).DurChar, 'D');
  // An empty row takes the type, the duration (G is dead, Q live) and the value.
  t.PickStandardLoad(2, "Imposed|u|Q|1.5");
  EXPECT_EQ(t.Row(2).TypChar, 'U');
  EXPECT_EQ(t.Row(2).DurChar, 'L');
  EXPECT_EQ(t.Row(2).Ld1XP, "1.5");
  // In a total project the duration is always T.
  TLoadTable total(false);
  total.PickStandardLoad(1, "Roof|R|G|0.75");
  EXPECT_EQ(total.Row(1).TypChar, 'R');
  EXPECT_EQ(total.Row(1).DurChar, 'T');
}

TEST(LoadTable, LeavingARowDropsWhatItsKindDoesNotUse) {
  TLoadTable t(false);
  t.Gather({Rec('U', 'T', "u", "2", "1", "9", "3"), Rec('P', 'T', "p", "2", "1", "9", "3"),
            Rec('R', 'T', "r", "2", "1", "9", "3"), Rec('V', 'T', "v", "2", "1", "9", "3")});
  for (int r = 1; r <= 4; ++r) t.LeaveRow(r);
  // U: whole span, whatever was typed.
  EXPECT_EQ(t.Row(1).FromXP, "0");
  EXPECT_EQ(t.Row(1).ThruXP, "L");
  EXPECT_TRUE(t.Row(1).Ld2XP.empty());
  EXPECT_EQ(t.Row(2).FromXP, "1");
  EXPECT_TRUE(t.Row(2).ThruXP.empty());
  EXPECT_TRUE(t.Row(2).Ld2XP.empty());
  EXPECT_EQ(t.Row(3).ThruXP, "3");
  EXPECT_TRUE(t.Row(3).Ld2XP.empty());
  EXPECT_EQ(t.Row(4).Ld2XP, "9");
  EXPECT_EQ(t.Row(4).ThruXP, "3");
}

TEST(LoadTable, CellsEachKindUses) {
  TLoadTable dl(true), total(false);
  struct Case {
    char type;
    bool start, w2, end;
  };
  for (const Case& c : std::vector<Case>{{'U', false, false, false}, {'R', true, false, true},
                                         {'V', true, true, true}, {'P', true, false, false}}) {
    SCOPED_TRACE(std::string(1, c.type));
    EXPECT_EQ(dl.CellUsed(c.type, lcStart), c.start);
    EXPECT_EQ(dl.CellUsed(c.type, lcW2), c.w2);
    EXPECT_EQ(dl.CellUsed(c.type, lcEnd), c.end);
    EXPECT_TRUE(dl.CellUsed(c.type, lcW1));
    EXPECT_TRUE(dl.CellUsed(c.type, lcDur));
    EXPECT_FALSE(total.CellUsed(c.type, lcDur));
  }
  TLoadTable t(false);
  t.Gather({Rec('V', 'T', "v", "2", "", "", "3")});
  EXPECT_FALSE(t.CellMissing(1, lcW1));
  EXPECT_TRUE(t.CellMissing(1, lcStart));
  EXPECT_TRUE(t.CellMissing(1, lcW2));
  EXPECT_FALSE(t.CellMissing(1, lcEnd));
  EXPECT_FALSE(t.CellMissing(2, lcW1));  // an empty row needs nothing
}

TEST(LoadTable, TheCaretSkipsCellsTheKindDoesNotUse) {
  TLoadTable total(false);
  total.Gather({Rec('U', 'T', "u", "1"), Rec('R', 'T', "r", "1", "0", "", "2"), Rec('P', 'T', "p", "1", "1"),
                Rec('V', 'T', "v", "1", "0", "2", "3")});
  struct Case {
    int row, from, to;
    std::pair<int, int> want;
  };
  const std::vector<Case> cases = {
      {1, lcType, lcDur, {1, lcName}},   // no duration column in a total project
      {1, lcName, lcDur, {1, lcType}},   // going back from the name
      {1, lcW1, lcStart, {2, lcType}},   // a UDL has no positions: on to the next row
      {2, lcStart, lcW2, {2, lcEnd}},    // a part UDL has no w2
      {3, lcStart, lcW2, {4, lcType}},   // nor has a point load
      {3, lcW1, lcEnd, {-1, -1}},        // a point load has no end: refused
      {4, lcStart, lcW2, {4, lcW2}},     // a varying load uses them all
      {4, lcW2, lcEnd, {4, lcEnd}},
      {50, lcW1, lcStart, {50, lcStart}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " " + std::to_string(c.from) + "->" + std::to_string(c.to));
    EXPECT_EQ(total.MoveTarget(c.row, c.from, c.to), c.want);
  }
  TLoadTable dl(true);
  EXPECT_EQ(dl.MoveTarget(1, lcType, lcDur), std::make_pair(1, int(lcDur)));
}

TEST(LoadTable, Hints) {
  EXPECT_EQ(TLoadTable::Hint(lcType, 'P'), "U: UDL; R: Part UDL; P: PL; V:Variable load; '-' Delete row");
  EXPECT_EQ(TLoadTable::Hint(lcW1, 'P'), "Load kN");
  EXPECT_EQ(TLoadTable::Hint(lcW1, 'U'), "Load kN/m run");
  EXPECT_EQ(TLoadTable::Hint(lcW1, 'V'), "Start load kN/m run");
  EXPECT_EQ(TLoadTable::Hint(lcW1, '-'), "");
  EXPECT_EQ(TLoadTable::Hint(lcStart, 'P'), "Load position m. from R1");
  EXPECT_EQ(TLoadTable::Hint(lcStart, 'R'), "Load start position m. from R1");
  EXPECT_EQ(TLoadTable::Hint(lcW2, 'V'), "End load kN/m");
  EXPECT_EQ(TLoadTable::Hint(lcW2, 'R'), "");
  EXPECT_EQ(TLoadTable::Hint(lcEnd, 'R'), "Load end position m. from R1");
}

TEST(LoadTable, BeamKindOfTheBoxes) {
  EXPECT_EQ(BeamKindOf(false, false), LoadsOnly);
  EXPECT_EQ(BeamKindOf(true, false), StlBeam);
  EXPECT_EQ(BeamKindOf(false, true), TimBeam);
  EXPECT_EQ(BeamKindOf(true, true), ABeam);
  EXPECT_TRUE(KindHasSteel(ABeam) && KindHasTimber(ABeam));
  EXPECT_FALSE(KindHasSteel(TimBeam) || KindHasTimber(StlBeam) || KindHasSteel(LoadsOnly));
}
