#pragma once
// The decisions of the File menu's New, Save, Save As, Export and Close and of Project
// Details' load-entry question, as plain C++ over the shell host, the user messages, the
// file dialogs and the project's files. The main window binds its menus and toolbar to them.
#include <functional>
#include <string>
#include <vector>

#include "core/model/Enums.h"

class IShellHost;
class IFileDialogs;
class IProjectFiles;

// What the load-entry question decided after the project details changed the mode.
enum class TLoadEntryDecision {
  Unchanged,    // the mode is the same
  ModeOnly,     // no items: the new mode is kept, nothing to convert
  Convert,      // the items are converted to the new mode
  PutBack,      // the user declined: the old mode is put back
};

// Asks "About to change load entry option" when the mode changed and the project has items:
// once for 1 to 5 items, a second time (" ARE YOU SURE?") for more than 5. Going to total loads,
// the question names the live loads that act upward (upward: their names), which in totals
// would relieve always.
TLoadEntryDecision AskLoadEntryChange(TLoadEntry oldMode, TLoadEntry newMode, int itemCount,
                                      const std::vector<std::string>& upward = {});

// The parts of the commands that belong to other windows: run when set.
struct TFileCommandHooks {
  // The Project Details command (New runs it to let the user fill in the new project).
  std::function<void()> ProjectDetails;
  // The new-project hint (setting "ShowNewPrjDlg").
  std::function<void()> NewProjectHint;
};

class TFileCommands {
 public:
  TFileCommands(IShellHost& host, IFileDialogs& dialogs, IProjectFiles& files, TFileCommandHooks hooks = {});

  // File New: the save question (Yes runs Save As), an empty project, Project Details, then
  // Save As to name it.
  void New();
  // File Save; a project without a usable name goes to Save As. True when written.
  bool Save();
  // File Save As. True when the project was written under the chosen name (whether or not the
  // project took that name).
  bool SaveAs();
  // Export to the sibling product's XML file.
  void ExportXml();
  // File Close: the save question (Yes runs Save), then an empty project with no name.
  void Close();
  // The question before the open project's changes are dropped; false when the user cancelled
  // or the chosen save did not save. saveAs: Yes runs Save As (else Save).
  bool SaveQuestion(bool saveAs);

  // Set while New runs Save As: the new name is taken without asking.
  bool DontQueryNameChange = false;

 private:
  IShellHost& host_;
  IFileDialogs& dialogs_;
  IProjectFiles& files_;
  TFileCommandHooks hooks_;
};

// The question texts and titles, shared with the tests.
inline constexpr const char* SaveAsTitle = "Save Current Project";
inline constexpr const char* ExportXmlTitle = "Export to Polvane XML file";
inline constexpr const char* SaveCancelledText = "SAVE CANCELLED";
inline constexpr const char* DataSavedNotice = "Data saved to";
inline constexpr const char* ChangeNameHeading = "Change project name?";
inline constexpr const char* ChangedOnDiskHeading = "Project file changed";
inline constexpr const char* LoadEntryHeading = "About to change load entry option";
inline constexpr const char* XmlExportFilter = "Polvane files (*.pvb)|*.pvb|All files|*.*";
