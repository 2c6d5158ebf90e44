/*
 * Records items before a cancellable piece of work and restores them afterwards. Keep appends one
 * entry per item and maps the item's address to that entry, so Changed can flag it later however
 * the list has moved. Save lines are taken only for items that implement IReadFinished. KeepAll
 * and KeepUsersOf each start from empty. PutBack walks the entries in the order they were kept,
 * remaking changed items from their lines or giving the other items their marks back, then empties
 * both stores.
 */
#include "core/items/ItemsKeptForCancel.h"

#include <memory>

#include "core/Progress.h"
#include "core/UserMessages.h"
#include "core/items/ItemList.h"
#include "core/items/ItemListHooks.h"
#include "core/items/ItemWindows.h"
#include "core/model/ReadFinished.h"

namespace {
// Items that work something out are made again; the rest only carry marks.
bool Remakeable(const TBaseItem& item) { return dynamic_cast<const IReadFinished*>(&item) != nullptr; }
}  // namespace

void TItemsKeptForCancel::Keep(TItemList& list, int index, bool changed) {
  TBaseItem* item = list.ItemAt(index);
  if (item == nullptr) return;
  TKept k;
  k.index = index;
  k.id = item->Id();
  k.kind = item->What();
  if (Remakeable(*item)) item->AddSaveLines(k.lines);
  k.edited = item->Edited();
  k.deadLive = item->DeadLive();
  k.openWindows = OpenItemWindows(*item);
  k.changed = changed;
  // The entry's position is the vector's size before the push, so at_ points at the entry about to
  // be added.
  at_[item] = kept_.size();
  kept_.push_back(std::move(k));
}

void TItemsKeptForCancel::KeepAll(TItemList& list) {
  kept_.clear();
  at_.clear();
  kept_.reserve(static_cast<std::size_t>(list.Count()));
  TLongPass pass("Keeping the items as they are", list.Count());
  for (int i = 0; i < list.Count(); ++i) {
    Keep(list, i, false);
    pass.Next();
  }
}

void TItemsKeptForCancel::KeepUsersOf(TItemList& list, int id) {
  kept_.clear();
  at_.clear();
  const int at = list.PosId(id);
  if (at < 0) return;
  Keep(list, at, true);
  for (const int i : list.UsersOf(id)) Keep(list, i, true);
}

void TItemsKeptForCancel::Changed(const TBaseItem& item) {
  const auto it = at_.find(&item);
  if (it != at_.end()) kept_[it->second].changed = true;
}

void TItemsKeptForCancel::PutBack(TItemList& list) {
  const auto fromLines = ItemListHooks().ItemFromLines;
  TProgressSteps steps("Putting the items back as they were", static_cast<long>(kept_.size()), false);
  for (const TKept& k : kept_) {
    steps.Next();
    TBaseItem* now = list.ItemAt(k.index);
    // An entry whose place now holds another item, or no item, is skipped rather than written into
    // the wrong item.
    if (now == nullptr || now->Id() != k.id || now->What() != k.kind) continue;
    if (k.changed && !k.lines.empty()) {
      std::unique_ptr<TBaseItem> made = fromLines ? fromLines(k.kind, k.id, now->WinNo, k.lines) : nullptr;
      if (made == nullptr) {
        WarningBox("Error", "Item " + std::to_string(k.id) + " could not be put back as it was",
                   "Please check its data and work it out again");
        continue;
      }
      // The changed item goes, with its windows; the one made again takes its place.
      list.Replace(k.index, std::move(made));
      // Replace destroyed the old object, so now must be read again from the list before it is
      // used.
      now = list.ItemAt(k.index);
    } else if (now->DeadLive() != k.deadLive) {
      now->SetDeadLive(k.deadLive);
    }
    if (k.changed) ShowItemWindows(*now, k.openWindows);
    // The mark last: an item shown while marked would be worked out.
    if (now->Edited() != k.edited) now->SetEdited(k.edited);
  }
  // Emptying both stores means a second PutBack does nothing.
  kept_.clear();
  at_.clear();
}
