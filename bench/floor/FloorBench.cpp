// The floor's analysis behind TFloorBeam; built in a library of its own with the flags of
// the model libraries.
#define FLOOR_NO_MAIN
#include TX_FLOOR_SOURCE

#include <charconv>

#include "BenchBeamLoads.h"
#include "FloorBench.h"

namespace {

// The benchmark beam of BenchBeamLoads.h with its loads as numbers: the texts read as float, as
// the program reads them; a U load lies on the whole span.
bfloor::Beam FloorBeam(int n) {
  auto f = [](const std::string& t) {
    float v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return static_cast<double>(v);
  };
  bfloor::Beam b;
  b.L = 6;
  for (const TBenchLoad& ld : BenchBeamLoads(n)) {
    const bool dead = ld.dur == 'D';
    const double w1 = f(ld.w1), a = f(ld.a);
    switch (ld.kind) {
      case 'U': b.loads.push_back({'U', dead, w1, 0, w1, b.L}); break;
      case 'R': b.loads.push_back({'R', dead, w1, a, w1, f(ld.b)}); break;
      case 'V': b.loads.push_back({'V', dead, w1, a, f(ld.w2), f(ld.b)}); break;
      default: b.loads.push_back({'P', dead, w1, a, 0, 0}); break;
    }
  }
  return b;
}

}  // namespace

struct TFloorBeam::TData {
  bfloor::Beam beam;
  bfloor::Result result{};
};

TFloorBeam::TFloorBeam(int loads) : fData(std::make_unique<TData>()) { fData->beam = FloorBeam(loads); }

TFloorBeam::~TFloorBeam() = default;

void TFloorBeam::Analyse() { bfloor::Analyse(fData->beam, fData->result); }

double TFloorBeam::MaxMoment() const { return fData->result.Mmax[bfloor::pAll]; }

int TFloorBeam::Loads() const { return static_cast<int>(fData->beam.loads.size()); }
