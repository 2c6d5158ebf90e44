// The life of the main window: creation, first showing, activation, the close query,
// closing and destruction.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <exception>

#include "core/UserMessages.h"
#include "platform/channel/MainChannel.h"
#include "core/dates/DateTexts.h"
#include "core/files/FileNames.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/QtConvert.h"
#include "core/items/ItemList.h"
#include "core/items/ItemListHooks.h"
#include "core/model/DesignData.h"
#include "core/queue/LineQueue.h"
#include "core/settings/FamilyIni.h"
#include "shell/CloseQuery.h"
#include "shell/ProjectNames.h"
#include "shell/ProjectOptions.h"
#include "shell/SharedStateHooks.h"
#include "shell/StdNotesStartup.h"
#include "shell/Themes.h"
#include "core/fonts/StandardFonts.h"
#include "core/files/Folders.h"
#include "shell/ShellFlags.h"
#include "shell/gui/IdlePump.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/ToolbarFitting.h"
#include "shell/gui/SharedStateSetup.h"
#include "shell/gui/SplashScreen.h"
#include "shell/settings/WindowUnits.h"
#include "shell/InitialsFilter.h"
#include "shell/gui/StartupDialogs.h"
#include "shell/settings/ConfigReadSave.h"
#include "shell/settings/History.h"
#include "core/settings/SettingsClients.h"
#include "shell/settings/SettingsVars.h"
#include "sheets/pages/TextPageFiles.h"
#include "steel/SteelFileReader.h"
#include "timber/TimberList.h"

namespace {
// Runs fn; a failure is shown in the warning message dialog as prefix + its message.
template <class F>
void Group(const char* prefix, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    WarningDlg(std::string(prefix) + e.what());
  } catch (...) {
    WarningDlg(std::string(prefix) + "unknown error");
  }
}

bool FileExists(const std::string& name) { return !name.empty() && QFileInfo(Q(name)).isFile(); }

constexpr const char* kMainWindowSettingsClient = "main window";
}  // namespace

void TMainWin::FormCreate() {
  Group("Create error 1: ", [&] {
    setFont(GetDialogFont());
    InitIniFileNames();
    StartAbandoned = false;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect work = screen->availableGeometry();
      ScreenInfo.Width = screen->geometry().width();
      ScreenInfo.Height = screen->geometry().height();
      ScreenInfo.WorkArea = TRect{work.left(), work.top(), work.right() + 1, work.bottom() + 1};
      // The settings keep window places in the screen's pixels (shell/settings/WindowUnits.h).
      SetWindowPixelRatio(screen->devicePixelRatio());
    }
    InstallProgramModel();
    InstallProgramWindows([] { return static_cast<QWidget*>(MainWin()); }, options_.AutoClose);
    // A scripted run answers no text page file dialog: nothing modal waits for a user.
    if (options_.SaveDialogAnswer) TextPageFileDialogs() = TTextPageFileDialogs{};
    RegisterStartupSharedState();
    TSettingsHost settingsHost;
    settingsHost.ItemListEmpty = [] { return ItemList == nullptr || ItemList->Count() == 0; };
    settingsHost.StartAbandoned = [] { return StartAbandoned; };
    settingsHost.PrjMgrExists = [] { return true; };
    SetSettingsHost(std::move(settingsHost));
    // The window's place, its maximised state and the project manager's width, as the user
    // left them, are what the settings save.
    RegisterSettingsClient({kMainWindowSettingsClient, [this] { CollectWindowSettings(); }, nullptr});
  });
  CreateSharedState("Create error 1: ");
  Group("Create error 1: ", [&] {
    pnPrjMgr_->setProperty("dockSite", true);
    dispatcher_.BadCmdList.clear();
    dispatcher_.ShowInvalidCodes = true;
  });
  ProjectInfo.LoadEntry = leDeadLive;
  Group("Create error 2: ", [&] {
    SetPrjNotSaved(true);
    SetPrjNotSaved(false);
    ShuttingDown = false;
    SetPrjFileName("*");
    SetPrjFileName("");
  });
  ConfigRead();
  Group("Create error 3: ", [&] {
    SetTheme(ThemeIndex(AppSettings.Theme));
    RebuildDocsMenu();
  });
  ResetSteelDefaults();
  if (ItemListHooks().SetDefaultStanchGrade) ItemListHooks().SetDefaultStanchGrade();
  {
    // The stored rectangle is also the one a maximised window returns to.
    const TRect& r = AppSettings.MainRect;
    setGeometry(r.Left, r.Top, std::max(400, r.Right - r.Left), std::max(300, r.Bottom - r.Top));
  }
  Group("Create error 3: ", [&] {
    SetToolbarCaptions(AppSettings.ToolbarCaptions);
    toolbarFont_ = SheetFonts[6];
    toolbar_->setFont(ToQFont(toolbarFont_));
    resizeDocks({pnPrjMgr_}, {std::max(3, AppSettings.PrjMgrDockWidth)}, Qt::Horizontal);
  });
}

