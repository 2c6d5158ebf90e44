#pragma once
// The standard load names as the LIBRARY dialog edits them: 40 rows of name, type letter,
// duration letters and value, stored as "name|type|duration|value" with the empty trailing
// parts and their bars left out.
#include <array>
#include <string>

inline constexpr int LoadNameRows = 40;
using TLoadNameRow = std::array<std::string, 4>;  // name, type, duration, value
using TLoadNameGrid = std::array<TLoadNameRow, LoadNameRows>;

// Row i from entry i, split at "|" into four cells; what follows a fourth "|" is dropped.
TLoadNameGrid SplitLoadNames(const std::array<std::string, LoadNameRows>& descs);
// The rows with a name (trimmed) not empty, closed up in grid order; the rest emptied.
std::array<std::string, LoadNameRows> PackLoadNames(const TLoadNameGrid& grid);
// Type U, P, R or V (by its first character, either case) in upper case, else empty;
// duration D, L or G likewise, Q plus the next character in upper case, else empty.
void NormaliseLoadNameRow(TLoadNameRow& row);
