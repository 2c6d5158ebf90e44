#pragma once
// Makes the item factory create a TBeam for the four beam kinds (LoadsOnly, StlBeam,
// TimBeam, ABeam). The program calls it once at start-up, before any project is read.
void RegisterBeamItems();
