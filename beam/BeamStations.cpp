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
#include <bit>
#include <cstdint>

#include "beam/LoadSweep.h"
#include "beam/StationLoops.h"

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

unsigned TBeamAnalysis::CaseClasses(int c) {
  switch (c) {
    case cSpanOnly: return 1u << kDeadWhole | 1u << kLiveSpan | 1u << kTotSpan;
    case cCantOnly: return 1u << kDeadWhole | 1u << kLiveCant | 1u << kTotCant;
    case cAll: return 1u << kDeadWhole | 1u << kLiveWhole | 1u << kTotWhole;
    case cDead: return 1u << kDeadWhole;
    case cLiveSpan: return 1u << kLiveSpan;
    case cLiveCant: return 1u << kLiveCant;
    case cDeadLive: return 1u << kDeadWhole | 1u << kLiveWhole;
    default: return 0;
  }
}

unsigned TBeamAnalysis::ClassesOf(unsigned cases) const {
  unsigned classes = 0;
  for (unsigned bits = cases; bits != 0; bits &= bits - 1) classes |= CaseClasses(LowestBit(bits));
  return classes & fPresent;
}

int TBeamAnalysis::TwinCase(int c, unsigned among) const {
  if (!fDirect) return -1;
  const unsigned mine = CaseClasses(c) & fPresent;
  for (unsigned bits = among; bits != 0; bits &= bits - 1) {
    const int t = LowestBit(bits);
    if ((CaseClasses(t) & fPresent) == mine) return t;
  }
  return -1;
}

int TBeamAnalysis::OwnCases(const int* cases, int n, int* own, int* of) const {
  int count = 0;
  unsigned worked = 0;
  for (int i = 0; i < n; ++i) {
    const int twin = TwinCase(cases[i], worked);
    worked |= 1u << cases[i];
    if (twin >= 0) {
      for (int j = 0; j < i; ++j)
        if (cases[j] == twin) of[i] = of[j];
      continue;
    }
    own[count] = cases[i];
    of[i] = count++;
  }
  return count;
}

void TBeamAnalysis::PrepareRunLoads() {
  // The first BMat or SFat of the run would evaluate every edited load, in load order.
  fDirect = true;
  for (TLoad* ld : Loads) {
    if (ld->IsEdited()) ld->TypChar();
    if (ld->IsEdited()) fDirect = false;
  }
  // The list as made last time stands while the beam has the same loads in the same order,
  // each with the forms it had then, in the same mode.
  if (fDirect && fRunMadeDeadLive == DeadLive() && fRunMadeFrom.size() == Loads.size() &&
      std::equal(Loads.begin(), Loads.end(), fRunMadeFrom.begin(), [](const TLoad* ld, const auto& was) {
        return ld == was.first && ld->FormsMade() == was.second;
      }))
    return;
  fRunLoads.clear();
  fRunMadeFrom.clear();
  fPresent = 0;
  if (!fDirect) return;
  fRunLoads.reserve(Loads.size());
  fRunMadeFrom.reserve(Loads.size());
  fRunMadeDeadLive = DeadLive();
  for (const TLoad* ld : Loads) fRunMadeFrom.emplace_back(ld, ld->FormsMade());
  for (const TLoad* ld : Loads) {
    // Made in its place: a copy read back at once would wait on the bytes just written.
    TRunLoad& r = fRunLoads.emplace_back();
    r.load = ld;
    r.leftOfR1 = ld->From() < 0;
    auto put = [&r](int k, TPart part) {
      if (part == TPart::kNone) return;
      r.classes |= 1u << k;
      r.part[static_cast<std::size_t>(k)] = part;
      if (part != TPart::kSpan) r.wholeIn |= 1u << k;
      if (part != TPart::kWhole) r.spanIn |= 1u << k;
    };
    const TWhichLoads own{ld->Dur};
    switch (ld->Dur) {
      case duDead: put(kDeadWhole, ld->PartOf(own, loAll)); break;
      case duLive:
        put(kLiveWhole, ld->PartOf(own, loAll));
        put(kLiveSpan, ld->PartOf(own, loSpanOnly));
        put(kLiveCant, ld->PartOf(own, loCantOnly));
        break;
      case duNA:
        put(kTotWhole, ld->PartOf(own, loAll));
        put(kTotSpan, ld->PartOf(own, loSpanOnly));
        put(kTotCant, ld->PartOf(own, loCantOnly));
        break;
    }
    fPresent |= r.classes;
    if (r.classes == 0) fRunLoads.pop_back();
  }
}

