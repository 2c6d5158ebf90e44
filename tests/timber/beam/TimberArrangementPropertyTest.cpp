// Random timber beams with cantilevers and dead and live loads of both signs (point loads
// and partial uniform loads, on the cantilevers and the span): the design moment, the design
// shear and the span deflection are those of the worst arrangement of the live loads found
// by the test's own statics. Each live load is split at the supports into its parts, and
// every one of the 2^n arrangements of the parts is tried, on a fine grid along each part
// of the beam and at both sides of every point load, load end and support; the deflection is
// integrated from the moments here (y'' = -M/EI, level at both supports).
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "LiveLoadArrangements.h"

#include "TimberBeamFixture.h"

using namespace timbertest;

namespace {

using txtest::Lcg;

// One load: a point force (a == b) or a uniform load over [a, b], downward positive.
struct Piece {
  double a, b, w;
  bool point() const { return a == b; }
  double F() const { return point() ? w : w * (b - a); }
  double centre() const { return (a + b) / 2; }
};

// The moment and shear at x of one piece on supports at 0 and L (side -1 just left of x,
// +1 just right of it).
struct PieceStatics {
  Piece p;
  double L, R1, R2;
  PieceStatics(const Piece& q, double span) : p(q), L(span) {
    R2 = p.F() * p.centre() / L;
    R1 = p.F() - R2;
  }
  double M(double x) const {
    double m = 0;
    if (x > 0) m += R1 * x;
    if (x > L) m += R2 * (x - L);
    if (p.point()) {
      if (p.a < x) m -= p.w * (x - p.a);
    } else if (x > p.a) {
      const double e = std::min(p.b, x);
      m -= p.w * (e - p.a) * (x - (p.a + e) / 2);
    }
    return m;
  }
  double V(double x, int side) const {
    auto left = [&](double at) { return at < x || (at == x && side > 0); };
    double v = 0;
    if (left(0)) v += R1;
    if (left(L)) v += R2;
    if (p.point()) {
      if (left(p.a)) v -= p.w;
    } else if (x > p.a) {
      v -= p.w * (std::min(p.b, x) - p.a);
    }
    return v;
  }
};

// Typed as a file holds it: a "." whatever the desktop's language.
std::string Text(double v, int decimals) {
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals).ptr;
  return std::string(buf, end);
}

std::optional<double> QAIfAny(const TLines& lines, const std::string& key) {
  for (const std::string& l : lines)
    if (l.rfind(key + "=", 0) == 0) {
      // QA values are written with a "." whatever the desktop's language.
      double v = 0;
      const char* at = l.data() + key.size() + 1;
      if (std::from_chars(at, l.data() + l.size(), v).ec != std::errc{}) {
        ADD_FAILURE() << "not a number: " << l;
        return std::nullopt;
      }
      return v;
    }
  return std::nullopt;
}

// The largest of |sum| over every arrangement of the parts, fixed value f0 and part values f.
double WorstOver(double f0, const std::vector<double>& f) {
  double s = f0, worst = std::fabs(f0);
  for (std::uint32_t k = 1; k < (1u << f.size()); ++k) {
    const int i = std::countr_zero(k);
    const bool on = ((k ^ (k >> 1)) >> i) & 1u;
    s += on ? f[static_cast<std::size_t>(i)] : -f[static_cast<std::size_t>(i)];
    worst = std::max(worst, std::fabs(s));
  }
  return worst;
}

}  // namespace

