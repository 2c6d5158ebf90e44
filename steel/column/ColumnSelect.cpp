// The recalculation of a column (the walk over the catalogue in design mode), its lines in
// the project summary, and the switch between total and dead + live loads.
#include <limits>
#include <cctype>
#include <cmath>

#include "beam/bearings/PlateSizes.h"
#include "core/Progress.h"
#include "core/UserMessages.h"
#include "core/dates/DateTexts.h"
#include "core/model/DesignTexts.h"
#include "core/model/LoadFold.h"
#include "core/model/NotesMerge.h"
#include "core/project/ProjectContext.h"
#include "core/text/TextHelpers.h"
#include "steel/SteelCatalogue.h"
#include "steel/column/Stanchion.h"

void TBaseStanchion::AutoSelect() {
  // Never worked out inside its own working out (a load naming, through other items, the
  // column again): the inner request takes the column as it stands.
  if (fSelecting) return;
  fSelecting = true;
  struct Done {
    bool& selecting;
    ~Done() { selecting = false; }
  } done{fSelecting};
  TStanchData& d = *Data;
  std::string note;
  if (d.SSort != soCheck) {
    const int order = d.SSort;
    d.Sect = FirstSection[static_cast<std::size_t>(order)];
    TStlSection* R = d.Sect;
    // The families the user chose, UC when none (the check leaves the choice as typed).
    const std::string families = d.UseWhat.empty() ? std::string("C") : d.UseWhat;
    const int advance = AdvanceSectionOption();
    // Shown with progress (the window paints between sections). A Cancel stops the search at
    // the next section when the command around it puts the column back (TCancelTaken).
    long sections = 0;
    for (const TStlSection* s = d.Sect; s != nullptr; s = s->Next[static_cast<std::size_t>(order)]) ++sections;
    TProgressSteps steps("Choosing a section for column " + std::to_string(Id()), sections, CancelTaken());
    bool passed = false;
    while (d.Sect != nullptr && !passed) {
      steps.NextOrStop();
      TStlSection* s = d.Sect;
      if (CharInStr(s->SecCode(), families) && !(s->IsAdvance() && advance == 2)) {
        passed = Calc(false);
        R = s;
        if (passed && s->IsAdvance() && advance == 1) {
          if (note.empty()) note = "<n>Non BS4 Advance section " + s->LongName() + " would also be suitable";
          FlashNotice("Column " + std::to_string(Id()), "Advance section " + s->LongName() + " skipped", 0);
          passed = false;
        }
      }
      if (!passed) d.Sect = s->Next[static_cast<std::size_t>(order)];
    }
    if (d.Sect == nullptr) d.Sect = R != nullptr ? R : DefaultSection;
  }
  QALines.clear();
  Calc(true);
  if (!note.empty()) {
    for (TLines* lines : {&PrintLines, &DispLines}) {
      for (std::size_t i = 0; i < lines->size(); ++i) {
        if ((*lines)[i].find("<s>") != std::string::npos) {
          lines->insert(lines->begin() + static_cast<std::ptrdiff_t>(i) + 1, {"", note});
          break;
        }
      }
    }
  }
  if (d.Grade == S275 && d.Sect != nullptr && d.Sect->IsHollow()) {
    const int now = TimeInHundredths();
    // A time before the last advice means midnight has passed in between.
    if (S275HollowWarnTime == 0 || now - S275HollowWarnTime > 2000 || now < S275HollowWarnTime) {
      WarningBox("Item " + std::to_string(Id()) + " steel grade query",
                 "You have selected a S275 hollow section: hollow sections are generally only available in S355 "
                 "steel. Changing the steel grade to S355 is advised");
      S275HollowWarnTime = now;
    }
  }
  d.MakeDefault();
  SetEdited(false);
}

