/*
 * Holds one shared dialog placement and clamps the dialog's height.
 */
#include "beam/BeamEditPlaces.h"

#include <algorithm>

TBeamEditPlaces& BeamEditPlaces() {
  static TBeamEditPlaces places;
  return places;
}

int BeamEditHeightKept(int height) { return std::clamp(height, BeamEditMinHeight, BeamEditMaxHeight); }
