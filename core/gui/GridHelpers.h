#pragma once
// Styling of the string grids of dialogs: banded rows, the fixed cells' font, the dialog
// font.
#include "core/colours/Colours.h"

class QModelIndex;
class QTableView;
class QWidget;
class QString;

// The second band colour of a grid of colour c: c blended 90 % with the visual style's
// hot-button (highlight) colour.
TColor GridBandColour(TColor c);
// Rows alternate between the grid's colour and GridBandColour of it.
void SetGridBands(QTableView* grid);
// The header cells take the grid's font one point smaller, bold.
void SetGridFixedFont(QTableView* grid);
// The grid takes the dialog font and keeps its own text colour.
void SetGridFont(QTableView* grid);
// A cell editor (a drop-down list or a line edit) starts on the cell's text; a drop-down
// selects no entry of its list, so the text shows as it is.
void SetCellEditorText(QWidget* editor, const QString& text);
// The cell being edited shows its own colour lightened by six tenths (the grid's base colour
// for a cell without one of its own).
void LightenCellEditor(QWidget* editor, const QModelIndex& index);
// The width a grid's columns from first on have to share: the viewport less the columns
// before first.
int GridRoomFrom(const QTableView* grid, int first);
// The rows a load table shows whole while it has the keyboard, at the least.
constexpr int kLoadRowsInSight = 5;
// The height a grid takes to show its header and rows whole rows (its horizontal scroll bar
// counted while it shows).
int GridHeightForRows(const QTableView* grid, int rows);
