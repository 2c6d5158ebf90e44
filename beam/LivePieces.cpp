#include "beam/LivePieces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "beam/Load.h"
#include "core/text/TextHelpers.h"

namespace {

// The load and its moment about 0 of w(s) = alpha + r s over [p, q].
double LoadOver(double alpha, double r, double p, double q) { return alpha * (q - p) + r * (q * q - p * p) / 2; }
double MomentOver(double alpha, double r, double p, double q) {
  return alpha * (q * q - p * p) / 2 + r * (q * q * q - p * p * p) / 3;
}

// A piece's whole load and its moment about R1, worked once for every place.
void SetTotals(TLivePieces::TPiece& p) {
  p.F = p.point ? p.P : LoadOver(p.alpha, p.r, p.lo, p.hi);
  p.Q = p.point ? p.P * p.lo : MomentOver(p.alpha, p.r, p.lo, p.hi);
}

const char* const kRegionNames[] = {"LH cantilever", "span", "RH cantilever"};

std::string Metres(double x) { return FloatToStrDec(2, false, std::fabs(x) < 0.005 ? 0.0 : x); }

}  // namespace

TLivePieces::TLivePieces(TAbstractBeam& beam) {
  beam.NotAnalysed();  // analyses an edited beam
  fL = beam.IsBeam ? beam.Span() : 0.0;
  const bool deadLive = beam.DeadLive();
  const double tipL = beam.IsR1Cant ? -static_cast<double>(beam.R1CantLen()) : 0.0;
  const double tipR = fL + (beam.IsR2Cant ? static_cast<double>(beam.R2CantLen()) : 0.0);
  double lo = tipL, hi = tipR;
  std::vector<double> ends;
  for (TLoad* ld : beam.Loads) {
    if (ld == nullptr) continue;
    ld->WhereActs();  // evaluates an edited load
    if (ld->Typ == Undefined) continue;
    const bool live = deadLive && ld->Dur == duLive;
    std::string name = ld->LdName();
    auto add = [&](TPiece p) {
      SetTotals(p);
      if (live) {
        fPieces.push_back(p);
      } else {
        fFixed.push_back(p);
      }
    };
    if (ld->Typ == aPL) {
      TPiece p;
      p.load = ld;
      p.point = true;
      p.lo = p.hi = ld->From();
      p.P = ld->LdW1();
      p.region = p.lo < 0 ? 0 : (p.lo > fL ? 2 : 1);
      ends.push_back(p.lo);
      // A live reaction brought forward is its giver's pieces, each switched by itself.
      if (live && !ld->BroughtLive().empty()) {
        for (const TLiveShare& share : ld->BroughtLive()) {
          if (share.value < 0) fPatternsAsAnalysed = false;
          // One piece is one switch however many loads bring it.
          auto same = std::find_if(fPieces.begin(), fPieces.end(), [&](const TPiece& q) {
            return q.fromItem == share.item && q.fromPiece == share.piece && share.item != 0;
          });
          if (same != fPieces.end()) {
            same->also.emplace_back(p.lo, share.value);
            fPatternsAsAnalysed = false;
            continue;
          }
          p.P = share.value;
          p.fromItem = share.item;
          p.fromPiece = share.piece;
          add(p);
        }
        continue;
      }
      add(p);
      continue;
    }
    double a = ld->From(), b = ld->Thru(), r = ld->Typ == aVL ? ld->RoC() : 0.0;
    if (ld->Typ == aUDL) a = 0, b = fL, r = 0;
    const double alpha = static_cast<double>(ld->LdW1()) - a * r;
    ends.push_back(a);
    ends.push_back(b);
    const double cuts[4] = {a, std::clamp(0.0, a, b), std::clamp(fL, a, b), b};
    for (int k = 0; k < 3; ++k) {
      if (!(cuts[k + 1] > cuts[k])) continue;
      TPiece p;
      p.load = ld;
      p.lo = cuts[k];
      p.hi = cuts[k + 1];
      p.alpha = alpha;
      p.r = r;
      p.region = k;
      add(p);
    }
  }
  for (double e : ends) lo = std::min(lo, e), hi = std::max(hi, e);
  // The grid of the deflections: the supports, mid-span, the tips, every load's ends and
  // evenly spaced stations along each part.
  fNodes = {lo, hi, 0.0, tipL, tipR};
  if (fL > 0) fNodes.push_back(fL), fNodes.push_back(fL / 2);
  auto stations = [&](double a, double b, int n) {
    for (int i = 1; i < n; ++i) fNodes.push_back(a + (b - a) * i / n);
  };
  if (fL > 0) stations(0, fL, 400);
  if (lo < 0) stations(lo, 0, 120);
  if (hi > fL) stations(fL, hi, 120);
  for (double e : ends) fNodes.push_back(e);
  std::sort(fNodes.begin(), fNodes.end());
  fNodes.erase(std::unique(fNodes.begin(), fNodes.end()), fNodes.end());
  auto at = [&](double x) {
    return static_cast<std::size_t>(std::lower_bound(fNodes.begin(), fNodes.end(), x) - fNodes.begin());
  };
  fR1 = at(0.0);
  fR2 = at(fL);
  fMid = at(fL / 2);
  fTipL = at(tipL);
  fTipR = at(tipR);
  fOnSpan.reserve(fPieces.size());
  for (const TPiece& p : fPieces) fOnSpan.push_back(p.region == 1 ? 1 : 0);
}

