/*
 * Shows, finds, closes and refreshes the sheet windows, all reached through TViewer's own registry
 * (FindWithTag, All) rather than any list kept here. ShowSheetWindow creates the viewer for a tag
 * or reuses the open one, then applies the request's optional parts in turn. A handle is only the
 * viewer's address, so mapping it back means scanning the open viewers. The hint colours go to the
 * application-wide tooltip palette.
 */
#include "sheets/gui/SheetWindows.h"

#include <QLinearGradient>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QToolTip>
#include <algorithm>

#include "core/colours/Colours.h"
#include "core/gui/QtConvert.h"

#include "platform/channel/WindowTags.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/Viewer.h"

TViewer* ShowSheetWindow(QMdiArea* area, const TSheetShowRequest& request, const std::function<void(TViewer&)>& fitNew) {
  TViewer* v = TViewer::FindWithTag(request.Tag);
  if (!v) {
    // The request's bounds reach the new viewer through the global DefaultViewerRect, so it is set
    // before the viewer is created.
    DefaultViewerRect = request.Bounds;
    v = new TViewer;
    v->SetTag(request.Tag);
    if (request.Lines) v->SetLines(request.Lines);
    if (fitNew) fitNew(*v);
    v->setWindowTitle(QString::fromStdString(request.Caption));
    QMdiSubWindow* sub = v->ShowInArea(area);
    sub->setWindowTitle(QString::fromStdString(request.Caption));
  } else {
    if (request.Lines) v->SetLines(request.Lines);
    v->setWindowTitle(QString::fromStdString(request.Caption));
    v->Frame()->setWindowTitle(QString::fromStdString(request.Caption));
  }
  if (request.ColorNo != 0) v->SetColorNo(request.ColorNo);
  if (!request.Hint.empty()) v->SetHint(request.Hint);
  if (request.BringToFront) {
    QWidget* frame = v->Frame();
    // A minimized frame is restored first, so that raising and activating it shows the window.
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

// SheetWindowOf accepts a handle only while it still equals an open viewer's address, so a closed
// window's handle gives nullptr.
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

void ApplyHintColours() {
  const TColor top = WindowColours[12], bottom = WindowColours[13];
  QLinearGradient shade(0, 0, 0, 1);
  // ObjectBoundingMode makes the 0 to 1 gradient span each tooltip's own height, top to bottom.
  shade.setCoordinateMode(QGradient::ObjectBoundingMode);
  shade.setColorAt(0, ToQColor(top));
  shade.setColorAt(1, ToQColor(bottom));
  QPalette palette = QToolTip::palette();
  // All three colour groups get the same shading and text colour, so inactive and disabled
  // tooltips look alike.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setBrush(group, QPalette::ToolTipBase, QBrush(shade));
    palette.setColor(group, QPalette::ToolTipText, ToQColor(ContrastTextColor(top, bottom)));
  }
  QToolTip::setPalette(palette);
}
