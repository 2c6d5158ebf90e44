// Numbers in the "." form of files and scripts, read and written without the C library's
// locale. The desktop-locale runs repeat these under a decimal-comma locale.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/text/DotNumbers.h"
#include "support/EachRow.h"

namespace {

using txp::DotNumberText;
using txp::ReadDotNumber;

TEST(ReadDotNumber, ReadsTheFileAndScriptForms) {
  struct Case {
    const char* text;
    double value;
  };
  // The values are the decimal texts themselves, so each must come back as the double the
  // compiler makes of the same literal (correctly rounded, no drift from digit-by-digit
  // accumulation).
  const Case cases[] = {
      {"2.5", 2.5},       {"0.5", 0.5},          {"-0.5", -0.5},       {"+3", 3.0},
      {".5", 0.5},        {"5.", 5.0},           {"-.25", -0.25},      {"00012", 12.0},
      {"1e3", 1000.0},    {"1.5E-7", 1.5e-7},    {"2.5e+20", 2.5e20},  {"0.1", 0.1},
      {"2.675", 2.675},   {"1.005", 1.005},      {"123456.789", 123456.789},
  };
  txtest::EachRow(cases, [&](const auto& c) {
    double v = -99.0;
    ASSERT_TRUE(ReadDotNumber(c.text, v)) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  });
}

TEST(ReadDotNumber, RefusesEverythingElseAndLeavesTheValue) {
  // A decimal comma, blanks, thousands separators, the C library's extras (infinity, NaN,
  // hexadecimal) and broken exponents are not numbers of the files.
  const char* bad[] = {"",     "1,5", " 2",  "2 ",   "1,234.5", "e5",   "1e",  "1e+",  "inf",
                       "nan",  "0x10", "--1", "+-1", "1.2.3",   ".",    "-",   "+",    "1e5.5",
                       "1 e5", "٫5"};
  for (const char* t : bad) {
    double v = 42.0;
    EXPECT_FALSE(ReadDotNumber(t, v)) << t;
    EXPECT_EQ(v, 42.0) << t;
  }
}

TEST(ReadDotNumber, BeyondTheDoubleRangeGivesInfinityOrZeroOfTheSign) {
  struct Case {
    const char* text;
    double value;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"1e400", inf}, {"-1e400", -inf}, {"1e-400", 0.0}, {"-1e-400", -0.0}, {"-2.5e99999999999", -inf},
  };
  txtest::EachRow(cases, [&](const auto& c) {
    double v = 7.0;
    ASSERT_TRUE(ReadDotNumber(c.text, v)) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
    EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.text;
  });
  // Long digit strings: the order of the first significant digit decides, not the exponent.
  double v = 0;
  ASSERT_TRUE(ReadDotNumber("1" + std::string(400, '0'), v));
  EXPECT_EQ(v, inf);
  ASSERT_TRUE(ReadDotNumber("0." + std::string(400, '0') + "1e-5", v));
  EXPECT_EQ(v, 0.0);
  ASSERT_TRUE(ReadDotNumber("0." + std::string(400, '0') + "15e402", v));  // 1.5e1
  EXPECT_EQ(v, 15.0);
  // The largest double stays finite.
  ASSERT_TRUE(ReadDotNumber("1.7976931348623157e308", v));
  EXPECT_EQ(v, std::numeric_limits<double>::max());
}

TEST(DotNumberText, PrintfFormsWithAPointWhateverTheLocale) {
  struct Case {
    double value;
    char conversion;
    int precision;
    const char* text;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {2.5, 'g', 15, "2.5"},
      {-0.1, 'g', 15, "-0.1"},
      {100.0, 'g', 15, "100"},
      {1.0 / 3.0, 'g', 15, "0.333333333333333"},
      {1e20, 'G', 15, "1E+20"},
      {1.5e-7, 'G', 15, "1.5E-07"},
      {123456789012345678.0, 'g', 15, "1.23456789012346e+17"},
      {1.5e-7, 'e', 14, "1.50000000000000e-07"},
      // 2.675 is stored as 2.67499999999999982236431605997495353221893310546875.
      {2.675, 'e', 14, "2.67500000000000e+00"},
      {2.675, 'e', 2, "2.67e+00"},
      {-2.5, 'E', 3, "-2.500E+00"},
      {inf, 'G', 15, "INF"},
      {-inf, 'g', 15, "-inf"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DotNumberText(c.value, c.conversion, c.precision), c.text) << c.value << c.conversion << c.precision;
}

TEST(DotNumberText, ReadsBackToTheSameValue) {
  const double values[] = {0.1, 2.5, -1234.5678, 6.02214076e23, 1.6e-19, 1.0 / 7.0};
  txtest::EachRow(values, [&](double x) {
    double back = 0;
    ASSERT_TRUE(ReadDotNumber(DotNumberText(x, 'e', 16), back)) << x;
    EXPECT_EQ(back, x);  // 17 significant digits identify every double
  });
}

}  // namespace
