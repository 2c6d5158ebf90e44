// Whatever is typed, evaluation ends with a finite value or one of its error codes.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "core/expr/Evaluate.h"
#include "core/text/NumberFormat.h"

namespace {

TEST(EvaluateRobustness, AnyTextGivesAFiniteValueOrAnErrorCode) {
  ScopedNumberFormat format('.', ',');
  // Pieces users type, the evaluator's words, and characters it must never confuse with
  // its own operators (control codes, the letters it once used for them).
  const std::vector<std::string> pieces = {
      "0", "1", "2", "9", ".", ",", "+", "-", "*", "/", "^", "(", ")", "[", "]", " ", "x",
      "E", "e", "O", "o", "?", "#", "<", ">", "=", "&", "|", ":", "NO", "IF", "THEN", "ELSE",
      "SIN", "COS", "TAN", "ARCSIN", "SQRT", "PI", "M.", "M2", "N/A", "ITEM", "\xC2\xBD",
      "\xC2\xAC", "\xC3\x99", "\xC3\xB7", "\x01", "\x04", "\x0E", "\t", "k"};
  std::mt19937 rng(20261214);
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(1, 14);
  for (int n = 0; n < 20000; ++n) {
    std::string text;
    for (int k = length(rng); k > 0; --k) text += pieces[pick(rng)];
    const TEvalOutcome r = TryEvaluate(text);
    ASSERT_TRUE(std::isfinite(r.value)) << text;
    if (r.Ok()) continue;
    ASSERT_TRUE(r.code == evBadNumber || (r.code >= 0 && r.code <= 12)) << text << ": " << r.code;
    ASSERT_EQ(r.value, 0) << text;
    ASSERT_FALSE(r.message.empty()) << text;
  }
}

// Characters that once stood for operators are no operators when typed: "6÷2" (a
// division sign) must not be read as "6 <> 2".
TEST(EvaluateRobustness, TypedOperatorLettersAreForeignCharacters) {
  ScopedNumberFormat format('.', ',');
  EXPECT_EQ(TryEvaluate("6\xC3\xB7" "2").code, evInvalidChar);
  EXPECT_EQ(TryEvaluate("3\xC3\x99" "2").code, evInvalidChar);
  EXPECT_EQ(TryEvaluate("3\x01" "2").code, evInvalidChar);
}

}  // namespace
