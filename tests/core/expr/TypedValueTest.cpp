// The one reading of a typed field a check takes as a number: the value by the evaluator's
// rule, a field's own symbol as a factor wherever it stands, and everything else refused with
// the field's name, on either desktop number format. Values worked by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/expr/TypedValue.h"
#include "core/text/NumberFormat.h"

namespace {

struct Case {
  const char* typed;
  char symbol;
  double symbolValue;
  bool reads;
  double value;  // by hand
};

void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const TTypedValue v = ReadTypedValue(c.typed, "The field", c.symbol, c.symbolValue);
    EXPECT_EQ(v.Ok(), c.reads) << "\"" << c.typed << "\" symbol " << c.symbol << ": " << v.refusal << " / " << v.value;
    if (c.reads) {
      EXPECT_NEAR(v.value, c.value, 1e-9) << c.typed;
    } else {
      EXPECT_EQ(v.refusal.rfind(std::string("The field \"") + c.typed + "\" cannot be read", 0), 0u) << v.refusal;
      EXPECT_EQ(v.value, 0) << c.typed;
      // The refusal speaks of the field as typed: no mark-up for the correction box, no value
      // written in for the field's symbol.
      for (const char* internal : {"<B>", "</B>", "<b>", "000000", "(150", "(5000"})
        EXPECT_EQ(v.refusal.find(internal), std::string::npos) << v.refusal;
    }
  }
}

TEST(TypedValue, PointDesktop) {
  ScopedNumberFormat format('.', ',');
  ExpectCases({
      // W, the axial load of 150 kN: 0.02 x 150 = 3 however it is written.
      {"0.02W", 'W', 150, true, 3.0},
      {"0.02 W", 'W', 150, true, 3.0},
      {"0.02xW", 'W', 150, true, 3.0},
      {"W/50", 'W', 150, true, 3.0},
      // L, a length of 5000 mm: L/360 = 13.889, 2L/360 = 27.778.
      {"L/360", 'L', 5000, true, 5000.0 / 360},
      {"2 L/360", 'L', 5000, true, 10000.0 / 360},
      {"l/180", 'L', 5000, true, 5000.0 / 180},
      // No symbol: plain values and arithmetic read; an empty field is 0.
      {"12.5", '\0', 0, true, 12.5},
      {"2 x 1.5", '\0', 0, true, 3.0},
      {"", '\0', 0, true, 0.0},
      // Refused: a W the field does not know (also where its symbol is L), an operator at the
      // end, a comma that is not this desktop's decimal point, two points, a letter O.
      {"0.02W", '\0', 0, false, 0},
      {"0.02 W", '\0', 0, false, 0},
      {"L/360W", 'L', 5000, false, 0},
      {"2x", '\0', 0, false, 0},
      {"2x", 'W', 150, false, 0},
      {"12,5", '\0', 0, false, 0},
      {"1.2.3", '\0', 0, false, 0},
      {"L/36O", 'L', 5000, false, 0},
      // A per cent sign, two points or two operators beside a symbol.
      {"2%L", 'L', 5000, false, 0},
      {"2%W", 'W', 150, false, 0},
      {"1.5.2L", 'L', 5000, false, 0},
      {"L*/2", 'L', 5000, false, 0},
  });
  // The character refused is named.
  EXPECT_NE(ReadTypedValue("2%W", "The moment", 'W', 150).refusal.find("\"%\""), std::string::npos);
}

TEST(TypedValue, CommaDesktop) {
  ScopedNumberFormat format(',', '.');
  ExpectCases({
      {"12,5", '\0', 0, true, 12.5},
      {"0,02W", 'W', 150, true, 3.0},
      {"0,02 W", 'W', 150, true, 3.0},
      {"L/360", 'L', 5000, true, 5000.0 / 360},
      {"0,02W", '\0', 0, false, 0},
      {"2x", '\0', 0, false, 0},
  });
}

TEST(TypedValue, AFieldWithARangeRefusesWhatIsOutsideIt) {
  ScopedNumberFormat format('.', ',');
  struct Bounded {
    const char* typed;
    bool whole;
    bool reads;
    double value;
  };
  for (const Bounded& c : {Bounded{"400", true, true, 400}, Bounded{"2 x 200", true, true, 400},
                           Bounded{"400.5", true, false, 0}, Bounded{"-5", true, false, 0},
                           Bounded{"10000", true, false, 0}, Bounded{"0.85", false, true, 0.85},
                           Bounded{"12,5", false, false, 0}, Bounded{"", true, true, 0}}) {
    const TTypedValue v = ReadTypedWithin(c.typed, "The width", 0, 9999, c.whole);
    EXPECT_EQ(v.Ok(), c.reads) << c.typed << ": " << v.refusal;
    EXPECT_NEAR(v.value, c.value, 1e-9) << c.typed;
    if (!c.reads) {
      EXPECT_EQ(v.refusal.rfind(std::string("The width \"") + c.typed + "\" cannot be read", 0), 0u) << v.refusal;
    }
  }
}

}  // namespace
