#pragma once
// The view host of the running program over the main window's MDI area: windows are the
// MDI children, found by the window tag each carries (compared by absolute value), the
// last child in the area's order first. A sheet window (TViewer) carries its own tag and
// its handle is the sheet window's; any other child carries the tag as a property.
#include <QPointer>

#include "core/ViewHost.h"
#include "platform/channel/WindowTags.h"

class QMdiArea;
class QMdiSubWindow;

// The window tag property of an MDI child that is not a sheet window ("txTag").
inline constexpr const char* WindowTagProperty = txp::WindowTagProperty;

class MdiViewHost : public IViewHost {
 public:
  explicit MdiViewHost(QMdiArea* area);

  TViewHandle FindWindowWithTag(int tag) override;
  void CloseWindowsWithTag(int tag) override;
  void SetWindowCaption(TViewHandle window, const std::string& caption) override;
  void SetWindowTag(TViewHandle window, int tag) override;
  void BringWindowToFront(TViewHandle window) override;
  // The item's sheet in a sheet window; a beam's window gets the menus of the beam's kind.
  TViewHandle ShowSheet(const TSheetShowRequest& request) override;
  void SetDefaultViewerRect(const TRect& rect) override;
  // No item editor is built yet: a notice says which one the item asked for.
  void OpenItemEditor(TItemTypes kind, int itemId) override;
  void OpenTextEditor(const std::string& fileName, int itemId) override;
  TViewHandle ShowHtmlPage(const TSheetShowRequest& request) override;
  void ProcessPendingMessages() override;
  void ShowDiagram(int itemId, int tag, bool loading) override;

  // The handle of a child (the sheet window's handle for a sheet window).
  static TViewHandle HandleOf(QMdiSubWindow* window);
  // The window tag of a child.
  static int TagOf(QMdiSubWindow* window);
  // Gives a child the tag.
  static void SetTagOf(QMdiSubWindow* window, int tag);
  // The child behind a handle, or nullptr when it is no longer there.
  QMdiSubWindow* WindowOf(TViewHandle handle) const;

 private:
  QPointer<QMdiArea> area_;
};
