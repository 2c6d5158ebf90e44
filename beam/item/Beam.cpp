// TBeam: creation and destruction, the loads, print options, captions and texts,
// renumbering and references, deflection limits, note values and script constants.
#include "beam/item/Beam.h"

#include <cmath>
#include <exception>
#include <limits>

#include "beam/bearings/Bearings.h"
#include "beam/item/ChartPointList.h"
#include "core/UserMessages.h"
#include "core/expr/Evaluate.h"
#include "core/expr/TypedValue.h"
#include "core/model/AbstractStlBeam.h"
#include "core/model/ItemTypedFields.h"
#include "core/model/RectSection.h"
#include "core/model/ReferenceTexts.h"
#include "core/queue/ReadingBudget.h"
#include "core/script/IsScript.h"
#include "core/script/ScriptSeam.h"
#include "core/script/ScriptVars.h"
#include "core/text/TextHelpers.h"
#include "sheets/SheetMarkup.h"

namespace {

std::string ErrText(const std::exception& e) { return e.what(); }

}  // namespace

// The default print option as bit flags matching PrintDesc: 2 is loads, 4 loads plus steel, 16
// loads plus timber. ABeam's 20 is 4 plus 16.
int BeamDefPrint(TItemTypes kind) {
  switch (kind) {
    case LoadsOnly: return 2;
    case StlBeam: return 4;
    case TimBeam: return 16;
    case ABeam: return 20;
    default: return 2;
  }
}

// Masks of the options each kind allows: 3 is bits 1 and 2, 15 adds the steel bits 4 and 8, and 51
// adds the timber bits 16 and 32 instead. ABeam's 63 allows all six.
int BeamValidPrtOps(TItemTypes kind) {
  switch (kind) {
    case LoadsOnly: return 3;
    case StlBeam: return 15;
    case TimBeam: return 51;
    case ABeam: return 63;
    default: return 2;
  }
}

std::string BeamKindText(TItemTypes kind) {
  switch (kind) {
    case StlBeam: return "Steel beam: ";
    case TimBeam: return "Timber beam: ";
    case ABeam: return "Beam steel/timber: ";
    default: return "Loads only beam: ";
  }
}

// ---- Creation and destruction ----

TBeam::TBeam(TItemTypes Wht, int IdNo, int wn, TWinOps wco) : TBeamAnalysis(Wht, IdNo, wn, wco) {
  Notes.clear();
  ScriptSummary.clear();
  // PrtPrjOps below starts at this default, and ResetPrtOps returns to it.
  DefPrint = BeamDefPrint(Wht);
  IsNew = true;
  // A new beam starts edited, which also marks its loads and any designs changed.
  SetEdited(true);
  // The diagram and own-weight settings are copied from the project's settings for new beams.
  PrintLoadDiagram = ProjectInfo.PrtLoadDiagram;
  PrintBMSFDiagram = ProjectInfo.PrtBMSFDiagram;
  AutoOW = ProjectInfo.NewBeamAutoOW;
  // The beam owns these four lists; the destructor deletes them.
  DiagDLList = new TChartPointList;
  DiagLLList = new TChartPointList;
  DiagTLList = new TChartPointList;
  DiagPLList = new TChartPointList;
  PrtPrjOps = DefPrint;
  DispLines = {"", "Press [Alt-L] to enter loads"};
}

