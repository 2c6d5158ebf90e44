// The frame around the item windows: which commands the active window enables, the theme,
// the project manager's splitter, the toolbar's captions and font and the documents menu.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QFontDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>
#include <QPointer>
#include <exception>
#include <utility>
#include <vector>

#include "beam/gui/DiagramWindows.h"
#include "core/Progress.h"
#include "core/UserMessages.h"
#include "core/fonts/StandardFonts.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/QtConvert.h"
#include "core/queue/LineQueue.h"
#include "core/items/ItemList.h"
#include "core/model/BaseItem.h"
#include "platform/channel/MainChannel.h"
#include "sheets/gui/SheetWindows.h"
#include "sheets/gui/Viewer.h"
#include "shell/FrameRules.h"
#include "shell/MainWindowOps.h"
#include "shell/ShellFlags.h"
#include "shell/Themes.h"
#include "shell/gui/DesktopOpen.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/MdiViewHost.h"
#include "shell/gui/MdiMainWindowOps.h"
#include "shell/gui/SheetCommands.h"
#include "shell/gui/ThemePalette.h"
#include "shell/gui/ToolbarBadges.h"
#include "shell/settings/SettingsVars.h"

int TMainWin::ActiveContent() const { return WindowContent(mdi_->activeSubWindow()); }

void TMainWin::CloseEditors() { MainWindowOps().CloseEditors(); }

bool TMainWin::EditorsClosed() { return MainWindowOps().EditorsClosed(); }

bool TMainWin::PrjManagerExists() const { return MainWindowOps().FindPrjManager() != 0; }

void TMainWin::PostToPrjManager(unsigned msg) { PostToPrjManager(msg, 0); }

void TMainWin::PostToPrjManager(unsigned msg, std::intptr_t wParam) {
  if (prjMgrReceiver_) prjMgrReceiver_(msg, wParam);
}

void TMainWin::ActiveFormChanged() {
  if (ChangingTheme || ShuttingDown || Busy()) return;
  const int c = ActiveContent();
  const TContentActions a = ActionsForContent(c);
  Action("acShowLoads")->setEnabled(a.ShowLoads);
  Action("acSteelChk")->setEnabled(a.SteelChk && !SteelCatalogueEmpty());
  Action("acLoadDiag")->setEnabled(a.LoadDiag);
  Action("acBMSFDiag")->setEnabled(a.BMSFDiag);
  Action("acEdit")->setEnabled(a.Edit);
  Action("acTileAll")->setEnabled(ItemList != nullptr && ItemList->Count() > 0);
  TBaseItem* item = ItemOnDisplay(mdi_);
  if (item == nullptr) {
    Action("acShowStl")->setEnabled(false);
    Action("acShowTim")->setEnabled(false);
    return;
  }
  Action("acShowStl")->setEnabled(item->CanShowStl() && c != vcStlBeam);
  Action("acShowTim")->setEnabled(item->CanShowTim() && c != vcTimBeam);
  QMdiSubWindow* active = mdi_->activeSubWindow();
  const bool sheet = c != vcOLE;
  const int tag = sheet ? MdiViewHost::TagOf(active) : 0;
  if (!sheet || tag != frameLastTag_) {
    frameLastTag_ = tag;
    // A hint left from another item's window names that item, not the one now active.
    if (panels_[0] != nullptr) panels_[0]->clear();
    if (PrjManagerExists() && ItemList != nullptr) PostToPrjManager(wmPrjMgrSelectItem, ItemList->PosId(item->Id()));
    // While long work runs (an Apply, the items put back after its Cancel) the windows
    // shown and made active are the work's: the editor is left alone.
    if (MainWindowOps().EditorOpen() && AppSettings.EditFollows && !LongWorkRunning()) {
      if (!sheet)
        CloseEditors();
      else
        PostToMain(wmEditActiveItem, 1);
    }
  }
}

