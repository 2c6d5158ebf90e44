// TFlitchBeam: the end bearings of the beam.
#include "beam/bearings/Bearings.h"
#include "core/model/AbstractBeam.h"
#include "timber/TimberBeam.h"

void TFlitchBeam::RedoBearings() {
  if (Loads == nullptr) return;
  TBearingInputs in = BearingInputsFromBeam(*Loads, Loads->DeadLive());
  // The bearing takes the net width of the timber (all members together, no flitch plate)
  // and the permissible compression perpendicular to the grain of this run's factors, and
  // at the long-term factor for the arrangement with no live load present.
  in.TimNetWidth = NetWidth();
  in.TimPComp = PComp();
  in.TimPCompLine = PCompLine();
  in.TimK3 = K3;
  in.TimPCompLongTerm = PCompAt(1.0f);
  in.TimPCompLongTermLine = PCompLineAt(1.0f);
  Bearings->Redo(in);
}
