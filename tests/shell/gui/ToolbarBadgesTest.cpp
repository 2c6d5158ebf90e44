// The toolbar's badges: a badge's pictures are drawn when they are first shown (a toolbar
// button in its one state, a menu line when its menu is drawn), never for badges replaced
// before they show; and what shows is the badge, greyed in the greyed command's own grey.
// Counted with the badges' own count of pictures drawn, not timed.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/gui/ToolbarBadges.h"
#include "support/EachRow.h"

namespace {

struct Step {
  const char* name;
  std::function<void()> run;
  std::size_t drawnAfter;  // pictures drawn from the start of the test to the end of the step
};

// The colour at a point of the tile left of the letter, on the 32-pixel picture.
QRgb TileColour(const QIcon& icon, QIcon::Mode mode) { return icon.pixmap(QSize(32, 32), mode).toImage().pixel(5, 16); }

}  // namespace

TEST(ToolbarBadgesTest, OnlyThePicturesShownAreDrawn) {
  QMainWindow window;
  QToolBar* bar = window.addToolBar(QStringLiteral("Main"));
  bar->setMovable(false);
  QAction* open = bar->addAction(QStringLiteral("Open"));
  QAction* save = bar->addAction(QStringLiteral("Save"));
  save->setEnabled(false);
  QMenu menu;
  QAction* calc = menu.addAction(QStringLiteral("Calculator"));
  QAction* about = menu.addAction(QStringLiteral("About"));
  // Letters no other test draws, so that no picture comes from the badges drawn before.
  const QColor navy(0, 0, 128);
  const std::size_t start = BadgePicturesDrawn();
  const std::vector<Step> steps = {
      {"badges given", [&] {
         SetBadge(open, QStringLiteral("b1"), navy);
         SetBadge(save, QStringLiteral("b2"), navy);
         SetBadge(calc, QStringLiteral("b3"), navy);
         SetBadge(about, QStringLiteral("b4"), navy);
       }, 0},
      {"drawn again for the theme before showing", [&] { RepaintBadges(bar); }, 0},
      // Drawn by a grab, which paints this window alone (not other windows left open).
      {"toolbar shown: one picture a button", [&] { (void)window.grab(); }, 2},
      {"shown again: nothing drawn again", [&] { (void)window.grab(); }, 2},
      {"the menu drawn", [&] { (void)menu.grab(); }, 4},
      {"a shown command greyed", [&] {
         open->setEnabled(false);
         (void)window.grab();
       }, 5},
  };
  txtest::EachRow(steps, [&](const Step& s) {
    SCOPED_TRACE(s.name);
    s.run();
    EXPECT_EQ(BadgePicturesDrawn() - start, s.drawnAfter);
  });
  // The command's picture is its colour (navy stands out from the light ground as it is);
  // the greyed one is the badge in an opaque grey, not a faded copy of the coloured one.
  EXPECT_EQ(TileColour(calc->icon(), QIcon::Normal), qRgb(0, 0, 128));
  const QRgb grey = TileColour(save->icon(), QIcon::Disabled);
  EXPECT_EQ(qAlpha(grey), 255);
  EXPECT_EQ(qRed(grey), qGreen(grey));
  EXPECT_EQ(qGreen(grey), qBlue(grey));
  EXPECT_NE(grey, TileColour(save->icon(), QIcon::Normal));
}
