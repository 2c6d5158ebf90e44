#pragma once
// The arithmetic of a diagram's scales: the "nice" value steps 1, 2, 5, 10, 20, 50, ...,
// the value range widened to whole steps, the ticks along it, and the distance step.
#include <cstdint>
#include <vector>

// The next step after s: 1 -> 2, 2..4 -> 5, 5..9 -> 10 by the leading digit of s at its
// order of ten; 0 (or less) -> 1.
std::int64_t NextNiceStep(std::int64_t s);

struct TValueScale {
  std::int64_t MinY = 0;   // bottom of the scale, a whole number of steps, never above 0
  std::int64_t MaxY = 0;   // top of the scale, a whole number of steps, never below 0
  std::int64_t YStep = 1;  // value between ticks
  bool operator==(const TValueScale&) const = default;
};

// The scale of values from minV (not above 0) to maxV (not below 0): the ends rounded out
// to whole numbers, the first nice step that gives fewer than 10 steps over the range, and
// the ends widened to whole steps. Values beyond +-1e15 count as +-1e15; values that are
// not numbers count as 0.
TValueScale ChooseValueScale(double minV, double maxV);

// The tick values of a scale: 0, then YStep, 2 YStep, ... up to MaxY, then -YStep,
// -2 YStep, ... down to MinY.
std::vector<std::int64_t> ValueTicks(const TValueScale& scale);

// The distance between distance ticks (m) for a beam of total length tspan (m): 1 when
// the length rounded up is below 11, 2 up to 20, else 5.
int DistanceStep(double tspan);

// Round half to even, kept within +-1e8 (beyond any canvas).
int RoundPixel(double v);