TBeam::~TBeam() {
  DeleteAllWindows();
  Notes.clear();
  ScriptSummary.clear();
  // Each freeing step is wrapped so that a throw is reported and the remaining steps still run. No
  // exception then leaves the destructor.
  auto guarded = [](const char* what, auto&& step) {
    try {
      step();
    } catch (const std::exception& e) {
      WarningBox("TBeam.Destroy error", std::string("An error occured whilst freeing ") + what, ErrText(e));
    } catch (...) {
      WarningBox("TBeam.Destroy error", std::string("An error occured whilst freeing ") + what);
    }
  };
  guarded("FStl", [this] { fStl.reset(); });
  guarded("FTim", [this] { fTim.reset(); });
  Location.clear();
  guarded("the load list", [this] { FreeLoads(); });
  // Pointers are nulled after delete so nothing later reads a freed list.
  guarded("the DiagDLList", [this] { delete DiagDLList; DiagDLList = nullptr; });
  guarded("the DiagLLList", [this] { delete DiagLLList; DiagLLList = nullptr; });
  guarded("the DiagTLList", [this] { delete DiagTLList; DiagTLList = nullptr; });
  guarded("the DiagPLList", [this] { delete DiagPLList; DiagPLList = nullptr; });
}

// ---- Simple accessors ----

bool TBeam::GetIfSpliced() const { return fStl != nullptr && fStl->GetIfSpliced(); }

void TBeam::ResetPrtOps() { PrtPrjOps = DefPrint; }

void TBeam::SetEdited(bool value) {
  TBeamAnalysis::SetEdited(value);
  // Only marking edited cascades; clearing the flag leaves the loads and designs as they are.
  if (!value) return;
  for (TLoad* ld : Loads) ld->MarkAsChanged();
  // The designs too: their bearings may bring forward another item's reaction, which can
  // change when the beam's own loads do not.
  if (fStl) fStl->SetEdited(true);
  if (fTim) fTim->SetEdited(true);
}

void TBeam::SetId(int value) {
  TBeamAnalysis::SetId(value);
  // Each load carries its owner's id, so a new id is passed down to every load.
  for (TLoad* ld : Loads) ld->SetOwnerId(value);
}

void TBeam::SetWinRect(const TRect& rect) {
  // The window rectangle goes to both designs as well as the beam.
  if (fStl) fStl->SetWinRect(rect);
  if (fTim) fTim->SetWinRect(rect);
  TBeamAnalysis::SetWinRect(rect);
}

bool TBeam::CanShowStl() const { return fStl != nullptr; }
bool TBeam::CanShowTim() const { return fTim != nullptr; }

std::string TBeam::GetCaption() const {
  const std::string base = TBeamAnalysis::GetCaption();
  // Only a loads-only beam with a script caption shows it; every other caption ends in ": BEAM
  // LOADS".
  if (What() == LoadsOnly && !ScriptCaption.empty()) return base + ": " + ScriptCaption;
  return base + ": BEAM LOADS";
}

std::string TBeam::ItemName() const {
  switch (What()) {
    case StlBeam: return "Steel beam: " + Location;
    case TimBeam: return "Timber beam: " + Location;
    case ABeam: return "Steel/timber beam: " + Location;
    default: return {};
  }
}

int TBeam::ValidPrtOps() const { return BeamValidPrtOps(What()); }

// x is a single print option bit; option 2 reads differently when the notes hold a script.
std::string TBeam::PrintDesc(int x) const {
  switch (x) {
    case 1: return "Page heading only";
    case 2: return IsScript(Notes) ? "Loads + script output" : "Loads only";
    case 4: return "Loads + steel beam";
    case 8: return "Steel beam analysis";
    case 16: return "Loads + timber beam";
    case 32: return "Timber beam analysis";
    default: return "N/A";
  }
}

// On an exception, a warning is shown and t is returned as it stands, possibly empty. Options 4
// and 16 put the beam's own lines before the design's.
TLines TBeam::GetPrintLines(int PrintWhat) {
  TLines t;
  try {
    switch (PrintWhat) {
      case 2:
        t = PrintLines;
        break;
      case 4: {
        t = PrintLines;
        // A print option read from a file may name a design this kind has not got.
        if (TAbstractStlBeam* stl = Stl()) t.insert(t.end(), stl->PrintLines.begin(), stl->PrintLines.end());
        break;
      }
      case 8:
        if (Stl() != nullptr) t = StlAnalysis();
        break;
      case 16: {
        t = PrintLines;
        if (TBaseTimBeam* tim = Tim()) t.insert(t.end(), tim->PrintLines.begin(), tim->PrintLines.end());
        break;
      }
      case 32:
        t = TimAnalysis();
        break;
      default:
        break;
    }
  } catch (const std::exception& e) {
    WarningBox("Error", "Error encountered while getting beam print lines", ErrText(e));
  }
  return t;
}

