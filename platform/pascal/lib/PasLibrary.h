#pragma once
// The standard library of the script language: string, number, date and conversion
// routines, the dialog routines (through host hooks), Write and WriteLn, and the classes
// library (TStringList). One call registers all of it on an engine.
//
// The number-to-text routines that follow the user's number format (Format, FormatFloat,
// FloatToStr, FloatToStrF) are not here: the program registers them on top of this library
// together with its own hooks (see core/script/PascalFormatBinding.h).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pas {

class Engine;

// The user's date and time formats, as the runtime library's format settings name them.
// The defaults are the British ones.
struct DateFormatSettings {
  char dateSeparator = '/';
  char timeSeparator = ':';
  std::string shortDateFormat = "dd/mm/yyyy";
  std::string longDateFormat = "dd mmmm yyyy";
  std::string shortTimeFormat = "hh:nn";
  std::string longTimeFormat = "hh:nn:ss";
  std::string timeAMString = "AM";
  std::string timePMString = "PM";
  // A two-digit year read from text falls within this many years before the current one
  // and the years after; 0: the current century.
  int twoDigitYearCenturyWindow = 50;
  std::array<std::string, 12> shortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<std::string, 12> longMonthNames{"January", "February", "March",     "April",
                                             "May",     "June",     "July",      "August",
                                             "September", "October", "November", "December"};
  // Sunday first, as DayOfWeek counts.
  std::array<std::string, 7> shortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::array<std::string, 7> longDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
};

// What the library asks of its host. Every hook may be left empty; the comment says what
// the routine then does, which is also what it does when run with nobody to answer.
struct LibraryHooks {
  // ShowMessage(Text). Empty: nothing is shown.
  std::function<void(const std::string& text)> showMessage;
  // InputQuery(Caption, Prompt, var Value): True when the user accepted; value then holds
  // the text entered. Empty: False, Value unchanged.
  std::function<bool(const std::string& caption, const std::string& prompt, std::string& value)>
      inputQuery;
  // MessageBox(Wnd, Text, Caption, Flags) with the flags of the Windows routine; answers a
  // modal result (mrOk 1 .. mrNo 7). Empty: mrNo (7).
  std::function<int(const std::string& text, const std::string& caption, std::int64_t flags)>
      messageBox;
  // Asked before a box when the run has shown another Limits::maxBoxes boxes (shown: how
  // many): True stops the script. Empty: the script is stopped.
  std::function<bool(int shown)> askStop;
  // When given, decides in place of askStop whether a box may be shown (runShown: the boxes
  // this run showed before it; maxBoxes: Limits::maxBoxes); False stops the script. A
  // program counts here the boxes of many runs together.
  std::function<bool(int runShown, int maxBoxes)> mayShowBox;
  // The current local date and time as a date-time number. Empty: the system clock.
  std::function<double()> now;
  // The user's decimal separator, read by StrToFloat. Empty: '.'.
  std::function<char()> decimalSeparator;
  // The text Write and WriteLn give a real number. Empty: 15 significant digits, '.'.
  std::function<std::string(double)> realToText;
};

struct LibraryOptions {
  LibraryHooks hooks;
  DateFormatSettings dates;
  // Where Write and WriteLn put their lines, asked at every call, so that a host may
  // register its Output list after the library: the host's Output list. Empty, or
  // answering null: the engine's own output list (Engine::Output).
  std::function<std::vector<std::string>*()> writeTarget;
};

// Registers every routine and class of the library on the engine; a routine of the same
// name registered before is replaced.
void RegisterStandardLibrary(Engine& engine, const LibraryOptions& options = {});

// Only the classes library: TStringList.
void RegisterClassesLibrary(Engine& engine);

}  // namespace pas
