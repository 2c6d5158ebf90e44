#include "core/gui/EditingGrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <utility>

#include "core/gui/LoadTableModel.h"

int TEditingGrid::rowCount() const { return model() != nullptr ? model()->rowCount(rootIndex()) : 0; }

int TEditingGrid::columnCount() const { return model() != nullptr ? model()->columnCount(rootIndex()) : 0; }

void TEditingGrid::setCurrentCell(int row, int col) {
  if (model() == nullptr) return;
  setCurrentIndex(model()->index(row, col, rootIndex()));
}

QString TEditingGrid::CellText(int row, int col) const {
  return model() != nullptr ? model()->index(row, col, rootIndex()).data(Qt::DisplayRole).toString() : QString();
}

void TEditingGrid::EditCell(int row, int col) {
  if (model() != nullptr) edit(model()->index(row, col, rootIndex()));
}

void TEditingGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (auto* loads = qobject_cast<TLoadTableModel*>(model())) loads->SetCurrentRow(current.isValid() ? current.row() + 1 : 0);
  emit currentCellChanged(current.row(), current.column(), previous.row(), previous.column());
}

QWidget* TEditingGrid::OpenEditor() const {
  if (state() != QAbstractItemView::EditingState) return nullptr;
  return indexWidget(currentIndex());
}

void TEditingGrid::CommitOpenEditor() {
  QWidget* editor = OpenEditor();
  if (editor == nullptr) return;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TEditingGrid::DropOpenEditor() {
  if (QWidget* editor = OpenEditor()) closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void TEditingGrid::FinishEditor(QWidget* editor) {
  if (editor == nullptr || editor != OpenEditor()) return;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool TEditingGrid::EditorPending() const {
  QWidget* editor = OpenEditor();
  if (editor == nullptr) return false;
  QString text;
  if (auto* combo = qobject_cast<QComboBox*>(editor))
    text = combo->currentText();
  else if (auto* line = qobject_cast<QLineEdit*>(editor))
    text = line->text();
  else
    return true;  // an editor of another kind: taken as holding an edit
  return text != currentIndex().data(Qt::EditRole).toString();
}

bool TEditingGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (index.isValid() && index.column() < fixed_) return false;
  // Every cell takes typing the same way, whatever its editor (a line, a drop-down list): a
  // key typed on the cell replaces its text; F2 or a double click edits the text, the caret
  // at its end. The key is handed to the editor once its text is selected.
  const bool typed = trigger == AnyKeyPressed && event != nullptr && event->type() == QEvent::KeyPress;
  if (!QTableView::edit(index, trigger, typed ? nullptr : event)) return false;
  // Every key typed in the editor is told, whatever the editor.
  QWidget* editor = indexWidget(index);
  QLineEdit* line = qobject_cast<QLineEdit*>(editor);
  if (auto* combo = qobject_cast<QComboBox*>(editor)) line = combo->lineEdit();
  if (line != nullptr && !line->property("txTold").toBool()) {
    line->setProperty("txTold", true);
    emit EditorOpened();
    connect(line, &QLineEdit::textEdited, this, &TEditingGrid::EditorTextEdited);
  }
  if (line != nullptr && typed) {
    line->selectAll();
    QCoreApplication::sendEvent(line, event);
  } else if (line != nullptr && (trigger == EditKeyPressed || trigger == DoubleClicked)) {
    line->deselect();
    line->end(false);
  }
  // An editor opened by a key already holds it.
  if (EditorPending()) emit EditorTextEdited();
  return true;
}

// Up or Down onto a cell its row does not use (the start of an empty row below the last
// load: it takes no typing, or the caret rules refuse it) takes the caret to that row's first
// cell that takes typing, so that the next keys start a load there
// and never retype the row left.
QModelIndex TEditingGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex to = QTableView::moveCursor(action, modifiers);
  const QModelIndex from = currentIndex();
  const bool vertical = action == MoveUp || action == MoveDown || action == MovePageUp || action == MovePageDown;
  if (!vertical || !caretRule_ || !to.isValid() || !from.isValid() || to.row() == from.row()) return to;
  int row = to.row(), col = to.column();
  if ((to.flags() & Qt::ItemIsEditable) && caretRule_(from.row(), from.column(), row, col)) return to;
  for (int c = fixed_; c < columnCount(); ++c) {
    if (isColumnHidden(c) || columnWidth(c) == 0) continue;
    const QModelIndex first = model()->index(to.row(), c, rootIndex());
    if ((first.flags() & Qt::ItemIsSelectable) && (first.flags() & Qt::ItemIsEditable)) return first;
  }
  return to;
}

void TEditingGrid::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  // The keyboard arrives on a cell that takes it, never on a row number.
  const QModelIndex at = currentIndex();
  if (fixed_ > 0 && at.isValid() && at.column() < fixed_ && fixed_ < columnCount())
    setCurrentIndex(model()->index(at.row(), fixed_, rootIndex()));
}

