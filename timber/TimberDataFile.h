#pragma once
// The timber data file: a text file of species lines that replaces the built-in table.
// Reading and writing are TTimberList::ReadFile and TTimberList::SaveTo; this header holds
// what they share with the rest of the program.
#include <functional>
#include <string>
#include <vector>

class TTimberList;

// Moves an existing file out of the way before it is rewritten; true when the name is
// free. The reader calls it before it rewrites a file of an older format. Unset (the
// usual case) it is BackupOldFile of core/files/Backup.h; tests put their own in.
using TBackupOldFileFn = std::function<bool(const std::string& fileName)>;
void SetTimberFileBackup(TBackupOldFileFn fn);

// The exact column header line of the file (99 characters).
inline constexpr const char* TimberFileColumnHeader =
    "      Species                    pbc  ps     Emin  Emean    K9[2,3,4] Pcomp Acomp CharDens MeanDens";

// Every line of a timber data file holding the list, in order, without line ends.
std::vector<std::string> TimberFileLines(TTimberList& list);
