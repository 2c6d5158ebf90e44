#pragma once
// The evaluator's working alphabet. A prepared expression is a byte string in which every
// operator is one character. The operators that have no key of their own (greater or
// equal, less or equal, not equal, square root, the arc functions) and pi use control
// codes, so that a character the user types can never be mistaken for one of them; the
// display form shows them as the characters the correction dialog has always shown.
#include <string>
#include <string_view>

namespace txexpr {

inline constexpr char kGreaterEq = '\x01';
inline constexpr char kLessEq = '\x02';
inline constexpr char kNotEqual = '\x03';
inline constexpr char kSqrt = '\x04';
inline constexpr char kArcSin = '\x05';
inline constexpr char kArcCos = '\x06';
inline constexpr char kArcTan = '\x07';
inline constexpr char kPi = '\x0E';
// Stands for a control character of the typed text: a character that is no part of any
// number or operator.
inline constexpr char kStray = '\x7F';
// The exponent marker of a number such as 1e-3 (a typed "E" right after a digit).
inline constexpr char kExponent = 'e';

// The operators in ascending priority: ELSE, THEN, IF, AND, >, <, =, >=, <=, <>, -, +, /,
// *, ^, square root, arc sine, arc cosine, arc tangent, sine, cosine, tangent. The count
// is also the priority step of one level of parentheses.
inline constexpr char kOperatorChars[] = {'|', ':', 'i', '&', '>', '<', '=', kGreaterEq,
                                          kLessEq, kNotEqual, '-', '+', '/', '*', '^', kSqrt,
                                          kArcSin, kArcCos, kArcTan, 's', 'c', 't'};
inline constexpr int kOperatorCount = 22;

// 1-based position of c in kOperatorChars; 0 when c is no operator.
int OperatorPriority(char c);
inline bool IsOperatorChar(char c) { return OperatorPriority(c) > 0; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the character at i of s is the exponent marker of a number: an "e" right after
// a digit and followed by digits, or by a sign and digits.
bool IsExponentAt(std::string_view s, std::size_t i);

// The text shown to the user for a prepared expression: the control codes become the
// characters the correction dialog shows for them (">=" as "Ù", pi as "Þ" and so on).
std::string DisplayForm(std::string_view prepared);

}  // namespace txexpr
