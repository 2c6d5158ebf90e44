// A steel column with many live loads at its faces: one check of a section and the selection
// over every family, at 1, 5, 10, 15, 20 and 25 face live loads (goal: 20 within 10x one). The
// loads go round the four faces, 5 kN dead and 10 kN live each at 100 mm, so that every face
// carries some and the opposite faces relieve each other; a user moment about the major axis
// makes Table 3 or Table 4 follow the arrangement.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/model/DesignData.h"
#include "core/text/NumberFormat.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelFileReader.h"
#include "steel/column/Stanchion.h"

namespace {

std::unique_ptr<TStanchion> MakeColumn(int faceLoads, const char* dead) {
  if (SectionCount() == 0) {
    std::string name = TX_SOURCE_DIR "/data/UKSteel.dta";
    ReadSteelFile(name);
  }
  SetUserNumberFormat('.', ',');
  ProjectInfo.LoadEntry = leDeadLive;
  if (DefaultStanchData == nullptr) CreateDefaultStanchData();
  auto c = std::make_unique<TStanchion>(Stanch, 1, 110, woStanch);
  c->IsNew = false;
  c->Data->Sect = SectionByName("203x203x46 UC");
  c->Data->Grade = S355;
  c->Data->LengthBelow = 4;
  c->Data->Base = true;
  c->Data->UserAddMxxXP = "3";
  TStnLoad* axial = c->NewLoad();
  axial->fData.ActsAt = 'A';
  axial->fData.DeadXP = dead;
  axial->fData.LiveXP = "50";
  for (int i = 0; i < faceLoads; ++i) {
    TStnLoad* l = c->NewLoad();
    l->fData.ActsAt = "1234"[i % 4];
    l->fData.LdName = "Beam " + std::to_string(i + 1);
    l->fData.DeadXP = "5";
    l->fData.LiveXP = std::to_string(10 + i);
    l->fData.OffsetXP = "100";
  }
  return c;
}

void BM_ColumnCheck(benchmark::State& state) {
  auto c = MakeColumn(static_cast<int>(state.range(0)), "200");
  c->Data->SSort = soCheck;
  for (auto _ : state) benchmark::DoNotOptimize(c->Calc(false));
}

// Nothing passes (a load no section carries), so every section of every family is checked.
void BM_ColumnSelectEveryFamily(benchmark::State& state) {
  auto c = MakeColumn(static_cast<int>(state.range(0)), "100000");
  c->Data->SSort = soWeight;
  c->Data->UseWhat = "BCJPTSR";
  for (auto _ : state) {
    c->AutoSelect();
    benchmark::DoNotOptimize(c->SumStress);
  }
}

BENCHMARK(BM_ColumnCheck)->Arg(1)->Arg(5)->Arg(10)->Arg(15)->Arg(20)->Arg(25)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColumnSelectEveryFamily)->Arg(1)->Arg(5)->Arg(10)->Arg(15)->Arg(20)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace
