#include "shell/MoveItems.h"

#include <string>

#include "core/UserMessages.h"
#include "core/items/ItemList.h"
#include "core/items/PutBackOnCancel.h"
#include "platform/channel/MessageDispatcher.h"
#include "shell/MainWindowOps.h"

namespace {

// Exchanges the pair (upper at i, lower at i + 1) unless the lower one uses the upper one.
std::intptr_t MovePair(int upperIndex, bool down) {
  // An editor kept open (Cancel on its "... data has changed") stops the move: its edits
  // and the order of the items stay as they were.
  if (!MainWindowOps().EditorsClosed()) return 0;
  if (ItemList == nullptr) return 0;
  TBaseItem* upper = ItemList->ItemAt(upperIndex);
  TBaseItem* lower = ItemList->ItemAt(upperIndex + 1);
  if (upper == nullptr || lower == nullptr) return 0;
  const std::string upperId = std::to_string(upper->Id());
  const std::string lowerId = std::to_string(lower->Id());
  if (lower->UsesId(upper->Id())) {
    WarningBox("Cannot move item", down ? "Item " + upperId + "'s data is used by item " + lowerId +
                                              " so it cannot be moved below it"
                                        : "Item " + lowerId + " uses data from item " + upperId +
                                              " so cannot be moved above it");
    return 0;
  }
  // Every item is worked out again under its new number; cancelled, the pair goes back and
  // every item is as it was.
  TPutBackOnCancel putBack;
  if (!ItemList->MoveDown(upperIndex, &putBack.Kept())) {
    if (putBack.Kept().Holds())
      putBack.PutBack("Move cancelled: items " + upperId + " and " + lowerId + " are as they were");
    return 0;
  }
  MainWindowOps().SetPrjNotSaved(true);
  // Moving down, the lower item of the pair shows itself first; moving up, the upper one.
  TBaseItem* first = down ? lower : upper;
  TBaseItem* second = down ? upper : lower;
  first->Disp(true);
  second->Disp(true);
  return 1;
}

bool IndexFits(std::intptr_t index) { return index >= -1 && index <= 0x7FFFFFF0; }

}  // namespace

std::intptr_t MoveItemDown(std::intptr_t index) {
  if (!IndexFits(index)) {
    MainWindowOps().CloseEditors();
    return 0;
  }
  return MovePair(static_cast<int>(index), true);
}

std::intptr_t MoveItemUp(std::intptr_t index) {
  if (!IndexFits(index)) {
    MainWindowOps().CloseEditors();
    return 0;
  }
  return MovePair(static_cast<int>(index) - 1, false);
}

void InstallMoveItemMessages(txp::MessageDispatcher& main) {
  main.SetHandler(wmMoveItemDown, [](txp::TMsgParam w, txp::TMsgParam) { return MoveItemDown(w); });
  main.SetHandler(wmMoveItemUp, [](txp::TMsgParam w, txp::TMsgParam) { return MoveItemUp(w); });
}
