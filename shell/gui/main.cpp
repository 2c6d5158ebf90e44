// The program block: the application, the single-instance check, the main window, the
// splash screen and the message loop.
#include <QApplication>
#include <QEventLoop>
#include <QStyle>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "core/UserMessages.h"
#include "core/files/Folders.h"
#include "core/gui/DesktopNumberFormat.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/NoticeWindow.h"
#include "core/gui/QtConvert.h"
#include "core/gui/QtShellServices.h"
#include "core/gui/QtProgress.h"
#include "core/gui/QtUserMessages.h"
#include "platform/files/FileSizeSignal.h"
#include "shell/gui/LoggingUserMessages.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/ThemePalette.h"
#include "shell/gui/SingleInstance.h"
#include "shell/gui/settings_glue/SettingsGlue.h"
#include "shell/gui/SplashScreen.h"

namespace {
// A later copy: the running copy is asked to come to the front and this one says so.
void HandOverToRunningCopy(const SingleInstance& instance, bool quiet) {
  instance.AskRunningCopyToFront();
  if (quiet) return;
  NoticeWindow notice(nullptr);
  QEventLoop wait;
  QObject::connect(&notice, &NoticeWindow::closed, &wait, &QEventLoop::quit);
  notice.ShowLines(QStringLiteral("Torvex 7 is already running. You can only run one copy"),
                   QStringLiteral(" at a time. The currently running copy is being restored."), 1800,
                   ToQColor(NoticeColour), ToQColor(NoticeColourTo), nullptr);
  QTimer::singleShot(2500, &wait, &QEventLoop::quit);
  wait.exec();
}
}  // namespace

int main(int argc, char** argv) {
  // A save past a file-size limit fails and is reported, instead of ending the program.
  txp::IgnoreFileSizeSignal();
  std::srand(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
  QApplication app(argc, argv);
  TakeDesktopNumberFormat();
  QApplication::setApplicationName(QStringLiteral("Torvex 7"));
  RememberDesktopStyle(QApplication::style()->name());
  QApplication::setStyle(MakeProgramStyle(QStringLiteral("Fusion")));
  SetProgramFolder(QCoreApplication::applicationDirPath().toStdString());

  TMainWinOptions options;
  options.Arguments = QCoreApplication::arguments().mid(1);
  options.AutoClose = qEnvironmentVariableIntValue("TX_AUTO_CLOSE") != 0;

  std::unique_ptr<IUserMessages> messages;
  if (options.AutoClose)
    messages = std::make_unique<LoggingUserMessages>();
  else
    messages = std::make_unique<QtUserMessages>([] { return static_cast<QWidget*>(MainWin()); });
  SetUserMessages(messages.get());
  // Long work shows a progress bar with Cancel (an unattended run shows none).
  QtProgress progress([] { return static_cast<QWidget*>(MainWin()); });
  if (!options.AutoClose) SetProgress(&progress);
  InstallQtShellServices();
  InstallPaletteSystemColours();
  CreateStdFontsFromInstalled();

  SingleInstance instance;
  if (!instance.Acquire()) {
    HandOverToRunningCopy(instance, options.AutoClose);
    SetProgress(nullptr);
    SetUserMessages(nullptr);
    return 0;
  }

  int result = 0;
  {
    TMainWin win(options);
    QObject::connect(&instance, &SingleInstance::FrontRequested, &win, &TMainWin::BringToFront);
    // An unattended run shows no splash, so none is made.
    if (!options.AutoClose) {
      auto* splash = new SplashScreen;
      splash->setAttribute(Qt::WA_DeleteOnClose);
      SetTheSplash(splash);
      splash->show();
      splash->repaint();
    }
    win.show();
    result = app.exec();
  }
  SetProgress(nullptr);
  SetUserMessages(nullptr);
  return result;
}
