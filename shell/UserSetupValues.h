#pragma once
// The values the user setup dialog edits, taken from the settings (Gather) and written back
// to them when the user presses OK (Scatter), plus the small text rules of the dialog. No
// window here: the dialog (shell/gui/UserSetupDialog) shows and collects these values.
#include <string>
#include <vector>

struct TUserSetupValues {
  // ---- preferences ----
  int History = 9;              // "History", 0 to 9
  int AutoSave = 0;             // "AutoSave", minutes, 0 disables
  int FlashTime = 1000;         // "Flash time", ms
  bool MakeBackups = true;      // "Make backups"
  std::string TileCountText;    // "TileCount" as the combo box shows it
  bool Reload = true;           // "Reload"
  bool FullPath = true;         // "Full path"
  bool ApplyCloses = false;     // "Apply closes"
  bool EditFollows = true;      // "Edit follows"
  std::string MultSectDesc;     // "MultSectDesc"
  std::string HeadingName;      // the current heading template
  bool ExitPrompt = true;       // "Exit Prompt"
  bool Advance = false;         // "Advance"
  int StlGradeNamePref = 0;     // "StlGradeNamePref", 0 to 3
  bool InvertBMDiag = false;    // "InvertBMDiag"
  int DefStlGrade = 1;          // 0 S275, 1 S355
  std::string SteelSecs;        // "Steel secs": the family code letters shown
  bool UseEnterEsc = false;     // "UseEnterEsc"
  // ---- file names and locations ----
  std::string SteelDataFile;
  std::string TimberData;       // "DEFAULT" for the built-in table
  std::string HelpFile;
  std::string StdNotesFile;
  std::string MasterIniFile;
  std::string UserIniFile;
  std::string PrjExtn;          // "PRJ extn"
  std::string SetupLog;         // "SetupLog"
  friend bool operator==(const TUserSetupValues&, const TUserSetupValues&) = default;
};

// The values as the settings hold them now (the settings-file paths from core/settings/FamilyIni).
TUserSetupValues GatherUserSetup();

// Writes the values back into the settings. The settings-file names get ".ini" when they
// have none and are moved through ChangeMasterIniFile / ChangeUserIniFile when they differ
// from the current paths; a move that fails keeps the old path and everything else is
// applied all the same. The tile count is read loosely ("16 items" is 16, "" is 0). Then
// the settings clients apply them (core/settings/SettingsClients.h): every choice is in
// force at once.
void ScatterUserSetup(const TUserSetupValues& v);

// The tile counts offered.
const std::vector<int>& TileCountChoices();

// The hint of "Register extension(s)" for the text of the extensions field:
// "prj;txv" gives "Associate prj and txv extensions with Torvex 7".
std::string RegisterExtensionsHint(const std::string& extensions);

// The family codes ticked, in code order: codes[i] when ticked[i].
std::string TickedCodes(const std::string& codes, const std::vector<bool>& ticked);

// The settings-file extract shown by "View": a heading with the file's name and the time
// given, then the sorted lines of the sections "TorvexFamily" and the program's section.
std::vector<std::string> SettingsFileExtract(const std::string& fileName, const std::string& when);

// Where "View" puts a file of the setup dialog: the window number it closes and opens again
// (the same number, so that views neither pile up nor close another file's view), the left
// and top of the window, and the caption's text before the file name.
enum class TSetupFileField { MasterIni, UserIni, HandledScripts, SetupLog, SteelData, TimberData };
struct TSetupViewPlace {
  int WinNo;
  int Position;
  std::string CaptionStart;
};
TSetupViewPlace SetupViewPlace(TSetupFileField field);
