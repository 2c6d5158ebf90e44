#include "core/model/LoadRowEdits.h"

#include <algorithm>

void RenumberReferences(TColDataRec& row, const TRenumbering& moved) {
  row.DeadXP = RenumberReferences(row.DeadXP, moved);
  row.LiveXP = RenumberReferences(row.LiveXP, moved);
}

int LastRowInUseAfterMove(int lastInUse, int from, int to) {
  if (lastInUse <= 0) return 0;
  // The dragged row was one of them: they all stay within rows 1..max(last, to).
  if (from <= lastInUse) return std::max(lastInUse, to);
  // A row from below them dropped among them pushes the rows from `to` down by one.
  return to <= lastInUse ? lastInUse + 1 : lastInUse;
}
