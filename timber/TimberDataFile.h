#pragma once
// The timber data file: a text file of species lines that replaces the built-in table.
// Reading and writing are TTimberList::ReadFile and TTimberList::SaveTo; this header holds
// what they share with the rest of the program.
#include <functional>
#include <string>
#include <vector>

class TTimberList;

// Keeps a copy of a file of an older format before the reader rewrites it in place; true
// when the file may be replaced. Unset (the usual case) it is KeepCopyOfOldFile of
// core/files/KeepOldCopy.h; tests put their own in.
using TKeepOldFileFn = std::function<bool(const std::string& fileName)>;
void SetTimberFileKeeper(TKeepOldFileFn fn);

// The exact column header line of the file (99 characters).
inline constexpr const char* TimberFileColumnHeader =
    "      Species                    pbc  ps     Emin  Emean    K9[2,3,4] Pcomp Acomp CharDens MeanDens";

// Every line of a timber data file holding the list, in order, without line ends.
std::vector<std::string> TimberFileLines(TTimberList& list);
