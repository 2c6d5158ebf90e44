#pragma once
// What the dispatcher, the opening of a project and the close query need from the main
// window and its settings. The Qt main window implements it; tests implement it with a
// recording fake. Every operation has a default that does nothing (or answers the
// neutral value), so a host implements what it supports.
#include <memory>
#include <string>
#include <vector>

#include "core/model/Enums.h"

// The windows set aside with a project put aside (IShellHost::SetWindowsAside). Freed, the
// windows kept whole go too.
class IWindowsSetAside {
 public:
  virtual ~IWindowsSetAside() = default;
  // The windows shown again as they were, for the project's items now open again.
  virtual void PutBack() = 0;
};

class IShellHost {
 public:
  virtual ~IShellHost() = default;

  // ---- The project file name and the unsaved mark (main window frame) ----
  virtual std::string PrjFileName() const { return {}; }
  virtual void SetPrjFileName(const std::string& /*name*/) {}
  virtual bool PrjNotSaved() const { return false; }
  virtual void SetPrjNotSaved(bool /*value*/) {}
  // The caption after an empty project was created under a name.
  virtual void SetMainCaption(const std::string& /*caption*/) {}

  // ---- Windows ----
  virtual void CloseMainWindow() {}
  virtual void TileItemWindows() {}
  virtual void CascadeWindows() {}
  virtual void MaximiseMainWindow() {}
  virtual void CloseEditors() {}
  // CloseEditors before the items are freed: false when an editor stayed open (the user
  // kept its changes), and the command stops.
  virtual bool EditorsClosed() {
    CloseEditors();
    return true;
  }
  // Releases every sheet window.
  virtual void ReleaseViewers() {}
  // The windows of the open project, set aside while another project is read in its place
  // (shell/KeptProject.h): what the user had open, where and in which order, to come back
  // with the project. Windows that hold more than their item shows (an object page's
  // window with the temporary copy it handed out, a diagram) are kept whole meanwhile;
  // nullptr when the host keeps no windows.
  virtual std::unique_ptr<IWindowsSetAside> SetWindowsAside() { return nullptr; }
  // The opening of a project was cancelled with no project open before it: the host shows
  // what it shows with no project (at start-up, the start dialog when the settings ask for it).
  virtual void OpeningCancelledWithNoProject() {}
  // Closes the OLE page windows' objects before closing.
  virtual void CloseOleObjects() {}
  virtual void FocusFirstChild() {}
  virtual void ProcessPendingMessages() {}
  virtual void ActiveFormChanged() {}
  virtual void RebuildReopenMenu() {}
  // Shows the unrecognised-lines report (a read-only window of lines).
  virtual void ShowReport(const std::string& /*caption*/, const std::vector<std::string>& /*lines*/) {}
  // Status bar panel 2: the project's load-entry mode.
  virtual void ShowLoadEntry(TLoadEntry /*mode*/) {}
  virtual void ResetTileTime() {}
  virtual void SetLastSavedNow() {}
  // The page number of the print settings back to 1.
  virtual void ResetPageNo() {}
  virtual void StopTimer() {}
  // A catalogue link with a file mask: the catalogue is built again for the mask text
  // (in sheet markup) when its plain form is not empty.
  virtual void RebuildCatalogue(const std::string& /*maskText*/) {}
  virtual bool PrjManagerExists() const { return false; }
  // Posts a message to the project manager (when it exists).
  virtual void PostToPrjManager(unsigned /*msg*/) {}

  // ---- Commands of other parts of the shell ----
  // File Save and Save As; true when the project was written.
  virtual bool FileSave() { return false; }
  virtual bool FileSaveAs() { return false; }
  // Whether a modal dialog or message box is up (nothing started by the timer or at idle
  // time may put a box over it).
  virtual bool ModalDialogShown() const { return false; }
  // The project option line ("j" lines); empties s when it took the line.
  virtual void ReadPrjOptionLine(std::string& /*s*/) {}
  // The "Exit?" prompt; mrYes, mrNo ... askFlag is cleared when the user asks not to be
  // asked again.
  virtual int AskExit(const std::string& /*caption*/, bool& /*askFlag*/) { return 6; }
  // Asks for a project file to open; '' when cancelled.
  virtual std::string AskOpenFileName(const std::string& /*folder*/, const std::string& /*title*/,
                                      const std::string& /*filter*/) {
    return {};
  }
  // Writes the (empty) project under a name; true on success.
  virtual bool SaveProjectTo(const std::string& /*fileName*/) { return false; }

  // ---- Data ----
  // Whether no steel sections are loaded.
  virtual bool SteelCatalogueEmpty() const { return false; }

  // ---- Settings ----
  virtual bool ConfigSave() { return true; }
  virtual int AutoSaveMinutes() const { return 0; }
  virtual bool ExitPrompt() const { return false; }
  virtual void SetExitPrompt(bool /*value*/) {}
  virtual std::string ProjectFolder() const { return {}; }
  virtual void SetProjectFolder(const std::string& /*folder*/) {}
  virtual void SetCatalogueMask(const std::string& /*mask*/) {}
  // The project-file extensions ("TXV;PRJ") and the first of them.
  virtual std::string PrjExtensions() const { return "TXV;PRJ"; }
  virtual std::string DefaultPrjExt() const { return "TXV"; }
  virtual std::string Initials() const { return {}; }
  // The file history: true when the list changed.
  virtual bool HistoryInsert(const std::string& /*fileName*/) { return false; }
  virtual bool HistoryDelete(const std::string& /*fileName*/) { return false; }
};
