#include "steel/column/StnLoad.h"

#include <cctype>

#include "core/UserMessages.h"
#include "core/expr/Evaluate.h"
#include "core/expr/TypedValue.h"
#include "core/model/LinkedReaction.h"
#include "core/queue/ReadingBudget.h"
#include "core/text/TextHelpers.h"
#include "steel/SteelCatalogue.h"
#include "steel/column/ColumnLengthText.h"

TStanchData* DefaultStanchData = nullptr;

namespace {

std::string ItemText(const TStanchData* d) { return "Item " + std::to_string(d ? d->ItemNo : 0); }

}  // namespace

// ---- Loads ----

TStnLoad::TStnLoad(TStanchData* ParentData) : Owner(ParentData) {
  if (Owner == nullptr) throw std::logic_error("No owner");
  fData.DeadXP = "0.00";
  fData.LiveXP = "0.00";
}

// A brought-forward reference that gives no reaction is said in a message dialog for the
// dead part and in the "B/F load error" box for the live part; an expression may hold the
// column's length L (written "xL"), put in from the length below.
float TStnLoad::EvaluatePart(std::string& xp, bool live) {
  TLoadPartRules rules;
  rules.ownerId = Owner->ItemNo;
  rules.who = ItemText(Owner);
  rules.maxLength = 20;
  rules.validate = ValidateColumnBFRef;
  rules.warn = [live](const std::string& message, const std::string& detail) {
    if (live)
      WarningBox("B/F load error", message, detail);
    else
      MsgDialog(message + "\n" + detail, TMsgDlgType::mtWarning, cbOK);
  };
  rules.evaluate = [this, live](std::string& text) -> double {
    if (text.empty()) return 0.0;
    if (text.find('L') != std::string::npos && text.find('x') == std::string::npos) text = ColumnLengthTimesForm(text);
    // Read by the shared rule of typed fields, "L" the length below: a text it refuses
    // refuses the check rather than count a load nobody typed.
    const TTypedValue v = ReadTypedValue(text, LoadFieldName(fData.LdName, live ? "live load" : "dead load"), 'L',
                                         Owner->LengthBelow);
    if (!v.Ok() && Unreadable.empty()) Unreadable = v.refusal;
    return v.value;
  };
  return LoadPartValue(xp, rules);
}

void TStnLoad::Redo() {
  TColDataRec& r = fData;
  // The position key and the offset. An offset is worked from a copy: what the user typed
  // stays as typed, also when it is out of range and 100 mm is worked in its place.
  std::string offset;
  Note.clear();
  Unreadable.clear();
  switch (r.ActsAt) {
    case '-':
      r.DeadXP.clear();
      r.LiveXP.clear();
      r.OffsetXP.clear();
      Offset = -1;
      break;
    case '1':
    case '2':
    case '3':
    case '4':
      offset = r.OffsetXP.empty() ? std::string("0") : r.OffsetXP;
      if (const TTypedValue v = ReadTypedValue(offset, LoadFieldName(r.LdName, "offset")); v.Ok()) {
        Offset = SingleOf(v.value);
      } else {
        Unreadable = v.refusal;
        Offset = 0;
      }
      if (Offset < 0 || Offset > 999) {
        Note = "Load " + r.LdName + ": offset " + r.OffsetXP + " mm is outside 0 to 999 mm: 100 mm is used";
        offset = "100";
        Offset = 100;
      }
      break;
    case 'A':
      r.OffsetXP = "N/A";
      Offset = -1;
      break;
    default:
      r.ActsAt = 'A';
      r.OffsetXP.clear();
      Offset = -1;
      break;
  }
  // Dead and live parts.
  Dead = EvaluatePart(r.DeadXP, false);
  Live = EvaluatePart(r.LiveXP, true);
  BroughtLive = BroughtForwardLiveShares(r.LiveXP);
  // The total.
  Total = Dead + Live;
  TotalFact = Total;
  // Lever arm from the centroid, m.
  double e = 0;
  if (const TStlSection* s = Owner->Sect; s != nullptr) {
    const double O = Offset, D = s->Depth, B = s->Width, t = s->WebT, cy = s->CentroidFmWeb;
    switch (r.ActsAt) {
      case '1': e = (D / 2 + O) / 1000; break;
      case '2': e = -(D / 2 + O) / 1000; break;
      case '3':
        e = s->IsChannel() ? (O + 10 * cy) / 1000 : s->IsHollow() ? (O + B / 2) / 1000 : (O + t / 2) / 1000;
        break;
      case '4':
        e = s->IsChannel() ? -(O + t - 10 * cy) / 1000 : s->IsHollow() ? -(O + B / 2) / 1000 : -(O + t / 2) / 1000;
        break;
      default: break;
    }
  }
  Lever = e;
  // Moments.
  Mxx = Myy = DeadMxx = DeadMyy = 0;
  if (r.ActsAt == '1' || r.ActsAt == '2') {
    Mxx = static_cast<float>(TotalFact * e);
    DeadMxx = static_cast<float>(Dead * e);
  }
  if (r.ActsAt == '3' || r.ActsAt == '4') {
    Myy = static_cast<float>(TotalFact * e);
    DeadMyy = static_cast<float>(Dead * e);
  }
  // The cells of the sheet's load table.
  ColText[1] = std::string(1, r.ActsAt);
  ColText[2] = r.LdName;
  ColText[3] = (FirstChar(r.DeadXP) == '#' ? std::string("[B/F] ") : ExprLabel(r.DeadXP)) + FloatToStrDec(2, true, Dead);
  if (Owner->DeadLive) {
    ColText[4] = (FirstChar(r.LiveXP) == '#' ? std::string() : ExprLabel(r.LiveXP)) + FloatToStrDec(2, true, Live);
    ColText[5] = FloatToStrDec(2, true, TotalFact);
  } else {
    ColText[4].clear();
    ColText[5].clear();
  }
  const bool axial = r.ActsAt == 'A';
  ColText[6] = axial ? std::string() : offset;
  ColText[7] = axial ? std::string() : FloatToStrDec(2, false, Mxx);
  ColText[8] = axial ? std::string() : FloatToStrDec(2, false, Myy);
  for (int i = 1; i <= 8; ++i) ColWid[i] = Utf8Length(ColText[i]);
}

