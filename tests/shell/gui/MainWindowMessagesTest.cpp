// The main window's messages in a running main window on the offscreen platform, over the
// sample project (item 2 brings forward item 1's reactions, item 3 item 2's): moving an item
// below its user is refused, an applied item leaves the line dispatcher free, Next walks
// the windows in window-number order, windows are found, copied and closed by number.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EventLoopWait.h"
#include "PreparedSettings.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/queue/LineQueue.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageParams.h"
#include "sheets/gui/Viewer.h"
#include "shell/ShellFlags.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/MdiViewHost.h"

using txtest::Spin;
using txtest::WaitUntilHidden;

namespace {

bool WaitFor(const std::function<bool()>& done, int ms) {
  for (int waited = 0; !done() && waited < ms; waited += 20) Spin(20);
  return done();
}

int ActiveTag(const TMainWin& win) {
  QMdiSubWindow* sub = win.MdiArea()->activeSubWindow();
  return sub != nullptr ? MdiViewHost::TagOf(sub) : 0;
}

QString RenderFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("shell-render");
  return dir.filePath("shell-render");
}

TEST(MainWindowMessages, TheSampleProjectAnswersThroughTheRunningMainWindow) {
  ResetShellFlags();
  ClearItemKinds();
  RecordingUserMessages messages;
  const std::string file = TX_SOURCE_DIR "/tests/shell/data/Sample.txv";
  {
    PreparedSettings settings;
    TMainWinOptions options;
    options.Arguments << QString::fromStdString(file);
    options.DisclaimerAnswer = [] { return static_cast<int>(mrOk); };
    TMainWin win(options);
    win.resize(1000, 700);
    win.show();
    ASSERT_TRUE(WaitFor(
        [&] {
          return win.PrjFileName() == file && QueueSkipBlanks() == 0 && !Busy() && ItemList != nullptr &&
                 ItemList->Count() == 3 && TViewer::FindWithTag(130) != nullptr;
        },
        20000));
    messages.Clear();

    // Item 3 brings forward item 2's reaction: item 2 cannot go below it.
    EXPECT_EQ(SendToMain(wmMoveItemDown, 1), 0);
    ASSERT_EQ(messages.TaskBoxes().size(), 1u);
    EXPECT_EQ(messages.TaskBoxes()[0].content, "Item 2's data is used by item 3 so it cannot be moved below it");
    EXPECT_FALSE(win.PrjNotSaved());

    // The beams standing before item 3, with their numbers.
    txp::TMsgStringList before;
    SendToMain(wmFillBeamsBefore, 3, txp::ToParam(&before));
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(before[0].Object, 1);
    EXPECT_EQ(before[1].Object, 2);

    // An editor applying item 1: its users are worked out again and Busy is clear after.
    EXPECT_EQ(SendToMain(wmItemApplied, 1, 0), 0);
    EXPECT_FALSE(Busy());
    EXPECT_EQ(SendToMain(wmItemApplied, 9, 0), 1);

    // Next and Previous in window-number order, a negative number finding its window.
    ASSERT_NE(SendToMain(wmShowWindowWithTag, 0, -110), 0);
    EXPECT_EQ(ActiveTag(win), 110);
    SendToMain(wmNextWindow, 1, 110);
    EXPECT_EQ(ActiveTag(win), 120);
    SendToMain(wmNextWindow, 0, 110);
    EXPECT_EQ(std::abs(ActiveTag(win)), 130) << "previous from the first wraps to the last";
    EXPECT_EQ(SendToMain(wmActiveWindowTag), ActiveTag(win));

    // Copying the active sheet's text.
    QApplication::clipboard()->clear();
    SendToMain(wmCopyViewerText);
    EXPECT_TRUE(messages.Contains("Text copied to clipboard"));

    // Displaying the first item by its place in the list brings its window forward.
    SendToMain(wmDisplayItemAt, 0, 0);
    Spin(50);
    EXPECT_EQ(ActiveTag(win), 110);
    EXPECT_FALSE(Busy());
    EXPECT_TRUE(win.grab().save(RenderFolder() + "/main_window_messages.png"));

    // Closing item 3's window by its number.
    EXPECT_EQ(SendToMain(wmCloseWindowsWithTag, 0, -130), -1);
    EXPECT_TRUE(WaitFor([] { return TViewer::FindWithTag(130) == nullptr; }, 5000));
    EXPECT_EQ(SendToMain(wmShowWindowWithTag, 0, 130), 0);

    messages.QueueAnswer(mrNo);
    win.close();
    EXPECT_TRUE(WaitUntilHidden(win, 5000));
  }
  ClearItemKinds();
  ResetShellFlags();
}

}  // namespace
