/*
 * Keeps chart points keyed by the text of their position, refusing null points and repeated keys.
 */
#include "beam/item/ChartPointList.h"

#include "core/text/TextHelpers.h"

std::string TChartPointList::KeyOf(float x) { return StrFixed(static_cast<double>(x) + 500.0, 8, 4); }

bool TChartPointList::Add(std::unique_ptr<TChartPoint> point) {
  if (!point) return false;
  const std::string key = KeyOf(point->Distance);
  return points_.emplace(key, std::move(point)).second;
}
