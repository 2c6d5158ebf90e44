// TBeam: its steel and timber design objects and the recalculation after a change of loads.
#include <exception>
#include <string>

#include "beam/item/BeamDesignObjects.h"
#include "beam/item/Beam.h"
#include "core/model/AbstractStlBeam.h"
#include "core/model/RectSection.h"
#include "core/items/Recalculation.h"
#include "platform/channel/MainChannel.h"

TAbstractStlBeam* TBeam::Stl() {
  if (!fStl && StlBeamMaker()) {
    fStl = StlBeamMaker()(*this, Id(), WinNo + 1);
    if (fStl) fStl->Loads = this;
  }
  return fStl.get();
}

TBaseTimBeam* TBeam::Tim() {
  if (!fTim && (What() == TimBeam || What() == ABeam) && TimBeamMaker()) {
    fTim = TimBeamMaker()(*this, Id(), WinNo + 3);
    if (fTim) fTim->Loads = this;
  }
  return fTim.get();
}

void TBeam::CalculationFailed(const std::string& what) {
  TBeamAnalysis::CalculationFailed(what);
  if (fStl) fStl->CalculationFailed(what);
  if (fTim) fTim->CalculationFailed(what);
}

std::string TBeam::StlFailMessage() { return fStl ? fStl->FailMsg() : std::string(); }

void TBeam::LoadsChanged() {
  const bool outer = !fInLoadsChanged;
  fInLoadsChanged = true;
  struct Reset {
    bool& flag;
    bool outer;
    ~Reset() {
      if (outer) flag = false;
    }
  } reset{fInLoadsChanged, outer};

  // The weight of the member designed is a load on it: when it raises the own-weight load,
  // the beam is worked out again under the raised load, so that the sheet shows the design
  // the saved project gives when it is read again. The load only rises, a twentieth of a
  // kN/m at a time, to the member's weight: a few passes settle it.
  // An error of the analysis is the beam's failure (and so its designs'); an error of one
  // design is that design's. Either way the beam's data changed: the project is marked
  // changed and the beam shown again.
  ClearFailModes();
  WorkOut(*this, [this] {
    for (int pass = 0; pass < 10; ++pass) {
      RedoAll();
      if (What() == StlBeam || What() == ABeam) {
        if (TAbstractStlBeam* stl = Stl()) {
          if (ConcenLoad)
            stl->SetTable4();
          else
            stl->SetTable3();
          WorkOut(*stl, [stl] { stl->AutoSelect(); });
        }
      }
      if (What() == TimBeam || What() == ABeam)
        if (TBaseTimBeam* tim = Tim()) WorkOut(*tim, [tim] { tim->AutoSelect(); });
      if (!OwnWeightRaisedByDesign()) break;
    }
  });
  SendToMain(wmProjectChanged);
  Refresh();
  PostToMain(wmPrjMgrUpdate);
}

namespace {
bool SteelKind(TItemTypes k) { return k == StlBeam || k == ABeam; }
bool TimberKind(TItemTypes k) { return k == TimBeam || k == ABeam; }
}  // namespace

bool TBeam::OwnWeightRaisedByDesign() {
  if (!AutoOW) return false;
  if (TAbstractStlBeam* stl = SteelKind(What()) ? fStl.get() : nullptr)
    UpdateOwnWeight(static_cast<float>(stl->OWkgm() * 9.81 / 1000));
  if (TBaseTimBeam* tim = TimberKind(What()) ? fTim.get() : nullptr)
    UpdateOwnWeight(static_cast<float>(tim->OWkgm() * 9.81 / 1000));
  return Edited();
}

void TBeam::StlCheck() {
  if (!SteelKind(What())) return;
  TAbstractStlBeam* stl = Stl();
  if (stl == nullptr) return;
  stl->Check();
  if (AutoOW) UpdateOwnWeight(static_cast<float>(stl->OWkgm() * 9.81 / 1000));
  stl->Disp(true);
  SendToMain(wmProjectChanged);
}

void TBeam::StlDesign() {
  if (!SteelKind(What())) return;
  TAbstractStlBeam* stl = Stl();
  if (stl == nullptr) return;
  stl->AutoSelect();
  if (AutoOW) UpdateOwnWeight(static_cast<float>(stl->OWkgm() * 9.81 / 1000));
  stl->Disp(false);
  SendToMain(wmProjectChanged);
}

void TBeam::StlDisp(TDispOps TDO) {
  if (Edited()) {
    LoadsChanged();
    if (fStl) fStl->SetEdited(true);
  }
  TAbstractStlBeam* stl = fStl.get();
  if (stl == nullptr) return;
  switch (TDO) {
    case doSummary: stl->Data->ShowDetails = false; break;
    case doDetails: stl->Data->ShowDetails = true; break;
    case doOpp: stl->Data->ShowDetails = !stl->Data->ShowDetails; break;
    case doDefault: break;
  }
  stl->Disp(true);
}

void TBeam::TimDisp(TDispOps TDO) {
  if (Edited()) {
    LoadsChanged();
    if (fTim) fTim->SetEdited(true);
  }
  TBaseTimBeam* tim = fTim.get();
  if (tim == nullptr) return;
  if (TDO == doSummary || TDO == doDetails) tim->Data->ShowDetails = TDO != doSummary;
  tim->Disp(true);
}

void TBeam::TimDesign() {
  if (!TimberKind(What())) return;
  if (TBaseTimBeam* tim = Tim()) tim->Edit();
}
