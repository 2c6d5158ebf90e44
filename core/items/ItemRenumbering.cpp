/*
 * Maps an old item number to its new one by scanning the pairs, and rewrites each reference by
 * looking up its old number.
 */
#include "core/items/ItemRenumbering.h"

#include "core/model/ReferenceTexts.h"

int RenumberedId(const TRenumbering& moved, int old) {
  for (const auto& [from, to] : moved)
    if (from == old) return to;
  return old;
}

std::string RenumberReferences(const std::string& text, const TRenumbering& moved) {
  std::string out = text;
  ReplaceReferencesIn(out, [&](int old, const std::string& typed) {
    // The first pair whose old number matches wins, so with (3,2),(2,1), reference 3 becomes 2,
    // not 1.
    const int now = RenumberedId(moved, old);
    return now == old ? typed : ReferenceNumberText(now);
  });
  return out;
}
