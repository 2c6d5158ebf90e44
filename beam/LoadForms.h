/*
 * PrepareForms copies the load's values into fForms as double and works out once the x-independent
 * pieces of its span part, which SpanPart clips to [0, L]: that part's totals, centroids and
 * reactions. It must run before any form reads fForms. Its new stamp in fFormsMade lets the
 * stretch plans kept by the station forms be reused only while the forms are unchanged. WholeBM
 * and WholeSF give the whole load with its reactions R1 and R2. SpanPartBM and SpanPartSF give the
 * span part alone with its own reactions, so a cantilever part is the whole less the span part.
 */
#pragma once
// The closed forms of one load (see Load.h): its moment and shear at x as a whole and for
// its part on the span. Arithmetic runs in double; the results are returned as float.
// Inline, so that the beam's passes over its stations compile them into their loops.
// Included at the end of Load.h.
#include <algorithm>

#include "core/UserMessages.h"

// Moment at x taken from the left: R1 x once past R1, R2 (x - L) once past R2, less the moment of
// the load left of x about x. With L = 0 and x >= 0 there is no span, and the cantilever branch
// below is taken instead.
[[gnu::always_inline]] inline float TLoad::WholeBM(float xf) const {
  const TForms& f = fForms;
  const double x = xf, a = f.a, b = f.b, w1 = f.w1, w2 = f.w2, r = f.r, L = f.L;
  const double W = f.W, c = f.c;
  double M = 0;
  if (L != 0 || x < 0) {
    if (x > 0) M += f.R1 * x;
    if (x > L) M += f.R2 * (x - L);
    switch (Typ) {
      // A UDL lies on [0, L]: past R2 the whole load W acts at its centre c, and inside the span
      // w1 x acts over the arm x / 2.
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
      // The varying load from a to min(x, b) is split into two triangles, with peak p1 at its
      // start and p2 at its end, each acting at a third. For example, w1 = 2, w2 = 4, a = 0, b =
      // 3, x = 3 gives F1 = 3 at 1 and F2 = 6 at 2, so 3·2 + 6·1 = 12 is taken off.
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
    // With L = 0, a UDL on [0, L] has no length.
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

// The span part's s, e, p1, F, g and reactions come ready from PrepareForms. Past R2, the R2 term
// and the full part cancel the R1 term exactly, because R1span + R2span = F and R2span·L = F·g. So
// the span part gives no moment on the right cantilever.
[[gnu::always_inline]] inline float TLoad::SpanPartBM(float xf) const {
  if (OnSpanOnly()) return WholeBM(xf);
  const TForms& f = fForms;
  const double x = xf, L = f.L, w1 = f.w1, r = f.r;
  const double s = f.s, e = f.e, p1 = f.p1;
  switch (Typ) {
    case aUDL:
      WarningDlg("UDL is always on span only");
      return 0.0f;
    case aRL: {
      const double F = f.F, g = f.g, R2 = f.R2span;
      double M = 0;
      if (x > 0) M += x * f.R1span;
      if (x > L) M += R2 * (x - L);
      if (x > e)
        M -= F * (x - g);
      else if (x > s)
        M -= (x - (s + x) / 2) * w1 * (x - s);
      return static_cast<float>(M);
    }
    case aVL: {
      const double F1 = f.F1, F2 = f.F2, c1 = f.c1, c2 = f.c2, R2 = f.R2span;
      double M = 0;
      if (x > 0) M += x * f.R1span;
      if (x > L) M += (x - L) * R2;
      // From x >= e, the whole span part is taken as its two triangles. Before that, the part from
      // s to x is taken, with intensity p1 + r·dd at x.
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

// R1 counts from x = 0 itself, so the value at R1 is the shear just right of it. R2 and a point
// load count only strictly past their points, so the value there is the shear just left of them.
[[gnu::always_inline]] inline float TLoad::WholeSF(float xf) const {
  const TForms& f = fForms;
  const double x = xf, a = f.a, b = f.b, w1 = f.w1, r = f.r, L = f.L, W = f.W;
  double V = 0;
  if (x >= 0) V += f.R1;
  if (x > L) V += f.R2;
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
        // Trapezoid area from a to x: the mean of the intensities w1 and w1 + t·r times t.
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

// A varying load uses R1spanSF, R2spanSF and F12, all prepared for the shear.
[[gnu::always_inline]] inline float TLoad::SpanPartSF(float xf) const {
  const TForms& f = fForms;
  const double x = xf, L = f.L, w1 = f.w1, r = f.r;
  const double s = f.s, e = f.e, p1 = f.p1;
  switch (Typ) {
    case aUDL:
      return WholeSF(xf);
    case aRL: {
      const double F = f.F, R2 = f.R2span;
      double V = 0;
      if (x >= 0) V += f.R1span;
      if (x > L) V += R2;
      if (x > e)
        V -= F;
      else if (x > s)
        V -= w1 * (x - s);
      return static_cast<float>(V);
    }
    case aVL: {
      const double R2 = f.R2spanSF;
      double V = 0;
      if (x >= 0) V += f.R1spanSF;
      if (x > L) V += R2;
      if (x >= e) {
        V -= f.F12;
      } else if (x > s) {
        const double t = x - s;
        V -= t * (p1 + (p1 + r * t)) / 2;
      }
      return static_cast<float>(V);
    }
    case aPL:
      // A point load not wholly on the span has no span part.
      return OnSpanOnly() ? WholeSF(xf) : 0.0f;
    case Undefined:
      return 0.0f;
  }
  return 0.0f;
}

// The load's values in double for the closed forms above, and the parts of its span part
// that do not depend on x, each worked out as the forms work it.
inline void TLoad::PrepareForms() {
  // Every remake gets a new stamp, so KeptPlan drops any plan made from the earlier forms.
  fFormsMade = NewStamp();
  TForms& f = fForms;
  f.a = fFrom, f.b = fThru, f.w1 = Ld1Val, f.w2 = Ld2Val, f.r = fRoC, f.L = fSpan;
  f.W = TotL, f.c = Cent, f.R1 = fR1comp, f.R2 = fR2comp;
  float sf = 0, ef = 0, p1f = 0, p2f = 0;
  SpanPart(sf, ef, p1f, p2f);
  const double s = sf, e = ef, p1 = p1f, p2 = p2f, L = f.L, w1 = f.w1;
  f.s = s, f.e = e, f.p1 = p1;
  // Example: s = 1, e = 3, w1 = 2, L = 4 gives F = 4, g = 2, R2 = 4·2/4 = 2 and R1 = 2. With L =
  // 0, all of F goes to R1.
  if (Typ == aRL) {
    const double F = (e - s) * w1, g = (e + s) / 2;
    const double R2 = L > 0 ? F * g / L : 0.0;
    f.F = F, f.g = g, f.R2span = R2, f.R1span = F - R2;
  } else if (Typ == aVL) {
    const double d = e - s;
    const double F1 = d * p1 / 2, F2 = d * p2 / 2;
    const double c1 = s + d / 3, c2 = s + 2 * d / 3;
    const double R2 = L > 0 ? (c1 * F1 + c2 * F2) / L : 0.0;
    f.F1 = F1, f.F2 = F2, f.c1 = c1, f.c2 = c2, f.R2span = R2, f.R1span = F1 + F2 - R2;
    // This is the same reaction grouped term by term, as the shear forms take it; its rounding may
    // differ from R2span.
    const double R2sf = L > 0 ? (s + d / 3) * F1 / L + (s + 2 * d / 3) * F2 / L : 0.0;
    f.R2spanSF = R2sf, f.R1spanSF = F1 + F2 - R2sf, f.F12 = F1 + F2;
  }
}

// Example: a = −1, b = 5, L = 4, Ld1Val = 2, fRoC = 1, Ld2Val = 8 gives s = 0, e = 4, p1 = 3 (the
// intensity at R1) and p2 = 7 (the intensity at R2).
inline void TLoad::SpanPart(float& s, float& e, float& p1, float& p2) const {
  const float a = fFrom, b = fThru, L = fSpan;
  s = std::max(a, 0.0f);
  e = std::min(b, L);
  p1 = a < 0 ? Ld1Val + (-a) * fRoC : Ld1Val;
  p2 = b > L ? Ld2Val - (b - L) * fRoC : Ld2Val;
}
