/*
 * Each handler below looks up the beam afresh from the message's first parameter, an item number.
 * A message for an item that is not a beam gets a fallback reply instead of an action: 0, -1 or 1,
 * depending on the handler. Numbers travel packed into the reply with PackSingle and UnpackSingle.
 * Text travels through the main-text buffer. Notes and loads are handed out as the addresses of
 * the beam's own members. AddBeam puts analysed beams into ItemList so that these handlers, and
 * the brought-forward list, have items to find.
 */
#pragma once
// A main window for the beam edit dialog's tests: the project's item list with the
// item-data answers the dialog reads and writes a beam through, the "before" list of the
// brought-forward choice, and wmItemApplied recalculating the beam and the items that bring
// its reactions forward. Every message is recorded (FakeMainWindow).
#include <memory>
#include <string>
#include <vector>

#include "beam/item/Beam.h"
#include "core/items/ItemList.h"
#include "core/model/DesignData.h"
#include "core/script/ScriptSeam.h"
#include "core/text/NumberFormat.h"
#include "fakes/FakeMainWindow.h"
#include "platform/channel/MessageParams.h"
#include "platform/channel/MainChannel.h"
#include "shell/ItemDataAnswers.h"

namespace beamedit {

// The item number is narrowed to int for the lookup, and the result is nullptr whenever the item
// found is not a TBeam, so every handler can test it before use.
inline TBeam* BeamOf(std::intptr_t itemNo) {
  return dynamic_cast<TBeam*>(ProjectItemWithId(static_cast<int>(itemNo)));
}

class BeamPageMainWindow : public FakeMainWindow {
 public:
  BeamPageMainWindow() {
    InstallItemDataAnswers(*this);
    // The span is returned packed as a single-precision value, and 0 when the item is not a beam.
    SetHandler(wmGetSpan, [](auto w, auto) -> std::intptr_t { return BeamOf(w) ? PackSingle(BeamOf(w)->Span()) : 0; });
    // Replies with the packed value it was given once the span is set, and -1 when the item is not
    // a beam.
    SetHandler(wmSetSpan, [](auto w, auto l) -> std::intptr_t {
      if (!BeamOf(w)) return -1;
      BeamOf(w)->SetSpan(UnpackSingle(l));
      return l;
    });
    // The flag becomes 1 or 0 in the reply, so a non-beam item reads the same as an unchecked
    // option.
    SetHandler(wmGetPrintBMSF, [](auto w, auto) -> std::intptr_t { return BeamOf(w) && BeamOf(w)->PrintBMSFDiagram; });
    SetHandler(wmGetPrintLoadDiag, [](auto w, auto) -> std::intptr_t { return BeamOf(w) && BeamOf(w)->PrintLoadDiagram; });
    SetHandler(wmGetAutoOW, [](auto w, auto) -> std::intptr_t { return BeamOf(w) && BeamOf(w)->AutoOW; });
    // Any nonzero parameter switches the option on; the reply is 0 whether or not a beam was
    // found.
    SetHandler(wmSetPrintBMSF, [](auto w, auto l) -> std::intptr_t {
      if (BeamOf(w)) BeamOf(w)->PrintBMSFDiagram = l != 0;
      return 0;
    });
    SetHandler(wmSetPrintLoadDiag, [](auto w, auto l) -> std::intptr_t {
      if (BeamOf(w)) BeamOf(w)->PrintLoadDiagram = l != 0;
      return 0;
    });
    SetHandler(wmSetAutoOW, [](auto w, auto l) -> std::intptr_t {
      if (BeamOf(w)) BeamOf(w)->AutoOW = l != 0;
      return 0;
    });
    SetHandler(wmAskBeamLocation, [](auto w, auto) -> std::intptr_t {
      if (!BeamOf(w)) return -1;
      PutMainText(BeamOf(w)->Location);
      return 0;
    });
    // The text is read before the beam check, so the read happens even when the reply is -1.
    SetHandler(wmTellBeamLocation, [](auto w, auto) -> std::intptr_t {
      std::string s;
      TakeMainText(s);
      if (!BeamOf(w)) return -1;
      BeamOf(w)->Location = s;
      return 0;
    });
    // The reply is the kind read back from the beam after SetWhat, not the value sent; it is 0
    // when the item is not a beam.
    SetHandler(wmSetItemKind, [](auto w, auto l) -> std::intptr_t {
      if (!BeamOf(w)) return 0;
      BeamOf(w)->SetWhat(static_cast<TItemTypes>(l));
      return BeamOf(w)->What();
    });
    // The reply is the address of the beam's Notes, so the caller works on the beam's own list; 0
    // when the item is not a beam.
    SetHandler(wmGetBeamNotes, [](auto w, auto) -> std::intptr_t {
      return BeamOf(w) ? reinterpret_cast<std::intptr_t>(&BeamOf(w)->Notes) : 0;
    });
    SetHandler(wmGetBeamLoads, [](auto w, auto) -> std::intptr_t {
      return BeamOf(w) ? reinterpret_cast<std::intptr_t>(&BeamOf(w)->Loads) : 0;
    });
    // A zero parameter carries no script seam and is ignored; otherwise the parameter is converted
    // to an IScriptSeam and handed to the beam.
    SetHandler(wmSetScripterVars, [](auto w, auto l) -> std::intptr_t {
      if (BeamOf(w) && l != 0) BeamOf(w)->SetScripterVars(txp::FromParam<IScriptSeam>(l));
      return 0;
    });
    // The beam is marked edited and its loads are recalculated before ItemList is told of the
    // change, so the items depending on it see the new results; the reply is 1 when the item is
    // not a beam.
    SetHandler(wmItemApplied, [](auto w, auto) -> std::intptr_t {
      TBeam* b = BeamOf(w);
      if (!b) return 1;
      b->SetEdited(true);
      b->LoadsChanged();
      ItemList->NoteLoadChange(static_cast<int>(w));
      return 0;
    });
    // The parameter must point to a TMsgStringList, which is emptied and then filled with the
    // project-manager line and id of each item listed ahead of item w, stopping at w. With items
    // 1, 2, 3 and w = 3, only items 1 and 2 are listed. If w is not in the list, every item is
    // listed.
    SetHandler(wmFillLoadItemsBefore, [](auto w, auto l) -> std::intptr_t {
      auto* lines = reinterpret_cast<txp::TMsgStringList*>(l);
      lines->clear();
      for (const auto& item : ItemList->Items()) {
        if (item->Id() == w) break;
        lines->push_back({item->PrjMgrLine(), item->Id()});
      }
      return 0;
    });
  }
};

// One load as the user types it: its type letter, its name, and the text of its magnitude, start
// position and end position.
struct TypedLoad {
  char type;
  std::string name, w1, x1, x2;
};

// A beam of the project (total loads) with item number id, analysed.
inline TBeam* AddBeam(int id, const std::string& location, float span, const std::vector<TypedLoad>& loads) {
  // The window number is 100 + 10 × id, so item 2 gets 120. Every load is entered with duration
  // 'T'. Load i fills slot i. RedoAll analyses the beam before it is handed to ItemList, which
  // owns it from then on; the returned pointer comes from Add.
  auto b = std::make_unique<TBeam>(LoadsOnly, id, 100 + 10 * id, woLoads);
  b->IsNew = false;
  b->Location = location;
  b->SetSpan(span);
  for (std::size_t i = 0; i < loads.size(); ++i) {
    BmDataRec d;
    d.TypChar = loads[i].type;
    d.DurChar = 'T';
    d.LdName = loads[i].name;
    d.Ld1XP = loads[i].w1;
    d.FromXP = loads[i].x1;
    d.ThruXP = loads[i].x2;
    b->GetLoad(static_cast<int>(i))->SetData(d);
  }
  b->RedoAll();
  return static_cast<TBeam*>(ItemList->Add(std::move(b)));
}

}  // namespace beamedit
