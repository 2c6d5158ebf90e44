// The floor's analysis behind TFloorBeam; built in a library of its own with the flags of
// the model libraries.
#define FLOOR_NO_MAIN
#include TX_FLOOR_SOURCE

#include "FloorBench.h"

struct TFloorBeam::TData {
  bfloor::Beam beam;
  bfloor::Result result{};
};

TFloorBeam::TFloorBeam(int loads) : fData(std::make_unique<TData>()) { fData->beam = bfloor::BenchBeam(loads); }

TFloorBeam::~TFloorBeam() = default;

void TFloorBeam::Analyse() { bfloor::Analyse(fData->beam, fData->result); }

double TFloorBeam::MaxMoment() const { return fData->result.Mmax[bfloor::pAll]; }

int TFloorBeam::Loads() const { return static_cast<int>(fData->beam.loads.size()); }
