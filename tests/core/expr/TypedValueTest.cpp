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
      // Words and units the evaluator would pass over: each would leave a number the user
      // never meant ("72mm" 72, "5 m" 5, "2 loads" 2).
      {"72mm", '\0', 0, false, 0},
      {"5 m", '\0', 0, false, 0},
      {"2 loads", '\0', 0, false, 0},
      {"12kN", '\0', 0, false, 0},
      {"L/360 max", 'L', 5000, false, 0},
      {"0.02W kNm", 'W', 150, false, 0},
      {"4L", '\0', 0, false, 0},
      {"nan", '\0', 0, false, 0},
      {"inf", '\0', 0, false, 0},
      // Numbers beyond those a member is worked with and a file keeps: never worked as 0 or
      // as no number.
      {"1e-320", '\0', 0, false, 0},
      {"2 x 1e-320", '\0', 0, false, 0},
      {"1e39", '\0', 0, false, 0},
      // The evaluator's own words keep their meaning: 3 NO 2.4 is 7.2, PI, SQRT, IF.
      {"3 NO 2.4", '\0', 0, true, 7.2},
      {"2*PI", '\0', 0, true, 2 * 3.14159265358979323846},
      {"SQRT(16)", '\0', 0, true, 4.0},
      {"IF 2>1 THEN 5 ELSE 6", '\0', 0, true, 5.0},
      {"1.5e1", '\0', 0, true, 15.0},
      {"0", '\0', 0, true, 0.0},
      {"0e-320", '\0', 0, true, 0.0},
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

// A field read by its declaration: what its form takes besides arithmetic (a unit, the
// design's "?" before a size it chose) is taken, and nothing else.
TEST(TypedValue, ADeclaredFieldTakesItsUnitAndMarkerAndNothingElse) {
  ScopedNumberFormat format('.', ',');
  const TTypedDecl load{"The dead load", 'L', "", false};
  const TTypedDecl size{"The depth", '\0', "mm", true};
  const TTypedDecl limit{"The deflection limit", 'L', "mm", false};
  struct Row {
    const TTypedDecl* field;
    const char* typed;
    bool reads;
    double value;  // by hand; L 4000 mm
  } rows[] = {
      {&load, "72mm", false, 0},   {&load, "5 m", false, 0},    {&load, "? 195", false, 0},
      {&load, "2L", true, 8000},   {&load, "5+5", true, 10},    {&size, "? 195", true, 195},
      {&size, "?195", true, 195},  {&size, "72mm", true, 72},   {&size, "2no 47", true, 94},
      {&size, "195 m", false, 0},  {&size, "195mmx", false, 0}, {&size, "195L", false, 0},
      {&limit, "14mm", true, 14},  {&limit, "14 MM", true, 14}, {&limit, "L/360", true, 4000.0 / 360},
      {&limit, "0.003L", true, 12}, {&limit, "14cm", false, 0}, {&limit, "L/360 max", false, 0},
      {&limit, "mm", false, 0},
  };
  for (const Row& r : rows) {
    const TTypedValue v = ReadTypedValue(r.typed, *r.field, 4000);
    EXPECT_EQ(v.Ok(), r.reads) << r.field->name << " \"" << r.typed << "\": " << v.refusal;
    if (r.reads) {
      EXPECT_NEAR(v.value, r.value, 1e-9) << r.typed;
    } else {
      EXPECT_EQ(v.refusal.rfind(r.field->name + " \"" + r.typed + "\" cannot be read", 0), 0u) << v.refusal;
    }
  }
}
