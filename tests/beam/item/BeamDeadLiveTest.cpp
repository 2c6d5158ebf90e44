// Switching a beam between dead + live and total load entry: brought-forward reactions are
// split into their dead and live parts, and only a true pair of parts is joined again.
#include <gtest/gtest.h>

#include "BeamTestSupport.h"

using namespace beamtest;

namespace {

// One load as typed: its type letter, its magnitude text, its start position text and its duration
// letter.
struct Row {
  char type;
  std::string w1;
  std::string x1;
  char dur;
};

// A table row: toDeadLive is the mode switched to, and the before loads are built in the opposite
// mode, so every case is a real switch.
struct Case {
  const char* what;
  bool toDeadLive;
  std::vector<Row> before;
  std::vector<Row> after;
};

// Joins the rows into one string, so a mismatch shows the whole load list at once; {'P', "#3R1",
// "1", 'T'} gives "P #3R1 @1 T; ".
std::string Describe(const std::vector<Row>& rows) {
  std::string s;
  for (const Row& r : rows) s += std::string(1, r.type) + " " + r.w1 + " @" + r.x1 + " " + r.dur + "; ";
  return s;
}

// Reads the typed data back from each load, in the beam's load order.
std::vector<Row> RowsOf(const TBeam& b) {
  std::vector<Row> rows;
  for (TLoad* ld : b.Loads) rows.push_back({ld->Typed().TypChar, ld->Typed().Ld1XP, ld->Typed().FromXP, ld->Typed().DurChar});
  return rows;
}

// Builds item 9, window 190, with a 6 m span. The starting mode is set through the TBeamAnalysis
// version before any load exists, and the loads are named ld1, ld2 and so on in row order.
std::unique_ptr<TBeam> BeamWith(const std::vector<Row>& rows, bool deadLive) {
  auto b = std::make_unique<TBeam>(LoadsOnly, 9, 190, woLoads);
  b->TBeamAnalysis::SetDeadLive(deadLive);
  b->SetSpan(6);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    BmDataRec d;
    d.TypChar = rows[i].type;
    d.DurChar = rows[i].dur;
    d.LdName = "ld" + std::to_string(i + 1);
    d.Ld1XP = rows[i].w1;
    d.FromXP = rows[i].x1;
    b->GetLoad(static_cast<int>(i))->SetData(d);
  }
  return b;
}

// A fake main window and a message recorder are present for the whole of each test.
class BeamDeadLive : public ::testing::Test {
 protected:
  FakeMainWindow main;
  RecordingUserMessages messages;
};

}  // namespace

// Each case checks four things after the switch: the typed loads, the mode now reported, the
// edited flag, and that every load, split ones included, belongs to item 9.
TEST_F(BeamDeadLive, SplitAndJoinTable) {
  const std::vector<Case> cases = {
      {"brought-forward reactions split, dead part first",
       true,
       {{'P', "#3R1", "1", 'T'}, {'P', "#4R2", "2", 'T'}},
       {{'P', "#3R1D", "1", 'D'}, {'P', "#3R1L", "1", 'L'}, {'P', "#4R2D", "2", 'D'}, {'P', "#4R2L", "2", 'L'}}},
      {"a part already marked is not split again; it becomes live",
       true,
       {{'P', "#3R1D", "1", 'T'}},
       {{'P', "#3R1D", "1", 'L'}}},
      {"an ordinary load becomes live",
       true,
       {{'U', "5", "0", 'T'}, {'P', "12", "2", 'T'}},
       {{'U', "5", "0", 'L'}, {'P', "12", "2", 'L'}}},
      {"pairs joined back into totals",
       false,
       {{'P', "#3R1D", "1", 'D'}, {'P', "#3R1L", "1", 'L'}, {'P', "#4R2D", "2", 'D'}, {'P', "#4R2L", "2", 'L'}},
       {{'P', "#3R1", "1", 'T'}, {'P', "#4R2", "2", 'T'}}},
      {"a live part alone stays; the pair after it is joined",
       false,
       {{'P', "#3R1L", "1", 'L'}, {'P', "#5R2D", "2", 'D'}, {'P', "#5R2L", "2", 'L'}},
       {{'P', "#3R1L", "1", 'T'}, {'P', "#5R2", "2", 'T'}}},
      {"two dead parts are not one load",
       false,
       {{'P', "#3R1D", "1", 'D'}, {'P', "#3R1D", "1", 'D'}},
       {{'P', "#3R1D", "1", 'T'}, {'P', "#3R1D", "1", 'T'}}},
      {"parts at different positions are not one load",
       false,
       {{'P', "#3R1D", "1", 'D'}, {'P', "#3R1L", "3", 'L'}},
       {{'P', "#3R1D", "1", 'T'}, {'P', "#3R1L", "3", 'T'}}},
      {"a live part before its dead part is not joined",
       false,
       {{'P', "#3R1L", "1", 'L'}, {'P', "#3R1D", "1", 'D'}},
       {{'P', "#3R1L", "1", 'T'}, {'P', "#3R1D", "1", 'T'}}},
      {"parts of different reactions are not joined",
       false,
       {{'P', "#3R1D", "1", 'D'}, {'P', "#3R2L", "1", 'L'}},
       {{'P', "#3R1D", "1", 'T'}, {'P', "#3R2L", "1", 'T'}}},
      {"ordinary loads only change their duration",
       false,
       {{'U', "5", "0", 'D'}, {'U', "3", "0", 'L'}},
       {{'U', "5", "0", 'T'}, {'U', "3", "0", 'T'}}},
  };
  // SCOPED_TRACE attaches the case's text to any failure inside the loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto b = BeamWith(c.before, !c.toDeadLive);
    b->SetDeadLive(c.toDeadLive);
    EXPECT_EQ(Describe(RowsOf(*b)), Describe(c.after));
    EXPECT_EQ(b->DeadLive(), c.toDeadLive);
    EXPECT_TRUE(b->Edited());
    for (TLoad* ld : b->Loads) EXPECT_EQ(ld->OwnerId(), 9);
  }
}

// Two totals split into four parts, then join back into the same two rows, the 2.5 position
// included.
TEST_F(BeamDeadLive, SplitThenJoinGivesTheLoadsBack) {
  const std::vector<Row> totals = {{'P', "#3R1", "1", 'T'}, {'P', "#4R2", "2.5", 'T'}};
  auto b = BeamWith(totals, false);
  b->SetDeadLive(true);
  ASSERT_EQ(b->Loads.size(), 4u);
  b->SetDeadLive(false);
  EXPECT_EQ(Describe(RowsOf(*b)), Describe(totals));
}
