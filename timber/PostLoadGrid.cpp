#include "timber/PostLoadGrid.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/expr/Evaluate.h"
#include "core/text/TextHelpers.h"

namespace {

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

void EmptyTexts(TColDataRec& r) {
  r.LdName.clear();
  r.DeadXP.clear();
  r.LiveXP.clear();
  r.OffsetXP.clear();
}

TColDataRec EmptyRow() {
  TColDataRec r;
  r.ActsAt = '-';
  return r;
}

}  // namespace

TPostLoadGrid::TPostLoadGrid(bool deadLive) : deadLive_(deadLive) { Gather({}); }

void TPostLoadGrid::NoteRowInUse(int row) {
  if (row >= 1 && row <= RowCount()) lastLoad_ = std::max(lastLoad_, row);
}

std::string TPostLoadGrid::Cell(int row, int col) const {
  if (col == gcNo) return std::to_string(row);
  const TColDataRec& r = Row(row);
  switch (col) {
    case gcPos: return std::string(1, IsLoadKey(r.ActsAt) ? r.ActsAt : '-');
    case gcName: return r.LdName;
    case gcDead: return r.DeadXP;
    case gcLive: return r.LiveXP;
    case gcOffset: return r.OffsetXP;
    default: return {};
  }
}

std::string TPostLoadGrid::Header(int col, bool deadLive) {
  switch (col) {
    case gcNo: return "#";
    case gcPos: return "Pos";
    case gcName: return "Load";
    case gcDead: return deadLive ? "Dead kN" : "Total kN";
    case gcLive: return "Live kN";
    case gcOffset: return "Offset";
    default: return {};
  }
}

void TPostLoadGrid::Gather(const std::vector<TColDataRec>& loads) {
  const int rows = std::max<int>(Limit, static_cast<int>(loads.size()));
  rows_.assign(static_cast<std::size_t>(rows) + 1, EmptyRow());
  lastLoad_ = 0;
  for (std::size_t i = 0; i < loads.size(); ++i) {
    TColDataRec r = loads[i];
    r.ActsAt = Upper(r.ActsAt);
    if (!IsLoadKey(r.ActsAt)) {
      r.ActsAt = '-';
      EmptyTexts(r);
    }
    rows_[i + 1] = r;
  }
  for (int r = RowCount(); r >= 1; --r)
    if (Row(r).ActsAt != '-') {
      lastLoad_ = r;
      break;
    }
}

std::vector<TColDataRec> TPostLoadGrid::Scatter() const {
  std::vector<TColDataRec> out;
  for (int r = 1; r <= RowCount(); ++r) {
    TColDataRec row = Row(r);
    if (!IsLoadKey(row.ActsAt)) continue;
    if (row.ActsAt == 'A') row.OffsetXP.clear();
    if (!deadLive_) row.LiveXP.clear();
    out.push_back(row);
  }
  return out;
}

bool TPostLoadGrid::TypeKey(int row, char key) {
  if (row < 1 || row > RowCount()) return false;
  key = Upper(key);
  if (key != '-' && !IsLoadKey(key)) return false;
  TColDataRec& r = At(row);
  r.ActsAt = key;
  if (key == '-') EmptyTexts(r);
  if (key == 'A') r.OffsetXP.clear();
  NoteRowInUse(row);
  return true;
}

void TPostLoadGrid::SetCell(int row, int col, const std::string& text, bool pickedFromList) {
  if (row < 1 || row > RowCount()) return;
  TColDataRec& r = At(row);
  switch (col) {
    case gcPos: {
      const char k = text.empty() ? '-' : Upper(text[0]);
      if (!TypeKey(row, IsLoadKey(k) ? k : '-')) r.ActsAt = '-';
      return;
    }
    case gcName:
      if (pickedFromList && !IsLoadKey(r.ActsAt)) r.ActsAt = 'A';
      r.LdName = text;
      break;
    case gcDead: r.DeadXP = text; break;
    case gcLive: r.LiveXP = text; break;
    case gcOffset: r.OffsetXP = text; break;
    default: return;
  }
  NoteRowInUse(row);
}

void TPostLoadGrid::LeaveRow(int row) {
  if (row < 1 || row > RowCount()) return;
  TColDataRec& r = At(row);
  if (!IsLoadKey(r.ActsAt)) {
    r.ActsAt = '-';
    EmptyTexts(r);
  } else if (r.ActsAt == 'A') {
    r.OffsetXP.clear();
  }
}

int TPostLoadGrid::FreeRow() const { return lastLoad_ + 1 <= Limit ? lastLoad_ + 1 : -1; }

int TPostLoadGrid::AddAt(char key) {
  key = Upper(key);
  if (!IsLoadKey(key)) return -1;
  const int row = FreeRow();
  if (row < 0) return -1;
  TColDataRec& r = At(row);
  EmptyTexts(r);
  r.ActsAt = key;
  if (IsFaceKey(key)) r.OffsetXP = "0";
  lastLoad_ = row;
  return row;
}

int TPostLoadGrid::AddBroughtForward(int itemId, int reaction, const std::string& caption) {
  if (itemId <= 0) return -1;
  int row = lastLoad_;
  if (row < 1 || !Row(row).LdName.empty()) row = FreeRow();
  if (row < 0) return -1;
  TColDataRec& r = At(row);
  if (!IsLoadKey(r.ActsAt)) r.ActsAt = 'A';
  if (r.LdName.empty()) r.LdName = caption.empty() ? "React B/F" : caption;
  const std::string ref = "#" + std::to_string(itemId) + "R" + std::to_string(reaction);
  if (deadLive_) {
    r.DeadXP = ref + "D";
    r.LiveXP = ref + "L";
  } else {
    r.DeadXP = ref;
    r.LiveXP.clear();
  }
  r.OffsetXP = r.ActsAt == 'A' ? "N/A" : "100";
  lastLoad_ = std::max(lastLoad_, row);
  return row;
}

