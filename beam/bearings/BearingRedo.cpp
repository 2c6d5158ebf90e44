// TBearings::Redo: sizing and checking both ends and writing the "Bearings" block.
#include <algorithm>
#include <cmath>
#include <limits>

#include "beam/bearings/Bearings.h"
#include "beam/bearings/PlateSizes.h"
#include "beam/masonry/MasonryReference.h"
#include "beam/masonry/MasonryStrength.h"
#include "core/expr/Evaluate.h"
#include "core/model/DesignData.h"
#include "core/model/LoadDuration.h"
#include "core/model/NotesMerge.h"
#include "core/text/TextHelpers.h"
#include "core/text/WorkingFigures.h"

namespace {

// The strength used when the masonry strength given is too low to design with.
constexpr float kAssumedStress = kAssumedMasonryStress;
constexpr float kLowestStress = kLowestMasonryStress;

std::string Dp(int decimals, double x) { return FloatToStrDec(decimals, false, x); }

// "dead x 1.4 + live x 1.6 = total" (or "unfactored x factor = total"), the loads printed as
// text gives them, or to the places more that make the working give the total.
template <typename Text>
std::string FactoredWorkingOf(bool deadLive, double dead, double live, double unfactored, double factor, double total,
                              Text text) {
  const std::string shown = text(deadLive ? dead : unfactored);
  const std::size_t dot = shown.find_first_of(".,");
  const int own = dot == std::string::npos ? 0 : static_cast<int>(shown.size() - dot - 1);
  if (deadLive) {
    const std::string liveShown = text(live);
    const std::size_t ldot = liveShown.find_first_of(".,");
    const int lown = ldot == std::string::npos ? 0 : static_cast<int>(liveShown.size() - ldot - 1);
    const std::vector<int> d = WorkingDecimals(
        {{dead, own}, {live, lown}}, [](const std::vector<double>& v) { return 1.4 * v[0] + 1.6 * v[1]; }, total, 2);
    return Dp(d[0], dead) + " x 1.4 + " + Dp(d[1], live) + " x 1.6 = " + Dp(2, total);
  }
  const std::vector<int> d = WorkingDecimals(
      {{unfactored, own}, {factor, 2}}, [](const std::vector<double>& v) { return v[0] * v[1]; }, total, 2);
  return Dp(d[0], unfactored) + " x " + Dp(d[1], factor) + " = " + Dp(2, total);
}
std::string Dp2(double x) { return FloatToStrDec(2, false, x); }
std::string Dp1Trim(double x) { return FixedTrimStr(x, 1); }
std::string Dp0(double x) { return FloatToStrDec(0, false, x); }
std::string Int(int x) { return std::to_string(x); }

// A keep-together marker for n lines at the head of a line.
std::string KeepTogether(int n) { return std::string("\x1F") + static_cast<char>(n); }

bool NotesEmpty(const TLines& notes) {
  for (const std::string& line : notes)
    if (!TrimBlanks(line).empty()) return false;
  return true;
}

int CeilToInt(double x) { return CeilSize(x); }

// A stress worked out in float from a size sized to the strength is the strength give or
// take the last bits of a float: the pass test and the sizing both allow that much.
constexpr double kStressTolerance = 1.0 + 8.0 * std::numeric_limits<float>::epsilon();

}  // namespace

float TBearings::DesignStress(int i) const {
  return SizedOnMasonry(BTyp[i]) && MasonryStrengthAssumed(Stress[i]) ? kAssumedStress : Stress[i];
}

