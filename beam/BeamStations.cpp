// TBeamAnalysis: the moments and shears of every load case the analysis reads, in one pass
// over the loads per position, and the tables of moments along the span and the
// cantilevers that the deflections integrate.
//
// Every value is the one BMat or SFat gives for that case: each load's float value (its
// whole form, its span part, or the difference of the two in float) added in double in
// load order, the sum rounded to float. A load that adds nothing to a case is left out,
// which adds exactly 0. Nothing here allocates once the run's load list has its size.
#include "beam/BeamAnalysis.h"

#include <algorithm>

namespace {

using TPart = TLoad::TPart;

int LowestBit(unsigned bits) { return __builtin_ctz(bits); }

}  // namespace

TWhichLoads TBeamAnalysis::CaseLoads(int c) {
  switch (c) {
    case cDead: return TWhichLoads{duDead};
    case cLiveSpan:
    case cLiveCant: return TWhichLoads{duLive};
    case cDeadLive: return TWhichLoads{duDead, duLive};
    default: return AllLoads();
  }
}

// The dead case is read with either pattern: a dead load is whole in both.
TLiveOn TBeamAnalysis::CaseOn(int c) {
  switch (c) {
    case cSpanOnly:
    case cDead:
    case cLiveSpan: return loSpanOnly;
    case cCantOnly:
    case cLiveCant: return loCantOnly;
    default: return loAll;
  }
}

unsigned TBeamAnalysis::PatternCases() const {
  if (!DeadLive()) return 1u << cAll;
  return 1u << cSpanOnly | 1u << cCantOnly | 1u << cAll;
}

unsigned TBeamAnalysis::SpanDeflectionCases() const {
  if (!DeadLive()) return 1u << cAll;
  return 1u << cDead | 1u << cLiveSpan | 1u << cLiveCant | 1u << cDeadLive;
}

unsigned TBeamAnalysis::TipCases() const {
  if (!DeadLive()) return 1u << cAll;
  return 1u << cDead | 1u << cLiveCant | 1u << cLiveSpan | 1u << cAll;
}

void TBeamAnalysis::PrepareRunLoads() {
  fRunLoads.clear();
  // The first BMat or SFat of the run would evaluate every edited load, in load order.
  fDirect = true;
  for (TLoad* ld : Loads) {
    if (ld->IsEdited()) ld->TypChar();
    if (ld->IsEdited()) fDirect = false;
  }
  if (!fDirect) return;
  fRunLoads.reserve(Loads.size());
  for (const TLoad* ld : Loads) {
    TRunLoad r;
    r.load = ld;
    r.leftOfR1 = ld->From() < 0;
    for (int c = 0; c < cCount; ++c) {
      const TPart part = ld->PartOf(CaseLoads(c), CaseOn(c));
      r.part[static_cast<std::size_t>(c)] = part;
      if (part == TPart::kWhole || part == TPart::kWholeLessSpan) r.whole |= 1u << c;
      if (part == TPart::kSpan || part == TPart::kWholeLessSpan) r.span |= 1u << c;
    }
    if ((r.whole | r.span) != 0) fRunLoads.push_back(r);
  }
}

namespace {

// Adds a load's value to the sum of every case: vals holds 0, the whole load, its span
// part and the whole less the span part, and part picks one of them for each case. A
// case the caller did not ask for adds whatever it picks and is not read; adding 0 leaves
// a sum as it was.
inline void AddParts(const std::array<TPart, 7>& part, float whole, float span, double* sum) {
  const float vals[4] = {0.0f, whole, span, whole - span};
  auto at = [&](std::size_t c) { return vals[static_cast<unsigned char>(part[c])]; };
  sum[0] += at(0);
  sum[1] += at(1);
  sum[2] += at(2);
  sum[3] += at(3);
  sum[4] += at(4);
  sum[5] += at(5);
  sum[6] += at(6);
}

}  // namespace

void TBeamAnalysis::ValuesAt(float x, unsigned mCases, unsigned vCases, TCaseValues& m, TCaseValues& v) {
  static_assert(cCount == 7);
  if (!fDirect) {
    for (unsigned bits = mCases; bits != 0; bits &= bits - 1) {
      const int c = LowestBit(bits);
      m[static_cast<std::size_t>(c)] = BMat(x, CaseLoads(c), CaseOn(c), eqNoFactor);
    }
    for (unsigned bits = vCases; bits != 0; bits &= bits - 1) {
      const int c = LowestBit(bits);
      v[static_cast<std::size_t>(c)] = SFat(x, CaseLoads(c), CaseOn(c), eqNoFactor);
    }
    return;
  }
  double sm[cCount] = {}, sv[cCount] = {};
  // Left of R1 a load that starts at or right of R1 has no moment or shear: exactly 0.
  const bool left = x < 0;
  for (const TRunLoad& r : fRunLoads) {
    if (left && !r.leftOfR1) continue;
    const TLoad& ld = *r.load;
    if (const unsigned w = r.whole & mCases, s = r.span & mCases; (w | s) != 0)
      AddParts(r.part, w != 0 ? ld.WholeBM(x) : 0.0f, s != 0 ? ld.SpanPartBM(x) : 0.0f, sm);
    if (const unsigned w = r.whole & vCases, s = r.span & vCases; (w | s) != 0)
      AddParts(r.part, w != 0 ? ld.WholeSF(x) : 0.0f, s != 0 ? ld.SpanPartSF(x) : 0.0f, sv);
  }
  for (unsigned bits = mCases; bits != 0; bits &= bits - 1) {
    const int c = LowestBit(bits);
    m[static_cast<std::size_t>(c)] = static_cast<float>(sm[c]);
  }
  for (unsigned bits = vCases; bits != 0; bits &= bits - 1) {
    const int c = LowestBit(bits);
    v[static_cast<std::size_t>(c)] = static_cast<float>(sv[c]);
  }
}

