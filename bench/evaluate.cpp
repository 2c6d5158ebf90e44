// How long Evaluate takes for the expressions a beam evaluates on every recalculation.
#include <benchmark/benchmark.h>

#include <string>

#include "core/expr/Evaluate.h"
#include "core/text/NumberFormat.h"

namespace {

// A typical UDL: floor load over a width, plus a partition, with the span put in.
void BM_EvaluateLoadExpression(benchmark::State& state) {
  ScopedNumberFormat format('.', ',');
  const std::string typed = "2.5 x 4.8/2 + 1.2 x 2.4";
  for (auto _ : state) {
    std::string xp = typed;
    benchmark::DoNotOptimize(Evaluate(xp, 20));
  }
}
BENCHMARK(BM_EvaluateLoadExpression);

// A position with the span text substituted for L.
void BM_EvaluatePosition(benchmark::State& state) {
  ScopedNumberFormat format('.', ',');
  const std::string typed = "5.4/2";
  for (auto _ : state) {
    std::string xp = typed;
    benchmark::DoNotOptimize(Evaluate(xp, 14));
  }
}
BENCHMARK(BM_EvaluatePosition);

// A plain number: the path most fields take.
void BM_EvaluatePlainNumber(benchmark::State& state) {
  ScopedNumberFormat format('.', ',');
  for (auto _ : state) {
    std::string xp = "12.75";
    benchmark::DoNotOptimize(Evaluate(xp, 20));
  }
}
BENCHMARK(BM_EvaluatePlainNumber);

}  // namespace
