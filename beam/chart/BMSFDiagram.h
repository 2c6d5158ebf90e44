#pragma once
// The bending-moment and shear-force diagram of a beam: the shear (series 1) and the
// moment (series 2) sampled along the beam, both as lines.
#include "beam/chart/BaseChart.h"

class TBMSFDiag : public TBaseChart {
 public:
  TBMSFDiag(int idNo, const TChartRect& r, IChartCanvas* canvas);
  int GetBase() override;
  void DrawAfterLegend() override;
  std::string GetTitle() override;
  void SetColors() override;
  bool GetPrintWithLoads() override;
  void SetPrintWithLoads(bool prt) override;
  // Samples the shear and the moment of the beam (item numbers above 0 only).
  void FillSeries() override;
};
