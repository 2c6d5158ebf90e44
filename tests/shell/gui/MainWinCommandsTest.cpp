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
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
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
#include "core/model/DesignData.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "fakes/RecordingUserMessages.h"
#include "sheets/gui/Viewer.h"
#include "shell/MainWindowOps.h"
#include "shell/ShellFlags.h"
#include "shell/Themes.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/ProjectDetailsDlg.h"
#include "shell/gui/ProjectManager.h"
#include "shell/settings/SettingsVars.h"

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
  // A desktop that opens what it is given (the file manager's folder among them).
  SetShellOpenHook([](const std::string&) { return 33; });
  TMainWin win(UserRun());
  win.resize(1100, 750);
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
  win.Action("acAddLoadOnlyBeam")->trigger();
  ASSERT_TRUE(SpinUntil([] { return Idle() && LoadsWindows() == 1; }));

  EXPECT_TRUE(win.grab().save(RenderFolder() + "/main_window_menus.png"));

  ModalCloser closer;
  int run = 0;
  for (const char* menuName : {"&Window", "Co&nfiguration", "&Miscellaneous", "&Help"}) {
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
  // The help and readme pages ship beside the program: no line warns.
  for (const auto& box : messages.TaskBoxes()) ADD_FAILURE() << box.instruction << " " << box.content;
  // Information left its report window, with the program's name at its head.
  TViewer* info = nullptr;
  for (TViewer* v : TViewer::All())
    if (v->Tag() == 22) info = v;
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Frame()->windowTitle(), QStringLiteral("Program information"));
  ASSERT_FALSE(info->TextLines().empty());
  EXPECT_EQ(info->TextLines().front(), "<h>Torvex 7 program information");
  EXPECT_EQ(info->TextLines().back(), "");
  EXPECT_TRUE(win.grab().save(RenderFolder() + "/main_window_after_menus.png"));
  win.close();
  SetShellOpenHook(nullptr);
}

// The load-entry panel shows the project's mode and follows a change made in the project
// details at once: " Tot" for total loads, " D+L" for separate dead and live loads.
TEST_F(MainWinCommands, StatusBarShowsTheProjectsLoadEntryMode) {
  PreparedSettings settings;
  TMainWinOptions options = UserRun();
  TLoadEntry wanted = leDeadLive;
  options.PrjDetailsAnswer = [&wanted](TPrjDetailsDlg& dlg) {
    for (QRadioButton* b : dlg.findChildren<QRadioButton*>())
      if (b->text().startsWith(wanted == leDeadLive ? QStringLiteral("Separate dead") : QStringLiteral("Total")))
        b->setChecked(true);
    return static_cast<int>(QDialog::Accepted);
  };
  TMainWin win(options);
  win.resize(1100, 750);
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
  win.Action("acAddLoadOnlyBeam")->trigger();
  ASSERT_TRUE(SpinUntil([] { return Idle() && LoadsWindows() == 1; }));
  EXPECT_EQ(win.StatusPanel(1)->text(),
            ProjectInfo.LoadEntry == leDeadLive ? QStringLiteral(" D+L") : QStringLiteral(" Tot"));

  for (TLoadEntry mode : {leDeadLive, leTotal, leDeadLive}) {
    wanted = mode;
    messages.QueueAnswers({mrYes, mrYes});  // convert the beam's loads
    win.Action("acPrjInfo")->trigger();
    ASSERT_TRUE(SpinUntil(Idle));
    EXPECT_EQ(ProjectInfo.LoadEntry, mode);
    EXPECT_EQ(win.StatusPanel(1)->text(), mode == leDeadLive ? QStringLiteral(" D+L") : QStringLiteral(" Tot"));
    messages.Clear();
  }
  EXPECT_TRUE(win.statusBar()->grab().save(RenderFolder() + "/status_bar_dead_live.png"));
  win.close();
}

