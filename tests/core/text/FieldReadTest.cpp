// The one reader of a field's number: the whole text by the field's declaration, or refused
// with the field named. The table is worked by hand: each text is a number written plainly, a
// number with more after it, or a value the program cannot keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/FieldRead.h"
#include "core/text/NumberFormat.h"
#include "core/text/TypedNumberRead.h"

namespace {

struct Case {
  const char* text;
  bool read;
  double value;  // when read
};

TEST(FieldRead, ANumberIsTheWholeText) {
  const Case cases[] = {
      {"4", true, 4},           {"4.000", true, 4},      {" 4.5\t", true, 4.5}, {".5", true, 0.5},
      {"-2", true, -2},         {"+2", true, 2},         {"0.4e1", true, 4},    {"1.2e1", true, 12},
      {"40e-1", true, 4},       {"4e3", true, 4000},     {"1E2", true, 100},    {"", true, 0},
      {"97,5", true, 97.5},  // an earlier version's decimal comma
      // More after a number: never the number in front.
      {"4.5x", false, 0},       {"5-2", false, 0},       {"4e", false, 0},      {"4.5 m", false, 0},
      {"90-60", false, 0},      {"100/2", false, 0},     {"4+5", false, 0},     {"4*2", false, 0},
      {"4L", false, 0},         {"4W", false, 0},        {"4w", false, 0},      {"4%", false, 0},
      {"1.2.3", false, 0},      {"1,2,3", false, 0},     {"x4", false, 0},      {"-", false, 0},
      {"nan", false, 0},        {"inf", false, 0},       {"-inf", false, 0},    {"1 000", false, 0},
      // Values no single-precision figure holds: too large, or too small to be other than 0.
      {"1e300", false, 0},      {"1e39", false, 0},      {"1e-320", false, 0},  {"1e-39", false, 0},
      {"3e38", true, 3e38},     {"2e-38", true, 2e-38},  {"0e5", true, 0},
  };
  for (const Case& c : cases) {
    const TFieldRead r = ReadField(c.text, NumberField("The span"));
    EXPECT_EQ(r.Ok(), c.read) << "\"" << c.text << "\": " << r.refusal;
    if (c.read) {
      EXPECT_DOUBLE_EQ(r.value, c.value) << c.text;
    } else {
      EXPECT_EQ(r.value, 0) << c.text;
      EXPECT_EQ(r.refusal.rfind("The span \"", 0), 0u) << c.text << ": " << r.refusal;
    }
  }
  (void)TakeDecimalCommaReads();
}

TEST(FieldRead, FourHundredDigitsAreTooLargeAndThirtyAreANumber) {
  EXPECT_FALSE(ReadField(std::string(400, '9'), NumberField("The column length")).Ok());
  const TFieldRead thirty = ReadField(std::string(30, '9'), NumberField("The column length"));
  EXPECT_TRUE(thirty.Ok());
  EXPECT_DOUBLE_EQ(thirty.value, 1e30);
}

// Read on a desktop with a decimal comma as on one with a point.
TEST(FieldRead, TheDesktopChangesNothing) {
  ScopedNumberFormat comma{',', '.'};
  EXPECT_DOUBLE_EQ(ReadField("1.25", NumberField("K")).value, 1.25);
  EXPECT_FALSE(ReadField("1.000,5", NumberField("K")).Ok());
}

TEST(FieldRead, RangeWholeAndChoice) {
  const TFieldDecl length = NumberField("The column length", 0);
  EXPECT_FALSE(ReadField("-1", length).Ok());
  EXPECT_NE(ReadField("-1", length).refusal.find("The column length \"-1\""), std::string::npos);

  const TFieldDecl bolt = WholeField("The bolt diameter", 0, 100);
  const TFieldRead cut = ReadField("12.5", bolt);
  ASSERT_TRUE(cut.Ok());
  EXPECT_EQ(cut.value, 12);  // kept in whole millimetres, and said
  EXPECT_EQ(cut.note, "The bolt diameter 12.5 is read as 12: it is kept in whole numbers");
  EXPECT_TRUE(ReadField("12", bolt).note.empty());
  EXPECT_FALSE(ReadField("12x", bolt).Ok());
  EXPECT_FALSE(ReadField("101", bolt).Ok());

  const TFieldDecl k3 = ChoiceField("The load duration factor K3", {1.0, 1.25, 1.5, 1.75});
  const Case cases[] = {
      {"1.25", true, 1.25}, {"1.5", true, 1.5},   {"1,75", true, 1.75}, {"1", true, 1},
      {"0.5", false, 0},    {"1.2", false, 0},    {"1.255", false, 0},  {"1.25x", false, 0},
  };
  for (const Case& c : cases) {
    const TFieldRead r = ReadField(c.text, k3);
    EXPECT_EQ(r.Ok(), c.read) << c.text;
    EXPECT_EQ(r.value, c.read ? c.value : 0) << c.text;
  }
  (void)TakeDecimalCommaReads();
}

// A set of bits or a link: a whole number of the range, its fraction refused rather than
// taken down (copies "3.5" are no copies 3).
TEST(FieldRead, AnExactWholeNumberTakesNoFraction) {
  const TFieldDecl copies = ExactWholeField("The print copies", 0, 255);
  const Case cases[] = {
      {"3", true, 3},  {"+3", true, 3},  {" 255 ", true, 255}, {"3e1", true, 30}, {"", true, 0},
      {"3.5", false, 0}, {"256", false, 0}, {"-1", false, 0},   {"3x", false, 0},  {"1_000", false, 0},
  };
  for (const Case& c : cases) {
    const TFieldRead r = ReadField(c.text, copies);
    EXPECT_EQ(r.Ok(), c.read) << c.text;
    EXPECT_EQ(r.value, c.read ? c.value : 0) << c.text;
    EXPECT_TRUE(r.note.empty()) << c.text;
  }
  EXPECT_EQ(ReadField("3.5", copies).refusal, "The print copies \"3.5\" is not a whole number");
}

// A choice of texts is one of them whole, blanks at either end aside; the refusal names the
// field, the text and the texts it takes.
TEST(FieldRead, AChoiceOfTextsIsOneOfThemWhole) {
  const std::vector<std::string> entries = {"dead/live", "total"};
  struct TextCase {
    const char* text;
    bool taken;
  };
  const TextCase cases[] = {{"total", true},     {" dead/live\t", true}, {"t", false},
                            {"totals", false},   {"dead", false},        {"", false}};
  for (const TextCase& c : cases)
    EXPECT_EQ(ChoiceTextRefusal(c.text, "The load entry", entries).empty(), c.taken) << c.text;
  EXPECT_EQ(ChoiceTextRefusal("banana", "The load entry", entries),
            "The load entry \"banana\" is not one of \"dead/live\" or \"total\"");
  EXPECT_EQ(ChoiceTextRefusal("Z", "The position", {"A", "1", "-"}),
            "The position \"Z\" is not one of \"A\", \"1\" or \"-\"");
}

}  // namespace
