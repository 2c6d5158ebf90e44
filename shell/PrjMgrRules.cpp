/*
 * Holds pure functions of counts and strings for the project manager; none keeps state.
 */
#include "shell/PrjMgrRules.h"

TPrjMgrButtons PrjMgrButtons(int count, int sel) {
  TPrjMgrButtons b;
  b.Copy = count > 0;
  b.Cut = count > 0;
  b.MoveUp = count >= 2 && sel > 0;
  // For example, with count 3, selections 0 and 1 allow Move down and 2 does not; selection -1
  // allows neither move.
  b.MoveDown = count >= 2 && sel >= 0 && sel < count - 1;
  return b;
}

int PrjMgrSelectAfterFill(int& nextSel, int count) {
  // The clamp goes through the reference, so the caller keeps it; with count 0, nextSel becomes
  // -1.
  if (nextSel >= count) nextSel = count - 1;
  if (count <= 0) return -1;
  return nextSel >= 0 ? nextSel : 0;
}

std::string PrjMgrPasteHint(const std::string& clipboardItem) { return "Adds a copy of '" + clipboardItem + "' to list"; }

std::string PrjInfoHint(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string lines;
  std::string oneLine;
  for (const auto& [caption, value] : fields) {
    if (value.empty()) continue;
    if (!lines.empty()) {
      lines += "\n";
      oneLine += "; ";
    }
    lines += caption + ": " + value;
    oneLine += caption + ": " + value;
  }
  // With no field filled the result is just "|".
  return lines + "|" + oneLine;
}
