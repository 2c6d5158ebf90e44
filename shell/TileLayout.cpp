/*
 * Turns Tile All clicks into pages and rectangles. NextTilePage advances the shared state,
 * TileGrid sizes the grid and may reset its time, and TileRect places each position.
 */
#include "shell/TileLayout.h"

#include <algorithm>
#include <cmath>

#include "core/text/NumberFormat.h"

TTilePage NextTilePage(TTileState& state, int itemCount, int tileCount, std::int64_t now) {
  TTilePage page;
  tileCount = std::clamp(tileCount, 1, 50);
  const std::int64_t since = now - state.ItemsLastTiledTime;
  // A zero time, a clock that went back, or a gap past TilePageWindow restarts at the first page.
  page.LongAgo = state.ItemsLastTiledTime == 0 || since < 0 || since > TilePageWindow;
  state.ItemsLastTiledTime = now;
  if (itemCount > tileCount) {
    state.FirstItemTile = page.LongAgo ? 0 : state.FirstItemTile + tileCount;
    if (state.FirstItemTile > itemCount - 1) state.FirstItemTile = 0;
    page.First = state.FirstItemTile;
    // With 12 items in pages of 5, quick repeats give First 0, 5, 10 with Count 5, 5, 2, then wrap
    // to 0.
    page.Count = std::min(state.FirstItemTile + tileCount - 1, itemCount - 1) - page.First + 1;
  } else {
    page.First = 0;
    page.Count = itemCount;
  }
  return page;
}

void TileGrid(const TTilePage& page, TTileState& state, int& columns, int& rows) {
  const int n = std::max(1, page.Count);
  const double root = std::sqrt(static_cast<double>(n));
  columns = n <= 10 ? static_cast<int>(root) : static_cast<int>(DelphiRound(root));
  if (n > 1 && columns < 2 && !page.LongAgo) {
    columns = n;
    state.ItemsLastTiledTime = 0;
  }
  columns = std::max(1, columns);
  rows = std::max(1, static_cast<int>(DelphiRound(static_cast<double>(n) / columns)));
}

TRect TileRect(int j, int n, int columns, int rows, int W, int H) {
  // Positions past the full columns fall into the last column, whose items share H. For j 4, n 5,
  // 2 columns, 2 rows and H 600, d is 1, three items are 200 high, and j spans 400 to 600.
  const int d = std::min(j / rows, columns - 1);
  TRect r;
  r.Left = d * W / columns;
  if (d == columns - 1) {
    const int inLast = std::max(1, n - (columns - 1) * rows);
    const int g = j - (columns - 1) * rows;
    const int h = H / inLast;
    r.Right = W;
    r.Top = g * h;
    r.Bottom = g == inLast - 1 ? H : r.Top + h;
  } else {
    const int h = H / rows;
    r.Right = r.Left + W / columns;
    r.Top = (j % rows) * h;
    r.Bottom = j % rows == rows - 1 ? H : r.Top + h;
  }
  return r;
}
