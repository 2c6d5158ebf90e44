#include "shell/gui/SheetReports.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "core/gui/QtConvert.h"
#include "core/model/Rect.h"
#include "platform/channel/MessageIds.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/Viewer.h"

namespace {
constexpr int kColourNo = 9;
}  // namespace

TViewer* ShowReportViewer(QMdiArea* area, const std::string& caption, const std::vector<std::string>& lines) {
  TViewer::CloseWithTag(UnrecognisedReportTag);
  auto* v = new TViewer;
  v->SetMenuName("Info");
  v->RebuildMenu();
  v->AddMenuLine("-", "", "", 0, 0, -1);
  v->AddMenuLine("Copy to Clipboard", "", "", 0, static_cast<int>(wmCopyViewerText), -1);
  v->AddMenuLine("&Print ...", "Alt+P", "", 0, static_cast<int>(wmPrintActiveWindow), 17);
  v->AddPopupLine("Copy to Clipboard", static_cast<int>(wmCopyViewerText), -1);
  v->SetTag(UnrecognisedReportTag);
  v->SetColorNo(kColourNo);
  v->SetContent(vcReport);
  v->SetLines(&lines);
  v->setWindowTitle(Q(caption));
  QMdiSubWindow* sub = v->ShowInArea(area);
  sub->setWindowTitle(Q(caption));
  sub->showNormal();
  area->setActiveSubWindow(sub);
  return v;
}

TViewer* ShowPrintProjectWindow(QMdiArea* area, const std::vector<std::string>& lines) {
  const int clientW = area->viewport()->width(), clientH = area->viewport()->height();
  TViewer* v = TViewer::FindWithTag(PrintProjectTag);
  if (v == nullptr) {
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
  frame->resize(frame->width(), std::max(150, clientH - 130));
  v->SetTag(PrintProjectTag);
  v->SetColorNo(kColourNo);
  v->setWindowTitle(QStringLiteral("Print Project"));
  frame->setWindowTitle(QStringLiteral("Print Project"));
  v->SetLines(&lines);
  v->SetContent(vcPrtPrj);
  if (frame->isMinimized() || frame->isMaximized()) frame->showNormal();
  frame->show();
  frame->raise();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) area->setActiveSubWindow(sub);
  v->Shrink();
  return v;
}
