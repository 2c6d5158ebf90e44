// TFlitchBeam: reading the sizes and deflection limits, and sizing an open width or depth
// from the standard lists.
#include <algorithm>
#include <deque>

#include "core/Progress.h"
#include "core/UserMessages.h"
#include "core/expr/Evaluate.h"
#include "core/expr/TypedValue.h"
#include "core/model/AbstractBeam.h"
#include "core/model/ItemTypedFields.h"
#include "core/text/TextHelpers.h"
#include "timber/StdDims.h"
#include "timber/TimberBeam.h"
#include "timber/TimberFactors.h"

namespace {

// The fewest laminations a glulam member has.
constexpr int kMinLaminations = 3;

// A size text read by the shared rule of typed fields. A text it refuses gives 0, where the
// caller's rule for a size that is not given takes over; a typed one (what: its name) is
// then named to the user, never taken as 0 with no word. An entry of the standard lists
// (what: nullptr) is data, tried as it reads.
double Value(const std::string& xp, int id = 0, const char* what = nullptr) {
  const TTypedValue v = ReadTypedValue(xp, Named(ItemTypedField(kTimberDesignItem, "td"), what ? what : ""));
  if (!v.Ok() && what) WarningBox("Item " + std::to_string(id) + ": timber size error", v.refusal);
  return v.value;
}

// The flitch plate depth as typed, "D" standing for the member depth (mm); 0 when it cannot
// be read (ReadSizesAndLimits has told the user).
double PlateDepthOf(const std::string& typed, double depth) {
  return ReadTypedValue(typed, ItemTypedField(kTimberDesignItem, "fd"), depth).value;
}

std::string Dec0(double v) { return FloatToStrDec(0, false, v); }

// A typed size that is zero or negative is designed instead; the user is told so.
void ReportSizeDesigned(int id, const char* what, const std::string& typed) {
  WarningBox("Item " + std::to_string(id) + ": timber size error",
             std::string(what) + " " + typed + " is zero or negative: the " + what + " is designed from the standard sizes");
}

// A member size as typed: "?" (an empty text becomes one) leaves it to be designed (0); a
// text that gives a size of 0 or less is told (what: its name) and becomes "?", designed too.
// A text that cannot be read by the field's declaration is refused (key: its line), kept as
// written and not designed: the beam says why.
float TypedSizeOrDesigned(int id, std::string& typed, const char* what, const char* key, TRefusedFields& refused) {
  if (typed.empty()) typed = "?";
  refused.Accept(key);
  if (typed[0] == '?') return 0;
  const TTypedValue v = ReadTypedValue(typed, ItemTypedField(kTimberDesignItem, key));
  if (!v.Ok()) {
    refused.Refuse(key, typed, v.refusal);
    return 0;
  }
  const auto size = static_cast<float>(v.value);
  if (size > 0) return size;
  ReportSizeDesigned(id, what, typed);
  typed = "?";
  return 0;
}

bool InList(float v, const std::string& list) {
  for (std::string e : StdDimEntries(list)) {
    e = TrimBlanks(e);
    if (e.empty() || e[0] == '?') continue;
    const TEvalOutcome o = TryEvaluate(e);
    if (o.Ok() && static_cast<float>(o.value) == v) return true;
  }
  return false;
}

}  // namespace

void TFlitchBeam::ReadSizesAndLimits() {
  TTimData& d = *Data;
  b = TypedSizeOrDesigned(Id(), d.bXP, "width", "tb", RefusedFields);
  D = TypedSizeOrDesigned(Id(), d.dXP, "depth", "td", RefusedFields);
  // Deflection limits, worked out from copies: the texts the user typed stay as typed. A
  // limit that gives none (unreadable, 0 or below) is worked with the standard one in its
  // place, and the sheet says so.
  TAbstractBeam& beam = *Loads;
  fInputNotes.clear();
  auto limit = [this](const std::string& typed, bool applies, const char* standard, const char* where,
                      const std::function<TTypedValue(const std::string&)>& of, std::string& used) -> double {
    used = typed;
    const TTypedValue read = of(typed);
    if (!applies || (read.Ok() && read.value > 0)) return read.value;
    used = standard;
    fInputNotes.push_back("<e>" + (read.Ok() ? std::string("The ") + where + " deflection limit \"" + typed + "\" gives no limit"
                                             : read.refusal) +
                          ": " + standard + " is used<->");
    return of(standard).value;
  };
  std::string used;
  SpanDefLimit = limit(d.SpanMaxDefXP, beam.IsBeam, "0.003L", "span",
                       [&beam](const std::string& xp) { return beam.Span4L(xp); }, SpanDefLimitText);
  CantR1DefLimit = limit(d.CantR1MaxDefXP, beam.IsR1Cant, "0.0015L", "LH cantilever",
                         [&beam](const std::string& xp) { return beam.Cant4L(1, xp); }, used);
  CantR2DefLimit = limit(d.CantR2MaxDefXP, beam.IsR2Cant, "0.0015L", "RH cantilever",
                         [&beam](const std::string& xp) { return beam.Cant4L(2, xp); }, used);
  // Flitch plate.
  flitched = d.Flitched;
  if (flitched) {
    fp->b = static_cast<float>(Value(d.fbXP, Id(), "The flitch plate thickness"));
    d.fdXP = ReplaceAll("V~", "D", d.fdXP);
    if (const TTypedValue depth = ReadTypedValue(d.fdXP, ItemTypedField(kTimberDesignItem, "fd"), 1); !depth.Ok()) {
      WarningBox("Item " + std::to_string(Id()) + ": timber size error", depth.refusal);
      fInputNotes.push_back("<e>" + depth.refusal + ": no plate is counted<->");
    }
    // Worked dry; the wet choice stays the user's, in the item and the file.
    if (d.Wet) {
      const std::string dry = "Flitch beams should not be used in Service Class 3 conditions: dry service conditions assumed";
      WarningBox("Service conditions changed", dry);
      fInputNotes.push_back("<e>" + dry + "<->");
    }
  } else {
    fp->b = 0;
    fp->D = 0;
  }
}

