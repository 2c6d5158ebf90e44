/*
 * Keeps top-level dialogs tied to the main window through one event filter on the application.
 * Each dialog gets the main window as its transient parent when first shown. A minimised modal
 * dialog minimises the main window with it. Restoring or activating the main window, or the
 * application becoming active, brings a minimised modal dialog back.
 */
#include "core/gui/DialogWindows.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

class DialogWindowsFilter : public QObject {
 public:
  using QObject::QObject;
  QPointer<QWidget> main;

  // Shows the modal window again when it was minimised.
  static void BringBackModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isMinimized()) return;
    // Only the minimised bit is cleared, so a maximised dialog comes back maximised.
    modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
    modal->show();
    modal->raise();
    modal->activateWindow();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* w = qobject_cast<QWidget*>(watched);
    // Once the main window is destroyed the pointer is null and the filter does nothing. Returning
    // false lets every event go on to its target.
    if (w == nullptr || main.isNull()) return false;
    switch (event->type()) {
      case QEvent::Show:
        // Before the window system maps it: the owner goes with the first showing.
        if (w != main && w->isWindow() && qobject_cast<QDialog*>(w) != nullptr && w->windowHandle() != nullptr &&
            w->windowHandle()->transientParent() == nullptr && main->windowHandle() != nullptr)
          w->windowHandle()->setTransientParent(main->windowHandle());
        break;
      case QEvent::WindowStateChange:
        if (w == main) {
          if (!main->isMinimized()) BringBackModal();
        } else if (w->isWindow() && w->isMinimized() && w == QApplication::activeModalWidget() && !main->isMinimized()) {
          main->showMinimized();
        }
        break;
      case QEvent::WindowActivate:
        if (w == main) BringBackModal();
        break;
      default:
        break;
    }
    return false;
  }
};

}  // namespace

void KeepDialogsWithMainWindow(QWidget* mainWindow) {
  static QPointer<DialogWindowsFilter> filter;
  if (qApp == nullptr) return;
  if (filter == nullptr) {
    filter = new DialogWindowsFilter(qApp);
    qApp->installEventFilter(filter);
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, filter, [](Qt::ApplicationState state) {
      if (state == Qt::ApplicationActive) DialogWindowsFilter::BringBackModal();
    });
  }
  // Later calls only point the single filter at a new main window.
  filter->main = mainWindow;
}
