#pragma once
// Date and time routines: Now, Date, Time, EncodeDate, EncodeTime, DecodeDate, DecodeTime,
// DayOfWeek (Sunday 1), IncMonth, IsLeapYear, FormatDateTime, DateToStr, TimeToStr,
// DateTimeToStr, StrToDate, StrToTime, StrToDateTime. Dates are date-time numbers
// (PasDateTime.h) in the user's formats (LibraryOptions::dates).

#include "platform/pascal/lib/PasLibrary.h"

namespace pas::lib {

void AddDateRoutines(Engine& engine, const LibraryOptions& options);

}  // namespace pas::lib
