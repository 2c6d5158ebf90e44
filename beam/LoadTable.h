#pragma once
// The rows of the beam edit dialog's load table, as plain data: a row is a BmDataRec, row r
// of the table is Rows()[r] (row 0 is scratch space). The table holds LoadTableRows rows, or
// as many as the beam has loads when it has more, so that every load can be edited and
// nothing is dropped when the table is written back. New loads (copy, brought forward) are
// appended only within LoadTableRows.
//
// Columns: 1 type letter, 2 duration letter, 3 name, 4 w1, 5 start x1, 6 w2, 7 end x2.
#include <string>
#include <utility>
#include <vector>

#include "core/model/DesignData.h"
#include "core/model/LoadTableRows.h"

inline constexpr int LoadTableRows = 50;
inline constexpr int LoadNameMax = 24;
inline constexpr int LoadValueMax = 24;
inline constexpr int LoadPosMax = 14;

enum TLoadColumn { lcNumber = 0, lcType = 1, lcDur = 2, lcName = 3, lcW1 = 4, lcStart = 5, lcW2 = 6, lcEnd = 7 };

class TLoadTable : public TLoadTableRows {
 public:
  explicit TLoadTable(bool deadLive = false);

  bool DeadLive() const { return deadLive_; }
  void SetDeadLive(bool dl);

  // Rows 1..RowCount().
  int RowCount() const override { return static_cast<int>(rows_.size()) - 1; }
  const BmDataRec& Row(int r) const { return rows_.at(static_cast<std::size_t>(r)); }
  BmDataRec& Row(int r) { return rows_.at(static_cast<std::size_t>(r)); }

  // An empty row: type "-", duration blank, empty texts.
  static BmDataRec EmptyRow();
  // The type letter is U, R, V or P.
  static bool IsLoadType(char t);
  static bool HoldsLoad(const BmDataRec& r) { return IsLoadType(r.TypChar); }

  // Puts a row in order: the type letter upper-cased; a load keeps a duration "D" or "L" in
  // dead + live projects (anything else becomes "L") and gets "T" in total projects; any
  // other type makes the row empty.
  void PutInOrder(BmDataRec& r) const;

  // Rows 1..n take the loads (each put in order), the rest are emptied. The table grows
  // beyond LoadTableRows when there are more loads.
  void Gather(const std::vector<BmDataRec>& loads);
  // The rows that hold a load, in row order, each put in order.
  std::vector<BmDataRec> Scatter() const;
  int LoadCount() const;

  // The row after the last row holding a load (RowCount() + 1 when the last row holds one).
  int FirstFreeRow() const;
  // Whether n more loads can be appended (within LoadTableRows).
  bool HasRoomFor(int n) const;

  // Copies row r (when it holds a load) into the first free row; that row, 0 when r holds no
  // load, -1 when there is no room.
  int CopyRow(int r);
  // Empties row r.
  void DeleteRow(int r);
  // Moves row `from` to `to`, shifting the rows between by one.
  void MoveRow(int from, int to);
  // Appends the brought-forward reaction n of item `item` as point loads acting at `at`:
  // its dead and live parts in a dead + live project, one total load otherwise. The first
  // new row, or -1 when there is no room.
  int AddBroughtForward(int item, int reaction, const std::string& caption, const std::string& at);

  // A key typed in column 1 or 2 (not in an open editor): stored at once when accepted.
  // Returns the column the caret moves to, or -1 when the key is dropped.
  int TypeKey(int r, int col, char key);
  // A text confirmed in a cell.
  void ConfirmText(int r, int col, const std::string& text);
  // A standard load description (name|type|duration|value) picked for row r.
  void PickStandardLoad(int r, const std::string& desc);
  // Tidies row r when the caret leaves it.
  void LeaveRow(int r);

  // The text of a cell (column 0: the row number).
  std::string CellText(int r, int col) const;

  // Whether a load of type t uses column col.
  bool CellUsed(char t, int col) const;
  // Whether the cell is one the row's type needs and it is still empty.
  bool CellMissing(int r, int col) const;

  // Where the caret goes when it is moved from (r, fromCol) to (r, toCol): the target itself,
  // another cell the row's type uses, or (-1, -1) when the move is refused.
  std::pair<int, int> MoveTarget(int r, int fromCol, int toCol) const;

  // The hint shown under the table for a column and a type letter.
  static std::string Hint(int col, char t);

  // What the table shows: a cell the row's type does not use is drawn darker and takes no
  // edit.
  int ColumnCount() const override { return 8; }
  std::string Header(int col) const override;
  std::string Text(int r, int col) const override { return CellText(r, col); }
  TLoadCellLook Look(int r, int col, int currentRow) const override;
  bool TakesEdit(int r, int col) const override;
  int MaxLength(int col) const override;
  int NameColumn() const override { return lcName; }
  bool KeyColumn(int col) const override { return col == lcType || col == lcDur; }

 private:
  static std::string& Field(BmDataRec& r, int col);
  static const std::string& Field(const BmDataRec& r, int col);
  bool deadLive_;
  std::vector<BmDataRec> rows_;
};

// The text a column of the table shows and edits (the name and the four expressions);
// nullptr for the letter columns and the row number. The one map from column to field.
std::string BmDataRec::*LoadTextField(int col);

// The kind a beam has for the "Steel" and "Timber" boxes, and back.
TItemTypes BeamKindOf(bool steel, bool timber);
bool KindHasSteel(int kind);
bool KindHasTimber(int kind);