std::string TBeam::SpanPos(float p) const {
  // Exactly 0 is R1, and within 0.0005 of the span counts as R2. Any other position is written as
  // its distance from R1.
  if (p == 0) return " at R1";
  if (std::fabs(p - fSpan) < 0.0005f) return " at R2";
  return " at " + FloatToStrDec(2, false, p) + " m." + " from R1";
}

// The beam's lines go before whatever t already holds.
void TBeam::InsertPrintLines(TLines& t) const { t.insert(t.begin(), PrintLines.begin(), PrintLines.end()); }

// ---- Loads ----

TLoad* TBeam::AddLoad() {
  ChargeReadLoad();
  // The new load takes the beam's span and id, and the beam keeps the pointer in Loads, freed by
  // FreeLoads.
  auto* ld = new TLoad(nullptr, fSpan);
  ld->SetOwnerId(Id());
  Loads.push_back(ld);
  return ld;
}

TLoad* TBeam::GetLoad(int Index) {
  // Negative indices give null. Past the end, loads are added until the index exists: index 5 with
  // 3 loads adds indices 3, 4 and 5.
  if (Index < 0) return nullptr;
  while (Index >= static_cast<int>(Loads.size())) AddLoad();
  return Loads[static_cast<std::size_t>(Index)];
}

std::vector<BmDataRec> TBeam::LoadList() {
  std::vector<BmDataRec> list;
  list.reserve(Loads.size());
  for (TLoad* ld : Loads) list.push_back(ld->DataRec());
  return list;
}

// Point loads run from First.pl to Last.pl inclusive: 4 to 6 gives 3.
int TBeam::PLCount() { return Last.pl - First.pl + 1; }

float TBeam::PLPos(int PLNo) {
  // PLNo counts from 1 within the point loads: with First.pl at 4, PLNo 2 is Loads[5]. Out of
  // range gives 0.
  if (PLNo < 1 || PLNo > PLCount()) return 0.0f;
  const int i = First.pl + PLNo - 1;
  if (i < 0 || i >= static_cast<int>(Loads.size())) return 0.0f;
  return Loads[static_cast<std::size_t>(i)]->From();
}

// Reactions under all loads with no load factor applied.
float TBeam::AllReact(int ReactNo) { return React(ReactNo, AllLoads(), eqNoFactor); }

// ---- Texts ----

char32_t TBeam::MinVerCh() const {
  // The higher value 250 is returned when any load starts before 0 or the timber design is glulam;
  // otherwise 247.
  for (TLoad* ld : Loads)
    if (ld->From() < 0) return 250;
  if (fTim != nullptr && fTim->Data && fTim->Data->IsGlulam) return 250;
  return 247;
}

