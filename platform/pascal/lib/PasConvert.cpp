/*
 * Turns script text into 32-bit integers or doubles, and integers into upper-case hexadecimal, for
 * the library's StrToInt, StrToFloat and IntToHex. The readers scan the text by hand and return
 * nothing for any malformed or out-of-range text instead of throwing. The float reader rebuilds
 * the number in C-locale form, so the user's decimal separator never reaches the number parser.
 */
#include "platform/pascal/lib/PasConvert.h"

#include <cmath>
#include <cstdlib>

#include "platform/text/DotNumbers.h"

namespace pas::lib {

namespace {

// Gives the value of a hexadecimal digit in either case, or -1 for any other character; the digit
// loop treats -1 as malformed text.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Any byte up to and including the space counts as blank, so tabs and line breaks around a float
// are trimmed too.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::optional<std::int64_t> TextToInteger(std::string_view s) {
  // Only leading spaces are skipped, not tabs, and nothing is skipped at the end, so '12 ' fails
  // in the digit loop.
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  // The sign comes before any hex prefix, so '-$10' gives -16.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  } else if (i < s.size() && (s[i] == 'x' || s[i] == 'X')) {
    base = 16;
    ++i;
  }
  // Empty text, a lone sign or a bare prefix such as '$' has no digits and fails here.
  if (i >= s.size()) return std::nullopt;
  std::uint64_t v = 0;
  for (; i < s.size(); ++i) {
    const int d = base == 16 ? HexDigit(s[i]) : (s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : -1);
    if (d < 0) return std::nullopt;
    v = v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    // This is checked after each digit, so v never exceeds 0xFFFFFFFF before the next multiply and
    // the 64-bit arithmetic cannot wrap.
    if (v > 0xFFFFFFFFull) return std::nullopt;
  }
  if (base == 16) {
    // A hexadecimal literal names the bit pattern: $FFFFFFFF is -1.
    const auto bits = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    return negative ? -static_cast<std::int64_t>(bits) : static_cast<std::int64_t>(bits);
  }
  // Decimal text must fit an Integer as written: '-2147483648' passes, '2147483648' fails.
  const std::int64_t value = negative ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v);
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return value;
}

// With ',' as the separator, ' -1,5e3 ' is rebuilt as '-1.5e3'; a '.' in that text is then left
// over and rejected.
std::optional<double> TextToFloat(std::string_view s, char decimalSeparator) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  std::string c;  // the number in the C locale's form
  std::size_t i = b;
  if (i < e && (s[i] == '+' || s[i] == '-')) c += s[i++];
  int digits = 0;
  while (i < e && s[i] >= '0' && s[i] <= '9') c += s[i++], ++digits;
  if (i < e && s[i] == decimalSeparator) {
    c += '.';
    ++i;
    while (i < e && s[i] >= '0' && s[i] <= '9') c += s[i++], ++digits;
  }
  // Digits on either side of the separator count, so '5.' and '.5' pass, while a separator alone
  // or 'e5' fails.
  if (digits == 0) return std::nullopt;
  if (i < e && (s[i] == 'e' || s[i] == 'E')) {
    c += 'e';
    ++i;
    if (i < e && (s[i] == '+' || s[i] == '-')) c += s[i++];
    int expDigits = 0;
    while (i < e && s[i] >= '0' && s[i] <= '9') c += s[i++], ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  if (i != e) return std::nullopt;
  double v = 0.0;
  if (!txp::ReadDotNumber(c, v) || std::isinf(v)) return std::nullopt;
  return v;
}

// Negative values from INT32_MIN up use their 32-bit pattern (-1 gives FFFFFFFF); smaller ones
// keep all 64 bits, which is 16 digits.
std::string IntegerToHex(std::int64_t value, int digits) {
  std::uint64_t bits = value >= INT32_MIN && value < 0
                           ? static_cast<std::uint32_t>(static_cast<std::int32_t>(value))
                           : static_cast<std::uint64_t>(value);
  std::string out;
  // A do-while loop is used so that zero still yields '0'.
  do {
    out.insert(out.begin(), "0123456789ABCDEF"[bits & 15u]);
    bits >>= 4;
  } while (bits);
  // The requested width is capped at 32 and never truncates the digits; a zero or negative width
  // adds no padding.
  if (digits > 32) digits = 32;
  if (static_cast<int>(out.size()) < digits)
    out.insert(0, static_cast<std::size_t>(digits) - out.size(), '0');
  return out;
}

}  // namespace pas::lib
