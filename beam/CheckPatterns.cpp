/*
 * Samples a beam's bending moments and shears along its span and cantilevers, then finds the worst
 * action of each part. CheckPatterns sets the load patterns the analysis uses, and SamplePatterns
 * picks the moment and shear positions once for all of them. Where dead and live loads are split,
 * SamplePatterns also keeps, per position, the worst arrangement of the live pieces and walks
 * every arrangement to sort them into two tables. WorstActions starts from the analysis maxima and
 * lets those samples replace them.
 */
#include "beam/CheckPatterns.h"

#include <algorithm>
#include <cmath>

#include "beam/Load.h"

// A beam without a dead/live split gets the single all-loads pattern; with the split it gets four:
// all loads, live load on the span only, live load on the cantilevers only, and dead load alone.
std::vector<TCheckPattern> CheckPatterns(const TAbstractBeam& beam) {
  const TWhichLoads all{duNA, duDead, duLive};
  if (!beam.DeadLive()) return {{all, loAll, ""}};
  return {{all, loAll, ""},
          {all, loSpanOnly, kLLOnSpanOnly},
          {all, loCantOnly, kLLOnCantileversOnly},
          {TWhichLoads{duNA, duDead}, loAll, kDeadLoadOnly}};
}

namespace {

// Every arrangement of the live parts, one part changed a step, with the moment at each place
// of each part kept as running sums: each arrangement's loading decides its table, and the
// largest moment of each part is kept per table.
void TableMoments(TPatternSamples& out, const std::array<std::vector<float>, 3>& xs, double span) {
  // cur concatenates the moment at every position of the three parts, and from[r] is where part r
  // starts in it, so from[3] is the full length.
  const TLivePieces& pc = *out.pieces;
  const std::size_t n = static_cast<std::size_t>(pc.Count());
  // With no span (a non-beam is passed 0) or too many pieces to walk, no table is filled and
  // TableOf later answers 0.
  out.tablesWalked = span > 0 && ArrangementsWalked(n);
  if (!out.tablesWalked) return;
  std::array<std::size_t, 4> from{};
  std::vector<double> cur;
  for (std::size_t r = 0; r < 3; ++r) {
    from[r] = cur.size();
    // The starting sums use index -1, which matches the walk's start, where every entry of on is 0
    // (no piece on).
    for (float x : xs[r]) cur.push_back(pc.M(-1, x));
  }
  from[3] = cur.size();
  // share[i] holds piece i's own moment at each position, so switching a piece adds or subtracts
  // it from cur without recomputing.
  std::vector<std::vector<double>> share(n, std::vector<double>(cur.size()));
  std::vector<double> total(n);
  for (std::size_t i = 0; i < n; ++i) {
    total[i] = pc.Total(static_cast<int>(i));
    std::size_t k = 0;
    for (std::size_t r = 0; r < 3; ++r)
      for (float x : xs[r]) share[i][k++] = pc.M(static_cast<int>(i), x);
  }
  double W = pc.Total(-1);
  std::vector<char> on(n, 0);
  std::uint64_t mask = 0;
  // One bit per arrangement mask, packed 64 to a word; for n below 6 the single word is enough.
  out.concentrated.assign(std::max<std::size_t>(1, (std::size_t{1} << n) / 64), 0);
  WalkArrangements(n, [&](std::size_t flipped) {
    // A flipped index of n or more switches nothing, so the current sums are judged as they stand.
    if (flipped < n) {
      const double sign = on[flipped] != 0 ? -1.0 : 1.0;
      on[flipped] = on[flipped] != 0 ? 0 : 1;
      mask ^= std::uint64_t{1} << flipped;
      const std::vector<double>& m = share[flipped];
      for (std::size_t k = 0; k < cur.size(); ++k) cur[k] += sign * m[k];
      W += sign * total[flipped];
    }
    std::array<double, 3> largest{};
    for (std::size_t r = 0; r < 3; ++r)
      for (std::size_t k = from[r]; k < from[r + 1]; ++k) largest[r] = std::max(largest[r], std::fabs(cur[k]));
    // An arrangement counts as concentrated when its largest span moment exceeds 1.8 times
    // W·span/8; e.g. W 20 and span 10 give a threshold of 45, so a span moment of 50 sends it to
    // table 1.
    const bool concentrated = largest[brSpan] > std::fabs(1.8 * W * span / 8);
    if (concentrated) out.concentrated[mask / 64] |= std::uint64_t{1} << (mask % 64);
    TTableWorst& t = out.byTable[concentrated ? 1 : 0];
    t.any = true;
    for (std::size_t r = 0; r < 3; ++r)
      if (largest[r] > t.M[r] || t.on[r].empty()) {
        t.M[r] = largest[r];
        t.on[r] = on;
      }
  });
}

}  // namespace

