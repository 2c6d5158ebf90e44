// TFlitchBeam: the object, its names and the design run with the sheet heading.
#include "timber/TimberBeam.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "beam/CheckPatterns.h"
#include "core/UserMessages.h"
#include "core/items/Recalculation.h"
#include "core/model/AbstractBeam.h"
#include "core/model/DesignTexts.h"
#include "core/model/LoadDuration.h"
#include "core/text/CheckedMath.h"
#include "core/text/TextHelpers.h"
#include "sheets/SheetMarkup.h"
#include "timber/TimberFactors.h"
#include "timber/TimberList.h"

namespace {

// Lamination grades of the glulam grades, in grade order.
constexpr const char* kLaminationGrades[GlulamGradeCount] = {"",     "",         " C24/C18", " C24",
                                                             " C30/C24", " C30", " C35/C24", " C35"};

const char* LaminationGrade(int g) {
  // The first three grades (C16, C24, C30) carry no lamination grade text.
  if (g < 3 || g >= GlulamGradeCount) return "";
  return kLaminationGrades[g - 1];
}

std::string Dec(int decimals, double v) { return FloatToStrDec(decimals, false, v); }

}  // namespace

int GradeEValue(int gradeNo, int members) {
  return TimberEValue(gradeNo, MemberCountInRange(members) ? members : 1);
}

TFlitchPlate::TFlitchPlate() : TRectSection(Nul, 0, 0, woUnknown) { fE = 205000; }

TFlitchBeam::TFlitchBeam(TItemTypes, int IdNo, int wn, TWinOps wco) : TTimSection(Nul, IdNo, wn, wco) {
  IsNew = true;
  Gr = TimberSpeciesCount() > 0 ? TimberList->Items(0) : nullptr;
  if (Gr != nullptr) SetE(Gr->Emean);
  Loads = nullptr;
  fp = std::make_unique<TFlitchPlate>();
  flitched = false;
  Data->CopyDefaults();
  if (Data->ENet == 0) Data->ENet = GradeEValue(Data->GradeNo, Data->Members);
  fBearings = std::make_unique<TBearings>(btTimber);
  fBearings->Id = IdNo;
  Bearings = fBearings.get();
  CBV.IsTimber = true;
  WinCloseOp = woTimBm;
  SetEdited(true);
}

TFlitchBeam::~TFlitchBeam() = default;

void TFlitchBeam::SetE(int xE) { fE = xE; }

float TFlitchBeam::NetWidth() { return b; }
float TFlitchBeam::OAWidth() { return b + fp->b; }
void TFlitchBeam::CreatePDF(const std::string&) {}

std::string TFlitchBeam::Name() {
  if (!NotDesigned().empty()) return EnteredName();
  std::string s;
  const std::string& w = Data->bXP;
  if (!w.empty() && w != "0")
    s = TrimBlanks(TrimCharLeft('?', w));
  else
    s = Dec(0, b);
  s += " x " + Dec(0, D);
  if (Data->IsGlulam) {
    const int g = Data->GlulamGrade;
    const char* gname = (g >= 0 && g < GlulamGradeCount) ? GlulamGradeNames[g] : "";
    s += std::string(" ") + gname + " Glulam<-> (" + std::to_string(Data->GlulamLamCt) + " x " + Data->bXP + " x " +
         std::to_string(Data->GlulamLamThk) + " mm" + LaminationGrade(g) + " laminations)";
  } else {
    if (Gr != nullptr) s += " " + Gr->Spec;
    if (Data->Flitched) s += " + " + fp->Name() + " flitch plate";
  }
  return s;
}

std::string TFlitchBeam::EnteredName() const {
  // A size still to be designed has no value yet: its text is shown as "?", never as 0.
  auto size = [](const std::string& xp) {
    const std::string t = TrimBlanks(TrimCharLeft('?', xp));
    return t.empty() ? std::string("?") : t;
  };
  std::string s = size(Data->bXP) + " x " + size(Data->dXP);
  if (Data->IsGlulam) {
    const int g = Data->GlulamGrade;
    if (g >= 0 && g < GlulamGradeCount) s += std::string(" ") + GlulamGradeNames[g] + " Glulam";
    return s;
  }
  const int count = TimberSpeciesCount();
  if (Data->GradeNo >= 0 && Data->GradeNo < count) s += " " + TimberList->Items(Data->GradeNo)->Spec;
  if (Data->Flitched) s += " + " + size(Data->fbXP) + " x " + size(Data->fdXP) + " flitch plate";
  return s;
}

