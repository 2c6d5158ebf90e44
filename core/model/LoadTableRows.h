#pragma once
// What the load table of an item editor (beam, column, post) shows of its rows: the texts of
// its cells, how each cell is drawn and which cells take an edit. The rows of each item kind
// give it; one table model shows any of them (core/gui/LoadTableModel). Rows from 1; column
// 0 holds the row number.
#include <string>

// How a cell is drawn: as the table; one tenth darker where the cell does not apply to its
// row; light magenta where the row needs a value that is still missing.
enum class TLoadCellLook { Plain, NotApplicable, Missing };

class TLoadTableRows {
 public:
  virtual ~TLoadTableRows() = default;
  virtual int RowCount() const = 0;
  virtual int ColumnCount() const = 0;
  virtual std::string Header(int col) const = 0;
  // The text a cell shows and its editor starts with.
  virtual std::string Text(int row, int col) const = 0;
  // How the cell is drawn while currentRow is the table's current row (a missing value is
  // shown on the other rows only, so that it does not flash up while it is being typed).
  virtual TLoadCellLook Look(int row, int col, int currentRow) const = 0;
  // Whether the cell opens an editor.
  virtual bool TakesEdit(int row, int col) const = 0;
  // The most characters a cell of the column takes.
  virtual int MaxLength(int col) const = 0;
  // The column of load descriptions (an editable list of the standard descriptions).
  virtual int NameColumn() const = 0;
  // Whether the column holds one-letter keys (drawn centred).
  virtual bool KeyColumn(int col) const = 0;
};
