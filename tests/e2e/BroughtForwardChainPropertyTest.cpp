// Random chains of items, each handing a load on to the next (beam -> beam, beam -> column or
// post, column -> column, post -> post, two and three links; a steel beam, a column or a post
// taking both reactions of the beam before it; a beam's bearing taking a beam's, column's or post's load as its
// additional load), opened as a project by project_probe. The first item of a chain hands on a
// live load of both signs, or one that is wholly upward, or wholly downward; posts may carry an
// added moment in terms of their axial load, written "W" or "w". The test's own statics work out every member's checked value over every
// arrangement of the live pieces of every item of the chain together (each live load of a beam
// split at its supports, each live load of a column or post): every figure printed is never on
// the unsafe side of the worst found, and the verdicts agree.
//
// The members and their data (from the standard's tables, as worked by hand in the column and
// post tests):
//   column 152x152x23 UC S275, 3.0 m, Le = 1.0L: Pc = 29.2 x 107.92/10 kN, pbc,x = 163.21 N/mm2
//     (Table 4a, no user moment), Zx = 164 cm3, faces 76.2 mm from the axis; base plate load
//     1.4 dead + 1.6 live;
//   post C24 100 x 100, 2.4 m, Le = 1.0L, one member, dry, K3 1.00 or 1.25: sigma_c = 7.9,
//     E_min = 7200, sigma_m = 7.5 N/mm2, K7 = (300/100)^0.11, K12 by BS 5268-2 Annex B with
//     sigma_c x K3; an arrangement with no live load present is long term, at K3 = 1.00
//     (BS 5268-2 clause 2.8), whatever the post's duration class;
//   steel beam 178x102x19 UB: Ix = 1360 cm4, E = 205 kN/mm2, live deflection limit L/360;
//   a bearing: factored load 1.4 dead + 1.6 live of the beam's reaction and of the additional
//   load together, each live piece present where it adds to the load on the bearing.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "LiveLoadArrangements.h"
#include "ProbeRun.h"
#include "TestEnvironment.h"

namespace fs = std::filesystem;

namespace {

using txtest::Lcg;

// ---- The test's own working ----

// A load handed on: its dead part and its live part as the share of each live piece of the
// chain (down positive).
struct Handed {
  double dead = 0;
  std::vector<double> live;
};

// One load on a column or post: dead part, lever arm about x-x (m, 0 on the axis) and the share
// of each live piece.
struct MemberLoad {
  double dead = 0, arm = 0;
  std::vector<double> live;
};

double Present(const std::vector<double>& shares, std::uint32_t mask) {
  double s = 0;
  for (std::size_t i = 0; i < shares.size(); ++i)
    if ((mask >> i) & 1U) s += shares[i];
  return s;
}

// The axial load and the moment about x-x of one arrangement.
void Totals(const std::vector<MemberLoad>& loads, std::uint32_t mask, double& P, double& M) {
  P = M = 0;
  for (const MemberLoad& l : loads) {
    const double w = l.dead + Present(l.live, mask);
    P += w;
    M += w * l.arm;
  }
}

constexpr double kPc = 29.2 * 107.92 / 10, kPbc = 163.21, kZx = 164;

// The post's permissible stresses at duration factor K3.
struct PostData {
  double sigmaE, K12, cAdm, mAdm;
  explicit PostData(double K3) {
    const double pi2 = M_PI * M_PI, lambda = 2400 / (100 / std::sqrt(12.0));
    sigmaE = pi2 * 7200 / (lambda * lambda);
    const double r = sigmaE / (1.5 * 7.9 * K3), eta = 0.005 * lambda, a = (1 + (1 + eta) * r) / 2;
    K12 = a - std::sqrt(a * a - r);
    cAdm = 7.9 * K3 * K12;
    mAdm = 7.5 * K3 * std::pow(3.0, 0.11);
  }
};

// The deflection (m, per EI in kN m2 -> mm below) at x on the span 0..L of a unit load at a,
// on a span with cantilevers: simply supported formulae, a tip load by the end moment it
// makes.
double UnitDeflection(double L, double a, double x) {
  if (a >= 0 && a <= L) {
    const double b = L - a;
    if (x <= a) return b * x * (L * L - b * b - x * x) / (6 * L);
    const double u = L - x;
    return a * u * (L * L - a * a - u * u) / (6 * L);
  }
  if (a > L) {
    const double c = a - L;
    return -c * x * (L * L - x * x) / (6 * L);
  }
  const double c = -a, u = L - x;
  return -c * u * (L * L - u * u) / (6 * L);
}

// ---- The chains ----

// What a member's printed figure is checked against.
struct Expect {
  int item = 0;
  std::string file, key;  // the sheet file and the text the figure follows
  double worst = 0;       // the test's worst over every arrangement
  double tolerance = 0;   // the rounding of the printed figure
  double limit = 0;       // the verdict: FAIL when the worst exceeds it (0: no verdict read)
  std::string what;
  // The figure is not printed when the member already fails another check (a post failing in
  // compression shows no combined working): then the sheet must say it fails.
  bool mayBeAbsent = false;
  // The member's own verdict follows the figure's: a figure past its limit fails the member
  // ("Member fails in ... deflection" on its sheet), whichever way it goes.
  bool memberVerdict = false;
};

struct Project {
  std::vector<std::string> lines;
  std::vector<Expect> expects;
  int nextId = 1;
  Lcg rnd{0};
  int pieces = 0;  // live pieces of the chain being made
  double beamLoad = 1;  // the scale of a beam's loads (lighter above a post)
  // The first item's live load: 0 of both signs, -1 wholly upward, +1 wholly downward where it
  // is handed on.
  int giverSign = 0;
  // The last loads-only beam's reactions 1 and 2 as handed on.
  Handed lastR1, lastR2;

