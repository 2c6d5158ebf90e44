// Every maximum the analysis records is the moment or shear of the beam at the position it
// records, no point the analysis samples on the span has a larger one, and the cantilever
// tips agree with the moment-area sums worked from the beam's own moments. Checked on
// beams whose points are awkward to line up: cantilevers shorter than the 0.00001 m the
// support points lie beyond a support, point loads standing at R1, on a station, at
// mid-span and at R2, and more point loads than the analysis takes along its rows at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "AnalysedBeam.h"
#include "support/EachRow.h"

namespace {

const TWhichLoads kEvery{duNA, duDead, duLive};

struct LoadSpec {
  char type, dur;
  std::string w1, x1, x2;
};

struct BeamSpec {
  std::string name;
  float span;
  std::vector<LoadSpec> loads;
};

// Span 5: a 0.0006 m left cantilever (its stations 0.000005 m apart, so -0.00001 lies
// among them) and a 0.0008 m right one; point loads at R1, on station 30 (1.25), at
// mid-span and at R2; a UDL and a part UDL over the span.
BeamSpec ShortCantilevers(char dead, char live) {
  return {"short cantilevers",
          5,
          {{'U', live, "2", "", ""},
           {'R', dead, "3", "1", "4"},
           {'R', dead, "10", "5", "5.0008"},
           {'P', dead, "3", "-0.0006", ""},
           {'P', live, "5", "0", ""},
           {'P', dead, "6", "1.25", ""},
           {'P', dead, "7", "2.5", ""},
           {'P', live, "4", "5", ""}}};
}

// A position in mm as a text in m with three decimals, the same under any locale.
std::string Metres(long mm) {
  const long a = mm < 0 ? -mm : mm;
  std::string frac = std::to_string(a % 1000);
  frac.insert(0, 3 - frac.size(), '0');
  return (mm < 0 ? "-" : "") + std::to_string(a / 1000) + "." + frac;
}

// Span 7 with n point loads from -1 to 8 (both cantilevers), alternately dead and live,
// and a UDL.
BeamSpec ManyPointLoads(int n, char dead, char live) {
  BeamSpec b{std::to_string(n) + " point loads", 7, {{'U', dead, "1.5", "", ""}}};
  for (int i = 0; i < n; ++i) {
    const long mm = -1000 + 9000L * i / (n - 1);
    b.loads.push_back({'P', i % 2 == 0 ? dead : live, std::to_string(2 + i % 5), Metres(mm), ""});
  }
  return b;
}

// EI times the tip deflection from the beam's own moments (left or right cantilever of
// length c): the rotation of its support from the moment-area of the span about the other
// support, and the moment-area of the cantilever about its tip, 120 strips each.
double TipFromMoments(AnalysedBeam& b, bool left, double c, TLiveOn p) {
  const double L = b.Span();
  auto M = [&](double x) { return static_cast<double>(b.BMat(static_cast<float>(x), kEvery, p, eqNoFactor)); };
  double theta = 0;
  if (L > 0) {
    const double hs = L / 240, h = L / 120;
    double A = 0;
    for (int i = 1; i <= 120; ++i) {
      const double arm = (left ? 241 - 2 * i : 2 * i - 1) * hs;
      A += hs * (M((i - 1) * h) + M(i * h)) * arm;
    }
    theta = A / L;
  }
  const double hs = c / 240, h = c / 120;
  double A2 = 0;
  for (int i = 1; i <= 120; ++i) {
    const double x0 = left ? -(i - 1) * h : L + (i - 1) * h;
    const double x1 = left ? -i * h : L + i * h;
    A2 += hs * (M(x0) + M(x1)) * (241 - 2 * i) * hs;
  }
  return -A2 - c * theta;
}

class RecordedMaxima : public AnalysedBeamTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RecordedMaxima, AreTheBeamsValuesWhereTheyAreRecorded) {
  const bool dl = GetParam();
  const char dead = dl ? 'D' : 'T', live = dl ? 'L' : 'T';
  const std::vector<BeamSpec> beams = {ShortCantilevers(dead, live), ManyPointLoads(9, dead, live),
                                       ManyPointLoads(64, dead, live), ManyPointLoads(70, dead, live),
                                       ManyPointLoads(1000, dead, live), ManyPointLoads(1001, dead, live)};
  txtest::EachRow(beams, [&](const BeamSpec& spec) {
    SCOPED_TRACE(spec.name);
    auto b = MakeBeam(spec.span, dl);
    for (const LoadSpec& l : spec.loads) b->Add(l.type, l.dur, l.w1, l.x1, "", l.x2);
    b->RedoAll();
    ASSERT_TRUE(b->GeometryFault().empty());
    ASSERT_TRUE(b->IsR1Cant);
    ASSERT_TRUE(b->IsR2Cant);
    const float L = b->Span();
    auto M = [&](float x, TLiveOn p) { return b->BMat(x, kEvery, p, eqNoFactor); };
    auto V = [&](float x, TLiveOn p) { return b->SFat(x, kEvery, p, eqNoFactor); };
    const float near = 0.00001f;
    std::vector<TLiveOn> patterns = {loAll};
    if (dl) patterns = {loSpanOnly, loCantOnly, loAll};
    for (TLiveOn p : patterns) {
      SCOPED_TRACE(static_cast<int>(p));
      // Span: each record is the value at its position, and no station has a larger one.
      for (const TValPos& rec : {b->MaxBMspan[p], b->MaxBMspanU[p]}) {
        EXPECT_EQ(rec.value, M(rec.pos, p)) << "at " << rec.pos;
        for (int i = 0; i <= 120; ++i) {
          const float x = std::min(static_cast<float>(i) * (L / 120), L);
          EXPECT_GE(std::fabs(rec.value), std::fabs(M(x, p))) << "station " << i;
        }
      }
      for (const TValPos& rec : {b->MaxSFspan[p], b->MaxSFspanU[p]}) {
        EXPECT_EQ(rec.value, V(rec.pos, p)) << "at " << rec.pos;
        for (int i = 1; i <= 120; ++i) {
          const float x = std::min(static_cast<float>(i) * (L / 120), L);
          EXPECT_GE(std::fabs(rec.value), std::fabs(V(x, p))) << "station " << i;
        }
        EXPECT_GE(std::fabs(rec.value), std::fabs(V(near, p)));
        EXPECT_GE(std::fabs(rec.value), std::fabs(V(L - near, p)));
      }
      // Cantilevers: the value beside the support (recorded at the support) or at a point
      // load, and never smaller than the value beside the support.
      struct Cant {
        TValPos bm, sf;
        float support, beside;
      };
      for (const Cant& c : {Cant{b->MaxBMcantR1[p], b->MaxSFcantR1[p], 0.0f, -near},
                            Cant{b->MaxBMcantR2[p], b->MaxSFcantR2[p], L, L + near}}) {
        SCOPED_TRACE(c.support);
        const bool bmBeside = c.bm.pos == c.support && c.bm.value == M(c.beside, p);
        EXPECT_TRUE(bmBeside || c.bm.value == M(c.bm.pos, p)) << c.bm.value << " at " << c.bm.pos;
        EXPECT_GE(std::fabs(c.bm.value), std::fabs(M(c.beside, p)));
        const bool sfBeside = c.sf.pos == c.support && c.sf.value == V(c.beside, p);
        EXPECT_TRUE(sfBeside || c.sf.value == V(c.sf.pos, p)) << c.sf.value << " at " << c.sf.pos;
        EXPECT_GE(std::fabs(c.sf.value), std::fabs(V(c.beside, p)));
      }
    }
    // Tips, all loads, to the digits the sheet prints.
    const double tol = 1e-5;
    const double left = TipFromMoments(*b, true, b->R1CantLen(), loAll);
    const double right = TipFromMoments(*b, false, b->R2CantLen(), loAll);
    EXPECT_NEAR(b->CantR1DefAll, left, tol * (1 + std::fabs(left)));
    EXPECT_NEAR(b->CantR2DefAll, right, tol * (1 + std::fabs(right)));
  });
}

INSTANTIATE_TEST_SUITE_P(BothModes, RecordedMaxima, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "DeadLive" : "Total"; });

}  // namespace
