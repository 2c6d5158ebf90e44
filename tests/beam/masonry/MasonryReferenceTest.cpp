// The masonry reference: building it from the dialog's choices, reading it back, and the
// strength field that must keep the reference at 14 characters.
#include <gtest/gtest.h>

#include "beam/masonry/MasonryReference.h"
#include "beam/masonry/MasonryStrength.h"
#include "core/text/NumberFormat.h"

TEST(MasonryReference, StrengthFieldIsAlwaysFourCharacters) {
  const std::pair<float, const char*> cases[] = {
      {7.0f, "7.00"},   {10.0f, "10.0"},   {22.5f, "22.5"},  {150.0f, " 150"}, {5.0f, "5.00"},
      {0.5f, "0.50"},   {0.05f, "0.05"},   {9.999f, "10.0"}, {99.99f, " 100"}, {999.9f, "1000"},
      {1234.0f, "1234"}, {99999.0f, "9999"}, {-1.0f, "0.00"},
  };
  for (const auto& [x, field] : cases) EXPECT_EQ(MasonryUnitStrengthField(x), field) << x;
}

TEST(MasonryReference, BuildAndReadBack) {
  struct Case {
    TMasonryChoice choice;
    const char* ref;
  };
  const Case cases[] = {
      {{2, 0, 0, false, false, 7.0f, "100"}, "20000_7.00_100"},
      {{0, 1, 2, false, true, 10.4f, "140"}, "01201_10.4_140"},
      {{3, 2, 1, true, true, 40.0f, "300"}, "32111_40.0_300"},
      {{1, 0, 0, true, false, 150.0f, "215"}, "10010_ 150_215"},
  };
  for (const Case& c : cases) {
    const std::string ref = BuildMasonryRef(c.choice);
    EXPECT_EQ(ref, c.ref);
    const TMasonryChoice back = ParseMasonryRef(ref);
    EXPECT_EQ(back.Mortar, c.choice.Mortar) << ref;
    EXPECT_EQ(back.UnitType, c.choice.UnitType) << ref;
    EXPECT_EQ(back.Enhancement, c.choice.Enhancement) << ref;
    EXPECT_EQ(back.SpecialConst, c.choice.SpecialConst) << ref;
    EXPECT_EQ(back.SpecialMfr, c.choice.SpecialMfr) << ref;
    EXPECT_FLOAT_EQ(back.UnitStrength, c.choice.UnitStrength) << ref;
    EXPECT_EQ(back.BlockThk, c.choice.BlockThk) << ref;
  }
}

TEST(MasonryReference, WeakUnitKeepsTheThicknessInPlace) {
  // A unit of 0.5 N/mm2 once made a 15-character reference, moving the thickness.
  TMasonryChoice c;
  c.UnitType = 2;
  c.UnitStrength = 0.5f;
  c.BlockThk = "140";
  const std::string ref = BuildMasonryRef(c);
  EXPECT_EQ(ref, "22000_0.50_140");
  EXPECT_FLOAT_EQ(MasonryRefThickness(ref), 140.0f);
  EXPECT_FLOAT_EQ(MasonryRefUnitStrength(ref), 0.5f);
  EXPECT_TRUE(MasonryUnitBelowTable(ref));
  EXPECT_EQ(MasonryDescription(ref).rfind("140mm 0.5N/mm<2> solid block (SF=1.54)", 0), 0u);
}

TEST(MasonryReference, WrittenWithAPointWhateverTheNumberFormat) {
  ScopedNumberFormat comma(',', '.');
  TMasonryChoice c;
  c.UnitStrength = 7.3f;
  EXPECT_EQ(BuildMasonryRef(c), "20000_7.30_100");
  EXPECT_FLOAT_EQ(MasonryRefUnitStrength("20000_7.30_100"), 7.3f);
  EXPECT_FLOAT_EQ(MasonryRefUnitStrength("20000_7,30_100"), 7.3f);
}

TEST(MasonryReference, ParsingOddReferences) {
  // Characters outside the known ones give (i), brick, no enhancement, normal controls;
  // a thickness not in the list gives the first of the list.
  const TMasonryChoice c = ParseMasonryRef("9x9x9_12.5_999");
  EXPECT_EQ(c.Mortar, 0);
  EXPECT_EQ(c.UnitType, 0);
  EXPECT_EQ(c.Enhancement, 0);
  EXPECT_FALSE(c.SpecialConst);
  EXPECT_FALSE(c.SpecialMfr);
  EXPECT_FLOAT_EQ(c.UnitStrength, 12.5f);
  EXPECT_EQ(c.BlockThk, "100");
  // A short text still parses without reading past its end.
  EXPECT_FLOAT_EQ(ParseMasonryRef("21").UnitStrength, 0.0f);
  EXPECT_FALSE(IsMasonryRef("20000_7.00"));
  EXPECT_TRUE(IsMasonryRef("20000_7.00_"));
}

TEST(MasonryReference, OnlyAWellFormedTextIsAReference) {
  struct Case {
    const char* text;
    bool ref;
  };
  const Case cases[] = {
      {"20000_7.00_000", true},   {"31211_10.0_215", true}, {"22000_ 150_100", true}, {"20000_7,00_100", true},
      {"Concrete block", false},  {"Engineering brick", false},
      {"23000_7.00_000", true},  // an unknown unit type: its readers warn
      {"2a000_7.00_000", false},  {"20000-7.00_000", false}, {"20000_7.00-000", false},
      {"20000_abcd_000", false},  {"20000_    _000", false}, {"20000_7.00_1x0", false},
      // A unit strength that is no number as a whole is never read by its leading part.
      {"20000_1 23_100", false},  {"20000_7.3._100", false}, {"20000_7,3,_100", false}, {"20000_1.2._100", false},
      {"20000_  .5_100", true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsMasonryRef(c.text), c.ref) << c.text;
}

TEST(MasonryReference, ShapeFactor) {
  EXPECT_FLOAT_EQ(MasonryShapeFactor(100.0f), 2.15f);
  EXPECT_FLOAT_EQ(MasonryShapeFactor(0.0f), 0.6f);
  EXPECT_FLOAT_EQ(MasonryShapeFactor(-5.0f), 0.6f);
}
