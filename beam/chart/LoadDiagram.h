#pragma once
// The loading diagram of a beam: total load filled, dead load hatched "\", live load
// hatched "/", point loads and the support reactions as labelled arrows.
#include <vector>

#include "beam/chart/BaseChart.h"

class TLoadDiag : public TBaseChart {
 public:
  TLoadDiag(int idNo, const TChartRect& r, IChartCanvas* canvas);
  int GetBase() override;
  // The grid again (over the fills) and every arrow: the point loads' and the reactions'.
  void DrawAfterAxes() override;
  // The reactions' figures, then the point loads' labels.
  void DrawLabels() override;
  // The reaction arrows hang below the axis at R1 and, with a span, at R2.
  bool ArrowBelowAxisAt(int x) override;
  void DrawAfterLegend() override;
  std::string GetTitle() override;
  void SetColors() override;
  bool GetPrintWithLoads() override;
  void SetPrintWithLoads(bool prt) override;
  // From the beam's loading-diagram point lists; nothing without a beam.
  void FillSeries() override;

 private:
  // The point loads' labels; the number of loads whose labels found no room.
  int DrawPointLoads();
  void DrawReactions();
  std::vector<TChartPixel> arrows_;         // the point loads' arrow tails, in load order
  std::vector<TChartPixel> reactionTails_;  // the reaction arrows' tails, R1 first
};
