// The sheet value formats and the fixed forms. Each expected text is the value's
// 15-significant-digit decimal text rounded half away from zero to the band's decimals,
// with the band chosen from |X| before rounding.
#include <gtest/gtest.h>

#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"

namespace {

struct Case {
  double x;
  const char* expected;
};

class SigFigTest : public ::testing::Test {
 protected:
  ScopedNumberFormat format_{'.', ','};
};

TEST_F(SigFigTest, SigFig3StrBandEdges) {
  const Case cases[] = {
      {0.0, "0.00"},
      {0.12345, "0.123"},
      {0.0001, "0.000"},     // not zero: the band of values below 1
      {-0.0004, "0.000"},    // rounds to zero: no minus sign
      {0.0005, "0.001"},     // 0.000500000000000000010 -> half goes up
      {0.5, "0.500"},
      {0.9994999, "0.999"},
      {0.99999, "1.000"},    // band below 1 keeps three decimals after rounding up
      {1.0, "1.00"},
      {1.005, "1.01"},       // stored below the half, but its 15-digit text is 1.005
      {2.675, "2.68"},
      {9.999, "10.00"},
      {10.0, "10.0"},
      {12.34, "12.3"},
      {12.25, "12.3"},       // exact half: away from zero
      {99.95, "100.0"},
      {99.99, "100.0"},
      {100.0, "100"},
      {999.5, "1,000"},
      {1234.5, "1,235"},
      {1234567.8, "1,234,568"},
      {-0.12345, "-0.123"},
      {-9.999, "-10.00"},
      {-1234.5, "-1,235"},   // negatives use the band of their absolute value
  };
  for (const Case& c : cases) EXPECT_EQ(SigFig3Str(c.x), c.expected) << c.x;
}

TEST_F(SigFigTest, SigFig4StrBandEdges) {
  const Case cases[] = {
      {0.0, "0.000"},
      {0.5, "0.5000"},
      {0.99999, "1.0000"},
      {1.2345, "1.235"},     // stored as 1.23449999999999993, 15-digit text 1.2345
      {9.9999, "10.000"},
      {12.345, "12.35"},
      {99.999, "100.00"},
      {123.456, "123.5"},
      {999.95, "1,000.0"},
      {1000.0, "1,000"},
      {12345.6, "12,346"},
      {-123.456, "-123.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(SigFig4Str(c.x), c.expected) << c.x;
}

TEST_F(SigFigTest, SigFig34StrUsesFourFiguresFrom100To250) {
  const Case cases[] = {
      {99.99, "100.0"},   // below 100: three figures
      {100.0, "100.0"},   // from 100: four figures
      {-150.0, "-150.0"},
      {249.99, "250.0"},
      {250.0, "250"},     // from 250: three figures again
      {12.34, "12.3"},
  };
  for (const Case& c : cases) EXPECT_EQ(SigFig34Str(c.x), c.expected) << c.x;
}

TEST_F(SigFigTest, DecimalsForFollowsTheThreeFigureLadder) {
  EXPECT_EQ(DecimalsFor(0.0), 2);
  EXPECT_EQ(DecimalsFor(0.5), 3);
  EXPECT_EQ(DecimalsFor(-0.99), 3);
  EXPECT_EQ(DecimalsFor(1.0), 2);
  EXPECT_EQ(DecimalsFor(9.999), 2);
  EXPECT_EQ(DecimalsFor(10.0), 1);
  EXPECT_EQ(DecimalsFor(99.9), 1);
  EXPECT_EQ(DecimalsFor(100.0), 0);
  EXPECT_EQ(DecimalsFor(-5.0), 2);
}

TEST_F(SigFigTest, SheetFormatsUseTheUsersSeparators) {
  {
    ScopedNumberFormat comma(',', '.');
    EXPECT_EQ(SigFig3Str(1234.5), "1.235");
    EXPECT_EQ(SigFig3Str(2.675), "2,68");
    EXPECT_EQ(SigFig3Str(0.0), "0,00");
    EXPECT_EQ(SigFig4Str(123.456), "123,5");
  }
  {
    ScopedNumberFormat none('.', '\0');
    EXPECT_EQ(SigFig3Str(1234.5), "1235");
  }
  EXPECT_EQ(SigFig3Str(1234.5), "1,235");  // restored
}

TEST_F(SigFigTest, FixedForms) {
  EXPECT_EQ(FloatToStrDec(2, true, 1234.567), "1,234.57");
  EXPECT_EQ(FloatToStrDec(2, false, 1234.567), "1234.57");
  EXPECT_EQ(FloatToStrDec(0, false, 2.5), "3");
  EXPECT_EQ(FloatToStrMaxDec(3, false, 2.5), "2.5");
  EXPECT_EQ(FloatToStrMaxDec(3, false, 2.0), "2");
  EXPECT_EQ(FloatToStrMaxDec(2, false, 100.0), "100");   // only zeros after the point go
  EXPECT_EQ(FloatToStrMaxDec(0, false, 20.0), "20");
  EXPECT_EQ(FloatToStr3Dec(2.0), "2.0");
  EXPECT_EQ(FloatToStr3Dec(2.5), "2.5");
  EXPECT_EQ(FloatToStr3Dec(2.1234), "2.123");
  EXPECT_EQ(FloatToStr3Dec(0.0), "0.0");
  EXPECT_EQ(FixedTrimStr(20.0, 1), "20");
  EXPECT_EQ(FixedTrimStr(0.25, 3), "0.25");
  EXPECT_EQ(FixedTrimStr(312.5, 2), "312.5");
  EXPECT_EQ(FixedTrimStr(1234.5, 2), "1234.5");          // never thousands separators
  EXPECT_EQ(StrFixed(3.14159, 8, 2), "    3.14");
  EXPECT_EQ(StrFixed(-2.5, 0, 1), "-2.5");
  EXPECT_EQ(StrFixed(2.675, 0, 2), "2.68");
  EXPECT_EQ(StrFixed(12.0, 3, 0), " 12");
  EXPECT_EQ(StrFixed(1e20, 0, 1), "100000000000000000000.0");
  EXPECT_EQ(PluralS(1), "");
  EXPECT_EQ(PluralS(0), "s");
  EXPECT_EQ(PluralS(2), "s");
  EXPECT_EQ(MaxIntStr(3, 7), "7");
  EXPECT_EQ(MaxIntStr(-2, -5), "-2");
}

TEST_F(SigFigTest, LocalAndDotFormsUnderCommaDecimals) {
  ScopedNumberFormat comma(',', '.');
  EXPECT_EQ(FloatToStrDec(2, true, 1234.567), "1.234,57");
  EXPECT_EQ(FloatToStr3Dec(2.0), "2,0");
  EXPECT_EQ(FixedTrimStr(0.25, 3), "0,25");
  EXPECT_EQ(StrFixed(3.14159, 8, 2), "    3.14");      // the language's form: always "."
  EXPECT_EQ(StrFixedLocal(3.14159, 8, 2), "    3,14");
  EXPECT_EQ(FloatToDotStr(2, true, 1234.5), "1234.50");
  EXPECT_EQ(LocalToDotNumber("1.234,5"), "1234.5");
}

TEST_F(SigFigTest, LocalToDotNumber) {
  EXPECT_EQ(LocalToDotNumber("1,234.5"), "1234.5");
  EXPECT_EQ(FloatToDotStr(3, false, 0.1), "0.100");
  // A stray control character of a damaged file is written as it was read, never as a
  // decimal point ("0.3\x01-1" once became "0.3.-1").
  EXPECT_EQ(LocalToDotNumber("0.3\x01-1"), "0.3\x01-1");
  ScopedNumberFormat blank(',', ' ');
  EXPECT_EQ(LocalToDotNumber("1 234,5"), "1234.5");
  EXPECT_EQ(LocalToDotNumber("0,3\x01-1"), "0.3\x01-1");
  EXPECT_EQ(FloatToDotStr(1, true, 12345.67), "12345.7");
}

}  // namespace
