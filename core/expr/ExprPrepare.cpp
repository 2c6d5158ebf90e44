// The rewriting of a typed expression into the evaluator's working alphabet, and the
// helpers that read a typed text without evaluating it.
#include <cmath>
#include "core/text/TextHelpers.h"
#include <string>
#include <string_view>

#include "core/expr/Evaluate.h"
#include "core/expr/ExprChars.h"
#include "core/text/NumberFormat.h"

using namespace txexpr;

namespace {

// Every occurrence of find, left to right, without rescanning what was put in.
void Replace(std::string& s, std::string_view find, std::string_view repl) {
  if (find.empty()) return;
  std::size_t pos = s.find(find);
  if (pos == std::string::npos) return;
  std::string out;
  out.reserve(s.size() + 8);
  std::size_t from = 0;
  while (pos != std::string::npos) {
    out.append(s, from, pos - from);
    out += repl;
    from = pos + find.size();
    pos = s.find(find, from);
  }
  out.append(s, from, std::string::npos);
  s.swap(out);
}

void Remove(std::string& s, std::string_view find) { Replace(s, find, ""); }

bool Contains(const std::string& s, char c) { return s.find(c) != std::string::npos; }

std::string OneChar(char c) { return std::string(1, c); }

// Removes every unit that no number follows straight away: M20 (a bolt) or 3M.5 stay as
// they are, to be refused as invalid characters, rather than become 0 or 35.
void RemoveUnit(std::string& s, std::string_view unit, char sep) {
  for (std::size_t pos = s.find(unit); pos != std::string::npos; pos = s.find(unit, pos)) {
    const std::size_t after = pos + unit.size();
    if (after < s.size() && (IsDigit(s[after]) || s[after] == sep || s[after] == '.')) {
      ++pos;
      continue;
    }
    s.erase(pos, unit.size());
  }
}

// A unit word (ITEM, UNIT) is a factor of one: "2 ITEM" is 2 * 1 and "ITEM 2" is 1 * 2, not
// the digits 21 or 12. A "*" joins the 1 to a number or bracket standing next to it (blanks
// between do not count).
void UnitWordToOne(std::string& s, std::string_view word, char sep) {
  auto numberEnd = [sep](char c) { return IsDigit(c) || c == sep || c == '.' || c == ')' || c == ']'; };
  auto numberStart = [sep](char c) { return IsDigit(c) || c == sep || c == '.' || c == '(' || c == '['; };
  for (std::size_t pos = s.find(word); pos != std::string::npos; pos = s.find(word, pos)) {
    std::size_t b = pos;
    while (b > 0 && s[b - 1] == ' ') --b;
    std::size_t a = pos + word.size();
    while (a < s.size() && s[a] == ' ') ++a;
    std::string repl = "1";
    if (b > 0 && numberEnd(s[b - 1])) repl.insert(0, "*");
    if (a < s.size() && numberStart(s[a])) repl += '*';
    s.replace(pos, word.size(), repl);
    pos += repl.size();
  }
}

}  // namespace

void LowerCaseExponent(std::string& s) {
  const std::size_t e = s.find('E');
  if (e == std::string::npos || e == 0) return;
  for (std::size_t i = 1; i < s.size(); ++i)
    if (s[i] == 'E' && IsDigit(s[i - 1])) s[i] = kExponent;
}

