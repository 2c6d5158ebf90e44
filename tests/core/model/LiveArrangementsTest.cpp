// The worst live-load arrangement of a column's or post's loads, and the note that names it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/model/LiveArrangements.h"

namespace {

// A score of the column's form: axial ratio plus the net moment's ratio, the moment of each
// load being its lever arm times its load (dead part always, live when present).
struct Column {
  std::vector<TArrangedLoad> loads;
  std::vector<double> dead, arm;
  double Score(const TLivePresence& on) const {
    double P = 0, M = 0;
    for (std::size_t i = 0; i < loads.size(); ++i) {
      const double w = dead[i] + (on[i] != 0 ? loads[i].Live : 0.0f);
      P += w;
      M += w * arm[i];
    }
    return P / 300 + std::fabs(M) / 20;
  }
};

}  // namespace

// Axial 20 + 50 kN, face 1: 30 + 100 kN, face 2: 30 + 80 kN, lever arms 0.2 m either side.
// Every live load: 310/300 + 4/20 = 1.233; face 2 dead load only: 230/300 + 20/20 = 1.767;
// face 1 dead load only: 210/300 + 16/20 = 1.5; dead only: 110/300 = 0.367. The axial live
// load only adds to the first ratio.
TEST(LiveArrangements, TheWorstOfEveryArrangementIsFoundAndNamed) {
  Column c{{{'A', "Roof", 50}, {'1', "Beam A", 100}, {'2', "Beam B", 80}}, {20, 30, 30}, {0, 0.2, -0.2}};
  for (bool rises : {true, false}) {
    const TWorstArrangement w =
        WorstLiveArrangement(c.loads, rises, [&](const TLivePresence& on) { return c.Score(on); });
    EXPECT_EQ(w.Present, (TLivePresence{1, 1, 0})) << rises;
    EXPECT_NEAR(w.Score, 230.0 / 300 + 1.0, 1e-9);
    EXPECT_FALSE(w.EveryLive);
    EXPECT_EQ(LiveArrangementNote(c.loads, w.Present), "(dead load only on face 2)");
  }
}

// A post whose added moment is written in W switches its axial live loads too. With 40 axial
// live loads and a live load on each of two opposite faces, trying every arrangement
// (2^42) would never end: past the limit the axial loads switch together and each face's
// loads together, so at most 2^3 arrangements and the one tried first are scored, and the
// worst of them, face 2 with its dead load only, is still found (the score of Column:
// every axial live part present, 40 x 5 = 200 kN, adds to the axial ratio).
TEST(LiveArrangements, ManyLiveLoadsSwitchTogetherAndTheSearchEnds) {
  Column c;
  for (int i = 0; i < 40; ++i) {
    c.loads.push_back({'A', "", 5});
    c.dead.push_back(1);
    c.arm.push_back(0);
  }
  c.loads.push_back({'1', "Beam A", 100});
  c.loads.push_back({'2', "Beam B", 80});
  c.dead.insert(c.dead.end(), {30, 30});
  c.arm.insert(c.arm.end(), {0.2, -0.2});
  int scored = 0;
  const TWorstArrangement w = WorstLiveArrangement(c.loads, false, [&](const TLivePresence& on) {
    ++scored;
    return c.Score(on);
  });
  EXPECT_LE(scored, 1 + 8);
  EXPECT_EQ(LiveArrangementNote(c.loads, w.Present), "(dead load only on face 2)");
  // (40 + 200 + 130 + 30)/300 + (130 - 30) x 0.2/20
  EXPECT_NEAR(w.Score, 400.0 / 300 + 1.0, 1e-9);
}

TEST(LiveArrangements, EveryLiveLoadPresentIsKeptOnATie) {
  Column c{{{'1', "A", 10}, {'1', "B", 0}}, {5, 5}, {0.1, 0.1}};
  const TWorstArrangement w = WorstLiveArrangement(c.loads, true, [](const TLivePresence&) { return 1.0; });
  EXPECT_TRUE(w.EveryLive);
  EXPECT_EQ(LiveArrangementNote(c.loads, w.Present), "");
}

TEST(LiveArrangements, NotesNameWholeFacesOrSingleLoads) {
  const std::vector<TArrangedLoad> loads = {
      {'A', "Roof", 5}, {'1', "Beam A", 10}, {'1', "", 4}, {'2', "Beam B", 8}, {'3', "Beam C", 2}, {'4', "Dead", 0}};
  struct Case {
    TLivePresence on;
    std::string note;
  };
  for (const Case& k : {Case{{1, 1, 1, 1, 1, 1}, ""}, Case{{1, 1, 1, 0, 1, 1}, "(dead load only on face 2)"},
                        Case{{1, 1, 1, 0, 0, 1}, "(dead load only on faces 2 and 3)"},
                        Case{{1, 0, 1, 1, 1, 1}, "(dead load only on face 1 \"Beam A\")"},
                        Case{{1, 1, 0, 0, 1, 1}, "(dead load only on face 1 load 2 and face 2)"},
                        Case{{0, 1, 1, 1, 1, 1}, "(dead load only on axial load \"Roof\")"},
                        Case{{0, 0, 0, 0, 0, 1}, "(dead load only)"}})
    EXPECT_EQ(LiveArrangementNote(loads, k.on), k.note);
}
