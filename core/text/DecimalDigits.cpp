#include "core/text/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/text/DotNumbers.h"

namespace txdecimal {

void StripTrailingZeros(std::string& d) {
  while (!d.empty() && d.back() == '0') d.pop_back();
}

// The 15-significant-digit text of |v| (correctly rounded from the binary value).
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
  // d.dddddddddddddde[+-]xx, straight into a buffer: no text is built on the way.
  char buf[48];
  const auto [end, ec] =
      std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, kMaxPrecision - 1);
  char digits[kMaxPrecision + 1];
  int n = 0;
  const char* p = buf;
  const char* const stop = ec == std::errc() ? end : buf;
  for (; p < stop && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9' && n < kMaxPrecision) digits[n++] = *p;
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
  if (r.IsInf || r.IsNan || r.Digits.empty()) return r;
  int n = precision;
  if (decimals >= 0) n = std::min(n, r.Exponent + decimals);
  RoundDigits(r, n);
  return r;
}

}  // namespace txdecimal