std::string TBeam::PrjMgrLine() const {
  try {
    // A refused span is shown as typed (the file keeps that text), never the span before it.
    const std::string span = SpanRefused() ? UnreadableSpan() + "?" : FloatToStr3Dec(fSpan);
    std::string s = StrFixed(Id(), 3, 0) + ": Beam: " + Location + " [" + span;
    if (fR2CantLen > 0) s += "+" + FloatToStr3Dec(fR2CantLen);
    s += " m.]";
    // One flag for the beam, the worse of its designs': a beam designed in steel and in
    // timber that fails both is marked once.
    bool fails = MemberFails();  // the analysis itself stopped with an error
    bool flagged = false;
    auto mark = [&fails, &flagged](const TBaseCalcItem& design) {
      fails = fails || design.MemberFails();
      flagged = flagged || design.MemberFlagged();
    };
    if ((What() == StlBeam || What() == ABeam) && fStl) {
      s += " ";
      if (fStl->ThisStl != nullptr) s += NoteLineDisplay(std::string_view(fStl->ExtSectName()));
      mark(*fStl);
    }
    if ((What() == TimBeam || What() == ABeam) && fTim) {
      // The timber name carries sheet markup (a glulam name ends a style after "Glulam"):
      // this line is shown and written as plain text, so it takes the display form.
      s += " " + NoteLineDisplay(std::string_view(fTim->Name()));
      mark(*fTim);
    }
    if (What() == LoadsOnly && !ScriptPrjMgrLine.empty()) s += " " + ScriptPrjMgrLine;
    // A failure outranks a flag: a beam that fails and is flagged gets "!!! " only.
    if (fails) return "!!! " + s;
    if (flagged) return "? " + s;
    return s;
  } catch (const std::exception& e) {
    WarningBox("Error", "Item " + std::to_string(Id()) + ": Error encountered while getting Project Manager line",
               ErrText(e));
  }
  // After an exception is reported, the line is empty.
  return {};
}

bool TBeam::Renumber(int OldId, int NewId) {
  // Renumbering to the same id changes nothing and reports false.
  if (OldId == NewId) return false;
  // True when the beam is the old id, links to it, or any reference text names it.
  bool result = Id() == OldId || (Link != 0 && Link == OldId);
  EachReferenceText([&](std::string& text) { result = result || TextRefersTo(text, OldId); });
  // The designs and their bearings keep the beam's number (the bearings refuse a reference
  // to the beam itself or a later item by it); the base then renumbers the item and every
  // reference of its list, the bearings' among them, once.
  if (fStl && fStl->Bearings && fStl->Bearings->RenumberDesign(*fStl, OldId, NewId, false)) result = true;
  if (fTim && fTim->Bearings && fTim->Bearings->RenumberDesign(*fTim, OldId, NewId, false)) result = true;
  // The base renumber always runs; the beam is marked edited and recaptioned only when something
  // referred to OldId.
  TBeamAnalysis::Renumber(OldId, NewId);
  if (result) {
    SetEdited(true);
    UpdateCaption();
  }
  return result;
}

void TBeam::EachReferenceText(const std::function<void(std::string&)>& f) {
  // Load texts are visited first, then the steel and timber bearings' texts.
  for (TLoad* ld : Loads) ld->EachReferenceText(f);
  if (fStl && fStl->Bearings) fStl->Bearings->EachReferenceText(f);
  if (fTim && fTim->Bearings) fTim->Bearings->EachReferenceText(f);
}

bool TBeam::CheckHash(int ChId) {
  // For ChId 5, each load's two expressions are searched for "#5".
  const std::string key = "#" + std::to_string(ChId);
  for (TLoad* ld : Loads) {
    const BmDataRec& d = ld->Typed();
    if (d.Ld1XP.find(key) != std::string::npos || d.Ld2XP.find(key) != std::string::npos) return true;
  }
  return false;
}

void TBeam::HashVars(TLines& t) {
  if (t.empty()) return;
  const float r1 = AllReact(1), r2 = AllReact(2);
  const std::string values[][2] = {
      {"#R1", FloatToStrDec(2, false, r1)},
      {"#R2", FloatToStrDec(2, false, r2)},
      {"#W", FloatToStrDec(2, false, static_cast<double>(r1) + r2)},
      {"#BM", FloatToStrDec(3, false, std::fabs(MaxBMspan[loMax].value))},
      {"#SF", FloatToStrDec(3, false, std::fabs(MaxSFspan[loMax].value))},
      {"#D", FloatToStrDec(3, false, std::fabs(SpanDefAll.value))},
      {"#L", SigFig4Str(fSpan)},
  };
  // Only lines holding '#' are rewritten. #W is R1 plus R2 summed as a double, and #BM, #SF and #D
  // are absolute values.
  for (std::size_t i = t.size(); i-- > 0;) {
    if (t[i].find('#') == std::string::npos) continue;
    for (const auto& kv : values) t[i] = ReplaceAll(kv[0], kv[1], t[i]);
  }
}

