// FormatFloat: number text from a picture pattern.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/text/DecimalDigits.h"
#include "core/text/NumberFormat.h"

using namespace txdecimal;

namespace {

// Splits a pattern at ";" outside quoted literals.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
  std::vector<std::string_view> out;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      out.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  out.push_back(pattern.substr(start));
  return out;
}

struct SectionInfo {
  int intPlaces = 0;       // "0" and "#" before the decimal point
  int firstIntZero = -1;   // index among them of the first "0"
  int fracPlaces = 0;      // "0" and "#" after the decimal point
  int lastFracZero = 0;    // 1-based index of the last "0" after the point
  bool thousands = false;
  bool scientific = false;
  int expDigits = 0;
};

SectionInfo Analyse(std::string_view s) {
  SectionInfo info;
  bool afterPoint = false;
  bool inExponent = false;
  char quote = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
    } else if (inExponent) {
      if (c == '0' && info.expDigits < 4) ++info.expDigits;
      else if (c != '0') inExponent = false;
    } else if (c == '0' || c == '#') {
      if (afterPoint) {
        ++info.fracPlaces;
        if (c == '0') info.lastFracZero = info.fracPlaces;
      } else {
        if (c == '0' && info.firstIntZero < 0) info.firstIntZero = info.intPlaces;
        ++info.intPlaces;
      }
    } else if (c == '.') {
      afterPoint = true;
    } else if (c == ',') {
      info.thousands = true;
    } else if ((c == 'E' || c == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-') &&
               !info.scientific) {
      info.scientific = true;
      inExponent = true;
      ++i;
    }
  }
  return info;
}

std::string FormatSection(std::string_view s, double value, bool withMinus) {
  SectionInfo info = Analyse(s);
  const TNumberFormat& fmt = UserNumberFormat();
  DecimalRec r;
  int shownExponent = 0;
  std::string intDigits;
  std::string fracDigits;
  if (info.scientific) {
    int precision = std::clamp(info.intPlaces + info.fracPlaces, 1, kMaxPrecision);
    r = ToDecimal(value, precision, -1);
    int lead = std::max(info.intPlaces, 0);
    if (!r.Digits.empty()) shownExponent = r.Exponent - lead;
    for (int i = 0; i < lead; ++i) intDigits.push_back(i < static_cast<int>(r.Digits.size()) ? r.Digits[static_cast<size_t>(i)] : '0');
    for (int i = lead; i < static_cast<int>(r.Digits.size()); ++i) fracDigits.push_back(r.Digits[static_cast<size_t>(i)]);
    // Zero shows one integer digit whatever the places.
    if (r.Digits.empty()) intDigits.assign(1, '0');
  } else {
    r = ToDecimal(value, kMaxPrecision, info.fracPlaces);
    for (int i = 0; i < r.Exponent; ++i)
      intDigits.push_back(i < static_cast<int>(r.Digits.size()) ? r.Digits[static_cast<size_t>(i)] : '0');
    for (int i = std::max(r.Exponent, 0); i < static_cast<int>(r.Digits.size()); ++i)
      fracDigits.push_back(r.Digits[static_cast<size_t>(i)]);
    int leadingZeros = r.Exponent < 0 ? -r.Exponent : 0;
    fracDigits.insert(0, static_cast<size_t>(leadingZeros), '0');
  }
  // Fraction: at least up to the last "0" place, at most every place, no trailing zeros
  // beyond the last "0".
  if (static_cast<int>(fracDigits.size()) > info.fracPlaces) fracDigits.resize(static_cast<size_t>(info.fracPlaces));
  while (static_cast<int>(fracDigits.size()) > info.lastFracZero && !fracDigits.empty() && fracDigits.back() == '0')
    fracDigits.pop_back();
  if (static_cast<int>(fracDigits.size()) < info.lastFracZero)
    fracDigits.append(static_cast<size_t>(info.lastFracZero) - fracDigits.size(), '0');
  // Integer: at least as many digits as there are places from the first "0" on.
  int minInt = info.firstIntZero < 0 ? 0 : info.intPlaces - info.firstIntZero;
  if (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(0, static_cast<size_t>(minInt) - intDigits.size(), '0');

  std::string out;
  if (withMinus && r.Negative && !r.Digits.empty()) out.push_back('-');
  const int nInt = static_cast<int>(intDigits.size());
  int intPlace = 0;
  int fracPlace = 0;
  bool afterPoint = false;
  bool pointDone = false;
  char quote = 0;
  auto emitIntDigit = [&](int j) {
    out.push_back(intDigits[static_cast<size_t>(j)]);
    int left = nInt - 1 - j;
    if (info.thousands && fmt.ThousandSeparator != '\0' && left > 0 && left % 3 == 0)
      out.push_back(fmt.ThousandSeparator);
  };
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (quote) {
      if (c == quote)
        quote = 0;
      else
        out.push_back(c);
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '0' || c == '#') {
      if (!afterPoint) {
        // Digit j of the integer text belongs to place intPlace, aligned on the right; the
        // first place also takes every digit beyond the places.
        int offset = nInt - info.intPlaces;
        if (intPlace == 0)
          for (int j = 0; j < offset; ++j) emitIntDigit(j);
        int j = intPlace + offset;
        if (j >= 0 && j < nInt) emitIntDigit(j);
        ++intPlace;
      } else {
        if (fracPlace < static_cast<int>(fracDigits.size())) out.push_back(fracDigits[static_cast<size_t>(fracPlace)]);
        ++fracPlace;
      }
    } else if (c == '.') {
      if (!pointDone) {
        afterPoint = true;
        pointDone = true;
        if (info.intPlaces == 0 && nInt > 0)
          for (int j = 0; j < nInt; ++j) emitIntDigit(j);
        if (!fracDigits.empty()) out.push_back(fmt.DecimalSeparator);
      }
    } else if (c == ',') {
      // Thousands flag only.
    } else if ((c == 'E' || c == 'e') && info.scientific && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) {
      out.push_back(c);
      if (shownExponent < 0)
        out.push_back('-');
      else if (s[i + 1] == '+')
        out.push_back('+');
      ++i;
      int zeros = 0;
      while (i + 1 < s.size() && s[i + 1] == '0') {
        ++zeros;
        ++i;
      }
      std::string e = std::to_string(std::abs(shownExponent));
      int minDigits = std::min(zeros, 4);
      if (static_cast<int>(e.size()) < minDigits) e.insert(0, static_cast<size_t>(minDigits) - e.size(), '0');
      out += e;
    } else {
      out.push_back(c);
    }
  }
  // A pattern without digit places still shows the integer digits at its end.
  if (info.intPlaces == 0 && !pointDone && nInt > 0)
    for (int j = 0; j < nInt; ++j) emitIntDigit(j);
  return out;
}

}  // namespace

std::string FormatFloat(std::string_view pattern, double value) {
  if (std::isnan(value) || std::isinf(value) || pattern.empty()) return FloatToStr(value);
  std::vector<std::string_view> sections = SplitSections(pattern);
  DecimalRec probe = Decimal15(value);
  size_t index = 0;
  if (probe.Digits.empty()) {
    if (sections.size() > 2 && !sections[2].empty()) index = 2;
  } else if (probe.Negative) {
    if (sections.size() > 1 && !sections[1].empty()) index = 1;
  }
  std::string_view section = sections[index];
  if (section.empty()) return FloatToStr(value);
  // Only the first section writes the minus of a negative value; a negative section
  // writes its own text.
  return FormatSection(section, value, index == 0);
}
