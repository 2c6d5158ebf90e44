#include "shell/ItemDataAnswers.h"

#include <algorithm>

#include "core/items/ItemList.h"
#include "core/items/KeptItem.h"
#include "core/model/AbstractBeam.h"
#include "core/model/BaseCalcItem.h"
#include "core/model/DesignData.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "shell/DesignDataHooks.h"
#include "shell/ProjectOptions.h"

namespace {
TBaseItem* ItemNumbered(std::intptr_t itemNo) {
  if (itemNo <= 0 || itemNo > 0x7FFFFFFF) return nullptr;
  return ProjectItemWithId(static_cast<int>(itemNo));
}

bool IsBeam(TItemTypes kind) { return kind >= LoadsOnly && kind <= ABeam; }
// Items whose reactions later items bring forward: the beams and the timber posts.
bool HasReaction(TItemTypes kind) { return IsBeam(kind) || kind == TPost; }
}  // namespace

std::intptr_t ItemKindAnswer(std::intptr_t itemNo) {
  TBaseItem* item = ItemNumbered(itemNo);
  // An item kept as read has no results: a load brought forward from it must be refused as
  // a reference to no item, never taken as a reaction of 0.
  if (item == nullptr || dynamic_cast<TKeptItem*>(item) != nullptr) return 0;
  // So has a beam that is not analysed (its span or a load is no real geometry).
  if (auto* beam = dynamic_cast<TAbstractBeam*>(item)) {
    beam->Span();  // analyses an edited beam first
    if (!beam->GeometryFault().empty()) return 0;
  }
  return static_cast<std::intptr_t>(item->What());
}

std::intptr_t ReactionRequest(int supportNo, bool dead, bool live, bool factored) {
  return static_cast<std::intptr_t>((supportNo & 0xFF) | (dead ? 1 << 8 : 0) | (live ? 1 << 16 : 0) |
                                    (factored ? 1 << 24 : 0));
}

std::intptr_t ReactionAnswer(std::intptr_t itemNo, std::intptr_t request) {
  TBaseItem* item = ItemNumbered(itemNo);
  // A column answers its total dead and live loads; support and factoring do not apply.
  if (item != nullptr && item->What() == Stanch && DesignDataHooks().ItemTotal) {
    const bool dead = ((request >> 8) & 0xFF) != 0;
    const bool live = ((request >> 16) & 0xFF) != 0;
    return PackSingle((dead ? DesignDataHooks().ItemTotal(*item, true) : 0.0f) +
                      (live ? DesignDataHooks().ItemTotal(*item, false) : 0.0f));
  }
  if (item == nullptr || !HasReaction(item->What())) return PackSingle(0.0f);
  auto* beam = dynamic_cast<TBaseCalcItem*>(item);
  if (beam == nullptr) return PackSingle(0.0f);
  const int reactNo = static_cast<int>(request & 0xFF);
  const bool dead = ((request >> 8) & 0xFF) != 0;
  const bool live = ((request >> 16) & 0xFF) != 0;
  const TFactored factored = ((request >> 24) & 0xFF) != 0 ? eqFactored : eqNoFactor;
  TWhichLoads set;
  if (dead) set.Include(duDead);
  if (live) set.Include(duLive);
  if (dead && live) set.Include(duNA);
  return PackSingle(beam->MaxReact(reactNo, set, factored));
}

TLiveShares LiveSharesAnswer(int itemNo, int reactNo) {
  TBaseItem* item = ItemNumbered(itemNo);
  if (item == nullptr || dynamic_cast<TKeptItem*>(item) != nullptr) return {};
  auto* calc = dynamic_cast<TBaseCalcItem*>(item);
  if (calc == nullptr || !(HasReaction(item->What()) || item->What() == Stanch)) return {};
  return calc->LiveReactionShares(reactNo);
}

void InstallItemDataAnswers(txp::MessageDispatcher& main) {
  SetLiveSharesSource(LiveSharesAnswer);
  main.SetHandler(wmGetItemKind, [](txp::TMsgParam w, txp::TMsgParam) { return ItemKindAnswer(w); });
  main.SetHandler(wmGetReaction, [](txp::TMsgParam w, txp::TMsgParam l) { return ReactionAnswer(w, l); });
  main.SetHandler(wmIsDeadLive, [](txp::TMsgParam, txp::TMsgParam) -> txp::TMsgResult {
    return ProjectInfo.LoadEntry == leDeadLive ? 1 : 0;
  });
  main.SetHandler(wmGetAdvanceOption, [](txp::TMsgParam, txp::TMsgParam) -> txp::TMsgResult {
    return ProjectOptions().Advance;
  });
  main.SetHandler(wmSetAdvanceOption, [](txp::TMsgParam w, txp::TMsgParam) -> txp::TMsgResult {
    ProjectOptions().Advance = w < 0 ? 0 : (w > 2 ? 2 : static_cast<int>(w));
    return 0;
  });
}
