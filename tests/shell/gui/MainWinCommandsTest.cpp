// The main window's Window, Configuration, Miscellaneous and Help menus run as a user runs
// them on a project with a beam; the status bar's load-entry panel; Tile All's grid on an
// injected clock and its way out after an error. Pictures go to the build folder's
// shell-render folder.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "../TestItem.h"
#include "EventLoopWait.h"
#include "PreparedSettings.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/queue/LineQueue.h"
#include "fakes/RecordingUserMessages.h"
#include "sheets/gui/Viewer.h"
#include "shell/ShellFlags.h"
#include "shell/gui/MainWin.h"

using txtest::SpinUntil;

namespace {

QString RenderFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("shell-render");
  return dir.filePath("shell-render");
}

bool Idle() { return CmdQueue != nullptr && QueueSkipBlanks() == 0 && !Busy(); }

TMainWinOptions UserRun() {
  TMainWinOptions options;
  options.DisclaimerAnswer = [] { return static_cast<int>(mrOk); };
  options.SaveDialogAnswer = [](const std::string&, const std::string&) { return std::string(); };
  return options;
}

int LoadsWindows() {
  int n = 0;
  for (TViewer* v : TViewer::All())
    if (v->Content() == vcLoads) ++n;
  return n;
}

// An item whose display fails, standing in for any error in the middle of Tile All.
class TFailingItem : public TTestItem {
 public:
  using TTestItem::TTestItem;
  void Disp(bool) override { throw std::runtime_error("display failed"); }
};

// Closes every modal dialog the commands open, as a user pressing Cancel would.
class ModalCloser {
 public:
  ModalCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    timer_.start(20);
  }

 private:
  QTimer timer_;
};

class MainWinCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetShellFlags();
    ClearItemKinds();
  }
  void TearDown() override {
    ClearItemKinds();
    ResetShellFlags();
  }
  RecordingUserMessages messages;
};

}  // namespace

TEST_F(MainWinCommands, EveryLineOfTheWindowConfigurationMiscellaneousAndHelpMenusRuns) {
  PreparedSettings settings;
  TMainWin win(UserRun());
  win.resize(1100, 750);
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
  win.Action("acAddLoadOnlyBeam")->trigger();
  ASSERT_TRUE(SpinUntil([] { return Idle() && LoadsWindows() == 1; }));

  // The status bar shows the project's load-entry mode.
  win.ShowLoadEntry(leTotal);
  EXPECT_EQ(win.StatusPanel(1)->text(), QStringLiteral(" Tot"));
  win.ShowLoadEntry(leDeadLive);
  EXPECT_EQ(win.StatusPanel(1)->text(), QStringLiteral(" D+L"));
  EXPECT_TRUE(win.grab().save(RenderFolder() + "/main_window_menus.png"));

  ModalCloser closer;
  int run = 0;
  for (const char* menuName : {"&Window", "&Configuration", "&Miscellaneous", "&Help"}) {
    QMenu* menu = nullptr;
    for (QAction* a : win.menuBar()->actions())
      if (a->text() == QString::fromLatin1(menuName)) menu = a->menu();
    ASSERT_NE(menu, nullptr) << menuName;
    for (QAction* line : menu->actions()) {
      if (line->isSeparator() || line->menu() != nullptr) continue;
      SCOPED_TRACE(line->text().toStdString());
      // Each line starts from the beam's window on display.
      if (LoadsWindows() == 0) {
        ItemList->ItemAt(0)->Disp(true);
        ASSERT_TRUE(SpinUntil([] { return Idle() && LoadsWindows() == 1; }));
      }
      line->trigger();
      ASSERT_TRUE(SpinUntil(Idle));
      ++run;
    }
  }
  EXPECT_GT(run, 20);
  // The only warnings are those of the help and readme pages, missing in the test folder.
  for (const auto& box : messages.TaskBoxes()) {
    const std::string text = box.instruction + " " + box.content;
    EXPECT_TRUE(text.find("Help file not found") != std::string::npos ||
                text.find("README file not found") != std::string::npos)
        << text;
  }
  EXPECT_TRUE(win.grab().save(RenderFolder() + "/main_window_after_menus.png"));
  win.close();
}

// Two beams tiled on the injected clock: one column of two rows; a quick second Tile All
// lays them out in one row of two columns.
TEST_F(MainWinCommands, TileAllLaysOutTheItemsAndAQuickRepeatTurnsColumnIntoRow) {
  PreparedSettings settings;
  TMainWin win(UserRun());
  std::int64_t now = 5'000'000;
  win.SetClock([&now] { return now; });
  win.resize(1100, 750);
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
  win.Action("acAddLoadOnlyBeam")->trigger();
  ASSERT_TRUE(SpinUntil([] { return Idle() && LoadsWindows() == 1; }));
  win.Action("acAddLoadOnlyBeam")->trigger();
  ASSERT_TRUE(SpinUntil([] { return Idle() && LoadsWindows() == 2 && ItemList->Count() == 2; }));

  const auto geometries = [] {
    std::vector<QRect> r;
    for (TViewer* v : TViewer::All())
      if (v->Content() == vcLoads) r.push_back(v->Frame()->geometry());
    return r;
  };
  now += 5000;  // long after the additions
  win.Action("acTileAll")->trigger();
  ASSERT_TRUE(SpinUntil(Idle));
  std::vector<QRect> g = geometries();
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].left(), g[1].left());  // one column
  EXPECT_NE(g[0].top(), g[1].top());
  EXPECT_FALSE(Busy());
  EXPECT_TRUE(win.Action("acTileAll")->isEnabled());
  EXPECT_EQ(win.MdiArea()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  // Within ten seconds the hint names the same page again (two items fit on one page).
  win.TimerTick();
  EXPECT_EQ(win.Action("acTileAll")->toolTip(), QStringLiteral("Tile windows for items 1-2"));

  now += 100;
  win.Action("acTileAll")->trigger();
  ASSERT_TRUE(SpinUntil(Idle));
  g = geometries();
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].top(), g[1].top());  // one row
  EXPECT_NE(g[0].left(), g[1].left());
  EXPECT_TRUE(win.grab().save(RenderFolder() + "/main_window_tile_all.png"));
  win.close();
}

// An error in the middle of Tile All is reported with its step, and Busy, the scroll bars
// and the button are back: queued lines run again.
TEST_F(MainWinCommands, AnErrorInTileAllLeavesTheWindowWorking) {
  PreparedSettings settings;
  TMainWin win(UserRun());
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
  ItemList->Add(std::make_unique<TFailingItem>(LoadsOnly, 1, 100, woLoads));
  win.ActiveFormChanged();
  ASSERT_TRUE(win.Action("acTileAll")->isEnabled());
  win.Action("acTileAll")->trigger();
  ASSERT_FALSE(messages.TaskBoxes().empty());
  EXPECT_EQ(messages.TaskBoxes().back().instruction, "Error");
  EXPECT_NE(messages.TaskBoxes().back().content.find("Tile window error 10"), std::string::npos);
  EXPECT_FALSE(Busy());
  EXPECT_TRUE(win.Action("acTileAll")->isEnabled());
  EXPECT_EQ(win.MdiArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  EXPECT_EQ(win.MdiArea()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  // The dispatcher still takes lines from the queue.
  QueueAdd("");
  QueueAdd("$g");
  EXPECT_TRUE(SpinUntil([] { return CmdQueue->empty(); }));
  ItemList->AtFree(0);
  win.close();
}

