#include "timber/PostData.h"

#include <stdexcept>

#include "core/UserMessages.h"
#include "core/expr/Evaluate.h"
#include "core/expr/TypedValue.h"
#include "core/model/ItemTypedFields.h"
#include "core/model/LinkedReaction.h"
#include "core/model/LoadRowWork.h"
#include "core/queue/ReadingBudget.h"
#include "core/text/TextHelpers.h"

namespace {

std::string Cut14(const std::string& s) { return Utf8Left(s, 14); }

}  // namespace

// ---- TPostLoad -----------------------------------------------------------------------------

TPostLoad::TPostLoad(TPostData* ParentData) : Owner(ParentData) {
  if (ParentData == nullptr) throw std::logic_error("No owner");
}

// A brought-forward reference that gives no reaction is said in a warning naming the post
// by its location, for the live part as for the dead.
float TPostLoad::LoadPart(std::string& xp, const char* field) {
  TLoadPartRules rules;
  rules.ownerId = Owner->ItemNo;
  rules.who = "Item: " + Owner->Location;
  rules.maxLength = 14;
  rules.validate = ValidateBFRef;
  rules.warn = [](const std::string& message, const std::string& detail) { WarningDlg(message + "\r" + detail); };
  // Read by the shared rule of typed fields, "L" the post's length as in every member's load
  // fields ("5L" is 5 x L): a text it refuses refuses the check rather than count a load
  // nobody typed.
  rules.evaluate = [this, field](std::string& text) {
    const TTypedValue v = ReadTypedValue(text, Named(ItemTypedField(kPostItem, "tld"), LoadFieldName(fData.LdName, field)), Owner->ActLength);
    if (!v.Ok() && Unreadable.empty()) Unreadable = v.refusal;
    return v.value;
  };
  return LoadPartValue(xp, rules);
}

// The post's own way with a load row: a deleted row loses its description, an axial load
// keeps no offset, a face load may lie inside the section down to the axis (the face, 0 mm,
// is worked in place of an offset beyond it or above 999 mm; an untyped offset shows "0 ?"),
// a load of no value is a deleted row, and the cells show only the moment of the load's
// axis, without thousands separators.
const TLoadRowRules PostLoadRowRules = {
    .keyTakesCapital = true,
    .deletedRowKeepsName = false,
    .axialOffset = "",
    .emptyOffsetShown = "0 ?",
    .offsetReachesAxis = true,
    .offsetOutOfRange = 0,
    .emptyLoadBecomesDeleted = true,
    .thousandsInLoadCells = false,
    .bothMomentCells = false,
};

void TPostLoad::Redo(float Width, float Depth) {
  Note.clear();
  Unreadable.clear();
  // Keys 1 and 2 name the faces d/2 from the x-x axis, 3 and 4 those b/2 from the y-y axis.
  auto half = [b = Width, d = Depth](char key) { return (key == '1' || key == '2' ? d : b) / 2.0; };
  TLoadRowItem hooks;
  hooks.part = [this](std::string& xp, bool live) { return LoadPart(xp, live ? "live load" : "dead load"); };
  hooks.faceFromAxis = half;
  hooks.armMm = [half](char key, float offset) {
    const double arm = half(key) + offset;
    return key == '1' || key == '3' ? arm : -arm;
  };
  hooks.deadLive = Owner->DeadLive;
  const TWorkedLoadRow w = WorkLoadRow(fData, PostLoadRowRules, hooks, Unreadable);
  BroughtLive = BroughtForwardLiveShares(fData.LiveXP);
  TakeWorkedRow(*this, w);
  Arm = static_cast<float>(w.armMm);
}

std::unique_ptr<TPostLoad> TPostLoad::PartOf(float dead, float live, const std::string& name) const {
  auto p = LoadPieceOf(*this, dead, live, name, Arm / 1000.0);
  p->Arm = Arm;
  return p;
}

bool TPostLoad::HoldsReference() const { return HoldsLoadReference(fData); }

// ---- TPostData -----------------------------------------------------------------------------

TPostLoad* TPostData::AddLoad() {
  ChargeReadLoad();
  LoadList.push_back(std::make_unique<TPostLoad>(this));
  return LoadList.back().get();
}

void TPostData::Assign(const TBaseData* Source) {
  if (Source == nullptr) return;
  TBaseData::Assign(Source);
  const auto* s = dynamic_cast<const TPostData*>(Source);
  if (s == nullptr || s == this) return;
  Location = s->Location;
  ActLength = s->ActLength;
  bXP = s->bXP;
  dXP = s->dXP;
  LxEffXP = s->LxEffXP;
  LyEffXP = s->LyEffXP;
  GradeNo = s->GradeNo;
  K3value = s->K3value;
  Members = s->Members;
  Wet = s->Wet;
  DeadLive = s->DeadLive;
  AddXMomentXP = s->AddXMomentXP;
  AddYMomentXP = s->AddYMomentXP;
  AddMomentDesc = s->AddMomentDesc;
  LoadList.clear();
  for (const auto& l : s->LoadList) AddLoad()->fData = l->fData;
}

void TPostData::MakeDefault() {
  TPostData& def = DefaultPostData();
  if (&def == this) return;
  def.Assign(this);
  def.LoadList.clear();
  def.AddXMomentXP.clear();
  def.AddYMomentXP.clear();
  def.AddMomentDesc.clear();
}

void TPostData::CopyDefaults() {
  TPostData& def = DefaultPostData();
  if (&def == this) return;
  Assign(&def);
  Location.clear();
  Notes.clear();
}

namespace {
std::unique_ptr<TPostData>& DefaultHolder() {
  static std::unique_ptr<TPostData> d;
  return d;
}
}  // namespace

void ResetDefaultPostData() {
  auto d = std::make_unique<TPostData>();
  d->LxEffXP = "1.0L";
  d->LyEffXP = "1.0L";
  d->Members = 1;
  DefaultHolder() = std::move(d);
}

TPostData& DefaultPostData() {
  if (!DefaultHolder()) ResetDefaultPostData();
  return *DefaultHolder();
}

void ValidateBFRef(std::string& Expr) {
  const int p = CharPos('R', Expr);
  if (p < 3 || p > 5) {
    Expr = Cut14("?" + Expr);
    return;
  }
  const int item = StrToIntOrZero(Expr.substr(1, static_cast<std::size_t>(p - 2)));
  if (item >= 1) return;
  WarningDlg("Invalid load expression " + Expr);
  Expr = Cut14("?" + Expr);
}
