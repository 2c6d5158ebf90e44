// The beam analysis (RedoAll) for beams of 1, 10, 25, 50 and 100 loads, in dead + live mode with both
// cantilevers, and in total mode; beside it the minimal analysis of the same beams with their
// loads as numbers (BM_AnalysisFloor, bench/floor), which RedoAll is measured against.
#include <benchmark/benchmark.h>

#include <string>

#include "FloorBench.h"
#include "beam/BeamAnalysis.h"
#include "core/model/DesignData.h"
#include "tests/beam/StubBeam.h"

namespace {

// The analysis alone: the item's own operations do nothing.
using BenchBeam = StubBeam;

// n loads of every kind on a 6 m span with 1.5 m and 1 m cantilevers.
void Fill(BenchBeam& b, int n) {
  for (int i = 0; i < n; ++i) {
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

void RunRedoAll(benchmark::State& state, TLoadEntry mode) {
  ProjectInfo.LoadEntry = mode;
  BenchBeam b;
  b.SetDeadLive(mode == leDeadLive);
  b.SetSpan(6);
  Fill(b, static_cast<int>(state.range(0)) - 1);
  b.RedoAll();
  for (auto _ : state) {
    b.RedoAll();
    benchmark::DoNotOptimize(b.MaxBMspan[loMax].value);
  }
  state.counters["loads"] = static_cast<double>(b.Loads.size());
  ProjectInfo = TPRJInfo{};
}

void BM_RedoAllDeadLive(benchmark::State& state) { RunRedoAll(state, leDeadLive); }
void BM_RedoAllTotal(benchmark::State& state) { RunRedoAll(state, leTotal); }

// The same beams analysed by the minimal analysis: reactions, moments and shears at the 121
// span stations and their maxima for the four arrangements, and the deflections.
void BM_AnalysisFloor(benchmark::State& state) {
  TFloorBeam b(static_cast<int>(state.range(0)));
  b.Analyse();
  for (auto _ : state) {
    b.Analyse();
    benchmark::DoNotOptimize(b.MaxMoment());
  }
  state.counters["loads"] = static_cast<double>(b.Loads());
}

}  // namespace

BENCHMARK(BM_RedoAllDeadLive)->Arg(1)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedoAllTotal)->Arg(1)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnalysisFloor)->Arg(1)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);
