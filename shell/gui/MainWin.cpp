#include "shell/gui/MainWin.h"

#include "shell/ProjectDetailsCommand.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPrinter>
#include <QStyle>
#include <QDate>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTime>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/UserMessages.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "platform/channel/MessageIds.h"
#include "platform/channel/MessageParams.h"
#include "core/dates/DateTexts.h"
#include "core/fonts/StandardFonts.h"
#include "core/gui/DialogDefaultButton.h"
#include "core/gui/DialogWindows.h"
#include "core/gui/ModalKeyboard.h"
#include "core/gui/AltKeyGuard.h"
#include "core/gui/HelpKey.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/ScreenFit.h"
#include "core/gui/QtConvert.h"
#include "core/files/FileNames.h"
#include "core/items/ItemList.h"
#include "core/queue/LineQueue.h"
#include "core/queue/ProjectReading.h"
#include "shell/ItemDataAnswers.h"
#include "shell/MainWindowMessages.h"
#include "shell/ProjectMessages.h"
#include "core/queue/LineQueue.h"
#include "shell/ProjectNames.h"
#include "shell/CascadeLayout.h"
#include "shell/MainWindowOps.h"
#include "shell/TimerJobs.h"
#include "shell/WindowMessages.h"
#include "shell/FrameRules.h"
#include "shell/ProjectOptions.h"
#include "shell/ProjectStateMessages.h"
#include "shell/ItemDisplayMessages.h"
#include "shell/ShellFlags.h"
#include "shell/gui/DesktopOpen.h"
#include "shell/gui/IdlePump.h"
#include "shell/gui/MdiViewHost.h"
#include "shell/gui/MdiMainWindowOps.h"
#include "shell/gui/SheetCommands.h"
#include "shell/gui/SheetReports.h"
#include "shell/gui/ToolbarFitting.h"
#include "shell/gui/WindowsSetAside.h"
#include "shell/gui/StartupDialogs.h"
#include "shell/settings/ConfigReadSave.h"
#include "shell/settings/History.h"
#include "shell/settings/SettingsVars.h"
#include "sheets/gui/Viewer.h"
#include "sheets/pages/TextPageMessages.h"
#include "steel/SteelCatalogue.h"

namespace {
TMainWin* theMainWin = nullptr;

// A Qt file-dialog filter from "Desc (*.A;*.B)|*.A;*.B|All files|*.*". Extensions match
// in either case, as they always have; "*.*" also shows names without an extension.
QString QtFilter(const std::string& filter) {
  const QStringList parts = Q(filter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList masks;
    for (const QString& mask : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      if (mask == QStringLiteral("*.*")) {
        masks << QStringLiteral("*");
        continue;
      }
      masks << mask;
      if (mask.toLower() != mask) masks << mask.toLower();
      if (mask.toUpper() != mask) masks << mask.toUpper();
    }
    QString desc = parts[i];
    const int paren = desc.indexOf('(');
    if (paren >= 0) desc = desc.left(paren).trimmed();
    out << desc + " (" + masks.join(' ') + ")";
  }
  return out.join(";;");
}
}  // namespace

TMainWin* MainWin() { return theMainWin; }

