#pragma once
// The main window's handling of the messages by which editors, the project manager and
// the item windows show items and tell it that an item changed: wmItemApplied,
// wmRedisplayItem, wmDisplayItemAt, wmSetItemKind, wmEditorClosed and the relay of
// wmPrjMgrUpdate to the project manager (put off while lines wait in the queue or while busy). They act on the open project's item list and
// reach the windows through MainWindowOps().
#include <cstdint>

namespace txp {
class MessageDispatcher;
}

// An editor applied its data to item number itemNo; view as for ItemRedisplay. The one step
// every way of applying an item takes (each editor's Apply, its "data has changed" question,
// the text page editor): the item and every later item that uses it worked out again and
// every window showing them drawn again; the view brought forward unless a window change
// runs. 1 when there is no such item, else 0. Busy is set meanwhile and cleared on every
// way out.
std::intptr_t ItemApplied(txp::MessageDispatcher& main, std::intptr_t itemNo, std::intptr_t view);
// Shows item number itemNo again: views 1 and 2 its steel sheet, 3 and 4 its timber sheet
// (a calculation item), any other view its own sheet. Nothing while the Edit command runs.
void ItemRedisplay(std::intptr_t itemNo, std::intptr_t view);
// Shows the item at list position index in the view.
void DisplayItemAt(std::intptr_t index, std::intptr_t view);
// The item's kind after SetWhat(kind); 0 when there is no item.
std::intptr_t SetItemKind(std::intptr_t itemNo, std::intptr_t kind);

void InstallItemDisplayMessages(txp::MessageDispatcher& main);
// Posts the project-manager refill that was put off while lines waited in the queue or while
// busy, once the queue is empty and nothing is busy; whether it posted one.
bool FlushDeferredPrjMgrUpdate();
