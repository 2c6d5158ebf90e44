/*
 * Turns brought-forward load texts ("#12R1D") into numbers. ReadReference checks a text's whole
 * form, and LinkedReaction uses it, checks the named item's kind and asks the main window for the
 * reaction. A refused text gets a leading "?" and gives 0. LoadPartValue runs the order check
 * (ReferenceOrderFault), this lookup, or the caller's evaluate, in that order, for one load part.
 */
#include "core/model/LinkedReaction.h"

#include <algorithm>
#include <cctype>

#include "core/model/DesignData.h"
#include "core/model/Enums.h"
#include "core/UserMessages.h"
#include "core/text/TextHelpers.h"
#include "platform/channel/MainChannel.h"

namespace {

// The item number between "#" and "R": digits only (an optional "+"), not negative; -1 when
// it is not such a number.
int ItemNumberOf(const std::string& digits) {
  std::size_t i = 0;
  if (i < digits.size() && digits[i] == '+') ++i;
  if (i == digits.size()) return -1;
  long long n = 0;
  for (; i < digits.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(digits[i]))) return -1;
    n = n * 10 + (digits[i] - '0');
    // Checked after each digit, so n stays well inside long long and any number past the int
    // range, however long, gives -1.
    if (n > 0x7FFFFFFF) return -1;
  }
  return static_cast<int>(n);
}

bool BringsForward(std::intptr_t kind) {
  switch (kind) {
    case LoadsOnly:
    case StlBeam:
    case TimBeam:
    case ABeam:
    case Stanch:
    case TPost:
      return true;
    default:
      return false;
  }
}

float Invalid(std::string& xp) {
  xp = "?" + xp;
  return 0.0f;
}

}  // namespace

TReferenceRead ReadReference(const std::string& xp, bool deadLive) {
  TReferenceRead none;
  if (xp.empty() || xp[0] != '#') return none;
  const std::size_t r = xp.find('R');
  // r is 0-based: "R" at position 2 (1-based) means no digits.
  if (r == std::string::npos || r == 1) return none;
  // Blanks at the end are no part of the text.
  const std::size_t end = std::max(r + 1, xp.size() - TrailingBlankBytes(xp));
  const std::size_t after = end - (r + 1);
  // The reaction number and at most the letter of the part: nothing may follow them.
  if (after == 0 || after > 2) return none;
  const char reactCh = xp[r + 1];
  if (reactCh != '1' && reactCh != '2') return none;
  const char part = after == 2 ? xp[r + 2] : '\0';
  // In a dead + live project the part must be D or L; otherwise only none or D is taken, so
  // "#1R1L" is refused there.
  if (deadLive ? part != 'D' && part != 'L' : part != '\0' && part != 'D') return none;
  const int item = ItemNumberOf(xp.substr(1, r - 1));
  if (item < 0) return none;
  return TReferenceRead{item, reactCh - '0', deadLive ? part : '\0'};
}

float LinkedReaction(std::string& xp) {
  const TReferenceRead ref = ReadReference(xp, ProjectInfo.LoadEntry == leDeadLive);
  if (!ref.Ok()) return Invalid(xp);
  // A total-load project asks for both parts: a dead + live file's "D" goes.
  if (ProjectInfo.LoadEntry != leDeadLive) {
    const std::size_t r = xp.find('R');
    // erase drops everything from r+2, so "#3R2D" becomes "#3R2"; ReadReference has already made
    // sure only blanks could follow the D.
    if (r + 2 < xp.size() && xp[r + 2] == 'D') xp.erase(r + 2);
  }
  if (!BringsForward(SendToMain(wmGetItemKind, ref.item))) return Invalid(xp);
  const bool dead = ref.part != 'L';
  const bool live = ref.part != 'D';
  // Example: "#3R2" in a total-load project gives 2 | 256 | 65536 = 65794, asking for reaction 2
  // with both parts.
  const std::intptr_t lParam = ref.reaction | (dead ? 1 << 8 : 0) | (live ? 1 << 16 : 0);
  return UnpackSingle(SendToMain(wmGetReaction, ref.item, lParam));
}

int ReferencedItemNo(const std::string& xp) {
  if (xp.empty() || xp[0] != '#') return -1;
  const std::size_t r = xp.find('R');
  if (r == std::string::npos || r == 1) return -1;
  std::string digits;
  // Spaces are dropped here, so "# 12R1" names 12 for the order check even though ReadReference
  // refuses it.
  for (char c : xp.substr(1, r - 1))
    if (c != ' ') digits += c;
  return ItemNumberOf(digits);
}

std::string ReferenceOrderFault(const std::string& xp, int ownerId) {
  const int item = ReferencedItemNo(xp);
  if (ownerId <= 0 || item < 0) return {};
  const std::string who = "Item " + std::to_string(ownerId);
  if (item == ownerId) return who + " cannot bring forward a load from itself";
  if (item > ownerId) return who + " cannot bring forward a load from item " + std::to_string(item) + ", which comes after it";
  return {};
}

float LoadPartValue(std::string& xp, const TLoadPartRules& rules) {
  // validate runs first because it may rewrite the text before the order check reads the item
  // number.
  if (!xp.empty() && xp[0] == '#' && rules.validate != nullptr) rules.validate(xp);
  if (!xp.empty() && xp[0] == '#') {
    const std::string fault = ReferenceOrderFault(xp, rules.ownerId);
    if (!fault.empty()) {
      WarningBox("B/F load error", fault, xp);
      xp = Utf8Left("?" + xp, rules.maxLength);
    }
  }
  // This also catches a text that the order check above has just marked.
  if (!xp.empty() && xp[0] == '?') return 0.0f;
  if (!xp.empty() && xp[0] == '#') {
    const float v = LinkedReaction(xp);
    if (!xp.empty() && xp[0] == '?') {
      if (rules.warn) rules.warn(rules.who + " invalid load expression", xp.substr(1));
      return 0.0f;
    }
    return v;
  }
  return rules.evaluate ? static_cast<float>(rules.evaluate(xp)) : 0.0f;
}
