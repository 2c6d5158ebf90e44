#include "shell/FileCommands.h"

#include <exception>
#include <optional>

#include "core/UserMessages.h"
#include "core/dates/DateTexts.h"
#include "core/files/FileNames.h"
#include "core/files/UserFileSave.h"
#include "core/model/DesignData.h"
#include "core/model/LiveArrangements.h"
#include "core/project/QAIniWriter.h"
#include "core/queue/LineQueue.h"
#include "core/text/TextHelpers.h"
#include "platform/channel/MessageIds.h"
#include "shell/CloseQuery.h"
#include "shell/FileDialogs.h"
#include "shell/FrameRules.h"
#include "shell/KeptProject.h"
#include "shell/ProjectFiles.h"
#include "shell/ProjectNames.h"
#include "shell/ShellFlags.h"
#include "shell/ShellHost.h"
#include "shell/settings/SettingsVars.h"

namespace {
// The auto-save interval is held at 0 while a save runs and put back on every way out.
class TAutoSavePause {
 public:
  TAutoSavePause() : minutes_(AppSettings.AutoSaveMinutes) { AppSettings.AutoSaveMinutes = 0; }
  ~TAutoSavePause() { AppSettings.AutoSaveMinutes = minutes_; }
  TAutoSavePause(const TAutoSavePause&) = delete;
  TAutoSavePause& operator=(const TAutoSavePause&) = delete;

 private:
  int minutes_;
};

// Before the project's own file is replaced: when another program (another copy of this
// one) has changed it since it was read or last written here, the user decides. No writes
// nothing.
bool MayReplaceChangedFile(const std::string& fn) {
  return !PrjFileChangedOnDisk(fn) || AskReplaceChangedFile(fn, ChangedOnDiskHeading);
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b) { return UpperCaseAscii(a) == UpperCaseAscii(b); }

// The file name with its extension replaced by ext (with its ".").
std::string WithExtension(const std::string& fn, const std::string& ext) {
  const std::string old = FileExtension(fn);
  return fn.substr(0, fn.size() - old.size()) + ext;
}
}  // namespace

TLoadEntryDecision AskLoadEntryChange(TLoadEntry oldMode, TLoadEntry newMode, int itemCount,
                                      const std::vector<std::string>& upward) {
  if (oldMode == newMode) return TLoadEntryDecision::Unchanged;
  if (itemCount <= 0) return TLoadEntryDecision::ModeOnly;
  std::string change = "Do you want to change this project from " +
                       std::string(newMode == leDeadLive ? "total loads to separate dead and live loads."
                                                         : "separate dead and live loads to total loads.");
  if (newMode == leTotal && !upward.empty())
    change += " These live loads act upward, or may: as totals they would always relieve what they act on: " +
              JoinedList(upward) + ".";
  if (QuestionBox(LoadEntryHeading, change + " CONTINUE?") != mrYes) return TLoadEntryDecision::PutBack;
  if (itemCount > 5 && QuestionBox(LoadEntryHeading, change + " ARE YOU SURE?") != mrYes)
    return TLoadEntryDecision::PutBack;
  return TLoadEntryDecision::Convert;
}

TFileCommands::TFileCommands(IShellHost& host, IFileDialogs& dialogs, IProjectFiles& files, TFileCommandHooks hooks)
    : host_(host), dialogs_(dialogs), files_(files), hooks_(std::move(hooks)) {}

bool TFileCommands::SaveQuestion(bool saveAs) {
  if (!host_.PrjNotSaved()) return true;
  const int answer = WarningBox(SaveChangesHeading, SaveChangesText, "Project filename: " + host_.PrjFileName(), "",
                                0, cbYes | cbNo | cbCancel);
  if (answer == mrNo) return true;
  // Cancel, and a box closed without an answer, keep the project as it is.
  if (answer != mrYes) return false;
  if (saveAs)
    SaveAs();
  else
    Save();
  return !host_.PrjNotSaved();
}

void TFileCommands::New() {
  const std::string name = host_.PrjFileName();
  if (!name.empty() && host_.HistoryInsert(name)) host_.RebuildReopenMenu();
  // An editor the user kept open stops the command: its item is not freed under it.
  if (!host_.EditorsClosed() || !SaveQuestion(true)) return;
  // The open project steps aside whole (items, windows, fields, name) until the new one is
  // written: a New left at its details or its Save As puts it back as it was.
  TKeptProject kept;
  kept.Keep(host_);
  const std::optional<TStlData> steelDefaults =
      DefaultStlData != nullptr ? std::optional<TStlData>(*DefaultStlData) : std::nullopt;
  files_.ClearProject();
  PrjFileOnDisk().clear();
  host_.ProcessPendingMessages();
  host_.ReleaseViewers();
  for (auto& field : ProjectInfo.Field) field.clear();
  ProjectStartedText = TodayStr() + " by " + host_.Initials();
  if (host_.PrjManagerExists()) host_.PostToPrjManager(wmPrjMgrUpdate);
  host_.SetPrjFileName("");
  // The old project's changes were saved or given up: the empty project has none.
  host_.SetPrjNotSaved(false);
  if (hooks_.ProjectDetails) hooks_.ProjectDetails();
  host_.ProcessPendingMessages();
  DontQueryNameChange = true;
  const bool written = SaveAs();
  DontQueryNameChange = false;
  if (!written) {
    kept.PutBack(host_);
    if (steelDefaults && DefaultStlData != nullptr) *DefaultStlData = *steelDefaults;
    if (host_.PrjManagerExists()) host_.PostToPrjManager(wmPrjMgrUpdate);
    return;
  }
  ProjectStartedText = TodayStr() + " " + host_.Initials();
  if (AppSettings.ShowNewPrjDlg && hooks_.NewProjectHint) hooks_.NewProjectHint();
}

