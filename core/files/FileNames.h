#pragma once
// File-name rules and listing. Folders are separated by "/"; file identity is exact (the
// file system tells "a.txv" from "A.txv"), while masks and extensions ignore letter case.
#include <string>
#include <string_view>
#include <vector>

// Appends "." + ext unless the name has an extension (a "." after the last "/").
std::string AddDefaultExt(const std::string& fileName, const std::string& ext);
// The file name without folder and without its last extension; a name whose only "." is
// its first character is kept whole.
std::string BareFileName(const std::string& path);
// The extension with its "." ("" when none), by the rule of AddDefaultExt.
std::string FileExtension(const std::string& path);
// The folder part without a trailing "/" ("" for a bare name).
std::string FileFolder(const std::string& path);

// Whether a name matches a mask of "*" and "?", without regard to letter case; "*.*" also
// matches names without an extension, as it always has.
bool MatchesMask(std::string_view name, std::string_view mask);

// Clears list and fills it with every entry of folder matching mask ("." and ".." never),
// names only or folder + "/" + name when fullPaths, in name order.
void ListFiles(const std::string& folder, const std::string& mask, std::vector<std::string>& list, bool fullPaths);
