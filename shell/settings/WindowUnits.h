#pragma once
// The units in which the settings keep the places and sizes of windows: the screen's own
// pixels, whatever scale factor the program runs at. The windows work in the toolkit's
// logical pixels, which shrink as the scale factor grows (at 1.5 a 1366 x 768 screen is
// 910 x 512 of them); kept in those, a size fitted to the screen of one session would come
// back scaled in the next. The shell gives the ratio of screen pixels to logical pixels
// before the settings are read.
//
//   SetWindowPixelRatio(screen->devicePixelRatio());
//   TWindowUnits u(WindowPixelRatio());
//   int stored = u.ToStored(width);          // written to the settings
//   int width = u.FromStored(stored);        // read back
#include <vector>

#include "core/model/Rect.h"

struct TWindowPlaces;

// Screen pixels per logical pixel of the screen the main window opens on (1 until set; a
// ratio of 0 or below counts as 1).
void SetWindowPixelRatio(double ratio);
double WindowPixelRatio();

// The value of the settings key that marks places kept in screen pixels. A file without it
// holds them as earlier versions wrote them, in logical pixels.
inline constexpr const char* WindowUnitsKey = "Window units";
inline constexpr const char* WindowUnitsScreenPixels = "screen pixels";

class TWindowUnits {
 public:
  explicit TWindowUnits(double ratio) : ratio_(ratio > 0 ? ratio : 1.0) {}
  int ToStored(int logical) const;
  int FromStored(int stored) const;
  TRect ToStored(const TRect& logical) const;
  TRect FromStored(const TRect& stored) const;
  // Every place and size of the kept windows (the calculator's decimal places are no size).
  void ToStored(TWindowPlaces& places) const;
  void FromStored(TWindowPlaces& places) const;

 private:
  double ratio_;
};
