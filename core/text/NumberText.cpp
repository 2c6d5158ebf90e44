// Number-to-text and text-to-number helpers of TextHelpers.h.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/text/CheckedMath.h"
#include "core/text/DecimalDigits.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"
#include "platform/text/DotNumbers.h"

namespace {

int SigFigDecimals(double X, int figures) {
  double a = std::fabs(X);
  int d = figures;  // below 1
  for (double edge = 1.0; d > 0 && a >= edge; edge *= 10.0) --d;
  return d;
}

bool IsBlank(char c) { return c == ' '; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Strict conversion of a whole text in the user's format: optional sign, digits, optional
// decimal separator and digits, optional exponent; blanks around are allowed.
bool TryStrToFloat(std::string_view s, double& value) {
  const std::string trimmed = TrimBlanks(s);
  s = trimmed;
  const char dec = DecimalSeparator();
  std::string plain;
  size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) plain.push_back(s[i++]);
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) {
    plain.push_back(s[i++]);
    ++digits;
  }
  if (i < s.size() && s[i] == dec) {
    plain.push_back('.');
    ++i;
    while (i < s.size() && IsDigit(s[i])) {
      plain.push_back(s[i++]);
      ++digits;
    }
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    plain.push_back('e');
    ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) plain.push_back(s[i++]);
    size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) {
      plain.push_back(s[i++]);
      ++expDigits;
    }
    if (expDigits == 0) return false;
  }
  if (i != s.size()) return false;
  double v = 0.0;
  if (!txp::ReadDotNumber(plain, v) || !std::isfinite(v)) return false;
  value = v;
  return true;
}

}  // namespace

std::string SigFig3Str(double X) { return FloatToStrF(X, ffNumber, 15, DecimalsFor(X)); }

std::string SigFig4Str(double X) {
  return FloatToStrF(X, ffNumber, 15, X == 0.0 ? 3 : SigFigDecimals(X, 4));
}

std::string SigFig34Str(double X) {
  double a = std::fabs(X);
  return (a >= 100.0 && a < 250.0) ? SigFig4Str(X) : SigFig3Str(X);
}

int DecimalsFor(double X) { return X == 0.0 ? 2 : SigFigDecimals(X, 3); }

std::string FloatToStrDec(int Decimals, bool UseThousands, double X) {
  return FloatToStrF(X, UseThousands ? ffNumber : ffFixed, 15, Decimals);
}

std::string FloatToStrMaxDec(int Decimals, bool UseThousands, double X) {
  std::string s = FloatToStrDec(Decimals, UseThousands, X);
  const char dec = DecimalSeparator();
  // A value too large for the fixed form comes back in the general form; leave that alone.
  if (Decimals > 0 && s.find(dec) != std::string::npos && s.find('E') == std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == dec) s.pop_back();
  }
  return s;
}

std::string FloatToStr3Dec(double X) {
  std::string s = FloatToStrMaxDec(3, false, X);
  if (s.find(DecimalSeparator()) == std::string::npos && s.find('E') == std::string::npos) {
    s.push_back(DecimalSeparator());
    s.push_back('0');
  }
  return s;
}

std::string FixedTrimStr(double X, int Decimals) { return FloatToStrMaxDec(Decimals, false, X); }

std::string FloatToDotStr(int Decimals, bool UseThousands, double X) {
  return LocalToDotNumber(FloatToStrDec(Decimals, UseThousands, X));
}