TMainWin::TMainWin(TMainWinOptions options)
    : options_(std::move(options)),
      dispatcher_(*this),
      pump_([this] { dispatcher_.ProcessQueuedLine(); }),

      fileCommands_(*this, *this, projectFiles_,
                    {[this] { ProjectDetails(); },
                     [this] {
                       // A scripted run has nobody to read the hint.
                       if (!options_.AutoClose && !options_.SaveDialogAnswer)
                         ShowNewPrjHint(this, AppSettings.ShowNewPrjDlg);
                     }}) {
  theMainWin = this;
  clock_ = [] {
    return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now().time_since_epoch())
                                         .count() /
                                     10);
  };
  lastSaved_ = clock_();
  setObjectName(QStringLiteral("TTorvex7"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  BuildFrame();
  viewHost_ = std::make_unique<MdiViewHost>(mdi_);
  SetViewHost(viewHost_.get());
  SetMainWindow(&channel_);
  // Posted messages are delivered at the next pass of the event loop.
  txp::SetPostNotifier([this] {
    QMetaObject::invokeMethod(this, [] { txp::PumpPostedMessages(); }, Qt::QueuedConnection);
  });
  InstallMessageHandlers();
  idle_ = new IdlePump(pump_, [this] { AfterIdlePass(); }, this);
  // An unattended run closes once the project named at start-up has been read and shown; the
  // close waits for the loop, never runs inside its idle signal.
  if (options_.AutoClose) connect(this, &TMainWin::StartupShown, this, &QWidget::close, Qt::QueuedConnection);
  connect(&timer_, &QTimer::timeout, this, &TMainWin::TimerTick);
  connect(mdi_, &QMdiArea::subWindowActivated, this, [this] { ActiveFormChanged(); });
  splitterTimer_.setSingleShot(true);
  splitterTimer_.setInterval(300);
  connect(&splitterTimer_, &QTimer::timeout, this, &TMainWin::PrjMgrSplitterMoved);
  pnPrjMgr_->installEventFilter(this);
  connect(qApp, &QGuiApplication::applicationStateChanged, this, &TMainWin::ApplicationStateChanged);
  // Help topics of dialogs show as the Help menu's pages do; F1 presses a dialog's Help.
  SetHelpOpener([this](int helpContext) { OpenHelpPage(mdi_, helpContext); });
  InstallHelpKey();
  // An Alt key that no control of a window takes never types its letter into a field.
  InstallAltKeyGuard();
  InstallScreenFit();
  InstallDialogDefaultButton();
  KeepDialogsWithMainWindow(this);
  InstallDialogKeyboard();
  FormCreate();
}

TMainWin::~TMainWin() {
  FormDestroy();
  SetHelpOpener({});
  SetPrjDetailsEditor(nullptr);
  txp::SetPostNotifier({});
  txp::DiscardPostedMessages();
  if (MainWindow() == &channel_) SetMainWindow(nullptr);
  if (&ViewHost() == viewHost_.get()) SetViewHost(nullptr);
  if (theMainWin == this) theMainWin = nullptr;
}

void TMainWin::BuildFrame() {
  mdi_ = new QMdiArea(this);
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdi_);

  toolbar_ = addToolBar(QStringLiteral("Main"));
  toolbar_->setObjectName(QStringLiteral("MainToolbar"));
  BuildMenus();

  pnPrjMgr_ = new QDockWidget(QStringLiteral("Project Manager"), this);
  pnPrjMgr_->setObjectName(QStringLiteral("pnPrjMgr"));
  // The project manager lives in its host inside the panel: hiding the host leaves the
  // panel's strip to drag it out again.
  auto* panel = new QWidget(pnPrjMgr_);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  prjMgrHost_ = new QWidget(panel);
  prjMgrHost_->setObjectName(QStringLiteral("PrjMgrHost"));
  layout->addWidget(prjMgrHost_);
  pnPrjMgr_->setWidget(panel);
  addDockWidget(Qt::LeftDockWidgetArea, pnPrjMgr_);

  // The hint panel takes the width the other panels leave; every panel is a permanent one
  // so that a hint never hides the others.
  for (int i = 0; i < 5; ++i) {
    panels_[i] = new QLabel(this);
    panels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    statusBar()->addPermanentWidget(panels_[i], i == 0 ? 1 : 0);
  }
  panels_[2]->setToolTip(QStringLiteral("Red when the project has changes not yet saved"));
  panels_[4]->setStyleSheet(QStringLiteral("QLabel { color: #FFFFFF; background: #000080; padding: 0 2px; }"));
  // The hint panel shows the current hint and goes blank with it (a menu closed, the pointer
  // gone from the control that gave it).
  connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& hint) { panels_[0]->setText(hint); });
}

