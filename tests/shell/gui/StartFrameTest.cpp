// The frame the program shows once it has started on the sample project: the main window
// with the sample's item windows tiled in the item area, as the platform shows it when the
// start-up lines have run. It must stay pixel for pixel the frame kept in
// tests/shell/data/sample_start_frame.png, which was rendered by the program before its
// start-up was made cheaper (the item windows set up with fewer title and layout passes).
// The status bar is left out of the comparison: it shows today's date and the time.
//
// TX_WRITE_START_FRAME=1 writes the reference instead of comparing (only to be done on
// purpose, when the look of the start frame is meant to change).
#include <QEventLoop>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <gtest/gtest.h>

#include "PictureFolder.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "fakes/RecordingUserMessages.h"
#include "shell/ShellFlags.h"
#include "shell/gui/MainWin.h"

namespace {

const QString kReference = QStringLiteral(TX_SOURCE_DIR "/tests/shell/data/sample_start_frame.png");

// The window as the platform shows it at the event that the start-up has been shown, the
// status bar cut off.
QImage StartFrame(int& windowsShown) {
  QImage shown;
  const std::string file = TX_SOURCE_DIR "/data/Sample.txv";
  TMainWinOptions options;
  options.Arguments << QString::fromStdString(file);
  options.AutoClose = true;
  TMainWin win(options);
  win.resize(1100, 760);
  QEventLoop wait;
  QObject::connect(&win, &TMainWin::StartupShown, &wait, [&] {
    for (QMdiSubWindow* sub : win.MdiArea()->subWindowList()) windowsShown += sub->isVisible() ? 1 : 0;
    const QImage whole = win.screen()->grabWindow(win.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const int statusTop = win.statusBar()->isVisible() ? win.statusBar()->geometry().top() : whole.height();
    shown = whole.copy(0, 0, whole.width(), statusTop);
    wait.quit();
  });
  // Only keeps a broken run from hanging: the loop ends on the event.
  QTimer::singleShot(60000, &wait, &QEventLoop::quit);
  win.show();
  wait.exec();
  QCoreApplication::sendPostedEvents();
  return shown;
}

TEST(StartFrame, TheSampleStartsToTheSameFrameAsBefore) {
  ResetShellFlags();
  RecordingUserMessages messages;
  ClearItemKinds();
  int windowsShown = 0;
  const QImage frame = StartFrame(windowsShown);
  ClearItemKinds();
  ResetShellFlags();
  ASSERT_FALSE(frame.isNull()) << "the start-up was never shown";
  EXPECT_EQ(windowsShown, 9) << "eight sheets and the object page's window";
  frame.save(txtest::PictureFolder(QStringLiteral("e2e_pictures")) + "/sample_start_frame.png");
  if (qEnvironmentVariableIntValue("TX_WRITE_START_FRAME") != 0) {
    ASSERT_TRUE(frame.save(kReference));
    GTEST_SKIP() << "reference written";
  }
  const QImage reference = QImage(kReference).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(reference.isNull()) << kReference.toStdString();
  ASSERT_EQ(frame.size(), reference.size());
  int differing = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) differing += frame.pixel(x, y) != reference.pixel(x, y) ? 1 : 0;
  EXPECT_EQ(differing, 0) << "pixels that differ from the reference frame (this run's frame is in "
                             "e2e_pictures/sample_start_frame.png)";
  EXPECT_FALSE(messages.Contains("Processing error"));
}

}  // namespace
