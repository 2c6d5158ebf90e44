// TBeamAnalysis: deflections by numerical moment-area integration of the moment diagram.
// Every value is EI times the deflection (kNm3), positive downward. The strip arrays are
// fixed arrays on the stack; nothing here allocates.
#include <cmath>

#include "beam/BeamAnalysis.h"

namespace {
constexpr int kStrips = 120;
constexpr int kFineStrips = 600;

// The span cut into N strips for the moment-area integration: a[i] is the area of the
// moment diagram over strip i (trapezium rule, the moment at R1 taken as zero), c[i] the
// strip's middle measured from R1; theta is EI times the slope at R1 that brings the span
// back to zero at R2, closure what is left over at R2.
template <int N>
struct SpanStrips {
  double a[N + 1] = {};
  double c[N + 1] = {};
  double theta = 0;
  double closure = 0;

  // momentAt(p): the moment at p metres from R1.
  template <class MomentAt>
  SpanStrips(double L, MomentAt&& momentAt) {
    const double h = L / N, hs = h / 2;
    double Mprev = 0;
    for (int i = 1; i <= N; ++i) {
      const double M = momentAt(static_cast<float>(i * h));
      a[i] = (Mprev + M) * hs;
      c[i] = i * h - hs;
      Mprev = M;
    }
    double T = 0, S = 0, S2 = 0;
    for (int i = 1; i <= N; ++i) {
      T += a[i];
      S += a[i] * c[i];
      S2 += (L - c[i]) * a[i];
    }
    theta = S / L - T;
    closure = -(theta * L + S2);
  }
};

}  // namespace

void TBeamAnalysis::SpanDeflection(TWhichLoads LdTypes, TLiveOn LLon, bool AtMid, TValPos& Result) {
  const double L = fSpan;
  const SpanStrips<kStrips> strips(L, [&](float p) { return BMat(p, LdTypes, LLon, eqNoFactor); });
  const auto& a = strips.a;
  const auto& c = strips.c;
  const double theta = strips.theta;
  const double closure = strips.closure;

  // EI times the deflection at station j.
  auto deflectionAt = [&](int j) {
    const double pos = j * L / kStrips;
    double sum = 0;
    for (int k = 1; k <= j; ++k) sum += (pos - c[k]) * a[k];
    return -(theta * pos + sum) - j * (closure / kStrips) / kStrips;
  };

  int j = kStrips / 2;
  double value = 0;
  if (AtMid) {
    value = deflectionAt(j);
  } else {
    // Walk the slopes; at each change of sign take the station of the two around it with
    // the smaller slope. A span with hogging ends can lift next to a support and sag in
    // between, so the walk goes on over the whole span and keeps the extreme of the largest
    // size (the first of equal ones); the first extreme alone could be a small upward one
    // beside a large downward one. Without any change of sign the walk ends at R2.
    bool positive = theta > 0;
    double prev = theta, slope = theta;
    bool found = false;
    for (int i = 1; i <= kStrips; ++i) {
      prev = slope;
      slope += a[i];
      const bool changed = (slope > 0) != positive;
      if (!changed && (found || i < kStrips)) continue;
      const int k = std::fabs(prev) < std::fabs(slope) ? i - 1 : i;
      const double v = deflectionAt(k);
      if (!found || std::fabs(v) > std::fabs(value)) {
        j = k;
        value = v;
      }
      found = true;
      positive = slope > 0;
    }
  }
  const double pos = j * L / kStrips;
  Result.value = static_cast<float>(value);
  Result.pos = static_cast<float>(pos);
}

TValPos TBeamAnalysis::MaxSpanDeflection(TWhichLoads LdTypes, TLiveOn LLon) {
  if (fEdited && !fRunning) RedoAll();
  TValPos r{};
  if (fSpan > 0) SpanDeflection(LdTypes, LLon, false, r);
  return r;
}

