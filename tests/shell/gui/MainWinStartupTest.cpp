// The program's start and end on the offscreen platform: the main window is created, reads
// a project named on the command line through the line queue and the dispatcher, shows the
// unrecognised lines, and closes cleanly.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMdiArea>
#include <QImage>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include "EventLoopWait.h"
#include "fakes/RecordingUserMessages.h"
#include "shell/TestItem.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/model/DesignData.h"
#include "shell/ShellFlags.h"
#include "shell/gui/MainWin.h"

using txtest::WaitUntilHidden;

namespace {
const std::string kData = TX_SOURCE_DIR "/tests/shell";

class RecordingMainWin : public TMainWin {
 public:
  using TMainWin::TMainWin;
  std::vector<std::string> Report;
  int Reports = 0;
  void ShowReport(const std::string& caption, const std::vector<std::string>& lines) override {
    ++Reports;
    Report = lines;
    TMainWin::ShowReport(caption, lines);
  }
};

TEST(MainWinStartup, AProjectNamedOnTheCommandLineIsReadThroughTheQueueAndTheWindowCloses) {
  ResetShellFlags();
  RecordingUserMessages messages;
  const std::string file = kData + "/data/unknown_lines.txv";
  {
    TMainWinOptions options;
    options.Arguments << QString::fromStdString(file);
    options.AutoClose = true;
    RecordingMainWin win(options);
    // The window registers the program's item kinds when it is made; the test's own kind
    // takes the place of the beam before the project is read.
    RegisterTestItems();
    win.show();
    ASSERT_TRUE(WaitUntilHidden(win, 15000)) << "the window did not close";
    EXPECT_TRUE(FirstActivationDone);
    EXPECT_TRUE(ShuttingDown);
    EXPECT_FALSE(Busy()) << "a clean close leaves no line running";
    EXPECT_EQ(win.LoadChoice().Source, TStartupFileSource::sfCommandLine);
    EXPECT_EQ(win.PrjFileName(), file);
    EXPECT_FALSE(win.PrjNotSaved());
    ASSERT_EQ(win.Reports, 1);
    ASSERT_GE(win.Report.size(), 8u);
    EXPECT_EQ(win.Report[0], "Program: Torvex 7 " + VersionText);
    EXPECT_EQ(win.Report[2], "Project file: " + file);
    EXPECT_EQ(win.Report[4], "The following line(s) were skipped:");
    EXPECT_EQ(win.Report[6], "zz unknown line");
    EXPECT_EQ(win.Report[7], "qq");
    EXPECT_FALSE(messages.Contains("Processing error"));
  }
  ClearItemKinds();
  ResetShellFlags();
}
// The unattended run closes on the event that the project named at start-up has been read
// and shown, not on a clock: when StartupShown comes the sample's nine items are read and
// their windows stand in the item area, and the close it posts runs as soon as the events
// already posted are delivered, with no time let pass. The frame the platform shows at the
// event is the finished window, every item window painted in its place.
TEST(MainWinStartup, AnUnattendedRunClosesOnTheEventThatTheProjectWasReadAndShown) {
  ResetShellFlags();
  RecordingUserMessages messages;
  ClearItemKinds();
  const std::string file = TX_SOURCE_DIR "/data/Sample.txv";
  {
    TMainWinOptions options;
    options.Arguments << QString::fromStdString(file);
    options.AutoClose = true;
    TMainWin win(options);
    win.resize(1100, 760);
    int events = 0, items = -1, windowsShown = 0;
    bool visible = false;
    std::string fileRead;
    QImage shown, rendered;
    QEventLoop wait;
    QObject::connect(&win, &TMainWin::StartupShown, &wait, [&] {
      ++events;
      visible = win.isVisible();
      items = ItemList != nullptr ? ItemList->Count() : -1;
      fileRead = win.PrjFileName();
      for (QMdiSubWindow* sub : win.MdiArea()->subWindowList()) windowsShown += sub->isVisible() ? 1 : 0;
      // What the platform shows of the window, against the window rendered afresh.
      shown = win.screen()->grabWindow(win.winId()).toImage().convertToFormat(QImage::Format_RGB32);
      rendered = win.grab().toImage().convertToFormat(QImage::Format_RGB32);
      wait.quit();
    });
    // Only keeps a broken run from hanging: the loop ends on the event.
    QTimer::singleShot(60000, &wait, &QEventLoop::quit);
    win.show();
    wait.exec();
    ASSERT_EQ(events, 1) << "the event that the project was read never came";
    EXPECT_TRUE(win.StartupHasShown());
    EXPECT_TRUE(visible) << "the event comes while the window still shows";
    EXPECT_EQ(fileRead, file);
    EXPECT_EQ(items, 9);
    EXPECT_EQ(windowsShown, 9) << "eight sheets and the object page's window";
    ASSERT_FALSE(rendered.isNull());
    EXPECT_EQ(shown.size(), rendered.size());
    EXPECT_TRUE(shown == rendered) << "the frame on show at the event is the finished window";
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(win.isVisible()) << "the close follows the event, without waiting for a timer";
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(messages.Contains("Processing error"));
  }
  ClearItemKinds();
  ResetShellFlags();
}

TEST(MainWinStartup, DecliningTheDisclaimerClosesWithoutReadingOrAsking) {
  ResetShellFlags();
  RecordingUserMessages messages;
  const std::string file = kData + "/data/unknown_lines.txv";
  {
    TMainWinOptions options;
    options.Arguments << QString::fromStdString(file);
    options.AutoClose = true;
    options.DisclaimerAnswer = [] { return static_cast<int>(mrCancel); };
    RecordingMainWin win(options);
    win.show();
    ASSERT_TRUE(WaitUntilHidden(win, 15000)) << "the window did not close";
    EXPECT_TRUE(StartAbandoned);
    EXPECT_TRUE(ShuttingDown);
    EXPECT_EQ(win.PrjFileName(), "") << "no project is opened";
    EXPECT_EQ(win.Reports, 0);
    EXPECT_FALSE(messages.Contains("Do you want to save your changes?"));
    EXPECT_FALSE(messages.Contains("Reading"));
  }
  ResetShellFlags();
}
}  // namespace
