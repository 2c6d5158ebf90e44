#pragma once
// The load table of the column and post edit dialogs as plain rows: one typed load record a
// row (rows from 1), the highest row in use, the keys of the position column, the position,
// brought-forward, copy and delete buttons, row moves, the caret rules between cells and the
// hint of each column.
//
// The two tables work alike; where the column's and the post's tables differ (their hints,
// the offset a position button gives, the offset an axial row keeps, what a brought-forward
// reaction writes, where the caret goes back to from the offset, what goes back to the item)
// the item kind's rules (TItemLoadRules) say which.
//
// The table holds 25 rows; an item read with more loads holds a row for each of them, so
// that no load is lost by editing it; only rows added in the dialog stop at the last row.
#include <string>
#include <vector>

#include "core/model/DesignData.h"
#include "core/model/LoadRowEdits.h"
#include "core/model/LoadTableRows.h"

// The columns of the table (0 is the row number).
enum TLoadGridCol { lgNumber = 0, lgPos = 1, lgName = 2, lgDead = 3, lgLive = 4, lgOffset = 5 };

// The key is one of "A1234" (a load) / "1234" (a load at a face, with an offset).
bool IsLoadKey(char key);
bool IsFaceKey(char key);

// What an item kind's load table does its own way.
struct TItemLoadRules {
  // The hint of the position column, and whether "; '-': Delete" follows it only on rows
  // that are not deleted (else on every row).
  const char* positionHint;
  bool deleteHintOnLoadsOnly;
  // The hint of the offset column.
  const char* offsetHint;
  // The offset a position button gives a row at a face.
  const char* buttonFaceOffset;
  // A position button takes the last row in use again while it holds no description and
  // no load (a button pressed twice); else it always starts the row after it.
  bool buttonTakesEmptyLastRow;
  // The offset an axial row holds once it is left, and shows from the start when not empty
  // (otherwise the cell shows what the row holds).
  const char* axialOffset;
  // The offset a brought-forward reaction gives an axial row (a row at a face gets "100").
  const char* broughtForwardAxialOffset;
  // In a total-load project a brought-forward reaction is one reference "#nRm" with no live
  // text (else always the pair "#nRmD" / "#nRmL").
  bool broughtForwardTotalAsOne;
  // In a total-load project the caret coming back from the offset into the live column goes
  // to the load column (else to the position of the next row).
  bool backFromOffsetToLoad;
  // What goes back to the item: the dead and live texts trimmed of blanks; or the offset of
  // an axial load and (in a total-load project) the live text left out.
  bool scatterTrimsLoads;
  bool scatterDropsUnusedTexts;
};

class TItemLoadGrid : public TLoadTableRows {
 public:
  static constexpr int Rows = 25;

  TItemLoadGrid(const TItemLoadRules& rules, bool deadLive);

  bool DeadLive() const { return deadLive_; }
  int RowCount() const override { return static_cast<int>(rows_.size()); }
  int LastLoad() const { return lastLoad_; }
  const TColDataRec& Row(int r) const { return rows_.at(static_cast<std::size_t>(r - 1)); }
  // Row r was edited: it counts as in use.
  void NoteRowInUse(int r);

  // The loads' records into rows 1, 2 ... (a key upper-cased; a key that is no load key
  // makes an empty "-" row); every other row empty with the key "-".
  void Gather(const std::vector<TColDataRec>& loads);
  // The rows whose key is one of "A1234", in row order.
  std::vector<TColDataRec> Scatter() const;

  // The text shown in a cell (the key for lgPos, the row number for lgNumber): a deleted
  // row shows "-" and no texts.
  std::string CellText(int r, int col) const;

  // A key pressed in the position column of row r: true when it was taken ("-" clears the
  // texts, "A" the offset); NextCol is the column the caret goes to (0: stays).
  bool TypeKey(int r, char key, int& NextCol);
  // A text confirmed in a cell; picked: a line chosen from the description list.
  void ConfirmCell(int r, int col, const std::string& text, bool picked = false);

  // No row is left for a brought-forward reaction.
  bool Full() const;
  // What the user is told when a row is refused for want of room.
  static std::string FullMessage();
  // A new row of the key ("A", "1" .. "4"): the row number, or 0 when the table is full.
  int AddPositionRow(char key);
  // A new row bringing reaction ReactionNo of item ItemId forward; 0 when the table is full.
  int AddBroughtForward(int ItemId, int ReactionNo, const std::string& caption);
  // A copy of row r after the last row in use; 0 when the table is full or r holds no load.
  int CopyRow(int r);
  void DeleteRow(int r);
  // Leaving row r: a deleted row loses its texts, an axial row gets its kind's offset.
  void LeaveRow(int r);
  // Row `from` moved to place `to`, the rows between shifted by one.
  void MoveRow(int from, int to);
  // The items were renumbered: the brought-forward references of every row follow.
  void Renumber(const TRenumbering& moved);

  // The caret moving from column fromCol to cell (r, col): true when it may go there, with r
  // and col changed when it goes to another cell instead; false when it stays where it was.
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
  // The row numbers and the cells that do not apply to their row take no edit.
  bool TakesEdit(int r, int col) const override;
  int MaxLength(int col) const override;
  int NameColumn() const override { return lgName; }
  bool KeyColumn(int col) const override { return col == lgPos; }

 private:
  TColDataRec& At(int r) { return rows_.at(static_cast<std::size_t>(r - 1)); }
  bool InUse(int r) const;
  // The row a new load goes to (the last row in use taken again while it holds no load
  // when reuse is asked for, else the row after it), or 0.
  int NewRow(bool reuse);
  const TItemLoadRules* rules_;
  bool deadLive_;
  int lastLoad_ = 0;
  std::vector<TColDataRec> rows_;
};
