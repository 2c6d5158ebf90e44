/*
 * Models a calculator: the expression being typed (expr_), a register of past lines with at most
 * one highlighted row, a decimal setting, and a VAT rate kept as a dot-form fraction. Text arrives
 * through Append and AppendTrig. Equals picks interpolation ("~"), a VAT change ("++"), a plain
 * number or evaluation from the line's start, adds to the register and clears the line on success.
 * RecallResult and RecallExpression bring text back from the highlighted row, and AddVat chains
 * three Equals calls. Numbers use the desktop's decimal separator.
 */
#include "shell/Calculator.h"

#include <algorithm>

#include "core/expr/Evaluate.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"

namespace {

// At most 3 decimals, trailing zeros and a trailing separator removed.
std::string Short(double x) { return FloatToStrMaxDec(3, false, x); }

// Only spaces are trimmed; a line of nothing but spaces gives an empty string.
std::string TrimBoth(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Accepts an optional leading minus, digits and at most one decimal separator, and answers empty
// for anything else. With '.' as separator, ".5" becomes "0.5", "-.5" becomes "-0.5" and "3."
// becomes "3". A lone "." becomes "0", while "-." drops its separator to "-" and is rejected.
std::string CalcPlainNumber(const std::string& line) {
  const char sep = DecimalSeparator();
  if (line.empty() || line == "-") return {};
  std::size_t i = line[0] == '-' ? 1 : 0;
  int points = 0;
  for (std::size_t k = i; k < line.size(); ++k) {
    if (line[k] == sep) {
      if (++points > 1) return {};
    } else if (line[k] < '0' || line[k] > '9') {
      return {};
    }
  }
  std::string n = line;
  if (n[0] == sep) n.insert(0, "0");
  if (n.size() >= 3 && n[0] == '-' && n[1] == sep) n.insert(1, "0");
  if (n.back() == sep) n.pop_back();
  if (n.empty() || n == "-") return {};
  return n;
}

TCalculatorModel::TCalculatorModel(std::string vatRate, int decimals) {
  SetDecimals(decimals);
  // A kept rate that does not read as a fraction between 1% and 50% falls back to 20%.
  const double r = DotStrToFloat(vatRate);
  // The kept text is used as given when in range. For example, ".175" reads as 0.175, which is
  // 17.5%, and is kept; "0.6" falls back.
  vatRate_ = r > 0.01 && r < 0.501 ? vatRate : ".20";
}

void TCalculatorModel::Append(const std::string& text) {
  expr_ += text;
  // Any append clears arcDown_, so the Arc prefix applies only to the next trig name.
  arcDown_ = false;
}

void TCalculatorModel::AppendTrig(const std::string& name) {
  // For example, with arcDown_ set, "Tan" is appended as "ArcTan".
  expr_ += (arcDown_ ? "Arc" : "") + name;
  arcDown_ = false;
}

void TCalculatorModel::SetDecimals(int decimals) {
  // Decimals outside 0 to 5 mean full precision (CalcFullDecimals).
  decimals_ = decimals >= 0 && decimals <= 5 ? decimals : CalcFullDecimals;
}

void TCalculatorModel::Add(std::string line, bool highlight) {
  register_.push_back(std::move(line));
  // The highlight moves to the new row only when asked; otherwise it stays where it was.
  if (highlight) highlight_ = static_cast<int>(register_.size()) - 1;
}

void TCalculatorModel::SetHighlight(int row) {
  highlight_ = row >= 0 && row < static_cast<int>(register_.size()) ? row : -1;
}

void TCalculatorModel::MoveHighlight(int step) {
  if (register_.empty()) return;
  const int last = static_cast<int>(register_.size()) - 1;
  // With no highlight, a step of +1 lands on row 0 and -1 on the last row. Otherwise the step is
  // clamped, so with 4 rows, row 3 plus 1 stays 3.
  highlight_ = std::clamp(highlight_ < 0 ? (step > 0 ? -1 : last + 1) + step : highlight_ + step, 0, last);
}

void TCalculatorModel::ClearRegister() {
  register_.clear();
  highlight_ = -1;
}

// The error is cleared first. An empty line succeeds and adds nothing, and only evaluation can
// fail, in which case expr_ is kept.
bool TCalculatorModel::Equals() {
  lastError_.clear();
  if (expr_.empty()) return true;
  const std::string line = expr_;
  if (line[0] == '~') {
    Interpolation(line);
  } else if (line.rfind("++", 0) == 0) {
    SetVat(line);
  } else if (std::string n = CalcPlainNumber(line); !n.empty()) {
    // A typed number is highlighted like any result, so RM and VAT work on it.
    Add(n, true);
  } else if (!Evaluation(line)) {
    return false;
  }
  expr_.clear();
  return true;
}

// The fields after "~" are x1, y1, x2, y2 and x, split on commas. The typed line is added first,
// then three rows for x1, x and x2, each x padded to 6 characters.
void TCalculatorModel::Interpolation(const std::string& line) {
  Add(line, false);
  const int typedRow = static_cast<int>(register_.size()) - 1;
  std::string rest = line.substr(1);
  double v[5];
  for (double& x : v) {
    std::string field;
    PopField(rest, ',', field);
    x = StrToFloatLoose(field);
  }
  const double x1 = v[0], y1 = v[1], x2 = v[2], y2 = v[3], x = v[4];
  const double y = Interpolate(x1, y1, x2, y2, x);
  // A decimal setting of 0 rounds y to a whole number; any other setting gives at most that many
  // decimals.
  const std::string yText = decimals_ > 0 ? FloatToStrMaxDec(decimals_, false, y) : FloatToStrDec(0, false, y);
  Add(PadLeft(Short(x1), 6) + ": " + Short(y1), false);
  // " <<" marks an x strictly between x1 and x2.
  Add(PadLeft(Short(x), 6) + ": " + yText + (x1 < x && x < x2 ? " <<" : ""), false);
  Add(PadLeft(Short(x2), 6) + ": " + Short(y2), false);
  highlight_ = typedRow;
}

void TCalculatorModel::SetVat(const std::string& line) {
  // At most 10 characters after "++" are read. A rate outside the range is ignored silently, yet
  // Equals still clears the line.
  const std::string text = TrimBoth(line.substr(2, 10));
  const double r = StrToFloatLoose(text);
  if (!(r > 0.01 && r < 0.501)) return;
  // Kept in the "." form, so the setting reads the same under any desktop number format.
  std::string rate = LocalToDotNumber(text);
  // Leading zeros are dropped, so "0.175" is kept as ".175", the same form as the default ".20".
  rate.erase(0, rate.find_first_not_of('0'));
  vatRate_ = rate;
  Add("VAT rate is now " + Short(r * 100) + "%", false);
}

// For example, ".175" gives "17.5%".
std::string TCalculatorModel::VatHint() const { return FloatToStrMaxDec(2, false, DotStrToFloat(vatRate_) * 100) + "%"; }

bool TCalculatorModel::Evaluation(std::string line) {
  const char thousands = ThousandSeparator();
  // A thousands separator is removed only when it is set and differs from the decimal one, so
  // "1,234.5" becomes "1234.5" under ',' and '.'.
  if (thousands != '\0' && thousands != DecimalSeparator())
    line.erase(std::remove(line.begin(), line.end(), thousands), line.end());
  TEvalOutcome outcome;
  const double value = Evaluate(line, static_cast<int>(line.size()) + 2, &outcome);
  if (!outcome.Ok()) {
    // An expression that cannot be worked out gives no figure: nothing goes to the register
    // and the line stays for the user to mend.
    lastError_ = outcome.message.empty() ? "Bad expression" : outcome.message;
    return false;
  }
  std::string result = FloatToStrDec(decimals_, false, value);
  const char sep = DecimalSeparator();
  // At full precision trailing zeros are trimmed only when a separator is present, so "100" keeps
  // its zeros, while "2.500000" becomes "2.5" and "3.000" becomes "3." and then "3".
  if (decimals_ == CalcFullDecimals && result.find(sep) != std::string::npos)
    while (!result.empty() && result.back() == '0') result.pop_back();
  if (!result.empty() && result.back() == sep) result.pop_back();
  // A line whose result reads the same as itself is added alone, without " = result".
  Add(result != line ? line + " = " + result : line, true);
  return true;
}

void TCalculatorModel::RecallResult() {
  if (highlight_ < 0) return;
  const std::string& line = register_[static_cast<std::size_t>(highlight_)];
  const auto eq = line.rfind('=');
  // Takes the text after the last '=' or, with none, the whole row, and appends it with leading
  // blanks removed.
  expr_ += TrimLeftBlanks(eq == std::string::npos ? line : line.substr(eq + 1));
}

void TCalculatorModel::RecallExpression() {
  if (register_.empty()) return;
  // With no highlight, row 0 is used. The text before the first '=' replaces expr_ with its
  // trailing spaces removed.
  const std::string& line = register_[static_cast<std::size_t>(std::max(highlight_, 0))];
  std::string head = line.substr(0, line.find('='));
  while (!head.empty() && head.back() == ' ') head.pop_back();
  expr_ = head;
}

bool TCalculatorModel::AddVat() {
  if (expr_.empty()) return true;
  if (!Equals()) return false;
  // A successful evaluation highlights its own row, so RecallResult appends just the result to the
  // line that Equals has cleared.
  RecallResult();
  const std::string v = expr_;
  std::string rate = vatRate_;
  std::replace(rate.begin(), rate.end(), '.', DecimalSeparator());
  // For example, v "100" and rate ".20" under '.' give "VAT 100 x 0.20". The second result w then
  // forms "Total 100+w". Each failing step returns false with its line kept.
  expr_ = "VAT " + v + " x 0" + rate;
  if (!Equals()) return false;
  RecallResult();
  const std::string w = expr_;
  expr_ = "Total " + v + "+" + w;
  return Equals();
}
