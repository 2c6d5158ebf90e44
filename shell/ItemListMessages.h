#pragma once
// The main window's answers about the project's item list: the item lists the dialogs
// choose from (the items before a given one, every item, the project manager's lines), the
// item clipboard (copy, cut, paste), an item's caption, window number and print options,
// and marking every item edited. "Item number" is the item's place number 1..n.
#include <cstdint>
#include <functional>

#include "platform/channel/MessageParams.h"

namespace txp {
class MessageDispatcher;
}

// Which kinds a "before" list takes.
enum class TBeforeKinds { LoadItems, Beams, Columns, SteelBeams };

// The list cleared, then every item of the kinds standing before the item numbered itemNo
// in list order (all such items when no item has that number) as its project-manager line
// and item number. SteelBeams takes only those numbered below itemNo.
void FillItemsBefore(TBeforeKinds kinds, std::intptr_t itemNo, txp::TMsgStringList& list);
// The list cleared, then every item.
void FillAllItems(txp::TMsgStringList& list);
// The items renumbered, then one project-manager line per item; a line that cannot be had
// is reported and the next item follows.
void FillPrjMgrList(txp::TMsgStringList& list);

// processPastedLines reads the lines a paste queued (the line dispatcher's loop).
void InstallItemListMessages(txp::MessageDispatcher& main, std::function<void()> processPastedLines);
