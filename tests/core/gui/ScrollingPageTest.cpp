// A page that scrolls keeps each box that scrolls its own content (a table, a list) no larger
// than the part of the page shown, so that scrolling the page can show the box whole; a box
// inside another such box is left as it is, its outer box being the one fitted. The control
// with the keyboard is shown whole, also when the page is laid out again after it took the
// keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest/QTest>

#include "core/gui/ScreenFit.h"

namespace {

TEST(ScrollingPage, OnlyTheOutermostBoxIsFittedToTheShownPart) {
  auto* page = new QWidget;
  auto* rows = new QVBoxLayout(page);
  // A tall table straight on the page.
  auto* table = new QTableWidget(60, 2);
  table->setMinimumHeight(20);
  rows->addWidget(table);
  // A list inside a scroll area of its own on the page.
  auto* holder = new QScrollArea;
  auto* inside = new QWidget;
  auto* insideRows = new QVBoxLayout(inside);
  auto* list = new QListWidget;
  insideRows->addWidget(list);
  holder->setWidget(inside);
  holder->setMinimumHeight(20);
  rows->addWidget(holder);

  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  QWidget* scroller = ScrollingPage(page);
  layout->addWidget(scroller);
  window.resize(300, 160);
  window.show();
  QApplication::processEvents();

  auto* area = qobject_cast<QAbstractScrollArea*>(scroller);
  ASSERT_NE(area, nullptr);
  const QSize view = area->viewport()->size();
  ASSERT_LT(view.height(), 160);
  // Both boxes straight on the page are bounded by what is shown of it.
  EXPECT_LE(table->maximumHeight(), view.height());
  EXPECT_LE(holder->maximumHeight(), view.height());
  // The list within the holder keeps the greatest size a widget has by default.
  EXPECT_EQ(list->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

// A row that comes up above a table as the table takes the keyboard (as a load table's Copy
// and Delete buttons do) moves the table down after it was scrolled into view; the table is
// brought back into view whole. The check is on the geometry as drawn: the table's box in the
// coordinates of the part of the page shown lies within that part.
TEST(ScrollingPage, AControlMovedByALaterLayoutIsShownWholeAgain) {
  auto* page = new QWidget;
  auto* rows = new QVBoxLayout(page);
  auto* field = new QLineEdit;
  rows->addWidget(field);
  auto* filler = new QWidget;
  filler->setFixedHeight(200);
  rows->addWidget(filler);
  auto* extra = new QLabel(QStringLiteral("comes up with the table"));
  extra->setFixedHeight(40);
  extra->hide();
  rows->addWidget(extra);
  auto* table = new QTableWidget(10, 2);
  table->setMinimumHeight(60);
  rows->addWidget(table);

  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  QWidget* scroller = ScrollingPage(page);
  layout->addWidget(scroller);
  // Connected after the page's own scrolling: the row comes up once the table has been
  // scrolled into view.
  QObject::connect(qApp, &QApplication::focusChanged, extra, [extra, table](QWidget*, QWidget* now) {
    if (now == table) extra->show();
  });
  // A window held smaller than the page, as a dialog is on a small screen.
  window.setFixedSize(300, 160);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  field->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();

  auto* area = qobject_cast<QAbstractScrollArea*>(scroller);
  ASSERT_NE(area, nullptr);
  QWidget* view = area->viewport();
  ASSERT_LT(view->height(), page->minimumSizeHint().height()) << "the page must scroll for the case to mean anything";

  table->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  ASSERT_TRUE(extra->isVisible());
  ASSERT_LE(table->height(), view->height());
  const QRect shown(QPoint(0, 0), view->size());
  const QRect box(table->mapTo(view, QPoint(0, 0)), table->size());
  EXPECT_TRUE(shown.contains(box)) << "the table lies at " << box.top() << ".." << box.bottom() << " of a view 0.."
                                   << shown.bottom();
}

}  // namespace