  std::string Num(double v) {
    const int n = static_cast<int>(std::lround(v));
    return n < 0 ? "0-" + std::to_string(-n) : std::to_string(n);
  }
  static std::string Pos(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", x);
    return buf;
  }
  int NewPiece() { return pieces++; }
  std::vector<double> Zeros() const { return std::vector<double>(32, 0.0); }

  // A loads-only beam, with the load handed on by the item before it (id from) when given;
  // hands on its reaction r.
  Handed Beam(const Handed* in, int from, int r) {
    const int id = nextId++;
    const double L = rnd.Int(3, 5);
    std::vector<std::string> l = {"Item " + std::to_string(id) + "=Loads only beam: B" + std::to_string(id), "lz",
                                  "l# [Unique ID]=" + std::to_string(5000 + id), "lj [location]=B" + std::to_string(id),
                                  "L: [span]=" + Pos(L)};
    Handed out;
    out.live = Zeros();
    int n = 0;
    auto head = [&](const std::string& kind, const std::string& w1, double x1) {
      const std::string k = "ld" + std::to_string(++n);
      l.push_back(k + kind + " [new load]");
      l.push_back(k + "de [load desc]=load " + std::to_string(n));
      l.push_back(k + "w1 [load]=" + w1);
      if (!std::isnan(x1)) l.push_back(k + "x1 [start pos]=" + Pos(x1));
      return k;
    };
    auto shareAt = [&](int react, double P, double x) { return react == 2 ? P * x / L : P * (L - x) / L; };
    auto share = [&](double P, double x) { return shareAt(r, P, x); };
    Handed both[2];
    both[0].live = both[1].live = Zeros();
    const double wd = std::max(1.0, std::round(rnd.Int(1, 3) * beamLoad));
    head("UD", Num(wd), std::nan(""));
    out.dead += wd * L / 2;
    both[0].dead = both[1].dead = wd * L / 2;
    // A giver whose live reaction has one sign: point loads only, each turned to push the
    // reaction handed on that way.
    const int sign = in == nullptr ? giverSign : 0;
    const int live = rnd.Int(1, 2);
    for (int k = 0; k < live; ++k) {
      if (sign != 0 || rnd.Next() < 0.55) {
        // A giver of one sign hands on more, so that its pieces govern the member below.
        double P = std::max(1.0, std::round(rnd.Int(2, 12) * (sign != 0 ? 4.0 : 1.0) * beamLoad));
        if (rnd.Next() < 0.3) P = -P;
        double x = 0.5 * rnd.Int(-3, static_cast<int>(2 * L) + 3);
        if (sign != 0) {
          if (share(1, x) == 0) x = r == 2 ? L : 0;
          if (share(P, x) * sign < 0) P = -P;
        }
        head("PL", Num(P), x);
        const int piece = NewPiece();
        out.live[piece] = share(P, x);
        for (int react = 1; react <= 2; ++react) both[react - 1].live[piece] = shareAt(react, P, x);
      } else {
        double w = std::max(1.0, std::round(rnd.Int(1, 4) * beamLoad));
        if (rnd.Next() < 0.3) w = -w;
        const double a = 0.5 * rnd.Int(-3, static_cast<int>(2 * L)), b = a + 0.5 * rnd.Int(1, 2 * static_cast<int>(L));
        const std::string key = head("RL", Num(w), a);
        l.push_back(key + "x2 [end pos]=" + Pos(b));
        // Its parts on the left cantilever, the span and the right cantilever, each a piece.
        const double cuts[4] = {a, std::clamp(0.0, a, b), std::clamp(L, a, b), b};
        for (int p = 0; p < 3; ++p) {
          const double lo = cuts[p], hi = cuts[p + 1];
          if (!(hi > lo)) continue;
          const int piece = NewPiece();
          out.live[piece] = share(w * (hi - lo), (lo + hi) / 2);
          for (int react = 1; react <= 2; ++react)
            both[react - 1].live[piece] = shareAt(react, w * (hi - lo), (lo + hi) / 2);
        }
      }
    }
    if (in != nullptr) {
      const double x = 0.5 * rnd.Int(-2, static_cast<int>(2 * L) + 2);
      const std::string ref = "#" + std::to_string(from) + "R" + std::to_string(fromReact);
      head("PD", ref + "D", x);
      head("PL", ref + "L", x);
      out.dead += share(in->dead, x);
      for (std::size_t i = 0; i < in->live.size(); ++i) out.live[i] += share(in->live[i], x);
      for (int react = 1; react <= 2; ++react) {
        both[react - 1].dead += shareAt(react, in->dead, x);
        for (std::size_t i = 0; i < in->live.size(); ++i) both[react - 1].live[i] += shareAt(react, in->live[i], x);
      }
    }
    l.push_back("lp [print ops]=2");
    l.push_back("lv [recalculate]");
    lines.insert(lines.end(), l.begin(), l.end());
    fromReact = r;
    lastR1 = both[0];
    lastR2 = both[1];
    return out;
  }
  int fromReact = 1;

