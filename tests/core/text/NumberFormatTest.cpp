// Number-to-text conversion with the runtime library's rules. Expected texts are the
// documented outputs of FloatToStr, FloatToStrF, FormatFloat and Format, worked out by
// hand from their rules where no documented example exists (working in the comments).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/text/CheckedMath.h"
#include "core/text/NumberFormat.h"

namespace {

class NumberFormatTest : public ::testing::Test {
 protected:
  ScopedNumberFormat format_{'.', ','};
};

// DelphiRound takes exact halves to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2)
// but anything off the half goes to the nearest, so 2.5000001 gives 3. 1e15 + 0.5 is exactly
// representable, so it is a true half and goes to the even 1000000000000000.
TEST_F(NumberFormatTest, DelphiRoundTakesHalvesToEven) {
  struct Case { double x; std::int64_t expected; };
  const Case cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
      {2.4999999, 2}, {2.5000001, 3}, {-2.5000001, -3}, {1e15 + 0.5, 1000000000000000}, {0.0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(DelphiRound(c.x), c.expected) << c.x;
  // Infinity and 1e19, which lies past the largest 64-bit integer (about 9.22e18), raise
  // EMathError instead of returning a wrapped value.
  EXPECT_THROW(DelphiRound(std::numeric_limits<double>::infinity()), EMathError);
  EXPECT_THROW(DelphiRound(1e19), EMathError);
}

// FloatToStr first makes 15 significant digits, then picks the form. It stays fixed while the
// integer part has at most 15 digits and |x| is at least 0.0001; otherwise it uses "E" with no
// plus sign and no zero padding. For example, 1234567890123456 rounds to 1.23456789012346 and
// becomes "1.23456789012346E15".
TEST_F(NumberFormatTest, FloatToStrUsesFifteenSignificantDigits) {
  struct Case { double x; const char* expected; };
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1.0, "1"},
      {-1.5, "-1.5"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.3"},                      // 0.30000000000000004 has 15-digit text 0.3
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {100.0, "100"},
      {123456789012345.0, "123456789012345"},  // 15 integer digits: still fixed
      {1e15, "1E15"},                          // 16 integer digits: scientific
      {1234567890123456.0, "1.23456789012346E15"},
      {0.0001, "0.0001"},
      {0.00001, "1E-5"},                       // below 0.0001 the general form is scientific
      {1.5e-10, "1.5E-10"},
      {-2.5e20, "-2.5E20"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.x), c.expected) << c.x;
  // Infinities and NaN give fixed texts rather than raising.
  EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::infinity()), "-INF");
  EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN()), "NAN");
}

TEST_F(NumberFormatTest, FloatToStrUsesTheUsersDecimalSeparator) {
  ScopedNumberFormat comma(',', '.');
  EXPECT_EQ(FloatToStr(1.5), "1,5");
  EXPECT_EQ(FloatToStr(1234.5), "1234,5");  // never thousands separators
}

// NumberFormatFromLocale turns the desktop's UTF-8 separator strings into single characters. Per
// these rows, a multi-byte no-break space or a typographic apostrophe becomes ' ', and a non-ASCII
// decimal falls back to '.'. A thousands separator that is empty, equal to the decimal or unusable
// becomes '\0', meaning no grouping.
TEST_F(NumberFormatTest, SeparatorsFromTheDesktopLocale) {
  struct Case {
    const char* decimal;
    const char* thousands;
    char wantDecimal, wantThousands;
  };
  const Case cases[] = {
      {".", ",", '.', ','},                    // English
      {",", ".", ',', '.'},                    // German
      {",", "\xC2\xA0", ',', ' '},             // Russian: no-break space
      {",", "\xE2\x80\xAF", ',', ' '},         // French: narrow no-break space
      {".", "\xE2\x80\x99", '.', ' '},         // Swiss: typographic apostrophe
      {".", "'", '.', '\''},
      {",", "", ',', '\0'},                    // no grouping
      {",", ",", ',', '\0'},                   // never the same as the decimal point
      {"\xD9\xAB", "\xD9\xAC", '.', ' '},      // Arabic separators: not ASCII
      {"", "x", '.', '\0'},                    // nothing usable
  };
  for (const Case& c : cases) {
    // base carries the rest of the format; CurrencyString is set only to see that it passes
    // through unchanged.
    TNumberFormat base;
    base.CurrencyString = "EUR";
    const TNumberFormat f = NumberFormatFromLocale(c.decimal, c.thousands, base);
    EXPECT_EQ(f.DecimalSeparator, c.wantDecimal) << c.decimal << "|" << c.thousands;
    EXPECT_EQ(f.ThousandSeparator, c.wantThousands) << c.decimal << "|" << c.thousands;
    EXPECT_EQ(f.CurrencyString, "EUR");  // the rest of the format is kept
  }
}

