// What a real window manager makes of the program's dialogs, read from the window manager's
// own account (the actions it offers a window, the frame it draws round it) through the X
// tools, not from the toolkit. These tests run under a window manager by the ctest entry
// window_manager.openbox (tests/support/with-window-manager.sh), which sets
// TX_TEST_REAL_WM; in the offscreen run, with no window manager, they are skipped.
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>
#include <cstdlib>
#include <string>

#include "CommandOutput.h"
#include "ModalHelper.h"
#include "core/UserMessages.h"
#include "core/gui/QtUserMessages.h"
#include "core/gui/ScreenFit.h"
#include "core/gui/TaskBoxDialog.h"

namespace {

bool UnderAWindowManager() {
  const char* wanted = std::getenv("TX_TEST_REAL_WM");
  return wanted != nullptr && *wanted != '\0';
}

// An X property of the window as the X tools read it ("" when it is not set).
std::string Property(const QWidget* w, const char* name) {
  const std::string out = txtest::CommandOutput("xprop -id " + std::to_string(w->winId()) + " " + name + " 2>/dev/null");
  return out.find("not found") != std::string::npos || out.find("no such atom") != std::string::npos ? "" : out;
}

// Waits, within a bound, until the window manager has framed w (it sets the frame's extents).
bool Framed(const QWidget* w) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!Property(w, "_NET_FRAME_EXTENTS").empty() && !Property(w, "_NET_WM_ALLOWED_ACTIONS").empty()) return true;
  }
  return false;
}

// The frame's box on the screen as the X tools measure it, the window manager's border and
// title bar included.
QRect FrameBox(const QWidget* w) {
  const QString out = QString::fromStdString(txtest::CommandOutput("xwininfo -frame -id " + std::to_string(w->winId())));
  const auto field = [&out](const char* name) {
    const QRegularExpressionMatch m = QRegularExpression(QString(name) + ":\\s*(-?\\d+)").match(out);
    return m.hasMatch() ? m.captured(1).toInt() : -100000;
  };
  return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
}

class RealFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!UnderAWindowManager()) GTEST_SKIP() << "run under a window manager by window_manager.openbox";
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "the window-manager run needs the X platform";
    InstallScreenFit();
  }
};

// A dialog of the program asks the window manager, in the hints the window manager reads
// (the Motif hints on the window), for neither a minimise nor a maximise button nor those
// functions, and is offered a close. (Openbox itself keeps minimise on every dialog, and
// maximise on any it may resize, whatever a window asks: what it offers is its own rule.)
TEST_F(RealFrame, ADialogAsksForNoMinimiseOrMaximise) {
  QMainWindow main;
  main.setGeometry(40, 40, 600, 400);
  main.show();
  // Made as a plain window asking for every button, as a dialog made in haste would be.
  QDialog dlg(&main, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  dlg.setWindowTitle("Options");
  auto* layout = new QVBoxLayout(&dlg);
  layout->addWidget(new QLabel("A dialog of the program"));
  dlg.show();
  ASSERT_TRUE(Framed(&dlg)) << "the window manager never framed the dialog";
  const QString hints = QString::fromStdString(Property(&dlg, "_MOTIF_WM_HINTS"));
  const QStringList words = hints.section('=', 1).split(',', Qt::SkipEmptyParts);
  ASSERT_GE(words.size(), 3) << hints.toStdString();
  bool ok = false;
  const unsigned flags = words[0].trimmed().toUInt(&ok, 16);
  const unsigned functions = words[1].trimmed().toUInt(&ok, 16);
  const unsigned decorations = words[2].trimmed().toUInt(&ok, 16);
  // Motif: flags 1 functions given, 2 decorations given; functions 1 all, 8 minimise, 16
  // maximise; decorations 1 all, 32 minimise, 64 maximise.
  ASSERT_TRUE((flags & 1u) != 0 && (flags & 2u) != 0) << "the functions and buttons are left to the window manager: " << hints.toStdString();
  EXPECT_EQ(functions & (1u | 8u | 16u), 0u) << hints.toStdString();
  EXPECT_EQ(decorations & (1u | 32u | 64u), 0u) << hints.toStdString();
  const std::string actions = Property(&dlg, "_NET_WM_ALLOWED_ACTIONS");
  EXPECT_NE(actions.find("_NET_WM_ACTION_CLOSE"), std::string::npos) << actions;
}

// An information box put in the main window's corner lies with its whole frame on the
// screen, wherever the main window is (filling the screen, at its bottom right corner,
// running past the screen).
TEST_F(RealFrame, AnInformationBoxLiesWithItsFrameOnTheScreen) {
  QMainWindow main;
  QtUserMessages messages([&main] { return static_cast<QWidget*>(&main); });
  SetUserMessages(&messages);
  const QRect screen = main.screen()->geometry();
  for (const QRect& at : {screen, QRect(screen.center(), screen.bottomRight()), screen.adjusted(0, 0, 200, 150)}) {
    main.setGeometry(at);
    main.show();
    QApplication::processEvents();
    QRect frame;
    bool framed = false;
    OnModal([&](QWidget* w) {
      framed = Framed(w);
      // Placed again once framed: read the frame once its place has settled.
      for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
      frame = FrameBox(w);
      qobject_cast<TaskBoxDialog*>(w)->buttonFor(mrOk)->click();
    });
    InfoBox("Project saved", "The project was saved as /home/engineer/jobs/Library extension.txv");
    EXPECT_TRUE(framed) << "the window manager never framed the box";
    EXPECT_TRUE(screen.contains(frame)) << "the framed box lies at (" << frame.left() << ", " << frame.top() << ") to ("
                                        << frame.right() << ", " << frame.bottom() << ") on a screen of " << screen.width()
                                        << " x " << screen.height();
  }
  SetUserMessages(nullptr);
}

}  // namespace
