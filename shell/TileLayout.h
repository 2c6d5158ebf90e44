#pragma once
// The layout of Tile All: which items make the page shown (pages of TileCount items, the
// next page when Tile All comes again within ten seconds) and the grid of window
// rectangles that fills the item area.
#include "core/model/Rect.h"

struct TTileState {
  // List index of the first item of the page laid out last.
  int FirstItemTile = 0;
  // Time of the last Tile All in hundredths of a second of the day; 0 starts again at the
  // first page.
  int ItemsLastTiledTime = 0;
};

struct TTilePage {
  int First = 0;   // list index of the first item of the page
  int Count = 0;   // items on the page
  bool LongAgo = true;  // more than ten seconds since the last Tile All
};

// The page to lay out now (now: hundredths of a second of the day); updates the state.
TTilePage NextTilePage(TTileState& state, int itemCount, int tileCount, int now);

// Columns and rows of the grid for the page; a quick repeat of 2 or 3 items lays them out
// in one row and resets the time, so that repeated clicks alternate row and column.
void TileGrid(const TTilePage& page, TTileState& state, int& columns, int& rows);

// The rectangle of page position j (0-based) in an area W x H.
TRect TileRect(int j, int n, int columns, int rows, int W, int H);
