// Selecting a steel beam section over the whole shipped catalogue (goal: under 1 ms a run).
//   typical: 6 m, 10 kN/m, UB and UC by weight: the walk stops at the first passing UB;
//   every family, nothing passes on strength: the whole list is walked, no silent check;
//   every family, every section checked: a deflection limit no section meets makes every
//   section run the silent check to its end (the worst case).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "beam/item/Beam.h"
#include "core/model/DesignData.h"
#include "core/text/NumberFormat.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelFileReader.h"
#include "steel/StlBeam.h"

namespace {

struct Setup {
  std::unique_ptr<TBeam> beam;
  TStlBeam* stl = nullptr;
};

Setup MakeBeam(const char* w, const char* use, const char* limit) {
  if (SectionCount() == 0) {
    std::string name = TX_SOURCE_DIR "/data/UKSteel.dta";
    ReadSteelFile(name);
  }
  SetUserNumberFormat('.', ',');
  if (DefaultStlData == nullptr) CreateDefaultData();
  InstallSteelBeamDesign();
  ProjectInfo.LoadEntry = leTotal;
  Setup s;
  s.beam = std::make_unique<TBeam>(StlBeam, 1, 110, woLoads);
  s.beam->IsNew = false;
  s.beam->SetSpan(6);
  BmDataRec d;
  d.TypChar = 'U';
  d.DurChar = 'T';
  d.Ld1XP = w;
  s.beam->GetLoad(0)->SetData(d);
  s.beam->RedoAll();
  s.stl = dynamic_cast<TStlBeam*>(s.beam->Stl());
  s.stl->Data->Grade = S355;
  s.stl->Data->UseWhat = use;
  s.stl->Data->SSort = soWeight;
  s.stl->Data->MinW = 0;
  s.stl->Data->MaxW = 5000;
  s.stl->Data->SpanEffLXP = "1.0L";
  s.stl->Data->SpanMaxDefXP = limit;
  return s;
}

void Run(benchmark::State& state, const char* w, const char* use, const char* limit) {
  Setup s = MakeBeam(w, use, limit);
  for (auto _ : state) {
    s.stl->AutoSelect();
    benchmark::DoNotOptimize(s.stl->ThisStl);
  }
}

void BM_AutoSelectTypical(benchmark::State& state) { Run(state, "10", "BC", "L/360"); }
void BM_AutoSelectWholeListNoCheck(benchmark::State& state) { Run(state, "100000", "BCJPTSR", "L/360"); }
void BM_AutoSelectEverySectionChecked(benchmark::State& state) { Run(state, "0.1", "BCJPTSR", "L/1000000"); }

BENCHMARK(BM_AutoSelectTypical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutoSelectWholeListNoCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutoSelectEverySectionChecked)->Unit(benchmark::kMicrosecond);

}  // namespace