void TMainWin::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  FormShow();
  // The first activation follows the first showing also where the platform gives no
  // activation (an offscreen or unattended run).
  QMetaObject::invokeMethod(this, &TMainWin::FormActivate, Qt::QueuedConnection);
}

void TMainWin::FormShow() {
  statusBar()->setMinimumHeight((fontMetrics().height() * 5 + 1) / 3);
  if (StartAbandoned) {
    CloseSplash();
    CloseMainWindow();
    return;
  }
  if (AppSettings.Maximized && !options_.AutoClose) MaximiseMainWindow();
  CloseSplash(options_.AutoClose ? 0 : 200);
  ReadDataFiles();
  Group("Show error 2: ", [&] {
    const QFontMetrics fm(statusBar()->font());
    panels_[1]->setMinimumWidth(fm.horizontalAdvance(QStringLiteral(" D+L")) + 20);
    panels_[2]->setMinimumWidth(30);
    panels_[3]->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("31 May 2014")) + 25);
    panels_[4]->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("  12:59:59 p.m.  ")) + 16);
    ShowUnsavedPanel();
    ShowLoadEntry(ProjectInfo.LoadEntry);
    TimerTick();
  });
}

void TMainWin::ReadDataFiles() {
  std::string steel = AppSettings.SteelDataFile.empty() ? AppSettings.DefaultSteelDataFile : AppSettings.SteelDataFile;
  if (!steel.empty()) {
    try {
      if (ReadSteelFile(steel)) AppSettings.SteelDataFile = steel;
    } catch (const std::exception& e) {
      WarningBox("Error reading steel data file", "Cannot access steel data file " + steel, e.what());
    }
  }
  if (AppSettings.TimberData.empty()) AppSettings.TimberData = "DEFAULT";
  if (AppSettings.TimberData != "DEFAULT") {
    try {
      ReadTimberFile(AppSettings.TimberData);
    } catch (const std::exception& e) {
      WarningBox("Error reading timber data file", "Cannot access timber data file " + AppSettings.TimberData,
                 e.what());
    }
  }
  Group("Show error 1: ", [&] {
    TStdNotesPlaces places;
    places.UserDataFolder = UserDataFolder();
    places.ProgramFolder = ProgramFolder();
    AppSettings.StdNotesFile = OpenStdNotesAtStart(AppSettings.StdNotesFile, AppSettings.UpdateStdNotes, places,
                                                   [this] { CloseSplash(options_.AutoClose ? 0 : 200); });
  });
  EnableFileMenus();
}

void TMainWin::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && shownOnce_) FormActivate();
}

void TMainWin::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  RefitToolbarCaptions = true;
  // Fitted once the resize has been laid out.
  QMetaObject::invokeMethod(
      this, [this] {
        RefitToolbar();
      },
      Qt::QueuedConnection);
}

void TMainWin::FormActivate() {
  if (ShuttingDown || StartAbandoned) return;
  // Busy holds the line pump while the activation runs; an activation that comes while
  // a line runs (a dialog of that line closing) leaves Busy to that line.
  TBusyScope busy;
  if (!FirstActivationDone) Group("Activate error 2: ", [&] { FormFirstActivate(); });
  if (!DisclaimerAccepted) {
    // A declined disclaimer opens nothing; the queued "x" closes the window.
    LoadFile.clear();
  } else if (!AppSettings.StartupFile.empty()) {
    QueueAdd("$$$*" + AppSettings.StartupFile);
    AppSettings.StartupFile.clear();
    LoadFile.clear();
  } else if (!LoadFile.empty()) {
    QueueAdd("$$$*" + LoadFile);
    LoadFile.clear();
  }
  if (!DisclaimerAccepted) {
    CloseMainWindow();
    return;
  }
  Group("Activate error 3: ", [&] { RebuildReopenMenu(); });
  // The start-up lines are queued: StartupShown follows once they have run and the loop has
  // nothing left to do (the windows they showed have been painted).
  if (!startupShown_ && !startupWatch_)
    if (auto* loop = QAbstractEventDispatcher::instance())
      startupWatch_ = connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, &TMainWin::CheckStartupShown);
}