// Fixed form rounds the 15-digit text, not the stored double, and it rounds half away from zero,
// unlike DelphiRound's halves to even. 2.675 is stored just below the half, but its text
// 2.67500000000000 is a half, so it gives 2.68. 1e20 has more integer digits than the precision,
// so the general form is used.
TEST_F(NumberFormatTest, FloatToStrFFixedRoundsTheFifteenDigitTextHalfAwayFromZero) {
  struct Case { double x; int digits; const char* expected; };
  const Case cases[] = {
      // 2.675 is stored as 2.67499999999999982..., its 15-digit text is 2.67500000000000.
      {2.675, 2, "2.68"},
      // 1.005 is stored as 1.00499999999999989..., 15 digits 1.00500000000000.
      {1.005, 2, "1.01"},
      {0.125, 2, "0.13"},   // exact half: away from zero (not to even)
      {-0.125, 2, "-0.13"},
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {0.5, 0, "1"},
      {1234.5678, 2, "1234.57"},
      {9.999, 2, "10.00"},
      {0.0, 3, "0.000"},
      {-0.0001, 2, "0.00"},  // rounds to zero: no minus sign
      {12.0, 0, "12"},
      {1e20, 2, "1E20"},    // beyond the precision the general form is used
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToStrF(c.x, ffFixed, 15, c.digits), c.expected) << c.x;
  // The documented example: precision 5, 3 digits: 345.6789 -> 345.68 padded to 345.680.
  EXPECT_EQ(FloatToStrF(345.6789, ffFixed, 5, 3), "345.680");
}

// ffNumber groups thousands. ffCurrency puts the pound sign after any minus and before the digits.
// For ffExponent, precision counts significant digits and digits sets the least exponent width,
// always with a sign: 123456 with precision 2 and digits 4 gives "1.2E+0005". ffGeneral pads the
// exponent to digits but shows no plus sign. -999999.5 rounds away from zero and gains a group.
TEST_F(NumberFormatTest, FloatToStrFNumberCurrencyExponentGeneral) {
  EXPECT_EQ(FloatToStrF(1234.5678, ffNumber, 15, 2), "1,234.57");
  EXPECT_EQ(FloatToStrF(1234567.891, ffNumber, 15, 0), "1,234,568");
  EXPECT_EQ(FloatToStrF(-999999.5, ffNumber, 15, 0), "-1,000,000");
  EXPECT_EQ(FloatToStrF(123.0, ffNumber, 15, 1), "123.0");
  EXPECT_EQ(FloatToStrF(1234.5, ffCurrency, 15, 2), "\xC2\xA3" "1,234.50");
  EXPECT_EQ(FloatToStrF(-1234.5, ffCurrency, 15, 2), "-\xC2\xA3" "1,234.50");
  EXPECT_EQ(FloatToStrF(1.5, ffExponent, 4, 2), "1.500E+00");
  EXPECT_EQ(FloatToStrF(-0.00012345, ffExponent, 3, 0), "-1.23E-4");
  EXPECT_EQ(FloatToStrF(0.0, ffExponent, 3, 2), "0.00E+00");
  EXPECT_EQ(FloatToStrF(123456.0, ffExponent, 2, 4), "1.2E+0005");
  EXPECT_EQ(FloatToStrF(1234.5678, ffGeneral, 6, 0), "1234.57");
  EXPECT_EQ(FloatToStrF(1234567.0, ffGeneral, 3, 0), "1.23E6");
  EXPECT_EQ(FloatToStrF(1.5e-10, ffGeneral, 15, 3), "1.5E-010");
  // With a comma decimal the roles swap and "." groups thousands.
  ScopedNumberFormat comma(',', '.');
  EXPECT_EQ(FloatToStrF(1234.5678, ffNumber, 15, 2), "1.234,57");
}

