// TBaseStanchion: creation, texts, window, reactions and renumbering.
#include <algorithm>
#include <cmath>
#include <exception>

#include "core/UserMessages.h"
#include "core/ViewHost.h"
#include "core/text/TextHelpers.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "sheets/SheetMarkup.h"
#include "steel/SectionFamilies.h"
#include "steel/StlSection.h"
#include "steel/column/Stanchion.h"

// The column starts from the defaults, then its user moments are cleared and its item number is
// set, so a new column never carries moments copied from them.
TBaseStanchion::TBaseStanchion(TItemTypes Wht, int IdNo, int wn, TWinOps wco)
    : TBaseCalcItem(Wht, IdNo, wn, wco), Data(std::make_unique<TStanchData>()) {
  FWhat = Stanch;
  Data->CopyDefaults();
  Data->ItemNo = IdNo;
  Data->AddMomentDesc.clear();
  Data->AddMomentX = Data->AddMomentY = 0;
  IsNew = true;
  DispLines = {std::to_string(IdNo) + " - COLUMN CALCULATION", "Press [Alt-E] to enter loads"};
  // A design column starts on the lightest UC so that it has a section before its first check; a
  // check column keeps the section the defaults gave.
  if (Data->SSort != soCheck) Data->Sect = LightestUC();
  // 64 is the calculation sheet. ValidPrtOps gives 65 = 1 + 64, the page heading and the sheet.
  DefPrint = 64;
  PrtPrjOps = 64;
  // The item's mode and Data's copy are set together; SetDeadLive and TakeLoadEntryAsRead keep
  // them equal afterwards.
  const bool dl = ProjectInfo.LoadEntry == leDeadLive;
  FDeadLive = dl;
  Data->DeadLive = dl;
}

TBaseStanchion::~TBaseStanchion() = default;

// Keeps Data->ItemNo equal to the id, as the constructor set it.
void TBaseStanchion::SetId(int value) {
  TBaseCalcItem::SetId(value);
  Data->ItemNo = value;
}

// ---- Loads ----

TStnLoad* TBaseStanchion::GetLoad(int Index) {
  while (static_cast<int>(Data->LoadList.size()) <= Index) Data->AddLoad();
  // The loop leaves size > Index, so Index 2 on a list of one load appends two loads and returns
  // the last.
  return Data->LoadList[static_cast<std::size_t>(Index)].get();
}

// Appends one load with the fields AddLoad gives it, unlike LastLoad's empty-list case.
TStnLoad* TBaseStanchion::NewLoad() { return Data->AddLoad(); }

TStnLoad* TBaseStanchion::LastLoad() {
  if (!Data->LoadList.empty()) return Data->LoadList.back().get();
  // A load line before any name line (a hand-edited file): the load starts as a name line
  // starts one, on the column axis with no load, so that what is saved reads back the same.
  TStnLoad* l = Data->AddLoad();
  l->fData.ActsAt = 'A';
  l->fData.DeadXP = l->fData.LiveXP = FloatToStrDec(2, false, 0);
  return l;
}