void TMainWin::SetTheme(int index) {
  // The places of the windows in the normal state: a change of style may resize a window
  // to its new minimum, and the windows are to stay as they were.
  std::vector<std::pair<QPointer<QMdiSubWindow>, QRect>> places;
  for (QMdiSubWindow* sub : mdi_->subWindowList())
    if (!sub->isMinimized() && !sub->isMaximized()) places.emplace_back(sub, sub->geometry());
  if (index != currentTheme_) {
    ChangingTheme = true;
    try {
      tileState_.ItemsLastTiledTime = 0;
      for (QAction* a : themeMenu_->actions()) a->setChecked(false);
      const int applied = ThemeToApply(index);
      if (ApplyThemePalette(applied)) {
        // The item area a shade darker than the windows' own ground.
        mdi_->setBackground(applied == WindowsTheme ? QBrush(QColor(160, 160, 160))
                                                    : QBrush(QApplication::palette().color(QPalette::Window).darker(135)));
        Action(QStringLiteral("puTheme%1").arg(applied).toLatin1().constData())->setChecked(true);
        if (applied == WindowsTheme) {
          index = WindowsTheme;
          setFont(GetDialogFont());
        }
      }
    } catch (const std::exception& e) {
      WarningBox("Error", "Error setting theme", e.what());
    }
    currentTheme_ = index;
    AppSettings.Theme = ThemeCaption(currentTheme_);
  }
  ChangingTheme = false;
  for (const auto& [sub, place] : places)
    if (sub != nullptr && sub->geometry() != place) sub->setGeometry(place);
  // The new colours reach what is open: the windows stay as and where they are (closing
  // and showing them again would lose their places and the object pages, and ask a user
  // text page without a file for one). The hint windows keep the user's hint colours.
  ApplyHintColours();
  // The toolbar's badges are drawn for the new ground.
  RepaintBadges(toolbar_);
  RedisplayAfterTheme();
  if (PrjManagerExists()) PostToPrjManager(wmPrjMgrUpdate);
  ActiveFormChanged();
}

void TMainWin::RedisplayAfterTheme() {
  for (QMdiSubWindow* sub : mdi_->subWindowList()) sub->update();
  for (TViewer* v : TViewer::All()) v->Invalidate();
  // In expand mode the item selected in the project manager is shown filling the item area.
  TProjectManager* manager = PrjManagerIfAny();
  if (manager == nullptr || !manager->ExpandButtonDown() || ItemList == nullptr) return;
  const int row = manager->SelIndex();
  if (row < 0 || row >= ItemList->Count()) return;
  ItemList->ItemAt(row)->Disp(true);
  if (QMdiSubWindow* sub = mdi_->activeSubWindow()) {
    if (auto* v = qobject_cast<TViewer*>(sub->widget())) {
      v->SetExpanded(false);
      v->SetExpanded(true);
    } else if (WindowKind(sub) == TChildKind::OlePage) {
      const TRect r = MainWindowOps().ItemAreaRect();
      sub->showNormal();
      sub->setGeometry(r.Left, r.Top, r.Width(), r.Height());
    }
  }
}

void TMainWin::PrjMgrSplitterMoved() {
  QWidget* manager = prjMgrHost_;
  if (PrjMgrCollapses(pnPrjMgr_->width())) {
    manager->hide();
    resizeDocks({pnPrjMgr_}, {PrjMgrCollapsedWidth}, Qt::Horizontal);
    pnPrjMgr_->setToolTip(QString::fromLatin1(PrjMgrCollapsedHint));
  } else {
    AppSettings.PrjMgrDockWidth = pnPrjMgr_->contentsRect().width();
    manager->show();
    pnPrjMgr_->setToolTip(QString::fromLatin1(PrjMgrShownHint));
  }
}

void TMainWin::SetToolbarCaptions(bool on) {
  AppSettings.ToolbarCaptions = on;
  if (toolbarCaptions_->isChecked() != on) toolbarCaptions_->setChecked(on);
  toolbar_->setToolButtonStyle(on ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
  if (!on) toolbar_->setIconSize(QSize(16, 16));
  RefitToolbarCaptions = true;
}

QFontDialog* TMainWin::MakeToolbarFontDialog() {
  auto* dialog = new QFontDialog(toolbar_->font(), this);
  dialog->setObjectName(QStringLiteral("ToolbarFontDialog"));
  dialog->setWindowTitle(QStringLiteral("Toolbar font"));
  dialog->setOption(QFontDialog::ScalableFonts);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // Each font chosen is tried on the toolbar at once; Cancel puts the old one back.
  const QFont before = toolbar_->font();
  connect(dialog, &QFontDialog::currentFontChanged, toolbar_, [this](const QFont& f) { toolbar_->setFont(f); });
  connect(dialog, &QFontDialog::accepted, this, [this, dialog] {
    toolbar_->setFont(dialog->selectedFont());
    SheetFonts[6] = FromQFont(dialog->selectedFont());
    toolbarFont_ = SheetFonts[6];
  });
  connect(dialog, &QFontDialog::rejected, this, [this, before] { toolbar_->setFont(before); });
  connect(dialog, &QFontDialog::finished, this, [] { RefitToolbarCaptions = true; });
  return dialog;
}

void TMainWin::ChangeToolbarFont() { MakeToolbarFontDialog()->open(); }

void TMainWin::OpenUserDocument(int n) {
  if (n < 1 || n > 20) return;
  const std::string& target = AppSettings.DocFiles[static_cast<std::size_t>(n - 1)];
  if (target.empty()) {
    WarningBox("Document not opened", "The document could not be opened", "No file or address is set");
    return;
  }
  OpenOnDesktop(target, "Document not opened", "The document could not be opened", "File: ");
}
