/*
 * Serves the view host's requests over the MDI area. Windows are looked up by walking the area's
 * children and comparing their handle or tag; for a sheet window, HandleOf and TagOf defer to the
 * viewer, and for any other child to the pointer and a property. ShowSheet and ShowHtmlPage create
 * or reuse the window for a tag, set what it shows and which item it belongs to, and tell the main
 * window's operations when the active child changed. Item and text editors are opened, registered
 * and linked so the registry can ask their item id and pass them messages.
 */
#include "shell/gui/MdiViewHost.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <cstdlib>

#include "beam/gui/BeamEditDialog.h"
#include "beam/gui/BeamViewerMenus.h"
#include "beam/gui/DiagramWindows.h"
#include "core/items/ItemList.h"
#include "core/model/BaseItem.h"
#include "platform/channel/WindowTags.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/HtmlPageViewer.h"
#include "sheets/gui/TextPageViewerMenus.h"
#include "sheets/pages/TextPage.h"
#include "sheets/gui/SheetWindows.h"
#include "sheets/gui/TextEditor.h"
#include "sheets/gui/Viewer.h"
#include "shell/gui/SheetCommands.h"
#include "shell/EditorRegistry.h"
#include "shell/MainWindowOps.h"
#include "shell/gui/EditorRegistration.h"
#include "shell/gui/ViewerOfWindow.h"
#include "steel/gui/ColumnEditDialog.h"
#include "timber/gui/PostEditDialog.h"

namespace {
// The item whose window number owns the tag, or nullptr.
TBaseItem* ItemOwningTag(int tag) {
  // No item list, or no item whose window number owns the tag, gives nullptr; the first owner in
  // list order wins.
  if (ItemList == nullptr) return nullptr;
  for (const auto& item : ItemList->Items())
    if (txp::ItemOwnsTag(item->WinNo, tag)) return item.get();
  return nullptr;
}

// Any close operation not listed here is shown as plain data (vcData).
TViewerContent ContentOf(TWinOps closeOp) {
  switch (closeOp) {
    case woLoads:
      return vcLoads;
    // The design sheets stand for their item: the view commands and Tile All go by this.
    case woStlBm:
      return vcStlBeam;
    case woTimBm:
      return vcTimBeam;
    case woStanch:
      return vcStanchion;
    case woPost:
      return vcTimPost;
    case woStlA:
      return vcStlAnalysis;
    case woTimA:
      return vcTimAnalysis;
    default:
      return vcData;
  }
}
}  // namespace

MdiViewHost::MdiViewHost(QMdiArea* area) : area_(area) {}

// A non-sheet child's handle is its own pointer, so WindowOf can match both kinds of child by
// comparing HandleOf results.
TViewHandle MdiViewHost::HandleOf(QMdiSubWindow* window) {
  if (TViewer* v = ViewerOf(window)) return SheetWindowHandle(v);
  return reinterpret_cast<TViewHandle>(window);
}

int MdiViewHost::TagOf(QMdiSubWindow* window) {
  if (TViewer* v = ViewerOf(window)) return v->Tag();
  // A null window gives 0, and so does a child with no tag property, since an empty property
  // converts to 0.
  return window ? window->property(WindowTagProperty).toInt() : 0;
}

void MdiViewHost::SetTagOf(QMdiSubWindow* window, int tag) {
  if (TViewer* v = ViewerOf(window))
    v->SetTag(tag);
  else if (window)
    window->setProperty(WindowTagProperty, tag);
}

QMdiSubWindow* MdiViewHost::WindowOf(TViewHandle handle) const {
  // Handle 0 means no window, so it never matches a child.
  if (!area_ || handle == 0) return nullptr;
  for (auto* child : area_->subWindowList())
    if (HandleOf(child) == handle) return child;
  return nullptr;
}

TViewHandle MdiViewHost::FindWindowWithTag(int tag) {
  if (!area_) return 0;
  const auto children = area_->subWindowList();
  // Searches from the last child backwards, so the last match in the area's order wins; tags -5
  // and 5 are treated as the same window.
  for (int i = children.size() - 1; i >= 0; --i)
    if (std::abs(TagOf(children[i])) == std::abs(tag)) return HandleOf(children[i]);
  return 0;
}

