#pragma once
// Text-to-number and number-to-text conversions of the runtime library, as plain functions:
// StrToInt, StrToFloat and IntToHex of scripts are built on them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pas::lib {

// StrToInt's reading: leading blanks, an optional sign, decimal digits or a hexadecimal
// number written with "$", "0x" or "x"; nothing may follow. The value must fit a 32-bit
// Integer. Nothing when the text is not such a number.
std::optional<std::int64_t> TextToInteger(std::string_view s);

// StrToFloat's reading: blanks around the number are ignored; an optional sign, digits with
// at most one decimal separator (the one given; no thousands separators), an optional
// exponent "E" or "e" with an optional sign. Nothing when the text is not such a number or
// the value is too large for a Double.
std::optional<double> TextToFloat(std::string_view s, char decimalSeparator);

// IntToHex: upper-case hexadecimal with at least `digits` digits. A negative value that
// fits an Integer is written as its 32-bit two's complement, another as its 64-bit one.
std::string IntegerToHex(std::int64_t value, int digits);

}  // namespace pas::lib
