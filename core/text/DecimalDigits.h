#pragma once
// The decimal digits of a double as the number formatting routines use them: first the
// 15-significant-digit text of the value, then that text rounded half away from zero.
#include <string>

namespace txdecimal {

// The largest number of significant digits a double is written with.
inline constexpr int kMaxPrecision = 15;

// A decimal form of a value: 0.Digits x 10^Exponent, digits without trailing zeros; an empty
// digit string is zero.
struct DecimalRec {
  bool Negative = false;
  int Exponent = 0;
  std::string Digits;
  bool IsInf = false;
  bool IsNan = false;
};

void StripTrailingZeros(std::string& d);
// The 15-significant-digit text of v (correctly rounded from the binary value).
DecimalRec Decimal15(double v);
// Rounds the digit text to n significant digits, half away from zero; a result of zero
// loses its sign.
void RoundDigits(DecimalRec& r, int n);
// v to `precision` significant digits and at most `decimals` decimals (decimals < 0: no
// limit on decimals).
DecimalRec ToDecimal(double v, int precision, int decimals);
// The same rounding of a decimal form already taken from a value.
void RoundDecimal(DecimalRec& r, int precision, int decimals);

}  // namespace txdecimal
