#pragma once
// Numbers in the plain form that files and scripts use: "." before the decimals and no
// thousands separators. They are read and written here without the C library's locale,
// so a desktop that uses a decimal comma (and Qt, which sets the C library's locale from
// the environment) changes nothing.
#include <string>
#include <string_view>

namespace txp {

// Reads a whole text of the form: optional "+" or "-"; digits with an optional "." and
// further digits, at least one digit in all; an optional exponent ("e" or "E", optional
// sign, at least one digit). Nothing else, not even blanks. A magnitude beyond the double
// range gives an infinity of the number's sign; one below the smallest double gives a zero
// of its sign. Returns false, and leaves value alone, when the text is not of that form.
bool ReadDotNumber(std::string_view text, double& value);

// printf's "%.*e", "%.*E", "%.*g" and "%.*G" forms of value with "." as the decimal point
// whatever the locale. conversion is one of 'e', 'E', 'g', 'G'; precision as printf takes
// it (digits after the point for e, significant digits for g).
std::string DotNumberText(double value, char conversion, int precision);

}  // namespace txp
