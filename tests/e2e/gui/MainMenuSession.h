#pragma once
// The session the main-window menu tests share: the sample open as in SampleSession, with
// nothing handed to the desktop (every file or address the program would open is recorded
// instead), and the helpers those tests need beyond the shared fixture: a watch for a modal
// dialog that comes up after the current one closes, a picture of a menu as it drops down,
// and the notices the program flashed.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SampleSession.h"
#include "core/UserMessages.h"

class MainMenuSession : public SampleSession {
 protected:
  void SetUp() override {
    opened_.clear();
    SetShellOpenHook([this](const std::string& target) {
      opened_.push_back(target);
      return 33;  // the desktop's "opened"
    });
    SampleSession::SetUp();
  }

  void TearDown() override {
    SampleSession::TearDown();
    SetShellOpenHook(nullptr);
  }

  // What the program asked the desktop to open, in order.
  const std::vector<std::string>& Opened() const { return opened_; }

  // Watches for the next modal dialog without waiting for it: for a dialog that a button of
  // another modal dialog brings up once that one has closed. The dialog is pictured as name
  // and handed to act (rejected by default). The string is its class name once seen.
  static std::shared_ptr<std::string> WatchModal(const QString& name, std::function<void(QWidget*)> act = {},
                                                 QWidget* notThis = nullptr) {
    auto seen = std::make_shared<std::string>();
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, seen, name, act, notThis] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr && modal != notThis && modal->isVisible()) {
        timer->stop();
        timer->deleteLater();
        *seen = modal->metaObject()->className();
        txtest::Settle();
        Picture(modal, name);
        if (act) {
          act(modal);
        } else if (auto* dlg = qobject_cast<QDialog*>(modal)) {
          dlg->reject();
        } else {
          modal->close();
        }
      } else if (++*tries > 3000) {
        timer->stop();
        timer->deleteLater();
      }
    });
    timer->start(10);
    return seen;
  }

  // The menu bar's menu whose title is title (the & marks left out), or nullptr.
  QMenu* BarMenu(const QString& title) {
    for (QAction* a : Win().menuBar()->actions())
      if (a->menu() != nullptr && a->text().remove(QLatin1Char('&')) == title) return a->menu();
    return nullptr;
  }

  // Drops the menu down below the menu bar, pictures it and closes it again.
  void PictureMenu(QMenu* menu, const QString& name) {
    ASSERT_NE(menu, nullptr) << name.toStdString();
    menu->popup(Win().mapToGlobal(QPoint(10, Win().menuBar()->height())));
    txtest::Settle();
    Picture(menu, name);
    menu->hide();
    txtest::Settle();
  }

  // The notices flashed since the last Forget(), one line each.
  std::string Notices() {
    std::string out;
    for (const RecordedMessage& m : Messages().Notices())
      out += m.line1 + " | " + m.line2 + "\n";
    return out;
  }

  // Every enabled line of the menu (the & marks left out), one per line, to check which
  // commands a window allows.
  static std::string EnabledLines(QMenu* menu) {
    std::string out;
    for (QAction* a : menu->actions())
      if (!a->isSeparator() && a->isEnabled()) out += a->text().remove(QLatin1Char('&')).toStdString() + "\n";
    return out;
  }

 private:
  std::vector<std::string> opened_;
};
