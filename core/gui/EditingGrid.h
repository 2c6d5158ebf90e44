#pragma once
// A table of a dialog that can hand the text of an open cell editor to its model before the
// dialog writes its rows, so that Apply never misses what is being typed. With the keyboard:
// Tab and Shift+Tab move the highlight cell by cell and leave the table after its last
// (before its first) cell; a cell editor closed by Tab leaves the keyboard on the cell the
// highlight moved to, with no editor left open behind it; Ctrl+Tab, Ctrl+Shift+Tab,
// Ctrl+PgDn and Ctrl+PgUp change the page of the pages the table is on; a cell the owner
// says takes no edit never opens an editor.
#include <QTableWidget>
#include <functional>

class TEditingGrid : public QTableWidget {
  Q_OBJECT
 public:
  using QTableWidget::QTableWidget;
  using QTableWidget::edit;
  void CommitOpenEditor();
  // Whether a cell editor is open.
  bool Editing() const { return state() == QAbstractItemView::EditingState; }
  // Whether a cell editor is open with a text other than its cell's.
  bool EditorPending() const;
  // Which cells may be edited (rows and columns from 0); every cell when not set.
  void SetCellTakesEdit(std::function<bool(int row, int col)> takes) { takesEdit_ = std::move(takes); }

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The cell Tab (forward) or Shift+Tab reaches from cell at; invalid past the ends.
  QModelIndex TabTarget(const QModelIndex& at, bool forward) const;
  // Moves the highlight as Tab does, past cells the owner's caret rules refuse; false when
  // there is no cell left to go to.
  bool StepTab(bool forward);

  std::function<bool(int, int)> takesEdit_;
};
