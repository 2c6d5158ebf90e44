/*
 * Keeps an item's address and unique id, and gives the item back only while that address is still
 * in the item list with the same id.
 */
#include "steel/HeldItem.h"

#include "core/items/ItemList.h"
#include "core/model/BaseItem.h"

THeldItem::THeldItem(int ItemNo) {
  if (TBaseItem* item = ProjectItemWithId(ItemNo)) {
    fItem = item;
    fUniqueId = item->UniqueId();
  }
}

TBaseItem* THeldItem::Get() const {
  if (fItem == nullptr || ItemList == nullptr) return nullptr;
  for (const auto& item : ItemList->Items())
    if (item.get() == fItem) return item->UniqueId() == fUniqueId ? item.get() : nullptr;
  return nullptr;
}
