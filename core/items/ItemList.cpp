#include "core/items/ItemList.h"
#include "core/BoxGathering.h"
#include "core/items/ObjectPageSaving.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <optional>
#include <set>
#include <unordered_set>

#include "core/Progress.h"
#include "core/UserMessages.h"
#include "core/ViewHost.h"
#include "core/items/BroughtForwardRefs.h"
#include "core/items/ItemClipboard.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemListHooks.h"
#include "core/items/ItemRenumbering.h"
#include "core/items/ItemsKeptForCancel.h"
#include "core/items/Recalculation.h"
#include "core/model/DesignData.h"
#include "core/project/ProjectContext.h"
#include "core/queue/LineQueue.h"
#include "core/queue/OutsideFiles.h"
#include "platform/channel/MainChannel.h"

TItemList* ItemList = nullptr;
bool RenumberBusy = false;

namespace {

inline constexpr int kSummaryWindowTag = 18;
inline constexpr int kPrtPrjWindowTag = 17;

bool IsTextPage(const TBaseItem& item) { return item.What() == UTP || item.What() == PTP; }

}  // namespace

std::string BareMgrLine(const std::string& line) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == '!' || line[i] == '?' || line[i] == ' ')) ++i;
  std::string s = line.substr(i);
  // The unsaved marker an object page shows after its description.
  if (s.size() >= 2 && s.compare(s.size() - 2, 2, " *") == 0) s.erase(s.size() - 2);
  return s;
}

// ---- Life of the list ------------------------------------------------------------------------

TItemList::TItemList(std::size_t capacity) { items_.reserve(capacity); }

TItemList::~TItemList() = default;

void CreateItemList() {
  if (!ItemList) ItemList = new TItemList(32);
  auto& hooks = ItemListHooks();
  if (hooks.ClearSectionLists) hooks.ClearSectionLists();
  if (hooks.CreateTimberList) hooks.CreateTimberList();
}

void FreeItemList() {
  if (ItemList) ItemList->ZapItems();
  delete ItemList;
  ItemList = nullptr;
  auto& hooks = ItemListHooks();
  if (hooks.FreeSectionLists) hooks.FreeSectionLists();
  if (hooks.FreeTimberList) hooks.FreeTimberList();
}

TBaseItem* ProjectItemWithId(int n) { return ItemList ? ItemList->ItemWithId(n) : nullptr; }
TBaseItem* LastProjectItem() { return ItemList ? ItemList->LastItem() : nullptr; }

// ---- Creating --------------------------------------------------------------------------------

TBaseItem* TItemList::CreateItem(TItemTypes IWhat) {
  TBaseItem* result = nullptr;
  try {
    if (auto item = NewItem(IWhat, true)) result = Add(std::move(item));
    SendToMain(wmProjectChanged);
  } catch (const std::exception& e) {
    WarningBox("Error", std::string("CreateItem error: ") + e.what());
  }
  return result;
}

TBaseItem* TItemList::Add(std::unique_ptr<TBaseItem> item) {
  if (!item) return nullptr;
  items_.push_back(std::move(item));
  // Reading a project adds item after item: the index takes each as it comes.
  if (byIdValid_ && byIdAt_ == ItemNumbersChanged()) byId_[items_.back()->Id()] = Count() - 1;
  return items_.back().get();
}

// ---- Lookup ----------------------------------------------------------------------------------

int TItemList::PosId(int n) const {
  if (!byIdValid_ || byIdAt_ != ItemNumbersChanged()) {
    byId_.clear();
    byId_.reserve(items_.size());
    // In list order, so that of two items sharing a number the later one is found, as a
    // search from the end finds it.
    for (int i = 0; i < Count(); ++i) byId_[items_[static_cast<std::size_t>(i)]->Id()] = i;
    byIdValid_ = true;
    byIdAt_ = ItemNumbersChanged();
  }
  const auto it = byId_.find(n);
  return it == byId_.end() ? -1 : it->second;
}

