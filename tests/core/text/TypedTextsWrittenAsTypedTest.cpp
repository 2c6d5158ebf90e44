// A text the user typed (every field named ...XP: loads, positions, offsets, effective
// lengths, moments, sizes) is written to files as typed, by TypedToFile: LocalToDotNumber
// also drops the thousands separators, which turned a refused "12,5" into 125 once saved.
// That every typed field goes through it is held by behaviour, by the round trip of every
// item kind between a desktop with a decimal comma and one with a decimal point
// (tests/e2e/TypedNumbersDesktopRoundTripTest.cpp); here the conversions themselves.
#include <gtest/gtest.h>

#include <charconv>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/text/CheckedMath.h"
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
// is refused and kept as written with the mark of a refused text after it ("?").
TEST(TypedTextsWrittenAsTyped, AnEarlierVersionsDecimalCommaReadsAsWrittenOnEitherDesktop) {
  TakeDecimalCommaReads();
  {
    const ScopedNumberFormat point('.', ',');
    EXPECT_EQ(TypedNumberFromFile("97,5"), "97.5");
    EXPECT_EQ(TypedNumberFromFile("147.5"), "147.5");
    EXPECT_EQ(TypedFromFile("0,85L"), "0.85L");
    EXPECT_EQ(TypedNumberFromFile("1,2,3"), "1,2,3?");
    EXPECT_EQ(TypedNumberFromFile("12, 5"), "12, 5?");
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

// A number field of a file reads "." as the decimal point and nothing as a thousands
// separator on every desktop (a "," between digits is an earlier version's decimal comma), so
// that no desktop reads "1,5" as 15 nor "1.234" as 1234. The test's own reading: the value
// written with "." and no separator, as std::stod reads it.
TEST(TypedTextsWrittenAsTyped, FileNumbersReadAlikeOnEveryDesktop) {
  TakeDecimalCommaReads();
  const std::pair<char, char> desktops[] = {{'.', ','}, {',', '.'}, {',', ' '}, {'.', '\0'}};
  const std::pair<const char*, double> cases[] = {
      {"1.5", 1.5},   {"1,5", 1.5},     {"4.000", 4.0}, {"1.2345", 1.2345}, {"-0.5", -0.5}, {".25", 0.25},
      {"1.234", 1.234}, {"12", 12.0},   {"", 0.0},      {"-", 0.0},         {"x1", 0.0},    {"2.5L", 0.0},  // no number as a whole: never its leading 2.5
      {"4e3", 4000.0},
      {"1.44549", 1.44549}, {"102.5", 102.5}};
  for (const auto& [dec, th] : desktops) {
    const ScopedNumberFormat format(dec, th);
    for (const auto& [text, value] : cases) {
      EXPECT_DOUBLE_EQ(NumberFromFile(text), value) << text << " on a desktop of '" << dec << "'";
      EXPECT_DOUBLE_EQ(NumberFromFile(std::string("\t\xC2\xA0") + text + "\v\f "), value) << text;
    }
    // A whole number is read whole: no thousands separator, no fraction, nothing after it.
    for (const char* none : {"1,234", "1.234", "12x", "1 2", "5-2", "nan"})
      EXPECT_THROW(IntFromFile(none), std::invalid_argument) << none << " on a desktop of '" << dec << "'";
    EXPECT_THROW(IntFromFile(std::string(30, '9')), EMathError) << dec;
    EXPECT_EQ(IntFromFile("\t-42\t"), -42) << dec;
    EXPECT_EQ(IntFromFile("1\xC2\xA0"), 1) << dec;
    EXPECT_EQ(IntFromFile("4e3"), 4000) << dec;
  }
  EXPECT_EQ(TakeDecimalCommaReads().size(), std::size(desktops) * 2);
}

// A value worked with is written with the decimals it takes to read back as the same value,
// never fewer than the file's usual form: the test reads every written text back itself.
TEST(TypedTextsWrittenAsTyped, AValueIsWrittenAsItReadsBack) {
  EXPECT_EQ(FloatToDotStrKept(3, 4.0f), "4.000");
  EXPECT_EQ(FloatToDotStrKept(3, 1.2345f), "1.2345");
  EXPECT_EQ(FloatToDotStrKept(3, 1.44549f), "1.44549");
  EXPECT_EQ(KeptDotText("0.4375", 0.4375f), "0.4375");
  // The test's own reading of a "." text, whatever the process's locale.
  const auto readBack = [](const std::string& t) {
    float v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
  };
  int wrong = 0;
  for (int i = 0; i < 20000 && wrong < 5; ++i) {
    const float x = static_cast<float>(i) * 0.000137f + 0.3f;
    const std::string t = FloatToDotStrKept(3, x);
    if (readBack(t) != x) {
      ++wrong;
      ADD_FAILURE() << t << " does not read back as " << x;
    }
  }
}
