/*
 * Keeps the load table's rows as TColDataRec records, row r at rows_[r-1], with lastLoad_ as the
 * highest row counted in use. Gather fills the rows from an item's loads and Scatter returns the
 * rows that hold a load key; between the two, key presses, confirmed cells, buttons and moves edit
 * rows in place, each ignoring rows outside 1..RowCount(). A row's ActsAt decides what its other
 * cells mean: '-' is an empty or deleted row, 'A' an axial load with no offset of its own,
 * '1'..'4' a load at a face that needs an offset. The kind's TItemLoadRules is held by pointer, so
 * it must outlive the grid.
 */
#include "core/model/ItemLoadGrid.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/text/TextHelpers.h"

// The '\0' test is needed because strchr also finds the string's terminating null, which would
// otherwise make '\0' a load key.
bool IsLoadKey(char key) { return key != '\0' && std::strchr("A1234", key) != nullptr; }
bool IsFaceKey(char key) { return key != '\0' && std::strchr("1234", key) != nullptr; }

namespace {

// The cast to unsigned char comes first, because toupper is undefined for negative char values.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

void ClearTexts(TColDataRec& rec) {
  rec.LdName.clear();
  rec.DeadXP.clear();
  rec.LiveXP.clear();
  rec.OffsetXP.clear();
}

// Empty rows carry '-', the key the position column shows and takes for a deleted row.
TColDataRec EmptyRow() {
  TColDataRec rec;
  rec.ActsAt = '-';
  return rec;
}

// An axial row left earlier holds the offset "N/A"; made a face row, it holds no offset
// until one is typed (the empty cell shows as missing).
void DropAxialOffset(TColDataRec& rec) {
  if (IsFaceKey(rec.ActsAt) && rec.OffsetXP == "N/A") rec.OffsetXP.clear();
}

// Nothing typed in the row but perhaps its offset (which a position button gives).
bool HoldsNoLoad(const TColDataRec& rec) { return rec.LdName.empty() && rec.DeadXP.empty() && rec.LiveXP.empty(); }

}  // namespace

TItemLoadGrid::TItemLoadGrid(const TItemLoadRules& rules, bool deadLive)
    : rules_(&rules), deadLive_(deadLive), rows_(Rows, EmptyRow()) {}

void TItemLoadGrid::NoteRowInUse(int r) {
  // lastLoad_ only ever grows here, so emptying a row later never lowers it.
  if (r >= 1 && r <= RowCount()) lastLoad_ = std::max(lastLoad_, r);
}

void TItemLoadGrid::Gather(const std::vector<TColDataRec>& loads) {
  // There are at least Rows rows, and one per load beyond that, so 30 loads give 30 rows and none
  // is lost.
  rows_.assign(std::max<std::size_t>(Rows, loads.size()), EmptyRow());
  lastLoad_ = 0;
  for (std::size_t i = 0; i < loads.size(); ++i) {
    TColDataRec rec = loads[i];
    rec.ActsAt = Upper(rec.ActsAt);
    // A record with another key becomes an empty row but keeps its place; keys A, x, 1 give rows
    // A, -, 1 with lastLoad_ 3.
    if (IsLoadKey(rec.ActsAt))
      lastLoad_ = static_cast<int>(i) + 1;
    else
      rec = EmptyRow();
    rows_[i] = std::move(rec);
  }
}

std::vector<TColDataRec> TItemLoadGrid::Scatter() const {
  std::vector<TColDataRec> out;
  for (const TColDataRec& rec : rows_) {
    // Deleted rows are skipped, so the gaps they leave close up in the item's load list.
    if (!IsLoadKey(rec.ActsAt)) continue;
    TColDataRec copy = rec;
    if (rules_->scatterTrimsLoads) {
      copy.DeadXP = TrimBlanks(copy.DeadXP);
      copy.LiveXP = TrimBlanks(copy.LiveXP);
    }
    if (rules_->scatterDropsUnusedTexts) {
      if (copy.ActsAt == 'A') copy.OffsetXP.clear();
      if (!deadLive_) copy.LiveXP.clear();
    }
    out.push_back(std::move(copy));
  }
  return out;
}

bool TItemLoadGrid::InUse(int r) const { return IsLoadKey(Row(r).ActsAt); }

std::string TItemLoadGrid::CellText(int r, int col) const {
  if (col == lgNumber) return std::to_string(r);
  const TColDataRec& rec = Row(r);
  if (!IsLoadKey(rec.ActsAt)) return col == lgPos ? "-" : "";
  switch (col) {
    case lgPos: return std::string(1, rec.ActsAt);
    case lgName: return rec.LdName;
    case lgDead: return rec.DeadXP;
    case lgLive: return rec.LiveXP;
    // An axial load has no offset: where the kind keeps one for it, the cell shows it from
    // the start, as the row will hold once it is left, whatever offset waits there for a
    // change to a face.
    case lgOffset: return rec.ActsAt == 'A' && *rules_->axialOffset ? rules_->axialOffset : rec.OffsetXP;
    default: return {};
  }
}