void TBeamAnalysis::ValuesAtStations(const float* xs, int n, unsigned mCases, unsigned vCases, TStationValues& m,
                                     TStationValues& v) {
  if (!fDirect) {
    TCaseValues mi{}, vi{};
    for (int i = 0; i < n; ++i) {
      ValuesAt(xs[i], mCases, vCases, mi, vi);
      const auto k = static_cast<std::size_t>(i);
      for (unsigned bits = mCases; bits != 0; bits &= bits - 1) {
        const auto c = static_cast<std::size_t>(LowestBit(bits));
        m[c][k] = mi[c];
      }
      for (unsigned bits = vCases; bits != 0; bits &= bits - 1) {
        const auto c = static_cast<std::size_t>(LowestBit(bits));
        v[c][k] = vi[c];
      }
    }
    return;
  }
  // Load by load, every station at once: each station's sums still take the loads in load
  // order, so every sum is the one ValuesAt makes.
  auto& sm = fSums[0];
  auto& sv = fSums[1];
  for (unsigned bits = mCases; bits != 0; bits &= bits - 1) std::fill_n(sm[static_cast<std::size_t>(LowestBit(bits))].begin(), n, 0.0);
  for (unsigned bits = vCases; bits != 0; bits &= bits - 1) std::fill_n(sv[static_cast<std::size_t>(LowestBit(bits))].begin(), n, 0.0);
  // Left of R1 a load that starts at or right of R1 has no moment or shear: exactly 0.
  bool allLeft = n > 0;
  for (int i = 0; i < n; ++i) allLeft = allLeft && xs[i] < 0;
  float whole[kStations], span[kStations];
  auto add = [n, &whole, &span](const TRunLoad& r, unsigned cases, std::array<std::array<double, kStations>, cCount>& sums) {
    for (unsigned bits = cases; bits != 0; bits &= bits - 1) {
      const int c = LowestBit(bits);
      double* sum = sums[static_cast<std::size_t>(c)].data();
      switch (r.part[static_cast<std::size_t>(c)]) {
        case TPart::kWhole:
          for (int i = 0; i < n; ++i) sum[i] += whole[i];
          break;
        case TPart::kSpan:
          for (int i = 0; i < n; ++i) sum[i] += span[i];
          break;
        case TPart::kWholeLessSpan:
          for (int i = 0; i < n; ++i) sum[i] += whole[i] - span[i];
          break;
        case TPart::kNone:
          break;
      }
    }
  };
  for (const TRunLoad& r : fRunLoads) {
    if (allLeft && !r.leftOfR1) continue;
    const TLoad& ld = *r.load;
    if (const unsigned w = r.whole & mCases, s = r.span & mCases; (w | s) != 0) {
      if (w != 0)
        for (int i = 0; i < n; ++i) whole[i] = ld.WholeBM(xs[i]);
      if (s != 0)
        for (int i = 0; i < n; ++i) span[i] = ld.SpanPartBM(xs[i]);
      add(r, w | s, sm);
    }
    if (const unsigned w = r.whole & vCases, s = r.span & vCases; (w | s) != 0) {
      if (w != 0)
        for (int i = 0; i < n; ++i) whole[i] = ld.WholeSF(xs[i]);
      if (s != 0)
        for (int i = 0; i < n; ++i) span[i] = ld.SpanPartSF(xs[i]);
      add(r, w | s, sv);
    }
  }
  for (unsigned bits = mCases; bits != 0; bits &= bits - 1) {
    const auto c = static_cast<std::size_t>(LowestBit(bits));
    for (int i = 0; i < n; ++i) m[c][static_cast<std::size_t>(i)] = static_cast<float>(sm[c][static_cast<std::size_t>(i)]);
  }
  for (unsigned bits = vCases; bits != 0; bits &= bits - 1) {
    const auto c = static_cast<std::size_t>(LowestBit(bits));
    for (int i = 0; i < n; ++i) v[c][static_cast<std::size_t>(i)] = static_cast<float>(sv[c][static_cast<std::size_t>(i)]);
  }
}

void TBeamAnalysis::FillCantileverMoments(bool left, float c, unsigned cases) {
  const double h = static_cast<double>(c) / 120;
  float xs[kStations];
  for (int i = 0; i < kStations; ++i)
    xs[i] = left ? static_cast<float>(-i * h) : static_cast<float>(fSpan + i * h);
  ValuesAtStations(xs, kStations, cases, 0, fCantM[left ? 0 : 1], fCantM[left ? 0 : 1]);
}

void TBeamAnalysis::SpanMomentsOf(TWhichLoads LdTypes, TLiveOn LLon, std::array<float, 121>& m) {
  const double h = static_cast<double>(fSpan) / 120;
  for (int i = 0; i <= 120; ++i) m[static_cast<std::size_t>(i)] = BMat(static_cast<float>(i * h), LdTypes, LLon, eqNoFactor);
}