void TBearings::AddMasonryLines(int i, TLines& ts) const {
  const bool hasRef = IsMasonryRef(MasRef[i]);
  if (hasRef) {
    ts.push_back("!10");
    ts.push_back("Masonry: <!>" + MasonryDescription(MasRef[i]));
  }
  if (StrengthAssumed[i]) {
    // The working of a strength the check does not use would contradict the sheet: say
    // what was given and what is used instead.
    const std::string lead = hasRef ? "<!>" : "";
    if (hasRef && MasonryUnitBelowTable(MasRef[i]))
      ts.push_back(lead + "<e>Unit strength " + FixedTrimStr(MasonryRefUnitStrength(MasRef[i]), 2) +
                   " N/mm<2> is below the range of BS5628-1:2005 Table 2<->");
    else
      ts.push_back(lead + "<e>Local design strength of masonry given as " +
                   SigFig3Str(std::isfinite(Stress[i]) ? Stress[i] : 0.0f) +
                   " N/mm<2> is below " + FixedTrimStr(kLowestStress, 2) + " N/mm<2><->");
    ts.push_back(lead + "Local design strength of masonry (factored) = " + SigFig3Str(DesignStress(i)) + " N/mm<2>" +
                 " <e>(assumed: check the masonry)<->");
    return;
  }
  if (hasRef)
    ts.push_back("<!>" + LocalDesignStrengthLines(MasRef[i]));
  else
    ts.push_back("Local design strength of masonry (factored) = " + SigFig3Str(Stress[i]) + " N/mm<2>" +
                 " (User-entered value)");
}

void TBearings::Redo(const TBearingInputs& In) {
  PrintLines.clear();
  DispLines.clear();
  fOK = true;
  fEndFailed = {false, false};
  std::array<float, 2> dead{}, live{};
  WorkOutReactions(In, dead, live);
  // A field of an end the file gave that could not be read (its type among them).
  auto unread = [this](int i) { return RefusedPrefix.empty() ? std::string() : Refused.Why(RefusedPrefix + Int(i + 1)); };
  if (BTyp[0] == brNone && BTyp[1] == brNone && unread(0).empty() && unread(1).empty()) {
    SummaryLine = {"", ""};
    return;
  }

  // Supported width.
  const float W = IsStlBeam ? static_cast<float>(In.Sections) * In.SectionWidth : In.TimNetWidth;
  MinLen = CeilToInt(W);
  AddBearingsHeading();
  const float b1 = AddStiffBearingLength(In);
  if (SizedOnMasonry(BTyp[0]) || SizedOnMasonry(BTyp[1])) {
    if (!In.DeadLive) {
      PrintLines.push_back("");
      PrintLines.push_back("Factor reactions by " + Dp2(Factor) + "  (user selected value)");
    }
  }
  AddSharedMasonryLines();
  SummaryLine = {"", ""};

  for (int i = 0; i < 2; ++i) {
    ReqdLen[i] = 0;
    ReqdThk[i] = 0;
    if (BTyp[i] == brNone) Details[i].clear();
    if (BTyp[i] == brUser && NotesEmpty(Details[i])) {
      BTyp[i] = brNone;
      Details[i].clear();
    }
    const float p = SizeOnMasonry(i, W, b1);
    const TLines timberLines = TimberStressLines(i, W, In);
    const std::string desc = Description(i, p);

    // R2 is worked out as R1 was (a plate's thickness, a padstone's height raised to what the
    // end needs) before it is compared with R1: a reopened project, whose raised sizes were
    // saved, finds the ends the same exactly when the first run did.
    const std::size_t printFrom = PrintLines.size(), dispFrom = DispLines.size();
    AddEndHeading(i, desc);
    // A size or strength the file gave that could not be read: the end is not passed on
    // the size it holds instead; nor is an end whose type could not be read.
    auto refuseUnread = [&] {
      if (const std::string why = unread(i); !why.empty()) {
        for (TLines* ts : {&PrintLines, &DispLines}) {
          ts->push_back("");
          ts->push_back("<e>" + why + ": the bearing is not passed<->");
        }
        Fail(i);
      }
    };
    if (BTyp[i] == brNone) {
      refuseUnread();
      continue;
    }

    if (BTyp[i] == brPadstone && BearHt[i] > 0 && UnreinfPS[i])
      PrintLines.push_back("<n>(minimum padstone height if unreinforced: " + Int(CeilToInt(p)) + " mm)");
    if (IsTimBeam) {
      PrintLines.push_back("");
      PrintLines.insert(PrintLines.end(), timberLines.begin(), timberLines.end());
    }
    AddReactionLines(i, In.DeadLive, dead[i], live[i]);
    AddHoldDownLine(i);
    AddEndCheck(i, desc, p, b1);
    refuseUnread();
    if (i == 1 && R2SameAsR1()) {
      PrintLines.resize(printFrom);
      DispLines.resize(dispFrom);
      ReqdLen[1] = 0;
      ReqdThk[1] = 0;
      PrintLines.push_back("");
      PrintLines.push_back("<e>R2 as R1");
      DispLines.push_back("<e>R2 as R1");
      fEndFailed[1] = fEndFailed[1] || fEndFailed[0];
    }
  }

  if (R2SameAsR1()) SummaryLine[1] = "As R1";
  if (BTyp[0] == brNone && BTyp[1] != brNone) SummaryLine[0] = "Not specified";
  if (BTyp[1] == brNone && BTyp[0] != brNone) SummaryLine[1] = "Not specified";
}

