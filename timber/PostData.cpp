#include "timber/PostData.h"

#include <stdexcept>

#include "core/UserMessages.h"
#include "core/expr/Evaluate.h"
#include "core/expr/TypedValue.h"
#include "core/model/LinkedReaction.h"
#include "core/queue/ReadingBudget.h"
#include "core/text/TextHelpers.h"

namespace {

std::string Fixed2(double x) { return FloatToStrDec(2, false, x); }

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
    const TTypedValue v = ReadTypedValue(text, LoadFieldName(fData.LdName, field), 'L', Owner->ActLength);
    if (!v.Ok() && Unreadable.empty()) Unreadable = v.refusal;
    return v.value;
  };
  return LoadPartValue(xp, rules);
}

void TPostLoad::Redo(float Width, float Depth) {
  TColDataRec& r = fData;
  if (r.ActsAt >= 'a' && r.ActsAt <= 'z') r.ActsAt = static_cast<char>(r.ActsAt - 'a' + 'A');
  const float b = Width;
  const float d = Depth;
  // The offset is worked from a copy: what the user typed stays as typed, also when it is
  // out of range and the face (0 mm) is worked in its place.
  std::string offset;
  Note.clear();
  Unreadable.clear();
  switch (r.ActsAt) {
    case '-':
      r.LdName.clear();
      r.DeadXP.clear();
      r.LiveXP.clear();
      r.OffsetXP.clear();
      Offset = -1;
      break;
    case '1': case '2': case '3': case '4': {
      const float half = (r.ActsAt == '1' || r.ActsAt == '2') ? d / 2 : b / 2;
      if (r.OffsetXP.empty()) {
        offset = "0 ?";
        Offset = 0;
      } else {
        offset = r.OffsetXP;
        const TTypedValue v = ReadTypedValue(r.OffsetXP, LoadFieldName(r.LdName, "offset"));
        if (!v.Ok()) Unreadable = v.refusal;
        Offset = SingleOf(v.value);
        if (-half > Offset || Offset > 999) {
          Note = "Load " + r.LdName + ": offset " + r.OffsetXP + " mm is outside " + FloatToStrDec(0, false, -half) +
                 " to 999 mm: 0 mm is used";
          offset = "0";
          Offset = 0;
        }
      }
      break;
    }
    case 'A':
      r.OffsetXP.clear();
      Offset = -1;
      break;
    default:
      r.ActsAt = 'A';
      r.OffsetXP.clear();
      Offset = -1;
      break;
  }
  Dead = LoadPart(r.DeadXP, "dead load");
  Live = r.LiveXP.empty() ? 0.0f : LoadPart(r.LiveXP, "live load");
  BroughtLive = BroughtForwardLiveShares(r.LiveXP);
  Total = Dead + Live;
  // A load whose text cannot be read is kept as typed (its check is refused).
  if (Dead == 0 && Live == 0 && !HoldsReference() && Unreadable.empty()) {
    r.ActsAt = '-';
    r.LdName.clear();
  }
  Mxx = Myy = DeadMxx = DeadMyy = 0;
  Arm = 0;
  switch (r.ActsAt) {
    case '1': case '3': Arm = (r.ActsAt == '1' ? d : b) / 2 + Offset; break;
    case '2': case '4': Arm = -((r.ActsAt == '2' ? d : b) / 2 + Offset); break;
    default: break;
  }
  switch (r.ActsAt) {
    case '1':
      Mxx = Total * (d / 2 + Offset) / 1000;
      DeadMxx = Dead * (d / 2 + Offset) / 1000;
      break;
    case '2':
      Mxx = Total * -(d / 2 + Offset) / 1000;
      DeadMxx = Dead * -(d / 2 + Offset) / 1000;
      break;
    case '3':
      Myy = Total * (b / 2 + Offset) / 1000;
      DeadMyy = Dead * (b / 2 + Offset) / 1000;
      break;
    case '4':
      Myy = Total * -(b / 2 + Offset) / 1000;
      DeadMyy = Dead * -(b / 2 + Offset) / 1000;
      break;
    default: break;
  }
  for (auto& t : ColText) t.clear();
  ColText[1] = std::string(1, r.ActsAt);
  ColText[2] = r.LdName;
  ColText[3] = FirstChar(r.DeadXP) == '#' ? "[B/F] " + Fixed2(Dead) : ExprLabel(r.DeadXP) + Fixed2(Dead);
  if (Owner->DeadLive) {
    ColText[4] = FirstChar(r.LiveXP) == '#' ? Fixed2(Live) : ExprLabel(r.LiveXP) + Fixed2(Live);
    ColText[5] = Fixed2(Total);
  }
  if (r.ActsAt == '1' || r.ActsAt == '2') {
    ColText[6] = offset;
    ColText[7] = Fixed2(Mxx);
  } else if (r.ActsAt == '3' || r.ActsAt == '4') {
    ColText[6] = offset;
    ColText[8] = Fixed2(Myy);
  }
  for (int i = 1; i <= 8; ++i) ColWid[static_cast<std::size_t>(i)] = Utf8Length(ColText[static_cast<std::size_t>(i)]);
}

std::unique_ptr<TPostLoad> TPostLoad::PartOf(float dead, float live, const std::string& name) const {
  auto p = LoadPieceOf(*this, dead, live, name, Arm / 1000.0);
  p->Arm = Arm;
  return p;
}

bool TPostLoad::HoldsReference() const {
  for (const std::string* xp : {&fData.DeadXP, &fData.LiveXP})
    if (FirstChar(*xp) == '#' || xp->rfind("?#", 0) == 0) return true;
  return false;
}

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
