#include "core/model/LiveArrangements.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <algorithm>

namespace {

// A switch turns the live parts of its loads on or off together.
using TSwitch = std::vector<std::size_t>;

bool Worse(double s, double best) {
  if (std::isnan(s)) return !std::isnan(best) && !std::isinf(best);
  return s > best;
}

}  // namespace

TWorstArrangement WorstLiveArrangement(const std::vector<TArrangedLoad>& loads, bool scoreRisesWithAxialLoad,
                                       const TArrangementScore& score) {
  TWorstArrangement worst;
  TLivePresence present(loads.size(), 1);
  worst.Present = present;
  worst.Score = score(present);
  // The fixed parts and the switches.
  std::vector<TSwitch> switches;
  std::vector<std::size_t> face;
  for (std::size_t i = 0; i < loads.size(); ++i) {
    if (loads[i].Live == 0) continue;
    if (loads[i].Key == 'A' || loads[i].Key < '1' || loads[i].Key > '4') {
      if (scoreRisesWithAxialLoad)
        present[i] = loads[i].Live > 0 ? 1 : 0;
      else
        switches.push_back({i});
    } else {
      face.push_back(i);
    }
  }
  if (switches.size() + face.size() <= static_cast<std::size_t>(kMaxEnumeratedLiveLoads)) {
    for (std::size_t i : face) switches.push_back({i});
  } else {
    // Too many to try one by one: the axial live loads switch together, as the loads of each
    // face do, so that at most five switches are tried (2^n arrangements of many switched
    // axial loads would never end).
    TSwitch axial;
    for (const TSwitch& one : switches) axial.insert(axial.end(), one.begin(), one.end());
    switches.clear();
    if (!axial.empty()) switches.push_back(axial);
    for (char key : {'1', '2', '3', '4'}) {
      TSwitch group;
      for (std::size_t i : face)
        if (loads[i].Key == key) group.push_back(i);
      if (!group.empty()) switches.push_back(group);
    }
  }
  // Every arrangement of the switches, one switch changed a step (a Gray code): from all
  // switches off, step k turns over the switch of k's lowest set bit.
  const std::size_t n = switches.size();
  const std::uint64_t count = std::uint64_t{1} << n;
  for (const TSwitch& one : switches)
    for (std::size_t i : one) present[i] = 0;
  for (std::uint64_t step = 0; step < count; ++step) {
    if (step != 0) {
      const TSwitch& flip = switches[static_cast<std::size_t>(std::countr_zero(step))];
      for (std::size_t i : flip) present[i] = static_cast<char>(present[i] == 0 ? 1 : 0);
    }
    const double s = score(present);
    if (Worse(s, worst.Score)) {
      worst.Score = s;
      worst.Present = present;
    }
  }
  worst.EveryLive = true;
  for (char p : worst.Present)
    if (p == 0) worst.EveryLive = false;
  return worst;
}

TLivePresence PresentWherePositive(const std::vector<TArrangedLoad>& loads) {
  TLivePresence present(loads.size(), 1);
  for (std::size_t i = 0; i < loads.size(); ++i)
    if (loads[i].Live < 0) present[i] = 0;
  return present;
}

TLinearWorst WorstLinearGroup(const TLinearGroup& g, std::size_t maxWalked) {
  const std::size_t n = g.P.size();
  TLinearWorst worst;
  worst.Present.assign(n, 1);
  auto sums = [&](const std::vector<char>& on) {
    double p = 0, m = g.M0;
    for (std::size_t i = 0; i < n; ++i)
      if (on[i] != 0) {
        p += g.P[i];
        m += g.M[i];
      }
    return std::pair{p, m};
  };
  auto [p0, m0] = sums(worst.Present);
  double best = g.Value(p0, m0);
  // The linear worst of each line and sign of the moment.
  double bound = -std::numeric_limits<double>::infinity();
  std::vector<char> boundSet;
  int boundLine = -1;
  for (std::size_t j = 0; j < g.Lines.size(); ++j) {
    for (double sign : {1.0, -1.0}) {
      const TLinearLine& line = g.Lines[j];
      std::vector<char> on(n, 0);
      for (std::size_t i = 0; i < n; ++i) on[i] = g.P[i] + sign * line.k * g.M[i] > 0 ? 1 : 0;
      const auto [p, m] = sums(on);
      const double linear = p + line.c + sign * line.k * m;
      if (linear > bound) {
        bound = linear;
        boundSet = on;
        boundLine = static_cast<int>(j);
      }
      const double v = g.Value(p, m);
      if (Worse(v, best)) {
        best = v;
        worst.Present = on;
      }
    }
  }
  // No arrangement can exceed the largest linear worst: when the best candidate reaches it
  // (to the rounding of the sums), it is the worst there is.
  if (g.Lines.empty() || best >= bound - 1e-12 * std::max(1.0, std::fabs(bound))) return worst;
  if (n > maxWalked) {
    worst.Present = boundSet;
    worst.ForcedLine = boundLine;
    return worst;
  }
  // Every arrangement, one part changed a step, on running sums.
  std::vector<char> on(n, 0);
  double p = 0, m = g.M0;
  const std::uint64_t count = std::uint64_t{1} << n;
  for (std::uint64_t step = 0; step < count; ++step) {
    if (step != 0) {
      const std::size_t i = static_cast<std::size_t>(std::countr_zero(step));
      const double d = on[i] != 0 ? -1.0 : 1.0;
      on[i] = on[i] != 0 ? 0 : 1;
      p += d * g.P[i];
      m += d * g.M[i];
    }
    const double v = g.Value(p, m);
    if (Worse(v, best)) {
      best = v;
      worst.Present = on;
    }
  }
  return worst;
}

std::string LiveArrangementNote(const std::vector<TArrangedLoad>& loads, const TLivePresence& present) {
  std::vector<std::string> items;
  bool allAbsent = true, anyAbsent = false;
  for (std::size_t i = 0; i < loads.size(); ++i) {
    if (loads[i].Live == 0) continue;
    if (present[i] != 0)
      allAbsent = false;
    else
      anyAbsent = true;
  }
  if (!anyAbsent) return {};
  if (allAbsent) return "(dead load only)";
  bool wholeFacesOnly = true;
  for (char key : {'A', '1', '2', '3', '4'}) {
    const std::string place = key == 'A' ? std::string("axial load") : "face " + std::string(1, key);
    int live = 0, absent = 0;
    for (std::size_t i = 0; i < loads.size(); ++i)
      if (loads[i].Key == key && loads[i].Live != 0) {
        ++live;
        if (present[i] == 0) ++absent;
      }
    if (absent == 0) continue;
    if (absent == live && key != 'A') {
      items.push_back(place);
      continue;
    }
    wholeFacesOnly = false;
    int nth = 0;
    for (std::size_t i = 0; i < loads.size(); ++i) {
      if (loads[i].Key != key) continue;
      ++nth;
      if (loads[i].Live == 0 || present[i] != 0) continue;
      items.push_back(place + (loads[i].Name.empty() ? " load " + std::to_string(nth) : " \"" + loads[i].Name + "\""));
    }
  }
  std::string text;
  if (wholeFacesOnly && items.size() > 1) {
    text = "faces ";
    for (std::size_t k = 0; k < items.size(); ++k)
      text += (k == 0 ? "" : k + 1 == items.size() ? " and " : ", ") + items[k].substr(5);
  } else {
    for (std::size_t k = 0; k < items.size(); ++k)
      text += (k == 0 ? "" : k + 1 == items.size() ? " and " : ", ") + items[k];
  }
  return "(dead load only on " + text + ")";
}
