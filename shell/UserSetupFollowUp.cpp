#include "shell/UserSetupFollowUp.h"

#include <cctype>
#include <exception>
#include <filesystem>
#include <system_error>

#include "core/UserMessages.h"
#include "core/files/UserFileSave.h"
#include "core/settings/FamilyIniFile.h"
#include "platform/files/AtomicWrite.h"
#include "shell/settings/SettingsVars.h"

namespace fs = std::filesystem;

namespace {

// The list of handled scripts kept beside a notes file.
std::string HandledScriptsOf(const std::string& notesFile) { return notesFile + ".HandledScripts.txt"; }

bool Exists(const std::string& file) {
  std::error_code ec;
  return !file.empty() && fs::is_regular_file(file, ec);
}

template <class F>
void Call(const F& f) {
  if (f) f();
}

std::string CopyFailedText(const std::string& source, const std::string& target) {
  return "Could not copy " + source + " to " + target;
}

// Copies source to target when the source exists and the target does not; a failure is
// told under title and leaves both files as they were. The copy is whole or absent, so a
// failed one is never taken for a copy made.
void CopyIfMissing(const std::string& source, const std::string& target, const std::string& title) {
  if (!Exists(source) || Exists(target)) return;
  std::string error;
  if (!CopyFileWhole(source, target, &error)) WarningBox(title, CopyFailedText(source, target), error);
}

// Copies source over target (the old handled-scripts list over the new one), as every file
// the user owns is saved: target's backup first, and target whole until the copy replaces it.
void CopyOver(const std::string& source, const std::string& target, const std::string& title) {
  if (Exists(source)) CopyUserFile(source, target, {title, CopyFailedText(source, target)});
}

void FollowStdNotes(const TUserSetupServices& s, const std::string& oldName) {
  const std::string newName = AppSettings.StdNotesFile;
  if (newName == oldName) return;
  if (Exists(newName)) {
    if (ConfirmDlg("Overwrite " + newName, cbYes | cbNo) == mrYes) {
      try {
        Call(s.SaveStdNotes);
      } catch (const std::exception& e) {
        // Nothing was written over the file: the library stays with the old one.
        WarningBox("Standard notes", "Could not save the standard notes to " + newName, e.what());
        AppSettings.StdNotesFile = oldName;
        return;
      }
      CopyOver(HandledScriptsOf(oldName), HandledScriptsOf(newName), "Handled scripts");
    } else if (s.IsCompoundFile && s.IsCompoundFile(newName)) {
      InfoDlg("Replacing standard notes with contents of\r" + newName);
      Call(s.LoadStdNotes);
    } else {
      AppSettings.StdNotesFile = oldName;
      InfoDlg(oldName + " will continue to be used");
    }
    return;
  }
  FlashNotice("Copying Library to", newName);
  CopyIfMissing(oldName, newName, "Standard notes");
  CopyIfMissing(HandledScriptsOf(oldName), HandledScriptsOf(newName), "Handled scripts");
}

void FollowSteelFile(const TUserSetupServices& s, const std::string& oldName) {
  std::string newName = AppSettings.SteelDataFile;
  if (newName == oldName) return;
  if (Exists(newName)) {
    if (s.SteelSectionsLoaded && s.SteelSectionsLoaded()) {
      InfoBox("Steel data file name changed",
              "Steel data will be read from the file below next time this program is started", "File: " + newName);
    } else {
      if (s.ReadSteelFile) s.ReadSteelFile(newName);
      Call(s.EnableFileMenus);
    }
    return;
  }
  // The data go to the new name as a copy: the old file stays for anyone (another user of
  // the shared settings) who still reads it there.
  std::string error;
  if (!Exists(oldName) || !CopyFileWhole(oldName, newName, &error)) {
    WarningBox("Steel data file", "Could not copy the steel data to " + newName,
               "The steel data stay in " + oldName + (error.empty() ? std::string() : "\n" + error));
    AppSettings.SteelDataFile = oldName;
  }
}

void FollowTimber(const TUserSetupServices& s, const std::string& oldSetting) {
  AppSettings.TimberData = NormalTimberSetting(AppSettings.TimberData);
  const std::string& setting = AppSettings.TimberData;
  if (setting == oldSetting) return;
  if (setting == "DEFAULT") {
    InfoDlg("Default timber data will be used\rnext time this program is started");
  } else if (Exists(setting)) {
    InfoDlg("Timber data will be read from\r" + setting + "\rnext time this program is started");
  } else {
    FlashNotice("Timber data is being saved to", setting);
    if (s.SaveTimberFile && !s.SaveTimberFile(setting)) {
      WarningBox("Timber data", "Could not save the timber data to " + setting,
                 "The timber data setting is left as it was");
      AppSettings.TimberData = oldSetting;
    }
  }
}

// The new settings file gets every key of the old one it lacks.
void FollowIniFile(const std::string& oldPath, const std::string& newPath) {
  if (oldPath == newPath || newPath.empty()) return;
  FlashNotice("Copying settings from " + oldPath, "to " + newPath);
  TFamilyIniFile ini(newPath);
  ini.CopyIniValues(oldPath);
  ini.WriteBack();
}

}  // namespace

