/*
 * Rounds worked-out plate sizes up to whole, stepped or standard millimetres, and gives the design
 * strength of steel by thickness band. CeilSize keeps every size within ±LongestSize, so the
 * result always fits an int, and StdPlateThickness uses it above the standard list.
 */
#include "beam/bearings/PlateSizes.h"

#include <algorithm>
#include <cmath>

int CeilSize(double x) {
  // A NaN fails both comparisons and x < 0, so it becomes LongestSize.
  if (!(x > -LongestSize)) return x < 0 ? -LongestSize : LongestSize;
  if (x > LongestSize) return LongestSize;
  return static_cast<int>(std::ceil(x));
}

int RoundUpPlateSize(int Size) {
  if (Size % 25 == 0 || Size >= LongestSize) return Size;
  // For example, 212 becomes 225, while 240 becomes 250.
  if (Size < 230) return (Size / 25) * 25 + 25;
  // Rounding never takes a size past the longest one.
  return std::min(LongestSize, (Size / 50) * 50 + 50);
}

int StdPlateThickness(float T) {
  static constexpr int kThicknesses[] = {5, 6, 8, 10, 15, 20, 25, 30, 40, 50};
  for (int t : kThicknesses) {
    if (static_cast<float>(t) >= T) return t;
  }
  return CeilSize(T);
}

std::string TooThickNote() { return " (needs a plate over " + std::to_string(ThickestPlate) + " mm thick)"; }

double DesignStrengthPy(TStlGrade Gr, double T) {
  struct Band {
    double upTo;
    double s275;
    double s355;
  };
  static constexpr Band kBands[] = {
      {16.0, 275.0, 355.0}, {40.0, 265.0, 345.0},  {63.0, 255.0, 335.0},
      {80.0, 245.0, 325.0}, {100.0, 235.0, 315.0},
  };
  for (const Band& b : kBands) {
    // Band bounds are inclusive: T = 40 gives 265 (S275).
    if (T <= b.upTo) return Gr == S355 ? b.s355 : b.s275;
  }
  return Gr == S355 ? 295.0 : 225.0;
}
