// TStlBeam: checking the given section or selecting the first section of the catalogue, in
// the chosen order, that passes the silent check.
#include <cmath>
#include <string>

#include "core/Progress.h"
#include "core/UserMessages.h"
#include "core/dates/DateTexts.h"
#include "core/model/AbstractBeam.h"
#include "core/project/ProjectContext.h"
#include "steel/SteelCatalogue.h"
#include "steel/StlBeam.h"

namespace {

// The note is placed after the first line holding the section heading, after a blank line.
void PlaceNote(TLines& lines, const std::string& note) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("<s>") == std::string::npos) continue;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i + 1), {"", note});
    return;
  }
}

}  // namespace

void TStlBeam::AutoSelect() {
  try {
    Select();
  } catch (const std::exception& e) {
    fDeflCached = false;
    fSamplesCached = false;
    fLimits.clear();
    CalcError(e.what(), true);
  }
  DesignedForId = Id();
}

void TStlBeam::Select() {
  SetEdited(false);
  IsNew = false;
  std::string advanceNote;
  Chk = Data->SSort == soCheck && ThisStl != nullptr;
  // A beam that is not analysed has nothing to design: no section is looked for.
  if (Loads != nullptr && Loads->NotAnalysed()) {
    Calc(true);
    return;
  }
  if (Loads != nullptr && !HasLength()) {
    // Nothing to design: a beam that selects its section keeps none from an earlier design
    // (its file lines hold no section) and shows the one it starts from, as it does once
    // saved and read again.
    if (!Chk) ThisStl = StartingSection();
    Calc(true);
    return;
  }
  if (FirstSection[soWeight] == nullptr || Loads == nullptr) {
    ThisStl = nullptr;
    Calc(true);
    return;
  }
  if (!Chk) {
    if (Loads->Edited()) Loads->RedoAll();
    const int n = NoOfSecs();
    const double pbcMax = Data->Grade == S275 ? 180 : 230;
    const double Zreq = std::fabs(Loads->MaxBMspan[loAll].value) * 1000.0 / pbcMax / n;
    const TStlOrder order = Data->SSort == soCheck ? soWeight : Data->SSort;
    const std::string families = Families();
    const int advance = AdvanceSectionOption();
    TStlSection* last = nullptr;
    TStlSection* accepted = nullptr;
    fDefl = BeamDeflections();
    fDeflCached = true;
    fSamples = SamplePatterns(*Loads);
    fSamplesCached = true;
    fLimits.clear();
    // Shown with progress (the window paints between sections). A Cancel stops the search at
    // the next section when the command around it puts the beam back (TCancelTaken).
    long sections = 0;
    for (const TStlSection* S = FirstSection[order]; S != nullptr; S = S->Next[order]) ++sections;
    TProgressSteps steps("Choosing a section for beam " + std::to_string(Id()), sections, CancelTaken());
    for (TStlSection* S = FirstSection[order]; S != nullptr && accepted == nullptr; S = S->Next[order]) {
      steps.NextOrStop();
      if (families.find(S->SecCode()) == std::string::npos) continue;
      if (S->IsAdvance() && advance == 2) continue;
      const double B = S->Width;
      const bool fits = n == 1 ? Data->MinW <= B && B <= Data->MaxW
                               : Data->MinW <= (2 * n - 1) * B && n * B <= Data->MaxW;
      if (!fits) continue;
      last = S;
      if (S->Zxx < Zreq) continue;
      ThisStl = S;
      if (!Calc(false)) continue;
      if (S->IsAdvance() && advance == 1) {
        if (advanceNote.empty())
          advanceNote = "<n>Non BS4 Advance section " + S->LongName() + " would also be suitable";
        FlashNotice("Beam " + std::to_string(Id()), "Advance section " + S->LongName() + " skipped", NoticeDuration);
        continue;
      }
      accepted = S;
    }
    fDeflCached = false;
    fSamplesCached = false;
    fLimits.clear();
    if (accepted != nullptr) {
      ThisStl = accepted;
    } else if (last != nullptr) {
      ThisStl = last;
    } else {
      WarningBox("No suitable section found",
                 "You might want to consider changing the selection criteria: \rSection types: " + ConsiderSecs() +
                     "  Widths: " + std::to_string(Data->MinW) + "-" + std::to_string(Data->MaxW) + "mm",
                 "Item " + std::to_string(Id()) + ": " + Loads->Location);
      ThisStl = FirstSection[order];
    }
  }
  Calc(true);
  if (!MissingSection.empty()) {
    const std::string note = "<e>Section " + MissingSection +
                             " is not in the steel section catalogue: the section above was selected instead<->";
    PlaceNote(PrintLines, note);
    PlaceNote(DispLines, note);
  }
  if (!advanceNote.empty()) {
    PlaceNote(PrintLines, advanceNote);
    PlaceNote(DispLines, advanceNote);
  }
  if (Data->Grade == S275 && ThisStl != nullptr && ThisStl->IsHollow()) {
    const int now = TimeInHundredths();
    if (now > S275HollowWarnTime + 2000) {
      WarningBox("Item " + std::to_string(Id()) + " steel grade query",
                 "You have selected a S275 hollow section: hollow sections are generally only available in S355 "
                 "steel. Changing the steel grade to S355 is advised");
      S275HollowWarnTime = now;
    }
  }
}
