#pragma once
// The user's number format and number-to-text conversion with the rules of the original
// program's runtime library: general form with 15 significant digits, fixed, number and
// currency forms, picture patterns (FormatFloat) and printf-like Format.
//
// Rounding: a value is first turned into its 15-significant-digit decimal text, and that
// text is then rounded half away from zero to the decimals asked for. So 2.675 (stored as
// 2.67499999...) has the text 2.67500000000000 and becomes "2.68" at two decimals; 1.005
// becomes "1.01". Round (DelphiRound) is different: it rounds half to even on the binary value.
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Separators and currency of the user's number format. The separators are single ASCII
// characters; ThousandSeparator '\0' means none. The shell sets them from the desktop
// locale at start-up (a non-ASCII thousands separator such as a no-break space becomes a
// blank); tests set them with SetUserNumberFormat and put them back with
// ScopedNumberFormat.
struct TNumberFormat {
  char DecimalSeparator = '.';
  char ThousandSeparator = ',';
  std::string CurrencyString = "\xC2\xA3";  // the pound sign, UTF-8
  int CurrencyFormat = 0;   // 0 "£1", 1 "1£", 2 "£ 1", 3 "1 £"
  int NegCurrFormat = 1;    // 0..15, the runtime library's table; 1 is "-£1"
  int CurrencyDecimals = 2;
};

const TNumberFormat& UserNumberFormat();
void SetUserNumberFormat(const TNumberFormat& fmt);
void SetUserNumberFormat(char decimal, char thousands);
inline char DecimalSeparator() { return UserNumberFormat().DecimalSeparator; }
inline char ThousandSeparator() { return UserNumberFormat().ThousandSeparator; }

// The user's number format with the separators of the desktop's locale, given as the
// locale names them (UTF-8 texts), and the rest of `base`. A decimal point other than
// "." or "," becomes "."; a thousands separator outside ASCII (a no-break space, a narrow
// no-break space, a typographic apostrophe) becomes a blank; an empty one, one that is
// not a blank, "'", "," or ".", or one equal to the decimal point, means none.
TNumberFormat NumberFormatFromLocale(std::string_view decimalPoint, std::string_view thousandsSeparator,
                                     const TNumberFormat& base);

// Sets a number format for the life of the object and restores the previous one.
class ScopedNumberFormat {
 public:
  ScopedNumberFormat(char decimal, char thousands);
  explicit ScopedNumberFormat(const TNumberFormat& fmt);
  ~ScopedNumberFormat();
  ScopedNumberFormat(const ScopedNumberFormat&) = delete;
  ScopedNumberFormat& operator=(const ScopedNumberFormat&) = delete;

 private:
  TNumberFormat saved_;
};

// Raised by Format and FormatFloat for a pattern that does not fit its arguments, with the
// runtime library's message ("Format '%d' invalid or incompatible with argument").
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Pascal Round: to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). A value outside the Int64 range or not finite raises EMathError
// "Invalid floating point operation".
std::int64_t DelphiRound(double x);

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// General form, 15 significant digits, the user's decimal separator, no thousands
// separators (FloatToStrF(value, ffGeneral, 15, 0)). Infinity and NaN give "INF", "-INF"
// and "NAN".
std::string FloatToStr(double value);

// precision: significant digits (1..15 for double; larger values count as 15).
// digits: ffGeneral: minimum exponent digits; ffExponent: minimum exponent digits (0..4);
// ffFixed, ffNumber: decimals (0..18); ffCurrency: decimals.
// ffFixed and ffNumber fall back to ffGeneral at 1E15 and above.
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);

// Picture pattern: "0" digit, "#" optional digit, "." decimal point (the user's separator),
// "," thousands separators (the user's), "E+", "E-", "e+", "e-" exponent, '...' and "..."
// literal texts, ";" separating the positive, negative and zero sections. Empty pattern: FloatToStr(value).
std::string FormatFloat(std::string_view pattern, double value);

// One argument of Format: an integer, a real or a text.
class TFormatArg {
 public:
  TFormatArg(int v) : v_(static_cast<std::int64_t>(v)) {}
  TFormatArg(long v) : v_(static_cast<std::int64_t>(v)) {}
  TFormatArg(long long v) : v_(static_cast<std::int64_t>(v)) {}
  TFormatArg(unsigned v) : v_(static_cast<std::int64_t>(v)) {}
  TFormatArg(unsigned long v) : v_(static_cast<std::int64_t>(v)) {}
  TFormatArg(unsigned long long v) : v_(static_cast<std::int64_t>(v)) {}
  TFormatArg(double v) : v_(v) {}
  TFormatArg(float v) : v_(static_cast<double>(v)) {}
  TFormatArg(const char* v) : v_(std::string(v)) {}
  TFormatArg(std::string v) : v_(std::move(v)) {}
  TFormatArg(std::string_view v) : v_(std::string(v)) {}

  bool IsInt() const { return std::holds_alternative<std::int64_t>(v_); }
  bool IsFloat() const { return std::holds_alternative<double>(v_); }
  bool IsString() const { return std::holds_alternative<std::string>(v_); }
  std::int64_t Int() const { return std::get<std::int64_t>(v_); }
  double Float() const { return std::get<double>(v_); }
  const std::string& Str() const { return std::get<std::string>(v_); }

 private:
  std::variant<std::int64_t, double, std::string> v_;
};

// printf-like formatting with the runtime library's rules:
// "%" [index ":"] ["-"] [width] ["." precision] type, type one of d u e f g n m p s x (any
// case), "%%" a percent sign; "*" for width or precision takes an integer argument.
// d, u, x: integers (precision = minimum digits); e: scientific, precision significant
// digits (default 15), exponent with sign and at least 3 digits; f: fixed, precision
// decimals (default 2); g: general (default 15); n: like f with thousands separators;
// m: currency; s: text (precision = maximum characters). The user's separators are used.
// A wrong argument type or a missing argument raises EConvertError.
std::string Format(std::string_view pattern, const std::vector<TFormatArg>& args);
inline std::string Format(std::string_view pattern, std::initializer_list<TFormatArg> args) {
  return Format(pattern, std::vector<TFormatArg>(args));
}
