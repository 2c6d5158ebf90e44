#pragma once
// The loading diagram of a beam: total load filled, dead load hatched "\", live load
// hatched "/", point loads and the support reactions as labelled arrows.
#include "beam/chart/BaseChart.h"

class TLoadDiag : public TBaseChart {
 public:
  TLoadDiag(int idNo, const TChartRect& r, IChartCanvas* canvas);
  int GetBase() override;
  void DrawAfterAxes() override;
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
  void DrawPointLoads();
  void DrawReactions();
};