std::string TFlitchBeam::GetCaption() const {
  auto* self = const_cast<TFlitchBeam*>(this);
  std::string s;
  if (MemberFails())
    s = "!!! ";
  else if (MemberFlagged())
    s = "??? ";
  s += std::to_string(Id()) + ": TIMBER " + (Chk ? "CHECK" : "DESIGN") + "  [" + ReplaceAll(" x ", "x", self->Name()) + "]";
  return NoteLineDisplay(s);
}

void TFlitchBeam::EditMessage() {
  DispLines.clear();
  // No design of before stays on the printed sheet.
  PrintLines.clear();
  DispLines.push_back(std::to_string(Id()) + " TIMBER CALCULATION");
  DispLines.emplace_back();
  DispLines.push_back("NO BEAM LOAD ENTERED");
}

float TFlitchBeam::ShearDef() {
  if (Edited()) AutoSelect();
  return fShearDef;
}

float TFlitchBeam::OWkgm() {
  double density = Gr != nullptr ? Gr->GetMeanDensity() : 0;
  if (density <= 0) density = 500;
  double w = density * b / 1000.0 * D / 1000.0;
  if (flitched) w += 7860.0 * fp->b / 1000.0 * fp->D / 1000.0;
  return static_cast<float>(w);
}

float TFlitchBeam::PComp() { return PCompAt(K3); }

std::string TFlitchBeam::PCompLine() { return PCompLineAt(K3); }

float TFlitchBeam::PCompAt(float k3) const {
  const double pc = Gr != nullptr ? Gr->Pcomp : 0.0;
  return static_cast<float>(pc * K2Compression * k3 * K18);
}

std::string TFlitchBeam::PCompLineAt(float k3) const {
  std::string s = "<*>s<-><\\>c.g.i</>";
  if (K2Compression != 1) s += ".K<\\>2</>";
  s += ".K<\\>3</>";
  if (Data->IsGlulam) s += ".K<\\>18</>";
  s += " = " + Dec(2, Gr != nullptr ? Gr->Pcomp : 0.0);
  if (K2Compression != 1) s += " x  " + FixedTrimStr(K2Compression, 2);
  s += " x " + Dec(2, k3);
  if (Data->IsGlulam) s += " x " + Dec(2, K18);
  return s;
}

bool TFlitchBeam::Guarded(const char* prefix, const std::function<void()>& section) {
  try {
    section();
    return true;
  } catch (const EMathError& e) {
    const std::string where = Loads != nullptr ? Loads->Location : std::string();
    WarningBox("Timber beam error", std::string(prefix) + e.what(), std::to_string(fId) + ": " + where);
    return false;
  }
}

void TFlitchBeam::TakeDesignActions() {
  if (!fKeptActions || !fKeepSpanPatterns) {
    // The design moment and shear: the largest over the span and the cantilevers, under
    // every load pattern the beam meets. The samples of a dead + live beam serve both that
    // and the dead load alone below: they are taken once.
    const bool deadLive = Loads->DeadLive();
    const TPatternSamples samples = deadLive ? SamplePatterns(*Loads) : TPatternSamples{};
    const std::array<TPartWorst, 3> worst = WorstActions(*Loads, deadLive ? &samples : nullptr);
    TKeptActions kept;
    kept.Actions = TimberDesignActions(
        *Loads, {worst[brSpan].M.value, worst[brLeftCant].M.value, worst[brRightCant].M.value},
        {worst[brSpan].V.value, worst[brLeftCant].V.value, worst[brRightCant].V.value});
    for (const TPartWorst& part : worst) {
      if (kept.ArrangementM.empty() && std::fabs(part.M.value) == std::fabs(kept.Actions.MaxBM))
        kept.ArrangementM = part.nameM;
      if (kept.ArrangementV.empty() && std::fabs(part.V.value) == std::fabs(kept.Actions.MaxSF))
        kept.ArrangementV = part.nameV;
    }
    // The dead load alone, at every place where the patterns are sampled.
    if (deadLive) {
      std::array<float, 3> M{}, V{};
      for (std::size_t r = 0; r < 3; ++r)
        for (const TPatternSample& p : samples.region[r]) {
          if (std::string(samples.patterns[static_cast<std::size_t>(p.pattern)].name) != kDeadLoadOnly) continue;
          if (std::fabs(p.M) > std::fabs(M[r])) M[r] = static_cast<float>(p.M);
          if (std::fabs(p.V) > std::fabs(V[r])) V[r] = static_cast<float>(p.V);
        }
      kept.HasDeadOnly = true;
      kept.DeadOnly = TimberDesignActions(*Loads, M, V);
    }
    fKeptActions = std::move(kept);
  }
  const TKeptActions& kept = *fKeptActions;
  MaxBM = kept.Actions.MaxBM;
  MaxBMOnSpan = kept.Actions.MaxBMOnSpan;
  MaxSF = kept.Actions.MaxSF;
  MaxSFOnSpan = kept.Actions.MaxSFOnSpan;
  fArrangementM = kept.ArrangementM;
  fArrangementV = kept.ArrangementV;
}

