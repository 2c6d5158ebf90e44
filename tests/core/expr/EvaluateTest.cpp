// Values of the expression evaluator. Every expected value is worked out by hand from the
// rules of evaluation (the working is in the comments); error codes are the evaluator's.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ExprCase.h"
#include "core/expr/Evaluate.h"
#include "core/expr/ExprCorrector.h"
#include "core/text/NumberFormat.h"
#include "fakes/RecordingUserMessages.h"

namespace {

using exprtest::E;
using exprtest::ExprCase;
using exprtest::V;

// Used by the PI cases of the table.
const double kPi = std::numbers::pi;

// Every case the evaluator has always documented, the mended faults, and the error code of
// each bad input. The expected values are worked by hand (the working follows each case).
const ExprCase kCases[] = {
    // ---- Documented values ----
    V("2 x 3", 6, "x multiplies"),
    V("3NO2.5", 7.5, "NO is a count: 3 * 2.5"),
    V("2no 47", 94, "two members of 47 side by side"),
    V("\xC2\xBD", 0.5, "one half"),
    V("1\xC2\xBC", 1.25, "1 and a quarter: 1.25"),
    V("10-4", 6, "10 + -4"),
    V("2*-3", -6, "sign after an operator"),
    V("-3^2", 9, "the sign belongs to the number: (-3)^2"),
    V("12/2*3", 2, "* above /: 12/(2*3)"),
    V("2+3*4", 14, "2 + 12"),
    V("(2+3)*4", 20, "5 * 4"),
    V("[2+3]*2", 10, "square brackets are brackets"),
    V("2^3^2", 64, "left to right: 8^2"),
    V("SIN(30)", 0.5, "sin 30 degrees"),
    V("ARCTAN(1)", 45, "atan 1 = 45 degrees"),
    V("ARCSIN(0.5)", 30, "asin 0.5 = 30 degrees"),
    V("ARCCOS(0.5)", 60, "acos 0.5 = 60 degrees"),
    V("TAN(45)", 1, "tan 45 degrees"),
    V("SQRT(16)+1", 5, "4 + 1"),
    V("\xC2\xAC" "9", 3, "the root sign"),
    V("IF 2>1 THEN 5 ELSE 7", 5, "condition holds"),
    V("IF 2<1 THEN 5 ELSE 7", 7, "condition fails"),
    V("IF 1<0 THEN 5", 0, "failed condition without ELSE"),
    V("IF 5>3 THEN 2+3 ELSE 1", 5, "+ binds inside THEN"),
    V("3>=3", 1, "greater or equal"),
    V("3<=2", 0, "less or equal"),
    V("3<>2", 1, "not equal"),
    V("3=3", 1, "equal"),
    V("2&3", 1, "both non-zero"),
    V("2&0", 0, "one zero"),
    V("0|5", 5, "ELSE alone takes b for a zero a"),
    V("3|5", 3, "ELSE alone keeps a non-zero a"),
    V("0/0", 0, "zero divided by anything is 0"),
    V("*3", 3, "leading * dropped"),
    V("+3", 3, "leading + dropped"),
    V("/3", 0, "leading / gets 0 in front: 0/3"),
    V("PI", kPi, "pi"),
    V("2PI", 2 * kPi, "2 * pi"),
    V("-PI", -kPi, "minus pi"),
    V("3.0 m.", 3, "unit m. removed"),
    V("72mm", 72, "stray letters after a number dropped"),
    V("3 x 4 M2", 12, "unit M2 removed"),
    V("  12  ", 12, "plain number with blanks"),
    V("5.", 5, "plain number with a trailing point"),
    V("-5", -5, "plain negative number"),
    V(".5", 0.5, "plain number without a leading 0"),
    V("-.5", -0.5, "negative number without a leading 0"),
    V("1.5*-.5", -0.75, "1.5 * -0.5"),
    V("1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1", 21, "20 operators are allowed"),
    V("?", 0, "a lone marker: nothing left"),
    V("? 0", 0, "marked position 0"),
    V("?5", 5, "marked position: the value after the marker"),
    V("???", 0, "a limit marked after correction"),
    V("", 0, "empty text"),
    V("   ", 0, "blanks only"),
    V("N/A", 0, "not applicable"),
    // ---- Mended faults ----
    // A minus before a function negates the function's value.
    V("10-SQRT(16)", 6, "10 - 4"),
    V("-SIN(30)", -0.5, "-(0.5)"),
    V("3-SIN(30)", 2.5, "3 - 0.5"),
    V("2*SIN(30)", 1, "2 * 0.5"),
    V("4/SIN(30)", 8, "4 / 0.5"),
    // A minus before a bracket negates the whole group.
    V("5-(2+1)", 2, "5 - 3"),
    V("-(2+3)", -5, "-(5)"),
    V("(4)-(1+2)", 1, "4 - 3"),
    V("2^-(1+1)", 0.25, "2^-2"),
    V("5-(2+1)*3", -4, "5 - 3*3"),
    V("5-(-3)", 8, "5 + 3"),
    V("-(SIN(30))", -0.5, "sign before a bracket holding a function"),
    V("2*-(3)", -6, "sign before a bracket after an operator"),
    // A sign after an operator or an opening bracket.
    V("3*(-2)", -6, "3 * -2"),
    V("(-2)", -2, "-2"),
    V("(-2)*3", -6, "-2 * 3"),
    V("2^-1", 0.5, "1/2"),
    V("3*(+2)", 6, "plus sign after a bracket"),
    // Exponents.
    V("1E-3", 0.001, "10^-3"),
    V("2.5E3", 2500, "2.5 * 1000"),
    V("2E+3", 2000, "2 * 1000"),
    V("1e3", 1000, "lower case e"),
    V("1E-3*2", 0.002, "exponent number in an expression"),
    V("5-1E-3", 4.999, "5 - 0.001"),
    V("0E999", 0, "zero stays zero whatever its exponent"),
    // THEN 0 is a value.
    V("IF 2>1 THEN 0 ELSE 7", 0, "condition holds, value 0"),
    V("IF 2<1 THEN 0 ELSE 7", 7, "condition fails"),
    V("(IF 2>1 THEN 0 ELSE 7)+1", 1, "IF inside brackets: 0 + 1"),
    V("2*(IF 1>2 THEN 3 ELSE 4)", 8, "IF inside brackets: 2 * 4"),
    // Words holding an O are the evaluator's own.
    V("COS(60)", 0.5, "cos 60 degrees"),
    V("3 no. 2", 6, "NO. is a count"),
    V("ARCCOS(0)", 90, "acos 0 = 90 degrees"),
    V("2 loads", 2, "a lower-case word is dropped with its letters"),
    // A subtraction takes the whole power: a - b^c is a - (b^c). (A leading sign still
    // belongs to its number: -3^2 is 9, above.)
    V("10-2^2", 6, "10 - 4"),
    // ---- Error codes ----
    E(">3", evStartsWithOperator, "starts with >"),
    E("3+", evEndsWithOperator, "ends with +"),
    E("(2+)", evEndsWithOperator, "group ends with +"),
    E("5/0", evDivisionByZero, "5 / 0"),
    E("0^-1", evDivisionByZero, "0 to a negative power"),
    E("1.2.3", evMultipleDecimals, "two points in one number"),
    E("3*/2", evConsecutiveOperators, "* then /"),
    E("2+3)", evMissingOpen, "one ) too many"),
    E("(2+3", evMissingClose, "( not closed"),
    E("1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1", evMissingClose, "21 operators"),
    E("1E200*1E200", evOverflow, "1E400 is beyond a double"),
    E("10^400", evOverflow, "power beyond a double"),
    E("1E999", evOverflow, "number beyond a double"),
    E("SQRT(-4)", evNegativeRoot, "root of -4"),
    E("TAN(90)", evOutOfRange, "tan 90"),
    E("ARCSIN(2)", evOutOfRange, "asin 2"),
    E("ARCCOS(-1.5)", evOutOfRange, "acos -1.5"),
    E("(-8)^0.5", evOutOfRange, "negative base, fractional power"),
    E("1O", evLetterO, "letter O for a zero"),
    E("O.5", evLetterO, "letter O before the point"),
    E("2O3", evLetterO, "letter O between digits"),
    E("1o", evLetterO, "lower-case letter o for a zero"),
    E("o.5", evLetterO, "lower-case letter o before the point"),
    E("1OM", evLetterO, "10 m typed with a letter O"),
    E("5OKN", evLetterO, "50 kN typed with a letter O"),
    E("1om", evLetterO, "lower-case o right after a digit"),
    E("2 LOADS", evLetterO, "an upper-case O outside NO and COS"),
    E("2k3", evInvalidChar, "letter between digits"),
    E("15?", evInvalidChar, "a load marked bad by CheckLoadExpression"),
    E("5/2 ?", evInvalidChar, "a default position marked for correction"),
    E("1?5", evInvalidChar, "question mark inside"),
    E("1,5", evInvalidChar, "a comma between digits is no decimal point here"),
    E("2(3)", evInvalidChar, "a number straight before a bracket"),
    E("(2)3", evInvalidChar, "a number straight after a bracket"),
    E("PI2", evInvalidChar, "a digit straight after pi"),
    E("?#5R1", evInvalidChar, "a marked brought-forward reference"),
};

// Every case of kCases runs with the point as the decimal separator and the comma as the thousands
// separator.
class EvaluateCase : public ::testing::TestWithParam<ExprCase> {
 protected:
  ScopedNumberFormat format_{'.', ','};
};

// On success the value must be within a relative 1e-12 of the worked value. On an error the value
// must be 0, and the message must equal EvalErrorMessage built from the code and the detail the
// evaluator reported. This ties every message to the shared table.
TEST_P(EvaluateCase, GivesTheWorkedValueOrItsErrorCode) {
  const ExprCase& c = GetParam();
  const TEvalOutcome r = TryEvaluate(c.text);
  EXPECT_EQ(r.code, c.code) << c.text << " -- " << c.why << " (" << r.message << ")";
  if (c.code == evNone) {
    EXPECT_NEAR(r.value, c.value, 1e-12 * std::max(1.0, std::fabs(c.value))) << c.text << " -- " << c.why;
  } else {
    EXPECT_EQ(r.value, 0);
    EXPECT_EQ(r.message, EvalErrorMessage(c.code, r.detail));
  }
}

// Each entry of kCases becomes its own test, named Table/EvaluateCase/N.
INSTANTIATE_TEST_SUITE_P(Table, EvaluateCase, ::testing::ValuesIn(kCases));

TEST(EvaluateDetail, NamesTheOffendingPart) {
  ScopedNumberFormat format('.', ',');
  EXPECT_EQ(TryEvaluate("2k3").message, "Invalid character found (2K<B>3</B>)");
  EXPECT_EQ(TryEvaluate("15?").message, "Invalid character found (15<B>?</B>)");
  EXPECT_EQ(TryEvaluate("1.2.3").message, "Multiple decimal points found (1.2)");
  EXPECT_EQ(TryEvaluate("3*/2").message, "Consecutive operators not permitted (*/)");
  // A prepared >= shows as the character the dialog has always shown for it.
  EXPECT_EQ(TryEvaluate("3>=*2").message, "Consecutive operators not permitted (\xC3\x99*)");
}

TEST(EvaluateMessages, EveryCodeHasItsText) {
  // Indexed by error code 0 to 12. The "(d)" shows where the detail goes; only codes 3, 4 and 12
  // carry one.
  const std::vector<std::string> expected = {
      "Expression cannot start with an operator",
      "Expression cannot end with an operator",
      "Division by zero",
      "Multiple decimal points found (d)",
      "Consecutive operators not permitted (d)",
      "Expression too complex",
      "Missing '(' in expression",
      "Missing ')' in expression",
      "Overflow",
      "Square root of negative number not valid",
      "Out of range error",
      "Expression cannot contain upper case 'O'",
      "Invalid character found (d)",
  };
  for (int code = 0; code <= 12; ++code) EXPECT_EQ(EvalErrorMessage(code, "d"), expected[code]) << code;
  // Codes outside 0 to 12, above or below, give "Unknown error " with a trailing blank and no
  // detail.
  EXPECT_EQ(EvalErrorMessage(13, "d"), "Unknown error ");
  EXPECT_EQ(EvalErrorMessage(-3, "d"), "Unknown error ");
}

TEST(EvaluateEmpty, EmptyBlankAndNAGiveZeroWithoutAnyMessage) {
  RecordingUserMessages messages;
  // t is a copy that can be changed, because Evaluate takes a std::string& that it may rewrite.
  for (std::string t : {"", "   ", "N/A"}) {
    TEvalOutcome out;
    EXPECT_EQ(Evaluate(t, 20, &out), 0) << '"' << t << '"';
    EXPECT_TRUE(out.Ok());
  }
  // No message box at all, for any of the three texts.
  EXPECT_EQ(messages.BoxCount(), 0u);
}

TEST(EvaluateBadNumber, PlainMessageAndZero) {
  ScopedNumberFormat format('.', ',');
  RecordingUserMessages messages;
  std::string t = "1 2";  // digits and a blank: not an expression, not a number either
  TEvalOutcome out;
  EXPECT_EQ(Evaluate(t, 20, &out), 0);
  // "1 2" fails as evBadNumber. The plain dialog quotes the text between > and <, and the text
  // itself is left unchanged.
  EXPECT_EQ(out.code, evBadNumber);
  ASSERT_EQ(messages.Dialogs().size(), 1u);
  EXPECT_EQ(messages.Dialogs()[0].message, "Bad expression >1 2<");
  EXPECT_EQ(t, "1 2");
}

// A text holding no number (an operator, a sign or a decimal point alone, or only letters)
// is no value: it gets the plain message, as "1 2" does, never 0 as if 0 had been written.
// The same characters around a number still read, and a marker alone is an empty text.
TEST(EvaluateBadNumber, ATextHoldingNoNumberIsNoValue) {
  ScopedNumberFormat format('.', ',');
  // A recorder is created inside the loop, so each text must raise exactly one dialog of its own.
  for (const char* t : {"+", "*", "x", "X", "+.", ".", "-.", "2+.", "3*.", " + ", "x ", "mm", "?+", "? x"}) {
    // Adds the quoted text to every failure reported in this pass of the loop.
    SCOPED_TRACE(std::string("\"") + t + "\"");
    RecordingUserMessages messages;
    std::string text = t;
    TEvalOutcome out;
    EXPECT_EQ(Evaluate(text, 20, &out), 0);
    EXPECT_EQ(out.code, evBadNumber) << out.message;
    ASSERT_EQ(messages.Dialogs().size(), 1u);
    EXPECT_EQ(messages.Dialogs()[0].message, std::string("Bad expression >") + t + "<");
    EXPECT_EQ(text, t);
  }
  struct TRead {
    const char* text;
    double value;  // worked by hand
  };
  for (const TRead& r : std::vector<TRead>{
           {"+3", 3}, {"x3", 3}, {"+.5", 0.5}, {"2+.5", 2.5}, {"2 loads", 2}, {"?", 0}, {"? ", 0}, {"?3", 3}}) {
    const TEvalOutcome out = TryEvaluate(r.text);
    EXPECT_TRUE(out.Ok()) << r.text << ": " << out.message;
    EXPECT_DOUBLE_EQ(out.value, r.value) << r.text;
  }
}

TEST(EvaluateLocale, CommaSeparatorReadsCommaAndPoint) {
  // With the comma as the decimal separator, the point is also read as a decimal point. So "1,2,3"
  // is two decimal points, not a thousands grouping.
  ScopedNumberFormat format(',', '.');
  EXPECT_DOUBLE_EQ(TryEvaluate("1,5").value, 1.5);
  EXPECT_DOUBLE_EQ(TryEvaluate("1.5").value, 1.5);
  EXPECT_DOUBLE_EQ(TryEvaluate("2 x 1,5").value, 3.0);
  EXPECT_DOUBLE_EQ(TryEvaluate("1\xC2\xBD").value, 1.5);  // 1 and a half
  EXPECT_DOUBLE_EQ(TryEvaluate("2,5E3").value, 2500.0);
  EXPECT_EQ(TryEvaluate("1,2,3").code, evMultipleDecimals);
}

TEST(ExprHelpers, IsNumber) {
  // IsNumber accepts a lone "-". It refuses the empty text, a leading blank, two signs, two points
  // and a letter.
  EXPECT_FALSE(IsNumber(""));
  EXPECT_TRUE(IsNumber("-"));
  EXPECT_TRUE(IsNumber("12"));
  EXPECT_TRUE(IsNumber("-1.5"));
  EXPECT_FALSE(IsNumber("1.2.3"));
  EXPECT_FALSE(IsNumber("1a"));
  EXPECT_FALSE(IsNumber(" 1"));
  EXPECT_FALSE(IsNumber("--1"));
}

TEST(ExprHelpers, IsExpression) {
  ScopedNumberFormat format('.', ',');
  EXPECT_FALSE(IsExpression(""));
  EXPECT_FALSE(IsExpression("-"));
  EXPECT_FALSE(IsExpression("12"));
  EXPECT_FALSE(IsExpression("-12.5"));
  // "1 2" is neither a number nor an expression; "1.2.3" and "--1" count as expressions.
  EXPECT_FALSE(IsExpression("1 2"));
  EXPECT_TRUE(IsExpression("1.2.3"));
  EXPECT_TRUE(IsExpression("2*3"));
  EXPECT_TRUE(IsExpression("1,5"));
  EXPECT_TRUE(IsExpression("--1"));
  // This second format replaces the first for the rest of the test. Under it "1,5" is a plain
  // number and "1.5" is an expression.
  ScopedNumberFormat comma(',', '.');
  EXPECT_FALSE(IsExpression("1,5"));
  EXPECT_TRUE(IsExpression("1.5"));
}

TEST(ExprHelpers, ExprLabel) {
  ScopedNumberFormat format('.', ',');
  // The text is trimmed and " = " appended. Plain numbers, references such as "#3R1" and blank
  // texts give an empty label.
  EXPECT_EQ(ExprLabel("  2*3 "), "2*3 = ");
  EXPECT_EQ(ExprLabel("12.5"), "");
  EXPECT_EQ(ExprLabel("#3R1"), "");
  EXPECT_EQ(ExprLabel("   "), "");
  EXPECT_EQ(ExprLabel("L/360"), "L/360 = ");
}

TEST(ExprHelpers, IsWholeNumber) {
  // The float overload: 2.0f and -3.0f are whole, 2.5f is not.
  EXPECT_TRUE(IsWholeNumber(2.0f));
  EXPECT_TRUE(IsWholeNumber(-3.0f));
  EXPECT_FALSE(IsWholeNumber(2.5f));
}

TEST(ExprHelpers, ExprErrorFlags) {
  ScopedNumberFormat format('.', ',');
  EXPECT_EQ(ExprErrorFlags(""), 0);
  // Each flag tested equals 1 shifted left by the matching code of the message table: end with an
  // operator (1) gives 2, multiple decimals (3) gives 8, missing '(' (6) gives 64, and missing ')'
  // (7) gives 128.
  EXPECT_EQ(ExprErrorFlags("2+3"), 0);
  EXPECT_EQ(ExprErrorFlags("1.2.3"), 8);
  EXPECT_EQ(ExprErrorFlags("3+"), 2);
  EXPECT_EQ(ExprErrorFlags("2)"), 64);
  EXPECT_EQ(ExprErrorFlags("(2"), 128);
  // The flags combine by OR: 8 | 2 | 128 = 138 for a text with all three faults.
  EXPECT_EQ(ExprErrorFlags("((1.2.3+"), 8 | 2 | 128);
}

TEST(ExprHelpers, PrepareAndStrip) {
  ScopedNumberFormat format('.', ',');
  // Takes its own copy, prepares it in place and returns it, so each call starts from a fresh
  // text.
  auto prepared = [](std::string s) {
    PrepareExpression(s);
    return s;
  };
  EXPECT_EQ(prepared("2 x 3"), "2*3");
  // IF, THEN and ELSE become single characters: "1i" in front of the condition, ":" for THEN and
  // "|" for ELSE.
  EXPECT_EQ(prepared("IF 2>1 THEN 5 ELSE 7"), "1i2>1:5|7");
  // A subtraction becomes the addition of a negative, and two minus signs cancel: "--5" becomes
  // "5".
  EXPECT_EQ(prepared("10-4"), "10+-4");
  EXPECT_EQ(prepared("3*(-2)"), "3*(-2)");
  // The exponent letter is lowered to e, which StripExpression then keeps when it drops letters.
  EXPECT_EQ(prepared("1E-3"), "1e-3");
  EXPECT_EQ(prepared("3 NO 2"), "3*2");
  EXPECT_EQ(prepared("--5"), "5");
  EXPECT_EQ(prepared("2 ITEM"), "2*1");  // two items: 2 * 1, not the digits 21
  EXPECT_EQ(StripExpression("72MM"), "72");
  EXPECT_EQ(StripExpression("1e-3"), "1e-3");
  // An e with no digits after it is dropped along with the letters, so "2eM" leaves "2".
  EXPECT_EQ(StripExpression("2eM"), "2");
  std::string e = "2.5E3";
  LowerCaseExponent(e);
  EXPECT_EQ(e, "2.5e3");
  e = "E3";
  LowerCaseExponent(e);
  // "E3" has no number before the E, so it is left as it is.
  EXPECT_EQ(e, "E3");
}

}  // namespace
