// TLoadSweep: many loads' moments or shears at many places in one pass; and each load's forms
// as the changes the sweep keeps (the same forms as LoadForms.h, expanded in powers of x).
#include "beam/LoadSweep.h"

#include <algorithm>
#include <numeric>

#include "beam/Load.h"

void TLoadSweep::Clear(int sums, double span) {
  fSums = sums;
  fSupports = {0.0, span};
  fSteps.clear();
  fAtSupports.clear();
  fByPlace.clear();
}

bool TLoadSweep::Add(const TLoad& ld, bool spanPart, bool shear, int sum, double sign) {
  return ld.AddToSweep(*this, spanPart, shear, sum, sign);
}

void TLoadSweep::AddPart(const TLoad& ld, TLoad::TPart part, bool shear, int sum) {
  auto add = [&](bool span, double sign) {
    if (!Add(ld, span, shear, sum, sign)) fByPlace.push_back({&ld, sum, span, sign, shear});
  };
  switch (part) {
    case TLoad::TPart::kNone: break;
    case TLoad::TPart::kWhole: add(false, 1); break;
    case TLoad::TPart::kSpan: add(true, 1); break;
    case TLoad::TPart::kWholeLessSpan: add(false, 1), add(true, -1); break;
  }
}

void TLoadSweep::Step(double t, bool strict, int sum, double sign, std::array<double, 4> c) {
  if (c[0] == 0 && c[1] == 0 && c[2] == 0 && c[3] == 0) return;
  for (double& k : c) k *= sign;
  if (fSupports[0] != t && fSupports[1] != t) {
    fSteps.push_back({t, strict, sum, c});
    return;
  }
  // The changes of every load at a support are gathered into one per sum and kind.
  for (TStep& s : fAtSupports)
    if (s.t == t && s.strict == strict && s.sum == sum) {
      for (std::size_t i = 0; i < 4; ++i) s.c[i] += c[i];
      return;
    }
  fAtSupports.push_back({t, strict, sum, c});
}

void TLoadSweep::At(const float* xs, int n, double* const* out) {
  // A change at t counts at x when t < x, or t = x for one that is not strict: sorted by t
  // with those that are not strict first, the changes that count at x are a leading run.
  fSteps.insert(fSteps.end(), fAtSupports.begin(), fAtSupports.end());
  fAtSupports.clear();
  // Sorted by key: the place, then those that are not strict first, then the order added.
  fKeys.resize(fSteps.size());
  for (std::size_t i = 0; i < fSteps.size(); ++i)
    fKeys[i] = {fSteps[i].t, (fSteps[i].strict ? 1u << 31 : 0u) | static_cast<std::uint32_t>(i)};
  std::sort(fKeys.begin(), fKeys.end());
  fOrder.resize(static_cast<std::size_t>(std::max(n, 0)));
  std::iota(fOrder.begin(), fOrder.end(), 0);
  if (!std::is_sorted(xs, xs + std::max(n, 0)))
    std::stable_sort(fOrder.begin(), fOrder.end(), [xs](int a, int b) { return xs[a] < xs[b]; });
  std::vector<std::array<double, 4>> run(static_cast<std::size_t>(fSums), std::array<double, 4>{});
  std::size_t next = 0;
  for (int j : fOrder) {
    const double x = xs[j];
    for (; next < fKeys.size(); ++next) {
      const TStep& s = fSteps[fKeys[next].second & ~(1u << 31)];
      if (!(s.t < x || (s.t == x && !s.strict))) break;
      std::array<double, 4>& r = run[static_cast<std::size_t>(s.sum)];
      for (std::size_t i = 0; i < 4; ++i) r[i] += s.c[i];
    }
    for (int k = 0; k < fSums; ++k) {
      if (out[k] == nullptr) continue;
      const std::array<double, 4>& r = run[static_cast<std::size_t>(k)];
      out[k][j] = r[0] + x * (r[1] + x * (r[2] + x * r[3]));
    }
  }
  NoteWork(fSteps.size() + static_cast<std::uint64_t>(std::max(n, 0)) * static_cast<std::uint64_t>(fSums));
  for (const TByPlace& b : fByPlace) {
    double* o = out[b.sum];
    if (o == nullptr) continue;
    const TLoad& ld = *b.load;
    for (int j = 0; j < n; ++j) {
      const float v = b.shear ? (b.span ? ld.SpanPartSF(xs[j]) : ld.WholeSF(xs[j]))
                              : (b.span ? ld.SpanPartBM(xs[j]) : ld.WholeBM(xs[j]));
      o[j] += b.sign * v;
    }
  }
  NoteWork(fByPlace.size() * static_cast<std::uint64_t>(std::max(n, 0)));
}

