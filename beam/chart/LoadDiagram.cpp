#include "beam/chart/LoadDiagram.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "beam/chart/ChartOptions.h"
#include "core/model/AbstractBeam.h"
#include "core/text/TextHelpers.h"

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
  // the figures take the places the largest of them asks (a beam of a few grams shows them)
  double magnitude = 0;
  for (const TChartList& s : List)
    magnitude = std::max({magnitude, std::abs(double{s.MinV}), std::abs(double{s.MaxV})});
  for (const auto& [key, pt] : PLList.Points())
    if (const auto* pl = dynamic_cast<const TChartPLPoint*>(pt.get()))
      for (float v : {pl->PLTot, pl->PLDead, pl->PLLive}) magnitude = std::max(magnitude, std::abs(double{v}));
  const TWhichLoads all{duNA, duDead, duLive};
  try {
    for (int support = 1; support <= (beam->IsBeam ? 2 : 1); ++support)
      magnitude = std::max(magnitude, std::abs(double{beam->React(support, all, eqNoFactor)}));
  } catch (const std::exception&) {
    // a beam that cannot be worked out shows its loads' figures as they are
  }
  FigurePlaces = FigureDecimals(magnitude);
  SetWidth(FWidth);
  ScaleChartY();
}

void TLoadDiag::DrawAfterAxes() {
  DrawChartGrid();
  UseChartFont(0);
  Cnv->SetBrush(Background);
  Cnv->SetPen(clBlack, 1, TChartPenStyle::Solid);
  // every arrow first, so that no label is put where a later arrow runs
  arrows_.clear();
  for (const auto& [key, pt] : PLList.Points()) {
    const auto* pl = dynamic_cast<const TChartPLPoint*>(pt.get());
    if (pl == nullptr) continue;
    const TChartPixel p{X(pl->Distance), Y(pl->DLTot)};
    const bool upward = pl->PLTot <= 0 && pl->PLDead + pl->PLLive <= 0;
    const int owner = static_cast<int>(arrows_.size()) + 1;
    arrows_.push_back(upward ? DrawArrowUp(p, owner) : DrawArrowDown(p, owner));
  }
  TBaseBeam* beam = ChartBeam(FId);
  reactionTails_.clear();
  if (beam != nullptr)
    for (int support = 1; support <= 2; ++support) {
      if (support == 2 && !beam->IsBeam) break;
      reactionTails_.push_back(DrawArrowUp({support == 1 ? R1X : R2X, OrigY}));
    }
}

void TLoadDiag::DrawLabels() {
  UseChartFont(0);
  DrawReactions();
  // Point loads too close together for all their labels to stand clear of each other, of the
  // leaders and of the loads: the labels that find no room are left off, and a note at the top says
  // how many (their figures are in the load table). Its room is kept first, when a trial placing
  // shows it is needed.
  const TChartMarks before = BeginTrial();
  const int trialLeftOff = DrawPointLoads();
  EndTrial(before);
  std::optional<TTextBox> note;
  const auto noteText = [](int n) {
    return "Labels of " + std::to_string(n) + " point load" + (n == 1 ? "" : "s") + " left off (see the load table)";
  };
  if (trialLeftOff > 0)
    note = ReserveBox(TextBoxAt({x1 + TXW, y1 + TextHtLegend / 3}, 3, noteText(static_cast<int>(PLList.Count()))),
                      {x1 + TXW, y1});
  const int leftOff = DrawPointLoads();
  if (leftOff > 0 && note) {
    const std::string text = noteText(leftOff);
    ChartTextOut({note->left, note->top}, 3, text);
  }
}

bool TLoadDiag::ArrowBelowAxisAt(int x) {
  if (std::abs(x - R1X) <= 1) return true;
  const TBaseBeam* beam = ChartBeam(FId);
  return beam != nullptr && beam->IsBeam && std::abs(x - R2X) <= 1;
}

int TLoadDiag::DrawPointLoads() {
  const int h = TextHtLegend;
  // first every load whose labels stand straight over (or under) its arrow, then the others
  // wherever is free nearest their arrows
  std::vector<bool> placed(arrows_.size(), false);
  for (const bool straight : {true, false}) {
    std::size_t n = 0;
    for (const auto& [key, pt] : PLList.Points()) {
      const auto* pl = dynamic_cast<const TChartPLPoint*>(pt.get());
      if (pl == nullptr || n >= arrows_.size()) continue;
      if (placed[n]) {
        ++n;
        continue;
      }
      const bool upward = pl->PLTot <= 0 && pl->PLDead + pl->PLLive <= 0;
      TChartPixel q = arrows_[n++];
      const TChartPixel q0 = q;
    // the load's labels, one above (or below) the other from the arrow's tail
      std::vector<std::pair<TChartPixel, std::string>> labels;
      for (const TLabelText& t : PointLoadTexts(*pl)) {
        labels.push_back({q, t.text});
        q.y += t.value > 0 ? -h : h;
      }
      // the block moves, whole, to the nearest place where it covers no other label, no figure,
      // curve, region or arrow, and not the legend
      placed[n - 1] = DrawLabelBlock(labels, 0, !upward, q0, static_cast<int>(n), straight);
    }
  }
  return static_cast<int>(std::count(placed.begin(), placed.end(), false));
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
    if (static_cast<std::size_t>(support) > reactionTails_.size()) break;
    const TChartPixel tail = reactionTails_[static_cast<std::size_t>(support - 1)];
    const int x = tail.x;
    const bool right = support == 1;
    const TChartPixel at{right ? x + clear : x - clear, tail.y};
    const int align = right ? 3 : 5;
    std::vector<std::pair<TChartPixel, std::string>> labels;
    if (DeadLive) {
      labels.push_back({at, Figure(react(support, dead)) + " (D)"});
      labels.push_back({{at.x, at.y + h}, Figure(react(support, live)) + " (L)"});
    } else {
      labels.push_back({at, Figure(react(support, all))});
    }
    DrawLabelBlock(labels, align, false, tail);
  }
}

void TLoadDiag::DrawAfterLegend() {
  UseChartFont(1);
  ChartTextOut({(x1 + x2) / 2, y2 - TextHtLegend / 2}, 0, GetTitle());
  UseChartFont(0);
}
