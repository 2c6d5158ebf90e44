// TBeamAnalysis: deflections by numerical moment-area integration of the moment diagram.
// Every value is EI times the deflection (kNm3), positive downward. The strip arrays are
// fixed arrays on the stack; nothing here allocates.
#include <array>
#include <cmath>

#include "beam/BeamAnalysis.h"

namespace {
constexpr int kStrips = 120;
constexpr int kFineStrips = 600;

// The arms of the strips in half strips: strip i's centre lies 241 - 2i half strips from
// the far end of a cantilever or span (and 2i - 1 from its near end), i = 1..120.
struct TStripArms {
  double far[kStrips + 1] = {};
  double near[kStrips + 1] = {};
  constexpr TStripArms() {
    for (int i = 1; i <= kStrips; ++i) {
      far[i] = 241 - 2 * i;
      near[i] = 2 * i - 1;
    }
  }
};
constexpr TStripArms kArms;

// The span cut into N strips for the moment-area integration: a[i] is the area of the
// moment diagram over strip i (trapezium rule, the moment at R1 taken as zero), c[i] the
// strip's middle measured from R1; theta is EI times the slope at R1 that brings the span
// back to zero at R2, closure what is left over at R2.
template <int N>
struct SpanStrips {
  double a[N + 1];
  const double* c = nullptr;  // the strip centres kept for the span (below)
  double theta = 0;
  double closure = 0;

