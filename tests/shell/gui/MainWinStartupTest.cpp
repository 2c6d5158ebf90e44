// The program's start and end on the offscreen platform: the main window is created, reads
// a project named on the command line through the line queue and the dispatcher, shows the
// unrecognised lines, and closes cleanly; the frame it shows once the sample has started stays
// as it was.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMdiArea>
#include <QImage>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <functional>
#include <type_traits>
#include <gtest/gtest.h>

#include "EventLoopWait.h"
#include "PictureFolder.h"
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
// Starts the program's main window (a TWin) on the sample project, unattended, and calls
// atEvent when StartupShown comes; the loop ends there (or, in a broken run, after a minute).
// The number of times the event came is returned.
template <class TWin = TMainWin>
int RunSampleToStartupShown(const std::function<void(std::type_identity_t<TWin>&)>& atEvent) {
  const std::string file = TX_SOURCE_DIR "/data/Sample.txv";
  TMainWinOptions options;
  options.Arguments << QString::fromStdString(file);
  options.AutoClose = true;
  TWin win(options);
  win.resize(1100, 760);
  int events = 0;
  QEventLoop wait;
  QObject::connect(&win, &TMainWin::StartupShown, &wait, [&] {
    ++events;
    atEvent(win);
    wait.quit();
  });
  // Only keeps a broken run from hanging: the loop ends on the event.
  QTimer::singleShot(60000, &wait, &QEventLoop::quit);
  win.show();
  wait.exec();
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(win.isVisible()) << "the close follows the event, without waiting for a timer";
  return events;
}

// What the platform shows of the window.
QImage ShownFrame(TMainWin& win) {
  return win.screen()->grabWindow(win.winId()).toImage().convertToFormat(QImage::Format_RGB32);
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
    int items = -1, windowsShown = 0;
    bool visible = false, hasShown = false;
    std::string fileRead;
    QImage shown, rendered;
    const int events = RunSampleToStartupShown([&](TMainWin& win) {
      visible = win.isVisible();
      hasShown = win.StartupHasShown();
      items = ItemList != nullptr ? ItemList->Count() : -1;
      fileRead = win.PrjFileName();
      for (QMdiSubWindow* sub : win.MdiArea()->subWindowList()) windowsShown += sub->isVisible() ? 1 : 0;
      // What the platform shows of the window, against the window rendered afresh.
      shown = ShownFrame(win);
      rendered = win.grab().toImage().convertToFormat(QImage::Format_RGB32);
    });
    ASSERT_EQ(events, 1) << "the event that the project was read never came";
    EXPECT_TRUE(hasShown);
    EXPECT_TRUE(visible) << "the event comes while the window still shows";
    EXPECT_EQ(fileRead, file);
    EXPECT_EQ(items, 9);
    EXPECT_EQ(windowsShown, 9) << "eight sheets and the object page's window";
    ASSERT_FALSE(rendered.isNull());
    EXPECT_EQ(shown.size(), rendered.size());
    EXPECT_TRUE(shown == rendered) << "the frame on show at the event is the finished window";
    EXPECT_FALSE(messages.Contains("Processing error"));
  }
  ClearItemKinds();
  ResetShellFlags();
}

// The frame shown once the sample has started stays pixel for pixel the frame kept in
// tests/shell/data/sample_start_frame.png, which the program rendered before its start-up
// was made cheaper (the item windows' frames are set up untitled, with fewer title and
// layout passes). The status bar is left out: it shows today's date and the time.
// TX_WRITE_START_FRAME=1 writes the reference instead (only on purpose, when the look of
// the start frame is meant to change).
TEST(MainWinStartup, TheSampleStartsToTheSameFrameAsBefore) {
  const QString reference = QStringLiteral(TX_SOURCE_DIR "/tests/shell/data/sample_start_frame.png");
  ResetShellFlags();
  RecordingUserMessages messages;
  ClearItemKinds();
  QImage frame;
  const int events = RunSampleToStartupShown([&](TMainWin& win) {
    const QImage whole = ShownFrame(win);
    frame = whole.copy(0, 0, whole.width(), win.statusBar()->isVisible() ? win.statusBar()->geometry().top() : whole.height());
  });
  ClearItemKinds();
  ResetShellFlags();
  ASSERT_EQ(events, 1) << "the start-up was never shown";
  frame.save(txtest::PictureFolder(QStringLiteral("e2e_pictures")) + "/sample_start_frame.png");
  if (qEnvironmentVariableIntValue("TX_WRITE_START_FRAME") != 0) {
    ASSERT_TRUE(frame.save(reference));
    GTEST_SKIP() << "reference written";
  }
  const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(expected.isNull()) << reference.toStdString();
  ASSERT_EQ(frame.size(), expected.size());
  int differing = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) differing += frame.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
  EXPECT_EQ(differing, 0) << "pixels that differ from the reference frame (this run's frame is in "
                             "e2e_pictures/sample_start_frame.png)";
  EXPECT_FALSE(messages.Contains("Processing error"));
}

// What the program showed as it asked whether to exit: how often it asked, and the item
// windows that were active and in front at the question.
struct TExitQuestion {
  int Asked = 0;
  const QMdiSubWindow* Active = nullptr;
  const QMdiSubWindow* InFront = nullptr;
};

// Asks the exit question as the program closes (answered Yes) and notes what stood then.
class ExitAskingMainWin : public TMainWin {
 public:
  using TMainWin::TMainWin;
  TExitQuestion* Seen = nullptr;
  bool ExitPrompt() const override { return true; }
  int AskExit(const std::string&, bool&) override {
    if (Seen != nullptr) {
      ++Seen->Asked;
      Seen->Active = MdiArea()->activeSubWindow();
      const auto stack = MdiArea()->subWindowList(QMdiArea::StackingOrder);
      Seen->InFront = stack.isEmpty() ? nullptr : stack.last();
    }
    return mrYes;
  }
};

// Closing gives the focus to the item window in front, where it stands: the window the user
// was working in stays active and in front while the program asks whether to exit, and the
// first window made is not brought over it.
TEST(MainWinStartup, ClosingLeavesTheWindowInFrontActiveAndInFront) {
  ResetShellFlags();
  RecordingUserMessages messages;
  ClearItemKinds();
  TExitQuestion seen;
  const QMdiSubWindow* chosen = nullptr;
  const QMdiSubWindow* firstMade = nullptr;
  const int events = RunSampleToStartupShown<ExitAskingMainWin>([&](ExitAskingMainWin& win) {
    win.Seen = &seen;
    const auto made = win.MdiArea()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_GE(made.size(), 3);
    firstMade = made.first();
    // A window in the middle of the grid, neither the first made nor the active one.
    QMdiSubWindow* sub = made[2] != win.MdiArea()->activeSubWindow() ? made[2] : made[1];
    win.MdiArea()->setActiveSubWindow(sub);
    chosen = sub;
  });
  ClearItemKinds();
  ResetShellFlags();
  ASSERT_EQ(events, 1);
  ASSERT_EQ(seen.Asked, 1) << "the exit question is asked once";
  ASSERT_NE(chosen, firstMade);
  EXPECT_EQ(seen.Active, chosen);
  EXPECT_EQ(seen.InFront, chosen);
  EXPECT_FALSE(messages.Contains("Processing error"));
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
