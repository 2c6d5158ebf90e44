// The load grid of the post edit dialog: the grid and its cell editors, the keys typed in the
// position column, the caret rules, rows dragged by their numbers, column fitting, the
// position, brought-forward, copy and delete buttons. The rows themselves are kept by
// the post's TItemLoadGrid and shown by the one load-table model.
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "beam/gui/BroughtForwardChoice.h"
#include "core/UserMessages.h"
#include "core/colours/Colours.h"
#include "core/gui/EditingGrid.h"
#include "core/gui/GridHelpers.h"
#include "core/gui/LoadCellDelegate.h"
#include "core/gui/LoadTableModel.h"
#include "core/gui/QtConvert.h"
#include "core/model/DesignData.h"
#include "sheets/ViewerGlobals.h"
#include "timber/gui/PostEditDialog.h"

namespace {

const char kPositionKeys[5] = {'A', '1', '2', '3', '4'};
const char* const kButtonsOffHint = "Click on grid to activate buttons";


std::string NoRoom() {
  return "No room to append extra loads: the grid takes " + std::to_string(TItemLoadGrid::Rows) + " loads";
}

}  // namespace

void TPostEditDlg::BuildGrid(QWidget* page) {
  Grid1 = new TEditingGrid(page);
  Grid1->setObjectName("Grid1");
  loadsModel_ = new TLoadTableModel(
      grid_, [this](int row, int col, const std::string& text, const std::string& picked) {
        ConfirmCell(row, col, text, !picked.empty());
      }, this);
  Grid1->setModel(loadsModel_);
  Grid1->verticalHeader()->hide();
  SetGridFont(Grid1);
  Grid1->verticalHeader()->setDefaultSectionSize(std::max(21, Grid1->fontMetrics().height() + 6));
  Grid1->horizontalHeader()->setSectionResizeMode(lgName, QHeaderView::Stretch);
  Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  Grid1->setItemDelegate(new TLoadCellDelegate(this, grid_));
  Grid1->setColumnWidth(lgNumber, Grid1->fontMetrics().horizontalAdvance("999") + 10);
  // Three rows at least stay in sight.
  Grid1->setMinimumHeight(Grid1->horizontalHeader()->sizeHint().height() +
                          3 * Grid1->verticalHeader()->defaultSectionSize() + 4);
  if (!DeadLive()) Grid1->setColumnHidden(lgLive, true);
  // Tab follows the same caret rules as every other move of the highlight (CellMoved): a
  // refused cell with a cell named sends the caret there, without one keeps it.
  Grid1->SetCaretRule([this](int, int fromCol, int& row, int& col) {
    int r = row + 1;
    const bool allowed = grid_.AllowMove(fromCol, r, col);
    row = r - 1;
    return allowed;
  });
  Grid1->installEventFilter(this);
  Grid1->viewport()->installEventFilter(this);
  connect(Grid1, &TEditingGrid::currentCellChanged, this,
          [this](int r, int c, int pr, int pc) { CellMoved(r, c, pr, pc); });
}

QPushButton* TPostEditDlg::PositionButton(char key) const {
  for (int i = 0; i < 5; ++i)
    if (kPositionKeys[i] == key) return posButtons_[i];
  return key == 'B' ? btBF : nullptr;
}

void TPostEditDlg::CellMoved(int r, int c, int pr, int pc) {
  if (r < 0) return;
  if (pr >= 0 && pr != r) grid_.LeaveRow(pr + 1);
  int row = r + 1, col = c;
  if (!grid_.AllowMove(pc, row, col)) {
    if (pr >= 0) QTimer::singleShot(0, this, [this, pr, pc] { GoToRow(pr + 1, pc); });
    return;
  }
  if (row != r + 1 || col != c) {
    QTimer::singleShot(0, this, [this, row, col] { GoToRow(row, col); });
    return;
  }
  lLoadHint->setText(Q(grid_.Hint(row, c)));
  const bool load = IsLoadKey(grid_.Row(row).ActsAt);
  sbCopyLoad->setEnabled(load);
  sbCutLoad->setEnabled(load);
  if (c != pc) FitGridColumns();
  RefreshGrid();
}

void TPostEditDlg::RefreshGrid() { loadsModel_->Refresh(); }

