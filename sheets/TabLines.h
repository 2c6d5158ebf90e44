#pragma once
// Tab-definition lines: the list form "!28,-40,1055", the ruler form "#   >     <" and the
// compact form "€" + one code character per stop.
#include <string_view>

#include "core/sheettypes/SheetTypes.h"

inline constexpr int MaxTabStop = 20;  // the stops are numbered 0..20

// How a line that starts with "!" or "#" (or "€") defines stops.
enum class TTabLineKind {
  None,      // not a tab-definition line
  List,      // "!" and only digits, blanks, commas and minus signs
  Ruler,     // "#" and anything
  Compact,   // "€" and code characters
};

// The kind of a sheet-window line. A "!" line holding other characters ("!!! Fails") is
// ordinary text.
TTabLineKind SheetTabLineKind(std::u32string_view line);

// What decoding a line did.
struct TTabDecode {
  int fieldsIgnored = 0;  // list fields after the 21st, not used
  int stops = 0;          // the stops the line set: 0..stops-1
};

// The sheet window's tab setter: every TabX := 0 (alignments kept), then the stops of the
// line, TabX = Round(characters x charWidPix), halves to even. A list with more than 21
// fields fills stops 0..20 and reports the rest as ignored.
TTabDecode DecodeSheetTabLine(std::u32string_view line, float charWidPix, TArrayTabs& tabs);

// A table drawn in to the width of the paper (see DrawStopsIn): the stops at or past `from`
// pixels, as its tab line gave them, moved `by` pixels to the left (by 0: none).
struct TStopsDrawnIn {
  int from = 0;
  int by = 0;
};

// On paper, the stops a tab line set (decoded.stops of them) drawn in so that no stop a field
// is right-aligned or centred on stands past room pixels: the widest column that starts at a
// left-aligned stop is narrowed, to least pixels at most, and the stops after it move with it
// (text too wide for the narrowed column wraps within it as it is drawn). A line of
// right-aligned stops alone past the room (a table's totals, the lines aligned with it below)
// takes the move of the table above it, for its stops at or past that table's narrowed column.
// drawnIn carries that move from one tab line to the next.
void DrawStopsIn(TArrayTabs& tabs, const TTabDecode& decoded, int room, int least, TStopsDrawnIn& drawnIn);

// The preview pane's tab setter: only list lines of two or more characters; TabX = the
// characters x charWidPix (an integer).
TTabDecode DecodePaneTabLine(std::u32string_view line, int charWidPix, TArrayTabs& tabs);

// The position in characters of the last stop of a list line (its width for the
// longest-line count): |n|, or n - 1000 for a centred stop.
int ListTabLineWidth(std::u32string_view line);
