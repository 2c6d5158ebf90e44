#pragma once
// Where the two settings files live: the master file shared by every user of the machine
// and the per-user file, both named "Torvex_Apps.ini". Their paths come from the registry
// stand-in (platform/registry) when it names them:
//   machine-wide "AppsMasterINIFile", per-user "AppsINIFile",
//   in the key "\Software\Torvex", else "\Software\TorvexFamily";
// otherwise the master file is in the family data folder and the per-user file in the user
// data folder (core/files/Folders.h), two different files. The paths are worked out once at
// start-up and kept for the rest of the run.
#include <string>

inline constexpr const char* FamilyAppsIniName = "Torvex_Apps.ini";
inline constexpr const char* MasterIniValueName = "AppsMasterINIFile";
inline constexpr const char* UserIniValueName = "AppsINIFile";
inline constexpr const char* StartMenuGroupValueName = "StartMenuGroup";
inline constexpr const char* MakerKey = "\\Software\\Torvex";
inline constexpr const char* OlderFamilyKey = "\\Software\\TorvexFamily";

// Works out both paths and keeps them; called once at start-up before the settings are read.
void InitIniFileNames();
// Forgets both paths and their key names (program end, tests).
void ClearIniFileNames();

std::string MasterIniFileName();
std::string UserIniFileName();
// The registry key in which each path was found: "Torvex", "TorvexFamily" or "" (the default).
std::string MasterIniKeyName();
std::string UserIniKeyName();

// Where the master / per-user file is, by the rules above (the registry is written back
// where the rules say, for an administrator only, and only into a key that exists).
std::string LocateMasterIniFile();
std::string LocateUserIniFile();

// Moves the master / per-user file to a new path chosen by the user: a bare name is taken
// in the default folder, "" means the located default. Moving the master file needs
// administrator rights; a user moves the per-user file without them. Keys of the old file
// that the new one lacks are copied over. True when the path changed.
bool ChangeMasterIniFile(const std::string& newName);
bool ChangeUserIniFile(const std::string& newName);

// Deletes every line of a text file whose text, after leading blanks, starts with "=",
// rewriting the file when a line went. The number deleted; -1 when the file could not be
// rewritten (after a warning box).
int RemoveEmptyKeyLines(const std::string& fileName);

// The start-menu folder name the installer left ("StartMenuGroup", machine-wide); "" when none.
std::string StartMenuGroup();
