/*
 * Supplies the local date and time through a replaceable clock. Clock gives the installed one or a
 * static SystemClock, which breaks the system time into local fields plus milliseconds.
 */
#include "core/Clock.h"

#include <chrono>
#include <ctime>

namespace {
SystemClock g_systemClock;
const IClock* g_clock = nullptr;
}  // namespace

TClockTime SystemClock::Now() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t secs = system_clock::to_time_t(now);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&secs, &local);
  TClockTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec;
  // The remainder is negative for times before the epoch, so 1000 is added to keep it within
  // 0..999.
  t.millisecond = static_cast<int>(ms < 0 ? ms + 1000 : ms);
  return t;
}

void SetClock(const IClock* clock) { g_clock = clock; }

const IClock& Clock() { return g_clock ? *g_clock : g_systemClock; }

TClockTime ClockNow() { return Clock().Now(); }
