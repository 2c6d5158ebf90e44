// A text the user typed (every field named ...XP: loads, positions, offsets, effective
// lengths, moments, sizes) is written to files as typed, by TypedToFile: LocalToDotNumber
// also drops the thousands separators, which turned a refused "12,5" into 125 once saved.
// That every typed field goes through it is held by behaviour, by the round trip of every
// item kind between a desktop with a decimal comma and one with a decimal point
// (tests/e2e/TypedNumbersDesktopRoundTripTest.cpp); here the conversions themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"
#include "core/text/TypedNumberRead.h"

// With "." as decimal separator a typed text is written as it stands, thousands separator
// and all; the decimal separator alone becomes ".".
TEST(TypedTextsWrittenAsTyped, OnlyTheDecimalSeparatorChanges) {
  EXPECT_EQ(TypedToFile("12,5"), "12,5");
  EXPECT_EQ(TypedToFile("2x3, UC"), "2x3, UC");
  EXPECT_EQ(TypedToFile("1.5 x L"), "1.5 x L");
  EXPECT_EQ(TypedToFile("#3R1D"), "#3R1D");
}

// Read back on a desktop with a decimal comma, a "." before a digit becomes the comma; the
// "." of a unit stays, and a comma already there (an older file) stays as written.
TEST(TypedTextsWrittenAsTyped, ReadBackInTheUsersForm) {
  const ScopedNumberFormat comma(',', '.');
  EXPECT_EQ(TypedFromFile("0.85L"), "0,85L");
  EXPECT_EQ(TypedFromFile("3.5 m."), "3,5 m.");
  EXPECT_EQ(TypedFromFile("L/362.5"), "L/362,5");
  EXPECT_EQ(TypedFromFile("0,85L"), "0,85L");
  EXPECT_EQ(TypedToFile(TypedFromFile("3.5 m.")), "3.5 m.");
}

// A typed number an earlier version wrote in the desktop's form ("97,5") reads as the number
// written on either desktop, and is kept for the note; a "," that is no such decimal comma
// is refused as before (marked "?").
TEST(TypedTextsWrittenAsTyped, AnEarlierVersionsDecimalCommaReadsAsWrittenOnEitherDesktop) {
  TakeDecimalCommaReads();
  {
    const ScopedNumberFormat point('.', ',');
    EXPECT_EQ(TypedNumberFromFile("97,5"), "97.5");
    EXPECT_EQ(TypedNumberFromFile("147.5"), "147.5");
    EXPECT_EQ(TypedFromFile("0,85L"), "0.85L");
    EXPECT_EQ(TypedNumberFromFile("1,2,3"), "123?");
    EXPECT_EQ(TypedNumberFromFile("12, 5"), "12 5?");
  }
  {
    const ScopedNumberFormat comma(',', '.');
    EXPECT_EQ(TypedNumberFromFile("97,5"), "97,5");
    EXPECT_EQ(TypedNumberFromFile("97.5"), "97,5");
  }
  EXPECT_EQ(TakeDecimalCommaReads(),
            (std::vector<std::string>{"97,5 as 97.5", "0,85L as 0.85L", "97,5 as 97.5"}));
  EXPECT_TRUE(TakeDecimalCommaReads().empty());
}
