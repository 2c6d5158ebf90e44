// The correction dialog names the beam's item and the load field whose text it corrects.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BeamTestSupport.h"
#include "core/expr/ExprContext.h"
#include "core/expr/ExprCorrector.h"
#include "support/EachRow.h"

using namespace beamtest;

namespace {

// Answers every correction with a plain number and notes what the dialog would have named.
class NamingCorrector : public IExprCorrector {
 public:
  std::optional<std::string> Correct(const std::string&, const std::string& text, int) override {
    asked.push_back(CurrentExprContext() + " | " + text);
    return std::string("2");
  }
  std::vector<std::string> asked;
};

TEST(LoadCorrectionContext, EachBadFieldIsNamedWithItsItemAndLoad) {
  SetProjectMode(false);
  FakeMainWindow main;
  RecordingUserMessages messages;
  NamingCorrector corrector;
  ScopedExprCorrector install(&corrector);
  struct Case {
    TypedLoad load;
    std::string named;
  };
  const std::vector<Case> cases = {
      {{'U', 'T', "floor", "2k3", "", "", ""}, "Item 3, load \"floor\": Loading w1 | 2k3"},
      {{'V', 'T', "wall", "1", "0", "2k3", "L"}, "Item 3, load \"wall\": Loading w2 | 2k3"},
      {{'P', 'T', "", "5", "1++2", "", ""}, "Item 3, load: Start x1 | 1++2"},
      {{'R', 'T', "roof", "5", "1", "", "4//2"}, "Item 3, load \"roof\": End x2 | 4//2"},
  };
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.named);
    corrector.asked.clear();
    auto beam = MakeBeam(3, "B3", 6, {c.load});
    ASSERT_FALSE(corrector.asked.empty());
    EXPECT_EQ(corrector.asked.front(), c.named);
  });
  EXPECT_EQ(CurrentExprContext(), "") << "nothing is left named after the evaluation";
}

}  // namespace
