/*
 * Edits a heading template's cells in place. Font and alignment changes visit a block through
 * ForBlock, which clips the block to the grid. Line setting keeps a border and the neighbour's
 * opposite border in step. Row moves shift texts and attributes column by column. Two helpers map
 * the palette's labels to cell texts.
 */
#include "sheets/print/HeadingEditRules.h"

#include <algorithm>

namespace {

template <class F>
void ForBlock(THeadingTemplate& t, const THeadingBlock& b, F f) {
  // Columns and rows outside 0..3 and 0..7 are clipped, so a block that lies partly off the grid
  // touches only its cells on the grid; an inverted block (col0 > col1) touches none.
  for (int c = std::max(b.col0, 0); c <= std::min(b.col1, HeadingCols - 1); ++c)
    for (int r = std::max(b.row0, 0); r <= std::min(b.row1, HeadingRows - 1); ++r) f(t.Cell(c, r));
}

}  // namespace

void ApplyHeadingFont(THeadingTemplate& t, const THeadingBlock& b, int fontNo) {
  ForBlock(t, b, [fontNo](THeadingCell& c) { c.SetFontNo(fontNo); });
}

void ApplyHeadingAlign(THeadingTemplate& t, const THeadingBlock& b, TCellAlign align) {
  ForBlock(t, b, [align](THeadingCell& c) {
    c.SetAlign(align);
    // Clearing the extended mark undoes CentreHeadingRow's spanning, so the new alignment applies
    // to this cell alone.
    c.SetExtended(false);
  });
}

void CentreHeadingRow(THeadingTemplate& t, int col, int row) {
  if (col < 0 || col >= HeadingCols || row < 0 || row >= HeadingRows) return;
  THeadingCell& a = t.Cell(0, row);
  // The chosen cell's text is copied before B..D are cleared; with col 3, D's text is kept in A
  // before D is emptied.
  a.Text = t.Cell(col, row).Text;
  a.SetAlign(txCentre);
  a.SetExtended(true);
  // B and C lose both side lines and D its left one, so no vertical line crosses the spanning
  // cell; A's left line, D's right line and all top and bottom lines stay.
  for (int c = 1; c <= 2; ++c) {
    THeadingCell& cell = t.Cell(c, row);
    cell.Text.clear();
    cell.SetLeftLine(false);
    cell.SetRightLine(false);
  }
  THeadingCell& d = t.Cell(3, row);
  d.Text.clear();
  d.SetLeftLine(false);
}

void SetHeadingLine(THeadingTemplate& t, const THeadingBlock& b, THeadingSide side, bool on) {
  // All is one call per side, so each side's neighbours also get their matching lines.
  if (side == THeadingSide::All) {
    for (THeadingSide s : {THeadingSide::Left, THeadingSide::Top, THeadingSide::Right, THeadingSide::Bottom})
      SetHeadingLine(t, b, s, on);
    return;
  }
  switch (side) {
    case THeadingSide::Top:
      for (int c = b.col0; c <= b.col1; ++c) {
        t.Cell(c, b.row0).SetTopLine(on);
        // The cell above shares this edge, so its bottom line is kept equal; row 0 has no cell
        // above.
        if (b.row0 > 0) t.Cell(c, b.row0 - 1).SetBottomLine(on);
      }
      break;
    case THeadingSide::Bottom:
      for (int c = b.col0; c <= b.col1; ++c) {
        t.Cell(c, b.row1).SetBottomLine(on);
        if (b.row1 < HeadingRows - 1) t.Cell(c, b.row1 + 1).SetTopLine(on);
      }
      break;
    case THeadingSide::Left:
      for (int r = b.row0; r <= b.row1; ++r) {
        t.Cell(b.col0, r).SetLeftLine(on);
        // The cell to the left shares this edge, so its right line follows; column A has no
        // neighbour on the left.
        if (b.col0 > 0) t.Cell(b.col0 - 1, r).SetRightLine(on);
      }
      break;
    case THeadingSide::Right:
      for (int r = b.row0; r <= b.row1; ++r) {
        t.Cell(b.col1, r).SetRightLine(on);
        if (b.col1 < HeadingCols - 1) t.Cell(b.col1 + 1, r).SetLeftLine(on);
      }
      break;
    case THeadingSide::All:
      break;
  }
}

void MoveHeadingRow(THeadingTemplate& t, int from, int to) {
  if (from < 0 || from >= HeadingRows || to < 0 || to >= HeadingRows || from == to) return;
  for (int c = 0; c < HeadingCols; ++c) {
    // the cells keep their names: only text and attributes move
    std::array<std::pair<std::string, int>, HeadingRows> rows;
    for (int r = 0; r < HeadingRows; ++r) rows[static_cast<std::size_t>(r)] = {t.Cell(c, r).Text, t.Cell(c, r).Attr};
    auto moved = rows[static_cast<std::size_t>(from)];
    // From 1 to 4: rows 2, 3 and 4 move up to 1, 2 and 3, and the old row 1 lands at 4. From 4 to
    // 1, rows 1..3 move down one instead.
    if (from < to) {
      for (int r = from; r < to; ++r) rows[static_cast<std::size_t>(r)] = rows[static_cast<std::size_t>(r + 1)];
    } else {
      for (int r = from; r > to; --r) rows[static_cast<std::size_t>(r)] = rows[static_cast<std::size_t>(r - 1)];
    }
    rows[static_cast<std::size_t>(to)] = moved;
    for (int r = 0; r < HeadingRows; ++r) {
      t.Cell(c, r).Text = rows[static_cast<std::size_t>(r)].first;
      t.Cell(c, r).Attr = rows[static_cast<std::size_t>(r)].second;
    }
  }
}

std::string HeadingParamText(const std::string& label) {
  // A label shorter than two characters comes back unchanged; otherwise its first two characters
  // are the parameter.
  if (label.size() < 2) return label;
  const std::string param = label.substr(0, 2);
  // A field label (%1..%4) gives the label from its fourth character on, then ": " and the
  // parameter; a label of three characters or fewer gives just ": " and the parameter.
  if (param[1] >= '1' && param[1] <= '4') return (label.size() > 3 ? label.substr(3) : std::string()) + ": " + param;
  if (param == "%I") return "Made by %I";
  if (param == "%N") return "Page %N";
  return param;
}

std::string HeadingParamLabel(int index, const std::string fieldCaptions[4]) {
  static const char* const fixed[6] = {"%A: Copy allocation", "%D: Date", "%F: File name",
                                       "%N: Page no.",        "%T: Time", "%I : Initials"};
  // Indices 0..5 are the fixed labels and 6..9 are the field labels; index 6 gives "%1: " followed
  // by fieldCaptions[0].
  if (index < 6) return fixed[index];
  return "%" + std::to_string(index - 5) + ": " + fieldCaptions[index - 6];
}
