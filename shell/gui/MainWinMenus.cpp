// The main window's menus and toolbar: File, Project, View, Window and Help, the theme menu,
// the documents menu and the toolbar's pop-up menu.
#include <QAction>
#include <QApplication>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolBar>
#include <QStatusBar>
#include <QToolButton>

#include "core/gui/QtConvert.h"
#include "platform/channel/MessageIds.h"
#include "shell/Themes.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/PrjMgrMenu.h"
#include "shell/gui/SheetCommands.h"
#include "shell/gui/ToolbarBadges.h"
#include "shell/gui/ToolbarFitting.h"
#include "shell/gui/UserDocsDlg.h"
#include "shell/settings/SettingsVars.h"

namespace {
// A toolbar picture for a command without one of the style's own: a letter on a rounded tile.
QIcon LetterIcon(const QString& letter, const QColor& colour) {
  // The tile picture is drawn on a 32 by 32 pixmap, and the toolkit scales it down for the 16
  // pixel icons used when the toolbar shows no captions.
  QPixmap pixmap(32, 32);
  // A new QPixmap's pixels are undefined, so it is cleared to transparent first; otherwise
  // whatever lay in memory would show outside the rounded corners.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The outline is the tile's own colour darkened (darker(140) gives about 1/1.4 of its
  // brightness), so the tile's edge still shows on a light toolbar ground.
  p.setPen(colour.darker(140));
  p.setBrush(colour);
  // The rectangle runs from 2.5 to 29.5, so its centre is at 16, the same as the pixmap's; the
  // letter drawn centred in the whole 32 by 32 square therefore sits in the middle of the tile.
  p.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), 5, 5);
  QFont font = p.font();
  font.setBold(true);
  // The size is set in pixels, not points, so the letter fills the same share of the 32 pixel tile
  // whatever the screen's dots per inch.
  font.setPixelSize(18);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, letter);
  return QIcon(pixmap);
}
}  // namespace

// Every action is parented to the main window, so it lives as long as the window; its object name
// is the key Action() and other lookups by name use later, and the callable is moved into the slot
// that runs it on each trigger.
QAction* TMainWin::NewAction(const char* name, const QString& text, std::function<void()> run) {
  auto* action = new QAction(text, this);
  action->setObjectName(QString::fromLatin1(name));
  connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
  return action;
}

// findChild searches all descendants by object name and gives nullptr when none has it; the
// callers in this file use the result at once, so the name must already belong to an action made
// earlier.
QAction* TMainWin::Action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

void TMainWin::BuildMenus() {
  // The program's own picture on its windows (the item windows' title bars would show the
  // toolkit's logo otherwise).
  if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(LetterIcon(QStringLiteral("T"), QColor(0x2E, 0x5A, 0x8A)));
  // The order matters: the Window menu reuses Tile All from the Project menu, and the toolbar
  // looks up by name actions and menus made by all the builders before it, as well as the theme
  // menu that BuildWindowMenu sets up.
  BuildFileMenu();
  BuildProjectMenu();
  BuildViewMenu();
  BuildWindowMenu();
  BuildToolbar();
}

// Open and Save are kept in members because the toolbar puts the same action objects on its
// buttons, so a shortcut or enabled state set once holds in both places.
void TMainWin::BuildFileMenu() {
  auto* file = menuBar()->addMenu(QStringLiteral("&File"));
  acNew_ = NewAction("acFileNew", QStringLiteral("&New"), [this] { FileNew(); });
  acNew_->setShortcut(QKeySequence::New);
  acOpen_ = NewAction("acFileOpen", QStringLiteral("&Open ..."), [this] { OpenFile(""); });
  SetBadge(acOpen_, QStringLiteral("O"), QColor(0xA0, 0x74, 0x20));
  acOpen_->setShortcut(QKeySequence::Open);
  acSave_ = NewAction("acFileSave", QStringLiteral("&Save"), [this] { FileSave(); });
  SetBadge(acSave_, QStringLiteral("S"), QColor(0x2E, 0x5A, 0x9A));
  acSave_->setShortcut(QKeySequence::Save);
  acSaveAs_ = NewAction("acFileSaveAs", QStringLiteral("Save &As ..."), [this] { FileSaveAs(); });
  acExportXml_ = NewAction("acExportXML", QStringLiteral("&Export to Polvane XML file ..."), [this] { ExportXml(); });
  file->addAction(acNew_);
  file->addAction(acOpen_);
  // The Reopen submenu starts empty; RebuildReopenMenu fills it.
  reopenMenu_ = file->addMenu(QStringLiteral("&Reopen"));
  file->addAction(NewAction("acCatalogue", QStringLiteral("Project File Ca&talogue"), [this] { ProjectCatalogue(); }));
  file->addSeparator();
  file->addAction(acSave_);
  file->addAction(acSaveAs_);
  file->addAction(acExportXml_);
  file->addAction(NewAction("acFileClose", QStringLiteral("&Close"), [this] { FileClose(); }));
  file->addSeparator();
  file->addAction(NewAction("mnfPrinterSetup", QStringLiteral("&Printer Setup"), [this] { PrinterSetup(); }));
  file->addSeparator();
  // Exit goes through close(), so it meets the same close query and closing steps as closing the
  // window from its title bar.
  file->addAction(NewAction("mnfExit", QStringLiteral("E&xit"), [this] { close(); }));
}

