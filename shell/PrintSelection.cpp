/*
 * Reads a print choice from the item list, edits it in place and writes it back. Reading records
 * each item's offered bits from ValidPrtOps, its defaults from a brief ResetPrtOps run, and its
 * current PrtPrjOps as both Original and Chosen. Edits touch only offered bits. Applying sends
 * only changed items, found again by address.
 */
#include "shell/PrintSelection.h"

#include "core/items/ItemList.h"
#include "core/model/BaseItem.h"
#include "core/model/DesignData.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"

namespace {

// The bits 2^0 .. 2^9 the print-project list and the printing go through.
constexpr int kPrintBits = 10;

// Only the ten low bits count: for ops 517 (bits 0, 2 and 9) it returns 3.
int CountBits(int ops) {
  int n = 0;
  for (int k = 0; k < kPrintBits; ++k)
    if ((ops & (1 << k)) != 0) ++n;
  return n;
}

// The options that ResetPrtOps marks, with PrtPrjOps put back afterwards.
int DefaultsOf(TBaseItem& item) {
  // ResetPrtOps overwrites PrtPrjOps, so the value is saved here and restored, leaving the item as
  // it was.
  const int kept = item.PrtPrjOps;
  item.ResetPrtOps();
  const int defaults = item.PrtPrjOps;
  item.PrtPrjOps = kept;
  return defaults;
}

// The item's current number, or 0 when it is no longer in the project.
int CurrentId(const TBaseItem* item) {
  // The item is matched by address against each list entry, so an item removed since reading gives
  // 0 rather than a wrong number.
  if (ItemList == nullptr || item == nullptr) return 0;
  for (const auto& it : ItemList->Items())
    if (it.get() == item) return item->Id();
  return 0;
}

}  // namespace

void TPrintItemChoice::Set(int bit, bool on) {
  // For example, with Offered 6, Set(1, true) leaves Chosen unchanged.
  if ((Offered & bit) == 0) return;
  Chosen = on ? (Chosen | bit) : (Chosen & ~bit);
}

void TPrintSelection::TickAll() {
  for (TPrintItemChoice& item : Items) item.Chosen |= item.Offered;
  Summary = true;
}

void TPrintSelection::ClearAll() {
  for (TPrintItemChoice& item : Items) item.Chosen &= ~item.Offered;
  Summary = false;
}

void TPrintSelection::ResetToDefaults() {
  // Bits outside Offered keep their value: Chosen 19, Offered 3, Defaults 1 gives 16 | 1 = 17.
  for (TPrintItemChoice& item : Items) item.Chosen = (item.Chosen & ~item.Offered) | (item.Defaults & item.Offered);
}

bool TPrintSelection::Changed() const {
  if (Summary != OriginalSummary) return true;
  for (const TPrintItemChoice& item : Items)
    if (item.Changed()) return true;
  return false;
}

int TPrintSelection::SheetCount() const {
  int n = Summary ? 1 : 0;
  // The list counts the sheets of items whose options are above 0 only.
  for (const TPrintItemChoice& item : Items)
    if (item.Chosen > 0) n += CountBits(item.Chosen);
  return n;
}

TPrintSelection ReadPrintSelection(const TItemList& list, bool summary) {
  TPrintSelection choice;
  choice.OriginalSummary = choice.Summary = summary;
  for (const auto& ptr : list.Items()) {
    TBaseItem& item = *ptr;
    TPrintItemChoice c;
    c.Item = &item;
    c.Line = BareMgrLine(item.PrjMgrLine());
    const int valid = item.ValidPrtOps();
    for (int k = 0; k < kPrintBits; ++k) {
      const int bit = 1 << k;
      if ((valid & bit) == 0) continue;
      c.Options.push_back({bit, item.PrintDesc(bit)});
      c.Offered |= bit;
    }
    c.Defaults = DefaultsOf(item);
    c.Original = c.Chosen = item.PrtPrjOps;
    choice.Items.push_back(std::move(c));
  }
  return choice;
}

int ApplyPrintSelection(const TPrintSelection& choice) {
  int written = 0;
  for (const TPrintItemChoice& item : choice.Items) {
    if (!item.Changed()) continue;
    const int id = CurrentId(item.Item);
    if (id == 0) continue;
    // An item counts as written only when the handler answers with the options that were sent.
    if (SendToMain(wmSetPrintOptions, id, item.Chosen) == item.Chosen) ++written;
  }
  // The project is touched only when the choice changed and differs from what ProjectInfo already
  // holds.
  if (choice.Summary != choice.OriginalSummary && choice.Summary != ProjectInfo.PrtPrjIncSummary) {
    ProjectInfo.PrtPrjIncSummary = choice.Summary;
    SendToMain(wmProjectChanged);
  }
  // The list is refreshed even when nothing was written.
  if (ItemList != nullptr) ItemList->RefreshPrtPrjList();
  return written;
}
