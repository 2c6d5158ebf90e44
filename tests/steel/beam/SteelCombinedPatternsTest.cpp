// The combined bending and shear check (BS 449-2 clause 14.c), bending and shear of random
// steel beams with cantilevers, point loads and partial loads, some of them upward, against
// the worst value found by the test's own statics: with dead and live loads, every on/off
// arrangement of the live loads, each live load split at the supports into its parts on the
// left cantilever, the span and the right cantilever (with total loads, every load
// everywhere), worked by superposition on a fine grid along each part of the beam and at
// both sides of every point load, load end and support. The printed ratio is the worst to
// its printed precision, and its verdict agrees; the printed bending and shear stresses are
// those of the largest moment and shear found.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <charconv>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "LiveLoadArrangements.h"

#include "SteelBeamFixture.h"

using namespace steeltest;

namespace {

using txtest::Lcg;

struct Point {
  double x, P;
  bool live;
};
struct Spread {
  double a, b, w;
  bool live;
};

// The loads of one pattern, each a point force or a uniform load over [a, b] (downward
// positive), on supports at 0 and L.
struct Loading {
  std::vector<Point> points;
  std::vector<Spread> spreads;
};

// Statics of a beam on two supports: reactions by moments about R1, then the moment and the
// shear at x from everything left of x (side -1: just left of x; +1: just right of it).
struct Statics {
  const Loading& l;
  double L;
  double R1 = 0, R2 = 0;
  Statics(const Loading& ld, double span) : l(ld), L(span) {
    double F = 0, Mo = 0;
    for (const Point& p : l.points) {
      F += p.P;
      Mo += p.P * p.x;
    }
    for (const Spread& s : l.spreads) {
      F += s.w * (s.b - s.a);
      Mo += s.w * (s.b - s.a) * (s.a + s.b) / 2;
    }
    R2 = Mo / L;
    R1 = F - R2;
  }
  double M(double x) const {
    double m = 0;
    if (x > 0) m += R1 * x;
    if (x > L) m += R2 * (x - L);
    for (const Point& p : l.points)
      if (p.x < x) m -= p.P * (x - p.x);
    for (const Spread& s : l.spreads)
      if (x > s.a) {
        const double e = std::min(s.b, x);
        m -= s.w * (e - s.a) * (x - (s.a + e) / 2);
      }
    return m;
  }
  double V(double x, int side) const {
    auto left = [&](double at) { return at < x || (at == x && side > 0); };
    double v = 0;
    if (left(0)) v += R1;
    if (left(L)) v += R2;
    for (const Point& p : l.points)
      if (left(p.x)) v -= p.P;
    for (const Spread& s : l.spreads)
      if (x > s.a) v -= s.w * (std::min(s.b, x) - s.a);
    return v;
  }
};

struct RandomBeam {
  double L = 0, c1 = 0, c2 = 0;
  bool deadLive = true;
  std::vector<Point> points;
  std::vector<Spread> spreads;
  TStlSection* section = nullptr;
};

// The live loads split at the supports into their parts, each a loading of its own; the
// fixed loads (dead, or every load of a total-load beam) in one more.
struct Parts {
  Loading fixed;
  std::vector<Loading> live;
};
Parts SplitLoads(const RandomBeam& b) {
  Parts p;
  for (const Point& q : b.points) {
    if (!q.live || !b.deadLive) {
      p.fixed.points.push_back(q);
    } else {
      Loading l;
      l.points.push_back(q);
      p.live.push_back(l);
    }
  }
  for (const Spread& s : b.spreads) {
    if (!s.live || !b.deadLive) {
      p.fixed.spreads.push_back(s);
      continue;
    }
    const double cuts[4] = {s.a, std::clamp(0.0, s.a, s.b), std::clamp(b.L, s.a, s.b), s.b};
    for (int k = 0; k < 3; ++k)
      if (cuts[k + 1] > cuts[k]) {
        Loading l;
        l.spreads.push_back({cuts[k], cuts[k + 1], s.w, true});
        p.live.push_back(l);
      }
  }
  return p;
}

// The worst over every arrangement, the grid and both sides of every jump: (M/Mcap)^2 +
// (V/Vcap)^2, and the largest moment and shear by size in each part (span, left and right
// cantilever). Each arrangement is the fixed loads' value plus those of the parts present,
// every one of the 2^n tried.
struct WorstFound {
  double combined = 0;
  std::array<double, 3> M{}, V{};
};
WorstFound Worst(const RandomBeam& b, double Mcap, double Vcap) {
  std::vector<double> jumps = {0.0, b.L};
  for (const Point& p : b.points) jumps.push_back(p.x);
  for (const Spread& s : b.spreads) {
    jumps.push_back(s.a);
    jumps.push_back(s.b);
  }
  const Parts parts = SplitLoads(b);
  const std::size_t n = parts.live.size();
  std::vector<Statics> st;
  st.emplace_back(parts.fixed, b.L);
  for (const Loading& l : parts.live) st.emplace_back(l, b.L);
  WorstFound w;
  std::vector<double> Ms(n + 1), Vs(n + 1);
  // Each part with the sides of its ends that lie inside it.
  auto part = [&](int r, double lo, double hi) {
    if (hi - lo < 1e-9) return;
    auto at = [&](double x, int side) {
      if ((x == lo && side < 0) || (x == hi && side > 0)) return;
      for (std::size_t i = 0; i <= n; ++i) Ms[i] = st[i].M(x), Vs[i] = st[i].V(x, side);
      // The arrangements in Gray-code order: each differs from the one before by one part.
      double M = Ms[0], V = Vs[0];
      for (std::uint32_t k = 0; k < (1u << n); ++k) {
        if (k > 0) {
          const int i = std::countr_zero(k);
          const bool on = ((k ^ (k >> 1)) >> i) & 1u;
          M += on ? Ms[static_cast<std::size_t>(i) + 1] : -Ms[static_cast<std::size_t>(i) + 1];
          V += on ? Vs[static_cast<std::size_t>(i) + 1] : -Vs[static_cast<std::size_t>(i) + 1];
        }
        const double a = M / Mcap, v = V / Vcap;
        w.combined = std::max(w.combined, a * a + v * v);
        w.M[r] = std::max(w.M[r], std::fabs(M));
        w.V[r] = std::max(w.V[r], std::fabs(V));
      }
    };
    constexpr int kGrid = 600;
    for (int i = 0; i <= kGrid; ++i) {
      const double x = lo + (hi - lo) * i / kGrid;
      at(x, -1);
      at(x, +1);
    }
    for (double j : jumps)
      if (j >= lo && j <= hi) {
        at(j, -1);
        at(j, +1);
      }
  };
  part(1, -b.c1, 0);
  part(0, 0, b.L);
  part(2, b.L, b.L + b.c2);
  return w;
}

// Numbers typed and read with "." whatever the desktop's locale.
std::string Text(double v, int decimals) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  return std::string(buf, r.ptr);
}
double Number(const std::string& s) {
  double v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

// A position at least 0.05 m from either support, on the beam.
double PlaceAwayFromSupports(Lcg& g, const RandomBeam& b) {
  for (;;) {
    const double x = std::round(g.Uniform(-b.c1, b.L + b.c2) * 100) / 100;
    if (std::fabs(x) >= 0.05 && std::fabs(x - b.L) >= 0.05 && x >= -b.c1 && x <= b.L + b.c2) return x;
  }
}

}  // namespace

