#include "shell/gui/MdiViewHost.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cstdlib>

#include "shell/gui/ReportWindow.h"

MdiViewHost::MdiViewHost(QMdiArea* area) : area_(area) {}

TViewHandle MdiViewHost::HandleOf(QMdiSubWindow* window) { return reinterpret_cast<TViewHandle>(window); }

QMdiSubWindow* MdiViewHost::WindowOf(TViewHandle handle) const {
  if (!area_ || handle == 0) return nullptr;
  for (auto* child : area_->subWindowList())
    if (HandleOf(child) == handle) return child;
  return nullptr;
}

TViewHandle MdiViewHost::FindWindowWithTag(int tag) {
  if (!area_) return 0;
  const auto children = area_->subWindowList();
  for (int i = children.size() - 1; i >= 0; --i)
    if (std::abs(children[i]->property(WindowTagProperty).toInt()) == std::abs(tag)) return HandleOf(children[i]);
  return 0;
}

void MdiViewHost::CloseWindowsWithTag(int tag) {
  if (!area_) return;
  const auto children = area_->subWindowList();
  for (int i = children.size() - 1; i >= 0; --i)
    if (std::abs(children[i]->property(WindowTagProperty).toInt()) == std::abs(tag)) {
      children[i]->setProperty(WindowTagProperty, 1);
      children[i]->close();
      children[i]->deleteLater();
    }
}

void MdiViewHost::SetWindowCaption(TViewHandle window, const std::string& caption) {
  if (auto* w = WindowOf(window)) w->setWindowTitle(QString::fromStdString(caption));
}

void MdiViewHost::SetWindowTag(TViewHandle window, int tag) {
  if (auto* w = WindowOf(window)) w->setProperty(WindowTagProperty, tag);
}

void MdiViewHost::BringWindowToFront(TViewHandle window) {
  if (auto* w = WindowOf(window)) {
    w->show();
    area_->setActiveSubWindow(w);
  }
}

void MdiViewHost::ProcessPendingMessages() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
