// The moments and shears of several patterns at many places at once (BMandSFat, which the
// design checks sample the beam with) are, bit for bit, what BMat and SFat give for each
// pattern at each place: on seeded random beams with both cantilevers, in dead + live and in
// total mode, at places on the cantilevers, the span, the supports and just either side of
// them, for every pattern the checks take and a few more.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "BeamFixtures.h"

namespace {

class PatternValues : public BeamTest {};

std::string Fixed(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

TEST_F(PatternValues, ManyPatternsAtManyPlacesAreWhatBMatAndSFatGive) {
  std::mt19937 rng(105);
  std::uniform_real_distribution<double> at(-2, 9), size(-3, 12);
  const TWhichLoads all{duNA, duDead, duLive}, dead{duNA, duDead}, live{duLive};
  const std::vector<TWhichLoads> which = {all, all, all, dead, live, all};
  const std::vector<TLiveOn> on = {loAll, loSpanOnly, loCantOnly, loAll, loSpanOnly, loMax};
  for (TLoadEntry mode : {leDeadLive, leTotal}) {
    SetMode(mode);
    for (int round = 0; round < 12; ++round) {
      auto b = MakeBeam(6.5f);
      const int loads = 3 + round * 5;
      for (int i = 0; i < loads; ++i) {
        const char dur = mode == leTotal ? 'T' : (rng() % 2 == 0 ? 'D' : 'L');
        const double a = at(rng), e = a + 0.2 + (at(rng) + 2) / 4;
        switch (rng() % 4) {
          case 0: b->Add('U', dur, Fixed(size(rng))); break;
          case 1: b->Add('R', dur, Fixed(size(rng)), Fixed(a), "", Fixed(e)); break;
          case 2: b->Add('V', dur, Fixed(size(rng)), Fixed(a), Fixed(size(rng)), Fixed(e)); break;
          default: b->Add('P', dur, Fixed(size(rng)), Fixed(a)); break;
        }
      }
      b->RedoAll();
      std::vector<float> xm, xv;
      for (int i = 0; i <= 240; ++i) xm.push_back(static_cast<float>(-2.5 + 12.0 * i / 240));
      for (float x : {0.0f, 6.5f}) xm.insert(xm.end(), {x - 0.0001f, x, x + 0.0001f});
      for (float x : xm) xv.push_back(x + (rng() % 3 == 0 ? 0.0001f : 0.0f));
      const int n = static_cast<int>(xm.size()), count = static_cast<int>(which.size());
      std::vector<float> m(static_cast<std::size_t>(n * count)), v(m.size());
      b->BMandSFat(xm.data(), xv.data(), n, which.data(), on.data(), count, m.data(), v.data());
      for (int k = 0; k < count; ++k)
        for (int j = 0; j < n; ++j) {
          const auto idx = static_cast<std::size_t>(k * n + j);
          const auto uj = static_cast<std::size_t>(j), uk = static_cast<std::size_t>(k);
          ASSERT_EQ(m[idx], b->BMat(xm[uj], which[uk], on[uk], eqNoFactor)) << round << " pair " << k << " x " << xm[uj];
          ASSERT_EQ(v[idx], b->SFat(xv[uj], which[uk], on[uk], eqNoFactor)) << round << " pair " << k << " x " << xv[uj];
        }
    }
  }
}

}  // namespace