  // A steel beam taking the load handed on at a point, or (twice) both reactions of the beam
  // before it, each at a point of its own; its live deflection is checked. A piece that reaches
  // it by both reactions is one piece: present at both points or at neither.
  void SteelBeam(const Handed& in, int from, bool twice = false) {
    const int id = nextId++;
    const double L = rnd.Int(3, 4);
    std::vector<std::string> l = {"Item " + std::to_string(id) + "=Steel beam: S" + std::to_string(id), "lz",
                                  "l# [Unique ID]=" + std::to_string(5000 + id), "lj [location]=S" + std::to_string(id),
                                  "L: [span]=" + Pos(L)};
    struct Arrival {
      const Handed* handed;
      int react;
      double x;
    };
    std::vector<Arrival> arrivals;
    if (twice) {
      arrivals.push_back({&lastR1, 1, 0.5 * rnd.Int(1, static_cast<int>(2 * L) + 2)});
      arrivals.push_back({&lastR2, 2, 0.5 * rnd.Int(1, static_cast<int>(2 * L) - 1)});
    } else {
      arrivals.push_back({&in, fromReact, 0.5 * rnd.Int(1, static_cast<int>(2 * L) + 2)});
    }
    int n = 0;
    for (const Arrival& a : arrivals) {
      const std::string ref = "#" + std::to_string(from) + "R" + std::to_string(a.react);
      for (const char* part : {"D", "L"}) {
        const std::string k = "ld" + std::to_string(++n);
        for (const std::string& t : {k + "P" + part + " [new load]", k + "de [load desc]=handed",
                                     k + "w1 [load]=" + ref + part, k + "x1 [start pos]=" + Pos(a.x)})
          l.push_back(t);
      }
    }
    // Every piece's unit deflection along the span: the handed pieces where they arrive, the
    // beam's own.
    std::vector<std::function<double(double)>> piece(static_cast<std::size_t>(pieces));
    for (int i = 0; i < pieces; ++i) {
      std::vector<std::pair<double, double>> parts;
      for (const Arrival& a : arrivals) parts.emplace_back(a.handed->live[static_cast<std::size_t>(i)], a.x);
      piece[static_cast<std::size_t>(i)] = [=](double x) {
        double y = 0;
        for (const auto& [s, at] : parts) y += s * UnitDeflection(L, at, x);
        return y;
      };
    }
    const int own = rnd.Int(1, 2);
    for (int k = 0; k < own; ++k) {
      double P = rnd.Int(5, 25);
      // Whole kilonewtons, as the file carries them.
      if (rnd.Next() < 0.2) P = -std::round(P / 2);
      const double x = 0.5 * rnd.Int(1, static_cast<int>(2 * L) - 1);
      const std::string key = "ld" + std::to_string(++n);
      for (const std::string& s : {key + "PL [new load]", key + "de [load desc]=own", key + "w1 [load]=" + Num(P),
                                   key + "x1 [start pos]=" + Pos(x)})
        l.push_back(s);
      piece.push_back([=](double y) { return P * UnitDeflection(L, x, y); });
      NewPiece();
    }
    for (const char* s : {"lg [options]=", "bg [steel grade]=43", "b1 [members]=1", "bu [sections]=B",
                          "be [span eff len]=0", "bl [span mex def]=L/360", "bf2 [cant eff len]=0",
                          "bm2 [cant max def]=L/90", "bo [check order]=0", "bn [check section]=178x102x19 UB",
                          "lv [recalculate]"})
      l.push_back(s);
    lines.insert(lines.end(), l.begin(), l.end());
    // Every arrangement at stations along the span.
    const double EI = 205000.0 * 1360e4 / 1e9;  // kN m2
    double worst = 0;
    for (int k = 0; k <= 240; ++k) {
      const double x = L * k / 240;
      std::vector<double> d;
      for (auto& f : piece) d.push_back(f(x));
      for (std::uint32_t mask = 0; mask < (1U << d.size()); ++mask) {
        double y = 0;
        for (std::size_t i = 0; i < d.size(); ++i)
          if ((mask >> i) & 1U) y += d[i];
        worst = std::max(worst, std::fabs(y) * 1000 / EI);
      }
    }
    expects.push_back(
        {id, ".steel.txt", "Live load deflection = ", worst, 0.051, L * 1000 / 360, "live deflection", false, true});
  }