namespace {

// The deflection limit of xp with "L" standing for the length (m), in mm, read by the shared
// rule of typed fields: a text it refuses (or a limit beyond the range of a Single) is
// refused, never taken as 0 or as a number nobody typed.
TTypedValue LengthLimit(const std::string& xp, float length, const std::string& what) {
  // The length goes in as mm: a 4.2 m span passes 4200 for L.
  TTypedValue v = ReadTypedValue(xp, Named(ItemTypedField(kTimberDesignItem, "tl"), what), static_cast<double>(length) * 1000.0);
  // The negated test also catches NaN, so an infinite or not-a-number limit is refused with value
  // 0.
  if (v.Ok() && !(std::fabs(v.value) <= static_cast<double>(std::numeric_limits<float>::max()))) {
    v.refusal = what + " \"" + xp + "\" cannot be read: it is beyond any length";
    v.value = 0;
  }
  return v;
}

}  // namespace

TTypedValue TBeam::Span4L(const std::string& xp) { return LengthLimit(xp, fSpan, "The span deflection limit"); }

TTypedValue TBeam::Cant4L(int ReactNo, const std::string& xp) {
  // ReactNo 1 reads the R1 cantilever; any other number reads R2's.
  return LengthLimit(xp, ReactNo == 1 ? fR1CantLen : fR2CantLen,
                     ReactNo == 1 ? "The LH cantilever deflection limit" : "The RH cantilever deflection limit");
}

void TBeam::SetScripterVars(IScriptSeam* Scripter) {
  TBeamAnalysis::SetScripterVars(Scripter);
  // With no scripter, only the base's step runs.
  if (Scripter == nullptr) return;
  TBeamScriptValues v;
  const float r1 = AllReact(1), r2 = AllReact(2);
  v.Span = fSpan;
  v.CantLenR1 = fR1CantLen;
  v.CantLenR2 = fR2CantLen;
  // The unfactored totals and reactions take the same values as the factored ones. Only MaxBMu and
  // MaxSFu come from separate arrays.
  v.TotLoad = v.TotLoadu = static_cast<double>(r1) + r2;
  v.R1 = v.R1u = r1;
  v.R2 = v.R2u = r2;
  v.MaxBMu = MaxBMspanU[loMax].value;
  // Shear is given as an absolute value; bending keeps its sign.
  v.MaxSFu = std::fabs(MaxSFspanU[loMax].value);
  v.MaxBM = MaxBMspan[loMax].value;
  v.MaxSF = std::fabs(MaxSFspan[loMax].value);
  v.MaxDefDead = SpanDefDead.value;
  v.MaxDefLive = SpanDefLLSpan.value;
  v.MaxDefTot = SpanDefAll.value;
  RegisterBeamScriptVars(*Scripter, v);
}

void TBeam::CopyFrom(const TBaseItem& p) {
  TBeamAnalysis::CopyFrom(p);
  const auto* src = dynamic_cast<const TBeam*>(&p);
  // Anything not a TBeam gets only the base copy.
  if (src == nullptr) return;
  // A design is copied only when the source kind has it and this beam has that design too.
  if ((src->What() == StlBeam || src->What() == ABeam) && src->fStl)
    if (TAbstractStlBeam* stl = Stl()) stl->CopyFrom(*src->fStl);
  if ((src->What() == TimBeam || src->What() == ABeam) && src->fTim)
    if (TBaseTimBeam* tim = Tim()) tim->CopyFrom(*src->fTim);
  // Kept lines are copied only for a design this beam does not have.
  if (!fStl) fKeptStlLines = src->fKeptStlLines;
  if (!fTim) fKeptTimLines = src->fKeptTimLines;
}