int TPostLoadGrid::Copy(int row) {
  if (row < 1 || row > RowCount()) return -1;
  const int to = FreeRow();
  if (to < 0) return -1;
  At(to) = Row(row);
  lastLoad_ = to;
  return to;
}

void TPostLoadGrid::Delete(int row) {
  if (row < 1 || row > RowCount()) return;
  At(row) = EmptyRow();
}

void TPostLoadGrid::Move(int from, int to) {
  if (from < 1 || to < 1 || from > RowCount() || to > RowCount() || from == to) return;
  const TColDataRec moved = Row(from);
  rows_.erase(rows_.begin() + from);
  rows_.insert(rows_.begin() + to, moved);
  lastLoad_ = LastRowInUseAfterMove(lastLoad_, from, to);
  if (moved.ActsAt != '-') lastLoad_ = std::max(lastLoad_, to);
}

void TPostLoadGrid::Renumber(const TRenumbering& moved) {
  for (TColDataRec& r : rows_) RenumberReferences(r, moved);
}

bool TPostLoadGrid::AllowMove(int fromCol, int& row, int& col) const {
  if (row < 1 || row > RowCount()) return true;
  const char key = Row(row).ActsAt;
  const int next = row < RowCount() ? row + 1 : 0;
  if (col == gcLive && !deadLive_) {
    if (IsFaceKey(key) && fromCol == gcDead) {
      col = gcOffset;
    } else {
      row = next;
      col = gcPos;
    }
    return false;
  }
  if (col == gcOffset && !IsFaceKey(key)) {
    row = next;
    col = gcPos;
    return false;
  }
  return true;
}

std::string TPostLoadGrid::Hint(int col) const {
  switch (col) {
    case gcPos: return "A: Axial; 1: Offset, +ve moment; 2: do. -ve; '-': Delete";
    case gcName: return "Load description";
    case gcDead: return deadLive_ ? "Dead load kN" : "Load kN";
    case gcLive: return "Live load kN";
    case gcOffset: return "Load offset from member face mm.";
    default: return {};
  }
}

TPostLoadGrid::TShade TPostLoadGrid::Shade(int row, int col, int currentRow) const {
  if (row < 1 || row > RowCount() || col < gcName) return TShade::Plain;
  const TColDataRec& r = Row(row);
  const char key = IsLoadKey(r.ActsAt) ? r.ActsAt : '-';
  if (col == gcLive && !deadLive_) return TShade::Darker;
  if (col == gcOffset && !IsFaceKey(key) && key != '-') return TShade::Darker;
  if (row != currentRow && key != '-') {
    if ((col == gcDead && r.DeadXP.empty()) || (col == gcLive && r.LiveXP.empty())) return TShade::Missing;
    if (col == gcOffset && IsFaceKey(key) && r.OffsetXP.empty()) return TShade::Missing;
  }
  return TShade::Plain;
}

TLoadCellLook TPostLoadGrid::Look(int row, int col, int currentRow) const {
  switch (Shade(row, col, currentRow)) {
    case TShade::Darker: return TLoadCellLook::NotApplicable;
    case TShade::Missing: return TLoadCellLook::Missing;
    case TShade::Plain: break;
  }
  return TLoadCellLook::Plain;
}

bool TPostLoadGrid::TakesEdit(int row, int col) const {
  return col != gcNo && row >= 1 && row <= RowCount() && Shade(row, col, row) != TShade::Darker;
}

int TPostLoadGrid::MaxLength(int col) const {
  switch (col) {
    case gcPos: return 1;
    case gcName: return 24;
    case gcDead: return 24;
    case gcLive: return 20;
    default: return 4;
  }
}

TPostGridWidths FitPostGridColumns(int u, const int (&textWidth)[6], const int (&present)[6], bool deadLive) {
  using G = TPostLoadGrid;
  int need[6] = {0, u, 3 * u, 2 * u, 2 * u, 2 * u};
  for (int c = G::gcName; c <= G::gcOffset; ++c) need[c] = std::max(need[c], textWidth[c]);
  if (!deadLive) need[G::gcLive] = 0;
  auto sum = [](const int (&w)[6]) {
    int n = 0;
    for (int c = 1; c <= 5; ++c) n += w[c];
    return n;
  };
  const int a = sum(present);
  int n = sum(need);
  if (n > a && 10 * u < need[G::gcName]) {
    need[G::gcName] = 10 * u;
    n = sum(need);
  }
  TPostGridWidths out;
  out.col[G::gcPos] = need[G::gcPos] + 6;
  out.col[G::gcName] = need[G::gcName];
  std::vector<int> spread = {G::gcDead, G::gcOffset};
  if (deadLive) spread.insert(spread.begin() + 1, G::gcLive);
  for (int c : spread) {
    if (n < a)
      out.col[c] = need[c] + (a - n - 8) / 3;
    else
      out.col[c] = n > 0 ? static_cast<int>(std::lround(static_cast<double>(need[c]) * a / n)) : need[c];
  }
  return out;
}

std::string PostSizeProblem(const std::string& text, const std::string& what) {
  const std::string t = TrimChar(' ', text);
  if (t.empty()) return "Enter the " + what + " of the post in mm";
  const TEvalOutcome v = TryEvaluate(t);
  if (!v.Ok()) return "The " + what + " " + t + " is not a valid size: " + v.message;
  if (!(v.value > 0)) return "The " + what + " " + t + " mm is not a valid size: it must be greater than 0";
  return {};
}
