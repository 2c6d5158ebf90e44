// String and conversion routines with the runtime library's rules: strings counted from 1,
// out-of-range indexes tolerated as Copy, Delete and Insert tolerate them, conversion
// errors as catchable EConvertError exceptions.
#include <gtest/gtest.h>

#include "LibRunner.h"
#include "platform/pascal/lib/PasConvert.h"

namespace {

using pastest::ScriptCase;

// Each row of the table below is a script and the exact output it must give.
class StringRoutines : public ::testing::TestWithParam<ScriptCase> {};

// A fresh runner per row keeps variables and output from one row out of the next, and the script
// is printed on failure to name the row.
TEST_P(StringRoutines, GiveTheRuntimeLibraryResult) {
  pastest::LibRunner run;
  EXPECT_EQ(run.Run(GetParam().script), GetParam().expected) << GetParam().script;
}

// Traces for the unmarked rows: StrToInt takes a leading blank and a $ or 0x hex prefix but not a
// trailing blank, and 2147483648 is one past the 32-bit range. IntToHex treats the digit count as
// a minimum and shows -1 as eight F digits. Low and High of a string give 1 and its length, and
// Low(5) gives the smallest Integer. Inc and Dec take 5 to 6, 16, then 14, and Inc(c) moves 'a' to
// 'b'.
INSTANTIATE_TEST_SUITE_P(
    Table, StringRoutines,
    ::testing::Values(
        // Copy: from 1; an index below 1 counts as 1; past the end or a count below 1: ''.
        ScriptCase{"WriteLn(Copy('Beam B1', 6, 2))", "B1"},
        ScriptCase{"WriteLn(Copy('Beam', 0, 2), '|', Copy('Beam', -5, 1))", "Be|B"},
        ScriptCase{"WriteLn('[', Copy('Beam', 5, 1), Copy('Beam', 2, 0), Copy('Beam', 2, -1), ']')", "[]"},
        ScriptCase{"WriteLn(Copy('Beam', 3, 100), Copy('Beam', 2))", "ameam"},
        // Delete on a var parameter; nothing for an index outside 1..Length.
        ScriptCase{"var s: string; s := 'ABCDEF'; Delete(s, 2, 3); WriteLn(s)", "AEF"},
        ScriptCase{"var s: string; s := 'ABC'; Delete(s, 0, 2); Delete(s, 4, 1); WriteLn(s)", "ABC"},
        ScriptCase{"var s: string; s := 'ABC'; Delete(s, 2, 99); WriteLn(s)", "A"},
        // Insert: before Index; below 1 at the start, past the end appended.
        ScriptCase{"var s: string; s := 'AD'; Insert('BC', s, 2); WriteLn(s)", "ABCD"},
        ScriptCase{"var s: string; s := 'AB'; Insert('x', s, -3); Insert('y', s, 99); WriteLn(s)", "xABy"},
        // Pos: from 1, 0 when absent or the searched text is empty; an optional start.
        ScriptCase{"WriteLn(Pos('m', 'Beam'), ' ', Pos('x', 'Beam'), ' ', Pos('', 'Beam'))", "4 0 0"},
        ScriptCase{"WriteLn(Pos('a', 'banana', 3), ' ', Pos('a', 'banana', 7))", "4 0"},
        ScriptCase{"WriteLn(Length('Span'), Length(''))", "40"},
        // Case changes touch only the letters A..Z and a..z.
        ScriptCase{"WriteLn(UpperCase('Mx 1a-z'), ' ', LowerCase('KN/M2'))", "MX 1A-Z kn/m2"},
        // Trim removes blanks and control characters.
        ScriptCase{"WriteLn('[', Trim(#9 + '  a b ' + #13), ']', '[', TrimLeft('  a '), ']', '[', TrimRight('  a '), ']')",
                   "[a b][a ][  a]"},
        ScriptCase{"WriteLn(StrToInt(' -42') + 1, ' ', StrToInt('$FF'), ' ', StrToInt('0x10'))", "-41 255 16"},
        ScriptCase{"WriteLn(StrToIntDef('12a', -1), ' ', StrToIntDef('7', -1))", "-1 7"},
        ScriptCase{"try StrToInt('12 ') except on E: EConvertError do WriteLn(E.Message) end",
                   "'12 ' is not a valid integer value"},
        ScriptCase{"try StrToInt('2147483648') except on E: EConvertError do WriteLn(E.Message) end",
                   "'2147483648' is not a valid integer value"},
        ScriptCase{"WriteLn(IntToStr(StrToInt('-2147483648')))", "-2147483648"},
        ScriptCase{"WriteLn(StrToFloat(' 2.5 ') * 2, ' ', StrToFloat('-1E3'))", "5 -1000"},
        ScriptCase{"try StrToFloat('1,5') except on E: EConvertError do WriteLn(E.Message) end",
                   "'1,5' is not a valid floating point value"},
        ScriptCase{"WriteLn(IntToHex(255, 4), ' ', IntToHex(-1, 2), ' ', IntToHex(4096, 1))",
                   "00FF FFFFFFFF 1000"},
        ScriptCase{"WriteLn(Odd(3), Odd(-4), ' ', Ord('A'), Chr(66))", "TRUEFALSE 65B"},
        ScriptCase{"var s: string; s := 'abc'; WriteLn(Low(s), High(s), ' ', Low(5), ' ', High(True))",
                   "13 -2147483648 TRUE"},
        ScriptCase{"var i: Integer; c: Char; i := 5; Inc(i); Inc(i, 10); Dec(i, 2); c := 'a'; Inc(c); WriteLn(i, c)",
                   "14b"}));

// With the hook giving ',', '1,25' times 4 is 5, and a dot is no longer accepted. Left uncaught,
// the EConvertError stops the script at the call's position.
TEST(StringRoutines, StrToFloatReadsTheSeparatorTheHostGives) {
  pas::LibraryOptions o;
  o.hooks.decimalSeparator = [] { return ','; };
  pastest::LibRunner run(o);
  EXPECT_EQ(run.Run("WriteLn(StrToFloat('1,25') * 4)"), "5");
  EXPECT_EQ(run.Run("WriteLn(StrToFloat('1.25'))"),
            "ERROR: '1.25' is not a valid floating point value at position 1,9");
}

// Each of these stops the script with a message and a position: a type mismatch, a literal where a
// var parameter is needed, and a missing argument list.
TEST(StringRoutines, WrongArgumentsStopTheScript) {
  pastest::LibRunner run;
  EXPECT_EQ(run.Run("WriteLn(Copy(5, 1, 1))"),
            "ERROR: Incompatible types: 'String' and 'Integer' at position 1,9");
  EXPECT_EQ(run.Run("Delete('abc', 1, 1)"), "ERROR: Variable required at position 1,1");
  EXPECT_EQ(run.Run("WriteLn(UpperCase)"), "ERROR: Not enough actual parameters at position 1,9");
}

// One row: the text, whether it must convert, and the value it must give if so.
struct IntCase {
  const char* text;
  bool ok;
  long long value;
};

// The rows set these rules: blanks may lead but not trail, and a sign may come before $. $ or x
// marks hex, which may use all 32 bits, so $FFFFFFFF wraps to -1 while $100000000 fails. Decimal
// values must fit a signed 32-bit Integer. An empty, blank, sign-only or fractional text fails.
TEST(Conversions, TextToIntegerFollowsVal) {
  const IntCase cases[] = {
      {"0", true, 0},          {"  17", true, 17},       {"+5", true, 5},
      {"-0", true, 0},         {"$7FFFFFFF", true, 2147483647},
      {"$FFFFFFFF", true, -1}, {"x1f", true, 31},        {"-$10", true, -16},
      {"", false, 0},          {" ", false, 0},          {"-", false, 0},
      {"1 ", false, 0},        {"1.0", false, 0},        {"$", false, 0},
      {"$100000000", false, 0}, {"-2147483649", false, 0},
  };
  for (const IntCase& c : cases) {
    const auto v = pas::lib::TextToInteger(c.text);
    EXPECT_EQ(v.has_value(), c.ok) << c.text;
    // The value is compared only when both the row and the result say the text converted; a wrong
    // success flag is already reported on the line above.
    if (v && c.ok) {
      EXPECT_EQ(*v, c.value) << c.text;
    }
  }
}

// Blanks may surround the number, and one side of the separator may be empty, but not both. An
// exponent needs digits, and an out-of-range result fails. Only the given separator counts, so
// grouping with ',' fails under '.'.
TEST(Conversions, TextToFloatAcceptsOnlyTheGivenSeparator) {
  EXPECT_EQ(pas::lib::TextToFloat("3.25", '.'), 3.25);
  EXPECT_EQ(pas::lib::TextToFloat(" -.5 ", '.'), -0.5);
  EXPECT_EQ(pas::lib::TextToFloat("5.", '.'), 5.0);
  EXPECT_EQ(pas::lib::TextToFloat("2e3", '.'), 2000.0);
  EXPECT_EQ(pas::lib::TextToFloat("3,25", ','), 3.25);
  EXPECT_FALSE(pas::lib::TextToFloat("3,25", '.'));
  EXPECT_FALSE(pas::lib::TextToFloat("1,000.5", '.'));
  EXPECT_FALSE(pas::lib::TextToFloat(".", '.'));
  EXPECT_FALSE(pas::lib::TextToFloat("1e", '.'));
  EXPECT_FALSE(pas::lib::TextToFloat("1e999", '.'));
  EXPECT_FALSE(pas::lib::TextToFloat("", '.'));
}

}  // namespace
