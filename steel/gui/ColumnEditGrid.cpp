// The load table of the column edit dialog: the grid and its cell editors, the position,
// brought-forward, copy and delete buttons and the caret rules. The rows themselves are
// kept by the column's TItemLoadGrid and shown by the one load-table model.
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <stdexcept>

#include "beam/gui/BroughtForwardChoice.h"
#include "core/gui/EditingGrid.h"
#include "core/UserMessages.h"
#include "core/colours/Colours.h"
#include "core/gui/GridHelpers.h"
#include "core/gui/LoadCellDelegate.h"
#include "core/gui/LoadRowCommands.h"
#include "core/gui/LoadTableModel.h"
#include "core/gui/QtConvert.h"
#include "core/model/DesignData.h"
#include "sheets/ViewerGlobals.h"
#include "platform/channel/MessageIds.h"
#include "steel/column/ColumnGridWidths.h"
#include "steel/gui/ColumnEditDialog.h"
#include "steel/gui/SectionSketch.h"

void TStanchEditDlg::BuildGrid(QWidget* page) {
  Grid1 = new TEditingGrid(page);
  loadsModel_ = new TLoadTableModel(
      page_.Loads, [this](int row, int col, const std::string& text, const std::string& picked) {
        ConfirmCell(row, col, text, !picked.empty());
      }, this);
  Grid1->setModel(loadsModel_);
  Grid1->verticalHeader()->hide();
  Grid1->horizontalHeader()->setSectionResizeMode(lgName, QHeaderView::Stretch);
  Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  Grid1->setItemDelegate(new TLoadCellDelegate(this, page_.Loads));
  // Tab follows the same caret rules as every other move of the highlight.
  Grid1->SetCaretRule([this](int, int fromCol, int& row, int& col) {
    if (row < 0 || row >= page_.Loads.RowCount()) return true;
    int r = row + 1;
    const bool allowed = page_.Loads.AllowMove(fromCol, r, col);
    row = r - 1;
    return allowed;
  });
  Grid1->installEventFilter(this);
  Grid1->viewport()->installEventFilter(this);
  SetGridFont(Grid1);
  Grid1->verticalHeader()->setDefaultSectionSize(Grid1->fontMetrics().height() + 6);
  // Five whole rows stay in sight, also on a small screen.
  Grid1->setMinimumHeight(GridHeightForRows(Grid1, kLoadRowsInSight));
  rows_ = std::make_unique<TLoadRowCommands>(
      Grid1, page_.Loads, loadsModel_,
      TLoadRowHooks{.changed = [this] { SetChanged(true); },
                    .commitCell = [this] { CommitCell(); },
                    .chooseReaction = ReactionChoiceBefore([this] { return FItemId; }),
                    .widths =
                        [this](const TLoadColumnWidths& current, const TLoadColumnWidths& widest) {
                          return FitColumnGridWidths(current, widest, Grid1->fontMetrics().horizontalAdvance("X"),
                                                     DeadLive());
                        },
                    .editor = "Column edit"});
  connect(Grid1, &TEditingGrid::currentCellChanged, this, [this](int r, int c, int pr, int pc) {
    if (r < 0) return;
    if (pr >= 0 && pr != r) {
      page_.Loads.LeaveRow(pr + 1);
      RefreshGrid();
    }
    int row = r + 1, col = c;
    if (!page_.Loads.AllowMove(pc, row, col)) {
      QTimer::singleShot(0, this, [this, pr, pc] { Grid1->setCurrentCell(pr, pc); });
      return;
    }
    if (row != r + 1 || col != c) {
      QTimer::singleShot(0, this, [this, row, col] { GoToCell(row, col); });
      return;
    }
    lLoadHint->setText(QString::fromStdString(page_.Loads.Hint(row, col)));
    if (col != pc) FitColumns();
    rows_->UpdateButtons();
  });
}

int TStanchEditDlg::CurrentRow() const { return std::max(0, Grid1->currentRow()) + 1; }

