// Speed of the sheet value format and the general number text.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"

namespace {

std::vector<double> SampleValues() {
  // Values across every band of the sheet formats, both signs.
  return {0.0, 0.012345, 0.5, 0.99999, 1.005, 2.675, 9.999, 12.34, 99.95, 123.456, 999.5, 1234.5, 98765.4321, -3.75};
}

void BM_SigFig3Str(benchmark::State& state) {
  const std::vector<double> values = SampleValues();
  for (auto _ : state) {
    for (double v : values) benchmark::DoNotOptimize(SigFig3Str(v));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_SigFig3Str);

void BM_FloatToStr(benchmark::State& state) {
  const std::vector<double> values = SampleValues();
  for (auto _ : state) {
    for (double v : values) benchmark::DoNotOptimize(FloatToStr(v));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_FloatToStr);

// One call as the sheets make them: fixed with 1 to 3 decimals and general, both at the
// full precision. Its instructions a call: valgrind --tool=callgrind
// --toggle-collect='FloatToStrF*' bin/bench_text_format --benchmark_filter=FloatToStrF,
// then the inclusive count over the calls (callgrind_annotate --inclusive=yes).
void BM_FloatToStrF(benchmark::State& state) {
  const std::vector<double> values = SampleValues();
  for (auto _ : state) {
    for (double v : values) {
      benchmark::DoNotOptimize(FloatToStrF(v, ffFixed, 15, 2));
      benchmark::DoNotOptimize(FloatToStrF(v, ffGeneral, 15, 0));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()) * 2);
}
BENCHMARK(BM_FloatToStrF);

}  // namespace
