/*
 * Implements IProjectFiles over the global ItemList. Members that use the list do nothing when it
 * is null: the writers answer false, ItemCount answers 0 and ConvertLoadEntry answers true.
 * KeepOldFile copies to the backup or to the trash and warns when that fails. ConvertLoadEntry
 * keeps the items aside so that a cancelled conversion can restore them.
 */
#include "shell/ProjectFiles.h"

#include "core/UserMessages.h"
#include "core/files/Backup.h"
#include "core/items/ItemList.h"
#include "core/items/ItemListHooks.h"
#include "core/items/ItemsKeptForCancel.h"
#include "core/model/DesignData.h"
#include "core/project/SafeFileWrite.h"

bool TItemListFiles::HasProject() const { return ItemList != nullptr; }

int TItemListFiles::ItemCount() const { return ItemList == nullptr ? 0 : ItemList->Count(); }

bool TItemListFiles::SaveProject(const std::string& fn) { return ItemList != nullptr && ItemList->SaveTo(fn) == mrOk; }

void TItemListFiles::WriteQAIni(const std::string& fn) {
  if (ItemList != nullptr) ItemList->MakeQAIniFile(fn);
}

bool TItemListFiles::ExportXml(const std::string& fn) { return ItemList != nullptr && ItemList->XMLSaveTo(fn); }

bool TItemListFiles::OkToOverwrite(const std::string& fn) { return ::OkToOverwrite(fn); }

bool TItemListFiles::KeepOldFile(const std::string& fn) {
  std::string error;
  // MakeBackups chooses between the backup copy and the trash copy; error receives the cause that
  // the warning shows.
  if (MakeBackups ? CopyToBackup(fn, &error) : CopyToTrashBeforeReplacing(fn, &error)) return true;
  WarningBox("Save cancelled",
             "File could not be backed up. Please try saving under a different name or to a different file system or folder",
             "File name: " + fn, error);
  return false;
}

void TItemListFiles::ClearProject() {
  // The items go first, then the steel defaults; the column grade hook is called only when one is
  // installed.
  if (ItemList != nullptr) ItemList->ZapItems(true);
  ResetSteelDefaults();
  if (ItemListHooks().SetDefaultStanchGrade) ItemListHooks().SetDefaultStanchGrade();
}

bool TItemListFiles::ConvertLoadEntry(bool deadLive) {
  if (ItemList == nullptr) return true;
  TItemsKeptForCancel kept;
  // A true answer means the conversion finished and kept is not needed; otherwise kept holds what
  // puts the items back.
  if (ItemList->SetDeadLive(deadLive, &kept)) return true;
  // The items are read back under the entry they were saved in.
  ProjectInfo.LoadEntry = deadLive ? leTotal : leDeadLive;
  kept.PutBack(*ItemList);
  return false;
}
