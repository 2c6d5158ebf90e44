#pragma once
// The file history behind the File menu's reopen list: most recent file first, at most
// MaxHistory entries.
#include <string>
#include <vector>

extern std::vector<std::string> HistoryList;

// Trims the name; an empty name or one holding "~" (a backup file) is refused (false).
// Otherwise every entry naming the same file is removed, the name goes to the top and
// entries beyond the ninth are dropped; true. File names are compared exactly: on this
// system two names that differ only in letter case are two files.
bool HistoryInsert(const std::string& fileName);
// Removes every entry naming the file, from the last entry to the first; true when one
// went. An empty name gives false.
bool HistoryDelete(const std::string& fileName);
