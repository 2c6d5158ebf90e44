/*
 * Implements the part of a steel beam design that does not depend on the design code: setup from
 * the default steel data, the names and caption, the sheet shown by Disp, and the end bearings.
 * Every section name goes through NamedSection, which hides the section of an undesigned member
 * unless the user gave it to check. Disp decides whether a section is selected afresh before the
 * sheet is built. RedoBearings passes the section and the reactions to the owned TBearings. The
 * inherited Bearings pointer aliases those bearings from the constructor until the destructor
 * clears it.
 */
#include "steel/BaseStlBeam.h"

#include <utility>
#include <algorithm>

#include "core/UserMessages.h"
#include "core/ViewHost.h"
#include "core/model/AbstractBeam.h"
#include "core/model/NotesMerge.h"
#include "core/model/ReferenceTexts.h"
#include "core/queue/LineQueue.h"
#include "core/text/TextHelpers.h"
#include "sheets/SheetMarkup.h"
#include "steel/SectionFamilies.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelSettings.h"

std::string MultiSectionWord() {
  const std::string& w = SteelSettingVars.MultSectDesc;
  // An empty MultSectDesc gives "No", and underscores in the setting become blanks.
  return ReplaceChar('_', ' ', w.empty() ? std::string("No") : w);
}

TBaseStlBeam::TBaseStlBeam(TItemTypes Wht, int IdNo, int wn, TWinOps wco) : TAbstractStlBeam(Wht, IdNo, wn, wco) {
  Data->CopyDefaults();
  if (DefaultStlData == nullptr) {
    // No default yet (a design made before the program's data): the starting values.
    Data->FlagIf = 99;
    Data->MaxW = 500;
    Data->SpanEffLXP = "1.0L";
    Data->CantR1EffLXP = Data->CantR2EffLXP = "2.5L";
    Data->SpanMaxDefXP = "L/360";
    Data->CantR1MaxDefXP = Data->CantR2MaxDefXP = "L/180";
    Data->SSort = soWeight;
    Data->UseWhat = "BC";
    Data->Grade = DefaultSteelGrade();
  }
  // Whatever the defaults hold, a new design starts with no notes and the multi-section note on.
  // IsNew makes the first Disp select a section.
  Data->AutoAddMultiSecNote = true;
  Data->Notes.clear();
  IsNew = true;
  ThisStl = StartingSection();
  DefaultSection = ThisStl;
  // The design owns its bearings and Bearings only points at them, so the destructor nulls
  // Bearings before fBearings is destroyed.
  fBearings = std::make_unique<TBearings>(btSteel);
  fBearings->Id = IdNo;
  Bearings = fBearings.get();
  CBV.IsTimber = false;
}

TBaseStlBeam::~TBaseStlBeam() { Bearings = nullptr; }

TStlSection* TBaseStlBeam::StartingSection() {
  TStlSection* s = NthSection('B', 1, soWeight);
  // The fallback is the head of the weight-ordered list, which is null for an empty catalogue.
  return s != nullptr ? s : FirstSection[soWeight];
}

bool TBaseStlBeam::HasLength() const {
  if (Loads == nullptr) return false;
  const float span = Loads->Span();
  // A beam with only a right-hand cantilever counts: span 0 with a cantilever of 1.5 gives 1.5 >
  // 0. A negative span never counts.
  return span >= 0 && span + Loads->R2CantLen() > 0;
}

std::string TBaseStlBeam::CountPrefix() {
  const int n = NoOfSecs();
  return n >= 2 ? std::to_string(n) + MultiSectionWord() + " " : std::string();
}

const TStlSection* TBaseStlBeam::NamedSection() const {
  // A non-empty NotDesigned() message hides the section, except in check mode, where the user
  // picked the section.
  if (!NotDesigned().empty() && Data->SSort != soCheck) return nullptr;
  return ThisStl;
}

std::string TBaseStlBeam::ExtName() const {
  const TStlSection* s = NamedSection();
  // A null section with no NotDesigned message means the section itself was not found.
  if (s == nullptr) return NotDesigned().empty() ? "SECTION NOT FOUND" : "NOT DESIGNED";
  const int n = Data->Multi + 1;
  // Multi counts the extra sections, so Multi 1 means two sections and gives the prefix.
  // CountPrefix is not const, so this const method builds the prefix itself.
  const std::string prefix = n >= 2 ? std::to_string(n) + MultiSectionWord() + " " : std::string();
  return prefix + s->GetExtendedName(Data->Grade);
}

