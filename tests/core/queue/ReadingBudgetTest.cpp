// The message that refuses a reading past its budget names the limit as the desktop writes
// numbers: on a desktop whose decimal separator is the comma, "10,000" would read as ten.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/queue/ReadingBudget.h"
#include "core/text/NumberFormat.h"

namespace {

struct DesktopCase {
  const char* name;
  char decimal;
  char thousands;
  const char* limit;  // ten thousand as that desktop writes it
};

void PrintTo(const DesktopCase& c, std::ostream* os) { *os << c.name; }

class ReadingBudgetMessage : public ::testing::TestWithParam<DesktopCase> {
 protected:
  void TearDown() override { ResetReadingBudget(); }
};

TEST_P(ReadingBudgetMessage, NamesTheItemLimitInTheDesktopsForm) {
  const DesktopCase& c = GetParam();
  const ScopedNumberFormat desktop(c.decimal, c.thousands);
  ResetReadingBudget();
  EXPECT_TRUE(ChargeReadItem(kMaxReadItems - 1));
  EXPECT_FALSE(ReadingBudgetSpent());
  EXPECT_FALSE(ChargeReadItem(kMaxReadItems));
  ASSERT_TRUE(ReadingBudgetSpent());
  const std::string said = ::ReadingBudgetMessage("The project p.txv");
  EXPECT_NE(said.find(std::string("The project p.txv asks for more than ") + c.limit + " items"), std::string::npos)
      << said;
}

INSTANTIATE_TEST_SUITE_P(Desktops, ReadingBudgetMessage,
                         ::testing::Values(DesktopCase{"Point", '.', ',', "10,000"},
                                           DesktopCase{"Comma", ',', '.', "10.000"},
                                           DesktopCase{"CommaAndSpace", ',', ' ', "10 000"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
