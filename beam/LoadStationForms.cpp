// TLoad: the closed forms of LoadForms.h along a row of stations at once. Every value is the
// one the single-point form gives at that station, worked by the very same expression in
// the same order: the branches of a form depend only on where x lies against R1, R2 and the
// load's ends, so they are decided once for each stretch of stations between those points
// and each stretch runs a straight loop.
#include <algorithm>
#include <bit>
#include <utility>
#include <type_traits>

#include "beam/Load.h"
#include "beam/StationLoops.h"

namespace {

// The first of the ascending stations xs[0..n) with x > t, or x >= t when orEqual.
//
// A row is searched by every load worked along it, a few times each, so a long row gets a
// coarse index once: the row's range cut into equal buckets, each knowing the first station
// at or past its start. The index only gives a place to start from: the answer is found by
// stepping from there and checked against its neighbours, and a row whose index is out of
// date (the same buffer filled afresh) still gets the right answer, only later.
struct TRowIndex {
  static constexpr int kMaxBuckets = 512;
  static constexpr int kSearchesBeforeIndex = 12;
  const float* xs = nullptr;
  int n = -1;
  float x0 = 0, x1 = 0;
  int buckets = 0;
  double scale = 0;  // buckets per metre
  int first[kMaxBuckets + 1];

  int searches = 0;  // searches of the row since it was met, before the index is built

  // Whether the index is built for this row; a row met for the first time is indexed only
  // once a few loads have searched it (a short run of searches costs less than the index).
  bool Holds(const float* row, int count) const {
    return row == xs && count == n && row[0] == x0 && row[count - 1] == x1;
  }
  bool Ready(const float* row, int count) {
    if (Holds(row, count)) {
      if (buckets > 0) return true;
      if (++searches < kSearchesBeforeIndex) return false;
      Build();
      return true;
    }
    xs = row, n = count, x0 = row[0], x1 = row[count - 1];
    buckets = 0;
    searches = 1;
    return false;
  }
  void Build() {
    buckets = 32;
    while (2 * buckets < n && buckets < kMaxBuckets) buckets *= 2;
    const double lo = x0, step = (static_cast<double>(x1) - lo) / buckets;
    scale = 1 / step;
    int i = 0;
    for (int k = 0; k <= buckets; ++k) {
      const double start = lo + k * step;
      while (i < n && static_cast<double>(xs[i]) < start) ++i;
      first[k] = i;
    }
  }
  // A station near the first one past t.
  int Guess(double t) const {
    const double at = (t - x0) * scale;
    if (!(at > 0)) return 0;
    if (at >= buckets) return first[buckets];
    return first[static_cast<int>(at)];
  }
};

// Rows shorter than this are searched without an index.
constexpr int kIndexedRow = 48;
constexpr int kIndexes = 4;

int FirstPast(const float* xs, int n, double t, bool orEqual) {
  if (n == 0) return 0;
  auto past = [t, orEqual](float xf) {
    const double x = xf;
    return orEqual ? x >= t : x > t;
  };
  const double x0 = xs[0], x1 = xs[n - 1];
  int i = 0;
  // The indexes of the last rows searched: a beam's moment and shear rows alternate.
  static thread_local TRowIndex indexes[kIndexes];
  static thread_local int lastIndex = 0;
  TRowIndex* index = nullptr;
  if (n >= kIndexedRow && x1 > x0) {
    index = &indexes[lastIndex];
    if (!index->Holds(xs, n)) {
      index = nullptr;
      for (int k = 0; k < kIndexes && index == nullptr; ++k)
        if (indexes[k].Holds(xs, n)) index = &indexes[k];
      if (index == nullptr) index = &indexes[(lastIndex + 1) % kIndexes];
      lastIndex = static_cast<int>(index - indexes);
    }
    if (!index->Ready(xs, n)) index = nullptr;
  }
  if (index != nullptr) {
    i = std::min(index->Guess(t), n - 1);
    // A few steps from the guess; a guess further off goes on to the search below.
    for (int step = 0; step < 4; ++step) {
      if (past(xs[i])) {
        if (i == 0 || !past(xs[i - 1])) return i;
        --i;
      } else {
        if (i + 1 == n || past(xs[i + 1])) return i + 1;
        ++i;
      }
    }
  } else if (x1 > x0 && t > x0) {
    i = t >= x1 ? n - 1 : static_cast<int>((t - x0) / (x1 - x0) * (n - 1));
  }
  // The answer lies in [lo, hi]: a step or two from the guess on even spacing, else a
  // binary search of the side it lies on.
  int lo = 0, hi = n;
  if (past(xs[i])) {
    if (i == 0 || !past(xs[i - 1])) return i;
    hi = i - 1;
  } else {
    if (i + 1 == n || past(xs[i + 1])) return i + 1;
    lo = i + 2;
  }
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (past(xs[mid]))
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
}

// The cut of the stations at a support (t = 0 at R1, t = L at R2), the same for every load
// along a row: remembered from the last load. A remembered cut is used only when the
// stations around it still show it is the first one past t, so a row changed since is
// searched again.
int SupportCut(const float* xs, int n, double t, bool orEqual) {
  struct TMemo {
    const float* xs = nullptr;
    double t = 0;
    int n = -1;
    int at = 0;
  };
  static thread_local TMemo memo[4];
  TMemo& m = memo[(t == 0 ? 0 : 2) + (orEqual ? 1 : 0)];
  if (m.xs == xs && m.n == n && m.t == t) {
    const int i = m.at;
    const bool atOrPast = i == n || (orEqual ? static_cast<double>(xs[i]) >= t : static_cast<double>(xs[i]) > t);
    const bool beforeNot = i == 0 || !(orEqual ? static_cast<double>(xs[i - 1]) >= t : static_cast<double>(xs[i - 1]) > t);
    if (atOrPast && beforeNot) return i;
  }
  const int i = FirstPast(xs, n, t, orEqual);
  m = TMemo{xs, t, n, i};
  return i;
}

}  // namespace