const std::vector<double>& TLivePieces::Defl() const {
  std::call_once(fDeflMade, [this] { Deflections(); });
  return fDefl;
}

// A piece that reaches the beam by more than one load: its first load, and each further one as
// a point load of its own.
template <class F>
double EachPart(const TLivePieces::TPiece& p, F f) {
  TLivePieces::TPiece part = p;
  part.also.clear();
  double sum = f(part);
  for (const auto& [at, P] : p.also) {
    part.point = true;
    part.lo = part.hi = at;
    part.P = P;
    SetTotals(part);
    sum += f(part);
  }
  return sum;
}

double TLivePieces::PieceM(const TPiece& p, double x) const {
  if (!p.also.empty()) return EachPart(p, [&](const TPiece& q) { return PieceM(q, x); });
  // Everything right of x about x for a cantilever alone; else the reactions and the load
  // left of x.
  if (fL <= 0) {
    if (p.point) return p.lo > x ? -p.P * (p.lo - x) : 0.0;
    const double s = std::max(p.lo, x);
    if (s >= p.hi) return 0.0;
    return -(MomentOver(p.alpha, p.r, s, p.hi) - x * LoadOver(p.alpha, p.r, s, p.hi));
  }
  const double F = p.F, Q = p.Q;
  double Fl = 0, Ql = 0;
  if (p.point) {
    if (p.lo < x) Fl = F, Ql = Q;
  } else {
    const double e = std::min(p.hi, x);
    if (e > p.lo) Fl = LoadOver(p.alpha, p.r, p.lo, e), Ql = MomentOver(p.alpha, p.r, p.lo, e);
  }
  const double R2 = Q / fL, R1 = F - R2;
  double m = 0;
  if (x > 0) m += R1 * x;
  if (x > fL) m += R2 * (x - fL);
  return m - (x * Fl - Ql);
}

double TLivePieces::Reaction(int i, int reactNo) const {
  return PieceReaction(fPieces[static_cast<std::size_t>(i)], reactNo);
}

double TLivePieces::PieceReaction(const TPiece& p, int reactNo) const {
  if (!p.also.empty()) return EachPart(p, [&](const TPiece& q) { return PieceReaction(q, reactNo); });
  const double F = p.point ? p.P : LoadOver(p.alpha, p.r, p.lo, p.hi);
  // A cantilever alone: its root takes the whole load.
  if (fL <= 0) return reactNo == 1 ? F : 0.0;
  const double Q = p.point ? p.P * p.lo : MomentOver(p.alpha, p.r, p.lo, p.hi);
  return reactNo == 2 ? Q / fL : F - Q / fL;
}

