#include "core/gui/LoadRowCommands.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <utility>

#include <QFontMetrics>
#include <QString>

#include "core/UserMessages.h"
#include "core/gui/EditingGrid.h"
#include "core/gui/GridHelpers.h"
#include "core/gui/LoadTableModel.h"

TLoadRowCommands::TLoadRowCommands(TEditingGrid* grid, TItemLoadGrid& rows, TLoadTableModel* model, TLoadRowHooks hooks)
    : grid_(grid), rows_(rows), model_(model), hooks_(std::move(hooks)) {}

void TLoadRowCommands::SetButtons(QAbstractButton* copy, QAbstractButton* remove) {
  copy_ = copy;
  remove_ = remove;
}

bool TLoadRowCommands::RefusedFull(int row) const {
  if (row != 0) return false;
  WarningDlg(TItemLoadGrid::FullMessage());
  return true;
}

void TLoadRowCommands::Changed() {
  if (hooks_.changed) hooks_.changed();
  model_->Refresh();
}

int TLoadRowCommands::CurrentRow() const { return grid_->currentRow() < 0 ? 0 : grid_->currentRow() + 1; }

void TLoadRowCommands::UpdateButtons() {
  const int r = CurrentRow();
  const bool load = r >= 1 && r <= rows_.RowCount() && IsLoadKey(rows_.Row(r).ActsAt);
  if (copy_ != nullptr) copy_->setEnabled(load);
  if (remove_ != nullptr) remove_->setEnabled(load);
}

void TLoadRowCommands::GoTo(int row, int col) {
  if (row < 1 || row > rows_.RowCount()) return;
  grid_->setFocus();
  grid_->setCurrentCell(row - 1, col);
  UpdateButtons();
}

void TLoadRowCommands::AddAt(char key) {
  const int row = rows_.AddPositionRow(key);
  if (RefusedFull(row)) return;
  Changed();
  GoTo(row, lgName);
  // The description's editor opens once the button's own event is done, on the row made
  // (unless the caret has gone elsewhere meanwhile).
  QPointer<TEditingGrid> grid = grid_;
  QTimer::singleShot(0, grid_, [grid, row] {
    if (grid && grid->isVisible() && grid->currentRow() == row - 1 && grid->currentColumn() == lgName)
      grid->EditCell(row - 1, lgName);
  });
}

void TLoadRowCommands::BroughtForward() {
  try {
    // A full table is said before the user picks a reaction there is no room for.
    if (RefusedFull(rows_.Full() ? 0 : 1)) return;
    int item = 0, reaction = 0;
    std::string caption;
    if (!hooks_.chooseReaction || !hooks_.chooseReaction(item, reaction, caption) || item <= 0) return;
    const int row = rows_.AddBroughtForward(item, reaction, caption);
    if (RefusedFull(row)) return;
    Changed();
    FitColumns();
    if (grid_->isVisible()) GoTo(row, lgName);
  } catch (const std::exception& e) {
    WarningBox("Error", hooks_.editor + " B/F load error: " + e.what());
  }
}

void TLoadRowCommands::CopySelected() {
  const int from = CurrentRow();
  if (from < 1 || !IsLoadKey(rows_.Row(from).ActsAt)) return;
  const int row = rows_.CopyRow(from);
  if (RefusedFull(row)) return;
  Changed();
  GoTo(row, std::max(static_cast<int>(lgPos), grid_->currentColumn()));
}

void TLoadRowCommands::DeleteSelected() {
  const int r = CurrentRow();
  if (r < 1) return;
  rows_.DeleteRow(r);
  Changed();
  // The keyboard goes back to the table, on the row emptied.
  GoTo(r, std::max(static_cast<int>(lgPos), grid_->currentColumn()));
}

void TLoadRowCommands::MoveRow(int from, int to) {
  if (from == to || from < 1 || to < 1 || from > rows_.RowCount() || to > rows_.RowCount()) return;
  // What is still being typed belongs to the row it was typed in.
  if (hooks_.commitCell)
    hooks_.commitCell();
  else
    grid_->CommitOpenEditor();
  rows_.MoveRow(from, to);
  Changed();
  FitColumns();
  GoTo(to, std::max(static_cast<int>(lgPos), grid_->currentColumn()));
}

// The columns sized by the kind's rule to what they hold within the table's width; the
// description column stretches over what is left.
void TLoadRowCommands::FitColumns() {
  if (!hooks_.widths) return;
  const QFontMetrics fm(grid_->font());
  const QFontMetrics hm = grid_->horizontalHeader()->fontMetrics();
  constexpr int kCellMargin = 8;  // the cell's padding either side of its text
  TLoadColumnWidths current{}, widest{};
  int others = 0;
  for (int c = lgPos; c <= lgOffset; ++c) {
    current[c] = grid_->isColumnHidden(c) ? 0 : grid_->columnWidth(c);
    widest[c] = hm.horizontalAdvance(QString::fromStdString(rows_.Header(c))) + kCellMargin;
    if (c != lgName) others += current[c];
    for (int r = 1; r <= rows_.RowCount(); ++r)
      widest[c] = std::max(widest[c], fm.horizontalAdvance(QString::fromStdString(rows_.CellText(r, c))) + kCellMargin);
  }
  // The description column (which stretches) counts as what the others leave of the
  // viewport, not as the width it happens to have.
  current[lgName] = GridRoomFrom(grid_, lgPos) - others;
  const TLoadColumnWidths fitted = hooks_.widths(current, widest);
  grid_->setColumnWidth(lgNumber, fm.horizontalAdvance("999") + 10);
  for (int c : {lgPos, lgDead, lgLive, lgOffset})
    if (!grid_->isColumnHidden(c)) grid_->setColumnWidth(c, fitted[c]);
}

bool TLoadRowCommands::Drag(QObject* watched, QEvent* event) {
  if (watched != grid_->viewport()) return false;
  if (event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    dragFrom_ = mouse->button() == Qt::LeftButton && grid_->columnAt(at.x()) == lgNumber ? grid_->rowAt(at.y()) + 1 : 0;
  } else if (event->type() == QEvent::MouseButtonRelease && dragFrom_ > 0) {
    const int from = dragFrom_;
    dragFrom_ = 0;
    const int to = grid_->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y()) + 1;
    if (to > 0 && to != from) {
      MoveRow(from, to);
      return true;
    }
  }
  return false;
}
