/*
 * Draws a beam's unfactored shear and moment diagram. FillSeries looks up the beam by item number
 * and samples SFat and BMat along the span, the cantilevers and each side of every point load. It
 * then redoes the horizontal layout and the vertical scale. GetBase leaves two title heights under
 * the plot, and DrawAfterLegend writes the title there.
 */
#include "beam/chart/BMSFDiagram.h"

#include <exception>

#include "beam/chart/ChartOptions.h"
#include "core/UserMessages.h"
#include "core/model/AbstractBeam.h"

TBMSFDiag::TBMSFDiag(int idNo, const TChartRect& r, IChartCanvas* canvas) : TBaseChart(idNo, r, canvas) {
  List[0].Caption = "S.F. kN";
  List[0].SeriesType = TSeriesType::stLine;
  List[1].Caption = "B.M. kNm";
  List[1].SeriesType = TSeriesType::stLine;
  Background = CurrentChartOptions.BMSFBackColour;
  TopMarg = 1;
  BottomMarg = 3;
  // These calls are repeated because the base constructor laid out the chart with TopMarg 2.
  SetWidth(FWidth);
  SetHeight(FHeight);
}

int TBMSFDiag::GetBase() {
  // An fBase of 0 means it has not been worked out yet. SetHeight resets it, so each height change
  // recomputes it.
  if (fBase == 0) fBase = y2 - 2 * TextHtTitle;
  return fBase;
}

std::string TBMSFDiag::GetTitle() { return "Bending moment and shear force (unfactored)"; }

void TBMSFDiag::SetColors() {
  const TChartOptions& o = CurrentChartOptions;
  List[0].LineColor = o.SFLineColour;
  List[1].LineColor = o.BMLineColour;
  Background = o.BMSFBackColour;
}

bool TBMSFDiag::GetPrintWithLoads() {
  TBaseBeam* beam = ChartBeam(FId);
  return beam != nullptr && beam->PrintBMSFDiagram;
}

void TBMSFDiag::SetPrintWithLoads(bool prt) {
  if (TBaseBeam* beam = ChartBeam(FId)) {
    // The method returns early when nothing changed, so NoteDiagramPrintChanged runs only when the
    // flag actually flips.
    if (beam->PrintBMSFDiagram == prt) return;
    beam->PrintBMSFDiagram = prt;
    beam->NoteDiagramPrintChanged();
  }
}

namespace {

// The positions sampled along the span (every fiftieth) and the cantilevers (every
// twenty-fifth), with one just inside each support at offset `near`.
template <typename Add>
void SampleAlong(float span, float cantR1, float cantR2, float near, Add add) {
  if (span > 0) {
    // For example, a 6 m span is sampled at 0, 0.12, … 6, and then also at 6 − near.
    for (int i = 0; i <= 50; ++i) add(static_cast<float>(i * static_cast<double>(span) / 50));
    add(span - near);
  }
  if (cantR1 > 0) {
    for (int i = 0; i <= 25; ++i) add(static_cast<float>(-i * static_cast<double>(cantR1) / 25));
    add(-near);
  }
  if (cantR2 > 0) {
    for (int i = 0; i <= 25; ++i) add(static_cast<float>(span + i * static_cast<double>(cantR2) / 25));
    add(span + near);
  }
}

}  // namespace

void TBMSFDiag::FillSeries() {
  // An item number of 0 or less leaves the old points. A missing beam clears the points and zeroes
  // the spans.
  if (FId <= 0) return;
  TBaseBeam* beam = ChartBeam(FId);
  for (TChartList& s : List) s.ClearPoints();
  PLList.ClearPoints();
  if (beam == nullptr) {
    Span = CantR1Span = CantR2Span = TSpan = 0;
    SetWidth(FWidth);
    ScaleChartY();
    return;
  }
  Span = beam->Span();
  CantR1Span = beam->R1CantLen();
  CantR2Span = beam->R2CantLen();
  TSpan = Span + CantR1Span + CantR2Span;
  const TWhichLoads all{duNA, duDead, duLive};
  const int plCount = beam->PLCount();
  try {
    TChartList& sf = List[0];
    auto add = [&](float x) { sf.AddPoint(x, beam->SFat(x, all, loAll, eqFactored)); };
    SampleAlong(Span, CantR1Span, CantR2Span, 0.0001f, add);
    // This point just past the right-hand end brings the shear line back to zero.
    sf.AddPoint(Span + CantR2Span + 0.0002f, 0.0f);
    for (int k = 1; k <= plCount; ++k) {
      const float x = beam->PLPos(k);
      // The points on either side of each load catch the step in the shear there. The moment
      // series uses a point just before the load and one at it.
      add(x - 0.0001f);
      add(x + 0.0001f);
    }
    sf.FindMinMax();
  } catch (const std::exception& e) {
    WarningBox("BM+SF diagram error", std::string("FillSeries 1 error: ") + e.what());
  }
  try {
    TChartList& bm = List[1];
    // ChartInvertBM flips the moment only and leaves the shear as it is.
    const float sign = ChartInvertBM ? -1.0f : 1.0f;
    auto add = [&](float x) { bm.AddPoint(x, sign * beam->BMat(x, all, loAll, eqFactored)); };
    SampleAlong(Span, CantR1Span, CantR2Span, 0.001f, add);
    for (int k = 1; k <= plCount; ++k) {
      const float x = beam->PLPos(k);
      add(x - 0.001f);
      add(x);
    }
    bm.FindMinMax();
  } catch (const std::exception& e) {
    WarningBox("BM+SF diagram error", std::string("FillSeries 2 error: ") + e.what());
  }
  // The spans may have changed, so the width layout is redone before ScaleChartY sets the vertical
  // scale from the series' extremes.
  SetWidth(FWidth);
  ScaleChartY();
}

void TBMSFDiag::DrawAfterLegend() {
  try {
    UseChartFont(1);
    ChartTextOut({(x1 + x2) / 2, y2 - TextHtLegend / 2}, 0, GetTitle());
  } catch (const std::exception& e) {
    WarningBox("BM+SF diagram draw error", std::string("DrawAfterLegend error: ") + e.what());
  }
}
