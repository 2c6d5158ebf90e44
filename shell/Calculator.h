#pragma once
// The register calculator: an expression line and a register of result lines. "=" evaluates
// the line with the program's expression evaluator and appends the result to the register;
// results and expressions are recalled from the highlighted register line. Special lines:
// "~X1,Y1,X2,Y2,X" interpolates linearly, "++r" sets the VAT rate, and VAT adds VAT to the
// current value. Plain C++; the window is shell/gui/CalculatorForm.
#include <functional>
#include <string>
#include <vector>

// Decimal places of the "F" (full) choice.
inline constexpr int CalcFullDecimals = 15;

class TCalculatorModel {
 public:
  // vatRate: the kept rate text (".20"); decimals: the kept choice (0..5, anything else "F").
  TCalculatorModel(std::string vatRate = ".20", int decimals = 2);

  // ---- the expression line ----
  const std::string& Expression() const { return expr_; }
  void SetExpression(std::string text) { expr_ = std::move(text); }
  // Appends text (a digit, an operator, "pi") and releases "Arc".
  void Append(const std::string& text);
  // Appends "sin", "cos" or "tan", with "Arc" in front while "Arc" is down; releases "Arc".
  void AppendTrig(const std::string& name);
  bool ArcDown() const { return arcDown_; }
  void ToggleArc() { arcDown_ = !arcDown_; }
  void ClearExpression() { expr_.clear(); }

  // ---- evaluation ----
  // "=": does nothing for an empty line. Returns false when the line could not be evaluated
  // (the line is then kept, nothing is appended and LastError() says why); otherwise the
  // line is cleared.
  bool Equals();
  const std::string& LastError() const { return lastError_; }
  // Adds VAT to the current value: value, VAT amount and total go to the register.
  bool AddVat();

  // ---- register ----
  const std::vector<std::string>& Register() const { return register_; }
  int Highlight() const { return highlight_; }  // -1 when none
  void SetHighlight(int row);
  void MoveHighlight(int step);
  void ClearRegister();
  // "RM": the text after the highlighted line's last "=", leading blanks removed, appended.
  void RecallResult();
  // "#": the highlighted line (the first when none) up to its first "=", trailing blanks
  // removed, replaces the expression.
  void RecallExpression();

  // ---- settings ----
  int Decimals() const { return decimals_; }
  void SetDecimals(int decimals);
  // The rate as kept: a "." fraction without leading zeros (".2", ".15").
  const std::string& VatRate() const { return vatRate_; }
  // The VAT button's hint: the rate in percent with at most 2 decimals, then "%".
  std::string VatHint() const;

 private:
  void Add(std::string line, bool highlight);
  void Interpolation(const std::string& line);
  void SetVat(const std::string& line);
  bool Evaluation(std::string line);

  std::string expr_;
  std::vector<std::string> register_;
  int highlight_ = -1;
  bool arcDown_ = false;
  int decimals_ = 2;
  std::string vatRate_ = ".20";
  std::string lastError_;
};

// The number text of a calculator line when it is a plain number in the user's format
// (optional "-", digits, at most one decimal separator): a leading separator gets "0" in
// front ("-.5" gives "-0.5"), a trailing one goes ("7." gives "7"). Empty when it is not.
std::string CalcPlainNumber(const std::string& line);
