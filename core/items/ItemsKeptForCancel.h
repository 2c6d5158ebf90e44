#pragma once
// What work over the project's items keeps so that a Cancel puts every item back as it
// was. Before the work changes anything, each item it may change (every item, or one item
// and the items that use it) is kept as the project file's lines for it, with its edited
// mark, its load-entry mark and whether its windows were open; the work tells which items
// it changed beyond those marks (worked out again, loads converted).
// PutBack (with the items in their places and under their numbers again) makes each such
// item again from its lines, as opening the project would (the
// hook ItemListHooks().ItemFromLines), in list order so that an item bringing forward an
// earlier one's reaction takes the reaction put back; the other items get their marks
// back. Items without a calculation (text and object pages, items kept as read) are only
// ever marked, never made again.
//
// The put-back runs with the project's options as they were before the work (the caller
// puts those back first). A remade item shows again each of its windows that was open: its
// sheet, a beam's steel and timber design sheets and analyses, and its diagrams.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/model/BaseItem.h"

class TItemList;

class TItemsKeptForCancel {
 public:
  // Keeps every item of the list as it is now.
  void KeepAll(TItemList& list);
  // Keeps item id and every item that uses it (TItemList::UsersOf), each counted changed:
  // the work over them (an Apply, a design) is worked out again from the item's new data.
  void KeepUsersOf(TItemList& list, int id);
  // The item was changed beyond its marks (it is made again on PutBack). Found as the
  // object kept, wherever the work has moved it in the list.
  void Changed(const TBaseItem& item);
  bool Holds() const { return !kept_.empty(); }
  // Every kept item as it was: changed items made again from their lines, the rest given
  // their marks back. Shown with progress, without Cancel.
  void PutBack(TItemList& list);

 private:
  struct TKept {
    int index = 0;
    int id = 0;
    TItemTypes kind = Nul;
    TLines lines;
    bool edited = false;
    bool deadLive = false;
    // The offsets from the item's window number of its windows open (bit n: offset n).
    unsigned openWindows = 0;
    bool changed = false;
  };
  void Keep(TItemList& list, int index, bool changed);
  std::vector<TKept> kept_;
  // Where each kept object's entry is.
  std::unordered_map<const TBaseItem*, std::size_t> at_;
};
