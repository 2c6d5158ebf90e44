/*
 * Keeps one process-wide count, in a function-local static, of what reading lines makes; each flag
 * stays set once its limit is passed until ResetReadingBudget clears it. ReadingBudgetSpent
 * reports either flag.
 */
#include "core/queue/ReadingBudget.h"

#include "core/queue/ProjectReading.h"
#include "core/text/TextHelpers.h"

namespace {

struct TReadingCount {
  int loads = 0;
  bool itemsPassed = false;
  bool loadsPassed = false;
};

TReadingCount& Count() {
  static TReadingCount count;
  return count;
}

// In the desktop's form: "10,000" reads as ten where the comma is the decimal separator.
std::string WithThousands(int n) { return FloatToStrDec(0, true, n); }

}  // namespace

void ResetReadingBudget() { Count() = {}; }

bool ChargeReadItem(int itemsHeld) {
  // itemsHeld excludes the item about to be made: 9999 held passes and makes the 10000th, while
  // 10000 held refuses it.
  if (itemsHeld < kMaxReadItems) return true;
  Count().itemsPassed = true;
  return false;
}

void ChargeItemsAhead(long long itemLines) {
  if (itemLines > kMaxReadItems) Count().itemsPassed = true;
}

void ChargeReadLoad() {
  if (!LinesBeingRead()) return;
  // The 100001st load sets the flag; counting goes on past it.
  if (++Count().loads > kMaxReadLoads) Count().loadsPassed = true;
}

bool ReadingBudgetSpent() { return Count().itemsPassed || Count().loadsPassed; }

std::string ReadingBudgetMessage(const std::string& what) {
  // When both flags are set, the item limit is the one named.
  const std::string limit = Count().itemsPassed
                                ? "more than " + WithThousands(kMaxReadItems) + " items, the most a project may hold"
                                : "more than " + WithThousands(kMaxReadLoads) +
                                      " loads, the most the items of one reading may make (a load line makes every "
                                      "load up to its number)";
  return what + " asks for " + limit + ". Each takes memory however little the file holds for it";
}
