// TBeam::BuildLoadDiagLists: the points of the loading diagram, from the loads as analysed
// (distributed loads first, U, R, V, then point loads P).
#include <algorithm>
#include <cmath>
#include <memory>

#include "beam/item/Beam.h"
#include "beam/item/ChartPointList.h"

namespace {

// Returns -1, 0 or 1 for a negative, zero or positive value, so two load ends can be compared for
// opposite signs.
int Sign(float v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

}  // namespace

void TBeam::BuildLoadDiagLists() {
  // Returns without clearing or filling anything unless all four chart lists exist.
  if (!DiagDLList || !DiagLLList || !DiagTLList || !DiagPLList) return;
  DiagDLList->Clear();
  DiagLLList->Clear();
  DiagTLList->Clear();
  const int n = static_cast<int>(Loads.size());
  // The distributed loads are taken to sit at indices 0..Last.vl. Clamping to n - 1 keeps the loop
  // inside Loads, and with no loads lastDist is -1, so the loop is skipped.
  const int lastDist = std::min(Last.vl, n - 1);
  const bool dl = DeadLive();

  auto add = [](TChartPointList* list, float x) { list->Add(std::make_unique<TChartPoint>(x, 0.0f)); };
  for (int i = 0; i <= lastDist; ++i) {
    TLoad* ld = Loads[static_cast<std::size_t>(i)];
    const float s = ld->From(), e = ld->Thru();
    // Each distributed load gives points 0.0001 m either side of its start and its end, so the
    // chart draws a near-vertical step where the intensity jumps.
    std::vector<float> xs = {s - 0.0001f, s + 0.0001f};
    const float w1 = ld->LdW1(), w2 = ld->LdW2(), len = e - s;
    // A variable load whose end intensities differ in sign also gets its zero crossing. For
    // example s = 1, w1 = 2, w2 = -2, len = 4 gives slope (2 - -2) / 4 = 1 and a crossing at 1 + 2
    // / 1 = 3. The len > 0 test keeps the division finite.
    if (ld->Typ == aVL && Sign(w1) != Sign(w2) && len > 0) xs.push_back(s + w1 / ((w1 - w2) / len));
    xs.push_back(e - 0.0001f);
    xs.push_back(e + 0.0001f);
    for (float x : xs) {
      add(DiagTLList, x);
      // The total list takes every point. In dead + live mode the same point also goes to the dead
      // or the live list, according to the load's duration.
      if (dl) add(ld->Dur == duDead ? DiagDLList : DiagLLList, x);
    }
  }

  // Sums the unfactored intensity at x of every distributed load of the given types.
  auto intensity = [this, lastDist](float x, TWhichLoads types) {
    double sum = 0;
    for (int i = 0; i <= lastDist; ++i) sum += Loads[static_cast<std::size_t>(i)]->DistLoadAt(x, types, eqNoFactor);
    return static_cast<float>(sum);
  };
  const TWhichLoads all = AllLoads();
  auto fill = [&](TChartPointList* list, TWhichLoads types) {
    // Only Value is set here; the positions are the ones added above.
    for (const auto& [key, pt] : list->Points()) pt->Value = intensity(pt->Distance, types);
  };
  fill(DiagDLList, TWhichLoads{duDead});
  fill(DiagLLList, TWhichLoads{duLive});
  fill(DiagTLList, all);

  DiagPLList->Clear();
  const int lastPL = std::min(Last.pl, n - 1);
  for (int i = std::max(First.pl, 0); i <= lastPL; ++i) {
    const float x = Loads[static_cast<std::size_t>(i)]->From();
    DiagPLList->Add(std::make_unique<TChartPLPoint>(x, x));
  }
  // Second pass: for each point, every point load within 0.001 m of its position is summed, so
  // loads that coincide add into one point.
  for (const auto& [key, pt] : DiagPLList->Points()) {
    auto* p = static_cast<TChartPLPoint*>(pt.get());
    p->PLDead = p->PLLive = p->PLTot = 0;
    for (int i = std::max(First.pl, 0); i <= lastPL; ++i) {
      TLoad* ld = Loads[static_cast<std::size_t>(i)];
      if (std::fabs(ld->From() - p->Distance) > 0.001f) continue;
      // A point load's size is taken as the sum of its two reaction components.
      const float total = ld->R1comp() + ld->R2comp();
      if (!dl)
        p->PLTot += total;
      else if (ld->Dur == duDead)
        p->PLDead += total;
      else
        p->PLLive += total;
    }
    // DLTot is the larger of the total distributed intensities just left and right of the point,
    // so a point at a step takes the higher side.
    p->DLTot = std::max(intensity(p->Distance - 0.0001f, all), intensity(p->Distance + 0.0001f, all));
  }
}
