#include "steel/column/StnLoad.h"

#include <cctype>

#include "core/UserMessages.h"
#include "core/expr/Evaluate.h"
#include "core/expr/TypedValue.h"
#include "core/model/ItemTypedFields.h"
#include "core/model/LinkedReaction.h"
#include "core/model/LoadRowWork.h"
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
    const TTypedValue v = ReadTypedValue(
        text, Named(ItemTypedField(kColumnItem, live ? "all" : "ald"), LoadFieldName(fData.LdName, live ? "live load" : "dead load")),
        Owner->LengthBelow);
    if (!v.Ok() && Unreadable.empty()) Unreadable = v.refusal;
    return v.value;
  };
  return LoadPartValue(xp, rules);
}

// The column's own way with a load row: a deleted row keeps its description, an axial load's
// offset reads "N/A", a face load lies 0 to 999 mm out from its face (100 mm is worked in
// place of any other offset), and the cells carry thousands separators and both moments.
const TLoadRowRules ColumnLoadRowRules = {
    .keyTakesCapital = false,
    .deletedRowKeepsName = true,
    .axialOffset = "N/A",
    .emptyOffsetShown = "0",
    .offsetReachesAxis = false,
    .offsetOutOfRange = 100,
    .emptyLoadBecomesDeleted = false,
    .thousandsInLoadCells = true,
    .bothMomentCells = true,
};

void TStnLoad::Redo() {
  Note.clear();
  Unreadable.clear();
  TLoadRowItem hooks;
  hooks.part = [this](std::string& xp, bool live) { return EvaluatePart(xp, live); };
  // Lever arm from the centroid, mm.
  hooks.armMm = [s = Owner->Sect](char key, float offset) {
    if (s == nullptr) return 0.0;
    const double O = offset, D = s->Depth, B = s->Width, t = s->WebT, cy = s->CentroidFmWeb;
    switch (key) {
      case '1': return D / 2 + O;
      case '2': return -(D / 2 + O);
      case '3': return s->IsChannel() ? O + 10 * cy : s->IsHollow() ? O + B / 2 : O + t / 2;
      default: return s->IsChannel() ? -(O + t - 10 * cy) : s->IsHollow() ? -(O + B / 2) : -(O + t / 2);
    }
  };
  hooks.deadLive = Owner->DeadLive;
  const TWorkedLoadRow w = WorkLoadRow(fData, ColumnLoadRowRules, hooks, Unreadable);
  BroughtLive = BroughtForwardLiveShares(fData.LiveXP);
  TakeWorkedRow(*this, w);
  TotalFact = Total;
  Lever = w.armMm / 1000;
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
