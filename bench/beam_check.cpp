// A beam's design check with many loads: the sample's floor beam (4 m, 203x133x25 UB in S275,
// checked, dead 4 kN/m and live 6 kN/m) with n - 2 more loads on its span, live point loads
// and live part loads with a dead one now and then; and a glulam beam (GL24h, 90 x 315) on the
// same loads, its size given. Each is run with 1, 10, 100, 500 and 999 loads (999 is the most a
// beam reads). The counters give the largest heap the check held above what it held before
// (peak_MB) and the loads; the goal is a 999-load check within 4 times the 100-load one per load.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "beam/item/Beam.h"
#include "beam/item/BeamDesignObjects.h"
#include "core/model/DesignData.h"
#include "core/text/NumberFormat.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelFileReader.h"
#include "steel/StlBeam.h"
#include "timber/StdDims.h"
#include "timber/TimberBeam.h"
#include "timber/TimberList.h"
#include "timber/TimberRegistration.h"

// The heap in use and its peak, counted by the program's own allocation functions.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long long> gInUse{0}, gPeak{0};
void Note(long long d) {
  const long long now = gInUse += d;
  long long peak = gPeak.load();
  while (now > peak && !gPeak.compare_exchange_weak(peak, now)) {
  }
}
}  // namespace

void* operator new(std::size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p == nullptr) throw std::bad_alloc();
  Note(static_cast<long long>(malloc_usable_size(p)));
  return p;
}
void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  Note(-static_cast<long long>(malloc_usable_size(p)));
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

// The floor beam's two loads and n - 2 more along its span.
void AddLoads(TBeam& b, int n) {
  auto add = [&](int i, char typ, char dur, const std::string& w1, const std::string& x1, const std::string& x2) {
    BmDataRec d;
    d.TypChar = typ;
    d.DurChar = dur;
    d.LdName = "load";
    d.Ld1XP = w1;
    d.FromXP = x1;
    d.ThruXP = x2;
    b.GetLoad(i)->SetData(d);
  };
  add(0, 'U', 'D', "4", "", "");
  if (n > 1) add(1, 'U', 'L', "6", "", "");
  for (int i = 2; i < n; ++i) {
    const double x = 0.05 + 3.9 * static_cast<double>((i * 37) % 997) / 997.0;
    const char dur = i % 7 == 0 ? 'D' : 'L';
    if (i % 3 == 0)
      add(i, 'R', dur, "0.5", std::to_string(x * 0.5), std::to_string(x * 0.5 + 1.2));
    else
      add(i, 'P', dur, std::to_string(0.2 + (i % 5) * 0.1), std::to_string(x), "");
  }
}

std::unique_ptr<TBeam> MakeBeam(TItemTypes kind, int n) {
  SetUserNumberFormat('.', ',');
  if (DefaultStlData == nullptr) CreateDefaultData();
  ProjectInfo.LoadEntry = leDeadLive;
  auto b = std::make_unique<TBeam>(kind, 2, 110, woLoads);
  b->IsNew = false;
  b->Location = "Floor beam";
  b->SetDeadLive(true);
  b->SetSpan(4);
  AddLoads(*b, n);
  b->RedoAll();
  return b;
}

void Report(benchmark::State& state, long long before, const TBeam& b) {
  state.counters["loads"] = static_cast<double>(b.Loads.size());
  state.counters["peak_MB"] = static_cast<double>(gPeak.load() - before) / 1e6;
}

void BM_SteelBeamCheck(benchmark::State& state) {
  if (SectionCount() == 0) {
    std::string name = TX_SOURCE_DIR "/data/UKSteel.dta";
    ReadSteelFile(name);
  }
  InstallSteelBeamDesign();
  auto b = MakeBeam(StlBeam, static_cast<int>(state.range(0)));
  auto* s = dynamic_cast<TStlBeam*>(b->Stl());
  for (TStlSection* t = FirstSection[soWeight]; t != nullptr; t = t->Next[soWeight])
    if (t->SecCode() == 'B' && t->NomD == "203" && t->NomW == "133" && t->NomWt == "25") s->ThisStl = t;
  s->Data->Grade = S275;
  s->Data->SpanEffLXP = "0";
  s->Data->SSort = soCheck;
  const long long before = gInUse.load();
  gPeak = before;
  for (auto _ : state) {
    s->AutoSelect();
    benchmark::DoNotOptimize(s->FailModes);
  }
  Report(state, before, *b);
  ProjectInfo = TPRJInfo{};
}

void BM_GlulamBeamCheck(benchmark::State& state) {
  if (TimberList == nullptr) CreateTimberList();
  BeamStdDims = DefaultBeamStdDims;
  InstallTimberBeamMaker();
  auto b = MakeBeam(TimBeam, static_cast<int>(state.range(0)));
  auto* t = dynamic_cast<TFlitchBeam*>(b->Tim());
  TTimData& d = *t->Data;
  d.bXP = "90";
  d.dXP = "315";
  d.GradeNo = TimberList->IndexOf("C24");
  d.Members = 1;
  d.IsGlulam = true;
  d.GlulamGrade = ggGL24h;
  d.GlulamLamCt = 7;
  d.GlulamLamThk = 45;
  d.SpanMaxDefXP = "0.003L";
  const long long before = gInUse.load();
  gPeak = before;
  for (auto _ : state) {
    t->SetEdited(true);
    t->AutoSelect();
    benchmark::DoNotOptimize(t->FailModes);
  }
  Report(state, before, *b);
  ProjectInfo = TPRJInfo{};
}

}  // namespace

BENCHMARK(BM_SteelBeamCheck)->Arg(1)->Arg(10)->Arg(100)->Arg(500)->Arg(999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlulamBeamCheck)->Arg(1)->Arg(10)->Arg(100)->Arg(500)->Arg(999)->Unit(benchmark::kMillisecond);
