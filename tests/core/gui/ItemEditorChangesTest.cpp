// The piece the beam, column and post dialogs share for edits not yet applied, on a small
// dialog of its own: a cell still being typed is an edit, the one question's three answers
// (and Escape), nothing asked when there is nothing to settle, the dialog's place kept
// whichever way it closes; and the load table's keys: Tab leaves the table after its last
// cell, Ctrl+Tab and Ctrl+PgDn change page, a cell that takes no edit never opens an editor,
// Tab out of an editor leaves the keyboard where the highlight went, and Tab follows the
// owner's caret rules without being trapped by them.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <utility>
#include <vector>

#include "ModalHelper.h"
#include "PictureFolder.h"
#include "core/UserMessages.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "core/gui/EditingGrid.h"
#include "core/gui/ItemEditorChanges.h"
#include "core/gui/KeptPlace.h"
#include "support/EachRow.h"

namespace {

// Whether the load table has a cell editor open.
bool Editing(const TEditingGrid* grid) { return grid->Editing(); }

// An item editor in small: a field, a two-page tab strip with a 3 x 3 load table and a
// field after it on the first page, Apply and Undo.
struct SmallEditor {
  QDialog dlg;
  QLineEdit* before = new QLineEdit(&dlg);
  QTabWidget* pages = new QTabWidget(&dlg);
  QWidget* loads = new QWidget;
  TEditingGrid* grid = new TEditingGrid(loads);
  QStandardItemModel* cells = new QStandardItemModel(3, 3, grid);
  QLineEdit* after = new QLineEdit(loads);
  QLineEdit* other = new QLineEdit;
  QPushButton* apply = new QPushButton("&Apply", &dlg);
  QPushButton* undo = new QPushButton("&Undo", &dlg);
  TItemEditorChanges changes{&dlg, grid, apply, undo};

  SmallEditor() {
    auto* top = new QVBoxLayout(&dlg);
    top->addWidget(before);
    auto* l = new QVBoxLayout(loads);
    l->addWidget(grid);
    l->addWidget(after);
    pages->addTab(loads, "&Loads");
    pages->addTab(other, "&Other");
    top->addWidget(pages);
    top->addWidget(apply);
    top->addWidget(undo);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) cells->setItem(r, c, new QStandardItem(QString("%1%2").arg(r).arg(c)));
    grid->setModel(cells);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    changes.SetChanged(false);
    dlg.resize(420, 360);
    dlg.show();
    dlg.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
  }

  // The cell (row, col) current with the keyboard on the table, its editor opened by F2.
  QLineEdit* OpenCell(int row, int col) {
    grid->setFocus();
    grid->setCurrentCell(row, col);
    QTest::keyClick(grid, Qt::Key_F2);
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
  }
};

