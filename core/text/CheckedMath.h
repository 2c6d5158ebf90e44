#pragma once
// Checked arithmetic. The calculations rely on arithmetic failures being raised, not on
// infinities and NaNs running on: every helper here raises EMathError, whose what() is the
// exact message the user sees ("Floating point division by zero" and so on).
#include <cstdint>
#include <stdexcept>
#include <string>

class EMathError : public std::runtime_error {
 public:
  enum class Kind {
    ZeroDivide,  // "Floating point division by zero"
    Overflow,    // "Floating point overflow"
    InvalidOp,   // "Invalid floating point operation"
    RangeError,  // "Range check error"
    IntOverflow, // "Integer overflow"
    DivByZero,   // "Division by zero" (integer division)
  };
  explicit EMathError(Kind kind);
  Kind kind() const noexcept { return kind_; }
  // The message text of a kind.
  static const char* MessageFor(Kind kind) noexcept;

 private:
  Kind kind_;
};

inline constexpr const char* MsgZeroDivide = "Floating point division by zero";
inline constexpr const char* MsgOverflow = "Floating point overflow";
inline constexpr const char* MsgInvalidOp = "Invalid floating point operation";
inline constexpr const char* MsgRangeError = "Range check error";
inline constexpr const char* MsgIntOverflow = "Integer overflow";
inline constexpr const char* MsgDivByZero = "Division by zero";

// v itself when finite; +/-infinity raises Overflow, NaN raises InvalidOp.
double CheckedFinite(double v);
// The same for a value stored into a Single: beyond the float range raises Overflow.
float CheckedSingle(double v);

// a / b: b = 0 raises ZeroDivide (InvalidOp when a is 0 as well, as 0/0 does);
// an infinite quotient raises Overflow.
double CheckedDiv(double a, double b);
double CheckedMul(double a, double b);
// Square root: a negative argument raises InvalidOp.
double CheckedSqrt(double x);

// 32-bit integer arithmetic; a result outside the Integer range raises IntOverflow.
std::int32_t CheckedIntAdd(std::int32_t a, std::int32_t b);
std::int32_t CheckedIntMul(std::int32_t a, std::int32_t b);

// Truncation and rounding of a real to an Integer / Int64: a non-finite value or one that
// does not fit raises InvalidOp. CheckedRoundInt rounds half to even.
std::int32_t CheckedTruncInt(double x);
std::int64_t CheckedTrunc64(double x);
std::int32_t CheckedRoundInt(double x);
