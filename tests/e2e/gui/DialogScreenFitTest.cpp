// Every dialog fits the screen it opens on, with its buttons in reach: the offscreen screen
// is 800 x 600, smaller than the item editors' pages ask for, as a laptop at a scale factor
// of 1.5 is (1366 x 768 shows 910 x 512 device-independent pixels). The editors are opened
// from the items' sheet windows with their kept heights at the largest the settings allow;
// the pages that do not fit scroll. Pictures are screenfit_*.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <string>

#include "ItemEditorCases.h"
#include "ItemSession.h"
#include "beam/BeamEditPlaces.h"
#include "core/gui/ScreenFit.h"
#include "sheets/gui/Viewer.h"

namespace {

std::string Rect(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// The dialog and each of its push buttons lie inside the screen's free area; its frame
// offers nothing to minimise (which would hide the program behind a dialog) or maximise.
void ExpectOnScreen(QWidget* dlg) {
  EXPECT_FALSE(dlg->windowFlags().testFlag(Qt::WindowMinimizeButtonHint)) << dlg->windowTitle().toStdString();
  EXPECT_FALSE(dlg->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) << dlg->windowTitle().toStdString();
  const QRect screen = dlg->screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(dlg->geometry())) << Rect(dlg->geometry()) << " is not inside " << Rect(screen);
  int buttons = 0;
  for (QPushButton* b : dlg->findChildren<QPushButton*>()) {
    if (!b->isVisibleTo(dlg) || b->window() != dlg) continue;
    // A button on a page that is not shown is not in reach now, and need not be; one on a
    // page that scrolls is reached by scrolling the page.
    bool onPage = false;
    for (QWidget* p = b->parentWidget(); p != nullptr && p != dlg; p = p->parentWidget())
      if (!p->isVisible() || qobject_cast<QScrollArea*>(p) != nullptr) onPage = true;
    if (onPage) continue;
    const QRect at(b->mapToGlobal(QPoint(0, 0)), b->size());
    EXPECT_TRUE(screen.contains(at)) << b->text().toStdString() << " at " << Rect(at) << " is off " << Rect(screen);
    ++buttons;
  }
  EXPECT_GT(buttons, 0);
}

}  // namespace

TEST(ScreenRoom, TheRoomIsTheFreeAreaLessTheFrame) {
  // 1366 x 768 at a scale of 1.5 is 910 x 512 device-independent pixels; a frame of 4 at the
  // sides and bottom and a title bar of 32 leaves 902 x 476.
  EXPECT_EQ(RoomOnScreen(QSize(910, 512), QMargins(4, 32, 4, 4)), QSize(902, 476));
  EXPECT_EQ(RoomOnScreen(QSize(800, 600), QMargins(0, 0, 0, 0)), QSize(800, 600));
  // Never below one pixel, whatever the frame.
  EXPECT_EQ(RoomOnScreen(QSize(20, 20), QMargins(20, 40, 20, 20)), QSize(1, 1));
}

TEST_F(ItemSession, TheItemEditorsFitTheScreenWithTheirButtonsInReach) {
  BeamEditPlaces().Height = BeamEditMaxHeight;
  BeamEditPlaces().Top = 400;
  for (const TItemEditorCase& c : ItemEditorCases()) {
    SCOPED_TRACE(c.sheet);
    ASSERT_NE(Sheet(c.sheet), nullptr);
    Trigger("acEdit");
    QDialog* dlg = c.open();
    ASSERT_NE(dlg, nullptr);
    for (int page = 0; page < c.pageCount; ++page) {
      SCOPED_TRACE(page);
      c.pages(dlg)->setCurrentIndex(page);
      txtest::Settle();
      ExpectOnScreen(dlg);
      Picture(dlg, QStringLiteral("screenfit_%1_page%2").arg(QString::fromLatin1(c.name)).arg(page));
    }
    c.pages(dlg)->setCurrentIndex(0);
    txtest::Settle();
    dlg->close();
    txtest::Settle();
  }
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(ItemSession, TheMenusDialogsFitTheScreen) {
  for (const char* action : {"acUserSetup", "acChangeFonts", "mngWinColors", "mngHeading", "acLibrary"}) {
    SCOPED_TRACE(action);
    OpenModal([&] { Trigger(action); }, QStringLiteral("screenfit_%1").arg(action), [](QWidget* w) {
      ExpectOnScreen(w);
      qobject_cast<QDialog*>(w)->reject();
    });
    Forget();
  }
}

TEST_F(ItemSession, ProgramInformationShowsItsLongestLinesWhole) {
  Trigger("mngProgInfo");
  TViewer* info = nullptr;
  for (TViewer* v : TViewer::All())
    if (v->Tag() == 22) info = v;
  ASSERT_NE(info, nullptr);
  txtest::Settle();
  Picture(info->Frame(), QStringLiteral("screenfit_program_information"));
  const int need = info->Layout().sheetWidth;
  const int room = Win().MdiArea()->viewport()->width() - 40;
  // The window is as wide as its longest line (nothing is cut at the right edge), or as
  // wide as the area allows.
  EXPECT_TRUE(info->ClientSize().width() > need || info->Frame()->width() >= room - 1)
      << "client " << info->ClientSize().width() << ", lines " << need << ", room " << room;
  EXPECT_LE(info->Frame()->geometry().right(), Win().MdiArea()->viewport()->width());
  EXPECT_EQ(ProgramComplaints(), "");
}
