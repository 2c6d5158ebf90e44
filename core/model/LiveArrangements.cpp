#include "core/model/LiveArrangements.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <algorithm>

namespace {

bool Worse(double s, double best) {
  if (std::isnan(s)) return !std::isnan(best) && !std::isinf(best);
  return s > best;
}

}  // namespace

namespace {

// A share that is the round-off of a zero (the moment at a support of a load inside a span)
// counts as none: the part is taken on. The bound below which a share is none.
double NoShare(double fixed, const std::vector<double>& shares) {
  double size = std::fabs(fixed);
  for (double p : shares) size += std::fabs(p);
  return 1e-9 * size;
}

// The parts taken one way (sign) given the bound none; the value is not summed.
std::vector<char> TakenOneWay(const std::vector<double>& shares, int sign, double none) {
  std::vector<char> on(shares.size());
  for (std::size_t i = 0; i < shares.size(); ++i) on[i] = (sign > 0 ? shares[i] >= -none : shares[i] <= none) ? 1 : 0;
  return on;
}

// The values of ExtremeArranged(fixed, shares, 1) and (..., -1), summed term by term in the
// same order, and so the same figures.
std::pair<double, double> ExtremeValues(double fixed, const std::vector<double>& shares, double none) {
  double up = fixed, down = fixed;
  for (double p : shares) {
    if (p >= -none) up += p;
    if (p <= none) down += p;
  }
  return {up, down};
}

}  // namespace

TArranged ExtremeArranged(double fixed, const std::vector<double>& shares, int sign) {
  const double none = NoShare(fixed, shares);
  const auto [up, down] = ExtremeValues(fixed, shares, none);
  return {sign > 0 ? up : down, TakenOneWay(shares, sign, none)};
}

TArranged WorstArranged(double fixed, const std::vector<double>& shares) {
  // The worse way found by the values, and only its arrangement made.
  const double none = NoShare(fixed, shares);
  const auto [up, down] = ExtremeValues(fixed, shares, none);
  const int sign = std::fabs(down) > std::fabs(up) ? -1 : 1;
  return {sign > 0 ? up : down, TakenOneWay(shares, sign, none)};
}

double WorstArrangedValue(double fixed, const std::vector<double>& shares) {
  const auto [up, down] = ExtremeValues(fixed, shares, NoShare(fixed, shares));
  return std::fabs(down) > std::fabs(up) ? down : up;
}

void WalkArrangements(std::size_t n, const std::function<void(std::size_t flipped)>& visit) {
  // From every part off, step k turns over the part of k's lowest set bit.
  const std::uint64_t count = std::uint64_t{1} << n;
  for (std::uint64_t step = 0; step < count; ++step)
    visit(step == 0 ? n : static_cast<std::size_t>(std::countr_zero(step)));
}

std::string JoinedList(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t k = 0; k < items.size(); ++k)
    text += (k == 0 ? "" : k + 1 == items.size() ? " and " : ", ") + items[k];
  return text;
}

namespace {

// The loads of each live load: the lead's index first, then the loads tied to it.
std::vector<std::vector<std::size_t>> TiedGroups(const std::vector<TArrangedLoad>& loads) {
  std::vector<std::vector<std::size_t>> groups;
  std::vector<std::size_t> groupOf(loads.size());
  for (std::size_t i = 0; i < loads.size(); ++i) {
    const std::size_t lead = LeadOf(loads, i);
    if (lead == i) {
      groupOf[i] = groups.size();
      groups.push_back({i});
    } else {
      groups[groupOf[lead]].push_back(i);
    }
  }
  return groups;
}

bool AnyTied(const std::vector<TArrangedLoad>& loads) {
  for (const TArrangedLoad& l : loads)
    if (l.Tie >= 0) return true;
  return false;
}

bool IsAxialKey(char key) { return key == 'A' || key < '1' || key > '4'; }

}  // namespace

TArranged ExtremeArrangedOf(const std::vector<TArrangedLoad>& loads, double fixed, const std::vector<double>& shares,
                            int sign) {
  if (!AnyTied(loads)) return ExtremeArranged(fixed, shares, sign);
  const auto groups = TiedGroups(loads);
  std::vector<double> sums;
  sums.reserve(groups.size());
  for (const auto& g : groups) {
    double sum = 0;
    for (std::size_t i : g) sum += shares[i];
    sums.push_back(sum);
  }
  const TArranged byGroup = ExtremeArranged(fixed, sums, sign);
  TArranged t;
  t.value = byGroup.value;
  t.on.assign(loads.size(), 0);
  for (std::size_t k = 0; k < groups.size(); ++k)
    for (std::size_t i : groups[k]) t.on[i] = byGroup.on[k];
  return t;
}

