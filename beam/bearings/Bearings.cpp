// TBearings: creation, the additional loads and the brought-forward references.
#include "beam/bearings/Bearings.h"

#include <algorithm>
#include <limits>

#include "core/UserMessages.h"
#include "core/expr/Evaluate.h"
#include "core/expr/TypedValue.h"
#include "core/model/BaseCalcItem.h"
#include "core/model/LinkedReaction.h"
#include "core/model/LoadFold.h"
#include "core/text/TextHelpers.h"

std::string BearingKindName(TBearingKind Kind) {
  switch (Kind) {
    case brUser: return "User-defined";
    case brPadstone: return "Padstone";
    case brPlate: return "Bearing plate";
    default: return "None";
  }
}

TBearingInputs BearingInputsFromBeam(TBaseCalcItem& Beam, bool DeadLive) {
  TBearingInputs in;
  in.DeadLive = DeadLive;
  TWhichLoads dead, live, all;
  dead.Include(duDead);
  live.Include(duLive);
  all.Include(duDead).Include(duLive).Include(duNA);
  for (int i = 0; i < 2; ++i) {
    if (DeadLive) {
      in.Dead[i] = Beam.MaxReact(i + 1, dead, eqNoFactor);
      in.Live[i] = Beam.MaxReact(i + 1, live, eqNoFactor);
      in.LivePieces[i] = Beam.LiveReactionShares(i + 1);
    } else {
      in.Total[i] = Beam.MaxReact(i + 1, all, eqNoFactor);
    }
    in.Least[i] = Beam.MinReact(i + 1, all, eqNoFactor);
  }
  return in;
}

void CheckBearingBFReference(std::string& Ref, int OwnerId) {
  const int r = CharPos('R', Ref);
  auto mark = [&Ref] { Ref = Utf8Left("?" + Ref, 7); };
  if (r == 0 || r < 3 || r > 5) {
    mark();
    return;
  }
  const int item = StrToIntOrZero(DeleteChar(' ', Ref.substr(1, static_cast<std::size_t>(r) - 2)));
  if (item < 1 || !ReferenceOrderFault(Ref, OwnerId).empty()) {
    WarningDlg("Invalid load expression " + Ref);
    mark();
  }
}

TBearings::TBearings(TBeamType BT) : IsStlBeam(BT == btSteel), IsTimBeam(BT == btTimber) {}

void TBearings::PadsAndPlatesToUser() {
  for (TBearingKind& k : BTyp)
    if (k == brPadstone || k == brPlate) k = brUser;
}

void TBearings::AppendLinesTo(TLines& Disp, TLines& Print) const {
  if (!AnyBearing()) return;
  Disp.insert(Disp.end(), DispLines.begin(), DispLines.end());
  Print.insert(Print.end(), PrintLines.begin(), PrintLines.end());
}

float TBearings::EvaluateAddLoad(std::string& xp, const char* part, int i, std::string& refusal) const {
  // A reference refused before keeps its text and counts nothing; it is no expression to
  // correct (the correction would ask again for any reference typed into it).
  if (xp.size() > 1 && xp[0] == '?' && xp[1] == '#') {
    WarningBox("B/F load error", "Item " + std::to_string(Id) + " invalid load expression", xp);
    return 0.0f;
  }
  if (FirstChar(xp) == '#') {
    CheckBearingBFReference(xp, Id);
    if (FirstChar(xp) == '#') {
      std::string copy = xp;
      const float v = LinkedReaction(copy);
      if (FirstChar(copy) == '?') {
        xp = copy;
        WarningBox("B/F load error", "Item " + std::to_string(Id) + " invalid load expression", xp);
      }
      return v;
    }
  }
  // A value nobody typed is never counted: "0.02W" or "2x" is refused with a word, not read
  // as 0.02 or 0.
  const std::string kind = *part ? std::string(part) + " load" : std::string("load");
  const TTypedValue v = ReadTypedValue(xp, "The additional " + kind + " at R" + std::to_string(i + 1));
  if (!v.Ok()) {
    if (refusal.empty()) refusal = v.refusal;
    return 0.0f;
  }
  return SingleOf(v.value);
}

void TBearings::FoldAddLoad(int i) {
  // In a project of total loads the live field holds the whole additional load: a dead part
  // is added into it by the one fold rule, never dropped. Where the rule keeps a part apart
  // (a reference beside a typed value), the dead field holds the first total (a reference
  // as its total reaction) and the live field the part kept apart: both are counted.
  const std::string& dead = AddLoadDeadXP[i];
  if (FirstChar(dead) != '#') {
    const TTypedValue v = ReadTypedValue(dead, "");
    if (FirstChar(dead) != '?' && v.Ok() && v.value == 0) {
      AddLoadDeadXP[i] = "0";
      return;
    }
  }
  TColDataRec r;
  r.DeadXP = dead;
  r.LiveXP = AddLoadLiveXP[i];
  // A text the shared rule refuses is kept apart as typed, never added in as 0.
  const std::vector<TColDataRec> totals = FoldIntoTotals(r, [](const std::string& xp) {
    const TTypedValue v = ReadTypedValue(xp, "");
    return v.Ok() ? v.value : std::numeric_limits<double>::quiet_NaN();
  });
  if (totals.size() == 2) {
    AddLoadDeadXP[i] = totals[0].DeadXP;
    AddLoadLiveXP[i] = totals[1].DeadXP;
    return;
  }
  AddLoadLiveXP[i] = totals.front().DeadXP;
  AddLoadDeadXP[i] = "0";
}