bool TItemLoadGrid::TypeKey(int r, char key, int& NextCol) {
  // NextCol is 0 on every refusal, so the caret stays where it is.
  NextCol = 0;
  if (r < 1 || r > RowCount()) return false;
  key = Upper(key);
  if (key != '-' && !IsLoadKey(key)) return false;
  TColDataRec& rec = At(r);
  rec.ActsAt = key;
  // Even "-" counts the row as in use, so lastLoad_ may point at a deleted row; NewRow and Full
  // then look at whether that row holds any load.
  NoteRowInUse(r);
  if (key == '-') {
    ClearTexts(rec);
    return true;
  }
  if (key == 'A') rec.OffsetXP.clear();
  // A row made a face load after being left as axial drops its "N/A" offset, so the empty cell
  // shows as missing.
  DropAxialOffset(rec);
  NextCol = lgName;
  return true;
}

void TItemLoadGrid::ConfirmCell(int r, int col, const std::string& text, bool picked) {
  if (r < 1 || r > RowCount()) return;
  TColDataRec& rec = At(r);
  switch (col) {
    case lgPos: {
      const char c = text.empty() ? '\0' : Upper(text[0]);
      // An empty or unknown text deletes the row but, unlike TypeKey, keeps its texts; LeaveRow
      // empties them.
      rec.ActsAt = IsLoadKey(c) ? c : '-';
      DropAxialOffset(rec);
      break;
    }
    case lgName:
      rec.LdName = text;
      // Picking a listed description in a row with no load key makes it an axial load.
      if (picked && !IsLoadKey(rec.ActsAt)) rec.ActsAt = 'A';
      break;
    case lgDead: rec.DeadXP = text; break;
    case lgLive: rec.LiveXP = text; break;
    case lgOffset: rec.OffsetXP = text; break;
    // An unknown column returns before NoteRowInUse, so it never counts the row as in use.
    default: return;
  }
  NoteRowInUse(r);
}

int TItemLoadGrid::NewRow(bool reuse) {
  // With reuse, a last row with no description and no loads is handed out again; otherwise the row
  // after lastLoad_, never a deleted row before it, or 0 when lastLoad_ is already the last row.
  if (reuse && lastLoad_ > 0 && HoldsNoLoad(Row(lastLoad_))) return lastLoad_;
  if (lastLoad_ >= RowCount()) return 0;
  return ++lastLoad_;
}

std::string TItemLoadGrid::FullMessage() {
  return "No room to append extra loads: the table takes at most " + std::to_string(Rows) +
         " loads. Delete a load before adding another.";
}

bool TItemLoadGrid::Full() const {
  // This is exactly the case in which NewRow(true), used for brought-forward rows, returns 0.
  return lastLoad_ >= RowCount() && !(lastLoad_ > 0 && HoldsNoLoad(Row(lastLoad_)));
}

int TItemLoadGrid::AddPositionRow(char key) {
  key = Upper(key);
  if (!IsLoadKey(key)) return 0;
  const int r = NewRow(rules_->buttonTakesEmptyLastRow);
  if (r == 0) return 0;
  TColDataRec& rec = At(r);
  // The texts are cleared because a reused row may still hold an offset, which HoldsNoLoad
  // ignores.
  ClearTexts(rec);
  rec.ActsAt = key;
  if (key != 'A') rec.OffsetXP = rules_->buttonFaceOffset;
  return r;
}

int TItemLoadGrid::AddBroughtForward(int ItemId, int ReactionNo, const std::string& caption) {
  if (ItemId <= 0) return 0;
  const int r = NewRow(true);
  if (r == 0) return 0;
  TColDataRec& rec = At(r);
  // A reused row keeps its load key and description; otherwise the row becomes axial with the
  // caption or "React B/F".
  if (!IsLoadKey(rec.ActsAt)) rec.ActsAt = 'A';
  if (rec.LdName.empty()) rec.LdName = caption.empty() ? "React B/F" : caption;
  // For item 12 and reaction 2 the reference is "#12R2", written as "#12R2D" and "#12R2L" where
  // the load is split.
  const std::string ref = "#" + std::to_string(ItemId) + "R" + std::to_string(ReactionNo);
  if (!deadLive_ && rules_->broughtForwardTotalAsOne) {
    rec.DeadXP = ref;
    rec.LiveXP.clear();
  } else {
    rec.DeadXP = ref + "D";
    rec.LiveXP = ref + "L";
  }
  rec.OffsetXP = rec.ActsAt == 'A' ? rules_->broughtForwardAxialOffset : "100";
  return r;
}

int TItemLoadGrid::CopyRow(int r) {
  // A copy always goes after lastLoad_, not after r, and is refused once lastLoad_ is the last
  // row, even when that row holds no load.
  if (r < 1 || r > RowCount() || !InUse(r) || lastLoad_ >= RowCount()) return 0;
  const TColDataRec copy = Row(r);
  At(++lastLoad_) = copy;
  return lastLoad_;
}

void TItemLoadGrid::DeleteRow(int r) {
  if (r < 1 || r > RowCount()) return;
  // lastLoad_ is left as it was, so the rows after this one keep their numbers and new rows still
  // go after lastLoad_.
  At(r) = EmptyRow();
}

