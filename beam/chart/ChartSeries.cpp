/*
 * Stores a series' points keyed by rounded distance, so each distance keeps one point. Point-load
 * points replace plain ones. FindMinMax must run after filling for MinV and MaxV to be current.
 */
#include "beam/chart/ChartSeries.h"

#include <algorithm>
#include <cmath>

// Distance 1.25 gives (501.25 × 10000) = 5012500; distances within 0.00005 m of each other share a
// key.
std::int64_t TChartList::KeyOf(double dist) { return std::llround((dist + 500.0) * 10000.0); }

void TChartList::AddPoint(float dist, float value) {
  if (!std::isfinite(dist) || !std::isfinite(value)) return;
  // operator[] first inserts an empty slot, which is then filled.
  auto& slot = points_[KeyOf(dist)];
  if (slot) {
    slot->Distance = dist;
    slot->Value = value;
  } else {
    slot = std::make_unique<TChartPoint>(dist, value);
  }
}

void TChartList::AddPLPoint(const TChartPLPoint& p) {
  if (!std::isfinite(p.Distance) || !std::isfinite(p.Value)) return;
  auto& slot = points_[KeyOf(p.Distance)];
  // A plain point at this key is replaced by a point-load point; an existing one is overwritten in
  // place.
  auto* pl = dynamic_cast<TChartPLPoint*>(slot.get());
  if (pl == nullptr) {
    auto fresh = std::make_unique<TChartPLPoint>(p.Distance, p.Value);
    pl = fresh.get();
    slot = std::move(fresh);
  }
  pl->Distance = p.Distance;
  pl->Value = p.Value;
  pl->PLDead = p.PLDead;
  pl->PLLive = p.PLLive;
  pl->PLTot = p.PLTot;
  pl->DLTot = p.DLTot;
}

void TChartList::FindMinMax() {
  // Starting from 0 keeps MinV ≤ 0 ≤ MaxV; an empty list leaves both at 0.
  MinV = 0.0f;
  MaxV = 0.0f;
  for (const auto& [key, pt] : points_) {
    MinV = std::min(MinV, pt->Value);
    MaxV = std::max(MaxV, pt->Value);
  }
}

void TChartList::ClearPoints() {
  points_.clear();
  MinV = MaxV = 0.0f;
}