bool TFileCommands::Save() {
  if (!files_.HasProject()) return false;
  const std::string name = host_.PrjFileName();
  if (NeedsSaveAs(name) || !SaveEnabledFor(name, host_.DefaultPrjExt())) return SaveAs();
  // A name the project was neither read from nor saved to (typed in Project Details) may
  // be another project's file: it is replaced only when the user agrees.
  if (SaveReplacesAnotherFile(name) && !files_.OkToOverwrite(name)) {
    WarningDlg(SaveCancelledText);
    return false;
  }
  if (!MayReplaceChangedFile(name)) return false;
  TAutoSavePause pause;
  bool written = false;
  try {
    FlashNotice("Saving project as", AppSettings.FullPath ? name : FilePart(name));
    // The writer keeps the old file as its backup and names the cause of any failure.
    written = files_.SaveProject(name);
    if (!written) return false;
    NotePrjFileWritten(name);
    host_.SetLastSavedNow();
    // A name given before anything was written (a new project's details) enters the
    // Reopen list once its file is on disk.
    host_.HistoryInsert(name);
    host_.RebuildReopenMenu();
    host_.SetPrjNotSaved(false);
    // The QA file follows only a project that was written: its values are the saved ones.
    // Its failure is its own: the project is saved all the same.
    if (AppSettings.QAINIFile) {
      const std::string qa = QAIniFileName(name);
      try {
        files_.WriteQAIni(qa);
      } catch (const std::exception& e) {
        WarningBox("QA file error", "The project was saved, but its QA file could not be written", "QA file: " + qa,
                   e.what());
      }
    }
  } catch (const std::exception& e) {
    WarningBox("Error", "Error encountered when trying to save project", e.what());
  }
  return written;
}

bool TFileCommands::SaveAs() {
  if (!files_.HasProject()) return false;
  host_.RebuildReopenMenu();
  host_.CloseEditors();
  const std::string old = host_.PrjFileName();
  const std::string exts = host_.PrjExtensions();
  std::string fn = dialogs_.AskSaveFileName(host_.ProjectFolder(), SaveAsTitle, OpenDialogFilter(exts), FilePart(old));
  if (fn.empty()) return false;
  fn = AddDefaultExt(fn, host_.DefaultPrjExt());
  // Until the project is written the project keeps its old name.
  if (!MayReplaceChangedFile(fn) || !files_.OkToOverwrite(fn)) {
    WarningDlg(SaveCancelledText);
    return false;
  }
  // The writer names the cause of a failure itself (backup, folder, disk): nothing is added
  // that would guess at it.
  if (!files_.SaveProject(fn)) return false;
  if (SameNameIgnoringCase(fn, old) || ShuttingDown || DontQueryNameChange) {
    host_.SetPrjFileName(fn);
    NotePrjFileWritten(fn);
    host_.SetLastSavedNow();
    host_.SetPrjNotSaved(false);
    return true;
  }
  if (QuestionBox(ChangeNameHeading, "Change project name to\r" + fn, "", "", 0, cbYes | cbNo) != mrYes) return true;
  host_.SetLastSavedNow();
  // The caption, the project folder, the catalogue mask and the history follow the name.
  host_.SetPrjFileName(fn);
  NotePrjFileWritten(fn);
  host_.RebuildReopenMenu();
  host_.SetPrjNotSaved(false);
  return true;
}

void TFileCommands::ExportXml() {
  if (!files_.HasProject()) return;
  host_.CloseEditors();
  const std::string offered = WithExtension(FilePart(host_.PrjFileName()), ".pvb");
  // The sibling product's project folder when it names one, else the project's own folder.
  const std::string folder = AppSettings.SiblingPrjDir.empty() ? host_.ProjectFolder() : AppSettings.SiblingPrjDir;
  std::string fn = dialogs_.AskSaveFileName(folder, ExportXmlTitle, XmlExportFilter, offered);
  if (fn.empty()) {
    WarningDlg(SaveCancelledText);
    return;
  }
  fn = AddDefaultExt(fn, "pvb");
  if (!files_.OkToOverwrite(fn) || !files_.KeepOldFile(fn)) return;
  // The notice says the data were saved only when they were.
  if (files_.ExportXml(fn)) FlashNotice(DataSavedNotice, fn);
}

void TFileCommands::Close() {
  if (!host_.EditorsClosed() || !SaveQuestion(false)) return;
  // The project closed can be opened again from Reopen.
  if (const std::string name = host_.PrjFileName(); !name.empty() && host_.HistoryInsert(name)) host_.RebuildReopenMenu();
  {
    TBusyScope busy;
    files_.ClearProject();
  }
  PrjFileOnDisk().clear();
  host_.SetPrjFileName("");
  host_.SetPrjNotSaved(false);
  QueueAdd("$p1");
  host_.ActiveFormChanged();
}