  // momentAt(i): the moment at i L/N from R1 (i = 1..N).
  template <class MomentAt>
  SpanStrips(double L, MomentAt&& momentAt) {
    const double h = L / N, hs = h / 2;
    // The strip centres depend on the span alone: kept from the last span worked.
    static thread_local double lastL = 0;
    static thread_local double centres[N + 1] = {};
    if (L != lastL) {
      for (int i = 1; i <= N; ++i) centres[i] = i * h - hs;
      lastL = L;
    }
    c = centres;
    a[0] = 0;
    double Mprev = 0;
    double T = 0, S = 0, S2 = 0;
#pragma GCC unroll 4
    for (int i = 1; i <= N; ++i) {
      const double M = momentAt(i);
      a[i] = (Mprev + M) * hs;
      Mprev = M;
      T += a[i];
      S += a[i] * c[i];
      S2 += (L - c[i]) * a[i];
    }
    theta = S / L - T;
    closure = -(theta * L + S2);
  }
};

// The span deflection from the moments at the strips (m[i] at i L/120): at mid-span, or
// the largest found by the slope walk.
TValPos SpanDeflectionOf(double L, const std::array<float, kStrips + 1>& m, bool AtMid) {
  const SpanStrips<kStrips> strips(L, [&](int i) { return static_cast<double>(m[static_cast<std::size_t>(i)]); });
  const auto& a = strips.a;
  const auto& c = strips.c;
  const double theta = strips.theta;
  const double closure = strips.closure;

  // EI times the deflection at station j.
  auto deflectionAt = [&](int j) {
    const double pos = j * L / kStrips;
    double sum = 0;
#pragma GCC unroll 4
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
  return TValPos{static_cast<float>(value), static_cast<float>(pos)};
}

}  // namespace

void TBeamAnalysis::SpanDeflection(TWhichLoads LdTypes, TLiveOn LLon, bool AtMid, TValPos& Result) {
  std::array<float, kStrips + 1> m{};
  SpanMomentsOf(LdTypes, LLon, m);
  Result = SpanDeflectionOf(fSpan, m, AtMid);
}

void TBeamAnalysis::SpanDeflections() {
  // In dead + live mode with a cantilever every case is read at mid-span.
  if (DeadLive()) {
    const bool atMid = fSpan > 0 && (IsR1Cant || IsR2Cant);
    // A case with the same loads as one worked already has its deflection.
    std::array<TValPos, cCount> found{};
    unsigned worked = 0;
    auto of = [&](int c) {
      const int twin = TwinCase(c, worked);
      const auto k = static_cast<std::size_t>(c);
      found[k] = twin >= 0 ? found[static_cast<std::size_t>(twin)] : SpanDeflectionOf(fSpan, fSpanM[k], atMid);
      worked |= 1u << c;
      return found[k];
    };
    SpanDefDead = of(cDead);
    SpanDefLLSpan = of(cLiveSpan);
    SpanDefLLcant = of(cLiveCant);
    SpanDefAll = of(cDeadLive);
  } else {
    SpanDefAll = SpanDeflectionOf(fSpan, fSpanM[cAll], false);
  }
}

TValPos TBeamAnalysis::MaxSpanDeflection(TWhichLoads LdTypes, TLiveOn LLon) {
  if (fEdited && !fRunning) RedoAll();
  TValPos r{};
  if (fSpan > 0) SpanDeflection(LdTypes, LLon, false, r);
  return r;
}

// EI times the rotation of each support from the span moments: the moment-area of the span
// about the other support (strip centres at (2i - 1) L/240 from R1), over L. Both supports
// at once: the strips' areas are the same.
void TBeamAnalysis::SupportRotations() {
  const double L = fSpan;
  const double hs = L / 240;
  double toR2[kStrips + 1], toR1[kStrips + 1];  // strip centres' distances from R2 and R1
  for (int i = 1; i <= kStrips; ++i) {
    toR2[i] = kArms.far[i] * hs;
    toR1[i] = kArms.near[i] * hs;
  }
  unsigned worked = 0;
  for (unsigned bits = TipCases(); bits != 0; bits &= bits - 1) {
    const auto k = static_cast<std::size_t>(__builtin_ctz(bits));
    // A case with the same loads as one worked already has its rotations.
    if (const int twin = TwinCase(static_cast<int>(k), worked); twin >= 0) {
      fTheta[0][k] = fTheta[0][static_cast<std::size_t>(twin)];
      fTheta[1][k] = fTheta[1][static_cast<std::size_t>(twin)];
      continue;
    }
    worked |= 1u << k;
    const float* span = fSpanM[k].data();
    double A1 = 0, A2 = 0;
    double Mprev = span[0];
#pragma GCC unroll 4
    for (int i = 1; i <= kStrips; ++i) {
      const double M = span[i];
      const double area = hs * (Mprev + M);
      A1 += area * toR2[i];
      A2 += area * toR1[i];
      Mprev = M;
    }
    fTheta[0][k] = A1 / L;
    fTheta[1][k] = A2 / L;
  }
}

// EI times the tip deflection of a cantilever of length c: the rotation of its support
// from the span moments and the moment-area of the cantilever about its tip.
float TBeamAnalysis::TipDeflection(bool left, float c, int cs) const {
  const auto k = static_cast<std::size_t>(cs);
  const double theta = fSpan > 0 ? fTheta[left ? 0 : 1][k] : 0.0;
  const float* cant = CantMOf(left)[k].data();
  const double hs = static_cast<double>(c) / 240;
  double A2 = 0;
  double Mprev = cant[0];
#pragma GCC unroll 4
  for (int i = 1; i <= kStrips; ++i) {
    const double M = cant[i];
    A2 += hs * (Mprev + M) * kArms.far[i] * hs;
    Mprev = M;
  }
  return static_cast<float>(-A2 - c * theta);
}

void TBeamAnalysis::CantDeflections(bool left, float c, float& dead, float& liveCant, float& liveSpan, float& all) {
  if (!fCantDone[left ? 0 : 1]) FillCantileverMoments(left, c, TipCases());
  // A case with the same loads as one worked already has its tip value.
  std::array<float, cCount> found{};
  unsigned worked = 0;
  auto of = [&](int cs) {
    const int twin = TwinCase(cs, worked);
    const auto k = static_cast<std::size_t>(cs);
    found[k] = twin >= 0 ? found[static_cast<std::size_t>(twin)] : TipDeflection(left, c, cs);
    worked |= 1u << cs;
    return found[k];
  };
  if (DeadLive()) {
    dead = of(cDead);
    liveCant = of(cLiveCant);
    liveSpan = of(cLiveSpan);
  }
  all = of(cAll);
}

void TBeamAnalysis::CantR1Deflections() {
  CantDeflections(true, fR1CantLen, CantR1DefDead, CantR1DefLLCant, CantR1DefLLSpan, CantR1DefAll);
}

void TBeamAnalysis::CantR2Deflections() {
  CantDeflections(false, fR2CantLen, CantR2DefDead, CantR2DefLLCant, CantR2DefLLSpan, CantR2DefAll);
}

void TBeamAnalysis::GetSpanDef20(TWhichLoads LoadCase, TLiveOn LiveOn, TArray20Single& Defs) {
  Defs.fill(0.0f);
  const double L = fSpan;
  if (L == 0) return;
  const double h = L / kFineStrips;
  const SpanStrips<kFineStrips> strips(
      L, [&](int i) { return static_cast<double>(BMat(static_cast<float>(i * h), LoadCase, LiveOn, eqNoFactor)); });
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