namespace {

// The sums of the classes of a case (at most three, in class order) and how many there are.
struct TCaseSums {
  const double* s0;
  const double* s1;
  const double* s2;
  int n;
};

template <class Sums>
TCaseSums SumsOf(const Sums& sums, unsigned classes) {
  int k[3] = {0, 0, 0}, nk = 0;
  for (unsigned cl = classes; cl != 0 && nk < 3; cl &= cl - 1) k[nk++] = LowestBit(cl);
  return TCaseSums{sums[static_cast<std::size_t>(k[0])].data(), sums[static_cast<std::size_t>(k[1])].data(),
                   sums[static_cast<std::size_t>(k[2])].data(), nk};
}

// A case from the sums of its classes (those given, in class order), rounded to float.
inline float FormCase(const double* sums, unsigned classes) {
  if (classes == 0) return 0.0f;
  double t = sums[LowestBit(classes)];
  for (unsigned bits = classes & (classes - 1); bits != 0; bits &= bits - 1) t += sums[LowestBit(bits)];
  return static_cast<float>(t);
}

}  // namespace

namespace {

// Adds one load's moment (or shear) at x into the sums of its classes in mine: vals holds 0,
// the whole form, the span part and the whole less the span part (in float), picked for
// each class by the load's form in it.
template <bool Shear, class RunLoad>
inline void AddLoadAt(const RunLoad& r, float x, unsigned mine, double* sums) {
  const TLoad& ld = *r.load;
  float whole = 0.0f, span = 0.0f;
  if constexpr (Shear) {
    if ((mine & r.wholeIn) != 0) whole = ld.WholeSF(x);
    if ((mine & r.spanIn) != 0) span = ld.SpanPartSF(x);
  } else {
    if ((mine & r.wholeIn) != 0) whole = ld.WholeBM(x);
    if ((mine & r.spanIn) != 0) span = ld.SpanPartBM(x);
  }
  const float vals[4] = {0.0f, whole, span, whole - span};
  for (unsigned bits = mine; bits != 0; bits &= bits - 1) {
    const int k = LowestBit(bits);
    sums[k] += vals[static_cast<unsigned char>(r.part[static_cast<std::size_t>(k)])];
  }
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
  const unsigned mClasses = ClassesOf(mCases), vClasses = ClassesOf(vCases);
  double sm[kClassCount] = {}, sv[kClassCount] = {};
  // Left of R1 a load that starts at or right of R1 has no moment or shear: exactly 0.
  const bool left = x < 0;
  for (const TRunLoad& r : fRunLoads) {
    if (left && !r.leftOfR1) continue;
    if (const unsigned mine = r.classes & mClasses; mine != 0) AddLoadAt<false>(r, x, mine, sm);
    if (const unsigned mine = r.classes & vClasses; mine != 0) AddLoadAt<true>(r, x, mine, sv);
  }
  for (unsigned bits = mCases; bits != 0; bits &= bits - 1) {
    const int c = LowestBit(bits);
    m[static_cast<std::size_t>(c)] = FormCase(sm, CaseClasses(c) & fPresent);
  }
  for (unsigned bits = vCases; bits != 0; bits &= bits - 1) {
    const int c = LowestBit(bits);
    v[static_cast<std::size_t>(c)] = FormCase(sv, CaseClasses(c) & fPresent);
  }
}

namespace {

// sum[i] += form[i], i = from..n-1, or the whole form less the span part in float when the
// span part is given.
TX_STATION_LOOPS void AddForm(double* sum, const float* form, const float* span, int from, int n) {
  if (span == nullptr)
    for (int i = from; i < n; ++i) sum[i] += form[i];
  else
    for (int i = from; i < n; ++i) sum[i] += form[i] - span[i];
}

TX_STATION_LOOPS void ClearSum(double* sum, int n) { std::fill_n(sum, n, 0.0); }

}  // namespace

void TBeamAnalysis::ClassSumsAt(const float* xs, int n, unsigned classes, bool shear, TClassSums& sums,
                                std::uint64_t stamp) const {
  if (fRunLoads.size() >= kSweepFrom) {
    // Many loads: swept along the row at once, rather than each load along the row.
    static thread_local TLoadSweep sweep;
    sweep.Clear(kClassCount, fSpan);
    for (const TRunLoad& r : fRunLoads)
      for (unsigned bits = r.classes & classes; bits != 0; bits &= bits - 1) {
        const int k = LowestBit(bits);
        sweep.AddPart(*r.load, r.part[static_cast<std::size_t>(k)], shear, k);
      }
    std::array<double*, kClassCount> out{};
    for (unsigned bits = classes; bits != 0; bits &= bits - 1) {
      const auto k = static_cast<std::size_t>(LowestBit(bits));
      out[k] = sums[k].data();
    }
    sweep.At(xs, n, out.data());
    return;
  }
  TLoadSweep::NoteWork(fRunLoads.size() * static_cast<std::uint64_t>(n));
  for (unsigned bits = classes; bits != 0; bits &= bits - 1) ClearSum(sums[static_cast<std::size_t>(LowestBit(bits))].data(), n);
  float whole[kRow], span[kRow];
  for (const TRunLoad& r : fRunLoads) {
    const unsigned mine = r.classes & classes;
    if (mine == 0) continue;
    const bool needWhole = (mine & r.wholeIn) != 0, needSpan = (mine & r.spanIn) != 0;
    const TLoad& ld = *r.load;
    // A load that one or two classes take in the same form is added straight into their
    // sums.
    if (const unsigned rest = mine & (mine - 1); (rest & (rest - 1)) == 0) {
      const int k1 = LowestBit(mine);
      const TPart part = r.part[static_cast<std::size_t>(k1)];
      const int k2 = rest != 0 ? LowestBit(rest) : -1;
      if ((part == TPart::kWhole || part == TPart::kSpan) && (k2 < 0 || r.part[static_cast<std::size_t>(k2)] == part)) {
        TLoad::TSums add{sums[static_cast<std::size_t>(k1)].data(),
                         k2 < 0 ? nullptr : sums[static_cast<std::size_t>(k2)].data()};
        if (part == TPart::kWhole)
          shear ? ld.WholeSFAlong(xs, n, whole, add, stamp) : ld.WholeBMAlong(xs, n, whole, add, stamp);
        else
          shear ? ld.SpanPartSFAlong(xs, n, span, add, stamp) : ld.SpanPartBMAlong(xs, n, span, add, stamp);
        continue;
      }
    }
    // Each form is exactly 0 before its first station.
    int fromWhole = n, fromSpan = n;
    if (needWhole)
      fromWhole = shear ? ld.WholeSFAlong(xs, n, whole, {}, stamp) : ld.WholeBMAlong(xs, n, whole, {}, stamp);
    if (needSpan)
      fromSpan = shear ? ld.SpanPartSFAlong(xs, n, span, {}, stamp) : ld.SpanPartBMAlong(xs, n, span, {}, stamp);
    for (unsigned bits = mine; bits != 0; bits &= bits - 1) {
      const int k = LowestBit(bits);
      double* sum = sums[static_cast<std::size_t>(k)].data();
      switch (r.part[static_cast<std::size_t>(k)]) {
        case TPart::kWhole:
          AddForm(sum, whole, nullptr, fromWhole, n);
          break;
        case TPart::kSpan:
          AddForm(sum, span, nullptr, fromSpan, n);
          break;
        case TPart::kWholeLessSpan: {
          const int from = std::min(fromWhole, fromSpan);
          std::fill(whole + from, whole + fromWhole, 0.0f);
          std::fill(span + from, span + fromSpan, 0.0f);
          fromWhole = fromSpan = from;
          AddForm(sum, whole, span, from, n);
          break;
        }
        case TPart::kNone:
          break;
      }
    }
  }
}

void TBeamAnalysis::CasesFrom(const TClassSums& sums, int from, int n, unsigned cases, TRowValues& out) const {
  for (unsigned bits = cases; bits != 0; bits &= bits - 1) {
    const int c = LowestBit(bits);
    float* o = out[static_cast<std::size_t>(c)].data();
    const TCaseSums cs = SumsOf(sums, CaseClasses(c) & fPresent);
    const double *s0 = cs.s0, *s1 = cs.s1, *s2 = cs.s2;
    const int nk = cs.n;
    switch (nk) {
      case 0: std::fill(o + from, o + n, 0.0f); break;
      case 1:
        for (int i = from; i < n; ++i) o[i] = static_cast<float>(s0[i]);
        break;
      case 2:
        for (int i = from; i < n; ++i) o[i] = static_cast<float>(s0[i] + s1[i]);
        break;
      default:
        for (int i = from; i < n; ++i) o[i] = static_cast<float>(s0[i] + s1[i] + s2[i]);
        break;
    }
  }
}

namespace {

// The cases of one CasesAt call in a single pass over the points: N1 cases of one class
// and N2 of two. Each value is the same sum as case by case.
struct TFusedCases {
  const double* one[3];
  float* oneOut[3];
  const double* first[3];
  const double* second[3];
  float* twoOut[3];
};

template <int N1, int N2, bool Dst>
TX_STATION_LOOPS void PutFused(const TFusedCases& f, const int* src, const int* dst, int count) {
  std::array<const double*, N1 + 1> one{};
  std::array<float*, N1 + 1> oneOut{};
  std::array<const double*, N2 + 1> first{}, second{};
  std::array<float*, N2 + 1> twoOut{};
#pragma GCC unroll 8
  for (int c = 0; c < N1; ++c) {
    one[static_cast<std::size_t>(c)] = f.one[c];
    oneOut[static_cast<std::size_t>(c)] = f.oneOut[c];
  }
#pragma GCC unroll 8
  for (int c = 0; c < N2; ++c) {
    first[static_cast<std::size_t>(c)] = f.first[c];
    second[static_cast<std::size_t>(c)] = f.second[c];
    twoOut[static_cast<std::size_t>(c)] = f.twoOut[c];
  }
  for (int i = 0; i < count; ++i) {
    const int j = src[i];
    const int d = Dst ? dst[i] : i;
#pragma GCC unroll 8
    for (int c = 0; c < N1; ++c) oneOut[static_cast<std::size_t>(c)][d] = static_cast<float>(one[static_cast<std::size_t>(c)][j]);
#pragma GCC unroll 8
    for (int c = 0; c < N2; ++c) {
      const auto k = static_cast<std::size_t>(c);
      twoOut[k][d] = static_cast<float>(first[k][j] + second[k][j]);
    }
  }
}

// One case from the sums of its classes: o[dst[i]] (o[i] without dst) from the sums at
// src[i].
TX_STATION_LOOPS void PutCase(const TCaseSums& cs, const int* src, const int* dst, int count, float* o) {
  const double *s0 = cs.s0, *s1 = cs.s1, *s2 = cs.s2;
  auto put = [&](auto value) {
    if (dst == nullptr)
      for (int i = 0; i < count; ++i) o[i] = value(src[i]);
    else
      for (int i = 0; i < count; ++i) o[dst[i]] = value(src[i]);
  };
  switch (cs.n) {
    case 0: put([](int) { return 0.0f; }); break;
    case 1: put([&](int j) { return static_cast<float>(s0[j]); }); break;
    case 2: put([&](int j) { return static_cast<float>(s0[j] + s1[j]); }); break;
    default: put([&](int j) { return static_cast<float>(s0[j] + s1[j] + s2[j]); }); break;
  }
}

using TPutFused = void (*)(const TFusedCases&, const int*, const int*, int);

template <int N1, int N2>
constexpr std::array<TPutFused, 2> kPutFusedPair{&PutFused<N1, N2, false>, &PutFused<N1, N2, true>};

template <int N1>
constexpr std::array<std::array<TPutFused, 2>, 4> kPutFusedRow{kPutFusedPair<N1, 0>, kPutFusedPair<N1, 1>,
                                                               kPutFusedPair<N1, 2>, kPutFusedPair<N1, 3>};

// kPutFused[N1][N2][dst given].
constexpr std::array<std::array<std::array<TPutFused, 2>, 4>, 4> kPutFused{kPutFusedRow<0>, kPutFusedRow<1>,
                                                                           kPutFusedRow<2>, kPutFusedRow<3>};

}  // namespace

void TBeamAnalysis::CasesAt(const TClassSums& sums, const int* src, const int* dst, int count, unsigned cases,
                            float* const* outs) const {
  // The cases of one or two classes in one pass; a case that adds the same classes as one
  // before it takes that one's values; a case of three classes on its own.
  TFusedCases f;
  int n1 = 0, n2 = 0;
  unsigned done[cCount];
  int doneCase[cCount];
  int nDone = 0;
  unsigned twins = 0, three = 0;
  int twinOf[cCount];
  for (unsigned bits = cases; bits != 0; bits &= bits - 1) {
    const int c = LowestBit(bits);
    const unsigned classes = CaseClasses(c) & fPresent;
    int same = -1;
    for (int t = 0; t < nDone; ++t)
      if (done[t] == classes) same = doneCase[t];
    if (same >= 0) {
      twins |= 1u << c;
      twinOf[c] = same;
      continue;
    }
    done[nDone] = classes;
    doneCase[nDone++] = c;
    const unsigned rest = classes & (classes - 1);
    if (classes == 0 || (rest & (rest - 1)) != 0 || (rest == 0 ? n1 : n2) >= 3) {
      three |= 1u << c;
    } else if (rest == 0) {
      f.one[n1] = sums[static_cast<std::size_t>(LowestBit(classes))].data();
      f.oneOut[n1++] = outs[c];
    } else {
      f.first[n2] = sums[static_cast<std::size_t>(LowestBit(classes))].data();
      f.second[n2] = sums[static_cast<std::size_t>(LowestBit(rest))].data();
      f.twoOut[n2++] = outs[c];
    }
  }
  if (n1 + n2 > 0) kPutFused[static_cast<std::size_t>(n1)][static_cast<std::size_t>(n2)][dst != nullptr](f, src, dst, count);
  for (unsigned bits = three; bits != 0; bits &= bits - 1) {
    const int c = LowestBit(bits);
    PutCase(SumsOf(sums, CaseClasses(c) & fPresent), src, dst, count, outs[c]);
  }
  for (unsigned bits = twins; bits != 0; bits &= bits - 1) {
    const int c = LowestBit(bits);
    float* o = outs[c];
    const float* same = outs[twinOf[c]];
    if (dst == nullptr)
      std::copy_n(same, count, o);
    else
      for (int i = 0; i < count; ++i) o[dst[i]] = same[dst[i]];
  }
}

void TBeamAnalysis::ValuesAtStations(const float* xs, int n, unsigned mCases, unsigned vCases, TRowValues& m,
                                     TRowValues& v) {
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
  if (mCases != 0) {
    ClassSumsAt(xs, n, ClassesOf(mCases), false, fSums);
    CasesFrom(fSums, 0, n, mCases, m);
  }
  if (vCases != 0) {
    ClassSumsAt(xs, n, ClassesOf(vCases), true, fSums);
    CasesFrom(fSums, 0, n, vCases, v);
  }
}

void TBeamAnalysis::ValuesAtPoints(const float* xs, int n, unsigned mCases, unsigned vCases, TCaseValues* m,
                                   TCaseValues* v) {
  // A few points cost less one by one than as a row of stations.
  if (n < 8) {
    for (int i = 0; i < n; ++i) ValuesAt(xs[i], mCases, vCases, m[i], v[i]);
    return;
  }
  // The positions in ascending order.
  int order[kRow];
  float sorted[kRow];
  for (int i = 0; i < n; ++i) {
    int j = i;
    for (; j > 0 && xs[order[j - 1]] > xs[i]; --j) order[j] = order[j - 1];
    order[j] = i;
  }
  for (int j = 0; j < n; ++j) sorted[j] = xs[order[j]];
  TRowValues& ms = fStationM[1];
  TRowValues& vs = fStationV[1];
  ValuesAtStations(sorted, n, mCases, vCases, ms, vs);
  for (int j = 0; j < n; ++j) {
    const auto k = static_cast<std::size_t>(j);
    for (unsigned bits = mCases; bits != 0; bits &= bits - 1) {
      const auto c = static_cast<std::size_t>(LowestBit(bits));
      m[order[j]][c] = ms[c][k];
    }
    for (unsigned bits = vCases; bits != 0; bits &= bits - 1) {
      const auto c = static_cast<std::size_t>(LowestBit(bits));
      v[order[j]][c] = vs[c][k];
    }
  }
}

TBeamAnalysis::TStationValues& TBeamAnalysis::CantMToFill(bool left) {
  if (!fCantM) fCantM = std::make_unique<std::array<TStationValues, 2>>();
  return (*fCantM)[left ? 0 : 1];
}

const TBeamAnalysis::TStationValues& TBeamAnalysis::CantMOf(bool left) const {
  // Read only after CantMToFill (fCantDone): a beam that never had a cantilever reads zeros.
  static const TStationValues kNone{};
  return fCantM ? (*fCantM)[left ? 0 : 1] : kNone;
}

void TBeamAnalysis::CantileverStations(bool left, float c, float* xs) const {
  const double h = static_cast<double>(c) / 120;
  for (int i = 0; i < kStations; ++i)
    xs[i] = left ? static_cast<float>(-(kStations - 1 - i) * h) : static_cast<float>(fSpan + i * h);
}

void TBeamAnalysis::TakeCantileverMoments(bool left, const TRowValues& row, int from, unsigned cases) {
  auto& cant = CantMToFill(left);
  for (unsigned bits = cases; bits != 0; bits &= bits - 1) {
    const auto k = static_cast<std::size_t>(LowestBit(bits));
    const float* r = row[k].data() + from;
    float* out = cant[k].data();
    if (left)
      for (int i = 0; i < kStations; ++i) out[i] = r[kStations - 1 - i];
    else
      std::copy_n(r, kStations, out);
  }
}

void TBeamAnalysis::FillCantileverMoments(bool left, float c, unsigned cases) {
  float xs[kStations];
  CantileverStations(left, c, xs);
  TRowValues& row = fStationM[1];
  ValuesAtStations(xs, kStations, cases, 0, row, row);
  TakeCantileverMoments(left, row, 0, cases);
}

void TBeamAnalysis::SpanMomentsOf(TWhichLoads LdTypes, TLiveOn LLon, std::array<float, 121>& m) {
  const double h = static_cast<double>(fSpan) / 120;
  for (int i = 0; i <= 120; ++i) m[static_cast<std::size_t>(i)] = BMat(static_cast<float>(i * h), LdTypes, LLon, eqNoFactor);
}

namespace {

// A row of positions in ascending order made of a long ascending base and a few other
// points (sorted here), merged; each source position learns its place in the row.
struct TRowMerge {
  int n = 0;
  // Merges base[0..nb) and extra[0..ne) into row; baseAt[i] and extraAt[k] receive the
  // places (order: room for ne places).
  void Merge(const float* base, int nb, const float* extra, int ne, float* row, int* baseAt, int* extraAt,
             int* order) {
    for (int k = 0; k < ne; ++k) {
      int j = k;
      for (; j > 0 && extra[order[j - 1]] > extra[k]; --j) order[j] = order[j - 1];
      order[j] = k;
    }
    // The base up to each extra point in one run (a base point equal to it goes first).
    int b = 0;
    n = 0;
    auto run = [&](int to) {
      const int shift = n - b;
      std::copy(base + b, base + to, row + n);
      for (int i = b; i < to; ++i) baseAt[i] = i + shift;
      n += to - b;
      b = to;
    };
    for (int e = 0; e < ne; ++e) {
      const float x = extra[order[e]];
      run(static_cast<int>(std::upper_bound(base + b, base + nb, x) - base));
      extraAt[order[e]] = n;
      row[n++] = x;
    }
    run(nb);
  }
};

}  // namespace

// What the moment row and the shear row hold, and where: the stations and strips of the
// span, the stations of the cantilevers, the supports, mid-span and the point loads. The
// rows depend only on the span, the cantilevers and the places of the point loads: a beam
// analysed again with these unchanged (to the bit) finds its rows as it left them.
struct TBeamAnalysis::TSpanRowPlan {
  unsigned patterns = 0, tips = 0, tables = 0;
  // What the rows were laid out for.
  struct TKey {
    bool laid = false, r1 = false, r2 = false;
    std::uint32_t span = 0, c1 = 0, c2 = 0;
    int nP = 0;
    std::uint32_t pl[kRowPointLoads] = {};
  } key;
  int nStrips = 0, nb = 0, rightBase = 0, nP = 0, n = 0, nv = 0;
  // The stamps of the rows as last laid out (see TLoad::TSums): new with every lay-out, and
  // never the same for two lay-outs in the program.
  std::uint64_t rowStamp = 0, vrowStamp = 0;
  int stationBase[120], stripAt[120], stripBase[120];
  float plAt[kRowPointLoads];
  int extraAt[kRowExtras], order[kRowExtras];
  int stationAt[120], stripRow[120], leftAt[kStations], rightAt[kStations], plRow[kRowPointLoads];
  int plDst[kRowPointLoads];
  // The shear row: where its span stations, the points beside the supports and the points at
  // and just right of the point loads stand.
  int vStationAt[120], vExtraAt[kRowExtras], vPlRow[kRowPointLoads], vPlRightRow[kRowPointLoads];
  // The rows, shared by every beam of the thread with the plan.
  static inline thread_local float base[kRow], row[kRow], vrow[kRow], extra[kRowExtras];
  static inline thread_local int baseAt[kRow];
};

// Each wanted case at each point, from the class sums of the row (or from the values along
// it when the loads go through BMat and SFat).
struct TBeamAnalysis::TCaseTaker {
  const TBeamAnalysis& beam;
  const TRowValues* values = nullptr;
  float* outs[cCount] = {};
  void Take(const int* src, const int* dst, int count, unsigned cases) {
    if (values == nullptr) {
      beam.CasesAt(fSums, src, dst, count, cases, outs);
      return;
    }
    for (unsigned bits = cases; bits != 0; bits &= bits - 1) {
      const auto c = static_cast<std::size_t>(LowestBit(bits));
      for (int i = 0; i < count; ++i) outs[c][dst == nullptr ? i : dst[i]] = (*values)[c][static_cast<std::size_t>(src[i])];
    }
  }
  void Point(int at, unsigned cases, TCaseValues& into) {
    for (unsigned bits = cases; bits != 0; bits &= bits - 1) outs[LowestBit(bits)] = &into[static_cast<std::size_t>(LowestBit(bits))];
    Take(&at, nullptr, 1, cases);
  }
  template <class Of>
  void Outs(unsigned cases, Of&& of) {
    for (unsigned bits = cases; bits != 0; bits &= bits - 1) outs[LowestBit(bits)] = of(static_cast<std::size_t>(LowestBit(bits)));
  }
};

void TBeamAnalysis::SpanRows() {
  static thread_local TSpanRowPlan plan;
  PlanRows(plan);
  TCaseTaker take{*this};
  TakeRowMoments(plan, take);
  TakeRowShears(plan, take);
}

namespace {

std::uint32_t BitsOf(float x) { return std::bit_cast<std::uint32_t>(x); }

}  // namespace

// The cases the rows give in the beam's mode, and the rows laid out again unless they were
// laid out for the same span, cantilevers and point loads.
void TBeamAnalysis::PlanRows(TSpanRowPlan& p) {
  p.patterns = PatternCases();
  // The span moments the deflections integrate: the span cases, and the cases of the
  // cantilever tips when there is a cantilever.
  p.tips = IsR1Cant || IsR2Cant ? TipCases() : 0u;
  p.tables = SpanDeflectionCases() | p.tips;
  // The point loads go into the rows when few enough.
  const int firstPL = First.pl;
  const int lastPL = std::min(Last.pl, static_cast<int>(Loads.size()) - 1);
  const int nPL = lastPL - firstPL + 1;
  fPointLoadsDone = nPL > 0 && nPL <= kRowPointLoads;
  TSpanRowPlan::TKey key;
  key.laid = true;
  key.r1 = IsR1Cant;
  key.r2 = IsR2Cant;
  key.span = BitsOf(fSpan);
  key.c1 = IsR1Cant ? BitsOf(fR1CantLen) : 0;
  key.c2 = IsR2Cant ? BitsOf(fR2CantLen) : 0;
  key.nP = fPointLoadsDone ? nPL : 0;
  for (int j = 0; j < key.nP; ++j) key.pl[j] = BitsOf(Loads[static_cast<std::size_t>(firstPL + j)]->From());
  const TSpanRowPlan::TKey& was = p.key;
  if (was.laid && was.r1 == key.r1 && was.r2 == key.r2 && was.span == key.span && was.c1 == key.c1 &&
      was.c2 == key.c2 && was.nP == key.nP && std::equal(key.pl, key.pl + key.nP, was.pl))
    return;
  p.key = key;
  PlanMomentRow(p);
  PlanShearRow(p);
}

// The base of the moment row, ascending: the left cantilever's stations (tip to R1), the
// span's stations with the deflection strips (at i L/120 worked in double) that are not
// stations, the right cantilever's stations (R2 to tip); merged with R1, mid-span, the
// points beside the supports on the cantilevers and the point loads, when few enough.
void TBeamAnalysis::PlanMomentRow(TSpanRowPlan& p) {
  float* const base = TSpanRowPlan::base;
  float* const row = TSpanRowPlan::row;
  float* const extra = TSpanRowPlan::extra;
  int* const baseAt = TSpanRowPlan::baseAt;
  const float h = fSpan / 120;
  const double hd = static_cast<double>(fSpan) / 120;
  int& nStrips = p.nStrips;
  int& nb = p.nb;
  nStrips = nb = 0;
  if (IsR1Cant) {
    CantileverStations(true, fR1CantLen, base);
    nb = kStations;
  }
  for (int i = 1; i <= 120; ++i) {
    // i x h can come out a hair beyond the span in single precision; the last station is
    // R2 itself, never a point on the right cantilever.
    const float x = std::min(static_cast<float>(i) * h, fSpan);
    const float strip = static_cast<float>(i * hd);
    fXs[i - 1] = x;
    if (strip != x && strip < x) {
      p.stripAt[nStrips] = i;
      p.stripBase[nStrips++] = nb;
      base[nb++] = strip;
    }
    p.stationBase[i - 1] = nb;
    base[nb++] = x;
    if (strip != x && strip > x) {
      p.stripAt[nStrips] = i;
      p.stripBase[nStrips++] = nb;
      base[nb++] = strip;
    }
  }
  p.rightBase = nb;
  if (IsR2Cant) {
    CantileverStations(false, fR2CantLen, base + nb);
    nb += kStations;
  }
  const int nP = p.nP = p.key.nP;
  // The other points of the moment row: R1, mid-span, beside the supports on the
  // cantilevers, the point loads.
  extra[eR1] = 0;
  extra[eMid] = fSpan / 2;
  extra[eC1] = -kNearSupport;
  extra[eC2] = fSpan + kNearSupport;
  for (int j = 0; j < nP; ++j) {
    p.plAt[j] = Loads[static_cast<std::size_t>(First.pl + j)]->From();
    extra[ePL + j] = p.plAt[j];
  }
  TRowMerge merge;
  merge.Merge(base, nb, extra, ePL + nP, row, baseAt, p.extraAt, p.order);
  p.n = merge.n;
  p.rowStamp = NewStamp();
  for (int j = 0; j < 120; ++j) p.stationAt[j] = baseAt[p.stationBase[j]];
  for (int k = 0; k < nStrips; ++k) p.stripRow[k] = baseAt[p.stripBase[k]];
  for (int i = 0; i < kStations; ++i) {
    p.leftAt[i] = IsR1Cant ? baseAt[kStations - 1 - i] : 0;  // from R1 to the tip
    p.rightAt[i] = IsR2Cant ? baseAt[p.rightBase + i] : 0;
  }
  for (int j = 0; j < nP; ++j) p.plRow[j] = p.extraAt[ePL + j];
  for (int j = 0; j < nP; ++j) p.plDst[j] = j * cCount;
}

// The shear row: the span's stations with the points beside the supports inside and
// outside, and at and just right of the point loads.
void TBeamAnalysis::PlanShearRow(TSpanRowPlan& p) {
  float* const extra = TSpanRowPlan::extra;
  int* const baseAt = TSpanRowPlan::baseAt;
  const int nP = p.nP;
  extra[vIn1] = kNearSupport;
  extra[vIn2] = fSpan - kNearSupport;
  extra[vC1] = -kNearSupport;
  extra[vC2] = fSpan + kNearSupport;
  for (int j = 0; j < nP; ++j) {
    extra[vPL + j] = p.plAt[j];
    extra[vPL + nP + j] = p.plAt[j] + kNearSupport;
  }
  TRowMerge merge;
  merge.Merge(fXs, 120, extra, vPL + 2 * nP, TSpanRowPlan::vrow, baseAt, p.vExtraAt, p.order);
  p.nv = merge.n;
  p.vrowStamp = NewStamp();
  std::copy_n(baseAt, 120, p.vStationAt);
  for (int j = 0; j < nP; ++j) {
    p.vPlRow[j] = p.vExtraAt[vPL + j];
    p.vPlRightRow[j] = p.vExtraAt[vPL + nP + j];
  }
}

// The moments along the row: the patterns at the span's stations, the deflection cases at
// the stations and strips, the tip cases along the cantilevers, and the patterns at R1,
// mid-span, beside the supports and at the point loads.
void TBeamAnalysis::TakeRowMoments(TSpanRowPlan& p, TCaseTaker& take) {
  const unsigned patterns = p.patterns, tables = p.tables, tips = p.tips;
  auto& atStations = fStationM[0];
  TSupportValues& sv = fAtSupports;
  const unsigned mCases = patterns | tables;
  if (fDirect) {
    ClassSumsAt(TSpanRowPlan::row, p.n, ClassesOf(mCases), false, fSums, p.rowStamp);
  } else {
    ValuesAtStations(TSpanRowPlan::row, p.n, mCases, 0, fStationM[1], fStationM[1]);
    take.values = &fStationM[1];
  }
  take.Outs(patterns, [&](std::size_t c) { return atStations[c].data(); });
  take.Take(p.stationAt, nullptr, 120, patterns);
  take.Outs(tables, [&](std::size_t c) { return fSpanM[c].data() + 1; });
  take.Take(p.stationAt, nullptr, 120, tables);
  take.Outs(tables, [&](std::size_t c) { return fSpanM[c].data(); });
  take.Take(p.stripRow, p.stripAt, p.nStrips, tables);
  take.Take(&p.extraAt[eR1], nullptr, 1, tables);  // station 0
  for (int side = 0; side < 2; ++side) {
    if (!(side == 0 ? IsR1Cant : IsR2Cant)) continue;
    TStationValues& cant = CantMToFill(side == 0);
    take.Outs(tips, [&](std::size_t c) { return cant[c].data(); });
    take.Take(side == 0 ? p.leftAt : p.rightAt, nullptr, kStations, tips);
  }
  fCantDone = {IsR1Cant, IsR2Cant};
  take.Point(p.extraAt[eR1], patterns, sv.m0);
  take.Point(p.extraAt[eMid], patterns, sv.mMid);
  if (IsR1Cant) take.Point(p.extraAt[eC1], patterns, sv.mC1);
  if (IsR2Cant) take.Point(p.extraAt[eC2], patterns, sv.mC2);
  take.Outs(patterns, [&](std::size_t c) { return &fAtPointLoads[0][0][c]; });
  take.Take(p.plRow, p.plDst, p.nP, patterns);
}

// The shears along the shear row.
void TBeamAnalysis::TakeRowShears(TSpanRowPlan& p, TCaseTaker& take) {
  const unsigned patterns = p.patterns;
  const int nP = p.nP;
  auto& shears = fStationV[0];
  TSupportValues& sv = fAtSupports;
  if (fDirect) {
    ClassSumsAt(TSpanRowPlan::vrow, p.nv, ClassesOf(patterns), true, fSums, p.vrowStamp);
  } else {
    ValuesAtStations(TSpanRowPlan::vrow, p.nv, 0, patterns, fStationV[1], fStationV[1]);
    take.values = &fStationV[1];
  }
  take.Outs(patterns, [&](std::size_t c) { return shears[c].data(); });
  take.Take(p.vStationAt, nullptr, 120, patterns);
  take.Point(p.vExtraAt[vIn1], patterns, sv.vIn1);
  take.Point(p.vExtraAt[vIn2], patterns, sv.vIn2);
  if (IsR1Cant) take.Point(p.vExtraAt[vC1], patterns, sv.vC1);
  if (IsR2Cant) take.Point(p.vExtraAt[vC2], patterns, sv.vC2);
  take.Outs(patterns, [&](std::size_t c) { return &fAtPointLoads[1][0][c]; });
  take.Take(p.vPlRow, p.plDst, nP, patterns);
  take.Outs(patterns, [&](std::size_t c) { return &fAtPointLoads[2][0][c]; });
  take.Take(p.vPlRightRow, p.plDst, nP, patterns);
}