void TBearings::WorkOutReactions(const TBearingInputs& In, std::array<float, 2>& dead, std::array<float, 2>& live) {
  for (int i = 0; i < 2; ++i) {
    if (In.DeadLive) {
      dead[i] = In.Dead[i];
      live[i] = In.Live[i];
      UFReact[i] = dead[i] + live[i];
      FactReact[i] = 1.4f * dead[i] + 1.6f * live[i];
    } else {
      UFReact[i] = In.Total[i];
      FactReact[i] = UFReact[i] * Factor;
    }
    WorkOutLoads(i, In.DeadLive, In.LivePieces[i], In.Least[i]);
  }
}

void TBearings::AddBearingsHeading() {
  const bool anyPlate = BTyp[0] == brPlate || BTyp[1] == brPlate;
  DispLines.push_back("");
  DispLines.push_back("<e>Bearings");
  PrintLines.push_back("");
  PrintLines.push_back("");
  PrintLines.push_back(KeepTogether(5) + "<h>Bearings<->  " +
                       (anyPlate ? "  <I>(bearing plate sizing to BS5950-1:2000)" : ""));
}

float TBearings::AddStiffBearingLength(const TBearingInputs& In) {
  const bool anySized = SizedOnMasonry(BTyp[0]) || SizedOnMasonry(BTyp[1]);
  if (!anySized || !IsStlBeam || !In.Section) return 0.0f;
  const TBearingSection& s = *In.Section;
  float b1 = s.SBL;
  std::string line = s.LongName;
  if (s.IsHFRHS)
    line += " stiff bearing length, b<\\>1</> taken as B - 3t = ";
  else if (s.IsCFRHS)
    line += " stiff bearing length, b<\\>1</> taken as B - 5t = ";
  else if (s.IsChannel)
    line += " stiff bearing length, b<\\>1</> = t + 0.8r + T = ";
  else
    line += " stiff bearing length, b<\\>1</> = t + 1.6r + 2T = ";
  line += Dp1Trim(b1) + " mm";
  if (In.Sections >= 2) {
    const float n = static_cast<float>(In.Sections);
    const float overall = s.IsChannel ? n * b1 : b1 + (n - 1.0f) * s.Width;
    line += "; O/A b<\\>1</> taken as " + Dp1Trim(overall) + " mm";
    b1 = overall;
  }
  PrintLines.push_back("");
  PrintLines.push_back(line);
  return b1;
}

void TBearings::AddSharedMasonryLines() {
  // A masonry strength too low to design with is taken as 0.7 N/mm2 for everything sized
  // and printed, so that the sheet shows the value the sizes come from. The strength given
  // stays as it was: every later run, and the project saved and read again, assumes 0.7
  // afresh and says so.
  for (int i = 0; i < 2; ++i) StrengthAssumed[i] = SizedOnMasonry(BTyp[i]) && MasonryStrengthAssumed(Stress[i]);

  SameStress = SizedOnMasonry(BTyp[0]) && SizedOnMasonry(BTyp[1]) && DesignStress(0) == DesignStress(1);
  if (SameStress) {
    PrintLines.push_back("");
    AddMasonryLines(0, PrintLines);
  }
}

