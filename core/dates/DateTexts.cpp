#include "core/dates/DateTexts.h"

#include <cstdio>

#include "core/Clock.h"

namespace {

std::string TwoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// The hour as the a.m./p.m. forms write it, and whether it is afternoon.
std::string AmPmHour(int hour, bool& pm) {
  pm = hour >= 12;
  if (hour <= 11) return std::to_string(hour);
  if (hour == 12) return "12";
  const int h = hour - 12;
  return (h < 10 ? " " : "") + std::to_string(h);
}

}  // namespace

// English whatever the desktop's language: these dates go into project files, QA files and
// sheets, which are Windows-1252 and are read on other machines.
std::string ShortMonthName(int month) {
  static const char* const kNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (month < 1 || month > 12) return "";
  return kNames[month - 1];
}

std::string TodayStr() {
  const TClockTime t = ClockNow();
  return std::to_string(t.day) + " " + ShortMonthName(t.month) + " " + std::to_string(t.year);
}

std::string TimeHHMM() {
  const TClockTime t = ClockNow();
  return TwoDigits(t.hour) + ":" + TwoDigits(t.minute);
}

std::string TimeHHMMSS() {
  const TClockTime t = ClockNow();
  return TwoDigits(t.hour) + TwoDigits(t.minute) + TwoDigits(t.second);
}

std::string TimeAmPm() {
  const TClockTime t = ClockNow();
  bool pm = false;
  const std::string h = AmPmHour(t.hour, pm);
  return h + ":" + TwoDigits(t.minute) + ":" + TwoDigits(t.second) + (pm ? " p.m." : " a.m.");
}

std::string TimeAmPmCompact() {
  const TClockTime t = ClockNow();
  bool pm = false;
  const std::string h = AmPmHour(t.hour, pm);
  return h + TwoDigits(t.minute) + TwoDigits(t.second) + (pm ? "pm" : "am");
}

int TimeInHundredths() {
  const TClockTime t = ClockNow();
  return ((t.hour * 60 + t.minute) * 60 + t.second) * 100 + t.millisecond / 10;
}

int SecondsOfDay() {
  const TClockTime t = ClockNow();
  return (t.hour * 60 + t.minute) * 60 + t.second;
}
