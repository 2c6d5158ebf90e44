#pragma once
// The colours of owner-drawn tab strips: seven colours from the settings and seven flags
// that leave a tab's colour as it is (a cleared flag draws the tab greyed).
#include <array>

#include "core/colours/Colours.h"

inline constexpr int TabColourCount = 7;
inline constexpr std::array<TColor, TabColourCount> DefaultTabColours = {
    0x2020FF, 0xFFFF60, 0x80FF00, 0x00FFFF, 0xFC89E2, 0x3399FF, 0xFF0000};

extern std::array<TColor, TabColourCount> TabColours;
extern std::array<bool, TabColourCount> TabColourAsIs;

// All seven flags true.
void ResetTabColourFlags();

// The colours a tab is painted in; an index outside the table uses entry 0.
struct TTabPaint {
  TColor outer;    // the whole tab rectangle
  TColor inner;    // the rectangle 4 pixels in (active tab only; same as outer otherwise)
  TColor text;     // black on a light colour, else white
  bool bold;       // the active tab's caption is bold
  bool hasInner;
};
TTabPaint TabPaintColours(int index, bool active);