TLiveShares TLivePieces::ReactionShares(int reactNo, int item) const {
  TLiveShares shares;
  for (int i = 0; i < Count(); ++i) {
    const TPiece& p = fPieces[static_cast<std::size_t>(i)];
    const bool brought = p.fromItem != 0;
    AddLiveShare(shares, {brought ? p.fromItem : item, brought ? p.fromPiece : i, Reaction(i, reactNo)});
  }
  return shares;
}

double TLivePieces::PieceV(const TPiece& p, double x) const {
  if (!p.also.empty()) return EachPart(p, [&](const TPiece& q) { return PieceV(q, x); });
  if (fL <= 0) {
    if (p.point) return p.lo > x ? p.P : 0.0;
    const double s = std::max(p.lo, x);
    return s < p.hi ? LoadOver(p.alpha, p.r, s, p.hi) : 0.0;
  }
  const double F = p.F, Q = p.Q;
  double Fl = 0;
  if (p.point) {
    if (p.lo < x) Fl = F;
  } else {
    const double e = std::min(p.hi, x);
    if (e > p.lo) Fl = LoadOver(p.alpha, p.r, p.lo, e);
  }
  const double R2 = Q / fL, R1 = F - R2;
  double v = 0;
  if (x > 0) v += R1;
  if (x > fL) v += R2;
  return v - Fl;
}

double TLivePieces::M(int i, double x) const {
  if (i >= 0) return PieceM(fPieces[static_cast<std::size_t>(i)], x);
  double m = 0;
  for (const TPiece& p : fFixed) m += PieceM(p, x);
  return m;
}

double TLivePieces::Total(int i) const {
  auto total = [](const TPiece& p) {
    return EachPart(p, [](const TPiece& q) { return q.point ? q.P : LoadOver(q.alpha, q.r, q.lo, q.hi); });
  };
  if (i >= 0) return total(fPieces[static_cast<std::size_t>(i)]);
  double t = 0;
  for (const TPiece& p : fFixed) t += total(p);
  return t;
}

double TLivePieces::V(int i, double x) const {
  if (i >= 0) return PieceV(fPieces[static_cast<std::size_t>(i)], x);
  double v = 0;
  for (const TPiece& p : fFixed) v += PieceV(p, x);
  return v;
}

void TLivePieces::MomentsAt(double x, double& fixed, std::vector<double>& pieces) const {
  fixed = M(-1, x);
  pieces.resize(fPieces.size());
  for (std::size_t i = 0; i < fPieces.size(); ++i) pieces[i] = PieceM(fPieces[i], x);
}

void TLivePieces::ShearsAt(double x, double& fixed, std::vector<double>& pieces) const {
  fixed = V(-1, x);
  pieces.resize(fPieces.size());
  for (std::size_t i = 0; i < fPieces.size(); ++i) pieces[i] = PieceV(fPieces[i], x);
}