std::unordered_map<int, std::vector<int>> TItemList::Referrers(bool owners) const {
  std::unordered_map<int, std::vector<int>> users;
  TLongPass pass("Finding what the items refer to", Count());
  for (int i = 0; i < Count(); ++i) {
    pass.Next();
    TBaseItem& item = *items_[static_cast<std::size_t>(i)];
    auto add = [&](int n) {
      std::vector<int>& list = users[n];
      if (list.empty() || list.back() != i) list.push_back(i);
    };
    if (owners) add(item.Id());
    for (const int n : item.ReferencedIds()) add(n);
  }
  return users;
}

TBaseItem* TItemList::ItemWithId(int n) const { return ItemAt(PosId(n)); }

TBaseItem* TItemList::ItemAt(int i) const {
  if (i < 0 || i >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(i)].get();
}

TBaseItem* TItemList::GetItem(int x) const { return ItemAt(x); }

TBaseItem* TItemList::LastItem() const { return items_.empty() ? nullptr : items_.back().get(); }

TBaseItem* TItemList::ItemWithWinNo(int wn) const {
  const int key = std::abs(wn);
  if (key < 100) return nullptr;
  for (int i = Count() - 1; i >= 0; --i) {
    TBaseItem* item = items_[static_cast<std::size_t>(i)].get();
    if (std::abs(item->WinNo) / 10 == key / 10) return item;
  }
  return nullptr;
}

namespace {
int CountKind(const std::vector<std::unique_ptr<TBaseItem>>& items, TItemTypes kind) {
  return static_cast<int>(
      std::count_if(items.begin(), items.end(), [kind](const auto& p) { return p->What() == kind; }));
}
}  // namespace

int TItemList::StlBeamCount() const { return CountKind(items_, StlBeam); }
int TItemList::OLEItemCount() const { return CountKind(items_, OLE); }

std::vector<TBaseItem*> TItemList::OLEItems() const {
  std::vector<TBaseItem*> result;
  for (const auto& item : items_)
    if (item->What() == OLE) result.push_back(item.get());
  return result;
}

// ---- Changes ---------------------------------------------------------------------------------

void TItemList::AtFree(int Index) {
  if (Index < 0 || Index >= Count()) return;
  // Out of the list first, so that nothing finds a half-destroyed item.
  std::unique_ptr<TBaseItem> item = std::move(items_[static_cast<std::size_t>(Index)]);
  items_.erase(items_.begin() + Index);
  IndexChanged();
  item.reset();
}

void TItemList::Exchange(int i, int j) {
  if (i < 0 || j < 0 || i >= Count() || j >= Count() || i == j) return;
  std::swap(items_[static_cast<std::size_t>(i)], items_[static_cast<std::size_t>(j)]);
  IndexChanged();
}

void TItemList::CopyItem(int Index) {
  if (TBaseItem* item = ItemAt(Index)) CopyToClipboard(*item);
}

void TItemList::CopyToClipboard(TBaseItem& item) {
  auto& lines = ItemClipboardLines();
  lines.clear();
  // The copy lines: an item that keeps data beside the project file (an object page) puts
  // its data among them, so that a paste into another project brings the item's own.
  item.AddCopyLines(lines);
  const std::string desc = item.PrjMgrLine();
  const auto colon = desc.find(':');
  ItemClipboardDesc = colon == std::string::npos ? desc : desc.substr(colon + 1);
  ItemClipboardKind = item.What();
  ItemClipboardProject = OpenProjectSerial();
  ItemClipboardFolder = ProjectFolder();
  // Each item the lines name, by the unique id it keeps through every renumbering.
  ItemClipboardReferences.clear();
  std::set<int> numbers;
  for (const std::string& line : lines) {
    EachReference(line, [&](std::size_t, std::size_t, int n) { numbers.insert(n); });
    if (const std::size_t mark = IsTextPage(item) ? TextPageLinkMark(line) : 0) numbers.insert(std::stoi(line.substr(mark)));
  }
  for (const int n : numbers) {
    TBaseItem* named = ItemWithId(n);
    ItemClipboardReferences.push_back(
        {n, named != nullptr ? named->UniqueId() : 0, named != nullptr ? BareMgrLine(named->PrjMgrLine()) : ""});
  }
}

