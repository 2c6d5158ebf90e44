/*
 * Builds one temporary sandbox folder per process, points HOME, the XDG variables and
 * TX_REGISTRY_DIR at folders inside it, and removes it when the process exits. The other helpers
 * make per-test folders under that sandbox and read or write whole files as bytes.
 * SetUpSandboxEnvironment must run before MakeTempDir: until then g_sandbox is empty, and
 * MakeTempDir would build a relative "tmp/..." path in the working directory.
 */
#include "TestEnvironment.h"

#include <atomic>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace txtest {
namespace {
std::filesystem::path g_sandbox;

// Registered with atexit; errors are caught in ec and dropped, so a half-removed folder never
// stops the exit.
void RemoveSandbox() {
  if (!g_sandbox.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(g_sandbox, ec);
  }
}
}  // namespace

const std::filesystem::path& SandboxDir() { return g_sandbox; }

void SetUpSandboxEnvironment() {
  // mkdtemp replaces the trailing XXXXXX inside templ's own buffer, so afterwards templ holds the
  // name of the folder it made.
  std::string templ = (std::filesystem::temp_directory_path() / "torvex-test-XXXXXX").string();
  if (!mkdtemp(templ.data())) throw std::runtime_error("cannot make the test sandbox");
  g_sandbox = templ;
  std::atexit(RemoveSandbox);
  auto sub = [](const char* name) {
    auto p = g_sandbox / name;
    std::filesystem::create_directories(p);
    return p.string();
  };
  setenv("HOME", sub("home").c_str(), 1);
  setenv("XDG_CONFIG_HOME", sub("home/.config").c_str(), 1);
  setenv("XDG_DATA_HOME", sub("home/.local/share").c_str(), 1);
  setenv("XDG_CACHE_HOME", sub("home/.cache").c_str(), 1);
  setenv("XDG_DOCUMENTS_DIR", sub("home/Documents").c_str(), 1);
  setenv("XDG_CONFIG_DIRS", sub("etc-xdg").c_str(), 1);
  setenv("XDG_DATA_DIRS", sub("usr-share").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", sub("runtime").c_str(), 1);
  // The runtime folder gets owner-only access (0700), as the XDG rules ask of a runtime directory.
  std::filesystem::permissions(g_sandbox / "runtime", std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  setenv("TX_REGISTRY_DIR", sub("registry").c_str(), 1);
}

bool EnterDesktopLocaleIfAsked() {
  const char* wanted = std::getenv("TX_TEST_DESKTOP_LOCALE");
  if (!wanted) return true;
  const char* name = std::setlocale(LC_ALL, "");
  if (!name) {
    std::fprintf(stderr, "The desktop locale of the environment is not available (LOCPATH=%s, LC_ALL=%s)\n",
                 std::getenv("LOCPATH") ? std::getenv("LOCPATH") : "", std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "");
    return false;
  }
  // Copied at once, because a later localeconv or setlocale call may overwrite the buffer it
  // points into.
  const std::string point = std::localeconv()->decimal_point;
  if (point != wanted) {
    std::fprintf(stderr, "The locale %s has the decimal point \"%s\", not \"%s\"\n", name, point.c_str(), wanted);
    return false;
  }
  std::fprintf(stderr, "Running under the locale %s (decimal point \"%s\")\n", name, point.c_str());
  return true;
}

// Names count up across calls, so two calls with "load" give .../tmp/load-1 and .../tmp/load-2.
// remove_all clears whatever an earlier run left under that name.
std::filesystem::path MakeTempDir(const std::string& stem) {
  static std::atomic<int> counter{0};
  auto p = g_sandbox / "tmp" / (stem + "-" + std::to_string(++counter));
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}

std::string ReadFileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string ReadFileBytesOrNone(const std::filesystem::path& p) {
  std::error_code ec;
  // With an error_code, a path whose existence cannot be checked counts as no file rather than
  // throwing.
  if (!std::filesystem::exists(p, ec)) return "<no file>";
  return ReadFileBytes(p);
}

void WriteFileBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace txtest
