#include "core/text/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "platform/text/DotNumbers.h"

namespace txdecimal {

void StripTrailingZeros(std::string& d) {
  while (!d.empty() && d.back() == '0') d.pop_back();
}

namespace {
// Reads the digits and the exponent of to_chars' scientific form "d.ddde[+-]xx" into r;
// false when there are more than kMaxPrecision digits.
bool TakeScientific(const char* p, const char* stop, DecimalRec& r) {
  char digits[kMaxPrecision];
  int n = 0;
  for (; p < stop && *p != 'e'; ++p) {
    if (*p < '0' || *p > '9') continue;
    if (n == kMaxPrecision) return false;
    digits[n++] = *p;
  }
  int exp10 = 0;
  if (p < stop && *p == 'e') {
    ++p;
    const bool minus = p < stop && *p == '-';
    if (p < stop && (*p == '-' || *p == '+')) ++p;
    for (; p < stop && *p >= '0' && *p <= '9'; ++p) exp10 = exp10 * 10 + (*p - '0');
    if (minus) exp10 = -exp10;
  }
  r.Exponent = exp10 + 1;
  while (n > 0 && digits[n - 1] == '0') --n;
  r.Digits.assign(digits, static_cast<std::size_t>(n));
  return true;
}
// The powers of ten that are exact doubles.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// "00" to "99": the digits of a whole number are written two at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The digits of a whole number m (1 <= m < 10^15) as 0.Digits x 10^(exponent), less k
// decimals, into r.
void TakeWhole(std::uint64_t m, int k, DecimalRec& r) {
  // The number's trailing zeros count in its length but are no digits of the text: taken
  // off eight, four, two and one at a time.
  int zeros = 0;
  if (m % 100000000 == 0) m /= 100000000, zeros += 8;
  if (m % 10000 == 0) m /= 10000, zeros += 4;
  if (m % 100 == 0) m /= 100, zeros += 2;
  if (m % 10 == 0) m /= 10, zeros += 1;
  char digits[20];
  char* p = digits + sizeof digits;
  while (m >= 100) {
    const auto pair = static_cast<std::size_t>(m % 100) * 2;
    m /= 100;
    *--p = kDigitPairs[pair + 1];
    *--p = kDigitPairs[pair];
  }
  if (m >= 10) {
    const auto pair = static_cast<std::size_t>(m) * 2;
    *--p = kDigitPairs[pair + 1];
    *--p = kDigitPairs[pair];
  } else {
    *--p = static_cast<char>('0' + m);
  }
  const auto n = static_cast<int>(digits + sizeof digits - p);
  r.Exponent = n + zeros - k;
  r.Digits.append(p, static_cast<std::size_t>(n));  // r.Digits is empty: one copy
}

// The values a sheet shows are mostly short decimals (12.5, 0.375, 4797): a = m / 10^k for a
// whole m below 10^15. When m / 10^k reads back as a exactly (the division of two exact
// doubles is correctly rounded), that decimal is the shortest text of a and so its
// 15-digit form. False when a is no such decimal.
//
// Only the largest k with a 10^k below 10^15 is tried: when some smaller k0 gives such an m0,
// a 10^k lies within 0.2 of m0 10^(k - k0) (a is within half an ulp of m0 / 10^k0, and the
// product is below 10^15), so the nearest whole number is m0 10^(k - k0), which reads back
// as a too and has the same digits; when none does, neither does this k.
bool TakeShortDecimal(double a, DecimalRec& r) {
  if (a >= 1e15 || a < 1e-7) return false;
  int k = 15;
  while (k > 0 && !(a * kPow10[k] < 1e15)) --k;
  if (!(a * kPow10[k] < 1e15)) return false;
  const double scaled = a * kPow10[k];
  // The nearest whole number (any candidate is proved by the division below).
  const double m = static_cast<double>(static_cast<std::int64_t>(scaled + 0.5));
  if (m >= 1 && m / kPow10[k] == a) {
    TakeWhole(static_cast<std::uint64_t>(m), k, r);
    return true;
  }
  return false;
}

}  // namespace

// The 15-significant-digit text of |v| (correctly rounded from the binary value). When the
// shortest text that reads back as v has at most 15 digits it is that text: the 15-digit
// decimals lie further apart than the doubles, so no other 15-digit decimal is nearer to v.
// Only values that need 16 or 17 digits to read back take the slower rounded conversion.
DecimalRec Decimal15(double v) {
  DecimalRec r;
  if (std::isnan(v)) {
    r.IsNan = true;
    return r;
  }
  r.Negative = std::signbit(v);
  if (std::isinf(v)) {
    r.IsInf = true;
    return r;
  }
  if (v == 0.0) {
    r.Negative = false;
    return r;
  }
  char buf[48];
  const double a = std::fabs(v);
  // (Not for subnormal values, whose doubles lie further apart than their 15-digit decimals.)
  if (TakeShortDecimal(a, r)) return r;
  if (a >= std::numeric_limits<double>::min()) {
    const auto shortest = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    if (shortest.ec == std::errc() && TakeScientific(buf, shortest.ptr, r)) return r;
  }
  const auto rounded = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, kMaxPrecision - 1);
  if (rounded.ec != std::errc() || !TakeScientific(buf, rounded.ptr, r)) r.Digits.clear();
  return r;
}

// Rounds the digit text to n significant digits, half away from zero. n <= 0 rounds to a
// whole power of ten or to zero.
void RoundDigits(DecimalRec& r, int n) {
  if (static_cast<int>(r.Digits.size()) <= n) return;
  if (n < 0) {
    r.Digits.clear();
  } else {
    bool up = r.Digits[static_cast<size_t>(n)] >= '5';
    r.Digits.resize(static_cast<size_t>(n));
    if (up) {
      int i = n - 1;
      while (i >= 0 && r.Digits[static_cast<size_t>(i)] == '9') {
        r.Digits[static_cast<size_t>(i)] = '0';
        --i;
      }
      if (i >= 0) {
        ++r.Digits[static_cast<size_t>(i)];
      } else {
        r.Digits.insert(r.Digits.begin(), '1');
        ++r.Exponent;
      }
    }
  }
  StripTrailingZeros(r.Digits);
  if (r.Digits.empty()) {
    r.Exponent = 0;
    r.Negative = false;  // a value rounded to zero prints without a sign
  }
}

// The decimal form of v to `precision` significant digits and at most `decimals` decimals
// (decimals < 0: no limit).
DecimalRec ToDecimal(double v, int precision, int decimals) {
  DecimalRec r = Decimal15(v);
  RoundDecimal(r, precision, decimals);
  return r;
}

void RoundDecimal(DecimalRec& r, int precision, int decimals) {
  if (r.IsInf || r.IsNan || r.Digits.empty()) return;
  int n = precision;
  if (decimals >= 0) n = std::min(n, r.Exponent + decimals);
  RoundDigits(r, n);
}

}  // namespace txdecimal
