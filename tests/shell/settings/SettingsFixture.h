#pragma once
// A fresh program state for one settings test: folders in a sandbox, the user messages
// recorded, a fixed clock, every settings variable at its starting value and no clients.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../core/files/FolderSandbox.h"
#include "core/Clock.h"
#include "core/UserMessages.h"
#include "core/colours/TabColours.h"
#include "core/fonts/StandardFonts.h"
#include "core/model/DesignData.h"
#include "core/queue/LineQueue.h"
#include "core/dates/DateTexts.h"
#include "core/files/Folders.h"
#include "core/settings/FamilyIni.h"
#include "core/settings/FamilyIniFile.h"
#include "fakes/RecordingUserMessages.h"
#include "shell/settings/ConfigReadSave.h"
#include "shell/settings/History.h"
#include "core/settings/SettingsClients.h"
#include "shell/settings/SettingsVars.h"

// Puts every variable the settings feed back to its starting value.
inline void ResetAllSettingVariables() {
  ResetAppSettings();
  ResetConfigRunState();
  HistoryList.clear();
  CreateStdFonts({});
  ResetStdLoadDescs();
  ProjectInfo = TPRJInfo{};
  NoticeDuration = 1000;
  NoticeColour = 0x00FFFF;
  NoticeColourTo = 0xF0FBFF;
  TabColours = DefaultTabColours;
  ScreenInfo.Width = 1600;
  ScreenInfo.Height = 1200;
  ScreenInfo.WorkArea = TRect{0, 0, 1600, 1160};
  InitConfig();
}

class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() : sandbox_("settings"), clock_(TClockTime{2026, 3, 5, 14, 7, 9, 0}) {
    SetClock(&clock_);
    CreateQueue();
    ClearSettingsClients();
    SetHeadingSectionHooks({});
    SetPrinterSectionHooks({});
    SetSettingsHost({});
    ResetAllSettingVariables();
    messages_.Clear();
  }
  ~SettingsTest() override {
    SetClock(nullptr);
    FreeQueue();
    ClearSettingsClients();
    SetHeadingSectionHooks({});
    SetPrinterSectionHooks({});
    SetSettingsHost({});
  }

  std::string Path(const std::string& name) const { return (sandbox_.Root() / name).string(); }
  // Writes a settings file from text lines (CR LF added).
  std::string WriteIni(const std::string& name, const std::string& text) const {
    txtest::WriteFileBytes(Path(name), text);
    return Path(name);
  }
  std::string Touch(const std::filesystem::path& p) const {
    std::filesystem::create_directories(p.parent_path());
    txtest::WriteFileBytes(p, "x");
    return p.string();
  }

  FolderSandbox sandbox_;
  FixedClock clock_;
  RecordingUserMessages messages_;
};

// Helpers for reading settings files written by hand: one shared file (master and per-user
// the same) or two files, read as at start-up, with every variable at its starting value.
class HandWrittenSettingsTest : public SettingsTest {
 protected:
  // One file serves as master and per-user file.
  void ReadShared(const std::string& body) {
    const std::string p = WriteIni("shared.ini", body);
    ConfigReadFiles(p, p);
  }
  // Two files: the per-user pass reads `user` after the master pass reads `master`.
  void ReadTwo(const std::string& master, const std::string& user) {
    ConfigReadFiles(WriteIni("master.ini", master), WriteIni("user.ini", user));
  }
  // The product section with one key.
  static std::string Product(const std::string& key, const std::string& value) {
    return "[Torvex 7]\r\n" + key + "=" + value + "\r\n";
  }
};
