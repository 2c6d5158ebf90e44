// A beam with many loads sums its loads' moments and shears along the places by one sweep
// (LoadSweep.h). Checked against the loads taken one by one (BMat and SFat) on seeded random
// beams of every kind of load, with both cantilevers, in both modes; against a hand working;
// and by the count of the work, which grows with the loads and places, not their product.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "BeamFixtures.h"
#include "beam/CheckPatterns.h"
#include "beam/LoadSweep.h"
#include "core/text/TextHelpers.h"

namespace {

class SweptSums : public BeamTest {};

// A load's text as a file writes it, whatever the desktop's decimal sign.
std::string Fixed(double v) { return FloatToStrMaxDec(2, false, v); }

// Random loads of every kind along a 6.5 m span with cantilevers out to -2 and 9.
void AddRandomLoads(TestBeam& b, std::mt19937& rng, int loads, bool deadLive) {
  std::uniform_real_distribution<double> at(-2, 9), size(-3, 12);
  for (int i = 0; i < loads; ++i) {
    const char dur = !deadLive ? 'T' : (rng() % 2 == 0 ? 'D' : 'L');
    const double a = at(rng), e = a + 0.2 + (at(rng) + 2) / 4;
    switch (rng() % 4) {
      case 0: b.Add('U', dur, Fixed(size(rng))); break;
      case 1: b.Add('R', dur, Fixed(size(rng)), Fixed(a), "", Fixed(e)); break;
      case 2: b.Add('V', dur, Fixed(size(rng)), Fixed(a), Fixed(size(rng)), Fixed(e)); break;
      default: b.Add('P', dur, Fixed(size(rng)), Fixed(a)); break;
    }
  }
}

TEST_F(SweptSums, ManyLoadsGiveTheLoadsOwnSumsAtEveryPlace) {
  std::mt19937 rng(106);
  const TWhichLoads all{duNA, duDead, duLive}, dead{duNA, duDead}, live{duLive};
  const std::vector<TWhichLoads> which = {all, all, all, dead, live, all};
  const std::vector<TLiveOn> on = {loAll, loSpanOnly, loCantOnly, loAll, loSpanOnly, loMax};
  for (TLoadEntry mode : {leDeadLive, leTotal}) {
    SetMode(mode);
    // A cantilever alone (span 0) among them: its loads are summed place by place.
    for (int loads : {static_cast<int>(TBeamAnalysis::kSweepFrom), 150, 400, -100}) {
      auto b = MakeBeam(loads < 0 ? 0.0f : 6.5f);
      loads = std::abs(loads);
      AddRandomLoads(*b, rng, loads, mode == leDeadLive);
      b->RedoAll();
      // Places across both cantilevers and the span, at and beside the supports, and at the
      // loads' own ends (where the forms change).
      std::vector<float> xm, xv;
      for (int i = 0; i <= 240; ++i) xm.push_back(static_cast<float>(-2.5 + 12.0 * i / 240));
      for (float x : {0.0f, 6.5f}) xm.insert(xm.end(), {x - 0.0001f, x, x + 0.0001f});
      for (TLoad* ld : b->Loads) xm.insert(xm.end(), {ld->From(), ld->Thru()});
      for (float x : xm) xv.push_back(x + (rng() % 3 == 0 ? 0.0001f : 0.0f));
      const int n = static_cast<int>(xm.size()), count = static_cast<int>(which.size());
      std::vector<float> m(static_cast<std::size_t>(n * count)), v(m.size());
      b->BMandSFat(xm.data(), xv.data(), n, which.data(), on.data(), count, m.data(), v.data());
      for (int k = 0; k < count; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        // Each load's value is rounded to float before the loads' sum: the sums agree to
        // within that round-off of the largest values along the beam.
        std::vector<float> mOne, vOne;
        float mBig = 1e-3f, vBig = 1e-3f;
        for (int j = 0; j < n; ++j) {
          mOne.push_back(b->BMat(xm[static_cast<std::size_t>(j)], which[uk], on[uk], eqNoFactor));
          vOne.push_back(b->SFat(xv[static_cast<std::size_t>(j)], which[uk], on[uk], eqNoFactor));
          mBig = std::max(mBig, std::fabs(mOne.back()));
          vBig = std::max(vBig, std::fabs(vOne.back()));
        }
        for (int j = 0; j < n; ++j) {
          const auto idx = static_cast<std::size_t>(k * n + j), uj = static_cast<std::size_t>(j);
          ASSERT_NEAR(m[idx], mOne[uj], 2e-6 * mBig) << loads << " loads, pair " << k << " x " << xm[uj];
          ASSERT_NEAR(v[idx], vOne[uj], 2e-6 * vBig) << loads << " loads, pair " << k << " x " << xv[uj];
        }
      }
    }
  }
}

// 80 point loads of 0.5 kN at the middles of 80 equal strips of a 4 m span are 10 kN/m
// spread: R1 = R2 = 20 kN; at mid-span M = 20 x 2 - 0.5 x (sum over the 40 loads left of it
// of 2 - x) = 40 - 0.5 x (80 - 0.05 x 800) = 20 kNm, as w L^2 / 8; at 1 m, M = 20 - 0.5 x
// (sum over the 20 loads left of 1 m of 1 - x) = 20 - 0.5 x (20 - 0.05 x 200) = 15 kNm (as
// w x (L - x) / 2); the shear just right of R1 is 20 kN, at 1.01 m 20 - 0.5 x 20 = 10 kN.
TEST_F(SweptSums, EvenPointLoadsGiveTheSpreadLoadsFigures) {
  SetMode(leTotal);
  auto b = MakeBeam(4);
  for (int i = 0; i < 80; ++i) b->Add('P', 'T', "0.5", FloatToStrMaxDec(3, false, (i + 0.5) * 0.05));
  b->RedoAll();
  const TWhichLoads which[] = {{duNA, duDead, duLive}};
  const TLiveOn on[] = {loAll};
  const float xm[] = {2.0f, 1.0f, 0.0f, 4.0f}, xv[] = {0.0001f, 1.01f, 2.0f, 3.9999f};
  float m[4], v[4];
  b->BMandSFat(xm, xv, 4, which, on, 1, m, v);
  const float wantM[] = {20, 15, 0, 0}, wantV[] = {20, 10, 0, -20};
  for (int j = 0; j < 4; ++j) {
    EXPECT_NEAR(m[j], wantM[j], 1e-4) << "M at " << xm[j];
    EXPECT_NEAR(v[j], wantV[j], 1e-4) << "V at " << xv[j];
  }
}

// The sums of the analysis (RedoAll) and of a design check's sampling (SamplePatterns) grow
// with the loads: eight times the loads is about eight times the work, not sixty-four.
TEST_F(SweptSums, WorkGrowsWithTheLoadsNotWithTheirSquare) {
  SetMode(leDeadLive);
  auto workOf = [&](int loads, bool check) {
    std::mt19937 rng(static_cast<unsigned>(loads));
    auto b = MakeBeam(6.5f);
    AddRandomLoads(*b, rng, loads, true);
    const std::uint64_t before = TLoadSweep::Work();
    b->RedoAll();
    if (check) SamplePatterns(*b);
    return static_cast<double>(TLoadSweep::Work() - before);
  };
  for (bool check : {false, true}) {
    const double w1 = workOf(100, check), w8 = workOf(800, check);
    ASSERT_GT(w1, 0) << (check ? "check" : "analysis");
    EXPECT_LT(w8 / w1, 10.0) << (check ? "check" : "analysis") << ": " << w1 << " units at 100 loads, " << w8
                             << " at 800";
  }
}

}  // namespace
