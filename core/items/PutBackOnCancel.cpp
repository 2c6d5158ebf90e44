#include "core/items/PutBackOnCancel.h"

#include "core/Progress.h"
#include "core/UserMessages.h"
#include "core/items/ItemList.h"
#include "core/items/ItemListHooks.h"
#include "core/items/ItemsKeptForCancel.h"
#include "platform/channel/MainChannel.h"

bool RunPuttingBackOnCancel(int id, const std::string& what, const std::function<void()>& work) {
  if (CancelTaken() || ItemList == nullptr) {
    work();
    return true;
  }
  const auto& hooks = ItemListHooks();
  const bool notSaved = hooks.ProjectNotSaved ? hooks.ProjectNotSaved() : false;
  TItemsKeptForCancel kept;
  kept.KeepUsersOf(*ItemList, id);
  try {
    const TCancelTaken cancelTaken;
    work();
    return true;
  } catch (const TCancelledByUser&) {
    // Put back below, once the work has let go of everything it held.
  }
  if (ItemList != nullptr) kept.PutBack(*ItemList);
  if (hooks.SetProjectNotSaved) hooks.SetProjectNotSaved(notSaved);
  SendToMain(wmPrjMgrUpdate);
  FlashNotice(what + " cancelled: item " + std::to_string(id) + " is as it was",
              "The items that use it are as they were too", 0);
  return false;
}