float TBearings::SizeOnMasonry(int i, float W, float b1) {
  if (!SizedOnMasonry(BTyp[i])) return 0.0f;
  BearWid[i] = std::max(BearWid[i], 50);
  BearLen[i] = std::max(BearLen[i], MinLen);
  // The length that the masonry's stress test passes: a load that needs exactly a
  // whole length is not sized a step longer for the round-off of its division.
  ReqdLen[i] = CeilToInt(static_cast<double>(fTotal[i]) * 1000.0 /
                         (static_cast<double>(BearWid[i]) * DesignStress(i) * kStressTolerance));
  if (BearLen[i] < ReqdLen[i]) BearLen[i] = RoundUpPlateSize(ReqdLen[i]);
  float p = (static_cast<float>(BearLen[i]) - b1) / 2.0f;
  if (p < 0) {
    BearLen[i] = CeilToInt(W);
    p = (static_cast<float>(BearLen[i]) - b1) / 2.0f;
  }
  return p;
}

TLines TBearings::TimberStressLines(int i, float W, const TBearingInputs& In) {
  // Stress under a timber beam: the unfactored reaction alone.
  if (!IsTimBeam) {
    TimStressAct = 0.0f;
    return {};
  }
  // With no live load present the end carries the dead reaction for a long time, at K3 = 1.00:
  // where that is the worse, it is the one checked.
  TDurationPair d;
  d.K3 = In.TimK3;
  d.hasDeadOnly = In.DeadLive && In.TimPCompLongTerm > 0;
  d.withLive = UFReact[i];
  d.deadOnly = In.Dead[i];
  const bool longTerm = LongTermGoverns(d);
  const float R = longTerm ? In.Dead[i] : UFReact[i];
  const float pc = longTerm ? In.TimPCompLongTerm : In.TimPComp;
  TimStressAct = W > 0 && BearWid[i] >= 1 ? R * 1000.0f / (W * static_cast<float>(BearWid[i])) : 0.0f;
  const double area = static_cast<double>(W) * BearWid[i];
  const int rPlaces = WorkingDecimals({{R, 2}}, [area](const std::vector<double>& v) { return v[0] * 1000 / area; },
                                      TimStressAct, DecimalsFor(TimStressAct))[0];
  // An end without a bearing shows no check, so it cannot fail one.
  if (BTyp[i] != brNone && TimStressAct > pc) Fail(i);
  TLines lines = {"Stress on underside of timber at bearing = " + Dp(rPlaces, R) + " x 1000/(" + Dp1Trim(W) + " x " +
                      Int(BearWid[i]) + ") = " + SigFig3Str(TimStressAct) + " N/mm<2>",
                  "Permissible stress = " + (longTerm ? In.TimPCompLongTermLine : In.TimPCompLine) + " = " + Dp2(pc) +
                      " N/mm<2>" + (pc >= TimStressAct ? " OK" : " <e>FAIL<->")};
  if (longTerm) lines.push_back(std::string("<I>(") + kLongTermArrangement + ")");
  return lines;
}

std::string TBearings::Description(int i, float p) {
  switch (BTyp[i]) {
    case brNone: return "None";
    case brUser: return "User-entered";
    case brPadstone:
      // The height an unreinforced padstone needs, whether or not the one given is taller:
      // a reopened project, whose padstone was raised on the first run, reports the same.
      if (UnreinfPS[i]) ReqdThk[i] = std::max(0.0f, p);
      if (UnreinfPS[i] && static_cast<float>(BearHt[i]) < p) BearHt[i] = std::min(LongestSize, 25 * CeilToInt(p / 25.0f));
      return Int(BearLen[i]) + " x " + Int(BearWid[i]) + (BearHt[i] > 0 ? " x " + Int(BearHt[i]) + "h" : "") +
             " mm padstone";
    case brPlate: return Int(BearLen[i]) + " x " + Int(BearWid[i]) + " mm bearing plate";
  }
  return "";
}

