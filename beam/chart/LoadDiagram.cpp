#include "beam/chart/LoadDiagram.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "beam/chart/ChartOptions.h"
#include "core/model/AbstractBeam.h"
#include "core/text/TextHelpers.h"

namespace {

std::string Dec2(double v) { return FloatToStrDec(2, false, v); }

}  // namespace

TLoadDiag::TLoadDiag(int idNo, const TChartRect& r, IChartCanvas* canvas) : TBaseChart(idNo, r, canvas) {
  List[0].Caption = "Total kN";
  List[0].SeriesType = TSeriesType::stFill;
  List[1].Caption = "Dead";
  List[1].SeriesType = TSeriesType::stRgnB;
  List[2].Caption = "Live";
  List[2].SeriesType = TSeriesType::stRgnF;
  Background = CurrentChartOptions.LoadBackColour;
  TopMarg = 3;
  BottomMarg = 4;
  SetWidth(FWidth);
  SetHeight(FHeight);
}

int TLoadDiag::GetBase() {
  if (fBase == 0) fBase = y2 - 4 * TextHtLegend;
  return fBase;
}

std::string TLoadDiag::GetTitle() { return std::string(CantOnly ? "Cantilever" : "Beam") + " loading"; }

void TLoadDiag::SetColors() {
  const TChartOptions& o = CurrentChartOptions;
  List[0].LineColor = o.TotFillColour;
  List[1].LineColor = o.DLHatchColour;
  List[2].LineColor = o.LLHatchColour;
  Background = o.LoadBackColour;
}

bool TLoadDiag::GetPrintWithLoads() {
  TBaseBeam* beam = ChartBeam(FId);
  return beam != nullptr && beam->PrintLoadDiagram;
}

void TLoadDiag::SetPrintWithLoads(bool prt) {
  if (TBaseBeam* beam = ChartBeam(FId)) {
    if (beam->PrintLoadDiagram == prt) return;
    beam->PrintLoadDiagram = prt;
    beam->NoteDiagramPrintChanged();
  }
}

void TLoadDiag::FillSeries() {
  for (TChartList& s : List) s.ClearPoints();
  PLList.ClearPoints();
  TBaseBeam* beam = ChartBeam(FId);
  if (beam == nullptr) return;
  Span = beam->Span();
  CantR1Span = beam->R1CantLen();
  CantR2Span = beam->R2CantLen();
  RightMarg = CantR2Span > 0 ? 4 : 3;
  TSpan = Span + CantR1Span + CantR2Span;
  DeadLive = beam->DeadLive();
  CantOnly = beam->IsR2Cant && !beam->IsBeam;
  const TChartPointList* lists[3] = {beam->DiagTLList, beam->DiagDLList, beam->DiagLLList};
  for (std::size_t i = 0; i < 3; ++i)
    if (lists[i] != nullptr)
      for (const auto& [key, pt] : lists[i]->Points()) List[i].AddPoint(pt->Distance, pt->Value);
  if (beam->DiagPLList != nullptr)
    for (const auto& [key, pt] : beam->DiagPLList->Points())
      if (const auto* pl = dynamic_cast<const TChartPLPoint*>(pt.get())) PLList.AddPLPoint(*pl);
  for (TChartList& s : List) s.FindMinMax();
  SetWidth(FWidth);
  ScaleChartY();
}

void TLoadDiag::DrawAfterAxes() {
  DrawChartGrid();
  UseChartFont(0);
  Cnv->SetBrush(Background);
  Cnv->SetPen(clBlack, 1, TChartPenStyle::Solid);
  DrawPointLoads();
  DrawReactions();
}

bool TLoadDiag::ArrowBelowAxisAt(int x) {
  if (std::abs(x - R1X) <= 1) return true;
  const TBaseBeam* beam = ChartBeam(FId);
  return beam != nullptr && beam->IsBeam && std::abs(x - R2X) <= 1;
}

void TLoadDiag::DrawPointLoads() {
  const int h = TextHtLegend;
  for (const auto& [key, pt] : PLList.Points()) {
    const auto* pl = dynamic_cast<const TChartPLPoint*>(pt.get());
    if (pl == nullptr) continue;
    const TChartPixel p{X(pl->Distance), Y(pl->DLTot)};
    const bool upward = pl->PLTot <= 0 && pl->PLDead + pl->PLLive <= 0;
    TChartPixel q = upward ? DrawArrowUp(p) : DrawArrowDown(p);
    const TChartPixel q0 = q;
    // the load's labels, one above (or below) the other from the arrow's tail
    std::vector<std::pair<TChartPixel, std::string>> labels;
    if (pl->PLTot != 0) {
      labels.push_back({q, Dec2(pl->PLTot)});
      q.y += pl->PLTot > 0 ? -h : h;
    }
    if (pl->PLLive != 0) {
      labels.push_back({q, Dec2(pl->PLLive) + " (L)"});
      q.y += pl->PLLive > 0 ? -h : h;
    }
    if (pl->PLDead != 0) labels.push_back({q, Dec2(pl->PLDead) + " (D)"});
    // the block moves, whole, to the nearest place where it covers no other label, no
    // figure of the axes and not the legend
    DrawLabelBlock(labels, 0, !upward, q0);
  }
}

void TLoadDiag::DrawReactions() {
  // The beam is asked afresh: the window outlives no beam, but its pointer is never kept.
  TBaseBeam* beam = ChartBeam(FId);
  if (beam == nullptr) return;
  CantOnly = beam->IsR2Cant && !beam->IsBeam;
  DeadLive = beam->DeadLive();
  const int h = TextHtLegend;
  const TWhichLoads dead{duDead}, live{duLive}, all{duNA, duDead, duLive};
  auto react = [&](int n, const TWhichLoads& set) { return beam->React(n, set, eqNoFactor); };
  // Each reaction's figures stand beside its arrow's shaft, clear of the barbs: R1's to the
  // right of it, R2's to the left (its distance figure stands to the right); moved whole
  // when they would cover another figure.
  const int clear = ArrOffset / 3 + std::max(TXW / 2, 2);
  for (int support = 1; support <= 2; ++support) {
    if (support == 2 && !beam->IsBeam) break;
    const int x = support == 1 ? R1X : R2X;
    const TChartPixel tail = DrawArrowUp({x, OrigY});
    const bool right = support == 1;
    const TChartPixel at{right ? x + clear : x - clear, tail.y};
    const int align = right ? 3 : 5;
    std::vector<std::pair<TChartPixel, std::string>> labels;
    if (DeadLive) {
      labels.push_back({at, Dec2(react(support, dead)) + " (D)"});
      labels.push_back({{at.x, at.y + h}, Dec2(react(support, live)) + " (L)"});
    } else {
      labels.push_back({at, Dec2(react(support, all))});
    }
    DrawLabelBlock(labels, align, false, tail);
  }
}

void TLoadDiag::DrawAfterLegend() {
  UseChartFont(1);
  ChartTextOut({(x1 + x2) / 2, y2 - TextHtLegend / 2}, 0, GetTitle());
  UseChartFont(0);
}
