// Format: printf-like text from a pattern and arguments.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/text/NumberFormat.h"

namespace {

// Every refusal names the whole pattern, not the specifier at fault. It is raised for a wrong
// argument type, an unknown type letter and a pattern that ends inside a specifier.
[[noreturn]] void Invalid(std::string_view pattern) {
  throw EConvertError("Format '" + std::string(pattern) + "' invalid or incompatible with argument");
}

[[noreturn]] void Missing(std::string_view pattern) {
  throw EConvertError("No argument for format '" + std::string(pattern) + "'");
}

// Upper-case hex is built from the lowest nibble up, each digit inserted in front. The do-while
// makes 0 give "0" rather than empty text.
std::string Hex(std::uint64_t v) {
  static const char* digits = "0123456789ABCDEF";
  std::string s;
  do {
    s.insert(s.begin(), digits[v & 15u]);
    v >>= 4;
  } while (v != 0);
  return s;
}

// An integer argument as an unsigned pattern: a value that fits 32 bits is taken as the
// 32-bit Integer it would have been.
std::uint64_t AsUnsigned(std::int64_t v) {
  // So -1 prints as 4294967295 under %u and FFFFFFFF under %x, while a value beyond 32 bits keeps
  // its full 64-bit two's-complement pattern.
  if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<std::uint32_t>(static_cast<std::int32_t>(v));
  return static_cast<std::uint64_t>(v);
}

// The text of a %d, %u or %x argument, with at least precision digits.
std::string IntegerText(char type, const TFormatArg& a, int precision, std::string_view pattern) {
  if (!a.IsInt()) Invalid(pattern);
  const std::int64_t v = a.Int();
  std::string text;
  bool negative = false;
  // The minus is taken off so the zeros of precision go between it and the digits: -42 at
  // precision 5 gives "-00042". An absent precision (-1) pads nothing.
  if (type == 'D') {
    negative = v < 0;
    text = std::to_string(v);
    if (negative) text.erase(0, 1);
  } else if (type == 'U') {
    text = std::to_string(AsUnsigned(v));
  } else {
    text = Hex(AsUnsigned(v));
  }
  std::string padded;
  if (negative) padded.push_back('-');
  if (precision > static_cast<int>(text.size())) padded.append(static_cast<size_t>(precision) - text.size(), '0');
  padded += text;
  return padded;
}

// The text of a %e, %f, %g, %n or %m argument.
std::string FloatText(char type, const TFormatArg& a, int precision, std::string_view pattern) {
  if (!a.IsFloat()) Invalid(pattern);
  const double v = a.Float();
  switch (type) {
    case 'E':
      // An absent or too large precision falls back to 15 significant digits for e and g, 2
      // decimals for f and n, and the user's CurrencyDecimals for m. A "*" that gives a negative
      // number counts as absent.
      return FloatToStrF(v, ffExponent, (precision < 0 || precision > 15) ? 15 : precision, 3);
    case 'G':
      return FloatToStrF(v, ffGeneral, (precision < 0 || precision > 15) ? 15 : precision, 3);
    case 'F':
      return FloatToStrF(v, ffFixed, 15, (precision < 0 || precision > 18) ? 2 : precision);
    case 'N':
      return FloatToStrF(v, ffNumber, 15, (precision < 0 || precision > 18) ? 2 : precision);
    default:
      return FloatToStrF(v, ffCurrency, 15,
                         (precision < 0 || precision > 18) ? UserNumberFormat().CurrencyDecimals : precision);
  }
}

}  // namespace

std::string Format(std::string_view pattern, const std::vector<TFormatArg>& args) {
  std::string out;
  size_t argIndex = 0;
  size_t i = 0;
  const size_t n = pattern.size();
  // Hands out arguments in order from argIndex, which an index specifier can move back or forward;
  // running past the end raises the missing-argument error.
  auto next = [&]() -> const TFormatArg& {
    if (argIndex >= args.size()) Missing(pattern);
    return args[argIndex++];
  };
  // A number in the specifier: digits, or "*" taking an integer argument; -1 when absent.
  auto number = [&]() -> int {
    // A "*" consumes its argument ahead of the one the specifier formats, so in "%*d" the width
    // comes first, then the value.
    if (i < n && pattern[i] == '*') {
      ++i;
      const TFormatArg& a = next();
      if (!a.IsInt()) Invalid(pattern);
      return static_cast<int>(a.Int());
    }
    if (i >= n || pattern[i] < '0' || pattern[i] > '9') return -1;
    int v = 0;
    while (i < n && pattern[i] >= '0' && pattern[i] <= '9') {
      // Capped at 1000000 so a long run of digits cannot overflow int.
      v = std::min(v * 10 + (pattern[i] - '0'), 1000000);
      ++i;
    }
    return v;
  };
  while (i < n) {
    char c = pattern[i++];
    if (c != '%') {
      out.push_back(c);
      continue;
    }
    if (i >= n) Invalid(pattern);
    if (pattern[i] == '%') {
      out.push_back('%');
      ++i;
      continue;
    }
    // The first number is an index when a ":" follows, else the width. "%1:d" formats args[1] and
    // later specifiers go on from args[2]; "%:d" means index 0.
    int first = number();
    if (i < n && pattern[i] == ':') {
      ++i;
      if (first < 0) first = 0;
      argIndex = static_cast<size_t>(first);
      first = -1;
    }
    bool left = false;
    // A "-" is only looked for when the first number was not already taken as the width, so "%-5d"
    // left-aligns in 5 places.
    if (first < 0 && i < n && pattern[i] == '-') {
      left = true;
      ++i;
    }
    int width = first >= 0 ? first : number();
    int precision = -1;
    if (i < n && pattern[i] == '.') {
      ++i;
      precision = number();
      // A "." with no digits means precision 0, so "%.f" shows no decimals.
      if (precision < 0) precision = 0;
    }
    if (i >= n) Invalid(pattern);
    char type = static_cast<char>(pattern[i] >= 'a' && pattern[i] <= 'z' ? pattern[i] - 'a' + 'A' : pattern[i]);
    ++i;
    std::string text;
    switch (type) {
      case 'D':
      case 'U':
      case 'X': text = IntegerText(type, next(), precision, pattern); break;
      case 'E':
      case 'F':
      case 'G':
      case 'N':
      case 'M': text = FloatText(type, next(), precision, pattern); break;
      case 'S': {
        const TFormatArg& a = next();
        if (!a.IsString()) Invalid(pattern);
        text = a.Str();
        // Precision cuts the text to that many bytes.
        if (precision >= 0 && precision < static_cast<int>(text.size())) text.resize(static_cast<size_t>(precision));
        break;
      }
      default:
        Invalid(pattern);
    }
    // Width only pads with blanks and never cuts: Format("%-6.2f|", {3.14159}) gives "3.14  |"
    // with "." as the decimal separator.
    if (width > static_cast<int>(text.size())) {
      if (left)
        text.append(static_cast<size_t>(width) - text.size(), ' ');
      else
        text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    }
    out += text;
  }
  return out;
}
