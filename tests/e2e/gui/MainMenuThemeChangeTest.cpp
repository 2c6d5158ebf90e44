// A change of theme over the sample repaints what is open and disturbs nothing: every item
// window (the object page's included) stays, where it was; no dialog comes up; the project
// manager keeps its lines and its "Hide buttons" caption stays readable on a dark theme; in
// expand mode the item selected in the project manager fills the item area afterwards.
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "SampleSession.h"
#include "sheets/gui/ObjectPageWindow.h"
#include "sheets/gui/Viewer.h"
#include "shell/gui/ProjectManager.h"

namespace {

// WCAG relative luminance of a colour and the contrast ratio of two colours.
double Luminance(QColor c) {
  auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double Contrast(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast between the label's ground (its corner) and any pixel of its text.
double TextContrast(QWidget* label) {
  const QImage shot = label->grab().toImage();
  const QColor ground = shot.pixelColor(1, 1);
  double best = 1;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) best = std::max(best, Contrast(shot.pixelColor(x, y), ground));
  return best;
}

}  // namespace

class ThemeChange : public SampleSession {
 protected:
  void PickTheme(int theme) {
    QAction* pick = Win().Action(QStringLiteral("puTheme%1").arg(theme).toLatin1().constData());
    ASSERT_NE(pick, nullptr);
    // Nothing asks or tells the user anything on the way (a user text page once asked for
    // its file here).
    const std::size_t said = Messages().Log().size();
    pick->trigger();
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
    EXPECT_EQ(Messages().Log().size(), said) << "the theme change spoke to the user";
    for (QWidget* w : QApplication::topLevelWidgets())
      EXPECT_FALSE(qobject_cast<QDialog*>(w) != nullptr && w->isVisible()) << w->metaObject()->className();
    EXPECT_EQ(Win().CurrentTheme(), theme);
  }
};

TEST_F(ThemeChange, OpenWindowsStayWhereTheyAre) {
  std::map<QMdiSubWindow*, QRect> before;
  std::vector<QPointer<QMdiSubWindow>> alive;
  for (QMdiSubWindow* sub : Win().MdiArea()->subWindowList()) {
    before[sub] = sub->geometry();
    alive.emplace_back(sub);
  }
  ASSERT_GE(before.size(), 9u);
  // One window moved by the user keeps its own place too.
  QMdiSubWindow* moved = Win().MdiArea()->subWindowList().front();
  moved->setGeometry(moved->geometry().translated(13, 7));
  before[moved] = moved->geometry();
  QMdiSubWindow* active = Win().MdiArea()->activeSubWindow();

  PickTheme(18);  // "TabletDark"
  for (const QPointer<QMdiSubWindow>& sub : alive) ASSERT_FALSE(sub.isNull()) << "a window was closed";
  EXPECT_EQ(Win().MdiArea()->subWindowList().size(), static_cast<int>(before.size())) << "windows were reopened";
  for (const auto& [sub, geometry] : before) EXPECT_EQ(sub->geometry(), geometry) << sub->windowTitle().toStdString();
  EXPECT_EQ(Win().MdiArea()->activeSubWindow(), active);
  int objectPages = 0;
  for (QMdiSubWindow* sub : Win().MdiArea()->subWindowList())
    if (qobject_cast<TObjectPageWindow*>(sub->widget()) != nullptr && sub->isVisible()) ++objectPages;
  EXPECT_EQ(objectPages, 1) << "the object page was closed";
  Picture(&Win(), "theme_change_dark");

  // The project manager still lists the nine items, and its "Hide buttons" caption reads on
  // the dark panel (a contrast of 3:1 at least).
  TProjectManager* manager = Win().PrjManagerIfAny();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->List()->count(), 9);
  auto* caption = manager->findChild<QLabel*>(QStringLiteral("pnCaption"));
  ASSERT_NE(caption, nullptr);
  EXPECT_TRUE(caption->text().contains("Hide buttons"));
  Picture(caption, "theme_change_dark_hide_buttons");
  EXPECT_GE(TextContrast(caption), 3.0) << caption->text().toStdString();

  // And back to a light theme: the caption reads there as well.
  PickTheme(12);
  EXPECT_GE(TextContrast(caption), 3.0) << caption->text().toStdString();
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(ThemeChange, InExpandModeTheSelectedItemFillsTheItemArea) {
  TProjectManager* manager = Win().PrjManagerIfAny();
  ASSERT_NE(manager, nullptr);
  manager->List()->setCurrentRow(2);  // the joist
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  manager->ExpandButton()->click();
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();
  ASSERT_TRUE(manager->ExpandButtonDown());

  PickTheme(11);
  QMdiSubWindow* sub = Win().MdiArea()->activeSubWindow();
  ASSERT_NE(sub, nullptr);
  EXPECT_TRUE(sub->windowTitle().startsWith("3:")) << sub->windowTitle().toStdString();
  const QSize area = Win().MdiArea()->viewport()->size();
  EXPECT_EQ(sub->geometry().topLeft(), QPoint(0, 0));
  EXPECT_GE(sub->width(), area.width() - 10);
  EXPECT_GE(sub->height(), area.height() - 10);
  Picture(&Win(), "theme_change_expanded");
  EXPECT_EQ(ProgramComplaints(), "");
}
