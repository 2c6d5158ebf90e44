#include "timber/PostLoadGrid.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/expr/Evaluate.h"
#include "core/expr/TypedValue.h"
#include "core/model/ItemTypedFields.h"
#include "core/text/TextHelpers.h"

// The position keys 1 and 2 put a load at a face, giving a moment of one sign or the other.
// A position button puts a load at the face itself; an axial load keeps no offset; in a
// total-load project a brought-forward reaction is one reference.
const TItemLoadRules PostLoadRules = {
    .positionHint = "A: Axial; 1: Offset, +ve moment; 2: do. -ve",
    .deleteHintOnLoadsOnly = false,
    .offsetHint = "Load offset from member face mm.",
    .buttonFaceOffset = "0",
    .buttonTakesEmptyLastRow = false,
    .axialOffset = "",
    .broughtForwardAxialOffset = "N/A",
    .broughtForwardTotalAsOne = true,
    .backFromOffsetToLoad = false,
    .scatterTrimsLoads = false,
    .scatterDropsUnusedTexts = true,
};

TPostGridWidths FitPostGridColumns(int u, const int (&textWidth)[6], const int (&present)[6], bool deadLive) {
    int need[6] = {0, u, 3 * u, 2 * u, 2 * u, 2 * u};
  for (int c = lgName; c <= lgOffset; ++c) need[c] = std::max(need[c], textWidth[c]);
  if (!deadLive) need[lgLive] = 0;
  auto sum = [](const int (&w)[6]) {
    int n = 0;
    for (int c = 1; c <= 5; ++c) n += w[c];
    return n;
  };
  const int a = sum(present);
  int n = sum(need);
  if (n > a && 10 * u < need[lgName]) {
    need[lgName] = 10 * u;
    n = sum(need);
  }
  TPostGridWidths out;
  out.col[lgPos] = need[lgPos] + 6;
  out.col[lgName] = need[lgName];
  std::vector<int> spread = {lgDead, lgOffset};
  if (deadLive) spread.insert(spread.begin() + 1, lgLive);
  for (int c : spread) {
    if (n < a)
      out.col[c] = need[c] + (a - n - 8) / 3;
    else
      out.col[c] = n > 0 ? static_cast<int>(std::lround(static_cast<double>(need[c]) * a / n)) : need[c];
  }
  return out;
}

std::string PostSizeProblem(const std::string& text, const std::string& what) {
  const std::string t = TrimChar(' ', text);
  if (t.empty()) return "Enter the " + what + " of the post in mm";
  const TTypedValue v = ReadTypedValue(t, Named(ItemTypedField(kPostItem, "tb"), "The " + what));
  if (!v.Ok()) return v.refusal;
  if (!(v.value > 0)) return "The " + what + " " + t + " mm is not a valid size: it must be greater than 0";
  return {};
}