void TBearings::AddEndHeading(int i, const std::string& desc) {
  const std::string heading = (BTyp[i] == brPadstone ? KeepTogether(5)
                               : BTyp[i] == brPlate  ? KeepTogether(8)
                                                     : std::string()) +
                              "<e>R" + Int(i + 1) + ": " + desc;
  for (TLines* ts : {&PrintLines, &DispLines}) {
    ts->push_back("");
    ts->push_back(heading);
  }
}

void TBearings::AddReactionLines(int i, bool deadLive, float dead, float live) {
  const std::string reaction =
      "Factored reaction = " + FactoredWorkingOf(deadLive, dead, live, UFReact[i], Factor, FactReact[i], Dp2) + " kN";
  DispLines.push_back(reaction);
  PrintLines.push_back("");
  PrintLines.push_back(reaction);
  if (!IncAddLoad[i]) return;

  TLines add;
  add.push_back("");
  if (deadLive) {
    add.push_back("Additional load on bearing: " + AddLoadDesc[i] + " :  Dead: " + ExprLabel(AddLoadDeadXP[i]) +
                  SigFig3Str(AddLoadDead[i]) + " kN" + "   Live: " + ExprLabel(AddLoadLiveXP[i]) +
                  SigFig3Str(AddLoadLive[i]) + " kN");
    // An upward live piece may be absent: the live part taken is what adds to the bearing's load.
    if (std::fabs(fAddLiveTaken[i] - AddLoadLive[i]) >= 0.0005f)
      add.push_back("Live load taken where it adds to the load on the bearing: " + SigFig3Str(fAddLiveTaken[i]) +
                    " kN");
    add.push_back("Factored additional load = " +
                  FactoredWorkingOf(true, AddLoadDead[i], fAddLiveTaken[i], 0, 0, fAddFact[i],
                                    [](double x) { return SigFig3Str(x); }) + " kN");
  } else if (TotalAddLoadInTwoParts(i)) {
    add.push_back("Factored additional load on bearing: " + AddLoadDesc[i] + " : (" + ExprLabel(AddLoadDeadXP[i]) +
                  SigFig3Str(AddLoadDead[i]) + " + " + ExprLabel(AddLoadLiveXP[i]) + SigFig3Str(AddLoadLive[i]) +
                  ") x " + SigFig3Str(Factor) + " = " + Dp2(fAddFact[i]) + " kN");
  } else {
    add.push_back("Factored additional load on bearing: " + AddLoadDesc[i] + " : " + ExprLabel(AddLoadLiveXP[i]) +
                  SigFig3Str(AddLoadLive[i]) + " x " + SigFig3Str(Factor) + " = " + Dp2(fAddFact[i]) + " kN");
  }
  add.push_back("");
  const float T = fTotal[i];
  const std::vector<int> td = WorkingDecimals({{FactReact[i], 2}, {fAddFact[i], 2}},
                                              [](const std::vector<double>& v) { return v[0] + v[1]; }, T, 2);
  add.push_back("Total factored load on bearing = " + Dp(td[0], FactReact[i]) + " + " + Dp(td[1], fAddFact[i]) +
                " = " + Dp2(T) + " kN");
  if (!fAddLoadRefusal[i].empty()) {
    add.push_back("<e>" + fAddLoadRefusal[i] + ": the bearing is not passed<->");
    Fail(i);
  }
  for (TLines* ts : {&PrintLines, &DispLines}) ts->insert(ts->end(), add.begin(), add.end());
}