void TMainWin::InstallMessageHandlers() {
  InstallItemDataAnswers(channel_);
  InstallProjectStateMessages(channel_, *this);
  channel_.SetHandler(wmShowPrjManager, [this](txp::TMsgParam, txp::TMsgParam) {
    ShowProjectManager();
    return txp::TMsgResult{0};
  });
  channel_.SetHandler(wmFindWindowWithTag, [this](txp::TMsgParam, txp::TMsgParam l) {
    return static_cast<txp::TMsgResult>(viewHost_->FindWindowWithTag(static_cast<int>(l)));
  });
  channel_.SetHandler(wmItemAreaWidth, [this](txp::TMsgParam, txp::TMsgParam) {
    const int dock = pnPrjMgr_->isVisible() ? pnPrjMgr_->width() : 0;
    return txp::TMsgResult{std::max(0, width() - dock - 8)};
  });
  channel_.SetHandler(wmItemAreaHeight, [this](txp::TMsgParam, txp::TMsgParam) {
    return txp::TMsgResult{std::max(0, mdi_->height() - 5)};
  });
  channel_.SetHandler(wmBringMainToFront, [this](txp::TMsgParam, txp::TMsgParam) {
    BringToFront();
    return txp::TMsgResult{0};
  });
  InstallSheetCommands(channel_, mdi_, sheetCommands_);
  // The item, list and window messages; pasting reads the pasted item's lines at once.
  InstallMainWindowMessages(channel_, [this] {
    // Bounded, so that a line that keeps putting itself back cannot hold the window.
    for (int n = 0; n < 100000 && !pump_.Running() && QueueSkipBlanks() > 0; ++n) dispatcher_.ProcessQueuedLine();
  });
  // A toolbar font applied in the fonts dialog shows on the toolbar at once.
  channel_.SetHandler(wmSetDisplayFont, [this](txp::TMsgParam w, txp::TMsgParam l) {
    SetDisplayFont(w, txp::FromParam<TFontSpec>(l));
    if (w == 6) RefitToolbar();
    return txp::TMsgResult{0};
  });
  InstallTextPageMessages(channel_);
  InstallFrameMessages(*this);
  InstallProjectMessages(
      channel_, *this, [this](const std::string& fn) { OpenFile(fn); }, [this] { acNew_->trigger(); });
  InstallPrjMgrHandlers();
}

void TMainWin::ApplicationStateChanged(Qt::ApplicationState state) {
  // Leaving the program saves a named project with changes when auto-save is on.
  if (state == Qt::ApplicationActive || ShuttingDown) return;
  if (AutoSaveMinutes() > 0 && !PrjFileName().empty()) RunAutoSave(*this, false);
}

bool TMainWin::eventFilter(QObject* watched, QEvent* event) {
  // The panel's width changes while its splitter is dragged: the rule runs when it stops.
  if (watched == pnPrjMgr_ && event->type() == QEvent::Resize && shownOnce_ && pnPrjMgr_->isVisible())
    splitterTimer_.start();
  return QMainWindow::eventFilter(watched, event);
}

void TMainWin::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TMainWin::dropEvent(QDropEvent* event) {
  const auto urls = event->mimeData()->urls();
  if (urls.isEmpty() || !urls.first().isLocalFile()) return;
  event->acceptProposedAction();
  const std::string fn = urls.first().toLocalFile().toStdString();
  QMetaObject::invokeMethod(this, [this, fn] { OpenFile(fn); }, Qt::QueuedConnection);
}

void TMainWin::BringToFront() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

// ---- Project file name and unsaved mark ----

