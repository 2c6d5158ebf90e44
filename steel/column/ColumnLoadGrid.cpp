#include "steel/column/ColumnLoadGrid.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/text/TextHelpers.h"

bool IsColumnLoadKey(char key) { return key != '\0' && std::strchr("A1234", key) != nullptr; }
bool IsEccentricKey(char key) { return key != '\0' && std::strchr("1234", key) != nullptr; }

std::string ColumnTableFullMessage(int rows) {
  return "The load table is full: a column takes at most " + std::to_string(rows) +
         " loads. Delete a load before adding another.";
}

namespace {

void ClearTexts(TColDataRec& rec) {
  rec.LdName.clear();
  rec.DeadXP.clear();
  rec.LiveXP.clear();
  rec.OffsetXP.clear();
}

// An axial row left earlier holds the offset "N/A"; made eccentric, it holds no offset
// until one is typed (the empty cell shows as missing).
void DropAxialOffset(TColDataRec& rec) {
  if (IsEccentricKey(rec.ActsAt) && rec.OffsetXP == "N/A") rec.OffsetXP.clear();
}

bool NoTexts(const TColDataRec& rec) {
  return rec.LdName.empty() && rec.DeadXP.empty() && rec.LiveXP.empty() && rec.OffsetXP.empty();
}

}  // namespace

void TColumnLoadGrid::Gather(const std::vector<TColDataRec>& loads) {
  rows_.assign(std::max<std::size_t>(ColumnGridRows, loads.size()), TColDataRec{'\0', {}, {}, {}, {}});
  std::copy(loads.begin(), loads.end(), rows_.begin());
  lastLoad_ = static_cast<int>(loads.size());
}

std::vector<TColDataRec> TColumnLoadGrid::Scatter() const {
  std::vector<TColDataRec> out;
  for (const TColDataRec& rec : rows_) {
    if (!IsColumnLoadKey(rec.ActsAt)) continue;
    TColDataRec copy = rec;
    copy.DeadXP = TrimBlanks(copy.DeadXP);
    copy.LiveXP = TrimBlanks(copy.LiveXP);
    out.push_back(std::move(copy));
  }
  return out;
}

bool TColumnLoadGrid::InUse(int r) const { return IsColumnLoadKey(Row(r).ActsAt); }

std::string TColumnLoadGrid::CellText(int r, int col) const {
  const TColDataRec& rec = Row(r);
  const bool deleted = !IsColumnLoadKey(rec.ActsAt);
  switch (col) {
    case cgNumber: return std::to_string(r);
    case cgPos: return std::string(1, deleted ? '-' : rec.ActsAt);
    case cgName: return deleted ? std::string() : rec.LdName;
    case cgDead: return deleted ? std::string() : rec.DeadXP;
    case cgLive: return deleted ? std::string() : rec.LiveXP;
    // An axial load has no offset: its cell reads "N/A" from the start, as the row will
    // keep once it is left, whatever offset waits there for a change to a face.
    case cgOffset: return deleted ? std::string() : rec.ActsAt == 'A' ? std::string("N/A") : rec.OffsetXP;
    default: return {};
  }
}

bool TColumnLoadGrid::TypeKey(int r, char key, int& NextCol) {
  NextCol = 0;
  key = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  if (key == '\0' || std::strchr("-A1234", key) == nullptr) return false;
  TColDataRec& rec = At(r);
  rec.ActsAt = key;
  if (key == '-') {
    ClearTexts(rec);
    return true;
  }
  if (key == 'A') rec.OffsetXP.clear();
  DropAxialOffset(rec);
  lastLoad_ = std::max(lastLoad_, r);
  NextCol = cgName;
  return true;
}

void TColumnLoadGrid::ConfirmCell(int r, int col, const std::string& text, bool picked) {
  TColDataRec& rec = At(r);
  switch (col) {
    case cgPos: {
      const char c = text.empty() ? '\0' : text[0];
      rec.ActsAt = (c == 'a' || c == 'A') ? 'A' : IsEccentricKey(c) ? c : '-';
      DropAxialOffset(rec);
      break;
    }
    case cgName:
      rec.LdName = text;
      if (picked && !IsColumnLoadKey(rec.ActsAt)) rec.ActsAt = 'A';
      break;
    case cgDead: rec.DeadXP = text; break;
    case cgLive: rec.LiveXP = text; break;
    case cgOffset: rec.OffsetXP = text; break;
    default: return;
  }
  lastLoad_ = std::max(lastLoad_, r);
}

// The last row in use is taken again while it holds nothing typed (a position button
// pressed twice); otherwise the row after it, when there is one.
int TColumnLoadGrid::NewRow() {
  if (lastLoad_ > 0 && NoTexts(Row(lastLoad_))) return lastLoad_;
  if (lastLoad_ >= RowCount()) return 0;
  return ++lastLoad_;
}

bool TColumnLoadGrid::Full() const {
  return lastLoad_ >= RowCount() && !(lastLoad_ > 0 && NoTexts(Row(lastLoad_)));
}

int TColumnLoadGrid::AddPositionRow(char key) {
  if (!IsColumnLoadKey(key)) return 0;
  const int r = NewRow();
  if (r == 0) return 0;
  TColDataRec& rec = At(r);
  rec.ActsAt = key;
  ClearTexts(rec);
  if (key != 'A') rec.OffsetXP = "100";
  return r;
}

