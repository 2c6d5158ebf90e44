#include "core/text/TypedNumberRead.h"

#include <utility>

#include "core/UserMessages.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

std::vector<std::string>& Reads() {
  static std::vector<std::string> reads;
  return reads;
}

// S with every "," between two digits made "."; empty when there was none, or when a ","
// would be left over (no number of an earlier version: the text is refused as it stands).
std::string DecimalCommasAsPoints(std::string_view S) {
  std::string t(S);
  bool changed = false;
  for (std::size_t i = 1; i + 1 < t.size(); ++i)
    if (t[i] == ',' && Digit(t[i - 1]) && Digit(t[i + 1])) {
      t[i] = '.';
      changed = true;
    }
  if (!changed || t.find(',') != std::string::npos) return {};
  // A number with two decimal points ("1,2,3") was no number of an earlier version.
  int points = 0;
  for (char c : t) {
    if (c == '.') ++points;
    else if (!Digit(c)) points = 0;
    if (points > 1) return {};
  }
  Reads().push_back(std::string(S) + " as " + t);
  return t;
}

}  // namespace

std::string CheckLoadExpression(std::string_view S) {
  TPreparedLoadExpression prepared = PrepareLoadExpression(S);
  if (prepared.refused) WarningBox("Expression error", "Irregular load expression: " + std::string(S));
  return std::move(prepared.text);
}

std::string TypedNumberFromFile(std::string_view S) {
  const std::string points = DecimalCommasAsPoints(S);
  return CheckLoadExpression(points.empty() ? S : std::string_view(points));
}

std::string TypedFromFile(std::string_view S) {
  const std::string points = DecimalCommasAsPoints(S);
  std::string out = points.empty() ? std::string(S) : points;
  const char dec = DecimalSeparator();
  if (dec != '.')
    for (std::size_t i = 0; i + 1 < out.size(); ++i)
      if (out[i] == '.' && Digit(out[i + 1])) out[i] = dec;
  return out;
}

std::vector<std::string> TakeDecimalCommaReads() {
  std::vector<std::string> taken;
  taken.swap(Reads());
  return taken;
}