void TMainWin::SetPrjFileName(const std::string& name) {
  if (name == projectFileName_) return;
  projectFileName_ = name;
  AppSettings.CurrentProjectFile = name.empty() || name[0] == '*' ? std::string() : name;
  if (!name.empty() && name[0] == '*') return;
  acSave_->setEnabled(SaveEnabledFor(name, DefaultPrjExt()));
  if (!FolderWithSlash(name).empty()) {
    SetProjectFolder(FolderWithSlash(name));
    SetCatalogueMask(FolderWithSlash(name) + "*." + DefaultPrjExt());
  }
  UpdateCaption();
  // The task-bar title. Qt would append a display name to every window title, so it is kept
  // here rather than set as the application's display name.
  appTitle_ = TaskBarTitle(name);
  if (HistoryInsert(name)) RebuildReopenMenu();
}

void TMainWin::SetPrjNotSaved(bool value) {
  if (fPrjNotSaved_ == value) return;
  fPrjNotSaved_ = value;
  ShowUnsavedPanel();
  UpdateCaption();
}

void TMainWin::UpdateCaption() { setWindowTitle(Q(MainCaption(projectFileName_, AppSettings.FullPath, fPrjNotSaved_))); }

void TMainWin::SetMainCaption(const std::string& caption) { setWindowTitle(Q(caption)); }

void TMainWin::EnableFileMenus() {
  const bool steel = !SteelCatalogueEmpty();
  acNew_->setEnabled(steel);
  acOpen_->setEnabled(steel);
  acSaveAs_->setEnabled(steel);
  acAddBeam_->setEnabled(steel);
  acAddColumn_->setEnabled(steel);
  if (!steel) Action("acSteelChk")->setEnabled(false);
  projectMenu_->setEnabled(steel);
  projectMenu_->menuAction()->setEnabled(steel);
}

// ---- Windows ----

void TMainWin::CloseMainWindow() {
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TMainWin::CascadeWindows() {
  // The platform's own cascade sizes each window to its size hint, which leaves a sheet
  // window no more than its title bar: here each keeps a readable size.
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* w : mdi_->subWindowList(QMdiArea::StackingOrder))
    if (w->isVisible() && !w->isMinimized()) windows << w;
  if (windows.isEmpty()) return;
  QMdiSubWindow* first = windows.first();
  const int step = first->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, first) +
                   first->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, first);
  const QSize area = mdi_->viewport()->size();
  const std::vector<TRect> rects = CascadeRects(static_cast<int>(windows.size()), area.width(), area.height(), step);
  // Bottom of the stack first, so the window on top stays on top, at the bottom right.
  for (int i = 0; i < windows.size(); ++i) {
    QMdiSubWindow* w = windows[i];
    if (w->isMaximized()) w->showNormal();
    const TRect& r = rects[static_cast<std::size_t>(i)];
    w->setGeometry(r.Left, r.Top, r.Width(), r.Height());
    w->raise();
  }
}

void TMainWin::MaximiseMainWindow() {
  if (options_.AutoClose) return;
  setWindowState(windowState() | Qt::WindowMaximized);
}

void TMainWin::ReleaseViewers() {
  // Last to first, the active window at the very end: a window that goes while it is active
  // makes the item area activate another (its title bar and the menus follow it), only for
  // that one to go too.
  auto children = mdi_->subWindowList();
  if (QMdiSubWindow* active = mdi_->activeSubWindow(); active != nullptr && children.removeOne(active))
    children.prepend(active);
  for (int i = children.size() - 1; i >= 0; --i) {
    MdiViewHost::SetTagOf(children[i], 1);
    delete children[i];
  }
}

std::unique_ptr<IWindowsSetAside> TMainWin::SetWindowsAside() { return SetItemAreaWindowsAside(mdi_); }

void TMainWin::FocusFirstChild() {
  // The first child is the one in front, the top of the item area's stack (the active window
  // when there is one): it gets the focus where it stands, no other window is brought over it.
  const auto children = mdi_->subWindowList(QMdiArea::StackingOrder);
  if (!children.isEmpty()) mdi_->setActiveSubWindow(children.last());
}

void TMainWin::ProcessPendingMessages() { QCoreApplication::processEvents(); }

