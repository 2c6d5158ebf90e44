#include "beam/LivePieces.h"

#include <algorithm>
#include <cmath>

#include "beam/Load.h"
#include "core/text/TextHelpers.h"

namespace {

// The load and its moment about 0 of w(s) = alpha + r s over [p, q].
double LoadOver(double alpha, double r, double p, double q) { return alpha * (q - p) + r * (q * q - p * p) / 2; }
double MomentOver(double alpha, double r, double p, double q) {
  return alpha * (q * q - p * p) / 2 + r * (q * q * q - p * p * p) / 3;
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
  Deflections();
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
  double F = 0, Q = 0, Fl = 0, Ql = 0;
  if (p.point) {
    F = p.P, Q = p.P * p.lo;
    if (p.lo < x) Fl = F, Ql = Q;
  } else {
    F = LoadOver(p.alpha, p.r, p.lo, p.hi);
    Q = MomentOver(p.alpha, p.r, p.lo, p.hi);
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
  double F = 0, Q = 0, Fl = 0;
  if (p.point) {
    F = p.P, Q = p.P * p.lo;
    if (p.lo < x) Fl = F;
  } else {
    F = LoadOver(p.alpha, p.r, p.lo, p.hi);
    Q = MomentOver(p.alpha, p.r, p.lo, p.hi);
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

void TLivePieces::Deflections() {
  // EI y'' = -M with y = 0 at both supports (at the root of a cantilever alone, level
  // there): y(x) = t0 x - (x A(x) - B(x)), A and B the integrals of M and s M from 0 to x,
  // worked by Simpson's rule between the nodes (exact for the moments of point and uniform
  // loads, whose M is at most quadratic between nodes).
  const std::size_t n = fNodes.size();
  fDefl.assign(fPieces.size() + 1, std::vector<double>(n, 0.0));
  const std::size_t zero = static_cast<std::size_t>(std::lower_bound(fNodes.begin(), fNodes.end(), 0.0) - fNodes.begin());
  std::vector<std::array<double, 2>> AB(n);  // the integrals of M and s M from 0
  for (int i = -1; i < Count(); ++i) {
    auto m = [&](double x) { return M(i, x); };
    auto step = [&](std::size_t from, std::size_t to) {
      const double a = fNodes[from], b = fNodes[to], c = (a + b) / 2;
      const double ma = m(a), mb = m(b), mc = m(c);
      AB[to][0] = AB[from][0] + (b - a) / 6 * (ma + 4 * mc + mb);
      AB[to][1] = AB[from][1] + (b - a) / 6 * (a * ma + 4 * c * mc + b * mb);
    };
    AB[zero] = {0.0, 0.0};
    for (std::size_t k = zero + 1; k < n; ++k) step(k - 1, k);
    for (std::size_t k = zero; k > 0; --k) step(k, k - 1);
    double t0 = 0;
    if (fL > 0) t0 = AB[fR2][0] - AB[fR2][1] / fL;
    std::vector<double>& y = fDefl[static_cast<std::size_t>(i + 1)];
    for (std::size_t k = 0; k < n; ++k) y[k] = t0 * fNodes[k] - (fNodes[k] * AB[k][0] - AB[k][1]);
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
  for (std::size_t k = from; k <= to && k < fNodes.size(); ++k) {
    const double fixedD = withFixed ? fDefl[0][k] : 0.0;
    for (std::size_t i = 0; i < n; ++i) share[i] = wD * fDefl[i + 1][k] + wM * m0[i];
    const TArranged a = WorstArranged(wD * fixedD + wM * fixedM0, share);
    if (std::fabs(a.value) <= measure) continue;
    measure = std::fabs(a.value);
    worst.value = fixedD;
    worst.fixed = fixedD;
    worst.M0 = fixedM0;
    for (std::size_t i = 0; i < n; ++i)
      if (a.on[i]) worst.value += fDefl[i + 1][k], worst.M0 += m0[i];
    worst.x = fNodes[k];
    worst.on = a.on;
  }
  return worst;
}

bool TLivePieces::Replaces(const std::vector<char>& on, double arranged, double pattern, unsigned patterns) const {
  return !fPatternsAsAnalysed || (ArrangedWorse(arranged, pattern) && !IsPattern(on, patterns));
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

std::vector<TArrangedPair> CornerArrangements(double fa, const std::vector<double>& paGiven, double fb,
                                              const std::vector<double>& pbGiven) {
  // Shares that are the round-off of a zero count as none.
  auto cleaned = [](double fixed, const std::vector<double>& given) {
    double size = std::fabs(fixed);
    for (double p : given) size += std::fabs(p);
    std::vector<double> v = given;
    for (double& p : v)
      if (std::fabs(p) <= 1e-9 * size) p = 0;
    return v;
  };
  const std::vector<double> pa = cleaned(fa, paGiven), pb = cleaned(fb, pbGiven);
  // The corners are the arrangements that take the pieces whose share points along some
  // direction u; the set changes only where u turns square to a share, so one direction
  // inside each arc between those turns finds every corner.
  const std::size_t n = pa.size();
  std::vector<double> turns;
  constexpr double kPi = 3.14159265358979323846;
  for (std::size_t i = 0; i < n; ++i) {
    if (pa[i] == 0 && pb[i] == 0) continue;
    const double phi = std::atan2(pb[i], pa[i]);
    for (double t : {phi + kPi / 2, phi - kPi / 2}) turns.push_back(std::remainder(t, 2 * kPi));
  }
  std::sort(turns.begin(), turns.end());
  std::vector<double> dirs;
  if (turns.empty()) dirs.push_back(0);
  for (std::size_t k = 0; k < turns.size(); ++k) {
    const double next = k + 1 < turns.size() ? turns[k + 1] : turns[0] + 2 * kPi;
    dirs.push_back((turns[k] + next) / 2);
  }
  std::vector<TArrangedPair> out;
  out.reserve(dirs.size());
  for (double d : dirs) {
    const double ux = std::cos(d), uy = std::sin(d);
    TArrangedPair c;
    c.a = fa, c.b = fb;
    c.on.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      const double s = pa[i] * ux + pb[i] * uy;
      const bool take = s > 0 || (pa[i] == 0 && pb[i] == 0);
      c.on[i] = take ? 1 : 0;
      if (take) c.a += pa[i], c.b += pb[i];
    }
    out.push_back(std::move(c));
  }
  return out;
}
