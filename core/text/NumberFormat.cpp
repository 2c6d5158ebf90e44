/*
 * Holds the user's number format in one process-wide object and turns doubles into text with it.
 * FloatToStrF converts a value once with Decimal15 into a record of digits, sign and decimal
 * exponent. The value is 0.Digits times ten to Exponent, and no digits means zero. The record is
 * rounded with RoundDecimal for the form asked, then the helpers here build the text, reading the
 * separators at each call. SetUserNumberFormat and ScopedNumberFormat replace the shared object,
 * so any text made afterwards follows it, including text from Format and FormatFloat.
 */
#include "core/text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/text/CheckedMath.h"
#include "core/text/DecimalDigits.h"

using namespace txdecimal;

namespace {

// A function-local static, made on first use with the member defaults, so a format exists before
// any setter runs.
TNumberFormat& CurrentFormat() {
  static TNumberFormat fmt;
  return fmt;
}

// Places past the stored digits read as '0': digits "12" at Exponent 4 give the integer part
// "1200".
char DigitAt(const DecimalRec& r, int i) {
  return (i >= 0 && i < static_cast<int>(r.Digits.size())) ? r.Digits[static_cast<size_t>(i)] : '0';
}

std::string SpecialText(const DecimalRec& r) {
  if (r.IsNan) return "NAN";
  return r.Negative ? "-INF" : "INF";
}

// -5 with three digits gives "-005"; 12 with the plus sign gives "+012".
std::string ExponentText(int e, int minDigits, bool plusSign) {
  std::string s;
  if (e < 0)
    s.push_back('-');
  else if (plusSign)
    s.push_back('+');
  std::string d = std::to_string(std::abs(e));
  if (static_cast<int>(d.size()) < minDigits) d.insert(0, static_cast<size_t>(minDigits) - d.size(), '0');
  return s + d;
}

// A number's text assembled in place and made a string once (no text a format makes is
// longer than the capacity: at most 15 significant digits, 18 decimals and their separators).
class TTextBuf {
 public:
  // Characters beyond the 128-byte capacity are dropped without notice.
  void Put(char c) {
    if (n_ < kCap) c_[n_++] = c;
  }
  void Put(const std::string& s) { Put(s.data(), static_cast<int>(s.size())); }
  void Put(const char* p, int n) {
    const int k = std::min(n, kCap - n_);
    std::memcpy(c_ + n_, p, static_cast<std::size_t>(k));
    n_ += k;
  }
  std::string Str() const { return std::string(c_, static_cast<std::size_t>(n_)); }

 private:
  static constexpr int kCap = 128;
  char c_[kCap];
  int n_ = 0;
};

// Integer part digits of r (at least "0"), with thousands separators when asked.
void IntegerPart(TTextBuf& s, const DecimalRec& r, bool thousands) {
  // An Exponent of 0 or below is a value under 1, whose integer part is "0".
  const int n = r.Exponent;
  if (n <= 0) {
    s.Put('0');
    return;
  }
  const char sep = thousands ? UserNumberFormat().ThousandSeparator : '\0';
  if (sep == '\0') {
    // The digits there are, then the zeros of the places beyond them.
    const int have = std::min(n, static_cast<int>(r.Digits.size()));
    s.Put(r.Digits.data(), have);
    for (int i = have; i < n; ++i) s.Put('0');
    return;
  }
  for (int i = 0; i < n; ++i) {
    s.Put(DigitAt(r, i));
    // A separator follows each digit that leaves a multiple of three digits behind it: 1234567
    // becomes "1,234,567".
    const int left = n - 1 - i;
    if (sep != '\0' && left > 0 && left % 3 == 0) s.Put(sep);
  }
}

// Starts at digit Exponent and reads zeros outside the stored digits: 0.05 (digits "5", Exponent
// -1) at 3 decimals gives "050".
void FractionPart(TTextBuf& s, const DecimalRec& r, int decimals) {
  for (int i = 0; i < decimals; ++i) s.Put(DigitAt(r, r.Exponent + i));
}

std::string FormatGeneral(const DecimalRec& r, int precision, int expDigits) {
  const char dec = UserNumberFormat().DecimalSeparator;
  if (r.Digits.empty()) return "0";
  TTextBuf s;
  if (r.Negative) s.Put('-');
  const int nd = static_cast<int>(r.Digits.size());
  // Uses the exponent form when the integer part has more digits than precision, or when more than
  // three zeros follow the point. So 0.0001 stays "0.0001", while 0.00001 becomes "1E-5".
  if (r.Exponent > precision || r.Exponent < -3) {
    s.Put(r.Digits[0]);
    if (nd > 1) {
      s.Put(dec);
      s.Put(r.Digits.data() + 1, nd - 1);
    }
    s.Put('E');
    s.Put(ExponentText(r.Exponent - 1, expDigits, false));
    return s.Str();
  }
  if (r.Exponent <= 0) {
    s.Put('0');
    s.Put(dec);
    for (int i = 0; i < -r.Exponent; ++i) s.Put('0');
    s.Put(r.Digits);
    return s.Str();
  }
  IntegerPart(s, r, false);
  if (nd > r.Exponent) {
    s.Put(dec);
    s.Put(r.Digits.data() + r.Exponent, nd - r.Exponent);
  }
  return s.Str();
}

std::string FormatExponent(const DecimalRec& r, int precision, int expDigits) {
  const char dec = UserNumberFormat().DecimalSeparator;
  std::string s = r.Negative ? "-" : "";
  s.push_back(DigitAt(r, 0));
  // Always shows precision digits, filling with zeros past the stored ones, and zero shows
  // exponent 0. For example, 1234.5 at precision 3 with 2 exponent digits gives "1.23E+03".
  if (precision > 1) {
    s.push_back(dec);
    for (int i = 1; i < precision; ++i) s.push_back(DigitAt(r, i));
  }
  s.push_back('E');
  s += ExponentText(r.Digits.empty() ? 0 : r.Exponent - 1, expDigits, true);
  return s;
}

std::string CurrencyText(const std::string& number, bool negative) {
  const TNumberFormat& f = UserNumberFormat();
  const std::string& c = f.CurrencyString;
  // The number arrives without its minus. A CurrencyFormat or NegCurrFormat outside the listed
  // cases takes the default form, which for NegCurrFormat 1 is "-£1".
  if (!negative) {
    switch (f.CurrencyFormat) {
      case 1: return number + c;
      case 2: return c + " " + number;
      case 3: return number + " " + c;
      default: return c + number;
    }
  }
  switch (f.NegCurrFormat) {
    case 0: return "(" + c + number + ")";
    case 2: return c + "-" + number;
    case 3: return c + number + "-";
    case 4: return "(" + number + c + ")";
    case 5: return "-" + number + c;
    case 6: return number + "-" + c;
    case 7: return number + c + "-";
    case 8: return "-" + number + " " + c;
    case 9: return "-" + c + " " + number;
    case 10: return number + " " + c + "-";
    case 11: return c + " " + number + "-";
    case 12: return c + " -" + number;
    case 13: return number + "- " + c;
    case 14: return "(" + c + " " + number + ")";
    case 15: return "(" + number + " " + c + ")";
    default: return "-" + c + number;
  }
}

}  // namespace