// Rebuilds the arrangement's mask from on (bit i set when piece i is on) and reads its bit: 4 for
// a concentrated arrangement, 3 otherwise, 0 when no tables were walked.
int TPatternSamples::TableOf(const std::vector<char>& on) const {
  if (!tablesWalked || concentrated.empty()) return 0;
  std::uint64_t mask = 0;
  for (std::size_t i = 0; i < on.size(); ++i)
    if (on[i] != 0) mask |= std::uint64_t{1} << i;
  return (concentrated[mask / 64] >> (mask % 64)) & 1U ? 4 : 3;
}

// A pattern without live load keeps every piece off; otherwise all pieces, the span pieces or the
// cantilever pieces are switched on, as the pattern's placement says.
std::vector<char> PatternPieces(const TPatternSamples& s, int pattern) {
  const std::size_t n = s.pieces == nullptr ? 0 : static_cast<std::size_t>(s.pieces->Count());
  const TCheckPattern& p = s.patterns[static_cast<std::size_t>(pattern)];
  std::vector<char> on(n, 0);
  if (!p.loads.Has(duLive)) return on;
  for (std::size_t i = 0; i < n; ++i) {
    const bool span = s.pieces->OnSpan()[i] != 0;
    on[i] = p.on == loAll || (p.on == loSpanOnly && span) || (p.on == loCantOnly && !span) ? 1 : 0;
  }
  return on;
}

// Each part gets stations+1 evenly spaced positions, and each shear jump adds two samples just
// either side of it, so the extremes at jumps are not missed between stations.
TPatternSamples SamplePatterns(TAbstractBeam& beam, int stations) {
  TPatternSamples out;
  out.patterns = CheckPatterns(beam);
  const float span = beam.Span();
  const bool left = beam.IsR1Cant, right = beam.IsR2Cant;
  const float lo = left ? -beam.R1CantLen() : 0.0f;
  const float hi = span + (right ? beam.R2CantLen() : 0.0f);
  constexpr float eps = 0.0001f;
  // Where the shear jumps: the supports and both ends of every load.
  std::vector<float> places = {0.0f, span};
  for (TLoad* ld : beam.Loads) {
    if (ld == nullptr) continue;
    ld->WhereActs();  // evaluates an edited load
    if (ld->Typ == Undefined) continue;
    places.push_back(ld->From());
    // A point load adds only its own position; every other type adds both its start and its end.
    if (ld->Typ != aPL) places.push_back(ld->Thru());
  }
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  auto regionOf = [&](float x) { return x < 0 ? brLeftCant : (x > span ? brRightCant : brSpan); };
  // The (moment, shear) positions of each part, every pattern taking the same ones.
  std::array<std::vector<std::pair<float, float>>, 3> at;
  auto stationsOf = [&](TBeamRegion r, float a, float b) {
    for (int i = 0; i <= stations; ++i) {
      const float x = static_cast<float>(a + (static_cast<double>(b) - a) * i / stations);
      // The shear at either end of the part is taken just inside it.
      const float xv = i == 0 ? a + eps : (i == stations ? b - eps : x);
      at[r].emplace_back(x, xv);
    }
  };
  if (beam.IsBeam && span > 0) stationsOf(brSpan, 0.0f, span);
  if (left) stationsOf(brLeftCant, lo, 0.0f);
  if (right) stationsOf(brRightCant, span, hi);
  for (float p : places) {
    // Jump places outside the beam's full length, cantilevers included, are dropped.
    if (p < lo || p > hi) continue;
    for (float xv : {p - eps, p + eps}) {
      if (xv < lo || xv > hi) continue;
      const TBeamRegion r = regionOf(xv);
      // The span part is only sampled for a beam with a positive span, as with the stations above.
      if (r == brSpan && !(beam.IsBeam && span > 0)) continue;
      at[r].emplace_back(p, xv);
    }
  }
  if (beam.DeadLive()) {
    auto pieces = std::make_shared<const TLivePieces>(beam);
    if (pieces->Count() > 0) {
      out.pieces = pieces;
      double fm = 0, fv = 0;
      std::vector<double> pm, pv;
      for (int r = 0; r < 3; ++r)
        for (const auto& [xm, xv] : at[r]) {
          TArrangedPlace a;
          a.xm = xm;
          a.xv = xv;
          pieces->MomentsAt(xm, fm, pm);
          pieces->ShearsAt(xv, fv, pv);
          a.M = WorstArranged(fm, pm);
          a.V = WorstArranged(fv, pv);
          a.corners = CornerArrangements(fm, pm, fv, pv, pieces->OnSpan());
          out.arranged[r].push_back(std::move(a));
        }
      std::array<std::vector<float>, 3> xs;
      for (int r = 0; r < 3; ++r)
        for (const auto& [xm, xv] : at[r]) xs[static_cast<std::size_t>(r)].push_back(xm);
      // Passing a span of 0 for a non-beam skips the table walk.
      TableMoments(out, xs, beam.IsBeam ? span : 0.0);
    }
  }
  // Every pattern's moments and shears along each part at once, kept pattern by pattern.
  const int np = static_cast<int>(out.patterns.size());
  std::vector<TWhichLoads> which;
  std::vector<TLiveOn> on;
  for (const TCheckPattern& p : out.patterns) which.push_back(p.loads), on.push_back(p.on);
  for (int r = 0; r < 3; ++r) {
    const std::size_t places = at[r].size();
    // m and v hold every pattern's results in pattern-major order: pattern k, position j is at k *
    // places + j.
    std::vector<float> xm(places), xv(places), m(places * out.patterns.size()), v(m.size());
    for (std::size_t j = 0; j < places; ++j) xm[j] = at[r][j].first, xv[j] = at[r][j].second;
    beam.BMandSFat(xm.data(), xv.data(), static_cast<int>(places), which.data(), on.data(), np, m.data(), v.data());
    out.region[r].resize(m.size());
    for (std::size_t k = 0; k < out.patterns.size(); ++k)
      for (std::size_t j = 0; j < places; ++j) {
        TPatternSample& s = out.region[r][k * places + j];
        s.pattern = static_cast<int>(k);
        s.xm = xm[j];
        s.M = m[k * places + j];
        s.V = v[k * places + j];
      }
  }
  return out;
}

