#pragma once
// Reading the steel section data file into the catalogue (steel/SteelCatalogue.h).
//
// The file is comma-separated text, Windows-1252. Every blank of a line is removed first;
// a line is used when it then has exactly 20 fields: family text, nominal depth, nominal
// width, nominal mass (also the mass in kg/m), D, B, t, T, r, depth between fillets, area,
// Ix, Iy, rx, ry, Zx, Sx, buckling parameter, torsional index, centroid from the web. Every
// number, the mass included, is written with "." as decimal point. A line with another
// number of fields, an unknown family, a mass or a flange thickness of 0 or less is skipped.
#include <string>
#include <string_view>

#include "steel/StlSection.h"

// The folders where a missing data file is looked for.
struct TSteelFileFolders {
  std::string SharedDataFolder;  // the maker's shared data folder; "" when not known
  std::string ProgramFolder;     // the folder of the program file
};

// The folders in use: the ones set last, else no shared folder and the folder of the
// running program.
TSteelFileFolders SteelFileFolders();
void SetSteelFileFolders(const TSteelFileFolders& Folders);
// Back to the folders of the running program.
void ResetSteelFileFolders();

// Watches the reading of a file (the progress window); nothing watches by default.
class ISteelReadProgress {
 public:
  virtual ~ISteelReadProgress() = default;
  virtual void Start(const std::string& FileName, int LineCount) = 0;
  virtual void Step(int LineNo) = 0;  // every tenth line
  virtual void Finish() = 0;
};
void SetSteelReadProgress(ISteelReadProgress* Progress);  // caller keeps ownership

// Fills Section from one file line (blanks already removed). False when the line is not a
// section line; true when the section can go into the catalogue. Raises on a designation
// too large for the table-order key. When FamilyCode is given it receives the family code
// of a 20-field line (even one that is not used).
bool ParseSteelLine(std::string_view Line, TStlSection& Section, char* FamilyCode = nullptr);

// Reads the catalogue once per run. When FileName does not name an existing file, the
// fallback files are tried (TX7Steel.dta, RirIzeze.vav, AllSteel.dta in the shared data
// and then the program folder, then UKSteel.dta in the program folder); the first found
// replaces FileName and the user is told. Missing or unreadable files and files without a
// single section are reported and leave the catalogue unread, so a later call tries again.
// True when sections were read by this call.
bool ReadSteelFile(std::string& FileName);
