/*
 * Sets the palettes, fonts and sizes of QTableView grids and their cell editors. Each function
 * changes the widget it is given in place, and they share no state.
 */
#include "core/gui/GridHelpers.h"

#include <QScrollBar>

#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QModelIndex>
#include <QTableView>

#include "core/gui/DialogHelpers.h"
#include "core/gui/QtConvert.h"

TColor GridBandColour(TColor c) {
  return BlendColors(c, FromQColor(QApplication::palette().color(QPalette::Highlight)), 90);
}

void SetGridBands(QTableView* grid) {
  if (!grid) return;
  QPalette pal = grid->palette();
  const TColor base = FromQColor(pal.color(QPalette::Base));
  // AlternateBase is the palette colour Qt paints every second row with once alternating row
  // colours are on.
  pal.setColor(QPalette::AlternateBase, ToQColor(GridBandColour(base)));
  grid->setPalette(pal);
  grid->setAlternatingRowColors(true);
}

void SetGridFixedFont(QTableView* grid) {
  if (!grid) return;
  QFont f = grid->font();
  // The point is taken off only above 1, so the size never reaches zero.
  if (f.pointSizeF() > 1) f.setPointSizeF(f.pointSizeF() - 1);
  f.setBold(true);
  grid->horizontalHeader()->setFont(f);
  grid->verticalHeader()->setFont(f);
}

void SetGridFont(QTableView* grid) {
  if (!grid) return;
  // The text colour is read before the font changes and written back after it.
  const QColor text = grid->palette().color(QPalette::Text);
  grid->setFont(GetDialogFont());
  QPalette pal = grid->palette();
  pal.setColor(QPalette::Text, text);
  grid->setPalette(pal);
}

void SetCellEditorText(QWidget* editor, const QString& text) {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    // Index -1 clears the list's selection, so the edit text is not replaced by an entry's text;
    // an editor of any other kind is left as it is.
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    edit->setText(text);
  }
}

void LightenCellEditor(QWidget* editor, const QModelIndex& index) {
  if (editor == nullptr) return;
  const QVariant own = index.data(Qt::BackgroundRole);
  QColor cell = editor->palette().color(QPalette::Base);
  // The cell's background brush counts only when it has a style; otherwise the editor's Base
  // colour is lightened.
  if (own.canConvert<QBrush>() && own.value<QBrush>().style() != Qt::NoBrush) cell = own.value<QBrush>().color();
  const QColor light = ToQColor(LightenColor(FromQColor(cell), 6));
  QPalette p = editor->palette();
  p.setColor(QPalette::Base, light);
  editor->setPalette(p);
  // An editable drop-down's line edit has a palette of its own, so it takes the lightened one too.
  if (auto* combo = qobject_cast<QComboBox*>(editor); combo != nullptr && combo->lineEdit() != nullptr)
    combo->lineEdit()->setPalette(p);
}

int GridRoomFrom(const QTableView* grid, int first) {
  int room = grid->viewport()->width();
  // Hidden columns take no room. With a viewport of 400, visible columns of 40 and 60 and first 2,
  // room is 300; it is never below 0.
  for (int c = 0; c < first; ++c)
    if (!grid->isColumnHidden(c)) room -= grid->columnWidth(c);
  return std::max(0, room);
}

int GridHeightForRows(const QTableView* grid, int rows) {
  // With a frame of 1, 5 rows and a section size of 24, the height is 2 + 120 = 122 before the
  // header is added.
  int height = 2 * grid->frameWidth() + rows * grid->verticalHeader()->defaultSectionSize();
  if (!grid->horizontalHeader()->isHidden()) height += grid->horizontalHeader()->sizeHint().height();
  if (grid->horizontalScrollBar()->isVisible()) height += grid->horizontalScrollBar()->sizeHint().height();
  return height;
}
