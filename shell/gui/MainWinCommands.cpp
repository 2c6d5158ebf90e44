// The main window's Window, Configuration, Miscellaneous and Help menus: arranging the item
// windows, the sheet font size, the standard-notes library, the diagram options, the section
// table, the program information, the user's initials, the help pages and the about box.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "beam/gui/ChartOptionsDialog.h"
#include "beam/gui/DiagramWindows.h"
#include "core/UserMessages.h"
#include "core/files/Folders.h"
#include "core/gui/QtConvert.h"
#include "core/queue/LineQueue.h"
#include "core/settings/CopyAllocationsOwner.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/LibraryDialog.h"
#include "sheets/gui/Viewer.h"
#include "shell/MainWindowOps.h"
#include "shell/gui/CalculatorForm.h"
#include "shell/gui/CalendarForm.h"
#include "shell/gui/DesktopOpen.h"
#include "shell/gui/FieldNamesAndAllocations.h"
#include "shell/gui/FontsDialog.h"
#include "shell/gui/ViewerOfWindow.h"
#include "shell/gui/WindowColoursDialog.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/ProgramInfoWindow.h"
#include "shell/gui/ProjectManager.h"
#include "shell/gui/SheetCommands.h"
#include "shell/gui/StartupDialogs.h"
#include "shell/settings/ConfigReadSave.h"
#include "shell/settings/SettingsVars.h"
#include "shell/gui/PrintCommands.h"
#include "steel/SteelCatalogue.h"
#include "steel/gui/SteelDataWindow.h"

namespace {

// Gives the chart form held by an MDI child, or nullptr when there is no child or its widget is
// not a chart form, because qobject_cast yields null for any other widget type.
TChartForm* ChartOf(QMdiSubWindow* sub) { return sub != nullptr ? qobject_cast<TChartForm*>(sub->widget()) : nullptr; }
}  // namespace