std::string TBaseStlBeam::ExtSectName() { return ExtName(); }

std::string TBaseStlBeam::ShortSectName() {
  const TStlSection* s = NamedSection();
  if (s == nullptr) return NotDesigned().empty() ? "SECTION NOT FOUND" : "NOT DESIGNED";
  return CountPrefix() + s->Name();
}

int TBaseStlBeam::NoOfSecs() { return Data->Multi + 1; }
TStlGrade TBaseStlBeam::GetGrade() const { return Data->Grade; }
std::string TBaseStlBeam::StlGradeName() { return GradeText(Data->Grade); }

std::string TBaseStlBeam::GetCaption() const {
  std::string s;
  if (MemberFails())
    s = "!!! ";
  else if (MemberFlagged())
    s = "??? ";
  s += std::to_string(Id()) + ": STEEL " + (Chk ? "CHECK [" : "DESIGN [");
  return s + NoteLineDisplay(std::string_view(ExtName())) + "]";
}

std::string TBaseStlBeam::Families() const { return Data->UseWhat.empty() ? std::string("BC") : Data->UseWhat; }

std::string TBaseStlBeam::ConsiderSecs() const {
  std::string s;
  for (char c : Families()) {
    if (!s.empty()) s += ", ";
    s += SecTypeAbbrev(c);
  }
  return s;
}

std::string TBaseStlBeam::BearingSummaryLine(int BearNo) {
  // Only ends 1 and 2 exist; any other number gives an empty line.
  if (BearNo < 1 || BearNo > 2) return {};
  return Bearings->SummaryLine[static_cast<std::size_t>(BearNo - 1)];
}

bool TBaseStlBeam::Check() {
  Chk = true;
  // A check drops any missing-section name kept from a file.
  MissingSection.clear();
  const TStlSection* before = ThisStl;
  const bool ok = Calc(true);
  // If the check ends on another section and the beam has a link, a command line for that link is
  // queued: link 7 gives "/e7;/r7".
  if (ThisStl != before && Loads != nullptr && Loads->Link != 0) {
    const std::string link = std::to_string(Loads->Link);
    QueueLine("/e" + link + ";/r" + link);
  }
  return ok;
}

void TBaseStlBeam::EditMessage() {
  DispLines.clear();
  PrintLines.clear();
  BothLinesBlankAdd("Beam loads and/or span not yet entered");
}

void TBaseStlBeam::NoSectionMessage() {
  DispLines.clear();
  PrintLines.clear();
  QALines.clear();
  BothLinesBlankAdd("<e>No steel sections are loaded<->: the steel section data file was not found or holds no "
                    "sections, so the beam cannot be designed in steel");
  // The sheet text is rewritten on every call, but the warning box comes up only once for each
  // design object.
  if (!fNoSectionWarned) {
    fNoSectionWarned = true;
    WarningBox("Item " + std::to_string(Id()) + " steel design",
               "No steel sections are loaded: the steel section data file was not found or holds no sections, "
               "so the beam cannot be designed in steel");
  }
}

TLines TBaseStlBeam::AnalysisLines() {
  if (Loads == nullptr) return {};
  TLines lines = Loads->AnalysisLines(CBV);
  // The section line becomes the third line, or is placed at the end when there are fewer than two
  // lines.
  const auto at = lines.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, lines.size()));
  lines.insert(at, "<e>SECTION SIZE<-> : <s>" + ExtSectName());
  return lines;
}

void TBaseStlBeam::HashVars(TLines& t) {
  // The loop walks backward, so the inserted lines sit past i and are never scanned again. Each
  // "#S" line gets a fresh copy of the analysis.
  for (std::size_t i = t.size(); i-- > 0;) {
    if (t[i].find("#S") == std::string::npos) continue;
    const TLines a = AnalysisLines();
    t.erase(t.begin() + static_cast<std::ptrdiff_t>(i));
    t.insert(t.begin() + static_cast<std::ptrdiff_t>(i), a.begin(), a.end());
  }
}

