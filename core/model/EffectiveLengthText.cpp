/*
 * Formats a typed effective length: digits gain ".0 m.", other numbers " m.", expressions an
 * upper-case L.
 */
#include "core/model/EffectiveLengthText.h"

#include "core/expr/Evaluate.h"
#include "core/text/TextHelpers.h"

std::string EffectiveLengthText(const std::string& xp) {
  if (xp != "0" && !xp.empty() && AllDigits(xp)) return xp + ".0 m.";
  if (xp != "0" && IsNumber(xp)) return xp + " m.";
  return ReplaceChar('l', 'L', xp);
}
