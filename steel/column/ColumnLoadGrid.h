#pragma once
// The load table of the column edit dialog as plain rows: one typed load record a row (rows
// from 1), the key rules of the position column, the position, brought-forward, copy and
// delete buttons, row moves, the caret rules between cells and the hint of each column.
// The table holds 25 rows; a column read with more loads holds a row for each of them, so
// that no load is lost by editing it.
#include <string>
#include <vector>

#include "core/model/DesignData.h"
#include "core/model/LoadRowEdits.h"
#include "core/model/LoadTableRows.h"

inline constexpr int ColumnGridRows = 25;

// The columns of the table (0 is the row number).
enum TColumnGridCol { cgNumber = 0, cgPos = 1, cgName = 2, cgDead = 3, cgLive = 4, cgOffset = 5 };

// The message given when a row is asked for on a full table.
std::string ColumnTableFullMessage(int rows);

class TColumnLoadGrid : public TLoadTableRows {
 public:
  explicit TColumnLoadGrid(bool deadLive = true) : deadLive_(deadLive), rows_(ColumnGridRows) {}

  bool DeadLive() const { return deadLive_; }
  int RowCount() const override { return static_cast<int>(rows_.size()); }
  int LastLoad() const { return lastLoad_; }
  const TColDataRec& Row(int r) const { return rows_.at(static_cast<std::size_t>(r - 1)); }

  // The loads' records into rows 1, 2 ...; every other row empty.
  void Gather(const std::vector<TColDataRec>& loads);
  // The rows whose key is one of "A1234", in row order, dead and live texts trimmed.
  std::vector<TColDataRec> Scatter() const;

  // The text shown in a cell (the key for cgPos): a row with a key outside "-A1234" shows
  // "-"; a deleted row shows no texts.
  std::string CellText(int r, int col) const;

  // A key pressed in the position column of row r: true when it was taken ("-" clears the
  // texts, "A" the offset); NextCol is the column the caret goes to (0: stays).
  bool TypeKey(int r, char key, int& NextCol);
  // A text confirmed in a cell; picked: a line chosen from the description list.
  void ConfirmCell(int r, int col, const std::string& text, bool picked = false);

  // No row is left for a new load.
  bool Full() const;
  // A new row of the key ("A", "1" .. "4"): the row number, or 0 when the table is full.
  int AddPositionRow(char key);
  // A new row bringing reaction ReactionNo of item ItemId forward; 0 when the table is full.
  int AddBroughtForward(int ItemId, int ReactionNo, const std::string& caption);
  // A copy of row r after the last row in use; 0 when the table is full or r holds no load.
  int CopyRow(int r);
  void DeleteRow(int r);
  // Leaving row r: a deleted row loses its texts, an axial row gets the offset "N/A".
  void LeaveRow(int r);
  // Row `from` moved to place `to`, the rows between shifted by one.
  void MoveRow(int from, int to);
  // The items were renumbered: the brought-forward references of every row follow.
  void Renumber(const TRenumbering& moved);

  // The column the caret goes to when it moves from (fromRow, fromCol) to (r, col); a refused
  // move gives another cell (Row / Col set) or stays (false).
  bool AllowMove(int fromCol, int& r, int& col) const;
  // The hint of a column for row r.
  std::string Hint(int r, int col) const;
  // The cell of row r in column col does not apply to the row (drawn darker).
  bool NotApplicable(int r, int col) const;
  // The cell holds no value where one is needed (drawn light magenta).
  bool Missing(int r, int col) const;

  // What the table shows ("Total kN" over the load column of a total-load project).
  int ColumnCount() const override { return 6; }
  std::string Header(int col) const override;
  std::string Text(int r, int col) const override { return CellText(r, col); }
  TLoadCellLook Look(int r, int col, int currentRow) const override;
  // A cell that does not apply to its row (the live load of a total, the offset of an
  // axial load) takes no edit.
  bool TakesEdit(int r, int col) const override;
  int MaxLength(int col) const override;
  int NameColumn() const override { return cgName; }
  bool KeyColumn(int col) const override { return col == cgPos; }

 private:
  TColDataRec& At(int r) { return rows_.at(static_cast<std::size_t>(r - 1)); }
  bool InUse(int r) const;
  // The row a new load goes to, or 0.
  int NewRow();
  bool deadLive_;
  int lastLoad_ = 0;
  std::vector<TColDataRec> rows_;
};

// The key is one of "A1234" / "1234".
bool IsColumnLoadKey(char key);
bool IsEccentricKey(char key);
