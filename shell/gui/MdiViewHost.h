#pragma once
// The view host of the running program over the main window's MDI area: windows are the
// MDI children, found by the window tag each carries (compared by absolute value), the
// last child in the area's order first.
#include <QPointer>

#include "core/ViewHost.h"

class QMdiArea;
class QMdiSubWindow;

class MdiViewHost : public IViewHost {
 public:
  explicit MdiViewHost(QMdiArea* area);

  TViewHandle FindWindowWithTag(int tag) override;
  void CloseWindowsWithTag(int tag) override;
  void SetWindowCaption(TViewHandle window, const std::string& caption) override;
  void SetWindowTag(TViewHandle window, int tag) override;
  void BringWindowToFront(TViewHandle window) override;
  void ProcessPendingMessages() override;

  static TViewHandle HandleOf(QMdiSubWindow* window);
  // The child behind a handle, or nullptr when it is no longer there.
  QMdiSubWindow* WindowOf(TViewHandle handle) const;

 private:
  QPointer<QMdiArea> area_;
};