void TypeKeys(const QString& text) {
  for (QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

struct Answer {
  const char* name;
  std::function<void(ConfirmChangesDialog*)> press;
  bool writeSucceeds;
  bool goOn, written, abandoned, stillChanged;
};

}  // namespace

// Typed into a cell and not confirmed: the dialog holds an edit, and settling it hands the
// text to the table before the question and the writing.
TEST(ItemEditorChanges, ACellStillBeingTypedIsAnEditAndReachesTheTableFirst) {
  SmallEditor e;
  QLineEdit* editor = e.OpenCell(1, 2);
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  TypeKeys("75");
  EXPECT_EQ(editor->text(), "75");
  EXPECT_TRUE(e.changes.Changed());
  EXPECT_EQ(e.grid->CellText(1, 2), "12");  // not confirmed yet

  std::string asked;
  QString writtenText;
  OnModal([&](QWidget* w) {
    auto* c = qobject_cast<ConfirmChangesDialog*>(w);
    ASSERT_NE(c, nullptr);
    asked = c->messageLabel()->text().toStdString();
    txtest::Settle();
    EXPECT_TRUE(c->grab().save(txtest::PictureFolder("e2e_pictures") + "/editor_changes_question.png"));
    c->applyButton()->click();
  });
  const bool goOn = e.changes.Settle("Item 3", "Column data has changed", 0, [&] {
    writtenText = e.grid->CellText(1, 2);
    return true;
  }, {});
  EXPECT_TRUE(goOn);
  EXPECT_EQ(asked, "Column data has changed");
  EXPECT_EQ(writtenText, "75");
  EXPECT_FALSE(e.changes.Changed());
  EXPECT_FALSE(e.apply->isEnabled());
  EXPECT_FALSE(e.undo->isEnabled());
}

// Escape in a cell editor drops what was typed in it, and with it the edit its keys marked:
// a dialog without other edits is unchanged again (Apply and Undo off), one with other
// edits keeps them. Each row its own case.
struct EscapeCase {
  const char* name;
  bool changedBefore;
};

class CellEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(CellEscape, TakesBackWhatTheKeysMarked) {
  SmallEditor e;
  e.changes.SetChanged(GetParam().changedBefore);
  QLineEdit* editor = e.OpenCell(1, 2);
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  TypeKeys("75");
  EXPECT_TRUE(e.changes.Changed());
  EXPECT_TRUE(e.apply->isEnabled());
  QTest::keyClick(editor, Qt::Key_Escape);
  txtest::Settle();
  EXPECT_FALSE(Editing(e.grid));
  EXPECT_EQ(e.grid->CellText(1, 2), "12");
  EXPECT_EQ(e.changes.Changed(), GetParam().changedBefore);
  EXPECT_EQ(e.apply->isEnabled(), GetParam().changedBefore);
  EXPECT_EQ(e.undo->isEnabled(), GetParam().changedBefore);

  // A text confirmed afterwards is an edit as ever.
  editor = e.OpenCell(1, 2);
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  TypeKeys("80");
  QTest::keyClick(editor, Qt::Key_Return);
  txtest::Settle();
  EXPECT_EQ(e.grid->CellText(1, 2), "80");
  EXPECT_TRUE(e.changes.Changed());
}

INSTANTIATE_TEST_SUITE_P(ItemEditorChanges, CellEscape,
                         ::testing::Values(EscapeCase{"unchanged", false}, EscapeCase{"changed", true}),
                         [](const ::testing::TestParamInfo<EscapeCase>& i) { return std::string(i.param.name); });

// An editor opened and closed on the text it had is no edit; with nothing changed nothing
// is asked and the caller goes on.
TEST(ItemEditorChanges, NothingChangedAsksNothing) {
  SmallEditor e;
  ASSERT_NE(e.OpenCell(0, 1), nullptr);
  EXPECT_FALSE(e.changes.Changed());
  // A question that came up would be seen (and rejected) by this watch, which ends with the test.
  RejectingModalWatch watch;
  EXPECT_TRUE(e.changes.Settle("Item 3", "Post/stud design data has changed", 0, [] { return true; }, {}));
  txtest::Settle();
  EXPECT_FALSE(watch.Asked());
}

// The three answers and Escape: Apply writes (and a write that fails keeps the edits and
// stops the caller), Abandon drops, Cancel and Escape keep the edits and stop the caller.
TEST(ItemEditorChanges, TheAnswerDecidesWhetherTheCommandGoesOn) {
  const Answer answers[] = {
      {"apply", [](ConfirmChangesDialog* c) { c->applyButton()->click(); }, true, true, true, false, false},
      {"apply, not written", [](ConfirmChangesDialog* c) { c->applyButton()->click(); }, false, false, true, false, true},
      {"abandon", [](ConfirmChangesDialog* c) { c->abandonButton()->click(); }, true, true, false, true, false},
      {"cancel", [](ConfirmChangesDialog* c) { c->cancelButton()->click(); }, true, false, false, false, true},
      {"escape", [](ConfirmChangesDialog* c) { QTest::keyClick(c, Qt::Key_Escape); }, true, false, false, false, true},
  };
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.name);
    SmallEditor e;
    e.changes.SetChanged(true);
    EXPECT_TRUE(e.apply->isEnabled());
    bool written = false, abandoned = false;
    OnModal([&](QWidget* w) {
      auto* c = qobject_cast<ConfirmChangesDialog*>(w);
      ASSERT_NE(c, nullptr);
      a.press(c);
    });
    const bool goOn = e.changes.Settle("Item 2", "Load data has changed", 0, [&] {
      written = true;
      return a.writeSucceeds;
    }, [&] { abandoned = true; });
    EXPECT_EQ(goOn, a.goOn);
    EXPECT_EQ(written, a.written);
    EXPECT_EQ(abandoned, a.abandoned);
    EXPECT_EQ(e.changes.Changed(), a.stillChanged);
    EXPECT_EQ(e.apply->isEnabled(), a.stillChanged);
  }
}

