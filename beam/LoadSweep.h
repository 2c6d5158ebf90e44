#pragma once
// The sums of many loads' moments (or shears) at many places in one pass. Between its own
// points (its ends, the supports) each load's moment and shear are polynomials in x of at
// most the third degree, so a load is kept as the changes of a running polynomial at those
// points: the changes of every load are sorted once and the places taken in ascending order,
// each place the running polynomial of the changes before it. The work grows with the loads
// plus the places, not with their product.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "beam/Load.h"

class TLoadSweep {
 public:
  // Empties the sweep for sums sums (numbered 0 to sums - 1) on a beam of the span given.
  void Clear(int sums, double span);
  // Adds sign times the load's whole form (or its part on the span) into sum k, as the
  // load's WholeBM / SpanPartBM (shear: WholeSF / SpanPartSF) give it on the load as last
  // evaluated. False when the form is not one the sweep keeps (a cantilever without a
  // span, a load of no kind): the caller then adds the load place by place.
  bool Add(const TLoad& ld, bool spanPart, bool shear, int sum, double sign);
  // Adds the load's part (as BMat and SFat take it for a pattern) into sum k; a form the
  // sweep does not keep is added place by place by At.
  void AddPart(const TLoad& ld, TLoad::TPart part, bool shear, int sum);
  // The sums at xs[0..n) (any order, places may repeat), in double: out[k][j] for sum k at
  // xs[j], each out[k] holding n values; a null out[k] is not wanted.
  void At(const float* xs, int n, double* const* out);
  // A count of the work of every sweep and of every load taken place by place by the beam's
  // sums since the program started: a load's change or a place's sum one unit each.
  static std::uint64_t Work() { return fWork; }
  static void NoteWork(std::uint64_t units) { fWork += units; }

  // One change: from t on (past t when strict) sum `sum` gains the polynomial c0 + c1 x +
  // c2 x^2 + c3 x^3.
  struct TStep {
    double t;
    bool strict;
    int sum;
    std::array<double, 4> c;
  };
  void Step(double t, bool strict, int sum, double sign, std::array<double, 4> c);

 private:
  int fSums = 0;
  std::vector<TStep> fSteps;
  std::vector<int> fOrder;
  std::vector<std::pair<double, std::uint32_t>> fKeys;
  std::array<double, 2> fSupports{};
  std::vector<TStep> fAtSupports;  // the changes at the supports, one a sum, place and kind
  // The forms added place by place: the load, its sum, span part or whole, sign, shear.
  struct TByPlace {
    const TLoad* load;
    int sum;
    bool span;
    double sign;
    bool shear;
  };
  std::vector<TByPlace> fByPlace;
  static inline thread_local std::uint64_t fWork = 0;
};