void TLivePieces::Deflections() const {
  // EI y'' = -M with y = 0 at both supports (at the root of a cantilever alone, level
  // there): y(x) = t0 x - (x A(x) - B(x)), A and B the integrals of M and s M from 0 to x,
  // worked by Simpson's rule between the nodes (exact for the moments of point and uniform
  // loads, whose M is at most quadratic between nodes). The moment at each node is worked
  // once for the two steps that meet there.
  const std::size_t n = fNodes.size();
  const std::size_t row = fPieces.size() + 1;
  fDefl.assign(n * row, 0.0);
  const std::size_t zero = static_cast<std::size_t>(std::lower_bound(fNodes.begin(), fNodes.end(), 0.0) - fNodes.begin());
  std::vector<std::array<double, 2>> AB(n);  // the integrals of M and s M from 0
  std::vector<double> atNode(n);
  for (int i = -1; i < Count(); ++i) {
    auto m = [&](double x) { return M(i, x); };
    for (std::size_t k = 0; k < n; ++k) atNode[k] = m(fNodes[k]);
    auto step = [&](std::size_t from, std::size_t to) {
      const double a = fNodes[from], b = fNodes[to], c = (a + b) / 2;
      const double ma = atNode[from], mb = atNode[to], mc = m(c);
      AB[to][0] = AB[from][0] + (b - a) / 6 * (ma + 4 * mc + mb);
      AB[to][1] = AB[from][1] + (b - a) / 6 * (a * ma + 4 * c * mc + b * mb);
    };
    AB[zero] = {0.0, 0.0};
    for (std::size_t k = zero + 1; k < n; ++k) step(k - 1, k);
    for (std::size_t k = zero; k > 0; --k) step(k, k - 1);
    double t0 = 0;
    if (fL > 0) t0 = AB[fR2][0] - AB[fR2][1] / fL;
    double* y = fDefl.data() + static_cast<std::size_t>(i + 1);
    for (std::size_t k = 0; k < n; ++k) y[k * row] = t0 * fNodes[k] - (fNodes[k] * AB[k][0] - AB[k][1]);
  }
}

TLivePieces::TArrangedDeflection TLivePieces::WorstDeflection(std::size_t from, std::size_t to, bool withFixed,
                                                             double wD, double wM) const {
  TArrangedDeflection worst;
  const std::size_t n = fPieces.size();
  std::vector<double> m0(n), share(n);
  const double fixedM0 = withFixed ? M(-1, fL / 2) : 0.0;
  for (std::size_t i = 0; i < n; ++i) m0[i] = PieceM(fPieces[i], fL / 2);
  double measure = -1;
  const std::vector<double>& all = Defl();
  for (std::size_t k = from; k <= to && k < fNodes.size(); ++k) {
    const double* defl = all.data() + k * (n + 1);  // the fixed loads', then each piece's
    const double fixedD = withFixed ? defl[0] : 0.0;
    for (std::size_t i = 0; i < n; ++i) share[i] = wD * defl[i + 1] + wM * m0[i];
    // The arrangement itself only where the node is the worst so far.
    const double fixed = wD * fixedD + wM * fixedM0;
    if (std::fabs(WorstArrangedValue(fixed, share)) <= measure) continue;
    const TArranged a = WorstArranged(fixed, share);
    measure = std::fabs(a.value);
    worst.value = fixedD;
    worst.fixed = fixedD;
    worst.M0 = fixedM0;
    for (std::size_t i = 0; i < n; ++i)
      if (a.on[i]) worst.value += defl[i + 1], worst.M0 += m0[i];
    worst.x = fNodes[k];
    worst.on = a.on;
  }
  return worst;
}

bool TLivePieces::Replaces(const std::vector<char>& on, double arranged, double pattern, unsigned patterns) const {
  return !fPatternsAsAnalysed || (ArrangedWorse(arranged, pattern) && !IsPattern(on, patterns));
}

std::vector<char> TLivePieces::CornerPieces(double xm, double xv, std::uint32_t corner) const {
  double fm = 0, fv = 0;
  std::vector<double> pm, pv;
  MomentsAt(xm, fm, pm);
  ShearsAt(xv, fv, pv);
  return CornerArrangement(fm, pm, fv, pv, corner);
}

bool TLivePieces::IsPattern(const std::vector<char>& on, unsigned patterns) const {
  if (!fPatternsAsAnalysed) return false;
  bool spanOn = true, spanOff = true, cantOn = true, cantOff = true;
  for (std::size_t i = 0; i < fPieces.size(); ++i) {
    const bool span = fPieces[i].region == 1;
    (span ? (on[i] ? spanOff : spanOn) : (on[i] ? cantOff : cantOn)) = false;
  }
  return ((patterns & kEverywhere) && spanOn && cantOn) || ((patterns & kSpanOnly) && spanOn && cantOff) ||
         ((patterns & kCantOnly) && spanOff && cantOn) || ((patterns & kNone) && spanOff && cantOff);
}

