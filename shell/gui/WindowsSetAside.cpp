#include "shell/gui/WindowsSetAside.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <cstdlib>
#include <map>
#include <vector>

#include "core/items/ItemList.h"
#include "core/items/ItemWindows.h"
#include "core/model/BaseItem.h"
#include "shell/gui/MdiMainWindowOps.h"
#include "shell/gui/MdiViewHost.h"
#include "shell/gui/ViewerOfWindow.h"

namespace {

struct TNotedWindow {
  QPointer<QMdiSubWindow> kept;  // kept whole, out of the area; else shown again by its item
  int tag = 0;
  QRect geometry;
  Qt::WindowStates state;
};

// Windows that hold more than their item shows and find their item by tag alone.
bool KeptWhole(QMdiSubWindow* sub) {
  if (ViewerOf(sub) != nullptr) return false;
  const TChildKind kind = WindowKind(sub);
  return kind == TChildKind::OlePage || kind == TChildKind::LoadDiagram || kind == TChildKind::BMSFDiagram;
}

QMdiSubWindow* WindowWithTag(QMdiArea* area, int tag) {
  MdiViewHost host(area);
  return host.WindowOf(host.FindWindowWithTag(tag));
}

class TItemAreaWindowsAside : public IWindowsSetAside {
 public:
  explicit TItemAreaWindowsAside(QMdiArea* area) : area_(area) {
    // The kept windows live under a hidden holder of the main window, so that they go with
    // it if the program ends meanwhile.
    holder_ = new QWidget(area->window());
    holder_->hide();
    QMdiSubWindow* active = area->activeSubWindow();
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder)) {
      TNotedWindow w;
      w.tag = MdiViewHost::TagOf(sub);
      w.geometry = sub->geometry();
      w.state = sub->windowState();
      if (KeptWhole(sub)) {
        area->removeSubWindow(sub);
        sub->setParent(holder_);
        sub->hide();
        w.kept = sub;
      } else if (ItemList == nullptr || w.tag == 0 || ItemList->ItemWithWinNo(std::abs(w.tag)) == nullptr) {
        continue;
      }
      if (sub == active) active_ = static_cast<int>(noted_.size());
      noted_.push_back(w);
    }
  }

  ~TItemAreaWindowsAside() override { delete holder_; }

  void PutBack() override {
    if (!area_) return;
    // The items show their windows first, each item its own in order from its sheet (an
    // item's sheet shown may close its other windows); the windows kept whole join them
    // after, so that no item's showing closes one.
    std::map<TBaseItem*, unsigned> shown;
    for (const TNotedWindow& w : noted_)
      if (w.kept == nullptr)
        if (TBaseItem* item = ItemList != nullptr ? ItemList->ItemWithWinNo(std::abs(w.tag)) : nullptr)
          shown[item] |= 1u << (std::abs(w.tag) - std::abs(item->WinNo));
    for (const auto& [item, offsets] : shown) ShowItemWindows(*item, offsets);
    // Then every window takes its place and state as it was.
    std::vector<QPointer<QMdiSubWindow>> stacked;
    QPointer<QMdiSubWindow> active;
    for (std::size_t i = 0; i < noted_.size(); ++i) {
      const TNotedWindow& w = noted_[i];
      QMdiSubWindow* sub = w.kept;
      if (sub != nullptr)
        area_->addSubWindow(sub);
      else
        sub = WindowWithTag(area_, w.tag);
      if (sub == nullptr) continue;
      if (w.state & (Qt::WindowMaximized | Qt::WindowMinimized)) {
        sub->setWindowState(w.state);
      } else {
        sub->showNormal();
        sub->setGeometry(w.geometry);
      }
      sub->show();
      stacked.push_back(sub);
      if (static_cast<int>(i) == active_) active = sub;
    }
    // The windows shown take what they posted to themselves (a frame shown raises itself);
    // then they are stacked as they were, the one in front last.
    QCoreApplication::processEvents();
    for (const QPointer<QMdiSubWindow>& sub : stacked)
      if (sub) sub->raise();
    if (active) area_->setActiveSubWindow(active);
  }

 private:
  QPointer<QMdiArea> area_;
  QPointer<QWidget> holder_;
  std::vector<TNotedWindow> noted_;
  int active_ = -1;
};

}  // namespace

std::unique_ptr<IWindowsSetAside> SetItemAreaWindowsAside(QMdiArea* area) {
  if (area == nullptr) return nullptr;
  return std::make_unique<TItemAreaWindowsAside>(area);
}
