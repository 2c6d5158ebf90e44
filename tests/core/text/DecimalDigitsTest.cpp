// The decimal digits behind every number on a sheet: Decimal15 must give the 15-significant-
// digit form of a double correctly rounded, whichever conversion it takes inside. The C
// library's "%.14e" (correctly rounded in glibc) is the reference, over values of every kind:
// short decimals as typed, results of arithmetic that need 17 digits, halfway cases at the
// 15th digit, the ends of the range and subnormal values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/text/DecimalDigits.h"

using namespace txdecimal;

namespace {

// The reference: digits (trailing zeros stripped) and exponent of "%.14e".
DecimalRec Reference(double v) {
  DecimalRec r;
  r.Negative = std::signbit(v);
  if (v == 0.0) {
    r.Negative = false;
    return r;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
  std::string digits;
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits.push_back(*p);
  r.Exponent = std::atoi(p + 1) + 1;
  StripTrailingZeros(digits);
  r.Digits = digits;
  return r;
}

void ExpectSame(double v) {
  const DecimalRec got = Decimal15(v), want = Reference(v);
  ASSERT_EQ(got.Digits, want.Digits) << "value " << v;
  ASSERT_EQ(got.Exponent, want.Exponent) << "value " << v;
  ASSERT_EQ(got.Negative, want.Negative) << "value " << v;
}

TEST(Decimal15, AgreesWithCorrectRoundingOnChosenValues) {
  const double values[] = {
      1.0,        0.1,       0.3,        2.755,      12669.0,    0.1 + 0.2,  1.0 / 3.0, 2.0 / 3.0,
      12300 * 1.03, 1e15,    1e16,       123456789012345.0, 1234567890123456.0, 9.99999999999999e14,
      0.999999999999999, 0.9999999999999999, 1.00000000000000011, 5e-324, 2.2250738585072014e-308,
      2.2250738585072009e-308, 1.7976931348623157e308, 4.9406564584124654e-320, -0.0, -7.25,
      // 15th-digit halfway cases as binary values land either side of them.
      1.000000000000005, 1.000000000000015, 0.123456789012345, 0.1234567890123455, 8.5e-5,
      130.2083333333333, 24000.0 / 230.0, 40.0 * 1000 / 4797.0};
  for (double v : values) ExpectSame(v);
}

TEST(Decimal15, AgreesWithCorrectRoundingOnRandomDoubles) {
  std::mt19937_64 g(20261214);
  // Any bit pattern: every exponent, subnormals included (NaN and infinity aside).
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = g();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    if (!std::isfinite(v)) continue;
    ExpectSame(v);
  }
  // Values as a calculation makes them: short decimals through a little arithmetic.
  std::uniform_int_distribution<int> whole(0, 1000000);
  for (int i = 0; i < 200000; ++i) {
    const double a = whole(g) / 1000.0, b = (whole(g) + 1) / 100.0;
    ExpectSame(a);
    ExpectSame(a * b);
    ExpectSame(a / b);
  }
}

}  // namespace