void TMainWin::RebuildReopenMenu() {
  reopenMenu_->clear();
  int n = 0;
  reopenMenu_->setToolTipsVisible(true);
  for (const auto& name : HistoryList) {
    const std::string fn = name;
    const QString shown = AppSettings.FullPath ? Q(fn) : QFileInfo(Q(fn)).fileName();
    // "&&" keeps an ampersand of the name from becoming the line's key.
    QAction* line = reopenMenu_->addAction(QStringLiteral("&%1 ").arg(++n) + QString(shown).replace('&', "&&"), this,
                                           [this, fn] { OpenFile(fn); });
    line->setToolTip(Q(fn));
    line->setStatusTip(Q(fn));
  }
  reopenMenu_->setEnabled(!HistoryList.empty() && AppSettings.HistorySetting > 0);
}

void TMainWin::ShowReport(const std::string& caption, const std::vector<std::string>& lines) {
  if (options_.AutoClose)
    for (const auto& line : lines) std::fprintf(stderr, "[report] %s\n", line.c_str());
  ShowReportViewer(mdi_, caption, lines);
}

void TMainWin::ReadPrjOptionLine(std::string& s) { ::ReadPrjOptionLine(s); }

void TMainWin::ShowLoadEntry(TLoadEntry mode) {
  panels_[1]->setText(mode == leDeadLive ? QStringLiteral(" D+L") : QStringLiteral(" Tot"));
}

void TMainWin::SetLastSavedNow() {
  lastSaved_ = Now();
  // Saved (or read) now: automatic saving held after a failure counts again from here.
  SetAutoSaveHeld(false);
}

bool TMainWin::ModalDialogShown() const { return QApplication::activeModalWidget() != nullptr; }

void TMainWin::ShowUnsavedPanel() {
  // A filled box 2 pixels inside the panel: red while there are unsaved changes.
  panels_[2]->setStyleSheet(fPrjNotSaved_ ? QStringLiteral("QLabel { background: #FF0000; margin: 0 2px 2px 2px; }")
                                          : QStringLiteral("QLabel { background: palette(window); margin: 0 2px 2px 2px; }"));
}

void TMainWin::StopTimer() { timer_.stop(); }

void TMainWin::TimerTick() {
  if (ShuttingDown || Busy() || ChangingTheme) return;
  panels_[3]->setText(Q(TodayStr()));
  TAutoSaveCheck save;
  save.AutoSaveMinutes = AppSettings.AutoSaveMinutes;
  save.LastSaved = lastSaved_;
  save.Now = Now();
  save.Unsaved = fPrjNotSaved_;
  save.HasFileName = !projectFileName_.empty();
  save.SheetWindowActive = MainWindowOps().ActiveChildKind() == TChildKind::Sheet;
  save.EditorOpen = MainWindowOps().EditorOpen();
  save.Closing = closed_;
  if (AutoSaveDue(save) && !ModalDialogShown() && AutoSaveMayRunNow(projectFileName_, false) &&
      CmdQueue != nullptr && !QueueHasPrefix("$s"))
    QueueAdd("$s");
  const int items = ItemList != nullptr ? ItemList->Count() : 0;
  const QString hint = Q(TileHint(tileState_, items, AppSettings.TileCount, Now()));
  Action("acTileAll")->setToolTip(hint);
  Action("acTileAll")->setStatusTip(hint);
  panels_[4]->setText(QStringLiteral(" ") + Q(TimeAmPm()) + QStringLiteral(" "));
}

void TMainWin::AfterIdlePass() {
  // Once the queued lines have run (a project read, windows opened or closed), the commands
  // follow the active window.
  if (CmdQueue != nullptr && CmdQueue->empty()) {
    FlushDeferredPrjMgrUpdate();
    ActiveFormChanged();
  }
  RefitToolbar();
}