namespace {

using TPoly = std::array<double, 4>;

// (x - a), (x - a)^2 and (x - a)^3 in powers of x.
TPoly D1(double a) { return {-a, 1, 0, 0}; }
TPoly D2(double a) { return {a * a, -2 * a, 1, 0}; }
TPoly D3(double a) { return {-a * a * a, 3 * a * a, -3 * a, 1}; }
TPoly Mix(double u, const TPoly& p, double v = 0, const TPoly& q = {}) {
  return {u * p[0] + v * q[0], u * p[1] + v * q[1], u * p[2] + v * q[2], u * p[3] + v * q[3]};
}
TPoly Plus(const TPoly& p, const TPoly& q) { return Mix(1, p, 1, q); }
TPoly Const(double c) { return {c, 0, 0, 0}; }
// -W (x - c): a load W at c wholly left of x, in the moment.
TPoly Passed(double W, double c) { return {W * c, -W, 0, 0}; }

}  // namespace

bool TLoad::AddToSweep(TLoadSweep& sweep, bool spanPart, bool shear, int sum, double sign) const {
  const TForms& f = fForms;
  // A cantilever without a span takes its moment from the right (LoadForms.h).
  if (Typ == Undefined || f.L == 0) return false;
  bool span = spanPart;
  if (span) {
    switch (Typ) {
      case aPL:
        if (!OnSpanOnly()) return true;  // no part on the span: 0 everywhere
        span = false;
        break;
      case aUDL:
        if (!shear && !OnSpanOnly()) return false;
        span = false;
        break;
      default:
        if (!shear && OnSpanOnly()) span = false;
        break;
    }
  }
  const double L = f.L, w1 = f.w1, r = f.r;
  auto step = [&](double t, bool strict, const TPoly& c) { sweep.Step(t, strict, sum, sign, c); };
  if (!span) {
    const double a = f.a, b = f.b, W = f.W;
    if ((Typ == aRL || Typ == aVL) && !(a <= b)) return false;
    if (shear) {
      step(0, false, Const(f.R1));
      step(L, true, Const(f.R2));
    } else {
      step(0, true, {0, f.R1, 0, 0});
      step(L, true, {-f.R2 * L, f.R2, 0, 0});
    }
    // The load left of x: from its start a part that grows with x, past its end the whole.
    TPoly part{}, whole = shear ? Const(-W) : Passed(W, f.c);
    double from = a, to = b;
    switch (Typ) {
      case aUDL:
        from = 0, to = L;
        part = shear ? Mix(w1, TPoly{0, 1, 0, 0}) : TPoly{0, 0, w1 / 2, 0};
        break;
      case aRL: part = shear ? Mix(w1, D1(a)) : Mix(w1 / 2, D2(a)); break;
      case aVL: {
        part = shear ? Mix(w1, D1(a), r / 2, D2(a)) : Mix(w1 / 2, D2(a), r / 6, D3(a));
        if (!shear) {
          const double d = b - a, F1 = w1 * d / 2, F2 = f.w2 * d / 2;
          whole = {F1 * (a + d / 3) + F2 * (a + 2 * d / 3), -(F1 + F2), 0, 0};
        }
        break;
      }
      case aPL:
        // In the moment the point load is w1 at a.
        if (!shear) whole = Passed(w1, a);
        to = a;
        break;
      case Undefined: return false;
    }
    step(from, true, Mix(-1, part));
    step(to, true, Plus(part, whole));
    return true;
  }
  // The part on the span of a part UDL or a varying load.
  const double s = f.s, e = f.e;
  if (!(s <= e)) return false;
  const bool varying = Typ == aVL;
  const double R1 = varying && shear ? f.R1spanSF : f.R1span, R2 = varying && shear ? f.R2spanSF : f.R2span;
  if (shear) {
    step(0, false, Const(R1));
    step(L, true, Const(R2));
  } else {
    step(0, true, {0, R1, 0, 0});
    step(L, true, {-R2 * L, R2, 0, 0});
  }
  TPoly part, whole;
  if (varying) {
    part = shear ? Mix(f.p1, D1(s), r / 2, D2(s)) : Mix(f.p1 / 2, D2(s), r / 6, D3(s));
    whole = shear ? Const(-f.F12) : TPoly{f.F1 * f.c1 + f.F2 * f.c2, -(f.F1 + f.F2), 0, 0};
  } else {
    part = shear ? Mix(w1, D1(s)) : Mix(w1 / 2, D2(s));
    whole = shear ? Const(-f.F) : Passed(f.F, f.g);
  }
  step(s, true, Mix(-1, part));
  // A varying load's span part is whole from its end on, the end itself included.
  step(e, !varying, Plus(part, whole));
  return true;
}
