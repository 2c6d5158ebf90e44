/*
 * Resolves the live pieces of brought-forward loads through one source set at run time, and
 * merges, tests and names those pieces. SetLiveSharesSource replaces the single source that
 * BroughtForwardLiveShares asks, so no pieces are found until one is installed.
 */
#include "core/model/LiveShares.h"

#include <utility>

#include "core/model/DesignData.h"
#include "core/model/Enums.h"
#include "core/model/LinkedReaction.h"

namespace {
TLiveSharesSource& Source() {
  static TLiveSharesSource source;
  return source;
}
}  // namespace

// Pieces are matched by item and piece number, so adding the same piece twice sums its value and
// the list holds each piece once.
void AddLiveShare(TLiveShares& shares, const TLiveShare& share) {
  for (TLiveShare& s : shares)
    if (s.item == share.item && s.piece == share.piece) {
      s.value += share.value;
      return;
    }
  shares.push_back(share);
}

void SetLiveSharesSource(TLiveSharesSource source) { Source() = std::move(source); }

TLiveShares BroughtForwardLiveShares(const std::string& xp) {
  if (ProjectInfo.LoadEntry != leDeadLive || !Source()) return {};
  const TReferenceRead ref = ReadReference(xp, true);
  if (ref.item <= 0 || ref.part != 'L') return {};
  return Source()(ref.item, ref.reaction);
}

TLiveShares PiecesOrOwn(const TLiveShares& brought, double live, int item, int piece) {
  if (!brought.empty()) return brought;
  if (live == 0) return {};
  return {TLiveShare{item, piece, live}};
}

bool MayActUpward(double live, const TLiveShares& brought) {
  if (live < 0) return true;
  for (const TLiveShare& s : brought)
    if (s.value < 0) return true;
  return false;
}

std::string UpwardLoadName(int id, int n, const std::string& name) {
  return "item " + std::to_string(id) + " load " + std::to_string(n) + (name.empty() ? "" : " \"" + name + "\"");
}
