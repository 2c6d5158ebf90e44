#pragma once
// The services the item list needs from subsystems that are built on top of the core: the
// steel catalogue, the timber list and the OLE pages. Each subsystem installs its own
// functions at start-up; a hook nobody installed does nothing (a filter leaves the line
// as it was, a counter answers 0). The core never includes those subsystems' headers.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/model/Enums.h"

class TBaseItem;

struct TItemListHooks {
  // Steel (installed by the steel subsystem).
  std::function<void()> ClearSectionLists;
  std::function<void()> FreeSectionLists;
  std::function<void()> SetDefaultStanchGrade;
  // Old project lines: a filter empties the line when it consumed it.
  std::function<void(std::string&)> FilterOldSteelLine;
  std::function<void(std::string&)> FilterOldBeamDefaults;
  std::function<void(std::string&)> FilterOldColumnDefaults;

  // Timber (installed by the timber subsystem).
  std::function<void()> CreateTimberList;
  std::function<void()> FreeTimberList;
  std::function<void(std::vector<std::string>&)> ListTimberGrades;

  // OLE pages (installed by the sheets subsystem).
  std::function<int()> NextOLEStoreId;
  std::function<void()> ResetOLEStoreIds;
  // The storage-id counter read and set whole (a project put aside while another is read
  // comes back with its own).
  std::function<int()> OLEStoreCounter;
  std::function<void(int)> SetOLEStoreCounter;
  std::function<void(TBaseItem&)> PrepareOLEClose;   // first pass of closing
  std::function<void(TBaseItem&)> ForceOLEClose;     // second pass: the window goes
  std::function<bool(TBaseItem&)> StoreOLEObject;    // writes the object; false when it could not
  // Before the project is written to projectFile: the object data of the open project go
  // with it when it is saved under another name.
  std::function<void(const std::string& projectFile)> BeginOLESave;

  // The print-project window (tag 17), installed by the shell: shows the given lines
  // (creating the window when none is open).
  std::function<void(const std::vector<std::string>& lines)> ShowPrtPrjWindow;

  // Told after a renumbering that moved item numbers (installed by the shell, which sends
  // the open editors their items' new numbers).
  std::function<void(const std::vector<std::pair<int, int>>& moved)> ItemsRenumbered;

  // An item of the kind, numbered id with window number winNo, made from the project file's
  // lines for it (its header first) as opening a project makes it, and worked out; nullptr
  // when none could be made. Installed by the shell, whose reader prepares the lines; the
  // put-back of cancelled work over the items (core/items/ItemsKeptForCancel.h) uses it.
  std::function<std::unique_ptr<TBaseItem>(TItemTypes kind, int id, int winNo, const std::vector<std::string>& lines)>
      ItemFromLines;

  // The open project's mark of changes not saved, read and set (installed by the shell): a
  // command put back after a Cancel gives the project the mark it had before.
  std::function<bool()> ProjectNotSaved;
  std::function<void(bool)> SetProjectNotSaved;
};

// The hooks in force; subsystems fill in their members at start-up.
TItemListHooks& ItemListHooks();
// Every hook back to nothing (for tests).
void ResetItemListHooks();
