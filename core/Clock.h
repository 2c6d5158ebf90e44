#pragma once
// The one place the program asks for the current date and time. The program uses the
// system clock; tests install a FixedClock so that date and time texts are known.

// A local date and time broken into its fields (24-hour clock).
struct TClockTime {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

class IClock {
 public:
  virtual ~IClock() = default;
  virtual TClockTime Now() const = 0;
};

// The local time of the system.
class SystemClock : public IClock {
 public:
  TClockTime Now() const override;
};

// Always answers the time it was given; Set moves it.
class FixedClock : public IClock {
 public:
  FixedClock() = default;
  explicit FixedClock(const TClockTime& t) : time_(t) {}
  TClockTime Now() const override { return time_; }
  void Set(const TClockTime& t) { time_ = t; }

 private:
  TClockTime time_;
};

// Installs the clock used by ClockNow (nullptr: the system clock). The caller keeps
// ownership.
void SetClock(const IClock* clock);
const IClock& Clock();
TClockTime ClockNow();
