#pragma once
// Acts on the next modal dialog once it is showing: the test's way of pressing buttons in
// a dialog that runs its own event loop.
#include <QApplication>
#include <QDialog>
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

// While it lives, rejects any dialog that comes up and records that one did: the test's way
// of showing that a step asks nothing.
class RejectingModalWatch {
 public:
  RejectingModalWatch() {
    QObject::connect(&watch_, &QTimer::timeout, [this] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        asked_ = true;
        d->reject();
      }
    });
    watch_.start(10);
  }
  bool Asked() const { return asked_; }

 private:
  QTimer watch_;
  bool asked_ = false;
};
