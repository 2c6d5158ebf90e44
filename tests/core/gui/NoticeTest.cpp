#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include "core/UserMessages.h"
#include "core/gui/NoticeWindow.h"
#include "core/gui/QtConvert.h"
#include "core/gui/QtUserMessages.h"
#include "core/text/NumberFormat.h"

namespace {

class NoticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NoticeDuration = 1000;
    NoticeColour = 0x00FFFF;
    NoticeColourTo = 0xF0FBFF;
    NoticeShowing = false;
    main_.setGeometry(50, 60, 800, 600);
    main_.show();
    SetUserMessages(&messages_);
  }
  void TearDown() override {
    SetUserMessages(nullptr);
    NoticeDuration = 1000;
    NoticeColour = 0x00FFFF;
    NoticeColourTo = 0xF0FBFF;
  }
  NoticeWindow* Notice() { return messages_.noticeWindow(); }

  QMainWindow main_;
  QtUserMessages messages_{[this] { return static_cast<QWidget*>(&main_); }};
};

TEST_F(NoticeTest, ShowsBothLinesTrimmedInTheContrastColour) {
  FlashNotice("  Saved  ", " project.txv ", 0);
  ASSERT_NE(Notice(), nullptr);
  EXPECT_TRUE(Notice()->isVisible());
  EXPECT_TRUE(NoticeShowing);
  EXPECT_EQ(Notice()->line1()->text(), "Saved");
  EXPECT_EQ(Notice()->line2()->text(), "project.txv");
  EXPECT_EQ(Notice()->timer()->interval(), 1000);
  EXPECT_TRUE(Notice()->timer()->isActive());
  EXPECT_EQ(Notice()->fromColour(), QColor(255, 255, 0));  // 0x00FFFF: red and green
  // The default colours average light, so the text is black; a dark pair gives white.
  EXPECT_EQ(Notice()->line1()->palette().color(QPalette::WindowText), QColor(Qt::black));
  NoticeColour = clNavy;
  NoticeColourTo = clBlack;
  FlashNotice("Dark", "", 0);
  EXPECT_EQ(Notice()->line1()->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST_F(NoticeTest, SizeFollowsTheTextHeight) {
  FlashNotice("First line", "A somewhat longer second line", 0);
  const int h = QFontMetrics(Notice()->font()).height();
  auto rounded = [](double v) { return static_cast<int>(DelphiRound(v)); };
  EXPECT_EQ(Notice()->height(), rounded(h * 10 / 3.0));
  EXPECT_EQ(Notice()->line1()->y(), rounded(h * 2 / 5.0));
  EXPECT_EQ(Notice()->line2()->y(), rounded(h * 8 / 5.0));
  EXPECT_EQ(Notice()->width(), Notice()->line2()->width() + 8);
  // Each line centred.
  EXPECT_LE(std::abs(Notice()->line1()->geometry().center().x() - Notice()->rect().center().x()), 1);
  // Centred on the main window.
  EXPECT_LE((Notice()->frameGeometry().center() - main_.frameGeometry().center()).manhattanLength(), 2);

  FlashNotice("Only one", "", 0);
  EXPECT_EQ(Notice()->height(), rounded(h * 6 / 3.0));
  EXPECT_FALSE(Notice()->line2()->isVisible());
}

TEST_F(NoticeTest, SecondNoticeReusesTheWindowAndRestartsTheTime) {
  FlashNotice("One", "", 3000);
  NoticeWindow* first = Notice();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->timer()->interval(), 3000);
  FlashNotice("Two", "second", 0);
  EXPECT_EQ(Notice(), first);
  EXPECT_EQ(Notice()->line1()->text(), "Two");
  EXPECT_EQ(Notice()->timer()->interval(), 1000);
  EXPECT_GT(Notice()->timer()->remainingTime(), 900);
  EXPECT_EQ(main_.findChildren<NoticeWindow*>().size(), 1);
}

TEST_F(NoticeTest, DurationZeroShowsNothing) {
  NoticeDuration = 0;
  FlashNotice("Never", "", 0);
  FlashNotice("Nor this", "", 500);
  EXPECT_EQ(Notice(), nullptr);
  EXPECT_FALSE(NoticeShowing);
  EXPECT_FALSE(KillNotices());
}

TEST_F(NoticeTest, DurationAboveFiveSecondsIsFiveSeconds) {
  NoticeDuration = 9000;
  FlashNotice("Capped", "", 0);
  EXPECT_EQ(NoticeDuration, 5000);
  ASSERT_NE(Notice(), nullptr);
  EXPECT_EQ(Notice()->timer()->interval(), 5000);
}

// Driven by the notice's own timer and its closed signal, not by the wall clock: the
// notice stays up until its timer fires, WaitNotices returns only once it has closed, and
// KillNotices sets the timer to fire at the next tick.
TEST_F(NoticeTest, TimerCloses_KillClosesAtOnce_WaitHolds) {
  FlashNotice("Short", "", 30);
  ASSERT_NE(Notice(), nullptr);
  int closings = 0;
  QObject::connect(Notice(), &NoticeWindow::closed, [&] { ++closings; });
  EXPECT_TRUE(Notice()->isVisible());  // no event loop has run: only the timer closes it
  EXPECT_TRUE(Notice()->timer()->isActive());
  EXPECT_EQ(closings, 0);
  WaitNotices();
  EXPECT_EQ(closings, 1) << "WaitNotices returned before the notice closed";
  EXPECT_FALSE(Notice()->isVisible());
  EXPECT_FALSE(NoticeShowing);

  FlashNotice("Long", "", 5000);
  EXPECT_EQ(Notice()->timer()->interval(), 5000);
  EXPECT_TRUE(KillNotices());
  EXPECT_FALSE(NoticeShowing);
  // Closing at once: the timer now fires at the next tick instead of after five seconds.
  EXPECT_TRUE(Notice()->timer()->isActive());
  EXPECT_LE(Notice()->timer()->interval(), 1);
  WaitNotices();
  EXPECT_EQ(closings, 2);
  EXPECT_FALSE(Notice()->isVisible());
  EXPECT_FALSE(KillNotices());
}

TEST_F(NoticeTest, MessageDialogClosesTheNoticeFirst) {
  FlashNotice("Showing", "", 5000);
  bool noticeVisibleDuringDialog = true;
  QTimer::singleShot(50, [&] {
    noticeVisibleDuringDialog = Notice()->isVisible();
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  InfoDlg("Done");
  EXPECT_FALSE(noticeVisibleDuringDialog);
}

TEST_F(NoticeTest, NoOwnerNoNotice) {
  messages_.ShowNoticeOver(nullptr, "x", "", 0);
  EXPECT_EQ(Notice(), nullptr);
}

}  // namespace
