#pragma once
// The main window: an MDI frame with a toolbar, a status bar and a dock panel for the
// project manager. It creates and frees the shared state of every subsystem, reads the
// data files when first shown, picks and queues the project file at its first activation,
// drives the line dispatcher at idle time and asks its questions before it closes.
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/fonts/FontInfo.h"
#include "platform/channel/MessageDispatcher.h"
#include "shell/FileCommands.h"
#include "shell/FileDialogs.h"
#include "shell/LineDispatcher.h"
#include "shell/LinePump.h"
#include "shell/ProjectFiles.h"
#include "shell/ShellHost.h"
#include "shell/StartupFileChoice.h"
#include "shell/TileLayout.h"
#include "shell/gui/ProjectDetailsDlg.h"
#include "shell/gui/ProjectManager.h"
#include "shell/gui/SheetCommands.h"

class QAction;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;
class QActionGroup;
class QPrinter;
class QFontDialog;
class IdlePump;
class MdiViewHost;
class TToolbarFitting;

struct TMainWinOptions {
  // The command-line arguments after the program's name.
  QStringList Arguments;
  // Unattended run (checks and demonstrations): the start-up dialogs take their default
  // answers, nothing modal is shown, and the window closes at StartupShown.
  bool AutoClose = false;
  // When set, answers the disclaimer in place of the about box (1 accept, 2 quit).
  std::function<int()> DisclaimerAnswer;
  // When set, answers the save dialogs of Save As and Export in place of the platform's
  // dialog (title, file name offered -> chosen name, "" to cancel).
  std::function<std::string(const std::string& title, const std::string& fileName)> SaveDialogAnswer;
  // When set, answers the project details dialog in place of its modal run (returns the
  // dialog's result). A scripted run (AutoClose or SaveDialogAnswer) without it cancels the
  // dialog, so that nothing modal waits for a user who is not there.
  std::function<int(TPrjDetailsDlg&)> PrjDetailsAnswer;
};

class TMainWin : public QMainWindow, public IShellHost, public IFileDialogs {
  Q_OBJECT
 public:
  explicit TMainWin(TMainWinOptions options = {});
  ~TMainWin() override;

  // ---- The form's events, in the order they come ----
  void FormCreate();
  void FormShow();
  void FormActivate();
  void FormFirstActivate();
  bool FormCloseQuery();
  void FormClose();
  void FormDestroy();
  // One tick of the 500 ms timer.
  void TimerTick();
  // The monotonic clock the timer and Tile All read, in hundredths of a second (tests put
  // their own in).
  using TClock = std::function<std::int64_t()>;
  void SetClock(TClock clock) { clock_ = std::move(clock); }
  std::int64_t Now() const { return clock_(); }
  const TTileState& TileState() const { return tileState_; }
  // The status bar's panels: 0 hint, 1 load entry, 2 unsaved, 3 date, 4 clock.
  QLabel* StatusPanel(int i) const { return panels_[i]; }

  // ---- The View, Window, Configuration, Miscellaneous and Help menus (MainWinCommands.cpp) ----
  void CloseActiveWindow();
  void ZoomActiveWindow();
  void ExpandActiveWindow();
  void CloseAllWindows();
  void ExpandAllWindows();
  void StepFontSize(int delta);
  void EditLibrary();
  void BeamDiagramOptions();
  void ShowSteelSectionData();
  void ShowProgramInformation();
  // Configuration, "User Setup": the settings saved, the dialog, then every changed file
  // setting acted on (MainWinUserSetup.cpp).
  void UserSetup();
  void ChangeUserInitials();
  void OpenHelp(bool search);
  void OpenReadme();
  // Miscellaneous, "File Manager": the desktop's file manager on the project folder.
  void OpenProjectFolder();
  void ShowLicence();
  void ShowAbout();

  // Opens a project file (asks for one when fn is empty).
  void OpenFile(const std::string& fn) { dispatcher_.OpenFile(fn); }
  // A later copy asked this one to come to the front.
  void BringToFront();

  // ---- The File and Project menus (MainWinFile.cpp, MainWinProject.cpp) ----
  TFileCommands& FileCommands() { return fileCommands_; }
  void FileNew() { fileCommands_.New(); }
  void FileClose() { fileCommands_.Close(); }
  void ExportXml() {
    FinishOpeningFirst();
    fileCommands_.ExportXml();
  }
  // A command that saves, exports or prints the project given while the project is still
  // opening (its lines queued, or read and its items not yet worked out) waits for the
  // opening: the queued lines, and the commands queued behind them, run to their end first,
  // so that what is written is the whole project worked out, as after a quiet opening.
  void FinishOpeningFirst();
  void PrinterSetup();
  void ProjectDetails();
  void ShowProjectManager();
  void ShowSummary();
  void PrintProject();
  // Adds an item of the kind and shows it (a column or post also opens its editor).
  void AddItem(TItemTypes kind);
  void ImportItems();
  void ViewSource();
  void ProjectCatalogue();