namespace {
// The number the item a clipboard reference named has now; nullopt when that item has
// gone; the number itself when it named no item at the copy.
std::optional<int> NumberNow(const TItemList& list, int number) {
  for (const TClipboardReference& r : ItemClipboardReferences) {
    if (r.number != number) continue;
    if (r.uniqueId == 0) return number;
    for (const auto& item : list.Items())
      if (item->UniqueId() == r.uniqueId) return item->Id();
    return std::nullopt;
  }
  return number;
}

// The clipboard's lines with every reference, and a text page's link to its beam, following
// its item to the number it has now; a reference to an item gone since the copy is marked
// refused ("#?R"), a link to one is left out (the page unlinked), and the item is added to
// gone.
std::vector<std::string> LinesFollowingTheirItems(const TItemList& list, std::set<int>& gone) {
  const bool page = ItemClipboardKind == UTP || ItemClipboardKind == PTP;
  std::vector<std::string> lines;
  for (std::string line : ItemClipboardLines()) {
    if (const std::size_t mark = page ? TextPageLinkMark(line) : 0) {
      const int n = std::stoi(line.substr(mark));
      if (const std::optional<int> now = NumberNow(list, n))
        lines.push_back(line.substr(0, mark) + std::to_string(*now));
      else
        gone.insert(n);
      continue;
    }
    ReplaceReferences(line, [&](int n, const std::string& typed) {
      const std::optional<int> now = NumberNow(list, n);
      if (!now) {
        gone.insert(n);
        return std::string("?");
      }
      return *now == n ? typed : std::to_string(*now);
    });
    lines.push_back(std::move(line));
  }
  return lines;
}

// The clipboard's lines for another project: every reference marked refused, a text page's
// link left out (item numbers there say nothing about the items here); the count of them.
std::vector<std::string> LinesForAnotherProject(int& refused) {
  const bool page = ItemClipboardKind == UTP || ItemClipboardKind == PTP;
  std::vector<std::string> lines;
  for (std::string line : ItemClipboardLines()) {
    if (page && TextPageLinkMark(line) != 0) {
      ++refused;
      continue;
    }
    refused += ReplaceReferences(line, [](int) { return std::string("?"); });
    lines.push_back(std::move(line));
  }
  return lines;
}

void TellReferencesRefused(const std::set<int>& gone) {
  std::string named;
  for (const int n : gone)
    for (const TClipboardReference& r : ItemClipboardReferences)
      if (r.number == n) named += (named.empty() ? "" : "\n") + ("Item " + std::to_string(n) + " when copied: " + r.line);
  WarningBox("Item pasted without some of its references",
             "The pasted item brought loads forward from, or was linked to, items that are no longer in the "
             "project: its loads from them are marked refused (#?R) and its link left out. Bring them forward "
             "again from the items of this project",
             named);
}
}  // namespace

