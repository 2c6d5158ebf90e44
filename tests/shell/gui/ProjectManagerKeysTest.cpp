// The project manager on its own, over a recording main window: the Ctrl+C and Ctrl+V keys
// of its list, the Expand button, the button panel's setting and the hint of a line wider
// than the panel.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PictureFolder.h"
#include "core/queue/LineQueue.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "platform/channel/MessageParams.h"
#include "shell/gui/ProjectManager.h"
#include "shell/settings/SettingsVars.h"

namespace {

// One recorded message: its id, its wParam, and whether it arrived while posted messages were
// being delivered; the defaulted equality lets whole vectors be compared in EXPECT_EQ.
struct TMsg {
  TMessageId msg;
  std::intptr_t wParam;
  bool posted;
  bool operator==(const TMsg&) const = default;
};

// A main window with a list of item lines and an item clipboard, recording every message.
class FakeMain : public txp::MessageDispatcher {
 public:
  // The fill handler gives each line the value of its place plus one, so "2. Floor beam" goes to
  // the list with the value 2.
  std::vector<std::string> Lines{"1. Roof beam", "2. Floor beam", "3. Lintel"};
  std::string Clipboard;
  std::vector<TMsg> Log;
  // True only while Actions delivers posted messages, so Received marks those messages posted and
  // direct sends stay unmarked.
  bool pumping = false;

  FakeMain() {
    SetHandler(wmFillPrjMgrList, [this](std::intptr_t, std::intptr_t l) {
      auto* list = txp::FromParam<txp::TMsgStringList>(l);
      for (std::size_t i = 0; i < Lines.size(); ++i) list->push_back({Lines[i], static_cast<std::intptr_t>(i + 1)});
      return txp::TMsgResult{0};
    });
    SetHandler(wmAskClipboardItem, [this](std::intptr_t, std::intptr_t) {
      PutMainText(Clipboard);
      return txp::TMsgResult{0};
    });
    // wParam is a zero-based index into Lines, and at() throws when it is out of range; a copy of
    // row 1 puts "2. Floor beam" on the clipboard.
    SetHandler(wmCopyItem, [this](std::intptr_t w, std::intptr_t) {
      Clipboard = Lines.at(static_cast<std::size_t>(w));
      return txp::TMsgResult{1};
    });
    SetHandler(wmPasteItem, [this](std::intptr_t, std::intptr_t) {
      // The new line is numbered by the count before the push. With three lines the copy becomes
      // "4. Copy of ...", and on an empty list it becomes "1. Copy of ...".
      Lines.push_back(std::to_string(Lines.size() + 1) + ". Copy of " + Clipboard);
      return txp::TMsgResult{1};
    });
    // Makes this object the main window that the manager's messages reach, so it has to exist
    // before the manager is built.
    SetMainWindow(this);
  }
  ~FakeMain() override {
    // Posted messages are thrown away before the main window is unset, so none of them is
    // delivered to this object after it is gone.
    txp::DiscardPostedMessages();
    SetMainWindow(nullptr);
  }
  // The messages that are neither fills nor questions, posted ones once delivered.
  std::vector<TMsg> Actions() {
    // Direct sends are already in Log, so in the returned order they come before any message
    // delivered by this pump.
    pumping = true;
    txp::PumpPostedMessages();
    pumping = false;
    std::vector<TMsg> out;
    // Fills and the questions about the clipboard and project fields are left out, so the tests
    // compare only commands.
    for (const TMsg& m : Log)
      if (m.msg != wmFillPrjMgrList && m.msg != wmAskClipboardItem && m.msg != wmAskPrjField &&
          m.msg != wmAskPrjFieldName)
        out.push_back(m);
    return out;
  }

 protected:
  // Every message is logged with its wParam; the lParam is not kept.
  void Received(TMessageId msg, txp::TMsgParam w, txp::TMsgParam) override { Log.push_back({msg, w, pumping}); }
};

// Sends a single key press with Ctrl held, synchronously and with no release, so the handler has
// run when this returns.
void PressCtrl(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
  QApplication::sendEvent(w, &press);
}

class ProjectManagerKeys : public ::testing::Test {
 protected:
  // The log is cleared after the window settles, so the fill and questions from start-up do not
  // count in any test.
  void SetUp() override {
    CreateQueue();
    QueueClear();
    m.resize(180, 420);
    m.show();
    txtest::Settle();
    main.Log.clear();
  }
  void TearDown() override { QueueClear(); }

