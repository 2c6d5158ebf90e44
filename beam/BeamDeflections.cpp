// TBeamAnalysis: deflections by numerical moment-area integration of the moment diagram.
// Every value is EI times the deflection (kNm3), positive downward. The strip arrays are
// fixed arrays on the stack; nothing here allocates.
#include <algorithm>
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
struct TStrips {
  double a[N + 1];
  double theta = 0;
  double closure = 0;
};
using TCaseStrips = TStrips<kStrips>;
// The most cases whose strips are worked side by side.
constexpr int kSideBySide = 4;

// The strips of K cases at once, momentAt(k, i) the moment of case k at i L/N (i = 1..N);
// c receives the strip centres, which depend on the span alone (kept from the last span
// worked). Each case's sums are added in the order of a case alone; the cases' sums are
// worked side by side in one pass, so that while one sum waits on its last addition the
// others go on.
template <int N, int K, class MomentAt>
void StripsSideBySide(double L, MomentAt&& momentAt, TStrips<N>* out, const double*& c) {
  const double h = L / N, hs = h / 2;
  static thread_local double lastL = 0;
  static thread_local double centres[N + 1] = {};
  if (L != lastL) {
    for (int i = 1; i <= N; ++i) centres[i] = i * h - hs;
    lastL = L;
  }
  c = centres;
  double Mprev[K], T[K], S[K], S2[K];
#pragma GCC unroll 4
  for (int k = 0; k < K; ++k) {
    out[k].a[0] = 0;
    Mprev[k] = T[k] = S[k] = S2[k] = 0;
  }
  for (int i = 1; i <= N; ++i) {
    const double ci = centres[i];
#pragma GCC unroll 4
    for (int k = 0; k < K; ++k) {
      const double M = momentAt(k, i);
      const double ai = (Mprev[k] + M) * hs;
      out[k].a[i] = ai;
      Mprev[k] = M;
      T[k] += ai;
      S[k] += ai * ci;
      S2[k] += (L - ci) * ai;
    }
  }
#pragma GCC unroll 4
  for (int k = 0; k < K; ++k) {
    out[k].theta = S[k] / L - T[k];
    out[k].closure = -(out[k].theta * L + S2[k]);
  }
}

// The strips of count <= kSideBySide cases, m[k][i] the moment of case k at i L/120.
void CaseStripsOf(double L, const float* const* m, int count, TCaseStrips* out, const double*& c) {
  auto at = [m](int k, int i) { return static_cast<double>(m[k][i]); };
  switch (count) {
    case 1: StripsSideBySide<kStrips, 1>(L, at, out, c); break;
    case 2: StripsSideBySide<kStrips, 2>(L, at, out, c); break;
    case 3: StripsSideBySide<kStrips, 3>(L, at, out, c); break;
    default: StripsSideBySide<kStrips, 4>(L, at, out, c); break;
  }
}

// EI times the deflection at station j of the span from its strips (c the strip centres).
double DeflectionAt(double L, const TCaseStrips& s, const double* c, int j) {
  const double pos = j * L / kStrips;
  double sum = 0;
#pragma GCC unroll 4
  for (int k = 1; k <= j; ++k) sum += (pos - c[k]) * s.a[k];
  return -(s.theta * pos + sum) - j * (s.closure / kStrips) / kStrips;
}

// The mid-span deflections of count cases at once, each summed as DeflectionAt sums it.
template <int K>
void MidDeflections(double L, const TCaseStrips* s, const double* c, double* out) {
  constexpr int j = kStrips / 2;
  const double pos = j * L / kStrips;
  double sum[K];
#pragma GCC unroll 4
  for (int k = 0; k < K; ++k) sum[k] = 0;
  for (int i = 1; i <= j; ++i) {
    const double arm = pos - c[i];
#pragma GCC unroll 4
    for (int k = 0; k < K; ++k) sum[k] += arm * s[k].a[i];
  }
#pragma GCC unroll 4
  for (int k = 0; k < K; ++k) out[k] = -(s[k].theta * pos + sum[k]) - j * (s[k].closure / kStrips) / kStrips;
}

