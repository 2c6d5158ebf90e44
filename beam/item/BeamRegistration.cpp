/*
 * Registers one factory for each of the four beam kinds; each creates a TBeam from the kind, id,
 * window number and close operation it receives.
 */
#include "beam/item/BeamRegistration.h"

#include <memory>

#include "beam/item/Beam.h"
#include "core/items/ItemFactory.h"

void RegisterBeamItems() {
  for (TItemTypes kind : {LoadsOnly, StlBeam, TimBeam, ABeam})
    RegisterItemKind(kind, [](TItemTypes Wht, int IdNo, int wn, TWinOps wco) -> std::unique_ptr<TBaseItem> {
      return std::make_unique<TBeam>(Wht, IdNo, wn, wco);
    });
}
