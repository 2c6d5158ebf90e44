// An empty row dragged above the loads in the load grid of the post dialog (item 7 of the
// sample: "roof beam" and "own" in rows 1 and 2) and of the column dialog (item 6: "roof
// beam" and "floor"), then a new row made by a position button or by Copy: the new row goes
// below every load, so no load is overwritten; applied and saved, every load is in the file.
// The row commands of both by their access keys: a full table refused alike, Delete giving
// the keyboard back alike.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ItemSession.h"
#include "core/gui/EditingGrid.h"
#include "core/gui/ItemEditorDialog.h"
#include "core/model/ItemLoadGrid.h"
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

namespace {

// The windows that came up while keys were pressed, answered as they came: a box with its
// first button (OK), any other dialog (the brought-forward choice) cancelled.
struct TAnswered {
  std::vector<std::string> seen;  // the class of each, a box with its words
};

std::shared_ptr<TAnswered> AnswerWhatComes(QWidget* editor) {
  auto seen = std::make_shared<TAnswered>();
  auto* timer = new QTimer(editor);
  QObject::connect(timer, &QTimer::timeout, [seen, editor] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == editor || !modal->isVisible()) return;
    std::string what = modal->metaObject()->className();
    for (QLabel* l : modal->findChildren<QLabel*>()) what += " " + l->text().toStdString();
    seen->seen.push_back(what);
    if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
  });
  timer->start(10);
  return seen;
}

struct TRowCommandsCase {
  const char* name;
  const char* window;
  std::function<TItemEditorDialog*()> open;
  std::function<TEditingGrid*(TItemEditorDialog*)> grid;
  std::function<const TItemLoadGrid&(TItemEditorDialog*)> rows;
};

}  // namespace

class ItemRowCommands : public ItemSession, public ::testing::WithParamInterface<TRowCommandsCase> {};

// The column's table and the post's grid by keys alone: Copy (Alt+C) fills the table to its
// last row, then Copy and B/F (Alt+F) on the full table each say so before anything else (no
// reaction is asked for that has no room), and Delete (Alt+D) empties the row and gives the
// keyboard back to the table. Both kinds behave alike.
TEST_P(ItemRowCommands, AFullTableIsRefusedBeforeTheChoiceAndDeleteGivesTheKeyboardBack) {
  const TRowCommandsCase& c = GetParam();
  ASSERT_NE(Sheet(c.window), nullptr);
  Trigger("acEdit");
  QPointer<TItemEditorDialog> dlg = c.open();
  ASSERT_NE(dlg.data(), nullptr);
  TEditingGrid* grid = c.grid(dlg);
  const TItemLoadGrid& rows = c.rows(dlg);
  dlg->activateWindow();
  grid->setFocus();
  grid->setCurrentCell(0, lgName);
  txtest::Settle();
  ASSERT_TRUE(IsLoadKey(rows.Row(1).ActsAt));
  // An access key presses its button as a click does, a moment later.
  const auto alt = [&](Qt::Key key) {
    QTest::keyClick(dlg.data(), key, Qt::AltModifier);
    QTest::qWait(250);
    txtest::Settle();
  };
  for (int i = 0; i < TItemLoadGrid::Rows && rows.LastLoad() < TItemLoadGrid::Rows; ++i) alt(Qt::Key_C);
  ASSERT_EQ(rows.LastLoad(), TItemLoadGrid::Rows) << "Copy by its access key did not fill the table";
  const std::vector<TColDataRec> full = rows.Scatter();
  std::shared_ptr<TAnswered> answered = AnswerWhatComes(dlg);
  Messages().Clear();
  alt(Qt::Key_C);
  EXPECT_TRUE(Messages().Contains("No room to append extra loads")) << "Copy on a full table says nothing";
  Messages().Clear();
  alt(Qt::Key_F);
  EXPECT_TRUE(Messages().Contains("No room to append extra loads")) << "B/F on a full table says nothing";
  for (const std::string& s : answered->seen)
    EXPECT_EQ(s.find("TBFBeamDialog"), std::string::npos) << "a reaction was asked for with no room for it";
  EXPECT_EQ(rows.Scatter().size(), full.size());
  grid->setFocus();
  grid->setCurrentCell(TItemLoadGrid::Rows - 1, lgName);
  txtest::Settle();
  alt(Qt::Key_D);
  EXPECT_FALSE(IsLoadKey(rows.Row(TItemLoadGrid::Rows).ActsAt)) << "Delete did not empty the row";
  QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(focus == grid || grid->isAncestorOf(focus))
      << "the keyboard is on " << (focus != nullptr ? focus->metaObject()->className() : "nothing");
  Picture(dlg, QString("item_row_commands_%1").arg(c.name));
  dlg->Undo();
  dlg->close();
  txtest::Settle();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ItemRowCommands,
    ::testing::Values(
        TRowCommandsCase{"column", "6: COLUMN CHECK", [] { return static_cast<TItemEditorDialog*>(TStanchEditDlg::Open()); },
                         [](TItemEditorDialog* d) { return static_cast<TStanchEditDlg*>(d)->Grid(); },
                         [](TItemEditorDialog* d) -> const TItemLoadGrid& { return static_cast<TStanchEditDlg*>(d)->Table(); }},
        TRowCommandsCase{"post", "7: TIMBER POST", [] { return static_cast<TItemEditorDialog*>(TPostEditDlg::Open()); },
                         [](TItemEditorDialog* d) { return static_cast<TPostEditDlg*>(d)->Grid(); },
                         [](TItemEditorDialog* d) -> const TItemLoadGrid& { return static_cast<TPostEditDlg*>(d)->Loads(); }}),
    [](const auto& info) { return std::string(info.param.name); });
