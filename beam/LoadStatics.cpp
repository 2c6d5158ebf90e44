// TLoad: the closed-form moment, shear, intensity and load between two points of one load.
// Arithmetic runs in double; the results are stored and returned as float.
#include <algorithm>

#include "beam/Load.h"
#include "core/UserMessages.h"

namespace {

// Which form of the load a live (or total-mode) load gives for a pattern.
enum class TPart { kNone, kWhole, kSpan, kWholeLessSpan };

TPart PartFor(TLiveOn LLon, bool spanOnly, bool cantOnly) {
  switch (LLon) {
    case loSpanOnly: return spanOnly ? TPart::kWhole : (cantOnly ? TPart::kNone : TPart::kSpan);
    case loCantOnly: return spanOnly ? TPart::kNone : (cantOnly ? TPart::kWhole : TPart::kWholeLessSpan);
    case loAll: return TPart::kWhole;
    case loMax: return TPart::kNone;
  }
  return TPart::kNone;
}

}  // namespace

float TLoad::BMat(float p, TWhichLoads LdTypes, TLiveOn LLon, TFactored) {
  EvaluateIfEdited();
  if (!LdTypes.Has(Dur)) return 0.0f;
  if (Dur == duDead) return WholeBM(p);
  switch (PartFor(LLon, OnSpanOnly(), OnCantOnly())) {
    case TPart::kNone: return 0.0f;
    case TPart::kWhole: return WholeBM(p);
    case TPart::kSpan: return SpanPartBM(p);
    case TPart::kWholeLessSpan: return WholeBM(p) - SpanPartBM(p);
  }
  return 0.0f;
}

float TLoad::SFat(float p, TWhichLoads LdTypes, TLiveOn LLon, TFactored) {
  EvaluateIfEdited();
  if (!LdTypes.Has(Dur)) return 0.0f;
  if (Dur == duDead) return WholeSF(p);
  switch (PartFor(LLon, OnSpanOnly(), OnCantOnly())) {
    case TPart::kNone: return 0.0f;
    case TPart::kWhole: return WholeSF(p);
    case TPart::kSpan: return SpanPartSF(p);
    case TPart::kWholeLessSpan: return WholeSF(p) - SpanPartSF(p);
  }
  return 0.0f;
}

float TLoad::WholeBM(float xf) const {
  const double x = xf, a = fFrom, b = fThru, w1 = Ld1Val, w2 = Ld2Val, r = fRoC, L = fSpan;
  const double W = TotL, c = Cent;
  double M = 0;
  if (L != 0 || x < 0) {
    if (x > 0) M += static_cast<double>(fR1comp) * x;
    if (x > L) M += static_cast<double>(fR2comp) * (x - L);
    switch (Typ) {
      case aUDL:
        if (x > L)
          M -= W * (x - c);
        else if (x > 0)
          M -= w1 * x * (x / 2);
        break;
      case aRL:
        if (x > b)
          M -= W * (x - c);
        else if (x > a)
          M -= w1 * (x - a) * (x - (x + a) / 2);
        break;
      case aVL:
        if (x > a) {
          const double s = a;
          const double e = x > b ? b : x;
          const double p1 = w1;
          const double p2 = x > b ? w2 : w1 + (x - a) * r;
          const double d = e - s;
          const double F1 = p1 * d / 2, F2 = p2 * d / 2;
          M -= F1 * (x - (s + d / 3)) + F2 * (x - (s + 2 * d / 3));
        }
        break;
      case aPL:
        if (x > a) M -= w1 * (x - a);
        break;
      case Undefined:
        break;
    }
    return static_cast<float>(M);
  }
  // A plain cantilever fixed at R1 and running to the right: only the load right of x.
  switch (Typ) {
    case aUDL:
      return 0.0f;
    case aRL: {
      if (x > b) return 0.0f;
      const double s = std::max(a, x);
      return static_cast<float>((b - s) * w1 * (x - (s + b) / 2));
    }
    case aVL: {
      if (x >= b) return 0.0f;
      const double s = x <= a ? a : x;
      const double p = x <= a ? w1 : w1 + (x - a) * r;
      const double d = b - s;
      const double F1 = p * d / 2, F2 = w2 * d / 2;
      const double c1 = s + d / 3, c2 = s + 2 * d / 3;
      return static_cast<float>(-(F1 * (c1 - x) + F2 * (c2 - x)));
    }
    case aPL:
      return x < a ? static_cast<float>((x - a) * w1) : 0.0f;
    case Undefined:
      return 0.0f;
  }
  return 0.0f;
}

