/*
 * Checks the date and time texts against a clock the test sets by hand. Each fixture test installs
 * its own FixedClock through SetClock in SetUp and uninstalls it in TearDown, so every text read
 * after a Set call sees exactly that time. At builds a TClockTime from its parts, with
 * milliseconds defaulting to 0. The last test installs nothing and only bounds what the system
 * clock gives.
 */
#include <gtest/gtest.h>

#include "core/Clock.h"
#include "core/dates/DateTexts.h"

namespace {

TClockTime At(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
  TClockTime t;
  t.year = y;
  t.month = mo;
  t.day = d;
  t.hour = h;
  t.minute = mi;
  t.second = s;
  t.millisecond = ms;
  return t;
}

class DateTextsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetClock(&clock_); }
  // clock_ is destroyed with the fixture, so it is uninstalled here, before the next test reads
  // the clock.
  void TearDown() override { SetClock(nullptr); }
  FixedClock clock_;
};

TEST_F(DateTextsTest, AllTextsAtOneMorningTime) {
  clock_.Set(At(2026, 3, 5, 9, 7, 3, 456));
  EXPECT_EQ(TodayStr(), "5 Mar 2026");
  EXPECT_EQ(TimeHHMM(), "09:07");
  EXPECT_EQ(TimeHHMMSS(), "090703");
  EXPECT_EQ(TimeAmPm(), "9:07:03 a.m.");
  EXPECT_EQ(TimeAmPmCompact(), "90703am");
  // (9 * 3600 + 7 * 60 + 3) = 32823 s; 456 ms adds 45 hundredths.
  EXPECT_EQ(SecondsOfDay(), 32823);
  // 32823 * 100 + 45 = 3282345: 456 ms gives 45 hundredths (45.6 cut, not rounded).
  EXPECT_EQ(TimeInHundredths(), 3282345);
}

TEST_F(DateTextsTest, AmPmForms) {
  struct Case {
    int h, m, s;
    const char* ampm;
    const char* compact;
  };
  // Hour 0 shows as 0, not 12, and one-digit hours after noon get a leading blank (13 gives " 1").
  // The morning "9:07:03 a.m." above has no blank.
  const Case cases[] = {
      {12, 5, 9, "12:05:09 p.m.", "120509pm"},
      {0, 5, 9, "0:05:09 a.m.", "00509am"},
      {13, 5, 9, " 1:05:09 p.m.", " 10509pm"},
      {11, 59, 59, "11:59:59 a.m.", "115959am"},
      {21, 0, 0, " 9:00:00 p.m.", " 90000pm"},
      {22, 30, 1, "10:30:01 p.m.", "103001pm"},
      {23, 59, 59, "11:59:59 p.m.", "115959pm"},
  };
  for (const auto& c : cases) {
    clock_.Set(At(2026, 12, 31, c.h, c.m, c.s));
    EXPECT_EQ(TimeAmPm(), c.ampm) << c.h;
    EXPECT_EQ(TimeAmPmCompact(), c.compact) << c.h;
  }
}

TEST_F(DateTextsTest, DayHasNoLeadingZeroAndMonthsAreNamed) {
  const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int m = 1; m <= 12; ++m) {
    clock_.Set(At(1999, m, 1, 0, 0, 0));
    EXPECT_EQ(TodayStr(), std::string("1 ") + months[m - 1] + " 1999");
  }
  clock_.Set(At(2001, 11, 30, 23, 59, 59, 999));
  EXPECT_EQ(TimeHHMM(), "23:59");
  // 23*3600 + 59*60 + 59 = 86399; 999 ms adds 99 hundredths, giving 8639999.
  EXPECT_EQ(SecondsOfDay(), 86399);
  EXPECT_EQ(TimeInHundredths(), 8639999);
}

TEST(Clock, SystemClockAnswersWhenNothingIsInstalled) {
  SetClock(nullptr);
  const TClockTime t = ClockNow();
  // With no clock installed, only a plausible current year and a month from 1 to 12 can be
  // checked.
  EXPECT_GE(t.year, 2024);
  EXPECT_GE(t.month, 1);
  EXPECT_LE(t.month, 12);
}

}  // namespace