// The cuts as last found on this row when the stations around each still show it (or, on a
// stamped row met again with its stamp, at once), else searched afresh (through the support
// cuts for t = 0 and t = L) and remembered. A load whose forms are as they were on such a row
// does not come here: it works the stretches it kept (KeptPlan).
template <int K>
void TLoad::CutsAt(int set, const float* xs, int n, std::uint64_t stamp, const double (&t)[K], const bool (&orEqual)[K],
                   int (&at)[K]) const {
  TCuts& c = fCuts[static_cast<std::size_t>(set)];
  const bool sameRow = c.xs == xs && c.n == n;
  const bool sameStations = sameRow && stamp != 0 && c.stamp == stamp;
  c.xs = xs;
  c.n = n;
  c.stamp = stamp;
  c.formsMade = fFormsMade;
#pragma GCC unroll 5
  for (int k = 0; k < K; ++k) {
    const auto j = static_cast<std::size_t>(k);
    const double tk = t[k];
    const bool eq = orEqual[k];
    if (sameRow && c.t[j] == tk && c.orEqual[j] == eq) {
      const int i = c.at[j];
      if (sameStations) {
        at[k] = i;
        continue;
      }
      auto past = [tk, eq](float xf) {
        const double x = xf;
        return eq ? x >= tk : x > tk;
      };
      if ((i == n || past(xs[i])) && (i == 0 || !past(xs[i - 1]))) {
        at[k] = i;
        continue;
      }
    }
    const int i = tk == 0 || tk == fForms.L ? SupportCut(xs, n, tk, eq) : FirstPast(xs, n, tk, eq);
    c.t[j] = tk;
    c.orEqual[j] = eq;
    c.at[j] = i;
    at[k] = i;
  }
}

