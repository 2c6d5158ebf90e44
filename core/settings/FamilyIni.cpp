#include "core/settings/FamilyIni.h"
#include "core/text/TextHelpers.h"

#include <filesystem>
#include <pwd.h>
#include <unistd.h>

#include "core/UserMessages.h"
#include "core/files/Admin.h"
#include "core/files/FileNames.h"
#include "core/files/Folders.h"
#include "core/files/ShellCopy.h"
#include "core/settings/FamilyIniFile.h"
#include "platform/codec/Win1252.h"
#include "platform/registry/AtomicWrite.h"
#include "platform/registry/Registry.h"
#include "platform/text/TextLines.h"

namespace {
namespace fs = std::filesystem;
using txp::RegistryHive;

struct IniNames {
  std::string master, user, masterKey, userKey;
};
IniNames g_names;

constexpr const char* CRLF = "\r\n";

bool FileExists(const std::string& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

std::string UserName() {
  if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
  return std::to_string(::geteuid());
}

// The rules both files share; only the folder, the hive and the value name differ.
struct LocateRule {
  std::string defaultFolder;
  RegistryHive hive;
  const char* valueName;
  bool bareNameWritesBack;  // a value without a folder is written back as the default path
};

std::string Locate(const LocateRule& rule, std::string& keyName) {
  const std::string defaultPath = rule.defaultFolder + "/" + FamilyAppsIniName;
  std::string path = defaultPath;
  bool writeBack = false;
  bool gotValue = false;
  keyName.clear();
  for (const auto& [key, name] : {std::pair{MakerKey, "Torvex"}, std::pair{OlderFamilyKey, "TorvexFamily"}}) {
    if (!txp::RegKeyExists(rule.hive, key)) continue;
    std::string value;
    if (txp::RegReadString(rule.hive, key, rule.valueName, value)) value = TrimBlanks(value);
    if (!value.empty()) {
      gotValue = true;
      keyName = name;
      if (value.find('/') != std::string::npos) {
        fs::path p(value);
        if (p.is_relative()) p = fs::path(rule.defaultFolder) / p;
        if (ForceDirectories(p.parent_path().lexically_normal().string())) path = p.lexically_normal().string();
      } else {
        path = defaultPath;
        writeBack = rule.bareNameWritesBack;
      }
    }
    break;  // only the first key that opens is asked
  }
  if (!gotValue && !FileExists(path) && ForceDirectories(rule.defaultFolder)) {
    path = defaultPath;
    writeBack = true;
  }
  if (writeBack && IsAdmin()) txp::RegWriteString(rule.hive, MakerKey, rule.valueName, path, false);
  return path;
}

// Shared steps of moving a settings file; the texts and places differ per file.
struct ChangeRule {
  std::string defaultFolder;
  RegistryHive hive;
  const char* valueName;
  std::string* current;
  std::string* keyName;
  std::string folderFailed;   // after "Could not create directory <folder>" CRLF
  std::string notAdmin;       // + new path + this
  std::string writeFailed1;   // first key: + new path + this
  std::string writeFailed2;   // second key
  bool needsAdmin;            // the machine-wide file; a user's own file is the user's to move
};

// A message text with "|" standing for the new path.
std::string Fill(const std::string& text, const std::string& path) {
  const std::size_t bar = text.find('|');
  return bar == std::string::npos ? text : text.substr(0, bar) + path + text.substr(bar + 1);
}

LocateRule MasterRule() { return {FamilyDataFolder(), RegistryHive::LocalMachine, MasterIniValueName, true}; }
LocateRule UserRule() { return {UserDataFolder(), RegistryHive::CurrentUser, UserIniValueName, false}; }

bool Change(const ChangeRule& rule, std::string newPath, std::string (*locate)()) {
  newPath = TrimBlanks(newPath);
  if (newPath.empty())
    newPath = locate();
  else if (newPath.find('/') == std::string::npos)
    newPath = rule.defaultFolder + "/" + newPath;
  else if (fs::path(newPath).is_relative())
    newPath = (fs::path(rule.defaultFolder) / newPath).lexically_normal().string();
  if (SameFile(newPath, *rule.current)) return false;
  const std::string folder = FileFolder(newPath);
  if (!ForceDirectories(folder.empty() ? "." : folder)) {
    WarningDlg("Could not create directory " + folder + CRLF + rule.folderFailed);
    return false;
  }
  if (rule.needsAdmin && !IsAdmin()) {
    MsgDialog(Fill(rule.notAdmin, newPath), TMsgDlgType::mtCustom, cbOK);
    return false;
  }
  const std::string oldPath = *rule.current;
  bool changed = false;
  // A key that cannot be made is a failed write too: it is said, never passed over.
  if (txp::RegCreateKey(rule.hive, MakerKey) &&
      txp::RegWriteString(rule.hive, MakerKey, rule.valueName, newPath, true)) {
    *rule.current = newPath;
    *rule.keyName = "Torvex";
    changed = true;
  } else {
    MsgDialog(Fill(rule.writeFailed1, newPath), TMsgDlgType::mtCustom, cbOK);
  }
  if (txp::RegKeyExists(rule.hive, OlderFamilyKey)) {
    if (txp::RegWriteString(rule.hive, OlderFamilyKey, rule.valueName, newPath, false)) {
      *rule.current = newPath;
      if (!changed) *rule.keyName = "TorvexFamily";
      changed = true;
    } else {
      MsgDialog(Fill(rule.writeFailed2, newPath), TMsgDlgType::mtCustom, cbOK);
    }
  }
  if (changed && !oldPath.empty()) {
    TFamilyIniFile ini(newPath);
    ini.CopyIniValues(oldPath);
    ini.WriteBack();
  }
  return changed;
}

}  // namespace

void InitIniFileNames() {
  g_names.master = Locate(MasterRule(), g_names.masterKey);
  g_names.user = Locate(UserRule(), g_names.userKey);
  // The two files must stay apart unless the registry asks for one file: with one shared
  // file the settings that belong to the user alone are never saved. They meet by default
  // only when both folders fell back to the program's folder.
  if (g_names.userKey.empty() && SameFile(g_names.user, g_names.master))
    g_names.user = FileFolder(g_names.user) + "/Torvex_Apps-" + UserName() + ".ini";
}

void ClearIniFileNames() { g_names = IniNames{}; }

std::string MasterIniFileName() { return g_names.master; }
std::string UserIniFileName() { return g_names.user; }
std::string MasterIniKeyName() { return g_names.masterKey; }
std::string UserIniKeyName() { return g_names.userKey; }

std::string LocateMasterIniFile() {
  std::string key;
  return Locate(MasterRule(), key);
}

std::string LocateUserIniFile() {
  std::string key;
  return Locate(UserRule(), key);
}

bool ChangeMasterIniFile(const std::string& newName) {
  ChangeRule rule{FamilyDataFolder(),
                  RegistryHive::LocalMachine,
                  MasterIniValueName,
                  &g_names.master,
                  &g_names.masterKey,
                  "Master INI file name has not been changed",
                  "Master INI file name could not be changed to |: You need Administrator privileges to do this",
                  std::string("INI file name could not be changed to |") + CRLF +
                      ": You need Administrator privileges to do this",
                  "INI file name could not be changed to |: You need Administrator privileges to do this",
                  true};
  return Change(rule, newName, &LocateMasterIniFile);
}

bool ChangeUserIniFile(const std::string& newName) {
  ChangeRule rule{UserDataFolder(),
                  RegistryHive::CurrentUser,
                  UserIniValueName,
                  &g_names.user,
                  &g_names.userKey,
                  "User INI file name has not been changed",
                  std::string("User INI file name could not be changed to |") + CRLF +
                      "You need Administrator privileges to do this",
                  "User INI file name could not be changed to |: You need Administrator privileges to do this",
                  "User INI file name could not be changed to |: You need Administrator privileges to do this",
                  false};
  return Change(rule, newName, &LocateUserIniFile);
}

int RemoveEmptyKeyLines(const std::string& fileName) {
  std::string bytes;
  if (!txp::ReadWholeFile(fileName, bytes)) return 0;
  // A UTF-16 file cannot be cut into lines byte by byte: it is left as it is rather than
  // broken. A UTF-8 byte-order mark is no text of the first line and is kept.
  if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF')))
    return 0;
  std::string bom;
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    bom = bytes.substr(0, 3);
    bytes.erase(0, 3);
  }
  std::vector<std::string> lines = txp::SplitTextLines(bytes);
  std::vector<std::string> kept;
  int removed = 0;
  for (const std::string& line : lines) {
    std::size_t i = 0;
    while (i < line.size() && static_cast<unsigned char>(line[i]) <= ' ') ++i;
    if (i < line.size() && line[i] == '=')
      ++removed;
    else
      kept.push_back(line);
  }
  if (removed == 0) return 0;
  std::string error;
  if (!txp::WriteFileAtomic(fileName, bom + txp::JoinTextLines(kept), &error)) {
    WarningBox("ERROR: File access denied", "Could not update INI (configuration settings) file)", "File: " + fileName,
               error);
    return -1;
  }
  return removed;
}

std::string StartMenuGroup() {
  for (const char* key : {MakerKey, OlderFamilyKey}) {
    if (!txp::RegKeyExists(RegistryHive::LocalMachine, key)) continue;
    std::string value;
    txp::RegReadString(RegistryHive::LocalMachine, key, StartMenuGroupValueName, value);
    return TrimBlanks(value);
  }
  return "";
}