std::string StrFixed(double X, int Width, int Decimals) {
  using namespace txdecimal;
  std::string s;
  if (std::isnan(X)) {
    s = "Nan";
  } else if (std::isinf(X)) {
    s = X < 0 ? "-Inf" : "+Inf";
  } else if (Decimals < 0) {
    // No decimals given: the scientific form " d.ddddddddddddddE+dddd".
    DecimalRec r = ToDecimal(X, kMaxPrecision, -1);
    s.push_back(r.Negative ? '-' : ' ');
    s.push_back(r.Digits.empty() ? '0' : r.Digits[0]);
    s.push_back('.');
    for (int i = 1; i < kMaxPrecision; ++i)
      s.push_back(i < static_cast<int>(r.Digits.size()) ? r.Digits[static_cast<size_t>(i)] : '0');
    int e = r.Digits.empty() ? 0 : r.Exponent - 1;
    std::string ed = std::to_string(std::abs(e));
    s += std::string("E") + (e < 0 ? "-" : "+") + std::string(4 - std::min<size_t>(4, ed.size()), '0') + ed;
  } else {
    DecimalRec r = ToDecimal(X, kMaxPrecision, Decimals);
    if (r.Negative) s.push_back('-');
    if (r.Exponent <= 0) {
      s.push_back('0');
    } else {
      for (int i = 0; i < r.Exponent; ++i)
        s.push_back(i < static_cast<int>(r.Digits.size()) ? r.Digits[static_cast<size_t>(i)] : '0');
    }
    if (Decimals > 0) {
      s.push_back('.');
      for (int i = 0; i < Decimals; ++i) {
        int k = r.Exponent + i;
        s.push_back(k >= 0 && k < static_cast<int>(r.Digits.size()) ? r.Digits[static_cast<size_t>(k)] : '0');
      }
    }
  }
  if (static_cast<int>(s.size()) < Width) s.insert(0, static_cast<size_t>(Width) - s.size(), ' ');
  return s;
}

std::string StrFixedLocal(double X, int Width, int Decimals) {
  return ReplaceChar('.', DecimalSeparator(), StrFixed(X, Width, Decimals));
}

std::string LocalToDotNumber(std::string_view S) {
  const char dec = DecimalSeparator();
  const char th = ThousandSeparator();
  std::string out;
  out.reserve(S.size());
  // One pass, character by character, so that the decimal separator never mixes with the
  // thousands separator and every other character (a stray control character of a damaged
  // file too) is written as it stands.
  for (char c : S) {
    if (c == dec)
      out.push_back('.');
    else if (th != '\0' && c == th)
      continue;
    else
      out.push_back(c);
  }
  return out;
}

std::string TypedToFile(std::string_view S) {
  const char dec = DecimalSeparator();
  std::string out(S);
  // A text marked refused is no number of the user's: it is written as it stands.
  if (dec != '.' && LastChar(out) != '?')
    for (char& c : out)
      if (c == dec) c = '.';
  return out;
}

std::string PluralS(int N) { return N == 1 ? "" : "s"; }

std::string MaxIntStr(int A, int B) { return std::to_string(std::max(A, B)); }

double StrToFloatLoose(std::string_view S) {
  std::string t = TrimBlanks(S);
  const char dec = DecimalSeparator();
  const char th = ThousandSeparator();
  if (t.empty() || t == "-") return 0.0;
  if (t[0] == dec) t.insert(t.begin(), '0');
  if (!IsDigit(t[0]) && t[0] != '-') return 0.0;
  size_t i = 0;
  bool negative = false;
  if (t[0] == '-') {
    negative = true;
    ++i;
  }
  double value = 0.0;
  bool inFraction = false;
  double scale = 1.0;
  for (; i < t.size(); ++i) {
    char c = t[i];
    if (IsDigit(c)) {
      if (inFraction) {
        scale *= 10.0;
        value += (c - '0') / scale;
      } else {
        value = value * 10.0 + (c - '0');
      }
    } else if (c == dec) {
      if (inFraction) break;
      inFraction = true;
    } else if (th != '\0' && c == th) {
      continue;
    } else {
      break;
    }
  }
  return negative ? -value : value;
}

double DotStrToFloat(std::string_view S) {
  // With "." as the decimal point there is nothing to replace (a file's numbers, read by the
  // thousand, are then read without a copy).
  if (DecimalSeparator() == '.') return StrToFloatLoose(S);
  return StrToFloatLoose(ReplaceChar('.', DecimalSeparator(), S));
}

