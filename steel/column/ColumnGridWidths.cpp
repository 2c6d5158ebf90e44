/*
 * Fits the load table's columns to the width they now share. Each column needs its widest text,
 * but at least a few X widths. The dead, live and offset columns then split any spare width
 * evenly, or all are scaled down in proportion when the needs exceed the total.
 */
#include "steel/column/ColumnGridWidths.h"

#include <algorithm>

#include "core/text/NumberFormat.h"

TColumnGridWidths FitColumnGridWidths(const TColumnGridWidths& current, const TColumnGridWidths& widest, int xWidth,
                                      bool deadLive) {
  int total = 0;
  for (int c = lgPos; c <= lgOffset; ++c) total += current[c];
  const int w = xWidth + 4;
  TColumnGridWidths need{};
  need[lgPos] = std::max(w, widest[lgPos]);
  for (int c = lgName; c <= lgOffset; ++c) need[c] = std::max(2 * w, widest[c]);
  if (!deadLive) need[lgLive] = 0;
  auto sum = [&need] {
    int b = 0;
    for (int c = lgPos; c <= lgOffset; ++c) b += need[c];
    return b;
  };
  int b = sum();
  // When the table is too narrow, the name column's need is capped at ten X widths before anything
  // is fitted.
  if (total < b && need[lgName] > 10 * w) {
    need[lgName] = 10 * w;
    b = sum();
  }
  TColumnGridWidths out = current;
  out[lgPos] = need[lgPos] + 4;
  const int shared = deadLive ? 4 : 3;
  for (int c : {lgDead, lgLive, lgOffset}) {
    if (!deadLive && c == lgLive) {
      out[c] = 0;
      continue;
    }
    if (b < total)
      out[c] = need[c] + (total - b - 8) / shared;
    else
      out[c] = static_cast<int>(DelphiRound(static_cast<double>(need[c]) * total / b));
  }
  return out;
}