// Project: details, manager, item list, summary and printing, adding items, tiling.
void TMainWin::BuildProjectMenu() {
  projectMenu_ = menuBar()->addMenu(QStringLiteral("Pro&ject"));
  projectMenu_->setObjectName(QStringLiteral("ProjectMenu"));
  projectMenu_->addAction(NewAction("acPrjInfo", QStringLiteral("Project &Details"), [this] { ProjectDetails(); }));
  projectMenu_->addAction(
      NewAction("mnbPrjManager", QStringLiteral("Project &Manager"), [this] { ShowProjectManager(); }));
  AddPrjMgrLines(*this, projectMenu_->addMenu(QStringLiteral("Item &List")));
  // The icon text is the toolbar's caption, shorter than the menu line; it shows under the picture
  // only while the toolbar's captions are on.
  QAction* summary = NewAction("mnpSummary", QStringLiteral("Project &Summary"), [this] { ShowSummary(); });
  SetBadge(summary, QStringLiteral("\u03A3"), QColor(0x3A, 0x7A, 0x6A));
  summary->setToolTip(QStringLiteral("Project summary"));
  summary->setIconText(QStringLiteral("Summary"));
  projectMenu_->addAction(summary);
  QAction* prtPrj = NewAction("acPrtPrj", QStringLiteral("&Print Project"), [this] { PrintProject(); });
  prtPrj->setIconText(QStringLiteral("PrtPrj"));
  SetBadge(prtPrj, QStringLiteral("PP"), QColor(0x2A, 0x5A, 0x7A));
  projectMenu_->addAction(prtPrj);
  projectMenu_->addSeparator();
  // The Add Beam action adds a loads-only beam; its enabled state is the beam commands' busy mark.
  acAddBeam_ = NewAction("acAddBeam", QStringLiteral("Add &Beam"), [this] { AddItem(LoadsOnly); });
  // BuildToolbar finds this submenu by the object name "AddBeamMenu" and hangs it on the toolbar's
  // Beam button, so the two names must match.
  auto* beams = projectMenu_->addMenu(QStringLiteral("Add &Beam"));
  beams->setObjectName(QStringLiteral("AddBeamMenu"));
  beams->addAction(NewAction("acAddLoadOnlyBeam", QStringLiteral("&Loads only"), [this] { AddItem(LoadsOnly); }));
  beams->addAction(NewAction("acAddSteelBeam", QStringLiteral("&Steel Beam"), [this] { AddItem(StlBeam); }));
  beams->addAction(NewAction("acAddTimberBeam", QStringLiteral("&Timber Beam"), [this] { AddItem(TimBeam); }));
  beams->addAction(NewAction("acAddABeam", QStringLiteral("Steel/Timber &Beam"), [this] { AddItem(ABeam); }));
  // Kept in a member because the toolbar and the caption fitting both take this action; its
  // tooltip repeats the Ctrl+L shortcut so the hover text shows it.
  acAddColumn_ = NewAction("acAddStanch", QStringLiteral("... &Column"), [this] { AddItem(Stanch); });
  acAddColumn_->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
  acAddColumn_->setToolTip(QStringLiteral("Add column (Ctrl+L)"));
  acAddColumn_->setIconText(QStringLiteral("Column"));
  SetBadge(acAddColumn_, QStringLiteral("C"), QColor(0x3A, 0x6E, 0xA5));
  QAction* post = NewAction("acAddPost", QStringLiteral("... P&ost"), [this] { AddItem(TPost); });
  post->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
  post->setToolTip(QStringLiteral("Add timber post/stud (Ctrl+D)"));
  post->setIconText(QStringLiteral("Post"));
  SetBadge(post, QStringLiteral("P"), QColor(0x9A, 0x6A, 0x32));
  QAction* text = NewAction("acAddText", QStringLiteral("... &Text"), [this] { AddItem(PTP); });
  text->setToolTip(QStringLiteral("Add Project Text page"));
  text->setIconText(QStringLiteral("Text"));
  SetBadge(text, QStringLiteral("T"), QColor(0x4E, 0x8A, 0x4E));
  QAction* utp = NewAction("acAddUTP", QStringLiteral("... &UTP"), [this] { AddItem(UTP); });
  utp->setToolTip(QStringLiteral("Add User Text Page (text from external file)"));
  utp->setIconText(QStringLiteral("UTP"));
  SetBadge(utp, QStringLiteral("U"), QColor(0x6A, 0x5A, 0x7A));
  projectMenu_->addAction(acAddColumn_);
  projectMenu_->addAction(post);
  projectMenu_->addAction(text);
  projectMenu_->addAction(utp);
  projectMenu_->addAction(NewAction("mnpAddOLE", QStringLiteral("Add Object Pa&ge"), [this] { AddItem(OLE); }));
  projectMenu_->addAction(
      NewAction("mnpImport", QStringLiteral("Add &item(s) from another project"), [this] { ImportItems(); }));
  projectMenu_->addSeparator();
  // One action serves the Project menu, the Window menu and the toolbar, so the enabled state
  // ActiveFormChanged gives it (only when the item list holds items) shows in all three.
  QAction* tileAll = NewAction("acTileAll", QStringLiteral("Tile &All"), [this] { TileItemWindows(); });
  projectMenu_->addAction(tileAll);
  projectMenu_->addAction(NewAction("mnpViewSource", QStringLiteral("&View source file"), [this] { ViewSource(); }));
}

