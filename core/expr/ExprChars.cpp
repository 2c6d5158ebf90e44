/*
 * Finds operator priorities by their position in the operator table, recognises the exponent
 * marker of a number, and turns control codes back into display characters.
 */
#include "core/expr/ExprChars.h"

namespace txexpr {

int OperatorPriority(char c) {
  // Example: '+' is at index 11, so its priority is 12; a character not in the table gives 0.
  for (int i = 0; i < kOperatorCount; ++i)
    if (kOperatorChars[i] == c) return i + 1;
  return 0;
}

bool IsExponentAt(std::string_view s, std::size_t i) {
  if (i == 0 || i >= s.size() || s[i] != kExponent || !IsDigit(s[i - 1])) return false;
  std::size_t j = i + 1;
  // A single sign may sit between the marker and its digits: in 1e-3 the digit check falls on the
  // 3.
  if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
  return j < s.size() && IsDigit(s[j]);
}

std::string DisplayForm(std::string_view prepared) {
  std::string out;
  out.reserve(prepared.size() + 8);
  for (char c : prepared) {
    switch (c) {
      case kGreaterEq: out += "\xC3\x99"; break;        // Ù
      case kLessEq: out += "\xC3\x9A"; break;           // Ú
      case kNotEqual: out += "\xC3\xB7"; break;         // ÷
      case kSqrt: out += "\xC2\xAC"; break;             // ¬
      case kArcSin: out += "\xC3\x9B"; break;           // Û
      case kArcCos: out += "\xC3\x9C"; break;           // Ü
      case kArcTan: out += "\xC3\x9D"; break;           // Ý
      case kPi: out += "\xC3\x9E"; break;               // Þ
      case kStray: out += "\xEF\xBF\xBD"; break;        // replacement character
      default: out += c;
    }
  }
  return out;
}

}  // namespace txexpr