void MdiViewHost::CloseWindowsWithTag(int tag) {
  if (!area_) return;
  const auto children = area_->subWindowList();
  // The children list is copied first, so closing children does not disturb the loop.
  for (int i = children.size() - 1; i >= 0; --i)
    if (std::abs(TagOf(children[i])) == std::abs(tag)) {
      // Retagged first, so that nothing finds the window while it goes.
      SetTagOf(children[i], 1);
      children[i]->close();
      // Deletion is deferred until the event loop runs; ProcessPendingMessages forces it.
      children[i]->deleteLater();
    }
}

void MdiViewHost::SetWindowCaption(TViewHandle window, const std::string& caption) {
  if (auto* w = WindowOf(window)) {
    w->setWindowTitle(QString::fromStdString(caption));
    // The viewer's own title is kept equal to its frame's.
    if (TViewer* v = ViewerOf(w)) v->setWindowTitle(QString::fromStdString(caption));
  }
}

void MdiViewHost::SetWindowTag(TViewHandle window, int tag) {
  if (auto* w = WindowOf(window)) SetTagOf(w, tag);
}

void MdiViewHost::BringWindowToFront(TViewHandle window) {
  if (auto* w = WindowOf(window)) {
    w->show();
    // WindowOf returned a child, so area_ is still alive here.
    area_->setActiveSubWindow(w);
  }
}

TViewHandle MdiViewHost::ShowSheet(const TSheetShowRequest& request) {
  if (!area_) return 0;
  // Checked before ShowSheetWindow, because afterwards a window with this tag exists.
  const bool isNew = TViewer::FindWithTag(request.Tag) == nullptr;
  TBaseItem* item = ItemOwningTag(request.Tag);
  // The menus follow the item's kind every time, so that a beam that became a steel beam
  // offers "Show steel" in the windows it already had.
  const auto applyMenus = [&](TViewer& viewer) {
    if (const auto* page = dynamic_cast<const TTextPage*>(item))
      ApplyTextPageViewer(viewer, *page);
    else if (item != nullptr)
      ApplyBeamViewerMenus(viewer, request.CloseOp, item->What(), request.ShowDetails);
  };
  // A new window has its content and menus before its frame is shown: the menu bar they
  // size is laid out with the frame, before the frame has a title to elide again.
  TViewer* v = ShowSheetWindow(area_, request, [&](TViewer& fresh) {
    // Only a freshly made window runs this callback; an existing one gets its menus at the else
    // branch below.
    fresh.SetContent(ContentOf(request.CloseOp));
    applyMenus(fresh);
  });
  if (v == nullptr) return 0;
  if (isNew) {
    // Only a new window is tied to its item here; an existing window keeps the item it already
    // has.
    v->SetAssocObj(item);
    // The new window became active before it knew its item: the View menu follows it.
    if (area_->activeSubWindow() == v->Frame()) MainWindowOps().ActiveFormChanged();
  } else {
    applyMenus(*v);
  }
  return SheetWindowHandle(v);
}

void MdiViewHost::SetDefaultViewerRect(const TRect& rect) { DefaultViewerRect = rect; }

namespace {

// The main window tells an editor its item's new number when the items are renumbered.
template <class Dlg, class Deliver>
void LinkEditor(Dlg* dlg, Deliver deliver) {
  if (dlg == nullptr) return;
  // The registry's callbacks may outlive the dialog: once it is deleted, the id query returns 0
  // and messages are dropped.
  QPointer<Dlg> guard(dlg);
  EditorRegistry().SetItemLink(
      reinterpret_cast<TViewHandle>(static_cast<QWidget*>(dlg)), [guard] { return guard ? guard->ItemId() : 0; },
      [guard, deliver](TMessageId msg, std::intptr_t w, std::intptr_t l) {
        if (guard) deliver(guard.data(), msg, w, l);
      });
}

}  // namespace