bool TItemList::CutItem(int Index, TItemsKeptForCancel* kept) {
  TBaseItem* item = ItemAt(Index);
  if (!item) return false;
  const int n = item->Id();
  std::string users;
  {
    // Cancelled here, before the question and any change, nothing is cut.
    TProgressSteps steps("Finding the items that use item " + std::to_string(n), Count() - Index - 1);
    for (int i = Index + 1; i < Count(); ++i) {
      TBaseItem* later = items_[static_cast<std::size_t>(i)].get();
      if (later->UsesId(n)) users += (users.empty() ? " " : ", ") + std::to_string(later->Id());
      if (steps.Next()) return false;
    }
  }
  if (!users.empty()) {
    WarningBox("Cannot cut item " + std::to_string(n),
               "This item cannot currently be removed from this project as it is referenced by item(s)" + users +
                   " (B/F loads" + ")");
    return false;
  }
  const int answer = WarningBox("Delete item " + std::to_string(n) + "?",
                                "You are about to permanently delete the item below from this project. PROCEED ?",
                                "Item " + item->PrjMgrLine(), "", 0, cbYes | cbNo);
  if (answer != mrYes) {
    QueueAdd("$p1");
    return false;
  }
  // The item is taken out, its windows still open, while the later items take their new
  // numbers and every item is worked out again; it goes to the clipboard and is freed only
  // once that work is whole. Cancelled, it is put back in its place.
  std::unique_ptr<TBaseItem> taken;
  std::vector<TBaseItem*> linkedPages;
  const bool whole = ReworkAfter(
      Index + 1,
      [&] {
        taken = std::move(items_[static_cast<std::size_t>(Index)]);
        items_.erase(items_.begin() + Index);
        IndexChanged();
        TProgressSteps steps("Cutting item " + std::to_string(n), Count(), false);
        for (int i = Count() - 1; i >= 0; --i) {
          steps.Next();
          TBaseItem* rest = items_[static_cast<std::size_t>(i)].get();
          if (IsTextPage(*rest)) {
            if (rest->Link == n) {
              rest->Link = 0;
              linkedPages.push_back(rest);
            }
          } else {
            rest->Renumber(n, 0);
          }
        }
      },
      [&] {
        for (TBaseItem* page : linkedPages) page->Link = n;
        items_.insert(items_.begin() + Index, std::move(taken));
        IndexChanged();
      },
      kept);
  if (!whole) return false;
  CopyToClipboard(*taken);
  taken.reset();
  SendToMain(wmProjectChanged);
  QueueAdd("$p1");
  return true;
}

void TItemList::PasteItem() {
  // Pasted into another project, the item's loads brought forward from items of the
  // project it came from are marked refused, as adding items from another project marks
  // them: item numbers there say nothing about the items here.
  const bool elsewhere = ItemClipboardProject != OpenProjectSerial();
  // The files an item from another project names are checked against that project's
  // folder, as when it opens.
  if (elsewhere) BeginLinesFromFolder(ItemClipboardFolder);
  int refused = 0;
  std::set<int> gone;
  const std::vector<std::string> lines = elsewhere ? LinesForAnotherProject(refused) : LinesFollowingTheirItems(*this, gone);
  for (const std::string& line : lines) QueueLine(line);
  if (refused > 0)
    WarningBox("Item pasted from another project",
               "Its loads brought forward from items of the project it was copied from are marked refused (#?R), "
               "and a text page's link is left out: bring them forward again from the items of this project");
  if (!gone.empty()) TellReferencesRefused(gone);
  if (ItemClipboardKind == OLE) {
    auto& hooks = ItemListHooks();
    const int storeId = hooks.NextOLEStoreId ? hooks.NextOLEStoreId() : 0;
    QueueLine("xr=" + std::to_string(storeId));
  }
  SendToMain(wmProjectChanged);
}

std::vector<int> TItemList::UsersOf(int id) const {
  const int from = PosId(id);
  if (from < 0) return {};
  // The users of each number, found once, so that a long chain costs what its references
  // do; each user found is followed to its own users.
  const auto users = Referrers(false);
  std::set<int> found;
  std::set<int> work;
  auto addUsersOf = [&](int usedId, int after) {
    const auto it = users.find(usedId);
    if (it == users.end()) return;
    for (const int k : it->second)
      if (k > after && found.insert(k).second) work.insert(k);
  };
  addUsersOf(id, from);
  while (!work.empty()) {
    const int j = *work.begin();
    work.erase(work.begin());
    addUsersOf(items_[static_cast<std::size_t>(j)]->Id(), j);
  }
  return {found.begin(), found.end()};
}

