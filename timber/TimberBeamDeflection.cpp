// TFlitchBeam: the deflection sections of the solid and glulam check: the span (bending
// from the beam analysis plus shear at mid-span) and the tips of the two cantilevers.
#include <cmath>
#include <vector>

#include "beam/BeamAnalysis.h"
#include "beam/LivePieces.h"
#include "core/model/DesignTexts.h"
#include "core/text/CheckedMath.h"
#include "core/text/TextHelpers.h"
#include "core/text/WorkingFigures.h"
#include "timber/TimberBeam.h"
#include "timber/TimberFactors.h"

namespace {

std::string Dec(int decimals, double v) { return FloatToStrDec(decimals, false, v); }
std::string Whole(double v) { return FloatToStrDec(0, true, v); }

constexpr TWhichLoads kAllDurations{duNA, duDead, duLive};

// One live-load pattern of the span deflection.
struct TSpanCase {
  TLiveOn pattern = loAll;
  double value = 0;  // EI x deflection, kN m3
  double M0 = 0;     // mid-span moment, kNm
  double B = 0;      // bending deflection, mm
  double S = 0;      // shear deflection, mm
};

// The limit texts written without the note: the default span limit and 14 mm, in either
// decimal separator.
bool StandardSpanLimit(const std::string& xp) {
  const std::string dot = LocalToDotNumber(xp);
  return dot == "0.003L" || dot == "14mm";
}

}  // namespace

std::vector<TFlitchBeam::TSpanPattern> TFlitchBeam::SpanPatterns() {
  if (fKeepSpanPatterns && !fSpanPatterns.empty()) return fSpanPatterns;
  TAbstractBeam& beam = *Loads;
  const double span = beam.Span();
  // The patterns: with dead and live loads and a cantilever on either side, live load on
  // the span only, everywhere, and on the cantilevers only (which lifts the span); the
  // worst total deflection governs. The beam analysis gives the largest deflection along
  // the span of each pattern, which a cantilever moves away from mid-span.
  std::vector<TLiveOn> patterns{loAll};
  if (beam.DeadLive() && (beam.IsR1Cant || beam.IsR2Cant)) patterns = {loSpanOnly, loAll, loCantOnly};
  auto* analysis = dynamic_cast<TBeamAnalysis*>(&beam);
  std::vector<TSpanPattern> result;
  for (TLiveOn p : patterns) {
    TSpanPattern c;
    c.pattern = p;
    if (analysis != nullptr) {
      c.value = analysis->MaxSpanDeflection(kAllDurations, p).value;
    } else if (p == loSpanOnly) {
      c.value = static_cast<double>(beam.SpanDefDead.value) + beam.SpanDefLLSpan.value;
    } else if (p == loCantOnly) {
      c.value = static_cast<double>(beam.SpanDefDead.value) + beam.SpanDefLLcant.value;
    } else {
      c.value = beam.SpanDefAll.value;
    }
    c.M0 = beam.BMat(static_cast<float>(span / 2), kAllDurations, p, eqNoFactor);
    result.push_back(c);
  }
  if (fKeepSpanPatterns) fSpanPatterns = result;
  return result;
}

bool TFlitchBeam::ArrangedSpanDeflection(double wD, double wM, double measure, TSpanPattern& found, std::string& name) {
  TAbstractBeam& beam = *Loads;
  if (!beam.DeadLive() || !beam.IsBeam) return false;
  const TLivePieces pieces(beam);
  if (pieces.Count() == 0) return false;
  const auto [r1, r2] = pieces.SpanNodes();
  const TLivePieces::TArrangedDeflection w = pieces.WorstDeflection(r1, r2, true, wD, wM);
  // The patterns SpanPatterns takes stand as the analysis gives them.
  const unsigned patterns = (beam.IsR1Cant || beam.IsR2Cant)
                                ? TLivePieces::kEverywhere | TLivePieces::kSpanOnly | TLivePieces::kCantOnly
                                : TLivePieces::kEverywhere;
  if (!pieces.Replaces(w.on, w.value * wD + w.M0 * wM, measure, patterns)) return false;
  found.value = w.value;
  found.M0 = w.M0;
  found.dead = w.fixed;
  name = pieces.Name(w.on);
  // Every live load present is the pattern the sheet calls by no name.
  if (name.empty()) name = "LL on span and cantilevers";
  return true;
}

