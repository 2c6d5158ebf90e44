// An empty row dragged above the loads in the load grid of the post dialog (item 7 of the
// sample: "roof beam" and "own" in rows 1 and 2) and of the column dialog (item 6: "roof
// beam" and "floor"), then a new row made by a position button or by Copy: the new row goes
// below every load, so no load is overwritten; applied and saved, every load is in the file.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "ItemSession.h"
#include "core/gui/EditingGrid.h"
#include "steel/gui/ColumnEditDialog.h"
#include "timber/gui/PostEditDialog.h"

namespace {

// Row `from` dragged by its number onto row `to` (rows from 1), as the mouse does it.
void DragRow(TEditingGrid* grid, int from, int to) {
  grid->scrollToTop();
  QWidget* cells = grid->viewport();
  auto at = [grid](int row) { return grid->visualRect(grid->model()->index(row - 1, 0)).center(); };
  QMouseEvent press(QEvent::MouseButtonPress, at(from), cells->mapToGlobal(at(from)), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(cells, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at(to), cells->mapToGlobal(at(to)), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(cells, &release);
  txtest::Settle();
}

// The cell editor that a position button opened is given text and closed, as the user types
// a description and moves on.
void TypeInOpenEditor(TEditingGrid* grid, const QString& text) {
  txtest::Settle();
  if (QWidget* editor = grid->indexWidget(grid->currentIndex())) {
    if (auto* combo = qobject_cast<QComboBox*>(editor))
      combo->setEditText(text);
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
      line->setText(text);
    static_cast<TEditingGrid*>(grid)->CommitOpenEditor();
  }
  txtest::Settle();
}

// How the new row is made after the drag.
enum class TNewRow { PositionButton, Copy };

}  // namespace

class ItemLoadGridDrag : public ItemSession, public ::testing::WithParamInterface<TNewRow> {
 protected:
  // The grid focused, as a click on it does: the position buttons come alive.
  static void FocusGrid(QDialog* dlg, TEditingGrid* grid) {
    dlg->activateWindow();
    grid->setFocus();
    txtest::Settle();
  }
  static void CloseApplied(QDialog* dlg) {
    QPointer<QDialog> guard(dlg);
    dlg->close();
    ASSERT_TRUE(txtest::SpinUntil([guard] { return guard.isNull() || !guard->isVisible(); }));
    txtest::Settle();
  }
};

TEST_P(ItemLoadGridDrag, PostNewRowGoesBelowTheLoads) {
  ASSERT_NE(Sheet("7: TIMBER POST"), nullptr);
  Trigger("acEdit");
  TPostEditDlg* dlg = TPostEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  ASSERT_EQ(dlg->Loads().Row(2).LdName, "own");
  DragRow(dlg->Grid(), 5, 1);
  ASSERT_EQ(dlg->Loads().Row(1).ActsAt, '-') << "the empty row was not dragged";
  ASSERT_EQ(dlg->Loads().Row(3).LdName, "own");
  Picture(dlg, "item_post7_dragged_empty_row");

  FocusGrid(dlg, dlg->Grid());
  int row = 0;
  if (GetParam() == TNewRow::PositionButton) {
    ASSERT_TRUE(dlg->PositionButton('A')->isEnabled());
    dlg->PositionButton('A')->click();
    row = dlg->Grid()->currentRow() + 1;
    TypeInOpenEditor(dlg->Grid(), "wall");
    dlg->ConfirmCell(row, lgName, "wall");
    dlg->ConfirmCell(row, lgDead, "5");
  } else {
    dlg->Grid()->setCurrentCell(1, lgName);  // "roof beam", now row 2
    dlg->CopySelected();
    row = dlg->Grid()->currentRow() + 1;
  }
  txtest::Settle();
  EXPECT_EQ(row, 4) << "the new row must go below the last load";
  EXPECT_EQ(dlg->Loads().Row(3).LdName, "own") << "the last load was overwritten";

  dlg->ApplyButton()->click();
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  CloseApplied(dlg);
  Trigger("acFileSave");
  const std::string saved = txtest::ReadFileBytes(SampleFile());
  EXPECT_NE(saved.find("tln [load name]=own"), std::string::npos) << saved;
  if (GetParam() == TNewRow::PositionButton) {
    EXPECT_NE(saved.find("tln [load name]=wall"), std::string::npos);
  }
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_P(ItemLoadGridDrag, ColumnNewRowGoesBelowTheLoads) {
  ASSERT_NE(Sheet("6: COLUMN CHECK"), nullptr);
  Trigger("acEdit");
  TStanchEditDlg* dlg = TStanchEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  ASSERT_EQ(dlg->Table().Row(2).LdName, "floor");
  DragRow(dlg->Grid(), 5, 1);
  ASSERT_EQ(dlg->Table().Row(3).LdName, "floor") << "the empty row was not dragged";
  Picture(dlg, "item_column6_dragged_empty_row");

  FocusGrid(dlg, dlg->Grid());
  int row = 0;
  if (GetParam() == TNewRow::PositionButton) {
    ASSERT_TRUE(dlg->KeyButton('A')->isEnabled());
    dlg->KeyButton('A')->click();
    row = dlg->Grid()->currentRow() + 1;
    TypeInOpenEditor(dlg->Grid(), "wall");
    dlg->ConfirmCell(row, lgName, "wall");
    dlg->ConfirmCell(row, lgDead, "5");
  } else {
    dlg->Grid()->setCurrentCell(1, lgName);  // "roof beam", now row 2
    dlg->CopyButton()->click();
    row = dlg->Grid()->currentRow() + 1;
  }
  txtest::Settle();
  EXPECT_EQ(row, 4) << "the new row must go below the last load";
  EXPECT_EQ(dlg->Table().Row(3).LdName, "floor") << "the last load was overwritten";

  dlg->ApplyButton()->click();
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  CloseApplied(dlg);
  Trigger("acFileSave");
  const std::string saved = txtest::ReadFileBytes(SampleFile());
  EXPECT_NE(saved.find("aln [load name]=floor"), std::string::npos) << saved;
  if (GetParam() == TNewRow::PositionButton) {
    EXPECT_NE(saved.find("aln [load name]=wall"), std::string::npos);
  }
  EXPECT_EQ(ProgramComplaints(), "");
}

INSTANTIATE_TEST_SUITE_P(NewRow, ItemLoadGridDrag, ::testing::Values(TNewRow::PositionButton, TNewRow::Copy),
                         [](const auto& info) {
                           return std::string(info.param == TNewRow::PositionButton ? "PositionButton" : "Copy");
                         });
