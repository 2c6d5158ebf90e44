#pragma once
// A fresh home for one test: HOME, the XDG folders, the registry stand-in and the program
// folder point into a new temporary folder while the object lives; the folder cache, the
// administrator answer and the backup setting are put back afterwards.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "TestEnvironment.h"
#include "core/files/Admin.h"
#include "core/files/Backup.h"
#include "core/files/Folders.h"

class FolderSandbox {
 public:
  explicit FolderSandbox(const std::string& stem = "folders") : root_(txtest::MakeTempDir(stem)) {
    for (const char* name : kVars) {
      const char* v = std::getenv(name);
      saved_[name] = v ? std::optional<std::string>(v) : std::nullopt;
    }
    Set("HOME", root_ / "home");
    Set("XDG_CONFIG_HOME", root_ / "home/.config");
    Set("XDG_DATA_HOME", root_ / "home/.local/share");
    Set("XDG_DOCUMENTS_DIR", root_ / "home/Documents");
    Set("XDG_DESKTOP_DIR", root_ / "home/Desktop");
    Set("XDG_CONFIG_DIRS", root_ / "etc-xdg");
    Set("TX_REGISTRY_DIR", root_ / "registry");
    for (const char* sub : {"prog", "home/.config", "home/.local/share", "registry"})
      std::filesystem::create_directories(root_ / sub);
    savedProgram_ = ProgramFolder();
    SetProgramFolder((root_ / "prog").string());
    ResetFolderCache();
  }
  ~FolderSandbox() {
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    SetProgramFolder(savedProgram_);
    ResetFolderCache();
    SetIsAdminOverride(std::nullopt);
    MakeBackups = true;
  }
  FolderSandbox(const FolderSandbox&) = delete;
  FolderSandbox& operator=(const FolderSandbox&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Prog() const { return root_ / "prog"; }
  std::filesystem::path ConfigHome() const { return root_ / "home/.config"; }
  std::filesystem::path DataHome() const { return root_ / "home/.local/share"; }
  std::filesystem::path Documents() const { return root_ / "home/Documents"; }
  std::filesystem::path Desktop() const { return root_ / "home/Desktop"; }
  std::filesystem::path Registry() const { return root_ / "registry"; }

  // Points a variable somewhere else (and forgets the folders worked out so far).
  void Set(const char* name, const std::filesystem::path& value) {
    setenv(name, value.string().c_str(), 1);
    ResetFolderCache();
  }

 private:
  static constexpr const char* kVars[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR",
                                          "XDG_DESKTOP_DIR", "XDG_CONFIG_DIRS", "TX_REGISTRY_DIR"};
  std::filesystem::path root_;
  std::map<std::string, std::optional<std::string>> saved_;
  std::string savedProgram_;
};