void MdiViewHost::OpenItemEditor(TItemTypes kind, int itemId) {
  // All four beam kinds are edited in the load editor, which EditLoads opens and Open then
  // returns.
  const bool beam = kind == LoadsOnly || kind == StlBeam || kind == TimBeam || kind == ABeam;
  if (beam) {
    EditLoads(itemId, 0, area_ ? area_->window() : nullptr);
    TLoadEditDlg* dlg = TLoadEditDlg::Open();
    RegisterEditor(TEditorKind::BeamEditor, dlg);
    LinkEditor(dlg, [](TLoadEditDlg* d, TMessageId msg, std::intptr_t w, std::intptr_t l) { d->Messages().Send(msg, w, l); });
    return;
  }
  if (kind == TPost) {
    TPostEditDlg* dlg = EditPost(itemId, area_ ? area_->window() : nullptr);
    RegisterEditor(TEditorKind::PostEditor, dlg);
    LinkEditor(dlg, [](TPostEditDlg* d, TMessageId msg, std::intptr_t w, std::intptr_t l) { d->Messages().Send(msg, w, l); });
    return;
  }
  if (kind == Stanch) {
    TStanchEditDlg* dlg = EditColumn(itemId, area_ ? area_->window() : nullptr);
    RegisterEditor(TEditorKind::ColumnEditor, dlg);
    LinkEditor(dlg, [](TStanchEditDlg* d, TMessageId msg, std::intptr_t w, std::intptr_t l) { d->Messages().Send(msg, w, l); });
    return;
  }
  // Any other item kind opens no editor; only a notice naming the item is shown.
  NotBuiltYet("The editor of this item is not built yet", "Item " + std::to_string(itemId) + " keeps its data as it is");
}

void MdiViewHost::OpenTextEditor(const std::string& fileName, int itemId) {
  TTextEditor* editor = ShowTextEditor(fileName, itemId);
  // When no editor was shown, nothing is registered or linked.
  if (editor == nullptr) return;
  RegisterEditor(TEditorKind::TextEditor, editor);
  LinkEditor(editor, [](TTextEditor* d, TMessageId msg, std::intptr_t w, std::intptr_t l) { d->Messages().Send(msg, w, l); });
}

TViewHandle MdiViewHost::ShowHtmlPage(const TSheetShowRequest& request) {
  if (area_ == nullptr || request.Lines == nullptr) return 0;
  // An existing page viewer with this tag is reused, keeping its popup and frame.
  THtmlPageViewer* v = THtmlPageViewer::FindWithTag(request.Tag);
  if (v == nullptr) {
    v = new THtmlPageViewer;
    v->SetTag(request.Tag);
    v->AddPopupLine("&Edit", 2079, 15);
    QMdiSubWindow* sub = v->ShowInArea(area_);
    // The sub-window carries the tag too, so TagOf and FindWindowWithTag can find it.
    SetTagOf(sub, request.Tag);
    sub->setProperty("txKind", QStringLiteral("Html"));
  }
  TBaseItem* item = ItemOwningTag(request.Tag);
  v->SetAssocObj(item);
  // Only an item of kind UTP shows vcUTP; no item, or any other kind, shows project text.
  const TViewerContent content = item != nullptr && item->What() == UTP ? vcUTP : vcPrjText;
  const bool contentChanged = v->Content() != content;
  v->SetContent(content);
  v->SetHelpContext(100036);
  // A new window became active before it knew what it shows: the commands follow it.
  if (contentChanged && area_->activeSubWindow() == v->Frame()) MainWindowOps().ActiveFormChanged();
  QWidget* frame = v->Frame();
  const TRect& r = request.Bounds;
  // Only non-empty bounds are applied, and a maximised frame keeps its size: Left 10 with Right 10
  // gives width 0 and is skipped.
  if (r.Right > r.Left && r.Bottom > r.Top && !frame->isMaximized())
    frame->setGeometry(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  v->SetPageLines(*request.Lines);
  frame->setWindowTitle(QString::fromStdString(request.Caption));
  if (request.BringToFront) {
    if (frame->isMinimized()) frame->showNormal();
    frame->show();
    frame->raise();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) area_->setActiveSubWindow(sub);
  }
  return reinterpret_cast<TViewHandle>(v);
}

void MdiViewHost::ProcessPendingMessages() {
  // processEvents does not run deferred deletions, so they are sent explicitly; windows closed
  // with deleteLater are then really gone.
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void MdiViewHost::ShowDiagram(int itemId, int tag, bool loading) {
  if (!area_) return;
  // A loading diagram is shown when loading is set; otherwise the BMSF diagram is shown.
  if (loading)
    ShowLoadDiagramWindow(area_, itemId, tag);
  else
    ShowBMSFDiagramWindow(area_, itemId, tag);
}
