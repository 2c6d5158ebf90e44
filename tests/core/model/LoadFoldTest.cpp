// The one fold rule of dead and live parts into total loads (core/model/LoadFold.h), a case
// a row: what the load becomes, with the values of its typed parts read as plain numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/expr/Evaluate.h"
#include "core/model/LoadFold.h"

namespace {

TColDataRec Load(const std::string& dead, const std::string& live) {
  TColDataRec r;
  r.ActsAt = '1';
  r.LdName = "wall";
  r.DeadXP = dead;
  r.LiveXP = live;
  r.OffsetXP = "100";
  return r;
}

double Value(const std::string& xp) {
  std::string copy = xp;
  return Evaluate(copy, 14);
}

std::vector<std::string> Totals(const std::vector<TColDataRec>& loads) {
  std::vector<std::string> out;
  for (const TColDataRec& r : loads) {
    EXPECT_TRUE(r.LiveXP.empty()) << r.DeadXP;
    // A load kept apart stands where the load stood, with its name and offset.
    EXPECT_EQ(r.ActsAt, '1');
    EXPECT_EQ(r.LdName, "wall");
    EXPECT_EQ(r.OffsetXP, "100");
    out.push_back(r.DeadXP);
  }
  return out;
}

}  // namespace

TEST(LoadFold, EveryPartIsKeptOrAdded) {
  struct Case {
    const char* dead;
    const char* live;
    std::vector<std::string> totals;
  };
  const Case cases[] = {
      // The dead and live halves of one reaction: the total reaction.
      {"#3R1D", "#3R1L", {"#3R1"}},
      {"#3R1D", "", {"#3R1"}},
      {"#3R1D", "0.00", {"#3R1"}},
      // A reference beside a typed live part: both kept (the live 20 was once dropped).
      {"#3R1D", "20", {"#3R1", "20"}},
      {"#3R1D", "2x10", {"#3R1", "2x10"}},
      {"#3R1D", "#2R2L", {"#3R1", "#2R2"}},
      {"100", "#2R2L", {"100", "#2R2"}},
      // Typed parts added: 100 + 50 = 150; 2 x 3 + 4 = 10.
      {"100", "50", {"150.000"}},
      {"2x3", "4", {"10.000"}},
      {"100", "", {"100"}},
      {"100", "0", {"100"}},
      // A part marked "?" (refused when read) cannot be added as a number: kept as typed.
      {"100", "125?", {"100", "125?"}},
      {"?#9R1D", "5", {"?#9R1D", "5"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Totals(FoldIntoTotals(Load(c.dead, c.live), Value)), c.totals) << c.dead << " / " << c.live;
}

TEST(LoadFold, TotalReferenceDropsTheDeadOrLiveLetter) {
  EXPECT_EQ(TotalReference("#3R1D"), "#3R1");
  EXPECT_EQ(TotalReference("#3R1L"), "#3R1");
  EXPECT_EQ(TotalReference("#3R1"), "#3R1");
}