// View: the commands of the active window, enabled by its content.
void TMainWin::BuildViewMenu() {
  auto* view = menuBar()->addMenu(QStringLiteral("V&iew"));
  // Each call makes a new callable that holds its own code by value, so every View action sends
  // its own message; RunSheetCommand is given the item area to reach the active window.
  const auto sheetCommand = [this](int code) {
    return [this, code] { RunSheetCommand(code, mdi_, sheetCommands_); };
  };
  // These object names are the ones ActiveFormChanged looks up to enable each command by the
  // active window's content; a name changed here alone would leave that lookup with nothing.
  QAction* edit = NewAction("acEdit", QStringLiteral("&Edit"), sheetCommand(wmEditActiveItem));
  edit->setShortcut(QKeySequence(QStringLiteral("F2")));
  view->addAction(edit);
  view->addAction(NewAction("acShowLoads", QStringLiteral("Show &Loads"), sheetCommand(wmShowBeamLoads)));
  view->addAction(NewAction("acSteelChk", QStringLiteral("&Steel check"), sheetCommand(wmSteelCheckCmd)));
  view->addAction(NewAction("acLoadDiag", QStringLiteral("Loa&ding diagram"), sheetCommand(wmShowLoadDiagram)));
  view->addAction(NewAction("acBMSFDiag", QStringLiteral("&BM and SF diagram"), sheetCommand(wmShowBMSFDiagram)));
  view->addSeparator();
  view->addAction(NewAction("acShowStl", QStringLiteral("S&teel design"), sheetCommand(wmShowSteel)));
  view->addAction(NewAction("acShowTim", QStringLiteral("T&imber design"), sheetCommand(wmShowTimber)));

  // The toolbar's Print: the active window's contents, as its own Print line prints them.
  QAction* print = NewAction("acPrint", QStringLiteral("Print"), sheetCommand(wmPrintActiveWindow));
  // Print starts disabled and follows activation: QMdiArea passes nullptr when no item window is
  // active, so closing the last window disables it again.
  print->setEnabled(false);
  connect(mdi_, &QMdiArea::subWindowActivated, print, [print](QMdiSubWindow* sub) { print->setEnabled(sub != nullptr); });
}

