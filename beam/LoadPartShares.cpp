// TLoad: the reaction shares of the parts of a load on the left cantilever, the span and the
// right cantilever.
#include <algorithm>

#include "beam/Load.h"

std::array<TLoad::TShares, 3> TLoad::PartShares() {
  EvaluateIfEdited();
  std::array<TShares, 3> parts{};
  const double L = fSpan;

  // A load lying on one part only gives that part its own shares.
  const bool straddles = (Typ == aRL || Typ == aVL) &&
                         (fWhereActs == waCantR1Span || fWhereActs == waSpanCantR2 || fWhereActs == waSpanCantR1R2);
  if (!straddles) {
    const std::size_t k = fWhereActs == waCantR1 ? 0 : fWhereActs == waCantR2 ? 2 : 1;
    parts[k] = TShares{fR1comp, fR2comp};
    return parts;
  }

  // The piece of the load between lo and hi: its total F and its moment about R1, with the
  // intensity varying linearly (fRoC is 0 for a part UDL); R2 takes moment / L.
  const double a = fFrom, b = fThru, w1 = Ld1Val, r = fRoC;
  auto piece = [&](double lo, double hi) {
    TShares s;
    const double d = hi - lo;
    if (d <= 0) return s;
    const double p1 = w1 + (lo - a) * r, p2 = w1 + (hi - a) * r;
    const double F = (p1 + p2) * d / 2;
    const double moment = d * p1 / 2 * (lo + d / 3) + d * p2 / 2 * (lo + 2 * d / 3);
    s.r2 = L > 0 ? moment / L : 0.0;
    s.r1 = F - s.r2;
    return s;
  };
  if (a < 0) parts[0] = piece(a, std::min(b, 0.0));
  parts[1] = piece(std::max(a, 0.0), std::min(b, L));
  if (b > L) parts[2] = piece(std::max(a, L), b);
  return parts;
}
