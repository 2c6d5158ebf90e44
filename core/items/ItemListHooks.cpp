/*
 * Holds the single hook set in force; resetting replaces it with empty hooks.
 */
#include "core/items/ItemListHooks.h"

namespace {
TItemListHooks gHooks;
}

TItemListHooks& ItemListHooks() { return gHooks; }

void ResetItemListHooks() { gHooks = TItemListHooks{}; }