std::string TLivePieces::Name(const std::vector<char>& on) const {
  bool anyOn[3] = {false, false, false}, anyOff[3] = {false, false, false};
  for (std::size_t i = 0; i < fPieces.size(); ++i) {
    const int r = fPieces[i].region;
    (on[i] ? anyOn : anyOff)[r] = true;
  }
  const bool mixed = (anyOn[0] && anyOff[0]) || (anyOn[1] && anyOff[1]) || (anyOn[2] && anyOff[2]);
  if (!anyOff[0] && !anyOff[1] && !anyOff[2]) return "";
  if (!anyOn[0] && !anyOn[1] && !anyOn[2]) return kDeadLoadOnly;
  if (!mixed) {
    const bool span = anyOn[1], cants = anyOn[0] || anyOn[2];
    const bool allCants = !anyOff[0] && !anyOff[2];
    if (!cants) return kLLOnSpanOnly;
    if (!span && allCants) return kLLOnCantileversOnly;
    // At most two parts here: the span with one cantilever, or one cantilever.
    std::vector<std::string> parts;
    for (int r : {1, 0, 2})
      if (anyOn[r]) parts.push_back(kRegionNames[r]);
    return "LL on " + JoinedList(parts) + " only";
  }
  // Some loads of one part present and others not: the parts left off, by load.
  std::string s = "LL left off: ";
  bool first = true;
  for (std::size_t i = 0; i < fPieces.size(); ++i) {
    if (on[i]) continue;
    const TPiece& p = fPieces[i];
    if (!first) s += ", ";
    first = false;
    if (p.point)
      s += "point load at " + Metres(p.lo) + " m";
    else
      s += "load " + Metres(p.lo) + " to " + Metres(p.hi) + " m";
    if (!p.point) s += " (" + std::string(kRegionNames[p.region]) + ")";
  }
  return s;
}

namespace {

// A direction's place round the circle, 0 to 4 from (1, 0) anticlockwise, each quarter turn
// one unit: as an angle orders directions, without trigonometry.
double Round(double x, double y) {
  const double s = std::fabs(x) + std::fabs(y);
  if (y >= 0) return x >= 0 ? y / s : 1 - x / s;
  return x < 0 ? 2 - y / s : 3 + x / s;
}
// A direction at place t.
std::pair<double, double> DirectionAt(double t) {
  t = std::fmod(t, 4.0);
  if (t < 0) t += 4;
  if (t < 1) return {1 - t, t};
  if (t < 2) return {1 - t, 2 - t};
  if (t < 3) return {t - 3, 2 - t};
  return {t - 3, t - 4};
}

// Arcs of directions narrower than this hold no corner that can govern: their pieces' shares
// are parallel but for round-off, and what lies between is on an edge of the set.
constexpr double kNarrowestArc = 1e-12;

// The corners of the set the pair (a, b) reaches, in order round it. A corner takes every
// piece whose share points along some direction u (pa u.x + pb u.y > 0) and every piece with no
// share; the set of those pieces changes only where u turns square to a share, so each arc
// between two such turns gives one corner. The walk sorts the turns once and goes round the
// arcs from the widest, each step setting only the pieces whose turn it passed:
// visit(k, on, a, b, quarters, spanOn) for arc k, quarters the directions' quarters the arc
// meets (bit q for the quarter from q to q + 1), on the running arrangement, spanOn the
// count of the pieces taken that lie on the span (onSpan[i] != 0), the others taken being
// Taken() - spanOn.
class TCornerWalk {
 public:
  TCornerWalk(double fa, const std::vector<double>& paGiven, double fb, const std::vector<double>& pbGiven,
              const std::vector<char>* onSpan = nullptr)
      : fa_(fa), fb_(fb), pa_(Cleaned(fa, paGiven)), pb_(Cleaned(fb, pbGiven)), span_(onSpan) {}
  std::size_t Taken() const { return taken_; }