void TBearings::SetDeadLive(bool dl, int item) {
  for (int i = 0; i < 2; ++i) {
    if (!IncAddLoad[i]) continue;
    if (AddLoadDeadXP[i].empty()) AddLoadDeadXP[i] = "0";
    if (AddLoadLiveXP[i].empty()) AddLoadLiveXP[i] = "0";
    // As totals first (a no-op on totals), so that each end holds one total or two parts.
    FoldAddLoad(i);
    if (!dl) continue;
    if (TotalAddLoadInTwoParts(i)) {
      WarningBox("Bearing load not split", "Item " + std::to_string(item) + " bearing R" + std::to_string(i + 1) +
                     ": the additional load " + AddLoadDeadXP[i] + " + " + AddLoadLiveXP[i] +
                     " cannot be held as one dead and one live load",
                 "Please enter its dead and live parts again");
      continue;
    }
    TColDataRec r;
    r.DeadXP = AddLoadLiveXP[i];
    if (SplitTotalReference(r)) {
      AddLoadDeadXP[i] = r.DeadXP;
      AddLoadLiveXP[i] = r.LiveXP;
    }
  }
}

bool TBearings::TotalAddLoadInTwoParts(int i) const {
  const std::string& dead = AddLoadDeadXP[i];
  return !dead.empty() && dead != "0";
}

void TBearings::WorkOutLoads(int i, bool DeadLive, const TLiveShares& reactionPieces, float least) {
  std::string& refusal = fAddLoadRefusal[i];
  refusal.clear();
  if (IncAddLoad[i]) {
    if (AddLoadDeadXP[i].empty()) AddLoadDeadXP[i] = "0";
    if (AddLoadLiveXP[i].empty()) AddLoadLiveXP[i] = "0";
    if (DeadLive) {
      AddLoadDead[i] = EvaluateAddLoad(AddLoadDeadXP[i], "dead", i, refusal);
    } else {
      FoldAddLoad(i);
      AddLoadDead[i] = TotalAddLoadInTwoParts(i) ? EvaluateAddLoad(AddLoadDeadXP[i], "", i, refusal) : 0.0f;
    }
    AddLoadLive[i] = EvaluateAddLoad(AddLoadLiveXP[i], DeadLive ? "live" : "", i, refusal);
  } else {
    AddLoadDesc[i].clear();
    AddLoadDeadXP[i] = "0";
    AddLoadLiveXP[i] = "0";
    AddLoadDead[i] = 0.0f;
    AddLoadLive[i] = 0.0f;
  }
  fAddLiveTaken[i] = 0.0f;
  fLeast[i] = least;
  if (IncAddLoad[i] && DeadLive) {
    // The additional load's live part as its pieces: a reference's, or the typed value as one.
    const TLiveShares addPieces = PiecesOrOwn(BroughtForwardLiveShares(AddLoadLiveXP[i]), AddLoadLive[i], 0, 0);
    // At its least: its dead part, and each upward live piece present.
    double addLeast = AddLoadDead[i];
    for (const TLiveShare& s : addPieces) addLeast += std::min(0.0, s.value);
    fLeast[i] = static_cast<float>(least + addLeast);
    // Each live piece is present where it adds to the load on the bearing: the pieces of the
    // beam's reaction and of the additional load, one piece reaching the end by both counted
    // once with both its shares. What the additional load adds is what the end then carries
    // beyond the beam's own live reaction at its worst.
    TLiveShares all = reactionPieces;
    for (const TLiveShare& s : addPieces) AddLiveShare(all, s);
    double withAdd = 0, alone = 0;
    for (const TLiveShare& s : all) withAdd += std::max(0.0, s.value);
    for (const TLiveShare& s : reactionPieces) alone += std::max(0.0, s.value);
    fAddLiveTaken[i] = static_cast<float>(withAdd - alone);
  } else if (IncAddLoad[i]) {
    fLeast[i] = least + AddLoadDead[i] + AddLoadLive[i];
  }
  if (!IncAddLoad[i])
    fAddFact[i] = 0.0f;
  else if (DeadLive)
    fAddFact[i] = 1.4f * AddLoadDead[i] + 1.6f * fAddLiveTaken[i];
  else
    fAddFact[i] = (AddLoadDead[i] + AddLoadLive[i]) * Factor;
  fTotal[i] = FactReact[i] + fAddFact[i];
}

bool TBearings::R2SameAsR1() const {
  return BTyp[0] == BTyp[1] && FactReact[0] == FactReact[1] && BearWid[0] == BearWid[1] &&
         BearLen[0] == BearLen[1] && BearHt[0] == BearHt[1] && Details[0] == Details[1] &&
         AddLoadDesc[0] == AddLoadDesc[1] && AddLoadDeadXP[0] == AddLoadDeadXP[1] &&
         AddLoadLiveXP[0] == AddLoadLiveXP[1] && UnreinfPS[0] == UnreinfPS[1] && SameStress &&
         (RefusedPrefix.empty() || Refused.Why(RefusedPrefix + "2").empty());
}
