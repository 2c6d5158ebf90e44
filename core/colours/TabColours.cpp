#include "core/colours/TabColours.h"

std::array<TColor, TabColourCount> TabColours = DefaultTabColours;
std::array<bool, TabColourCount> TabColourAsIs = {true, true, true, true, true, true, true};

void ResetTabColourFlags() { TabColourAsIs.fill(true); }

TTabPaint TabPaintColours(int index, bool active) {
  if (index < 0 || index >= TabColourCount) index = 0;
  TColor colour = TabColours[static_cast<std::size_t>(index)];
  if (!TabColourAsIs[static_cast<std::size_t>(index)]) colour = GreyTint(colour, 8);
  TTabPaint p{};
  p.bold = active;
  if (active) {
    p.outer = LightenColor(colour, 5);
    p.inner = colour;
    p.hasInner = true;
  } else {
    colour = BlendColors(colour, GreyTint(colour, 7), 80);
    p.outer = colour;
    p.inner = colour;
    p.hasInner = false;
  }
  // The caption sits on the colour it is drawn over: the inner colour of an active tab.
  p.text = IsLightColor(p.inner) ? clBlack : clWhite;
  return p;
}
