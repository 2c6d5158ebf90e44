// The arrangements the combined bending and shear check looks at (CornerArrangements): for
// any capacities, the largest sum of squared ratios of every arrangement of the live pieces is
// among them, found here by trying all 2^n arrangements of a few pieces with the test's own
// sums; each one's pieces, values and patterns agree with the test's own; and on a beam of
// many live loads a place holds a few of them, not one per piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "LiveLoadArrangements.h"
#include "StubBeam.h"
#include "beam/CheckPatterns.h"
#include "beam/LivePieces.h"

namespace {

using txtest::Lcg;

// The shares of one place: the fixed loads' (a, b) and each piece's, and which pieces lie on
// the span.
struct Place {
  double fa = 0, fb = 0;
  std::vector<double> pa, pb;
  std::vector<char> span;
};

// Shares as a beam's are: most pieces in a few directions (a point load's moment and shear at a
// place keep one ratio for every load on the same side), some pointing their own way, some
// none, some the round-off of none.
Place RandomPlace(Lcg& g, int n) {
  Place p;
  p.fa = g.Uniform(-50, 50);
  p.fb = g.Uniform(-30, 30);
  const double ratios[3] = {g.Uniform(-3, 3), g.Uniform(-3, 3), g.Uniform(-3, 3)};
  for (int i = 0; i < n; ++i) {
    double a = 0, b = 0;
    const int kind = g.Int(0, 9);
    if (kind < 5) {  // along one of three directions, either way
      b = g.Uniform(-20, 20);
      a = b * ratios[g.Int(0, 2)];
    } else if (kind < 8) {  // its own way
      a = g.Uniform(-40, 40);
      b = g.Uniform(-20, 20);
    } else if (kind == 8) {  // none
      a = b = 0;
    } else {  // a moment that is the round-off of none beside a shear
      a = 1e-13;
      b = g.Uniform(-20, 20);
    }
    p.pa.push_back(a);
    p.pb.push_back(b);
    p.span.push_back(g.Int(0, 2) > 0 ? 1 : 0);
  }
  return p;
}

// The patterns an arrangement is, by the test's own reading: every piece present, the span's
// only, the cantilevers' only, none.
unsigned PatternsOf(const std::vector<char>& on, const std::vector<char>& span) {
  bool spanAll = true, spanNone = true, cantAll = true, cantNone = true;
  for (std::size_t i = 0; i < on.size(); ++i) {
    bool& all = span[i] ? spanAll : cantAll;
    bool& none = span[i] ? spanNone : cantNone;
    (on[i] ? none : all) = false;
  }
  unsigned p = 0;
  if (spanAll && cantAll) p |= TLivePieces::kEverywhere;
  if (spanAll && cantNone) p |= TLivePieces::kSpanOnly;
  if (spanNone && cantAll) p |= TLivePieces::kCantOnly;
  if (spanNone && cantNone) p |= TLivePieces::kNone;
  return p;
}

std::vector<char> Arrangement(std::uint32_t mask, std::size_t n) {
  std::vector<char> on(n);
  for (std::size_t i = 0; i < n; ++i) on[i] = (mask >> i) & 1u ? 1 : 0;
  return on;
}

}  // namespace

