#pragma once
// The parameters of heading cell texts replaced by their values.
#include <array>
#include <string>

struct THeadingValues {
  std::array<std::string, 4> fields;  // "%1".."%4": the project fields
  std::string fileName;               // "%F"
  std::string allocation;             // "%A": the copy allocation of the copy being printed
  std::string date;                   // "%D"
  std::string time;                   // "%T"
  std::string initials;               // "%I"
  int page = 1;                       // "%N"
};

// text with "%1".."%4", "%F", "%A", "%D", "%T", "%I" and "%N" replaced; any other "%"
// stays. Values are put in as they are (a value holding "%N" is not replaced again).
std::string ExpandHeadingText(const std::string& text, const THeadingValues& v);
