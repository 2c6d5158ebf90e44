// Speed of the script interpreter: loops of 100 000 turns, the tree parsed once.
#include <benchmark/benchmark.h>

#include "platform/pascal/PasBasicRoutines.h"
#include "platform/pascal/PasEngine.h"

namespace {

// Builds one engine with the basic routines and its source before timing, so each timed turn
// measures only Execute of the same program.
void RunLoop(benchmark::State& state, const char* source) {
  pas::Engine engine;
  pas::AddBasicRoutines(engine);
  // Caps a run at ten million steps, and each script here turns its loop 100,000 times.
  engine.RunLimits().maxSteps = 10'000'000;
  engine.SetSource(source);
  for (auto _ : state) {
    engine.Execute();
    benchmark::DoNotOptimize(engine.Output().data());
  }
  // Reports StepsUsed after the last Execute, the steps one run of the script takes.
  state.counters["steps"] = static_cast<double>(engine.StepsUsed());
  // Counts 100,000 items a run, so the rate is loop turns a second: for example, 3 runs report
  // 300,000 items.
  state.SetItemsProcessed(state.iterations() * 100000);
}

void BM_PascalForLoop(benchmark::State& state) {
  RunLoop(state,
          "var i, s: Integer;\n"
          "s := 0;\n"
          "for i := 1 to 100000 do s := s + i mod 7;\n"
          "WriteLn(s);");
}
BENCHMARK(BM_PascalForLoop)->Unit(benchmark::kMillisecond);

// Turns the loop as often as the for loop, but each turn also calls Sq and tests a branch.
void BM_PascalWhileLoopWithCall(benchmark::State& state) {
  RunLoop(state,
          "function Sq(x: Integer): Integer; begin Result := x * x mod 1000 end;\n"
          "var i, s: Integer; t: String;\n"
          "i := 0; s := 0;\n"
          "while i < 100000 do begin\n"
          "  s := s + Sq(i);\n"
          "  if s > 1000000 then s := s - 1000000;\n"
          "  i := i + 1;\n"
          "end;\n"
          "t := IntToStr(s);\n"
          "WriteLn(t);");
}
BENCHMARK(BM_PascalWhileLoopWithCall)->Unit(benchmark::kMillisecond);

}  // namespace
