#pragma once
// Which project file the program opens when it starts: a pure function of what it is
// given, so that every road can be checked as a table.
#include <functional>
#include <string>
#include <vector>

enum class TStartupFileSource {
  sfNone,            // nothing to open
  sfStartupSetting,  // the one-shot "Startup file" setting
  sfCommandLine,     // the whole command line after the program's name
  sfParameter,       // the last parameter that names an existing file
  sfReload,          // the reload entry of the settings
  sfDefault,         // "DEFAULT." + default extension in the project folder
};

struct TStartupFileInput {
  std::string StartupFile;              // the "Startup file" setting ('' when none)
  std::vector<std::string> Arguments;   // the command-line arguments after the program
  std::string ReloadFile;               // the reload entry ('' when none)
  std::string ProjectFolder;            // the project folder
  std::string DefaultExt;               // the default project-file extension ("TXV")
  std::function<bool(const std::string&)> FileExists;  // whether a name is an existing file
};

struct TStartupFileChoice {
  std::string FileName;
  TStartupFileSource Source = TStartupFileSource::sfNone;
};

// The "Startup file" setting first; then the arguments joined by blanks when that names an
// existing file (a name with blanks given unquoted); then the last argument that names an
// existing file; then the reload entry; then "DEFAULT." + the default extension when it
// exists in the project folder; else nothing.
TStartupFileChoice ChooseStartupFile(const TStartupFileInput& input);

// The name of the default project file: project folder + "DEFAULT." + ext.
std::string DefaultProjectFileName(const std::string& projectFolder, const std::string& ext);

// After the user's initials changed at start-up the new user's reload entry may replace
// the file chosen before, but only a file that came from the old reload entry, the default
// file or none at all: a file the user named (startup setting, command line) stays.
bool NewReloadReplacesChoice(const TStartupFileChoice& choice);
