#include "core/expr/ExprEngine.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/expr/ExprChars.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"

namespace txexpr {
namespace {

// Raised inside one evaluation; turned into the outcome at the top.
struct EvalFault {
  int code;
  std::string detail;
};

[[noreturn]] void Fail(int code, std::string detail = {}) { throw EvalFault{code, std::move(detail)}; }

// t with the n bytes at i (one character) set in bold, for the message of an invalid
// character.
[[noreturn]] void FailAt(std::string_view t, std::size_t i, std::size_t n = 1) {
  Fail(evInvalidChar, DisplayForm(t.substr(0, i)) + "<B>" + DisplayForm(t.substr(i, n)) + "</B>" +
                          DisplayForm(t.substr(i + n)));
}

// Characters that change the value of the number they touch, in UTF-8: a superscript one,
// two or three (a power), and the dashes and the typographic minus (a sign). Dropped with
// the other foreign characters they would leave a wrong number (0.3² read as 0.3, −3 as
// 3), so they are refused. Returns the byte length of such a character at i, else 0.
std::size_t SuperscriptAt(std::string_view t, std::size_t i) {
  if (i + 1 < t.size() && t[i] == '\xC2' && (t[i + 1] == '\xB2' || t[i + 1] == '\xB3' || t[i + 1] == '\xB9'))
    return 2;
  return 0;
}
std::size_t DashAt(std::string_view t, std::size_t i) {
  if (i + 2 >= t.size()) return 0;
  if (t[i] != '\xE2') return 0;
  const unsigned char b1 = static_cast<unsigned char>(t[i + 1]);
  const unsigned char b2 = static_cast<unsigned char>(t[i + 2]);
  if (b1 == 0x80 && b2 >= 0x90 && b2 <= 0x95) return 3;  // hyphen .. horizontal bar
  if (b1 == 0x88 && b2 == 0x92) return 3;                // minus sign
  return 0;
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// A letter O typed for a zero. An upper-case O anywhere is refused, except the O of the
// words NO and COS (ARCCOS) that the evaluator knows; a lower-case o is refused where it
// touches a digit or a decimal point (1o, o.5, 2o3), as a word (2 loads) it is dropped with
// the other letters.
void CheckLetterO(std::string_view xp, char sep) {
  for (std::size_t i = 0; i < xp.size(); ++i) {
    if (xp[i] != 'O' && xp[i] != 'o') continue;
    const char before = i > 0 ? Upper(xp[i - 1]) : '\0';
    const char after = i + 1 < xp.size() ? Upper(xp[i + 1]) : '\0';
    if (before == 'N' || (before == 'C' && after == 'S')) continue;
    if (xp[i] == 'O') Fail(evLetterO);
    auto numberPart = [sep](char c) { return IsDigit(c) || c == '.' || c == sep; };
    if (numberPart(before) || numberPart(after)) Fail(evLetterO);
  }
}

// Two numbers with only blanks between them ("1 1/2" typed for one and a half, "2 000" for
// two thousand) would be joined into one number when the blanks are removed (11/2): the
// first blank between them is refused.
void CheckSplitNumber(std::string_view xp, char sep) {
  auto numberPart = [sep](char c) { return IsDigit(c) || c == '.' || c == sep; };
  // The point of the count word "NO." ends no number.
  auto countPoint = [xp](std::size_t k) {
    return xp[k] == '.' && k >= 2 && Upper(xp[k - 1]) == 'O' && Upper(xp[k - 2]) == 'N';
  };
  for (std::size_t i = 1; i < xp.size(); ++i) {
    if (xp[i] != ' ' || !numberPart(xp[i - 1]) || countPoint(i - 1)) continue;
    std::size_t j = i;
    while (j < xp.size() && xp[j] == ' ') ++j;
    if (j < xp.size() && numberPart(xp[j])) FailAt(xp, i);
  }
}

// Digits that follow a run of foreign characters after a number (2k3), and every "?" that
// is not the leading marker, refuse the text. Other foreign characters are dropped later.
void CheckCharacters(std::string_view t, char sep) {
  bool seenDigit = false;
  bool inRun = false;
  auto endsNumber = [&](std::size_t i) {
    return i > 0 && (IsDigit(t[i - 1]) || t[i - 1] == sep || t[i - 1] == ')' || t[i - 1] == kPi);
  };
  auto touchesDigit = [&](std::size_t i) {
    return (i > 0 && (IsDigit(t[i - 1]) || t[i - 1] == sep)) ||
           (i + 1 < t.size() && (IsDigit(t[i + 1]) || t[i + 1] == sep));
  };
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (const std::size_t n = DashAt(t, i)) FailAt(t, i, n);
    if (const std::size_t n = SuperscriptAt(t, i); n > 0 && endsNumber(i)) FailAt(t, i, n);
    // A per cent sign, and a comma that is not the decimal separator next to a number
    // (",5" typed for 0.5, "1," for a number cut short), would be dropped and leave a
    // number a hundred or ten times too large.
    if (c == '%' || (c == ',' && sep != ',' && touchesDigit(i))) FailAt(t, i);
    if (IsDigit(c)) {
      if (inRun && seenDigit) FailAt(t, i);
      seenDigit = true;
      inRun = false;
    } else if (c == kExponent && !IsExponentAt(t, i)) {
      // An E after a digit that does not make an exponent (1.5E, 2E*3, 1E+-3).
      FailAt(t, i);
    } else if (c == sep && inRun && seenDigit && i + 1 < t.size() && IsDigit(t[i + 1])) {
      // A fraction after a number and foreign characters (3M.5): not one number.
      FailAt(t, i);
    } else if (c == sep || IsOperatorChar(c) || c == '(' || c == ')' || c == kPi ||
               c == kExponent) {
      inRun = false;
    } else if (c == '?') {
      FailAt(t, i);
    } else {
      inRun = true;
    }
  }
}

void CheckOperators(std::string_view t) {
  if (t.empty()) return;
  if (IsOperatorChar(t.front()) && t.front() != '-') Fail(evStartsWithOperator);
  if (IsOperatorChar(t.back())) Fail(evEndsWithOperator);
  for (std::size_t i = 1; i + 1 < t.size(); ++i)
    if (IsOperatorChar(t[i]) && IsOperatorChar(t[i + 1]) && t[i + 1] != '-')
      Fail(evConsecutiveOperators, DisplayForm(t.substr(i, 2)));
}

double CheckFinite(double v) {
  if (!std::isfinite(v)) Fail(evOverflow);
  return v;
}

// The value of one number text: digits with the user's separator, an optional exponent,
// pi. A number text without a digit or pi ("", "-", "." left of a lone "+", "x" or "+.") is
// no number: reading it as 0 would give a value nobody wrote.
double ReadNumber(const std::string& num) {
  if (num.find_first_of(std::string("0123456789") + kPi) == std::string::npos) Fail(evBadNumber);
  if (num == std::string(1, kPi)) return std::numbers::pi;
  if (num == std::string("-") + kPi) return -std::numbers::pi;
  const std::size_t e = num.find(kExponent);
  if (e == std::string::npos) return CheckFinite(StrToFloatLoose(num));
  const double mantissa = StrToFloatLoose(std::string_view(num).substr(0, e));
  if (mantissa == 0) return 0;
  std::size_t k = e + 1;
  bool negative = false;
  if (k < num.size() && (num[k] == '+' || num[k] == '-')) negative = num[k++] == '-';
  int exponent = 0;
  for (; k < num.size(); ++k) {
    exponent = exponent * 10 + (num[k] - '0');
    if (exponent > 9999) Fail(evOverflow);
  }
  // Dividing by an exact power of ten keeps 1e-3 at the double nearest 0.001.
  const double scale = std::pow(10.0, exponent);
  return CheckFinite(negative ? mantissa / scale : mantissa * scale);
}

// How a value came out of THEN: not at all, with its condition held, or failed.
enum class ThenTag { kNone, kHeld, kFailed };

// The working operator of a sign in front of a bracket: it multiplies the group by -1.
inline constexpr char kNegate = 'N';

struct Node {
  double value = 0;
  char op = 0;       // 0 for the last node
  int priority = 0;  // doubled, so that a sign in front of a bracket fits between levels
  ThenTag tag = ThenTag::kNone;
};

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// a op b. A function's left operand is the 1 put in front of it, or -1 after a minus.
double Apply(const Node& left, char op, double b, ThenTag& tag) {
  const double a = left.value;
  tag = ThenTag::kNone;
  switch (op) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    case kNegate: return a * b;
    case ':':
      if (a != 0) {
        tag = ThenTag::kHeld;
        return a * b;
      }
      tag = ThenTag::kFailed;
      return 0;
    case '/':
      if (a == 0) return 0;
      if (b == 0) Fail(evDivisionByZero);
      return a / b;
    case '^':
      if (a < 0 && b != std::trunc(b)) Fail(evOutOfRange);
      if (a == 0 && b < 0) Fail(evDivisionByZero);
      return std::pow(a, b);
    case '&': return (a != 0 && b != 0) ? 1 : 0;
    case '>': return a > b ? 1 : 0;
    case '<': return a < b ? 1 : 0;
    case '=': return a == b ? 1 : 0;
    case kGreaterEq: return a >= b ? 1 : 0;
    case kLessEq: return a <= b ? 1 : 0;
    case kNotEqual: return a != b ? 1 : 0;
    case 'i': return b != 0 ? 1 : 0;
    case '|':
      if (left.tag == ThenTag::kHeld) return a;
      if (left.tag == ThenTag::kFailed) return b;
      return a != 0 ? a : b;
    case kSqrt:
      if (b < 0) Fail(evNegativeRoot);
      return a * std::sqrt(b);
    case 's': return a * std::sin(Radians(b));
    case 'c': return a * std::cos(Radians(b));
    case 't': {
      const double c = std::cos(Radians(b));
      if (std::fabs(c) < 1e-5) Fail(evOutOfRange);
      return a * std::sin(Radians(b)) / c;
    }
    case kArcSin:
      if (std::fabs(b) > 1) Fail(evOutOfRange);
      return a * Degrees(std::asin(b));
    case kArcCos:
      if (std::fabs(b) > 1) Fail(evOutOfRange);
      return a * Degrees(std::acos(b));
    case kArcTan: return a * Degrees(std::atan(b));
    default: return 0;
  }
}

// Tokenizes a stripped text into the node chain.
std::vector<Node> Tokenize(std::string_view t, char sep) {
  std::vector<Node> nodes;
  nodes.reserve(kOperatorCount);
  std::string num;
  bool expectOperand = true;
  bool hasSep = false;
  bool inExponent = false;
  bool closed = false;  // a ")" completed the operand
  int depth = 0;
  int operators = 0;
  auto numHasPi = [&] { return num.find(kPi) != std::string::npos; };
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (IsDigit(c)) {
      if (closed || numHasPi()) FailAt(t, i);
      num += c;
      expectOperand = false;
    } else if (c == sep) {
      if (closed || numHasPi() || inExponent) FailAt(t, i);
      if (hasSep) Fail(evMultipleDecimals, DisplayForm(num));
      num += c;
      hasSep = true;
      expectOperand = false;
    } else if (c == kExponent) {
      if (inExponent) FailAt(t, i);  // a second exponent in one number (1E2E2)
      num += c;
      inExponent = true;
      if (i + 1 < t.size() && (t[i + 1] == '+' || t[i + 1] == '-')) num += t[++i];
    } else if (c == kPi) {
      if (closed || (!num.empty() && num != "-")) FailAt(t, i);
      num += c;
      expectOperand = false;
    } else if (c == '-' && expectOperand) {
      if (!num.empty()) Fail(evConsecutiveOperators, "--");
      if (i > 0 && t[i - 1] == '+') {
        // a - b, written a + -b: the minus takes b with everything that binds tighter than
        // "+" (a power, a function, a bracket), so 10-2^2 is 10 - 4 and 5-(2+1)^2 is 5 - 9.
        nodes.push_back({-1, kNegate, 2 * (OperatorPriority('+') + depth) + 1});
      } else {
        num = "-";
      }
    } else if (c == '(') {
      if (closed || (!num.empty() && num != "-")) FailAt(t, i);
      if (num == "-") {
        // The sign negates the whole group, before any operator outside it.
        nodes.push_back({-1, kNegate, 2 * (depth + kOperatorCount) + 1});
        num.clear();
      }
      depth += kOperatorCount;
      expectOperand = true;
    } else if (c == ')') {
      if (expectOperand) Fail(evEndsWithOperator);
      depth -= kOperatorCount;
      if (depth < 0) Fail(evMissingOpen);
      closed = true;
    } else if (IsOperatorChar(c)) {
      if (expectOperand) Fail(evConsecutiveOperators, DisplayForm(t.substr(i > 0 ? i - 1 : 0, i > 0 ? 2 : 1)));
      if (++operators > kOperatorCount - 2) Fail(evMissingClose);
      nodes.push_back({ReadNumber(num), c, 2 * (OperatorPriority(c) + depth)});
      num.clear();
      hasSep = inExponent = closed = false;
      expectOperand = true;
    }
  }
  if (depth > 0) Fail(evMissingClose);
  nodes.push_back({ReadNumber(num), 0, 0});
  return nodes;
}

