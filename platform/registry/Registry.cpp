/*
 * Maps registry calls onto ini files: RegistryFilePath picks the file for a hive and SectionOf
 * turns a key path into a section name. Each call opens a fresh TMemIniFile, read as UTF-8 when
 * unmarked, so every call reads the file from disk and each write goes through UpdateFile.
 */
#include "platform/registry/Registry.h"

#include <cstdlib>

#include "platform/folders/XdgFolders.h"
#include "platform/registry/MemIniFile.h"

namespace txp {
namespace {

// Only outer backslashes go: "\Software\Torvex\" becomes "Software\Torvex"; inner ones stay in the
// name, and "\" alone gives the nameless section.
std::string SectionOf(std::string_view key) {
  while (!key.empty() && key.front() == '\\') key.remove_prefix(1);
  while (!key.empty() && key.back() == '\\') key.remove_suffix(1);
  return std::string(key);
}

bool EnsureFolder(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  // The folder must exist before the file is written; a folder that already exists is no error.
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    if (error) *error = ec.message();
    return false;
  }
  return true;
}

}  // namespace

std::filesystem::path RegistryFilePath(RegistryHive hive) {
  // An empty variable counts as unset.
  const char* dir = std::getenv("TX_REGISTRY_DIR");
  if (dir && *dir)
    return std::filesystem::path(dir) / (hive == RegistryHive::LocalMachine ? "machine.ini" : "user.ini");
  const std::filesystem::path base = hive == RegistryHive::LocalMachine ? XdgFirstConfigDir() : XdgConfigHome();
  return base / "Torvex" / "registry.ini";
}

bool RegKeyExists(RegistryHive hive, std::string_view key) {
  TMemIniFile ini(RegistryFilePath(hive), IniEncoding::Utf8);
  return ini.SectionExists(SectionOf(key));
}

bool RegReadString(RegistryHive hive, std::string_view key, std::string_view name, std::string& value) {
  TMemIniFile ini(RegistryFilePath(hive), IniEncoding::Utf8);
  const std::string section = SectionOf(key);
  if (!ini.ValueExists(section, name)) return false;
  value = ini.ReadString(section, name, "");
  return true;
}

bool RegWriteString(RegistryHive hive, std::string_view key, std::string_view name, std::string_view value,
                    bool createKey, std::string* error) {
  const std::filesystem::path file = RegistryFilePath(hive);
  TMemIniFile ini(file, IniEncoding::Utf8);
  const std::string section = SectionOf(key);
  // Without createKey, a missing section is an error before any folder is made or file written.
  if (!createKey && !ini.SectionExists(section)) {
    if (error) *error = "The registry key does not exist";
    return false;
  }
  if (!EnsureFolder(file, error)) return false;
  ini.WriteString(section, name, value);
  if (!ini.UpdateFile()) {
    if (error) *error = ini.LastError();
    return false;
  }
  return true;
}

bool RegCreateKey(RegistryHive hive, std::string_view key, std::string* error) {
  const std::filesystem::path file = RegistryFilePath(hive);
  TMemIniFile ini(file, IniEncoding::Utf8);
  const std::string section = SectionOf(key);
  // An existing key returns true without touching the file.
  if (ini.SectionExists(section)) return true;
  if (!EnsureFolder(file, error)) return false;
  ini.AddSection(section);
  if (!ini.UpdateFile()) {
    if (error) *error = ini.LastError();
    return false;
  }
  return true;
}

}  // namespace txp
