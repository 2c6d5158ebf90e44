#pragma once
// The column widths of the column editor's load table, in pixels: the position, dead, live
// and offset columns sized to what they hold within the width the table has; the description
// column takes what is left (it stretches).
#include <array>

#include "steel/column/ColumnLoadGrid.h"

using TColumnGridWidths = std::array<int, 6>;  // indexed by TColumnGridCol

// current: the widths the columns have now; widest: the widest text of each column over all
// rows, the header included; xWidth: the width of "X" in the table's font. Columns 0 and 2
// of the result are those of current (the number column is fixed, the description column
// stretches). In a total-load project the live column gets no width.
TColumnGridWidths FitColumnGridWidths(const TColumnGridWidths& current, const TColumnGridWidths& widest, int xWidth,
                                      bool deadLive);
