// The rules of the flitch check that stand on their own: the bolt-hole factor, the
// rounding of bolt numbers and the capacity of one bolt in double shear (BS 5268-2:2002
// Annex G, G.7 to G.10).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/text/CheckedMath.h"
#include "timber/FlitchCheck.h"

namespace {

// Working of the hole factor. A section b x h with a hole a deep (drilled across the width)
// whose centre lies e from the centre line:
//   I about the old axis   = b h^3/12 - b a^3/12 - a b e^2
//   the axis moves away from the hole by y = a e/(h - a), and I about it loses (h - a) b y^2:
//   I net = b/12 (h^3 - a^3 - 12 a e^2 - 12 a^2 e^2/(h - a))
//   the far fibre on the hole side lies h/2 + y from it.
//   factor = (h/2 + y)/I net x I gross/(h/2)
//          = h^2 (h^2 - a h + 2 a e)/(h^4 - a h^3 - a^3 h + a^4 - 12 a e^2 h).
// Values (a, e, h): 13, 50, 225: 50625 x 49000/2,326,596,736 = 1.066203;
//   13, 50, 200: 40000 x 38700/1,417,589,161 = 1.091995;
//   13, 50, 125: 15625 x 15300/(244,140,625 - 25,390,625 - 274,625 + 28,561 - 48,750,000) = 1.408288;
//   17, 60, 300: 90000 x (90000 - 5100 + 2040)/(8.1e9 - 459e6 - 1,473,900 + 83,521 - 220,320,000) = 1.054629;
//   13, 0, 225: a centred hole, h^3/(h^3 - a^3) = 11,390,625/11,388,428 = 1.000193.
// Without the a^3 h term the first would be 1.065977 and the centred hole would come out
// below 1 (and be taken as 1.0).
struct HoleCase {
  int a, e;
  float h;
  double factor;
};

TEST(FlitchRules, BoltHoleFactorIsTheNetSectionsStressRise) {
  for (const HoleCase& c : {HoleCase{13, 50, 225, 1.066203}, HoleCase{13, 50, 200, 1.091995},
                            HoleCase{13, 50, 125, 1.408288}, HoleCase{17, 60, 300, 1.054629},
                            HoleCase{13, 0, 225, 1.000193}}) {
    SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.e) + " " + std::to_string(c.h));
    EXPECT_NEAR(BoltHoleFactor(c.a, c.e, c.h), c.factor, 2e-6);
  }
}

TEST(FlitchRules, BoltHoleFactorNeverBelowOneAndRaisesOnNoSection) {
  // No hole: x = h^4/h^4 = 1; a hole through the whole depth leaves nothing: 0/0.
  EXPECT_FLOAT_EQ(BoltHoleFactor(0, 0, 200), 1.0f);
  EXPECT_THROW(BoltHoleFactor(13, 0, 13), EMathError);
}

TEST(FlitchRules, BoltNumbersRoundUpAlike) {
  // 2.0005 bolts' worth needs 3 bolts at either end; a whole number needs itself; the
  // 0.0001 tolerance keeps 2.00005 at 2.
  struct C {
    double n;
    int bolts;
  };
  for (const C& c :
       {C{0.0, 0}, C{0.232, 1}, C{1.0, 1}, C{1.2, 2}, C{1.755, 2}, C{2.0005, 3}, C{2.00005, 2}, C{3.51, 4}})
    EXPECT_EQ(BoltsToCarry(c.n), c.bolts) << c.n;
}