bool TItemList::NoteLoadChange(int FromId) {
  const int from = PosId(FromId);
  if (Count() < 2 || from < 0 || from == Count() - 1) return false;
  const std::vector<int> refresh = UsersOf(FromId);
  for (const int i : refresh) items_[static_cast<std::size_t>(i)]->SetEdited(true);
  // Each item worked out on its own: one that fails keeps its failure, and the items after
  // it, and the applied item's own refresh, still run. Shown with progress; Cancel is
  // offered only to a command that puts the items back (core/items/PutBackOnCancel.h).
  TProgressSteps steps("Working out the items that use item " + std::to_string(FromId),
                       static_cast<long>(refresh.size()) + 1, CancelTaken());
  for (const int i : refresh) {
    TBaseItem& user = *items_[static_cast<std::size_t>(i)];
    WorkOut(user, [&user] { user.Refresh(); });
    steps.NextOrStop();
  }
  TBaseItem& applied = *items_[static_cast<std::size_t>(from)];
  WorkOut(applied, [&applied] { applied.Refresh(); });
  steps.Next();
  return true;
}

namespace {
// Every item worked out again from what it holds, in list order, shown with progress. With
// kept, Cancel is offered and stops after the item being worked out, or at once inside a
// section being chosen: false then, and kept knows the items worked out. Without, no
// Cancel: a caller that cannot put the items back never leaves some worked out under the
// new options (or loads converted to the new entry) and some under the old.
bool RefreshEvery(const std::vector<std::unique_ptr<TBaseItem>>& items, TItemsKeptForCancel* kept) {
  // Boxes of one kind show once, and the scripts' boxes count together.
  const TBoxGatheringScope gathering;
  TProgressSteps steps("Working out every item again", static_cast<long>(items.size()), kept != nullptr);
  if (kept == nullptr) {
    for (const auto& item : items) {
      item->Refresh();
      steps.Next();
    }
    return true;
  }
  const TCancelTaken cancelTaken;
  try {
    for (std::size_t i = 0; i < items.size(); ++i) {
      kept->Changed(*items[i]);
      items[i]->Refresh();
      if (steps.Next()) return false;
    }
  } catch (const TCancelledByUser&) {
    return false;
  }
  return true;
}

// RenumberBusy while a renumbering and the working out after it run.
class TRenumberingBusy {
 public:
  TRenumberingBusy() { RenumberBusy = true; }
  ~TRenumberingBusy() { RenumberBusy = false; }
  TRenumberingBusy(const TRenumberingBusy&) = delete;
  TRenumberingBusy& operator=(const TRenumberingBusy&) = delete;
};

void TellRenumbered(const TRenumbering& moved) {
  if (!moved.empty() && ItemListHooks().ItemsRenumbered) ItemListHooks().ItemsRenumbered(moved);
}
}  // namespace

void TItemList::Renumber() {
  // A single item is numbered too: cutting item 1 of two must leave the other numbered 1.
  if (items_.empty() || RenumberBusy) return;
  TRenumbering moved;
  {
    const TRenumberingBusy busy;
    if (!NumberInOrder(moved)) return;
    RefreshEvery(items_, nullptr);
  }
  TellRenumbered(moved);
}

bool TItemList::MoveDown(int upper, TItemsKeptForCancel* kept) {
  if (upper < 0 || upper + 1 >= Count() || RenumberBusy) return false;
  const auto exchange = [this, upper] { Exchange(upper, upper + 1); };
  return ReworkAfter(upper, exchange, exchange, kept);
}

