// The beam analysis (RedoAll) for beams of 1, 10, 25, 50 and 100 loads (against the floor also
// 256, 257, 1,000 and 2,000), in dead + live mode with both
// cantilevers, and in total mode; beside it the minimal analysis of the same beams with their
// loads as numbers (BM_AnalysisFloor, bench/floor), which RedoAll is measured against, and
// the two in turn on the same beams (BM_RedoAllAgainstFloor, whose ratio is the figure).
#include <benchmark/benchmark.h>

#include <ctime>

#include "FloorBench.h"
#include "beam/BeamAnalysis.h"
#include "core/model/DesignData.h"
#include "RedoBeams.h"

namespace {

void RunRedoAll(benchmark::State& state, TLoadEntry mode) {
  ProjectInfo.LoadEntry = mode;
  TRedoBeam b;
  b.SetDeadLive(mode == leDeadLive);
  b.SetSpan(6);
  FillRedoBeam(b, static_cast<int>(state.range(0)));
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

// RedoAll in dead + live mode and the floor on the same beam, one batch of each in turn, so
// that a machine that speeds up or slows down weighs on both alike: the counters give each
// one's CPU time per analysis over the whole run and their ratio.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_RedoAllAgainstFloor(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ProjectInfo.LoadEntry = leDeadLive;
  TRedoBeam b;
  b.SetDeadLive(true);
  b.SetSpan(6);
  FillRedoBeam(b, n);
  b.RedoAll();
  TFloorBeam floor(n);
  floor.Analyse();
  constexpr int kBatch = 20;
  double redo = 0, least = 0;
  for (auto _ : state) {
    const double t0 = ThreadSeconds();
    for (int i = 0; i < kBatch; ++i) b.RedoAll();
    const double t1 = ThreadSeconds();
    for (int i = 0; i < kBatch; ++i) floor.Analyse();
    const double t2 = ThreadSeconds();
    redo += t1 - t0;
    least += t2 - t1;
    benchmark::DoNotOptimize(b.MaxBMspan[loMax].value);
    benchmark::DoNotOptimize(floor.MaxMoment());
  }
  const double runs = static_cast<double>(state.iterations()) * kBatch;
  state.counters["redo_us"] = redo / runs * 1e6;
  state.counters["floor_us"] = least / runs * 1e6;
  state.counters["ratio"] = least > 0 ? redo / least : 0;
  ProjectInfo = TPRJInfo{};
}

}  // namespace

// 256 and 257 loads: the 64th and the 65th point load; 2,000 loads: 500 point loads, every load
// on the beam however many.
BENCHMARK(BM_RedoAllAgainstFloor)
    ->Arg(1)
    ->Arg(10)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(256)
    ->Arg(257)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedoAllDeadLive)->Arg(1)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedoAllTotal)->Arg(1)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnalysisFloor)->Arg(1)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);