void TFlitchBeam::AutoSelect() {
  if (fBusy > 0 || fSelecting || Loads == nullptr) return;
  fSelecting = true;
  // The beam does not change while the sizes are tried: its design actions and what the
  // span deflection takes from it are worked out once for the whole search.
  fSpanPatterns.clear();
  fKeptActions.reset();
  fKeepSpanPatterns = true;
  struct Release {
    TFlitchBeam& t;
    ~Release() {
      t.fSelecting = false;
      t.fKeepSpanPatterns = false;
      t.fSpanPatterns.clear();
      t.fKeptActions.reset();
    }
  } release{*this};
  // A beam that is not analysed has nothing to design: no size is tried.
  if (Loads->NotAnalysed()) {
    Calc(true);
    Refresh();
    return;
  }
  TTimData& d = *Data;
  if (d.dXP.empty()) d.dXP = "?";
  if (d.bXP.empty()) d.bXP = "?";
  ReadSizesAndLimits();
  // A size refused is no size to design with, nor one to design in its place.
  if (!RefusedFields.Empty()) {
    Calc(true);
    Refresh();
    return;
  }
  if (b == 0 && D == 0) {
    d.bXP = flitched ? "2No 47" : "47";
    b = flitched ? 94.0f : 47.0f;
  }
  d.MakeDefault();
  Chk = false;
  auto plateDepth = [this, &d](float depth) {
    if (!flitched) return;
    double v = PlateDepthOf(d.fdXP, depth);
    if (v < 0) {
      v = 0;
      d.fdXP = "0";
    }
    fp->D = static_cast<float>(v);
  };
  if (D > 0) LaminationCountMessage();
  if (b > 0 && D > 0) {
    plateDepth(D);
    Calc(true);
    Chk = true;
    NonStandardSizeNotes();
  } else if (b == 0) {
    DesignWidth();
  } else {
    DesignDepth();
  }
  Refresh();
  d.MakeDefault();
}

bool TFlitchBeam::SilentTrial() {
  if (OnTrial) OnTrial(b, D);
  return Calc(false);
}

void TFlitchBeam::DesignWidth() {
  TTimData& d = *Data;
  if (flitched) {
    double v = PlateDepthOf(d.fdXP, D);
    if (v < 0) {
      v = 0;
      d.fdXP = "0";
    }
    fp->D = static_cast<float>(v);
  }
  b = 50;
  std::deque<std::string> list;
  for (const std::string& e : StdDimEntries(BeamStdDims.Widths)) list.push_back(e);
  // The most recent entry taken; a list that is empty from the start counts as an empty
  // entry, so it gives one trial at 55 mm.
  std::string recent;
  // Each size tried is a step of the progress shown (the window paints between them). A
  // Cancel stops the search at the next size when the command around it puts the beam back
  // (TCancelTaken).
  TProgressSteps steps("Choosing a width for timber beam " + std::to_string(Id()), static_cast<long>(list.size()),
                       CancelTaken());
  auto take = [&list] {
    std::string e = TrimBlanks(list.front());
    list.pop_front();
    return e;
  };
  while (true) {
    if (!list.empty()) {
      std::string e = take();
      if (e == "?") e = list.empty() ? std::string() : take();
      recent = e;
      if (!e.empty()) {
        d.bXP = e;
        const double v = Value(d.bXP);
        if (v > 0) b = static_cast<float>(v);
        // A glulam member is one piece: an entry of several members ("2no 47") is its
        // whole width, so that the laminations named are as wide as the member.
        if (d.IsGlulam) d.bXP = Dec0(b);
      }
    } else {
      b += 5;
      d.bXP = Dec0(b);
    }
    if (b >= 500) break;
    steps.NextOrStop();
    if (SilentTrial()) break;
    if (recent.empty()) break;
  }
  Calc(true);
  d.bXP = "? " + d.bXP;
  if (d.bXP.size() > 7) d.bXP = DeleteChar(' ', d.bXP);
}