// The theme drop-down on the toolbar offers the twenty themes under their own captions;
// picking one applies that theme.
TEST_F(MainWinCommands, ThemeDropDownAppliesTheThemePicked) {
  PreparedSettings settings;
  TMainWin win(UserRun());
  win.resize(1100, 750);
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
  auto* button = win.findChild<QToolButton*>(QStringLiteral("ThemeButton"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("RGB"));
  EXPECT_EQ(button->toolTip(), QStringLiteral("Change theme colours"));
  ASSERT_NE(button->menu(), nullptr);
  const QList<QAction*> lines = button->menu()->actions();
  ASSERT_EQ(lines.size(), ThemeCount);
  // Each line as the user reads it, without its access key's mark.
  EXPECT_EQ(QString(lines[10]->text()).remove(QLatin1Char('&')), QStringLiteral("Metro Blue"));
  EXPECT_EQ(QString(lines[15]->text()).remove(QLatin1Char('&')), QStringLiteral("Slate Grey"));
  EXPECT_EQ(QString(lines[16]->text()).remove(QLatin1Char('&')), QStringLiteral("Smoky Quartz"));
  EXPECT_EQ(QString(lines[19]->text()).remove(QLatin1Char('&')), QStringLiteral("Windows Grey"));
  lines[10]->trigger();
  ASSERT_TRUE(SpinUntil(Idle));
  EXPECT_EQ(win.CurrentTheme(), 10);
  EXPECT_TRUE(lines[10]->isChecked());
  EXPECT_FALSE(lines[12]->isChecked());
  EXPECT_EQ(AppSettings.Theme, ThemeCaption(10));
  EXPECT_TRUE(win.grab().save(RenderFolder() + "/main_window_theme_metro_blue.png"));
  win.close();
}

// In expand mode (the project manager's expand button down) Show Loads, run from the
// beam's BM/SF diagram, brings the beam's loads sheet back filling the item area; Tile All
// ends expand mode and releases the button.
TEST_F(MainWinCommands, ShowLoadsInExpandModeFillsTheItemArea) {
  PreparedSettings settings;
  TMainWin win(UserRun());
  win.resize(1100, 750);
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
  win.Action("acAddLoadOnlyBeam")->trigger();
  ASSERT_TRUE(SpinUntil([] { return Idle() && LoadsWindows() == 1; }));
  TViewer* sheet = nullptr;
  for (TViewer* v : TViewer::All())
    if (v->Content() == vcLoads) sheet = v;
  ASSERT_NE(sheet, nullptr);
  const QSize area = win.MdiArea()->viewport()->size();
  const QRect small(10, 10, area.width() / 3, area.height() / 3);
  sheet->Frame()->setGeometry(small);
  win.Action("acBMSFDiag")->trigger();
  ASSERT_TRUE(SpinUntil([&win] { return Idle() && win.ActiveContent() == vcBMSFDiagram; }));
  SendToMain(wmExpandMode, 1);
  ASSERT_TRUE(MainWindowOps().ExpandMode());
  EXPECT_EQ(sheet->Frame()->geometry(), small) << "a diagram on top: the sheet stays as it was";

  ASSERT_TRUE(win.Action("acShowLoads")->isEnabled());
  win.Action("acShowLoads")->trigger();
  ASSERT_TRUE(SpinUntil(Idle));
  EXPECT_EQ(win.MdiArea()->activeSubWindow(), sheet->Frame());
  EXPECT_EQ(sheet->Frame()->geometry(), QRect(QPoint(0, 0), area));
  EXPECT_TRUE(win.grab().save(RenderFolder() + "/main_window_expand_mode.png"));

  win.Action("acTileAll")->trigger();
  ASSERT_TRUE(SpinUntil(Idle));
  EXPECT_FALSE(MainWindowOps().ExpandMode());
  if (TProjectManager* manager = win.PrjManagerIfAny()) {
    EXPECT_FALSE(manager->ExpandButtonDown());
  }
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

