#include "core/dates/DateTexts.h"

#include <cstdio>
#include <ctime>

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

std::string ShortMonthName(int month) {
  if (month < 1 || month > 12) return "";
  std::tm tm{};
  tm.tm_year = 100;
  tm.tm_mon = month - 1;
  tm.tm_mday = 1;
  char buf[64];
  const std::size_t n = std::strftime(buf, sizeof buf, "%b", &tm);
  return std::string(buf, n);
}

std::string TodayStr() {
  const TClockTime t = ClockNow();
  return std::to_string(t.day) + " " + ShortMonthName(t.month) + " " + std::to_string(t.year);
}

int TodayNum() {
  const TClockTime t = ClockNow();
  return t.year * 10000 + t.month * 100 + t.day;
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