void TFlitchBeam::DesignDepth() {
  TTimData& d = *Data;
  d.bXP = TrimBlanks(TrimCharLeft('?', d.bXP));
  if (d.bXP.empty()) d.bXP = flitched ? "2No 47" : "47";
  if (d.IsGlulam) {
    DesignGlulamDepth();
    return;
  }
  if (flitched) {
    fp->b = static_cast<float>(Value(d.fbXP));
    if (fp->b < 5) {
      fp->b = 10;
      d.fbXP = "10";
    }
  }
  std::deque<std::string> list;
  for (const std::string& e : StdDimEntries(BeamStdDims.Depths)) list.push_back(e);
  TProgressSteps steps("Choosing a depth for timber beam " + std::to_string(Id()), static_cast<long>(list.size()),
                       CancelTaken());
  while (true) {
    steps.NextOrStop();
    std::string e;
    if (!list.empty()) {
      e = list.front();
      list.pop_front();
    }
    if (!e.empty()) {
      d.dXP = e;
      D = static_cast<float>(Value(d.dXP));
      // The "?" entry (value 0) is tried as 50 mm; so is anything else that is not a size.
      if (D <= 0) D = 50;
    }
    if (flitched) {
      double v = PlateDepthOf(d.fdXP, D);
      if (v < 0) {
        v = 0;
        d.fdXP = "0";
      }
      fp->D = static_cast<float>(v);
    }
    if (SilentTrial()) break;
    if (e.empty()) break;
  }
  Calc(true);
  d.dXP = "? " + Dec0(D);
}

void TFlitchBeam::DesignGlulamDepth() {
  TTimData& d = *Data;
  // A glulam member is made of whole laminations: the depths tried are whole counts of
  // the lamination thickness, from the fewest a member has (3) up to the deepest standard
  // depth, which bounds the search as it bounds the sawn one.
  if (d.GlulamLamThk < 1) d.GlulamLamThk = 33;
  const int thk = d.GlulamLamThk;
  double deepest = 0;
  for (std::string e : StdDimEntries(BeamStdDims.Depths)) {
    e = TrimBlanks(e);
    if (e.empty() || e[0] == '?') continue;
    const TEvalOutcome o = TryEvaluate(e);
    if (o.Ok()) deepest = std::max(deepest, o.value);
  }
  const int last = std::max(kMinLaminations, GlulamLaminations(static_cast<float>(deepest), thk));
  TProgressSteps steps("Choosing a depth for glulam beam " + std::to_string(Id()), last - kMinLaminations + 1,
                       CancelTaken());
  for (int n = kMinLaminations; n <= last; ++n) {
    steps.NextOrStop();
    D = static_cast<float>(n) * static_cast<float>(thk);
    d.dXP = Dec0(D);
    if (SilentTrial()) break;
  }
  Calc(true);
  d.dXP = "? " + Dec0(D);
}

void TFlitchBeam::LaminationCountMessage() {
  const TTimData& d = *Data;
  if (!d.IsGlulam || d.GlulamLamThk < 1) return;
  const int inDepth = std::max(3, GlulamLaminations(D, d.GlulamLamThk));
  if (d.GlulamLamCt == inDepth) return;
  WarningBox("Item " + std::to_string(Id()) + " glulam laminations",
             std::to_string(d.GlulamLamCt) + " laminations of " + std::to_string(d.GlulamLamThk) +
                 " mm do not make the depth of " + Dec0(D) + " mm: the member is checked with " +
                 std::to_string(inDepth) + " laminations",
             Loads != nullptr ? Loads->Location : std::string());
}

void TFlitchBeam::NonStandardSizeNotes() {
  // The standard lists are sawn sizes; a glulam section is made to its laminations.
  if (Data->IsGlulam) return;
  std::vector<std::string> notes;
  if (!InList(b, BeamStdDims.Widths))
    notes.push_back("<n>Note: the width " + Dec0(b) + " mm is not one of the standard widths");
  if (!InList(D, BeamStdDims.Depths))
    notes.push_back("<n>Note: the depth " + Dec0(D) + " mm is not one of the standard depths");
  for (const std::string& n : notes) {
    PrintLines.insert(PrintLines.begin() + std::min<std::ptrdiff_t>(4, static_cast<std::ptrdiff_t>(PrintLines.size())), n);
    DispLines.push_back(n);
  }
}
