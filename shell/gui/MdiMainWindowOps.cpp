/*
 * Carries out the main-window operations on a TMainWin's item area of child windows, registering
 * itself as the global MainWindowOps when made and clearing that on destruction if it is still the
 * one registered. Most calls start from the active child window and classify it through ViewerOf,
 * WindowContent and WindowKind, while calls into the main window first check Alive. Windows that
 * are closed are retagged to 1 beforehand and deleted later, so a search by tag no longer finds
 * them. Messages for the project manager go out only while its dock is visible.
 */
#include "shell/gui/MdiMainWindowOps.h"

#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cstdlib>

#include "beam/gui/DiagramWindows.h"
#include "core/items/ItemList.h"
#include "platform/channel/MainChannel.h"
#include "shell/ShellFlags.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/MdiViewHost.h"
#include "shell/gui/SheetCommands.h"
#include "shell/gui/ViewerOfWindow.h"
#include "sheets/gui/HtmlPageViewer.h"
#include "sheets/gui/LinkTextDialog.h"
#include "sheets/gui/ObjectPageWindow.h"
#include "sheets/gui/Viewer.h"
#include "sheets/pages/TextPage.h"

namespace {
// The item still in the project behind a sheet window's associated object.
TBaseItem* ProjectItem(const void* obj) {
  // Matches by address against the items still in the list, so an object already removed from the
  // project gives nullptr rather than a dangling item.
  if (obj == nullptr || ItemList == nullptr) return nullptr;
  for (const auto& item : ItemList->Items())
    if (item.get() == obj) return item.get();
  return nullptr;
}

// True only when the window is neither minimised, maximised nor full screen; only such a geometry
// is worth keeping as the item's rectangle.
bool NormalState(const QWidget* w) {
  return !(w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}
}  // namespace

// Parented to the main window, so Qt destroys it along with the window's other children.
MdiMainWindowOps::MdiMainWindowOps(TMainWin& main) : QObject(&main), main_(main), mdi_(main.MdiArea()) {
  SetMainWindowOps(this);
}

// Clears the registration only if it still points here, so an operations object registered later
// keeps its place.
MdiMainWindowOps::~MdiMainWindowOps() {
  if (&MainWindowOps() == this) SetMainWindowOps(nullptr);
}

// The main window is gone once its own destructor has run; its children (this among them)
// go after.
bool MdiMainWindowOps::Alive() const { return MainWin() == &main_; }

QMdiSubWindow* MdiMainWindowOps::Active() const { return mdi_ ? mdi_->activeSubWindow() : nullptr; }

// Only sheet viewers are closed; each is cut loose from its object and retagged before it goes,
// and other kinds of child stay open.
void MdiMainWindowOps::ReleaseViewers() {
  if (!mdi_) return;
  TBusyScope busy;
  for (QMdiSubWindow* sub : mdi_->subWindowList()) {
    if (TViewer* v = ViewerOf(sub)) {
      v->SetAssocObj(nullptr);
      v->SetTag(1);
      sub->close();
      sub->deleteLater();
    }
  }
}

// Walks a snapshot of the list from the back and compares tags by absolute value, so winNo 5
// closes windows tagged 5 and -5 alike.
void MdiMainWindowOps::CloseWindowsWithTag(int winNo) {
  if (!mdi_) return;
  const auto children = mdi_->subWindowList();
  for (int i = static_cast<int>(children.size()) - 1; i >= 0; --i) {
    QMdiSubWindow* sub = children[i];
    if (std::abs(MdiViewHost::TagOf(sub)) != std::abs(winNo)) continue;
    // A viewer in normal state whose object is still in the project leaves its geometry as the
    // item's window rectangle, for its next display.
    if (TViewer* v = ViewerOf(sub); v != nullptr && NormalState(sub))
      if (TBaseItem* item = ProjectItem(v->AssocObj())) {
        const QRect g = sub->geometry();
        item->SetWinRect(TRect::FromBounds(g.x(), g.y(), g.width(), g.height()));
      }
    MdiViewHost::SetTagOf(sub, 1);
    sub->close();
    sub->deleteLater();
  }
}

// The dock's address serves as the handle; a hidden dock, or a main window already gone, gives 0.
TViewHandle MdiMainWindowOps::FindPrjManager() const {
  if (!Alive()) return 0;
  QDockWidget* dock = main_.PrjMgrDock();
  return dock != nullptr && dock->isVisible() ? reinterpret_cast<TViewHandle>(dock) : 0;
}

void MdiMainWindowOps::UpdatePrjManager() {
  if (FindPrjManager() == 0) return;
  main_.PostToPrjManager(wmPrjMgrUpdate);
  // With an empty list the selection posted is -1.
  const int last = ItemList != nullptr ? ItemList->Count() - 1 : -1;
  PostToPrjManager(wmPrjMgrSelectItem, last);
}

void MdiMainWindowOps::PostToPrjManager(unsigned msg, std::intptr_t wParam) {
  if (FindPrjManager() != 0) main_.PostToPrjManager(msg, wParam);
}

// A viewer's own content wins, then an HTML page's; otherwise the window kind decides, and a null
// window ends as vcUnknown.
TViewerContent WindowContent(QMdiSubWindow* sub) {
  if (TViewer* v = ViewerOf(sub)) return v->Content();
  if (sub != nullptr)
    if (const auto* page = qobject_cast<const THtmlPageViewer*>(sub->widget())) return page->Content();
  switch (WindowKind(sub)) {
    case TChildKind::OlePage:
      return vcOLE;
    case TChildKind::LoadDiagram:
      return vcLoadDiagram;
    case TChildKind::BMSFDiagram:
      return vcBMSFDiagram;
    default:
      return vcUnknown;
  }
}

TViewerContent MdiMainWindowOps::ActiveContent() const { return WindowContent(Active()); }

// Only user and project text pages link; the dialog works on copies, and unless the link or the
// loads flag changes, nothing is marked edited or redrawn.
void MdiMainWindowOps::LinkTextPage() {
  TBaseItem* item = ItemOnDisplay();
  if (item == nullptr || (item->What() != UTP && item->What() != PTP)) return;
  int link = item->Link;
  bool showLoads = item->ShowLinkLoads;
  LinkTextToBeam(item->Id(), link, showLoads, &main_);
  // Unchanged values return here, so a cancelled dialog leaves the project unsaved state alone.
  if (link == item->Link && showLoads == item->ShowLinkLoads) return;
  item->Link = link;
  item->ShowLinkLoads = showLoads;
  item->SetEdited(true);
  SendToMain(wmProjectChanged);
  item->Disp(true);
}

void MdiMainWindowOps::ConvertTextPage() {
  if (auto* page = dynamic_cast<TTextPage*>(ItemOnDisplay())) page->Convert();
}

// The save-as and load-file lines act on the user text page of the active window.
void MdiMainWindowOps::SaveTextPageAs() {
  if (ActiveContent() != vcUTP) return;
  if (auto* page = dynamic_cast<TTextPage*>(ProjectItem(ActiveSheetObject()))) page->SaveTextAs();
}

void MdiMainWindowOps::ReloadTextPage() {
  if (ActiveContent() != vcUTP) return;
  if (auto* page = dynamic_cast<TTextPage*>(ProjectItem(ActiveSheetObject()))) page->LoadNewTextFile();
}

void MdiMainWindowOps::RefreshViewers() {
  if (!Alive()) return;
  // Narrowing and widening the frame has every child lay itself out again.
  main_.resize(main_.width() - 1, main_.height());
  main_.resize(main_.width() + 1, main_.height());
  // Each viewer then recomputes its layout and repaints.
  for (TViewer* v : TViewer::All()) {
    v->CalcLayout();
    v->Invalidate();
  }
}

TBaseItem* MdiMainWindowOps::ItemOnDisplay() const { return ::ItemOnDisplay(mdi_); }

// Starts at 0,0 with the viewport's size; with no area the rectangle is empty.
TRect MdiMainWindowOps::ItemAreaRect() const {
  if (!mdi_) return TRect{};
  const QSize s = mdi_->viewport()->size();
  return TRect::FromBounds(0, 0, s.width(), s.height());
}

bool MdiMainWindowOps::ChangingForm() const { return Alive() && main_.SheetCommands().ChangingForm; }

void MdiMainWindowOps::SetPrjNotSaved(bool value) {
  if (Alive()) main_.SetPrjNotSaved(value);
}

void MdiMainWindowOps::ActiveFormChanged() {
  if (Alive()) main_.ActiveFormChanged();
}

TChildKind MdiMainWindowOps::ActiveChildKind() const { return WindowKind(Active()); }

// Checked in order: viewers (OLE content counts as an object page), chart forms by diagram kind,
// object page windows, HTML viewers, then the window's "txKind" property; anything left is Other.
TChildKind WindowKind(QMdiSubWindow* sub) {
  if (sub == nullptr) return TChildKind::None;
  if (TViewer* v = ViewerOf(sub)) {
    if (v->Content() == vcOLE) return TChildKind::OlePage;
    return TChildKind::Sheet;
  }
  if (const auto* chart = qobject_cast<const TChartForm*>(sub->widget()))
    return chart->Kind() == TDiagramKind::Loading ? TChildKind::LoadDiagram : TChildKind::BMSFDiagram;
  if (qobject_cast<const TObjectPageWindow*>(sub->widget()) != nullptr) return TChildKind::OlePage;
  if (qobject_cast<const THtmlPageViewer*>(sub->widget()) != nullptr) return TChildKind::HtmlPage;
  const QString kind = sub->property("txKind").toString();
  if (kind == QStringLiteral("LoadDiagram")) return TChildKind::LoadDiagram;
  if (kind == QStringLiteral("BMSFDiagram")) return TChildKind::BMSFDiagram;
  if (kind == QStringLiteral("Html")) return TChildKind::HtmlPage;
  if (kind == QStringLiteral("Ole")) return TChildKind::OlePage;
  return TChildKind::Other;
}

int MdiMainWindowOps::ActiveChildTag() const {
  QMdiSubWindow* sub = Active();
  return sub != nullptr ? MdiViewHost::TagOf(sub) : 0;
}

std::string MdiMainWindowOps::ActiveChildCaption() const {
  QMdiSubWindow* sub = Active();
  return sub != nullptr ? sub->windowTitle().toStdString() : std::string();
}

TBaseItem* MdiMainWindowOps::ActiveSheetObject() const {
  TViewer* v = ViewerOf(Active());
  return v != nullptr ? static_cast<TBaseItem*>(v->AssocObj()) : nullptr;
}

void MdiMainWindowOps::MarkActiveSheetUpdated() {
  if (TViewer* v = ViewerOf(Active())) v->Invalidate();
}

void MdiMainWindowOps::RestoreActiveChildIfMinimised() {
  if (QMdiSubWindow* sub = Active(); sub != nullptr && sub->isMinimized()) sub->showNormal();
}

void MdiMainWindowOps::FocusActiveChild() {
  if (QMdiSubWindow* sub = Active()) sub->setFocus();
}

// Reports whether a maximised window was actually restored.
bool MdiMainWindowOps::RestoreActiveChildFromMaximised() {
  QMdiSubWindow* sub = Active();
  if (sub == nullptr || !sub->isMaximized()) return false;
  sub->showNormal();
  return true;
}

void MdiMainWindowOps::MaximiseActiveChild() {
  if (QMdiSubWindow* sub = Active()) sub->showMaximized();
}

std::string MdiMainWindowOps::ActiveSheetSourceText() const {
  TViewer* v = ViewerOf(Active());
  return v != nullptr ? v->TextAsString() : std::string();
}

// Tags come in subWindowList order, the same order ActivateChild indexes by position.
std::vector<int> MdiMainWindowOps::ChildTags() const {
  std::vector<int> tags;
  if (mdi_)
    for (QMdiSubWindow* sub : mdi_->subWindowList()) tags.push_back(MdiViewHost::TagOf(sub));
  return tags;
}

void MdiMainWindowOps::ActivateChild(int position) {
  if (!mdi_) return;
  const auto children = mdi_->subWindowList();
  // A position outside the list is ignored; a minimised window is restored before it is activated.
  if (position < 0 || position >= children.size()) return;
  QMdiSubWindow* sub = children[position];
  if (sub->isMinimized()) sub->showNormal();
  sub->show();
  mdi_->setActiveSubWindow(sub);
}

void MdiMainWindowOps::SetClipboardText(const std::string& text) {
  QApplication::clipboard()->setText(QString::fromStdString(text));
}
