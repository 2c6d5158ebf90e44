// TBasePost and TTimbPost: the item, its loads, texts, reaction, renumbering, the load
// conversion between total and dead + live entry, and the sheet window.
#include "timber/TimberPost.h"

#include <algorithm>

#include <utility>
#include <exception>

#include "core/UserMessages.h"
#include "core/ViewHost.h"
#include "core/expr/Evaluate.h"
#include "core/items/ItemFactory.h"
#include "core/model/LinkedReaction.h"
#include "core/text/TextHelpers.h"
#include "platform/channel/MainChannel.h"
#include "timber/TimberList.h"

namespace {

std::string RefMark(int id) { return "#" + std::to_string(id) + "R"; }

// The value of a load text the way the design run reads it: a brought-forward reference
// through the reaction of the item it names, anything else as an expression.
double LoadTextValue(const std::string& xp) {
  std::string copy = xp;
  if (FirstChar(copy) == '?') return 0;
  if (FirstChar(copy) == '#') return LinkedReaction(copy);
  return Evaluate(copy, 14);
}

// A reference with its final dead or live letter removed: the total reaction.
std::string TotalReference(const std::string& xp) {
  std::string s = xp;
  while (!s.empty() && (s.back() == 'D' || s.back() == 'L')) s.pop_back();
  return s;
}

}  // namespace

// ---- TBasePost -----------------------------------------------------------------------------

TBasePost::TBasePost(TItemTypes Wht, int IdNo, int wn, TWinOps wco) : TBaseCalcItem(Wht, IdNo, wn, wco) {
  IsNew = true;
  LoadLine.clear();
  Data = std::make_unique<TPostData>();
  Data->CopyDefaults();
  FDeadLive = ProjectInfo.LoadEntry == leDeadLive;
  Data->DeadLive = FDeadLive;
  PrtPrjOps = 128;
  SetNoLoadsMessage();
}

TBasePost::~TBasePost() = default;

TPostLoad* TBasePost::AddLoad() { return Data->AddLoad(); }

TPostLoad* TBasePost::GetLoad(int Index) {
  while (Index >= static_cast<int>(Data->LoadList.size())) AddLoad();
  TPostLoad* l = Data->LoadList.at(static_cast<std::size_t>(Index)).get();
  if (l->Owner == nullptr) throw std::logic_error("No owner");
  return l;
}

TPostLoad* TBasePost::LastLoad() {
  if (!Data->LoadList.empty()) return Data->LoadList.back().get();
  // A load line before any name line (a hand-edited file): the load starts as a name line
  // starts one, on the member axis.
  TPostLoad* l = AddLoad();
  l->fData.ActsAt = 'A';
  return l;
}

void TBasePost::ZapLoads() { Data->LoadList.clear(); }

void TBasePost::SetNoLoadsMessage() {
  DispLines.clear();
  BothLinesBlankAdd("NO LOAD ENTERED");
}

void TBasePost::AutoSelect() {
  Calc(true);
  Data->MakeDefault();
}

void TBasePost::CopyFrom(const TBaseItem& p) {
  TBaseCalcItem::CopyFrom(p);
  if (const auto* other = dynamic_cast<const TBasePost*>(&p)) {
    Data->Assign(other->Data.get());
    Data->DeadLive = FDeadLive;
  }
  AutoSelect();
}

std::string TBasePost::GetCaption() const {
  std::string s = Fails() ? "!!! " : (MemberFlagged() ? "??? " : "");
  return s + std::to_string(Id()) + ": TIMBER POST/STUD";
}

std::string TBasePost::ItemName() const { return "Timber post/stud"; }
std::string TBasePost::Name() const { return "?"; }
std::string TBasePost::HintLine() const { return {}; }

std::string TBasePost::PrjMgrLine() const {
  std::string s = StrFixed(Id(), 3, 0) + ": Timber post/stud: " + Data->Location + " [" +
                  FloatToStr3Dec(Data->ActLength) + " m." + "] " + Name();
  if (Fails()) return "!!! " + s;
  if (MemberFlagged()) return "? " + s;
  return s;
}

void TBasePost::ResetPrtOps() { PrtPrjOps = 128; }
int TBasePost::ValidPrtOps() const { return 129; }

std::string TBasePost::PrintDesc(int x) const {
  if (x == 1) return "Page heading only";
  if (x == 128) return "Timber post/stud calculation";
  return "N/A";
}

TLines TBasePost::GetPrintLines(int PrintWhat) {
  TLines out;
  if (Edited()) AutoSelect();
  if (PrintWhat == 128) out = PrintLines;
  return out;
}

