#pragma once
// The plain rules of the fonts and window-colours dialogs: the RTF unit conversion, the
// size keys of the screen samples, and the defaults of the colour selectors.
#include <array>
#include <string>

#include "core/colours/Colours.h"

// The RTF print width and blank line converted to the other unit: to centimetres x2.54
// rounded to one decimal, to inches /2.54 rounded to two decimals.
double RtfValueInUnit(double value, bool toMetric);

// A screen sample's size after Ctrl+Plus (delta > 0) or Ctrl+Minus (delta < 0): one point
// larger without limit, one point smaller but never below 4 (a smaller size stays).
int SteppedSampleSize(int size, int delta);

// The window-colour selectors. Colour numbers 1..14 are entries of the window colour table;
// the notice colours are numbers 15 (start) and 16 (end) here.
inline constexpr int NoticeColourNo = 15;
inline constexpr int NoticeColourToNo = 16;

// The 18 default window colours, entry 1 first.
using TDefaultColourTable = std::array<TColor, 18>;

// The colour the "Default" item of a selector sets, by the selector's tag: 1..9 the table
// default of that window colour, 10 lime, 11 and 12 the table defaults of colours 11 and 12.
// The selector's "Default" swatch shows this same colour.
TColor SelectorDefaultColour(int tag, const TDefaultColourTable& defaults);

// The values of every selector of the colour dialog, by colour number (index 0 unused).
using TColourSelection = std::array<TColor, 17>;
// "Restore defaults": colours 1..9, the notice colour and 11, 12 take table defaults 1..12
// in that order (the notice colour default 10), the hint colours 13 and 14 table defaults
// 17 and 18; the notice end colour is left.
void RestoreDefaultColours(TColourSelection& colours, const TDefaultColourTable& defaults);
