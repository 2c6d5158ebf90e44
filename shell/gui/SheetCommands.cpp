#include "shell/gui/SheetCommands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "beam/chart/DiagramRefresh.h"
#include "beam/gui/DiagramWindows.h"
#include "core/Progress.h"
#include "core/UserMessages.h"
#include "core/items/ItemList.h"
#include "core/items/PutBackOnCancel.h"
#include "core/model/AbstractBeam.h"
#include "core/model/BaseCalcItem.h"
#include "core/model/BaseItem.h"
#include "core/model/Rect.h"
#include "platform/channel/MessageIds.h"
#include "platform/channel/WindowTags.h"
#include "sheets/gui/SheetWindows.h"
#include "sheets/gui/Viewer.h"
#include "shell/EditorRegistry.h"
#include "shell/gui/EditorRegistration.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/MdiViewHost.h"
#include "shell/gui/PrintCommands.h"
#include "shell/gui/PrintSelectionDlg.h"
#include "shell/gui/ViewerOfWindow.h"
#include "shell/MainWindowMessages.h"
#include "shell/MainWindowOps.h"
#include "shell/WindowMessages.h"
#include "steel/BeamSectionHolder.h"
#include "steel/ColumnSectionHolder.h"
#include "steel/gui/SectionChooser.h"

namespace {

// Whether a registered item or text editor is shown.
bool AnEditorShows() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && EditorRegistry().Holds(reinterpret_cast<TViewHandle>(w))) return true;
  return false;
}

}  // namespace

