/*
 * Registers the main window's handlers for item-list messages. The list handlers take their string
 * list from l and fill it from the global ItemList. The clipboard handlers address an item by
 * zero-based list position, and the query handlers address one by item id. Any handler that
 * changes an item or the list sets the project's unsaved mark through MainWindowOps(). Each
 * handler answers 0 when there is no list or no item, except where it states another answer.
 */
#include "shell/ItemListMessages.h"

#include <exception>
#include <string>

#include "core/Progress.h"
#include "core/UserMessages.h"
#include "core/items/ItemClipboard.h"
#include "core/items/ItemList.h"
#include "core/items/ItemsKeptForCancel.h"
#include "core/items/PutBackOnCancel.h"
#include "core/queue/LineQueue.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "shell/MainWindowOps.h"
#include "shell/ProjectOptions.h"

namespace {

using txp::TMsgParam;
using txp::TMsgResult;
using txp::TMsgStringList;

// Out-of-range values are refused before the narrowing cast, so a wide parameter never wraps onto
// a real id: 0x100000001 gives nullptr, not item 1.
TBaseItem* ItemNumbered(std::intptr_t itemNo) {
  if (itemNo <= 0 || itemNo > 0x7FFFFFFF) return nullptr;
  return ProjectItemWithId(static_cast<int>(itemNo));
}

// The index is a zero-based list position, checked against Count() so that ItemAt is never asked
// for a position outside the list.
TBaseItem* ItemAtIndex(std::intptr_t index) {
  if (ItemList == nullptr || index < 0 || index >= ItemList->Count()) return nullptr;
  return ItemList->ItemAt(static_cast<int>(index));
}

// The ranges rely on the order of TItemTypes: loads run from LoadsOnly to TPost and beams from
// LoadsOnly to ABeam.
bool KindListed(TBeforeKinds kinds, TItemTypes k) {
  switch (kinds) {
    case TBeforeKinds::LoadItems:
      return k >= LoadsOnly && k <= TPost;
    case TBeforeKinds::Beams:
      return k >= LoadsOnly && k <= ABeam;
    case TBeforeKinds::Columns:
      return k == Stanch;
    case TBeforeKinds::SteelBeams:
      return k == StlBeam || k == ABeam;
  }
  return false;
}

void AddLine(TMsgStringList& list, const TBaseItem& item) { list.push_back({item.PrjMgrLine(), item.Id()}); }

// When l yields no list, nothing is filled and the caller still gets its usual answer.
template <class F>
void Fill(TMsgParam l, F fill) {
  if (auto* list = txp::FromParam<TMsgStringList>(l)) fill(*list);
}

}  // namespace

// Walks the list in list order and stops at the first item whose id equals itemNo. Example with
// SteelBeams, item ids 3, 1, 5, 2 (all steel beams) and itemNo 2: 3 is skipped, 1 is listed, 5 is
// skipped, and the walk stops at 2.
void FillItemsBefore(TBeforeKinds kinds, std::intptr_t itemNo, TMsgStringList& list) {
  list.clear();
  if (ItemList == nullptr) return;
  TLongPass pass("Listing the items before item " + std::to_string(itemNo), ItemList->Count());
  for (const auto& item : ItemList->Items()) {
    pass.Next();
    if (item->Id() == itemNo) break;
    if (!KindListed(kinds, item->What())) continue;
    if (kinds == TBeforeKinds::SteelBeams && item->Id() >= itemNo) continue;
    AddLine(list, *item);
  }
}

void FillAllItems(TMsgStringList& list) {
  list.clear();
  if (ItemList == nullptr) return;
  TLongPass pass("Listing the project's items", ItemList->Count());
  for (const auto& item : ItemList->Items()) {
    AddLine(list, *item);
    pass.Next();
  }
}

void FillPrjMgrList(TMsgStringList& list) {
  list.clear();
  if (ItemList == nullptr) return;
  // Renumbering comes first so that each line carries the item's current id.
  ItemList->Renumber();
  TLongPass pass("Listing the project's items", ItemList->Count());
  for (int i = 0; i < ItemList->Count(); ++i) {
    pass.Next();
    // A line that throws is reported with its zero-based list position, and the loop goes on to
    // the next item.
    try {
      AddLine(list, *ItemList->ItemAt(i));
    } catch (const std::exception& e) {
      WarningBox("Error", "Error getting Project Manager line for item " + std::to_string(i),
                 std::string("Error: ") + e.what());
    }
  }
}

