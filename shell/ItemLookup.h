#pragma once
// Finding the item a message names: by item number (1..n), as a beam, or as the steel or
// timber design of a beam of the right kind. Each answers nullptr when there is none.
#include <cstdint>

#include "core/items/ItemList.h"
#include "core/model/AbstractBeam.h"
#include "core/model/AbstractStlBeam.h"
#include "core/model/RectSection.h"

inline TBaseItem* ItemNumbered(std::intptr_t itemNo) {
  if (itemNo <= 0 || itemNo > 0x7FFFFFFF) return nullptr;
  return ProjectItemWithId(static_cast<int>(itemNo));
}

inline bool IsBeamKind(TItemTypes k) { return k >= LoadsOnly && k <= ABeam; }
inline bool HasSteelDesign(TItemTypes k) { return k == StlBeam || k == ABeam; }
inline bool HasTimberDesign(TItemTypes k) { return k == TimBeam || k == ABeam; }

inline TBaseBeam* BeamNumbered(std::intptr_t itemNo) {
  TBaseItem* item = ItemNumbered(itemNo);
  if (item == nullptr || !IsBeamKind(item->What())) return nullptr;
  return dynamic_cast<TBaseBeam*>(item);
}

inline TAbstractStlBeam* SteelDesignOf(std::intptr_t itemNo) {
  TBaseBeam* beam = BeamNumbered(itemNo);
  return beam != nullptr && HasSteelDesign(beam->What()) ? beam->Stl() : nullptr;
}

inline TBaseTimBeam* TimberDesignOf(std::intptr_t itemNo) {
  TBaseBeam* beam = BeamNumbered(itemNo);
  return beam != nullptr && HasTimberDesign(beam->What()) ? beam->Tim() : nullptr;
}

inline TBaseItem* ItemOfKind(std::intptr_t itemNo, TItemTypes kind) {
  TBaseItem* item = ItemNumbered(itemNo);
  return item != nullptr && item->What() == kind ? item : nullptr;
}
