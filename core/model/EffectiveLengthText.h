#pragma once
// The text an effective length is worked and shown with, for every member kind that takes
// one typed ("3", "2.4", "0.85L").
#include <string>

// A text other than "0" of digits only gets ".0 m." appended; else a plain number other than
// "0" gets " m." appended; else every "l" becomes "L" (an empty text stays empty).
std::string EffectiveLengthText(const std::string& xp);
