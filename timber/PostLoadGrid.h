#pragma once
// The rows of the post dialog's load grid, with no window: 25 rows of typed loads (row r is
// grid row r, from 1), the highest row in use, and the rules by which keys, texts, new rows,
// brought-forward reactions, copies, deletions and row moves change them.
//
// A post read from a project file may hold more loads than the grid's 25 rows: the grid then
// has one row per load, so every load is shown, edited and written back; only rows added
// in the dialog stop at the 25th.
#include <string>
#include <vector>

#include "core/model/DesignData.h"
#include "core/model/LoadRowEdits.h"
#include "core/model/LoadTableRows.h"

class TPostLoadGrid : public TLoadTableRows {
 public:
  static constexpr int Limit = 25;
  // Grid columns.
  enum TCol { gcNo = 0, gcPos = 1, gcName = 2, gcDead = 3, gcLive = 4, gcOffset = 5 };

  explicit TPostLoadGrid(bool deadLive = true);

  bool DeadLive() const { return deadLive_; }
  int RowCount() const override { return static_cast<int>(rows_.size()) - 1; }
  int LastLoad() const { return lastLoad_; }
  void NoteRowInUse(int row);
  const TColDataRec& Row(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
  // The text of cell (row, col) as the grid shows it (column 0: the row number).
  std::string Cell(int row, int col) const;
  static std::string Header(int col, bool deadLive);

  // The post's loads into rows 1..n, the other rows empty with key "-".
  void Gather(const std::vector<TColDataRec>& loads);
  // The rows whose key is "A" or "1".."4", in row order ("-" rows are dropped).
  std::vector<TColDataRec> Scatter() const;

  // A key typed in the position column: true when accepted ("-", "A", "1".."4", a letter
  // upper-cased); "-" empties the row's texts, "A" its offset.
  bool TypeKey(int row, char key);
  // A cell edit finished with text. Column 1 keeps the first character when it is a key
  // ("-" otherwise); column 2 stores the name and turns a "-" row into "A" when picked from
  // the description list; columns 3..5 store the text as typed.
  void SetCell(int row, int col, const std::string& text, bool pickedFromList = false);
  // Leaving a row: a "-" row loses its texts, an "A" row its offset.
  void LeaveRow(int row);

  // A new row after the last one in use with the key of a position button: its row, or -1
  // when the grid has no room.
  int AddAt(char key);
  // A reaction of item itemId brought forward: its row, or -1 when the grid has no room.
  int AddBroughtForward(int itemId, int reaction, const std::string& caption);
  // Row copied into the row after the last one in use: the new row, or -1 when no room.
  int Copy(int row);
  void Delete(int row);
  // A row dragged from place `from` to place `to` (rows from 1); the rows between shift.
  void Move(int from, int to);
  // The items were renumbered: the brought-forward references of every row follow.
  void Renumber(const TRenumbering& moved);
  // The caret moving from column fromCol to cell (row, col): true when the move stands;
  // otherwise row and col are set to the cell it goes to instead (row 0: nowhere, it stays).
  // The live column of a total-load project and the offset of a row that is not at a face
  // take no caret.
  bool AllowMove(int fromCol, int& row, int& col) const;
  // The hint shown for a column.
  std::string Hint(int col) const;
  // How a cell is drawn when currentRow is the grid's current row: darker where the cell
  // does not apply to its row, light magenta where a value is wanted and missing.
  enum class TShade { Plain, Darker, Missing };
  TShade Shade(int row, int col, int currentRow) const;

  // What the table shows.
  int ColumnCount() const override { return 6; }
  std::string Header(int col) const override { return Header(col, deadLive_); }
  std::string Text(int row, int col) const override { return Cell(row, col); }
  TLoadCellLook Look(int row, int col, int currentRow) const override;
  // The row numbers and the cells drawn darker take no edit.
  bool TakesEdit(int row, int col) const override;
  int MaxLength(int col) const override;
  int NameColumn() const override { return gcName; }
  bool KeyColumn(int col) const override { return col == gcPos; }

  static bool IsFaceKey(char k) { return k >= '1' && k <= '4'; }
  static bool IsLoadKey(char k) { return k == 'A' || IsFaceKey(k); }

 private:
  TColDataRec& At(int row) { return rows_.at(static_cast<std::size_t>(row)); }
  int FreeRow() const;
  bool deadLive_;
  std::vector<TColDataRec> rows_;  // element 0 unused
  int lastLoad_ = 0;
};

// Why a typed section size cannot be used ("" when it can): a number, or an expression
// that evaluates to one, must be above 0 mm; "?" (to be chosen from the standard sizes)
// and texts that start with "?" are left to the design run. what: "width" or "depth".
std::string PostSizeProblem(const std::string& text, const std::string& what);

// The widths of the load grid's columns 1..5 (index 0 unused; the caller keeps column 0 and
// lets the description column stretch). u: the width of "XX" in the grid's font plus 4;
// textWidth: the widest text of each column, header included; present: the columns' widths
// now. Every column gets at least its share of u, the description no more than 10u while
// room is short, and room to spare goes to the load and offset columns.
struct TPostGridWidths {
  int col[6] = {0, 0, 0, 0, 0, 0};
};
TPostGridWidths FitPostGridColumns(int u, const int (&textWidth)[6], const int (&present)[6], bool deadLive);