int TColumnLoadGrid::AddBroughtForward(int ItemId, int ReactionNo, const std::string& caption) {
  const int r = NewRow();
  if (r == 0) return 0;
  TColDataRec& rec = At(r);
  if (!IsColumnLoadKey(rec.ActsAt)) rec.ActsAt = 'A';
  if (rec.LdName.empty()) rec.LdName = caption.empty() ? "React B/F" : caption;
  const std::string ref = "#" + std::to_string(ItemId) + "R" + std::to_string(ReactionNo);
  rec.DeadXP = ref + "D";
  rec.LiveXP = ref + "L";
  rec.OffsetXP = "100";
  return r;
}

int TColumnLoadGrid::CopyRow(int r) {
  if (r < 1 || r > RowCount() || !InUse(r) || lastLoad_ >= RowCount()) return 0;
  const TColDataRec copy = Row(r);
  At(++lastLoad_) = copy;
  return lastLoad_;
}

void TColumnLoadGrid::DeleteRow(int r) {
  if (r < 1 || r > RowCount()) return;
  TColDataRec& rec = At(r);
  rec.ActsAt = '-';
  ClearTexts(rec);
}

void TColumnLoadGrid::LeaveRow(int r) {
  if (r < 1 || r > RowCount()) return;
  TColDataRec& rec = At(r);
  if (!IsColumnLoadKey(rec.ActsAt))
    ClearTexts(rec);
  else if (rec.ActsAt == 'A')
    rec.OffsetXP = "N/A";
}

void TColumnLoadGrid::MoveRow(int from, int to) {
  if (from < 1 || to < 1 || from > RowCount() || to > RowCount() || from == to) return;
  auto first = rows_.begin();
  if (from < to)
    std::rotate(first + (from - 1), first + from, first + to);
  else
    std::rotate(first + (to - 1), first + (from - 1), first + from);
  lastLoad_ = LastRowInUseAfterMove(lastLoad_, from, to);
  if (InUse(to)) lastLoad_ = std::max(lastLoad_, to);
}

void TColumnLoadGrid::Renumber(const TRenumbering& moved) {
  for (TColDataRec& r : rows_) RenumberReferences(r, moved);
}

bool TColumnLoadGrid::AllowMove(int fromCol, int& r, int& col) const {
  const char k = Row(r).ActsAt;
  if (!deadLive_ && col == cgLive) {
    if (fromCol == cgDead) {
      if (IsEccentricKey(k)) {
        col = cgOffset;
        return true;
      }
      if (r >= RowCount()) return false;
      ++r;
      col = cgPos;
      return true;
    }
    if (fromCol == cgOffset) {
      col = cgDead;
      return true;
    }
    return false;
  }
  if (col == cgOffset && !IsEccentricKey(k)) {
    if (r >= RowCount()) return false;
    ++r;
    col = cgPos;
    return true;
  }
  return true;
}

std::string TColumnLoadGrid::Hint(int r, int col) const {
  switch (col) {
    case cgPos: {
      std::string h = "A: Axial; 1/2: Offset from major axis; 3/4: do. minor";
      if (Row(r).ActsAt != '-') h += "; '-': Delete";
      return h;
    }
    case cgName: return "Load description";
    case cgDead: return deadLive_ ? "Dead load kN" : "Load kN";
    case cgLive: return "Live load kN";
    case cgOffset: return "Load offset mm. from face of member";
    default: return {};
  }
}

bool TColumnLoadGrid::NotApplicable(int r, int col) const {
  if (col == cgLive) return !deadLive_;
  if (col == cgOffset) return !(IsEccentricKey(Row(r).ActsAt) || Row(r).ActsAt == '-');
  return false;
}

bool TColumnLoadGrid::Missing(int r, int col) const {
  const TColDataRec& rec = Row(r);
  if (!IsColumnLoadKey(rec.ActsAt)) return false;
  if (col == cgDead) return rec.DeadXP.empty();
  if (col == cgLive) return deadLive_ && rec.LiveXP.empty();
  if (col == cgOffset) return IsEccentricKey(rec.ActsAt) && rec.OffsetXP.empty();
  return false;
}

std::string TColumnLoadGrid::Header(int col) const {
  switch (col) {
    case cgNumber: return "#";
    case cgPos: return "Pos";
    case cgName: return "Load";
    case cgDead: return deadLive_ ? "Dead kN" : "Total kN";
    case cgLive: return "Live kN";
    case cgOffset: return "Offset";
    default: return {};
  }
}

TLoadCellLook TColumnLoadGrid::Look(int r, int col, int currentRow) const {
  if (col == cgNumber) return TLoadCellLook::Plain;
  if (NotApplicable(r, col)) return TLoadCellLook::NotApplicable;
  if (r != currentRow && Missing(r, col)) return TLoadCellLook::Missing;
  return TLoadCellLook::Plain;
}

bool TColumnLoadGrid::TakesEdit(int r, int col) const {
  return col != cgNumber && r >= 1 && r <= RowCount() && !NotApplicable(r, col);
}

int TColumnLoadGrid::MaxLength(int col) const {
  switch (col) {
    case cgPos: return 1;
    case cgName: return 24;
    case cgDead: return 24;
    case cgLive: return 20;
    default: return 4;
  }
}