namespace {

using txp::TMsgParam;
using txp::TMsgResult;

bool IsBeam(const TBaseItem* item) {
  if (item == nullptr) return false;
  const TItemTypes k = item->What();
  return k == LoadsOnly || k == StlBeam || k == TimBeam || k == ABeam;
}

std::string ItemLabel(const TBaseItem* item) { return "Item " + std::to_string(item->Id()); }

// The item that is still in the project behind a window's associated object.
TBaseItem* ProjectItem(const void* obj) {
  if (obj == nullptr || ItemList == nullptr) return nullptr;
  for (const auto& item : ItemList->Items())
    if (item.get() == obj) return item.get();
  return nullptr;
}

bool NormalState(const QWidget* frame) {
  return !(frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

// Next (or previous) window in window-number order; a number no window has counts as
// standing before the first.
void ActivateNextWindow(QMdiArea* area, bool next, int current) {
  std::vector<QMdiSubWindow*> order;
  for (QMdiSubWindow* sub : area->subWindowList()) order.push_back(sub);
  if (order.empty()) return;
  std::stable_sort(order.begin(), order.end(), [](QMdiSubWindow* a, QMdiSubWindow* b) {
    return std::abs(MdiViewHost::TagOf(a)) < std::abs(MdiViewHost::TagOf(b));
  });
  const int n = static_cast<int>(order.size());
  int pos = -1;
  for (int i = 0; i < n; ++i)
    if (std::abs(MdiViewHost::TagOf(order[static_cast<std::size_t>(i)])) == std::abs(current)) {
      pos = i;
      break;
    }
  const int to = next ? (pos + 1) % n : ((pos + n - 1) % n + n) % n;
  QMdiSubWindow* sub = order[static_cast<std::size_t>(to)];
  if (sub->isMinimized()) sub->showNormal();
  sub->show();
  area->setActiveSubWindow(sub);
}

void StoreWindowRect(TMsgParam window) {
  TViewer* v = SheetWindowOf(window);
  if (v == nullptr) return;
  TBaseItem* item = ProjectItem(v->AssocObj());
  QWidget* frame = v->Frame();
  if (item == nullptr || !NormalState(frame)) return;
  const QRect g = frame->geometry();
  item->SetWinRect(TRect::FromBounds(g.x(), g.y(), g.width(), g.height()));
}

void RunEdit(QMdiArea* area, TSheetCommandState& state) {
  QMdiSubWindow* active = area->activeSubWindow();
  if (active == nullptr) return;
  if (TViewer* v = ViewerOf(active)) v->RegSizePos();
  TBaseItem* item = ItemOnDisplay(area);
  if (item == nullptr) {
    if (TViewer* v = ViewerOf(active); v && v->Content() == vcPrtPrj) EditPrintSelection(area->window());
    return;
  }
  state.ChangingForm = true;
  QCoreApplication::processEvents();
  try {
    item->Edit();
  } catch (...) {
    state.ChangingForm = false;
    throw;
  }
  QCoreApplication::processEvents();
  state.ChangingForm = false;
}

// In expand mode (the project manager's expand button down) the item windows fill the item
// area: the sheet window the command made active takes all of it.
void ExpandInExpandMode(QMdiArea* area) {
  IMainWindowOps& ops = MainWindowOps();
  if (!ops.ExpandMode()) return;
  QMdiSubWindow* sub = area->activeSubWindow();
  if (ViewerOf(sub) == nullptr) return;
  const TRect r = ops.ItemAreaRect();
  if (r.Width() <= 0 || r.Height() <= 0) return;
  sub->showNormal();
  sub->setGeometry(r.Left, r.Top, r.Width(), r.Height());
}

void ShowLoads(QMdiArea* area) {
  TBaseItem* item = ItemOnDisplay(area);
  if (!IsBeam(item)) return;
  item->Disp(true);
  ExpandInExpandMode(area);
}

void ShowDiagram(QMdiArea* area, bool loading) {
  TBaseItem* item = ItemOnDisplay(area);
  if (!IsBeam(item)) return;
  if (QMdiSubWindow* active = area->activeSubWindow(); active && active->isMaximized()) active->showNormal();
  MdiViewHost(area).ShowDiagram(item->Id(), item->WinNo + (loading ? txp::wtLoadDiagram : txp::wtBMSFDiagram), loading);
}

// A design shown from an item's sheet works the item out when it was changed, its section
// or size chosen again: a Cancel there puts the item back as it was. False when cancelled.
// An item not changed is only shown: nothing is kept for it.
bool DesignPuttingBackOnCancel(const TBaseCalcItem* calc, const std::function<void()>& show) {
  if (!calc->Edited()) {
    show();
    return true;
  }
  return RunPuttingBackOnCancel(calc->Id(), "Design", show);
}

void ShowDesign(QMdiArea* area, bool steel) {
  TBaseItem* item = ItemOnDisplay(area);
  if (item == nullptr) return;
  auto* calc = dynamic_cast<TBaseCalcItem*>(item);
  if (calc != nullptr && (steel ? item->CanShowStl() : item->CanShowTim())) {
    if (DesignPuttingBackOnCancel(calc, [calc, steel] {
          if (steel)
            calc->StlDisp(doDefault);
          else
            calc->TimDisp(doDefault);
        }))
      ExpandInExpandMode(area);
    return;
  }
  // A beam carries the design of its material from the time it is made of it.
  NotBuiltYet(ItemLabel(item) + (steel ? " has no steel design" : " has no timber design"),
              steel ? "Make it a steel beam to design it in steel" : "Make it a timber beam to design it in timber");
}

bool SteelDesigned(TItemTypes k) { return k == StlBeam || k == ABeam || k == Stanch; }
bool TimberDesigned(TItemTypes k) { return k == TimBeam || k == ABeam || k == TPost; }

// The design item of the active window when it has a design of the material; otherwise
// nullptr after a notice saying so.
TBaseCalcItem* DesignItem(QMdiArea* area, bool steel) {
  TBaseItem* item = ItemOnDisplay(area);
  if (item == nullptr) return nullptr;
  auto* calc = dynamic_cast<TBaseCalcItem*>(item);
  if (calc != nullptr && (steel ? SteelDesigned(item->What()) : TimberDesigned(item->What()))) return calc;
  NotBuiltYet(ItemLabel(item) + (steel ? " has no steel design" : " has no timber design"));
  return nullptr;
}

// The section chooser for the steel design of the item on display: beams take one to three
// sections side by side, a column one.
void SteelCheck(QMdiArea* area) {
  TBaseCalcItem* calc = DesignItem(area, true);
  if (calc == nullptr) return;
  try {
    const bool column = calc->What() == Stanch;
    std::unique_ptr<TSectionHolder> holder;
    if (column)
      holder = std::make_unique<TColumnSectionHolder>(calc->Id());
    else
      holder = std::make_unique<TBeamSectionHolder>(calc->Id());
    // The main window's steel check: its find and close messages reach it through the
    // editor registry, like every other editor's.
    RegisterEditor(TEditorKind::SteelCheck, OpenSectionChooser(area->window(), std::move(holder), !column));
  } catch (const std::exception& e) {
    WarningBox("Error", "Error encountered when selecting Steel Check dialog", e.what());
  }
}

// The steel sheet switches between its detailed calculation and its summary.
void ToggleSteelDetails(QMdiArea* area) {
  if (TBaseCalcItem* calc = DesignItem(area, true)) DesignPuttingBackOnCancel(calc, [calc] { calc->StlDisp(doOpp); });
}

void ShowTimberForm(QMdiArea* area, TDispOps form) {
  if (TBaseCalcItem* calc = DesignItem(area, false))
    DesignPuttingBackOnCancel(calc, [calc, form] { calc->TimDisp(form); });
}

void ShowAnalysis(QMdiArea* area, bool steel) {
  TBaseItem* item = ItemOnDisplay(area);
  if (item == nullptr) return;
  auto* beam = dynamic_cast<TAbstractBeam*>(item);
  if (beam == nullptr) {
    NotBuiltYet(ItemLabel(item) + " has no beam analysis");
    return;
  }
  if (steel)
    beam->ShowStlAnalysis();
  else
    beam->ShowTimAnalysis();
}

}  // namespace

void NotBuiltYet(const std::string& what, const std::string& detail) { FlashNotice(what, detail, 0); }

TBaseItem* ItemOnDisplay(QMdiArea* area) {
  if (area == nullptr || ItemList == nullptr) return nullptr;
  QMdiSubWindow* active = area->activeSubWindow();
  if (active == nullptr) return nullptr;
  return ItemList->ItemWithWinNo(MdiViewHost::TagOf(active));
}

bool RunSheetCommand(int code, QMdiArea* area, TSheetCommandState& state) {
  switch (static_cast<TMessageId>(code)) {
    case wmEditActiveItem:
      RunEdit(area, state);
      return true;
    case wmPrintActiveWindow:
      PrintActiveWindow(area, area != nullptr ? area->window() : nullptr);
      return true;
    case wmShowBeamLoads:
      ShowLoads(area);
      return true;
    case wmShowLoadDiagram:
      ShowDiagram(area, true);
      return true;
    case wmShowBMSFDiagram:
      ShowDiagram(area, false);
      return true;
    case wmShowSteel:
      ShowDesign(area, true);
      return true;
    case wmShowTimber:
      ShowDesign(area, false);
      return true;
    case wmSteelCheckCmd:
      SteelCheck(area);
      return true;
    case wmShowSteelSummary:
      ToggleSteelDetails(area);
      return true;
    case wmShowTimberDetails:
      ShowTimberForm(area, doDetails);
      return true;
    case wmShowTimberSummary:
      ShowTimberForm(area, doSummary);
      return true;
    case wmShowStlAnalysis:
      ShowAnalysis(area, true);
      return true;
    case wmShowTimAnalysis:
      ShowAnalysis(area, false);
      return true;
    default:
      return false;
  }
}

void InstallSheetCommands(txp::MessageDispatcher& channel, QMdiArea* area, TSheetCommandState& state) {
  QPointer<QMdiArea> mdi(area);
  InstallEditorMessages(channel);
  InstallPrintMessages(channel);
  SetDiagramRefreshHook([mdi](int winNo) {
    if (mdi) NoteDiagramLoadsChanged(mdi, winNo);
  });
  SetDiagramProjectFileSource([] {
    const TMainWin* win = MainWin();
    return win ? win->PrjFileName() : std::string();
  });
  channel.SetHandler(wmSheetFontLarger, [](TMsgParam, TMsgParam) {
    StepSheetFontsAndRefresh(+1);
    return TMsgResult{0};
  });
  channel.SetHandler(wmSheetFontSmaller, [](TMsgParam, TMsgParam) {
    StepSheetFontsAndRefresh(-1);
    return TMsgResult{0};
  });
  channel.SetHandler(wmNextWindow, [mdi](TMsgParam w, TMsgParam l) {
    if (mdi) ActivateNextWindow(mdi, w == 1, static_cast<int>(l));
    return TMsgResult{0};
  });
  // wParam 1: the editor follows the sheet made active (posted): only while an editor is
  // still on the screen when it comes, never to open again the one that was just closed,
  // and never while long work runs (the editor may be applying to its item).
  channel.SetHandler(wmEditActiveItem, [mdi, &state](TMsgParam w, TMsgParam) {
    if (w == 1 && (!AnEditorShows() || LongWorkRunning())) return TMsgResult{0};
    if (mdi) RunEdit(mdi, state);
    return TMsgResult{0};
  });
  channel.SetHandler(wmStoreWindowRect, [](TMsgParam, TMsgParam l) {
    StoreWindowRect(l);
    return TMsgResult{0};
  });
  channel.SetHandler(wmViewerActivated, [&state](TMsgParam, TMsgParam l) {
    state.WindowChanged = true;
    state.LastWindowTag = static_cast<int>(l);
    state.LastWindowItem = ItemList ? ItemList->ItemWithWinNo(static_cast<int>(l)) : nullptr;
    return TMsgResult{0};
  });
  // The toolbar's Steel check, as the steel-check dialog and the menus ask for it.
  channel.SetHandler(wmSteelCheckCmd, [mdi, &state](TMsgParam, TMsgParam) {
    if (mdi) RunSheetCommand(wmSteelCheckCmd, mdi, state);
    return TMsgResult{0};
  });
  // A menu line's code: the sheet commands here, the other codes of the code table as the
  // main window runs them; any other code does nothing.
  channel.SetHandler(wmViewerMenuCommand, [mdi, &state, &channel](TMsgParam w, TMsgParam l) {
    if (mdi && RunSheetCommand(static_cast<int>(w), mdi, state)) return TMsgResult{0};
    RunViewerMenuCode(channel, w, l);
    return TMsgResult{0};
  });
}