void TBaseStlBeam::RedoBearings() {
  if (ThisStl != nullptr && ThisStl->IsCHS()) {
    // A user-defined end without notes is no bearing at all: an end that loses its padstone
    // or plate gets a note saying so, so that it stays on the sheet and in the file.
    for (int i = 0; i < 2; ++i) {
      const TBearingKind k = Bearings->BTyp[i];
      if (k != brPadstone && k != brPlate) continue;
      bool noNotes = true;
      for (const std::string& l : Bearings->Details[i])
        if (!TrimBlanks(l).empty()) noNotes = false;
      if (noNotes)
        Bearings->Details[i] = {std::string(k == brPadstone ? "Padstone" : "Bearing plate") +
                                " not used: a circular hollow section cannot be designed on one"};
    }
    Bearings->PadsAndPlatesToUser();
  }
  Bearings->Id = Id();
  TBearingInputs in;
  // With loads, the inputs come from the beam's reactions; without them, only the design's own
  // DeadLive is passed.
  if (Loads != nullptr)
    in = BearingInputsFromBeam(*Loads, Loads->DeadLive());
  else
    in.DeadLive = DeadLive();
  // Multi + 1 sections sit side by side. Without a section, the width is 0 and no section details
  // are passed.
  in.Sections = Data->Multi + 1;
  in.SectionWidth = ThisStl != nullptr ? ThisStl->Width : 0.0f;
  if (ThisStl != nullptr)
    in.Section = TBearingSection{ThisStl->LongName(), ThisStl->SBL(), ThisStl->Width,
                                 ThisStl->IsHFRHS(), ThisStl->IsCFRHS(), ThisStl->IsChannel()};
  Bearings->Redo(in);
}

bool TBaseStlBeam::Renumber(int OldId, int NewId) { return Bearings->RenumberDesign(*this, OldId, NewId, true); }

void TBaseStlBeam::AddSummaryLines(TLines& ts) {
  ts.push_back("<!>Use " + ExtSectName());
  Bearings->AddSummaryLines(ts);
  if (MemberFails()) {
    ts.push_back("");
    ts.push_back("<!><e>" + FailMsg());
  }
  // Notes are merged into the summary only when the project asks for summary notes.
  if (ProjectInfo.SummaryNotes) MergeNotes(Data->Notes, ts, true, true);
}

std::string TBaseStlBeam::SheetHint() {
  const std::string use = "Use " + NoteLineDisplay(std::string_view(ExtSectName()));
  // Without loads, the hint holds only the section line and has no project-manager line.
  if (Loads == nullptr) return DesignHint(use, Data->FlagIf, "");
  return DesignHint(Loads->DesignHintHead() + "\r" + use, Data->FlagIf, Loads->PrjMgrLine());
}

void TBaseStlBeam::Disp(bool BTF) {
  // The cases are tried in order: an unanalysed beam, no length, an empty catalogue, then
  // reselection. Reselection happens when there is no section, when the sheet was last shown for
  // another item and this item has no design, when the design is new, or when it was edited.
  if (Loads != nullptr && Loads->NotAnalysed()) {
    AutoSelect();  // says so, with no section sought
  } else if (!HasLength()) {
    EditMessage();
  } else if (FirstSection[soWeight] == nullptr) {
    // Nothing to select from: say so instead of asking again and again.
    ThisStl = nullptr;
    NoSectionMessage();
  } else if (ThisStl == nullptr || (LastWinId != Id() && DesignedForId != Id()) || IsNew || Edited()) {
    AutoSelect();
    if (ThisStl == nullptr) NoSectionMessage();
  }
  IViewHost& host = ViewHost();
  // A window not yet open with this tag gets its position first.
  if (host.FindWindowWithTag(WinNo) == 0) SetViewerPos();
  TLines lines;
  if (Loads != nullptr) lines = Loads->DispLines;
  lines.push_back("");
  // The beam's own load lines come first, then a blank, then either the detailed print lines or
  // the short display lines.
  const TLines& own = Data->ShowDetails ? PrintLines : DispLines;
  lines.insert(lines.end(), own.begin(), own.end());
  ShowDesignSheet(std::move(lines), Data->FlagIf, BTF, woStlBm, Data->ShowDetails, 2, SheetHint());
  host.ProcessPendingMessages();
}