  // A steel beam whose R1 bearing takes the load handed on as its additional load, beside the
  // beam's own reaction: dead wd and live wl kN/m over a 4.0 m span, each reaction wd x 2 dead
  // and wl x 2 live (the beam's own live load one piece, downward). The total factored load on
  // the bearing is 1.4 x (the dead parts) + 1.6 x (every live piece present where it adds).
  void BearingBeam(const Handed& in, int from) {
    const int id = nextId++;
    const std::string ref = "#" + std::to_string(from) + "R" + std::to_string(fromReact);
    const int wd = rnd.Int(2, 8), wl = rnd.Int(0, 8);
    std::vector<std::string> l = {"Item " + std::to_string(id) + "=Steel beam: S" + std::to_string(id), "lz",
                                  "l# [Unique ID]=" + std::to_string(5000 + id), "lj [location]=S" + std::to_string(id),
                                  "L: [span]=4.0", "ld1UD [new load]", "ld1de [load desc]=dead", "ld1w1 [load]=" + Num(wd),
                                  "ld2UL [new load]", "ld2de [load desc]=live", "ld2w1 [load]=" + Num(wl),
                                  "lg [options]=", "bg [steel grade]=43", "b1 [members]=1", "bu [sections]=B",
                                  "be [span eff len]=0", "bl [span mex def]=L/360", "bo [check order]=0",
                                  "bn [check section]=203x133x30 UB", "bb1t [bearing type]=2 [padstone]",
                                  "bb1+ [add desc]=handed", "bb1+dead [add dead]=" + ref + "D",
                                  "bb1+live [add live]=" + ref + "L", "bb1m [masonry desc]=",
                                  "bb1s [masonry strength]=0.7", "bb1w [width]=215", "bb1l [length]=350",
                                  "bb1p [pad ht]=0", "bb1u [unreinf]=0", "bb1f [load factor]=1.55", "bb1/=",
                                  "bb2t [bearing type]=0 [none]", "bb2/=", "lp [print ops]=4", "lv [recalculate]"};
    lines.insert(lines.end(), l.begin(), l.end());
    double live = 2.0 * wl;
    for (double share : in.live) live += std::max(0.0, share);
    const double total = 1.4 * (2.0 * wd + in.dead) + 1.6 * live;
    expects.push_back({id, ".steel.print.txt", "Total factored load on bearing = ", total, 0.0051, 0, "bearing load"});
  }

