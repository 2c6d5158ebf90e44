#pragma once
#include <filesystem>
#include <string>

namespace txtest {

// The temporary folder that HOME, the XDG folders and the registry stand-in point at for
// the whole test run. Made once by the test main, removed at exit.
const std::filesystem::path& SandboxDir();

// Points HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_DOCUMENTS_DIR, XDG_CACHE_HOME and
// TX_REGISTRY_DIR at a fresh sandbox. Called by the test mains before any test.
void SetUpSandboxEnvironment();

// The desktop-locale runs: when TX_TEST_DESKTOP_LOCALE is set, the C library's locale is
// taken from the environment (LC_ALL, LANG, ...) as QApplication does at start-up, and
// the value of TX_TEST_DESKTOP_LOCALE must be that locale's decimal point, so that a
// locale that is missing cannot quietly turn the run into a plain "C" one. Returns false,
// with the reason on stderr, when the run must stop; true otherwise.
bool EnterDesktopLocaleIfAsked();

// A fresh empty folder inside the sandbox, for one test.
std::filesystem::path MakeTempDir(const std::string& stem);

// Whole file as bytes; whole file written from bytes.
std::string ReadFileBytes(const std::filesystem::path& p);
// The same, or "<no file>" where there is none (so a comparison says the file went missing).
std::string ReadFileBytesOrNone(const std::filesystem::path& p);
void WriteFileBytes(const std::filesystem::path& p, const std::string& bytes);

}  // namespace txtest