void TItemLoadGrid::LeaveRow(int r) {
  if (r < 1 || r > RowCount()) return;
  TColDataRec& rec = At(r);
  if (!IsLoadKey(rec.ActsAt)) {
    rec = EmptyRow();
  } else if (rec.ActsAt == 'A') {
    // An empty axialOffset leaves the axial row with no offset.
    rec.OffsetXP = rules_->axialOffset;
  }
}

void TItemLoadGrid::MoveRow(int from, int to) {
  if (from < 1 || to < 1 || from > RowCount() || to > RowCount() || from == to) return;
  auto first = rows_.begin();
  // Moving row 2 to place 5 rotates rows 2..5 so that row 2 lands at 5 and rows 3..5 move up by
  // one; moving 5 to 2 rotates rows 2..5 the other way.
  if (from < to)
    std::rotate(first + (from - 1), first + from, first + to);
  else
    std::rotate(first + (to - 1), first + (from - 1), first + from);
  lastLoad_ = LastRowInUseAfterMove(lastLoad_, from, to);
  // lastLoad_ is then raised to `to` when the row now at that place holds a load.
  if (InUse(to)) lastLoad_ = std::max(lastLoad_, to);
}

void TItemLoadGrid::Renumber(const TRenumbering& moved) {
  // Every row is renumbered, deleted rows included.
  for (TColDataRec& r : rows_) RenumberReferences(r, moved);
}

bool TItemLoadGrid::AllowMove(int fromCol, int& r, int& col) const {
  // A target outside the table is let through unchanged.
  if (r < 1 || r > RowCount()) return true;
  const bool face = IsFaceKey(Row(r).ActsAt);
  // The position of the next row, or nowhere on the last row.
  auto nextRow = [&] {
    if (r >= RowCount()) return false;
    ++r;
    col = lgPos;
    return true;
  };
  // In a total-load project the live column does not apply, so the caret is sent elsewhere: from
  // the load column of a face row to its offset, from the offset back to the load column when the
  // rules ask, otherwise to the next row; on the last row it stays.
  if (!deadLive_ && col == lgLive) {
    if (fromCol == lgDead && face) {
      col = lgOffset;
      return true;
    }
    if (fromCol == lgOffset && rules_->backFromOffsetToLoad) {
      col = lgDead;
      return true;
    }
    return nextRow();
  }
  // A row not at a face skips its offset and goes to the next row.
  if (col == lgOffset && !face) return nextRow();
  return true;
}

std::string TItemLoadGrid::Hint(int r, int col) const {
  switch (col) {
    case lgPos: {
      std::string h = rules_->positionHint;
      if (!rules_->deleteHintOnLoadsOnly || Row(r).ActsAt != '-') h += "; '-': Delete";
      return h;
    }
    case lgName: return "Load description";
    case lgDead: return deadLive_ ? "Dead load kN" : "Load kN";
    case lgLive: return "Live load kN";
    case lgOffset: return rules_->offsetHint;
    default: return {};
  }
}

bool TItemLoadGrid::NotApplicable(int r, int col) const {
  if (col == lgLive) return !deadLive_;
  // The offset applies to face rows and to deleted rows, so only an axial row's offset is drawn
  // darker.
  if (col == lgOffset) return !(IsFaceKey(Row(r).ActsAt) || Row(r).ActsAt == '-');
  return false;
}

bool TItemLoadGrid::Missing(int r, int col) const {
  const TColDataRec& rec = Row(r);
  // A row without a load key never shows a missing cell, and the description is never required.
  if (!IsLoadKey(rec.ActsAt)) return false;
  if (col == lgDead) return rec.DeadXP.empty();
  if (col == lgLive) return deadLive_ && rec.LiveXP.empty();
  if (col == lgOffset) return IsFaceKey(rec.ActsAt) && rec.OffsetXP.empty();
  return false;
}

std::string TItemLoadGrid::Header(int col) const {
  switch (col) {
    case lgNumber: return "#";
    case lgPos: return "Pos";
    case lgName: return "Load";
    case lgDead: return deadLive_ ? "Dead kN" : "Total kN";
    case lgLive: return "Live kN";
    case lgOffset: return "Offset";
    default: return {};
  }
}

TLoadCellLook TItemLoadGrid::Look(int r, int col, int currentRow) const {
  if (col == lgNumber || r < 1 || r > RowCount()) return TLoadCellLook::Plain;
  if (NotApplicable(r, col)) return TLoadCellLook::NotApplicable;
  // The current row is not marked missing, so a row still being typed is not flagged.
  if (r != currentRow && Missing(r, col)) return TLoadCellLook::Missing;
  return TLoadCellLook::Plain;
}

bool TItemLoadGrid::TakesEdit(int r, int col) const {
  return col != lgNumber && r >= 1 && r <= RowCount() && !NotApplicable(r, col);
}

int TItemLoadGrid::MaxLength(int col) const {
  switch (col) {
    case lgPos: return 1;
    case lgName: return 24;
    case lgDead: return 24;
    case lgLive: return 20;
    // Every other column, the offset included, takes at most 4 characters.
    default: return 4;
  }
}