  // Declared before the manager, so it is built first and is already the main window when the
  // manager fills its list; it is destroyed after the manager.
  FakeMain main;
  TProjectManager m;
};

TEST_F(ProjectManagerKeys, CtrlCCopiesTheSelectedItemShowsItAndAsksForTheManagerAgain) {
  ASSERT_EQ(m.List()->count(), 3);
  EXPECT_FALSE(m.PasteButton()->isEnabled());
  m.List()->setCurrentRow(1);
  main.Log.clear();
  PressCtrl(m.List(), Qt::Key_C);
  // The item's window is brought forward and the item copied; the manager is shown again
  // twice through the line queue.
  EXPECT_EQ(main.Actions(), (std::vector<TMsg>{{wmRestoreActiveChild, 0, false},
                                                {wmCopyItem, 1, false},
                                                {wmDisplayItemAt, 1, true}}));
  // Each of the two shows goes through the line queue as a "$?" line, and the queue ends empty
  // after the two pops.
  EXPECT_EQ(QueueCount(), 2u);
  EXPECT_EQ(QueuePop(), "$?");
  EXPECT_EQ(QueuePop(), "$?");
  EXPECT_EQ(m.SelIndex(), 1);
  EXPECT_TRUE(m.PasteButton()->isEnabled());
  EXPECT_EQ(m.PasteButton()->toolTip().toStdString(), "Adds a copy of '2. Floor beam' to list");
}

TEST_F(ProjectManagerKeys, CtrlVPastesAfterTheLastLineSelectsAndShowsIt) {
  main.Clipboard = "1. Roof beam";
  m.List()->setCurrentRow(0);
  main.Log.clear();
  PressCtrl(m.List(), Qt::Key_V);
  ASSERT_EQ(m.List()->count(), 4);
  EXPECT_EQ(m.SelIndex(), 3);
  EXPECT_EQ(m.List()->item(3)->text().toStdString(), "4. Copy of 1. Roof beam");
  EXPECT_EQ(main.Actions(), (std::vector<TMsg>{{wmPasteItem, 0, false},
                                                {wmRestoreActiveChild, 0, false},
                                                {wmDisplayItemAt, 3, true}}));
  // The last line cannot move down; it can move up.
  EXPECT_FALSE(m.MoveDownButton()->isEnabled());
  EXPECT_TRUE(m.MoveUpButton()->isEnabled());
}

TEST_F(ProjectManagerKeys, CtrlVOnAnEmptyListPastesAtTheStart) {
  main.Lines.clear();
  main.Clipboard = "1. Roof beam";
  // The manager refills from the now empty Lines, which leaves Copy disabled and no hint on the
  // list.
  m.HandleMessage(wmPrjMgrUpdate);
  ASSERT_EQ(m.List()->count(), 0);
  EXPECT_FALSE(m.CopyButton()->isEnabled());
  EXPECT_TRUE(m.List()->toolTip().isEmpty());
  main.Log.clear();
  PressCtrl(m.List(), Qt::Key_V);
  ASSERT_EQ(m.List()->count(), 1);
  EXPECT_EQ(m.SelIndex(), 0);
  EXPECT_EQ(main.Actions().front(), (TMsg{wmPasteItem, 0, false}));
}

TEST_F(ProjectManagerKeys, ExpandSwitchesTheExpandModeBothWays) {
  m.List()->setCurrentRow(2);
  // Setting 0 first means the later value of 2 can only come from the click storing the selected
  // row.
  m.NextSel = 0;
  main.Log.clear();
  m.ExpandButton()->click();
  EXPECT_TRUE(m.ExpandButtonDown());
  EXPECT_EQ(m.ExpandButton()->text().toStdString(), "~ Expand ~");
  EXPECT_TRUE(m.ExpandButton()->font().bold());
  EXPECT_TRUE(m.ExpandButton()->toolTip().isEmpty());
  EXPECT_EQ(m.NextSel, 2) << "the selected line is kept for the next refill";
  EXPECT_EQ(main.Actions(), (std::vector<TMsg>{{wmExpandMode, 1, true}}));

  main.Log.clear();
  m.ExpandButton()->click();
  EXPECT_FALSE(m.ExpandButtonDown());
  EXPECT_EQ(m.ExpandButton()->text().toStdString(), "Expand");
  EXPECT_FALSE(m.ExpandButton()->font().bold());
  EXPECT_EQ(m.ExpandButton()->toolTip().toStdString(), "Press to expand selected item window");
  // In leaving expand mode, the posted restore of the active child comes before the mode switches
  // to 0.
  EXPECT_EQ(main.Actions(), (std::vector<TMsg>{{wmRestoreActiveChild, 0, true}, {wmExpandMode, 0, true}}));
}

TEST_F(ProjectManagerKeys, TheButtonPanelStateIsKeptInItsSettingAtOnce) {
  // The panel is folded by a click on its caption; the setting follows without the manager
  // being closed, so a settings save at shut-down keeps it.
  auto* caption = m.findChild<QLabel*>();
  ASSERT_NE(caption, nullptr);
  // The panel may start folded or open, so the test checks only that the click reverses whatever
  // state it started in.
  const bool before = m.ShowButtons();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(caption, &press);
  EXPECT_EQ(m.ShowButtons(), !before);
  EXPECT_EQ(AppSettings.ShowPrjMgrButtons, !before);
  EXPECT_EQ(m.CutButton()->isVisible(), !before);
  // A manager made afterwards starts the same way.
  TProjectManager again;
  EXPECT_EQ(again.ShowButtons(), !before);
  // Leaves the shared setting on after the test, whichever state it started in.
  m.SetShowButtons(true);
  EXPECT_TRUE(AppSettings.ShowPrjMgrButtons);
}

TEST_F(ProjectManagerKeys, ALineWiderThanThePanelIsShownWholeNotShortened) {
  main.Lines = {"1. Steel beam: Ground floor rear extension opening over kitchen", "2. Lintel"};
  // A panel 140 wide is narrower than the first line's text, so that line cannot be shown whole.
  m.resize(140, 420);
  m.HandleMessage(wmPrjMgrUpdate);
  txtest::Settle();
  ASSERT_EQ(m.List()->count(), 2);
  EXPECT_EQ(m.List()->textElideMode(), Qt::ElideNone);
  const QPoint first = m.List()->visualItemRect(m.List()->item(0)).center();
  const QPoint second = m.List()->visualItemRect(m.List()->item(1)).center();
  EXPECT_EQ(m.LineHint(first).toStdString(), main.Lines[0]);
  EXPECT_EQ(m.LineHint(second).toStdString(), "Click item to select");
  // A point below both lines falls on no item and gets the general hint.
  EXPECT_EQ(m.LineHint(QPoint(5, 400)).toStdString(), "Click item to select");
  EXPECT_GT(m.List()->horizontalScrollBar()->maximum(), 0) << "the list scrolls sideways to the line's end";
  EXPECT_TRUE(m.grab().save(txtest::PictureFolder("shell-render") + "/project_manager_long_line.png"));
}

}  // namespace
