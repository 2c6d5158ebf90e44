/*
 * Works out the program's data folders from the XDG folders that SpecialFolderPath maps the old
 * folder numbers to, and keeps each one in g_cache. A getter fills its slot on its first call and
 * returns the kept value after that, so folder creation and any warning happen once until
 * ResetFolderCache empties the slots. Each cached folder falls back to ProgramFolder when it
 * cannot be made.
 */
#include "core/files/Folders.h"

#include <filesystem>
#include <optional>

#include "core/UserMessages.h"
#include "platform/folders/XdgFolders.h"

namespace {
namespace fs = std::filesystem;

// An empty program string means it has not been looked up yet; an empty optional means that folder
// has not been worked out yet.
struct FolderCache {
  std::string program;
  std::optional<std::string> commonData, familyData, userData, documents;
};
FolderCache g_cache;

bool IsFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

std::string Str(const fs::path& p) { return p.string(); }

// <base>/TorvexFamily when it exists, else <base>/Torvex made when missing; "" when that fails.
std::string FamilyFolderUnder(const std::string& base) {
  if (base.empty()) return "";
  // The older family folder is used only when it is already present; it is never made.
  const fs::path older = fs::path(base) / "TorvexFamily";
  if (IsFolder(older)) return Str(older);
  const fs::path torvex = fs::path(base) / "Torvex";
  return ForceDirectories(Str(torvex)) ? Str(torvex) : "";
}

}  // namespace

bool ForceDirectories(const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code ec;
  fs::create_directories(fs::path(folder), ec);
  // The create error is ignored and the result is judged by what exists afterwards, so a folder
  // that already exists gives true.
  return IsFolder(folder);
}

std::string ProgramFolder() {
  if (g_cache.program.empty()) g_cache.program = Str(txp::ExecutableFolder());
  return g_cache.program;
}

void SetProgramFolder(const std::string& folder) {
  std::string f = folder;
  while (f.size() > 1 && f.back() == '/') f.pop_back();
  g_cache.program = f;
}

std::string SpecialFolderPath(int csidl) {
  fs::path p;
  switch (csidl) {
    case CSIDL_DESKTOPDIRECTORY: p = txp::XdgDesktopDir(); break;
    case CSIDL_PERSONAL: p = txp::XdgDocumentsDir(); break;
    case CSIDL_APPDATA:
    // Roaming and local application data both map to the XDG config folder.
    case CSIDL_LOCAL_APPDATA: p = txp::XdgConfigHome(); break;
    case CSIDL_COMMON_APPDATA: p = txp::XdgDataHome(); break;
    default: break;
  }
  return Str(p);
}

std::string CommonDataFolder() {
  if (!g_cache.commonData) {
    const std::string p = SpecialFolderPath(CSIDL_COMMON_APPDATA);
    g_cache.commonData = ForceDirectories(p) ? p : ProgramFolder();
  }
  return *g_cache.commonData;
}

std::string FamilyDataFolder() {
  if (!g_cache.familyData) {
    const std::string common = SpecialFolderPath(CSIDL_COMMON_APPDATA);
    // FamilyFolderUnder is tried only once the common folder itself exists.
    std::string f = ForceDirectories(common) ? FamilyFolderUnder(common) : "";
    g_cache.familyData = f.empty() ? ProgramFolder() : f;
  }
  return *g_cache.familyData;
}

std::string ScriptsFolder() { return FamilyDataFolder() + "/Scripts"; }

std::string UserDataFolder() {
  if (!g_cache.userData) {
    std::string base = SpecialFolderPath(CSIDL_LOCAL_APPDATA);
    if (base.empty()) base = SpecialFolderPath(CSIDL_APPDATA);
    std::string f = FamilyFolderUnder(base);
    if (f.empty()) {
      // Without this folder the per-user settings file would land in the root folder and
      // never be written; the program's folder is the fallback, as for the other folders.
      f = ProgramFolder();
      // Shown once per cache lifetime, as the fallback is kept in g_cache.
      WarningBox("User data folder", "The folder for your own settings and data could not be created. The program folder is used instead",
                 "Folder: " + (base.empty() ? std::string("(unknown)") : Str(fs::path(base) / "Torvex")));
    }
    g_cache.userData = f;
  }
  return *g_cache.userData;
}

std::string DocumentsFolder() {
  if (!g_cache.documents) {
    const std::string docs = SpecialFolderPath(CSIDL_PERSONAL);
    std::string f;
    if (!docs.empty()) {
      const fs::path older = fs::path(docs) / "TorvexFamily";
      const fs::path family = IsFolder(older) ? older : fs::path(docs) / "Torvex";
      const fs::path old = family / "Torvex 4";
      // "Torvex 4" is taken only when it already exists; otherwise "Torvex" inside the family
      // folder is made.
      const fs::path chosen = IsFolder(old) ? old : family / "Torvex";
      if (ForceDirectories(Str(chosen))) f = Str(chosen);
    }
    g_cache.documents = f.empty() ? ProgramFolder() : f;
  }
  return *g_cache.documents;
}

void ResetFolderCache() {
  // The program folder survives the reset, so a folder given to SetProgramFolder is not lost.
  const std::string program = g_cache.program;
  g_cache = FolderCache{};
  g_cache.program = program;
}
