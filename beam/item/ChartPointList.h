#pragma once
// The point lists of a beam's loading diagram: one point per text key, kept in key order.
// The key of a position x is StrFixed(x + 500, 8, 4), so that text order is position
// order; a key already in a list is not added again.
#include <map>
#include <memory>
#include <string>

// A point of a distributed-load line: its position (m) and the summed intensity (kN/m).
class TChartPoint {
 public:
  TChartPoint(float distance, float value) : Distance(distance), Value(value) {}
  virtual ~TChartPoint() = default;
  float Distance = 0.0f;
  float Value = 0.0f;
};

// A point-load position: the point loads there (kN) by duration, and the largest summed
// distributed intensity just either side of it (kN/m).
class TChartPLPoint : public TChartPoint {
 public:
  using TChartPoint::TChartPoint;
  float PLDead = 0.0f;
  float PLLive = 0.0f;
  float PLTot = 0.0f;
  float DLTot = 0.0f;
};

class TChartPointList {
 public:
  // The key of a position.
  static std::string KeyOf(float x);

  // Adds the point under the key of its distance; false (and the point dropped) when the
  // key is already there.
  bool Add(std::unique_ptr<TChartPoint> point);
  void Clear() { points_.clear(); }
  int Count() const { return static_cast<int>(points_.size()); }
  bool Empty() const { return points_.empty(); }

  // The points in key order.
  const std::map<std::string, std::unique_ptr<TChartPoint>>& Points() const { return points_; }

 private:
  std::map<std::string, std::unique_ptr<TChartPoint>> points_;
};