void PrepareExpression(std::string& s) {
  const char sep = DecimalSeparator();
  // Control characters could pass for the working codes of operators.
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 0x20 || c == kStray) c = kStray;

  // "." is accepted as the decimal point besides the user's separator. The point of
  // "NO." (3 no. 2) stays, so that it is read as the count it is in any format, not as
  // 3 * 0.2.
  if (sep != '.')
    for (std::size_t i = 0; i < s.size(); ++i)
      if (s[i] == '.' && !(i >= 2 && (s[i - 1] == 'O' || s[i - 1] == 'o') &&
                           (s[i - 2] == 'N' || s[i - 2] == 'n')))
        s[i] = sep;

  // Times, halves and quarters (with the user's separator, so they read in any format).
  for (char& c : s)
    if (c == 'x' || c == 'X') c = '*';
  Replace(s, "\xC2\xBD", std::string(1, sep) + "5");   // ½
  Replace(s, "\xC2\xBC", std::string(1, sep) + "25");  // ¼
  Replace(s, "\xC2\xBE", std::string(1, sep) + "75");  // ¾

  // Upper case; exponents.
  s = UpperCaseAscii(s);
  LowerCaseExponent(s);

  // Units, blanks and brackets.
  UnitWordToOne(s, "ITEM", sep);
  UnitWordToOne(s, "UNIT", sep);
  Remove(s, "N/A");
  RemoveUnit(s, "M2", sep);
  RemoveUnit(s, "M3", sep);
  Remove(s, " ");
  RemoveUnit(s, "M.", sep);
  for (char& c : s) {
    if (c == '[') c = '(';
    else if (c == ']') c = ')';
  }

  // Comparisons of two characters.
  if (Contains(s, '>')) {
    Replace(s, ">=", OneChar(kGreaterEq));
    Replace(s, "<>", OneChar(kNotEqual));
  }
  Replace(s, "<=", OneChar(kLessEq));

  // Words.
  Replace(s, "IF", "i");
  Replace(s, "THEN", ":");
  Replace(s, "ELSE", "|");
  Replace(s, "NO.", "*");
  Replace(s, "NO", "*");
  Replace(s, "--", "+");

  // Pi, joined to what stands before it by "*".
  Replace(s, "PI", OneChar(kPi));
  Replace(s, OneChar(kPi), std::string("*") + kPi);

  // Functions: an operator whose left operand (1, or -1 after a minus) multiplies the
  // function's value, joined to what stands before it by "*".
  Replace(s, "ARCSIN", std::string("*1") + kArcSin);
  Replace(s, "ARCCOS", std::string("*1") + kArcCos);
  Replace(s, "ARCTAN", std::string("*1") + kArcTan);
  Replace(s, "SIN", "*1s");
  Replace(s, "COS", "*1c");
  Replace(s, "TAN", "*1t");
  Replace(s, "\xC2\xAC", std::string("*1") + kSqrt);  // ¬
  Replace(s, "SQRT", std::string("*1") + kSqrt);

  // A "*" with no left operand of its own is dropped.
  if (Contains(s, '*')) {
    Replace(s, "+*", "+");
    Replace(s, "-*", "-");
    Replace(s, "**", "*");
    Replace(s, "/*", "/");
    Replace(s, std::string(1, kSqrt) + "*", OneChar(kSqrt));
    Replace(s, "^*", "^");
    Replace(s, "(*", "(");
    Replace(s, ":*", ":");
  }
  // A plus sign after an opening bracket is no operator; an IF there gets its 1 as at the
  // start.
  Replace(s, "(+", "(");
  Replace(s, "(i", "(1i");

  // The start.
  if (!s.empty()) {
    if (s[0] == '+' || s[0] == '*') s.erase(0, 1);
    else if (s[0] == '/') s.insert(0, "0");
    else if (s[0] == 'i') s.insert(0, "1");
  }

  // a - b becomes a + -b, so that every "-" the tokenizer meets where an operand is
  // expected is a sign. Not after "(" (a sign opening a group) and not the sign of an
  // exponent.
  for (std::size_t i = s.size() >= 2 ? s.size() - 2 : 0; i >= 1 && i + 1 < s.size(); --i) {
    if (s[i] != '-') continue;
    const char before = s[i - 1];
    if (IsOperatorChar(before) || before == '(') continue;
    if (before == kExponent && IsExponentAt(s, i - 1)) continue;
    s.insert(i, "+");
  }
}

namespace {

// Whether evaluation keeps the character at i of a prepared text.
bool KeptAt(std::string_view s, std::size_t i, char sep) {
  const char c = s[i];
  return IsOperatorChar(c) || IsDigit(c) || c == sep || c == '(' || c == ')' || c == kPi ||
         (c == kExponent && IsExponentAt(s, i));
}

}  // namespace

std::string StripExpression(std::string_view s) {
  const char sep = DecimalSeparator();
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i)
    if (KeptAt(s, i, sep)) out += s[i];
  return out;
}

std::string DroppedCharacters(std::string_view typed) {
  std::string s(typed);
  PrepareExpression(s);
  const char sep = DecimalSeparator();
  std::string dropped;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (!KeptAt(s, i, sep) && s[i] != '\t') dropped += s[i];
  return dropped;
}

bool IsNumber(std::string_view s) {
  if (s.empty()) return false;
  std::size_t i = s[0] == '-' ? 1 : 0;
  int points = 0;
  for (; i < s.size(); ++i) {
    if (s[i] == '.') {
      if (++points > 1) return false;
    } else if (!IsDigit(s[i])) {
      return false;
    }
  }
  return true;
}

bool IsExpression(std::string_view s) {
  if (s.empty() || s == "-") return false;
  const char sep = DecimalSeparator();
  std::size_t i = s[0] == '-' ? 1 : 0;
  int seps = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c == sep) {
      if (++seps > 1) return true;
    } else if (!IsDigit(c) && c != ' ') {
      return true;
    }
  }
  return false;
}

bool IsWholeNumber(float x) { return x == std::trunc(x); }

std::string ExprLabel(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  const std::string_view t = s.substr(b, e - b);
  if (t.empty() || t[0] == '#') return {};
  if (!IsExpression(t)) return {};
  return std::string(t) + " = ";
}

int ExprErrorFlags(std::string_view s) {
  if (s.empty()) return 0;
  std::string t(s);
  PrepareExpression(t);
  t = StripExpression(t);
  const char sep = DecimalSeparator();
  int flags = 0;
  int seps = 0, opens = 0, closes = 0;
  for (char c : t) {
    if (c == sep) {
      if (++seps == 2) flags |= 8;
    } else if (!IsDigit(c) && c != kExponent) {
      seps = 0;
    }
    if (c == '(') ++opens;
    if (c == ')') ++closes;
  }
  if (!t.empty() && IsOperatorChar(t.back())) flags |= 2;
  if (closes > opens) flags |= 64;
  if (opens > closes) flags |= 128;
  return flags;
}
