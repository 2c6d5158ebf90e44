/*
 * Connects the column to the program at start-up: the factory builds a TStanchion for kind Stanch,
 * and the item list gets the column's default-grade and old-default hooks.
 */
#include "steel/column/ColumnRegistration.h"

#include <memory>

#include "core/items/ItemFactory.h"
#include "core/items/ItemListHooks.h"
#include "steel/column/Stanchion.h"

void RegisterColumnItems() {
  RegisterItemKind(Stanch, [](TItemTypes Wht, int IdNo, int wn, TWinOps wco) -> std::unique_ptr<TBaseItem> {
    return std::make_unique<TStanchion>(Wht, IdNo, wn, wco);
  });
  // The defaults are created only when absent, so a second call keeps the existing ones.
  if (DefaultStanchData == nullptr) CreateDefaultStanchData();
  auto& hooks = ItemListHooks();
  hooks.SetDefaultStanchGrade = SetDefaultStanchGrade;
  hooks.FilterOldColumnDefaults = FilterOldColumnDefaults;
}
