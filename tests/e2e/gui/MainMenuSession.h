#pragma once
// The session the main-window menu tests share: the sample open as in SampleSession, with
// nothing handed to the desktop (every file or address the program would open is recorded
// instead), and the helpers those tests need beyond the shared fixture: a menu of the menu
// bar found by its title, a picture of a menu as it drops down and the lines a menu offers.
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
#include "shell/gui/ProjectDetailsDlg.h"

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

  // Project Details answered with OK after choose(dialog), run to its end.
  void RunProjectDetails(const std::function<void(TPrjDetailsDlg&)>& choose) {
    Win().Options().PrjDetailsAnswer = [choose](TPrjDetailsDlg& dlg) {
      choose(dlg);
      return static_cast<int>(QDialog::Accepted);
    };
    Trigger("acPrjInfo");
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
    Win().Options().PrjDetailsAnswer = {};
  }

  // What the program asked the desktop to open, in order.
  const std::vector<std::string>& Opened() const { return opened_; }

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
