#pragma once
// Acts on the next modal dialog once it is showing: the test's way of pressing buttons in
// a dialog that runs its own event loop.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

inline void OnModal(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, act, tries] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
      timer->stop();
      timer->deleteLater();
      act(modal);
    } else if (++*tries > 500) {  // about five seconds: give up rather than hang
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start(10);
}
