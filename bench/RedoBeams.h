#pragma once
// The beams the analysis is timed and counted on: a 6 m span with 1.5 m and 1 m cantilevers
// and n loads of every kind, dead and live in turn, all on the beam (BenchBeamLoads.h, the list
// the floor takes too; the last a dead point load at the right tip), with the analysis alone
// (the item's own operations do nothing).
#include "BenchBeamLoads.h"
#include "tests/beam/StubBeam.h"

using TRedoBeam = StubBeam;

inline void FillRedoBeam(TRedoBeam& b, int n) {
  for (const TBenchLoad& ld : BenchBeamLoads(n)) b.Add(ld.kind, ld.dur, ld.w1, ld.a, ld.w2, ld.b);
}