void TPostEditDlg::FitGridColumns() {
  const QFontMetrics fm = Grid1->fontMetrics();
  const int u = fm.horizontalAdvance("XX") + 4;
  int text[6] = {0, 0, 0, 0, 0, 0};
  int present[6] = {0, 0, 0, 0, 0, 0};
  // The columns share the viewport: the description column (which stretches) counts as what
  // the others leave of it. The widths the columns happen to have (Qt's defaults before the
  // grid is first laid out) are no measure of the room.
  int others = 0;
  for (int c = lgPos; c <= lgOffset; ++c) {
    present[c] = Grid1->isColumnHidden(c) ? 0 : Grid1->columnWidth(c);
    if (c != lgName) others += present[c];
  }
  present[lgName] = GridRoomFrom(Grid1, lgPos) - others;
  for (int c = lgPos; c <= lgOffset; ++c) {
    if (c == lgPos) continue;
    const QFontMetrics hm = Grid1->horizontalHeader()->fontMetrics();
    text[c] = hm.horizontalAdvance(Q(grid_.Header(c))) + 8;
    for (int r = 1; r <= grid_.RowCount(); ++r)
      text[c] = std::max(text[c], fm.horizontalAdvance(Q(grid_.CellText(r, c))) + 8);
  }
  const TPostGridWidths w = FitPostGridColumns(u, text, present, DeadLive());
  for (int c : {lgPos, lgDead, lgLive, lgOffset})
    if (!Grid1->isColumnHidden(c)) Grid1->setColumnWidth(c, w.col[c]);
  // The description column stretches over what is left.
}

void TPostEditDlg::GoToRow(int row, int col) {
  if (row < 1 || row > grid_.RowCount()) return;
  Grid1->setCurrentCell(row - 1, col);
  lLoadHint->setText(Q(grid_.Hint(row, col)));
  const bool load = IsLoadKey(grid_.Row(row).ActsAt);
  sbCopyLoad->setEnabled(load);
  sbCutLoad->setEnabled(load);
  Grid1->setFocus();
  RefreshGrid();
}

// The caret goes to (row, col) with the cell editor open once the present event is done.
void TPostEditDlg::EditCellLater(int row, int col) {
  QTimer::singleShot(0, this, [this, row, col] {
    if (!Grid1->isVisible()) return;
    try {
      GoToRow(row, col);
      if (grid_.TakesEdit(row, col)) Grid1->EditCell(row - 1, col);
    } catch (const std::exception& e) {
      WarningBox("Error", "Post edit error trying to set active cell to " + std::to_string(row) + "/" +
                              std::to_string(col) + e.what());
    }
  });
}

void TPostEditDlg::ConfirmCell(int row, int col, const std::string& text, bool pickedFromList) {
  if (row < 1 || row > grid_.RowCount()) return;
  const TColDataRec before = grid_.Row(row);
  grid_.ConfirmCell(row, col, text, pickedFromList);
  const TColDataRec& after = grid_.Row(row);
  if (after.ActsAt != before.ActsAt || after.LdName != before.LdName || after.DeadXP != before.DeadXP ||
      after.LiveXP != before.LiveXP || after.OffsetXP != before.OffsetXP)
    SetChanged(true);
  RefreshGrid();
  if (col == lgName) EditCellLater(row, lgDead);
}

bool TPostEditDlg::TypeKey(int row, char key) {
  int next = 0;
  if (!grid_.TypeKey(row, key, next)) return false;
  SetChanged(true);
  RefreshGrid();
  if (next > 0) EditCellLater(row, next);
  return true;
}

void TPostEditDlg::MoveRow(int from, int to) {
  if (from == to || from < 1 || to < 1 || from > grid_.RowCount() || to > grid_.RowCount()) return;
  grid_.MoveRow(from, to);
  SetChanged(true);
  RefreshGrid();
  GoToRow(to, Grid1->currentColumn() < 0 ? lgNumber : Grid1->currentColumn());
}

// A key in the position column is taken at once, without opening the cell editor.
bool TPostEditDlg::GridKey(QKeyEvent* key) {
  // While a cell editor is open the keys go to it, not to the grid.
  if (Grid1->currentColumn() != lgPos) return false;
  const QString t = key->text();
  if (t.size() != 1 || !t[0].isPrint()) return false;
  TypeKey(Grid1->currentRow() + 1, t[0].toLatin1());
  return true;  // any other printable key is ignored
}

