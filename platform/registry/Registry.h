#pragma once
// The registry stand-in: two ini files, one machine-wide and one for the user.
//   machine-wide: <first folder of $XDG_CONFIG_DIRS, else /etc/xdg>/Torvex/registry.ini
//   this user:    <$XDG_CONFIG_HOME, else ~/.config>/Torvex/registry.ini
// $TX_REGISTRY_DIR, when set, holds both instead: machine.ini and user.ini.
// A registry key is a section named by its path without the leading "\"
// ("Software\Torvex"); a value is a key of that section. Names are compared without
// regard to letter case. The files are read afresh on every call.
#include <filesystem>
#include <string>
#include <string_view>

namespace txp {

enum class RegistryHive { LocalMachine, CurrentUser };

// The file that holds one hive.
std::filesystem::path RegistryFilePath(RegistryHive hive);

// Whether the key exists (what "opens read-only" means for a real registry).
bool RegKeyExists(RegistryHive hive, std::string_view key);
// Reads a string value; false when the key or the value is absent.
bool RegReadString(RegistryHive hive, std::string_view key, std::string_view name, std::string& value);
// Writes a string value. The key must exist unless createKey is set. False when the key is
// missing or the file cannot be written (reason in *error when given).
bool RegWriteString(RegistryHive hive, std::string_view key, std::string_view name, std::string_view value,
                    bool createKey, std::string* error = nullptr);
// Makes an empty key; true when it exists afterwards.
bool RegCreateKey(RegistryHive hive, std::string_view key, std::string* error = nullptr);

}  // namespace txp
