// The calculator's "=" handling, recall and VAT, worked by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/expr/ExprCorrector.h"
#include "core/text/NumberFormat.h"
#include "shell/Calculator.h"

namespace {

using Lines = std::vector<std::string>;

struct EqualsCase {
  const char* typed;
  int decimals;
  Lines lines;      // what the register holds afterwards
  int highlight;    // the highlighted row afterwards
};

class CalculatorEquals : public ::testing::TestWithParam<EqualsCase> {
 protected:
  ScopedNumberFormat format_{'.', ','};
  ScopedExprCorrector noCorrector_{nullptr};
};

TEST_P(CalculatorEquals, AppendsTheLinesWorkedByHand) {
  const EqualsCase& c = GetParam();
  TCalculatorModel calc(".20", c.decimals);
  calc.SetExpression(c.typed);
  EXPECT_TRUE(calc.Equals());
  EXPECT_EQ(calc.Register(), c.lines);
  EXPECT_EQ(calc.Highlight(), c.highlight);
  EXPECT_EQ(calc.Expression(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, CalculatorEquals,
    ::testing::Values(
        // (0,0)-(10,100) at 5: 0 + (5-0)/(10-0) * 100 = 50, inside the interval.
        EqualsCase{"~0,0,10,100,5", 2, {"~0,0,10,100,5", "     0: 0", "     5: 50 <<", "    10: 100"}, 0},
        // At 15, beyond X2: clamped to Y2 = 100, no mark.
        EqualsCase{"~0,0,10,100,15", 2, {"~0,0,10,100,15", "     0: 0", "    15: 100", "    10: 100"}, 0},
        // Below X1: clamped to Y1.
        EqualsCase{"~2,10,4,20,-1", 2, {"~2,10,4,20,-1", "     2: 10", "    -1: 10", "     4: 20"}, 0},
        // (1,1)-(4,2) at 2: 1 + 1/3 = 1.3333..; 2 decimals give 1.33, X values at most 3.
        EqualsCase{"~1,1,4,2,2", 2, {"~1,1,4,2,2", "     1: 1", "     2: 1.33 <<", "     4: 2"}, 0},
        // The same at 0 decimals: 1.333 rounds to 1.
        EqualsCase{"~1,1,4,2,2", 0, {"~1,1,4,2,2", "     1: 1", "     2: 1 <<", "     4: 2"}, 0},
        // X values beyond 3 decimals are shown rounded to 3: 0.12345 -> 0.123.
        EqualsCase{"~0,0,1,1,0.12345", 3, {"~0,0,1,1,0.12345", "     0: 0", " 0.123: 0.123 <<", "     1: 1"}, 0},
        // Plain numbers are appended unchanged or tidied, and highlighted.
        EqualsCase{"42", 2, {"42"}, 0},
        EqualsCase{"-.5", 2, {"-0.5"}, 0},
        EqualsCase{".5", 2, {"0.5"}, 0},
        EqualsCase{"7.", 2, {"7"}, 0},
        // 1/3 = 0.3333..: 2 decimals 0.33; "F" all 15 significant digits.
        EqualsCase{"1/3", 2, {"1/3 = 0.33"}, 0},
        EqualsCase{"1/3", 15, {"1/3 = 0.333333333333333"}, 0},
        // "F" drops trailing zeros and then the point: 3/4 = 0.75, 6/2 = 3.
        EqualsCase{"3/4", 15, {"3/4 = 0.75"}, 0},
        EqualsCase{"6/2", 15, {"6/2 = 3"}, 0},
        // 0 decimals: 7/2 = 3.5 rounds half away from zero to 4.
        EqualsCase{"7/2", 0, {"7/2 = 4"}, 0},
        // Thousands separators are removed first: 1,000 x 3 = 3000.
        EqualsCase{"1,000x3", 1, {"1000x3 = 3000.0"}, 0},
        // The rate 0.15 is taken and reported in percent; 0.6 and 0.005 are outside 1%..50%.
        EqualsCase{"++0.15", 2, {"VAT rate is now 15%"}, -1},
        EqualsCase{"++0.6", 2, {}, -1},
        EqualsCase{"++0.005", 2, {}, -1}));

TEST(Calculator, VatRateIsKeptOnlyInsideItsLimits) {
  ScopedNumberFormat format('.', ',');
  TCalculatorModel calc(".20", 2);
  EXPECT_EQ(calc.VatHint(), "20%");
  for (const char* bad : {"++0.6", "++0.005", "++0.01", "++abc"}) {
    calc.SetExpression(bad);
    calc.Equals();
    EXPECT_EQ(calc.VatRate(), ".20") << bad;
  }
  calc.SetExpression("++0.175");
  calc.Equals();
  EXPECT_EQ(calc.VatRate(), ".175");
  EXPECT_EQ(calc.VatHint(), "17.5%");
  // Just inside the upper limit: 0.5 < 0.501.
  calc.SetExpression("++0.5");
  calc.Equals();
  EXPECT_EQ(calc.VatRate(), ".5");
}

TEST(Calculator, VatOnAnExpressionGivesValueAmountAndTotal) {
  ScopedNumberFormat format('.', ',');
  ScopedExprCorrector none(nullptr);
  TCalculatorModel calc(".20", 2);
  // 50 x 2 = 100; VAT 100 x 0.20 = 20; total 120.
  calc.SetExpression("50x2");
  ASSERT_TRUE(calc.AddVat());
  EXPECT_EQ(calc.Register(), (Lines{"50x2 = 100.00", "VAT 100.00 x 0.20 = 20.00", "Total 100.00+20.00 = 120.00"}));
  EXPECT_EQ(calc.Expression(), "");
}

TEST(Calculator, VatOnATypedNumberWorksBecauseTheNumberIsHighlighted) {
  ScopedNumberFormat format('.', ',');
  ScopedExprCorrector none(nullptr);
  TCalculatorModel calc(".15", 2);
  calc.SetExpression("80");
  ASSERT_TRUE(calc.AddVat());
  // 80 x 0.15 = 12; 80 + 12 = 92.
  EXPECT_EQ(calc.Register(), (Lines{"80", "VAT 80 x 0.15 = 12.00", "Total 80+12.00 = 92.00"}));
}

TEST(Calculator, VatUsesTheUsersDecimalSeparator) {
  ScopedNumberFormat format(',', '.');
  ScopedExprCorrector none(nullptr);
  TCalculatorModel calc(".20", 2);
  calc.SetExpression("12,5");
  ASSERT_TRUE(calc.AddVat());
  // 12.5 x 0.2 = 2.5; 12.5 + 2.5 = 15.
  EXPECT_EQ(calc.Register(), (Lines{"12,5", "VAT 12,5 x 0,20 = 2,50", "Total 12,5+2,50 = 15,00"}));
  // A rate typed with a comma is kept in the "." form.
  calc.SetExpression("++0,175");
  calc.Equals();
  EXPECT_EQ(calc.VatRate(), ".175");
}

TEST(Calculator, AnExpressionInErrorGivesNoFigureAndKeepsTheLine) {
  ScopedNumberFormat format('.', ',');
  ScopedExprCorrector none(nullptr);
  TCalculatorModel calc(".20", 2);
  calc.SetExpression("1/0");
  EXPECT_FALSE(calc.Equals());
  EXPECT_TRUE(calc.Register().empty());
  EXPECT_EQ(calc.Expression(), "1/0");
  EXPECT_FALSE(calc.LastError().empty());
  // An empty line does nothing.
  calc.SetExpression("");
  EXPECT_TRUE(calc.Equals());
  EXPECT_TRUE(calc.Register().empty());
}

TEST(Calculator, RecallTakesResultsAndExpressionsFromTheHighlightedLine) {
  ScopedNumberFormat format('.', ',');
  ScopedExprCorrector none(nullptr);
  TCalculatorModel calc(".20", 2);
  for (const char* typed : {"2+3", "4x2"}) {
    calc.SetExpression(typed);
    calc.Equals();
  }
  ASSERT_EQ(calc.Register(), (Lines{"2+3 = 5.00", "4x2 = 8.00"}));
  calc.MoveHighlight(-1);
  calc.SetExpression("1+");
  calc.RecallResult();
  EXPECT_EQ(calc.Expression(), "1+5.00");
  calc.RecallExpression();
  EXPECT_EQ(calc.Expression(), "2+3");
  // With nothing highlighted "#" takes the first line and RM does nothing.
  calc.SetHighlight(-1);
  calc.SetExpression("x");
  calc.RecallResult();
  EXPECT_EQ(calc.Expression(), "x");
  calc.MoveHighlight(1);
  EXPECT_EQ(calc.Highlight(), 0);
  calc.MoveHighlight(5);
  EXPECT_EQ(calc.Highlight(), 1);
  calc.ClearRegister();
  EXPECT_EQ(calc.Highlight(), -1);
}

TEST(Calculator, ButtonsAppendAndArcGoesInFrontOfTheNextFunctionOnly) {
  TCalculatorModel calc(".20", 9);
  EXPECT_EQ(calc.Decimals(), CalcFullDecimals);
  calc.Append("3");
  calc.Append("x");
  calc.ToggleArc();
  calc.AppendTrig("sin");
  EXPECT_FALSE(calc.ArcDown());
  calc.AppendTrig("cos");
  EXPECT_EQ(calc.Expression(), "3xArcsincos");
  calc.ToggleArc();
  calc.Append("1");
  EXPECT_FALSE(calc.ArcDown());
}

TEST(Calculator, ArcSineOfAHalfIsThirtyDegrees) {
  ScopedNumberFormat format('.', ',');
  ScopedExprCorrector none(nullptr);
  TCalculatorModel calc(".20", 1);
  calc.ToggleArc();
  calc.AppendTrig("sin");
  calc.Append("0.5");
  ASSERT_TRUE(calc.Equals());
  EXPECT_EQ(calc.Register(), (Lines{"Arcsin0.5 = 30.0"}));
}

}  // namespace