std::unique_ptr<TStnLoad> TStnLoad::PartOf(float dead, float live, const std::string& name) const {
  auto p = LoadPieceOf(*this, dead, live, name, Lever);
  p->Lever = Lever;
  p->TotalFact = p->Total;
  return p;
}

void ValidateColumnBFRef(std::string& Expr) {
  const int p = CharPos('R', Expr);
  if (p < 3 || p > 5) {
    Expr = Utf8Left("?" + Expr, 20);
    return;
  }
  const std::string digits = DeleteChar(' ', Expr.substr(1, static_cast<std::size_t>(p - 2)));
  bool ok = !digits.empty();
  for (char c : digits) ok = ok && std::isdigit(static_cast<unsigned char>(c));
  if (ok) ok = StrToIntOrZero(digits) >= 1;
  if (!ok) {
    WarningBox("B/F load error", "Invalid load expression", Expr);
    Expr = Utf8Left("?" + Expr, 20);
  }
}

// ---- Data ----

TStanchData::TStanchData() {
  FlagIf = 99;
  ShowDetails = true;
  DeadLive = ProjectInfo.LoadEntry == leDeadLive;
  Grade = DefaultSteelGrade();
}

TStanchData::~TStanchData() = default;

TStnLoad* TStanchData::AddLoad() {
  ChargeReadLoad();
  LoadList.push_back(std::make_unique<TStnLoad>(this));
  return LoadList.back().get();
}

void TStanchData::ZapLoads() { LoadList.clear(); }

void TStanchData::Assign(const TBaseData* Source) {
  const auto* s = dynamic_cast<const TStanchData*>(Source);
  if (s == nullptr || s == this) return;
  TBaseData::Assign(Source);
  Location = s->Location;
  LengthBelow = s->LengthBelow;
  LexXP = s->LexXP;
  LeyXP = s->LeyXP;
  ExtendsAbove = s->ExtendsAbove;
  LengthAbove = s->LengthAbove;
  AddMomentDesc = s->AddMomentDesc;
  UserAddMxxXP = s->UserAddMxxXP;
  UserAddMyyXP = s->UserAddMyyXP;
  AddMomentX = s->AddMomentX;
  AddMomentY = s->AddMomentY;
  UseWhat = s->UseWhat;
  SSort = s->SSort;
  Grade = s->Grade;
  Base = s->Base;
  fcu = s->fcu;
  BaseB = s->BaseB;
  BaseD = s->BaseD;
  BaseT = s->BaseT;
  Sect = SSort == soCheck ? s->Sect : LightestUC();
  ZapLoads();
  for (const auto& l : s->LoadList) AddLoad()->fData = l->fData;
}

void TStanchData::MakeDefault() {
  if (DefaultStanchData == nullptr || DefaultStanchData == this) return;
  DefaultStanchData->Assign(this);
  DefaultStanchData->ZapLoads();
  DefaultStanchData->AddMomentDesc.clear();
  DefaultStanchData->UserAddMxxXP.clear();
  DefaultStanchData->UserAddMyyXP.clear();
}

void TStanchData::CopyDefaults() {
  if (DefaultStanchData == nullptr || DefaultStanchData == this) return;
  Assign(DefaultStanchData);
  Location.clear();
  Notes.clear();
}

void CreateDefaultStanchData() {
  delete DefaultStanchData;
  DefaultStanchData = new TStanchData();
}

void FreeDefaultStanchData() {
  delete DefaultStanchData;
  DefaultStanchData = nullptr;
}

void ForgetDefaultStanchSection() {
  if (DefaultStanchData != nullptr) DefaultStanchData->Sect = nullptr;
}

void SetDefaultStanchGrade() {
  if (DefaultStanchData != nullptr) DefaultStanchData->Grade = DefaultSteelGrade();
}

TStlSection* LightestUC() { return NthSection('C', 1, soWeight); }