std::string NormalTimberSetting(const std::string& setting) {
  std::string upper;
  for (char c : setting) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return setting.empty() || upper == "DEFAULT" ? std::string("DEFAULT") : setting;
}

void RunUserSetupCommand(const TUserSetupServices& s) {
  Call(s.CloseEditors);
  try {
    if (s.ConfigSave && !s.ConfigSave()) WarningBox("Error", "Could not save configuration data");
  } catch (const std::exception& e) {
    WarningBox("Error", "Could not save configuration data", e.what());
  }
  const std::string oldHeading = AppSettings.HeadingName;
  const std::string oldSteel = AppSettings.SteelDataFile;
  const std::string oldNotes = AppSettings.StdNotesFile;
  const bool oldFullPath = AppSettings.FullPath;
  const std::string oldMaster = s.MasterIniFile ? s.MasterIniFile() : std::string();
  const std::string oldUser = s.UserIniFile ? s.UserIniFile() : std::string();
  Call(s.RebuildReopenMenu);
  AppSettings.TimberData = NormalTimberSetting(AppSettings.TimberData);
  const std::string oldTimber = AppSettings.TimberData;

  KillNotices();
  Call(s.RunDialog);

  if (AppSettings.HeadingName.empty()) AppSettings.HeadingName = oldHeading;
  if (AppSettings.HeadingName != oldHeading && s.HeadingTemplateRenamed) s.HeadingTemplateRenamed(AppSettings.HeadingName);
  FollowStdNotes(s, oldNotes);
  FollowSteelFile(s, oldSteel);
  FollowTimber(s, oldTimber);
  const std::string newMaster = s.MasterIniFile ? s.MasterIniFile() : std::string();
  FollowIniFile(oldMaster, newMaster);
  FollowIniFile(oldUser, s.UserIniFile ? s.UserIniFile() : std::string());

  Call(s.ProcessPendingMessages);
  bool saved = false;
  try {
    saved = !s.ConfigSave || s.ConfigSave();
    if (!saved) WarningBox("Error", "Could not save configuration data");
  } catch (const std::exception& e) {
    WarningBox("Error", "Could not save configuration data", e.what());
  }
  // Settings that could not be saved stay as the user left them (Exit asks about them): the
  // new settings file is not read over them.
  if (newMaster != oldMaster && saved) Call(s.ConfigRead);
  if (AppSettings.FullPath != oldFullPath) {
    Call(s.RefreshCaption);
    Call(s.RebuildReopenMenu);
  }
  Call(s.ApplyLayout);
  KillNotices();
  Call(s.RebuildReopenMenu);
}
