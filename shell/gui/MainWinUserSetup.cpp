// Configuration, "User Setup": the main window's services for the command around the user
// setup dialog (shell/UserSetupFollowUp), and the place the dialog plugs into.
#include <QCoreApplication>
#include <QDockWidget>
#include <exception>
#include <string>
#include <utility>

#include "core/settings/FamilyIni.h"
#include "core/settings/FamilyIniFile.h"
#include "core/settings/SettingsClients.h"
#include "platform/compound/CompoundFile.h"
#include "sheets/notes/StdNotes.h"
#include "shell/UserSetupFollowUp.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/SheetCommands.h"
#include "shell/settings/ConfigReadSave.h"
#include "shell/settings/SettingsVars.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelFileReader.h"
#include "timber/TimberList.h"

namespace {
// Hands out the one held dialog callable, which is empty until SetUserSetupDialog installs one;
// RunDialog tests for that before calling it.
TUserSetupDialog& Dialog() {
  static TUserSetupDialog dialog;
  return dialog;
}
}  // namespace

// Replaces the held dialog, so each later UserSetup runs the one installed last.
void SetUserSetupDialog(TUserSetupDialog dialog) { Dialog() = std::move(dialog); }

// Fills a table of services with thin wrappers over main-window and settings calls and hands it to
// RunUserSetupCommand, which decides when each runs.
void TMainWin::UserSetup() {
  TUserSetupServices s;
  s.ConfigSave = [] { return ::ConfigSave(); };
  s.ConfigRead = [] { ::ConfigRead(); };
  s.CloseEditors = [this] { CloseEditors(); };
  s.ProcessPendingMessages = [this] { ProcessPendingMessages(); };
  // With no dialog installed the user gets a notice, and nothing in the settings is touched.
  s.RunDialog = [this] {
    if (Dialog())
      Dialog()(this);
    else
      NotBuiltYet("The user setup dialog is not built yet", "The settings stay as they are");
  };
  s.MasterIniFile = [] { return MasterIniFileName(); };
  s.UserIniFile = [] { return UserIniFileName(); };
  // The master file's Headings entry for the name decides the direction: if it reads "H_" plus the
  // name (for "Beam", "H_Beam"), the section is read through the hook; otherwise it is written. A
  // missing hook skips only its step, and the file is written back either way.
  s.HeadingTemplateRenamed = [](const std::string& name) {
    const THeadingSectionHooks& hooks = HeadingSectionHooks();
    TFamilyIniFile ini(MasterIniFileName());
    if (ini.ReadString("Headings", name, "") == "H_" + name) {
      if (hooks.Read) hooks.Read(ini, name);
    } else if (hooks.Write) {
      hooks.Write(ini, name);
    }
    ini.WriteBack();
  };
  // The settings' notes file name is copied in first, so the save goes to the file the settings
  // name now.
  s.SaveStdNotes = [] {
    StdNotesState().StdNotesFile = AppSettings.StdNotesFile;
    SaveStdNotes();
  };
  s.LoadStdNotes = [] {
    StdNotesState().StdNotesFile = AppSettings.StdNotesFile;
    LoadStdNotes();
  };
  s.IsCompoundFile = [](const std::string& file) { return txp::IsCompoundFile(file); };
  s.SteelSectionsLoaded = [] { return SectionCount() > 0; };
  s.ReadSteelFile = [](std::string& file) { return ::ReadSteelFile(file); };
  s.EnableFileMenus = [this] { EnableFileMenus(); };
  s.SaveTimberFile = [](const std::string& file) { return ::SaveTimberFile(file); };
  s.RefreshCaption = [this] { UpdateCaption(); };
  s.RebuildReopenMenu = [this] { RebuildReopenMenu(); };
  s.ApplyLayout = [this] {
    // The notes library works on the file the settings now name.
    StdNotesState().StdNotesFile = AppSettings.StdNotesFile;
    // The stored dock width is reapplied only while the panel shows and a width is stored; the
    // splitter handler runs in every case.
    if (pnPrjMgr_->isVisible() && AppSettings.PrjMgrDockWidth > 0)
      resizeDocks({pnPrjMgr_}, {AppSettings.PrjMgrDockWidth}, Qt::Horizontal);
    PrjMgrSplitterMoved();
  };
  RunUserSetupCommand(s);
}