void TBearings::AddHoldDownLine(int i) {
  if (!(fLeast[i] < -0.005f)) return;
  const std::string line = "<e>R" + Int(i + 1) + " can act upward: the bearing must hold the beam down for " +
                           Dp2(-fLeast[i]) + " kN<->";
  for (TLines* ts : {&PrintLines, &DispLines}) {
    ts->push_back("");
    ts->push_back(line);
  }
}

void TBearings::AddEndCheck(int i, const std::string& desc, float p, float b1) {
  if (BTyp[i] == brUser) {
    MergeNotes(Details[i], PrintLines, false, true);
    MergeNotes(Details[i], DispLines, false, true);
    SummaryLine[i] = !Details[i].empty() && !ProjectInfo.SummaryNotes ? Details[i].front() : " ";
    return;
  }

  // Padstone or plate. A zero area leaves no stress to work out: that is reported.
  if (BearLen[i] <= 0 || BearWid[i] <= 0) {
    SummaryLine[i] = desc;
    if (!SameStress) AddMasonryLines(i, PrintLines);
    const std::string fault = "<e>R" + Int(i + 1) + ": the " + (BTyp[i] == brPadstone ? "padstone" : "bearing plate") +
                              " is " + Int(BearLen[i]) + " x " + Int(BearWid[i]) +
                              " mm: no bearing area, so the stress under it cannot be checked<->";
    for (TLines* ts : {&PrintLines, &DispLines}) {
      ts->push_back("");
      ts->push_back(fault);
    }
    Fail(i);
    return;
  }

  if (BTyp[i] == brPadstone) {
    SummaryLine[i] = desc;
    if (!SameStress) AddMasonryLines(i, PrintLines);
    const float T = fTotal[i];
    const float f = T * 1000.0f / (static_cast<float>(BearLen[i]) * static_cast<float>(BearWid[i]));
    const std::string verdict = MasonryVerdict(i, f);
    DispLines.push_back("Factored stress under padstone = " + Dp2(f) + " N/mm<2>" + verdict);
    PrintLines.push_back("");
    PrintLines.push_back("Factored stress under padstone = " + StressWorking(i, T, f) + verdict);
    PrintLines.push_back("");
    MergeNotes(Details[i], PrintLines, false, true);
    MergeNotes(Details[i], DispLines, false, true);
    return;
  }

  AddPlateLines(i, p, b1);
}

std::string TBearings::StressWorking(int i, float T, float f) const {
  const double area = static_cast<double>(BearLen[i]) * BearWid[i];
  const std::vector<int> d =
      WorkingDecimals({{T, 2}}, [area](const std::vector<double>& v) { return v[0] * 1000 / area; }, f, 2);
  return Dp(d[0], T) + " x 1000/" + Int(BearLen[i]) + " x " + Int(BearWid[i]) + " = " + Dp2(f) + " N/mm<2>";
}

void TBearings::Fail(int i) {
  fOK = false;
  fEndFailed[i] = true;
}

std::string TBearings::MasonryVerdict(int i, float f) {
  // A length held at the longest size leaves the load on too small an area: the masonry
  // is crushed, which the sheet says at that end.
  // A length sized to the strength gives at most the strength, give or take the last bit
  // of a float: only a stress beyond that fails.
  const float strength = DesignStress(i);
  if (f <= static_cast<float>(strength * kStressTolerance)) return {};
  Fail(i);
  return " > " + SigFig3Str(strength) + " N/mm<2> <e>FAIL<->";
}

