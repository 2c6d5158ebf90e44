#pragma once
// Whether notes are a Pascal script rather than plain text.
#include <string>
#include <vector>

// True as soon as any line, trimmed and upper-cased, starts with "//", holds ":=" at its
// second character or later, or holds "OUTPUT.ADD". False for a missing list.
bool IsScript(const std::vector<std::string>* lines);
inline bool IsScript(const std::vector<std::string>& lines) { return IsScript(&lines); }
