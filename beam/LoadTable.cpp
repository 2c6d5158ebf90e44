/*
 * Keeps a grid of load rows, each a BmDataRec, and the editing rules for it. Row 0 is a scratch
 * slot and the table's rows start at 1. Whenever a row's type or duration changes, PutInOrder runs
 * on it: the row ends up either holding a known load type with a duration that fits the dead/live
 * setting, or as the empty row. Gather fills the grid from a list, and Scatter returns only the
 * rows HoldsLoad accepts. CellUsed, CellMissing, Look, MoveTarget and Hint tell the grid which
 * cells apply to a type and where the cursor moves next.
 */
#include "beam/LoadTable.h"

#include <cctype>
#include <stdexcept>

namespace {

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string Cut(const std::string& s, std::size_t n) { return s.size() > n ? s.substr(0, n) : s; }

const std::string kEmptyText;

}  // namespace

// One row more than LoadTableRows, because index 0 is the scratch slot MoveRow uses while shifting
// rows.
TLoadTable::TLoadTable(bool deadLive) : deadLive_(deadLive), rows_(LoadTableRows + 1, EmptyRow()) {}

void TLoadTable::SetDeadLive(bool dl) {
  deadLive_ = dl;
  // Every row is put in order again, so turning dead/live on makes each 'T' duration 'L', and
  // turning it off makes every duration 'T'.
  for (std::size_t i = 1; i < rows_.size(); ++i) PutInOrder(rows_[i]);
}

BmDataRec TLoadTable::EmptyRow() {
  BmDataRec r;
  r.TypChar = '-';
  r.DurChar = ' ';
  return r;
}

bool TLoadTable::IsLoadType(char t) { return t == 'U' || t == 'R' || t == 'V' || t == 'P'; }

// Any type other than U, R, V or P, '-' included, replaces the whole row with the empty row and
// drops its texts; with dead/live on, every duration but 'D' or 'd' becomes 'L'.
void TLoadTable::PutInOrder(BmDataRec& r) const {
  r.TypChar = Upper(r.TypChar);
  if (!IsLoadType(r.TypChar)) {
    r = EmptyRow();
    return;
  }
  if (deadLive_) {
    const char d = Upper(r.DurChar);
    r.DurChar = d == 'D' ? 'D' : 'L';
  } else {
    r.DurChar = 'T';
  }
}

void TLoadTable::Gather(const std::vector<BmDataRec>& loads) {
  // The grid never gets shorter than LoadTableRows, but it grows to fit a longer list.
  const std::size_t n = loads.size() > static_cast<std::size_t>(LoadTableRows) ? loads.size() : LoadTableRows;
  rows_.assign(n + 1, EmptyRow());
  for (std::size_t i = 0; i < loads.size(); ++i) {
    rows_[i + 1] = loads[i];
    PutInOrder(rows_[i + 1]);
  }
}

std::vector<BmDataRec> TLoadTable::Scatter() const {
  std::vector<BmDataRec> out;
  for (std::size_t i = 1; i < rows_.size(); ++i) {
    if (!HoldsLoad(rows_[i])) continue;
    BmDataRec r = rows_[i];
    // Only a copy is put in order, so Scatter can stay const and leave the grid as it is.
    PutInOrder(r);
    out.push_back(r);
  }
  return out;
}

int TLoadTable::LoadCount() const {
  int n = 0;
  for (std::size_t i = 1; i < rows_.size(); ++i) n += HoldsLoad(rows_[i]) ? 1 : 0;
  return n;
}

// Scanning from the bottom gives one past the last row holding a load, so a gap left by DeleteRow
// is not reused; an empty table gives 1.
int TLoadTable::FirstFreeRow() const {
  for (int r = RowCount(); r >= 1; --r)
    if (HoldsLoad(Row(r))) return r + 1;
  return 1;
}

// Counted against LoadTableRows: with FirstFreeRow 5 and n 2, rows 5 and 6 are needed, so
// LoadTableRows must be at least 6.
bool TLoadTable::HasRoomFor(int n) const { return FirstFreeRow() + n - 1 <= LoadTableRows; }

