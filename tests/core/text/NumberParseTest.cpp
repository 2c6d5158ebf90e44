// Tolerant number readers, the numeric edit check and the load-expression check.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/UserMessages.h"
#include "core/text/CheckedMath.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"
#include "core/text/TypedNumberRead.h"

namespace {

class NumberParseTest : public ::testing::Test {
 protected:
  ScopedNumberFormat format_{'.', ','};
};

struct ParseCase {
  const char* text;
  double expected;
};

TEST_F(NumberParseTest, StrToFloatLooseWithPointDecimals) {
  const ParseCase cases[] = {
      {" -1,234.5 ", -1234.5},
      {"1.2.3", 1.2},        // a second decimal separator ends the number
      {"abc", 0.0},
      {"-", 0.0},
      {"", 0.0},
      {"   ", 0.0},
      {".5", 0.5},
      {"-.5", -0.5},
      {"12abc", 12.0},
      {"1,2,3.4,5", 123.45},  // thousands separators skipped, also after the point
      {"+5", 0.0},           // only a digit or "-" may start a number
      {"2.5e3", 2.5},        // no exponent
      {"007", 7.0},
  };
  for (const ParseCase& c : cases) EXPECT_DOUBLE_EQ(StrToFloatLoose(c.text), c.expected) << c.text;
}

TEST_F(NumberParseTest, StrToFloatLooseWithCommaDecimals) {
  ScopedNumberFormat comma(',', '.');
  const ParseCase cases[] = {
      {" -1.234,5 ", -1234.5},
      {",5", 0.5},
      {"1,2,3", 1.2},
      {"2.5", 25.0},  // "." is a thousands separator here
  };
  for (const ParseCase& c : cases) EXPECT_DOUBLE_EQ(StrToFloatLoose(c.text), c.expected) << c.text;
  // File numbers always use ".", whatever the user's format.
  EXPECT_DOUBLE_EQ(DotStrToFloat("2.5"), 2.5);
  EXPECT_DOUBLE_EQ(DotStrToFloat("-1234.75"), -1234.75);
}

TEST_F(NumberParseTest, DotStrToFloatUnderPointDecimals) {
  EXPECT_DOUBLE_EQ(DotStrToFloat("2.5"), 2.5);
  EXPECT_DOUBLE_EQ(DotStrToFloat("0.003"), 0.003);
}

TEST_F(NumberParseTest, StrToIntLoose) {
  EXPECT_EQ(StrToIntLoose("123"), 123);
  EXPECT_EQ(StrToIntLoose(" -45x"), -45);
  EXPECT_EQ(StrToIntLoose("1,234"), 1234);
  EXPECT_EQ(StrToIntLoose("12.7"), 12);
  EXPECT_EQ(StrToIntLoose("abc"), 0);
  EXPECT_EQ(StrToIntLoose(""), 0);
  EXPECT_EQ(StrToIntLoose("2147483647"), 2147483647);
  EXPECT_EQ(StrToIntLoose("-2147483648"), -2147483647 - 1);
  for (const char* big : {"12345678901", "2147483648", "-2147483649", "99,999,999,999"}) {
    try {
      StrToIntLoose(big);
      ADD_FAILURE() << big << " did not raise";
    } catch (const EMathError& e) {
      EXPECT_STREQ(e.what(), "Integer overflow") << big;
      EXPECT_EQ(e.kind(), EMathError::Kind::IntOverflow);
    }
  }
}

// A number read becomes an integer only inside the range asked, checked on the number
// itself: the ends of the range, just past them, infinities and NaN; a single-precision field
// takes a number past its range as the infinity of its sign.
TEST_F(NumberParseTest, IntWithinAndSingleOfCheckBeforeConverting) {
  struct Case {
    double value;
    int lo, hi;
    bool taken;
    int out;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
  for (const Case& c : {Case{35.7, 0, 100, true, 35}, Case{100.0, 0, 100, true, 100}, Case{100.5, 0, 100, false, -1},
                        Case{-0.5, 0, 100, false, -1}, Case{2147483647.0, 0, most, true, most},
                        Case{2147483648.0, 0, most, false, -1}, Case{-2147483648.0, least, 0, true, least},
                        Case{-2147483649.0, least, 0, false, -1}, Case{99999999999.0, least, most, false, -1},
                        Case{inf, least, most, false, -1}, Case{-inf, least, most, false, -1},
                        Case{std::nan(""), least, most, false, -1}, Case{StrToFloatLoose(std::string(400, '9')), 0, most, false, -1}}) {
    int out = -1;
    EXPECT_EQ(IntWithin(c.value, c.lo, c.hi, out), c.taken) << c.value;
    EXPECT_EQ(out, c.out) << c.value;
  }
  const float fmax = std::numeric_limits<float>::max();
  EXPECT_EQ(SingleOf(1.5), 1.5f);
  EXPECT_EQ(SingleOf(static_cast<double>(fmax)), fmax);
  EXPECT_EQ(SingleOf(1e300), std::numeric_limits<float>::infinity());
  EXPECT_EQ(SingleOf(-1e300), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(SingleOf(StrToFloatLoose(std::string(400, '9'))), std::numeric_limits<float>::infinity());
}

TEST_F(NumberParseTest, StrToIntOrZeroAndAllDigits) {
  EXPECT_EQ(StrToIntOrZero("1 2"), 12);
  EXPECT_EQ(StrToIntOrZero("1.5"), 0);
  EXPECT_EQ(StrToIntOrZero(""), 0);
  EXPECT_EQ(StrToIntOrZero(" -7 "), -7);
  EXPECT_EQ(StrToIntOrZero("-"), 0);
  EXPECT_EQ(StrToIntOrZero("99999999999"), 0);
  EXPECT_TRUE(AllDigits(""));
  EXPECT_TRUE(AllDigits("0123"));
  EXPECT_FALSE(AllDigits("12a"));
  EXPECT_FALSE(AllDigits("-1"));
}

TEST_F(NumberParseTest, CheckNumberTextNormalisesAndClamps) {
  struct Case { const char* in; int decimals; double min, max; bool ok; const char* out; };
  const Case cases[] = {
      {"-.5", 2, -1, 1, true, "-0.50"},
      {"", 2, 0, 10, true, "0.00"},
      {"  3.", 0, 0, 10, true, "3.0"},   // other Decimals leave the normalised text
      {".25", 0, 0, 1, true, "0.25"},
      {"abc", 2, 1, 5, false, "1.00"},   // no number: 0, clamped to Min
      {"7", 1, 0, 5, false, "5.0"},      // out of range: clamped
      {"2", -1, 0, 5, true, "2.0"},
      {"2.1234", -1, 0, 5, true, "2.123"},
      {"1,000", 0, 0, 5000, false, "1,000"},  // no conversion; Decimals 0 keeps the text
      {"1e2", 1, 0, 500, true, "100.0"},
  };
  for (const Case& c : cases) {
    std::string s = c.in;
    EXPECT_EQ(CheckNumberText(s, c.decimals, c.min, c.max), c.ok) << c.in;
    EXPECT_EQ(s, c.out) << c.in;
  }
  ScopedNumberFormat comma(',', '.');
  std::string s = ",5";
  EXPECT_TRUE(CheckNumberText(s, 2, 0, 1));
  EXPECT_EQ(s, "0,50");
}

// What the user types is read with the user's separators (taken from the desktop at
// start-up), never with the C library's locale; the desktop-locale runs repeat this with a
// decimal-comma C library locale under a point format and the other way round.
TEST_F(NumberParseTest, TypedNumbersFollowTheUsersSeparators) {
  struct Case { char decimal, thousands; const char* in; bool ok; const char* out; };
  const Case cases[] = {
      {'.', ',', "1.5", true, "1.50"},
      {'.', ',', "1,5", false, "0.00"},   // a comma is no decimal point here: refused, not 1.5
      {'.', ',', "1e400", false, "0.00"},  // beyond the double range: refused, read as 0
      {',', '.', "1,5", true, "1,50"},
      {',', '.', "1.5", false, "0,00"},   // a point is no decimal separator here
      {',', '.', ",75", true, "0,75"},
      {',', '.', "2,5E-1", true, "0,25"},
      {',', ' ', "3,125", true, "3,13"},  // 3.125 is exact: half away from zero
  };
  for (const Case& c : cases) {
    ScopedNumberFormat user(c.decimal, c.thousands);
    std::string s = c.in;
    EXPECT_EQ(CheckNumberText(s, 2, 0, 9), c.ok) << c.in;
    EXPECT_EQ(s, c.out) << c.in;
  }
}

// Records task boxes and answers OK.
class RecordingMessages : public IUserMessages {
 public:
  std::vector<TaskBoxRequest> boxes;
  int TaskBox(const TaskBoxRequest& request) override {
    boxes.push_back(request);
    return mrOk;
  }
  int MessageDialog(const MessageDialogRequest&) override { return mrOk; }
  void ShowNotice(const std::string&, const std::string&, int) override {}
  bool KillNotices() override { return false; }
  void WaitNotices() override {}
};

class CheckLoadExpressionTest : public NumberParseTest {
 protected:
  void SetUp() override { SetUserMessages(&messages_); }
  void TearDown() override { SetUserMessages(nullptr); }
  RecordingMessages messages_;
};

TEST_F(CheckLoadExpressionTest, CommaIsReportedAndTheTextMarked) {
  std::string marked = CheckLoadExpression("1,5");
  ASSERT_EQ(messages_.boxes.size(), 1u);
  EXPECT_EQ(messages_.boxes[0].instruction, "Expression error");
  EXPECT_EQ(messages_.boxes[0].content, "Irregular load expression: 1,5");
  EXPECT_EQ(messages_.boxes[0].icon, TTaskDialogIcon::tiWarning);
  // Kept as written with the mark of a refused text after it: deleting the mark gives back
  // what the file held, never "15".
  EXPECT_EQ(marked, "1,5?");
  // Read again (a file saved with the refused text): refused again, with its one mark.
  EXPECT_EQ(CheckLoadExpression(marked), "1,5?");
  // On a desktop with a decimal comma too: a "," in a file is no decimal separator of the
  // file's, and the text is kept as written ("." not made the desktop's separator); so is a
  // text the file holds marked, and it is written back as it stands.
  ScopedNumberFormat comma(',', '.');
  EXPECT_EQ(CheckLoadExpression("1,5"), "1,5?");
  EXPECT_EQ(CheckLoadExpression("1,234.5"), "1,234.5?");
  EXPECT_EQ(CheckLoadExpression("1.5?"), "1.5?");
  EXPECT_EQ(TypedToFile("1,5?"), "1,5?");
  EXPECT_EQ(TypedToFile("1,5"), "1.5");
}

// Preparing the text tells nobody: the fault comes back to the reader, which tells the user.
TEST_F(CheckLoadExpressionTest, PreparingAnExpressionReturnsTheFaultAndShowsNothing) {
  const TPreparedLoadExpression refused = PrepareLoadExpression("1,5");
  EXPECT_TRUE(refused.refused);
  EXPECT_EQ(refused.text, "1,5?");
  const TPreparedLoadExpression plain = PrepareLoadExpression("2.5x3");
  EXPECT_FALSE(plain.refused);
  EXPECT_EQ(plain.text, "2.5x3");
  EXPECT_TRUE(messages_.boxes.empty());
}

TEST_F(CheckLoadExpressionTest, PlainExpressionsPassWithoutWarning) {
  EXPECT_EQ(CheckLoadExpression("2.5x3"), "2.5x3");
  EXPECT_EQ(CheckLoadExpression(""), "");
  EXPECT_TRUE(messages_.boxes.empty());
  ScopedNumberFormat comma(',', '.');
  EXPECT_EQ(CheckLoadExpression("2.5x3"), "2,5x3");  // "." becomes the user's separator
  EXPECT_TRUE(messages_.boxes.empty());
}

}  // namespace
