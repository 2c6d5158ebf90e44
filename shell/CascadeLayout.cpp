#include "shell/CascadeLayout.h"

#include <algorithm>

std::vector<TRect> CascadeRects(int n, int W, int H, int step) {
  std::vector<TRect> rects;
  if (n <= 0) return rects;
  W = std::max(W, 1);
  H = std::max(H, 1);
  step = std::max(step, 1);
  // A run may use a third of the smaller side for its offsets, so that each window keeps
  // at least two thirds of the area in both directions.
  const int room = std::min(W, H) / 3;
  const int perRun = std::clamp(room / step + 1, 1, n);
  const int runs = (n + perRun - 1) / perRun;
  const int offsets = (perRun - 1) * step;
  // Later runs shift right by half a step each, within what is left of a third of the
  // width after the offsets.
  const int extra = runs > 1 ? std::min((runs - 1) * std::max(1, step / 2), std::max(0, W / 3 - offsets)) : 0;
  const int width = std::max(1, W - offsets - extra);
  const int height = std::max(1, H - offsets);
  rects.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const int run = i / perRun;
    const int j = i % perRun;
    const int shift = runs > 1 ? run * extra / (runs - 1) : 0;
    rects.push_back(TRect::FromBounds(j * step + shift, j * step, width, height));
  }
  return rects;
}
