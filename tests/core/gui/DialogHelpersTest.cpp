/*
 * Exercises the shared dialog helpers: the three-button "changes" question, fitting a form onto
 * the screen, Enter/Escape and geometry helpers, the shared dialog font, button glyphs, banded
 * grids, coloured tabs and access keys for field labels. The question tests pass OnModal a
 * callback that gets the question's widget while ConfirmChanges is showing it, then check
 * ConfirmChanges' result once it returns. Tests that change process-wide state (the application
 * palette, the dialog font, TabColours) set it back or reset it themselves so that test order does
 * not matter.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QTabWidget>
#include <cmath>

#include "ModalHelper.h"
#include "core/UserMessages.h"
#include "core/colours/TabColours.h"
#include "core/gui/ColourTabs.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/DlgGlyphs.h"
#include "core/gui/GridHelpers.h"
#include "core/gui/QtConvert.h"

namespace {

// Sends only the press, not the release; QApplication::sendEvent delivers it at once rather than
// queueing it.
void PressKey(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// Whatever the rounding, apply takes what the other two leave, so each row adds up exactly: 200 +
// 240 + 120 = 560, and 4 + 3 + 3 = 10.
TEST(ConfirmChanges, ButtonWidthsShareTheRow) {
  struct Case {
    int apply, abandon, cancel, row;
    std::array<int, 3> want;
  };
  const Case cases[] = {
      // sum 280: cancel 60 * 560 / 280 = 120, abandon 120 * 2 = 240, apply the rest 200.
      {100, 120, 60, 560, {200, 240, 120}},
      // sum 3: 10 / 3 = 3.33 -> 3 each, apply 4.
      {1, 1, 1, 10, {4, 3, 3}},
      // sum 4: cancel 2 * 10 / 4 = 5; abandon 10 / 4 = 2.5 -> 2 (half to even); apply 3.
      {1, 1, 2, 10, {3, 2, 5}},
      // 3 * 10 / 4 = 7.5 -> 8; 1 * 10 / 4 = 2.5 -> 2; apply 0.
      {0, 1, 3, 10, {0, 2, 8}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ConfirmButtonWidths(c.apply, c.abandon, c.cancel, c.row), c.want) << c.row;
}

// The callback records the title, message, Cancel's tip and the row's geometry before it answers,
// because the dialog is gone by the time ConfirmChanges returns.
TEST(ConfirmChanges, ButtonsAnswerYesNoCancel) {
  struct Case {
    const char* button;
    int want;
  };
  const Case cases[] = {{"btApply", mrYes}, {"btAbandon", mrNo}, {"btCancel", mrCancel}, {"escape", mrCancel}};
  for (const auto& c : cases) {
    QString title, tip, message;
    int rowRight = 0, rowWidth = 0;
    OnModal([&](QWidget* w) {
      title = w->windowTitle();
      message = w->findChild<QLabel*>("message")->text();
      auto* cancel = w->findChild<QPushButton*>("btCancel");
      tip = cancel->toolTip();
      rowRight = cancel->geometry().right();
      rowWidth = cancel->parentWidget()->width();
      // The comparison goes through std::string because comparing two const char* with == would
      // compare addresses, not text.
      if (std::string(c.button) == "escape")
        PressKey(w, Qt::Key_Escape);
      else
        w->findChild<QPushButton*>(c.button)->click();
    });
    EXPECT_EQ(ConfirmChanges("Beam 3", "Save the changes to the loads?", 0), c.want) << c.button;
    EXPECT_EQ(title, "Beam 3");
    EXPECT_EQ(message, "Save the changes to the loads?");
    EXPECT_EQ(tip, "Close losing any changes");
    // QRect::right() is x + width - 1, so a Cancel button ending on the row's last pixel gives
    // rowWidth - 1.
    EXPECT_EQ(rowRight, rowWidth - 1);  // the three buttons fill the row
  }
}

// In the loop the screen and the main window are the same 1000 x 800 rectangle; the smaller main
// window is checked separately after it.
TEST(CheckPos, ShrinksThenCentresOnTheMainWindow) {
  const QRect screen(0, 0, 1000, 800);
  const QRect main(0, 0, 1000, 800);
  struct Case {
    QRect form;
    bool sizeable;
    QRect want;
  };
  const Case cases[] = {
      // 1050 -> 1030 -> 1010 -> 990; left -10 is off screen: (1000 - 990) div 2 = 5.
      {QRect(-10, 10, 1050, 300), true, QRect(5, 10, 990, 300)},
      // Fits after shrinking and stays where it is.
      {QRect(0, 0, 1010, 300), true, QRect(0, 0, 990, 300)},
      // Not sizeable: keeps its size, centred: (1000 - 1050) div 2 = -25.
      {QRect(-10, 10, 1050, 300), false, QRect(-25, 10, 1050, 300)},
      // Over the bottom edge: 900 -> 880 -> 860 -> 840 -> 820 -> 800 high, top (800-800) div 2.
      {QRect(100, 50, 200, 900), true, QRect(100, 0, 200, 800)},
      // Inside: unchanged.
      {QRect(100, 100, 300, 200), true, QRect(100, 100, 300, 200)},
      // Right edge overrun centres horizontally on a smaller main window: 200 + (400 - 300) div 2.
  };
  for (const auto& c : cases) EXPECT_EQ(CheckPosRect(c.form, screen, main, c.sizeable), c.want) << c.form.x();
  // The main window spans x 200 to 599; the form's right edge, 1199, passes the screen's 1000, so
  // it is centred on the main window at 250, while its top (100) and bottom (299) already fit and
  // keep y at 100.
  EXPECT_EQ(CheckPosRect(QRect(900, 100, 300, 200), screen, QRect(200, 100, 400, 300), true),
            QRect(250, 100, 300, 200));
}

TEST(DialogHelpers, EnterEscKeysAndGeometry) {
  QDialog dlg;
  auto* ok = new QPushButton("OK", &dlg);
  ok->setObjectName("btOK");
  auto* cancel = new QPushButton("Cancel", &dlg);
  cancel->setObjectName("btCancel");
  bool cancelled = false;
  QObject::connect(cancel, &QPushButton::clicked, [&] { cancelled = true; });
  // This dialog holds buttons named btOK and btCancel; the bare dialog below holds neither and
  // gets false.
  EXPECT_TRUE(UseEnterEscKeys(&dlg));
  EXPECT_TRUE(ok->isDefault());
  dlg.show();
  PressKey(&dlg, Qt::Key_Escape);
  EXPECT_TRUE(cancelled);
  QDialog bare;
  EXPECT_FALSE(UseEnterEscKeys(&bare));

  ok->setGeometry(10, 20, 75, 25);
  // Bottom and right are one past the last pixel: 20 + 25 = 45 and 10 + 75 = 85, so
  // SetCtrlRight(200) puts x at 200 - 75 = 125.
  EXPECT_EQ(CtrlBottom(ok), 45);
  EXPECT_EQ(CtrlRight(ok), 85);
  SetCtrlRight(ok, 200);
  EXPECT_EQ(ok->x(), 125);
  dlg.resize(301, 100);
  // 301 / 2 truncates to 150.
  EXPECT_EQ(Center(&dlg), 150);
  const int xh = QFontMetrics(dlg.font()).xHeight();
  EXPECT_EQ(xHeight10(&dlg, 10), xh);
  EXPECT_EQ(xHeight10(&dlg, 20), 2 * xh);
  // 5 tenths of an odd height is a half, which goes to the even neighbour.
  const int half = xHeight10(&dlg, 5);
  // A worked example: xh 7 gives 3.5, and 3 is odd, so 4; xh 9 gives 4.5, and 4 is even, so 4.
  EXPECT_EQ(half, xh % 2 == 0 ? xh / 2 : ((xh / 2) % 2 == 0 ? xh / 2 : xh / 2 + 1));
}

TEST(DialogHelpers, DialogFontIsSharedAndCopiedIn) {
  QFont f("Courier New");
  f.setPointSize(13);
  f.setBold(true);
  SetDialogFont(f);
  EXPECT_EQ(GetDialogFont().pointSize(), 13);
  EXPECT_TRUE(GetDialogFont().bold());
  QWidget form;
  SetDefFont(&form);
  EXPECT_EQ(form.font().pointSize(), 13);
  EXPECT_TRUE(form.font().bold());
  // Put back so that later tests do not inherit the bold 13-point font.
  SetDialogFont(DefaultDialogFont());
  EXPECT_FALSE(GetDialogFont().bold());
}

TEST(DlgGlyphs, TallButtonsTakeTheLargeSet) {
  struct Case {
    int height;
    int iconSize;
  };
  // Heights of 34 and above take the 32-pixel set and heights of 33 and below take the 24-pixel
  // set, including one under the small size.
  const Case cases[] = {{33, 24}, {34, 32}, {50, 32}, {20, 24}};
  for (const auto& c : cases) {
    QPushButton b("OK");
    b.resize(80, c.height);
    SetButtonGlyph(&b, dgOK);
    EXPECT_EQ(b.iconSize(), QSize(c.iconSize, c.iconSize)) << c.height;
    EXPECT_FALSE(b.icon().isNull());
  }
}

TEST(Grids, BandsAndFixedFont) {
  QTableWidget grid(3, 3);
  QFont f = grid.font();
  f.setPointSize(10);
  grid.setFont(f);
  SetGridFixedFont(&grid);
  // The header gets one point less than the grid's 10 and is bold.
  EXPECT_EQ(grid.horizontalHeader()->font().pointSize(), 9);
  EXPECT_TRUE(grid.horizontalHeader()->font().bold());

  QPalette pal = QApplication::palette();
  pal.setColor(QPalette::Highlight, QColor(0, 0, 200));
  QApplication::setPalette(pal);
  // White blended 90 % with (0, 0, 200): R, G 255 * 90 div 100 = 229; B (255*90 + 200*10) div 100 = 249.
  EXPECT_EQ(GridBandColour(clWhite), RGBColor(229, 229, 249));
  QPalette gp = grid.palette();
  gp.setColor(QPalette::Base, Qt::white);
  grid.setPalette(gp);
  SetGridBands(&grid);
  EXPECT_TRUE(grid.alternatingRowColors());
  EXPECT_EQ(grid.palette().color(QPalette::AlternateBase), QColor(229, 229, 249));
  // Restores the style's palette so that the blue highlight does not leak into other tests.
  QApplication::setPalette(QApplication::style()->standardPalette());
}

TEST(ColourTabs, ActiveAndInactiveTabsArePaintedInTheirColours) {
  // Starts from the default colours with the flags cleared, so the pixels checked do not depend on
  // earlier tests.
  TabColours = DefaultTabColours;
  ResetTabColourFlags();
  QImage image(200, 60, QImage::Format_RGB32);
  // Black fill means any pixel the tab leaves unpainted would fail the colour checks.
  image.fill(Qt::black);
  {
    QPainter p(&image);
    DrawColourTab(p, 0, QRect(0, 0, 100, 30), "A", true);
    DrawColourTab(p, 0, QRect(100, 0, 100, 30), "B", false);
  }
  // Active tab 0 (0x2020FF): outer (255, 144, 144), inner the colour; inactive (246, 67, 67).
  EXPECT_EQ(QColor(image.pixel(1, 1)), QColor(255, 144, 144));
  EXPECT_EQ(QColor(image.pixel(5, 5)), QColor(255, 32, 32));
  EXPECT_EQ(QColor(image.pixel(101, 1)), QColor(246, 67, 67));
  EXPECT_EQ(QColor(image.pixel(105, 5)), QColor(246, 67, 67));

  QTabWidget tabs;
  UseColourTabs(&tabs);
  tabs.addTab(new QWidget, "Loads");
  // Installing the colour tabs puts a ColourTabBar inside the tab widget; it reports themed only
  // after PrepareColourTabs.
  auto* bar = tabs.findChild<ColourTabBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->themed());
  PrepareColourTabs(&tabs);
  EXPECT_TRUE(bar->themed());
}

// A field's label is found where the layout puts it, just before the field on its row, and
// takes a key no control shown with it takes: a label on another page may take the letter a
// button of the first page holds. Words just after a field finish that field's label and are
// not paired with the next field; a label whose every letter is taken keeps its words.
TEST(FieldLabelKeys, LabelsArePairedByTheirRowAndKeyedByWhatShowsWithThem) {
  QDialog dlg;
  auto* outer = new QVBoxLayout(&dlg);
  auto* pages = new QTabWidget;
  outer->addWidget(pages);
  auto* first = new QWidget;
  auto* firstGrid = new QGridLayout(first);
  auto* deadField = new QLineEdit;
  auto* liveField = new QLineEdit;
  auto* takenAs = new QLabel("Taken as:");
  auto* dead = new QLabel("% Dead");
  firstGrid->addWidget(takenAs, 0, 0);
  firstGrid->addWidget(deadField, 0, 1);
  firstGrid->addWidget(dead, 0, 2);
  firstGrid->addWidget(liveField, 0, 3);
  // The Delete button holds D only on the first page, so the second page's "D" label can still
  // take it.
  firstGrid->addWidget(new QPushButton("&Delete"), 1, 0);
  pages->addTab(first, "&Loads");
  auto* second = new QWidget;
  auto* row = new QHBoxLayout(second);
  auto* d = new QLabel("D");
  auto* dField = new QLineEdit;
  auto* l = new QLabel("L:");
  auto* lField = new QLineEdit;
  // The casts give the braced list a single element type, QWidget*.
  for (QWidget* w : {static_cast<QWidget*>(d), static_cast<QWidget*>(dField), static_cast<QWidget*>(l), static_cast<QWidget*>(lField)})
    row->addWidget(w);
  // The Loads tab shows on every page, so L is taken wherever "L:" appears and the label keeps its
  // text.
  pages->addTab(second, "&Base");
  outer->addWidget(new QPushButton("&Apply"));
  GiveFieldLabelsKeys(&dlg);
  EXPECT_EQ(takenAs->buddy(), deadField);
  EXPECT_EQ(takenAs->text(), "&Taken as:");
  EXPECT_EQ(dead->buddy(), nullptr) << "words after a field were paired with the next";
  EXPECT_EQ(d->buddy(), dField);
  EXPECT_EQ(d->text(), "&D") << "Delete is on another page, so D is free here";
  EXPECT_EQ(l->buddy(), lField);
  EXPECT_EQ(l->text(), "L:") << "the Loads tab shows on every page";
}

}  // namespace