// Window and Help: the other documents, the command menus, tiling and the themes.
void TMainWin::BuildWindowMenu() {
  // Help is added straight after Window so the menu bar shows them in that order; both go to
  // BuildCommandMenus.
  auto* window = menuBar()->addMenu(QStringLiteral("&Window"));
  auto* help = menuBar()->addMenu(QStringLiteral("&Help"));
  // The documents menu must exist before RebuildDocsMenu, which clears and refills it.
  docsMenu_ = new QMenu(QStringLiteral("Other &documents"), this);
  docsMenu_->setObjectName(QStringLiteral("DocsMenu"));
  // The menu is rebuilt only when the editor reports a change; a cancelled edit leaves it as it
  // was.
  acEditDocList_ = NewAction("acEditDocList", QStringLiteral("&Add/remove Documents"), [this] {
    if (EditUserDocs(this)) RebuildDocsMenu();
  });
  RebuildDocsMenu();
  BuildCommandMenus(window, help);
  window->addAction(Action("acTileAll"));
  window->addSeparator();
  // themeMenu_ is shared: the toolbar's theme button opens it, and SetTheme unchecks all its lines
  // before checking the theme it applied.
  themeMenu_ = window->addMenu(QStringLiteral("T&hemes"));
  themeMenu_->setObjectName(QStringLiteral("puThemes"));
  BuildThemeMenu(themeMenu_);
}

// The toolbar: open, save, summary, the items to add, Print Project, the view commands' buttons
// and the themes; its captions follow its width, and it has its own pop-up menu.
void TMainWin::BuildToolbar() {
  QAction* summary = Action("mnpSummary");
  QAction* prtPrj = Action("acPrtPrj");
  QAction* tileAll = Action("acTileAll");
  auto* beams = findChild<QMenu*>(QStringLiteral("AddBeamMenu"));
  toolbar_->addAction(acOpen_);
  toolbar_->addAction(acSave_);
  toolbar_->addAction(summary);
  // A widget added to the toolbar does not follow the toolbar's button style as its own action
  // buttons do, so its style is copied now and kept in step by the connection below.
  auto* beamButton = new QToolButton(toolbar_);
  beamButton->setObjectName(QStringLiteral("AddBeamButton"));
  beamButton->setMenu(beams);
  // InstantPopup makes a click open the menu at once; the button has no action of its own to run.
  beamButton->setPopupMode(QToolButton::InstantPopup);
  beamButton->setText(QStringLiteral("Beam"));
  beamButton->setToolTip(QStringLiteral("Add beam"));
  SetBadge(beamButton, QStringLiteral("B"), QColor(0xB0, 0x3A, 0x2E));
  beamButton->setToolButtonStyle(toolbar_->toolButtonStyle());
  connect(toolbar_, &QToolBar::toolButtonStyleChanged, beamButton, &QToolButton::setToolButtonStyle);
  toolbar_->addWidget(beamButton);
  toolbar_->addAction(acAddColumn_);
  toolbar_->addAction(Action("acAddPost"));
  toolbar_->addAction(Action("acAddText"));
  toolbar_->addAction(Action("acAddUTP"));
  toolbar_->addAction(prtPrj);
  toolbar_->addSeparator();
  // The view commands' buttons go after the separator, in the table's order.
  AddViewButtons();
  // The theme colours: a drop-down of the twenty themes.
  auto* themeButton = new QToolButton(toolbar_);
  themeButton->setObjectName(QStringLiteral("ThemeButton"));
  themeButton->setMenu(themeMenu_);
  themeButton->setPopupMode(QToolButton::InstantPopup);
  themeButton->setText(QStringLiteral("RGB"));
  themeButton->setToolTip(QStringLiteral("Change theme colours"));
  themeButton->setStatusTip(QStringLiteral("Change theme colours"));
  SetBadge(themeButton, QStringLiteral("R"), QColor(0x9A, 0x6A, 0x2A));
  themeButton->setToolButtonStyle(toolbar_->toolButtonStyle());
  connect(toolbar_, &QToolBar::toolButtonStyleChanged, themeButton, &QToolButton::setToolButtonStyle);
  toolbar_->addWidget(themeButton);
  // The captions that have a short and a long form follow the toolbar's width.
  fitting_ = std::make_unique<TToolbarFitting>(toolbar_, statusBar());
  fitting_->SetButton(TFitButton::PrintProject, prtPrj);
  fitting_->SetButton(TFitButton::Summary, summary);
  fitting_->SetButton(TFitButton::TileAll, tileAll);
  fitting_->SetButton(TFitButton::AddColumn, acAddColumn_);
  fitting_->SetButton(TFitButton::SteelCheck, Action("acSteelChk"));
  // The toolbar's own pop-up menu.
  toolbar_->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* popup = new QMenu(toolbar_);
  popup->setObjectName(QStringLiteral("ToolbarPopup"));
  toolbarCaptions_ = popup->addAction(QStringLiteral("Show captions"));
  toolbarCaptions_->setObjectName(QStringLiteral("puToolbarCaptions"));
  toolbarCaptions_->setCheckable(true);
  // It starts checked, and FormCreate then calls SetToolbarCaptions with the stored setting; that
  // calls setChecked only when the state differs, so setting false toggles once, the slot calls
  // SetToolbarCaptions(false) again, finds the box already clear and stops.
  toolbarCaptions_->setChecked(true);
  connect(toolbarCaptions_, &QAction::toggled, this, [this](bool on) { SetToolbarCaptions(on); });
  QAction* font = popup->addAction(QStringLiteral("Change font"), this, [this] { ChangeToolbarFont(); });
  font->setObjectName(QStringLiteral("puToolbarFont"));
  // The position comes in the toolbar's coordinates and is mapped to the screen for the pop-up.
  connect(toolbar_, &QWidget::customContextMenuRequested, this,
          [this, popup](const QPoint& at) { popup->popup(toolbar_->mapToGlobal(at)); });
}

