// Reading dates and times from text as StrToDate, StrToTime and StrToDateTime read them.
#include <string>

#include "platform/pascal/lib/PasDateTime.h"
#include "platform/pascal/lib/PasLibSupport.h"

namespace pas::lib {

namespace {

// A reader of date and time texts, blanks allowed before every part.
class Scanner {
 public:
  // Holds a view of the text and a read position. Each reader skips spaces, then either consumes
  // its part and returns true, or returns false with the position left after those spaces.
  explicit Scanner(std::string_view s) : s_(s) {}
  void Blanks() {
    while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
  }
  // Reading stops once the value reaches 1000, so '12345' yields 1234 and leaves the 5 for the
  // caller to reject. digits counts the characters read, leading zeros included, and the two-digit
  // year test relies on it.
  bool Number(int& n, int& digits) {
    Blanks();
    std::size_t k = pos_;
    int v = 0;
    while (k < s_.size() && s_[k] >= '0' && s_[k] <= '9' && v < 1000) v = v * 10 + (s_[k++] - '0');
    digits = static_cast<int>(k - pos_);
    if (k == pos_) return false;
    pos_ = k;
    n = v;
    return true;
  }
  bool Char(char c) {
    Blanks();
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool Word(std::string_view w) {
    Blanks();
    if (!StartsNoCase(s_, pos_, w)) return false;
    pos_ += w.size();
    return true;
  }
  bool AtEnd() const { return pos_ >= s_.size(); }

  bool Date(const DateFormatSettings& fs, int currentYear, double& out) {
    enum Order { MDY, DMY, YMD } order = MDY;
    // The first D, M or Y in the short date format picks the order: 'dd/mm/yyyy' reads the day
    // first, 'yyyy-mm-dd' the year first, and anything else the month first.
    for (char c : fs.shortDateFormat) {
      const char u = AsciiUpper(c);
      if (u == 'D') order = DMY;
      if (u == 'Y') order = YMD;
      if (u == 'D' || u == 'M' || u == 'Y') break;
    }
    int n1 = 0, n2 = 0, n3 = 0, l1 = 0, l2 = 0, l3 = 0;
    if (!(Number(n1, l1) && Char(fs.dateSeparator) && Number(n2, l2))) return false;
    int y, m, d;
    if (Char(fs.dateSeparator)) {
      if (!Number(n3, l3)) return false;
      int yearLen = l3;
      switch (order) {
        case MDY: y = n3; m = n1; d = n2; break;
        case DMY: y = n3; m = n2; d = n1; break;
        default: y = n1; m = n2; d = n3; yearLen = l1; break;
      }
      // A year typed with one or two digits is placed within the window. With currentYear 2024 and
      // window 50 the window starts at 1974, so 30 becomes 2030 and 80 becomes 1980. A window of 0
      // puts the year in the current century.
      if (yearLen <= 2) {
        const int window = fs.twoDigitYearCenturyWindow;
        const int century = currentYear - window;
        y += century / 100 * 100;
        if (window > 0 && y < century) y += 100;
      }
    } else {
      // With only two numbers the year is the current one; YMD order reads the two numbers as
      // month then day.
      y = currentYear;
      if (order == DMY) d = n1, m = n2;
      else m = n1, d = n2;
    }
    // An optional trailing '.' after the date is accepted.
    Char('.');
    Blanks();
    // EncodeDate rejects impossible dates such as 31 February.
    const auto v = EncodeDate(y, m, d);
    if (!v) return false;
    out = *v;
    return true;
  }

  bool Time(const DateFormatSettings& fs, double& out) {
    // base stays -1 until an AM or PM word is read, either before or after the numbers. The
    // settings' strings are tried before the literal AM and PM.
    int base = -1;
    auto amPm = [&]() {
      if (Word(fs.timeAMString) || Word("AM")) base = 0;
      else if (Word(fs.timePMString) || Word("PM")) base = 12;
    };
    amPm();
    int h = 0, n = 0, s = 0, ms = 0, len = 0;
    if (!Number(h, len)) return false;
    if (Char(fs.timeSeparator)) {
      if (!Number(n, len)) return false;
      if (Char(fs.timeSeparator)) {
        if (!Number(s, len)) return false;
        // Milliseconds are read as an integer after a '.', so '.5' is 5 ms, not 500; a '.' without
        // digits fails.
        if (Char('.') && !Number(ms, len)) return false;
      }
    }
    if (base < 0) amPm();
    if (base >= 0) {
      // With AM or PM the hour must be 1..12: 12 AM becomes 0, 12 PM stays 12, and 3 PM becomes
      // 15.
      if (h == 0 || h > 12) return false;
      if (h == 12) h = 0;
      h += base;
    }
    Blanks();
    const auto v = EncodeTime(h, n, s, ms);
    if (!v) return false;
    out = *v;
    return true;
  }

 private:
  std::string_view s_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<double> ParseDate(std::string_view s, const DateFormatSettings& fs,
                                int currentYear) {
  Scanner sc(s);
  double v = 0;
  // The whole text must be consumed; trailing spaces are taken by the readers' final Blanks call.
  if (!sc.Date(fs, currentYear, v) || !sc.AtEnd()) return std::nullopt;
  return v;
}

std::optional<double> ParseTime(std::string_view s, const DateFormatSettings& fs) {
  Scanner sc(s);
  double v = 0;
  if (!sc.Time(fs, v) || !sc.AtEnd()) return std::nullopt;
  return v;
}

std::optional<double> ParseDateTime(std::string_view s, const DateFormatSettings& fs,
                                    int currentYear) {
  Scanner sc(s);
  double date = 0, time = 0;
  if (!sc.Date(fs, currentYear, date)) return std::nullopt;
  // The time part is optional; Date has already skipped the blanks before it.
  if (!sc.AtEnd() && (!sc.Time(fs, time) || !sc.AtEnd())) return std::nullopt;
  // A negative date subtracts the time so that the time still counts forward: -1 with 0.25 gives
  // -1.25, which is 29 December 1899 at 6:00.
  return date >= 0 ? date + time : date - time;
}

}  // namespace pas::lib
