#pragma once
// The open project: one ordered list of items that owns them, numbers them 1..n in list
// order, finds them by number, position and window number, recalculates the items that
// bring forward another item's results, and writes the project file, QA ini file and XML
// export (core/project/). A reference between items always points from a later item to an
// earlier one.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/items/ItemRenumbering.h"
#include "core/model/BaseItem.h"
#include "core/model/Enums.h"

class TItemsKeptForCancel;

class TItemList {
 public:
  explicit TItemList(std::size_t capacity = 32);
  ~TItemList();
  TItemList(const TItemList&) = delete;
  TItemList& operator=(const TItemList&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }

  // ---- Creating and adding ----
  // A numbered item of the kind, appended; nullptr when none could be made.
  TBaseItem* CreateItem(TItemTypes IWhat);
  // Appends an item made elsewhere; the list owns it.
  TBaseItem* Add(std::unique_ptr<TBaseItem> item);

  // ---- Lookup ----
  // Index of the item whose item number is n (the last such, should two share it); -1 when
  // none. Looked up in an index by number that follows the list and the items' numbers.
  int PosId(int n) const;
  TBaseItem* ItemWithId(int n) const;
  // nullptr when i is outside 0..Count()-1.
  TBaseItem* ItemAt(int i) const;
  // ItemAt, reporting a failure.
  TBaseItem* GetItem(int x) const;
  TBaseItem* LastItem() const;
  // The item that owns window tag wn (any tag WinNo..WinNo+9, of either sign); nullptr
  // when |wn| < 100 or none does.
  TBaseItem* ItemWithWinNo(int wn) const;
  int StlBeamCount() const;
  int OLEItemCount() const;

  // ---- Changes ----
  // Frees the item at Index and removes its entry.
  void AtFree(int Index);
  // Puts item in the place of the item at Index and gives back the item that was there
  // (item itself when Index is outside the list).
  std::unique_ptr<TBaseItem> Replace(int Index, std::unique_ptr<TBaseItem> item);
  // Exchanges two entries; Renumber follows.
  void Exchange(int i, int j);
  // The project manager's move: the items at upper and upper + 1 change places, every item
  // is numbered in its new place (every reference following) and worked out again. With
  // kept, the user may cancel the working out: false then, with the pair back in its places
  // under its old numbers, every reference as it was, and kept holding the items to make
  // again (TItemsKeptForCancel::PutBack). False too, with nothing kept, when there is no
  // such pair or a renumbering is running.
  bool MoveDown(int upper, TItemsKeptForCancel* kept = nullptr);
  // The internal clipboard.
  void CopyItem(int Index);
  // The item at Index cut to the clipboard once the user has been asked: refused when later
  // items use it; the later items take their new numbers and every item is worked out
  // again. True when the item was cut. Cancel is offered while the items that use it are
  // looked for (false, nothing changed) and, with kept, while the items are worked out
  // again: false then, the item back in its place, every number and reference as it was,
  // and kept holding the items to make again (TItemsKeptForCancel::PutBack).
  bool CutItem(int Index, TItemsKeptForCancel* kept = nullptr);
  void PasteItem();
  // The indices (ascending) of the later items that bring forward item id's results, to any
  // depth: the items worked out again when item id changes. Nothing is marked or changed.
  std::vector<int> UsersOf(int id) const;
  // Recalculates every later item that brings forward item FromId's results (UsersOf), in
  // list order, then refreshes item FromId. Inside a TCancelTaken (core/Progress.h) the user
  // may cancel between items: TCancelledByUser then, for the command to put the items back.
  // Nothing when FromId is the last item (none can use it) or not in the list: false then.
  bool NoteLoadChange(int FromId);
  // Unique ids made distinct, item numbers made 1..n in list order (every reference
  // following), new window numbers; when any item took another number, every item worked
  // out again (shown with progress, without Cancel).
  void Renumber();
  void RetagAll();
  // Every item marked edited and worked out again. With kept, the user may cancel: false
  // then, with kept holding what to put back (TItemsKeptForCancel::PutBack, once the
  // options the work followed are as they were).
  bool SetAllEdited(TItemsKeptForCancel* kept = nullptr);
  // Every item converted to the load entry DL (dead + live or totals) and worked out again,
  // then the user told to check the loads. With kept, cancellable as SetAllEdited (nothing
  // is told then).
  bool SetDeadLive(bool DL, TItemsKeptForCancel* kept = nullptr);
  // Every item freed, its windows closed, the counters as for a new project. withProgress:
  // shown with progress, without Cancel (the user's closing of the project; work that frees
  // what it read itself reports as part of its own).
  void ZapItems(bool withProgress = false);
  void CloseOLEWindows();