// The documented table of FormatFloat for 1234, -1234, 0.5 and 0.
TEST_F(NumberFormatTest, FormatFloatDocumentedTable) {
  // Each pattern is tried on all four values. ';' splits the pattern into positive, negative and
  // zero sections, and an empty negative section falls back to the first one. '#' drops digits
  // that carry no value, so 0 under "#.##" gives an empty text. "0" rounds 0.5 half away from
  // zero, giving "1".
  struct Case { const char* pattern; const char* v1234; const char* vMinus1234; const char* vHalf; const char* vZero; };
  const Case cases[] = {
      {"", "1234", "-1234", "0.5", "0"},
      {"0", "1234", "-1234", "1", "0"},
      {"0.00", "1234.00", "-1234.00", "0.50", "0.00"},
      {"#.##", "1234", "-1234", ".5", ""},
      {"#,##0.00", "1,234.00", "-1,234.00", "0.50", "0.00"},
      {"#,##0.00;(#,##0.00)", "1,234.00", "(1,234.00)", "0.50", "0.00"},
      {"#,##0.00;;Zero", "1,234.00", "-1,234.00", "0.50", "Zero"},
      {"0.000E+00", "1.234E+03", "-1.234E+03", "5.000E-01", "0.000E+00"},
      {"#.###E-0", "1.234E3", "-1.234E3", "5E-1", "0E0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFloat(c.pattern, 1234), c.v1234) << c.pattern;
    EXPECT_EQ(FormatFloat(c.pattern, -1234), c.vMinus1234) << c.pattern;
    EXPECT_EQ(FormatFloat(c.pattern, 0.5), c.vHalf) << c.pattern;
    EXPECT_EQ(FormatFloat(c.pattern, 0), c.vZero) << c.pattern;
  }
}

TEST_F(NumberFormatTest, FormatFloatLiteralsHalvesAndSeparators) {
  EXPECT_EQ(FormatFloat("0.00", 2.675), "2.68");
  EXPECT_EQ(FormatFloat("0.00", 1.005), "1.01");
  // Quoted text, in single or double quotes, is copied as it stands. 12.25 is an exact half, so it
  // goes up to 12.3.
  EXPECT_EQ(FormatFloat("0.0 'kN'", 12.25), "12.3 kN");   // 12.25 exact half: away from zero
  EXPECT_EQ(FormatFloat("\"L/\"0", 360), "L/360");
  // A literal between digit placeholders splits the digits: 1234 fills "00-00" as 12-34. An
  // integer with more digits than placeholders is kept whole.
  EXPECT_EQ(FormatFloat("00-00", 1234), "12-34");
  EXPECT_EQ(FormatFloat("000", 7), "007");
  EXPECT_EQ(FormatFloat("0", 123456), "123456");         // more digits than places
  EXPECT_EQ(FormatFloat("#,##0", 1234567), "1,234,567");
  // "0.0##" keeps at least one decimal and at most three, rounding 1.23456 to 1.235.
  EXPECT_EQ(FormatFloat("0.0##", 1.5), "1.5");
  EXPECT_EQ(FormatFloat("0.0##", 1.23456), "1.235");
  EXPECT_EQ(FormatFloat("0.0##", 2), "2.0");
  ScopedNumberFormat comma(',', '.');
  EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1.234,50");
}

// %x prints the 32-bit value in upper case, so -1 is FFFFFFFF, and %u reads the same bits as
// 4294967295. A precision zero-pads %d after the sign and cuts %s to that many characters. An
// index such as "%1:" moves the argument position, so a later plain %s takes the next one: "%0:s
// %s" reads "a", then "b". "%*d" takes its width from an argument.
TEST_F(NumberFormatTest, FormatIntegersAndTexts) {
  EXPECT_EQ(Format("%d", {42}), "42");
  EXPECT_EQ(Format("%5d|", {42}), "   42|");
  EXPECT_EQ(Format("%-5d|", {42}), "42   |");
  EXPECT_EQ(Format("%.4d", {42}), "0042");
  EXPECT_EQ(Format("%.4d", {-42}), "-0042");
  EXPECT_EQ(Format("%x", {255}), "FF");
  EXPECT_EQ(Format("%.4x", {255}), "00FF");
  EXPECT_EQ(Format("%x", {-1}), "FFFFFFFF");
  EXPECT_EQ(Format("%u", {-1}), "4294967295");
  EXPECT_EQ(Format("%s", {"abc"}), "abc");
  EXPECT_EQ(Format("%.2s", {"abc"}), "ab");
  EXPECT_EQ(Format("%5s|%-5s|", {"abc", "de"}), "  abc|de   |");
  EXPECT_EQ(Format("100%%", {}), "100%");
  EXPECT_EQ(Format("%1:s %0:s %s", {"a", "b"}), "b a b");
  EXPECT_EQ(Format("%*d", {5, 42}), "   42");
  EXPECT_EQ(Format("Beam %d of %d: %s", {2, 7, "B1"}), "Beam 2 of 7: B1");
}

// %f has two decimals by default. %e uses 15 significant digits and a signed three-digit exponent,
// and its precision counts significant digits, so %.3e of 1234.5 gives 1.23E+003. %n groups
// thousands, %m adds the currency string, and all of them follow the current separators.
TEST_F(NumberFormatTest, FormatReals) {
  EXPECT_EQ(Format("%f", {2.5}), "2.50");
  EXPECT_EQ(Format("%.2f", {3.14159}), "3.14");
  EXPECT_EQ(Format("%.0f", {2.5}), "3");
  EXPECT_EQ(Format("%8.3f|", {-1.5}), "  -1.500|");
  EXPECT_EQ(Format("%e", {1234.5}), "1.23450000000000E+003");
  EXPECT_EQ(Format("%.3e", {1234.5}), "1.23E+003");
  EXPECT_EQ(Format("%g", {0.5}), "0.5");
  EXPECT_EQ(Format("%g", {1234.5}), "1234.5");
  EXPECT_EQ(Format("%n", {1234567.891}), "1,234,567.89");
  EXPECT_EQ(Format("%m", {1234.5}), "\xC2\xA3" "1,234.50");
  ScopedNumberFormat comma(',', '.');
  EXPECT_EQ(Format("%.2f", {3.14159}), "3,14");
  EXPECT_EQ(Format("%n", {1234.5}), "1.234,50");
}

// Every mismatch raises EConvertError: a text for %d, a real for %d, an integer for %f or %s, a
// missing argument, or an unknown conversion letter.
TEST_F(NumberFormatTest, FormatRefusesWrongOrMissingArguments) {
  EXPECT_THROW(Format("%d", {"x"}), EConvertError);
  EXPECT_THROW(Format("%d", {1.5}), EConvertError);
  EXPECT_THROW(Format("%f", {1}), EConvertError);
  EXPECT_THROW(Format("%s", {1}), EConvertError);
  EXPECT_THROW(Format("%d %d", {1}), EConvertError);
  EXPECT_THROW(Format("%q", {1}), EConvertError);
  try {
    Format("%d", {"x"});
  } catch (const EConvertError& e) {
    // The message quotes the whole format text.
    EXPECT_STREQ(e.what(), "Format '%d' invalid or incompatible with argument");
  }
}

}  // namespace
