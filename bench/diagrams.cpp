// Drawing both diagrams (loading, and bending moment with shear force) of a beam with 50
// loads into a window-sized picture, as a diagram window repaints; and the same with the
// charts filled from the beam and scaled again, as after a change of the loads.
// The goal is well under one 16 ms frame for both diagrams.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "beam/chart/BaseChart.h"
#include "beam/chart/ChartOptions.h"
#include "beam/gui/DiagramWindows.h"
#include "beam/gui/QtChartCanvas.h"
#include "beam/item/Beam.h"
#include "core/model/DesignData.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_diagrams";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return std::make_unique<QApplication>(argc, argv);
  }();
  return *app;
}

// Span 8 m with a 1.5 m right cantilever, dead + live: 20 partial loads, 10 varying loads,
// 18 point loads and 2 uniform loads, 50 in all.
std::unique_ptr<TBeam> FiftyLoadBeam() {
  ProjectInfo.LoadEntry = leDeadLive;
  auto beam = std::make_unique<TBeam>(LoadsOnly, 1, 110, woLoads);
  beam->IsNew = false;
  beam->SetDeadLive(true);
  beam->SetSpan(8);
  int n = 0;
  auto add = [&](char type, char dur, const std::string& w1, const std::string& x1, const std::string& w2,
                 const std::string& x2) {
    BmDataRec d;
    d.TypChar = type;
    d.DurChar = dur;
    d.Ld1XP = w1;
    d.FromXP = x1;
    d.Ld2XP = w2;
    d.ThruXP = x2;
    beam->GetLoad(n++)->SetData(d);
  };
  add('U', 'D', "2", "", "", "");
  add('U', 'L', "3", "", "", "");
  for (int i = 0; i < 20; ++i)
    add('R', i % 2 ? 'L' : 'D', std::to_string(1 + i % 4), std::to_string(0.4 * i), "", std::to_string(0.4 * i + 0.3));
  for (int i = 0; i < 10; ++i)
    add('V', i % 2 ? 'L' : 'D', std::to_string(-2 + i), std::to_string(0.8 * i), std::to_string(3 - i % 3),
        std::to_string(0.8 * i + 0.6));
  for (int i = 0; i < 18; ++i) add('P', i % 2 ? 'L' : 'D', std::to_string(5 + i), std::to_string(0.5 * i), "", "");
  beam->RedoAll();
  return beam;
}

struct Setup {
  std::unique_ptr<TBeam> beam = FiftyLoadBeam();
  Setup() {
    TBeam* b = beam.get();
    SetChartBeamLookup([b](int id) -> TBaseBeam* { return id == 1 ? b : nullptr; });
    CurrentChartOptions = ScreenChartOptions;
  }
};

void BM_DrawBothDiagrams(benchmark::State& state) {
  App();
  Setup setup;
  QImage image(800, 500, QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  QPainter painter(&image);
  QtChartCanvas canvas(&painter, &image);
  auto load = MakeDiagramChart(TDiagramKind::Loading, 1, 800, 500, &canvas);
  auto bmsf = MakeDiagramChart(TDiagramKind::BMSF, 1, 800, 500, &canvas);
  load->ScaleChartY();
  bmsf->ScaleChartY();
  for (auto _ : state) {
    load->Draw();
    bmsf->Draw();
  }
  state.counters["total points"] = load->List[0].Count() + bmsf->List[0].Count() + bmsf->List[1].Count();
}
BENCHMARK(BM_DrawBothDiagrams)->Unit(benchmark::kMillisecond);

void BM_FillScaleAndDrawBothDiagrams(benchmark::State& state) {
  App();
  Setup setup;
  QImage image(800, 500, QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  QPainter painter(&image);
  QtChartCanvas canvas(&painter, &image);
  auto load = MakeDiagramChart(TDiagramKind::Loading, 1, 800, 500, &canvas);
  auto bmsf = MakeDiagramChart(TDiagramKind::BMSF, 1, 800, 500, &canvas);
  for (auto _ : state) {
    load->FillSeries();
    bmsf->FillSeries();
    load->Draw();
    bmsf->Draw();
  }
}
BENCHMARK(BM_FillScaleAndDrawBothDiagrams)->Unit(benchmark::kMillisecond);

}  // namespace
