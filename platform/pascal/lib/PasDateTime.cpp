/*
 * Converts between calendar parts and date-time numbers. Dates are counted as Gregorian day
 * numbers from 1 January 0001 and shifted by kDateDelta, so that 30 December 1899 is 0. Encoding
 * checks each part and returns nothing when one is out of range. Decoding first rounds to whole
 * milliseconds, then splits the days from the time of day and turns the day number back into a
 * calendar date. IncMonth and SystemNow are built on these two directions.
 */
#include "platform/pascal/lib/PasDateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>

#include "platform/pascal/lib/PasLibSupport.h"

namespace pas::lib {

namespace {

// Days from 1 January 0001 (day 1) to 30 December 1899.
constexpr std::int64_t kDateDelta = 693594;
// Holds the days in a year before month m, indexed by [leap][m]; index 0 is unused. March starts
// after 59 days, or 60 in a leap year.
constexpr int kDaysBefore[2][13] = {
    {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
    {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335}};

// Day number counted from 1 January 0001 = 1.
std::int64_t DayNumber(int y, int m, int d) {
  const std::int64_t i = y - 1;
  // Counts every day of the earlier years, leap days included. For 30 December 1899: 1898*365 +
  // 474 - 18 + 4 + 334 + 30 = 693594, which is the delta.
  return i * 365 + i / 4 - i / 100 + i / 400 + kDaysBefore[IsLeapYear(y) ? 1 : 0][m] + d;
}

void CivilFromDayNumber(std::int64_t n, int& y, int& m, int& d) {
  // Howard Hinnant's civil_from_days, counted from 1970-01-01.
  std::int64_t z = n - 719163 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

// Date-time number to milliseconds, rounded half to even over the whole value.
std::int64_t ToMSecs(double dt) {
  // 3,000,000 days lies beyond 31 December 9999 (2958465) on the positive side and before year 1
  // on the negative side, and it keeps the millisecond product well within int64.
  if (!std::isfinite(dt) || std::fabs(dt) > 3.0e6) InvalidOp();
  return static_cast<std::int64_t>(std::nearbyint(dt * kMSecsPerDay));
}

}  // namespace

bool IsLeapYear(int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

int DaysInMonth(int year, int month) {
  static const int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month];
}

std::optional<double> EncodeDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month))
    return std::nullopt;
  return static_cast<double>(DayNumber(year, month, day) - kDateDelta);
}

std::optional<double> EncodeTime(int hour, int minute, int second, int msec) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      msec < 0 || msec > 999)
    return std::nullopt;
  return (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + msec) / kMSecsPerDay;
}

DateTimeParts DecodeDateTime(double dateTime) {
  const std::int64_t total = ToMSecs(dateTime);
  const std::int64_t ms = 86400000;
  // The remainder's sign is dropped, so -1.25 gives day -1 (29 December 1899) at 6:00.
  const std::int64_t day = total / ms + kDateDelta;  // whole days truncated towards zero
  std::int64_t time = total % ms;
  if (time < 0) time = -time;
  DateTimeParts p;
  p.hour = static_cast<int>(time / 3600000);
  p.minute = static_cast<int>(time / 60000 % 60);
  p.second = static_cast<int>(time / 1000 % 60);
  p.msec = static_cast<int>(time % 1000);
  // Day numbers of 0 or less lie before 1 January 0001, and the date fields stay 0 for them.
  if (day > 0) {
    CivilFromDayNumber(day, p.year, p.month, p.day);
    // Day 1, 1 January 0001, was a Monday: 1 % 7 + 1 = 2.
    p.dayOfWeek = static_cast<int>(day % 7) + 1;
  }
  return p;
}

double IncMonth(double dateTime, int months) {
  const DateTimeParts p = DecodeDateTime(dateTime);
  std::int64_t index = static_cast<std::int64_t>(p.year) * 12 + (p.month - 1) + months;
  // Floor division on negative month indexes keeps the month in 1..12.
  const int year = static_cast<int>(index >= 0 ? index / 12 : (index - 11) / 12);
  const int month = static_cast<int>(index - static_cast<std::int64_t>(year) * 12) + 1;
  // For example, 31 January plus one month gives 29 February in a leap year.
  const int day = std::min(p.day, DaysInMonth(year, month));
  const auto d = EncodeDate(year, month, day);
  if (!d) ConvertError("Invalid argument to date encode");
  // The size of the time is added away from zero, matching the sign convention for dates before
  // 1899.
  const double time = std::fabs(dateTime - std::trunc(dateTime));
  return *d >= 0 ? *d + time : *d - time;
}

double SystemNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  // localtime_r is the POSIX reentrant form; the milliseconds come from the same clock reading.
  localtime_r(&t, &tm);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  const double date = *EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  // A leap second (tm_sec 60) is folded into 59 so that EncodeTime accepts it; both dereferences
  // rely on the system date lying within the years 1..9999.
  return date + *EncodeTime(tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59), static_cast<int>(ms));
}

}  // namespace pas::lib
