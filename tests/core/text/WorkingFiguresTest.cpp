// Figures of printed working: a refused value that reads above its limit, and factors
// printed to the places that make their working give the result printed.
#include <gtest/gtest.h>

#include <vector>

#include "core/text/NumberFormat.h"
#include "core/text/WorkingFigures.h"

class WorkingFigures : public ::testing::Test {
 protected:
  ScopedNumberFormat format_{'.', ','};
};

TEST_F(WorkingFigures, ARefusedValueReadsAboveItsLimit) {
  struct Case {
    double x, limit;
    int decimals;
    const char* text;
  } cases[] = {
      {180.27, 180, 0, "180.3"},   // 180 would read as the limit
      {180.04, 180, 0, "180.04"},  // 180.0 too
      {181.2, 180, 0, "181"},      // already above
      {180.0, 180, 0, "180"},      // at the limit: passes, nothing added
      {179.6, 180, 0, "180"},      // below: as it was
      {300.4, 300, 0, "300.4"},
  };
  for (const Case& c : cases) EXPECT_EQ(FixedAbove(c.x, c.limit, c.decimals), c.text) << c.x;
}

TEST_F(WorkingFigures, FactorsTakeThePlacesTheResultNeeds) {
  auto quotient = [](const std::vector<double>& v) { return v[0] * 1000 / v[1]; };
  // 2.9167 x 1000/313.6 = 9.30: to 2 and 0 places, 2.92 x 1000/314 = 9.30 already.
  EXPECT_EQ(WorkingDecimals({{2.9167, 2}, {313.6, 0}}, quotient, 2.9167 * 1000 / 313.6, 2), (std::vector<int>{2, 0}));
  // 1.6875 x 1000/313.33 = 5.386: 1.69 x 1000/313 = 5.399 reads 5.40; one more place on the
  // first, 1.688 x 1000/313 = 5.393, reads 5.39.
  EXPECT_EQ(WorkingDecimals({{1.6875, 2}, {313.33, 0}}, quotient, 1.6875 * 1000 / 313.33, 2),
            (std::vector<int>{3, 0}));
  // 0.672727 x 470 x 235/(50 x 50/6) = 178.3: 0.67 gives 177.6, 0.673 178.4, 0.6727 178.3.
  auto plate = [](const std::vector<double>& v) { return v[0] * v[1] * (v[1] / 2) / (50.0 * 50 / 6); };
  EXPECT_EQ(WorkingDecimals({{74000.0 / 110000, 2}, {470, 0}}, plate, 74000.0 / 110000 * 470 * 235 * 6 / 2500, 1),
            (std::vector<int>{4, 0}));
  // A factor its places hold exactly keeps them (1000 is not rounded, 5.5 neither).
  EXPECT_EQ(WorkingDecimals({{5.5, 2}, {1000, 0}}, quotient, 5.5, 2), (std::vector<int>{2, 0}));
  // Places grow by at most four.
  auto never = [](const std::vector<double>&) { return 1e9; };
  EXPECT_EQ(WorkingDecimals({{1.0 / 3, 1}}, never, 0.5, 2), (std::vector<int>{5}));
  EXPECT_EQ(SigFig34Decimals(313.6), 0);
  EXPECT_EQ(SigFig34Decimals(213.6), 1);
  EXPECT_EQ(SigFig34Decimals(2.9167), 2);
}