void TBearings::AddPlateLines(int i, float p, float b1) {
  const float T = fTotal[i];
  const float f = std::max(0.0f, T * 1000.0f / (static_cast<float>(BearLen[i]) * static_cast<float>(BearWid[i])));
  const float M = std::max(0.0f, f * p * p / 2.0f);

  // The design strength falls as the plate thickens: repeat until the thickness chosen has
  // the strength it was worked out with. Each round can only lower py, so this ends within
  // the few thickness bands; the bound guards against values that are not numbers.
  double py = DesignStrengthPy(S275, 0);
  double py0 = py;
  for (int round = 0; round < 16; ++round) {
    py0 = py;
    ReqdThk[i] = static_cast<float>(std::sqrt(6.0 * M / py0));
    if (BearHt[i] < CeilToInt(ReqdThk[i]) || BearHt[i] < 5) BearHt[i] = StdPlateThickness(ReqdThk[i]);
    py = DesignStrengthPy(S275, BearHt[i]);
    const double fbRounded = std::ceil(6.0 * M / (static_cast<double>(BearHt[i]) * BearHt[i]));
    if (py == py0 && fbRounded <= py0) break;
  }
  const double fb = 6.0 * M / (static_cast<double>(BearHt[i]) * BearHt[i]);
  // Only a plate thicker than any (LongestSize) leaves the stress above the strength.
  const bool overstressed = !(fb <= py0);
  // A plate that needs more than the thickest with a design strength is not one to build.
  const bool tooThick = PlateTooThick(ReqdThk[i]);
  if (overstressed || tooThick) Fail(i);

  SummaryLine[i] = Int(BearHt[i]) + " mm m.s. bearing plate, size " + Int(BearLen[i]) + " x " + Int(BearWid[i]) + " mm";
  PrintLines.push_back("");
  PrintLines.push_back(KeepTogether(3) + SummaryLine[i]);
  DispLines.push_back("");
  DispLines.push_back(SummaryLine[i]);
  if (!SameStress) AddMasonryLines(i, PrintLines);
  if (IsTimBeam)
    PrintLines.push_back("Bearing plate projection = " + Dp0(BearLen[i]) + "/2 = " + Dp1Trim(p) + "mm");
  else
    PrintLines.push_back("Bearing plate projection beyond stiff bearing length = (" + Dp0(BearLen[i]) + "-" +
                         Dp1Trim(b1) + ")/2 = " + Dp1Trim(p) + "mm");
  const std::string verdict = MasonryVerdict(i, f);
  DispLines.push_back("Factored stress under plate = " + Dp2(f) + " N/mm<2>" + verdict);
  PrintLines.push_back(KeepTogether(3) + "Factored stress under plate = " + StressWorking(i, T, f) + verdict);
  // The factors are printed to the places that make each line multiply out as printed.
  const double t = BearHt[i];
  const std::vector<int> td = WorkingDecimals(
      {{f, 2}, {p, DecimalsFor(p)}, {py0, 0}}, [](const std::vector<double>& v) { return std::sqrt(3 * v[0] * v[1] * v[1] / v[2]); },
      ReqdThk[i], DecimalsFor(ReqdThk[i]));
  std::string thk = "Required plate thickness = <`>(3x" + Dp(td[0], f) + "x" + Dp(td[1], p) + "x" + Dp(td[1], p) + "/" +
                    Dp0(py0) + ") = " + SigFig3Str(ReqdThk[i]) + " mm";
  if (static_cast<float>(BearHt[i]) != ReqdThk[i]) thk += ": use " + Int(BearHt[i]) + "mm";
  PrintLines.push_back(thk);
  const std::vector<int> bd = WorkingDecimals(
      {{f, 2}, {p, DecimalsFor(p)}}, [t](const std::vector<double>& v) { return v[0] * v[1] * (v[1] / 2) / (t * t / 6); },
      fb, 1);
  const std::string bending = "Factored bending stress in plate = " + Dp(bd[0], f) + "x" + Dp(bd[1], p) + "x(" +
                              Dp(bd[1], p) + "/2)/(" + Int(BearHt[i]) + "x" + Int(BearHt[i]) + "/6) = " +
                              FloatToStrDec(1, false, fb) + " N/mm<2>" + " (p<\\>y</>=" + Dp0(py0) + " N/mm<2>" + ")" +
                              (overstressed || tooThick ? " <e>FAIL<->" : "") + (tooThick ? TooThickNote() : "");
  PrintLines.push_back(bending);
  DispLines.push_back(bending);
  MergeNotes(Details[i], PrintLines, false, true);
  MergeNotes(Details[i], DispLines, false, true);
}
