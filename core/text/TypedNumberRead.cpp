#include "core/text/TypedNumberRead.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/UserMessages.h"
#include "core/text/CheckedMath.h"
#include "core/text/FieldRead.h"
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
// A project's value so read is kept for the note (noted).
std::string DecimalCommasAsPoints(std::string_view S, bool noted = true) {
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
  if (noted) Reads().push_back(std::string(S) + " as " + t);
  return t;
}

double DotNumber(std::string_view S, bool noted) {
  const std::string trimmed = TrimBlanks(S);
  const std::string points = DecimalCommasAsPoints(trimmed, noted);
  double v = 0;
  return ReadNumberText(points.empty() ? trimmed : points, v) ? v : 0.0;
}

}  // namespace

std::string CheckLoadExpression(std::string_view S) {
  TPreparedLoadExpression prepared = PrepareLoadExpression(S);
  if (prepared.refused) WarningBox("Expression error", "Irregular load expression: " + std::string(S));
  return std::move(prepared.text);
}

double NumberFromFile(std::string_view S) { return DotNumber(S, true); }

std::string DecimalCommaAsPoint(std::string_view S) {
  std::string points = DecimalCommasAsPoints(S);
  return points.empty() ? std::string(S) : points;
}

double NumberFromSettings(std::string_view S, const std::string& key, double def) {
  const std::string trimmed = TrimBlanks(S);
  if (trimmed.empty()) return def;
  const std::string points = DecimalCommasAsPoints(trimmed, false);
  const TFieldRead read = ReadField(points.empty() ? trimmed : points, NumberField("The setting \"" + key + "\""));
  if (read.Ok()) return read.value;
  TellSettingNotRead(key, trimmed, FloatToStrMaxDec(6, false, def), read.refusal.substr(read.refusal.rfind('"') + 2));
  return def;
}

void TellSettingNotRead(std::string_view key, std::string_view text, const std::string& kept, const std::string& why) {
  WarningBox("Settings", "The setting \"" + std::string(key) + "\" \"" + TrimBlanks(text) + "\" " +
                             (why.empty() ? std::string("is not a number") : why) + ": " + kept + " is kept");
}

int IntFromFile(std::string_view S) {
  const std::string t = TrimBlanks(S);
  // No thousands separator and no decimal comma in a whole number, on any desktop.
  if (t.find(',') != std::string::npos) throw std::invalid_argument("\"" + t + "\" is not a whole number");
  const TFieldRead read = ReadField(t, WholeField("The whole number", -2147483648.0, 2147483647.0));
  if (read.Ok() && read.note.empty()) return static_cast<int>(read.value);
  double v = 0;
  if (ReadNumberText(t, v) && (!std::isfinite(v) || std::fabs(v) > 2147483647.0)) throw EMathError(EMathError::Kind::IntOverflow);
  throw std::invalid_argument(read.Ok() ? read.note : read.refusal);
}

std::string KeptDotText(const std::string& DotText, float X) {
  if (!std::isfinite(X) || static_cast<float>(NumberFromFile(DotText)) == X) return DotText;
  const auto point = DotText.find('.');
  const int shown = point == std::string::npos ? 0 : static_cast<int>(DotText.size() - point - 1);
  // Nine decimals hold every single-precision value the files hold (lengths, factors,
  // strengths); beyond them the usual form stays.
  for (int d = shown + 1; d <= 9; ++d) {
    const std::string t = FloatToDotStr(d, false, X);
    if (static_cast<float>(NumberFromFile(t)) == X) return t;
  }
  return DotText;
}

std::string FloatToDotStrKept(int Decimals, float X) { return KeptDotText(FloatToDotStr(Decimals, false, X), X); }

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