  template <class Visit>
  void Walk(Visit&& visit) {
    const std::size_t n = pa_.size();
    // Piece i is taken while u is within a quarter turn of its share, at place t: its turns
    // are at t - 1 (on) and t + 1 (off). With h its place within a half turn (t or t - 2), they
    // are h + 1 and h + 3, one of each: so the pieces sorted once by h give every turn in
    // order round the circle from 1, first each h + 1, then each h + 3. The sort is of whole
    // numbers, h to within 2^-42 (narrower than an arc that is looked at) and the piece (a beam
// has far fewer than 2^21 pieces).
    std::vector<double> half(n);
    std::vector<char> past(n);  // t = h + 2
    std::vector<std::uint64_t> keys;
    keys.reserve(n);
    constexpr double kScale = 4398046511104.0;  // 2^42
    for (std::size_t i = 0; i < n; ++i) {
      if (pa_[i] == 0 && pb_[i] == 0) continue;
      const double t = Round(pa_[i], pb_[i]);
      past[i] = t < 2 ? 0 : 1;
      half[i] = t < 2 ? t : t - 2;
      keys.push_back(static_cast<std::uint64_t>(half[i] * kScale) << 21 | i);
    }
    std::sort(keys.begin(), keys.end());
    struct TTurn {
      double t;
      std::uint32_t piece;
      bool on;
    };
    std::vector<TTurn> turns(2 * keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
      const auto i = static_cast<std::uint32_t>(keys[k] & ((1u << 21) - 1));
      // h + 1 is the turn off when t = h, on when t = h + 2.
      turns[k] = {half[i] + 1, i, past[i] != 0};
      turns[k + keys.size()] = {half[i] + 3, i, past[i] == 0};
    }
    std::vector<char> on(n, 0);
    double a = fa_, b = fb_;
    std::size_t spanOn = 0;
    auto set = [&](std::size_t i, bool take) {
      on[i] = take ? 1 : 0;
      const double sign = take ? 1.0 : -1.0;
      a += sign * pa_[i];
      b += sign * pb_[i];
      const bool span = span_ != nullptr && (*span_)[i] != 0;
      if (take) {
        ++taken_;
        if (span) ++spanOn;
      } else {
        --taken_;
        if (span) --spanOn;
      }
    };
    const std::size_t m = turns.size();
    taken_ = 0;
    if (m == 0) {
      for (std::size_t i = 0; i < n; ++i) set(i, true);
      visit(std::uint32_t{0}, on, a, b, 15u, spanOn);
      return;
    }
    auto end = [&](std::size_t k) { return k + 1 < m ? turns[k + 1].t : turns[0].t + 4; };
    // From the widest arc, where every share's sign is clear.
    std::size_t start = 0;
    for (std::size_t k = 1; k < m; ++k)
      if (end(k) - turns[k].t > end(start) - turns[start].t) start = k;
    const auto [ux, uy] = DirectionAt((turns[start].t + end(start)) / 2);
    for (std::size_t i = 0; i < n; ++i)
      if (pa_[i] * ux + pb_[i] * uy > 0 || (pa_[i] == 0 && pb_[i] == 0)) set(i, true);
    for (std::size_t step = 0; step < m; ++step) {
      const std::size_t k = (start + step) % m;
      if (step > 0) {
        const TTurn& t = turns[k];
        if ((on[t.piece] != 0) != t.on) set(t.piece, t.on);
      }
      const double from = turns[k].t, to = end(k);
      if (!(to - from > kNarrowestArc)) continue;
      unsigned quarters = 0;
      for (double q = std::floor(from); q < to; q += 1) quarters |= 1u << (static_cast<int>(q) % 4);
      if (!visit(static_cast<std::uint32_t>(k), on, a, b, quarters, spanOn)) return;
    }
  }