void TBaseStanchion::SortLoads() {
  auto rank = [](const std::unique_ptr<TStnLoad>& l) {
    // A key absent from ColumnLoadKeys ranks 0 and sorts first; stable_sort keeps the typed order
    // among loads of one key.
    const int p = CharPos(l->fData.ActsAt, ColumnLoadKeys);
    return p;  // 0 for a key not in the list
  };
  std::stable_sort(Data->LoadList.begin(), Data->LoadList.end(),
                   [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

// ---- Texts ----

TStlGrade TBaseStanchion::GetGrade() const { return Data->Grade; }

std::string TBaseStanchion::GradeName() const { return GradeText(GetGrade()); }

std::string TBaseStanchion::ItemName() const { return "Column: " + Data->Location; }

// In design mode, a column that NotDesigned reports on names no section; in check mode the user's
// section is always named.
const TStlSection* TBaseStanchion::NamedSection() const {
  if (!NotDesigned().empty() && Data->SSort != soCheck) return nullptr;
  return Data->Sect;
}

// Column 5 in design gives "5: COLUMN DESIGN [name grade]". Failure is tested before the flag, so
// a failing flagged column shows "!!! ".
std::string TBaseStanchion::GetCaption() const {
  const TStlSection* named = NamedSection();
  std::string s = std::to_string(Id()) + ": COLUMN " + (Data->SSort == soCheck ? "CHECK" : "DESIGN") + " [" +
                  (named ? named->LongName() + " " + GradeName() : std::string("NOT DESIGNED")) + "]";
  if (MemberFails()) return "!!! " + s;
  if (MemberFlagged()) return "??? " + s;
  return s;
}

std::string TBaseStanchion::PrjMgrLine() const {
  std::string s = StrFixed(Id(), 3, 0) + ": Column: " + Data->Location + " [" + FloatToStr3Dec(Data->LengthBelow) +
                  " m." + "] " + (NamedSection() ? NamedSection()->LongName() : std::string());
  // Unlike the caption, a sum of stress ratios above 1 alone marks the line failing, and a flag
  // takes a single "?".
  if (SumStress > 1 || MemberFails()) return "!!! " + s;
  if (MemberFlagged()) return "? " + s;
  return s;
}

std::string TBaseStanchion::PrintDesc(int x) const {
  if (x == 1) return "Page heading only";
  if (x == 64) return "Steel column calculation";
  return "N/A";
}

int TBaseStanchion::ValidPrtOps() const { return 65; }

void TBaseStanchion::ResetPrtOps() { PrtPrjOps = 64; }

// An edited column is worked out first so the sheet is current. Any option but 64 gives no lines,
// and an exception gives a box and an empty list.
TLines TBaseStanchion::GetPrintLines(int PrintWhat) {
  TLines out;
  try {
    if (Edited()) AutoSelect();
    if (PrintWhat == 64) out = PrintLines;
  } catch (const std::exception& e) {
    WarningBox("Error", "Error encountered while getting column print lines", e.what());
  }
  return out;
}

void TBaseStanchion::UpdateFlag() {
  if (MemberFails()) return;
  // FlagIf is a percentage: with 90, a sum of 0.95 exceeds 0.90 and sets the flag. 0 turns
  // flagging off, and a failing member is never flagged.
  if (Data->FlagIf > 0 && SumStress > Data->FlagIf / 100.0f) AddFlagMode(fmCombined);
}

// Repeats UpdateFlag's test, so building the hint sets the flag. The result is the hint, "|", then
// the project manager line.
std::string TBaseStanchion::HintText() {
  std::string h = Data->Location + "\nUse " +
                  std::string(NoteLineDisplay(std::string_view(NamedSection() ? NamedSection()->GetExtendedName(GetGrade()) : "")));
  if (Data->Base)
    h += "\non " + MaxIntStr(Data->MinBaseD, Data->BaseD) + " x " + MaxIntStr(Data->MinBaseB, Data->BaseB) + " x " +
         MaxIntStr(CeilSize(Data->MinBaseT), Data->BaseT) + "mm base plate";
  if (MemberFails()) {
    if (!h.empty()) h += "\n";
    h += FailMsg();
  } else if (Data->FlagIf > 0 && SumStress > Data->FlagIf / 100.0f) {
    AddFlagMode(fmCombined);
    h += "\nN.B: Sum of stresses > " + FloatToStrDec(2, false, Data->FlagIf / 100.0);
  }
  return h + "|" + PrjMgrLine();
}

// ---- Window ----

void TBaseStanchion::Disp(bool BTF) {
  // A new column opens its editor first, and an edited one is worked out before its lines are
  // shown.
  if (IsNew) Edit();
  if (Edited()) AutoSelect();
  // A position is set only when no window has this tag yet, so an open window stays where it is.
  if (SendToMain(wmFindWindowWithTag, 0, WinNo) == 0) SetViewerPos();
  TSheetShowRequest request;
  request.Hint = HintText();  // sets the flag mode as the window is shown
  request.Tag = WinNo;
  request.Caption = GetCaption();
  request.Bounds = WinRect();
  request.BringToFront = BTF;
  // The window shows either the detailed print lines or the short display lines, by ShowDetails.
  request.Lines = Data->ShowDetails ? &PrintLines : &DispLines;
  request.CloseOp = woStanch;
  request.ShowDetails = Data->ShowDetails;
  request.ColorNo = 7;
  ViewHost().ShowSheet(request);
  LastWinId = Id();
}

void TBaseStanchion::StlDisp(TDispOps TDO) {
  // doSummary and doDetails set the mode, doOpp flips it, and any other option keeps it.
  if (TDO == doSummary) Data->ShowDetails = false;
  if (TDO == doDetails) Data->ShowDetails = true;
  if (TDO == doOpp) Data->ShowDetails = !Data->ShowDetails;
  Disp(true);
}

void TBaseStanchion::Refresh() {
  if (IsNew) Edit();
  if (Edited()) AutoSelect();
  TBaseCalcItem::Refresh();
}

// Opening the editor works nothing out: the column shows what its last working out gave, and
// the editor's Apply works it out once. (The editor does not wait: anything done here after it
// opens would run before the user has typed a thing.)
void TBaseStanchion::Edit() {
  try {
    // IsNew is cleared before opening, so Disp and Refresh open the editor once even when opening
    // throws.
    IsNew = false;
    ViewHost().OpenItemEditor(Stanch, Id());
  } catch (const std::exception& e) {
    WarningBox("Error", "Column edit error", e.what());
  }
}

// Keeps the current section, as check mode skips the catalogue walk in AutoSelect.
void TBaseStanchion::StlCheck() {
  Data->SSort = soCheck;
  Calc(true);
  PostToMain(wmProjectChanged);
  Disp(true);
}

// ---- Item-list services ----

float TBaseStanchion::React(int, TWhichLoads LdTypes, TFactored) {
  // The shown code never reads ReactNo or Factored: dead 50 and live 30 kN give 80 for both, 50
  // for dead only.
  if (Edited()) AutoSelect();
  float r = 0;
  if (LdTypes.Has(duDead)) r += TotDead;
  if (LdTypes.Has(duLive)) r += TotLive;
  return r;
}

TLiveShares TBaseStanchion::LiveReactionShares(int) {
  if (Edited()) AutoSelect();
  return fLiveShares;
}

// As last worked out: asking works nothing out (the question comes before any change).
std::vector<std::string> TBaseStanchion::UpwardLiveLoads() {
  // Reads the data's own loads, not a folded copy.
  return UpwardLoadsOf(Data->LoadList, Id());
}

bool TBaseStanchion::Renumber(int OldId, int NewId) {
  const bool result = TBaseCalcItem::Renumber(OldId, NewId);
  // A real change of number marks the column edited, so its next display, print or reaction works
  // it out again.
  if (OldId != NewId) SetEdited(true);
  return result;
}

void TBaseStanchion::EachReferenceText(const std::function<void(std::string&)>& f) {
  // Each text is passed by reference, so f can rewrite it in place.
  for (auto& l : Data->LoadList) {
    f(l->fData.DeadXP);
    f(l->fData.LiveXP);
  }
}
