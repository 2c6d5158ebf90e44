#pragma once
// The QA ini file: an ini file of checking values written once beside the project file.
#include <string>

// The project file name with its extension replaced by ".TX" + the version text without
// its "." + ".ini" (".TX702.ini" for version 7.02).
std::string QAIniFileName(const std::string& projectFile);
// The description of an item in the QA file: its project-manager line after the first ":"
// (the whole line without one), at most 255 characters, trimmed, on one line; "Unknown"
// when that leaves nothing.
std::string QAItemDesc(const std::string& prjMgrLine);
