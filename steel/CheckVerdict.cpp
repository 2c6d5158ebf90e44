/*
 * Judges the size of an applied value, whatever its sign, against the permissible one. At FlagIf
 * 90, 95 of 100 is flagged and 90 of 100 passes.
 */
#include "steel/CheckVerdict.h"

#include <cmath>

TVerdict CheckVerdict(double applied, double permissible, int FlagIf) {
  const double a = std::fabs(applied);
  if (a > permissible) return TVerdict::Fail;
  if (permissible > 0 && std::trunc(100.0 * a / permissible) > FlagIf) return TVerdict::Flag;
  return TVerdict::Pass;
}
