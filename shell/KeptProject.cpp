#include "shell/KeptProject.h"

#include "core/items/ItemClipboard.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/items/ItemListHooks.h"
#include "core/items/ProjectCounters.h"
#include "core/queue/OutsideFiles.h"
#include "core/model/BaseItem.h"
#include "shell/ShellHost.h"
#include "shell/settings/History.h"
#include "shell/settings/SettingsVars.h"

TKeptProject::TKeptProject() = default;

TKeptProject::~TKeptProject() { Drop(); }

bool TKeptProject::Keep(IShellHost& host) {
  if (ItemList == nullptr) return false;
  if (holds_) {
    ItemList->ZapItems();
    return true;
  }
  // The windows go first, while the items they show are still the open ones.
  windows_ = host.SetWindowsAside();
  // The list itself steps aside; an empty one takes its place.
  items_.reset(ItemList);
  ItemList = new TItemList(32);
  itemNo_ = ItemNoCounter();
  winNo_ = WinNoCounter();
  uniqueId_ = UniqueIdCounter();
  serial_ = OpenProjectSerial();
  const auto& hooks = ItemListHooks();
  objectStore_ = hooks.OLEStoreCounter ? hooks.OLEStoreCounter() : 0;
  info_ = ProjectInfo;
  options_ = ProjectOptions();
  startedText_ = ProjectStartedText;
  fileName_ = host.PrjFileName();
  notSaved_ = host.PrjNotSaved();
  fileNote_ = KeepPrjFileNote();
  folder_ = ProjectFolder();
  history_ = HistoryList;
  settingsFolder_ = AppSettings.PrjDir;
  catalogueMask_ = AppSettings.OpenMask;
  holds_ = true;
  return true;
}

void TKeptProject::PutBack(IShellHost& host) {
  if (!holds_ || ItemList == nullptr) return;
  // What was read goes first, with its windows; the freeing resets the counters, which then
  // take the kept project's values.
  ItemList->ZapItems();
  delete ItemList;
  ItemList = items_.release();
  SetItemNoCounter(itemNo_);
  SetWinNoCounter(winNo_);
  SetUniqueIdCounter(uniqueId_);
  SetProjectSerial(serial_);
  if (const auto& hooks = ItemListHooks(); hooks.SetOLEStoreCounter) hooks.SetOLEStoreCounter(objectStore_);
  ProjectInfo = info_;
  ProjectOptions() = options_;
  ProjectStartedText = startedText_;
  // The settings first: naming the project put back sets the folder of a named one again.
  AppSettings.PrjDir = settingsFolder_;
  AppSettings.OpenMask = catalogueMask_;
  host.SetPrjFileName(fileName_);
  // Naming it also put it at the head of the history: the list is as it was.
  HistoryList = history_;
  host.RebuildReopenMenu();
  host.SetPrjNotSaved(notSaved_);
  PutBackPrjFileNote(fileNote_);
  PutBackProjectFolder(folder_);
  host.ShowLoadEntry(ProjectInfo.LoadEntry);
  holds_ = false;
  // The windows come back once their items are the open ones again.
  if (windows_ != nullptr) windows_->PutBack();
  windows_.reset();
}

bool TKeptProject::HoldsAProject() const {
  return holds_ && ((items_ != nullptr && items_->Count() > 0) || !fileName_.empty());
}

TKeptProject& KeptProjectWhileReading() {
  // Never freed: at the program's end no window is left to close for its items.
  static auto* kept = new TKeptProject;
  return *kept;
}

void TKeptProject::Drop() {
  // The items have no windows (the opening released them), and freeing them asks the main
  // window to close windows by tags the new project's items hold too: freed before any of
  // those is shown.
  items_.reset();
  holds_ = false;
  windows_.reset();
}