void TFlitchBeam::LongTermOr(bool moment, const std::function<void()>& check) {
  TDurationPair d;
  d.K3 = K3;
  d.hasDeadOnly = fKeptActions && fKeptActions->HasDeadOnly;
  float& value = moment ? MaxBM : MaxSF;
  d.withLive = value;
  const float deadValue =
      !d.hasDeadOnly ? 0.0f : moment ? fKeptActions->DeadOnly.MaxBM : fKeptActions->DeadOnly.MaxSF;
  d.deadOnly = deadValue;
  // The permissible stress is in proportion to K3.
  if (!LongTermGoverns(d)) {
    check();
    return;
  }
  bool& onSpan = moment ? MaxBMOnSpan : MaxSFOnSpan;
  std::string& name = moment ? fArrangementM : fArrangementV;
  const float keptK3 = K3, keptValue = value;
  const bool keptOnSpan = onSpan;
  const std::string keptName = name;
  K3 = 1.0f;
  value = deadValue;
  onSpan = moment ? fKeptActions->DeadOnly.MaxBMOnSpan : fKeptActions->DeadOnly.MaxSFOnSpan;
  name = kLongTermArrangement;
  struct Restore {
    std::function<void()> f;
    ~Restore() { f(); }
  } restore{[&] {
    K3 = keptK3;
    value = keptValue;
    onSpan = keptOnSpan;
    name = keptName;
  }};
  check();
}

void TFlitchBeam::ChooseGrade() {
  // A grade number that is not in the list is reported on the sheet and C16 used, the
  // number kept.
  fGradeNote.clear();
  const int count = TimberSpeciesCount();
  if (Data->GradeNo >= 0 && Data->GradeNo < count) {
    Gr = TimberList->Items(Data->GradeNo);
  } else {
    Gr = SpeciesByName("C16");
    if (Gr != nullptr)
      fGradeNote = "<e>Grade number " + std::to_string(Data->GradeNo) + " is not in the timber data: " + Gr->Spec +
                   " used<->";
  }
  if (Gr == nullptr) throw std::runtime_error("No timber grades are loaded");
  // GL grades are glulam only.
  if (!Data->IsGlulam && Gr->Spec.rfind("GL", 0) == 0) {
    if (TSpecies* c24 = SpeciesByName("C24"); c24 != nullptr) {
      Gr = c24;
      FlashNotice("Item " + std::to_string(Id()) + " GL grades are glulam only", "Grade has been changed to " + Gr->Spec,
                  3000);
      Data->GradeNo = TimberList->IndexOf(Gr->Spec);
    }
  }
  // A glulam member is checked in its glulam grade, the grade its name gives and the file
  // keeps: a grade number that says otherwise (a hand-edited file) follows it.
  if (Data->IsGlulam) {
    const int g = Data->GlulamGrade;
    TSpecies* glulam = g >= 0 && g < GlulamGradeCount ? SpeciesByName(GlulamGradeNames[g]) : nullptr;
    if (glulam != nullptr && glulam != Gr) {
      Gr = glulam;
      Data->GradeNo = TimberList->IndexOf(Gr->Spec);
      fGradeNote.clear();
    }
  }
}

bool TFlitchBeam::WetService() const { return Data->Wet && !Data->Flitched; }