std::int32_t StrToIntLoose(std::string_view S) {
  const std::string t = TrimBlanks(S);
  const char th = ThousandSeparator();
  if (t.empty() || (!IsDigit(t[0]) && t[0] != '-')) return 0;
  size_t i = 0;
  bool negative = false;
  if (t[0] == '-') {
    negative = true;
    ++i;
  }
  // The magnitude may reach 2^31 only for a negative number.
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t value = 0;
  for (; i < t.size(); ++i) {
    char c = t[i];
    if (IsDigit(c)) {
      value = value * 10 + (c - '0');
      if (value > limit) throw EMathError(EMathError::Kind::IntOverflow);
    } else if (th != '\0' && c == th) {
      continue;
    } else {
      break;
    }
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

bool IntWithin(double value, int lo, int hi, int& out) {
  // Compared as doubles, which hold every int exactly; a NaN fails both comparisons.
  if (!(value >= static_cast<double>(lo) && value <= static_cast<double>(hi))) return false;
  out = static_cast<int>(value);
  return true;
}

float SingleOf(double value) {
  constexpr double most = std::numeric_limits<float>::max();
  if (value > most) return std::numeric_limits<float>::infinity();
  if (value < -most) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

std::int32_t StrToIntOrZero(std::string_view S) {
  std::string t;
  for (char c : S)
    if (!IsBlank(c)) t.push_back(c);
  if (t.empty()) return 0;
  size_t i = 0;
  bool negative = false;
  if (t[0] == '-' || t[0] == '+') {
    negative = t[0] == '-';
    ++i;
  }
  if (i == t.size()) return 0;
  std::int64_t value = 0;
  for (; i < t.size(); ++i) {
    if (!IsDigit(t[i])) return 0;
    value = value * 10 + (t[i] - '0');
    if (value > 2147483648LL) return 0;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return 0;
  return static_cast<std::int32_t>(value);
}

bool AllDigits(std::string_view S) { return std::all_of(S.begin(), S.end(), IsDigit); }

bool CheckNumberText(std::string& S, int Decimals, double Min, double Max) {
  const char dec = DecimalSeparator();
  const std::string trimmed = TrimBlanks(S);
  std::string t;
  if (trimmed.empty()) {
    t.push_back('0');
  } else if (trimmed[0] == dec) {
    t.push_back('0');
    t.append(trimmed);
  } else if (trimmed.size() >= 2 && trimmed[0] == '-' && trimmed[1] == dec) {
    t.append("-0");
    t.append(trimmed.substr(1));
  } else {
    t.append(trimmed);
  }
  if (t.back() == dec) t.push_back('0');
  S = t;
  double value = 0.0;
  bool ok = TryStrToFloat(t, value);
  if (!ok) value = 0.0;
  ok = ok && value >= Min && value <= Max;
  value = std::clamp(value, std::min(Min, Max), std::max(Min, Max));
  if (Decimals > 0)
    S = FloatToStrDec(Decimals, false, value);
  else if (Decimals == -1)
    S = FloatToStr3Dec(value);
  return ok;
}

TPreparedLoadExpression PrepareLoadExpression(std::string_view S) {
  TPreparedLoadExpression out{std::string(S), false};
  if (out.text.find(',') != std::string::npos) {
    // Kept as written, with the mark that makes it fail evaluation after it ("2,5?"): what
    // the user puts right is what the file held, never another number ("25" once the mark
    // is deleted). A "?" in front would not do: the evaluator takes a leading "?" for the
    // marker of a corrected text and reads on ("?2,5" is 2.5 on a desktop with a decimal
    // comma).
    out.refused = true;
    if (LastChar(out.text) != '?') out.text.push_back('?');
    return out;
  }
  // A text marked refused when it was written stays as it stands (TypedToFile).
  if (LastChar(out.text) != '?') out.text = ReplaceChar('.', DecimalSeparator(), out.text);
  return out;
}
