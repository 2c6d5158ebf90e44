/*
 * Reads and writes decimal numbers without the C library's locale. HasDotNumberForm checks the
 * exact text form first and std::from_chars converts. DecimalOrder is consulted only when
 * from_chars reports the value out of range, to choose between infinity and zero. DotNumberText
 * formats with std::to_chars.
 */
#include "platform/text/DotNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace txp {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal order of a number already checked to be of ReadDotNumber's form: the power
// of ten of its first significant digit, plus one (so 1.5 gives 1, 0.05 gives -1). Used
// only to tell overflow from underflow, so a clamped exponent is good enough.
long long DecimalOrder(std::string_view t) {
  std::size_t i = 0;
  if (t[i] == '+' || t[i] == '-') ++i;
  long long order = 0;
  bool significant = false;
  for (; i < t.size() && IsDigit(t[i]); ++i) {
    if (t[i] != '0') significant = true;
    if (significant) ++order;
  }
  if (i < t.size() && t[i] == '.') {
    for (++i; !significant && i < t.size() && IsDigit(t[i]); ++i) {
      if (t[i] != '0')
        significant = true;
      else
        --order;
    }
    while (i < t.size() && IsDigit(t[i])) ++i;
  }
  // Example: "123e4" gives 3 from the digits plus 4 = 7, and "1e-400" gives 1 - 400 = -399. The
  // form is already checked, so an exponent digit follows and the indexing stays in range.
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    const bool negative = t[i] == '-';
    if (t[i] == '+' || t[i] == '-') ++i;
    long long e = 0;
    for (; i < t.size(); ++i) e = std::min(e * 10 + (t[i] - '0'), 100000LL);
    order += negative ? -e : e;
  }
  return order;
}

bool HasDotNumberForm(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0;
  for (; i < t.size() && IsDigit(t[i]); ++i) ++digits;
  if (i < t.size() && t[i] == '.')
    for (++i; i < t.size() && IsDigit(t[i]); ++i) ++digits;
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t expDigits = 0;
    for (; i < t.size() && IsDigit(t[i]); ++i) ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == t.size();
}

}  // namespace

bool ReadDotNumber(std::string_view text, double& value) {
  // The form check also makes text non-empty, so text[0] below is in range; it refuses ".", "1e",
  // " 1" and "0x1".
  if (!HasDotNumberForm(text)) return false;
  const bool negative = text[0] == '-';
  // from_chars takes a "-" but not a "+".
  const std::string_view body = text[0] == '+' ? text.substr(1) : text;
  double v = 0.0;
  const auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), v, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    const double huge = std::numeric_limits<double>::infinity();
    // 1e400 has order 401 and becomes infinity; 1e-400 has order -399 and becomes zero; either
    // takes a "-" sign.
    v = DecimalOrder(text) > 0 ? huge : 0.0;
    if (negative) v = -v;
  } else if (ec != std::errc() || ptr != body.data() + body.size()) {
    return false;
  }
  value = v;
  return true;
}

std::string DotNumberText(double value, char conversion, int precision) {
  const bool upper = conversion == 'E' || conversion == 'G';
  const bool general = conversion == 'g' || conversion == 'G';
  precision = std::clamp(precision, 0, 60);
  char buf[128];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value,
                                       general ? std::chars_format::general : std::chars_format::scientific,
                                       precision);
  // A failed conversion gives an empty string; a conversion other than e, E, g or G takes the
  // scientific form.
  std::string s(buf, ec == std::errc() ? end : buf);
  // Uppercasing also turns "inf" and "nan" into "INF" and "NAN", as printf's upper forms do.
  if (upper) std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
  return s;
}

}  // namespace txp
