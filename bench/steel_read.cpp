// Reading the shipped steel section data file into the catalogue: loading, parsing every
// line and building the three ordered lists.
#include <benchmark/benchmark.h>

#include <string>

#include "steel/SteelCatalogue.h"
#include "steel/SteelFileReader.h"

namespace {

// Each pass times a full read from a reset catalogue; the section count of the last read is
// reported as the sections counter.
void BM_ReadShippedSteelFile(benchmark::State& state) {
  int sections = 0;
  for (auto _ : state) {
    ResetSteelCatalogue();
    std::string name = TX_SOURCE_DIR "/data/UKSteel.dta";
    // A failed read stops the benchmark with an error rather than timing passes that read nothing.
    if (!ReadSteelFile(name)) {
      state.SkipWithError("the shipped steel data file could not be read");
      break;
    }
    sections = SectionCount();
    benchmark::DoNotOptimize(FirstSection[soTable]);
  }
  ResetSteelCatalogue();
  state.counters["sections"] = sections;
}
BENCHMARK(BM_ReadShippedSteelFile)->Unit(benchmark::kMicrosecond);

// The file is read once before the loop, so only the naming is timed.
void BM_NameEverySection(benchmark::State& state) {
  ResetSteelCatalogue();
  std::string name = TX_SOURCE_DIR "/data/UKSteel.dta";
  ReadSteelFile(name);
  for (auto _ : state) {
    ZapSectionNames();
    // The weight-ordered list is followed through Next[soWeight] until null, asking each section
    // for its name once per pass.
    for (TStlSection* s = FirstSection[soWeight]; s != nullptr; s = s->Next[soWeight]) {
      benchmark::DoNotOptimize(s->Name().size());
    }
  }
  ResetSteelCatalogue();
}
BENCHMARK(BM_NameEverySection)->Unit(benchmark::kMicrosecond);

}  // namespace
