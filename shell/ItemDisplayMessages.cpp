#include "shell/ItemDisplayMessages.h"

#include <exception>
#include <string>

#include "core/UserMessages.h"
#include "core/items/ItemList.h"
#include "core/items/PutBackOnCancel.h"
#include "core/items/Recalculation.h"
#include "core/model/AbstractBeam.h"
#include "core/model/AbstractStlBeam.h"
#include "core/model/BaseCalcItem.h"
#include "core/model/RectSection.h"
#include "core/queue/LineQueue.h"
#include "platform/channel/MessageDispatcher.h"
#include "shell/MainWindowOps.h"
#include "shell/ShellFlags.h"

namespace {

// A project-manager refill was asked for while lines waited in the queue.
bool prjMgrUpdateDeferred = false;

TBaseItem* ItemNumbered(std::intptr_t itemNo) {
  if (itemNo <= 0 || itemNo > 0x7FFFFFFF) return nullptr;
  return ProjectItemWithId(static_cast<int>(itemNo));
}

bool SteelView(std::intptr_t view) { return view == 1 || view == 2; }
bool TimberView(std::intptr_t view) { return view == 3 || view == 4; }

// In expand mode a beam's design windows take the item area too.
void ExpandDesign(TBaseItem* item, bool steel, const TRect& area) {
  auto* beam = dynamic_cast<TBaseBeam*>(item);
  if (beam == nullptr) return;
  if (steel) {
    if (TAbstractStlBeam* stl = beam->Stl()) stl->SetWinRect(area);
  } else if (TBaseTimBeam* tim = beam->Tim()) {
    tim->SetWinRect(area);
  }
}

}  // namespace

std::intptr_t ItemApplied(txp::MessageDispatcher& main, std::intptr_t itemNo, std::intptr_t view) {
  IMainWindowOps& ops = MainWindowOps();
  if (ops.ActiveChildKind() == TChildKind::Sheet) ops.MarkActiveSheetUpdated();
  TBaseItem* item = ItemNumbered(itemNo);
  if (item == nullptr) return 1;
  const int id = item->Id();
  {
    // Busy keeps the line dispatcher out while the item and its users are worked out again;
    // the scope clears it however the work ends.
    TBusyScope busy;
    item->SetEdited(true);
    // The view the editor shows comes to the front; not while a window change runs (an
    // editor that follows the item chosen in the project manager settling its edits), when
    // the windows are only drawn again, below.
    if (!ops.ChangingForm()) main.Send(wmRedisplayItem, id, view);
    // Each item that brings this one's results forward is worked out in its turn, a failure
    // kept on the item that failed (core/items/Recalculation.h), and then the item itself,
    // every window showing it drawn again; the last item, which no item can use, is worked
    // out and drawn again here.
    if (ItemList == nullptr || !ItemList->NoteLoadChange(id)) WorkOut(*item, [item] { item->Refresh(); });
    // What the editor wrote is the project's data now.
    main.Send(wmProjectChanged, 0, 0);
  }
  // The project manager's lines read the new figures: a refill asked while the work ran
  // (the editor's own, delivered while busy) waited; this one follows the work.
  main.Send(wmPrjMgrUpdate, 0, 0);
  return 0;
}

void ItemRedisplay(std::intptr_t itemNo, std::intptr_t view) {
  if (MainWindowOps().ChangingForm()) return;
  TBaseItem* item = ItemNumbered(itemNo);
  if (item == nullptr) return;
  WorkOut(*item, [item, view] {
    auto* calc = dynamic_cast<TBaseCalcItem*>(item);
    if (SteelView(view) && calc != nullptr)
      calc->StlDisp(doDefault);
    else if (TimberView(view)) {
      if (calc != nullptr) calc->TimDisp(doDefault);
    } else {
      item->Disp(true);
    }
  });
}

