// TLoad: the closed-form moment, shear, intensity and load between two points of one load.
// Arithmetic runs in double; the results are stored and returned as float.
#include <algorithm>

#include "beam/Load.h"
#include "core/UserMessages.h"

namespace {

using TPart = TLoad::TPart;

// A load lying only on the span or only on the cantilevers counts either whole or not at all. A
// load straddling both counts its span part under loSpanOnly and the rest under loCantOnly. loMax
// takes nothing.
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

// A load whose duration is not among LdTypes gives nothing. A dead load counts whole under every
// live-load arrangement.
TLoad::TPart TLoad::PartOf(TWhichLoads LdTypes, TLiveOn LLon) const {
  if (!LdTypes.Has(Dur)) return TPart::kNone;
  if (Dur == duDead) return TPart::kWhole;
  return PartFor(LLon, OnSpanOnly(), OnCantOnly());
}

// EvaluateIfEdited brings the forms up to date before they are read. kWholeLessSpan gives the
// cantilever parts by subtracting the span part from the whole load.
float TLoad::BMat(float p, TWhichLoads LdTypes, TLiveOn LLon, TFactored) {
  EvaluateIfEdited();
  switch (PartOf(LdTypes, LLon)) {
    case TPart::kNone: return 0.0f;
    case TPart::kWhole: return WholeBM(p);
    case TPart::kSpan: return SpanPartBM(p);
    case TPart::kWholeLessSpan: return WholeBM(p) - SpanPartBM(p);
  }
  return 0.0f;
}

float TLoad::SFat(float p, TWhichLoads LdTypes, TLiveOn LLon, TFactored) {
  EvaluateIfEdited();
  switch (PartOf(LdTypes, LLon)) {
    case TPart::kNone: return 0.0f;
    case TPart::kWhole: return WholeSF(p);
    case TPart::kSpan: return SpanPartSF(p);
    case TPart::kWholeLessSpan: return WholeSF(p) - SpanPartSF(p);
  }
  return 0.0f;
}

// Fills parts[0..count) from the paired arrays LdTypes and LLon, evaluating the load once for all
// of them.
void TLoad::PartsOf(const TWhichLoads* LdTypes, const TLiveOn* LLon, int count, TPart* parts) {
  EvaluateIfEdited();
  for (int k = 0; k < count; ++k) parts[k] = PartOf(LdTypes[k], LLon[k]);
}

// Intensity at p, counting both ends of [fFrom, fThru]. A point load has no intensity.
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
  // Example: a UDL with w1 = 2, L = 4 and window [−1, 3] gives lo = 0, hi = 3 and so 6. A varying
  // load takes the trapezoid between its intensities at lo and hi.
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
      // A point load counts whole when fFrom lies inside the closed window.
      return a <= fFrom && fFrom <= b ? Ld1Val : 0.0f;
    case Undefined:
      return 0.0f;
  }
  return 0.0f;
}
