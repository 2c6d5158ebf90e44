// A page that scrolls keeps each box that scrolls its own content (a table, a list) no larger
// than the part of the page shown, so that scrolling the page can show the box whole; a box
// inside another such box is left as it is, its outer box being the one fitted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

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

}  // namespace
