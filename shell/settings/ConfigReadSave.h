#pragma once
// Reading the settings at start-up and writing them back at shut-down and after changes.
//
// Start-up (the main window's creation):
//   InitConfig();   // machine-dependent defaults (ScreenInfo must be filled first)
//   ConfigRead();   // master file, then the per-user file
// or ReadAllSettings(), which does both. Shut-down: ConfigSave() (SaveAllSettings()).
// Commands that change settings queue "$g" (QueueSettingsSave); the dispatcher hands the
// line to HandleSettingsCommand at the next idle pass, which saves.
//
// Each reader and writer reports its own failure in a warning dialog and the pass goes on;
// a settings file that cannot be written back is reported once by the file itself, and
// ConfigSave then answers false.
#include <string>

#include "core/model/Enums.h"

void InitConfig();

// Both files, from the paths of core/settings/FamilyIni.h.
void ConfigRead();
// The same with the paths given (tests; the setup dialog after moving a file).
void ConfigReadFiles(const std::string& masterPath, const std::string& userPath);

// The printer named in the settings is taken as a name (its page settings read from its
// section) until printing needs the printer. Then the print system is asked once for its
// printers: the named one is made current, or without a name the first (or the last of a
// preferred maker's), or for a name not installed the first with a queued message, and that
// printer's section is read again from the files last read. Asked again only after the
// settings are read again; without printers the name is kept (and saved empty).
void ChooseInstalledPrinter();
// The printer section a save of the page settings writes ("" without a printer).
std::string PrinterSectionName();

// Writes the settings; false when a settings file could not be written (already reported).
bool ConfigSave();
bool ConfigSaveFiles(const std::string& masterPath, const std::string& userPath);

// After a change of the user's initials: the history of the new user from the per-user
// file, and the initials and user status written there.
void ReadUserHistory();
void ReadUserHistoryFile(const std::string& userPath);

// The default project-file extension: "PRJ extn" before its first ";" (all of it without
// one); an empty list is first set to "PRJ".
std::string DefaultPrjExt();

// Entry points for the program.
void ReadAllSettings();   // InitConfig, then ConfigRead
bool SaveAllSettings();   // ConfigSave

// Queues the internal command "$g": the settings are saved at the next idle pass.
void QueueSettingsSave();
inline constexpr const char* SaveSettingsCommand = "$g";
// The dispatcher's handling of a queued internal command line: "$g" saves the settings and
// answers true; any other line is left alone (false).
bool HandleSettingsCommand(const std::string& line);

// The short date form written for "First used", "Users" and "TX7 updates": "dd/mm/yyyy".
std::string SettingsShortDate();

// The default steel grade of the settings ("DefStlGrade"): S355 for index 1, else S275.
// InitConfig installs it as the design data's source of the default grade.
TStlGrade SettingsDefaultSteelGrade();

// Forgets what this run has done so far ("Times used" counted, tests).
void ResetConfigRunState();

// The maker's home page, written as "Web site" when that is empty or names a retired site.
inline constexpr const char* MakerHomePage = "https://torvex.example";
