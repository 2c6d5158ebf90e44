/*
 * Turns dead and live load texts into total loads and back. FoldIntoTotals either merges a live
 * part into the dead one or keeps it apart, using TotalReference to strip the dead or live letters
 * from a reference. SplitTotalReference doubles a total reference into its two halves. Apart
 * copies a load with a given text as its total.
 */
#include "core/model/LoadFold.h"

#include <cctype>
#include <cmath>

#include "core/text/TextHelpers.h"

namespace {

bool IsReference(const std::string& xp) { return FirstChar(xp) == '#'; }

// A typed text that cannot be read as a number: marked "?" when it was read or refused.
bool IsMarked(const std::string& xp) { return xp.find('?') != std::string::npos; }

TColDataRec Apart(const TColDataRec& r, const std::string& total) {
  TColDataRec part = r;
  part.DeadXP = total;
  part.LiveXP.clear();
  return part;
}

}  // namespace

std::string TotalReference(const std::string& xp) {
  std::string s = xp;
  while (!s.empty() && (s.back() == 'D' || s.back() == 'L')) s.pop_back();
  return s;
}

bool SplitTotalReference(TColDataRec& r) {
  const std::string& xp = r.DeadXP;
  // Only a reference ending in a digit is a total reaction; one already ending in D or L is left
  // as it is.
  if (!IsReference(xp) || xp.empty() || !std::isdigit(static_cast<unsigned char>(xp.back()))) return false;
  r.LiveXP = xp + "L";
  r.DeadXP = xp + "D";
  return true;
}

bool HasLivePart(const TColDataRec& r) { return !r.LiveXP.empty(); }

std::vector<TColDataRec> FoldIntoTotals(const TColDataRec& r, const TPartValue& value) {
  TColDataRec first = r;
  first.LiveXP.clear();
  const std::string& live = r.LiveXP;
  const bool deadRef = IsReference(r.DeadXP);
  const bool liveRef = IsReference(live);
  if (deadRef) first.DeadXP = TotalReference(r.DeadXP);
  if (live.empty()) return {first};
  if (liveRef) {
    // The live half of the same reaction is already in the total reaction.
    if (deadRef && TotalReference(live) == first.DeadXP) return {first};
    return {first, Apart(r, TotalReference(live))};
  }
  if (IsMarked(live)) return {first, Apart(r, live)};
  const double lv = value(live);
  if (!std::isfinite(lv)) return {first, Apart(r, live)};
  // A typed live part of 0 adds nothing, so no second load is made.
  if (lv == 0) return {first};
  if (deadRef || IsMarked(r.DeadXP)) return {first, Apart(r, live)};
  const double dv = value(r.DeadXP);
  if (!std::isfinite(dv)) return {first, Apart(r, live)};
  first.DeadXP = FloatToStrDec(3, false, dv + lv);
  return {first};
}
