// Arranging the sheet windows of the sample project in the main window on the offscreen
// platform: Window > Cascade leaves every window large enough to read, overlapping by a
// title bar; F4 closes the active sheet window as its menu line "Close" does. A picture of
// the cascaded window is saved beside the test programs (shell-render/cascade.png).
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EventLoopWait.h"
#include "PreparedSettings.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/queue/LineQueue.h"
#include "fakes/RecordingUserMessages.h"
#include "sheets/gui/Viewer.h"
#include "shell/ShellFlags.h"
#include "shell/gui/MainWin.h"

// The platform's own entry for handing a key to the shortcut map, as a key press from the
// window system does (QtGui exports it for its test library).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

using txtest::Spin;
using txtest::WaitUntilHidden;

namespace {

const std::string kSample = TX_SOURCE_DIR "/tests/shell/data/Sample.txv";

bool WaitFor(const std::function<bool()>& done, int ms) {
  for (int waited = 0; !done() && waited < ms; waited += 20) Spin(20);
  return done();
}

QString OutputFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("shell-render");
  return dir.filePath("shell-render");
}

QList<QMdiSubWindow*> SheetWindows(TMainWin& win) {
  QList<QMdiSubWindow*> out;
  for (QMdiSubWindow* sub : win.MdiArea()->subWindowList(QMdiArea::StackingOrder))
    if (sub->isVisible() && qobject_cast<TViewer*>(sub->widget()) != nullptr) out << sub;
  return out;
}

QAction* WindowMenuAction(TMainWin& win, const QString& text) {
  for (QAction* top : win.menuBar()->actions())
    if (top->menu() != nullptr)
      for (QAction* a : top->menu()->actions())
        if (a->text() == text) return a;
  return nullptr;
}

class SheetWindowArrangement : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetShellFlags();
    ClearItemKinds();
    TMainWinOptions options;
    options.Arguments << QString::fromStdString(kSample);
    options.DisclaimerAnswer = [] { return static_cast<int>(mrOk); };
    win = std::make_unique<TMainWin>(options);
    win->resize(1000, 700);
    win->show();
    ASSERT_TRUE(WaitFor([&] { return win->PrjFileName() == kSample && QueueSkipBlanks() == 0 && !Busy() &&
                                      SheetWindows(*win).size() >= 3; },
                        20000))
        << "sheet windows: " << SheetWindows(*win).size();
  }
  void TearDown() override {
    if (win) {
      win->close();
      WaitUntilHidden(*win, 5000);
      win.reset();
    }
    ClearItemKinds();
    ResetShellFlags();
  }
  PreparedSettings settings;
  RecordingUserMessages messages;
  std::unique_ptr<TMainWin> win;
};

TEST_F(SheetWindowArrangement, CascadedWindowsKeepAReadableSizeAndOverlapByATitleBar) {
  QAction* cascade = WindowMenuAction(*win, QStringLiteral("&Cascade"));
  ASSERT_NE(cascade, nullptr);
  cascade->trigger();
  Spin(50);
  const QList<QMdiSubWindow*> sheets = SheetWindows(*win);
  ASSERT_EQ(sheets.size(), 3);
  const QSize area = win->MdiArea()->viewport()->size();
  for (int i = 0; i < sheets.size(); ++i) {
    SCOPED_TRACE(sheets[i]->windowTitle().toStdString());
    const QRect g = sheets[i]->geometry();
    // Two thirds of the area at least, and inside it.
    EXPECT_GE(g.width() * 3, area.width() * 2);
    EXPECT_GE(g.height() * 3, area.height() * 2);
    EXPECT_LE(g.right(), area.width());
    EXPECT_LE(g.bottom(), area.height());
    if (i > 0) {
      // Each one a title bar further down and to the right than the one below it.
      const QRect below = sheets[i - 1]->geometry();
      EXPECT_GT(g.top(), below.top());
      EXPECT_GT(g.left(), below.left());
      EXPECT_LT(g.top() - below.top(), g.height() / 4);
    }
  }
  // The window on top stays on top after the cascade.
  EXPECT_EQ(SheetWindows(*win).last(), sheets.last());
  const QString file = OutputFolder() + "/cascade.png";
  ASSERT_TRUE(win->grab().save(file));
  EXPECT_EQ(messages.TaskBoxes().size(), 0u);
}

TEST_F(SheetWindowArrangement, F4ClosesTheActiveSheetWindow) {
  QList<QMdiSubWindow*> sheets = SheetWindows(*win);
  ASSERT_GE(sheets.size(), 3);
  const int before = sheets.size();
  QMdiSubWindow* target = sheets[1];
  win->activateWindow();
  QApplication::setActiveWindow(win.get());
  win->MdiArea()->setActiveSubWindow(target);
  auto* viewer = qobject_cast<TViewer*>(target->widget());
  ASSERT_NE(viewer, nullptr);
  viewer->setFocus();
  Spin(20);
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  ASSERT_TRUE(viewer == focus || viewer->isAncestorOf(focus));
  EXPECT_TRUE(qt_sendShortcutOverrideEvent(focus, 0, Qt::Key_F4, Qt::NoModifier, QString(), false, 1))
      << "F4 reached no shortcut";
  Spin(50);
  sheets = SheetWindows(*win);
  EXPECT_EQ(sheets.size(), before - 1);
  EXPECT_FALSE(sheets.contains(target));
}

}  // namespace