const TNumberFormat& UserNumberFormat() { return CurrentFormat(); }

void SetUserNumberFormat(const TNumberFormat& fmt) { CurrentFormat() = fmt; }

void SetUserNumberFormat(char decimal, char thousands) {
  CurrentFormat().DecimalSeparator = decimal;
  CurrentFormat().ThousandSeparator = thousands;
}

TNumberFormat NumberFormatFromLocale(std::string_view decimalPoint, std::string_view thousandsSeparator,
                                     const TNumberFormat& base) {
  TNumberFormat fmt = base;
  fmt.DecimalSeparator = decimalPoint == "," ? ',' : '.';
  char th = '\0';
  if (thousandsSeparator.size() == 1) {
    const char c = thousandsSeparator[0];
    if (c == ' ' || c == '\'' || c == ',' || c == '.') th = c;
  } else if (!thousandsSeparator.empty() && static_cast<unsigned char>(thousandsSeparator[0]) >= 0x80) {
    th = ' ';
  }
  fmt.ThousandSeparator = th == fmt.DecimalSeparator ? '\0' : th;
  return fmt;
}

// The current format is copied into saved_ before it changes, so nested scopes restore in reverse
// order as they end.
ScopedNumberFormat::ScopedNumberFormat(char decimal, char thousands) : saved_(UserNumberFormat()) {
  SetUserNumberFormat(decimal, thousands);
}

ScopedNumberFormat::ScopedNumberFormat(const TNumberFormat& fmt) : saved_(UserNumberFormat()) {
  SetUserNumberFormat(fmt);
}

ScopedNumberFormat::~ScopedNumberFormat() { SetUserNumberFormat(saved_); }

std::int64_t DelphiRound(double x) {
  if (!std::isfinite(x)) throw EMathError(EMathError::Kind::InvalidOp);
  // The default floating-point rounding mode is to nearest, ties to even.
  double r = std::nearbyint(x);
  // 2^63 itself is outside Int64 while -2^63 is inside it, hence the asymmetric bounds.
  if (r >= 9223372036854775808.0 || r < -9223372036854775808.0) throw EMathError(EMathError::Kind::InvalidOp);
  return static_cast<std::int64_t>(r);
}

std::string FloatToStr(double value) { return FloatToStrF(value, ffGeneral, kMaxPrecision, 0); }

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
  // A precision of 0 or less counts as 1, and one above kMaxPrecision counts as kMaxPrecision.
  precision = std::clamp(precision, 1, kMaxPrecision);
  // One decimal conversion serves every format; each rounds its own copy of it.
  DecimalRec r = Decimal15(value);
  if (r.IsInf || r.IsNan) return SpecialText(r);
  switch (format) {
    case ffExponent:
      RoundDecimal(r, precision, -1);
      return FormatExponent(r, precision, std::clamp(digits, 0, 4));
    case ffFixed:
    case ffNumber:
    case ffCurrency: {
      const int decimals = std::clamp(digits, 0, 18);
      // A value of 1E15 or more at precision 15 has more integer digits than precision, so it
      // takes the general form, giving "1E15".
      if (r.Exponent > precision) {
        RoundDecimal(r, precision, -1);
        return FormatGeneral(r, precision, 0);
      }
      // Rounded to the decimals asked for, with decimal places past the kept digits printed as
      // zeros. So ffNumber 1234.5 at 2 decimals gives "1,234.50" with the default separators.
      RoundDecimal(r, precision, decimals);
      TTextBuf s;
      // A currency minus is placed by CurrencyText instead.
      if (r.Negative && format != ffCurrency) s.Put('-');
      IntegerPart(s, r, format != ffFixed);
      if (decimals > 0) {
        s.Put(UserNumberFormat().DecimalSeparator);
        FractionPart(s, r, decimals);
      }
      if (format == ffCurrency) return CurrencyText(s.Str(), r.Negative);
      return s.Str();
    }
    case ffGeneral:
    default:
      RoundDecimal(r, precision, -1);
      return FormatGeneral(r, precision, std::clamp(digits, 0, 4));
  }
}
