#include "beam/LoadCellCheck.h"

#include <cctype>

#include "core/expr/Evaluate.h"
#include "core/expr/TypedValue.h"
#include "core/expr/ExprContext.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"

namespace {

bool Digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string Cut(const std::string& s, std::size_t n) { return s.size() > n ? s.substr(0, n) : s; }

bool Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// "L" inside a text becomes the span S, with "*" in front after a number or a bracket.
std::string PutSpanInside(const std::string& t, const std::string& S) {
  std::string out;
  for (char c : t) {
    if (c != 'L') {
      out += c;
      continue;
    }
    const char prev = out.empty() ? '\0' : out.back();
    if (Digit(prev) || prev == ')' || prev == ']' || prev == DecimalSeparator() || prev == '.') out += '*';
    out += S;
  }
  return out;
}

// The text the load evaluates for a load value.
std::string LoadValueText(std::string xp, float span) {
  xp = ReplaceAll("/l", "/L", xp);
  const std::string S = FloatToStrMaxDec(3, false, span);
  if (!xp.empty() && xp[0] == 'L') xp = S + Cut(xp.substr(1), 19);
  if (xp.find('L') != std::string::npos) xp = PutSpanInside(xp, S);
  return xp;
}

// The text the load evaluates for a position.
std::string PositionText(std::string xp, float span, bool isEnd) {
  xp = ReplaceAll("l/", "L/", xp);
  const std::size_t k = xp.find('l');
  if (k != std::string::npos && k >= 1 && Digit(xp[k - 1])) xp[k] = 'L';
  const std::string S = FloatToStrMaxDec(3, false, span);
  if (!xp.empty() && xp[0] == 'L') xp = Cut(S + xp.substr(1), LoadPosMax);
  if (xp.find('L') != std::string::npos)
    xp = Cut(PutSpanInside(xp, isEnd ? FloatToStrDec(3, false, span) : S), LoadPosMax);
  return xp;
}

}  // namespace

std::string LoadColumnName(int col) {
  switch (col) {
    case lcType:
      return "T";
    case lcW1:
      return "W1";
    case lcStart:
      return "Start";
    case lcW2:
      return "W2";
    case lcEnd:
      return "End";
    default:
      return "column " + std::to_string(col);
  }
}

std::string CheckBroughtForwardText(const std::string& text, char t, int itemNo) {
  const std::string bad = "Invalid brought-forward load \"" + text + "\": ";
  if (t != 'P') return bad + "only a point load can bring a reaction forward";
  std::size_t i = 1;
  while (i < text.size() && Digit(text[i])) ++i;
  const std::size_t digits = i - 1;
  if (digits < 1 || digits > 3 || i >= text.size() || text[i] != 'R')
    return bad + "write it as # item number R reaction number, as #3R1";
  const int item = StrToIntOrZero(text.substr(1, digits));
  std::size_t j = i + 1;
  while (j < text.size() && Digit(text[j])) ++j;
  if (j == i + 1) return bad + "the reaction number is missing";
  const std::string rest = text.substr(j);
  if (!(rest.empty() || rest == "D" || rest == "L")) return bad + "only D or L may follow the reaction number";
  if (item < 1) return bad + "there is no item 0";
  if (itemNo > 0 && item == itemNo) return bad + "a beam cannot carry its own reaction";
  if (itemNo > 0 && item > itemNo)
    return bad + "item " + std::to_string(item) + " comes after this item; only the reaction of an earlier item can be brought forward";
  return {};
}

std::string CheckLoadCell(TLoadTable& table, int r, int col, float span, int itemNo, bool requireValues) {
  BmDataRec& row = table.Row(r);
  if (!TLoadTable::HoldsLoad(row) || col < lcW1 || col > lcEnd) return {};
  // A U load's positions are always 0 and L; cells the type does not use are dropped when
  // the row is left.
  if (!table.CellUsed(row.TypChar, col) || (row.TypChar == 'U' && (col == lcStart || col == lcEnd))) return {};
  std::string& text = row.*LoadTextField(col);
  const bool value = col == lcW1 || col == lcW2;
  if (Blank(text)) {
    if (value && requireValues) return "No load value entered";
    return {};
  }
  if (value && text[0] == '#') return col == lcW1 ? CheckBroughtForwardText(text, row.TypChar, itemNo)
                                                 : "A brought-forward load can only be the W1 of a point load";
  if (value && text[0] == '?')
    return "\"" + text + "\" is marked as invalid: enter the load again";

  const int maxLen = value ? 20 : LoadPosMax;
  std::string work = value ? LoadValueText(text, span) : PositionText(text, span, col == lcEnd);
  // Read by the shared rule of typed fields; a text the evaluator would read but the rule
  // refuses ("0.02W" read as 0.02) is refused. A text that is no expression and no number is
  // not offered for correction.
  const TTypedValue read = ReadTypedValue(work, LoadColumnName(col));
  if (read.Ok()) return {};
  const TEvalOutcome first = TryEvaluate(work);
  // A refusal names the cell as typed, not the text with the span written in.
  auto asTyped = [&](const std::string& said) {
    return work == text ? said : ReplaceAll(">" + work + "<", ">" + text + "<", ReplaceAll("\"" + work + "\"", "\"" + text + "\"", said));
  };
  if (first.Ok()) return asTyped(read.refusal);
  if (first.code == evBadNumber) return asTyped(first.message);
  const std::string before = work;
  TEvalOutcome outcome;
  {
    const ScopedExprContext where("Item " + std::to_string(itemNo) + ", load row " + std::to_string(r) + ": " +
                                  LoadColumnName(col));
    Evaluate(work, maxLen, &outcome);
  }
  if (work != before) text = Cut(work, static_cast<std::size_t>(maxLen));
  return outcome.Ok() ? std::string() : outcome.message;
}

namespace {
// Whether any text cell of a row (the name and the four expressions) holds more than blanks.
bool HoldsText(const BmDataRec& row) {
  for (int col = lcName; col <= lcEnd; ++col)
    if ((row.*LoadTextField(col)).find_first_not_of(' ') != std::string::npos) return true;
  return false;
}
}  // namespace

std::vector<TCellProblem> CheckLoadTable(TLoadTable& table, float span, int itemNo) {
  std::vector<TCellProblem> out;
  for (int r = 1; r <= table.RowCount(); ++r) {
    if (!TLoadTable::HoldsLoad(table.Row(r))) {
      // A row with text but no load type would be dropped: the user says what it is.
      if (HoldsText(table.Row(r))) out.push_back({r, lcType, kUntypedRowText});
      continue;
    }
    for (int col = lcW1; col <= lcEnd; ++col) {
      std::string m = CheckLoadCell(table, r, col, span, itemNo, true);
      if (!m.empty()) out.push_back({r, col, std::move(m)});
    }
  }
  return out;
}
