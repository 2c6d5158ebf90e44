/*
 * Reports sheet problems in warning boxes, each distinct one once until Forget clears the record.
 */
#include "sheets/SheetProblems.h"

#include "core/UserMessages.h"

int TSheetProblemReporter::Report(const TSheetProblems& problems) {
  int n = 0;
  for (const TSheetProblem& p : problems) {
    // A problem with the same heading, message and detail as one already shown is skipped.
    if (!shown_.insert(p).second) continue;
    WarningBox(p.heading, p.message, p.detail);
    ++n;
  }
  return n;
}