QToolButton* TStanchEditDlg::KeyButton(char key) const {
  const char order[5] = {'A', '1', '2', '3', '4'};
  for (int i = 0; i < 5; ++i)
    if (order[i] == key) return keyButtons[i];
  return nullptr;
}

void TStanchEditDlg::RefreshGrid() { loadsModel_->Refresh(); }

// The columns sized by the column's rule (FitColumnGridWidths).
void TStanchEditDlg::FitColumns() {
  if (rows_ != nullptr) rows_->FitColumns();
}

// The five position buttons and B/F together. Enabled, their panel takes the table's colour;
// disabled, that colour lightened by four tenths, with a hint saying how to enable them. The
// hint panel always takes the button panel's colour.
void TStanchEditDlg::EnablePositionButtons(bool on) {
  for (QToolButton* b : keyButtons) b->setEnabled(on);
  sbBF->setEnabled(on);
  const QColor table = Grid1->palette().color(QPalette::Base);
  const QColor panel = on ? table : ToQColor(LightenColor(FromQColor(table), 4));
  SetPanelColour(pnButtons, panel);
  SetPanelColour(pnHint, panel);
  pnButtons->setToolTip(on ? QString() : QString("Click on grid to activate buttons"));
  XSec->SetBackground(on ? ToQColor(WindowColours[11]) : palette().color(QPalette::Button));
}

// The table's buttons (the hint panel with Copy and Delete, the position keys and B/F) come
// on as the table first takes the keyboard and stay on while it has a current row: Shift+Tab
// coming back from later controls reaches them as Tab from the table does. Only the
// selection's colour follows the keyboard.
void TStanchEditDlg::TableFocus(bool focused) {
  const bool on = focused || Grid1->currentIndex().isValid();
  pnHint->setVisible(on);
  sbCopyLoad->setVisible(on);
  sbCutLoad->setVisible(on);
  EnablePositionButtons(on);
  // The selected cell: yellow with black text while the table has the focus, else a quiet
  // blue-grey.
  QPalette pal = Grid1->palette();
  const QColor selection = focused ? QColor(Qt::yellow) : QColor(0xB6, 0xCA, 0xEA);
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    pal.setColor(g, QPalette::Highlight, selection);
    pal.setColor(g, QPalette::HighlightedText, Qt::black);
  }
  Grid1->setPalette(pal);
}

void TStanchEditDlg::GoToCell(int row, int col) { rows_->GoTo(row, col); }

void TStanchEditDlg::PositionButton(char key) { rows_->AddAt(key); }
void TStanchEditDlg::BroughtForward() { rows_->BroughtForward(); }
void TStanchEditDlg::CopySelected() { rows_->CopySelected(); }
void TStanchEditDlg::DeleteSelected() { rows_->DeleteSelected(); }

void TStanchEditDlg::ConfirmCell(int row, int col, const std::string& text, bool picked) {
  // An editor closed on the text it opened with changes nothing.
  if (!picked && row >= 1 && row <= page_.Loads.RowCount() && text == page_.Loads.CellText(row, col)) return;
  page_.Loads.ConfirmCell(row, col, text, picked);
  SetChanged(true);
  RefreshGrid();
  if (col == lgName) Messages().Post(wmEditGridCell, row, lgDead);
}

void TStanchEditDlg::TypeKey(int row, char key) {
  SetChanged(true);
  int next = 0;
  if (!page_.Loads.TypeKey(row, key, next)) return;
  RefreshGrid();
  if (next > 0) Messages().Post(wmEditGridCell, row, next);
}

void TStanchEditDlg::EditGridCell(int row, int col) {
  try {
    if (!Grid1->isVisible()) return;
    if (row < 1 || row > page_.Loads.RowCount() || col < lgPos || col > lgOffset)
      throw std::out_of_range("no such cell");
    GoToCell(row, col);
    if (Grid1->currentRow() == row - 1 && Grid1->currentColumn() == col) Grid1->EditCell(row - 1, col);
  } catch (const std::exception& e) {
    WarningBox("Error", "Column edit error trying to set active cell to " + std::to_string(row) + "/" +
                            std::to_string(col) + " " + e.what());
  }
}