TArranged WorstArrangedOf(const std::vector<TArrangedLoad>& loads, double fixed, const std::vector<double>& shares) {
  TArranged up = ExtremeArrangedOf(loads, fixed, shares, 1), down = ExtremeArrangedOf(loads, fixed, shares, -1);
  return std::fabs(down.value) > std::fabs(up.value) ? down : up;
}

TWorstArrangement WorstLiveArrangement(const std::vector<TArrangedLoad>& loads, bool scoreRisesWithAxialLoad,
                                       const TArrangementScore& score, std::size_t maxWalked) {
  TWorstArrangement worst;
  TLivePresence present(loads.size(), 1);
  worst.Present = present;
  worst.Score = score(present);
  // The fixed parts and the parts switched, each part a live load with the loads tied to it.
  // The axial loads switched come first, then the face loads, each in the loads' order (the
  // order of the walk decides which of two equal arrangements is named).
  const auto groups = TiedGroups(loads);
  std::vector<const std::vector<std::size_t>*> switched, face;
  for (const auto& g : groups) {
    bool live = false, axial = true;
    double sum = 0;
    for (std::size_t i : g) {
      if (loads[i].Live == 0) continue;
      live = true;
      sum += loads[i].Live;
      axial = axial && IsAxialKey(loads[i].Key);
    }
    if (!live) continue;
    if (!axial)
      face.push_back(&g);
    else if (scoreRisesWithAxialLoad)
      for (std::size_t i : g) present[i] = sum > 0 ? 1 : 0;
    else
      switched.push_back(&g);
  }
  switched.insert(switched.end(), face.begin(), face.end());
  if (!ArrangementsWalked(switched.size(), maxWalked)) {
    worst.Bounded = true;
    return worst;
  }
  for (const auto* g : switched)
    for (std::size_t i : *g) present[i] = 0;
  WalkArrangements(switched.size(), [&](std::size_t flipped) {
    if (flipped < switched.size()) {
      const char now = present[switched[flipped]->front()] == 0 ? 1 : 0;
      for (std::size_t i : *switched[flipped]) present[i] = now;
    }
    const double s = score(present);
    if (Worse(s, worst.Score)) {
      worst.Score = s;
      worst.Present = present;
    }
  });
  worst.EveryLive = true;
  for (char p : worst.Present)
    if (p == 0) worst.EveryLive = false;
  return worst;
}

TLivePresence PresentWherePositive(const std::vector<TArrangedLoad>& loads) {
  std::vector<double> shares;
  shares.reserve(loads.size());
  for (const TArrangedLoad& l : loads) shares.push_back(l.Live);
  return ExtremeArrangedOf(loads, 0, shares, 1).on;
}

TLivePresence PresentWhereNegative(const std::vector<TArrangedLoad>& loads) {
  // Present where the live load lowers the axial load: strictly (a load of nothing stays off).
  TLivePresence on(loads.size(), 0);
  for (const auto& g : TiedGroups(loads)) {
    double sum = 0;
    for (std::size_t i : g) sum += loads[i].Live;
    for (std::size_t i : g) on[i] = sum < 0 ? 1 : 0;
  }
  return on;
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
      std::vector<double> share(n);
      for (std::size_t i = 0; i < n; ++i) share[i] = g.P[i] + sign * line.k * g.M[i];
      const std::vector<char> on = ExtremeArranged(0, share, 1).on;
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
  if (!ArrangementsWalked(n, maxWalked)) {
    worst.Present = boundSet;
    worst.ForcedLine = boundLine;
    return worst;
  }
  // Every arrangement, one part changed a step, on running sums.
  std::vector<char> on(n, 0);
  double p = 0, m = g.M0;
  WalkArrangements(n, [&](std::size_t i) {
    if (i < n) {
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
  });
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
  if (allAbsent) return std::string("(") + kDeadLoadOnly + ")";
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
  if (wholeFacesOnly && items.size() > 1) {
    for (std::string& item : items) item = item.substr(5);
    return std::string("(") + kDeadLoadOnly + " on faces " + JoinedList(items) + ")";
  }
  return std::string("(") + kDeadLoadOnly + " on " + JoinedList(items) + ")";
}