QModelIndex TEditingGrid::TabTarget(const QModelIndex& at, bool forward) const {
  if (!at.isValid()) return {};
  // The visible columns in order; the highlight steps through them row by row.
  int first = -1, last = -1;
  for (int c = 0; c < columnCount(); ++c) {
    if (isColumnHidden(c) || columnWidth(c) == 0) continue;
    if (first < 0) first = c;
    last = c;
  }
  if (first < 0) return {};
  int row = at.row();
  int col = at.column();
  for (;;) {
    if (forward) {
      do ++col; while (col <= last && (isColumnHidden(col) || columnWidth(col) == 0));
      if (col > last) {
        if (++row >= rowCount()) return {};
        col = first;
      }
    } else {
      do --col; while (col >= first && (isColumnHidden(col) || columnWidth(col) == 0));
      if (col < first) {
        if (--row < 0) return {};
        col = last;
      }
    }
    if (col < fixed_) continue;
    const QModelIndex to = model()->index(row, col, rootIndex());
    if (to.isValid() && (to.flags() & Qt::ItemIsSelectable)) return to;
  }
}

QModelIndex TEditingGrid::KeptByRules(const QModelIndex& from, const QModelIndex& to, bool forward) const {
  if (!caretRule_) return to;
  const auto onward = [&](int row, int col) {
    return forward ? std::pair(row, col) > std::pair(from.row(), from.column())
                   : std::pair(row, col) < std::pair(from.row(), from.column());
  };
  int row = to.row();
  int col = to.column();
  // A rule may send the caret on more than once; the cell kept is the one it leaves alone.
  for (int hop = 0; hop < 8; ++hop) {
    int r = row, c = col;
    if (!caretRule_(from.row(), from.column(), r, c)) return {};
    if (r == row && c == col) return model()->index(row, col, rootIndex());
    if (r < 0 || r >= rowCount() || c < fixed_ || c >= columnCount() || !onward(r, c)) return {};
    row = r;
    col = c;
  }
  return {};
}

bool TEditingGrid::StepTab(bool forward) {
  const QModelIndex from = currentIndex();
  QModelIndex probe = from;
  for (;;) {
    const QModelIndex to = TabTarget(probe, forward);
    if (!to.isValid()) return false;
    probe = to;
    const QModelIndex kept = KeptByRules(from, to, forward);
    if (!kept.isValid()) continue;  // refused by the caret rules: the cell after it is tried
    setCurrentIndex(kept);
    if (currentIndex() != from) return true;
  }
}

void TEditingGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  if (hint != QAbstractItemDelegate::EditNextItem && hint != QAbstractItemDelegate::EditPreviousItem) {
    const bool dropped = hint == QAbstractItemDelegate::RevertModelCache && editor == OpenEditor();
    QTableView::closeEditor(editor, hint);
    if (dropped) emit EditorDropped();
    return;
  }
  // Tab in an editor: the editor closes and the highlight moves as Tab moves it on the
  // table; no editor is opened behind the owner's caret rules, which may send the
  // highlight elsewhere.
  QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
  setFocus(Qt::TabFocusReason);
  StepTab(hint == QAbstractItemDelegate::EditNextItem);
}

void TEditingGrid::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
  if (ctrl && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
    event->ignore();  // the dialog's pages change (the tab widget takes Ctrl+Tab)
    return;
  }
  if (ctrl && (key == Qt::Key_PageDown || key == Qt::Key_PageUp)) {
    // Ctrl+PgDn and Ctrl+PgUp: the next or previous page of the pages the table is on.
    QTabWidget* pages = nullptr;
    for (QWidget* w = parentWidget(); w != nullptr && pages == nullptr; w = w->parentWidget())
      pages = qobject_cast<QTabWidget*>(w);
    if (pages == nullptr) {
      event->ignore();
      return;
    }
    const int step = key == Qt::Key_PageDown ? 1 : -1;
    for (int i = 1; i < pages->count(); ++i) {
      const int to = (pages->currentIndex() + step * i + pages->count()) % pages->count();
      if (pages->isTabEnabled(to)) {
        pages->setCurrentIndex(to);
        break;
      }
    }
    event->accept();
    return;
  }
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    const bool forward = key == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
    if (!StepTab(forward)) {
      event->ignore();  // past the last (first) cell: the focus leaves the table
      return;
    }
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}