int TLoadTable::CopyRow(int r) {
  // Returns 0 for a bad or empty source row, -1 when there is no room, else the row the copy went
  // to.
  if (r < 1 || r > RowCount() || !HoldsLoad(Row(r))) return 0;
  if (!HasRoomFor(1)) return -1;
  const int free = FirstFreeRow();
  Row(free) = Row(r);
  return free;
}

void TLoadTable::DeleteRow(int r) {
  if (r >= 1 && r <= RowCount()) Row(r) = EmptyRow();
}

void TLoadTable::MoveRow(int from, int to) {
  if (from < 1 || to < 1 || from > RowCount() || to > RowCount() || from == to) return;
  // Row 0 holds the moving row while the rows between shift one place toward from; it is emptied
  // again afterwards.
  rows_[0] = rows_[static_cast<std::size_t>(from)];
  if (from < to) {
    for (int i = from; i < to; ++i) Row(i) = Row(i + 1);
  } else {
    for (int i = from; i > to; --i) Row(i) = Row(i - 1);
  }
  Row(to) = rows_[0];
  rows_[0] = EmptyRow();
}

// With dead/live on, two P rows are made, D then L, each with the reference plus its duration
// letter; for item 3, reaction 1 these are "#3R1D" and "#3R1L". Returns -1 when there is no room.
int TLoadTable::AddBroughtForward(int item, int reaction, const std::string& caption, const std::string& at) {
  const int parts = deadLive_ ? 2 : 1;
  if (!HasRoomFor(parts)) return -1;
  const int first = FirstFreeRow();
  const std::string ref = "#" + std::to_string(item) + "R" + std::to_string(reaction);
  for (int i = 0; i < parts; ++i) {
    BmDataRec& r = Row(first + i);
    r = EmptyRow();
    r.TypChar = 'P';
    r.LdName = Cut(caption, LoadNameMax);
    r.FromXP = Cut(at, LoadPosMax);
    if (deadLive_) {
      r.DurChar = i == 0 ? 'D' : 'L';
      r.Ld1XP = ref + (i == 0 ? "D" : "L");
    } else {
      r.DurChar = 'T';
      r.Ld1XP = ref;
    }
  }
  return first;
}

int TLoadTable::TypeKey(int r, int col, char key) {
  if (r < 1 || r > RowCount()) return -1;
  key = Upper(key);
  BmDataRec& row = Row(r);
  if (col == lcType) {
    if (key != '-' && !IsLoadType(key)) return -1;
    row.TypChar = key;
    // A U row is given the texts "0" and "L" for its start and end; the returned column is the
    // next one to edit, and -1 means the key was refused.
    if (key == 'U') {
      row.FromXP = "0";
      row.ThruXP = "L";
    }
    PutInOrder(row);
    return deadLive_ ? lcDur : lcName;
  }
  if (col == lcDur) {
    // A duration key is only taken in dead/live mode.
    if (!deadLive_ || (key != 'D' && key != 'L')) return -1;
    row.DurChar = key;
    PutInOrder(row);
    return lcName;
  }
  return -1;
}

void TLoadTable::ConfirmText(int r, int col, const std::string& text) {
  if (r < 1 || r > RowCount()) return;
  BmDataRec& row = Row(r);
  switch (col) {
    case lcType: {
      // Only a single character counts; anything else becomes '-', which PutInOrder then turns
      // into the empty row.
      const char t = text.size() == 1 ? Upper(text[0]) : '-';
      row.TypChar = IsLoadType(t) ? t : '-';
      break;
    }
    case lcDur:
      if (!IsLoadType(Upper(row.TypChar)))
        row.DurChar = ' ';
      else if (deadLive_)
        row.DurChar = (text == "d" || text == "D") ? 'D' : 'L';
      else
        row.DurChar = 'T';
      break;
    case lcName:
      // The name is cut at the first '|', the separator PickStandardLoad splits a description on.
      row.LdName = Cut(text.substr(0, text.find('|')), LoadNameMax);
      break;
    case lcW1:
    case lcW2:
      Field(row, col) = Cut(text, LoadValueMax);
      break;
    case lcStart:
    case lcEnd:
      Field(row, col) = Cut(text, LoadPosMax);
      break;
    default:
      return;
  }
  // A row without a type keeps what was typed into it until its type is typed; a type
  // confirmed in column 1 puts the row in order (an invalid one empties it).
  if (col == lcType || IsLoadType(Upper(row.TypChar))) PutInOrder(row);
}

