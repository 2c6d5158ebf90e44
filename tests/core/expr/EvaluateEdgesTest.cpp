// Independent checks of the expression evaluator: typical engineering inputs, every
// operator and function, signs in every position, brackets, IF/THEN/ELSE, the user's
// decimal separator, and texts meant to break it. Every expected value is worked out by
// hand (the working follows each case); a text that cannot mean one number must end in an
// error code, never in a quiet wrong value.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <numbers>
#include <optional>
#include <random>
#include <ostream>
#include <string>
#include <vector>

#include "ExprCase.h"
#include "DotNumber.h"
#include "core/expr/Evaluate.h"
#include "core/expr/ExprCorrector.h"
#include "core/text/NumberFormat.h"
#include "fakes/RecordingUserMessages.h"

namespace {

using EdgeCase = exprtest::ExprCase;
using exprtest::E;
using exprtest::V;

// Used to work out the expected values of the PI and power cases.
const double kPi = std::numbers::pi;
// The double nearest the square root of 2, the expected value of both SQRT(2) and 2^0.5.
const double kRoot2 = 1.4142135623730951;  // sqrt 2

// Runs one table case. The value must be finite whatever the outcome, and the code must match. A
// success must lie within a relative 1e-12 of the worked value; an error must leave the value
// exactly 0.
void Check(const EdgeCase& c) {
  const TEvalOutcome r = TryEvaluate(c.text);
  EXPECT_TRUE(std::isfinite(r.value)) << c.text;
  EXPECT_EQ(r.code, c.code) << '"' << c.text << "\" -- " << c.why << " (" << r.message
                            << ", value " << r.value << ")";
  // The tolerance is absolute below magnitude 1. For 0.3 it is 1e-12, so 0.1+0.2
  // (0.30000000000000004 in doubles) passes. For 1.2345678901234568e29 it is about 1.23e17.
  if (c.code == evNone)
    EXPECT_NEAR(r.value, c.value, 1e-12 * std::max(1.0, std::fabs(c.value)))
        << '"' << c.text << "\" -- " << c.why;
  else
    EXPECT_EQ(r.value, 0) << c.text;
}

// ---------------------------------------------------------------------------------------
// Point as the decimal separator, comma as the thousands separator.
const EdgeCase kPointCases[] = {
    // Engineering inputs.
    V("2.5 x 4.8/2", 6, "2.5*4.8 = 12, 12/2 = 6"),
    V("0.5*9.81", 4.905, "0.5*9.81"),
    V("1.2*(3+4)", 8.4, "1.2*7"),
    V("SQRT(2)", kRoot2, "root 2"),
    V("PI*0.3^2/4", 0.070685834705770348, "0.09*pi = 0.2827433, /4 = 0.0706858"),
    V("12.5 + 3 x 0.75", 14.75, "12.5 + 2.25"),
    V("1.35*4.2+1.5*3.1", 10.32, "5.67 + 4.65"),
    V("(2+3)*(4-1)", 15, "5*3"),
    V("((2+3)*2)^2", 100, "10^2"),
    V("[1.5+0.5]*[2+2]", 8, "2*4"),
    V("6.0 m", 6, "unit after the number"),
    V("5 kN + 2.5 kN", 7.5, "units dropped: 5 + 2.5"),
    V("3 NO 2.4", 7.2, "three of 2.4"),
    V("2 no. 1.5", 3, "two of 1.5"),
    V("0.1+0.2", 0.3, "0.1 + 0.2"),
    V("0.1234567890123456789", 0.12345678901234568, "a long fraction"),
    V("123456789012345678901234567890", 1.2345678901234568e29, "a long whole number"),
    V("2.5E-2*4", 0.1, "0.025*4"),
    V("1E3/4", 250, "1000/4"),
    V("1.5E+2", 150, "1.5*100"),
    V("1E-3-2", -1.999, "0.001 - 2"),
    // Signs in every position.
    V("-2*3", -6, "(-2)*3"),
    V("-2*-3", 6, "(-2)*(-3)"),
    V("10-4-3", 3, "(10-4)-3"),
    V("10-(4-3)", 9, "10 - 1"),
    V("-(-2)", 2, "minus minus two"),
    V("--5", 5, "two minus signs"),
    V("2--3", 5, "2 - (-3)"),
    V("-(2)*3", -6, "(-2)*3"),
    V("3*-(2+1)", -9, "3*(-3)"),
    V("(1-(2+3))*2", -8, "(1-5)*2"),
    V("-.5*4", -2, "-0.5*4"),
    V("4^-0.5", 0.5, "1/sqrt 4"),
    V("2^(1+1)", 4, "2^2"),
    V("2^0.5", kRoot2, "root 2"),
    V("(-8)^3", -512, "negative base, whole power"),
    V("0^0", 1, "the power convention 0^0 = 1"),
    V("3 < -2", 0, "3 < -2 is false"),
    V("-2<-1", 1, "-2 < -1"),
    V("3>=-2", 1, "3 >= -2"),
    // Subtraction of a power: a - b^c is a - (b^c).
    V("10-2^2", 6, "10 - 4"),
    V("1-0.5^2", 0.75, "1 - 0.25"),
    V("2-3^2", -7, "2 - 9"),
    V("10-2^3", 2, "10 - 8"),
    V("10-2^0.5", 10 - kRoot2, "10 - 1.41421356"),
    V("5-(2+1)^2", -4, "5 - 9"),
    V("5+-3^2", -4, "5 + -(9)"),
    V("10-PI^2", 10 - kPi * kPi, "10 - 9.8696"),
    V("10-2*3", 4, "10 - 6"),
    V("10-6/2", 7, "10 - 3"),
    // Functions.
    V("COS(0)", 1, "cos 0"),
    V("COS(60)", 0.5, "cos 60 degrees"),
    V("1-COS(60)", 0.5, "1 - 0.5"),
    V("TAN(45)*2", 2, "1*2"),
    V("ARCTAN(1)*4", 180, "45*4"),
    V("SIN(90)-1", 0, "1 - 1"),
    V("SIN(30+60)", 1, "sin 90"),
    V("2*COS(60)^2", 0.5, "2 * 0.25"),
    V("10-SQRT(16)^2", -6, "10 - 16"),
    V("2/SQRT(4)", 1, "2/2"),
    V("SQRT(4)-SQRT(4)", 0, "2 - 2"),
    V("2^-SIN(30)", 0.70710678118654757, "2^-0.5"),
    V("ARCSIN(1)", 90, "asin 1"),
    V("ARCCOS(1)", 0, "acos 1"),
    V("ARCTAN(-1)", -45, "atan -1"),
    V("-ARCTAN(1)", -45, "minus 45"),
    // Comparisons and IF/THEN/ELSE.
    V("5 > 3", 1, "true"),
    V("5<3", 0, "false"),
    V("3=3.0", 1, "equal"),
    V("2+3>4", 1, "5 > 4"),
    V("IF 3>2 THEN 10 ELSE 20", 10, "holds"),
    V("IF 3<2 THEN 10 ELSE 20", 20, "fails"),
    V("IF 3>=3 THEN 1.5 ELSE 2.5", 1.5, "3 >= 3 holds"),
    V("IF 2<>2 THEN 1 ELSE 0", 0, "2 <> 2 fails, ELSE 0"),
    V("IF 5>3 & 2>1 THEN 7 ELSE 8", 7, "both hold"),
    V("IF 5>3 & 2>3 THEN 7 ELSE 8", 8, "one fails"),
    V("IF 2>1 THEN 0", 0, "holds, value 0"),
    V("IF 2>1 THEN -3 ELSE 7", -3, "holds, negative value"),
    V("IF 2>1 THEN 5-5 ELSE 7", 0, "holds, value 5-5 = 0"),
    V("IF 1>2 THEN 3 ELSE (IF 2>1 THEN 4 ELSE 5)", 4, "second condition holds"),
    V("IF 1>2 THEN 3 ELSE (IF 2>3 THEN 4 ELSE 5)", 5, "neither holds"),
    V("IF 2>1 THEN 0 ELSE 7 + 1", 0, "holds: 0 (ELSE gets 7+1)"),
    // The mended faults, checked again.
    V("10-SQRT(16)", 6, "10 - 4"),
    V("-SIN(30)", -0.5, "-(0.5)"),
    V("5-(2+1)", 2, "5 - 3"),
    V("-(2+3)", -5, "-(5)"),
    V("3*(-2)", -6, "3 * -2"),
    V("(-2)", -2, "-2"),
    V("2^-1", 0.5, "1/2"),
    V("1E-3", 0.001, "10^-3"),
    V("2.5E3", 2500, "2.5*1000"),
    V("3NO2.5", 7.5, "three of 2.5"),
    E("10^999", evOverflow, "not finite"),
    E("5?", evInvalidChar, "marked for correction"),
    // Documented precedence, kept.
    V("12/2*3", 2, "* above /"),
    V("2^3^2", 64, "left to right"),
    V("-3^2", 9, "the leading sign belongs to the number"),
    // The unit words are factors of one.
    V("ITEM", 1, "one item"),
    V("2 ITEM", 2, "2 * 1"),
    V("3 x 2 ITEMS", 6, "3 * 2 * 1"),
    V("5/ITEM", 5, "5 per item"),
    V("ITEM 2", 2, "1 * 2"),
    V("2 UNIT", 2, "2 * 1"),
    V("1<UNIT", 0, "1 < 1"),
    // Characters of the keyboard and the Windows code page.
    V("2\xC2\xBE", 2.75, "2 and three quarters"),
    V("\xC2\xBE", 0.75, "three quarters"),
    V("2 \xC2\xBD", 2.5, "2 and a half"),
    V("3 x \xC2\xBD", 1.5, "3 * 0.5"),
    V("SIN(30\xC2\xB0)", 0.5, "degree sign dropped"),
    V("12 m\xC2\xB2", 12, "square metres: a unit after a letter"),
    // Errors that ask for a correction.
    E("1/0", evDivisionByZero, "1/0"),
    E("5/(3-3)", evDivisionByZero, "5/0"),
    E("(-8)^(1/3)", evOutOfRange, "negative base, fractional power"),
    E("SQRT(-1)", evNegativeRoot, "root of -1"),
    E("1.000,5", evInvalidChar, "comma between digits"),
    E("1,000.5", evInvalidChar, "thousands comma"),
    E(",5", evInvalidChar, "a comma typed for the point"),
    E("1,", evInvalidChar, "a comma after the number"),
    E("(,5)", evInvalidChar, "a comma typed for the point inside brackets"),
    E("1E-1E1", evInvalidChar, "two exponents"),
    E("1E2E2", evInvalidChar, "two exponents"),
    E("2.5E3E-1", evInvalidChar, "two exponents"),
    E("0.3\xC2\xB2", evInvalidChar, "a superscript two after a number"),
    E("PI*0.3\xC2\xB2/4", evInvalidChar, "a superscript two after a number"),
    E("(2+1)\xC2\xB3", evInvalidChar, "a superscript three after a bracket"),
    E("5%", evInvalidChar, "per cent"),
    E("10 x 5 %", evInvalidChar, "per cent"),
    E("\xE2\x88\x92" "3", evInvalidChar, "a typographic minus sign"),
    E("(\xE2\x88\x92" "3)", evInvalidChar, "a typographic minus sign in brackets"),
    E("\xE2\x80\x93" "3", evInvalidChar, "an en dash"),
    E("5 \xE2\x80\x94 3", evInvalidChar, "an em dash"),
    E("2(3+4)", evInvalidChar, "no sign of multiplication"),
    E("IF 1>2 THEN 3 ELSE IF 2>1 THEN 4 ELSE 5", evConsecutiveOperators, "ELSE IF without brackets"),
    E("1O", evLetterO, "letter O for a zero"),
    E("O.5", evLetterO, "letter O for a zero"),
    E("2O3", evLetterO, "letter O for a zero"),
    E("5-", evEndsWithOperator, "ends with a minus"),
    E("2 x 3 NO", evEndsWithOperator, "NO with nothing after"),
    E("3=<2", evConsecutiveOperators, "=<"),
    E("2*--3", evConsecutiveOperators, "* then + (from --)"),
    E("((2)", evMissingClose, "unclosed"),
    E("(2))", evMissingOpen, "one ) too many"),
    E("()", evEndsWithOperator, "empty brackets"),
    E("1E400", evOverflow, "beyond a double"),
    E("1E308*10", evOverflow, "beyond a double"),
    E("TAN(270)", evOutOfRange, "cos 270 = 0"),
    E("ARCSIN(1.0001)", evOutOfRange, "beyond 1"),
    E("15?", evInvalidChar, "marked by CheckLoadExpression"),
    E("1E+-3", evInvalidChar, "an E that makes no exponent"),
    E("1.5E", evInvalidChar, "an exponent cut short"),
    E("2E*3", evInvalidChar, "an E that makes no exponent"),
    E("1 1/2", evInvalidChar, "one and a half typed with a blank: not 11/2"),
    E("2 3+1", evInvalidChar, "two numbers with a blank between: not 23+1"),
    E("1 000 x 2", evInvalidChar, "a blank as the thousands separator"),
    E("2 .5*2", evInvalidChar, "a number and a fraction with a blank between"),
    E("3 M. 2", evInvalidChar, "the unit M. removed would join 3 and 2 into 32"),
    E("3M.5", evInvalidChar, "the unit M. removed would join 3 and 5 into 35"),
    E("4 x M20", evInvalidChar, "a bolt name: removing M2 would leave 4*0"),
    E("2.5M24", evInvalidChar, "removing M2 would leave 2.54"),
    E("3 x 2M3.5", evInvalidChar, "removing M3 would leave 3*2.5"),
    E("5kN.5", evInvalidChar, "a fraction after a unit"),
    V("3 x 4 M2 + 1", 13, "square metres: 12 + 1"),
    V("2 M3", 2, "cubic metres"),
    V("3.0 M. x 2", 6, "metres: 3 * 2"),
    V("5 kN.", 5, "a point after the unit"),
    E("0.3 \xC2\xB2", evInvalidChar, "a superscript two after a blank"),
};

// Every case of kPointCases runs with the point as the decimal separator and the comma as the
// thousands separator. Because of this, "1,5" and ",5" are errors there.
class PointCase : public ::testing::TestWithParam<EdgeCase> {
 protected:
  ScopedNumberFormat format_{'.', ','};
};
TEST_P(PointCase, RightValueOrAnError) { Check(GetParam()); }
// Each entry becomes a test of its own, so a failing text is named alone and the others still run.
INSTANTIATE_TEST_SUITE_P(Edges, PointCase, ::testing::ValuesIn(kPointCases));

// ---------------------------------------------------------------------------------------
// Comma as the decimal separator, point as the thousands separator; "." is accepted as the
// decimal point as well.
const EdgeCase kCommaCases[] = {
    V("2,5*2", 5, "2.5*2"),
    V("2,5 x 4,8/2", 6, "12/2"),
    V("1,5", 1.5, "a plain number"),
    V("1.5", 1.5, "the point is read as the decimal point too"),
    V(",5", 0.5, "no leading zero"),
    V("-,5", -0.5, "negative, no leading zero"),
    V("1,5+,5", 2, "1.5 + 0.5"),
    V("\xC2\xBD", 0.5, "one half"),
    V("\xC2\xBC*4", 1, "a quarter times 4"),
    V("2\xC2\xBE", 2.75, "2 and three quarters"),
    V("1,5E3", 1500, "exponent"),
    V("1.5E3", 1500, "exponent with a point"),
    V("3 NO 2,5", 7.5, "three of 2.5"),
    V("PI*0,3^2/4", 0.070685834705770348, "pi*0.09/4"),
    V("12,5 + 3 x 0,75", 14.75, "12.5 + 2.25"),
    V("10-2,5^2", 3.75, "10 - 6.25"),
    V("IF 2,5>2 THEN 1,5 ELSE 0", 1.5, "holds"),
    V("3 no. 2", 6, "NO. is a count here too: 3 * 2, not 3 * 0.2"),
    V("3 NO.2,5", 7.5, "3 * 2.5"),
    V("3 NO ,5", 1.5, "3 * 0.5 with the decimal comma"),
    V("3 M. x 2", 6, "unit M. with the point"),
    E("1.000,5", evMultipleDecimals, "two decimal points"),
    E("1,2,3", evMultipleDecimals, "two decimal points"),
    E("1,5.2", evMultipleDecimals, "two decimal points"),
};

// The same check under the comma decimal format. Here "1.000,5" is two decimal points rather than
// an invalid character.
class CommaCase : public ::testing::TestWithParam<EdgeCase> {
 protected:
  ScopedNumberFormat format_{',', '.'};
};
TEST_P(CommaCase, RightValueOrAnError) { Check(GetParam()); }
// The suite names differ (PointCase, CommaCase), so the shared prefix Edges gives no clash.
INSTANTIATE_TEST_SUITE_P(Edges, CommaCase, ::testing::ValuesIn(kCommaCases));

// ---------------------------------------------------------------------------------------

TEST(EvaluateEdges, EmptyAndBlankTextsAreZero) {
  ScopedNumberFormat format('.', ',');
  // "N/A" counts as an empty text: no error and the value 0.
  for (const char* t : {"", " ", "      ", "N/A"}) {
    const TEvalOutcome r = TryEvaluate(t);
    EXPECT_TRUE(r.Ok()) << '"' << t << '"';
    EXPECT_EQ(r.value, 0) << '"' << t << '"';
  }
}

// A result of nothing is 0, never -0 (a sheet would print "-0.00").
TEST(EvaluateEdges, NoNegativeZero) {
  ScopedNumberFormat format('.', ',');
  // Each of these texts is mathematically 0, but a negation such as -(1-1) can give -0 in IEEE
  // doubles. EXPECT_EQ alone would accept -0 because -0 == 0, so signbit checks the sign
  // separately.
  for (const char* t : {"-(1-1)", "-0*5", "IF 2>1 THEN -(1-1) ELSE 7", "0*-3"}) {
    const TEvalOutcome r = TryEvaluate(t);
    ASSERT_TRUE(r.Ok()) << t;
    EXPECT_EQ(r.value, 0) << t;
    EXPECT_FALSE(std::signbit(r.value)) << t;
  }
}

// A plain number too long for a double is no value.
TEST(EvaluateEdges, PlainNumberBeyondADoubleIsAnError) {
  ScopedNumberFormat format('.', ',');
  // 400 nines is about 1e400, beyond the largest double (about 1.8e308). The same number is tried
  // negated, with a fraction, and as the right operand of a sum.
  const std::string nines(400, '9');
  for (const std::string& t : {nines, "-" + nines, nines + ".5", "1+" + nines}) {
    const TEvalOutcome r = TryEvaluate(t);
    EXPECT_EQ(r.code, evOverflow) << t.size();
    EXPECT_EQ(r.value, 0);
  }
  // 308 digits still fit: 1e307 written out.
  const std::string big = "1" + std::string(307, '0');
  // A 1 followed by 307 zeros has 308 digits, which is 1e307 and still finite.
  EXPECT_DOUBLE_EQ(TryEvaluate(big).value, 1e307);
}

// 20 operators are the most; one more is refused. The signs and brackets of a text do not
// count.
TEST(EvaluateEdges, OperatorLimit) {
  ScopedNumberFormat format('.', ',');
  std::string twenty = "1";
  // Twenty "+1" after "1" gives 21 ones and 20 operators, so the sum is 21. The twenty-first
  // operator is reported as evMissingClose, the code the table also expects for 21 operators.
  for (int i = 0; i < 20; ++i) twenty += "+1";
  EXPECT_DOUBLE_EQ(TryEvaluate(twenty).value, 21);
  EXPECT_EQ(TryEvaluate(twenty + "+1").code, evMissingClose);
  // -(1)-(1)...: 10 subtractions of bracketed ones from -(1): -11.
  std::string groups = "-(1)";
  // "-(1)" plus 10 more "-(1)" gives -1 - 10 = -11. The 10 binary minus signs stay within the
  // limit because the leading sign and the brackets are not counted.
  for (int i = 0; i < 10; ++i) groups += "-(1)";
  EXPECT_DOUBLE_EQ(TryEvaluate(groups).value, -11);
}

// A corrector that records each text it is shown and the last maxLen it got. It hands out its
// queued answers in order and returns nullopt once the queue is empty, which ends the asking.
class Answers : public IExprCorrector {
 public:
  explicit Answers(std::initializer_list<std::string> a) : answers_(a) {}
  // The message is ignored here; only the text and the length are checked.
  std::optional<std::string> Correct(const std::string&, const std::string& text, int maxLen) override {
    shown.push_back(text);
    lastMaxLen = maxLen;
    if (answers_.empty()) return std::nullopt;
    std::string a = answers_.front();
    answers_.pop_front();
    return a;
  }
  std::vector<std::string> shown;
  int lastMaxLen = 0;