// Working of one bolt (grade 4.6, My = 48 d^3; beta = Ka = 1):
//   M12, rho 350, K3 1.0 (c 0.038, Fd 1350), softwood K9(4) 1.24 > 1.2, b 94, plate 10:
//     fh0 = 0.038 x 0.88 x 350 = 11.704; K90 = 1.35 + 0.18 = 1.53; fh1 = 7.64967
//     G.7 = 7.64967 x 94 x 12/1350 = 6.39173; G.8 = 12 x 10 x 0.25 = 30
//     G.9 = (sqrt(4 + 12 x 82944/(12 x 7.64967 x 94^2/4)) - 1) x (0.5 x 7.64967 x 94 x 12/3)
//           x 2.2/1350 = (2.98469 - 1) x 1438.14 x 0.00162963 = 4.65142
//     G.10 = 2.2/1350 x sqrt(2 x 82944 x 7.64967 x 12) = 6.35929: G.9 governs.
//   The same with a 1.5 mm plate: G.8 = 4.5 governs, the plate's bearing text.
//   M16, rho 350, K3 1.25 (c 0.05, Fd 1400), b 150: fh0 = 0.05 x 0.84 x 350 = 14.7;
//     K90 = 1.59; fh1 = 9.24528; G.7 = 15.8491; G.9 = 9.38218; G.10 = 11.9848: G.9.
//   M16, rho 650, K3 1.5 (c 0.057, Fd 1400), oak K9(4) 1.10: fh0 = 0.057 x 0.84 x 650 =
//     31.122; K90 = 0.9 + 0.24 = 1.14; fh1 = 27.3; G.7 = 46.8; G.8 = 40; G.9 = 21.0580;
//     G.10 = 20.5945: G.10 governs.
struct BoltCase {
  int d;
  double rho, K3, K94, b, t;
  double Fd, fh0, K90, G7, G8, G9, G10, Cg;
  const char* governs;
};

TEST(FlitchRules, BoltCapacityInDoubleShear) {
  const BoltCase cases[] = {
      {12, 350, 1.0, 1.24, 94, 10, 1350, 11.704, 1.53, 6.39173, 30, 4.65142, 6.35929, 4.65142,
       "BS5268 eq. G.9 - limiting value)"},
      {12, 350, 1.0, 1.24, 94, 1.5, 1350, 11.704, 1.53, 6.39173, 4.5, 4.65142, 6.35929, 4.5,
       "bearing capacity of flitch plate; BS5268 eq. G.7,9 & 10 also checked)"},
      {16, 350, 1.25, 1.24, 150, 10, 1400, 14.7, 1.59, 15.8491, 40, 9.38218, 11.9848, 9.38218,
       "BS5268 eq. G.9 - limiting value)"},
      {16, 650, 1.5, 1.10, 150, 10, 1400, 31.122, 1.14, 46.8, 40, 21.0580, 20.5945, 20.5945,
       "BS5268 eq. G.10 - limiting value)"},
  };
  for (const BoltCase& c : cases) {
    SCOPED_TRACE("M" + std::to_string(c.d) + " K3 " + std::to_string(c.K3));
    const TFlitchBoltCapacity r = FlitchBoltCapacity(c.d, c.rho, c.K3, c.K94, c.b, c.t);
    EXPECT_DOUBLE_EQ(r.Fd, c.Fd);
    EXPECT_DOUBLE_EQ(r.My, 48.0 * c.d * c.d * c.d);
    EXPECT_NEAR(r.fh0, c.fh0, 1e-6);
    EXPECT_NEAR(r.K90, c.K90, 1e-9);
    EXPECT_NEAR(r.G7, c.G7, 1e-4);
    EXPECT_NEAR(r.G8, c.G8, 1e-9);
    EXPECT_NEAR(r.G9, c.G9, 1e-4);
    EXPECT_NEAR(r.G10, c.G10, 1e-4);
    EXPECT_NEAR(r.Cg, c.Cg, 1e-4);
    EXPECT_EQ(r.Governs, c.governs);
  }
}

TEST(FlitchRules, BoltCapacityLoadDurationBandsAreExclusive) {
  // Only values strictly inside 1.49..1.51 and 1.24..1.26 take the shorter-term rates.
  struct C {
    double K3, Fd, c;
  };
  for (const C& k : {C{1.0, 1350, 0.038}, C{1.24, 1350, 0.038}, C{1.25, 1400, 0.05}, C{1.26, 1350, 0.038},
                     C{1.5, 1400, 0.057}, C{1.75, 1350, 0.038}}) {
    const TFlitchBoltCapacity r = FlitchBoltCapacity(10, 400, k.K3, 1.24, 100, 10);
    EXPECT_DOUBLE_EQ(r.Fd, k.Fd) << k.K3;
    EXPECT_NEAR(r.fh0, k.c * 0.9 * 400, 1e-9) << k.K3;
  }
}

}  // namespace