namespace {

// What a form takes off its reactions' part in a stretch.
enum class TTerm {
  kNone,
  kTotalM,      // W (x - c): the whole load left of x
  kUdlM,        // w1 x (x / 2)
  kRlM,         // w1 (x - a) (x - (x + a) / 2)
  kVlFullM,     // the whole varying load as two triangles (also the whole span part of one)
  kVlM,         // the varying load from a to x
  kPlM,         // w1 (x - a)
  kSpanRlM,     // the span part of a part UDL from s to x
  kSpanRlFullM, // the whole span part of a part UDL: F (x - g)
  kSpanVlM,     // the span part of a varying load from s to x
  kTotalV,      // a constant: the whole load, or the whole span part
  kUdlV,        // w1 x
  kRlV,         // w1 (x - a)
  kVlV,         // the varying load from a to x
  kSpanRlV,     // w1 (x - s)
  kSpanVlV,     // the span part of a varying load from s to x
};

// The load's values the terms take, as the single-point forms take them.
struct TTermValues {
  double a, w1, r, W, c;
  double F1, F2, c1, c2;  // the two triangles of the whole varying load, or of its span part
  double s, p1, F, g;     // the span part
};

struct TNoTerm {};

// Where the values go: into out, or (sums 1 or 2) added in double into s1 and s2.
struct TOut {
  float* out;
  double* s1;
  double* s2;
  int sums;
};

TOut OutOf(float* out, TLoad::TSums add) {
  return TOut{out, add.first, add.second, add.first == nullptr ? 0 : (add.second == nullptr ? 1 : 2)};
}

inline void Emit(const TOut& o, int i, float f) {
  if (o.sums == 0) {
    o.out[i] = f;
    return;
  }
  o.s1[i] += f;
  if (o.sums == 2) o.s2[i] += f;
}

// v := 0 (+ the R1 part when r1) (+ the R2 part when r2) (- term), stations [p, q).
template <bool Shear, bool R1on, bool R2on, int Sums, class Term>
void Loop(const float* xs, int p, int q, double R1, double R2, double L, const Term& term, const TOut& o) {
  float* const out = o.out;
  double* const s1 = o.s1;
  double* const s2 = o.s2;
  for (int i = p; i < q; ++i) {
    const double x = xs[i];
    double v = 0;
    if constexpr (R1on) {
      if constexpr (Shear)
        v += R1;
      else
        v += R1 * x;
    }
    if constexpr (R2on) {
      if constexpr (Shear)
        v += R2;
      else
        v += R2 * (x - L);
    }
    if constexpr (!std::is_same_v<Term, TNoTerm>) v -= term(x);
    const float f = static_cast<float>(v);
    if constexpr (Sums == 0) {
      out[i] = f;
    } else {
      s1[i] += f;
      if constexpr (Sums == 2) s2[i] += f;
    }
  }
}

template <bool Shear, int Sums, class Term>
void Stretch(const float* xs, int p, int q, bool r1, bool r2, double R1, double R2, double L, const Term& term,
             const TOut& out) {
  if (r1 && r2)
    Loop<Shear, true, true, Sums>(xs, p, q, R1, R2, L, term, out);
  else if (r1)
    Loop<Shear, true, false, Sums>(xs, p, q, R1, R2, L, term, out);
  else if (r2)
    Loop<Shear, false, true, Sums>(xs, p, q, R1, R2, L, term, out);
  else
    Loop<Shear, false, false, Sums>(xs, p, q, R1, R2, L, term, out);
}

template <bool Shear, int Sums>
inline void StretchOf(TTerm t, const TTermValues& k, const float* xs, int p, int q, bool r1, bool r2, double R1, double R2,
               double L, const TOut& out) {
  auto run = [&](const auto& term) { Stretch<Shear, Sums>(xs, p, q, r1, r2, R1, R2, L, term, out); };
  // Each term takes only the values it reads.
  switch (t) {
    case TTerm::kNone: run(TNoTerm{}); break;
    case TTerm::kTotalM: run([W = k.W, c = k.c](double x) { return W * (x - c); }); break;
    case TTerm::kUdlM: run([w1 = k.w1](double x) { return w1 * x * (x / 2); }); break;
    case TTerm::kRlM: run([w1 = k.w1, a = k.a](double x) { return w1 * (x - a) * (x - (x + a) / 2); }); break;
    case TTerm::kVlFullM:
      run([F1 = k.F1, F2 = k.F2, c1 = k.c1, c2 = k.c2](double x) { return F1 * (x - c1) + F2 * (x - c2); });
      break;
    case TTerm::kSpanRlFullM: run([F = k.F, g = k.g](double x) { return F * (x - g); }); break;
    case TTerm::kVlM:
      run([a = k.a, w1 = k.w1, r = k.r](double x) {
        const double d = x - a;
        const double p2 = w1 + (x - a) * r;
        const double G1 = w1 * d / 2, G2 = p2 * d / 2;
        return G1 * (x - (a + d / 3)) + G2 * (x - (a + 2 * d / 3));
      });
      break;
    case TTerm::kPlM: run([w1 = k.w1, a = k.a](double x) { return w1 * (x - a); }); break;
    case TTerm::kSpanRlM: run([s = k.s, w1 = k.w1](double x) { return (x - (s + x) / 2) * w1 * (x - s); }); break;
    case TTerm::kSpanVlM:
      run([s = k.s, p1 = k.p1, r = k.r](double x) {
        const double dd = x - s;
        return (x - (s + dd / 3)) * (p1 * dd / 2) + (x - (s + 2 * dd / 3)) * (dd * (p1 + r * dd) / 2);
      });
      break;
    case TTerm::kTotalV: run([W = k.W](double) { return W; }); break;
    case TTerm::kUdlV: run([w1 = k.w1](double x) { return w1 * x; }); break;
    case TTerm::kRlV: run([w1 = k.w1, a = k.a](double x) { return w1 * (x - a); }); break;
    case TTerm::kVlV:
      run([a = k.a, w1 = k.w1, r = k.r](double x) {
        const double u = x - a;
        return u * (w1 + (w1 + u * r)) / 2;
      });
      break;
    case TTerm::kSpanRlV: run([w1 = k.w1, s = k.s](double x) { return w1 * (x - s); }); break;
    case TTerm::kSpanVlV:
      run([s = k.s, p1 = k.p1, r = k.r](double x) {
        const double u = x - s;
        return u * (p1 + (p1 + u * r)) / 2;
      });
      break;
  }
}

// One stretch of a row: the stations [p, q), the term they take and the reactions' parts.
struct TStretch {
  int p, q;
  TTerm t;
  bool r1, r2;
};

// Every stretch of one form along a row, in one call.
template <bool Shear, int Sums>
TX_STATION_LOOPS void Stretches(const TStretch* st, int count, const TTermValues& k, const float* xs, double R1,
                                double R2, double L, const TOut& out) {
  for (int j = 0; j < count; ++j)
    StretchOf<Shear, Sums>(st[j].t, k, xs, st[j].p, st[j].q, st[j].r1, st[j].r2, R1, R2, L, out);
}

static_assert(sizeof(TTermValues) == sizeof(TLoadStretchPlan::values), "the plan keeps the term values whole");

// Works the stretches st[0..count) and returns the first station written (n for none).
template <bool Shear>
int Work(const TStretch* st, int count, const TTermValues& k, const float* xs, int n, double R1, double R2, double L,
         const TOut& out) {
  if (count == 0) return n;
  switch (out.sums) {
    case 0: Stretches<Shear, 0>(st, count, k, xs, R1, R2, L, out); break;
    case 1: Stretches<Shear, 1>(st, count, k, xs, R1, R2, L, out); break;
    default: Stretches<Shear, 2>(st, count, k, xs, R1, R2, L, out); break;
  }
  return st[0].p;
}

// The stretches of a plan kept from an earlier row of the same stations, worked again.
template <bool Shear>
int WorkKept(const TLoadStretchPlan& plan, const float* xs, int n, double L, const TOut& out) {
  TStretch st[6];
  for (int j = 0; j < plan.count; ++j) {
    const auto i = static_cast<std::size_t>(j);
    st[j] = TStretch{plan.p[i], plan.q[i], static_cast<TTerm>(plan.term[i]), plan.r1[i], plan.r2[i]};
  }
  return Work<Shear>(st, plan.count, std::bit_cast<TTermValues>(plan.values), xs, n, plan.R1, plan.R2, L, out);
}

// The stations cut where the reactions' parts start (iR1, iR2) and at the load's own
// points (cuts); each stretch between two cuts takes the term pick(first station) chooses.
// Returns the first station whose value is not exactly 0: every stretch before it has
// neither a reaction part nor a term, and is left unwritten. The stretches are kept in keep.
template <bool Shear, class Pick>
int Along(const float* xs, int n, int iR1, int iR2, std::initializer_list<int> cuts, const Pick& pick,
          const TTermValues& k, double R1, double R2, double L, const TOut& out, TLoadStretchPlan& keep) {
  // The cuts in ascending order, merged with the supports' (iR1 <= iR2) by compare and
  // exchange in registers: an array sorted in place would be read back, pairs at a time,
  // before its last writes had landed.
  int c0 = n, c1 = n;
  int nc = 0;
  for (int cut : cuts) (nc++ == 0 ? c0 : c1) = cut;
  const int a0 = std::min(c0, c1), a1 = std::max(c0, c1);
  const int lo = std::min(iR1, a0), x = std::max(iR1, a0);
  const int y = std::min(iR2, a1), hi = std::max(iR2, a1);
  const int m1 = std::min(x, y), m2 = std::max(x, y);
  TStretch st[6];
  int count = 0;
  int prev = 0;
  auto to = [&](int q) {
    if (q <= prev) return;
    const int p = prev;
    prev = q;
    const TTerm t = pick(p);
    const bool r1 = p >= iR1, r2 = p >= iR2;
    if (!r1 && !r2 && t == TTerm::kNone) return;
    st[count++] = TStretch{p, q, t, r1, r2};
  };
  to(lo);
  to(m1);
  to(m2);
  to(hi);
  to(n);
  keep.count = count;
  keep.R1 = R1;
  keep.R2 = R2;
  keep.values = std::bit_cast<decltype(keep.values)>(k);
  for (int j = 0; j < count; ++j) {
    const auto i = static_cast<std::size_t>(j);
    keep.p[i] = st[j].p, keep.q[i] = st[j].q, keep.term[i] = static_cast<unsigned char>(st[j].t);
    keep.r1[i] = st[j].r1, keep.r2[i] = st[j].r2;
  }
  return Work<Shear>(st, count, k, xs, n, R1, R2, L, out);
}

}  // namespace