 private:
  std::deque<std::string> answers_;
};

// The corrected text is cut to the field's length, counting characters, not bytes.
TEST(EvaluateEdges, CorrectionIsCutToTheMaximumLength) {
  ScopedNumberFormat format('.', ',');
  Answers corrector{"12345678"};
  ScopedExprCorrector install(&corrector);
  std::string xp = "1O";
  // "12345678" is cut to its first 5 characters, "12345", which then evaluates to 12345.
  EXPECT_DOUBLE_EQ(Evaluate(xp, 5, nullptr), 12345);  // the first 5 characters
  EXPECT_EQ(xp, "12345");
  EXPECT_EQ(corrector.lastMaxLen, 5);

  // The test relies on install2, the later installation, being the corrector that is asked, while
  // install is still alive.
  Answers halves{"1\xC2\xBD" "99"};  // 1½99: 4 characters, 5 bytes
  ScopedExprCorrector install2(&halves);
  xp = "2k3";
  // A maxLen of 2 keeps "1" and "½", two characters in three bytes, so the two-byte ½ is kept
  // whole; 1½ reads as 1.5.
  EXPECT_DOUBLE_EQ(Evaluate(xp, 2, nullptr), 1.5);  // "1½" whole
  EXPECT_EQ(xp, "1\xC2\xBD");
}

// Without a corrector a bad text gives 0 and its error: never a value.
TEST(EvaluateEdges, NoCorrectorGivesZeroAndTheError) {
  ScopedNumberFormat format('.', ',');
  ScopedExprCorrector none(nullptr);
  // Collects anything the evaluator reports to the user; the test checks only the outcome and the
  // text.
  RecordingUserMessages messages;
  std::string xp = "10-SQRT(-4)";
  TEvalOutcome out;
  EXPECT_EQ(Evaluate(xp, 30, &out), 0);
  EXPECT_EQ(out.code, evNegativeRoot);
  // With no corrector nobody rewrites the text, so it comes back exactly as passed in.
  EXPECT_EQ(xp, "10-SQRT(-4)");
}

}  // namespace

