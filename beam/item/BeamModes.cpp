// TBeam: the load-entry mode (dead + live or totals) and the change of kind.
#include <cctype>

#include "beam/bearings/Bearings.h"
#include "beam/item/Beam.h"
#include "core/model/AbstractStlBeam.h"
#include "core/model/RectSection.h"
#include "platform/channel/MainChannel.h"

namespace {

bool StartsWithHash(const std::string& s) { return !s.empty() && s[0] == '#'; }
bool EndsWithDigit(const std::string& s) { return !s.empty() && std::isdigit(static_cast<unsigned char>(s.back())); }
std::string CutLast(const std::string& s) { return s.empty() ? s : s.substr(0, s.size() - 1); }

// Whether load a (at i) and its successor b are the dead and live halves of one brought-
// forward reaction at one position: "#nRkD" followed by "#nRkL" of the same load type and
// position. Only such a pair is joined into one total; anything else would add up loads
// that were never one load, or drop one of them.
bool IsDeadLivePair(const BmDataRec& a, const BmDataRec& b) {
  if (!StartsWithHash(a.Ld1XP) || !StartsWithHash(b.Ld1XP)) return false;
  if (a.Ld1XP.back() != 'D' || b.Ld1XP.back() != 'L') return false;
  if (CutLast(a.Ld1XP) != CutLast(b.Ld1XP)) return false;
  return a.TypChar == b.TypChar && a.FromXP == b.FromXP && a.ThruXP == b.ThruXP && a.Ld2XP == b.Ld2XP;
}

}  // namespace

void TBeam::SetDeadLive(bool dl) {
  TBeamAnalysis::SetDeadLive(dl);
  if (dl) {
    for (std::size_t k = Loads.size(); k-- > 0;) {
      TLoad* ld = Loads[k];
      ld->SetDurChar('L');
      const std::string w1 = ld->Typed().Ld1XP;
      if (StartsWithHash(w1) && EndsWithDigit(w1)) {
        auto* dead = new TLoad(ld, fSpan);
        dead->SetSpan(fSpan);
        dead->SetLd1XP(w1 + "D");
        dead->SetDurChar('D');
        dead->SetOwnerId(Id());
        Loads.insert(Loads.begin() + static_cast<std::ptrdiff_t>(k), dead);
        ld->SetLd1XP(w1 + "L");
      }
    }
  } else {
    for (std::size_t k = Loads.size(); k-- > 0;) {
      TLoad* ld = Loads[k];
      if (k + 1 < Loads.size() && IsDeadLivePair(ld->Typed(), Loads[k + 1]->Typed())) {
        delete Loads[k + 1];
        Loads.erase(Loads.begin() + static_cast<std::ptrdiff_t>(k + 1));
        ld->SetLd1XP(CutLast(ld->Typed().Ld1XP));
      }
      ld->SetDurChar('T');
    }
  }
  SetEdited(true);
  // The bearings' additional loads follow by the same rule as columns and posts.
  if (fStl && fStl->Bearings) fStl->Bearings->SetDeadLive(dl, Id());
  if (fTim && fTim->Bearings) fTim->Bearings->SetDeadLive(dl, Id());
  if (fStl) {
    fStl->SetDeadLive(dl);
    fStl->SetEdited(true);
  }
  if (fTim) fTim->SetEdited(true);
}

void TBeam::TakeLoadEntryAsRead(bool dl) {
  if (dl == DeadLive()) return;
  // Worked out again once the file is read, under the loads of the mode taken: what was
  // worked out under the other mode is neither shown nor saved.
  fReadSinceRecalc = true;
  TBeamAnalysis::SetDeadLive(dl);
  for (TLoad* ld : Loads) {
    if (!ld->HasReadData) continue;
    BmDataRec d = ld->ReadData;
    if (!dl) d.DurChar = 'T';
    ld->SetData(d);
  }
  SetEdited(true);
  if (fStl) {
    fStl->SetDeadLive(dl);
    fStl->SetEdited(true);
  }
  if (fTim) fTim->SetEdited(true);
}

void TBeam::SetWhat(TItemTypes Wh) {
  if (Wh == What()) return;
  TBeamAnalysis::SetWhat(Wh);
  SendToMain(wmProjectChanged);
  // The steel design appears on first use.
  if ((Wh == StlBeam || Wh == ABeam) && !fStl) {
    if (TAbstractStlBeam* stl = Stl()) {
      if (ConcenLoad)
        stl->SetTable4();
      else
        stl->SetTable3();
      stl->SetWinRect(WinRect());
      CloseTag(WinNo);
      stl->AutoSelect();
      stl->Disp(false);
    }
  }
  // The timber design likewise.
  if ((Wh == TimBeam || Wh == ABeam) && !fTim) {
    if (TBaseTimBeam* tim = Tim()) {
      tim->SetWinRect(WinRect());
      CloseTag(WinNo);
      tim->Disp(false);
    }
  }
  // Which sheets Print Project takes for the new mode.
  PrtPrjOps = 2;
  if (Wh == LoadsOnly) Disp(false);
  if (Wh == StlBeam || Wh == TimBeam || Wh == ABeam) PrtPrjOps = BeamDefPrint(Wh);
  // The loads sheet takes the place of a steel sheet no longer wanted.
  if (Wh != StlBeam && Wh != ABeam) {
    if (WindowOpen(WinNo + 1)) {
      Disp(true);
      PostCloseTag(WinNo + 1);
    } else {
      Disp(false);
    }
    PostCloseTag(WinNo + 2);
  }
  // And of a timber sheet.
  if (Wh != TimBeam && Wh != ABeam) {
    if (WindowOpen(WinNo + 3)) {
      Disp(true);
      PostCloseTag(WinNo + 3);
    } else {
      Disp(false);
    }
    Disp(false);
    PostCloseTag(WinNo + 4);
  }
  // The project has changed.
  PostToMain(wmProjectChanged);
  Disp(false);
}