const TLoadStretchPlan* TLoad::KeptPlan(int set, const float* xs, int n, std::uint64_t stamp) const {
  const TCuts& c = fCuts[static_cast<std::size_t>(set)];
  const bool same = stamp != 0 && c.stamp == stamp && c.xs == xs && c.n == n && c.formsMade == fFormsMade;
  return same && c.plan.count >= 0 ? &c.plan : nullptr;
}

int TLoad::WholeBMAlong(const float* xs, int n, float* out, TSums add, std::uint64_t stamp) const {
  const TOut o = OutOf(out, add);
  const TForms& f = fForms;
  if (f.L == 0 || Typ == Undefined) {
    for (int i = 0; i < n; ++i) Emit(o, i, WholeBM(xs[i]));
    return 0;
  }
  if (const TLoadStretchPlan* kept = KeptPlan(0, xs, n, stamp)) return WorkKept<false>(*kept, xs, n, f.L, o);
  TTermValues k{};
  k.a = f.a, k.w1 = f.w1, k.r = f.r, k.W = f.W, k.c = f.c;
  if (Typ == aVL) {
    const double s = f.a, d = f.b - f.a;
    k.F1 = f.w1 * d / 2, k.F2 = f.w2 * d / 2, k.c1 = s + d / 3, k.c2 = s + 2 * d / 3;
  }
  int cut[4];
  CutsAt<4>(0, xs, n, stamp, {0, f.L, f.a, f.b}, {false, false, false, false}, cut);
  const int iR1 = cut[0], iR2 = cut[1], ia = cut[2], ib = cut[3];
  switch (Typ) {
    case aUDL:
      return Along<false>(
          xs, n, iR1, iR2, {}, [&](int p) { return p >= iR2 ? TTerm::kTotalM : p >= iR1 ? TTerm::kUdlM : TTerm::kNone; },
          k, f.R1, f.R2, f.L, o, fCuts[0].plan);
    case aRL:
      return Along<false>(
          xs, n, iR1, iR2, {ia, ib}, [&](int p) { return p >= ib ? TTerm::kTotalM : p >= ia ? TTerm::kRlM : TTerm::kNone; },
          k, f.R1, f.R2, f.L, o, fCuts[0].plan);
    case aVL:
      return Along<false>(
          xs, n, iR1, iR2, {ia, ib},
          [&](int p) { return p >= ia ? (p >= ib ? TTerm::kVlFullM : TTerm::kVlM) : TTerm::kNone; }, k, f.R1, f.R2,
          f.L, o, fCuts[0].plan);
    case aPL:
      return Along<false>(
          xs, n, iR1, iR2, {ia}, [&](int p) { return p >= ia ? TTerm::kPlM : TTerm::kNone; }, k, f.R1, f.R2, f.L, o, fCuts[0].plan);
    case Undefined: break;
  }
  return n;
}