void InstallItemListMessages(txp::MessageDispatcher& main, std::function<void()> processPastedLines) {
  const std::pair<TMessageId, TBeforeKinds> beforeLists[] = {{wmFillLoadItemsBefore, TBeforeKinds::LoadItems},
                                                             {wmFillBeamsBefore, TBeforeKinds::Beams},
                                                             {wmFillColumnsBefore, TBeforeKinds::Columns},
                                                             {wmFillSteelBeamsBefore, TBeforeKinds::SteelBeams}};
  // Each handler keeps its own copy of the kinds taken from its table entry.
  for (const auto& [msg, kinds] : beforeLists)
    main.SetHandler(msg, [kinds = kinds](TMsgParam w, TMsgParam l) {
      Fill(l, [&](TMsgStringList& list) { FillItemsBefore(kinds, w, list); });
      return TMsgResult{0};
    });
  for (TMessageId msg : {wmFillAllItems, wmFillAllItems2})
    main.SetHandler(msg, [](TMsgParam, TMsgParam l) {
      Fill(l, FillAllItems);
      return TMsgResult{0};
    });
  main.SetHandler(wmFillPrjMgrList, [](TMsgParam, TMsgParam l) {
    Fill(l, FillPrjMgrList);
    return TMsgResult{0};
  });

  main.SetHandler(wmCopyItem, [](TMsgParam w, TMsgParam) {
    if (ItemAtIndex(w) != nullptr) ItemList->CopyItem(static_cast<int>(w));
    return TMsgResult{0};
  });
  // Succeeded, the cut marks the project unsaved. Failed with items kept in the put-back store,
  // those items are restored and the message names the item by the id read before the cut.
  main.SetHandler(wmCutItem, [](TMsgParam w, TMsgParam) {
    // An editor kept open holds the item it edits: nothing is cut under it.
    if (!MainWindowOps().EditorsClosed()) return TMsgResult{0};
    TBaseItem* item = ItemAtIndex(w);
    if (item == nullptr) return TMsgResult{0};
    const std::string n = std::to_string(item->Id());
    // Refused, answered No or cancelled, the project is as it was, its mark of changes not
    // saved too; cancelled while the items are worked out again, the item and every item are
    // put back as a cancelled move puts them.
    TPutBackOnCancel putBack;
    if (ItemList->CutItem(static_cast<int>(w), &putBack.Kept()))
      MainWindowOps().SetPrjNotSaved(true);
    else if (putBack.Kept().Holds())
      putBack.PutBack("Cut cancelled: item " + n + " is as it was");
    return TMsgResult{0};
  });
  // The callback is moved into the handler, which owns it from then on; an empty callback leaves
  // the queued lines unread.
  main.SetHandler(wmPasteItem, [process = std::move(processPastedLines)](TMsgParam, TMsgParam) {
    if (ItemList == nullptr) return TMsgResult{0};
    ItemList->PasteItem();
    MainWindowOps().SetPrjNotSaved(true);
    // The pasted item is read at once.
    if (process) process();
    return TMsgResult{0};
  });
  main.SetHandler(wmAskClipboardItem, [](TMsgParam, TMsgParam) {
    PutMainText(ItemClipboardDesc);
    return TMsgResult{0};
  });

  main.SetHandler(wmAskItemCaption, [](TMsgParam w, TMsgParam) {
    TBaseItem* item = ItemNumbered(w);
    PutMainText(item != nullptr ? item->GetCaption() : "UNKNOWN");
    return TMsgResult{0};
  });
  main.SetHandler(wmGetItem, [](TMsgParam w, TMsgParam) { return txp::ToParam(ItemNumbered(w)); });
  main.SetHandler(wmGetItemWinNo, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TBaseItem* item = ItemNumbered(w);
    return item != nullptr ? item->WinNo : 0;
  });
  main.SetHandler(wmGetPrintOptions, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TBaseItem* item = ItemNumbered(w);
    return item != nullptr ? item->PrtPrjOps : 0;
  });
  // Answers -1 when there is no item, when the value is already set, or when l does not fit an
  // int. Otherwise it stores the value, marks the project unsaved and answers the new value: l = 5
  // over a stored 3 answers 5.
  main.SetHandler(wmSetPrintOptions, [](TMsgParam w, TMsgParam l) -> TMsgResult {
    TBaseItem* item = ItemNumbered(w);
    if (item == nullptr || l == item->PrtPrjOps || l < INT32_MIN || l > INT32_MAX) return -1;
    item->PrtPrjOps = static_cast<int>(l);
    MainWindowOps().SetPrjNotSaved(true);
    return l;
  });
  main.SetHandler(wmGetValidPrintOptions, [](TMsgParam w, TMsgParam) -> TMsgResult {
    // w = 0 asks about the item on display; the answer is 1 when there is no item.
    TBaseItem* item = w == 0 ? MainWindowOps().ItemOnDisplay() : ItemNumbered(w);
    return item != nullptr ? item->ValidPrtOps() : 1;
  });
  // w: 1 + the Advance option the items were worked out under before (0: not given, and
  // no Cancel is offered). Cancelled, the option and every item are put back: 1.
  main.SetHandler(wmSetAllEdited, [](TMsgParam w, TMsgParam) {
    if (ItemList == nullptr) return TMsgResult{0};
    if (w < 1 || w > 3) {
      ItemList->SetAllEdited();
      return TMsgResult{0};
    }
    TItemsKeptForCancel kept;
    // A true result means the pass ran to its end, so nothing is put back.
    if (ItemList->SetAllEdited(&kept)) return TMsgResult{0};
    ProjectOptions().Advance = static_cast<int>(w - 1);
    kept.PutBack(*ItemList);
    return TMsgResult{1};
  });
}