float TLoad::SpanPartBM(float xf) const {
  if (OnSpanOnly()) return WholeBM(xf);
  const double x = xf, L = fSpan, w1 = Ld1Val, r = fRoC;
  float sf = 0, ef = 0, p1f = 0, p2f = 0;
  SpanPart(sf, ef, p1f, p2f);
  const double s = sf, e = ef, p1 = p1f, p2 = p2f;
  switch (Typ) {
    case aUDL:
      WarningDlg("UDL is always on span only");
      return 0.0f;
    case aRL: {
      const double F = (e - s) * w1, g = (e + s) / 2;
      const double R2 = L > 0 ? F * g / L : 0.0;
      double M = 0;
      if (x > 0) M += x * (F - R2);
      if (x > L) M += R2 * (x - L);
      if (x > e)
        M -= F * (x - g);
      else if (x > s)
        M -= (x - (s + x) / 2) * w1 * (x - s);
      return static_cast<float>(M);
    }
    case aVL: {
      const double d = e - s;
      const double F1 = d * p1 / 2, F2 = d * p2 / 2;
      const double c1 = s + d / 3, c2 = s + 2 * d / 3;
      const double R2 = L > 0 ? (c1 * F1 + c2 * F2) / L : 0.0;
      double M = 0;
      if (x > 0) M += x * (F1 + F2 - R2);
      if (x > L) M += (x - L) * R2;
      if (x >= e) {
        M -= F1 * (x - c1) + F2 * (x - c2);
      } else if (x > s) {
        const double dd = x - s;
        M -= (x - (s + dd / 3)) * (p1 * dd / 2) + (x - (s + 2 * dd / 3)) * (dd * (p1 + r * dd) / 2);
      }
      return static_cast<float>(M);
    }
    case aPL:
    case Undefined:
      return 0.0f;
  }
  return 0.0f;
}

float TLoad::WholeSF(float xf) const {
  const double x = xf, a = fFrom, b = fThru, w1 = Ld1Val, r = fRoC, L = fSpan, W = TotL;
  double V = 0;
  if (x >= 0) V += fR1comp;
  if (x > L) V += fR2comp;
  switch (Typ) {
    case aUDL:
      if (x > L)
        V -= W;
      else if (x > 0)
        V -= w1 * x;
      break;
    case aRL:
      if (x > b)
        V -= W;
      else if (x > a)
        V -= w1 * (x - a);
      break;
    case aVL:
      if (x > b) {
        V -= W;
      } else if (x > a) {
        const double t = x - a;
        V -= t * (w1 + (w1 + t * r)) / 2;
      }
      break;
    case aPL:
      if (x > a) V -= W;
      break;
    case Undefined:
      break;
  }
  return static_cast<float>(V);
}

float TLoad::SpanPartSF(float xf) const {
  const double x = xf, L = fSpan, w1 = Ld1Val, r = fRoC;
  float sf = 0, ef = 0, p1f = 0, p2f = 0;
  SpanPart(sf, ef, p1f, p2f);
  const double s = sf, e = ef, p1 = p1f, p2 = p2f;
  switch (Typ) {
    case aUDL:
      return WholeSF(xf);
    case aRL: {
      const double F = (e - s) * w1, g = (e + s) / 2;
      const double R2 = L > 0 ? F * g / L : 0.0;
      double V = 0;
      if (x >= 0) V += F - R2;
      if (x > L) V += R2;
      if (x > e)
        V -= F;
      else if (x > s)
        V -= w1 * (x - s);
      return static_cast<float>(V);
    }
    case aVL: {
      const double d = e - s;
      const double F1 = d * p1 / 2, F2 = d * p2 / 2;
      const double R2 = L > 0 ? (s + d / 3) * F1 / L + (s + 2 * d / 3) * F2 / L : 0.0;
      double V = 0;
      if (x >= 0) V += F1 + F2 - R2;
      if (x > L) V += R2;
      if (x >= e) {
        V -= F1 + F2;
      } else if (x > s) {
        const double t = x - s;
        V -= t * (p1 + (p1 + r * t)) / 2;
      }
      return static_cast<float>(V);
    }
    case aPL:
      return OnSpanOnly() ? WholeSF(xf) : 0.0f;
    case Undefined:
      return 0.0f;
  }
  return 0.0f;
}

float TLoad::DistLoadAt(float p, TWhichLoads LdTypes, TFactored) const {
  if (!LdTypes.Has(Dur) || p < fFrom || p > fThru) return 0.0f;
  switch (Typ) {
    case aUDL:
    case aRL: return Ld1Val;
    case aVL: return static_cast<float>(static_cast<double>(Ld1Val) + (static_cast<double>(p) - fFrom) * fRoC);
    case aPL:
    case Undefined: return 0.0f;
  }
  return 0.0f;
}

// The window [lo, hi] is clamped onto the load, so a window outside the load gives 0; a UDL
// lies on [0, L].
float TLoad::LoadBetween(float a, float b) const {
  const double w1 = Ld1Val, r = fRoC;
  switch (Typ) {
    case aUDL: {
      const double L = fSpan;
      const double lo = std::clamp(static_cast<double>(a), 0.0, std::max(L, 0.0));
      const double hi = b < 0 ? 0.0 : std::min(static_cast<double>(b), L);
      return static_cast<float>(w1 * (hi - lo));
    }
    case aRL:
    case aVL: {
      const double s = fFrom, e = fThru;
      const double lo = std::clamp(static_cast<double>(a), s, std::max(s, e));
      const double hi = b < s ? s : std::min(static_cast<double>(b), e);
      if (Typ == aRL) return static_cast<float>(w1 * (hi - lo));
      return static_cast<float>(((w1 + (lo - s) * r) + (w1 + (hi - s) * r)) * (hi - lo) / 2);
    }
    case aPL:
      return a <= fFrom && fFrom <= b ? Ld1Val : 0.0f;
    case Undefined:
      return 0.0f;
  }
  return 0.0f;
}