int TLoad::WholeSFAlong(const float* xs, int n, float* out, TSums add, std::uint64_t stamp) const {
  const TOut o = OutOf(out, add);
  const TForms& f = fForms;
  if (Typ == Undefined) {
    for (int i = 0; i < n; ++i) Emit(o, i, WholeSF(xs[i]));
    return 0;
  }
  if (const TLoadStretchPlan* kept = KeptPlan(1, xs, n, stamp)) return WorkKept<true>(*kept, xs, n, f.L, o);
  TTermValues k{};
  k.a = f.a, k.w1 = f.w1, k.r = f.r, k.W = f.W, k.c = f.c;
  int cut[5];
  CutsAt<5>(1, xs, n, stamp, {0, f.L, f.a, f.b, 0}, {true, false, false, false, false}, cut);
  const int iR1 = cut[0], iR2 = cut[1], ia = cut[2], ib = cut[3], i0 = cut[4];
  switch (Typ) {
    case aUDL:
      return Along<true>(
          xs, n, iR1, iR2, {i0}, [&](int p) { return p >= iR2 ? TTerm::kTotalV : p >= i0 ? TTerm::kUdlV : TTerm::kNone; },
          k, f.R1, f.R2, f.L, o, fCuts[1].plan);
    case aRL:
      return Along<true>(
          xs, n, iR1, iR2, {ia, ib}, [&](int p) { return p >= ib ? TTerm::kTotalV : p >= ia ? TTerm::kRlV : TTerm::kNone; },
          k, f.R1, f.R2, f.L, o, fCuts[1].plan);
    case aVL:
      return Along<true>(
          xs, n, iR1, iR2, {ia, ib}, [&](int p) { return p >= ib ? TTerm::kTotalV : p >= ia ? TTerm::kVlV : TTerm::kNone; },
          k, f.R1, f.R2, f.L, o, fCuts[1].plan);
    case aPL:
      return Along<true>(
          xs, n, iR1, iR2, {ia}, [&](int p) { return p >= ia ? TTerm::kTotalV : TTerm::kNone; }, k, f.R1, f.R2, f.L, o, fCuts[1].plan);
    case Undefined: break;
  }
  return n;
}