// A row is dragged by its number: pressed in the "#" column, let go on another row.
bool TPostEditDlg::GridMouse(QObject* watched, QEvent* event) {
  if (watched != Grid1->viewport()) return false;
  if (event->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(event);
    const QModelIndex at = Grid1->indexAt(m->position().toPoint());
    dragFrom_ = m->button() == Qt::LeftButton && at.isValid() && at.column() == lgNumber ? at.row() + 1 : 0;
  } else if (event->type() == QEvent::MouseButtonRelease && dragFrom_ > 0) {
    auto* m = static_cast<QMouseEvent*>(event);
    const QModelIndex at = Grid1->indexAt(m->position().toPoint());
    const int from = dragFrom_;
    dragFrom_ = 0;
    if (at.isValid() && at.row() + 1 != from) {
      MoveRow(from, at.row() + 1);
      return true;
    }
  }
  return false;
}

// The grid focused shows its copy and delete buttons, a yellow selection and live position
// buttons; left (but for "B/F"), the buttons go and the selection is pale.
// The grid's buttons (Copy and Delete, the position keys and B/F) come on as the grid first
// takes the keyboard and stay on while it has a current row: Shift+Tab coming back from later
// controls reaches them as Tab from the grid does. Only the selection's colour follows the
// keyboard.
void TPostEditDlg::GridFocused(bool focused) {
  const bool on = focused || Grid1->currentIndex().isValid();
  sbCopyLoad->setVisible(on);
  sbCutLoad->setVisible(on);
  QPalette pal = Grid1->palette();
  if (focused) {
    pal.setColor(QPalette::Highlight, QColor(255, 255, 0));
    pal.setColor(QPalette::HighlightedText, QColor(0, 0, 0));
  } else {
    pal.setColor(QPalette::Highlight, QColor(182, 202, 234));
    pal.setColor(QPalette::HighlightedText, QColor(0, 0, 0));
  }
  Grid1->setPalette(pal);
  EnableLoadPosButtons(on);
}

void TPostEditDlg::EnableLoadPosButtons(bool enable) {
  for (QPushButton* b : posButtons_) b->setEnabled(enable);
  btBF->setEnabled(enable);
  QPalette pal = pnLoadButtons->palette();
  pal.setColor(QPalette::Window, enable ? ToQColor(WindowColours[12]) : pnLoadButtons->style()->standardPalette().color(QPalette::Button));
  pnLoadButtons->setPalette(pal);
  pnLoadButtons->setToolTip(enable ? QString() : QString(kButtonsOffHint));
}

void TPostEditDlg::AddLoadAt(char key) {
  const int row = grid_.AddPositionRow(key);
  if (row == 0) {
    WarningDlg(NoRoom());
    return;
  }
  SetChanged(true);
  RefreshGrid();
  EditCellLater(row, lgName);
  GoToRow(row, lgName);
}

void TPostEditDlg::BroughtForward() {
  try {
    int item = 0;
    int reaction = 0;
    std::string at = "N/A";
    std::string caption;
    SelectBFLoad(FItemId, item, reaction, at, caption);
    if (item <= 0) return;
    const int row = grid_.AddBroughtForward(item, reaction, caption);
    if (row == 0) {
      WarningDlg(NoRoom());
      return;
    }
    SetChanged(true);
    RefreshGrid();
    GoToRow(row, lgName);
  } catch (const std::exception& e) {
    WarningBox("Error", "Post edit B/F load error: " + std::string(e.what()));
  }
}

void TPostEditDlg::CopySelected() {
  const int from = Grid1->currentRow() + 1;
  if (from < 1 || !IsLoadKey(grid_.Row(from).ActsAt)) return;
  const int row = grid_.CopyRow(from);
  if (row == 0) {
    WarningDlg(NoRoom());
    return;
  }
  SetChanged(true);
  RefreshGrid();
  GoToRow(row, lgName);
}

void TPostEditDlg::DeleteSelected() {
  const int r = Grid1->currentRow() + 1;
  if (r < 1) return;
  grid_.DeleteRow(r);
  SetChanged(true);
  RefreshGrid();
}
