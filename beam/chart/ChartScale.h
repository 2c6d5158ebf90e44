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
  // The scale counts in units of 10^Exponent: 0 for values of 1 and more, less for a beam whose
  // values all stay below 1 (0.001 kNm counts in tenths of a thousandth).
  int Exponent = 0;
  bool operator==(const TValueScale&) const = default;
};

// The scale of values from minV (not above 0) to maxV (not below 0): the ends rounded out to whole
// numbers, the first nice step that gives fewer than 10 steps over the range, and the ends widened
// to whole steps. Values beyond +-1e15 count as +-1e15; values that are not numbers count as 0.
// Values that all stay below 1 are counted in units of a power of ten below 1, so that the largest
// is 10 to 99 units (never finer than 10^-12).
TValueScale ChooseValueScale(double minV, double maxV);

// The size of one unit of the scale (10^Exponent).
double ScaleUnit(const TValueScale& scale);

// The places after the decimal point that a tick label of the scale needs: none for whole units,
// else as many as the step's finest digit asks.
int TickDecimals(const TValueScale& scale);

// The places after the decimal point that a diagram's figures (loads, reactions) take when the
// largest of them is `magnitude`: 2, or enough to show three figures of a smaller one (0.001 takes
// 5: "0.00100"); at most 9.
int FigureDecimals(double magnitude);

// The tick values of a scale: 0, then YStep, 2 YStep, ... up to MaxY, then -YStep,
// -2 YStep, ... down to MinY.
std::vector<std::int64_t> ValueTicks(const TValueScale& scale);

// The distance between distance ticks (m) for a beam of total length tspan (m): 1 when
// the length rounded up is below 11, 2 up to 20, else 5.
int DistanceStep(double tspan);

// Round half to even, kept within +-1e8 (beyond any canvas).
int RoundPixel(double v);
