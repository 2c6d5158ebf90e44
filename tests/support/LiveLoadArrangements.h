#pragma once
// Random column and post loads for the tests of live-load arrangements, and the test's own
// totals of one arrangement: each load's dead part always, its live part when its bit of the
// mask is set; the moments from the loads' lever arms (half the section across the axis
// plus the offset from the face).
#include <cstdint>
#include <string>
#include <vector>

namespace txtest {

// A small generator of its own, so the cases are the same on every platform.
struct Lcg {
  std::uint64_t s;
  double Next() {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(s >> 11) / 9007199254740992.0;
  }
  int Int(int lo, int hi) { return lo + static_cast<int>(Next() * (hi - lo + 1)); }
  double Uniform(double lo, double hi) { return lo + (hi - lo) * Next(); }
};

// One load: key 'A' or '1'..'4', dead and live kN (whole numbers), offset mm from the face.
struct ArrangedLoad {
  char key;
  double dead, live, offset;
  // The texts a user types: a negative live part as "0-n".
  std::string DeadText() const {
    return dead < 0 ? "0-" + std::to_string(static_cast<int>(-dead)) : std::to_string(static_cast<int>(dead));
  }
  std::string LiveText() const {
    return live < 0 ? "0-" + std::to_string(static_cast<int>(-live)) : std::to_string(static_cast<int>(live));
  }
  std::string OffsetText() const { return key == 'A' ? std::string() : std::to_string(static_cast<int>(offset)); }
};

// count loads at random places; dead 0..maxDead, live minLive..maxLive, offsets 0..offsetSteps
// x 10 mm; about one live part in ten negative (a third of its size).
inline std::vector<ArrangedLoad> RandomLoads(Lcg& rnd, int count, int maxDead, int minLive, int maxLive,
                                             int offsetSteps) {
  std::vector<ArrangedLoad> loads;
  for (int i = 0; i < count; ++i) {
    ArrangedLoad l{"A1234"[rnd.Int(0, 4)], static_cast<double>(rnd.Int(0, maxDead)),
                   static_cast<double>(rnd.Int(minLive, maxLive)), static_cast<double>(rnd.Int(0, offsetSteps) * 10)};
    if (rnd.Next() < 0.1) l.live = -static_cast<double>(static_cast<int>(l.live / 3));
    loads.push_back(l);
  }
  return loads;
}

struct ArrangementTotals {
  double P = 0, Mx = 0, My = 0;  // kN, kNm (signed)
};

// halfX, halfY: mm from the axis to the faces 1/2 and 3/4.
inline ArrangementTotals TotalsOf(const std::vector<ArrangedLoad>& loads, std::uint32_t mask, double halfX,
                                  double halfY) {
  ArrangementTotals t;
  for (std::size_t i = 0; i < loads.size(); ++i) {
    const ArrangedLoad& l = loads[i];
    const double w = l.dead + (((mask >> i) & 1U) != 0 ? l.live : 0.0);
    t.P += w;
    switch (l.key) {
      case '1': t.Mx += w * (halfX + l.offset) / 1000; break;
      case '2': t.Mx -= w * (halfX + l.offset) / 1000; break;
      case '3': t.My += w * (halfY + l.offset) / 1000; break;
      case '4': t.My -= w * (halfY + l.offset) / 1000; break;
      default: break;
    }
  }
  return t;
}

// At least one load at a face carries something.
inline bool AnyEccentric(const std::vector<ArrangedLoad>& loads) {
  for (const ArrangedLoad& l : loads)
    if (l.key != 'A' && l.dead + l.live != 0) return true;
  return false;
}

}  // namespace txtest
