#pragma once
// Puts the timber design of beams in place: beams of kind TimBeam and ABeam then get a
// TFlitchBeam as their timber design object.
void InstallTimberBeamMaker();