  // ---- The frame (MainWinFrame.cpp) ----
  // The theme index applied last (0..19; 20 before the first).
  int CurrentTheme() const { return currentTheme_; }
  void SetTheme(int index);
  // After a theme change: every open window repainted; in expand mode the item selected in
  // the project manager shown filling the item area.
  void RedisplayAfterTheme();
  // The project manager's splitter was moved: a panel of 100 pixels or less hides the manager.
  void PrjMgrSplitterMoved();
  void SetToolbarCaptions(bool on);
  void ChangeToolbarFont();
  // Fits the toolbar's captions when asked to, first taking a toolbar font stored since the
  // last fit (the fonts dialog's Apply or OK).
  void RefitToolbar();
  // The toolbar font dialog, not yet shown: each font chosen shows on the toolbar at once.
  QFontDialog* MakeToolbarFontDialog();
  void RebuildDocsMenu();
  void OpenUserDocument(int n);
  // The content kind of the active MDI child (0 for none).
  int ActiveContent() const;
  // The window's action named name ("acFileSave" ...); nullptr when there is none.
  QAction* Action(const char* name) const;

  // The scripted answers, which a test may change while the window lives.
  TMainWinOptions& Options() { return options_; }
  TLineDispatcher& Dispatcher() { return dispatcher_; }
  TLinePump& Pump() { return pump_; }
  QMdiArea* MdiArea() const { return mdi_; }
  QDockWidget* PrjMgrDock() const { return pnPrjMgr_; }
  QTimer& Timer() { return timer_; }
  const TSheetCommandState& SheetCommands() const { return sheetCommands_; }
  const TStartupFileChoice& LoadChoice() const { return loadChoice_; }
  // The application title: "TX7:" + the project's file part, or "Torvex 7".
  const std::string& ApplicationTitle() const { return appTitle_; }
  // Whether StartupShown has come.
  bool StartupHasShown() const { return startupShown_; }
  std::string LoadFile;

 signals:
  // Once, at the first pass of the event loop with nothing left to do after the first
  // activation: the lines queued at start-up (the project named on the command line or
  // reloaded, read, designed and its windows shown) have all run and the window has been
  // painted. An unattended run closes here.
  void StartupShown();

 public:

  // ---- IShellHost ----
  std::string PrjFileName() const override { return projectFileName_; }
  void SetPrjFileName(const std::string& name) override;
  bool PrjNotSaved() const override { return fPrjNotSaved_; }
  void SetPrjNotSaved(bool value) override;
  void SetMainCaption(const std::string& caption) override;
  void CloseMainWindow() override;
  void TileItemWindows() override;
  void CascadeWindows() override;
  void MaximiseMainWindow() override;
  void ReleaseViewers() override;
  std::unique_ptr<IWindowsSetAside> SetWindowsAside() override;
  void OpeningCancelledWithNoProject() override;
  void FocusFirstChild() override;
  void ProcessPendingMessages() override;
  void RebuildReopenMenu() override;
  void ShowReport(const std::string& caption, const std::vector<std::string>& lines) override;
  void ReadPrjOptionLine(std::string& s) override;
  void ShowLoadEntry(TLoadEntry mode) override;
  void SetLastSavedNow() override;
  void StopTimer() override;
  bool FileSave() override;
  bool ModalDialogShown() const override;
  bool FileSaveAs() override;
  int AskExit(const std::string& caption, bool& askFlag) override;
  std::string AskOpenFileName(const std::string& folder, const std::string& title,
                              const std::string& filter) override;
  void ActiveFormChanged() override;
  void CloseEditors() override;
  bool EditorsClosed() override;
  bool PrjManagerExists() const override;
  void PostToPrjManager(unsigned msg) override;
  // Posts msg with its list index (or other parameter) to the project manager.
  void PostToPrjManager(unsigned msg, std::intptr_t wParam);
  // The project manager window takes the messages posted to it here (none: they are dropped).
  void SetPrjManagerReceiver(std::function<void(unsigned, std::intptr_t)> receiver) {
    prjMgrReceiver_ = std::move(receiver);
  }
  // The project manager (created in its panel when missing).
  TProjectManager* PrjManager();
  // The project manager, nullptr when none exists.
  TProjectManager* PrjManagerIfAny() const { return prjManager_; }

