#include "core/expr/TypedValue.h"

#include <cctype>
#include <cmath>

#include "core/expr/Evaluate.h"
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

}  // namespace

bool InTermsOfAxialLoad(const std::string& typed) { return typed.find_first_of("Ww") != std::string::npos; }

TTypedValue ReadTypedValue(const std::string& typed, const std::string& what, char symbol, double symbolValue) {
  TTypedValue r;
  const std::string t = TrimChar(' ', typed);
  if (t.empty()) return r;
  const std::string quoted = what + " \"" + typed + "\" cannot be read";
  if (std::toupper(static_cast<unsigned char>(symbol)) != 'W' && t.find_first_of("Ww") != std::string::npos) {
    r.refusal = quoted + " (W, an axial load, is not known to this field: enter the value itself)";
    return r;
  }
  const std::string text = symbol == '\0' ? t : WithSymbol(t, symbol, symbolValue);
  const TEvalOutcome o = TryEvaluate(text);
  if (!o.Ok()) {
    const std::string why = WhyUnreadable(o, t);
    r.refusal = quoted + (why.empty() ? std::string() : ": " + why);
    return r;
  }
  if (!std::isfinite(o.value)) {
    r.refusal = quoted + ": it is not a finite number";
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