void TStanchion::AddSummaryLines(TLines& ts) {
  const std::size_t C = ts.size();
  const TStanchData& d = *Data;
  ts.push_back(StrFixed(Id(), 3, 0) + ":<!>Steel column: " + d.Location);
  ts.push_back("<!>Unfactored load = " + SigFig3Str(TotDead + TotLive) + "kN");
  // The moments of the arrangement the check takes.
  const std::string note = GovNote.empty() ? std::string() : "  " + GovNote;
  if (GovMomentX > 0 || GovMomentY != 0)
    ts.push_back("<!>Moments due to load:  M<\\>x</> = " + SigFig3Str(GovMomentX) + " kNm   M<\\>y</> = " +
                 SigFig3Str(GovMomentY) + "kNm" + note);
  if (d.AddMomentX != 0 || d.AddMomentY != 0)
    ts.push_back("<!> including user entered moments:  M<\\>x</> = " + SigFig3Str(GovMomentX) + " kNm   M<\\>y</> = " +
                 SigFig3Str(GovMomentY) + "kNm");
  std::string base;
  if (d.Base)
    base = " on " + MaxIntStr(d.MinBaseD, d.BaseD) + " x " + MaxIntStr(d.MinBaseB, d.BaseB) + " x " +
           MaxIntStr(CeilSize(d.MinBaseT), d.BaseT) + "mm base plate";
  ts.push_back("<!>Section: " + (d.Sect ? d.Sect->LongName() : std::string()) + " Grade " +
               (GetGrade() == S275 ? "43" : "50") + base);
  if (SR > 180)
    ts.push_back("<!>Slenderness ratio exceeds 180  <e>FAIL");
  else
    ts.push_back("<!>Sum of stress ratios = " + FloatToStrDec(3, false, SumStress) + OKFailText[SumStress <= 1 ? 1 : 0]);
  if (ProjectInfo.SummaryNotes && !d.Notes.empty()) MergeNotes(d.Notes, ts, false, false);
  ts[C] = std::string("\x1F") + static_cast<char>(ts.size() - C) + ts[C];
}

void TStanchion::TakeLoadEntryAsRead(bool dl) {
  if (!Data) return;
  // A column worked out since it was read is converted as a change of load entry converts it.
  if (!fReadSinceCalc) {
    SetDeadLive(dl);
    return;
  }
  // Not yet worked out: its loads are as read, and take the mode as if it had come first
  // (the item's mode and its loads' mode are one).
  FDeadLive = dl;
  Data->DeadLive = dl;
  SetEdited(true);
}

bool AnyLivePart(const TStanchData& d) {
  for (const auto& l : d.LoadList)
    if (HasLivePart(l->fData)) return true;
  return false;
}

void FoldColumnLoadList(std::vector<std::unique_ptr<TStnLoad>>& loads, TStanchData& d) {
  // Typed parts are read as the load reads them ("L" is the column length); references are
  // not evaluated by the fold.
  FoldLoadList(
      loads,
      [](TStnLoad& l) -> TPartValue {
        return [&l](const std::string& xp) {
          std::string copy = xp;
          if (copy.empty()) return 0.0;
          // A part the load cannot read is kept apart as typed, never added in as 0.
          const std::string before = l.Unreadable;
          l.Unreadable.clear();
          const double v = l.EvaluatePart(copy, true);
          const bool refused = !l.Unreadable.empty();
          l.Unreadable = before;
          return refused ? std::numeric_limits<double>::quiet_NaN() : v;
        };
      },
      [&d] { return std::make_unique<TStnLoad>(&d); });
}

void FoldColumnLoads(TStanchData& d) {
  if (AnyLivePart(d)) FoldColumnLoadList(d.LoadList, d);
}

void TStanchion::SetDeadLive(bool dl) {
  if (!Data || dl == DeadLive()) return;
  FDeadLive = dl;
  Data->DeadLive = dl;
  for (auto& l : Data->LoadList) {
    TColDataRec& r = l->fData;
    if (dl) SplitTotalReference(r);
  }
  if (!dl) FoldColumnLoads(*Data);
  SetEdited(true);
}
