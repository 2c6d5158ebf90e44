#include "core/expr/TypedValue.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>

#include "core/expr/Evaluate.h"
#include "core/expr/ExprEngine.h"
#include "core/text/FieldRead.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"

namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

// The symbol written as a bracketed factor: a number or a bracket on either side multiplies it.
std::string WithSymbol(const std::string& s, char symbol, double value) {
  const std::string factor = "(" + FloatToStrDec(6, false, value) + ")";
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(s[i])) != std::toupper(static_cast<unsigned char>(symbol))) {
      out += s[i];
      continue;
    }
    std::size_t k = out.size();
    while (k > 0 && Blank(out[k - 1])) --k;
    const char before = k > 0 ? out[k - 1] : '\0';
    if (std::isdigit(static_cast<unsigned char>(before)) || before == ')' || before == '.' || before == ',')
      out += "x";
    out += factor;
    std::size_t j = i + 1;
    while (j < s.size() && Blank(s[j])) ++j;
    if (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '(')) out += "x";
  }
  return out;
}

// Why the field cannot be read, in words about the text as typed: the evaluator's message names
// the text it was given (the symbol written in as a bracketed value) and marks the character it
// stopped at for the correction box; a refusal on a sheet or in a box names the character
// itself and the typed text.
std::string WhyUnreadable(const TEvalOutcome& o, const std::string& typed) {
  if (o.code == evInvalidChar) {
    const std::size_t open = o.message.find("<B>"), close = o.message.find("</B>");
    if (open != std::string::npos && close != std::string::npos && close > open)
      return "the character \"" + o.message.substr(open + 3, close - open - 3) + "\" cannot be part of it";
  }
  if (o.code == evMultipleDecimals || o.code == evConsecutiveOperators || o.code == evInvalidChar)
    return EvalErrorMessage(o.code, typed);
  return o.message;
}

// The text without the unit its field may end in ("14mm", "14 mm"): empty unit, the text.
std::string WithoutUnit(const std::string& t, const std::string& unit) {
  if (unit.empty() || t.size() <= unit.size()) return t;
  const std::size_t at = t.size() - unit.size();
  for (std::size_t i = 0; i < unit.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(t[at + i])) != std::toupper(static_cast<unsigned char>(unit[i]))) return t;
  return TrimChar(' ', t.substr(0, at));
}

// Whether a number written in text ("1e-320", a run of 400 digits) lies beyond the values a
// member is worked with and a file keeps (single precision): the evaluator would work it as
// 0 or as no number, neither of which is what was written.
bool WritesNumberBeyondKept(const std::string& text) {
  const char sep = DecimalSeparator();
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t i = 0; i < text.size();) {
    if (!digit(text[i]) && text[i] != sep) {
      ++i;
      continue;
    }
    std::string literal;
    for (; i < text.size() && (digit(text[i]) || text[i] == sep); ++i) literal += text[i] == sep ? '.' : text[i];
    if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E') &&
        (digit(text[i + 1]) || ((text[i + 1] == '-' || text[i + 1] == '+') && i + 2 < text.size() && digit(text[i + 2])))) {
      literal += 'e';
      literal += text[++i];
      ++i;
      while (i < text.size() && digit(text[i])) literal += text[i++];
    }
    const bool numberForm = std::count(literal.begin(), literal.end(), '.') <= 1 &&
                            literal.find_first_of("0123456789") < literal.find('e');
    if (!numberForm) continue;  // "1.2.3": the evaluator names what is wrong with it
    double v = 0;
    if (!ReadNumberText(literal, v)) continue;  // "5.": the evaluator's to read
    // A value beyond a double reads as infinite, or as 0 when it is written with a digit
    // other than 0 ("1e-400").
    const bool written = literal.find_first_of("123456789") < literal.find('e');
    if (!std::isfinite(v) || v > FLT_MAX || (written && v < FLT_MIN)) return true;
  }
  return false;
}

}  // namespace

bool InTermsOfAxialLoad(const std::string& typed) { return typed.find_first_of("Ww") != std::string::npos; }

TTypedValue ReadTypedValue(const std::string& typed, const std::string& what, char symbol, double symbolValue) {
  return ReadTypedValue(typed, TTypedDecl{what, symbol, "", true}, symbolValue);
}

TTypedValue ReadTypedValue(const std::string& typed, const TTypedDecl& field, double symbolValue) {
  TTypedValue r;
  const std::string t = TrimChar(' ', typed);
  if (t.empty()) return r;
  const std::string quoted = field.name + " \"" + typed + "\" cannot be read";
  const char symbol = field.symbol;
  if (std::toupper(static_cast<unsigned char>(symbol)) != 'W' && t.find_first_of("Ww") != std::string::npos) {
    r.refusal = quoted + " (W, an axial load, is not known to this field: enter the value itself)";
    return r;
  }
  if (!field.marker && txexpr::DropMarker(t).size() != t.size()) {
    r.refusal = quoted + ": \"?\" marks a text that is still to be corrected";
    return r;
  }
  const std::string bare = WithoutUnit(std::string(txexpr::DropMarker(t)), field.unit);
  const std::string text = symbol == '\0' ? bare : WithSymbol(bare, symbol, symbolValue);
  if (WritesNumberBeyondKept(bare)) {
    r.refusal = quoted + ": it writes a number beyond those a member can be worked with (at most 3.4e38, and 0 or at "
                         "least 1.2e-38 in size)";
    return r;
  }
  const TEvalOutcome o = TryEvaluate(text);
  if (!o.Ok()) {
    const std::string why = WhyUnreadable(o, t);
    r.refusal = quoted + (why.empty() ? std::string() : ": " + why);
    return r;
  }
  // The evaluator passes over what it does not know ("72mm" would be 72, "5 m" 5): a field
  // means all it holds by its declaration or is refused.
  if (const std::string dropped = DroppedCharacters(text); !dropped.empty()) {
    r.refusal = quoted + ": \"" + dropped + "\" has no meaning in it";
    return r;
  }
  if (!std::isfinite(o.value)) {
    r.refusal = quoted + ": it is not a finite number";
    return r;
  }
  // A value below the smallest a file keeps ("1e-320") would be read back otherwise.
  if (o.value != 0 && std::fabs(o.value) < FLT_MIN) {
    r.refusal = quoted + ": it is too small a number to be kept (enter 0 or a value of at least 1.2e-38)";
    return r;
  }
  r.value = o.value;
  return r;
}

TTypedValue ReadTypedWithin(const std::string& typed, const std::string& what, double lo, double hi, bool whole) {
  TTypedValue r = ReadTypedValue(typed, what);
  if (!r.Ok()) return r;
  const bool fraction = whole && r.value != std::floor(r.value);
  if (r.value < lo || r.value > hi || fraction) {
    r.refusal = what + " \"" + typed + "\" cannot be read: enter " + (whole ? "a whole number" : "a value") +
                " from " + FloatToStrMaxDec(3, false, lo) + " to " + FloatToStrMaxDec(3, false, hi);
    r.value = 0;
  }
  return r;
}

std::string LoadFieldName(const std::string& loadName, const std::string& field) {
  return "Load" + (loadName.empty() ? std::string() : " " + loadName) + ": the " + field;
}
