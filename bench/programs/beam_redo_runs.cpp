// Runs a beam's analysis (RedoAll) or the floor analysis a given number of times after one
// analysis to settle, for counting their instructions under callgrind:
//   beam_redo_runs LOADS RUNS deadlive|total|floor
//   valgrind --tool=callgrind --toggle-collect='RedoAllRuns*' --toggle-collect='FloorRuns*'
//            beam_redo_runs 100 60 deadlive
// The instructions of one analysis are the difference of two counts (say 60 and 10 runs)
// over the difference of the runs.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "FloorBench.h"
#include "RedoBeams.h"
#include "beam/BeamAnalysis.h"
#include "core/model/DesignData.h"

[[gnu::noinline]] void RedoAllRuns(TRedoBeam& b, int runs) {
  for (int i = 0; i < runs; ++i) b.RedoAll();
}

[[gnu::noinline]] void FloorRuns(TFloorBeam& f, int runs) {
  for (int i = 0; i < runs; ++i) f.Analyse();
}

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: beam_redo_runs LOADS RUNS deadlive|total|floor\n");
    return 2;
  }
  const int loads = std::atoi(argv[1]), runs = std::atoi(argv[2]);
  if (loads < 1 || runs < 0) {
    std::fprintf(stderr, "beam_redo_runs: LOADS must be 1 or more and RUNS 0 or more\n");
    return 2;
  }
  if (std::strcmp(argv[3], "floor") == 0) {
    TFloorBeam f(loads);
    f.Analyse();
    FloorRuns(f, runs);
    std::printf("%g\n", f.MaxMoment());
    return 0;
  }
  const bool deadLive = std::strcmp(argv[3], "deadlive") == 0;
  if (!deadLive && std::strcmp(argv[3], "total") != 0) {
    std::fprintf(stderr, "beam_redo_runs: the mode is deadlive, total or floor\n");
    return 2;
  }
  ProjectInfo.LoadEntry = deadLive ? leDeadLive : leTotal;
  TRedoBeam b;
  b.SetDeadLive(deadLive);
  b.SetSpan(6);
  FillRedoBeam(b, loads);
  b.RedoAll();
  RedoAllRuns(b, runs);
  std::printf("%g\n", static_cast<double>(b.MaxBMspan[loMax].value));
  return 0;
}