TEST_F(SteelBeamTest, CombinedCheckIsTheWorstOfEveryArrangementOnRandomBeams) {
  // UB sections with flanges under 40 mm and Le 0: pbc 180 (S275, first row of Table 3a),
  // ps 110; moment capacity 180 x Zx/1000 kNm, shear capacity 110 x D x t/1000 kN.
  const std::vector<TStlSection*> sections = {Section('B', "178", "102", "19"), Section('B', "203", "133", "25"),
                                              Section('B', "254", "102", "22"), Section('B', "305", "165", "40"),
                                              Section('B', "356", "171", "51")};
  ASSERT_EQ(std::count(sections.begin(), sections.end(), nullptr), 0) << "a section is not in the catalogue";
  Lcg g{20261215};
  const std::regex printed(R"(= ([0-9]+\.[0-9]{3}) at )");
  int failing = 0, passing = 0, notEverywhere = 0;
  for (int n = 0; n < 300; ++n) {
    RandomBeam b;
    b.L = std::round(g.Uniform(2, 8) * 100) / 100;
    const int shape = g.Int(0, 2);  // left, right or both cantilevers
    if (shape != 1) b.c1 = std::round(g.Uniform(0.3, 2.0) * 100) / 100;
    if (shape != 0) b.c2 = std::round(g.Uniform(0.3, 2.0) * 100) / 100;
    b.deadLive = g.Uniform(0, 1) < 0.8;
    b.section = sections[static_cast<std::size_t>(g.Int(0, static_cast<int>(sections.size()) - 1))];
    // The dead load over the whole beam (which gives the cantilevers their lengths), point
    // loads anywhere and partial live loads.
    b.spreads.push_back({-b.c1, b.L + b.c2, std::round(g.Uniform(0.5, 8) * 10) / 10, false});
    for (int i = g.Int(1, 4); i > 0; --i)
      b.points.push_back({PlaceAwayFromSupports(g, b), g.Uniform(5, 120) * (g.Uniform(0, 1) < 0.15 ? -1 : 1),
                          g.Uniform(0, 1) < 0.7});
    for (int i = g.Int(0, 2); i > 0; --i) {
      double a = PlaceAwayFromSupports(g, b), e = PlaceAwayFromSupports(g, b);
      if (a > e) std::swap(a, e);
      if (e - a < 0.1) continue;
      // Now and then an upward live load (wind uplift), under which the dead load alone
      // can be the worst.
      b.spreads.push_back({a, e, g.Uniform(1, 20) * (g.Uniform(0, 1) < 0.25 ? -1 : 1), true});
    }
    const TStlSection& sec = *b.section;
    const double Mcap = 180.0 * sec.Zxx / 1000, Vcap = 110.0 * sec.Depth * sec.WebT / 1000;
    // Scaled so that the worst lies between 0.5 and 2 (the verdict goes both ways), then
    // rounded to the figures typed.
    const double k = std::sqrt(g.Uniform(0.5, 2.0) / Worst(b, Mcap, Vcap).combined);
    for (Point& p : b.points) p.P = Number(Text(p.P * k, 3));
    for (std::size_t i = 1; i < b.spreads.size(); ++i) b.spreads[i].w = Number(Text(b.spreads[i].w * k, 3));
    b.spreads[0].w = Number(Text(b.spreads[0].w * k, 3));
    const WorstFound found = Worst(b, Mcap, Vcap);
    const double worst = found.combined;

    std::vector<TypedLoad> typed;
    const char dead = b.deadLive ? 'D' : 'T', live = b.deadLive ? 'L' : 'T';
    for (const Spread& s : b.spreads)
      typed.push_back({'R', s.live ? live : dead, Text(s.w, 3), Text(s.a, 2), "", Text(s.b, 2)});
    for (const Point& p : b.points) typed.push_back({'P', p.live ? live : dead, Text(p.P, 3), Text(p.x, 2), "", ""});
    TStlBeam& s = Beam(static_cast<float>(b.L), typed, b.section, b.deadLive);
    s.Calc(true);

    std::string line;
    for (const std::string& l : s.PrintLines)
      if (l.find("Combined bending and shear check") != std::string::npos) line = l;
    SCOPED_TRACE("beam " + std::to_string(n) + ": " + line + "\n" + Joined(s.Loads->PrintLines));
    std::smatch m;
    ASSERT_TRUE(std::regex_search(line, m, printed)) << Joined(s.PrintLines);
    const double shown = Number(m[1].str());
    // To its printed precision: neither below the worst nor above it.
    EXPECT_GE(shown, worst - 0.0005 - 1e-6) << "worst by hand " << worst;
    EXPECT_LE(shown, worst + 0.0005 + 1e-4) << "worst by hand " << worst;
    if (std::fabs(worst - 1.25) > 0.002) {
      EXPECT_EQ(line.find("(>1.25") != std::string::npos, worst > 1.25) << "worst by hand " << worst;
      EXPECT_EQ(s.FailModes.Has(fmBendShear), worst > 1.25);
    }
    // Bending and shear of each part: the largest moment and shear found, to the printed
    // four figures (fbc = M x 1000/Z, fs = V x 1000/(D t)).
    const char* keys[] = {"Steel span fbc=", "Steel R1 cant fbc=", "Steel cant fbc="};
    const bool parts[] = {true, b.c1 > 0, b.c2 > 0};
    for (int r = 0; r < 3; ++r)
      if (parts[r]) {
        const double fbc = found.M[r] * 1000 / sec.Zxx;
        EXPECT_NEAR(QAValue(s.QALines, keys[r]), fbc, 6e-4 * fbc + 1e-3) << keys[r];
      }
    const double fs = found.V[0] * 1000 / (sec.Depth * sec.WebT);
    EXPECT_NEAR(QAValue(s.QALines, "Steel fs="), fs, 6e-4 * fs + 1e-3) << "span shear";
    (worst > 1.25 ? failing : passing)++;
    if (line.find(" m. (") != std::string::npos) ++notEverywhere;
  }
  // The table holds both verdicts, and beams where an arrangement other than every load
  // everywhere governs.
  EXPECT_GT(failing, 30);
  EXPECT_GT(passing, 30);
  EXPECT_GT(notEverywhere, 10);
}

