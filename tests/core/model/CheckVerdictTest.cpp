// The one verdict every check of every member takes: what is checked against what is
// permitted, by its size whatever its sign (a deflection up or down, a stress of either sign);
// equality passes; the flag is raised when the truncated percentage is above the flag
// percentage; a failure is never also flagged. The rows are worked by hand from the rule.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/model/CheckVerdict.h"
#include "core/text/CheckedMath.h"

TEST(CheckVerdict, EveryMemberComparesTheSizeOfWhatItChecks) {
  struct Case {
    double applied, permissible;
    int flagIf;
    TCheckVerdict verdict;
  };
  const Case cases[] = {
      {100, 100, 100, TCheckVerdict::Pass},      // equal: 100 % is not above 100
      {100, 100, 99, TCheckVerdict::Flag},       // equal: Trunc(100) = 100 > 99
      {99.99, 100, 99, TCheckVerdict::Pass},     // Trunc(99.99) = 99
      {100.001, 100, 99, TCheckVerdict::Fail},   // above: fails, not flagged
      {90, 100, 89, TCheckVerdict::Flag},
      {89.999, 100, 89, TCheckVerdict::Pass},
      {1, 0, 99, TCheckVerdict::Fail},
      // Upward or negative: the size counts. An upward tip deflection of 15.48 mm against a
      // 1500/180 = 8.33 mm limit fails; 8.1 mm upward passes, flagged at Trunc(97.2) = 97 > 90.
      {-100.001, 100, 99, TCheckVerdict::Fail},
      {-15.48, 8.33, 99, TCheckVerdict::Fail},
      {-8.1, 8.3333, 90, TCheckVerdict::Flag},
      {-8.1, 8.3333, 99, TCheckVerdict::Pass},
      {-7.5, 7.5, 99, TCheckVerdict::Flag},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckVerdict(c.applied, c.permissible, c.flagIf), c.verdict) << c.applied << " / " << c.permissible;
    EXPECT_EQ(CheckVerdict(c.applied, c.permissible, c.flagIf, TZeroPermissible::InvalidOperation), c.verdict)
        << c.applied << " / " << c.permissible;
  }
}

// Nothing applied against nothing permitted (a deflection limit "0" under no deflection): the
// steel checks pass it without a flag; the timber checks (TimberVerdict) work the percentage
// 0/0 and stop on the invalid operation, which their guarded sections report. A value that is
// not a number never passes.
TEST(CheckVerdict, ZeroPermittedAndValuesThatAreNoNumbers) {
  EXPECT_EQ(CheckVerdict(0.0, 0.0, 99), TCheckVerdict::Pass);
  EXPECT_EQ(CheckVerdict(-0.0, 0.0, 0), TCheckVerdict::Pass);
  try {
    CheckVerdict(0.0, 0.0, 99, TZeroPermissible::InvalidOperation);
    ADD_FAILURE() << "0/0 passed";
  } catch (const EMathError& e) {
    EXPECT_STREQ(e.what(), "Invalid floating point operation");
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const auto& [a, p] : {std::pair{nan, 10.0}, std::pair{5.0, nan}}) {
    EXPECT_THROW(CheckVerdict(a, p, 99), EMathError);
  }
}
