/*
 * Wires the program's subsystems together at startup. InstallProgramModel registers the item kinds
 * and model services, and points the project context at the user settings. InstallDesignHooks
 * fills only the item-list hooks still empty. InstallProgramWindows first clears, then (unless
 * unattended) sets, the services that show dialogs. RegisterStartupSharedState adds the
 * create/free pairs of shared state in a fixed order. The window hooks look up the main window
 * each time they run and do nothing while there is none.
 */
#include "shell/gui/SharedStateSetup.h"

#include <QMdiArea>
#include <memory>

#include "beam/item/BeamRegistration.h"
#include "core/expr/ExprCorrector.h"
#include "core/files/Folders.h"
#include "core/gui/EvalErrDlg.h"
#include "core/items/ItemClipboard.h"
#include "core/items/ItemList.h"
#include "core/items/ItemListHooks.h"
#include "core/model/DesignData.h"
#include "core/project/ProjectContext.h"
#include "core/queue/LineQueue.h"
#include "core/script/PascalScriptEngine.h"
#include "core/script/ScriptEngine.h"
#include "sheets/SheetMarkup.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/notes/StdNotes.h"
#include "sheets/gui/TextPageFileDialogs.h"
#include "sheets/pages/TextPageFiles.h"
#include "sheets/pages/TextPage.h"
#include "shell/ProjectOptions.h"
#include "shell/SharedStateHooks.h"
#include "shell/gui/DesignDataHooksSetup.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/SheetReports.h"
#include "shell/gui/UserSetupDialog.h"
#include "shell/gui/settings_glue/NotesSettingsGlue.h"
#include "shell/gui/settings_glue/SettingsGlue.h"
#include "shell/settings/ConfigReadSave.h"
#include "shell/settings/SettingsVars.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelFileReader.h"
#include "steel/StlBeam.h"
#include "steel/column/ColumnRegistration.h"
#include "steel/column/StnLoad.h"
#include "timber/TimberList.h"
#include "timber/TimberRegistration.h"
#include "sheets/pages/ObjectPage.h"
#include "sheets/gui/ObjectPageWindow.h"
#include "shell/gui/MdiViewHost.h"
#include <QMdiSubWindow>

void InstallDesignHooks() {
  auto& hooks = ItemListHooks();
  // Each hook is set only when empty, so a hook already installed is kept, and a second call
  // changes nothing.
  if (!hooks.ClearSectionLists) hooks.ClearSectionLists = ClearSectionLists;
  if (!hooks.FreeSectionLists)
    hooks.FreeSectionLists = [] {
      ForgetDefaultStanchSection();
      FreeSectionLists();
    };
  if (!hooks.CreateTimberList) hooks.CreateTimberList = CreateTimberList;
  if (!hooks.FreeTimberList) hooks.FreeTimberList = FreeTimberList;
  if (!hooks.ListTimberGrades) hooks.ListTimberGrades = ListTimberGrades;
}

void InstallProgramModel() {
  RegisterBeamItems();
  InstallTimberBeamMaker();
  RegisterColumnItems();
  RegisterTimberPostItems();
  RegisterTextPageItems();
  RegisterObjectPageItems();
  InstallSheetMarkup();
  // The script engine is installed here, ahead of any project being read, as well as through the
  // ScriptEngine shared-state pair below.
  InstallPascalScriptEngine();
  InstallDesignHooks();
  InstallDesignDataHooks();
  InstallSteelBeamDesign();
  InstallProjectOptionProviders();
  InstallStdNotesLibrary();
  TProjectContext& context = ProjectContext();
  context.Initials = [] { return AppSettings.UserInitials; };
  // Captions are numbered 1 to 4, and any other number gives an empty string. A blank user caption
  // falls back to the default: n = 2 reads PrjFieldCaptions[1] and, when that is empty,
  // DefaultPrjFieldCaptions[1].
  context.FieldCaption = [](int n) {
    if (n < 1 || n > 4) return std::string();
    const std::string& caption = AppSettings.PrjFieldCaptions[static_cast<std::size_t>(n - 1)];
    return caption.empty() ? std::string(DefaultPrjFieldCaptions[static_cast<std::size_t>(n - 1)]) : caption;
  };
  // Two folders are given for the steel data file, the family data folder ahead of the program
  // folder.
  SetSteelFileFolders({FamilyDataFolder(), ProgramFolder()});
}