// Fills the Window menu it is given, inserts Configuration and Miscellaneous into the menu bar
// ahead of Help, then fills Help. Each action is made by NewAction under a name, which is the name
// Action() looks it up by, so renaming one breaks those lookups.
void TMainWin::BuildCommandMenus(QMenu* window, QMenu* help) {
  // ---- Window ----
  window->addAction(NewAction("mnwClose", QStringLiteral("Cl&ose"), [this] { CloseActiveWindow(); }));
  window->addAction(NewAction("mnwZoom", QStringLiteral("&Zoom"), [this] { ZoomActiveWindow(); }));
  window->addAction(NewAction("acExpand", QStringLiteral("&Expand"), [this] { ExpandActiveWindow(); }));
  window->addSeparator();
  // Tile calls the MDI area's own tiling directly, while Cascade goes through the host's
  // CascadeWindows.
  window->addAction(NewAction("acWindowTile", QStringLiteral("&Tile"), [this] { mdi_->tileSubWindows(); }));
  window->addAction(NewAction("mnwCascade", QStringLiteral("&Cascade"), [this] { CascadeWindows(); }));
  window->addAction(NewAction("acWindowCloseAll", QStringLiteral("Close A&ll"), [this] { CloseAllWindows(); }));
  window->addAction(NewAction("mnwExpandAll", QStringLiteral("E&xpand All"), [this] { ExpandAllWindows(); }));

  // ---- Configuration ----
  auto* config = menuBar()->insertMenu(help->menuAction(), new QMenu(QStringLiteral("Co&nfiguration"), this))->menu();
  config->setObjectName(QStringLiteral("ConfigMenu"));
  config->addAction(NewAction("mngHeading", QStringLiteral("Page &Heading ..."), [this] { RunPageHeadingCommand(this); }));
  config->addAction(NewAction("mngPRJFieldNames", QStringLiteral("Project &Field Names ..."), [this] {
    // Open editors are closed before the names dialog. Anything but mrOk leaves everything
    // unchanged. An accepted edit queues "$g" and refreshes the manager's hint only when a manager
    // already exists, since PrjManagerIfAny never creates one.
    MainWindowOps().CloseEditors();
    if (EditPrjFieldNames(this, AppSettings.PrjFieldCaptions) != mrOk) return;
    QueueAdd("$g");
    if (PrjManagerIfAny() != nullptr) PrjManagerIfAny()->UpdatePrjInfoHint();
  }));
  config->addAction(NewAction("mngCopyAllocations", QStringLiteral("Copy &Allocations ..."), [this] {
    // The allocations are kept with the page-heading template.
    if (!CopyAllocationsKept()) {
      NotBuiltYet("The page heading template is not built yet, so copy allocations cannot be kept");
      return;
    }
    MainWindowOps().CloseEditors();
    // The allocations are edited in a local copy and written back to their owner only when the
    // dialog returns mrOk, so a cancel leaves the stored set untouched.
    TCopyAllocations allocations = CopyAllocationsOwner().Get();
    if (EditAllocations(this, allocations) != mrOk) return;
    CopyAllocationsOwner().Set(allocations);
    QueueAdd("$g");
  }));
  config->addAction(NewAction("acLibrary", QStringLiteral("&Library"), [this] { EditLibrary(); }));
  config->addSeparator();
  config->addAction(NewAction("acChangeFonts", QStringLiteral("F&onts ..."), [this] {
    RunFontsCommand(this);
    // Refitting after the fonts command puts on the toolbar any toolbar font the dialog stored
    // since the last fit.
    RefitToolbar();
  }));
  QAction* larger = NewAction("mngFontInc", QStringLiteral("Make la&rger"), [this] { StepFontSize(1); });
  larger->setStatusTip(QStringLiteral("Make screen font larger"));
  config->addAction(larger);
  QAction* smaller = NewAction("mngFontDec", QStringLiteral("Make s&maller"), [this] { StepFontSize(-1); });
  smaller->setStatusTip(QStringLiteral("Make screen font smaller"));
  config->addAction(smaller);
  config->addAction(NewAction("mngWinColors", QStringLiteral("&Window Colors ..."),
                              [this] { RunWindowColoursCommand(this); }));
  config->addAction(NewAction("mngBMSFops", QStringLiteral("&Beam Diagram Options ..."), [this] { BeamDiagramOptions(); }));
  config->addSeparator();
  config->addAction(NewAction("acUserSetup", QStringLiteral("&User Setup"), [this] { UserSetup(); }));
  config->addSeparator();
  config->addAction(NewAction("mngProgInfo", QStringLiteral("&Information"), [this] { ShowProgramInformation(); }));

  // ---- Miscellaneous ----
  auto* misc = menuBar()->insertMenu(help->menuAction(), new QMenu(QStringLiteral("&Miscellaneous"), this))->menu();
  misc->setObjectName(QStringLiteral("MiscMenu"));
  // The file manager of the desktop, on the project's folder.
  QAction* explorer = NewAction("acExplorer", QStringLiteral("&File Manager"), [this] { OpenProjectFolder(); });
  explorer->setStatusTip(QStringLiteral("Show the project folder in the file manager"));
  misc->addAction(explorer);
  misc->addAction(NewAction("acShowSteelData", QStringLiteral("&Steel Section Data"), [this] { ShowSteelSectionData(); }));
  QAction* calculator = NewAction("acCalculator", QStringLiteral("&Calculator"), [this] { ShowCalculator(this); });
  // F11 opens the calculator from anywhere in the main window, not only through the menu.
  calculator->setShortcut(QKeySequence(Qt::Key_F11));
  misc->addAction(calculator);
  misc->addAction(NewAction("acCalendar", QStringLiteral("Cale&ndar"), [this] { ShowCalendar(this); }));
  misc->addSeparator();
  misc->addAction(NewAction("acReadme", QStringLiteral("&Latest Information"), [this] { OpenReadme(); }));
  misc->addSeparator();
  QAction* initials =
      NewAction("acInitials", QStringLiteral("Change User &Initials ..."), [this] { ChangeUserInitials(); });
  // Its status tip, naming the current user, is set by ChangeUserInitials.
  misc->addAction(initials);

  // ---- Help ----
  help->addAction(NewAction("acHelpContents", QStringLiteral("&Contents"), [this] { OpenHelp(false); }));
  help->addAction(NewAction("acHelpSearch", QStringLiteral("&Search"), [this] { OpenHelp(true); }));
  help->addSeparator();
  // The user documents submenu sits between two separators; its entries come from RebuildDocsMenu.
  help->addMenu(docsMenu_);
  help->addSeparator();
  help->addAction(NewAction("mnhLicence", QStringLiteral("Show &Licence"), [this] { ShowLicence(); }));
  help->addAction(NewAction("mnhAbout", QStringLiteral("&About"), [this] { ShowAbout(); }));
}

void TMainWin::CloseActiveWindow() {
  // close() sends a close event to the child, which may still refuse it; with no active child
  // nothing happens.
  if (QMdiSubWindow* sub = mdi_->activeSubWindow()) sub->close();
}

void TMainWin::ZoomActiveWindow() {
  QMdiSubWindow* sub = mdi_->activeSubWindow();
  if (sub == nullptr) return;
  // Zoom toggles: a maximised child is restored to normal size, any other is maximised.
  if (sub->isMaximized())
    sub->showNormal();
  else
    sub->showMaximized();
}

