#pragma once
// The load-duration factor K3 of a timber check by arrangement of the live loads.
//
// With the live loads present as they are worst, a timber check takes the duration factor the
// live loads' class gives. With no live load present the loading is of long duration, and the
// check is taken at K3 = 1.00 (BS 5268-2 clause 2.8). Each check of a timber member (its
// strength, its bearings, the bolts of a flitch beam) compares the worse of the two. A project
// of total loads, or live loads of long duration, has only the first.
#include <cmath>

// The sheet's words for the long-term arrangement.
inline constexpr const char* kLongTermArrangement = "dead load only, long term: K<\\>3</> = 1.00";

struct TDurationPair {
  float K3 = 1.0f;           // the duration factor of the live loads
  bool hasDeadOnly = false;  // the loads are entered as dead and live loads
  double withLive = 0;       // the checked value with the live loads arranged as they are worst
  double deadOnly = 0;       // the checked value with no live load present
};

// Whether the arrangement with no live load present, at K3 = 1.00, governs: it uses more of what
// the check allows. use(value, k3) is what a value uses at duration factor k3 (the applied stress
// over the permissible one, or the bolts a load needs).
template <class Use>
bool LongTermGoverns(const TDurationPair& d, Use use) {
  return d.hasDeadOnly && d.K3 > 1.0f && use(d.deadOnly, 1.0f) > use(d.withLive, d.K3);
}

// The same for a check whose permissible value is in proportion to K3 (a stress, a bearing
// length): the long-term arrangement governs where its value exceeds the other's divided by K3.
inline bool LongTermGoverns(const TDurationPair& d) {
  return LongTermGoverns(d, [](double value, float k3) { return std::fabs(value) / static_cast<double>(k3); });
}
