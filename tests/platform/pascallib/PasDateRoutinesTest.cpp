// Date and time routines at fixed dates. Day numbers are counted from 30 December 1899;
// the expected numbers were worked out separately from the proleptic Gregorian calendar
// (day differences from 1899-12-30), and the weekdays from the calendar.
#include <gtest/gtest.h>

#include "LibRunner.h"
#include "platform/pascal/lib/PasDateTime.h"
#include "support/EachRow.h"

namespace {

using pastest::ScriptCase;

// 14 December 2026, 15:04:05.678, a Monday.
constexpr double kFixedNow = 46370.0 + (15 * 3600000.0 + 4 * 60000.0 + 5 * 1000.0 + 678.0) / 86400000.0;

// Runs built with these options read the fixed moment from the now hook, so Now, Date, Time and
// every text made from them match the table whatever the real clock says.
pas::LibraryOptions FixedClockOptions() {
  pas::LibraryOptions o;
  o.hooks.now = [] { return kFixedNow; };
  return o;
}

// A row checked both ways: the date must encode to serial, and serial must decode to the date and
// weekday; for example 1970-01-01 is 2 + 70*365 + 17 leap days = 25569, a Thursday, so 5.
struct DayCase {
  int y, m, d;
  double serial;
  int dayOfWeek;  // Sunday 1
};

TEST(DateTime, EncodeAndDecodeAgreeWithTheCalendar) {
  const DayCase cases[] = {
      {1899, 12, 30, 0, 7},      {1899, 12, 29, -1, 6},   {1900, 1, 1, 2, 2},
      {1970, 1, 1, 25569, 5},    {2000, 1, 1, 36526, 7},  {2024, 2, 29, 45351, 5},
      {2026, 12, 14, 46370, 2},  {1, 1, 1, -693593, 2},   {9999, 12, 31, 2958465, 6},
  };
  txtest::EachRow(cases, [&](const DayCase& c) {
    const auto v = pas::lib::EncodeDate(c.y, c.m, c.d);
    ASSERT_TRUE(v) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(*v, c.serial) << c.y << "-" << c.m << "-" << c.d;
    // Decodes the row's own serial rather than *v, so a wrong encoding cannot hide a wrong
    // decoding.
    const auto p = pas::lib::DecodeDateTime(c.serial);
    EXPECT_EQ(p.year, c.y);
    EXPECT_EQ(p.month, c.m);
    EXPECT_EQ(p.day, c.d);
    EXPECT_EQ(p.dayOfWeek, c.dayOfWeek) << c.serial;
  });
}

// Encoding returns an empty result rather than raising for a date or time out of range: a day the
// month lacks, a year outside 1 to 9999, month 13, hour 24, minute 60 or millisecond 1000.
TEST(DateTime, InvalidDatesAndTimesAreRefused) {
  EXPECT_FALSE(pas::lib::EncodeDate(2023, 2, 29));
  EXPECT_FALSE(pas::lib::EncodeDate(1900, 2, 29));  // 1900 was not a leap year
  EXPECT_TRUE(pas::lib::EncodeDate(2000, 2, 29));   // 2000 was
  EXPECT_FALSE(pas::lib::EncodeDate(0, 1, 1));
  EXPECT_FALSE(pas::lib::EncodeDate(10000, 1, 1));
  EXPECT_FALSE(pas::lib::EncodeDate(2020, 13, 1));
  EXPECT_FALSE(pas::lib::EncodeTime(24, 0, 0, 0));
  EXPECT_FALSE(pas::lib::EncodeTime(0, 60, 0, 0));
  EXPECT_FALSE(pas::lib::EncodeTime(0, 0, 0, 1000));
  // 6:00 is 6/24 = 0.25 of a day, exact in binary, so equality on doubles holds.
  EXPECT_EQ(*pas::lib::EncodeTime(6, 0, 0, 0), 0.25);
}

// Flooring -1.25 would give day -2 and 0.75 (18:00 on 28 December); the decode must give -1 and
// 0.25 instead.
TEST(DateTime, TimeBeforeTheEpochCountsForward) {
  // -1.25 is 29 December 1899 at 6:00: the whole part goes back, the fraction forward.
  const auto p = pas::lib::DecodeDateTime(-1.25);
  EXPECT_EQ(p.day, 29);
  EXPECT_EQ(p.hour, 6);
  // A time a fraction of a millisecond before midnight rounds into the next day.
  const auto q = pas::lib::DecodeDateTime(36526.0 + (86400000.0 - 0.4) / 86400000.0);
  EXPECT_EQ(q.day, 2);
  EXPECT_EQ(q.hour, 0);
}

class DateRoutines : public ::testing::TestWithParam<ScriptCase> {};

// Each row gets a new runner with the fixed clock, so no output or state carries from one script
// to the next.
TEST_P(DateRoutines, GiveTheRuntimeLibraryResult) {
  pastest::LibRunner run(FixedClockOptions());
  EXPECT_EQ(run.Run(GetParam().script), GetParam().expected) << GetParam().script;
}

// Rows to note: ' 1 / 3 ' has blanks and no year and takes the clock's year, 2026 (1 January 2026
// is 46370 - 347 = 46023, plus 31 + 28 gives 46082); two-digit years 30 and 80 land in 2030 and
// 1980; IncMonth keeps the day unless the target month is shorter, so 31 March 2024 less 13 months
// is 28 February 2023; and '7:08:09.5' reads .5 as 5 milliseconds.
INSTANTIATE_TEST_SUITE_P(
    Table, DateRoutines,
    ::testing::Values(
        ScriptCase{"WriteLn(Trunc(EncodeDate(2000, 1, 1)), ' ', DayOfWeek(EncodeDate(2026, 12, 13)))", "36526 1"},
        ScriptCase{"var y, m, d: Word; DecodeDate(EncodeDate(2024, 2, 29) + 1, y, m, d); WriteLn(y, '-', m, '-', d)",
                   "2024-3-1"},
        ScriptCase{"var h, n, s, ms: Word; DecodeTime(EncodeTime(23, 59, 58, 999), h, n, s, ms); "
                   "WriteLn(h, ':', n, ':', s, '.', ms)",
                   "23:59:58.999"},
        ScriptCase{"try EncodeDate(2023, 2, 29) except on E: EConvertError do WriteLn(E.Message) end",
                   "Invalid argument to date encode"},
        ScriptCase{"try EncodeTime(25, 0, 0, 0) except on E: EConvertError do WriteLn(E.Message) end",
                   "Invalid argument to time encode"},
        ScriptCase{"WriteLn(Trunc(Date), ' ', DateToStr(Now), ' ', TimeToStr(Time))", "46370 14/12/2026 15:04:05"},
        ScriptCase{"WriteLn(DateTimeToStr(Now), '|', DateTimeToStr(Date))", "14/12/2026 15:04:05|14/12/2026"},
        ScriptCase{"WriteLn(FormatDateTime('dddd d mmmm yyyy', Now))", "Monday 14 December 2026"},
        // Long date, a three-letter year, letters that are no specifier kept as written.
        ScriptCase{"WriteLn(FormatDateTime('dddddd|yyy|qx|m/d', Now))", "14 December 2026|2026|qx|12/14"},
        ScriptCase{"WriteLn(FormatDateTime('ddd dd/mm/yy hh:nn:ss.zzz', Now))", "Mon 14/12/26 15:04:05.678"},
        // m right after an hour is minutes; am/pm makes a 12-hour clock and keeps its case.
        ScriptCase{"WriteLn(FormatDateTime('h:mm am/pm', Now), ' ', FormatDateTime('hh:mm A/P', Now))",
                   "3:04 pm 03:04 P"},
        ScriptCase{"WriteLn(FormatDateTime('h ampm', EncodeTime(0, 30, 0, 0)), ' ', FormatDateTime('h AM/PM', EncodeTime(12, 0, 0, 0)))",
                   "12 AM 12 PM"},
        ScriptCase{"WriteLn(FormatDateTime('\"Day\" d, ''mmm'' mmm', Now), '|', FormatDateTime('yyyymmdd', Now))",
                   "Day 14, mmm Dec|20261214"},
        ScriptCase{"WriteLn(FormatDateTime('', EncodeDate(2026, 1, 2)), '|', FormatDateTime('c', Now), '|', FormatDateTime('t', Now))",
                   "02/01/2026|14/12/2026 15:04:05|15:04"},
        ScriptCase{"WriteLn(Trunc(StrToDate('29/02/2024')), ' ', Trunc(StrToDate(' 1 / 3 ')), ' ', "
                   "FormatDateTime('yyyy', StrToDate('1/1/30')), ' ', FormatDateTime('yyyy', StrToDate('1/1/80')))",
                   "45351 46082 2030 1980"},
        ScriptCase{"try StrToDate('31/02/2024') except on E: EConvertError do WriteLn(E.Message) end",
                   "'31/02/2024' is not a valid date"},
        ScriptCase{"WriteLn(FormatDateTime('hh:nn:ss', StrToTime('3:04 pm')), ' ', FormatDateTime('hh:nn', StrToTime('12:30 AM')), "
                   "' ', FormatDateTime('hh:nn:ss.zzz', StrToTime('7:08:09.5')))",
                   "15:04:00 00:30 07:08:09.005"},
        ScriptCase{"try StrToTime('13 pm') except on E: EConvertError do WriteLn(E.Message) end",
                   "'13 pm' is not a valid time"},
        ScriptCase{"WriteLn(DateTimeToStr(StrToDateTime('14/12/2026 15:04:05')))", "14/12/2026 15:04:05"},
        ScriptCase{"WriteLn(DateToStr(IncMonth(EncodeDate(2024, 1, 31))), ' ', DateToStr(IncMonth(EncodeDate(2024, 3, 31), -13)), "
                   "' ', TimeToStr(IncMonth(Now, 2)))",
                   "29/02/2024 28/02/2023 15:04:05"},
        ScriptCase{"WriteLn(IsLeapYear(2000), IsLeapYear(1900), IsLeapYear(2024), IsLeapYear(2026))",
                   "TRUEFALSETRUEFALSE"}));

TEST(DateRoutines, FormatsFollowTheSettings) {
  pas::LibraryOptions o = FixedClockOptions();
  // The date separator takes the place of each '/' in the short format, so 'yyyy/mm/dd' prints
  // 2026.12.14, and AMPM shows the PM text set here.
  o.dates.dateSeparator = '.';
  o.dates.shortDateFormat = "yyyy/mm/dd";
  o.dates.longTimeFormat = "h:nn AMPM";
  o.dates.timePMString = "p.m.";
  pastest::LibRunner run(o);
  EXPECT_EQ(run.Run("WriteLn(DateTimeToStr(Now))"), "2026.12.14 3:04 p.m.");
  // Reading a date follows the same settings: year first and '.' between the parts.
  EXPECT_EQ(run.Run("WriteLn(Trunc(StrToDate('2026.12.14')))"), "46370");
}

}  // namespace