// Moved and then closed by Close, by Escape or hidden by its owner: the place is kept each time.
TEST(KeptPlace, EveryWayOfClosingKeepsThePlace) {
  const std::pair<const char*, std::function<void(QDialog*)>> ways[] = {
      {"close", [](QDialog* d) { d->close(); }},
      {"escape", [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
      {"hidden", [](QDialog* d) { d->hide(); }},
  };
  txtest::EachRow(ways, [&](const auto& row_) {
    const auto& [name, way] = row_;
    SCOPED_TRACE(name);
    QDialog dlg;
    QRect kept;
    KeepPlaceOnHide(&dlg, [&](const QRect& r) { kept = r; });
    dlg.resize(300, 200);
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    dlg.move(137, 91);
    txtest::Settle();
    const QRect place = dlg.geometry();
    way(&dlg);
    txtest::Settle();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(kept, place);
  });
}

// Tab steps cell by cell and leaves the table after its last cell (Shift+Tab before its
// first); Ctrl+Tab and Ctrl+PgDn change the page instead of moving in the table.
TEST(EditingGridKeys, TabLeavesTheTableAndCtrlTabChangesThePage) {
  SmallEditor e;
  e.grid->setFocus();
  e.grid->setCurrentCell(2, 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), e.grid);
  EXPECT_EQ(e.grid->currentColumn(), 2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), e.after);

  e.grid->setFocus();
  e.grid->setCurrentCell(0, 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_NE(QApplication::focusWidget(), e.grid);
  EXPECT_FALSE(e.grid->isAncestorOf(QApplication::focusWidget()));

  for (auto [key, mods] : {std::pair{Qt::Key_Tab, Qt::ControlModifier}, std::pair{Qt::Key_PageDown, Qt::ControlModifier}}) {
    e.pages->setCurrentIndex(0);
    e.grid->setFocus();
    e.grid->setCurrentCell(1, 1);
    QTest::keyClick(e.grid, key, mods);
    EXPECT_EQ(e.pages->currentIndex(), 1);
    EXPECT_EQ(e.grid->currentRow(), 1);
    EXPECT_EQ(e.grid->currentColumn(), 1);
  }
  e.pages->setCurrentIndex(0);
  e.grid->setFocus();
  QTest::keyClick(&e.dlg, Qt::Key_O, Qt::AltModifier);  // the page's access key
  EXPECT_EQ(e.pages->currentIndex(), 1);
}

// A cell that takes no edit opens no editor by F2, by a double click or by typing; Tab out of
// an editor leaves no editor open and the keyboard where the highlight went, also when the
// owner sends the highlight on to another row.
TEST(EditingGridKeys, ACellThatTakesNoEditNeverOpensAndTabLeavesNoEditorBehind) {
  SmallEditor e;
  for (int r = 0; r < 3; ++r) e.cells->item(r, 1)->setEditable(false);
  // The owner's caret rule: column 1 is never stayed in, the highlight goes on to the next row.
  QObject::connect(e.grid, &TEditingGrid::currentCellChanged, e.grid, [&e](int r, int c) {
    if (c == 1 && r + 1 < e.grid->rowCount()) e.grid->setCurrentCell(r + 1, 0);
  });
  e.grid->setFocus();
  e.grid->setCurrentCell(0, 2);
  e.grid->setCurrentCell(2, 1);  // the last row: the rule leaves it there
  QTest::keyClick(e.grid, Qt::Key_F2);
  EXPECT_FALSE(Editing(e.grid));
  QTest::keyClick(e.grid, Qt::Key_5);
  EXPECT_FALSE(Editing(e.grid));
  const QRect cell = e.grid->visualRect(e.cells->index(2, 1));
  QTest::mouseDClick(e.grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  EXPECT_FALSE(Editing(e.grid));
  EXPECT_EQ(e.grid->CellText(2, 1), "21");

  QLineEdit* editor = e.OpenCell(0, 0);
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  TypeKeys("x");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(e.grid->CellText(0, 0), "x");
  EXPECT_FALSE(Editing(e.grid));
  EXPECT_EQ(QApplication::focusWidget(), e.grid);
  EXPECT_EQ(e.grid->currentRow(), 1);
  EXPECT_EQ(e.grid->currentColumn(), 0);
  EXPECT_EQ(e.grid->CellText(0, 1), "01");
}

// The owner's caret rules, which it also applies after the highlight moved (putting it
// back later, as a deferred check does), are asked by Tab first: Tab passes over a cell they
// refuse or send the caret back from, and leaves the table after its last cell that they
// keep (Shift+Tab before its first) instead of being sent back into it for ever.
TEST(EditingGridKeys, TabFollowsTheOwnersCaretRulesAndStillLeavesTheTable) {
  SmallEditor e;
  // Column 1 sends the caret on to the next row's first cell, and is refused on the last
  // row; the last row's column 2 is refused.
  const TEditingGrid::CaretRule rule = [](int, int, int& row, int& col) {
    if (col == 1 && row + 1 < 3) {
      ++row;
      col = 0;
      return true;
    }
    return !(row == 2 && col >= 1);
  };
  e.grid->SetCaretRule(rule);
  QObject::connect(e.grid, &TEditingGrid::currentCellChanged, e.grid, [&e, rule](int r, int c, int pr, int pc) {
    if (r < 0 || pr < 0) return;
    int row = r, col = c;
    if (!rule(pr, pc, row, col))
      QTimer::singleShot(0, e.grid, [&e, pr, pc] { e.grid->setCurrentCell(pr, pc); });
    else if (row != r || col != c)
      QTimer::singleShot(0, e.grid, [&e, row, col] { e.grid->setCurrentCell(row, col); });
  });
  struct Walk {
    Qt::Key key;
    std::pair<int, int> start;
    std::vector<std::pair<int, int>> cells;  // the cells the highlight stops on, start included
  };
  for (const Walk& w : {Walk{Qt::Key_Tab, {0, 0}, {{0, 0}, {1, 0}, {2, 0}}},
                        Walk{Qt::Key_Backtab, {2, 0}, {{2, 0}, {1, 2}, {1, 0}, {0, 2}, {0, 0}}}}) {
    e.grid->setFocus();
    e.grid->setCurrentCell(w.start.first, w.start.second);
    txtest::Settle();
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < 20 && QApplication::focusWidget() == e.grid; ++i) {
      cells.emplace_back(e.grid->currentRow(), e.grid->currentColumn());
      QTest::keyClick(e.grid, w.key, w.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      txtest::Settle();
    }
    EXPECT_EQ(cells, w.cells) << (w.key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
    if (w.key == Qt::Key_Tab) {
      EXPECT_EQ(QApplication::focusWidget(), e.after);
    } else {
      EXPECT_FALSE(e.grid->isAncestorOf(QApplication::focusWidget()));
      EXPECT_NE(QApplication::focusWidget(), e.grid);
    }
  }
}
