#pragma once
// The row commands of the column's and the post's load tables, written once for both: a row
// started by a position button, a reaction brought forward, Copy, Delete, a row dragged to
// another place, and the columns fitted to what they hold. Each command that adds a row
// refuses a full table before it asks anything, says so plainly and leaves the rows as they
// were; each leaves the keyboard in the table, on the row it made or acted on, with Copy and
// Delete enabled only on a row that holds a load.
#include <array>
#include <functional>
#include <string>

#include "core/model/ItemLoadGrid.h"

class QAbstractButton;
class QEvent;
class QObject;
class TEditingGrid;
class TLoadTableModel;

// The widths of the table's columns lgNumber..lgOffset in pixels.
using TLoadColumnWidths = std::array<int, 6>;

struct TLoadRowHooks {
  // The dialog's one change mark.
  std::function<void()> changed;
  // The open cell editor hands its text over (by default straight to the table).
  std::function<void()> commitCell;
  // The user picks an earlier item's reaction to bring forward: false when cancelled.
  std::function<bool(int& item, int& reaction, std::string& caption)> chooseReaction;
  // The widths the kind's rule gives the columns: current (the description column counted
  // as what the others leave of the table), widest (the widest text of each column, the
  // header included), both in pixels.
  std::function<TLoadColumnWidths(const TLoadColumnWidths& current, const TLoadColumnWidths& widest)> widths;
  // How a failure of a command starts its message ("Column edit", "Post edit").
  std::string editor;
};

class TLoadRowCommands {
 public:
  TLoadRowCommands(TEditingGrid* grid, TItemLoadGrid& rows, TLoadTableModel* model, TLoadRowHooks hooks);

  // Copy and Delete, enabled while the current row holds a load.
  void SetButtons(QAbstractButton* copy, QAbstractButton* remove);

  void AddAt(char key);
  void BroughtForward();
  void CopySelected();
  void DeleteSelected();
  void MoveRow(int from, int to);
  void FitColumns();
  // A row dragged by its number with the mouse: pressed in the number column of the table's
  // cells (watched), let go on another row. True when the event moved a row.
  bool Drag(QObject* watched, QEvent* event);

  // The current cell is (row from 1, col) and the table has the keyboard.
  void GoTo(int row, int col);
  // Copy and Delete follow the current row.
  void UpdateButtons();
  // The current row from 1; 0 when there is none.
  int CurrentRow() const;

 private:
  // Whether a new row (0: none) was refused because the table is full; the user is told.
  bool RefusedFull(int row) const;
  void Changed();

  TEditingGrid* grid_;
  TItemLoadGrid& rows_;
  TLoadTableModel* model_;
  TLoadRowHooks hooks_;
  QAbstractButton* copy_ = nullptr;
  QAbstractButton* remove_ = nullptr;
  int dragFrom_ = 0;  // the row whose number is held down, 0 when none
};
