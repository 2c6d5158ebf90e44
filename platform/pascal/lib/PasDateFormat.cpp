// FormatDateTime: the runtime library's date and time specifiers.
#include <string>

#include "platform/pascal/lib/PasDateTime.h"
#include "platform/pascal/lib/PasLibSupport.h"

namespace pas::lib {

namespace {

// Zero-pads to at least the given width and never cuts: Padded(7, 2) is '07', and Padded(2024, 2)
// stays '2024'.
std::string Padded(int n, int digits) {
  std::string s = std::to_string(n);
  if (static_cast<int>(s.size()) < digits) s.insert(0, static_cast<std::size_t>(digits) - s.size(), '0');
  return s;
}

// Expands one FormatDateTime pattern into out_. The date is decoded once in the constructor. The
// nested expansions of ddddd, t, c and the like call Append again and write to the same output.
class Formatter {
 public:
  Formatter(double dt, const DateFormatSettings& fs) : fs_(fs), p_(DecodeDateTime(dt)) {}

  void Append(std::string_view f, int nesting) {
    // Nested formats are expanded one level deep only. A settings format that names itself, such
    // as ddddd inside the short date format, adds nothing at that point instead of recursing
    // without end.
    if (nesting >= 2) return;
    // Holds the last letter token, so an m that follows an h with only separators between means
    // minutes: in 'hh:mm' the m becomes N.
    char lastToken = ' ';
    // Local to one Append call; once set, every later hour in this pattern uses the 12-hour clock.
    bool use12 = false;
    std::size_t i = 0;
    while (i < f.size()) {
      const char starter = f[i];
      char token = AsciiUpper(starter);
      if (token >= 'A' && token <= 'Z') {
        if (token == 'M' && lastToken == 'H') token = 'N';
        lastToken = token;
      }
      ++i;
      // Counts a run of the same character as written, case-sensitive: 'mM' is two one-letter
      // specifiers.
      auto count = [&]() {
        int n = 1;
        while (i < f.size() && f[i] == starter) ++i, ++n;
        return n;
      };
      switch (token) {
        case 'Y': {
          const int n = count();
          // y and yy give the last two digits (2024 gives '24'); three or more letters give four
          // digits.
          out_ += n <= 2 ? Padded(p_.year % 100, 2) : Padded(p_.year, 4);
          break;
        }
        case 'M': {
          const int n = count();
          // One or two m give the number, three give the short name, four or more the long name.
          // Month 0, a date before year 1, prints no name.
          if (n <= 2) out_ += Padded(p_.month, n);
          else if (p_.month >= 1) out_ += (n == 3 ? fs_.shortMonthNames : fs_.longMonthNames)[static_cast<std::size_t>(p_.month - 1)];
          break;
        }
        case 'D': {
          const int n = count();
          // d and dd give the day number, ddd and dddd the day names, ddddd the short date format,
          // and six or more the long date format.
          if (n <= 2) out_ += Padded(p_.day, n);
          else if (n <= 4) out_ += DayName(n == 3);
          else Append(n == 5 ? fs_.shortDateFormat : fs_.longDateFormat, nesting + 1);
          break;
        }
        case 'H': {
          const int n = count();
          // A 12-hour clock when an am/pm specifier follows before the next hour.
          bool quoted = false;
          for (std::size_t k = i; k < f.size(); ++k) {
            const char c = f[k];
            if (c == '\'' || c == '"') quoted = !quoted;
            if (quoted) continue;
            if (c == 'a' || c == 'A') {
              if (StartsNoCase(f, k, "AM/PM") || StartsNoCase(f, k, "A/P") ||
                  StartsNoCase(f, k, "AMPM"))
                use12 = true;
              break;
            }
            if (c == 'h' || c == 'H') break;
          }
          int h = p_.hour;
          // On the 12-hour clock, 0 becomes 12 and 13 becomes 1, while 12 stays 12.
          if (use12) h = h == 0 ? 12 : (h > 12 ? h - 12 : h);
          out_ += Padded(h, n > 2 ? 2 : n);
          break;
        }
        case 'N': {
          const int n = count();
          out_ += Padded(p_.minute, n > 2 ? 2 : n);
          break;
        }
        case 'S': {
          const int n = count();
          out_ += Padded(p_.second, n > 2 ? 2 : n);
          break;
        }
        case 'Z': {
          const int n = count();
          // z pads milliseconds to one digit, zz to two, and zzz or more to three.
          out_ += Padded(p_.msec, n > 3 ? 3 : n);
          break;
        }
        case 'T': {
          const int n = count();
          Append(n == 1 ? fs_.shortTimeFormat : fs_.longTimeFormat, nesting + 1);
          break;
        }
        case 'A': {
          // This case works out its own specifier length instead of calling count(). For am/pm and
          // a/p the text is copied from the pattern, so its case is kept: at 15:00, 'am/pm' gives
          // 'pm' and 'A/P' gives 'P'.
          const std::size_t at = i - 1;
          if (StartsNoCase(f, at, "AM/PM")) {
            out_ += f.substr(p_.hour >= 12 ? at + 3 : at, 2);
            i = at + 5;
            use12 = true;
          } else if (StartsNoCase(f, at, "A/P")) {
            out_ += f.substr(p_.hour >= 12 ? at + 2 : at, 1);
            i = at + 3;
            use12 = true;
          } else if (StartsNoCase(f, at, "AMPM")) {
            out_ += p_.hour < 12 ? fs_.timeAMString : fs_.timePMString;
            i = at + 4;
            use12 = true;
          } else if (StartsNoCase(f, at, "AAAA")) {
            out_ += DayName(false);
            i = at + 4;
          } else if (StartsNoCase(f, at, "AAA")) {
            out_ += DayName(true);
            i = at + 3;
          } else {
            // A lone a is copied as written.
            out_ += starter;
          }
          break;
        }
        case 'C': {
          // Repeated c letters act as one. The long time follows only when the hours, minutes or
          // seconds are nonzero; a time of milliseconds alone counts as midnight.
          count();
          Append(fs_.shortDateFormat, nesting + 1);
          if (p_.hour != 0 || p_.minute != 0 || p_.second != 0) {
            out_ += ' ';
            Append(fs_.longTimeFormat, nesting + 1);
          }
          break;
        }
        case '/':
          // A zero separator in the settings writes nothing.
          if (fs_.dateSeparator) out_ += fs_.dateSeparator;
          break;
        case ':':
          if (fs_.timeSeparator) out_ += fs_.timeSeparator;
          break;
        case '\'':
        case '"': {
          // Text up to the matching quote is copied as is; an unclosed quote copies the rest of
          // the pattern.
          const std::size_t end = f.find(starter, i);
          out_ += f.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
          i = end == std::string_view::npos ? f.size() : end + 1;
          break;
        }
        // Any other character, including letters with no meaning here, is copied unchanged.
        default: out_ += starter;
      }
    }
  }

  // Moves the text out, so a second call returns an empty string.
  std::string Take() { return std::move(out_); }

 private:
  std::string DayName(bool shortName) const {
    // dayOfWeek is 0 for a date before year 1, which gives no name.
    if (p_.dayOfWeek < 1) return {};
    const auto k = static_cast<std::size_t>(p_.dayOfWeek - 1);
    return shortName ? fs_.shortDayNames[k] : fs_.longDayNames[k];
  }

  // The settings are held by reference and must outlive the formatter, as they do within
  // FormatDateTime.
  const DateFormatSettings& fs_;
  DateTimeParts p_;
  std::string out_;
};

}  // namespace

std::string FormatDateTime(std::string_view pattern, double dateTime,
                           const DateFormatSettings& fs) {
  Formatter f(dateTime, fs);
  f.Append(pattern.empty() ? std::string_view("c") : pattern, 0);
  return f.Take();
}

}  // namespace pas::lib