float TBasePost::React(int, TWhichLoads LdTypes, TFactored) {
  if (Edited()) AutoSelect();
  float r = 0;
  if (LdTypes.Has(duDead)) r += TotDead;
  if (LdTypes.Has(duLive)) r += TotLive;
  return r;
}

bool TBasePost::Renumber(int OldId, int NewId) {
  const bool result = TBaseCalcItem::Renumber(OldId, NewId);
  if (OldId == NewId) return result;
  const std::string from = RefMark(OldId);
  const std::string to = RefMark(NewId);
  for (auto& l : Data->LoadList) {
    // Only a reference that starts with the old number: "#13R" is not a use of item 3.
    for (std::string* xp : {&l->fData.DeadXP, &l->fData.LiveXP}) {
      std::size_t at = 0;
      while ((at = xp->find(from, at)) != std::string::npos) {
        xp->replace(at, from.size(), to);
        at += to.size();
      }
    }
  }
  if (!Data->LoadList.empty()) SetEdited(true);
  return result;
}

bool TBasePost::UsesId(int IdNo) {
  const std::string mark = RefMark(IdNo);
  for (const auto& l : Data->LoadList)
    if (l->fData.DeadXP.find(mark) != std::string::npos || l->fData.LiveXP.find(mark) != std::string::npos)
      return true;
  return false;
}

void TBasePost::SetDeadLive(bool dl) {
  if (!Data || dl == FDeadLive) return;
  FDeadLive = dl;
  Data->DeadLive = dl;
  if (dl) {
    for (auto& l : Data->LoadList) {
      TColDataRec& r = l->fData;
      if (FirstChar(r.DeadXP) == '#' && LastChar(r.DeadXP) >= '0' && LastChar(r.DeadXP) <= '9') {
        r.LiveXP = r.DeadXP + "L";
        r.DeadXP += "D";
      } else {
        r.LiveXP = r.DeadXP;
        r.DeadXP = FloatToStrDec(2, false, 0);
      }
    }
  } else {
    // A load whose two parts cannot be folded into one number (one of them follows another
    // item) keeps its dead part, and its live part becomes a load of its own just after it.
    std::vector<std::unique_ptr<TPostLoad>> out;
    for (auto& l : Data->LoadList) {
      TColDataRec& r = l->fData;
      std::unique_ptr<TPostLoad> split;
      const bool deadRef = FirstChar(r.DeadXP) == '#';
      const bool liveRef = FirstChar(r.LiveXP) == '#';
      if (deadRef && LastChar(r.DeadXP) == 'D') {
        const std::string base = TotalReference(r.DeadXP);
        const bool matching = r.LiveXP.empty() || r.LiveXP == base + "L" || (!liveRef && LoadTextValue(r.LiveXP) == 0);
        r.DeadXP = base;
        if (!matching) {
          split = std::make_unique<TPostLoad>(Data.get());
          split->fData = r;
          split->fData.DeadXP = liveRef ? TotalReference(r.LiveXP) : r.LiveXP;
          split->fData.LiveXP.clear();
        }
        r.LiveXP.clear();
      } else if (liveRef) {
        split = std::make_unique<TPostLoad>(Data.get());
        split->fData = r;
        split->fData.DeadXP = TotalReference(r.LiveXP);
        split->fData.LiveXP.clear();
        r.LiveXP.clear();
      } else if (!r.LiveXP.empty()) {
        std::string live = r.LiveXP;
        const double lv = Evaluate(live, 14);
        if (lv != 0) {
          const double dv = LoadTextValue(r.DeadXP);
          if (deadRef) {
            split = std::make_unique<TPostLoad>(Data.get());
            split->fData = r;
            split->fData.DeadXP = live;
            split->fData.LiveXP.clear();
          } else {
            r.DeadXP = FloatToStrDec(3, false, dv + lv);
          }
        }
        // A live part of nothing adds nothing to the total and is not kept.
        r.LiveXP.clear();
      }
      out.push_back(std::move(l));
      if (split) out.push_back(std::move(split));
    }
    Data->LoadList = std::move(out);
  }
  SetEdited(true);
}