bool TItemList::ReworkAfter(int from, const std::function<void()>& change, const std::function<void()>& undo,
                            TItemsKeptForCancel* kept) {
  if (kept != nullptr) {
    kept->KeepAll(*this);
    // A later item that refers to another has its references written again (in their plain
    // form) by the renumbering, and once more by the renumbering back: it is made again
    // from its lines on a Cancel.
    TLongPass pass("Finding the items that refer to others", Count() - std::max(from, 0));
    for (int i = std::max(from, 0); i < Count(); ++i) {
      pass.Next();
      TBaseItem& item = *items_[static_cast<std::size_t>(i)];
      if (!item.ReferencedIds().empty()) kept->Changed(item);
    }
  }
  const int counter = ItemNoCounter();
  TRenumbering moved;
  {
    const TRenumberingBusy busy;
    change();
    if (NumberInOrder(moved) && !RefreshEvery(items_, kept)) {
      // Cancelled: the list as it was, and every number and reference with it.
      undo();
      TRenumbering back;
      NumberInOrder(back);
      SetItemNoCounter(counter);
      return false;
    }
  }
  TellRenumbered(moved);
  return true;
}

bool TItemList::NumberInOrder(TRenumbering& moved) {
  // Unique ids: each distinct from those of the items before it, looked up among the ids
  // already seen, so a large project is checked in one pass. A fresh id lies above every
  // id given or read, so it is new among the later items too.
  std::unordered_set<int> seen;
  seen.reserve(items_.size());
  for (const auto& item : items_) {
    if (!seen.insert(item->UniqueId()).second) {
      item->SetUniqueId(NextUniqueId());
      seen.insert(item->UniqueId());
    }
  }
  // The first item out of its place; every item before it holds its number already, so
  // giving the rest fresh numbers first can never make two items share one.
  int first = -1;
  for (int i = 0; i < Count(); ++i) {
    if (items_[static_cast<std::size_t>(i)]->Id() != i + 1) {
      first = i;
      break;
    }
  }
  if (first < 0) return false;
  moved.clear();
  for (int i = first; i < Count(); ++i) moved.emplace_back(items_[static_cast<std::size_t>(i)]->Id(), 0);
  // Who holds or refers to each number, found once: renumbering item i from old to new
  // is asked of item i and of every later item that holds or refers to old, and only
  // of those (asking any other item changes nothing), so the whole renumbering costs
  // what the items and their references do.
  auto users = Referrers(true);
  auto renumberFrom = [this, &users](int i, int newId) {
    const int oldId = items_[static_cast<std::size_t>(i)]->Id();
    if (oldId == newId) return;
    std::vector<int>& from = users[oldId];
    std::vector<int>& to = users[newId];
    const auto split = std::lower_bound(from.begin(), from.end(), i);
    for (auto k = split; k != from.end(); ++k) items_[static_cast<std::size_t>(*k)]->Renumber(oldId, newId);
    // Those items now hold or refer to newId; the earlier ones still say oldId.
    std::vector<int> merged;
    merged.reserve(to.size() + static_cast<std::size_t>(from.end() - split));
    std::merge(to.begin(), to.end(), split, from.end(), std::back_inserter(merged));
    merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
    from.erase(split, from.end());
    to = std::move(merged);
  };
  // Fresh numbers lie above every number in use and every number referred to, whatever
  // the counter says: a reference to a missing item would otherwise be taken for the
  // item given that number and, in the second pass, be pointed at a real item (or at
  // the referring item itself).
  int highest = ItemNoCounter();
  for (const auto& [n, list] : users) highest = std::max(highest, n);
  SetItemNoCounter(highest);
  TLongPass pass("Numbering the items afresh", 2 * Count() - first);
  for (int i = first; i < Count(); ++i) {
    renumberFrom(i, NextItemNo());
    pass.Next();
  }
  SetItemNoCounter(0);
  for (int i = 0; i < Count(); ++i) {
    renumberFrom(i, NextItemNo());
    pass.Next();
  }
  RefreshPrtPrjList();
  // Every item is to be worked out again, under its new number and window tags (the
  // caller's work).
  TLongPass retag("Numbering the items' windows", Count());
  for (const auto& item : items_) {
    retag.Next();
    item->RetagWin(NextWinNo());
    item->SetEdited(true);
  }
  for (std::size_t k = 0; k < moved.size(); ++k)
    moved[k].second = items_[static_cast<std::size_t>(first) + k]->Id();
  std::erase_if(moved, [](const auto& m) { return m.first == m.second; });
  return true;
}

