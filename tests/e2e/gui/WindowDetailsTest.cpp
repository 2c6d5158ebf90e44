// The small things a user meets in the main window and the item dialogs: the status bar's
// hint goes when its menu closes and never names another item than the active one; the
// span's arrows are no Tab stops; the beam load table's name column is wide enough for the
// names it offers; the column load table stays put as it takes the focus; a reaction brought
// forward onto a column as an axial load reads "N/A" for its offset at once. Pictures are
// details_*.
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/gui/EditingGrid.h"
#include "ItemSession.h"
#include "KeyboardSession.h"
#include "beam/gui/BroughtForwardChoice.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "core/model/DesignData.h"
#include "steel/gui/ColumnEditDialog.h"

class WindowDetails : public ItemSession {
 protected:
  QLabel* HintPanel() { return Win().StatusPanel(0); }
};

// A menu line's hint shows while the line is highlighted and goes when the menu closes.
TEST_F(WindowDetails, TheStatusBarHintGoesWhenTheMenuCloses) {
  // The first line of a menu of the menu bar that has a hint.
  QAction* line = nullptr;
  QMenu* menu = nullptr;
  for (QAction* top : Win().menuBar()->actions())
    if (top->menu() != nullptr && line == nullptr)
      for (QAction* a : top->menu()->actions())
        if (!a->isSeparator() && a->isEnabled() && !a->statusTip().isEmpty() && a->menu() == nullptr) {
          line = a;
          menu = top->menu();
          break;
        }
  ASSERT_NE(line, nullptr) << "no menu line has a hint";
  menu->popup(Win().mapToGlobal(QPoint(10, Win().menuBar()->height())));
  txtest::Settle();
  menu->setActiveAction(line);
  txtest::Settle();
  EXPECT_EQ(HintPanel()->text(), line->statusTip());
  Picture(&Win(), QStringLiteral("details_status_hint_menu_open"));
  menu->hide();
  txtest::Settle();
  EXPECT_EQ(HintPanel()->text(), QString()) << "the closed menu's hint stays";
  Picture(&Win(), QStringLiteral("details_status_hint_menu_closed"));
}

// The hint of item 3's sheet, left in the status bar, goes when item 2's window becomes the
// active one.
TEST_F(WindowDetails, TheStatusBarNamesNoOtherItemThanTheActiveOne) {
  TViewer* third = Sheet(QStringLiteral("3:"));
  ASSERT_NE(third, nullptr);
  const QString hint = QStringLiteral("Item 3: the hint of its sheet");
  QStatusTipEvent tip(hint);
  QApplication::sendEvent(third, &tip);
  txtest::Settle();
  ASSERT_EQ(HintPanel()->text(), hint);
  ASSERT_NE(Sheet(QStringLiteral("2:")), nullptr);
  EXPECT_FALSE(HintPanel()->text().contains(QStringLiteral("Item 3"))) << HintPanel()->text().toStdString();
}

// Tab from the span goes to the next field: the spin arrows beside it take no Tab stop; the
// name column of the empty load table is as wide as the standard names its list offers
// (within ten letters' width).
TEST_F(WindowDetails, TheBeamDialogsSpanArrowsAndNameColumn) {
  Trigger("acAddSteelBeam");
  TLoadEditDlg* dlg = Newest<TLoadEditDlg>();
  ASSERT_NE(dlg, nullptr);
  dlg->SpanEdit()->setFocus();
  txtest::Settle();
  ASSERT_EQ(QApplication::focusWidget(), dlg->SpanEdit());
  txtest::PressKey(dlg->SpanEdit(), Qt::Key_Tab);
  QWidget* next = QApplication::focusWidget();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(qobject_cast<QToolButton*>(next), nullptr) << "Tab stopped on a spin arrow";
  txtest::PressKey(dlg->SpanEdit(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), dlg->SpanEdit()) << "Shift+Tab does not come straight back";

  TEditingGrid* grid = dlg->Grid();
  const QFontMetrics fm = grid->fontMetrics();
  const int u = fm.horizontalAdvance('X') + 4;
  int widest = 0;
  for (int i = 0; i < StdLoadDescCount; ++i)
    widest = std::max(widest, fm.horizontalAdvance(QString::fromStdString(LoadDescName(i))));
  ASSERT_GT(widest, 0);
  const int name = grid->columnWidth(3);
  EXPECT_GE(name, std::min(widest, 10 * u - 10)) << "name column " << name << ", widest name " << widest;
  EXPECT_GE(name, fm.horizontalAdvance(QStringLiteral("Desc")) + 12);
  for (int c = 4; c <= 7; ++c) EXPECT_GE(grid->columnWidth(c), 2 * u) << "column " << c;
  Picture(dlg, QStringLiteral("details_beam_dialog_name_column"));
  dlg->reject();
  txtest::Settle();
}

// The column load table keeps its place and size as it takes the focus and gives it up.
TEST_F(WindowDetails, TheColumnLoadTableStaysPutAsItTakesTheFocus) {
  Trigger("acAddStanch");
  TStanchEditDlg* dlg = Newest<TStanchEditDlg>();
  ASSERT_NE(dlg, nullptr);
  dlg->LocationEdit()->setFocus();
  txtest::Settle();
  const QRect before = dlg->Grid()->geometry();
  Picture(dlg, QStringLiteral("details_column_table_unfocused"));
  dlg->Grid()->setFocus();
  txtest::Settle();
  ASSERT_TRUE(dlg->HintPanel()->isVisible());
  EXPECT_EQ(dlg->Grid()->geometry(), before);
  Picture(dlg, QStringLiteral("details_column_table_focused"));
  dlg->LocationEdit()->setFocus();
  txtest::Settle();
  EXPECT_EQ(dlg->Grid()->geometry(), before);
  dlg->reject();
  txtest::Settle();
}

// B/F on a new column brings an earlier item's reaction as an axial load: its offset reads
// "N/A" at once, as after Apply, never "100".
TEST_F(WindowDetails, ABroughtForwardAxialColumnLoadReadsNoOffsetAtOnce) {
  Trigger("acAddStanch");
  TStanchEditDlg* dlg = Newest<TStanchEditDlg>();
  ASSERT_NE(dlg, nullptr);
  dlg->Grid()->setFocus();
  txtest::Settle();
  std::string picked;
  OpenModal([&] { dlg->BFButton()->click(); }, QStringLiteral("details_column_bf_choice"), [&](QWidget* w) {
    auto* choice = qobject_cast<TBFBeamDialog*>(w);
    ASSERT_NE(choice, nullptr);
    ASSERT_GT(choice->List()->count(), 0);
    choice->List()->setCurrentRow(0);
    picked = choice->Caption();
    choice->OKButton()->click();
  });
  txtest::Settle();
  TEditingGrid* grid = dlg->Grid();
  ASSERT_GT(grid->rowCount(), 0);
  EXPECT_EQ(grid->CellText(0, 1), QStringLiteral("A"));
  EXPECT_TRUE(grid->CellText(0, 3).startsWith(QLatin1Char('#'))) << grid->CellText(0, 3).toStdString();
  EXPECT_EQ(grid->CellText(0, 5), QStringLiteral("N/A"));
  Picture(dlg, QStringLiteral("details_column_bf_axial_load"));
  // Closed without applying: the change question is answered "abandon".
  OpenModal([&] { dlg->close(); }, QStringLiteral("details_column_bf_close_question"), [](QWidget* w) {
    auto* question = qobject_cast<ConfirmChangesDialog*>(w);
    ASSERT_NE(question, nullptr) << w->metaObject()->className();
    question->abandonButton()->click();
  });
  txtest::Settle();
}
