#pragma once
// The live-load arrangements of the loads of a column or post: every load carries its dead
// part always, and its live part may be present or absent. A live load adds to the axial
// load, and, at a face, pushes the net moment about one axis or relieves it: loads on
// opposite faces cancel, so a live load on one face only (its opposite face carrying dead
// load only) can give a larger sum of stress ratios than every live load present.
//
// WorstLiveArrangement finds the arrangement whose score (the check's sum of ratios) is the
// largest, by trying them:
// - Every on/off arrangement of every load with a live part is scored when there are at
//   most kMaxEnumeratedLiveLoads of them (2^20 arrangements; a column or post rarely has
//   more than a handful, and each score is a few sums). Nothing is assumed of the score, so
//   the worst found is the worst there is.
// - When the caller's score rises with the axial load while the moments stay (both checks'
//   do: the axial ratio F/Pc, and for the timber interaction also 1/(1 - 1.5 sc,a K12/se)),
//   an axial load's live part (no moment) is present when positive and absent when
//   negative in every worst arrangement, so only the loads at a face are switched.
// - With more live loads to switch than that, nothing is walked: the result says so
//   (Bounded), and the caller takes a bound on the safe side of its own.
// The arrangements are walked one load changed at a time (a Gray code), so each step sets one
// flag only. Every live load present is tried first and is kept on a tie, so a member whose
// worst arrangement is every live load present keeps its figures to the bit.
//
// WorstLinearGroup finds the worst arrangement of a group of loads without visiting each one
// where the score allows it: see there.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

inline constexpr int kMaxEnumeratedLiveLoads = 20;

// The one rule every member's checks share: a value linear in the loads is worst with each
// live part present exactly where its share of the value has the sign of the worst.
// ExtremeArranged gives the largest (sign +1) or the smallest (-1) of fixed + the shares
// present, and the arrangement (on[i] != 0: part i present); a share that is the round-off
// of a zero (below 1e-9 of the sum of the sizes) counts as none and its part is taken on.
// WorstArranged gives whichever of the two is larger in size (the largest on a tie).
struct TArranged {
  double value = 0;
  std::vector<char> on;
};
TArranged ExtremeArranged(double fixed, const std::vector<double>& shares, int sign);
TArranged WorstArranged(double fixed, const std::vector<double>& shares);
// WorstArranged(fixed, shares).value, the same figure, without the arrangement.
double WorstArrangedValue(double fixed, const std::vector<double>& shares);

// Whether the arrangements of count switched parts are all walked (exact), or too many, so
// that a check takes a bound on the safe side instead. One limit for every member.
inline bool ArrangementsWalked(std::size_t count, std::size_t limit = kMaxEnumeratedLiveLoads) {
  return count <= limit;
}

// Every arrangement of n parts, walked one part changed a step (a Gray code): first every
// part off (flipped = n), then at each step the part flipped. 2^n visits.
void WalkArrangements(std::size_t n, const std::function<void(std::size_t flipped)>& visit);

// The words the sheets share when they name an arrangement.
inline constexpr const char* kDeadLoadOnly = "dead load only";
// The mark of every sheet line whose figure is a bound on the safe side rather than one
// arrangement's own (past the live loads that are walked); the check's note says which bound.
inline constexpr const char* kSafeSideBoundMark = "(safe-side bound)";
// "a", "a and b", "a, b and c".
std::string JoinedList(const std::vector<std::string>& items);

// One load as the arrangements see it: its position key ('A' axial, '1'..'4' a face), its
// description, and its live part (kN; 0: nothing to switch).
//
// A live load brought forward from another item that reaches the member by several of its
// loads (both reactions of one beam, say) is one live load there: present in each of those
// loads or in none. Tie names the first load of the same live load (-1: none before it), and
// every arrangement below keeps tied loads together.
struct TArrangedLoad {
  char Key = 'A';
  std::string Name;
  float Live = 0;
  int Tie = -1;
};

// The load whose presence load i follows: itself, or the first load of its live load.
inline std::size_t LeadOf(const std::vector<TArrangedLoad>& loads, std::size_t i) {
  return loads[i].Tie < 0 ? i : static_cast<std::size_t>(loads[i].Tie);
}

// The arranged view of a column's or post's loads (each held by pointer, with its typed data in
// fData: ActsAt, LdName, its live part Live, and BroughtLive: a load that is one piece of a live
// load brought forward holds that piece alone, by which the loads of one piece are tied).
template <class Loads>
std::vector<TArrangedLoad> ArrangedLoadsOf(const Loads& loads) {
  std::vector<TArrangedLoad> arranged;
  arranged.reserve(loads.size());
  std::map<std::pair<int, int>, int> first;  // (item, piece) -> its first load
  for (const auto& l : loads) {
    TArrangedLoad a{l->fData.ActsAt, l->fData.LdName, l->Live, -1};
    if (l->BroughtLive.size() == 1) {
      const auto [at, added] =
          first.try_emplace({l->BroughtLive[0].item, l->BroughtLive[0].piece}, static_cast<int>(arranged.size()));
      if (!added) a.Tie = at->second;
    }
    arranged.push_back(a);
  }
  return arranged;
}

