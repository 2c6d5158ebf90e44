#pragma once
// The rule every check of a beam member takes its live loads by: live load may be absent,
// wholly or in part, so each live load is split at the supports into its parts on the left
// cantilever, the span and the right cantilever, and each part is taken on or off by itself
// wherever that makes the checked value worse.
//
// A value linear in the loads at one place (a moment, a shear, a deflection) is worst with
// each part on exactly when its share there has the sign of the worst: the fixed loads with
// every part that pushes one way, or with every part that pushes the other way, whichever
// is larger in size. That is exact for any number of parts. A convex function of two such
// values (the combined check's sum of squared ratios) is largest at a corner of the set of
// points the arrangements reach; those corners are the arrangements that take each part by
// the sign of its share along some direction in the plane of the two values, at most twice as
// many as parts; of those, the few that can give the largest sum for some pair of capacities
// are looked at (CornerArrangements): exact for any count.
//
// The fixed loads are the dead loads of a dead + live beam and every load of a total-load
// beam (which has no parts to switch). The values here are worked in double by the loads'
// own statics; a check takes them where they exceed what the analysis's patterns give, so
// that a member which a pattern already governs keeps the figures of that pattern.
#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/model/AbstractBeam.h"
#include "core/model/LiveArrangements.h"

class TLoad;

// The sheet's names of the analysis's patterns where a check names them.
inline constexpr const char* kLLOnSpanOnly = "LL on span only";
inline constexpr const char* kLLOnCantileversOnly = "LL on cantilevers only";

class TLivePieces {
 public:
  // The parts of the beam's live loads; an edited beam is analysed first.
  explicit TLivePieces(TAbstractBeam& beam);

  // The part of the beam a piece lies on: 0 left cantilever, 1 span, 2 right cantilever.
  struct TPiece {
    const TLoad* load = nullptr;
    int region = 1;
    bool point = false;
    double lo = 0, hi = 0;  // where it lies (a point load: lo = hi)
    double P = 0;           // a point load (kN, down positive)
    double alpha = 0, r = 0;  // a distributed one: w(s) = alpha + r s (kN/m)
    double F = 0, Q = 0;      // its whole load (kN) and that load's moment about R1 (kNm)
    // A piece of a live reaction brought forward from an earlier item: that item's piece
    // (item 0: the beam's own load).
    int fromItem = 0, fromPiece = 0;
    // The same piece reaching the beam again by another load (both reactions of one beam, or
    // two paths of a chain): its further point loads (place, kN), present or absent with it.
    std::vector<std::pair<double, double>> also;
  };
  int Count() const { return static_cast<int>(fPieces.size()); }
  const TPiece& Piece(int i) const { return fPieces[static_cast<std::size_t>(i)]; }
  double Span() const { return fL; }

  // The share of piece i in reaction 1 or 2 (kN, upward positive).
  double Reaction(int i, int reactNo) const;
  // The live part of reaction 1 or 2 as the pieces it is made of: every piece with its share,
  // a piece brought forward keeping the item and number it started with, the beam's own
  // numbered in this beam's item.
  TLiveShares ReactionShares(int reactNo, int item) const;

  // Moment (kNm, sagging positive) and shear (kN, the upward forces left of x less the loads
  // left of x) at x: of the fixed loads when i is -1, else of piece i.
  double M(int i, double x) const;
  double V(int i, double x) const;
  // The whole load (kN, down positive): of the fixed loads when i is -1, else of piece i.
  double Total(int i) const;
  // The fixed loads' and every piece's values at x.
  void MomentsAt(double x, double& fixed, std::vector<double>& pieces) const;
  void ShearsAt(double x, double& fixed, std::vector<double>& pieces) const;

  // EI times the deflection (kN m3, downward positive) at the nodes of a grid along the
  // whole beam (the supports, mid-span, every load's ends and evenly spaced stations). They
  // are worked when first asked for: the reactions' shares and the moments and shears do
  // without them.
  const std::vector<double>& Nodes() const { return fNodes; }
  double Deflection(int i, std::size_t node) const { return Defl()[node * fPieces.size() + node + static_cast<std::size_t>(i + 1)]; }
  std::size_t MidSpanNode() const { return fMid; }
  std::size_t TipNode(bool left) const { return left ? fTipL : fTipR; }
  // The nodes along the span, R1 to R2.
  std::pair<std::size_t, std::size_t> SpanNodes() const { return {fR1, fR2}; }