void TMainWin::ExpandActiveWindow() {
  QMdiSubWindow* sub = mdi_->activeSubWindow();
  // A viewer toggles its expanded state, but a chart form can only be told to expand. A child that
  // is neither is left alone.
  if (TViewer* v = ViewerOf(sub))
    v->SetExpanded(!v->Expanded());
  else if (TChartForm* chart = ChartOf(sub))
    chart->Expand();
}

void TMainWin::CloseAllWindows() {
  const auto children = mdi_->subWindowList();
  // The list is a snapshot taken before any close, so closing children cannot disturb the loop.
  // They close from last to first.
  for (int i = children.size() - 1; i >= 0; --i) children[i]->close();
}

void TMainWin::ExpandAllWindows() {
  QMdiSubWindow* was = mdi_->activeSubWindow();
  for (TViewer* v : TViewer::All())
    if (!v->Expanded()) v->SetExpanded(true);
  // Expanding the viewers can move the activation, so the child active beforehand is made active
  // again, but only if it is still one of the MDI area's windows.
  if (was != nullptr && mdi_->subWindowList().contains(was)) mdi_->setActiveSubWindow(was);
}

void TMainWin::StepFontSize(int delta) {
  StepSheetFontSize(delta);
  // The size is changed once for all sheets, then every viewer is invalidated so each repaints at
  // the new size.
  for (TViewer* v : TViewer::All()) v->Invalidate();
}

void TMainWin::EditLibrary() {
  try {
    EditStdNotesLibrary(this);
  } catch (const std::exception& e) {
    // An exception thrown by the library dialog is reported and the settings are not saved. Only a
    // dialog that ends normally leads to the global ::ConfigSave, not this window's own
    // ConfigSave.
    WarningBox("Error", "Error encountered when editing standard notes and load names", e.what());
    return;
  }
  if (!::ConfigSave()) WarningBox("Error", "Could not save changed Library data");
}

void TMainWin::BeamDiagramOptions() { RunChartOptionsCommand(this, mdi_); }

void TMainWin::ShowSteelSectionData() { ShowSteelData(mdi_); }

void TMainWin::ShowProgramInformation() {
  const std::vector<std::string> lines = ProgramInfoLines(GatherProgramInfo());
  if (options_.AutoClose)
    for (const auto& line : lines) std::fprintf(stderr, "[report] %s\n", line.c_str());
  ShowProgramInfoWindow(mdi_, lines);
}

void TMainWin::ChangeUserInitials() {
  // Notices are cleared before the modal initials dialog. The settings change only when
  // EditInitials returns true, but the status tip is refreshed in both cases.
  KillNotices();
  std::string initials = AppSettings.UserInitials;
  int status = AppSettings.UserStatus;
  if (EditInitials(this, initials, status)) {
    AppSettings.UserInitials = initials;
    AppSettings.UserStatus = status;
  }
  if (QAction* a = Action("acInitials")) a->setStatusTip(Q("Current user is " + AppSettings.UserInitials));
}

void TMainWin::OpenHelp(bool search) {
  // The help is a folder of pages beside the program: its contents page or its index page.
  const QString page = Q(HelpFolder()) + (search ? "/index.html" : "/contents.html");
  if (!QFileInfo::exists(page)) {
    WarningBox("Error", "Help file not found", "File: " + page.toStdString());
    return;
  }
  OpenShippedPage(mdi_, page.toStdString());
}

void TMainWin::OpenReadme() {
  const std::string readme = ProgramFolder() + "/TXREADME.HTM";
  if (!QFileInfo::exists(Q(readme))) {
    WarningBox("Error", "README file not found", "File: " + readme);
    return;
  }
  OpenShippedPage(mdi_, readme);
}

void TMainWin::OpenProjectFolder() {
  const std::string folder = AppSettings.PrjDir;
  // An empty setting or a path that is not an existing folder stops with a warning, before the
  // desktop is asked to open anything.
  if (folder.empty() || !QFileInfo(Q(folder)).isDir()) {
    WarningBox("Folder not opened", "The project folder does not exist", "Folder: " + folder);
    return;
  }
  OpenOnDesktop(folder, "Folder not opened", "The file manager could not be opened on the project folder",
                "Folder: ");
}

void TMainWin::ShowLicence() {
  // Both start-up dialog settings are switched back on before the about box is shown. ShowAbout
  // below shows the same box but leaves these settings as they were.
  AppSettings.ShowStartupDlg = true;
  AppSettings.ShowNewPrjDlg = true;
  ShowAboutBox(this, true);
}

void TMainWin::ShowAbout() {
  ShowAboutBox(this, true);
}