// The span deflection of one case from its strips: at mid-span, or the largest found by the
// slope walk.
TValPos SpanDeflectionFrom(double L, const TCaseStrips& strips, const double* c, bool AtMid) {
  const auto& a = strips.a;
  const double theta = strips.theta;
  auto deflectionAt = [&](int j) { return DeflectionAt(L, strips, c, j); };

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

// The span deflection from the moments at the strips (m[i] at i L/120).
TValPos SpanDeflectionOf(double L, const std::array<float, kStrips + 1>& m, bool AtMid) {
  TCaseStrips strips;
  const double* c = nullptr;
  const float* one = m.data();
  CaseStripsOf(L, &one, 1, &strips, c);
  return SpanDeflectionFrom(L, strips, c, AtMid);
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
    // A case with the same loads as one worked already has its deflection; the others are
    // worked side by side.
    const int cases[4] = {cDead, cLiveSpan, cLiveCant, cDeadLive};
    int own[4], of[4];
    const int count = OwnCases(cases, 4, own, of);
    const float* m[4];
    for (int k = 0; k < count; ++k) m[k] = fSpanM[static_cast<std::size_t>(own[k])].data();
    TCaseStrips strips[4];
    const double* c = nullptr;
    CaseStripsOf(fSpan, m, count, strips, c);
    TValPos found[4];
    if (atMid) {
      double mid[4];
      switch (count) {
        case 1: MidDeflections<1>(fSpan, strips, c, mid); break;
        case 2: MidDeflections<2>(fSpan, strips, c, mid); break;
        case 3: MidDeflections<3>(fSpan, strips, c, mid); break;
        default: MidDeflections<4>(fSpan, strips, c, mid); break;
      }
      const float pos = static_cast<float>(kStrips / 2 * static_cast<double>(fSpan) / kStrips);
      for (int k = 0; k < count; ++k) found[k] = TValPos{static_cast<float>(mid[k]), pos};
    } else {
      for (int k = 0; k < count; ++k) found[k] = SpanDeflectionFrom(fSpan, strips[k], c, false);
    }
    SpanDefDead = found[of[0]];
    SpanDefLLSpan = found[of[1]];
    SpanDefLLcant = found[of[2]];
    SpanDefAll = found[of[3]];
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

namespace {

// The moment-areas of the span about R2 (A1) and R1 (A2) for count cases side by side,
// each summed in the order of one case alone.
template <int K>
void SpanAreasSideBySide(double hs, const double* toR2, const double* toR1, const float* const* span, double* A1,
                         double* A2) {
  double Mprev[K];
#pragma GCC unroll 4
  for (int k = 0; k < K; ++k) {
    A1[k] = A2[k] = 0;
    Mprev[k] = span[k][0];
  }
  for (int i = 1; i <= kStrips; ++i) {
#pragma GCC unroll 4
    for (int k = 0; k < K; ++k) {
      const double M = span[k][i];
      const double area = hs * (Mprev[k] + M);
      A1[k] += area * toR2[i];
      A2[k] += area * toR1[i];
      Mprev[k] = M;
    }
  }
}

// The moment-areas of a cantilever about its tip for K cases side by side.
template <int K>
void TipAreasSideBySide(double hs, const float* const* cant, double* A2) {
  double Mprev[K];
#pragma GCC unroll 4
  for (int k = 0; k < K; ++k) {
    A2[k] = 0;
    Mprev[k] = cant[k][0];
  }
  for (int i = 1; i <= kStrips; ++i) {
#pragma GCC unroll 4
    for (int k = 0; k < K; ++k) {
      const double M = cant[k][i];
      A2[k] += hs * (Mprev[k] + M) * kArms.far[i] * hs;
      Mprev[k] = M;
    }
  }
}

}  // namespace

// EI times the rotation of each support from the span moments: the moment-area of the span
// about the other support (strip centres at (2i - 1) L/240 from R1), over L. Both supports
// at once: the strips' areas are the same; the cases side by side.
void TBeamAnalysis::SupportRotations() {
  const double L = fSpan;
  const double hs = L / 240;
  double toR2[kStrips + 1], toR1[kStrips + 1];  // strip centres' distances from R2 and R1
  for (int i = 1; i <= kStrips; ++i) {
    toR2[i] = kArms.far[i] * hs;
    toR1[i] = kArms.near[i] * hs;
  }
  int own[cCount], twinOf[cCount];
  const float* span[cCount];
  int count = 0, nTwins = 0, twins[cCount];
  unsigned worked = 0;
  for (unsigned bits = TipCases(); bits != 0; bits &= bits - 1) {
    const int k = __builtin_ctz(bits);
    // A case with the same loads as one worked already has its rotations.
    if (const int twin = TwinCase(k, worked); twin >= 0) {
      twins[nTwins] = k;
      twinOf[nTwins++] = twin;
      continue;
    }
    worked |= 1u << k;
    own[count] = k;
    span[count++] = fSpanM[static_cast<std::size_t>(k)].data();
  }
  double A1[cCount], A2[cCount];
  for (int from = 0; from < count; from += kSideBySide) {
    const int n = std::min(kSideBySide, count - from);
    switch (n) {
      case 1: SpanAreasSideBySide<1>(hs, toR2, toR1, span + from, A1 + from, A2 + from); break;
      case 2: SpanAreasSideBySide<2>(hs, toR2, toR1, span + from, A1 + from, A2 + from); break;
      case 3: SpanAreasSideBySide<3>(hs, toR2, toR1, span + from, A1 + from, A2 + from); break;
      default: SpanAreasSideBySide<4>(hs, toR2, toR1, span + from, A1 + from, A2 + from); break;
    }
  }
  for (int j = 0; j < count; ++j) {
    const auto k = static_cast<std::size_t>(own[j]);
    fTheta[0][k] = A1[j] / L;
    fTheta[1][k] = A2[j] / L;
  }
  for (int j = 0; j < nTwins; ++j) {
    const auto k = static_cast<std::size_t>(twins[j]), t = static_cast<std::size_t>(twinOf[j]);
    fTheta[0][k] = fTheta[0][t];
    fTheta[1][k] = fTheta[1][t];
  }
}

// EI times the tip deflections of a cantilever of length c for count cases: the rotation of
// its support from the span moments and the moment-area of the cantilever about its tip.
void TBeamAnalysis::TipDeflections(bool left, float c, const int* cases, int count, float* out) const {
  const double hs = static_cast<double>(c) / 240;
  const auto& cantM = CantMOf(left);
  for (int from = 0; from < count; from += kSideBySide) {
    const int n = std::min(kSideBySide, count - from);
    const float* cant[kSideBySide];
    for (int j = 0; j < n; ++j) cant[j] = cantM[static_cast<std::size_t>(cases[from + j])].data();
    double A2[kSideBySide];
    switch (n) {
      case 1: TipAreasSideBySide<1>(hs, cant, A2); break;
      case 2: TipAreasSideBySide<2>(hs, cant, A2); break;
      case 3: TipAreasSideBySide<3>(hs, cant, A2); break;
      default: TipAreasSideBySide<4>(hs, cant, A2); break;
    }
    for (int j = 0; j < n; ++j) {
      const auto k = static_cast<std::size_t>(cases[from + j]);
      const double theta = fSpan > 0 ? fTheta[left ? 0 : 1][k] : 0.0;
      out[from + j] = static_cast<float>(-A2[j] - c * theta);
    }
  }
}

void TBeamAnalysis::CantDeflections(bool left, float c, float& dead, float& liveCant, float& liveSpan, float& all) {
  if (!fCantDone[left ? 0 : 1]) FillCantileverMoments(left, c, TipCases());
  // A case with the same loads as one worked already has its tip value; the others are
  // worked side by side.
  int cases[4];
  int n = 0;
  if (DeadLive()) {
    cases[n++] = cDead;
    cases[n++] = cLiveCant;
    cases[n++] = cLiveSpan;
  }
  cases[n++] = cAll;
  int own[4], of[4];
  const int count = OwnCases(cases, n, own, of);
  float found[4];
  TipDeflections(left, c, own, count, found);
  if (DeadLive()) {
    dead = found[of[0]];
    liveCant = found[of[1]];
    liveSpan = found[of[2]];
  }
  all = found[of[n - 1]];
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
  TStrips<kFineStrips> strips;
  const double* c = nullptr;
  StripsSideBySide<kFineStrips, 1>(
      L, [&](int, int i) { return static_cast<double>(BMat(static_cast<float>(i * h), LoadCase, LiveOn, eqNoFactor)); },
      &strips, c);
  const auto& a = strips.a;
  const double theta = strips.theta;
  const double closure = strips.closure;
  for (int j = 1; j <= 19; ++j) {
    const double x = j * L / 20;
    double sum = 0;
    for (int k = 1; k <= 30 * j; ++k) sum += (x - c[k]) * a[k];
    Defs[static_cast<std::size_t>(j)] = static_cast<float>(-(sum + x * theta) - x * closure / kFineStrips);
  }
}