// Applies the operators: repeatedly the first node whose priority is not lower than that
// of the node before it and of the node after it.
double Reduce(std::vector<Node>& nodes) {
  while (nodes.size() > 1) {
    std::size_t i = 0;
    for (; i + 1 < nodes.size(); ++i) {
      const int p = nodes[i].priority;
      if (p > 0 && (i == 0 || p >= nodes[i - 1].priority) && p >= nodes[i + 1].priority) break;
    }
    Node& left = nodes[i];
    const Node& right = nodes[i + 1];
    ThenTag tag;
    const double v = CheckFinite(Apply(left, left.op, right.value, tag));
    left.value = v;
    left.tag = tag;
    left.op = right.op;
    left.priority = right.priority;
    nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(i + 1));
  }
  return nodes.front().value;
}

}  // namespace

// A leading "?" (with blanks) marks the text and is no part of it.
std::string_view DropMarker(std::string_view xp) {
  std::size_t i = 0;
  while (i < xp.size() && xp[i] == ' ') ++i;
  if (i >= xp.size() || xp[i] != '?') return xp;
  while (i < xp.size() && (xp[i] == '?' || xp[i] == ' ')) ++i;
  return xp.substr(i);
}

TEvalOutcome ComputeExpression(std::string_view xp) {
  TEvalOutcome out;
  // A marker alone ("?", "? ") marks an empty text: 0, as an empty text is.
  if (DropMarker(xp).find_first_not_of(' ') == std::string_view::npos) return out;
  try {
    const char sep = DecimalSeparator();
    CheckLetterO(xp, sep);
    CheckSplitNumber(xp, sep);
    std::string t(DropMarker(xp));
    PrepareExpression(t);
    CheckCharacters(t, sep);
    t = StripExpression(t);
    CheckOperators(t);
    std::vector<Node> nodes = Tokenize(t, sep);
    out.value = Reduce(nodes) + 0.0;  // -0 (from -(1-1)) is printed as 0
  } catch (const EvalFault& f) {
    out.value = 0;
    out.code = f.code;
    out.detail = f.detail;
    out.message = f.code == evBadNumber ? "Bad expression >" + std::string(xp) + "<" : EvalErrorMessage(f.code, f.detail);
  }
  return out;
}

}  // namespace txexpr
