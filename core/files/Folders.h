#pragma once
// The folders in which the maker's family of programs keeps shared and per-user data.
// Each is worked out on first use and kept for the rest of the run.
//   common data    -> $XDG_DATA_HOME (there is no all-users writable data folder)
//   family data    -> <common data>/TorvexFamily when it exists, else <common data>/Torvex
//   user data      -> <$XDG_CONFIG_HOME>/TorvexFamily when it exists, else <$XDG_CONFIG_HOME>/Torvex
//   documents      -> <documents>/TorvexFamily/Torvex 4, .../TorvexFamily/Torvex, .../Torvex/Torvex 4 or .../Torvex/Torvex
// Every one falls back to the program's folder when it cannot be had.
#include <string>

// The settings section of this product.
inline constexpr const char* SettingsSectionName = "Torvex 7";

// The special folders asked for by number, numbered as the desktop shell of old numbered them.
enum TSpecialFolder : int {
  CSIDL_DESKTOPDIRECTORY = 0x0010,
  CSIDL_PERSONAL = 0x0005,        // documents
  CSIDL_APPDATA = 0x001A,         // roaming application data
  CSIDL_LOCAL_APPDATA = 0x001C,   // local application data
  CSIDL_COMMON_APPDATA = 0x0023,  // all users' application data
};

// The folder of the running program, without a trailing separator.
std::string ProgramFolder();
// Set at start-up (and by tests); "" means the folder of /proc/self/exe.
void SetProgramFolder(const std::string& folder);

// The path of a special folder; "" when it cannot be had.
std::string SpecialFolderPath(int csidl);

std::string CommonDataFolder();
std::string FamilyDataFolder();
std::string ScriptsFolder();
std::string UserDataFolder();
std::string DocumentsFolder();

// Forgets the folders worked out so far (tests that move HOME and the XDG folders).
void ResetFolderCache();

// Makes a folder and every missing parent; true when it exists as a folder afterwards.
bool ForceDirectories(const std::string& folder);