  // A column or post's loads: the load handed on at a random place, its own loads.
  // With twice, both reactions of the beam before it arrive, each by a load at a place of its
  // own: a piece in both is one piece, present in both loads or in neither.
  std::vector<MemberLoad> MemberLoads(const Handed* in, bool post, std::vector<std::string>& l, int from,
                                      bool twice = false) {
    std::vector<MemberLoad> loads;
    const double face = post ? 50 : 76.2;
    auto add = [&](char key, const std::string& name, const std::string& dead, const std::string& live, double off,
                   MemberLoad m) {
      m.arm = key == 'A' ? 0 : (key == '1' ? 1 : -1) * (face + off) / 1000;
      const std::string p = post ? "t" : "a";
      l.push_back(p + "ln [load name]=" + name);
      l.push_back(p + "ld [dead]=" + dead);
      l.push_back(p + "ll [live]=" + live);
      if (key != 'A' || post) l.push_back(p + "lo [offset]=" + (key == 'A' ? std::string() : std::to_string(int(off))));
      l.push_back(p + "lp [position]=" + std::string(1, key));
      if (post) l.push_back("");
      loads.push_back(m);
    };
    const double scale = post ? 0.12 : 1.0;
    std::vector<std::pair<const Handed*, int>> arrivals;
    if (twice)
      arrivals = {{&lastR1, 1}, {&lastR2, 2}};
    else if (in != nullptr)
      arrivals = {{in, fromReact}};
    for (const auto& [handed, react] : arrivals) {
      const char key = "A12"[rnd.Int(0, 2)];
      const std::string ref = "#" + std::to_string(from) + "R" + std::to_string(react);
      MemberLoad m;
      m.dead = handed->dead;
      m.live = handed->live;
      add(key, "handed", ref + "D", ref + "L", 10.0 * rnd.Int(0, 10) * (post ? 0.5 : 1), m);
    }
    // A first giver of one sign: every live part that way, none of nothing.
    const int sign = in == nullptr ? giverSign : 0;
    auto signed_ = [&](double live) {
      if (sign == 0) return live;
      const double size = std::max(1.0, std::fabs(live));
      return sign > 0 ? size : -size;
    };
    const int faces = rnd.Int(1, 2);
    for (int k = 0; k < faces; ++k) {
      MemberLoad m;
      m.live = Zeros();
      m.dead = std::round(rnd.Int(5, 40) * scale);
      double live = std::round(rnd.Int(0, 40) * scale);
      if (rnd.Next() < 0.3) live = -std::round(rnd.Int(2, 12) * scale);
      live = signed_(live);
      if (live != 0) m.live[NewPiece()] = live;
      add("12"[rnd.Int(0, 1)], "face " + std::to_string(k + 1), Num(m.dead), Num(live),
          10.0 * rnd.Int(0, 10) * (post ? 0.5 : 1), m);
    }
    // The axial load: enough dead load that the member stays in compression.
    MemberLoad a;
    a.live = Zeros();
    double live = std::round(rnd.Int(0, 30) * scale);
    if (rnd.Next() < 0.3) live = -std::round(rnd.Int(2, 15) * scale);
    live = signed_(live);
    if (live != 0) a.live[NewPiece()] = live;
    double leastP = 1e9;
    for (std::uint32_t mask = 0; mask < (1U << pieces); ++mask) {
      double P = 0, M = 0;
      Totals(loads, mask, P, M);
      leastP = std::min(leastP, P + Present(a.live, mask));
    }
    a.dead = std::max(std::round(rnd.Int(20, 90) * scale), std::ceil(10 * scale - leastP));
    add('A', "axial", Num(a.dead), Num(live), 0, a);
    return loads;
  }

