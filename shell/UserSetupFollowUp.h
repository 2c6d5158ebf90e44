#pragma once
// Configuration, "User Setup": what happens around the user setup dialog. The settings are
// saved first; after the dialog every file or folder setting the user changed is acted on:
// the heading template under its new name, the standard-notes library moved to or read
// from its new file, the steel and timber data files, the settings files, the caption and
// the Reopen menu. The dialog and the program parts the follow-up reaches come in as
// services, so that the rules run (and are tested) without a window.
#include <functional>
#include <string>

struct TUserSetupServices {
  // Before and after: the settings written to their files (false or an exception: failed).
  std::function<bool()> ConfigSave;
  // All settings read again from the settings files.
  std::function<void()> ConfigRead;
  // The open editors closed; pending messages processed.
  std::function<void()> CloseEditors;
  std::function<void()> ProcessPendingMessages;
  // The dialog: it changes AppSettings and the settings-file paths in place.
  std::function<void()> RunDialog;
  // The current settings-file paths (they may change in the dialog).
  std::function<std::string()> MasterIniFile;
  std::function<std::string()> UserIniFile;
  // The heading template renamed: read it when the master settings file holds a template
  // of that name, else write the current template under it.
  std::function<void(const std::string& name)> HeadingTemplateRenamed;
  // The standard-notes library written to / read from AppSettings.StdNotesFile.
  std::function<void()> SaveStdNotes;
  std::function<void()> LoadStdNotes;
  // Whether a file is a compound file (a notes library can be read from it).
  std::function<bool(const std::string& file)> IsCompoundFile;
  // Sections of a steel data file are loaded; reading the file named (true when read);
  // the file menus follow whether sections are loaded.
  std::function<bool()> SteelSectionsLoaded;
  std::function<bool(std::string& file)> ReadSteelFile;
  std::function<void()> EnableFileMenus;
  // The timber table written to a file (true when written).
  std::function<bool(const std::string& file)> SaveTimberFile;
  // The project's caption set again (after "Full path" changed); the Reopen menu rebuilt.
  std::function<void()> RefreshCaption;
  std::function<void()> RebuildReopenMenu;
  // The project manager's panel width and the auto-save interval taken from the settings.
  std::function<void()> ApplyLayout;
};

// The timber data setting as kept: empty or "default" in any letter case is "DEFAULT"
// (the built-in table); a file name stays as it is.
std::string NormalTimberSetting(const std::string& setting);

// Runs the User Setup command: saves the settings, runs the dialog and acts on what changed.
void RunUserSetupCommand(const TUserSetupServices& services);
