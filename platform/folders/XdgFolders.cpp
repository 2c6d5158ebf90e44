/*
 * Works out the freedesktop base and user folders afresh on each call. An absolute environment
 * variable wins. For documents and desktop, the XDG_<NAME>_DIR line of user-dirs.dirs under
 * XdgConfigHome comes next, and last a folder under HomeFolder. HomeFolder falls back to the
 * password entry of the real user id, and a result is empty when no source gives one.
 */
#include "platform/folders/XdgFolders.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace txp {
namespace {

namespace fs = std::filesystem;

// An unset or empty variable also gives an empty path.
fs::path FromEnv(const char* name) {
  const char* v = std::getenv(name);
  if (v && *v == '/') return fs::path(v);  // the base-dir rules ignore relative values
  return {};
}

fs::path UnderHome(const char* rel) {
  fs::path home = HomeFolder();
  return home.empty() ? fs::path() : home / rel;
}

// XDG_<NAME>_DIR="$HOME/..." from user-dirs.dirs; empty when absent.
fs::path UserDir(const char* key) {
  std::ifstream in(XdgConfigHome() / "user-dirs.dirs");
  std::string line;
  const std::string prefix = std::string(key) + "=";
  while (std::getline(in, line)) {
    // Only lines starting with KEY= count, and the first such line decides, even when its value is
    // then rejected.
    if (line.rfind(prefix, 0) != 0) continue;
    std::string v = line.substr(prefix.size());
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    // "$HOME/Docs" gives <home>/Docs and a bare "$HOME" gives home itself; the slashes after $HOME
    // are stripped because joining an absolute part would replace home.
    if (v.rfind("$HOME", 0) == 0) {
      fs::path home = HomeFolder();
      if (home.empty()) return {};
      std::string rest = v.substr(5);
      while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
      return rest.empty() ? home : home / rest;
    }
    // Any other value is kept only when absolute; a missing file yields no lines and so an empty
    // path.
    if (!v.empty() && v.front() == '/') return fs::path(v);
    return {};
  }
  return {};
}

}  // namespace

fs::path HomeFolder() {
  if (fs::path p = FromEnv("HOME"); !p.empty()) return p;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return fs::path(pw->pw_dir);
  return {};
}

fs::path XdgConfigHome() {
  if (fs::path p = FromEnv("XDG_CONFIG_HOME"); !p.empty()) return p;
  return UnderHome(".config");
}

fs::path XdgDataHome() {
  if (fs::path p = FromEnv("XDG_DATA_HOME"); !p.empty()) return p;
  return UnderHome(".local/share");
}

fs::path XdgFirstConfigDir() {
  const char* v = std::getenv("XDG_CONFIG_DIRS");
  if (v && *v) {
    std::string all(v);
    std::size_t start = 0;
    // The <= lets a trailing empty part be visited; empty and relative parts are skipped, so
    // "rel::/opt/xdg" gives /opt/xdg.
    while (start <= all.size()) {
      std::size_t colon = all.find(':', start);
      std::string part = all.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
      if (!part.empty() && part.front() == '/') return fs::path(part);
      if (colon == std::string::npos) break;
      start = colon + 1;
    }
  }
  return fs::path("/etc/xdg");
}

fs::path XdgDocumentsDir() {
  if (fs::path p = FromEnv("XDG_DOCUMENTS_DIR"); !p.empty()) return p;
  if (fs::path p = UserDir("XDG_DOCUMENTS_DIR"); !p.empty()) return p;
  return UnderHome("Documents");
}

fs::path XdgDesktopDir() {
  if (fs::path p = FromEnv("XDG_DESKTOP_DIR"); !p.empty()) return p;
  if (fs::path p = UserDir("XDG_DESKTOP_DIR"); !p.empty()) return p;
  return UnderHome("Desktop");
}

fs::path ExecutablePath() {
  std::error_code ec;
  fs::path p = fs::read_symlink("/proc/self/exe", ec);
  // Empty when /proc/self/exe cannot be read; ExecutableFolder then gives an empty path too.
  return ec ? fs::path() : p;
}

fs::path ExecutableFolder() { return ExecutablePath().parent_path(); }

}  // namespace txp
