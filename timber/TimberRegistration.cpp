/*
 * Sets up timber design: each timber beam the maker is asked for gets a new TFlitchBeam, and
 * timber posts are registered.
 */
#include "timber/TimberRegistration.h"

#include "beam/item/BeamDesignObjects.h"
#include "timber/TimberBeam.h"
#include "timber/TimberPost.h"

void InstallTimberBeamMaker() {
  // The beam passed in is unused; only the id and window number reach the new object.
  SetTimBeamMaker([](TBaseBeam&, int id, int winNo) -> std::unique_ptr<TBaseTimBeam> {
    return std::make_unique<TFlitchBeam>(Nul, id, winNo, woTimBm);
  });
}

void RegisterTimberPostItems() { RegisterTimberPost(); }
