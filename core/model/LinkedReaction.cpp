#include "core/model/LinkedReaction.h"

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

float LinkedReaction(std::string& xp) {
  if (xp.empty() || xp[0] != '#') return Invalid(xp);
  const std::size_t r = xp.find('R');
  // r is 0-based: "R" at position 2 (1-based) means no digits.
  if (r == std::string::npos || r == 1) return Invalid(xp);
  const std::size_t after = xp.size() - (r + 1);
  const bool deadLive = ProjectInfo.LoadEntry == leDeadLive;
  if (after == 0) return Invalid(xp);
  if (deadLive && after < 2) return Invalid(xp);
  const char reactCh = xp[r + 1];
  if (reactCh != '1' && reactCh != '2') return Invalid(xp);
  const int item = ItemNumberOf(xp.substr(1, r - 1));
  if (item < 0) return Invalid(xp);

  bool dead = true;
  bool live = true;
  const char part = after >= 2 ? xp[r + 2] : '\0';
  if (deadLive) {
    if (part == 'D')
      live = false;
    else if (part == 'L')
      dead = false;
    else
      return Invalid(xp);
  } else {
    if (part == 'L') return Invalid(xp);
    if (part == 'D') xp.erase(r + 2);
  }

  if (!BringsForward(SendToMain(wmGetItemKind, item))) return Invalid(xp);

  const int reactNo = reactCh - '0';
  const std::intptr_t lParam = reactNo | (dead ? 1 << 8 : 0) | (live ? 1 << 16 : 0);
  return UnpackSingle(SendToMain(wmGetReaction, item, lParam));
}

int ReferencedItemNo(const std::string& xp) {
  if (xp.empty() || xp[0] != '#') return -1;
  const std::size_t r = xp.find('R');
  if (r == std::string::npos || r == 1) return -1;
  std::string digits;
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
  if (!xp.empty() && xp[0] == '#' && rules.validate != nullptr) rules.validate(xp);
  if (!xp.empty() && xp[0] == '#') {
    const std::string fault = ReferenceOrderFault(xp, rules.ownerId);
    if (!fault.empty()) {
      WarningBox("B/F load error", fault, xp);
      xp = Utf8Left("?" + xp, rules.maxLength);
    }
  }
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
