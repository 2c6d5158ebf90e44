// TBasePost and TTimbPost: the item, its loads, texts, reaction, renumbering, the load
// conversion between total and dead + live entry, and the sheet window.
#include "timber/TimberPost.h"

#include <limits>
#include <algorithm>

#include <utility>
#include <exception>

#include "core/UserMessages.h"
#include "core/ViewHost.h"
#include "core/expr/Evaluate.h"
#include "core/expr/TypedValue.h"
#include "core/items/ItemFactory.h"
#include "core/model/ItemTypedFields.h"
#include "core/model/LinkedReaction.h"
#include "core/model/LoadFold.h"
#include "core/text/TextHelpers.h"
#include "platform/channel/MainChannel.h"
#include "timber/TimberList.h"

namespace {

// The value of a load text the way the design run reads it: a brought-forward reference
// through the reaction of the item it names, anything else as an expression.
double LoadTextValue(const std::string& xp, float length) {
  std::string copy = xp;
  if (FirstChar(copy) == '?') return 0;
  if (FirstChar(copy) == '#') return LinkedReaction(copy);
  // By the shared rule of typed fields, "L" the post's length as in every load field; a text
  // it refuses is kept apart as typed.
  const TTypedValue v = ReadTypedValue(copy, ItemTypedField(kPostItem, "tld"), length);
  return v.Ok() ? v.value : std::numeric_limits<double>::quiet_NaN();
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
  Data->ItemNo = IdNo;
  PrtPrjOps = 128;
  SetNoLoadsMessage();
}

TBasePost::~TBasePost() = default;

void TBasePost::SetId(int value) {
  TBaseCalcItem::SetId(value);
  if (Data) Data->ItemNo = value;
}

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

TLiveShares TBasePost::LiveReactionShares(int) {
  if (Edited()) AutoSelect();
  return fLiveShares;
}

// As last worked out: asking works nothing out (the question comes before any change).
std::vector<std::string> TBasePost::UpwardLiveLoads() {
  return UpwardLoadsOf(Data->LoadList, Id());
}

bool TBasePost::Renumber(int OldId, int NewId) {
  const bool result = TBaseCalcItem::Renumber(OldId, NewId);
  if (OldId != NewId && !Data->LoadList.empty()) SetEdited(true);
  return result;
}

void TBasePost::EachReferenceText(const std::function<void(std::string&)>& f) {
  if (!Data) return;
  for (auto& l : Data->LoadList) {
    f(l->fData.DeadXP);
    f(l->fData.LiveXP);
  }
}

void TBasePost::SetDeadLive(bool dl) {
  if (!Data || dl == FDeadLive) return;
  FDeadLive = dl;
  Data->DeadLive = dl;
  if (dl) {
    for (auto& l : Data->LoadList) {
      TColDataRec& r = l->fData;
      if (!SplitTotalReference(r)) {
        r.LiveXP = r.DeadXP;
        r.DeadXP = FloatToStrDec(2, false, 0);
      }
    }
  } else {
    FoldLoadsIntoTotals();
  }
  SetEdited(true);
}

void TBasePost::FoldLoadsIntoTotals() {
  FoldLoadList(
      Data->LoadList,
      [this](TPostLoad&) -> TPartValue {
        return [length = Data->ActLength](const std::string& xp) { return LoadTextValue(xp, length); };
      },
      [this] { return std::make_unique<TPostLoad>(Data.get()); });
}

void TBasePost::TakeLoadEntryAsRead(bool dl) {
  if (dl == FDeadLive) return;
  // A post worked out since it was read is converted as a change of load entry converts it.
  if (!fReadSinceCalc) {
    SetDeadLive(dl);
    return;
  }
  // Not yet worked out: its loads are as read and take the mode as if it had come first.
  FDeadLive = dl;
  Data->DeadLive = dl;
  SetEdited(true);
}

void TBasePost::Disp(bool BTF) {
  if (Edited()) AutoSelect();
  TLines lines = Data->ShowDetails ? PrintLines : DispLines;
  ShowDesignSheet(std::move(lines), Data->FlagIf, BTF, woPost, Data->ShowDetails, 6,
                  DesignHint(HintLine(), Data->FlagIf, PrjMgrLine()));
}

void TBasePost::Refresh() {
  if (Edited()) AutoSelect();
  TBaseCalcItem::Refresh();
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