void TFlitchBeam::SetModificationFactors(bool WriteLines) {
  // A net E of 0 takes the E of the class for the member count; in wet service the
  // service class factor is taken with it, as the edit page does.
  if (Data->ENet == 0) {
    const int e = GradeEValue(Data->GradeNo, Data->Members);
    Data->ENet = WetService() ? static_cast<int>(std::trunc(e * 0.8)) : e;
  }
  // The factors of service class 3 (wet), or none.
  if (WetService()) {
    K2Bending = 0.8f;
    K2Compression = 0.6f;
    K2Shear = 0.9f;
    K2E = 0.8f;
  } else {
    K2Bending = K2Compression = K2Shear = K2E = 1.0f;
  }
  // The duration, depth and load-sharing factors.
  K3 = 1.0f + 0.25f * static_cast<float>(Data->K3value);
  K7 = WriteLines ? TimberK7(fK7Formula, D) : TimberK7(D);
  NoOfMembers = Data->Members;
  // A count outside 0..4 is taken as a single member: no load sharing is assumed.
  K8 = (NoOfMembers == 1 || !MemberCountInRange(NoOfMembers) || Data->IsGlulam) ? 1.0f : 1.1f;
  // The glulam factors.
  KGluComp = 1.0f;
  K15 = K18 = K19 = K20 = 1.0f;
  fLaminationNote.clear();
  if (Data->IsGlulam) {
    if (Data->GlulamLamThk < 1) Data->GlulamLamThk = 33;
    // The laminations are those of the depth under check, in a search as in a check: K15
    // is the factor of the member on the sheet, not of a count stored for another depth.
    const int inDepth = GlulamLaminations(D, Data->GlulamLamThk);
    Data->GlulamLamCt = std::max(3, inDepth);
    if (static_cast<double>(Data->GlulamLamCt) * Data->GlulamLamThk != std::round(static_cast<double>(D)))
      fLaminationNote = "<n>Note: the depth " + Dec(0, D) + " mm is not a whole number of " +
                        std::to_string(Data->GlulamLamThk) + " mm laminations: K<\\>15</> is taken for " +
                        std::to_string(Data->GlulamLamCt) + " laminations";
    const TGlulamFactors g = GlulamFactors(Data->GlulamGrade, Data->GlulamLamCt);
    K15 = g.K15;
    K18 = g.K18;
    K19 = g.K19;
    K20 = g.K20;
    KGluComp = g.KGluComp;
  }
}

void TFlitchBeam::WriteHeading() {
  const bool membersOK = MemberCountInRange(NoOfMembers);
  PrintLines.emplace_back();
  // the design's title stays with the member it heads ("\x1F\x03": these three lines
  // together on one page)
  PrintLines.push_back("\x1F\x03<n>Timber beam calculation to BS5268 Part 2: 2002 using " + Gr->Spec + " timber");
  PrintLines.emplace_back();
  PrintLines.push_back("<e>Use <s>" + Name() + "   <n>" + Dec(1, OWkgm()) + " kg/m approx");
  PrintLines.emplace_back();
  std::string zi = "z = " + SigFig4Str(Z()) + " cm<3>    I = " + FloatToStrDec(0, true, I()) + " cm<4>";
  if (flitched)
    zi += "     Flitch plate  z = " + Dec(1, fp->Z()) + " cm<3>   I = " + FloatToStrDec(0, true, fp->I()) + " cm<4>";
  PrintLines.push_back(zi);
  PrintLines.emplace_back();
  std::string g = "Timber grade: " + Gr->Spec + "    ";
  if (!Data->IsGlulam) {
    if (NoOfMembers == 1 || !membersOK)
      g += "    Single member: No load sharing";
    else if (NoOfMembers >= 2 && NoOfMembers <= 4)
      g += std::to_string(NoOfMembers) + " members acting together:  " + " K<\\>8</> = 1.1 <r>[§2.9]";
    else
      g += "    Load sharing system:  K<\\>8</> = 1.1 <r>[§2.10.11]";
  }
  PrintLines.push_back(g);
  if (!membersOK && !Data->IsGlulam)
    PrintLines.push_back("<e>Number of members " + std::to_string(NoOfMembers) +
                         " is not 0 to 4: checked as a single member<->");
  if (!fGradeNote.empty()) PrintLines.push_back(fGradeNote);
  if (!fLaminationNote.empty()) PrintLines.push_back(fLaminationNote);
  if (WetService()) {
    PrintLines.emplace_back();
    PrintLines.push_back("K<\\>2</> (service class 3 [wet] factors):  Bending: " + Dec(1, K2Bending) +
                         "    Shear: " + Dec(1, K2Shear) + "    Compression: " + Dec(1, K2Compression) +
                         "    E-value: " + Dec(1, K2E));
  }
  PrintLines.emplace_back();
  PrintLines.push_back("K<\\>3 </>(loading duration factor) = " + Dec(2, K3) + " (" +
                       LoadDurationText[std::clamp(Data->K3value, 0, 3)] + ")");
  std::string k7 = "K<\\>7 </>(depth factor)" + fK7Formula + " = " + Dec(2, K7) + "<r> [§2.10.6]<->";
  if (!Data->IsGlulam) k7 += "    K<\\>8 </>(load sharing factor) = " + Dec(1, K8) + " <r>[§2.9,2.10]";
  PrintLines.push_back(k7);
  if (Data->IsGlulam) {
    PrintLines.emplace_back();
    PrintLines.push_back("Additional glulam factors (Table 24):");
    PrintLines.emplace_back();
    PrintLines.push_back("K<\\>15 </>(bending factor) = " + FactorText(K15) + "    K<\\>19 </>(shear factor) = " +
                         Dec(2, K19) + "    K<\\>20 </>(E-value modification factor) = " + Dec(2, K20));
    if (KGluComp != 1.0f)
      PrintLines.push_back(
          "For combined grades glulam beam factor bending and axial compression strength by 0.95 <r>[§3.2]");
  }
  DispLines.emplace_back();
  DispLines.push_back("<s>Use " + Name());
  if (!membersOK && !Data->IsGlulam)
    DispLines.push_back("<e>Number of members " + std::to_string(NoOfMembers) +
                        " is not 0 to 4: checked as a single member<->");
  if (!fGradeNote.empty()) DispLines.push_back(fGradeNote);
  if (!fLaminationNote.empty()) DispLines.push_back(fLaminationNote);
}