double TBeamAnalysis::SupportRotation(TWhichLoads LdTypes, TLiveOn LLon, bool left) {
  const double L = fSpan;
  if (L <= 0) return 0;
  const double hs = L / 240, h = L / kStrips;
  double A = 0;
  double Mprev = BMat(0, LdTypes, LLon, eqNoFactor);
  for (int i = 1; i <= kStrips; ++i) {
    const double M = BMat(static_cast<float>(i * h), LdTypes, LLon, eqNoFactor);
    const double arm = left ? (241 - 2 * i) * hs : (2 * i - 1) * hs;
    A += hs * (Mprev + M) * arm;
    Mprev = M;
  }
  return A / L;
}

double TBeamAnalysis::CantileverCurvature(TWhichLoads LdTypes, TLiveOn LLon, bool left, float c) {
  const double hs = static_cast<double>(c) / 240, h = static_cast<double>(c) / kStrips;
  auto at = [&](int i) {
    return static_cast<double>(left ? BMat(static_cast<float>(-i * h), LdTypes, LLon, eqNoFactor)
                                    : BMat(static_cast<float>(fSpan + i * h), LdTypes, LLon, eqNoFactor));
  };
  double A2 = 0;
  double Mprev = at(0);
  for (int i = 1; i <= kStrips; ++i) {
    const double M = at(i);
    A2 += hs * (Mprev + M) * (241 - 2 * i) * hs;
    Mprev = M;
  }
  return A2;
}

void TBeamAnalysis::CantR1TipDeflection(TWhichLoads LdTypes, TLiveOn LLon, float& Result) {
  const double theta = SupportRotation(LdTypes, LLon, true);
  const double A2 = CantileverCurvature(LdTypes, LLon, true, fR1CantLen);
  Result = static_cast<float>(-A2 - fR1CantLen * theta);
}

void TBeamAnalysis::CantR2TipDeflection(TWhichLoads LdTypes, TLiveOn LLon, float& Result) {
  const double theta = SupportRotation(LdTypes, LLon, false);
  const double A2 = CantileverCurvature(LdTypes, LLon, false, fR2CantLen);
  Result = static_cast<float>(-A2 - fR2CantLen * theta);
}

void TBeamAnalysis::CantR1Deflections() {
  if (DeadLive()) {
    CantR1TipDeflection({duDead}, loCantOnly, CantR1DefDead);
    CantR1TipDeflection({duLive}, loCantOnly, CantR1DefLLCant);
    CantR1TipDeflection({duLive}, loSpanOnly, CantR1DefLLSpan);
  }
  CantR1TipDeflection(AllLoads(), loAll, CantR1DefAll);
}

void TBeamAnalysis::CantR2Deflections() {
  if (DeadLive()) {
    CantR2TipDeflection({duDead}, loCantOnly, CantR2DefDead);
    CantR2TipDeflection({duLive}, loCantOnly, CantR2DefLLCant);
    CantR2TipDeflection({duLive}, loSpanOnly, CantR2DefLLSpan);
  }
  CantR2TipDeflection(AllLoads(), loAll, CantR2DefAll);
}

void TBeamAnalysis::GetSpanDef20(TWhichLoads LoadCase, TLiveOn LiveOn, TArray20Single& Defs) {
  Defs.fill(0.0f);
  const double L = fSpan;
  if (L == 0) return;
  const SpanStrips<kFineStrips> strips(L, [&](float p) { return BMat(p, LoadCase, LiveOn, eqNoFactor); });
  const auto& a = strips.a;
  const auto& c = strips.c;
  const double theta = strips.theta;
  const double closure = strips.closure;
  for (int j = 1; j <= 19; ++j) {
    const double x = j * L / 20;
    double sum = 0;
    for (int k = 1; k <= 30 * j; ++k) sum += (x - c[k]) * a[k];
    Defs[static_cast<std::size_t>(j)] = static_cast<float>(-(sum + x * theta) - x * closure / kFineStrips);
  }
}