void TItemList::RetagAll() {
  for (const auto& item : items_) item->RetagWin(item->WinNo);
}

bool TItemList::SetAllEdited(TItemsKeptForCancel* kept) {
  if (kept != nullptr) kept->KeepAll(*this);
  for (const auto& item : items_) item->SetEdited(true);
  return RefreshEvery(items_, kept);
}

bool TItemList::SetDeadLive(bool DL, TItemsKeptForCancel* kept) {
  if (kept != nullptr) kept->KeepAll(*this);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    TBaseItem& item = *items_[i];
    if (item.DeadLive() != DL) {
      if (kept != nullptr) kept->Changed(item);
      item.SetDeadLive(DL);
      item.SetEdited(true);
    }
  }
  if (!RefreshEvery(items_, kept)) return false;
  if (!items_.empty())
    WarningBox(DL ? "Changed to separate D+L loads" : "Changed to total loads",
               "PLEASE RECHECK ALL YOUR LOADS CAREFULLY AS SOME MAY HAVE BEEN CHANGED");
  return true;
}

std::unique_ptr<TBaseItem> TItemList::Replace(int Index, std::unique_ptr<TBaseItem> item) {
  if (Index < 0 || Index >= Count() || item == nullptr) return item;
  std::swap(items_[static_cast<std::size_t>(Index)], item);
  IndexChanged();
  return item;
}

void TItemList::CloseOLEWindows() {
  try {
    auto& hooks = ItemListHooks();
    const auto pages = OLEItems();
    if (hooks.PrepareOLEClose)
      for (TBaseItem* page : pages) hooks.PrepareOLEClose(*page);
    if (hooks.ForceOLEClose)
      for (TBaseItem* page : pages) hooks.ForceOLEClose(*page);
  } catch (const std::exception& e) {
    WarningBox("Error", std::string("CloseOLEWindows error: ") + e.what());
  }
}

bool StoreOLEItems() {
  if (!ItemList) return true;
  auto& hooks = ItemListHooks();
  if (!hooks.StoreOLEObject) return true;
  bool all = true;
  try {
    // Many object pages are long work: the window paints between their stores.
    TLongPass pass("Storing the project's objects", ItemList->OLEItemCount(), 10, 100);
    for (const auto& item : ItemList->Items()) {
      if (item->What() != OLE) continue;
      pass.Next();
      if (!hooks.StoreOLEObject(*item)) all = false;
    }
  } catch (const std::exception& e) {
    WarningBox("Save error", "Error saving OLE data", e.what());
    return false;
  }
  return all;
}

void SaveOLEItems() { StoreOLEItems(); }

void TItemList::ZapItems(bool withProgress) {
  NextProjectSerial();
  CloseOLEWindows();
  // Each item freed closes its windows: a large project is closed with progress, without
  // Cancel (the items freed cannot be had back). An empty list has no work to show.
  std::optional<TProgressSteps> steps;
  if (withProgress && !items_.empty()) steps.emplace("Closing the project's items", Count(), false);
  for (int i = Count() - 1; i >= 0; --i) {
    if (steps) steps->Next();
    try {
      AtFree(i);
    } catch (const std::exception& e) {
      WarningBox("Error", std::string("ZapItems item free error: ") + e.what(), "Item " + std::to_string(i));
    }
  }
  items_.clear();
  IndexChanged();
  ResetItemCounters();
  try {
    SendToMain(wmPrjMgrUpdate);
    ViewHost().ProcessPendingMessages();
    SendToMain(wmCloseWindowsWithTag, 0, kSummaryWindowTag);
    SendToMain(wmCloseWindowsWithTag, 0, kPrtPrjWindowTag);
    ProjectStartedText.clear();
    auto& hooks = ItemListHooks();
    if (hooks.ResetOLEStoreIds) hooks.ResetOLEStoreIds();
    ResetUniqueIdCounter();
    ResetSteelDefaults();
    if (hooks.SetDefaultStanchGrade) hooks.SetDefaultStanchGrade();
  } catch (const std::exception& e) {
    WarningBox("Error", "ZapItems error", e.what());
  }
}

