// The routines engineers use to print values give the runtime library's results. Every
// expected value is worked out by the runtime library's rules (noted beside it), not taken
// from what the code printed. Decimal separator '.', thousands separator ','.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "EngineRunner.h"

namespace {

struct Case {
  const char* expr;  // a String expression
  const char* want;
};

class RoutineResults : public ::testing::TestWithParam<Case> {};

TEST_P(RoutineResults, MatchTheRuntimeLibrary) {
  pasengine::Runner r;
  EXPECT_EQ(r.Value(GetParam().expr), GetParam().want) << GetParam().expr;
}

const Case kCases[] = {
    // Format %f: fixed, precision = decimals (default 2), rounding half away from zero on
    // the decimal digits of the value; width pads on the left.
    {"Format('%8.2f', [3.14159])", "    3.14"},
    {"Format('%8.2f', [-1234.567])", "-1234.57"},
    {"Format('%8.2f', [1234567.891])", "1234567.89"},  // wider than 8: not cut
    {"Format('%.0f', [2.5])", "3"},                    // text rounding is not banker's
    {"Format('%.0f', [-2.5])", "-3"},
    {"Format('%.2f', [1.125])", "1.13"},  // 1.125 is exact in binary
    {"Format('%f', [1.5])", "1.50"},
    {"Format('%.3f', [0.0])", "0.000"},
    {"Format('%-8.1f|', [2.25])", "2.3     |"},  // 2.25 exact: half away from zero
    // %d, %x, %s, %e, %g, %n, %%.
    {"Format('%d', [-5])", "-5"},
    {"Format('%5d|%-5d|', [42, 42])", "   42|42   |"},
    {"Format('%.3d', [7])", "007"},
    {"Format('%.3d', [-7])", "-007"},
    {"Format('%x', [255])", "FF"},
    {"Format('%.4x', [255])", "00FF"},
    {"Format('%s', ['abc'])", "abc"},
    {"Format('%5s|%-5s|%.2s', ['ab', 'ab', 'abcd'])", "   ab|ab   |ab"},
    {"Format('%s=%d', ['n', 3])", "n=3"},
    {"Format('%1:s %0:s', ['a', 'b'])", "b a"},
    {"Format('%*d', [4, 1])", "   1"},
    {"Format('%e', [1234.5])", "1.23450000000000E+003"},  // 15 digits, 3-digit exponent
    {"Format('%.3e', [-0.000123])", "-1.23E-004"},
    {"Format('%g', [0.1])", "0.1"},
    {"Format('%n', [1234567.891])", "1,234,567.89"},
    {"Format('%.0n', [-1234.5])", "-1,235"},
    {"Format('100%%', [])", "100%"},
    // FormatFloat: '0' a digit always shown, '#' a digit if any, ',' thousands; the value
    // is rounded half away from zero on its decimal digits.
    {"FormatFloat('0.00', 3.14159)", "3.14"},
    {"FormatFloat('0.00', 2)", "2.00"},
    {"FormatFloat('0.00', -0.5)", "-0.50"},
    {"FormatFloat('0.00', 1.125)", "1.13"},
    {"FormatFloat('0', 2.5)", "3"},
    {"FormatFloat('0', -2.5)", "-3"},
    {"FormatFloat('#,##0.0', 1234567.89)", "1,234,567.9"},
    {"FormatFloat('#,##0.0', 0)", "0.0"},
    {"FormatFloat('#,##0.0', 999.96)", "1,000.0"},
    {"FormatFloat('#,##0.0', -1234.56)", "-1,234.6"},
    {"FormatFloat('#.##', 0)", ""},  // nothing required, nothing shown
    {"FormatFloat('0.###', 1.5)", "1.5"},
    {"FormatFloat('000', 7)", "007"},
    {"FormatFloat('0.00;(0.00)', -1.5)", "(1.50)"},  // negative section
    {"FormatFloat('0.00E+00', 12345)", "1.23E+04"},
    // FloatToStr: 15 significant digits, shortest form; scientific when the exponent is
    // above 15 or below -4 (0.0001 is still fixed).
    {"FloatToStr(0.1)", "0.1"},
    {"FloatToStr(1E20)", "1E20"},
    {"FloatToStr(1E15)", "1E15"},
    {"FloatToStr(123456789012345)", "123456789012345"},
    {"FloatToStr(1/3)", "0.333333333333333"},
    {"FloatToStr(2/3)", "0.666666666666667"},
    {"FloatToStr(0.0001)", "0.0001"},
    {"FloatToStr(0.00001)", "1E-5"},
    {"FloatToStr(-1.5)", "-1.5"},
    {"FloatToStr(100)", "100"},
    {"FloatToStr(1.23E-20)", "1.23E-20"},
    {"FloatToStr(0.1 + 0.2)", "0.3"},  // 0.30000000000000004 to 15 digits
    {"FloatToStrF(1234.5, ffFixed, 15, 2)", "1234.50"},
    {"FloatToStrF(1234.5, ffNumber, 15, 1)", "1,234.5"},
    {"FloatToStrF(2.5, ffFixed, 15, 0)", "3"},
    // Round: half to even (banker's); Trunc toward zero; Int and Frac keep the sign.
    {"IntToStr(Round(2.5))", "2"},
    {"IntToStr(Round(3.5))", "4"},
    {"IntToStr(Round(-2.5))", "-2"},
    {"IntToStr(Round(-3.5))", "-4"},
    {"IntToStr(Round(0.5))", "0"},
    {"IntToStr(Round(1.5))", "2"},
    {"IntToStr(Round(2.6))", "3"},
    {"IntToStr(Round(-2.6))", "-3"},
    {"IntToStr(Round(2.4999))", "2"},
    {"IntToStr(Trunc(-2.7))", "-2"},
    {"IntToStr(Trunc(2.7))", "2"},
    {"FloatToStr(Int(-2.7))", "-2"},
    {"FloatToStr(Frac(-2.75))", "-0.75"},
    // Integer division truncates toward zero; mod takes the sign of the dividend.
    {"IntToStr(7 div 2) + ' ' + IntToStr(-7 div 2) + ' ' + IntToStr(-7 mod 2)", "3 -3 -1"},
    // Copy, Pos, Length, Delete, Insert.
    {"Copy('abc', 2, 5)", "bc"},
    {"Copy('abc', 0, 2)", "ab"},  // an index below 1 counts as 1
    {"Copy('abc', 4, 1)", ""},
    {"Copy('abc', 2, -1)", ""},
    {"Copy('abc', 3, 1)", "c"},
    {"IntToStr(Pos('b', 'abc'))", "2"},
    {"IntToStr(Pos('x', 'abc'))", "0"},
    {"IntToStr(Pos('', 'abc'))", "0"},
    {"IntToStr(Pos('bc', 'abcbc'))", "2"},
    {"IntToStr(Length(''))", "0"},
    // IntToStr and conversions from text.
    {"IntToStr(-5)", "-5"},
    {"IntToStr(0)", "0"},
    {"IntToStr(-2147483647 - 1)", "-2147483648"},
    {"IntToStr(StrToInt('-12'))", "-12"},
    {"IntToStr(StrToInt('$FF'))", "255"},
    {"IntToStr(StrToIntDef('12a', -1))", "-1"},
    {"FloatToStr(StrToFloat('1.5'))", "1.5"},
    {"FloatToStr(StrToFloat('-1.5E3'))", "-1500"},
    {"FloatToStr(StrToFloat('  2.25  '))", "2.25"},  // blanks round the number are allowed
    {"FloatToStr(StrToFloat('.5')) + ' ' + FloatToStr(StrToFloat('5.'))", "0.5 5"},
    {"FloatToStr(StrToFloat('1e5'))", "100000"},
    {"FloatToStr(123456789012345678)", "1.23456789012346E17"},  // 15 digits, rounded
    {"IntToHex(255, 4)", "00FF"},
    {"IntToHex(-1, 8)", "FFFFFFFF"},
    // Dates: day 0 is 30 December 1899, a Saturday; 14 December 2026 is a Monday.
    {"IntToStr(DayOfWeek(EncodeDate(2026, 12, 14)))", "2"},
    {"IntToStr(DayOfWeek(0))", "7"},
    {"IntToStr(DayOfWeek(EncodeDate(2000, 1, 1)))", "7"},  // a Saturday
    {"FloatToStr(EncodeDate(2026, 12, 14))", "46370"},  // 36526 + 26*365 + 7 leap days + 347
    {"FloatToStr(StrToDate('14/12/2026'))", "46370"},
    {"DateTimeToStr(EncodeDate(2026, 12, 14) + 0.5)", "14/12/2026 12:00:00"},
    {"FloatToStr(EncodeDate(1899, 12, 30))", "0"},
    {"FloatToStr(EncodeDate(2000, 1, 1))", "36526"},  // 2 + 365*100 + 24 leap days
    {"FloatToStr(EncodeDate(1899, 12, 29))", "-1"},
    {"DateToStr(EncodeDate(2026, 12, 14))", "14/12/2026"},
    {"DateToStr(IncMonth(EncodeDate(2026, 1, 31), 1))", "28/02/2026"},
    {"DateToStr(IncMonth(EncodeDate(2024, 1, 31), 1))", "29/02/2024"},
    {"DateToStr(EncodeDate(2026, 12, 14) + 18)", "01/01/2027"},
    {"FormatDateTime('yyyy-mm-dd hh:nn', EncodeDate(2026, 3, 5) + EncodeTime(7, 9, 0, 0))",
     "2026-03-05 07:09"},
    {"FormatDateTime('dddd d mmmm yyyy', EncodeDate(2026, 12, 14))", "Monday 14 December 2026"},
    {"TimeToStr(EncodeTime(12, 30, 15, 0))", "12:30:15"},
};

INSTANTIATE_TEST_SUITE_P(All, RoutineResults, ::testing::ValuesIn(kCases));

TEST(RoutineResults, DecodeDateAndLeapYears) {
  pasengine::Runner r;
  EXPECT_EQ(r.Run("var y, m, d: Word; begin DecodeDate(36526, y, m, d); "
                  "Output.Add(IntToStr(y) + '/' + IntToStr(m) + '/' + IntToStr(d)); "
                  "DecodeDate(EncodeDate(2026, 12, 14), y, m, d); "
                  "Output.Add(IntToStr(y) + '/' + IntToStr(m) + '/' + IntToStr(d)); "
                  "DecodeDate(-1, y, m, d); "
                  "Output.Add(IntToStr(y) + '/' + IntToStr(m) + '/' + IntToStr(d)); "
                  "DecodeDate(EncodeDate(2024, 2, 29), y, m, d); "
                  "Output.Add(IntToStr(y) + '/' + IntToStr(m) + '/' + IntToStr(d)); end."),
            "2000/1/1|2026/12/14|1899/12/29|2024/2/29");
  EXPECT_EQ(r.Run("if IsLeapYear(2000) and not IsLeapYear(1900) and IsLeapYear(2024) and "
                  "not IsLeapYear(2026) then Output.Add('ok');"),
            "ok");
  // Times: 12:30 is 0.5208333...; DecodeTime gives the parts back.
  EXPECT_EQ(r.Run("var h, n, s, ms: Word; begin DecodeTime(EncodeTime(12, 30, 15, 250), h, n, "
                  "s, ms); Output.Add(IntToStr(h) + ':' + IntToStr(n) + ':' + IntToStr(s) + "
                  "'.' + IntToStr(ms)); end."),
            "12:30:15.250");
}

// The example functions the script editor offers for copying, and values stored in the
// narrower types, as the runtime library gives them.
TEST(RoutineResults, EditorExampleFunctionsAndTypedStorage) {
  pasengine::Runner r;
  // Single 2.345 is 2.34500002861..., 0.125 is exact (half away from zero: 0.13), Single
  // -1.005 is -1.00499999523... (-1.00).
  EXPECT_EQ(r.Run("function Str2DP(x: Single): string; begin Result := FormatFloat('#0.00', x); "
                  "end;\nfunction Str0DP(x: Single): string; begin Result := FormatFloat('#0', x); "
                  "end;\nbegin Output.Add(Str2DP(2.345)); Output.Add(Str2DP(0.125)); "
                  "Output.Add(Str2DP(-1.005)); Output.Add(Str0DP(2.5)); Output.Add(Str0DP(0.4)); "
                  "end."),
            "2.35|0.13|-1.00|3|0");
  // exp(10 ln 2) is 1024.0000000000002 or so: 15 digits give 1024.
  EXPECT_EQ(r.Run("function Power(x, y: Double): Double; begin Result := Exp(y * Ln(x)); end;\n"
                  "function OKif(b: Boolean): string; begin if b then Result := ' OK' else "
                  "Result := ' FAIL'; end;\n"
                  "begin Output.Add(FloatToStr(Power(2, 10)) + OKif(True) + OKif(False)); end."),
            "1024 OK FAIL");
  // A Single shows its binary value to 15 digits: 0.1 is 0.100000001490116...
  EXPECT_EQ(r.Run("var x: Single; d: Double; begin x := 0.1; d := 0.1; "
                  "Output.Add(FloatToStr(x)); Output.Add(FloatToStr(d)); end."),
            "0.100000001490116|0.1");
  // Narrow integers wrap; Currency keeps four decimals (1.23456 -> 1.2346).
  EXPECT_EQ(r.Run("var b: Byte; w: Word; s: Smallint; c: Currency; begin b := 255; b := b + 1; "
                  "w := 65535; w := w + 1; s := 32767; s := s + 1; c := 1.23456; "
                  "Output.Add(IntToStr(b) + ' ' + IntToStr(w) + ' ' + IntToStr(s) + ' ' + "
                  "FloatToStr(c)); end."),
            "0 0 -32768 1.2346");
}

// Wrong input raises the runtime library's exception with its message, which a script can
// catch.
TEST(RoutineResults, ConversionErrorsAreCatchable) {
  pasengine::Runner r;
  EXPECT_EQ(r.Run("try StrToFloat('1,5'); except on E: EConvertError do Output.Add(E.Message); "
                  "end;"),
            "'1,5' is not a valid floating point value");
  EXPECT_EQ(r.Run("try StrToInt('12 '); except on E: EConvertError do Output.Add(E.Message); "
                  "end;"),
            "'12 ' is not a valid integer value");
  EXPECT_EQ(r.Run("try Format('%d', [1.5]); except on E: EConvertError do Output.Add(E.Message); "
                  "end;"),
            "Format '%d' invalid or incompatible with argument");
  EXPECT_EQ(r.Run("try EncodeDate(2026, 2, 29); except on E: EConvertError do "
                  "Output.Add(E.Message); end;"),
            "Invalid argument to date encode");
  EXPECT_EQ(r.Run("var i: Integer; begin i := 0; try i := 1 div i; except on E: EDivByZero do "
                  "Output.Add(E.ClassName + ': ' + E.Message); end; end."),
            "EDivByZero: Division by zero");
  EXPECT_EQ(r.Run("var x: Double; begin x := 0; try x := 1 / x; except on E: EZeroDivide do "
                  "Output.Add(E.ClassName + ': ' + E.Message); end; end."),
            "EZeroDivide: Floating point division by zero");
  // Real arithmetic runs with the floating-point exceptions unmasked: a result too large
  // raises EOverflow, one that is no number EInvalidOp; neither goes on as INF or NAN.
  EXPECT_EQ(r.Run("var x: Double; begin x := 1E300; try x := x * 1E10; except on E: EOverflow "
                  "do Output.Add(E.ClassName + ': ' + E.Message); end; end."),
            "EOverflow: Floating point overflow");
  EXPECT_EQ(r.Run("var x: Double; begin x := 1.7E308; try x := x + x; except on E: EMathError "
                  "do Output.Add(E.ClassName + ': ' + E.Message); end; end."),
            "EOverflow: Floating point overflow");
  EXPECT_EQ(r.Run("var x: Double; begin x := 0; try x := x / x; except on E: EInvalidOp "
                  "do Output.Add(E.ClassName + ': ' + E.Message); end; end."),
            "EInvalidOp: Invalid floating point operation");
  // A Single holds up to about 3.4E38; storing more overflows as the machine's store does.
  EXPECT_EQ(r.Run("var x: Single; begin try x := 1E39; except on E: EOverflow do "
                  "Output.Add(E.Message); end; end."),
            "Floating point overflow");
  EXPECT_EQ(r.Run("var c: Currency; begin try c := 1E15; except on E: EInvalidOp do "
                  "Output.Add(E.Message); end; end."),
            "Invalid floating point operation");  // past 922337203685477.5807
  EXPECT_THAT(r.Run("var x: Single = 1E39; begin end."),
              ::testing::HasSubstr("Floating point overflow at position 1,5"));
  EXPECT_EQ(r.Run("try Output.Add(IntToStr(Round(1E30))); except on E: EInvalidOp do "
                  "Output.Add(E.Message); end;"),
            "Invalid floating point operation");  // no Int64 holds it
  EXPECT_EQ(r.Run("try Output.Add(IntToStr(Trunc(-1E30))); except on E: EInvalidOp do "
                  "Output.Add(E.Message); end;"),
            "Invalid floating point operation");
  EXPECT_EQ(r.Run("try Output.Add(FloatToStr(Sqrt(-1))); except on E: EInvalidOp do "
                  "Output.Add(E.Message); end;"),
            "Invalid floating point operation");
}

}  // namespace