bool AnyUpwardLoad(TAbstractBeam& beam) {
  for (TLoad* ld : beam.Loads) {
    if (ld == nullptr) continue;
    ld->WhereActs();  // evaluates an edited load
    if (ld->Typ == Undefined) continue;
    // A load counts as upward when its first intensity is negative, or, for a varying load, its
    // second.
    if (ld->LdW1() < 0 || (ld->Typ == aVL && ld->LdW2() < 0)) return true;
  }
  return false;
}

// Starts from the analysis's maximum moment and shear of each part and returns them unchanged when
// no load acts upward and there is no dead/live split.
std::array<TPartWorst, 3> WorstActions(TAbstractBeam& beam, const TPatternSamples* samples) {
  std::array<TPartWorst, 3> w;
  w[brSpan].M = beam.MaxBMspan[loMax], w[brSpan].V = beam.MaxSFspan[loMax];
  w[brLeftCant].M = beam.MaxBMcantR1[loMax], w[brLeftCant].V = beam.MaxSFcantR1[loMax];
  w[brRightCant].M = beam.MaxBMcantR2[loMax], w[brRightCant].V = beam.MaxSFcantR2[loMax];
  if (!AnyUpwardLoad(beam) && !beam.DeadLive()) return w;
  // The patterns are sampled here only when the caller passes no samples; otherwise own stays
  // empty and is not read.
  const TPatternSamples own = samples == nullptr ? SamplePatterns(beam) : TPatternSamples{};
  const TPatternSamples& s = samples == nullptr ? own : *samples;
  // With an upward load, the pattern samples can exceed the analysis maxima by absolute value, and
  // each such sample takes over with its moment position.
  if (AnyUpwardLoad(beam))
    for (int r = 0; r < 3; ++r)
      for (const TPatternSample& p : s.region[r]) {
        if (std::fabs(p.M) > std::fabs(w[r].M.value)) w[r].M = {static_cast<float>(p.M), p.xm};
        if (std::fabs(p.V) > std::fabs(w[r].V.value)) w[r].V = {static_cast<float>(p.V), p.xm};
      }
  // Without live pieces there are no arrangements to compare.
  if (s.pieces == nullptr) return w;
  // The analysis's patterns (and the dead load alone, where a load acts upward) stand as
  // the analysis gives them; an arrangement that no pattern is replaces them when worse.
  const unsigned patterns = TLivePieces::kEverywhere | TLivePieces::kSpanOnly | TLivePieces::kCantOnly |
                            (AnyUpwardLoad(beam) ? TLivePieces::kNone : 0u);
  // Where the analysis's patterns are no arrangements of the pieces, the worst is the pieces'
  // own at the places arranged, whatever the patterns gave.
  const bool exact = !s.pieces->PatternsAsAnalysed();
  // In this case the arranged worst replaces the analysis results outright, so each part's entry
  // is cleared first.
  if (exact)
    for (TPartWorst& part : w) part = TPartWorst{};
  for (int r = 0; r < 3; ++r)
    for (const TArrangedPlace& p : s.arranged[r]) {
      // Unless exact, an arrangement that equals one of the analysis's patterns is skipped, so its
      // value stays as the analysis gave it.
      if (ArrangedWorse(p.M.value, w[r].M.value) && (exact || !s.pieces->IsPattern(p.M.on, patterns))) {
        w[r].M = {static_cast<float>(p.M.value), p.xm};
        w[r].nameM = s.pieces->Name(p.M.on);
      }
      if (ArrangedWorse(p.V.value, w[r].V.value) && (exact || !s.pieces->IsPattern(p.V.on, patterns))) {
        w[r].V = {static_cast<float>(p.V.value), p.xm};
        w[r].nameV = s.pieces->Name(p.V.on);
      }
    }
  return w;
}