// The bending table follows each arrangement's own loading: random beams on one span, Le =
// 1.0L, dead and live loads (point loads, partial loads, some upward). The test works every
// on/off arrangement of the live parts by its own statics on a fine grid: the arrangement's
// largest span moment M and its total load W decide its table (Table 4 when |M| exceeds
// 1.8 |W| L/8, concentrated loading; Table 3 otherwise), and its ratio is M/(Z pbc) on that
// table, reading only pbc from the tables. The printed fbc/pbc is the worst ratio of any
// arrangement to its printed precision, never below it, and the bending verdict agrees; so is
// the combined bending and shear sum (14.c), (M/Mc)^2 + (V/Vc)^2 with Mc = pbc Z of each
// arrangement's own table, on the grid and both sides of every point load and support.
TEST_F(SteelBeamTest, TheBendingRatioIsTheWorstOfEveryArrangementOnItsOwnTable) {
  const std::vector<TStlSection*> sections = {Section('B', "203", "133", "30"), Section('B', "254", "146", "37"),
                                              Section('B', "305", "165", "40"), Section('B', "356", "171", "51"),
                                              Section('B', "178", "102", "19")};
  ASSERT_EQ(std::count(sections.begin(), sections.end(), nullptr), 0) << "a section is not in the catalogue";
  Lcg g{1215};
  int failing = 0, passing = 0, otherTable = 0, boundCombined = 0;
  for (int n = 0; n < 200; ++n) {
    RandomBeam b;
    b.L = std::round(g.Uniform(3, 8) * 100) / 100;
    b.section = sections[static_cast<std::size_t>(g.Int(0, static_cast<int>(sections.size()) - 1))];
    b.spreads.push_back({0, b.L, std::round(g.Uniform(0.5, 6) * 10) / 10, false});
    for (int i = g.Int(1, 3); i > 0; --i)
      b.points.push_back({PlaceAwayFromSupports(g, b), g.Uniform(5, 60) * (g.Uniform(0, 1) < 0.15 ? -1 : 1),
                          g.Uniform(0, 1) < 0.8});
    // Now and then a small live load where a live point load acts: taking it off can turn an
    // arrangement's table (its loading less concentrated) while its moment stays nearly the same.
    if (g.Uniform(0, 1) < 0.3 && b.points.front().live)
      b.points.push_back({b.points.front().x, b.points.front().P * g.Uniform(0.03, 0.2), true});
    for (int i = g.Int(0, 2); i > 0; --i) {
      double a = PlaceAwayFromSupports(g, b), e = PlaceAwayFromSupports(g, b);
      if (a > e) std::swap(a, e);
      if (e - a < 0.1) continue;
      b.spreads.push_back({a, e, g.Uniform(1, 12) * (g.Uniform(0, 1) < 0.4 ? -1 : 1), true});
    }
    const TStlSection& sec = *b.section;
    const double lry = b.L * 100 / sec.Ryy;
    if (lry >= 290) continue;  // no permissible stress past L/ry 300: nothing to compare
    const double p3 = sec.GetPbc(lry, S275, Table3), p4 = sec.GetPbc(lry, S275, Table4);
    // The worst ratio over every arrangement, each on its own table.
    const double Vcap = 110.0 * sec.Depth * sec.WebT / 1000;
    auto worstOf = [&](const RandomBeam& beam, bool& everyLiveTable4, bool& worstTable4, double& combined) {
      const Parts parts = SplitLoads(beam);
      const std::size_t count = parts.live.size();
      std::vector<Statics> st;
      st.emplace_back(parts.fixed, beam.L);
      for (const Loading& l : parts.live) st.emplace_back(l, beam.L);
      std::vector<double> xs;
      for (int i = 0; i <= 600; ++i) xs.push_back(beam.L * i / 600);
      for (const Point& p : beam.points) xs.push_back(p.x);
      std::vector<std::vector<double>> m(count + 1), vl(count + 1), vr(count + 1);
      std::vector<double> w(count + 1, 0.0);
      for (std::size_t i = 0; i <= count; ++i) {
        for (double x : xs) {
          m[i].push_back(st[i].M(x));
          // Just left and just right of x, on the span only.
          vl[i].push_back(x > 0 ? st[i].V(x, -1) : 0.0);
          vr[i].push_back(x < beam.L ? st[i].V(x, +1) : 0.0);
        }
        w[i] = st[i].R1 + st[i].R2;
      }
      double worst = -1;
      combined = 0;
      for (std::uint32_t mask = 0; mask < (1U << count); ++mask) {
        double M = 0, W = w[0];
        for (std::size_t k = 0; k < xs.size(); ++k) {
          double v = m[0][k];
          for (std::size_t i = 0; i < count; ++i)
            if (((mask >> i) & 1U) != 0) v += m[i + 1][k];
          M = std::max(M, std::fabs(v));
        }
        for (std::size_t i = 0; i < count; ++i)
          if (((mask >> i) & 1U) != 0) W += w[i + 1];
        const bool t4 = M > std::fabs(1.8 * W * beam.L / 8);
        const double r = M * 1000 / sec.Zxx / (t4 ? p4 : p3);
        const double Mcap = (t4 ? p4 : p3) * sec.Zxx / 1000;
        for (std::size_t k = 0; k < xs.size(); ++k) {
          double mk = m[0][k], l = vl[0][k], rr = vr[0][k];
          for (std::size_t i = 0; i < count; ++i)
            if (((mask >> i) & 1U) != 0) mk += m[i + 1][k], l += vl[i + 1][k], rr += vr[i + 1][k];
          const double a = mk / Mcap;
          combined = std::max(combined, a * a + std::max(l * l, rr * rr) / (Vcap * Vcap));
        }
        if (mask + 1 == (1U << count)) everyLiveTable4 = t4;
        if (r > worst) {
          worst = r;
          worstTable4 = t4;
        }
      }
      return worst;
    };
    bool allT4 = false, worstT4 = false;
    double combined = 0;
    const double k = g.Uniform(0.5, 2.0) / worstOf(b, allT4, worstT4, combined);
    for (Point& p : b.points) p.P = Number(Text(p.P * k, 3));
    for (Spread& s : b.spreads) s.w = Number(Text(s.w * k, 3));
    const double worst = worstOf(b, allT4, worstT4, combined);
    std::vector<TypedLoad> typed;
    for (const Spread& s : b.spreads)
      typed.push_back({'R', s.live ? 'L' : 'D', Text(s.w, 3), Text(s.a, 2), "", Text(s.b, 2)});
    for (const Point& p : b.points) typed.push_back({'P', p.live ? 'L' : 'D', Text(p.P, 3), Text(p.x, 2), "", ""});
    TStlBeam& s = Beam(static_cast<float>(b.L), typed, b.section, true);
    s.Data->SpanEffLXP = "1.0L";
    // The beam's own flag (every live load present) as the beam item sets it.
    if (s.Loads->ConcenLoad)
      s.SetTable4();
    else
      s.SetTable3();
    s.Calc(true);
    SCOPED_TRACE("beam " + std::to_string(n) + "\n" + Joined(s.PrintLines) + Joined(s.Loads->PrintLines));
    const double printed = QAValue(s.QALines, "Steel fbc=") / QAValue(s.QALines, "Steel pbc=");
    // fbc and pbc to four figures each.
    EXPECT_GE(printed, worst * (1 - 1.2e-3)) << "worst by hand " << worst;
    EXPECT_LE(printed, worst * (1 + 1.2e-3)) << "worst by hand " << worst;
    if (std::fabs(worst - 1) > 0.003) {
      EXPECT_EQ(s.FailModes.Has(fmBending), worst > 1) << "worst by hand " << worst;
    }
    // The combined check to its printed precision (three decimals), unless its figures are
    // said to be a bound.
    std::string line;
    for (const std::string& l : s.PrintLines)
      if (l.find("Combined bending and shear check") != std::string::npos) line = l;
    std::smatch cm;
    ASSERT_TRUE(std::regex_search(line, cm, std::regex(R"(= ([0-9]+\.[0-9]{3}) at )"))) << line;
    const double shownCombined = Number(cm[1].str());
    // Three decimals, and the single-precision figures of a sum that can reach 30 where the
    // shear is large.
    const double tolerance = 0.0005 + 2e-5 * combined;
    EXPECT_GE(shownCombined, combined - tolerance) << line << " worst by hand " << combined;
    if (line.find("safe-side bound") == std::string::npos) {
      EXPECT_LE(shownCombined, combined + tolerance) << line << " worst by hand " << combined;
    } else {
      ++boundCombined;
    }
    if (std::fabs(combined - 1.25) > 0.002) {
      EXPECT_EQ(s.FailModes.Has(fmBendShear), combined > 1.25) << line;
    }
    (worst > 1 ? failing : passing)++;
    if (allT4 != worstT4) ++otherTable;
  }
  EXPECT_GT(failing, 30);
  EXPECT_GT(passing, 30);
  // Beams whose governing arrangement takes another table than every live load present.
  EXPECT_GT(otherTable, 10);
  // Few beams have more live loads than the combined check walks.
  EXPECT_LT(boundCombined, 5);
}
