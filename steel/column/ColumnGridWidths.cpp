#include "steel/column/ColumnGridWidths.h"

#include <algorithm>

#include "core/text/NumberFormat.h"

TColumnGridWidths FitColumnGridWidths(const TColumnGridWidths& current, const TColumnGridWidths& widest, int xWidth,
                                      bool deadLive) {
  int total = 0;
  for (int c = cgPos; c <= cgOffset; ++c) total += current[c];
  const int w = xWidth + 4;
  TColumnGridWidths need{};
  need[cgPos] = std::max(w, widest[cgPos]);
  for (int c = cgName; c <= cgOffset; ++c) need[c] = std::max(2 * w, widest[c]);
  if (!deadLive) need[cgLive] = 0;
  auto sum = [&need] {
    int b = 0;
    for (int c = cgPos; c <= cgOffset; ++c) b += need[c];
    return b;
  };
  int b = sum();
  if (total < b && need[cgName] > 10 * w) {
    need[cgName] = 10 * w;
    b = sum();
  }
  TColumnGridWidths out = current;
  out[cgPos] = need[cgPos] + 4;
  const int shared = deadLive ? 4 : 3;
  for (int c : {cgDead, cgLive, cgOffset}) {
    if (!deadLive && c == cgLive) {
      out[c] = 0;
      continue;
    }
    if (b < total)
      out[c] = need[c] + (total - b - 8) / shared;
    else
      out[c] = static_cast<int>(DelphiRound(static_cast<double>(need[c]) * total / b));
  }
  return out;
}
