// Tile All: the items of the page display themselves in a grid that fills the item area;
// windows of other items, reports and analyses are closed.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <exception>
#include <string>

#include "beam/gui/DiagramWindows.h"
#include "core/Progress.h"
#include "core/UserMessages.h"
#include "core/dates/DateTexts.h"
#include "core/items/ItemList.h"
#include "core/model/BaseItem.h"
#include "platform/channel/WindowTags.h"
#include "sheets/gui/Viewer.h"
#include "shell/MainWindowOps.h"
#include "shell/ShellFlags.h"
#include "shell/TileLayout.h"
#include "shell/gui/MainWin.h"
#include "shell/settings/SettingsVars.h"

namespace {
// The contents of the windows that stand for an item and so stay when Tile All runs.
bool ItemContent(TViewerContent c) {
  switch (c) {
    case vcLoads:
    case vcStlBeam:
    case vcTimBeam:
    case vcRCBeam:
    case vcStanchion:
    case vcTimPost:
    case vcPrjText:
    case vcUTP:
    case vcScriptPage:
    case vcOLE:
    case vcConnection:
      return true;
    default:
      return false;
  }
}
}  // namespace

void TMainWin::TileItemWindows() {
  if (ShuttingDown || StartAbandoned) return;
  // Tiling ends expand mode: the button comes up and the windows go back to the grid.
  if (TProjectManager* manager = PrjManagerIfAny()) manager->SetExpandButtonDown(false);
  MainWindowOps().SetExpandMode(false);
  if (ItemList == nullptr || ItemList->Count() == 0) return;
  QAction* button = Action("acTileAll");
  // Whatever way Tile All ends, an error included, the dispatcher may run again, the
  // scroll bars are back and the button can be pressed again.
  struct TRestore {
    TMainWin* win;
    QAction* button;
    ~TRestore() {
      SetBusy(false);
      // The windows paint once, where Tile All has put them.
      win->MdiArea()->viewport()->setUpdatesEnabled(true);
      win->MdiArea()->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      win->MdiArea()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      if (button != nullptr) button->setEnabled(true);
    }
  };
  int step = 0;
  try {
    TRestore restore{this, button};
    step = 2;
    if (button != nullptr) button->setEnabled(false);
    AppSettings.TileCount = std::clamp(AppSettings.TileCount, 1, 50);
    SetBusy(true);
    ItemList->Renumber();
    CloseEditors();
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    step = 4;
    const TTilePage page = NextTilePage(tileState_, ItemList->Count(), AppSettings.TileCount, Now());
    step = 5;
    for (TViewer* v : TViewer::All())
      if (!ItemContent(v->Content())) {
        // Retagged first, so that an item shown below never finds the window while it goes.
        v->SetTag(1);
        v->Frame()->close();
      }
    for (QMdiSubWindow* sub : mdi_->subWindowList())
      if (qobject_cast<TChartForm*>(sub->widget()) != nullptr) sub->close();
    step = 6;
    TLongPass pass("Closing the windows of the items not shown", ItemList->Count());
    for (int i = 0; i < ItemList->Count(); ++i) {
      if (i < page.First || i >= page.First + page.Count) ItemList->ItemAt(i)->DeleteAllWindows();
      pass.Next();
    }
    step = 7;
    int columns = 1, rows = 1;
    TileGrid(page, tileState_, columns, rows);
    step = 8;
    const int W = std::max(100, mdi_->viewport()->width());
    const int H = std::max(100, mdi_->viewport()->height());
    step = 10;
    SetBusy(false);
    // The item windows are made, filled and placed one after the other below (an item may
    // let pending events run while it shows itself): nothing in the item area is painted
    // until every window stands in its place.
    mdi_->viewport()->setUpdatesEnabled(false);
    for (int j = page.Count - 1; j >= 0; --j) {
      TBaseItem* item = ItemList->ItemAt(page.First + j);
      const TRect r = TileRect(j, page.Count, columns, rows, W, H);
      item->SetWinRect(r);
      item->Disp(true);
      // The item's open windows take the rectangle.
      for (TViewer* v : TViewer::All())
        if (txp::ItemOwnsTag(item->WinNo, v->Tag()) && ItemContent(v->Content())) {
          QWidget* frame = v->Frame();
          if (frame->isMinimized() || frame->isMaximized()) frame->showNormal();
          frame->setGeometry(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
        }
    }
    step = 12;
  } catch (const std::exception& e) {
    WarningBox("Error", "Tile window error " + std::to_string(step), e.what());
  }
  ActiveFormChanged();
}