 private:
  // Shares that are the round-off of a zero count as none.
  static std::vector<double> Cleaned(double fixed, const std::vector<double>& given) {
    double size = std::fabs(fixed);
    for (double p : given) size += std::fabs(p);
    std::vector<double> v = given;
    for (double& p : v)
      if (std::fabs(p) <= 1e-9 * size) p = 0;
    return v;
  }
  double fa_, fb_;
  std::vector<double> pa_, pb_;
  const std::vector<char>* span_;
  std::size_t taken_ = 0;
};

}  // namespace

std::vector<TArrangedPair> CornerArrangements(double fa, const std::vector<double>& pa, double fb,
                                              const std::vector<double>& pb, const std::vector<char>& onSpan) {
  // A convex function's largest value over the set is at a corner v whose arc holds its own
  // gradient there; for c1 a^2 + c2 b^2 with c1, c2 > 0 the gradient points into v's own
  // quarter, so v lies in a quarter its arc meets (a corner elsewhere cannot govern).
  const std::size_t spanCount = static_cast<std::size_t>(std::count(onSpan.begin(), onSpan.end(), 1));
  const std::size_t cantCount = onSpan.size() - spanCount;
  std::vector<TArrangedPair> found;
  TCornerWalk walk(fa, pa, fb, pb, &onSpan);
  walk.Walk([&](std::uint32_t k, const std::vector<char>&, double a, double b, unsigned quarters,
                std::size_t spanOn) {
    const bool inQuarter = ((quarters & 1u) && a >= 0 && b >= 0) || ((quarters & 2u) && a <= 0 && b >= 0) ||
                           ((quarters & 4u) && a <= 0 && b <= 0) || ((quarters & 8u) && a >= 0 && b <= 0);
    if (!inQuarter) return true;
    // Which of the beam's own patterns the arrangement is.
    const std::size_t cantOn = walk.Taken() - spanOn;
    const bool spanAll = spanOn == spanCount, spanNone = spanOn == 0;
    const bool cantAll = cantOn == cantCount, cantNone = cantOn == 0;
    unsigned patterns = 0;
    if (spanAll && cantAll) patterns |= TLivePieces::kEverywhere;
    if (spanAll && cantNone) patterns |= TLivePieces::kSpanOnly;
    if (spanNone && cantAll) patterns |= TLivePieces::kCantOnly;
    if (spanNone && cantNone) patterns |= TLivePieces::kNone;
    found.push_back({a, b, patterns, k});
    return true;
  });
  // Of those, the ones that give the largest c1 a^2 + c2 b^2 for some c1, c2 > 0: the corners
  // of the upper right hull of the points (a^2, b^2).
  std::sort(found.begin(), found.end(), [](const TArrangedPair& x, const TArrangedPair& y) {
    const double xa = x.a * x.a, ya = y.a * y.a;
    if (xa != ya) return xa > ya;
    const double xb = x.b * x.b, yb = y.b * y.b;
    if (xb != yb) return xb > yb;
    return x.corner < y.corner;
  });
  std::vector<TArrangedPair> hull;
  double highest = -1;
  for (const TArrangedPair& c : found) {
    const double X = c.a * c.a, Y = c.b * c.b;
    if (!(Y > highest)) continue;  // another is at least as far out both ways
    highest = Y;
    while (hull.size() >= 2) {
      const TArrangedPair& o = hull[hull.size() - 2];
      const TArrangedPair& p = hull.back();
      const double ox = o.a * o.a, oy = o.b * o.b, px = p.a * p.a, py = p.b * p.b;
      if ((px - ox) * (Y - oy) - (py - oy) * (X - ox) > 0) break;
      hull.pop_back();
    }
    hull.push_back(c);
  }
  return hull;
}

std::vector<char> CornerArrangement(double fa, const std::vector<double>& pa, double fb, const std::vector<double>& pb,
                                    std::uint32_t corner) {
  std::vector<char> taken;
  TCornerWalk walk(fa, pa, fb, pb);
  walk.Walk([&](std::uint32_t k, const std::vector<char>& on, double, double, unsigned, std::size_t) {
    if (k != corner) return true;
    taken = on;
    return false;
  });
  return taken;
}
