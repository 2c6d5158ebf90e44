// The worst live-load arrangement of a column's or post's loads, and the note that names it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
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
// (2^42) would never end: past the limit nothing is walked, only every live load present is
// scored, and the result says it is to be bounded by the caller. At the limit every
// arrangement is walked and the worst, face 2 with its dead load only, is found.
TEST(LiveArrangements, PastTheLimitNothingIsWalkedAndTheCallerBounds) {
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
  auto score = [&](const TLivePresence& on) {
    ++scored;
    return c.Score(on);
  };
  const TWorstArrangement w = WorstLiveArrangement(c.loads, false, score);
  EXPECT_TRUE(w.Bounded);
  EXPECT_EQ(scored, 1);
  EXPECT_TRUE(w.EveryLive);
  // With the axial loads fixed by their sign (the score rises with the axial load), two
  // loads are switched: every arrangement is walked, the first scored twice.
  scored = 0;
  const TWorstArrangement fixedAxial = WorstLiveArrangement(c.loads, true, score, 2);
  EXPECT_FALSE(fixedAxial.Bounded);
  EXPECT_EQ(scored, 1 + 4);
  EXPECT_EQ(LiveArrangementNote(c.loads, fixedAxial.Present), "(dead load only on face 2)");
  // (40 + 200 + 130 + 30)/300 + (130 - 30) x 0.2/20
  EXPECT_NEAR(fixedAxial.Score, 400.0 / 300 + 1.0, 1e-9);
  EXPECT_TRUE(WorstLiveArrangement(c.loads, true, score, 1).Bounded);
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

// The worst of a group whose score is sum P + f(M0 + sum M), f two lines in |m| that switch
// at a threshold (as a column's bending ratio switches between two tables): on random groups
// of both signs, the arrangement found scores as the test's own brute force over every
// arrangement, whether the linear candidates settle it or the arrangements are walked; with
// the walk not allowed the score on the forced line is never below that worst.
TEST(LiveArrangements, TheWorstOfALinearGroupIsTheWorstOfEveryArrangement) {
  std::mt19937 rnd(1215);
  std::uniform_real_distribution<double> u(-1, 1);
  int walked = 0, settled = 0;
  for (int n = 0; n < 400; ++n) {
    TLinearGroup g;
    const std::size_t count = 1 + rnd() % 9;
    for (std::size_t i = 0; i < count; ++i) {
      g.P.push_back(u(rnd) * (rnd() % 4 == 0 ? 1.0 : 0.1));
      g.M.push_back(u(rnd));
    }
    g.M0 = u(rnd);
    const double add = std::fabs(u(rnd)), k3 = 0.5 + std::fabs(u(rnd)), k4 = 0.5 + std::fabs(u(rnd));
    const double tau = add;  // the first line up to |m| = add, the second beyond
    g.Lines = {{add * k3, k3}, {add * k4, k4}};
    auto f = [&](double m) { return std::fabs(m) <= tau ? add * k3 + k3 * std::fabs(m) : add * k4 + k4 * std::fabs(m); };
    g.Value = [&](double p, double m) { return p + f(m); };
    auto score = [&](const std::vector<char>& on) {
      double p = 0, m = g.M0;
      for (std::size_t i = 0; i < count; ++i)
        if (on[i] != 0) {
          p += g.P[i];
          m += g.M[i];
        }
      return std::pair{p + f(m), p + g.Lines[1].c + g.Lines[1].k * std::fabs(m)};
    };
    double worst = -1e300;
    for (std::uint32_t mask = 0; mask < (1U << count); ++mask) {
      std::vector<char> on(count);
      for (std::size_t i = 0; i < count; ++i) on[i] = static_cast<char>((mask >> i) & 1U);
      worst = std::max(worst, score(on).first);
    }
    const TLinearWorst w = WorstLinearGroup(g);
    EXPECT_EQ(w.ForcedLine, -1);
    EXPECT_NEAR(score(w.Present).first, worst, 1e-9) << n;
    const TLinearWorst bound = WorstLinearGroup(g, 0);
    if (bound.ForcedLine < 0) {
      ++settled;
      EXPECT_NEAR(score(bound.Present).first, worst, 1e-9) << n;
    } else {
      ++walked;
      double p = 0, m = g.M0;
      for (std::size_t i = 0; i < count; ++i)
        if (bound.Present[i] != 0) {
          p += g.P[i];
          m += g.M[i];
        }
      const TLinearLine& line = g.Lines[static_cast<std::size_t>(bound.ForcedLine)];
      EXPECT_GE(p + line.c + line.k * std::fabs(m), worst - 1e-9) << n;
    }
  }
  // Both ways must be met, or the table proves less than it says.
  EXPECT_GT(walked, 20);
  EXPECT_GT(settled, 20);
}

// A live load reaching the member by several of its loads (tied) is one live load: present in
// each of them or in none. Random loads on the axis and the faces, some tied to an earlier one,
// a score of the column's form: the worst found is the worst over every arrangement of the live
// loads themselves, walked here by brute force over the parts (each part: a load with the loads
// tied to it); so are the arrangements by sign of a linear value (the largest axial load, the
// smallest, the worst moment).
TEST(LiveArrangements, TiedLoadsAreOneLiveLoadInEveryArrangement) {
  std::mt19937 rnd(20261217);
  std::uniform_int_distribution<int> live(-30, 60), pick(0, 99);
  for (int trial = 0; trial < 300; ++trial) {
    Column c;
    const int n = 2 + pick(rnd) % 9;
    std::vector<int> part;  // each load's part
    int parts = 0;
    for (int i = 0; i < n; ++i) {
      const char key = "A1234"[pick(rnd) % 5];
      TArrangedLoad a{key, "L" + std::to_string(i), static_cast<float>(live(rnd))};
      if (i > 0 && pick(rnd) < 40) {
        const int lead = pick(rnd) % i;
        a.Tie = c.loads[static_cast<std::size_t>(lead)].Tie < 0 ? lead : c.loads[static_cast<std::size_t>(lead)].Tie;
        part.push_back(part[static_cast<std::size_t>(a.Tie)]);
      } else {
        part.push_back(parts++);
      }
      c.loads.push_back(a);
      c.dead.push_back(20 + pick(rnd) % 40);
      c.arm.push_back(key == 'A' ? 0 : key == '1' || key == '3' ? 0.2 : -0.15);
    }
    auto on = [&](std::uint32_t mask) {
      TLivePresence p(c.loads.size());
      for (std::size_t i = 0; i < p.size(); ++i) p[i] = static_cast<char>((mask >> part[i]) & 1U);
      return p;
    };
    double worst = -1e300, largestP = -1e300, smallestP = 1e300, worstM = 0;
    std::vector<double> liveM;
    for (std::size_t i = 0; i < c.loads.size(); ++i) liveM.push_back(c.loads[i].Live * c.arm[i]);
    double deadM = 0;
    for (std::size_t i = 0; i < c.loads.size(); ++i) deadM += c.dead[i] * c.arm[i];
    for (std::uint32_t mask = 0; mask < (1U << parts); ++mask) {
      const TLivePresence p = on(mask);
      worst = std::max(worst, c.Score(p));
      double P = 0, M = deadM;
      for (std::size_t i = 0; i < p.size(); ++i) {
        P += p[i] != 0 ? c.loads[i].Live : 0.0f;
        M += p[i] != 0 ? liveM[i] : 0.0;
      }
      largestP = std::max(largestP, P);
      smallestP = std::min(smallestP, P);
      if (std::fabs(M) > std::fabs(worstM)) worstM = M;
    }
    // A presence that splits no part.
    auto whole = [&](const TLivePresence& p) {
      for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i] != p[LeadOf(c.loads, i)]) return false;
      return true;
    };
    auto liveSum = [&](const TLivePresence& p) {
      double P = 0;
      for (std::size_t i = 0; i < p.size(); ++i) P += p[i] != 0 ? c.loads[i].Live : 0.0f;
      return P;
    };
    for (bool rises : {false, true}) {
      const TWorstArrangement w = WorstLiveArrangement(c.loads, rises, [&](const TLivePresence& p) { return c.Score(p); });
      ASSERT_FALSE(w.Bounded);
      EXPECT_TRUE(whole(w.Present)) << trial;
      EXPECT_NEAR(w.Score, worst, 1e-9) << trial << " rises " << rises;
    }
    const TLivePresence most = PresentWherePositive(c.loads), least = PresentWhereNegative(c.loads);
    EXPECT_TRUE(whole(most) && whole(least)) << trial;
    EXPECT_NEAR(liveSum(most), largestP, 1e-6) << trial;
    EXPECT_NEAR(liveSum(least), smallestP, 1e-6) << trial;
    const TArranged m = WorstArrangedOf(c.loads, deadM, liveM);
    EXPECT_TRUE(whole(m.on)) << trial;
    EXPECT_NEAR(std::fabs(m.value), std::fabs(worstM), 1e-6) << trial;
  }
}

