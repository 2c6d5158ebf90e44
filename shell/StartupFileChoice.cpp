/*
 * Picks the startup project by trying each source in a fixed order and returning the first that
 * applies. Existence is tested through the input's hook when one is given.
 */
#include "shell/StartupFileChoice.h"

#include <filesystem>

namespace {
std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

bool Exists(const TStartupFileInput& in, const std::string& name) {
  if (name.empty()) return false;
  // The injected test replaces the disk check; the error_code overload makes an unreadable path
  // count as missing instead of throwing.
  if (in.FileExists) return in.FileExists(name);
  std::error_code ec;
  return std::filesystem::is_regular_file(name, ec);
}
}  // namespace

std::string DefaultProjectFileName(const std::string& projectFolder, const std::string& ext) {
  std::string name = projectFolder;
  if (!name.empty() && name.back() != '/') name += '/';
  return name + "DEFAULT." + ext;
}

TStartupFileChoice ChooseStartupFile(const TStartupFileInput& in) {
  // Taken without any existence test, as is the reload entry below.
  if (!in.StartupFile.empty()) return {in.StartupFile, TStartupFileSource::sfStartupSetting};

  std::string rest;
  // Rebuilds a name split at blanks: arguments My and Job.TXV give My Job.TXV. A single existing
  // argument is therefore reported as sfCommandLine, not sfParameter.
  for (const auto& arg : in.Arguments) {
    if (!rest.empty()) rest += ' ';
    rest += arg;
  }
  rest = Trimmed(rest);
  if (!rest.empty() && Exists(in, rest)) return {rest, TStartupFileSource::sfCommandLine};

  TStartupFileChoice choice;
  // No break, so a later existing argument overwrites an earlier one.
  for (const auto& arg : in.Arguments)
    if (Exists(in, arg)) choice = {arg, TStartupFileSource::sfParameter};
  if (choice.Source != TStartupFileSource::sfNone) return choice;

  if (!in.ReloadFile.empty()) return {in.ReloadFile, TStartupFileSource::sfReload};

  if (!in.DefaultExt.empty()) {
    const std::string def = DefaultProjectFileName(in.ProjectFolder, in.DefaultExt);
    if (Exists(in, def)) return {def, TStartupFileSource::sfDefault};
  }
  return {};
}

bool NewReloadReplacesChoice(const TStartupFileChoice& choice) {
  return choice.Source == TStartupFileSource::sfNone || choice.Source == TStartupFileSource::sfReload ||
         choice.Source == TStartupFileSource::sfDefault;
}