void TLoadTable::PickStandardLoad(int r, const std::string& desc) {
  if (r < 1 || r > RowCount()) return;
  std::vector<std::string> parts;
  std::size_t start = 0;
  // Splits on '|' into name, type, duration and value; resize(4) pads missing parts with empty
  // strings and drops any extra ones. For example, "Slab|U|G|4.5" gives the name Slab, type U,
  // duration D and value 4.5.
  for (;;) {
    const std::size_t bar = desc.find('|', start);
    parts.push_back(desc.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  parts.resize(4);
  BmDataRec& row = Row(r);
  row.LdName = Cut(parts[0], LoadNameMax);
  const char t = parts[1].empty() ? ' ' : Upper(parts[1][0]);
  // The picked type only fills an untyped row, the duration only one not already D or L, and the
  // value only an empty one; G maps to D and Q to L, and any other letter is left for PutInOrder
  // to make L.
  if (!IsLoadType(Upper(row.TypChar)) && IsLoadType(t)) row.TypChar = t;
  if (deadLive_ && row.DurChar != 'D' && row.DurChar != 'L' && !parts[2].empty()) {
    char d = Upper(parts[2][0]);
    if (d == 'G') d = 'D';
    if (d == 'Q') d = 'L';
    row.DurChar = d;
  }
  if (row.Ld1XP.empty()) row.Ld1XP = Cut(parts[3], LoadValueMax);
  // A row without a type stays empty but keeps the picked name until a type is typed.
  if (IsLoadType(Upper(row.TypChar))) PutInOrder(row);
}

void TLoadTable::LeaveRow(int r) {
  if (r < 1 || r > RowCount()) return;
  BmDataRec& row = Row(r);
  // Clears the texts the type does not use; TypChar is compared as stored, and PutInOrder keeps it
  // upper-case.
  switch (row.TypChar) {
    case 'P':
      row.ThruXP.clear();
      row.Ld2XP.clear();
      break;
    case 'R':
      row.Ld2XP.clear();
      break;
    case 'U':
      row.FromXP = "0";
      row.ThruXP = "L";
      row.Ld2XP.clear();
      break;
    default:
      break;
  }
}

std::string TLoadTable::CellText(int r, int col) const {
  if (col == lcNumber) return std::to_string(r);
  const BmDataRec& row = Row(r);
  if (col == lcType) return std::string(1, row.TypChar);
  if (col == lcDur) return row.DurChar == ' ' ? std::string() : std::string(1, row.DurChar);
  return Field(row, col);
}

// Every other column, the name and W1 included, counts as used for any type.
bool TLoadTable::CellUsed(char t, int col) const {
  switch (col) {
    case lcDur:
      return deadLive_;
    case lcStart:
      return t == 'R' || t == 'V' || t == 'P';
    case lcW2:
      return t == 'V';
    case lcEnd:
      return t == 'R' || t == 'V';
    default:
      return true;
  }
}

bool TLoadTable::CellMissing(int r, int col) const {
  const BmDataRec& row = Row(r);
  if (!HoldsLoad(row) || col < lcW1 || col > lcEnd || !CellUsed(row.TypChar, col)) return false;
  // A used cell is missing when its text is empty or only spaces.
  return Field(row, col).find_first_not_of(' ') == std::string::npos;
}

std::pair<int, int> TLoadTable::MoveTarget(int r, int fromCol, int toCol) const {
  const char t = Row(r).TypChar;
  const bool nextRow = r < RowCount();
  // {-1, -1} means there is no cell to move to. Without durations the D column is skipped: back to
  // the type when coming from the name, otherwise on to the name.
  if (toCol == lcDur && !deadLive_) return {r, fromCol == lcName ? lcType : lcName};
  // A U row has no start, W2 or end, so the cursor goes on to the next row's type, or nowhere on
  // the last row.
  if (toCol == lcStart && t == 'U') return nextRow ? std::pair{r + 1, int(lcType)} : std::pair{-1, -1};
  if (toCol == lcW2 && t != 'V') {
    // An R row has no W2, so moving on from its start goes straight to its end.
    if (fromCol == lcStart && t == 'R') return {r, lcEnd};
    return nextRow ? std::pair{r + 1, int(lcType)} : std::pair{-1, -1};
  }
  if (toCol == lcEnd && t != 'R' && t != 'V') return {-1, -1};
  return {r, toCol};
}

std::string TLoadTable::Hint(int col, char t) {
  switch (col) {
    case lcType:
      return "U: UDL; R: Part UDL; P: PL; V:Variable load; '-' Delete row";
    case lcDur:
      return "D: Dead; L:Live";
    case lcName:
      return "Load description";
    case lcW1:
      if (t == 'P') return "Load kN";
      if (t == 'R' || t == 'U') return "Load kN/m run";
      if (t == 'V') return "Start load kN/m run";
      return "";
    case lcStart:
      return std::string("Load") + (t == 'P' ? "" : " start") + " position m. from R1";
    case lcW2:
      return t == 'V' ? "End load kN/m" : "";
    case lcEnd:
      return "Load end position m. from R1";
    default:
      return "";
  }
}

std::string BmDataRec::*LoadTextField(int col) {
  switch (col) {
    case lcName: return &BmDataRec::LdName;
    case lcW1: return &BmDataRec::Ld1XP;
    case lcStart: return &BmDataRec::FromXP;
    case lcW2: return &BmDataRec::Ld2XP;
    case lcEnd: return &BmDataRec::ThruXP;
    default: return nullptr;
  }
}

std::string& TLoadTable::Field(BmDataRec& r, int col) {
  std::string BmDataRec::*field = LoadTextField(col);
  // The writable overload throws for a column without text; the const one returns the shared empty
  // string instead.
  if (field == nullptr) throw std::out_of_range("load table column " + std::to_string(col) + " holds no text");
  return r.*field;
}

const std::string& TLoadTable::Field(const BmDataRec& r, int col) {
  std::string BmDataRec::*field = LoadTextField(col);
  return field != nullptr ? r.*field : kEmptyText;
}

TItemTypes BeamKindOf(bool steel, bool timber) {
  if (steel && timber) return ABeam;
  if (steel) return StlBeam;
  if (timber) return TimBeam;
  return LoadsOnly;
}

bool KindHasSteel(int kind) { return kind == StlBeam || kind == ABeam; }
bool KindHasTimber(int kind) { return kind == TimBeam || kind == ABeam; }

std::string TLoadTable::Header(int col) const {
  static const char* const headers[] = {"#", "T", "D", "Desc", "W1", "Start", "W2", "End"};
  // The table holds eight headers; a column outside 0 to ColumnCount() - 1 gets an empty string.
  return col >= 0 && col < ColumnCount() ? headers[col] : "";
}

namespace {
// The columns every row takes: the type, the duration, the name and the first load.
bool AlwaysUsed(int col) { return col <= lcName || col == lcW1; }
}  // namespace

TLoadCellLook TLoadTable::Look(int r, int col, int currentRow) const {
  if (col == lcNumber) return TLoadCellLook::Plain;
  if (!AlwaysUsed(col) && !CellUsed(Row(r).TypChar, col)) return TLoadCellLook::NotApplicable;
  // The current row is not marked missing, so the row being typed into is not flagged.
  if (r != currentRow && CellMissing(r, col)) return TLoadCellLook::Missing;
  return TLoadCellLook::Plain;
}

bool TLoadTable::TakesEdit(int r, int col) const {
  if (col == lcNumber || r < 1 || r > RowCount()) return false;
  return AlwaysUsed(col) || CellUsed(Row(r).TypChar, col);
}

int TLoadTable::MaxLength(int col) const {
  // The number, type and duration columns take a single character.
  if (col <= lcDur) return 1;
  if (col == lcName) return LoadNameMax;
  return col == lcStart || col == lcEnd ? LoadPosMax : LoadValueMax;
}
