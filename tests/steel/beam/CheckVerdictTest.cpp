// The verdict of a check: equality passes; the flag is raised when the truncated percentage
// is above the flag percentage; a failure is never also flagged.
#include <gtest/gtest.h>

#include "steel/CheckVerdict.h"

TEST(CheckVerdict, FailAndFlagBoundaries) {
  struct Case {
    double applied, permissible;
    int flagIf;
    TVerdict verdict;
  };
  const Case cases[] = {
      {100, 100, 100, TVerdict::Pass},     // equal: 100 % is not above 100
      {100, 100, 99, TVerdict::Flag},      // equal: Trunc(100) = 100 > 99
      {99.99, 100, 99, TVerdict::Pass},    // Trunc(99.99) = 99
      {100.001, 100, 99, TVerdict::Fail},  // above: fails, not flagged
      {-100.001, 100, 99, TVerdict::Fail}, // the magnitude counts
      {90, 100, 89, TVerdict::Flag},
      {89.999, 100, 89, TVerdict::Pass},
      {0, 0, 99, TVerdict::Pass},          // nothing applied, nothing allowed
      {1, 0, 99, TVerdict::Fail},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheckVerdict(c.applied, c.permissible, c.flagIf), c.verdict) << c.applied << " / " << c.permissible;
}
