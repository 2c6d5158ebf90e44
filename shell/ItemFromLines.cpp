#include "shell/ItemFromLines.h"

#include "core/items/ItemFactory.h"
#include "core/items/ItemListHooks.h"
#include "core/model/BaseItem.h"
#include "core/model/ReadFinished.h"
#include "core/queue/LineQueue.h"
#include "core/queue/ProjectReading.h"
#include "shell/LineDispatcher.h"

std::unique_ptr<TBaseItem> ItemFromLines(TItemTypes kind, int id, int winNo, const std::vector<std::string>& lines) {
  std::unique_ptr<TBaseItem> item = MakeNumberedItem(kind, id, winNo);
  if (item == nullptr) return nullptr;
  auto* read = dynamic_cast<IReadFinished*>(item.get());
  if (read != nullptr) read->ReadStarted();
  // The header names the kind and number, which the item already has.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // Each line as the queue gives it to the dispatcher.
    std::string s = LineAsRead(lines[i]);
    TLineDispatcher::Normalise(s);
    if (s.empty()) continue;
    const TItemLinesRead reading;
    item->Process(s);
  }
  if (read != nullptr) read->ReadFinished();
  return item;
}

void InstallItemFromLines() { ItemListHooks().ItemFromLines = ItemFromLines; }
