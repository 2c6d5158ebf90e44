/*
 * Builds the shell's report and print-project sheet windows in the MDI area, and places a report
 * so it covers no item window. ShowReportViewer closes any earlier window tagged 22, sets up a
 * fresh TViewer through SetUpReportViewer, shows it, then calls KeepItemWindowsUncovered. That
 * function measures every visible item window, asks PlaceReport for new rectangles and moves the
 * windows whose rectangle changed. ShowPrintProjectWindow reuses the window tagged 17 when one
 * exists, and builds its menu only when it makes a new one.
 */
#include "shell/gui/SheetReports.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/gui/QtConvert.h"
#include "core/model/Rect.h"
#include "platform/channel/MessageIds.h"
#include "platform/channel/WindowTags.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/Viewer.h"
#include "shell/ReportPlacement.h"
#include "shell/gui/MdiViewHost.h"

namespace {
constexpr int kColourNo = 9;
// The least a report window is given: it scrolls.
constexpr int kReportMinWidth = 300;
constexpr int kReportMinHeight = 120;
// Room the title bar's icon and buttons take beside the caption.
constexpr int kTitleBarButtons = 110;
}  // namespace

void SetUpReportViewer(TViewer& v, const TReportWindow& window, const std::vector<std::string>& lines) {
  v.SetWatermarkVisible(window.watermark);
  v.SetMenuName(window.menuName);
  v.RebuildMenu();
  // The separator and both lines follow the rebuilt menu. Print shows image 17 and sends
  // wmPrintActiveWindow, which RunSheetCommand handles.
  v.AddMenuLine("-", "", "", 0, 0, -1);
  v.AddMenuLine("Copy to Clipboard", "", "", 0, static_cast<int>(wmCopyViewerText), -1);
  v.AddMenuLine("&Print ...", "Alt+P", "", 0, static_cast<int>(wmPrintActiveWindow), 17);
  v.AddPopupLine("Copy to Clipboard", static_cast<int>(wmCopyViewerText), -1);
  v.SetTag(window.tag);
  v.SetColorNo(kColourNo);
  v.SetContent(window.content);
  if (window.helpContext != 0) v.SetHelpContext(window.helpContext);
  v.SetLines(&lines);
  v.setWindowTitle(Q(window.caption));
}

TViewer* ShowReportViewer(QMdiArea* area, const std::string& caption, const std::vector<std::string>& lines) {
  // Only one report stands at a time: a report still open from before is closed before the new one
  // is made.
  TViewer::CloseWithTag(UnrecognisedReportTag);
  auto* v = new TViewer;
  SetUpReportViewer(*v, {.caption = caption, .tag = UnrecognisedReportTag}, lines);
  QMdiSubWindow* sub = v->ShowInArea(area);
  // The title and the normal state are set before placement, because KeepItemWindowsUncovered
  // sizes the report from the frame's title and current size.
  sub->setWindowTitle(Q(caption));
  sub->showNormal();
  area->setActiveSubWindow(sub);
  KeepItemWindowsUncovered(area, v);
  return v;
}

void KeepItemWindowsUncovered(QMdiArea* area, TViewer* report) {
  // The report as large as its lines need.
  report->Shrink();
  QWidget* frame = report->Frame();
  const QSize room = area->viewport()->size();
  std::vector<QMdiSubWindow*> windows;
  std::vector<TRect> items;
  for (QMdiSubWindow* sub : area->subWindowList()) {
    // Left out: the report itself, hidden or minimised windows, and any window whose tag, taken
    // without its sign, is below the first item window number.
    if (sub == frame || !sub->isVisible() || sub->isMinimized()) continue;
    if (std::abs(MdiViewHost::TagOf(sub)) < txp::FirstItemWinNo) continue;
    // A maximised item window is brought back to normal first, so its geometry is a rectangle that
    // can be moved.
    if (sub->isMaximized()) sub->showNormal();
    const QRect g = sub->geometry();
    windows.push_back(sub);
    items.push_back(TRect::FromBounds(g.x(), g.y(), g.width(), g.height()));
  }
  // Wide enough for its caption beside the title bar's buttons, at most half the area.
  const int captionWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
                               .horizontalAdvance(frame->windowTitle()) +
                           kTitleBarButtons;
  // Example: a 200-pixel frame with a 340-pixel caption in a 1000-pixel area gives
  // min(max(200,340,300), max(300,500)) = 340. In a 400-pixel area the cap is max(300,200) = 300,
  // so the width is 300.
  const int want = std::min(std::max({frame->width(), captionWidth, kReportMinWidth}),
                            std::max(kReportMinWidth, room.width() / 2));
  // The whole viewport is passed as a rectangle from the origin, with the frame's current height
  // and the least height. The loop below reads place.Items by the same index as items and windows.
  const TReportPlacement place = PlaceReport(TRect::FromBounds(0, 0, room.width(), room.height()), items, want,
                                             frame->height(), kReportMinHeight);
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const TRect& r = place.Items[i];
    // Only windows whose rectangle changed are moved.
    if (r != items[i]) windows[i]->setGeometry(r.Left, r.Top, r.Width(), r.Height());
  }
  frame->setGeometry(place.Report.Left, place.Report.Top, place.Report.Width(), place.Report.Height());
}

TViewer* ShowPrintProjectWindow(QMdiArea* area, const std::vector<std::string>& lines) {
  const int clientW = area->viewport()->width(), clientH = area->viewport()->height();
  TViewer* v = TViewer::FindWithTag(PrintProjectTag);
  if (v == nullptr) {
    // Set only while no print-project window exists: 20 pixels in from the corner, at least 200 by
    // 150. An 800 by 600 viewport gives 760 by 510.
    DefaultViewerRect = TRect::FromBounds(20, 20, std::max(200, clientW - 40), std::max(150, clientH - 90));
    v = new TViewer;
    v->SetMenuName("Prin&t");
    v->RebuildMenu();
    v->AddMenuLine("-", "", "", 0, 0, -1);
    v->AddPopupLine("-", 0, -1);
    v->AddMenuLine("Add/remov&e items", "Alt+E", "", 0, static_cast<int>(wmEditActiveItem), 15);
    v->AddPopupLine("Add/remove items", static_cast<int>(wmEditActiveItem), 15);
    v->AddMenuLine("Print ...", "Alt+P", "", 0, static_cast<int>(wmPrintActiveWindow), 17);
    v->ShowInArea(area);
  }
  QWidget* frame = v->Frame();
  // The height is set on every call, a reused window included: viewport height less 130, at least
  // 150, so a 600-pixel viewport gives 470. The width is kept.
  frame->resize(frame->width(), std::max(150, clientH - 130));
  v->SetTag(PrintProjectTag);
  v->SetColorNo(kColourNo);
  v->setWindowTitle(QStringLiteral("Print Project"));
  frame->setWindowTitle(QStringLiteral("Print Project"));
  v->SetLines(&lines);
  v->SetContent(vcPrtPrj);
  // A minimised or maximised window is restored, so it can be raised, activated and shrunk to its
  // lines.
  if (frame->isMinimized() || frame->isMaximized()) frame->showNormal();
  frame->show();
  frame->raise();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) area->setActiveSubWindow(sub);
  v->Shrink();
  return v;
}