void TMainWin::FormFirstActivate() {
  FirstActivationDone = true;
  Group("FormFirstActivate reload error: ", [&] {
    std::vector<std::string> args;
    for (const auto& a : options_.Arguments) args.push_back(a.toStdString());
    TStartupFileInput in;
    in.Arguments = args;
    in.ReloadFile = AppSettings.ReloadFile;
    in.ProjectFolder = ProjectFolder();
    in.DefaultExt = DefaultPrjExt();
    in.FileExists = FileExists;
    // The startup-file setting is queued by the activation itself.
    loadChoice_ = ChooseStartupFile(in);
    LoadFile = loadChoice_.FileName;
    SetPrjNotSaved(false);
  });
  bool initialsChanged = false;
  Group("FormFirstActivate error 2: ", [&] {
    pnPrjMgr_->show();
    if (!options_.AutoClose && InitialsNeeded(AppSettings.UserInitials, AppSettings.UserStatus)) {
      const std::string before = AppSettings.UserInitials;
      EditInitials(this, AppSettings.UserInitials, AppSettings.UserStatus);
      initialsChanged = AppSettings.UserInitials != before;
    }
    if (options_.DisclaimerAnswer)
      DisclaimerAccepted = options_.DisclaimerAnswer() != mrCancel;
    else
      DisclaimerAccepted = options_.AutoClose || ShowAboutBox(this, false) != mrCancel;
  });
  if (initialsChanged) {
    ReadUserHistory();
    // The new user's last project, unless the user named a file to open.
    if (AppSettings.StartupFile.empty() && !AppSettings.ReloadFile.empty() && NewReloadReplacesChoice(loadChoice_)) {
      LoadFile = AppSettings.ReloadFile;
      loadChoice_ = {LoadFile, TStartupFileSource::sfReload};
    }
  }
  if (!DisclaimerAccepted) {
    menuBar()->setEnabled(false);
    StartAbandoned = true;
    timer_.stop();
    ShuttingDown = true;
    QueueAdd("$x");
    return;
  }
  Group("FormFirstActivate error 3: ", [&] {
    menuBar()->setEnabled(true);
    EnableFileMenus();
  });
  Group("Initialization error 4: ", [&] {
    RebuildReopenMenu();
    setAcceptDrops(true);
  });
  if (AppSettings.PrjMgrDockWidth > 100) PostToMain(wmShowPrjManager);
  timer_.start(500);
  if (LoadFile.empty() && AppSettings.StartupFile.empty()) OfferStartDialog();
  Group("Initialization error 5: ", [&] { pnPrjMgr_->show(); });
}

void TMainWin::OfferStartDialog() {
  if (!AppSettings.ShowNewPrjDlg || !AppSettings.ShowStartupDlg || options_.AutoClose) return;
  std::string reload;
  if (!HistoryList.empty() && FileExists(HistoryList.front())) reload = FilePart(HistoryList.front());
  ShowStartDialog(this, reload, AppSettings.ShowStartupDlg);
}

void TMainWin::OpeningCancelledWithNoProject() {
  // The project opened at start-up cancelled: the program is as if started with nothing to
  // open. The dialog comes once the line that was cancelled has ended.
  if (startupShown_) return;
  QMetaObject::invokeMethod(
      this, [this] {
        if (!ShuttingDown && ItemList != nullptr && ItemList->Count() == 0 && PrjFileName().empty()) OfferStartDialog();
      },
      Qt::QueuedConnection);
}

void TMainWin::CheckStartupShown() {
  if (Busy() || pump_.Running() || (CmdQueue != nullptr && QueueSkipBlanks() > 0)) return;
  disconnect(startupWatch_);
  startupWatch_ = {};
  startupShown_ = true;
  emit StartupShown();
}

void TMainWin::closeEvent(QCloseEvent* event) {
  if (closed_) {
    event->accept();
    return;
  }
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  event->accept();
  FormClose();
}

bool TMainWin::FormCloseQuery() { return MainCloseQuery(*this); }

void TMainWin::FormClose() {
  closed_ = true;
  // Nothing queued runs after the window has closed.
  if (CmdQueue != nullptr) QueueClear();
  if (startupWatch_) {
    disconnect(startupWatch_);
    startupWatch_ = {};
  }
  timer_.stop();
  Group("Close error 8: ", [&] { KillNotices(); });
  Group("Close error 10: ", [&] { ReleaseViewers(); });
  Group("Close error 11: ", [&] {
    // A large project's items are freed with progress, so that the window still paints
    // while they go.
    if (ItemList != nullptr) ItemList->ZapItems(true);
    FreeItemList();
    ProjectInfo = TPRJInfo{};
    ProjectOptions() = TProjectOptions{};
    QCoreApplication::processEvents();
  });
}

void TMainWin::CollectWindowSettings() {
  // Before the window was first shown its geometry is not the user's, and an unattended run
  // places the window itself: the stored values stay.
  if (!shownOnce_ || options_.AutoClose) return;
  TAppSettings& s = AppSettings;
  s.Maximized = isMaximized();
  const QRect r = (isMaximized() || isMinimized()) ? normalGeometry() : geometry();
  if (r.isValid() && !r.isEmpty()) s.MainRect = TRect::FromBounds(r.x(), r.y(), r.width(), r.height());
  // A closed project manager is stored collapsed, so that it stays closed at the next start.
  s.PrjMgrDockWidth = pnPrjMgr_->isVisible() ? pnPrjMgr_->width() : 3;
}

void TMainWin::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  UnregisterSettingsClient(kMainWindowSettingsClient);
  SetSettingsHost({});
  if (!closed_) FormClose();
  QCoreApplication::processEvents();
  dispatcher_.BadCmdList.clear();
  FreeSharedState();
}