  Handed Handing(const std::vector<MemberLoad>& loads) {
    Handed out;
    out.live = Zeros();
    for (const MemberLoad& m : loads) {
      out.dead += m.dead;
      for (std::size_t i = 0; i < m.live.size(); ++i) out.live[i] += m.live[i];
    }
    return out;
  }

  Handed Column(const Handed* in, int from, bool twice = false) {
    const int id = nextId++;
    std::vector<std::string> l = {"Item " + std::to_string(id) + "=A column: C" + std::to_string(id), "az",
                                  "a# [Unique ID]=" + std::to_string(5000 + id), "aj [location]=C" + std::to_string(id),
                                  "au [use section types]=C", "ag [steel grade]=43"};
    const std::vector<MemberLoad> loads = MemberLoads(in, false, l, from, twice);
    for (const char* s : {"alb [length]=3.000", "aex [eff length x]=1.0L", "aey [eff length y]=1.0L", "ao [check]=0",
                          "an [user size]=152x152x23 UC", "ab [base]=1", "af [conc fcu]=20.0", "a? [flag %]=99",
                          "ac [recalc now]"})
      l.push_back(s);
    lines.insert(lines.end(), l.begin(), l.end());
    double sum = 0, base = 0;
    bool moment = false;
    for (const MemberLoad& m : loads)
      if (m.arm != 0) moment = true;
    for (std::uint32_t mask = 0; mask < (1U << pieces); ++mask) {
      double P = 0, M = 0;
      Totals(loads, mask, P, M);
      sum = std::max(sum, P / kPc + std::fabs(M) * 1000 / (kZx * kPbc));
      double dead = 0;
      for (const MemberLoad& m : loads) dead += m.dead;
      base = std::max(base, 1.4 * dead + 1.6 * (P - dead));
    }
    EXPECT_TRUE(moment);
    expects.push_back({id, ".txt", "Sum of stress ratios = ", sum, 0.0006, 1.0, "column sum of stress ratios"});
    expects.push_back({id, ".print.txt", "Factored load on base = ", base, base > 499 ? 0.51 : base > 99 ? 0.051 : 0.0051, 0,
                       "column base plate load"});
    fromReact = 1;
    return Handing(loads);
  }

