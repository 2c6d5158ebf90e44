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
#include "core/gui/LoadRowCommands.h"
#include "core/gui/LoadTableModel.h"
#include "core/gui/QtConvert.h"
#include "core/model/DesignData.h"
#include "sheets/ViewerGlobals.h"
#include "timber/gui/PostEditDialog.h"

namespace {

const char kPositionKeys[5] = {'A', '1', '2', '3', '4'};
const char* const kButtonsOffHint = "Click on grid to activate buttons";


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
  // Five whole rows stay in sight, also on a small screen.
  Grid1->setMinimumHeight(GridHeightForRows(Grid1, kLoadRowsInSight));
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
  rows_ = std::make_unique<TLoadRowCommands>(
      Grid1, grid_, loadsModel_,
      TLoadRowHooks{.changed = [this] { SetChanged(true); },
                    .commitCell = [this] { CommitCell(); },
                    .chooseReaction = ReactionChoiceBefore([this] { return FItemId; }),
                    .widths =
                        [this](const TLoadColumnWidths& current, const TLoadColumnWidths& widest) {
                          const int u = Grid1->fontMetrics().horizontalAdvance("XX") + 4;
                          int text[6] = {}, present[6] = {};
                          for (int c = lgNumber; c <= lgOffset; ++c) {
                            text[c] = widest[c];
                            present[c] = current[c];
                          }
                          const TPostGridWidths w = FitPostGridColumns(u, text, present, DeadLive());
                          TLoadColumnWidths out{};
                          for (int c = lgNumber; c <= lgOffset; ++c) out[c] = w.col[c];
                          return out;
                        },
                    .editor = "Post edit"});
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
  rows_->UpdateButtons();
  if (c != pc) FitGridColumns();
  RefreshGrid();
}

void TPostEditDlg::RefreshGrid() { loadsModel_->Refresh(); }

void TPostEditDlg::FitGridColumns() {
  if (rows_ != nullptr) rows_->FitColumns();
}

void TPostEditDlg::GoToRow(int row, int col) {
  if (row < 1 || row > grid_.RowCount()) return;
  rows_->GoTo(row, col);
  lLoadHint->setText(Q(grid_.Hint(row, col)));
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

void TPostEditDlg::MoveRow(int from, int to) { rows_->MoveRow(from, to); }

// A key in the position column is taken at once, without opening the cell editor.
bool TPostEditDlg::GridKey(QKeyEvent* key) {
  // While a cell editor is open the keys go to it, not to the grid.
  if (Grid1->currentColumn() != lgPos) return false;
  const QString t = key->text();
  if (t.size() != 1 || !t[0].isPrint()) return false;
  TypeKey(Grid1->currentRow() + 1, t[0].toLatin1());
  return true;  // any other printable key is ignored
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

void TPostEditDlg::AddLoadAt(char key) { rows_->AddAt(key); }
void TPostEditDlg::BroughtForward() { rows_->BroughtForward(); }
void TPostEditDlg::CopySelected() { rows_->CopySelected(); }
void TPostEditDlg::DeleteSelected() { rows_->DeleteSelected(); }