// ---- Old lines and timber names --------------------------------------------------------------

void ProcessOldFormatLine(std::string& line) {
  if (line.empty()) return;
  auto& hooks = ItemListHooks();
  const bool empty = !ItemList || ItemList->Empty();
  switch (line[0]) {
    case 's':
      if (hooks.FilterOldSteelLine) hooks.FilterOldSteelLine(line);
      break;
    case 'b':
      if (empty && hooks.FilterOldBeamDefaults) hooks.FilterOldBeamDefaults(line);
      break;
    case 'a':
      if (empty && hooks.FilterOldColumnDefaults) hooks.FilterOldColumnDefaults(line);
      break;
    default:
      break;
  }
}

void ListTimberSpecies(std::vector<std::string>& list) {
  if (ItemListHooks().ListTimberGrades) ItemListHooks().ListTimberGrades(list);
}

// ---- Summary and print-project list ----------------------------------------------------------

void TItemList::AddSummaryLines(TLines& ts) const {
  ts.push_back("<h>Torvex Project Summary");
  ts.push_back("");
  ts.push_back("Project started " + ProjectStartedText);
  for (int n = 1; n <= 4; ++n) {
    const std::string& value = ProjectInfo.Field[static_cast<std::size_t>(n - 1)];
    if (!value.empty()) ts.push_back(PrjFieldCaption(n) + ": " + value);
  }
  ts.push_back("");
  ts.push_back("<e>ITEMS:");
  ts.push_back("");
  if (items_.empty()) {
    ts.push_back("No items yet added");
    return;
  }
  // an item a step: a large project's summary lets the window paint as it goes
  TProgressSteps steps("Summing up the project's items", static_cast<long>(items_.size()), false);
  for (const auto& item : items_) {
    steps.Next();
    ts.push_back("!6");
    item->AddSummaryLines(ts);
    ts.push_back("<¨>");
  }
}

TLines TItemList::PrtPrjListLines() const {
  TLines body;
  int sheets = 0;
  if (ProjectInfo.PrtPrjIncSummary) {
    body.push_back("");
    body.push_back("    <e>Project Summary");
    ++sheets;
  }
  for (const auto& item : items_) {
    if (item->PrtPrjOps <= 0) continue;
    body.push_back("");
    body.push_back(BareMgrLine(item->PrjMgrLine()));
    for (int k = 0; k <= 9; ++k) {
      if ((item->PrtPrjOps & (1 << k)) == 0) continue;
      body.push_back("    <e>" + item->PrintDesc(1 << k));
      ++sheets;
    }
  }
  TLines lines;
  if (sheets > 0) {
    lines.push_back("The " + (sheets == 1 ? std::string("sheet") : std::to_string(sheets) + " sheets") +
                    " listed below " + (sheets == 1 ? "has" : "have") + " been marked for printing:");
    lines.push_back("");
    lines.push_back("Press the toolbar Edit button [Alt+E] to add or remove items ");
    lines.push_back("Press the toolbar Print button [Alt+P] to print these items");
  } else {
    lines.push_back("Nothing has been marked for printing");
    lines.push_back("");
    lines.push_back("Press Alt+E or the toolbar Edit button to add items");
  }
  lines.insert(lines.end(), body.begin(), body.end());
  return lines;
}

void TItemList::ShowPrtPrjList() {
  Renumber();
  const TLines lines = PrtPrjListLines();
  if (ItemListHooks().ShowPrtPrjWindow) ItemListHooks().ShowPrtPrjWindow(lines);
}

void TItemList::RefreshPrtPrjList() {
  if (SendToMain(wmFindWindowWithTag, 0, kPrtPrjWindowTag) != 0) ShowPrtPrjList();
}
