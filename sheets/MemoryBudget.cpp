/*
 * Keeps one static list of holdings and a byte budget; a request is checked against the sum the
 * holdings report, and only on failure are all asked to let go of unused memory.
 */
#include "sheets/MemoryBudget.h"

#include <utility>
#include <vector>

namespace {

struct TBudget {
  std::vector<TMemoryHolding> holdings;
  std::int64_t budget = kPageMemoryBudgetBytes;
};

TBudget& Budget() {
  static TBudget budget;
  return budget;
}

}  // namespace

void AddMemoryHolding(TMemoryHolding holding) { Budget().holdings.push_back(std::move(holding)); }

std::int64_t PageMemoryHeld() {
  std::int64_t total = 0;
  // A holding without a held function counts as zero bytes.
  for (const TMemoryHolding& h : Budget().holdings)
    if (h.held) total += h.held();
  return total;
}

std::int64_t PageMemoryBudget() { return Budget().budget; }
void SetPageMemoryBudget(std::int64_t bytes) { Budget().budget = bytes; }

bool PageMemoryRoomFor(std::int64_t need) {
  if (PageMemoryHeld() + need <= Budget().budget) return true;
  for (const TMemoryHolding& h : Budget().holdings)
    if (h.letGoUnused) h.letGoUnused();
  return PageMemoryHeld() + need <= Budget().budget;
}

// Whole megabytes, rounded down: 75,000,000 bytes gives "71 MB".
std::string MegaBytesText(std::int64_t bytes) { return std::to_string(bytes >> 20) + " MB"; }
