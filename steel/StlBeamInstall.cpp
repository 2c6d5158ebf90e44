// Start-up: the beam items get their steel design objects from here, and the project reader
// the filters of old steel lines.
#include <memory>

#include "beam/item/BeamDesignObjects.h"
#include "core/items/ItemListHooks.h"
#include "steel/StlBeam.h"

void InstallSteelBeamDesign() {
  SetStlBeamMaker([](TBaseBeam&, int id, int winNo) -> std::unique_ptr<TAbstractStlBeam> {
    return std::make_unique<TStlBeam>(Nul, id, winNo, woStlBm);
  });
  auto& hooks = ItemListHooks();
  if (!hooks.FilterOldSteelLine) hooks.FilterOldSteelLine = FilterOldSteelLine;
  if (!hooks.FilterOldBeamDefaults) hooks.FilterOldBeamDefaults = FilterOldBeamDefaults;
}
