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
  const int item = ReferencedItemNo(xp);
  const std::size_t r = xp.find('R');
  if (item <= 0 || r == std::string::npos || r + 2 >= xp.size() || xp[r + 2] != 'L') return {};
  const char reactCh = xp[r + 1];
  if (reactCh != '1' && reactCh != '2') return {};
  return Source()(item, reactCh - '0');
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
