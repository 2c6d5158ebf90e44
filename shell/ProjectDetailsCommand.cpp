/*
 * Runs Project > Project Details through an editor function kept in a function-local static, which
 * SetPrjDetailsEditor replaces. RunProjectDetails notes the load entry, lets the editor change the
 * project record and file name, and retags the items. It then asks AskLoadEntryChange what to do
 * with a changed entry, and converts the items or puts the old entry back.
 */
#include "shell/ProjectDetailsCommand.h"

#include "core/UserMessages.h"
#include "core/items/ItemList.h"
#include "shell/FileCommands.h"
#include "shell/ProjectFiles.h"
#include "shell/ShellHost.h"

namespace {
TPrjDetailsEditor& Editor() {
  static TPrjDetailsEditor editor;
  return editor;
}
}  // namespace

void SetPrjDetailsEditor(TPrjDetailsEditor editor) { Editor() = std::move(editor); }

void RunProjectDetails(IShellHost& host, IProjectFiles& files) {
  // Taken before the dialog so that a changed entry can be compared with it and restored.
  const TLoadEntry old = ProjectInfo.LoadEntry;
  host.CloseEditors();
  host.ProcessPendingMessages();
  if (!Editor()) {
    FlashNotice(PrjDetailsNotBuilt, "The project's fields and options are kept as they are");
    return;
  }
  std::string fileName = host.PrjFileName();
  Editor()(ProjectInfo, fileName);
  host.SetPrjFileName(fileName);
  if (ItemList != nullptr) ItemList->RetagAll();
  std::vector<std::string> upward;
  // Only a switch from dead + live to total gathers the items' upward live loads for the question;
  // otherwise the list stays empty.
  if (ItemList != nullptr && old == leDeadLive && ProjectInfo.LoadEntry == leTotal)
    for (const auto& item : ItemList->Items())
      for (std::string& name : item->UpwardLiveLoads()) upward.push_back(std::move(name));
  switch (AskLoadEntryChange(old, ProjectInfo.LoadEntry, files.ItemCount(), upward)) {
    case TLoadEntryDecision::Convert:
      if (!files.ConvertLoadEntry(ProjectInfo.LoadEntry == leDeadLive)) {
        // A cancelled conversion leaves the record at the entry it had before the dialog.
        ProjectInfo.LoadEntry = old;
        FlashNotice("Load entry change cancelled", "Every item and its loads are as they were");
      }
      break;
    case TLoadEntryDecision::PutBack:
      ProjectInfo.LoadEntry = old;
      break;
    case TLoadEntryDecision::Unchanged:
    case TLoadEntryDecision::ModeOnly:
      break;
  }
  if (ItemList != nullptr) ItemList->RefreshPrtPrjList();
  host.ShowLoadEntry(ProjectInfo.LoadEntry);
}