namespace {

// An independent reference for sums, differences and products with brackets and signs,
// by the school rules (brackets, then *, then + and - left to right; a sign negates what
// follows it). The evaluator must agree on every such text.
class Reference {
 public:
  // Reads from i_ = 0 over a copy of the text. One Reference object is used for each text.
  explicit Reference(const std::string& t) : t_(t) {}
  // Checks that Sum consumed the whole text, so a text the reference could only partly read fails
  // the test instead of giving a partial value.
  double Parse() {
    const double v = Sum();
    EXPECT_EQ(i_, t_.size()) << t_;
    return v;
  }

 private:
  // Folds + and - left to right, so 10-4-3 is (10-4)-3 = 3.
  double Sum() {
    double v = Product();
    while (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-')) {
      const char op = t_[i_++];
      const double r = Product();
      v = op == '+' ? v + r : v - r;
    }
    return v;
  }
  // Only * is handled: the generator never writes / or ^.
  double Product() {
    double v = Factor();
    while (i_ < t_.size() && t_[i_] == '*') {
      ++i_;
      v *= Factor();
    }
    return v;
  }
  // Expects a factor to start at i_, as it always does in the generated texts. A '-' negates the
  // factor that follows, recursively, so "--2" is 2. Negating the first factor of a product gives
  // the same value as negating the whole product.
  double Factor() {
    if (t_[i_] == '-') {
      ++i_;
      return -Factor();
    }
    if (t_[i_] == '(') {
      ++i_;
      const double v = Sum();
      // The closing bracket is skipped unchecked; the generator closes every bracket it opens.
      ++i_;  // ')'
      return v;
    }
    const std::size_t start = i_;
    while (i_ < t_.size() && ((t_[i_] >= '0' && t_[i_] <= '9') || t_[i_] == '.')) ++i_;
    // Reads the run of digits and points, such as "12.75" or ".25", with txtest::LeadingNumber.
    return txtest::LeadingNumber(t_.substr(start, i_ - start));
  }
  std::string t_;
  std::size_t i_ = 0;
};

// Random texts of at most 6 binary operators; a sign only where a number or bracket starts
// and never two in a row.
class Generator {
 public:
  // A fixed seed makes the same sequence of texts on every run, so a failure can be repeated.
  explicit Generator(unsigned seed) : rng_(seed) {}
  std::string Make() {
    // ops_ is shared by the nested Sum calls, so the limit of 6 counts operators inside brackets
    // too. It is reset here for each new text.
    ops_ = 0;
    return Sum(0);
  }

