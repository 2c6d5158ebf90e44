/*
 * Finds and renumbers item references in a text only through EachReferenceIn and
 * ReplaceReferencesIn, so both agree on what a reference is.
 */
#include "core/model/ReferenceTexts.h"

bool TextRefersTo(const std::string& text, int n) {
  bool found = false;
  EachReferenceIn(text, [&](std::size_t, std::size_t, int m) { found = found || m == n; });
  return found;
}

std::string ReferenceNumberText(int n) { return n > 0 ? std::to_string(n) : std::string("?"); }

bool RenumberReferencesIn(std::string& text, int OldId, int NewId) {
  // Returns false before rewriting anything when no reference would change.
  if (OldId == NewId || !TextRefersTo(text, OldId)) return false;
  ReplaceReferencesIn(text, [&](int n, const std::string& typed) {
    // References to other items keep their typed text, "+" included.
    return n == OldId ? ReferenceNumberText(NewId) : typed;
  });
  return true;
}
