#include "sheets/gui/SheetWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "platform/channel/WindowTags.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/Viewer.h"

TViewer* ShowSheetWindow(QMdiArea* area, const TSheetShowRequest& request) {
  TViewer* v = TViewer::FindWithTag(request.Tag);
  if (!v) {
    DefaultViewerRect = request.Bounds;
    v = new TViewer;
    v->SetTag(request.Tag);
    if (request.Lines) v->SetLines(request.Lines);
    v->setWindowTitle(QString::fromStdString(request.Caption));
    QMdiSubWindow* sub = v->ShowInArea(area);
    sub->setWindowTitle(QString::fromStdString(request.Caption));
  } else {
    if (request.Lines) v->SetLines(request.Lines);
    v->setWindowTitle(QString::fromStdString(request.Caption));
    v->Frame()->setWindowTitle(QString::fromStdString(request.Caption));
  }
  if (request.ColorNo != 0) v->SetColorNo(request.ColorNo);
  if (request.BringToFront) {
    QWidget* frame = v->Frame();
    if (frame->isMinimized()) frame->showNormal();
    frame->show();
    frame->raise();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) area->setActiveSubWindow(sub);
    v->setFocus();
  }
  if (request.Shrink) {
    QWidget* frame = v->Frame();
    if (frame->isMaximized() || frame->isMinimized()) frame->showNormal();
    v->Shrink();
  }
  return v;
}

TViewHandle SheetWindowHandle(TViewer* viewer) { return reinterpret_cast<TViewHandle>(viewer); }

TViewer* SheetWindowOf(TViewHandle handle) {
  for (TViewer* v : TViewer::All()) {
    if (SheetWindowHandle(v) == handle) return v;
  }
  return nullptr;
}

void CloseSheetWindowsOfItem(int winNo) {
  for (TViewer* v : TViewer::All()) {
    if (txp::ItemOwnsTag(winNo, v->Tag())) v->Frame()->close();
  }
}

void RefreshAllSheetWindows() {
  for (TViewer* v : TViewer::All()) v->Invalidate();
}

void StepSheetFontsAndRefresh(int delta) {
  StepSheetFontSize(delta);
  RefreshAllSheetWindows();
}
