#pragma once
// Date-time numbers as the runtime library keeps them: days since 30 December 1899 in the
// whole part, the time of day as a fraction of a day (6:00 is 0.25). A date before that day
// is negative in its whole part while its time still counts forward (-1.25 is 29 December
// 1899, 6:00). The routines of scripts are built on these functions.

#include <optional>
#include <string>
#include <string_view>

#include "platform/pascal/lib/PasLibrary.h"

namespace pas::lib {

inline constexpr double kMSecsPerDay = 86400000.0;

bool IsLeapYear(int year);
// Days of a month 1..12 of a year; 0 for a month outside 1..12.
int DaysInMonth(int year, int month);

// Nothing for a year outside 1..9999, a month outside 1..12 or a day outside the month.
std::optional<double> EncodeDate(int year, int month, int day);
// Nothing for an hour above 23, a minute or second above 59 or a millisecond above 999.
std::optional<double> EncodeTime(int hour, int minute, int second, int msec);

struct DateTimeParts {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0, msec = 0;
  int dayOfWeek = 0;  // 1 Sunday .. 7 Saturday; 0 for a date before 1 January 0001
};

// Splits a date-time number, rounded to the millisecond. A date before 1 January 0001
// gives 0 for year, month, day and day of the week. Raises the invalid-operation error for
// a number that is not finite or beyond any date.
DateTimeParts DecodeDateTime(double dateTime);

// The date moved by a number of months, the day kept or cut to the last day of the new
// month, the time kept. Raises EConvertError for a result outside the years 1..9999.
double IncMonth(double dateTime, int months);

// FormatDateTime with the runtime library's specifiers: c d dd ddd dddd ddddd dddddd m mm
// mmm mmmm (minutes after an hour) yy yyyy h hh n nn s ss z zzz t tt am/pm a/p ampm / :
// and quoted literal texts. An empty pattern is "c".
std::string FormatDateTime(std::string_view pattern, double dateTime,
                           const DateFormatSettings& fs);

// StrToDate, StrToTime and StrToDateTime's reading: numbers in the order of the short date
// format separated by the date separator (the current year when only two are given; a
// two-digit year within the century window around currentYear); times as hours[:minutes
// [:seconds[.msec]]] with an optional AM or PM. Nothing when the text is not such a value.
std::optional<double> ParseDate(std::string_view s, const DateFormatSettings& fs, int currentYear);
std::optional<double> ParseTime(std::string_view s, const DateFormatSettings& fs);
std::optional<double> ParseDateTime(std::string_view s, const DateFormatSettings& fs,
                                    int currentYear);

// The system's local date and time as a date-time number.
double SystemNow();

}  // namespace pas::lib