void DisplayItemAt(std::intptr_t index, std::intptr_t view) {
  IMainWindowOps& ops = MainWindowOps();
  {
    TBusyScope busy;
    ops.RestoreActiveChildIfMinimised();
    TBaseItem* item = nullptr;
    if (ItemList != nullptr && index >= 0 && index < ItemList->Count()) item = ItemList->GetItem(static_cast<int>(index));
    if (item == nullptr) return;
    const auto show = [&ops, item, view] {
      const bool expand = ops.ExpandMode();
      const TRect area = expand ? ops.ItemAreaRect() : TRect{};
      if (expand) item->SetWinRect(area);
      auto* calc = dynamic_cast<TBaseCalcItem*>(item);
      if (SteelView(view) || TimberView(view)) {
        // A design view of an item without a design shows nothing.
        if (calc != nullptr) {
          if (expand) ExpandDesign(item, SteelView(view), area);
          if (SteelView(view))
            calc->StlDisp(doDefault);
          else
            calc->TimDisp(doDefault);
        }
      } else {
        if (expand) {
          const TItemTypes k = item->What();
          if (k == StlBeam || k == ABeam) ExpandDesign(item, true, area);
          if (k == TimBeam || k == ABeam) ExpandDesign(item, false, area);
        }
        item->Disp(true);
      }
    };
    // An item marked to be worked out again is worked out as it shows, its section or size
    // chosen again: a Cancel there puts it back as it was.
    if (item->Edited())
      RunPuttingBackOnCancel(item->Id(), "Display", show);
    else
      show();
  }
  ops.ActiveFormChanged();
  ops.FocusActiveChild();
}

std::intptr_t SetItemKind(std::intptr_t itemNo, std::intptr_t kind) {
  TBaseItem* item = ItemNumbered(itemNo);
  if (item == nullptr) return 0;
  // A number that names no kind of item changes nothing.
  if (kind < LoadsOnly || kind > OLE) return item->What();
  TBusyScope busy;
  item->SetWhat(static_cast<TItemTypes>(kind));
  return item->What();
}

void InstallItemDisplayMessages(txp::MessageDispatcher& main) {
  using txp::TMsgParam;
  using txp::TMsgResult;
  main.SetHandler(wmItemApplied, [&main](TMsgParam w, TMsgParam l) { return ItemApplied(main, w, l); });
  main.SetHandler(wmRedisplayItem, [](TMsgParam w, TMsgParam l) {
    ItemRedisplay(w, l);
    return TMsgResult{0};
  });
  main.SetHandler(wmDisplayItemAt, [](TMsgParam w, TMsgParam l) {
    DisplayItemAt(w, l);
    return TMsgResult{0};
  });
  main.SetHandler(wmSetItemKind, [](TMsgParam w, TMsgParam l) { return SetItemKind(w, l); });
  main.SetHandler(wmEditorClosed, [](TMsgParam, TMsgParam) {
    if (ItemList != nullptr) ItemList->RefreshPrtPrjList();
    MainWindowOps().PostToPrjManager(wmPrjMgrUpdate);
    return TMsgResult{0};
  });
  main.SetHandler(wmPrjMgrUpdate, [](TMsgParam, TMsgParam) {
    if (ShuttingDown) return TMsgResult{0};
    // While lines wait (a project being read, pasted or imported) every item asks again:
    // one refill serves them all once the queue has run dry. A refill asked while busy
    // waits the same way rather than being lost.
    if (Busy() || (CmdQueue != nullptr && QueueSkipBlanks() > 0))
      prjMgrUpdateDeferred = true;
    else
      MainWindowOps().PostToPrjManager(wmPrjMgrUpdate);
    return TMsgResult{0};
  });
}

bool FlushDeferredPrjMgrUpdate() {
  if (!prjMgrUpdateDeferred || ShuttingDown || Busy() || (CmdQueue != nullptr && QueueSkipBlanks() > 0)) return false;
  prjMgrUpdateDeferred = false;
  MainWindowOps().PostToPrjManager(wmPrjMgrUpdate);
  return true;
}
