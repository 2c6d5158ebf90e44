#pragma once
// Puts the timber design of beams in place: beams of kind TimBeam and ABeam then get a
// TFlitchBeam as their timber design object.
void InstallTimberBeamMaker();
// Makes the item factory create timber posts and studs (kind TPost).
void RegisterTimberPostItems();
