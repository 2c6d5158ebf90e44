#include "core/items/PutBackOnCancel.h"

#include "core/Progress.h"
#include "core/UserMessages.h"
#include "core/ViewHost.h"
#include "core/items/ItemList.h"
#include "core/items/ItemListHooks.h"
#include "platform/channel/MainChannel.h"

TPutBackOnCancel::TPutBackOnCancel() {
  const auto& hooks = ItemListHooks();
  notSaved_ = hooks.ProjectNotSaved ? hooks.ProjectNotSaved() : false;
  activeTag_ = static_cast<int>(SendToMain(wmActiveWindowTag));
  if (ItemList == nullptr || activeTag_ <= 0) return;
  // An item's window is found again by the item's place: the item may be made again, and
  // its windows take new tags.
  const TBaseItem* owner = ItemList->ItemWithWinNo(activeTag_);
  for (int i = 0; owner != nullptr && i < ItemList->Count(); ++i)
    if (ItemList->ItemAt(i) == owner) {
      activeIndex_ = i;
      activeOffset_ = activeTag_ - owner->WinNo;
    }
}

void TPutBackOnCancel::ActivateAsBefore() const {
  int tag = activeTag_;
  if (activeIndex_ >= 0) {
    const TBaseItem* item = ItemList != nullptr ? ItemList->ItemAt(activeIndex_) : nullptr;
    if (item == nullptr) return;
    tag = item->WinNo + activeOffset_;
  }
  if (tag <= 0) return;
  if (const TViewHandle window = SendToMain(wmFindWindowWithTag, 0, tag)) ViewHost().BringWindowToFront(window);
}

void TPutBackOnCancel::PutBack(const std::string& line1, const std::string& line2) {
  if (ItemList != nullptr) kept_.PutBack(*ItemList);
  // The items made again show their windows anew: the window in front before is again.
  ActivateAsBefore();
  const auto& hooks = ItemListHooks();
  if (hooks.SetProjectNotSaved) hooks.SetProjectNotSaved(notSaved_);
  SendToMain(wmPrjMgrUpdate);
  FlashNotice(line1, line2, 0);
}

bool RunPuttingBackOnCancel(int id, const std::string& what, const std::function<void()>& work) {
  if (CancelTaken() || ItemList == nullptr) {
    work();
    return true;
  }
  TPutBackOnCancel putBack;
  putBack.Kept().KeepUsersOf(*ItemList, id);
  try {
    const TCancelTaken cancelTaken;
    work();
    return true;
  } catch (const TCancelledByUser&) {
    // Put back below, once the work has let go of everything it held.
  }
  putBack.PutBack(what + " cancelled: item " + std::to_string(id) + " is as it was",
                  "The items that use it are as they were too");
  return false;
}
