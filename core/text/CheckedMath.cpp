/*
 * Implements the checked helpers by testing operands and results and throwing EMathError, whose
 * message comes from MessageFor. The floating helpers pass their inputs through CheckedFinite
 * first, so a NaN or infinite operand raises InvalidOp or Overflow before any other test. Integer
 * add and multiply work in 64 bits, where no 32-bit sum or product can overflow, and FitInt32 then
 * checks the range.
 */
#include "core/text/CheckedMath.h"

#include <cfloat>
#include <cmath>
#include <limits>

EMathError::EMathError(Kind kind) : std::runtime_error(MessageFor(kind)), kind_(kind) {}

const char* EMathError::MessageFor(Kind kind) noexcept {
  switch (kind) {
    case Kind::ZeroDivide: return MsgZeroDivide;
    case Kind::Overflow: return MsgOverflow;
    case Kind::InvalidOp: return MsgInvalidOp;
    case Kind::RangeError: return MsgRangeError;
    case Kind::IntOverflow: return MsgIntOverflow;
    case Kind::DivByZero: return MsgDivByZero;
  }
  // Reached only for a value outside the listed kinds.
  return MsgInvalidOp;
}

namespace {

[[noreturn]] void Raise(EMathError::Kind k) { throw EMathError(k); }

std::int32_t FitInt32(std::int64_t v) {
  if (v > std::numeric_limits<std::int32_t>::max() || v < std::numeric_limits<std::int32_t>::min())
    Raise(EMathError::Kind::IntOverflow);
  return static_cast<std::int32_t>(v);
}

}  // namespace

double CheckedFinite(double v) {
  if (std::isnan(v)) Raise(EMathError::Kind::InvalidOp);
  if (std::isinf(v)) Raise(EMathError::Kind::Overflow);
  return v;
}

float CheckedSingle(double v) {
  CheckedFinite(v);
  if (std::fabs(v) > static_cast<double>(FLT_MAX)) Raise(EMathError::Kind::Overflow);
  return static_cast<float>(v);
}

double CheckedDiv(double a, double b) {
  CheckedFinite(a);
  CheckedFinite(b);
  // 0/0 raises InvalidOp; any other finite value over 0 raises ZeroDivide.
  if (b == 0.0) Raise(a == 0.0 ? EMathError::Kind::InvalidOp : EMathError::Kind::ZeroDivide);
  return CheckedFinite(a / b);
}

double CheckedMul(double a, double b) { return CheckedFinite(CheckedFinite(a) * CheckedFinite(b)); }

double CheckedSqrt(double x) {
  CheckedFinite(x);
  if (x < 0.0) Raise(EMathError::Kind::InvalidOp);
  return std::sqrt(x);
}

std::int32_t CheckedIntAdd(std::int32_t a, std::int32_t b) {
  return FitInt32(static_cast<std::int64_t>(a) + b);
}
std::int32_t CheckedIntMul(std::int32_t a, std::int32_t b) {
  return FitInt32(static_cast<std::int64_t>(a) * b);
}

std::int64_t CheckedTrunc64(double x) {
  if (!std::isfinite(x)) Raise(EMathError::Kind::InvalidOp);
  double t = std::trunc(x);
  // 2^63 is the first double above the int64 range, so it is refused, while -2^63 itself still
  // fits.
  if (t >= 9223372036854775808.0 || t < -9223372036854775808.0) Raise(EMathError::Kind::InvalidOp);
  return static_cast<std::int64_t>(t);
}

std::int32_t CheckedTruncInt(double x) {
  if (!std::isfinite(x)) Raise(EMathError::Kind::InvalidOp);
  double t = std::trunc(x);
  // The range test follows truncation, so 2147483647.9 truncates to 2147483647 and fits.
  if (t > 2147483647.0 || t < -2147483648.0) Raise(EMathError::Kind::InvalidOp);
  return static_cast<std::int32_t>(t);
}

std::int32_t CheckedRoundInt(double x) {
  if (!std::isfinite(x)) Raise(EMathError::Kind::InvalidOp);
  // Under the default rounding mode nearbyint rounds ties to even: 2.5 gives 2 and 3.5 gives 4.
  double r = std::nearbyint(x);
  if (r > 2147483647.0 || r < -2147483648.0) Raise(EMathError::Kind::InvalidOp);
  return static_cast<std::int32_t>(r);
}
