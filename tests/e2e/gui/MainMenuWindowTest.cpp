// The View and Window menus, the toolbar with its pop-up and the theme menu over the sample.
// View: with a sheet window active Edit opens the item's edit window; with the text page or
// the object page active only what fits them is enabled. Window: Close, Zoom, Expand, Tile,
// Cascade, Expand All and Close All on the item windows. Pictures are menu_view_*,
// menu_window_*, menu_toolbar_* and menu_theme_*.
#include <QDialog>
#include <QFontDialog>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "MainMenuSession.h"
#include "sheets/gui/Viewer.h"
#include "shell/gui/ProjectManager.h"

namespace {

TViewer* ViewerIn(QMdiSubWindow* sub) {
  for (TViewer* v : TViewer::All())
    if (v->Frame() == sub) return v;
  return nullptr;
}

}  // namespace

class MainMenuWindows : public MainMenuSession {
 protected:
  // The item window whose caption holds fragment, made the active one.
  QMdiSubWindow* Activate(const QString& fragment) {
    for (QMdiSubWindow* sub : Win().MdiArea()->subWindowList())
      if (sub->windowTitle().contains(fragment)) {
        Win().MdiArea()->setActiveSubWindow(sub);
        txtest::Settle();
        txtest::SpinUntil(Idle);
        return sub;
      }
    ADD_FAILURE() << "no window " << fragment.toStdString();
    return nullptr;
  }
  QMenu* View() { return BarMenu(QStringLiteral("View")); }
  bool Enabled(const char* action) { return Win().Action(action)->isEnabled(); }
};