  Handed Post(const Handed* in, int from, bool twice = false) {
    const int id = nextId++;
    std::vector<std::string> l = {"Item " + std::to_string(id) + "=Post or stud",
                                  "t# [Unique ID]=" + std::to_string(5000 + id), "tj [location]=P" + std::to_string(id),
                                  "tl [length]=2.400", "", "    {loads}", ""};
    const std::vector<MemberLoad> loads = MemberLoads(in, true, l, from, twice);
    l[5] = "    {" + std::to_string(loads.size()) + " loads}";
    // Long term or medium term by turns: the arrangement with no live load present is long term
    // either way.
    const bool medium = id % 2 == 0;
    // An added moment about x-x in terms of the axial load W of each arrangement, written with
    // either case of the letter, on one post in three.
    const double addK = id % 3 == 0 ? 0.01 * rnd.Int(1, 5) : 0.0;
    char addText[32] = "";
    if (addK > 0) std::snprintf(addText, sizeof addText, "%.2f%c", addK, rnd.Next() < 0.5 ? 'w' : 'W');
    for (const std::string& s :
         {std::string(), std::string("    {end loads}"), std::string(), std::string("tb [width]=100"),
          std::string("td [depth]=100"), std::string("tw [wet]=0"), std::string("tg [grade number]=1"),
          std::string("tn [grade]=C24"), std::string("tk [k3 value]=") + (medium ? "1.25" : "1.00"),
          std::string("tmj[Add moment desc]=") + (addK > 0 ? "eccentricity" : ""),
          std::string("tmx[x moment]=") + addText, std::string("tmy[y moment]="),
          std::string("t\u00f0 [members]=1"), std::string("tx [le xx]=1.0L"), std::string("ty [le yy]=1.0L"),
          std::string("tq [details]=1"), std::string("tp [print ops]=128"), std::string("t? [flag %]=0"), std::string(),
          std::string("t/="), std::string("t!")})
      l.push_back(s);
    lines.insert(lines.end(), l.begin(), l.end());
    static const PostData longTerm(1.0), mediumTerm(1.25);
    // Each arrangement at its own duration: long term where no live load is present on the post.
    double comp = 0, compAdm = longTerm.cAdm, compRatio = -1, sum = 0;
    for (std::uint32_t mask = 0; mask < (1U << pieces); ++mask) {
      double P = 0, M = 0;
      Totals(loads, mask, P, M);
      bool live = false;
      for (const MemberLoad& m : loads)
        for (std::size_t i = 0; i < m.live.size(); ++i) live = live || (((mask >> i) & 1U) != 0 && m.live[i] != 0);
      const PostData& pd = medium && live ? mediumTerm : longTerm;
      const double sc = P * 1000 / 1e4, sm = (std::fabs(M) + addK * std::fabs(P)) * 1e6 / (1e6 / 6);
      const double F = 1 - 1.5 * sc * pd.K12 / pd.sigmaE;
      if (sc / pd.cAdm > compRatio) comp = sc, compAdm = pd.cAdm, compRatio = sc / pd.cAdm;
      sum = std::max(sum, F <= 0 ? 1e9 : sc / pd.cAdm + sm / (pd.mAdm * F));
    }
    expects.push_back({id, ".txt", "Compression + bending stress ratio = ", sum, 0.0006, 1.0, "post combined",
                       comp > compAdm + 0.0051});
    expects.push_back({id, ".txt", "Applied compressive stress", comp, 0.0051, compAdm, "post compression"});
    fromReact = 1;
    return Handing(loads);
  }
};

// The figure printed after key in text (the last "= " figure of the line for a working that
// shows its steps), and whether the line says FAIL.
bool ReadFigure(const std::string& text, const std::string& key, double& value, bool& fails) {
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return false;
  const std::size_t end = text.find('\n', at);
  std::string line = text.substr(at + key.size(), end == std::string::npos ? std::string::npos : end - at - key.size());
  // The note after the figure names the arrangement ("(dead load only, long term: K3 = 1.00)").
  if (const std::size_t note = line.find("  ("); note != std::string::npos) line.erase(note);
  // A working "a + b = s <= 1.0" or "1.4 x d + 1.6 x l = F": the figure after the last " = ".
  const std::size_t eq = line.rfind(" = ");
  const std::string figure = eq == std::string::npos ? line : line.substr(eq + 3);
  value = std::nan("");
  std::from_chars(figure.data(), figure.data() + figure.size(), value);
  fails = line.find("FAIL") != std::string::npos;
  return !std::isnan(value);
}

void RunChains(std::uint64_t seed, int chains) {
  Project p;
  p.rnd = Lcg{seed};
  p.lines = txtest::ProjectHeader("dead/live");
  for (int c = 0; c < chains; ++c) {
    p.pieces = 0;
    p.beamLoad = c % 7 == 2 ? 0.4 : 1.0;
    const int kind = c % 7, links = 2 + p.rnd.Int(0, 1);
    // The first item's live load: of both signs, wholly upward, wholly downward in turn.
    p.giverSign = (c / 7) % 3 == 0 ? 0 : (c / 7) % 3 == 1 ? -1 : 1;
    const int first = p.nextId;
    Handed h;
    switch (kind) {
      case 0:  // beam -> (beam ->) steel beam
        h = p.Beam(nullptr, 0, p.rnd.Int(1, 2));
        if (links == 3) h = p.Beam(&h, first, p.rnd.Int(1, 2));
        p.SteelBeam(h, p.nextId - 1);
        break;
      case 1:  // beam -> (beam ->) column
        h = p.Beam(nullptr, 0, p.rnd.Int(1, 2));
        if (links == 3) h = p.Beam(&h, first, p.rnd.Int(1, 2));
        p.Column(&h, p.nextId - 1, c % 2 == 1);
        break;
      case 2:  // beam -> (beam ->) post
        h = p.Beam(nullptr, 0, p.rnd.Int(1, 2));
        if (links == 3) h = p.Beam(&h, first, p.rnd.Int(1, 2));
        p.Post(&h, p.nextId - 1, c % 2 == 0);
        break;
      case 3:  // column -> column (-> column)
        h = p.Column(nullptr, 0);
        for (int k = 1; k < links; ++k) h = p.Column(&h, p.nextId - 1);
        break;
      case 5:  // beam -> steel beam by both reactions
        h = p.Beam(nullptr, 0, p.rnd.Int(1, 2));
        p.SteelBeam(h, p.nextId - 1, true);
        break;
      case 6:  // beam, column or post -> a beam's bearing
        switch (p.rnd.Int(0, 2)) {
          case 0: h = p.Beam(nullptr, 0, p.rnd.Int(1, 2)); break;
          case 1: h = p.Column(nullptr, 0); break;
          default: h = p.Post(nullptr, 0); break;
        }
        p.BearingBeam(h, p.nextId - 1);
        break;
      default:  // post -> post (-> post)
        h = p.Post(nullptr, 0);
        for (int k = 1; k < links; ++k) h = p.Post(&h, p.nextId - 1);
        break;
    }
    ASSERT_LE(p.pieces, 18) << "chain " << c;
  }
  p.lines.push_back("- END OF FILE -");
  const fs::path dir = txtest::MakeTempDir("bfchains");
  txtest::WriteProject(dir / "Chains.txv", p.lines);
  ASSERT_EQ(txtest::RunProbe(dir / "Chains.txv", dir / "a"), 0) << txtest::ReadText(dir / "a.stderr");
  int failing = 0, passing = 0;
  for (const Expect& e : p.expects) {
    const std::string text = txtest::ReadText(dir / "a" / ("item" + std::to_string(e.item) + e.file));
    double printed = 0;
    bool fails = false;
    if (!ReadFigure(text, e.key, printed, fails)) {
      EXPECT_TRUE(e.mayBeAbsent) << "item " << e.item << " " << e.what << " not printed\n" << text;
      EXPECT_TRUE(text.find("Member fails") != std::string::npos) << "item " << e.item << "\n" << text;
      continue;
    }
    printed = std::fabs(printed);
    EXPECT_GE(printed, e.worst - e.tolerance) << "item " << e.item << " " << e.what << ": unsafe\n" << text;
    EXPECT_LE(printed, e.worst + e.tolerance) << "item " << e.item << " " << e.what << "\n" << text;
    if (e.limit > 0 && std::fabs(e.worst - e.limit) > e.tolerance) {
      EXPECT_EQ(fails, e.worst > e.limit) << "item " << e.item << " " << e.what << " " << e.worst << "\n" << text;
      if (e.memberVerdict && e.worst > e.limit) {
        const std::size_t at = text.find("Member fails in ");
        const std::string verdict = at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
        EXPECT_NE(verdict.find("deflection"), std::string::npos) << "item " << e.item << " " << e.what << " passed\n" << text;
      }
      (e.worst > e.limit ? failing : passing)++;
    }
  }
  // The cases reach both verdicts.
  EXPECT_GT(failing, 0);
  EXPECT_GT(passing, 0);
  ::testing::Test::RecordProperty("figures" + std::to_string(seed), static_cast<int>(p.expects.size()));
  ::testing::Test::RecordProperty("failing" + std::to_string(seed), failing);
  ::testing::Test::RecordProperty("passing" + std::to_string(seed), passing);
}

}  // namespace

TEST(BroughtForwardChainProperty, EveryCheckAlongAChainTakesTheWorstArrangementOfEveryPiece) {
  RunChains(20261216, 63);
  RunChains(7, 63);
  RunChains(3, 63);
}
