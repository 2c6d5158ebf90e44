/*
 * Clamps a saved diagram-window place into the item area, moving before shrinking. Negative left
 * and top are also written back to the saved place.
 */
#include "beam/chart/ChartWindowPlace.h"

#include <algorithm>

TChartWindowPlace LoadDiagPlace{100, 100, 600, 450};
TChartWindowPlace BMSFDiagPlace{150, 150, 600, 150};

TChartWindowPlace PlaceChartWindow(TChartWindowPlace& saved, int areaWidth, int areaHeight) {
  saved.Left = std::max(saved.Left, 0);
  saved.Top = std::max(saved.Top, 0);
  TChartWindowPlace p{saved.Left, saved.Top, std::max(saved.Width, 300), std::max(saved.Height, 200)};
  // Area 800, Left 300, Width 600: e is 130, below 300, so Left becomes 170. With Left 100 and
  // Width 900, e is 230, so Width becomes 670.
  if (const int e = p.Left + p.Width + 30 - areaWidth; e > 0) {
    if (e < p.Left)
      p.Left -= e;
    else
      p.Width = std::max(areaWidth - p.Left - 30, 200);
  }
  if (const int e = p.Top + p.Height + 30 - areaHeight; e > 0) {
    if (e < p.Top)
      p.Top -= e;
    else
      p.Height = std::max(areaHeight - p.Top - 30, 120);
  }
  return p;
}