TEST_F(MainMenuWindows, ViewCommandsFollowTheActiveWindow) {
  // A steel beam: every beam command and the item's editor.
  ASSERT_NE(Activate(QStringLiteral("2: STEEL CHECK")), nullptr);
  PictureMenu(View(), QStringLiteral("menu_view_steel_beam"));
  for (const char* a : {"acEdit", "acLoadDiag", "acBMSFDiag"})
    EXPECT_TRUE(Enabled(a)) << a;
  Trigger("acEdit");
  QDialog* editor = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QDialog*>(w); d != nullptr && d->isVisible()) editor = d;
  ASSERT_NE(editor, nullptr) << "Edit opened no edit window";
  EXPECT_TRUE(editor->windowTitle().contains(QStringLiteral("Floor beam")) ||
              editor->windowTitle().contains(QStringLiteral("2")))
      << editor->windowTitle().toStdString();
  Picture(editor, QStringLiteral("menu_view_edit_steel_beam"));
  editor->reject();
  txtest::Settle();
  ASSERT_TRUE(txtest::SpinUntil(Idle));

  // The text page: it has no loads, diagrams or sections.
  ASSERT_NE(Activate(QStringLiteral("8: PROJECT TEXT")), nullptr);
  PictureMenu(View(), QStringLiteral("menu_view_text_page"));
  for (const char* a : {"acShowLoads", "acLoadDiag", "acBMSFDiag", "acSteelChk", "acShowStl", "acShowTim"})
    EXPECT_FALSE(Enabled(a)) << a;

  // The object page: the same.
  QMdiSubWindow* object = nullptr;
  for (QMdiSubWindow* sub : Win().MdiArea()->subWindowList())
    if (ViewerIn(sub) == nullptr && sub->windowTitle().contains(QStringLiteral("9"))) object = sub;
  if (object != nullptr) {
    Win().MdiArea()->setActiveSubWindow(object);
    txtest::Settle();
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    PictureMenu(View(), QStringLiteral("menu_view_object_page"));
    for (const char* a : {"acShowLoads", "acLoadDiag", "acBMSFDiag", "acSteelChk", "acShowStl", "acShowTim"})
      EXPECT_FALSE(Enabled(a)) << a;
  }
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(MainMenuWindows, WindowMenuArrangesTheItemWindows) {
  PictureMenu(BarMenu(QStringLiteral("Window")), QStringLiteral("menu_window"));
  QMdiSubWindow* steel = Activate(QStringLiteral("2: STEEL CHECK"));
  ASSERT_NE(steel, nullptr);

  ASSERT_EQ(Win().MdiArea()->activeSubWindow(), steel);
  TViewer* v = ViewerIn(steel);
  ASSERT_NE(v, nullptr);
  ASSERT_FALSE(v->Expanded());

  // Zoom: a sheet window takes the whole item area (a maximised sheet is shown expanded).
  Trigger("mnwZoom");
  txtest::SpinUntil([&] { return v->Expanded(); }, 5000);
  EXPECT_TRUE(v->Expanded());
  EXPECT_FALSE(steel->isMaximized());
  Picture(&Win(), QStringLiteral("menu_window_zoom"));

  // Expand toggles it back, and out again.
  Trigger("acExpand");
  EXPECT_FALSE(v->Expanded());
  Trigger("acExpand");
  EXPECT_TRUE(v->Expanded());
  Picture(&Win(), QStringLiteral("menu_window_expand"));
  Trigger("acExpand");
  EXPECT_FALSE(v->Expanded());

  Trigger("acWindowTile");
  Picture(&Win(), QStringLiteral("menu_window_tile"));
  Trigger("mnwCascade");
  Picture(&Win(), QStringLiteral("menu_window_cascade"));
  Trigger("mnwExpandAll");
  for (TViewer* each : TViewer::All()) EXPECT_TRUE(each->Expanded()) << each->windowTitle().toStdString();
  Picture(&Win(), QStringLiteral("menu_window_expand_all"));

  const int open = static_cast<int>(Win().MdiArea()->subWindowList().size());
  Activate(QStringLiteral("3: TIMBER DESIGN"));
  Trigger("mnwClose");
  EXPECT_EQ(static_cast<int>(Win().MdiArea()->subWindowList().size()), open - 1);
  EXPECT_EQ(ItemCount(), 9) << "closing a window keeps its item";
  Trigger("acWindowCloseAll");
  EXPECT_TRUE(Win().MdiArea()->subWindowList().isEmpty());
  EXPECT_EQ(ItemCount(), 9);
  Picture(&Win(), QStringLiteral("menu_window_close_all"));
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(MainMenuWindows, ToolbarPopupAndThemes) {
  auto* toolbar = Win().findChild<QToolBar*>();
  ASSERT_NE(toolbar, nullptr);
  Picture(toolbar, QStringLiteral("menu_toolbar"));
  auto* popup = toolbar->findChild<QMenu*>(QStringLiteral("ToolbarPopup"));
  ASSERT_NE(popup, nullptr);
  popup->popup(toolbar->mapToGlobal(QPoint(40, 10)));
  txtest::Settle();
  Picture(popup, QStringLiteral("menu_toolbar_popup"));
  popup->hide();

  // Captions off leaves the pictures alone; on again brings the captions back.
  QAction* captions = Win().Action("puToolbarCaptions");
  ASSERT_NE(captions, nullptr);
  captions->trigger();
  txtest::Settle();
  EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);
  Picture(toolbar, QStringLiteral("menu_toolbar_no_captions"));
  captions->trigger();
  txtest::Settle();
  EXPECT_NE(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);

  // The font dialog tries each font on the toolbar; Cancel puts the old one back.
  const QFont before = toolbar->font();
  EXPECT_EQ(OpenModal([&] { Win().Action("puToolbarFont")->trigger(); }, QStringLiteral("menu_toolbar_font")),
            "QFontDialog");
  EXPECT_EQ(toolbar->font(), before);

  // The Add Beam button's drop-down holds the four beam kinds.
  auto* beam = toolbar->findChild<QToolButton*>(QStringLiteral("AddBeamButton"));
  ASSERT_NE(beam, nullptr);
  ASSERT_NE(beam->menu(), nullptr);
  EXPECT_EQ(beam->menu()->actions().size(), 4);
  beam->menu()->popup(beam->mapToGlobal(QPoint(0, beam->height())));
  txtest::Settle();
  Picture(beam->menu(), QStringLiteral("menu_toolbar_add_beam"));
  beam->menu()->hide();

  // Two themes from the theme button's menu: the item windows come back in the new colours.
  auto* themes = toolbar->findChild<QToolButton*>(QStringLiteral("ThemeButton"));
  ASSERT_NE(themes, nullptr);
  themes->menu()->popup(themes->mapToGlobal(QPoint(0, themes->height())));
  txtest::Settle();
  Picture(themes->menu(), QStringLiteral("menu_theme_list"));
  themes->menu()->hide();
  for (int theme : {3, 11}) {
    SCOPED_TRACE(theme);
    QAction* pick = Win().Action(QStringLiteral("puTheme%1").arg(theme).toLatin1().constData());
    ASSERT_NE(pick, nullptr);
    pick->trigger();
    ASSERT_TRUE(txtest::SpinUntil([] { return Idle(); }));
    txtest::Settle();
    EXPECT_EQ(Win().CurrentTheme(), theme);
    EXPECT_TRUE(pick->isChecked());
    int sheets = 0;
    for (QMdiSubWindow* sub : Win().MdiArea()->subWindowList())
      if (sub->isVisible() && ViewerIn(sub) != nullptr) ++sheets;
    EXPECT_GE(sheets, 8) << "the item windows did not come back";
    // The project manager's lines stay readable on its ground in every theme.
    if (TProjectManager* manager = Win().PrjManagerIfAny()) {
      const QPalette p = manager->List()->palette();
      EXPECT_GT(std::abs(p.color(QPalette::Text).lightnessF() - p.color(QPalette::Base).lightnessF()), 0.4)
          << p.color(QPalette::Text).name().toStdString() << " on " << p.color(QPalette::Base).name().toStdString();
    }
    Picture(&Win(), QStringLiteral("menu_theme_%1").arg(theme));
  }
  EXPECT_EQ(ProgramComplaints(), "");
}