void TFlitchBeam::WriteVerdictAndBearings() {
  if (MemberFails()) {
    BothLinesAdd("");
    BothLinesAdd("<e>" + FailMsg());
  }
  BothLinesAddNotes(Data->Notes);
  // Solid timber and glulam are checked across the grain only at bearings the user gives:
  // with none, the sheet says the check was not made.
  Bearings->AppendLinesTo(DispLines, PrintLines);
  if (!flitched && !Bearings->AnyBearing()) {
    PrintLines.emplace_back();
    PrintLines.push_back("<n>Bearing (compression perpendicular to the grain) not checked: no end bearings given");
  }
}

bool TFlitchBeam::Calc(bool WriteLines) {
  if (fBusy > 0) return MemberOK();
  ++fBusy;
  struct Leave {
    int& n;
    ~Leave() { --n; }
  } leave{fBusy};
  try {
    // A beam without loads shows the edit message.
    ClearFailModes();
    if (Loads == nullptr) {
      EditMessage();
      return true;
    }
    // A field whose text was refused when read is no value to design with.
    if (!RefusedFields.Empty()) {
      SetEdited(false);
      ShowNotDesigned(RefusedFields.Why());
      return false;
    }
    // A beam that is not analysed has nothing to design from.
    if (Loads->NotAnalysed()) {
      SetEdited(false);
      ShowNotDesigned(TAbstractBeam::NotAnalysedReason);
      return false;
    }
    // A beam of no length has nothing to design.
    if (Loads->Span() + Loads->R2CantLen() == 0) {
      EditMessage();
      return true;
    }
    // A run is no longer due; the lists describe this run. The QA lines go too, so that
    // every writing run leaves one set of checking values, of this run's kind.
    SetEdited(false);
    PrintLines.clear();
    DispLines.clear();
    if (WriteLines) QALines.clear();
    // The design moment and shear under every load pattern the beam meets.
    TakeDesignActions();
    // The grade the member is checked in.
    ChooseGrade();
    // The net E and the modification factors of service class, duration, depth, load sharing
    // and glulam.
    SetModificationFactors(WriteLines);
    if (WriteLines) {
      WriteHeading();
      for (const std::string& note : fInputNotes) BothLinesAdd(note);
    }
    // The check.
    if (flitched) {
      CheckFlitchBeam(WriteLines);
    } else {
      CheckSolidTimber(WriteLines);
    }
    // The bearings are worked out before the verdict: a timber end that fails in
    // compression perpendicular to the grain fails the member, so that the caption and the
    // summary do not show as sound a beam whose sheet says FAIL at a bearing. A silent run of
    // the size search leaves them alone: its lines are thrown away, every search ends with a
    // writing run, and a faulty additional load would otherwise be asked about once per trial.
    if (WriteLines) {
      RedoBearings();
      if (Bearings->AnyBearing() && !Bearings->OK()) AddFailMode(fmCompression);
    }
    if (WriteLines) WriteVerdictAndBearings();
    // This design's data becomes the default.
    Data->MakeDefault();
    return MemberOK();
  } catch (const std::exception& e) {
    // The error is the member's failure: nothing of the interrupted run stays on the sheet.
    if (WriteLines)
      RecordCalculationError(*this, e.what());
    else
      ShowCalculationError(e.what());
    return false;
  }
}
