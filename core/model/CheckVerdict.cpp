/*
 * Implements CheckVerdict with checked arithmetic: NaN input raises an invalid operation, a larger
 * magnitude fails, and a zero limit either passes or is divided.
 */
#include "core/model/CheckVerdict.h"

#include <cmath>
#include <cstdint>

#include "core/text/CheckedMath.h"

TCheckVerdict CheckVerdict(double applied, double permissible, int flagIf, TZeroPermissible zero) {
  const double a = std::fabs(applied);
  if (std::isnan(a) || std::isnan(permissible)) throw EMathError(EMathError::Kind::InvalidOp);
  if (a > permissible) return TCheckVerdict::Fail;
  if (permissible == 0 && zero == TZeroPermissible::Passes) return TCheckVerdict::Pass;
  // Example: applied −99.5 against 100 gives 99.5, truncated to 99; that is not above a flagIf of
  // 99, so the check passes.
  const std::int64_t percent = CheckedTrunc64(CheckedDiv(CheckedMul(a, 100.0), permissible));
  return percent > flagIf ? TCheckVerdict::Flag : TCheckVerdict::Pass;
}
