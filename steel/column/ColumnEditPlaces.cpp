/*
 * Keeps one shared record of the column edit dialog's place and height, and fits a kept height to
 * the screen.
 */
#include "steel/column/ColumnEditPlaces.h"

#include <algorithm>

TColumnEditPlaces& ColumnEditPlaces() {
  static TColumnEditPlaces places;
  return places;
}

int ColumnEditHeight(int kept, int minimum, int screenHeight, int top) {
  // Taking the larger keeps clamp's bounds ordered: screen 800, top 600 gives 130, so a 300
  // minimum fixes the height at 300.
  const int maximum = std::max(minimum, screenHeight - top - 70);
  return std::clamp(kept, minimum, maximum);
}
