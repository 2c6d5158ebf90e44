#pragma once
// An item made from the project file's lines for it, as opening a project makes it: the item
// of the header's kind, each later line prepared as the line dispatcher prepares it and given
// to the item while its lines are being read, then the item worked out once they have ended.
// The put-back of cancelled work over the items uses it (core/items/ItemsKeptForCancel.h).
#include <memory>
#include <string>
#include <vector>

#include "core/model/Enums.h"

class TBaseItem;

// kind, id and winNo: the item's kind, number and window number. lines: as the item's
// AddSaveLines wrote them, header first. nullptr when no item of the kind can be made.
std::unique_ptr<TBaseItem> ItemFromLines(TItemTypes kind, int id, int winNo, const std::vector<std::string>& lines);

// Installs ItemFromLines as the item list's hook.
void InstallItemFromLines();