  // ---- Texts ----
  // The project summary sheet.
  void AddSummaryLines(TLines& ts) const;
  // The print-project list (the lines only; the window is the shell's).
  TLines PrtPrjListLines() const;
  void ShowPrtPrjList();
  void RefreshPrtPrjList();

  // ---- Files (core/project/) ----
  // The whole project file.
  void AddProjectSaveLines(TLines& ts);
  // Writes the project file fn; mrOk, or mrCancel (after telling the user) when fn is
  // empty or the file could not be written. The old file is copied to its backup ("Make
  // backups" on) or to the trash (off) and replaced only by a complete new file; a
  // read-only file only after the user's consent.
  int SaveTo(const std::string& fn);
  // Writes the QA ini file fn when no file of that name exists: true when it was written,
  // false when a file of that name is kept. A failure to write raises std::runtime_error.
  bool MakeQAIniFile(const std::string& fn);
  // The lines of the QA ini file.
  TLines QAIniLines();
  // Writes the XML export fn; true when written, false (after telling the user) when not.
  bool XMLSaveTo(const std::string& fn);

  // Direct access for iteration.
  const std::vector<std::unique_ptr<TBaseItem>>& Items() const { return items_; }

 private:
  // The OLE page items, in list order.
  std::vector<TBaseItem*> OLEItems() const;
  // For each item number, the indices (ascending) of the items that refer to it: through
  // their Link or a brought-forward reference (TBaseItem::ReferencedIds). With owners, the
  // indices of the items that hold the number are listed too.
  std::unordered_map<int, std::vector<int>> Referrers(bool owners) const;
  void IndexChanged() { byIdValid_ = false; }
  void CopyToClipboard(TBaseItem& item);
  // A change of the list's order or members (change), the items numbered in their new
  // places and every item worked out again. With kept, every item is kept first (the later
  // items from index from on that refer to another counted changed) and the user may cancel
  // the working out: undo puts the list back as it was, the numbers follow back, false.
  bool ReworkAfter(int from, const std::function<void()>& change, const std::function<void()>& undo,
                   TItemsKeptForCancel* kept);
  // Renumber's numbering: unique ids distinct, numbers 1..n in list order with every
  // reference following, new window numbers, every item marked to be worked out again;
  // moved says which numbers changed. False (nothing marked) when every item held its
  // number already.
  bool NumberInOrder(TRenumbering& moved);

  std::vector<std::unique_ptr<TBaseItem>> items_;
  // PosId's index: number -> index of the last item holding it, valid while byIdValid_ and
  // no item has taken another number since byIdAt_.
  mutable std::unordered_map<int, int> byId_;
  mutable bool byIdValid_ = false;
  mutable std::uint64_t byIdAt_ = 0;
};

// The one list of the open project (nullptr outside CreateItemList .. FreeItemList).
extern TItemList* ItemList;

void CreateItemList();
void FreeItemList();
// The same lookups on ItemList (nullptr without a list).
TBaseItem* ProjectItemWithId(int n);
TBaseItem* LastProjectItem();
// Every OLE page item stores its object.
void SaveOLEItems();
// Old project-level lines (those starting "a", "b", "s" or "t"); empties a consumed line.
void ProcessOldFormatLine(std::string& line);
// Appends the names of the timber strength classes.
void ListTimberSpecies(std::vector<std::string>& list);
// The project-manager line as the lists and the saved texts show it: the flags in front
// ("!!!", "?" and the blanks between them) and an unsaved marker " *" at the end removed.
std::string BareMgrLine(const std::string& line);
// Re-entrancy guard of TItemList::Renumber.
extern bool RenumberBusy;
