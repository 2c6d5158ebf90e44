#include "steel/BeamSectionHolder.h"

#include "core/UserMessages.h"
#include "core/items/ItemList.h"
#include "core/items/PutBackOnCancel.h"
#include "core/model/AbstractBeam.h"
#include "core/model/AbstractStlBeam.h"
#include "core/model/DesignData.h"
#include "steel/StlSection.h"

TBaseBeam* TBeamSectionHolder::Beam() const {
  auto* beam = dynamic_cast<TBaseBeam*>(fItem.Get());
  if (beam == nullptr || (beam->What() != StlBeam && beam->What() != ABeam)) return nullptr;
  return beam;
}

TStlSection* TBeamSectionHolder::CurrentSection() {
  TBaseBeam* beam = Beam();
  TAbstractStlBeam* stl = beam != nullptr ? beam->Stl() : nullptr;
  return stl != nullptr ? stl->ThisStl : nullptr;
}

bool TBeamSectionHolder::TakeSection(TStlSection* Section, int Extra) {
  TBaseBeam* beam = Beam();
  TAbstractStlBeam* stl = beam != nullptr ? beam->Stl() : nullptr;
  if (stl == nullptr || Section == nullptr) return false;
  const int id = beam->Id();
  // A Cancel while the beam or its users are worked out puts them back; the chooser then
  // holds the beam put back.
  if (!RunPuttingBackOnCancel(id, "Check", [&] {
        stl->Data->Multi = Extra < 0 ? 0 : (Extra > 2 ? 2 : Extra);
        if (Section->IsASB() && stl->Data->Grade == S275) {
          WarningBox("Steel grade changed",
                     "The steel grade has been changed to S355 (ASB sections are not made in S275 steel)");
          stl->Data->Grade = S355;
        }
        stl->ThisStl = Section;
        stl->Data->SSort = soCheck;
        stl->SetEdited(true);
        // The beam is worked out afresh (its own weight follows the new section) and its
        // steel sheet comes to the front with the check of the section.
        beam->SetEdited(true);
        beam->StlDisp(doDefault);
        if (ItemList != nullptr) ItemList->NoteLoadChange(id);
      })) {
    fItem = THeldItem(id);
    return false;
  }
  return true;
}
