#pragma once
// The layout of Tile All: which items make the page shown (pages of TileCount items, the
// next page when Tile All comes again within ten seconds) and the grid of window
// rectangles that fills the item area.
#include <cstdint>

#include "core/model/Rect.h"

// Hundredths of a second within which a repeated Tile All shows the next page.
inline constexpr std::int64_t TilePageWindow = 1000;

struct TTileState {
  // List index of the first item of the page laid out last.
  int FirstItemTile = 0;
  // Time of the last Tile All in hundredths of a second of a monotonic clock; 0 starts
  // again at the first page.
  std::int64_t ItemsLastTiledTime = 0;
};

struct TTilePage {
  int First = 0;   // list index of the first item of the page
  int Count = 0;   // items on the page
  bool LongAgo = true;  // more than ten seconds since the last Tile All
};

// The page to lay out now (now: hundredths of a second of a monotonic clock); updates the
// state.
TTilePage NextTilePage(TTileState& state, int itemCount, int tileCount, std::int64_t now);

// Columns and rows of the grid for the page; a quick repeat of 2 or 3 items lays them out
// in one row and resets the time, so that repeated clicks alternate row and column.
void TileGrid(const TTilePage& page, TTileState& state, int& columns, int& rows);

// The rectangle of page position j (0-based) in an area W x H.
TRect TileRect(int j, int n, int columns, int rows, int W, int H);