// ExtremeArranged and WorstArranged over the loads' own shares of a value, tied loads taken
// together (by the sum of their shares).
TArranged ExtremeArrangedOf(const std::vector<TArrangedLoad>& loads, double fixed, const std::vector<double>& shares,
                            int sign);
TArranged WorstArrangedOf(const std::vector<TArrangedLoad>& loads, double fixed, const std::vector<double>& shares);

// The smallest axial load of a column's or post's loads (each holding Dead and Live): every
// upward live part present, every downward one absent (PresentWhereNegative), with that
// arrangement and the arranged view it was taken on.
struct TLeastAxialLoad;
template <class Loads>
TLeastAxialLoad LeastAxialLoadOf(const Loads& loads);

// The moments about the two axes of a column's or post's loads with every live part absent
// (each load holding Mxx, Myy with its live part and DeadMxx, DeadMyy without), and each live
// part's share of them.
struct TMomentShares {
  double deadX = 0, deadY = 0;
  std::vector<double> x, y;
};
template <class Loads>
TMomentShares MomentSharesOf(const Loads& loads) {
  TMomentShares m;
  for (const auto& l : loads) {
    m.deadX += l->DeadMxx;
    m.deadY += l->DeadMyy;
    m.x.push_back(static_cast<double>(l->Mxx) - l->DeadMxx);
    m.y.push_back(static_cast<double>(l->Myy) - l->DeadMyy);
  }
  return m;
}

// present[i] != 0: the live part of load i is present.
using TLivePresence = std::vector<char>;
using TArrangementScore = std::function<double(const TLivePresence& present)>;

struct TWorstArrangement {
  TLivePresence Present;
  double Score = 0;
  bool EveryLive = true;  // every live part present
  // More parts to switch than the limit: only every live load present was scored.
  bool Bounded = false;
};

TWorstArrangement WorstLiveArrangement(const std::vector<TArrangedLoad>& loads, bool scoreRisesWithAxialLoad,
                                       const TArrangementScore& score,
                                       std::size_t maxWalked = kMaxEnumeratedLiveLoads);

struct TLeastAxialLoad {
  double P = 0;
  TLivePresence present;
  std::vector<TArrangedLoad> arranged;
};

// The live parts present where each makes a value that rises with the load worse: a positive
// live part present, a negative (upward) one absent. For a check whose value grows with the
// axial load alone (compression, a base plate).
TLivePresence PresentWherePositive(const std::vector<TArrangedLoad>& loads);
// The smallest axial load: every upward live part present, every downward one absent (the
// arrangement of the largest net tension or uplift).
TLivePresence PresentWhereNegative(const std::vector<TArrangedLoad>& loads);

template <class Loads>
TLeastAxialLoad LeastAxialLoadOf(const Loads& loads) {
  TLeastAxialLoad r;
  r.arranged = ArrangedLoadsOf(loads);
  r.present = PresentWhereNegative(r.arranged);
  std::size_t i = 0;
  for (const auto& l : loads) r.P += static_cast<double>(l->Dead) + (r.present[i++] != 0 ? l->Live : 0.0f);
  return r;
}

// One group of live parts whose score is
//     the sum of P[i] over the present parts  +  f(M0 + the sum of M[i] over the present parts)
// (P: what part i adds to the linear ratios, M: to one moment), with f known as a few straight
// lines in |m|: at every m, f(m) is one of the lines c + k|m| (the line of the table the
// check reads at that moment). For one line and one sign of the moment the score is linear,
// so its worst keeps each part exactly where P[i] + sign.k.M[i] > 0; the best of these
// candidates, scored by Value(sum of P, moment), is the worst there is when no line's linear
// worst exceeds it (then no arrangement can). Otherwise the group's arrangements are walked
// (at most maxWalked parts, one part changed a step, Value on the running sums), and past
// that the candidate of the largest linear worst is taken with its line forced: its score on
// that line bounds every arrangement from above, on the safe side.
struct TLinearLine {
  double c = 0, k = 0;
};
struct TLinearGroup {
  std::vector<double> P, M;
  double M0 = 0;
  std::vector<TLinearLine> Lines;
  // The true score of the group at the sums (the check's own working).
  std::function<double(double sumP, double m)> Value;
};
struct TLinearWorst {
  std::vector<char> Present;  // per part of the group
  int ForcedLine = -1;        // -1: exact; else the line whose figures bound the score
};
TLinearWorst WorstLinearGroup(const TLinearGroup& g, std::size_t maxWalked = kMaxEnumeratedLiveLoads);

// The sheet's note naming an arrangement by the loads whose live part is absent, e.g.
// "(dead load only on face 2)", "(dead load only on faces 2 and 4)", "(dead load only on face 1
// \"Roof\")", "(dead load only)"; empty when every live part is present.
std::string LiveArrangementNote(const std::vector<TArrangedLoad>& loads, const TLivePresence& present);
