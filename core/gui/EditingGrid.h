#pragma once
// A table of a dialog that can hand the text of an open cell editor to its model before the
// dialog writes its rows, so that Apply never misses what is being typed. With the keyboard:
// Tab and Shift+Tab move the highlight cell by cell and leave the table after its last
// (before its first) cell; a cell editor closed by Tab leaves the keyboard on the cell the
// highlight moved to, with no editor left open behind it; Ctrl+Tab, Ctrl+Shift+Tab,
// Ctrl+PgDn and Ctrl+PgUp change the page of the pages the table is on; a cell its model
// marks as taking no edit never opens an editor; the fixed columns (the row numbers) are no Tab
// stop. A key typed on a cell replaces its text (on a cell that takes no edit it does nothing), F2 or a double click edits it; Up or Down
// onto a cell the owner's caret rules refuse goes to that row's first cell. Typing in an open cell editor is told at once (EditorTextEdited), so that the owner
// counts a cell still being typed as an edit; an editor closed without handing its text over
// (Escape) is told too (EditorDropped), so that what was typed in it is no edit.
// The cells are addressed as rows and columns from 0, as the view's model has them.
#include <QTableView>
#include <functional>

class TEditingGrid : public QTableView {
  Q_OBJECT
 public:
  using QTableView::QTableView;
  using QTableView::edit;
  int rowCount() const;
  int columnCount() const;
  // The current cell, -1 when there is none.
  int currentRow() const { return currentIndex().row(); }
  int currentColumn() const { return currentIndex().column(); }
  void setCurrentCell(int row, int col);
  // The text a cell shows.
  QString CellText(int row, int col) const;
  // Opens the cell's editor (when the cell takes one).
  void EditCell(int row, int col);
  void CommitOpenEditor();
  // The open cell editor closed without handing its text over (Undo).
  void DropOpenEditor();
  // Editor, when it is still the open cell editor, hands its text over and closes (a line
  // picked from a cell's drop-down list); nothing when it was closed meanwhile.
  void FinishEditor(QWidget* editor);
  // Whether a cell editor is open.
  bool Editing() const { return state() == QAbstractItemView::EditingState; }
  // Whether a cell editor is open with a text other than its cell's.
  bool EditorPending() const;
  // The first n columns (the row numbers) are no Tab stop and never the current cell the
  // keyboard arrives at.
  void SetFixedColumns(int n) { fixed_ = n; }
  // The owner's caret rules, rows and columns from 0: whether the caret may move from
  // (fromRow, fromCol) to (row, col), which the rule may change to the cell the caret goes
  // to instead. Tab asks them before it moves the highlight, so that it steps only onto a
  // cell the rules keep and leaves the table when none is left.
  using CaretRule = std::function<bool(int fromRow, int fromCol, int& row, int& col)>;
  void SetCaretRule(CaretRule rule) { caretRule_ = std::move(rule); }

 signals:
  // A cell editor opened.
  void EditorOpened();
  // Text typed in the open cell editor.
  void EditorTextEdited();
  // The open cell editor closed without handing its text over (Escape, Undo).
  void EditorDropped();
  // The current cell moved (rows and columns from 0; -1 for none).
  void currentCellChanged(int row, int col, int previousRow, int previousCol);

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void keyPressEvent(QKeyEvent* event) override;
  // A key typed on a cell that takes no edit (a cell its row does not use, drawn grey) is
  // no typing anywhere: it never searches the column and moves the caret off the cell.
  void keyboardSearch(const QString&) override {}
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void focusInEvent(QFocusEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  // The cell Tab (forward) or Shift+Tab reaches from cell at; invalid past the ends.
  QModelIndex TabTarget(const QModelIndex& at, bool forward) const;
  // Moves the highlight as Tab does, past cells the owner's caret rules refuse; false when
  // there is no cell left to go to.
  bool StepTab(bool forward);

  QWidget* OpenEditor() const;

  // The cell the caret rules keep for a Tab from from to to: to, the cell they send it to
  // instead, or invalid when they refuse it or send it back (not on in the Tab's direction).
  QModelIndex KeptByRules(const QModelIndex& from, const QModelIndex& to, bool forward) const;

  CaretRule caretRule_;
  int fixed_ = 0;
};
