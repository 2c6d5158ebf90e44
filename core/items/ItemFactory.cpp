/*
 * Item kinds map to creator functions in a map built on its first use, so registrations may run in
 * any order at start-up. NewItem takes the next item and window numbers, calls the kind's creator
 * and gives the item number back when no item results; MakeNumberedItem calls the creator with the
 * numbers it is given and leaves the counters alone.
 */
#include "core/items/ItemFactory.h"
#include "core/items/ProjectCounters.h"

#include <exception>
#include <map>

#include "core/UserMessages.h"
#include "core/items/ItemList.h"
#include "platform/channel/MainChannel.h"

namespace {

std::map<TItemTypes, TItemCreator>& Creators() {
  static std::map<TItemTypes, TItemCreator> creators;
  return creators;
}

// The last numbers given: window numbers step by ten, so after a reset the first is 110, then 120.
int gItemNo = 0;
int gWinNo = 100;

}  // namespace

void RegisterItemKind(TItemTypes kind, TItemCreator creator) { Creators()[kind] = std::move(creator); }
void UnregisterItemKind(TItemTypes kind) { Creators().erase(kind); }
bool ItemKindRegistered(TItemTypes kind) {
  const auto it = Creators().find(kind);
  // A kind registered with an empty function counts as unregistered.
  return it != Creators().end() && static_cast<bool>(it->second);
}
void ClearItemKinds() { Creators().clear(); }

TWinOps WinCloseOpOfKind(TItemTypes kind) {
  switch (kind) {
    case LoadsOnly: case StlBeam: case TimBeam: case ABeam: return woLoads;
    case Stanch: return woStanch;
    case TPost: return woPost;
    case UTP: case PTP: return woText;
    case OLE: return woOLE;
    default: return woUnknown;
  }
}

bool IsItemKind(TItemTypes kind) { return WinCloseOpOfKind(kind) != woUnknown; }

std::string ItemKindName(TItemTypes kind) {
  switch (kind) {
    case Nul: return "Nul";
    case LoadsOnly: return "LoadsOnly";
    case StlBeam: return "StlBeam";
    case TimBeam: return "TimBeam";
    case ABeam: return "ABeam";
    case Stanch: return "Stanch";
    case TPost: return "TPost";
    case UTP: return "UTP";
    case PTP: return "PTP";
    case OLE: return "OLE";
  }
  return "kind " + std::to_string(static_cast<int>(kind));
}

int NextItemNo() { return ++gItemNo; }
int NextWinNo() { return gWinNo += 10; }
int ItemNoCounter() { return gItemNo; }
void SetItemNoCounter(int value) { gItemNo = value; }
int WinNoCounter() { return gWinNo; }
void SetWinNoCounter(int value) { gWinNo = value; }
void ResetItemCounters() {
  gItemNo = 0;
  gWinNo = 100;
}

std::unique_ptr<TBaseItem> NewItem(TItemTypes Wht, bool numbered) {
  std::unique_ptr<TBaseItem> item;
  try {
    // Both numbers are taken before the kind is checked; the three branches give the item number
    // back when they make no item, but never the window number: counters 3 and 130 with an
    // unregistered kind end at 3 and 140.
    const int id = numbered ? NextItemNo() : 0;
    const int wn = NextWinNo();
    if (!IsItemKind(Wht)) {
      if (numbered) --gItemNo;
    } else if (!ItemKindRegistered(Wht)) {
      if (numbered) --gItemNo;
      WarningBox("Error", "NewItem error: no item class is available for item kind " + ItemKindName(Wht));
    } else {
      item = Creators()[Wht](Wht, id, wn, WinCloseOpOfKind(Wht));
      if (!item && numbered) --gItemNo;
    }
    // Sent whether or not an item was made.
    SendToMain(wmProjectChanged);
    if (ItemList) ItemList->RefreshPrtPrjList();
  } catch (const std::exception& e) {
    WarningBox("Error", std::string("NewItem error: ") + e.what());
  }
  return item;
}

std::unique_ptr<TBaseItem> MakeNumberedItem(TItemTypes kind, int id, int winNo) {
  if (!ItemKindRegistered(kind)) return nullptr;
  return Creators()[kind](kind, id, winNo, WinCloseOpOfKind(kind));
}