int TLoad::SpanPartBMAlong(const float* xs, int n, float* out, TSums add, std::uint64_t stamp) const {
  const TOut o = OutOf(out, add);
  if (OnSpanOnly()) return WholeBMAlong(xs, n, out, add, stamp);
  const TForms& f = fForms;
  if (Typ == aPL) return n;  // a point load off the span has no span part
  if (f.L == 0 || (Typ != aRL && Typ != aVL)) {
    for (int i = 0; i < n; ++i) Emit(o, i, SpanPartBM(xs[i]));
    return 0;
  }
  if (const TLoadStretchPlan* kept = KeptPlan(2, xs, n, stamp)) return WorkKept<false>(*kept, xs, n, f.L, o);
  TTermValues k{};
  k.w1 = f.w1, k.r = f.r, k.s = f.s, k.p1 = f.p1, k.F = f.F, k.g = f.g;
  if (Typ == aVL) k.F1 = f.F1, k.F2 = f.F2, k.c1 = f.c1, k.c2 = f.c2;
  // A part UDL takes all of its span part from x > e on, a varying load from x >= e on.
  int cut[4];
  CutsAt<4>(2, xs, n, stamp, {0, f.L, f.s, f.e}, {false, false, false, Typ == aVL}, cut);
  const int iR1 = cut[0], iR2 = cut[1], is = cut[2], ie = cut[3];
  const TTerm in = Typ == aRL ? TTerm::kSpanRlM : TTerm::kSpanVlM;
  const TTerm full = Typ == aRL ? TTerm::kSpanRlFullM : TTerm::kVlFullM;
  return Along<false>(
      xs, n, iR1, iR2, {is, ie}, [&](int p) { return p >= ie ? full : p >= is ? in : TTerm::kNone; }, k,
      f.R1span, f.R2span, f.L, o, fCuts[2].plan);
}

