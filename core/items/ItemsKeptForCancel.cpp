#include "core/items/ItemsKeptForCancel.h"

#include <memory>

#include "core/Progress.h"
#include "core/UserMessages.h"
#include "core/items/ItemList.h"
#include "core/items/ItemListHooks.h"
#include "core/model/ReadFinished.h"
#include "platform/channel/MainChannel.h"

namespace {
// Items that work something out are made again; the rest only carry marks.
bool Remakeable(const TBaseItem& item) { return dynamic_cast<const IReadFinished*>(&item) != nullptr; }
}  // namespace

void TItemsKeptForCancel::KeepAll(TItemList& list) {
  kept_.clear();
  kept_.reserve(static_cast<std::size_t>(list.Count()));
  for (const auto& item : list.Items()) {
    TKept k;
    k.id = item->Id();
    k.kind = item->What();
    if (Remakeable(*item)) item->AddSaveLines(k.lines);
    k.edited = item->Edited();
    k.deadLive = item->DeadLive();
    k.windowOpen = SendToMain(wmFindWindowWithTag, 0, item->WinNo) != 0;
    kept_.push_back(std::move(k));
  }
}

void TItemsKeptForCancel::Changed(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < kept_.size()) kept_[static_cast<std::size_t>(index)].changed = true;
}

void TItemsKeptForCancel::PutBack(TItemList& list) {
  const auto fromLines = ItemListHooks().ItemFromLines;
  TProgressSteps steps("Putting the items back as they were", static_cast<long>(kept_.size()), false);
  for (std::size_t i = 0; i < kept_.size() && static_cast<int>(i) < list.Count(); ++i) {
    steps.Next();
    const TKept& k = kept_[i];
    TBaseItem* now = list.ItemAt(static_cast<int>(i));
    if (now == nullptr || now->Id() != k.id || now->What() != k.kind) continue;
    if (k.changed && !k.lines.empty()) {
      std::unique_ptr<TBaseItem> made = fromLines ? fromLines(k.kind, k.id, now->WinNo, k.lines) : nullptr;
      if (made == nullptr) {
        WarningBox("Error", "Item " + std::to_string(k.id) + " could not be put back as it was",
                   "Please check its data and work it out again");
        continue;
      }
      // The changed item goes, with its windows; the one made again takes its place.
      list.Replace(static_cast<int>(i), std::move(made));
      now = list.ItemAt(static_cast<int>(i));
    } else if (now->DeadLive() != k.deadLive) {
      now->SetDeadLive(k.deadLive);
    }
    if (now->Edited() != k.edited) now->SetEdited(k.edited);
    if (k.changed && k.windowOpen) now->Disp(false);
  }
  kept_.clear();
}
