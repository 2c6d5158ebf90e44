// While a project opens or is worked out again (boxes gathered), the scripts of all its
// items share one budget of output and steps; outside that work each run has only its own
// limits. The bytes are counted here from what the runs wrote, not from the engine's count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PascalEngineFixture.h"
#include "core/BoxGathering.h"
#include "core/script/PascalScriptEngine.h"
#include "core/script/ProjectScriptBudget.h"
#include "core/script/ScriptEngine.h"
#include "core/text/NumberFormat.h"
#include "support/fakes/RecordingUserMessages.h"

namespace {

using Lines = std::vector<std::string>;

class ProjectScriptBudget : public PascalEngineFixture {
 protected:
  void TearDown() override {
    EndBoxGathering();
    PascalEngineFixture::TearDown();
  }

  struct TRun {
    std::string error;    // empty when the run ended by itself
    std::size_t bytes = 0;  // written to Output, a line and its end
  };

  // A script that writes `lines` lines of 39 characters (40 bytes with the line's end).
  TRun Write(int lines) {
    return Run({"var i: Integer;", "begin", "  for i := 1 to " + std::to_string(lines) + " do",
                "    Output.Add('abcdefghijklmnopqrstuvwxyz0123456789ABC');", "end."});
  }

  TRun Run(const Lines& source) {
    IScriptEngine& engine = ScriptEngine();
    Lines output;
    TRun run;
    run.error = RunWithOutput(engine, source, output);
    engine.ClearState();
    for (const std::string& s : output) run.bytes += s.size() + 1;
    return run;
  }

  RecordingUserMessages messages;
};

// 15,000 lines of 40 bytes: 600,000 bytes, inside one run's 4 MB and the project's 1 MB.
constexpr int kLines = 15000;
constexpr std::size_t kBytes = 15000 * 40;

TEST_F(ProjectScriptBudget, OutsideAnOpeningEachRunHasItsOwnLimitsOnly) {
  for (int i = 0; i < 3; ++i) {
    const TRun run = Write(kLines);
    EXPECT_EQ(run.error, "") << "run " << i;
    EXPECT_EQ(run.bytes, kBytes) << "run " << i;
  }
}

TEST_F(ProjectScriptBudget, TheScriptsOfOneOpeningShareOneMegabyteOfOutput) {
  BeginBoxGathering();
  // The first run writes all it asks for: 600,000 of the 1,048,576 bytes.
  const TRun first = Write(kLines);
  EXPECT_EQ(first.error, "");
  EXPECT_EQ(first.bytes, kBytes);
  // The second has 448,576 bytes left: it stops after 11,214 lines (448,560 bytes), and says
  // that the project's budget stopped it.
  const TRun second = Write(kLines);
  EXPECT_NE(second.error.find("script output limit exceeded"), std::string::npos) << second.error;
  EXPECT_NE(second.error.find(ProjectBudgetText()), std::string::npos) << second.error;
  EXPECT_EQ(second.bytes, 11214u * 40u);
  // The third does not start: nothing written.
  const TRun third = Write(1);
  EXPECT_EQ(third.error, std::string("Script not run: ") + ProjectBudgetText());
  EXPECT_EQ(third.bytes, 0u);
  EXPECT_LE(first.bytes + second.bytes + third.bytes, kProjectScriptOutput);
  // The next opening has a budget of its own.
  EndBoxGathering();
  BeginBoxGathering();
  const TRun again = Write(kLines);
  EXPECT_EQ(again.error, "");
  EXPECT_EQ(again.bytes, kBytes);
}

TEST_F(ProjectScriptBudget, TheScriptsOfOneOpeningShareTheirSteps) {
  const Lines endless = {"var i: Integer;", "begin", "  i := 0;", "  while True do i := i + 1;", "end."};
  auto* pascal = dynamic_cast<PascalScriptEngine*>(&ScriptEngine());
  ASSERT_NE(pascal, nullptr);
  const long long perRun = pascal->RunLimits().maxSteps;
  ASSERT_EQ(kProjectScriptSteps % perRun, 0);
  const TBoxGatheringScope gathering;
  // 20,000,000 steps for the project, 5,000,000 a run: four runs stop at their own limit,
  // the fifth does not start.
  long long used = 0;
  for (long long i = 0; i < kProjectScriptSteps / perRun; ++i) {
    const TRun run = Run(endless);
    EXPECT_NE(run.error.find("script step limit exceeded"), std::string::npos) << i << ": " << run.error;
    used += pascal->StepsUsed();
  }
  EXPECT_GE(used, kProjectScriptSteps);
  EXPECT_EQ(Run(endless).error, std::string("Script not run: ") + ProjectBudgetText());
  // The run's own limits are as they were.
  EXPECT_EQ(pascal->RunLimits().maxSteps, perRun);
}

}  // namespace

namespace {

// The budget's text names 1 MB (2^20 bytes) and twenty million steps as the desktop writes
// them: with a comma for the decimal separator, "20,000,000" would read as twenty.
TEST(ProjectBudgetText, NamesTheBudgetInTheDesktopsForm) {
  {
    const ScopedNumberFormat desktop('.', ',');
    EXPECT_NE(ProjectBudgetText().find("(1 MB of output, 20,000,000 steps)"), std::string::npos) << ProjectBudgetText();
  }
  const ScopedNumberFormat desktop(',', '.');
  EXPECT_NE(ProjectBudgetText().find("(1 MB of output, 20.000.000 steps)"), std::string::npos) << ProjectBudgetText();
}

}  // namespace
