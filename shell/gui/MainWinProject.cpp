// The Project menu: project details, manager, summary, print-project list, adding items of
// every kind, importing and the project file's source; and Printer Setup of the File menu.
#include <QAction>
#include <QDockWidget>
#include <QFileInfo>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>
#include <exception>
#include <string>

#include "core/UserMessages.h"
#include "core/files/FileNames.h"
#include "core/gui/QtConvert.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/model/BaseItem.h"
#include "platform/channel/MessageIds.h"
#include "sheets/gui/ObjectPageWindow.h"
#include "sheets/gui/Viewer.h"
#include "sheets/pages/TextPage.h"
#include "sheets/pages/TextPageFiles.h"
#include "shell/ProjectDetailsCommand.h"
#include "shell/gui/CatalogueWindow.h"
#include "shell/gui/ImportDialog.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/PrintCommands.h"
#include "shell/gui/ProjectManager.h"
#include "shell/gui/SheetReports.h"
#include "shell/gui/SheetCommands.h"
#include "shell/settings/SettingsVars.h"

namespace {
constexpr int kSummaryTag = 18;
constexpr int kReportColour = 9;

// The report of a failure to add an item of the kind.
std::string AddItemError(TItemTypes kind) {
  switch (kind) {
    case LoadsOnly: return "Error encountered while adding loads only beam";
    case StlBeam: return "Error encountered while adding steel beam";
    case TimBeam: return "Error encountered while adding timber beam";
    case ABeam: return "Error encountered while adding steel/timber beam";
    case Stanch: return "Error encountered while adding column";
    case TPost: return "Error encountered while adding timber post/stud";
    case PTP: return "Error encountered while adding project text page";
    case UTP: return "Error encountered while adding user text page";
    case OLE: return "Error encountered while adding object page";
    default: return "Error encountered while adding item";
  }
}

// What a kind that this build cannot make yet is called in its notice.
std::string NotBuiltKind(TItemTypes kind) {
  switch (kind) {
    case PTP: return "Project text pages are not built yet";
    case UTP: return "User text pages are not built yet";
    case OLE: return "Object pages are not built yet";
    default: return ItemKindName(kind) + " items are not built yet";
  }
}
}  // namespace

void TMainWin::ProjectDetails() { RunProjectDetails(*this, projectFiles_); }

void TMainWin::ShowProjectManager() {
  try {
    resizeDocks({pnPrjMgr_}, {std::max(AppSettings.PrjMgrDockWidth, 101)}, Qt::Horizontal);
    pnPrjMgr_->show();
    prjMgrHost_->show();
    TProjectManager* manager = PrjManager();
    manager->show();
    TBaseItem* item = ItemOnDisplay(mdi_);
    if (!mdi_->subWindowList().isEmpty() && item != nullptr && ItemList != nullptr) {
      manager->SetColor(QColor(255, 255, 0));
      PostToPrjManager(wmPrjMgrSelectItem, ItemList->PosId(item->Id()));
      manager->List()->setFocus();
    }
  } catch (const std::exception& e) {
    WarningBox("Error", "Error encountered when selecting item from Project Manager", e.what());
  }
}

void TMainWin::ShowSummary() {
  if (ItemList == nullptr) return;
  CloseEditors();
  ItemList->Renumber();
  if (QMdiSubWindow* active = mdi_->activeSubWindow(); active != nullptr && active->isMaximized())
    active->showNormal();
  TLines lines;
  ItemList->AddSummaryLines(lines);
  TViewer* v = TViewer::FindWithTag(kSummaryTag);
  const bool made = v == nullptr;
  if (made) v = new TViewer;
  SetUpReportViewer(*v,
                    {.menuName = "S&ummary",
                     .caption = "PROJECT SUMMARY",
                     .tag = kSummaryTag,
                     .content = vcSummary,
                     .helpContext = 100014,
                     .watermark = false},
                    lines);
  if (made) {
    QMdiSubWindow* sub = v->ShowInArea(mdi_);
    // Within the item area, which the project manager's panel narrows: the window's right
    // edge and its close button stay in view.
    const QSize room = mdi_->viewport()->size();
    const int w = std::min(width() - 140, room.width() - 40);
    const int h = std::min(height() - (statusBar()->height() + toolbar_->height()) - 40, room.height() - 40);
    sub->setGeometry(20, 20, std::max(200, w), std::max(150, h));
  }
  v->Frame()->setWindowTitle(QStringLiteral("PROJECT SUMMARY"));
  v->Frame()->showNormal();
  // The sheet's width is reckoned from its longest line in characters, which falls short of
  // the item lines laid out at tab stops: the summary keeps its width and fits its height.
  const int width = v->Frame()->width();
  v->Shrink();
  if (v->Frame()->width() < width) v->Frame()->resize(width, v->Frame()->height());
  v->Frame()->raise();
  mdi_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(v->Frame()));
}

