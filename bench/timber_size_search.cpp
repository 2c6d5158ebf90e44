// The timber size searches in their worst case, where no size passes: the width search
// runs the whole width list and then every 5 mm step up to 500 mm, the depth search the
// whole depth list (and its last entry twice). The deflection limit is set so small that
// every trial goes through bending, shear and the span deflection before it fails, so each
// silent run is a whole check. Goal: under 1 ms a search.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "beam/item/Beam.h"
#include "core/model/DesignData.h"
#include "timber/StdDims.h"
#include "timber/TimberBeam.h"
#include "timber/TimberList.h"
#include "timber/TimberRegistration.h"

namespace {

struct Setup {
  Setup() {
    ProjectInfo = TPRJInfo{};
    ProjectInfo.LoadEntry = leDeadLive;
    CreateDefaultData();
    CreateTimberList();
    BeamStdDims = DefaultBeamStdDims;
    InstallTimberBeamMaker();
  }
};

// A 4 m beam with a 1 m right cantilever, dead and live loads on both.
std::unique_ptr<TBeam> MakeBeam() {
  static Setup setup;
  auto beam = std::make_unique<TBeam>(TimBeam, 1, 110, woLoads);
  beam->IsNew = false;
  beam->SetSpan(4);
  const char* loads[][4] = {{"U", "D", "1.0", ""}, {"U", "L", "1.5", ""}, {"P", "L", "2", "5"}, {"P", "D", "1", "2"}};
  for (int i = 0; i < 4; ++i) {
    BmDataRec d;
    d.TypChar = loads[i][0][0];
    d.DurChar = loads[i][1][0];
    d.LdName = "load";
    d.Ld1XP = loads[i][2];
    d.FromXP = loads[i][3];
    beam->GetLoad(i)->SetData(d);
  }
  beam->RedoAll();
  return beam;
}

void Search(benchmark::State& state, const char* width, const char* depth) {
  auto beam = MakeBeam();
  auto* tim = static_cast<TFlitchBeam*>(beam->Tim());
  int trials = 0;
  tim->OnTrial = [&trials](float, float) { ++trials; };
  for (auto _ : state) {
    tim->Data->bXP = width;
    tim->Data->dXP = depth;
    tim->Data->Members = 1;
    tim->Data->SpanMaxDefXP = "0.01mm";
    tim->SetEdited(true);
    tim->AutoSelect();
    benchmark::DoNotOptimize(tim->MemberOK());
  }
  state.counters["trials"] = benchmark::Counter(trials, benchmark::Counter::kAvgIterations);
}

void BM_WidthSearchNothingPasses(benchmark::State& state) { Search(state, "?", "225"); }
void BM_DepthSearchNothingPasses(benchmark::State& state) { Search(state, "47", "?"); }

}  // namespace

BENCHMARK(BM_WidthSearchNothingPasses)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DepthSearchNothingPasses)->Unit(benchmark::kMicrosecond);