// The view commands' buttons on the toolbar, each with its hint.
void TMainWin::AddViewButtons() {
  // Each row gives an existing action by name its caption, hint in tooltip and status bar, badge
  // letter and colour; every name must already exist, since the loop uses the found action
  // directly.
  const struct {
    const char* name;
    const char* caption;
    const char* hint;
    const char* letter;
    QColor colour;
  } buttons[] = {
      {"acShowLoads", "Loads", "Show beam loads", "L", QColor(0x5A, 0x7A, 0x3A)},
      {"acShowStl", "Steel", "Show steel section", "S", QColor(0x3A, 0x5A, 0x8A)},
      {"acShowTim", "Timber", "Show timber section", "W", QColor(0x8A, 0x5A, 0x2A)},
      {"acSteelChk", "StlChk", "Choose steel section to be checked", "K", QColor(0x2A, 0x6A, 0x7A)},
      {"acLoadDiag", "Loads", "Beam Loading diagram", "D", QColor(0x6A, 0x4A, 0x8A)},
      {"acBMSFDiag", "BM/SF", "Bending Moment and Shear Force diagram", "M", QColor(0x8A, 0x3A, 0x4A)},
      {"acEdit", "Edit", "Edit current item data", "E", QColor(0x7A, 0x4E, 0x9A)},
      {"acTileAll", "All", "Tile all item windows", "A", QColor(0x4A, 0x6A, 0x6A)},
      {"acPrint", "Print", "Print current window contents", "P", QColor(0x2A, 0x6A, 0x9A)},
      {"acCalculator", "Calc", "Calculator (F11)", "=", QColor(0x5A, 0x5A, 0x7A)},
  };
  for (const auto& b : buttons) {
    QAction* a = Action(b.name);
    a->setIconText(QString::fromLatin1(b.caption));
    a->setToolTip(QString::fromLatin1(b.hint));
    a->setStatusTip(QString::fromLatin1(b.hint));
    SetBadge(a, QString::fromLatin1(b.letter), b.colour);
    toolbar_->addAction(a);
  }
}

void TMainWin::BuildThemeMenu(QMenu* menu) {
  for (int i = 0; i < ThemeCount; ++i) {
    QAction* item = menu->addAction(Q(ThemeMenuLine(i)));
    item->setObjectName(QStringLiteral("puTheme%1").arg(i));
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, i] { SetTheme(i); });
  }
}

void TMainWin::RebuildDocsMenu() {
  // The editor's line and a rule first, then one line for each document that has both a
  // title and a file or address to open.
  docsMenu_->clear();
  // QMenu hides tooltips by default; turning them on lets each line show which file or address it
  // opens.
  docsMenu_->setToolTipsVisible(true);
  docsMenu_->addAction(acEditDocList_);
  docsMenu_->addSeparator();
  for (int n = 1; n <= 20; ++n) {
    const std::string& title = AppSettings.DocTitles[static_cast<std::size_t>(n - 1)];
    const std::string& file = AppSettings.DocFiles[static_cast<std::size_t>(n - 1)];
    // A slot with a title but no file, or a file but no title, makes no line, so the menu can hold
    // fewer than twenty documents.
    if (title.empty() || file.empty()) continue;
    QAction* line = docsMenu_->addAction(Q(title), this, [this, n] { OpenUserDocument(n); });
    line->setData(n);
    line->setToolTip(Q(" Document file " + file));
    line->setStatusTip(Q(" Document file " + file));
  }
}