 private:
  int Pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  std::string Number() {
    // There are no divisions, so the 0 in this table can never cause a division by zero.
    static const char* const kNumbers[] = {"0", "1", "2", "3", "7", "10", "2.5", "0.5", "12.75", ".25"};
    return kNumbers[Pick(10)];
  }
  std::string Factor(int depth, bool signAllowed) {
    std::string s;
    // When a sign is allowed, it is put in front about one time in four.
    if (signAllowed && Pick(4) == 0) s += '-';
    // Brackets go at most 3 deep and open about one time in three, and only while fewer than 6
    // operators have been used.
    if (depth < 3 && ops_ < 6 && Pick(3) == 0) return s + "(" + Sum(depth + 1) + ")";
    return s + Number();
  }
  std::string Sum(int depth) {
    std::string s = Factor(depth, true);
    // Another operator follows about two times in three until 6 have been used.
    while (ops_ < 6 && Pick(3) != 0) {
      ++ops_;
      const int op = Pick(3);
      s += op == 0 ? "+" : op == 1 ? "-" : "*";
      // After "-" no second sign ("--" is a plus in the evaluator, which the reference
      // agrees with, but "*--" is refused).
      s += Factor(depth, op != 1);
    }
    return s;
  }
  std::mt19937 rng_;
  int ops_ = 0;
};

TEST(EvaluateEdges, AgreesWithSchoolRulesOnSumsAndProducts) {
  ScopedNumberFormat format('.', ',');
  Generator gen(71107);
  // ASSERT stops at the first disagreement and prints the text, so one bad text does not flood the
  // output.
  for (int n = 0; n < 20000; ++n) {
    const std::string text = gen.Make();
    const double expected = Reference(text).Parse();
    const TEvalOutcome r = TryEvaluate(text);
    ASSERT_TRUE(r.Ok()) << text << ": " << r.message;
    // The relative tolerance of 1e-9 is for long sums of decimals. For 12.75*12.75 = 162.5625 it
    // allows about 1.6e-7.
    ASSERT_NEAR(r.value, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << text;
  }
}

}  // namespace
