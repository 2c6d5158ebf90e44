#pragma once
// The loads of the benchmark beam, as the texts a user types: one list that both the program's
// benchmarks (RedoBeams.h) and the floor (FloorBench.cpp) build their beam from, so that the two
// analyse the same beam. A 6 m span; n - 1 loads cycling U, R, V, P, dead and live in turn, each
// starting at a place spread over -1.5 .. 6.5 m by the golden ratio (the first R load at
// -1.5 m, so that from three loads the R1 cantilever is 1.5 m); an R load is 0.5 m long, a V
// load runs to 7 m; the last load is a 1 kN dead point load at the R2 tip (7 m). However many
// loads, every one lies on the beam and every span load starts before it ends.
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

struct TBenchLoad {
  char kind;  // 'U', 'R', 'V', 'P'
  char dur;   // 'D' or 'L'
  std::string w1, a, w2, b;
};

namespace bench_beam {

inline std::string Fixed2(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  return std::string(buf, r.ptr);
}

// The start of load i: -1.5 m plus 8 m times the fractional part of (i - 1) times the golden
// ratio, to the centimetre.
inline double Start(int i) {
  const double t = static_cast<double>(i - 1) * 0.6180339887498949;
  return std::round((-1.5 + 8.0 * (t - std::floor(t))) * 100) / 100;
}

}  // namespace bench_beam

inline std::vector<TBenchLoad> BenchBeamLoads(int n) {
  std::vector<TBenchLoad> loads;
  for (int i = 0; i < n - 1; ++i) {
    const char dur = i % 2 == 0 ? 'D' : 'L';
    const double a = bench_beam::Start(i);
    const std::string at = bench_beam::Fixed2(a);
    switch (i % 4) {
      case 0: loads.push_back({'U', dur, "2.5", "", "", ""}); break;
      case 1: loads.push_back({'R', dur, "3", at, "", bench_beam::Fixed2(a + 0.5)}); break;
      case 2: loads.push_back({'V', dur, "1", at, "4", "7"}); break;
      default: loads.push_back({'P', dur, "12", at, "", ""}); break;
    }
  }
  loads.push_back({'P', 'D', "1", "7", "", ""});
  return loads;
}
