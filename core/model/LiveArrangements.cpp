#include "core/model/LiveArrangements.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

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
  const std::size_t n = switches.size();
  const std::uint64_t count = std::uint64_t{1} << n;
  for (std::uint64_t mask = 0; mask < count; ++mask) {
    for (std::size_t k = 0; k < n; ++k)
      for (std::size_t i : switches[k]) present[i] = static_cast<char>((mask >> k) & 1U);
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
