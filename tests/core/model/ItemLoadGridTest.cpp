// What the column's and the post's load tables share whatever their kind's rules: a full
// table gives no new row by any button, and rows count from one with a new row after the
// last in use. Each case runs with a position button that takes an empty last row again and
// with one that always starts a new row (the one rule that picks the row a button fills).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/ItemLoadGrid.h"

namespace {

TItemLoadRules RulesTakingEmptyLastRow(bool takes) {
  TItemLoadRules r{};
  r.positionHint = "";
  r.offsetHint = "";
  r.buttonFaceOffset = "0";
  r.buttonTakesEmptyLastRow = takes;
  r.axialOffset = "";
  r.broughtForwardAxialOffset = "";
  return r;
}

std::vector<TColDataRec> Loads(int n) {
  std::vector<TColDataRec> out;
  for (int i = 1; i <= n; ++i) out.push_back({'A', "load " + std::to_string(i), std::to_string(i), "", ""});
  return out;
}

class ItemLoadGridShared : public ::testing::TestWithParam<bool> {
 protected:
  TItemLoadRules rules = RulesTakingEmptyLastRow(GetParam());
  // A total-load table, as the kinds' own cases use.
  TItemLoadGrid g{rules, false};
};

TEST_P(ItemLoadGridShared, FullTableGivesNoRow) {
  g.Gather(Loads(TItemLoadGrid::Rows));
  EXPECT_EQ(g.AddPositionRow('A'), 0);
  EXPECT_EQ(g.AddBroughtForward(1, 1, ""), 0);
  EXPECT_EQ(g.CopyRow(1), 0);
}

TEST_P(ItemLoadGridShared, RowsCountFromOne) {
  g.Gather({{'A', "roof", "20", "", ""}, {'1', "beam", "10", "", "100"}});
  EXPECT_EQ(g.RowCount(), 25);
  EXPECT_EQ(g.CellText(1, lgNumber) + g.CellText(1, lgName), "1roof");
  EXPECT_EQ(g.CellText(2, lgNumber) + g.CellText(2, lgName), "2beam");
  EXPECT_EQ(g.AddPositionRow('A'), 3);
}

INSTANTIATE_TEST_SUITE_P(ItemLoadGrid, ItemLoadGridShared, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return p.param ? std::string("ButtonTakesEmptyLastRow") : std::string("ButtonStartsNewRow");
                         });

}  // namespace
