#pragma once
// The supplied scripts (files "*.arspas" and "*.arpas" in the Scripts folder) are taken into
// the library once each; the handled-scripts list beside the notes file names those taken.
#include <string>
#include <vector>

// Takes the supplied scripts not yet handled into the library (and saves it) and brings the
// handled list up to date. UpdateScriptsPending is cleared. Throws on a failure.
void ImportSuppliedScripts();

// The handled list's lines as read from its file, or as written to it.
std::vector<std::string> ReadHandledList(const std::string& fileName);
void WriteHandledList(const std::string& fileName, const std::vector<std::string>& lines);