void TMainWin::PrintProject() {
  try {
    if (ItemList != nullptr) ItemList->ShowPrtPrjList();
    ActiveFormChanged();
  } catch (const std::exception& e) {
    WarningBox("Print Error", "Error encountered while assembling Print Project list", e.what());
  }
}

void TMainWin::AddItem(TItemTypes kind) {
  if (ItemList == nullptr) return;
  if (!ItemKindRegistered(kind)) {
    NotBuiltYet(NotBuiltKind(kind));
    return;
  }
  // The command's action is its busy mark: a second click while one runs does nothing.
  QAction* mark = kind == Stanch ? acAddColumn_
                  : kind == PTP  ? Action("acAddText")
                  : kind == UTP  ? Action("acAddUTP")
                  : kind == TPost || kind == OLE ? nullptr
                                                 : acAddBeam_;
  if (mark != nullptr && !mark->isEnabled()) return;
  if (mark != nullptr) mark->setEnabled(false);
  try {
    CloseEditors();
    ProcessPendingMessages();
    // A user text page is made only for a file the user chose: cancelled, no page is made.
    std::string textFile;
    if (kind == UTP) {
      textFile = AskTextFileToRead();
      if (!textFile.empty()) textFile = AddDefaultExt(textFile, "txt");
    }
    TBaseItem* item = kind == UTP && textFile.empty() ? nullptr : ItemList->CreateItem(kind);
    if (item != nullptr) {
      PostToPrjManager(wmPrjMgrUpdate);
      switch (kind) {
        case Stanch:
        case PTP:
          item->Edit();
          break;
        case TPost:
          ProcessPendingMessages();
          item->Disp(true);
          ProcessPendingMessages();
          item->Edit();
          break;
        case UTP:
          if (auto* page = dynamic_cast<TTextPage*>(item)) page->TakeTextFile(textFile);
          item->Disp(false);
          SetPrjNotSaved(true);
          PostToPrjManager(wmPrjMgrUpdate);
          item->Disp(true);
          break;
        case OLE:
          // The new page's window runs its insert step at once.
          item->Disp(true);
          if (TObjectPageWindow* w = ShowObjectPageWindow(mdi_, item->Id(), false)) w->InsertFromFile();
          break;
        default:
          // A new beam opens its edit dialog itself.
          item->Disp(true);
          break;
      }
    }
  } catch (const std::exception& e) {
    WarningBox("Error", AddItemError(kind), e.what());
  }
  if (mark != nullptr) mark->setEnabled(true);
  ActiveFormChanged();
}

void TMainWin::ImportItems() { ImportItemsDialog(ProjectFolder(), PrjExtensions(), this); }

void TMainWin::ProjectCatalogue() {
  RunCatalogue(mdi_, AppSettings.OpenMask, ProjectFolder(), DefaultPrjExt(), false);
}

void TMainWin::RebuildCatalogue(const std::string& maskText) {
  AppSettings.OpenMask = maskText;
  RunCatalogue(mdi_, AppSettings.OpenMask, ProjectFolder(), DefaultPrjExt(), true);
}

void TMainWin::ViewSource() {
  if (projectFileName_.empty() || !QFileInfo(Q(projectFileName_)).isFile()) return;
  auto* v = new TViewer;
  v->setWindowTitle(Q(projectFileName_ + " source"));
  v->SetColorNo(kReportColour);
  v->ReadFromFile(projectFileName_);
  QMdiSubWindow* sub = v->ShowInArea(mdi_);
  sub->setWindowTitle(Q(projectFileName_ + " source"));
  sub->setGeometry(QRect(QPoint(0, 0), mdi_->viewport()->size()));
  sub->show();
  mdi_->setActiveSubWindow(sub);
}

void TMainWin::PrinterSetup() {
  if (!PrinterInstalled()) {
    WarningDlg("No printers installed!");
    return;
  }
  CloseEditors();
  RunPrinterSetup(this);
}
