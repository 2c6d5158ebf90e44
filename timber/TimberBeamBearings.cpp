// TFlitchBeam: the end bearings of the beam.
#include "beam/bearings/Bearings.h"
#include "core/model/AbstractBeam.h"
#include "timber/TimberBeam.h"

void TFlitchBeam::RedoBearings() {
  if (Loads == nullptr) return;
  TBearingInputs in = BearingInputsFromBeam(*Loads, Loads->DeadLive());
  // The bearing takes the net width of the timber (all members together, no flitch plate)
  // and the permissible compression perpendicular to the grain of this run's factors.
  in.TimNetWidth = NetWidth();
  in.TimPComp = PComp();
  in.TimPCompLine = PCompLine();
  Bearings->Redo(in);
}