TEST(CombinedCorners, TheLargestSumOfSquaresIsAmongThemForAnyCapacities) {
  Lcg g{20261217};
  int patternGoverns = 0, otherGoverns = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const int n = g.Int(1, 11);
    const Place p = RandomPlace(g, n);
    const std::vector<TArrangedPair> corners = CornerArrangements(p.fa, p.pa, p.fb, p.pb, p.span);
    ASSERT_FALSE(corners.empty());
    // Each corner is the arrangement its number gives, with that arrangement's sums.
    for (const TArrangedPair& c : corners) {
      const std::vector<char> on = CornerArrangement(p.fa, p.pa, p.fb, p.pb, c.corner);
      ASSERT_EQ(on.size(), p.pa.size());
      double a = p.fa, b = p.fb;
      for (std::size_t i = 0; i < on.size(); ++i)
        if (on[i]) a += p.pa[i], b += p.pb[i];
      EXPECT_NEAR(c.a, a, 1e-9 * (1 + std::fabs(a))) << "trial " << trial;
      EXPECT_NEAR(c.b, b, 1e-9 * (1 + std::fabs(b))) << "trial " << trial;
      EXPECT_EQ(c.patterns, PatternsOf(on, p.span)) << "trial " << trial;
    }
    for (int w = 0; w < 6; ++w) {
      // Capacities from a hundredth to a hundred times each other.
      const double c1 = std::pow(10.0, g.Uniform(-2, 2)), c2 = std::pow(10.0, g.Uniform(-2, 2));
      auto sum = [&](double a, double b) { return c1 * a * a + c2 * b * b; };
      double all = 0, patterns = 0;
      for (std::uint32_t mask = 0; mask < (1u << n); ++mask) {
        const std::vector<char> on = Arrangement(mask, p.pa.size());
        double a = p.fa, b = p.fb;
        for (std::size_t i = 0; i < on.size(); ++i)
          if (on[i]) a += p.pa[i], b += p.pb[i];
        all = std::max(all, sum(a, b));
        if (PatternsOf(on, p.span) != 0) patterns = std::max(patterns, sum(a, b));
      }
      double held = 0, heldOthers = 0;
      for (const TArrangedPair& c : corners) {
        held = std::max(held, sum(c.a, c.b));
        if (c.patterns == 0) heldOthers = std::max(heldOthers, sum(c.a, c.b));
      }
      // The largest of all is held; and the check, which takes the patterns from the
      // analysis and the held corners that are no pattern, finds it too.
      EXPECT_NEAR(held, all, 1e-9 * all) << "trial " << trial << ", " << n << " pieces";
      EXPECT_NEAR(std::max(patterns, heldOthers), all, 1e-9 * all) << "trial " << trial;
      (patterns >= all * (1 - 1e-12) ? patternGoverns : otherGoverns)++;
    }
  }
  // Both kinds of place were met.
  EXPECT_GT(patternGoverns, 100);
  EXPECT_GT(otherGoverns, 100);
}

// A beam of 4 m with a dead load over its span and n live point loads on it: at a place, every
// load left of it has the same ratio of moment to shear, every load right of it another, and a
// load at the place (its moment taken from the right, its shear from either side) a third, so
// the arrangements reach a set of at most 2 x 3 corners however many loads there are. The held
// corners stay within that, and the bytes a place holds within its two worst arrangements (a
// byte a piece each) and those corners.
TEST(CombinedCorners, APlaceHoldsAFewCornersHoweverManyLoads) {
  for (int n : {8, 60, 300}) {
    ProjectInfo = TPRJInfo{};
    ProjectInfo.LoadEntry = leDeadLive;
    StubBeam b;
    b.SetDeadLive(true);
    b.SetSpan(4);
    b.Add('U', 'D', "3");
    for (int i = 0; i < n; ++i) {
      const double x = 0.1 + 3.8 * static_cast<double>((i * 37) % n) / n;
      b.Add('P', 'L', std::to_string(1 + i % 5), std::to_string(x));
    }
    b.RedoAll();
    const TPatternSamples s = SamplePatterns(b);
    ASSERT_NE(s.pieces, nullptr);
    ASSERT_EQ(s.pieces->Count(), n);
    std::size_t places = 0, most = 0, bytes = 0;
    for (const auto& region : s.arranged)
      for (const TArrangedPlace& p : region) {
        ++places;
        most = std::max(most, p.corners.size());
        bytes += p.M.on.capacity() + p.V.on.capacity() + p.corners.capacity() * sizeof(TArrangedPair);
      }
    EXPECT_LE(most, 6u) << n << " loads";
    EXPECT_LE(bytes, places * (2 * static_cast<std::size_t>(n) + 6 * sizeof(TArrangedPair))) << n << " loads";
    ProjectInfo = TPRJInfo{};
  }
}
