// TLineDispatcher::OpenFile: how a project file gets into the line queue.
#include <filesystem>

#include "core/UserMessages.h"
#include "core/dates/DateTexts.h"
#include "core/items/ItemList.h"
#include "core/items/ItemListHooks.h"
#include "core/model/DesignData.h"
#include "core/queue/LineQueue.h"
#include "core/queue/OutsideFiles.h"
#include "core/queue/ProjectVersion.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "shell/FrameRules.h"
#include "shell/KeptProject.h"
#include "shell/LineDispatcher.h"
#include "shell/ProjectNames.h"
#include "shell/ShellFlags.h"
#include "shell/ShellHost.h"
#include "shell/settings/SettingsVars.h"

void TLineDispatcher::OpenFile(std::string fn) {
  if (host_.SteelCatalogueEmpty()) {
    WarningDlg("Cannot open file: no steel section data loaded");
    return;
  }
  // An editor the user kept open stops the opening: its item is not freed under it.
  if (!host_.EditorsClosed()) return;
  ResetSteelDefaults();
  if (ItemListHooks().SetDefaultStanchGrade) ItemListHooks().SetDefaultStanchGrade();

  if (host_.PrjNotSaved()) {
    const std::string doing = fn.empty() ? "creating new file" : "loading file " + FilePart(fn);
    const int answer = QuestionBox("Save changes?", "Save changes to current project before " + doing + "?",
                                   "Current project: " + host_.PrjFileName(), "", 0, cbYes | cbNo | cbCancel);
    if (answer == mrCancel) return;
    if (answer == mrYes) {
      if (NeedsSaveAs(host_.PrjFileName()))
        host_.FileSaveAs();
      else
        host_.FileSave();
      if (host_.PrjNotSaved()) return;
    }
  }

  SetBusy(false);
  if (fn.empty()) {
    fn = host_.AskOpenFileName(host_.ProjectFolder(), "Open Project File", OpenDialogFilter(host_.PrjExtensions()));
    if (fn.empty()) return;
  }
  host_.SetProjectFolder(FolderWithSlash(fn));
  host_.SetCatalogueMask(FolderWithSlash(fn) + "*." + host_.DefaultPrjExt());

  // A file that is there but is no project file is refused before anything of the open
  // project is cleared.
  std::error_code ec;
  const bool exists = std::filesystem::is_regular_file(fn, ec);
  if (exists && !IsProjectVersionCode(FileVerCh(fn))) {
    WarningDlg(fn + " CANNOT BE READ BY TORVEX: " + ProjectRefusalReason(fn, true));
    return;
  }
  if (exists && !IsProjectFile(fn)) {
    WarningDlg(fn + " holds no project: it is not a Torvex project file and was not opened. The open project is kept as it was.");
    return;
  }

  // A missing file is offered for creation before the open project is cleared: answered
  // No, the open project stays as it was.
  if (!exists) {
    if (host_.HistoryDelete(fn)) host_.RebuildReopenMenu();
    if (ConfirmDlg("File " + fn + " not found: CREATE?", cbYes | cbNo) != mrYes) return;
  }

  TBusyScope busy;
  // The open project is put aside whole rather than freed, so that a reading the user
  // cancels, or a file that cannot be read after all, gives it back as it was.
  const bool kept = ClearForProject(exists);

  if (!exists) {
    ProjectStartedText = TodayStr() + " " + host_.Initials();
    if (host_.SaveProjectTo(fn)) {
      host_.SetLastSavedNow();
      host_.SetPrjFileName(fn);
      NotePrjFileOnDisk(fn);
      host_.SetPrjNotSaved(false);
      host_.SetMainCaption(MainCaption(fn, AppSettings.FullPath, false));
      host_.RebuildReopenMenu();
    }
    return;
  }

  ProjectStartedText.clear();  // the file's own line sets it
  BeginProjectFolder(fn);
  if (!QueueFile(fn, " project file") && kept) {
    KeptProjectWhileReading().PutBack(host_);
    SendToMain(wmPrjMgrUpdate);
  }
  host_.RebuildReopenMenu();
}

bool TLineDispatcher::ClearForProject(bool keep) {
  const bool kept = keep && KeptProjectWhileReading().Keep(host_);
  if (ItemList != nullptr) ItemList->ZapItems();
  CurrentItemIndex = -1;
  host_.SetPrjFileName("");
  host_.ProcessPendingMessages();
  host_.ReleaseViewers();
  host_.ProcessPendingMessages();
  return kept;
}
