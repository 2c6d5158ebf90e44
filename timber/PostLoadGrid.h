#pragma once
// The load grid of the post edit dialog: the one item load table (TItemLoadGrid) with the
// post's own hints and rules, the widths of its columns and the sizes it refuses.
#include <string>
#include <vector>

#include "core/model/ItemLoadGrid.h"

// What the post's grid does its own way.
extern const TItemLoadRules PostLoadRules;

// The post's load grid, empty.
inline TItemLoadGrid PostLoadGrid(bool deadLive = true) { return TItemLoadGrid(PostLoadRules, deadLive); }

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