TEST_F(TimberBeamTest, DesignActionsAndSpanDeflectionAreTheWorstArrangementOnRandomBeams) {
  Lcg g{20261216};
  for (int n = 0; n < 200; ++n) {
    const double L = std::round(g.Uniform(2, 5) * 100) / 100;
    const int shape = g.Int(0, 3);  // none, left, right or both cantilevers
    const double c1 = (shape == 1 || shape == 3) ? std::round(g.Uniform(0.3, 1.2) * 100) / 100 : 0.0;
    const double c2 = (shape == 2 || shape == 3) ? std::round(g.Uniform(0.3, 1.2) * 100) / 100 : 0.0;
    auto place = [&] {
      for (;;) {
        const double x = std::round(g.Uniform(-c1, L + c2) * 100) / 100;
        if (std::fabs(x) >= 0.05 && std::fabs(x - L) >= 0.05 && x >= -c1 && x <= L + c2) return x;
      }
    };
    // The dead load over the whole beam, which gives the cantilevers their lengths.
    const double dead = std::round(g.Uniform(0.3, 3) * 100) / 100;
    std::vector<Piece> live;       // the live loads as typed
    std::vector<TypedLoad> typed = {{'R', 'D', Text(dead, 2), Text(-c1, 2), "", Text(L + c2, 2)}};
    for (int i = g.Int(1, 3); i > 0; --i) {
      const double w = std::round(g.Uniform(0.5, 8) * 100) / 100 * (g.Uniform(0, 1) < 0.25 ? -1 : 1);
      const double x = place();
      live.push_back({x, x, w});
      typed.push_back({'P', 'L', Text(w, 2), Text(x, 2), "", ""});
    }
    for (int i = g.Int(0, 2); i > 0; --i) {
      double a = place(), e = place();
      if (a > e) std::swap(a, e);
      if (e - a < 0.1) continue;
      const double w = std::round(g.Uniform(0.3, 4) * 100) / 100 * (g.Uniform(0, 1) < 0.3 ? -1 : 1);
      live.push_back({a, e, w});
      typed.push_back({'R', 'L', Text(w, 2), Text(a, 2), "", Text(e, 2)});
    }
    // The parts of the live loads, split at the supports.
    std::vector<PieceStatics> parts;
    for (const Piece& p : live) {
      if (p.point()) {
        parts.emplace_back(p, L);
        continue;
      }
      const double cuts[4] = {p.a, std::clamp(0.0, p.a, p.b), std::clamp(L, p.a, p.b), p.b};
      for (int k = 0; k < 3; ++k)
        if (cuts[k + 1] > cuts[k]) parts.emplace_back(Piece{cuts[k], cuts[k + 1], p.w}, L);
    }
    const PieceStatics fixed(Piece{-c1, L + c2, dead}, L);
    const std::size_t np = parts.size();

    // Moment and shear: every arrangement at the grid and both sides of every jump.
    std::vector<double> jumps = {0.0, L};
    for (const Piece& p : live) jumps.push_back(p.a), jumps.push_back(p.b);
    double worstM = 0, worstV = 0;
    std::vector<double> fm(np), fv(np);
    auto at = [&](double x, int side) {
      for (std::size_t i = 0; i < np; ++i) fm[i] = parts[i].M(x), fv[i] = parts[i].V(x, side);
      worstM = std::max(worstM, WorstOver(fixed.M(x), fm));
      worstV = std::max(worstV, WorstOver(fixed.V(x, side), fv));
    };
    auto region = [&](double lo, double hi) {
      if (hi - lo < 1e-9) return;
      for (int i = 0; i <= 600; ++i) {
        const double x = lo + (hi - lo) * i / 600;
        if (i > 0) at(x, -1);
        if (i < 600) at(x, +1);
      }
      for (double j : jumps)
        if (j > lo && j < hi) at(j, -1), at(j, +1);
    };
    region(-c1, 0);
    region(0, L);
    region(L, L + c2);

    // The span deflection of each part and of the dead load: EI y = t0 x - int_0^x (x - s) M ds,
    // t0 so that y(L) = 0, by the trapezium rule on a fine grid; with the shear deflection
    // of the mid-span moment, 1.92e7 M0/(b D E), as the check adds it.
    const double b = 75, D = 225, E = 7200, I = b * D * D * D / 12;
    constexpr int kSteps = 4000;
    auto spanDeflections = [&](const PieceStatics& s) {
      std::vector<double> y(kSteps + 1), A(kSteps + 1, 0.0), B(kSteps + 1, 0.0);
      const double h = L / kSteps;
      for (int k = 1; k <= kSteps; ++k) {
        const double x0 = (k - 1) * h, x1 = k * h;
        A[k] = A[k - 1] + h * (s.M(x0) + s.M(x1)) / 2;
        B[k] = B[k - 1] + h * (x0 * s.M(x0) + x1 * s.M(x1)) / 2;
      }
      const double t0 = A[kSteps] - B[kSteps] / L;
      const double shear = 1.92e7 * s.M(L / 2) / (b * D * E);
      for (int k = 0; k <= kSteps; ++k) {
        const double x = k * h;
        y[k] = (t0 * x - (x * A[k] - B[k])) * 1e12 / (E * I) + shear;
      }
      return y;
    };
    const std::vector<double> y0 = spanDeflections(fixed);
    std::vector<std::vector<double>> yp;
    for (const PieceStatics& s : parts) yp.push_back(spanDeflections(s));
    double worstT = 0;
    std::vector<double> fy(np);
    for (int k = 0; k <= kSteps; k += 4) {
      for (std::size_t i = 0; i < np; ++i) fy[i] = yp[i][static_cast<std::size_t>(k)];
      worstT = std::max(worstT, WorstOver(y0[static_cast<std::size_t>(k)], fy));
    }

    MakeBeam(static_cast<float>(L), typed, {"75", "225", "C24", 1}, true);
    TFlitchBeam& t = Design();
    SCOPED_TRACE("beam " + std::to_string(n) + "\n" + Joined(t.PrintLines));
    // The design actions never below the worst, and above it by no more than round-off.
    EXPECT_GE(std::fabs(t.MaxBM), worstM * (1 - 1e-4) - 1e-4) << "worst moment by hand " << worstM;
    EXPECT_LE(std::fabs(t.MaxBM), worstM * (1 + 1e-4) + 1e-3) << "worst moment by hand " << worstM;
    EXPECT_GE(std::fabs(t.MaxSF), worstV * (1 - 1e-4) - 1e-4) << "worst shear by hand " << worstV;
    EXPECT_LE(std::fabs(t.MaxSF), worstV * (1 + 1e-4) + 1e-3) << "worst shear by hand " << worstV;
    // The span deflection to the three figures printed: not below the worst.
    if (const auto T = QAIfAny(t.QALines, "Timber span def")) {
      EXPECT_GE(std::fabs(*T), worstT * (1 - 5e-3) - 0.005) << "worst deflection by hand " << worstT;
      EXPECT_LE(std::fabs(*T), worstT * (1 + 5e-3) + 0.005) << "worst deflection by hand " << worstT;
      const double limit = 0.003 * L * 1000;
      if (std::fabs(worstT - limit) > 0.01 * limit) {
        EXPECT_EQ(t.FailModes.Has(fmDeflection), worstT > limit);
      }
    }
  }
}