void InstallProgramWindows(std::function<QWidget*()> mainWindow, bool unattended) {
  // The corrector lives as long as the program.
  static std::unique_ptr<TEvalErrCorrector> corrector;
  // Everything is reset first, so each call starts from no corrector, default file dialogs and no
  // setup dialog. The corrector is unregistered before it is destroyed, so the installed pointer
  // never outlives it.
  SetExprCorrector(nullptr);
  corrector.reset();
  TextPageFileDialogs() = TTextPageFileDialogs{};
  SetUserSetupDialog(nullptr);
  if (!unattended) {
    SetUserSetupDialog(RunUserSetup);
    InstallTextPageFileDialogs(mainWindow);
    // mainWindow is moved into the corrector only after the file dialogs have been given it, so
    // they never receive an emptied function.
    corrector = std::make_unique<TEvalErrCorrector>(std::move(mainWindow));
    SetExprCorrector(corrector.get());
  }
  // Without a main window the lines are dropped and nothing is shown.
  ItemListHooks().ShowPrtPrjWindow = [](const std::vector<std::string>& lines) {
    if (TMainWin* win = MainWin()) ShowPrintProjectWindow(win->MdiArea(), lines);
  };
  // Nothing opens when the main window is gone or the id names no item in the project.
  SetObjectPageWindow([](int itemId, bool edit) {
    TMainWin* win = MainWin();
    TBaseItem* item = ProjectItemWithId(itemId);
    if (win == nullptr || item == nullptr) return;
    ShowObjectPageWindow(win->MdiArea(), itemId, edit);
  });
  // The item's object-page window is closed by the item's id, and only while a main window exists.
  ItemListHooks().ForceOLEClose = [](TBaseItem& item) {
    if (TMainWin* win = MainWin()) ForceCloseObjectPageWindow(win->MdiArea(), item.Id());
  };
}

// Pairs are added in the order the shared state is created. Each names its state, a creator and a
// free step, where {} leaves the pair without a free step.
void RegisterStartupSharedState() {
  // The item list is freed when the window closes, before the rest.
  AddSharedStateHook({"ItemList", CreateItemList, {}});
  // The settings clients are registered before the settings are first read.
  AddSharedStateHook({"SettingsClients",
                      [] { RegisterSettingsGlue(); },
                      {}});
  AddSharedStateHook({"NotesSettings", RegisterNotesSettingsGlue, {}});
  AddSharedStateHook({"Config", InitConfig, {}});
  AddSharedStateHook({"Queue", CreateQueue, FreeQueue});
  AddSharedStateHook({"ItemClipboard", CreateItemClipboard, FreeItemClipboard});
  AddSharedStateHook({"ViewerGlobals", InitViewerGlobals, {}});
  AddSharedStateHook({"VersionInfo", SetVersionInfo, {}});
  AddSharedStateHook({"DefaultData", CreateDefaultData, FreeDefaultData});
  // The column defaults point into the section lists, which go when the window closes: a
  // window made afterwards starts them afresh rather than from freed sections.
  AddSharedStateHook({"ColumnDefaults", CreateDefaultStanchData, FreeDefaultStanchData});
  // The engine installed by InstallProgramModel is paired here with FreeScriptEngine, so it also
  // has a free step.
  AddSharedStateHook({"ScriptEngine", InstallPascalScriptEngine, FreeScriptEngine});
  AddSharedStateHook({"StdNotes", CreateStdNotes, FreeStdNotes});
}