void TFlitchBeam::SpanDeflectionCheck(bool WriteLines, bool& OK) {
  TAbstractBeam& beam = *Loads;
  const double ei = EI();
  const double span = beam.Span();
  const bool cantilevers = beam.IsR1Cant || beam.IsR2Cant;
  TSpanCase worst;
  bool first = true;
  for (const TSpanPattern& sp : SpanPatterns()) {
    TSpanCase c;
    c.pattern = sp.pattern;
    c.value = sp.value;
    c.M0 = sp.M0;
    c.B = CheckedDiv(c.value * 1000.0, ei);
    c.S = c.M0 != 0 ? CheckedDiv(1.92e7 * c.M0, static_cast<double>(b) * D * fE) : 0.0;
    if (first || std::fabs(c.B + c.S) > std::fabs(worst.B + worst.S)) worst = c;
    first = false;
  }
  std::string arrangement;
  TSpanPattern found;
  const double wD = CheckedDiv(1000.0, ei), wM = CheckedDiv(1.92e7, static_cast<double>(b) * D * fE);
  if (ArrangedSpanDeflection(wD, wM, worst.B + worst.S, found, arrangement)) {
    worst.value = found.value;
    worst.M0 = found.M0;
    worst.B = found.value * wD;
    worst.S = found.M0 * wM;
  }
  CBV.EI = static_cast<float>(ei);
  const double B = worst.B;
  if (WriteLines) {
    std::string line = "Bending deflection ";
    if (!arrangement.empty())
      line += "(" + arrangement + ") = ";
    else if (worst.pattern == loSpanOnly)
      line += "(" + std::string(kLLOnSpanOnly) + ") = ";
    else if (worst.pattern == loCantOnly)
      line += "(" + std::string(kLLOnCantileversOnly) + ") = ";
    else
      line += "= ";
    // The factors to the places that make the working give the deflection printed.
    const double e = fE, i = I();
    const std::vector<int> d = WorkingDecimals(
        {{worst.value, SigFig34Decimals(worst.value)}, {i, 0}},
        [e](const std::vector<double>& v) { return v[0] * 1e8 / (e * v[1]); }, B, 2);
    line += FloatToStrDec(d[0], true, worst.value) + " x 10<8>/(" + Whole(fE) + " x " + FloatToStrDec(d[1], true, i) +
            ") = " + Dec(2, B) + " mm";
    PrintLines.emplace_back();
    PrintLines.push_back("<e>Deflection");
    PrintLines.emplace_back();
    PrintLines.push_back(line);
  }
  fShearDef = CheckedSingle(worst.S);
  if (WriteLines) {
    PrintLines.emplace_back();
    PrintLines.push_back("Mid-span shear deflection = 1.2 x " + SigFig34Str(worst.M0) + " x 10<6>/((E/16) x " + Dec(0, b) +
                         " x " + Dec(0, D) + ") = " + Dec(2, fShearDef) + " mm");
  }
  const double T = static_cast<double>(fShearDef) + B;
  const double R = span > 0 ? T / (span * 1000.0) : 0.0;
  const TCheckVerdict v = TimberVerdict(T, std::fabs(SpanDefLimit), Data->FlagIf);
  if (v == TCheckVerdict::Fail) {
    OK = false;
    AddFailMode(fmDeflection);
  } else if (v == TCheckVerdict::Flag) {
    AddFlagMode(fmDeflection);
  }
  if (SpanDeflectionStop(WriteLines, OK) || !WriteLines) return;
  const bool ok = std::fabs(T) <= SpanDefLimit;
  const std::vector<int> td = WorkingDecimals({{B, 2}, {fShearDef, 2}},
                                              [](const std::vector<double>& v) { return v[0] + v[1]; }, T, 2);
  std::string total = "Total deflection = " + Dec(td[0], B) + " + " + Dec(td[1], fShearDef);
  total += " = " + Dec(2, T) + " mm (" + Dec(4, R) + " L)  ";
  total += std::fabs(SpanDefLimit) >= std::fabs(T) ? "<= " : "> ";
  const std::string& xp = SpanDefLimitText.empty() ? Data->SpanMaxDefXP : SpanDefLimitText;
  total += xp.find('L') != std::string::npos ? xp : FixedTrimStr(SpanDefLimit, 2) + "mm";
  total += OKFailText[ok ? 1 : 0];
  if (!StandardSpanLimit(xp)) total += "   <n>User-defined deflection limit";
  PrintLines.emplace_back();
  PrintLines.push_back(total);
  DispLines.emplace_back();
  DispLines.push_back(std::string("Maximum ") + (cantilevers ? "span " : "") + "deflection = " + Dec(2, T) + " mm  (" +
                      SigFig4Str(R) + " L)" + OKFailText[ok ? 1 : 0]);
  QALines.push_back("Timber span def=" + LocalToDotNumber(SigFig3Str(T)));
  QALines.push_back("Timber span shear def=" + LocalToDotNumber(SigFig3Str(fShearDef)));
}

