#include "beam/BeamLoadPage.h"

#include "beam/Load.h"
#include "beam/LoadTable.h"
#include "core/model/BaseItem.h"
#include "core/text/FieldRead.h"
#include "core/text/TextHelpers.h"
#include "platform/channel/MainChannel.h"

namespace {

using TLoadList = std::vector<TLoad*>;
using TNotes = std::vector<std::string>;

TLoadList* LoadListOf(int itemNo) { return reinterpret_cast<TLoadList*>(SendToMain(wmGetBeamLoads, itemNo)); }
TNotes* NotesOf(int itemNo) { return reinterpret_cast<TNotes*>(SendToMain(wmGetBeamNotes, itemNo)); }

}  // namespace

// The span page refuses a span that is no number before it is applied: a text that is none
// here is 0, never its leading number.
float SpanOfText(const std::string& text) {
  double span = 0;
  ReadTypedNumber(text, span);
  return SingleOf(span);
}

bool ReadLoadPage(int itemNo, TLoadPageData& d) {
  d.Span = FloatToStr3Dec(UnpackSingle(SendToMain(wmGetSpan, itemNo)));
  d.PrintBMSF = SendToMain(wmGetPrintBMSF, itemNo) != 0;
  d.PrintLoadDiag = SendToMain(wmGetPrintLoadDiag, itemNo) != 0;
  d.AutoOW = SendToMain(wmGetAutoOW, itemNo) != 0;
  // The kind as the user set it. wmGetItemKind answers 0 for a beam that is not analysed
  // (nothing may be brought forward from it), which would untick its design here.
  const auto* item = reinterpret_cast<const TBaseItem*>(SendToMain(wmGetItem, itemNo));
  const int kind = item != nullptr ? static_cast<int>(item->What()) : static_cast<int>(SendToMain(wmGetItemKind, itemNo));
  d.Steel = KindHasSteel(kind);
  d.Timber = KindHasTimber(kind);
  std::string location;
  if (SendMainQuery(wmAskBeamLocation, itemNo, location) == 0) d.Location = location;
  const TNotes* notes = NotesOf(itemNo);
  d.Notes = notes ? *notes : TNotes{};
  TLoadList* loads = LoadListOf(itemNo);
  if (loads == nullptr) return false;
  d.Loads.clear();
  d.Loads.reserve(loads->size());
  for (TLoad* l : *loads) d.Loads.push_back(l->DataRec());
  return true;
}

bool WriteLoadPage(int itemNo, const TLoadPageData& d) {
  const float span = SpanOfText(d.Span);
  SendToMain(wmSetSpan, itemNo, PackSingle(span));
  SendMainText(wmTellBeamLocation, itemNo, d.Location);
  SendToMain(wmSetItemKind, itemNo, BeamKindOf(d.Steel, d.Timber));
  SendToMain(wmSetPrintLoadDiag, itemNo, d.PrintLoadDiag ? 1 : 0);
  SendToMain(wmSetPrintBMSF, itemNo, d.PrintBMSF ? 1 : 0);
  SendToMain(wmSetAutoOW, itemNo, d.AutoOW ? 1 : 0);
  if (TNotes* notes = NotesOf(itemNo)) *notes = d.Notes;
  TLoadList* loads = LoadListOf(itemNo);
  if (loads == nullptr) return false;
  // The new loads are made in full before the old ones go, so that a failure part way
  // leaves the beam with the loads it had.
  std::vector<TLoad*> fresh;
  fresh.reserve(d.Loads.size());
  try {
    for (const BmDataRec& r : d.Loads) {
      auto* l = new TLoad(nullptr, span);
      fresh.push_back(l);
      l->SetOwnerId(itemNo);
      l->SetData(r);
    }
  } catch (...) {
    for (TLoad* l : fresh) delete l;
    throw;
  }
  for (TLoad* l : *loads) delete l;
  loads->swap(fresh);
  // Every load now holds what the page gave: none stays refused as read.
  if (auto* item = reinterpret_cast<TBaseItem*>(SendToMain(wmGetItem, itemNo))) item->RefusedFields.AcceptStarting("ld");
  PostToMain(wmPrjMgrUpdate);
  return true;
}
