/*
 * Keeps one steel and one beam maker each; a setter moves the new function in over any earlier
 * one, and the getters return references to it.
 */
#include "beam/item/BeamDesignObjects.h"

#include <utility>

namespace {
// A function-local static is built on its first call, so it exists even when a setter runs during
// another file's static initialisation.
TStlBeamMaker& StlMaker() {
  static TStlBeamMaker maker;
  return maker;
}
TTimBeamMaker& TimMaker() {
  static TTimBeamMaker maker;
  return maker;
}
}  // namespace

void SetStlBeamMaker(TStlBeamMaker maker) { StlMaker() = std::move(maker); }
void SetTimBeamMaker(TTimBeamMaker maker) { TimMaker() = std::move(maker); }
const TStlBeamMaker& StlBeamMaker() { return StlMaker(); }
const TTimBeamMaker& TimBeamMaker() { return TimMaker(); }
