#pragma once
// Where a report window (the unrecognised lines, the program information) stands so that it
// covers none of the item windows: in free room of the item area when there is some, else
// in a strip along the bottom of the area, the item windows drawn up above the strip in
// proportion.
#include <vector>

#include "core/model/Rect.h"

struct TReportPlacement {
  TRect Report;
  // The item windows where they are to stand, in the order given.
  std::vector<TRect> Items;
};

// area: the item area; items: the item windows; the report would like wantWidth x
// wantHeight and can do with minHeight (it scrolls).
TReportPlacement PlaceReport(const TRect& area, const std::vector<TRect>& items, int wantWidth, int wantHeight,
                             int minHeight);

// Whether two rectangles share any pixel.
bool RectsOverlap(const TRect& a, const TRect& b);