namespace {

std::vector<TColDataRec> LoadRecords(const TPostData& data) {
  std::vector<TColDataRec> out;
  for (const auto& l : data.LoadList) out.push_back(l->fData);
  return out;
}

bool SameLoads(const std::vector<TColDataRec>& a, const std::vector<TColDataRec>& b) {
  const auto same = [](const TColDataRec& x, const TColDataRec& y) {
    return x.ActsAt == y.ActsAt && x.LdName == y.LdName && x.DeadXP == y.DeadXP && x.LiveXP == y.LiveXP &&
           x.OffsetXP == y.OffsetXP;
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

}  // namespace

void TBasePost::TakeLoadEntryAsRead(bool dl) {
  if (dl == FDeadLive) return;
  // Worked out again once the file is read, under the mode taken.
  fReadSinceCalc = true;
  if (dl && Data && !readBeforeFold_.empty() && SameLoads(LoadRecords(*Data), foldedLoads_)) {
    // Folded earlier in this file for a load entry that the file has now changed: the loads
    // as read are taken back whole, dead and live parts apart.
    Data->LoadList.clear();
    for (const TColDataRec& r : readBeforeFold_) {
      auto l = std::make_unique<TPostLoad>(Data.get());
      l->fData = r;
      Data->LoadList.push_back(std::move(l));
    }
    readBeforeFold_.clear();
    foldedLoads_.clear();
    FDeadLive = true;
    Data->DeadLive = true;
    SetEdited(true);
    return;
  }
  SetDeadLive(dl);
}

void TBasePost::FoldLiveLoadsRead() {
  if (FDeadLive || !Data) return;
  bool live = false;
  for (const auto& l : Data->LoadList) live = live || !l->fData.LiveXP.empty();
  if (!live) return;
  // Live parts read while the project takes total loads (a file whose live lines do not
  // match its load entry): they are folded into the totals as a change of load entry folds
  // them, so that nothing read is lost when the post is written back as totals.
  readBeforeFold_ = LoadRecords(*Data);
  FDeadLive = true;
  Data->DeadLive = true;
  SetDeadLive(false);
  foldedLoads_ = LoadRecords(*Data);
}

void TBasePost::Disp(bool BTF) {
  if (Edited()) AutoSelect();
  TLines lines = Data->ShowDetails ? PrintLines : DispLines;
  ShowDesignSheet(std::move(lines), Data->FlagIf, BTF, woPost, Data->ShowDetails, 6,
                  DesignHint(HintLine(), Data->FlagIf, PrjMgrLine()));
}

void TBasePost::TimDisp(TDispOps TDO) {
  if (TDO == doSummary) Data->ShowDetails = false;
  if (TDO == doDetails) Data->ShowDetails = true;
  Disp(true);
}

void TBasePost::Edit() {
  try {
    Disp(true);
    ViewHost().OpenItemEditor(What(), Id());
  } catch (const std::exception& e) {
    WarningBox("Error", "Timber post edit error", e.what());
  }
}

// ---- TTimbPost -----------------------------------------------------------------------------

TTimbPost::TTimbPost(TItemTypes Wht, int IdNo, int wn, TWinOps wco) : TBasePost(Wht, IdNo, wn, wco) {
  IsNew = true;
  if (TimberSpeciesCount() > 0) {
    gr = TimberList->Items(0);
    E = static_cast<float>(gr->Emean);
  }
}

std::string TTimbPost::GetCaption() const {
  const std::string s = Fails() ? "!!! " : (MemberFlagged() ? "??? " : "");
  return s + std::to_string(Id()) + ": TIMBER POST/STUD";
}

std::string TTimbPost::ItemName() const { return "Timber post/stud"; }

std::string TTimbPost::Name() const {
  std::string w;
  if (Data->bXP != "0" && !Data->bXP.empty()) {
    w = Data->bXP;
    if (FirstChar(w) == '?') w = TrimBlanks(TrimCharLeft('?', w));
  } else {
    w = FloatToStrDec(0, false, b);
  }
  const std::string species = gr ? gr->Spec : std::string();
  return w + " x " + FloatToStrDec(0, false, d) + " " + species;
}

std::string TTimbPost::HintLine() const {
  return Data->Location + "\r" + "Axial load = " + FloatToStrDec(2, false, TotLoad) + " kN" + "\r" + "Use: " + Name();
}

std::string TTimbPost::PrjMgrLine() const {
  std::string s = StrFixed(Id(), 3, 0) + ": Timber post/stud: " + Data->Location + " [" +
                  FloatToStr3Dec(Data->ActLength) + "m]";
  if (Fails()) return "!!! " + s;
  if (MemberFlagged()) return "? " + s;
  return s;
}

void TTimbPost::CopyFrom(const TBaseItem& p) { TBasePost::CopyFrom(p); }

void TTimbPost::Edit() { TBasePost::Edit(); }

void RegisterTimberPost() {
  RegisterItemKind(TPost, [](TItemTypes Wht, int IdNo, int wn, TWinOps wco) -> std::unique_ptr<TBaseItem> {
    return std::make_unique<TTimbPost>(Wht, IdNo, wn, wco);
  });
}
