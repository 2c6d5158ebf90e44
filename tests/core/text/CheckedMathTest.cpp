// Checked arithmetic raises the original's messages.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

#include "core/text/CheckedMath.h"

namespace {

// Passes only when f throws EMathError with exactly this message. A normal return records a
// failure, and an exception of any other type leaves the test uncaught.
void ExpectMathError(const std::function<void()>& f, const char* message) {
  try {
    f();
    ADD_FAILURE() << "no error, expected " << message;
  } catch (const EMathError& e) {
    EXPECT_STREQ(e.what(), message);
  }
}

TEST(CheckedMathTest, RealArithmetic) {
  EXPECT_DOUBLE_EQ(CheckedDiv(1, 4), 0.25);
  ExpectMathError([] { CheckedDiv(1, 0); }, "Floating point division by zero");
  ExpectMathError([] { CheckedDiv(-1, 0); }, "Floating point division by zero");
  // 0/0 gives the invalid-operation message, not division by zero, so the numerator decides which
  // message a zero divisor raises.
  ExpectMathError([] { CheckedDiv(0, 0); }, "Invalid floating point operation");
  // The quotient 1e616 is finite arithmetic beyond double range, so it counts as overflow, not
  // infinity.
  ExpectMathError([] { CheckedDiv(1e308, 1e-308); }, "Floating point overflow");
  ExpectMathError([] { CheckedMul(1e200, 1e200); }, "Floating point overflow");
  ExpectMathError([] { CheckedSqrt(-1); }, "Invalid floating point operation");
  EXPECT_DOUBLE_EQ(CheckedSqrt(16), 4);
  ExpectMathError([] { CheckedSingle(1e39); }, "Floating point overflow");
  EXPECT_FLOAT_EQ(CheckedSingle(2.5), 2.5f);
  ExpectMathError([] { CheckedFinite(std::nan("")); }, "Invalid floating point operation");
}

TEST(CheckedMathTest, IntegerArithmetic) {
  EXPECT_EQ(CheckedIntAdd(2, 3), 5);
  ExpectMathError([] { CheckedIntAdd(INT_MAX, 1); }, "Integer overflow");
  ExpectMathError([] { CheckedIntMul(65536, 65536); }, "Integer overflow");
  // 3e9 exceeds INT_MAX (about 2.1e9), yet truncation reports an invalid operation rather than
  // integer overflow.
  ExpectMathError([] { CheckedTruncInt(3e9); }, "Invalid floating point operation");
  EXPECT_EQ(CheckedTruncInt(-2.7), -2);
  // 2.5 rounds to 2 and 3.5 to 4, so halves go to the even neighbour.
  EXPECT_EQ(CheckedRoundInt(2.5), 2);
  EXPECT_EQ(CheckedRoundInt(3.5), 4);
  // 1e15 + 0.5 is exactly representable, and truncation drops the half.
  EXPECT_EQ(CheckedTrunc64(1e15 + 0.5), 1000000000000000LL);
}

// An error built from a Kind takes its message from that kind and reports the same kind back.
TEST(CheckedMathTest, KindsCarryTheirMessages) {
  EXPECT_STREQ(EMathError(EMathError::Kind::Overflow).what(), "Floating point overflow");
  EXPECT_EQ(EMathError(EMathError::Kind::RangeError).kind(), EMathError::Kind::RangeError);
}

}  // namespace