  // The worst deflection over the nodes from..to (both included) and every arrangement: of
  // the live parts alone, or with the fixed loads. Where the check adds a term in the
  // mid-span moment (a shear deflection), the measure is wD x deflection + wM x that
  // moment, each linear in the loads; the deflection and the mid-span moment of the
  // worst arrangement are given.
  struct TArrangedDeflection {
    double value = 0;  // EI x deflection, kN m3
    double M0 = 0;     // the mid-span moment, kNm
    double x = 0;      // where
    double fixed = 0;  // the fixed loads' part of value (0 without them)
    std::vector<char> on;
  };
  TArrangedDeflection WorstDeflection(std::size_t from, std::size_t to, bool withFixed, double wD = 1,
                                      double wM = 0) const;

  // The beam's own patterns, as sets of arrangements: every live load present, on the span
  // only, on the cantilevers only, none (the dead load alone).
  enum : unsigned { kEverywhere = 1, kSpanOnly = 2, kCantOnly = 4, kNone = 8 };
  // Whether the arrangement is one of the patterns given: a check that already takes those
  // patterns from the analysis keeps the analysis's figures for them. None is, where the
  // analysis took a brought-forward live load at a figure other than its pieces' sum (the
  // largest, with an upward piece among them): its patterns are not these arrangements.
  bool IsPattern(const std::vector<char>& on, unsigned patterns) const;
  // Whether the analysis's patterns are arrangements of these pieces at all: not where a
  // brought-forward live load was taken at a figure other than its pieces' sum, or where one
  // piece arrives by two loads. Where they are not, a check takes the pieces' own worst in
  // place of the analysis's figures, above or below them.
  bool PatternsAsAnalysed() const { return fPatternsAsAnalysed; }
  // Whether a check takes an arrangement's value in place of the patterns' one: always where
  // the patterns are no arrangements of the pieces, else where it is worse and no pattern.
  bool Replaces(const std::vector<char>& on, double arranged, double pattern, unsigned patterns) const;

  // Whether each piece lies on the span (1) or a cantilever (0), as CornerArrangements takes it.
  const std::vector<char>& OnSpan() const { return fOnSpan; }
  // The pieces present in the combined check's corner number k (CornerArrangements) at the
  // moment's place xm and the shear's place xv.
  std::vector<char> CornerPieces(double xm, double xv, std::uint32_t corner) const;

  // The sheet's words for an arrangement (on[i] for piece i): "" for every live load
  // present, the analysis's own names where they fit ("LL on span only", "LL on
  // cantilevers only", "dead load only"), else the parts present or those left off.
  std::string Name(const std::vector<char>& on) const;

 private:
  std::vector<TPiece> fPieces;
  std::vector<TPiece> fFixed;
  // Every brought-forward live load's pieces add up to the figure the analysis takes for it.
  bool fPatternsAsAnalysed = true;
  std::vector<char> fOnSpan;
  double fL = 0;
  std::vector<double> fNodes;
  // Node by node: at node k, [k (Count() + 1)] the fixed loads', then piece i's at + i + 1.
  mutable std::vector<double> fDefl;
  mutable std::once_flag fDeflMade;
  std::size_t fMid = 0, fR1 = 0, fR2 = 0, fTipL = 0, fTipR = 0;
  double PieceM(const TPiece& p, double x) const;
  double PieceV(const TPiece& p, double x) const;
  double PieceReaction(const TPiece& p, int reactNo) const;
  void Deflections() const;
  const std::vector<double>& Defl() const;
};

// The arrangements the combined check looks at, at one place: with a = fa + the sum of the
// pieces' pa[i] present and b likewise, the corners of the set the pair (a, b) reaches that
// give the largest c1 a^2 + c2 b^2 for some c1, c2 > 0 (the convex sum of squared ratios is
// largest at one of them whatever the capacities). Each is held by its values, the beam's
// patterns it is (onSpan[i] != 0: piece i lies on the span; TLivePieces::kEverywhere ...) and
// its number; CornerArrangement gives the pieces of corner number k from the same shares.
// Only the few that can govern are held, never each one's pieces: at most two per piece, and
// a few where the loads' shares point a few ways, as a beam's do.
struct TArrangedPair {
  double a = 0, b = 0;
  unsigned patterns = 0;
  std::uint32_t corner = 0;
};
std::vector<TArrangedPair> CornerArrangements(double fa, const std::vector<double>& pa, double fb,
                                              const std::vector<double>& pb, const std::vector<char>& onSpan);
std::vector<char> CornerArrangement(double fa, const std::vector<double>& pa, double fb, const std::vector<double>& pb,
                                    std::uint32_t corner);

// Whether a value found by the arrangements is worse than the patterns' value beyond the
// round-off between the two ways of working it.
inline bool ArrangedWorse(double arranged, double pattern) {
  const double a = arranged < 0 ? -arranged : arranged, p = pattern < 0 ? -pattern : pattern;
  return a > p * (1 + 1e-5) + 1e-9;
}