  // ---- IFileDialogs ----
  std::string AskSaveFileName(const std::string& folder, const std::string& title, const std::string& filter,
                              const std::string& fileName) override;
  bool SaveProjectTo(const std::string& fileName) override;
  bool SteelCatalogueEmpty() const override;
  bool ConfigSave() override;
  int AutoSaveMinutes() const override;
  bool ExitPrompt() const override;
  void SetExitPrompt(bool value) override;
  std::string ProjectFolder() const override;
  void SetProjectFolder(const std::string& folder) override;
  void SetCatalogueMask(const std::string& mask) override;
  void RebuildCatalogue(const std::string& maskText) override;
  std::string PrjExtensions() const override;
  std::string DefaultPrjExt() const override;
  std::string Initials() const override;
  bool HistoryInsert(const std::string& fileName) override;
  bool HistoryDelete(const std::string& fileName) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildFrame();
  void BuildMenus();
  // The steps of BuildMenus, in order.
  void BuildFileMenu();
  void BuildProjectMenu();
  void BuildViewMenu();
  void BuildWindowMenu();
  void BuildToolbar();
  void AddViewButtons();
  void BuildThemeMenu(QMenu* menu);
  void BuildCommandMenus(QMenu* window, QMenu* help);
  QAction* NewAction(const char* name, const QString& text, std::function<void()> run);
  void InstallMessageHandlers();
  void UpdateCaption();
  void EnableFileMenus();
  void ReadDataFiles();
  void AfterIdlePass();
  // Sends StartupShown when no line is waiting or running (the event loop is about to wait).
  void CheckStartupShown();
  // The start dialog (New, Open, Reload), when the settings ask for it: what the program
  // shows when it starts with no project to open.
  void OfferStartDialog();
  void ApplicationStateChanged(Qt::ApplicationState state);
  // Copies the window's rectangle, maximised state and project-manager width into the
  // settings (before they are saved).
  void CollectWindowSettings();
  void ShowUnsavedPanel();

  TMainWinOptions options_;
  txp::MessageDispatcher channel_;
  TLineDispatcher dispatcher_;
  TLinePump pump_;
  IdlePump* idle_ = nullptr;
  std::unique_ptr<MdiViewHost> viewHost_;
  std::unique_ptr<TToolbarFitting> fitting_;

  QMdiArea* mdi_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  QDockWidget* pnPrjMgr_ = nullptr;
  QWidget* prjMgrHost_ = nullptr;
  QPointer<TProjectManager> prjManager_;
  // The project manager's messages and the project details dialog (MainWinPrjMgr.cpp).
  void InstallPrjMgrHandlers();
  QMenu* reopenMenu_ = nullptr;
  QAction* acOpen_ = nullptr;
  QAction* acNew_ = nullptr;
  QAction* acSave_ = nullptr;
  QAction* acSaveAs_ = nullptr;
  QAction* acExportXml_ = nullptr;
  QAction* acAddBeam_ = nullptr;
  QAction* acAddColumn_ = nullptr;
  QMenu* projectMenu_ = nullptr;
  QMenu* docsMenu_ = nullptr;
  QAction* acEditDocList_ = nullptr;
  QMenu* themeMenu_ = nullptr;
  QAction* toolbarCaptions_ = nullptr;
  std::unique_ptr<QPrinter> printer_;
  TItemListFiles projectFiles_;
  TFileCommands fileCommands_;
  int currentTheme_ = 20;
  // The toolbar font last put on the toolbar (display font 6).
  TFontSpec toolbarFont_;
  int frameLastTag_ = 0;
  QLabel* panels_[5] = {};
  QTimer timer_;
  // The watch of the event loop's idle passes, from the first activation to StartupShown.
  QMetaObject::Connection startupWatch_;
  bool startupShown_ = false;
  // Runs PrjMgrSplitterMoved once the project manager's panel has stopped changing width.
  QTimer splitterTimer_;

  std::string projectFileName_;
  std::string appTitle_ = "Torvex 7";
  bool fPrjNotSaved_ = false;
  bool shownOnce_ = false;
  bool closed_ = false;
  bool destroyed_ = false;
  TStartupFileChoice loadChoice_;
  TTileState tileState_;
  TClock clock_;
  std::function<void(unsigned, std::intptr_t)> prjMgrReceiver_;
  std::int64_t lastSaved_ = 0;
  TSheetCommandState sheetCommands_;
};

// The user setup dialog, run modally over the main window by Configuration, "User Setup";
// it changes the settings in place. Without one the command says the dialog is not built.
using TUserSetupDialog = std::function<void(QWidget* owner)>;
void SetUserSetupDialog(TUserSetupDialog dialog);

// The main window of this run (nullptr when there is none).
TMainWin* MainWin();