TTipDeflection LargestTipDeflection(TAbstractBeam& beam, bool left) {
  const double all = left ? beam.CantR1DefAll : beam.CantR2DefAll;
  if (!beam.DeadLive()) return {"", 0.0, all};
  // With dead and live loads the tip is taken under every arrangement of the live load: on
  // the cantilevers only (the tip goes down most), on the span only (the tip lifts most)
  // and everywhere; the largest movement either way governs.
  const double dead = left ? beam.CantR1DefDead : beam.CantR2DefDead;
  const double liveCant = left ? beam.CantR1DefLLCant : beam.CantR2DefLLCant;
  const double liveSpan = left ? beam.CantR1DefLLSpan : beam.CantR2DefLLSpan;
  const TTipDeflection cases[] = {{"(LL on cantilevers only)", liveCant, dead + liveCant},
                                  {"(LL on span only)", liveSpan, dead + liveSpan},
                                  {"(LL on span and cantilevers)", all - dead, all}};
  TTipDeflection worst = cases[0];
  for (const TTipDeflection& c : cases)
    if (std::fabs(c.value) > std::fabs(worst.value)) worst = c;
  // Every arrangement of the live loads: a live load on the other cantilever lifts this
  // tip, and of two live loads on one part one may push and the other lift.
  const TLivePieces pieces(beam);
  if (pieces.Count() > 0) {
    const std::size_t tip = pieces.TipNode(left);
    const TLivePieces::TArrangedDeflection w = pieces.WorstDeflection(tip, tip, true);
    constexpr unsigned patterns = TLivePieces::kEverywhere | TLivePieces::kSpanOnly | TLivePieces::kCantOnly;
    if (pieces.Replaces(w.on, w.value, worst.value, patterns)) {
      std::string name = pieces.Name(w.on);
      if (name.empty()) name = "LL on span and cantilevers";
      worst = {"(" + name + ")", w.value - dead, w.value};
    }
  }
  return worst;
}

void TFlitchBeam::CantDeflectionCheck(bool WriteLines, bool& OK, bool left) {
  TAbstractBeam& beam = *Loads;
  const double dead = left ? beam.CantR1DefDead : beam.CantR2DefDead;
  const double all = left ? beam.CantR1DefAll : beam.CantR2DefAll;
  const double length = left ? beam.R1CantLen() : beam.R2CantLen();
  const double limit = left ? CantR1DefLimit : CantR2DefLimit;
  const char* label = left ? "LH cantilever deflection " : "RH cantilever deflection ";
  const bool deadLive = beam.DeadLive();
  const TTipDeflection tip = LargestTipDeflection(beam, left);
  const double ie = static_cast<double>(I()) * fE;
  const double C = CheckedDiv(tip.value * 1e8, ie);
  const double R = length > 0 ? C / (length * 1000.0) : 0.0;
  if (WriteLines) {
    const bool ok = std::fabs(C) <= limit;
    const std::string tail = " = " + Dec(2, C) + " mm  (" + Dec(4, R) + " L)" + OKFailText[ok ? 1 : 0];
    DispLines.emplace_back();
    DispLines.push_back(label + tip.pattern + tail);
    std::string d = label;
    if (deadLive) {
      // A negative live term is written "- 2.025", not "+-2.025".
      const std::string live = Dec(3, tip.live);
      d += tip.pattern + " = (" + Dec(3, dead) +
           (live.rfind('-', 0) == 0 ? " - " + live.substr(1) : "+" + live) + ")";
    } else {
      d += Dec(3, all);
    }
    d += " x 10<8>/(" + Whole(fE) + " x " + Whole(I()) + ")" + tail;
    PrintLines.emplace_back();
    PrintLines.push_back(d);
    QALines.push_back("Timber cant def=" + LocalToDotNumber(SigFig3Str(C)));
  }
  const TCheckVerdict v = TimberVerdict(C, limit, Data->FlagIf);
  if (v == TCheckVerdict::Fail) {
    OK = false;
    AddFailMode(fmCantDef);
  } else if (v == TCheckVerdict::Flag) {
    AddFlagMode(fmCantDef);
  }
}
