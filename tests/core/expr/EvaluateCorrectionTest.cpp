// The correction seam: what Evaluate does with a corrector that corrects, one that cannot,
// and none at all; and a load expression with a comma from CheckLoadExpression to the end.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/expr/Evaluate.h"
#include "core/expr/ExprCorrector.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"
#include "core/text/TypedNumberRead.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"

namespace {

// Answers from a queue of corrected texts; with the queue empty it cannot correct.
class ScriptedCorrector : public IExprCorrector {
 public:
  struct Call {
    std::string message, text;
    int maxLen;
  };
  explicit ScriptedCorrector(std::initializer_list<std::string> answers) : answers_(answers) {}
  std::optional<std::string> Correct(const std::string& message, const std::string& text,
                                     int maxLen) override {
    calls.push_back({message, text, maxLen});
    if (answers_.empty()) return std::nullopt;
    std::string a = answers_.front();
    answers_.pop_front();
    return a;
  }
  std::vector<Call> calls;

 private:
  std::deque<std::string> answers_;
};

class EvaluateCorrection : public ::testing::Test {
 protected:
  ScopedNumberFormat format_{'.', ','};
};

TEST_F(EvaluateCorrection, CorrectedOnceGivesValueAndTextBack) {
  ScriptedCorrector corrector{"2*3"};
  ScopedExprCorrector install(&corrector);
  std::string xp = "2k3";
  TEvalOutcome out;
  EXPECT_DOUBLE_EQ(Evaluate(xp, 20, &out), 6.0);
  EXPECT_TRUE(out.Ok());
  EXPECT_EQ(xp, "2*3");
  ASSERT_EQ(corrector.calls.size(), 1u);
  EXPECT_EQ(corrector.calls[0].message, "Invalid character found (2K<B>3</B>)");
  EXPECT_EQ(corrector.calls[0].text, "2k3");
  EXPECT_EQ(corrector.calls[0].maxLen, 20);
}

// A corrected text is stored in the project in place of the old one, so the main window
// is told the project changed (once for each correction that changed the text); a text
// that evaluates, or one that nobody corrects, changes nothing.
TEST_F(EvaluateCorrection, AnAcceptedCorrectionMarksTheProjectChanged) {
  FakeMainWindow main;
  {
    std::string xp = "2*3";
    EXPECT_DOUBLE_EQ(Evaluate(xp, 20), 6.0);
    ScriptedCorrector cannot{};
    ScopedExprCorrector install(&cannot);
    std::string bad = "2k3";
    EXPECT_DOUBLE_EQ(Evaluate(bad, 20), 0.0);
    EXPECT_EQ(bad, "2k3");
  }
  EXPECT_EQ(main.CountOf(wmProjectChanged), 0);
  ScriptedCorrector corrector{"5/0", "5/2"};
  ScopedExprCorrector install(&corrector);
  std::string xp = "1O";
  EXPECT_DOUBLE_EQ(Evaluate(xp, 20), 2.5);
  EXPECT_EQ(main.CountOf(wmProjectChanged), 2);
}

TEST_F(EvaluateCorrection, AskedAgainUntilTheTextEvaluates) {
  ScriptedCorrector corrector{"5/0", "5/2"};
  ScopedExprCorrector install(&corrector);
  std::string xp = "1O";
  EXPECT_DOUBLE_EQ(Evaluate(xp, 20), 2.5);
  EXPECT_EQ(xp, "5/2");
  ASSERT_EQ(corrector.calls.size(), 2u);
  EXPECT_EQ(corrector.calls[0].message, "Expression cannot contain upper case 'O'");
  EXPECT_EQ(corrector.calls[1].message, "Division by zero");
  EXPECT_EQ(corrector.calls[1].text, "5/0");
}

TEST_F(EvaluateCorrection, CorrectedTextIsCutToMaxLen) {
  ScriptedCorrector corrector{"1234567"};
  ScopedExprCorrector install(&corrector);
  std::string xp = "2k3";
  EXPECT_DOUBLE_EQ(Evaluate(xp, 4), 1234.0);
  EXPECT_EQ(xp, "1234");
}

TEST_F(EvaluateCorrection, CutCountsCharactersNotBytes) {
  ScriptedCorrector corrector{"1\xC2\xBD" "23"};  // 1½23: four characters, five bytes
  ScopedExprCorrector install(&corrector);
  std::string xp = "2k3";
  EXPECT_DOUBLE_EQ(Evaluate(xp, 2), 1.5);
  EXPECT_EQ(xp, "1\xC2\xBD");
}

TEST_F(EvaluateCorrection, CorrectorThatCannotGivesZeroAndTheErrorOnce) {
  ScriptedCorrector corrector{};
  ScopedExprCorrector install(&corrector);
  std::string xp = "5/0";
  TEvalOutcome out;
  EXPECT_EQ(Evaluate(xp, 20, &out), 0);
  EXPECT_EQ(out.code, evDivisionByZero);
  EXPECT_EQ(out.message, "Division by zero");
  EXPECT_EQ(xp, "5/0");
  EXPECT_EQ(corrector.calls.size(), 1u);
}

TEST_F(EvaluateCorrection, HeadlessGivesZeroAndTheError) {
  ScopedExprCorrector none(nullptr);
  std::string xp = "(2+3";
  TEvalOutcome out;
  EXPECT_EQ(Evaluate(xp, 20, &out), 0);
  EXPECT_EQ(out.code, evMissingClose);
  EXPECT_EQ(xp, "(2+3");
  EXPECT_FALSE(ShowEvalError(evMissingClose, "", xp, 20));
}

TEST_F(EvaluateCorrection, GoodTextNeverAsks) {
  ScriptedCorrector corrector{"99"};
  ScopedExprCorrector install(&corrector);
  std::string xp = "2+3*4";
  EXPECT_DOUBLE_EQ(Evaluate(xp, 20), 14.0);
  EXPECT_TRUE(corrector.calls.empty());
}

// A load read as "1,5" must never be used as 15: CheckLoadExpression warns and marks it,
// kept as written ("1,5?"), and the marked text asks for a correction.
TEST_F(EvaluateCorrection, CommaLoadFailsAndAsksEndToEnd) {
  RecordingUserMessages messages;
  std::string load = CheckLoadExpression("1,5");
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Expression error");

  {
    ScopedExprCorrector none(nullptr);
    std::string xp = load;
    TEvalOutcome out;
    EXPECT_EQ(Evaluate(xp, 20, &out), 0);
    EXPECT_EQ(out.code, evInvalidChar);
  }
  ScriptedCorrector corrector{"1.5"};
  ScopedExprCorrector install(&corrector);
  std::string xp = load;
  EXPECT_DOUBLE_EQ(Evaluate(xp, 20), 1.5);
  EXPECT_EQ(xp, "1.5");
  ASSERT_EQ(corrector.calls.size(), 1u);
  // The correction names the comma the file held.
  EXPECT_EQ(corrector.calls[0].message, "Invalid character found (1<B>,</B>5?)");
}

}  // namespace