// The worst arrangement of a value linear in the parts is the larger in size of the fixed
// part with every part that pushes one way or with every part that pushes the other: against
// every arrangement of up to 10 seeded random shares (some zero, some a round-off of zero,
// some large), the worst found is as large as the largest of all, its parts add up to its
// value, and the value alone (WorstArrangedValue) is the same figure bit for bit.
TEST(LiveArrangements, TheWorstArrangementIsTheLargestOfEveryArrangement) {
  std::mt19937 rng(20261217);
  std::uniform_real_distribution<double> share(-50, 50);
  for (int round = 0; round < 300; ++round) {
    const std::size_t n = 1 + round % 10;
    std::vector<double> shares(n);
    for (double& s : shares) {
      const unsigned pick = rng() % 8;
      s = pick == 0 ? 0.0 : (pick == 1 ? 1e-13 * share(rng) : share(rng) * (pick == 2 ? 100 : 1));
    }
    const double fixed = round % 3 == 0 ? 0.0 : share(rng);
    double largest = 0;
    for (std::uint32_t mask = 0; mask < (1u << n); ++mask) {
      double v = fixed;
      for (std::size_t i = 0; i < n; ++i)
        if ((mask >> i) & 1u) v += shares[i];
      largest = std::max(largest, std::fabs(v));
    }
    const TArranged w = WorstArranged(fixed, shares);
    EXPECT_NEAR(std::fabs(w.value), largest, 1e-9 * (1 + largest)) << round;
    double sum = fixed;
    for (std::size_t i = 0; i < n; ++i)
      if (w.on[i] != 0) sum += shares[i];
    EXPECT_EQ(sum, w.value) << round;
    EXPECT_EQ(WorstArrangedValue(fixed, shares), w.value) << round;
  }
}
