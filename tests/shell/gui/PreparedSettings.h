#pragma once
// Settings files for a main window run as a user runs it (not unattended): the initials are
// known, and neither the exit prompt nor the start dialog is shown, so the first activation
// asks nothing. Extra lines go into the program's section. The files are removed again when
// the object goes, so that the next test starts from the defaults.
#include <filesystem>
#include <string>

#include "TestEnvironment.h"
#include "core/settings/FamilyIni.h"
#include "platform/registry/MemIniFile.h"
#include "shell/settings/SettingsVars.h"

class PreparedSettings {
 public:
  explicit PreparedSettings(const std::string& extraLines = "") {
    // The settings start from their defaults, whatever a window made earlier in this
    // program left in them (a theme, a panel width): only the files below are read.
    AppSettings = TAppSettings{};
    InitIniFileNames();
    const std::string text = "[Torvex 7]\r\nInitials=AB\r\nUser status=0\r\nExit Prompt=0\r\nShowNewPrjDlg=0\r\n"
                             "ShowStartupDlg=0\r\nAutoSave=0\r\n" +
                             extraLines;
    for (const std::string& path : {MasterIniFileName(), UserIniFileName()}) {
      std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      txtest::WriteFileBytes(path, text);
    }
  }
  ~PreparedSettings() {
    std::error_code ec;
    std::filesystem::remove(MasterIniFileName(), ec);
    std::filesystem::remove(UserIniFileName(), ec);
    ClearIniFileNames();
    AppSettings = TAppSettings{};
  }
  PreparedSettings(const PreparedSettings&) = delete;
  PreparedSettings& operator=(const PreparedSettings&) = delete;

  // A saved value of the program's section: the per-user file's, else the master file's;
  // "(absent)" when neither has it.
  std::string Saved(const std::string& key) const {
    for (const std::string& path : {UserIniFileName(), MasterIniFileName()}) {
      txp::TMemIniFile ini{std::filesystem::path(path)};
      const std::string v = ini.ReadString("Torvex 7", key, "(absent)");
      if (v != "(absent)") return v;
    }
    return "(absent)";
  }
};
