#pragma once
// The beams the analysis is timed and counted on: a 6 m span with 1.5 m and 1 m cantilevers
// and n loads of every kind, dead and live in turn (the last a dead point load at the right
// tip), with the analysis alone (the item's own operations do nothing).
#include <string>

#include "tests/beam/StubBeam.h"

using TRedoBeam = StubBeam;

// n - 1 loads of every kind, then the point load at the tip.
inline void FillRedoBeam(TRedoBeam& b, int n) {
  for (int i = 0; i < n - 1; ++i) {
    const char dur = i % 2 == 0 ? 'D' : 'L';
    const std::string a = std::to_string(-1.5 + 0.15 * i);
    const std::string e = std::to_string(0.5 + 0.13 * i);
    switch (i % 4) {
      case 0: b.Add('U', dur, "2.5", "", "", ""); break;
      case 1: b.Add('R', dur, "3", a, "", e); break;
      case 2: b.Add('V', dur, "1", a, "4", "7"); break;
      default: b.Add('P', dur, "12", std::to_string(-1.5 + 0.17 * i), "", ""); break;
    }
  }
  b.Add('P', 'D', "1", "7", "", "");
}
