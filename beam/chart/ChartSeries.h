#pragma once
// One series of a diagram: points along the beam in distance order, one per distance to
// 0.0001 m (a point at a distance already there replaces it), with its drawing type, its
// extreme values, colour and legend caption.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "beam/item/ChartPointList.h"
#include "core/colours/Colours.h"

enum class TSeriesType { stFill, stLine, stRgnH, stRgnV, stRgnF, stRgnB, stRgnCross, stRgnDiagCross };

class TChartList {
 public:
  // The key of a distance: tenths of a millimetre from -500 m, so key order is distance order.
  static std::int64_t KeyOf(double dist);

  // A point at the distance; one already there takes the new distance and value. A value
  // or distance that is not a finite number is not added.
  void AddPoint(float dist, float value);
  // A point-load point, copied from p by its distance.
  void AddPLPoint(const TChartPLPoint& p);
  // MinV and MaxV from 0 and every point's value.
  void FindMinMax();
  void ClearPoints();

  int Count() const { return static_cast<int>(points_.size()); }
  bool Empty() const { return points_.empty(); }
  const std::map<std::int64_t, std::unique_ptr<TChartPoint>>& Points() const { return points_; }

  TSeriesType SeriesType = TSeriesType::stLine;
  float MinV = 0.0f;  // never above 0
  float MaxV = 0.0f;  // never below 0
  TColor LineColor = clBlack;
  std::string Caption;

 private:
  std::map<std::int64_t, std::unique_ptr<TChartPoint>> points_;
};
