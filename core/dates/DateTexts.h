#pragma once
// Date and time texts, all read from the clock seam (core/Clock.h).
#include <string>

// Day, a blank, the English short month name, a blank and the year ("5 Mar 2026"),
// whatever the desktop's language.
std::string TodayStr();
// "HH:MM".
std::string TimeHHMM();
// "HHMMSS".
std::string TimeHHMMSS();
// "12:05:09 p.m.", "0:05:09 a.m.", " 1:05:09 p.m." (a one-digit afternoon hour is padded
// with a blank, a morning hour is not).
std::string TimeAmPm();
// The same without separators: "120509pm", "00509am", " 10509pm".
std::string TimeAmPmCompact();
// Hundredths of a second since midnight.
int TimeInHundredths();
// Seconds since midnight.
int SecondsOfDay();

// The English short name of month 1..12 ("Jan" .. "Dec"); '' for any other number.
std::string ShortMonthName(int month);