int TLoad::SpanPartSFAlong(const float* xs, int n, float* out, TSums add, std::uint64_t stamp) const {
  const TOut o = OutOf(out, add);
  if (OnSpanOnly() || Typ == aUDL) return WholeSFAlong(xs, n, out, add, stamp);
  const TForms& f = fForms;
  if (Typ == aPL) return n;
  if (Typ != aRL && Typ != aVL) {
    for (int i = 0; i < n; ++i) Emit(o, i, SpanPartSF(xs[i]));
    return 0;
  }
  if (const TLoadStretchPlan* kept = KeptPlan(3, xs, n, stamp)) return WorkKept<true>(*kept, xs, n, f.L, o);
  TTermValues k{};
  k.w1 = f.w1, k.r = f.r, k.s = f.s, k.p1 = f.p1;
  k.W = Typ == aRL ? f.F : f.F12;
  int cut[4];
  CutsAt<4>(3, xs, n, stamp, {0, f.L, f.s, f.e}, {true, false, false, Typ == aVL}, cut);
  const int iR1 = cut[0], iR2 = cut[1], is = cut[2], ie = cut[3];
  const TTerm in = Typ == aRL ? TTerm::kSpanRlV : TTerm::kSpanVlV;
  const double R1 = Typ == aRL ? f.R1span : f.R1spanSF, R2 = Typ == aRL ? f.R2span : f.R2spanSF;
  return Along<true>(
      xs, n, iR1, iR2, {is, ie}, [&](int p) { return p >= ie ? TTerm::kTotalV : p >= is ? in : TTerm::kNone; }, k, R1,
      R2, f.L, o, fCuts[3].plan);
}
