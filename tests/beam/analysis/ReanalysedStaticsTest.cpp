// A beam analysed again after its span or another beam changed the stations every load is
// worked along must give the statics of its own loads: the largest span shear of each
// arrangement of live load, and EI times the deflections at mid-span or at the largest
// point and at the cantilever tips, each worked out here independently of the analysis.
//
// The oracle: each load split at the supports into pieces on the left cantilever, the span
// and the right cantilever; the reactions of a set of pieces from the equilibrium of the
// span; the shear at x as the reactions left of x less the loads left of x; the moment as
// their moments about x; the deflection by the moment-area rule (the span's own rotation
// from v(0) = v(L) = 0) integrated by Simpson's rule over 2400 intervals a part.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "BeamFixtures.h"

namespace {

struct TypedLoad {
  char type;  // U, R, V, P
  char dur;   // D or L
  const char* w1;
  const char* x1;
  const char* w2;
  const char* x2;
};

struct BeamCase {
  const char* name;
  float span;
  float otherSpan;  // the span the beam is analysed on in between
  const char* movedTo;  // where its first point load moves to at the end
  std::vector<TypedLoad> loads;
};

// A number as the beam reads its text: a float.
double Read(const char* text) {
  float v = 0;
  std::from_chars(text, text + std::char_traits<char>::length(text), v);
  return v;
}

// A piece of load lying on one part of the beam: p1 at s to p2 at e (kN/m), or a point load
// P = p1 at s when point.
struct Piece {
  bool point;
  double s, e, p1, p2;
  bool dead;
  int part;  // 0 left cantilever, 1 span, 2 right cantilever
};

std::vector<Piece> PiecesOf(const std::vector<TypedLoad>& loads, double L) {
  std::vector<Piece> pieces;
  for (const TypedLoad& ld : loads) {
    const bool dead = ld.dur == 'D';
    if (ld.type == 'P') {
      const double a = Read(ld.x1);
      pieces.push_back({true, a, a, Read(ld.w1), 0, dead, a < 0 ? 0 : (a >= L ? 2 : 1)});
      continue;
    }
    const double w1 = Read(ld.w1);
    const double a = ld.type == 'U' ? 0.0 : Read(ld.x1), b = ld.type == 'U' ? L : Read(ld.x2);
    const double w2 = ld.type == 'V' ? Read(ld.w2) : w1;
    auto at = [&](double x) { return w1 + (w2 - w1) * (x - a) / (b - a); };
    const double cuts[4] = {a, std::clamp(0.0, a, b), std::clamp(L, a, b), b};
    for (int part = 0; part < 3; ++part) {
      const double s = cuts[part], e = cuts[part + 1];
      if (e > s) pieces.push_back({false, s, e, at(s), at(e), dead, part});
    }
  }
  return pieces;
}

// Force and moment about x of the part of a piece left of x (strictly, for a point load).
void LeftOf(const Piece& p, double x, double& force, double& moment) {
  force = moment = 0;
  if (p.point) {
    if (p.s < x) force = p.p1, moment = p.p1 * (x - p.s);
    return;
  }
  if (x <= p.s) return;
  const double d = std::min(x, p.e) - p.s, X = x - p.s, r = (p.p2 - p.p1) / (p.e - p.s);
  force = p.p1 * d + r * d * d / 2;
  moment = p.p1 * (X * d - d * d / 2) + r * (X * d * d / 2 - d * d * d / 3);
}

struct Statics {
  std::vector<Piece> pieces;
  double L;
  double R1 = 0, R2 = 0;
  Statics(std::vector<Piece> p, double span) : pieces(std::move(p)), L(span) {
    double total = 0, aboutR1 = 0;
    for (const Piece& q : pieces) {
      double f, m;
      LeftOf(q, 1e9, f, m);  // the whole piece: m = f (1e9 - centre)
      total += f;
      aboutR1 += f * 1e9 - m;
    }
    R2 = aboutR1 / L;
    R1 = total - R2;
  }
  double Shear(double x) const {
    double v = (0 < x ? R1 : 0) + (L < x ? R2 : 0);
    for (const Piece& q : pieces) {
      double f, m;
      LeftOf(q, x, f, m);
      v -= f;
    }
    return v;
  }
  double Moment(double x) const {
    double m = (0 < x ? R1 * x : 0) + (L < x ? R2 * (x - L) : 0);
    for (const Piece& q : pieces) {
      double f, mq;
      LeftOf(q, x, f, mq);
      m -= mq;
    }
    return m;
  }
  // Simpson's rule for the integral of f over [a, b].
  template <class F>
  static double Integral(double a, double b, F&& f) {
    constexpr int n = 2400;
    const double h = (b - a) / n;
    double s = f(a) + f(b);
    for (int i = 1; i < n; ++i) s += (i % 2 == 1 ? 4 : 2) * f(a + i * h);
    return s * h / 3;
  }
  // EI times the deflection at x, downward positive, with v(0) = v(L) = 0.
  double Deflection(double x) const {
    const double span = Integral(0, L, [&](double t) { return (L - t) * Moment(t); });
    const double own = Integral(0, x, [&](double t) { return (x - t) * Moment(t); });
    return x / L * span - own;
  }
};

// The pieces of an arrangement: dead ones always, live ones on the parts given.
std::vector<Piece> Select(const std::vector<Piece>& all, bool dead, bool liveSpan, bool liveCant) {
  std::vector<Piece> out;
  for (const Piece& p : all)
    if (p.dead ? dead : (p.part == 1 ? liveSpan : liveCant)) out.push_back(p);
  return out;
}

// The largest |V| the analysis samples on the span: beside both supports, at the span's
// stations, and at and just right of each point load on the span.
double LargestSpanShear(const Statics& st, const std::vector<TypedLoad>& loads, float span) {
  const float near = 0.00001f, h = span / 120;
  std::vector<float> xs = {near, span - near};
  for (int i = 1; i <= 120; ++i) xs.push_back(std::min(static_cast<float>(i) * h, span));
  for (const TypedLoad& ld : loads) {
    if (ld.type != 'P') continue;
    const float a = static_cast<float>(Read(ld.x1));
    if (a < 0 || a >= span) continue;
    if (a != 0) xs.push_back(a);
    xs.push_back(a + near);
  }
  double best = 0;
  for (float x : xs) best = std::max(best, std::fabs(st.Shear(x)));
  return best;
}

const std::vector<BeamCase>& Cases() {
  static const std::vector<BeamCase> cases = {
      {"point loads on stations and a support", 6, 4.8f, "5.5",
       {{'P', 'D', "10", "0", "", ""}, {'P', 'L', "8", "1.5", "", ""}, {'P', 'D', "12", "3", "", ""},
        {'P', 'L', "5", "4.55", "", ""}, {'U', 'D', "1", "", "", ""}}},
      {"loads starting and ending on stations", 6, 7.2f, "5.2",
       {{'P', 'D', "2", "0.7", "", ""}, {'R', 'D', "3", "0.05", "", "2.5"}, {'R', 'L', "2", "2.5", "", "5.95"}, {'V', 'D', "1", "1", "4", "3"},
        {'V', 'L', "2", "3", "0", "6"}}},
      {"both cantilevers, loads across the supports", 6, 5.3f, "2.75",
       {{'R', 'D', "2", "-1.5", "", "7"}, {'R', 'L', "3", "-1", "", "2"}, {'V', 'L', "1", "4", "4", "7"},
        {'P', 'L', "6", "-1.5", "", ""}, {'P', 'D', "4", "7", "", ""}, {'U', 'L', "1.5", "", "", ""}}},
      {"left cantilever only", 4.2f, 3.9f, "3.3",
       {{'P', 'D', "5", "-0.8", "", ""}, {'R', 'L', "2", "-0.8", "", "1.05"}, {'U', 'D', "0.5", "", "", ""},
        {'P', 'L', "9", "2.1", "", ""}}},
      {"right cantilever only, loads at R2", 5, 6.1f, "0.35",
       {{'P', 'D', "7", "5", "", ""}, {'R', 'D', "1.2", "2", "", "6.5"}, {'V', 'L', "3", "5", "0", "6.5"},
        {'P', 'L', "4", "6.5", "", ""}, {'P', 'L', "3", "1.25", "", ""}}},
      {"many loads of every kind", 7.5f, 6.4f, "6.1",
       {{'U', 'D', "2.5", "", "", ""}, {'R', 'L', "3", "-1.35", "", "0.63"}, {'V', 'D', "1", "-1.2", "4", "8"},
        {'P', 'L', "12", "-0.99", "", ""}, {'U', 'L', "2.5", "", "", ""}, {'R', 'D', "3", "-0.75", "", "1.15"},
        {'V', 'L', "1", "-0.6", "4", "8"}, {'P', 'D', "12", "0.19", "", ""}, {'R', 'L', "3", "1.2", "", "5.7"},
        {'P', 'L', "6", "3.125", "", ""}, {'P', 'D', "1", "8", "", ""}}},
  };
  return cases;
}

class ReanalysedStatics : public BeamTest {
 protected:
  // Checks the beam's results against the oracle for its loads on the given span.
  void Check(TestBeam& b, const BeamCase& bc, const std::vector<TypedLoad>& loads, float span, bool deadLive,
             const std::string& when) {
    SCOPED_TRACE(std::string(bc.name) + (deadLive ? ", dead + live, " : ", total, ") + when);
    const double L = span;
    const std::vector<Piece> all = PiecesOf(loads, L);
    auto near = [](double got, double want, double scale, const char* what) {
      EXPECT_NEAR(got, want, scale) << what;
    };
    // The arrangements: {pattern, dead, live on the span, live on the cantilevers}.
    struct Arr {
      TLiveOn on;
      bool dead, span, cant;
    };
    const std::vector<Arr> arrs = deadLive ? std::vector<Arr>{{loSpanOnly, true, true, false},
                                                              {loCantOnly, true, false, true},
                                                              {loAll, true, true, true}}
                                           : std::vector<Arr>{{loAll, true, true, true}};
    for (const Arr& a : arrs) {
      const Statics st(Select(all, a.dead, a.span, a.cant), L);
      const double want = LargestSpanShear(st, loads, span);
      near(std::fabs(b.MaxSFspan[a.on].value), want, 1e-4 * std::max(1.0, want), "largest span shear");
    }
    // Deflections: dead, live on the span, live on the cantilevers, all.
    double c1 = 0, c2 = 0;
    for (const Piece& p : all) c1 = std::max(c1, -p.s), c2 = std::max(c2, p.e - L);
    const Statics dead(Select(all, true, false, false), L), liveSpan(Select(all, false, true, false), L),
        liveCant(Select(all, false, false, true), L), every(all, L);
    auto deflection = [&](const Statics& st, const TValPos& got, const char* what) {
      const double want = st.Deflection(got.pos);
      near(got.value, want, 5e-4 * std::max(10.0, std::fabs(want)), what);
    };
    if (deadLive) {
      deflection(dead, b.SpanDefDead, "span deflection, dead");
      deflection(liveSpan, b.SpanDefLLSpan, "span deflection, live on the span");
      deflection(liveCant, b.SpanDefLLcant, "span deflection, live on the cantilevers");
    }
    deflection(every, b.SpanDefAll, "span deflection, all");
    auto tip = [&](const Statics& st, float got, double x, const char* what) {
      const double want = st.Deflection(x);
      near(got, want, 1e-3 * std::max(10.0, std::fabs(want)), what);
    };
    for (int side = 0; side < 2; ++side) {
      const double c = side == 0 ? c1 : c2;
      if (c <= 0.0001) continue;
      const double x = side == 0 ? -c : L + c;
      if (deadLive) {
        tip(dead, side == 0 ? b.CantR1DefDead : b.CantR2DefDead, x, "tip deflection, dead");
        tip(liveSpan, side == 0 ? b.CantR1DefLLSpan : b.CantR2DefLLSpan, x, "tip deflection, live on the span");
        tip(liveCant, side == 0 ? b.CantR1DefLLCant : b.CantR2DefLLCant, x, "tip deflection, live on the cantilevers");
      }
      tip(every, side == 0 ? b.CantR1DefAll : b.CantR2DefAll, x, "tip deflection, all");
    }
  }
};

// Each beam is analysed, analysed again on another span (the stations move under the same
// loads), then on its own span again after a second beam has been analysed in between, and
// once more after a point load has moved (the stations between its two places shift by one
// while the row keeps its length), once more after both cantilevers grew longer, and twice
// more after a part UDL was put on the span and moved along it.
TEST_F(ReanalysedStatics, EveryAnalysisGivesTheStaticsOfItsOwnLoads) {
  for (const bool deadLive : {true, false}) {
    SetMode(deadLive ? leDeadLive : leTotal);
    for (std::size_t k = 0; k < Cases().size(); ++k) {
      const BeamCase& bc = Cases()[k];
      const BeamCase& other = Cases()[(k + 1) % Cases().size()];
      auto b = MakeBeam(bc.span);
      for (const TypedLoad& ld : bc.loads) b->Add(ld.type, deadLive ? ld.dur : 'T', ld.w1, ld.x1, ld.w2, ld.x2);
      b->RedoAll();
      Check(*b, bc, bc.loads, bc.span, deadLive, "first analysis");
      b->SetSpan(bc.otherSpan);
      b->RedoAll();
      Check(*b, bc, bc.loads, bc.otherSpan, deadLive, "on the other span");
      auto o = MakeBeam(other.span, 2);
      for (const TypedLoad& ld : other.loads) o->Add(ld.type, deadLive ? ld.dur : 'T', ld.w1, ld.x1, ld.w2, ld.x2);
      o->RedoAll();
      b->SetSpan(bc.span);
      b->RedoAll();
      Check(*b, bc, bc.loads, bc.span, deadLive, "again on its own span");
      b->RedoAll();
      Check(*b, bc, bc.loads, bc.span, deadLive, "analysed twice");
      std::vector<TypedLoad> moved = bc.loads;
      const auto first = std::find_if(moved.begin(), moved.end(), [](const TypedLoad& ld) { return ld.type == 'P'; });
      ASSERT_NE(first, moved.end());
      first->x1 = bc.movedTo;
      // The beam keeps its loads ordered by kind, point loads in the order typed.
      const auto firstHere = std::find_if(b->Loads.begin(), b->Loads.end(),
                                          [](TLoad* ld) { return ld->Typed().TypChar == 'P'; });
      ASSERT_NE(firstHere, b->Loads.end());
      (*firstHere)->SetFromXP(bc.movedTo);
      b->SetEdited(true);
      b->RedoAll();
      Check(*b, bc, moved, bc.span, deadLive, "after a point load moved");
      // Both cantilevers lengthened under the same span and the same point loads.
      char text[32];
      const std::string tipR2(text, std::to_chars(text, text + sizeof text, bc.span + 2.05f,
                                                  std::chars_format::fixed, 3).ptr);
      moved.push_back({'R', 'D', "1.5", "-2.05", "", tipR2.c_str()});
      b->Add('R', deadLive ? 'D' : 'T', "1.5", "-2.05", "", tipR2);
      b->RedoAll();
      Check(*b, bc, moved, bc.span, deadLive, "after both cantilevers lengthened");
      // A part UDL added on the span and then moved along it: the rows stay as laid out, and
      // the load's places on them are found again for where it now stands.
      auto fixed = [&text](float x) {
        return std::string(text, std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, 3).ptr);
      };
      const std::string from1 = fixed(bc.span * 0.3f), to1 = fixed(bc.span * 0.6f);
      const std::string from2 = fixed(bc.span * 0.45f), to2 = fixed(bc.span * 0.9f);
      moved.push_back({'R', 'L', "2.5", from1.c_str(), "", to1.c_str()});
      b->Add('R', deadLive ? 'L' : 'T', "2.5", from1, "", to1);
      b->RedoAll();
      Check(*b, bc, moved, bc.span, deadLive, "after a part UDL was added");
      moved.back() = {'R', 'L', "2.5", from2.c_str(), "", to2.c_str()};
      const auto added = std::find_if(b->Loads.rbegin(), b->Loads.rend(),
                                      [](TLoad* ld) { return ld->Typed().TypChar == 'R'; });
      ASSERT_NE(added, b->Loads.rend());
      (*added)->SetFromXP(from2);
      (*added)->SetThruXP(to2);
      b->SetEdited(true);
      b->RedoAll();
      Check(*b, bc, moved, bc.span, deadLive, "after the part UDL moved along the span");
    }
  }
}

}  // namespace
