/*
 * Turns a diagram's value range into a tick scale and formats its figures. ChooseValueScale tames
 * the inputs, rescales small ranges by a power of ten, and steps through NextNiceStep until fewer
 * than 10 steps cover the range. TickDecimals and ValueTicks then read the resulting scale.
 */
#include "beam/chart/ChartScale.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLargest = 1e15;

double Tame(double v) {
  // NaN becomes 0 and an infinity becomes plus or minus 1e15, so the integer conversions below
  // stay in range.
  if (!std::isfinite(v)) return std::isnan(v) ? 0.0 : (v > 0 ? kLargest : -kLargest);
  return std::clamp(v, -kLargest, kLargest);
}

// Rounds up only when a is positive; callers pass non-negative a and positive b.
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return a / b + (a % b != 0 && a > 0 ? 1 : 0); }

}  // namespace

std::int64_t NextNiceStep(std::int64_t s) {
  if (s <= 0) return 1;
  std::int64_t order = 1;
  while (s / order >= 10) order *= 10;
  const std::int64_t d = s / order;
  if (d == 1) return 2 * order;
  if (d <= 4) return 5 * order;
  return 10 * order;
}

TValueScale ChooseValueScale(double minV, double maxV) {
  TValueScale s;
  minV = Tame(minV);
  maxV = Tame(maxV);
  const double magnitude = std::max(std::abs(minV), std::abs(maxV));
  // For a magnitude of 0.0034, floor(log10) is -3, so Exponent is -4 and the largest value becomes
  // 34 units. A magnitude of 0 skips this step.
  if (magnitude > 0 && magnitude < 1) {
    s.Exponent = std::max(static_cast<int>(std::floor(std::log10(magnitude))) - 1, -12);
    const double unit = ScaleUnit(s);
    minV /= unit;
    maxV /= unit;
  }
  s.MaxY = static_cast<std::int64_t>(std::ceil(std::max(0.0, maxV)));
  const double lo = std::min(0.0, minV);
  s.MinY = lo < 0 ? static_cast<std::int64_t>(std::floor(lo)) : 0;
  s.YStep = 0;
  // For -3.2 to 17.5: MinY -4 and MaxY 18 span 22. Step 1 gives 22 and step 2 gives 11, both 10 or
  // more, so step 5 gives 4 and stops. The ends then widen to -5 and 20.
  do {
    s.YStep = NextNiceStep(s.YStep);
  } while ((std::llabs(s.MinY) + std::llabs(s.MaxY)) / s.YStep >= 10);
  if (s.MinY % s.YStep != 0) s.MinY = -CeilDiv(std::llabs(s.MinY), s.YStep) * s.YStep;
  if (s.MaxY % s.YStep != 0) s.MaxY = CeilDiv(s.MaxY, s.YStep) * s.YStep;
  return s;
}

double ScaleUnit(const TValueScale& scale) { return std::pow(10.0, scale.Exponent); }

int TickDecimals(const TValueScale& scale) {
  int places = -std::min(scale.Exponent, 0);
  // With Exponent -4 and step 50, places goes from 4 to 3; step 5 then stops the loop.
  for (std::int64_t step = scale.YStep; places > 0 && step > 0 && step % 10 == 0; step /= 10) --places;
  return places;
}

int FigureDecimals(double magnitude) {
  if (!std::isfinite(magnitude) || magnitude <= 0 || magnitude >= 1) return 2;
  return std::clamp(2 - static_cast<int>(std::floor(std::log10(magnitude))), 2, 9);
}

std::vector<std::int64_t> ValueTicks(const TValueScale& scale) {
  std::vector<std::int64_t> ticks{0};
  if (scale.YStep <= 0) return ticks;
  // Zero comes first, then the positive ticks rising, then the negative ticks falling; a
  // non-positive step yields only 0.
  for (std::int64_t v = scale.YStep; v <= scale.MaxY; v += scale.YStep) ticks.push_back(v);
  for (std::int64_t v = -scale.YStep; v >= scale.MinY; v -= scale.YStep) ticks.push_back(v);
  return ticks;
}

int DistanceStep(double tspan) {
  // NaN or infinity counts as length 0, which gives step 1.
  const double up = std::ceil(std::isfinite(tspan) ? tspan : 0.0);
  if (up < 11) return 1;
  if (up <= 20) return 2;
  return 5;
}

int RoundPixel(double v) {
  // NaN maps to 0; std::nearbyint rounds half to even under the default rounding mode.
  if (!std::isfinite(v)) return v > 0 ? 100000000 : (v < 0 ? -100000000 : 0);
  return static_cast<int>(std::nearbyint(std::clamp(v, -1e8, 1e8)));
}