void TMainWin::RefitToolbar() {
  if (!fitting_ || !RefitToolbarCaptions || ShuttingDown) return;
  if (!(SheetFonts[6] == toolbarFont_)) {
    toolbarFont_ = SheetFonts[6];
    toolbar_->setFont(ToQFont(toolbarFont_));
  }
  fitting_->Fit();
}

// ---- Files ----

bool TMainWin::FileSave() {
  FinishOpeningFirst();
  return fileCommands_.Save();
}

bool TMainWin::FileSaveAs() {
  FinishOpeningFirst();
  return fileCommands_.SaveAs();
}

void TMainWin::FinishOpeningFirst() {
  // Inside a line (a command it runs, an event handled between its steps) the opening goes on
  // once the line has ended; nothing is read under it.
  if (pump_.Running() || Busy() || CmdQueue == nullptr) return;
  if (!ProjectBeingRead() && !QueueHoldsProjectLines()) return;
  // Bounded, as the idle pump's passes are not, so that a line that keeps putting itself
  // back cannot hold the window: the reading's own steps let the window answer meanwhile.
  for (int n = 0; n < 10000000 && !pump_.Running() && !Busy() && QueueSkipBlanks() > 0; ++n) pump_.Pump(1);
  AfterIdlePass();
  // The messages the last lines posted (the windows the opening shows, the one left active)
  // are handled before the command goes on, as the event loop handles them after a quiet
  // opening.
  ProcessPendingMessages();
}

std::string TMainWin::AskSaveFileName(const std::string& folder, const std::string& title, const std::string& filter,
                                      const std::string& fileName) {
  if (options_.SaveDialogAnswer) return options_.SaveDialogAnswer(title, fileName);
  if (options_.AutoClose) return {};
  const QString start = folder.empty() ? Q(fileName) : Q(FolderWithSlash(folder) + fileName);
  return QFileDialog::getSaveFileName(this, Q(title), start, QtFilter(filter), nullptr,
                                      QFileDialog::DontConfirmOverwrite)
      .toStdString();
}

std::string TMainWin::AskOpenFileName(const std::string& folder, const std::string& title, const std::string& filter) {
  if (options_.AutoClose) return {};
  return QFileDialog::getOpenFileName(this, Q(title), Q(folder), QtFilter(filter)).toStdString();
}

bool TMainWin::SaveProjectTo(const std::string& fileName) {
  return ItemList != nullptr && ItemList->SaveTo(fileName) == mrOk;
}

int TMainWin::AskExit(const std::string& caption, bool& askFlag) {
  if (options_.AutoClose) return mrYes;
  return ::AskExit(this, caption, askFlag);
}

bool TMainWin::SteelCatalogueEmpty() const { return SectionCount() == 0; }

// ---- Settings ----

bool TMainWin::ConfigSave() { return ::ConfigSave(); }
int TMainWin::AutoSaveMinutes() const { return AppSettings.AutoSaveMinutes; }
bool TMainWin::ExitPrompt() const { return AppSettings.ExitPrompt; }
void TMainWin::SetExitPrompt(bool value) { AppSettings.ExitPrompt = value; }
std::string TMainWin::ProjectFolder() const { return AppSettings.PrjDir; }

void TMainWin::SetProjectFolder(const std::string& folder) {
  AppSettings.PrjDir = folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

void TMainWin::SetCatalogueMask(const std::string& mask) { AppSettings.OpenMask = mask; }
std::string TMainWin::PrjExtensions() const { return AppSettings.PrjExtn; }
std::string TMainWin::DefaultPrjExt() const { return ::DefaultPrjExt(); }
std::string TMainWin::Initials() const { return AppSettings.UserInitials; }
// Only a file that is on disk is offered again: a name given before anything was written
// (the project details of a new project) stays out of the Reopen list.
bool TMainWin::HistoryInsert(const std::string& fileName) {
  return QFileInfo(Q(fileName)).isFile() && ::HistoryInsert(fileName);
}
bool TMainWin::HistoryDelete(const std::string& fileName) { return ::HistoryDelete(fileName); }
