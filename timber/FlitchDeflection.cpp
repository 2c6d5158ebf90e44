// TFlitchBeam: the middle sections of the flitch check: minimum bearing lengths, the span
// (worst live-load pattern) and cantilever deflections with the timber taking its share of
// the load, and the final (creep) deflection at mid-span after BS 5268-2:2002 Annex K.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "beam/LivePieces.h"
#include "core/model/AbstractBeam.h"
#include "core/model/DesignTexts.h"
#include "core/model/LoadDuration.h"
#include "core/text/CheckedMath.h"
#include "core/text/TextHelpers.h"
#include "core/text/WorkingFigures.h"
#include "platform/channel/MainChannel.h"
#include "timber/FlitchCheck.h"
#include "timber/TimberBeam.h"
#include "timber/TimberFactors.h"
#include "timber/TimberList.h"

namespace {

std::string Dec(int decimals, double v) { return FloatToStrDec(decimals, false, v); }
std::string Whole(double v) { return FloatToStrDec(0, true, v); }

// The quasi-permanent factor psi2 of each live-load class.
constexpr double kPsi2[] = {0.3, 0.3, 0.6, 0.6, 0.8, 0.6, 0.3, 0.0, 0.0};
constexpr double kDef = 0.6;  // k def, service class 1

// The unfactored reaction of support n of item id, of the dead and live loads or (deadOnly)
// of the dead loads alone, asked of the main window; 0 when it does not answer.
float Reaction(int id, int n, bool deadOnly = false) {
  const std::intptr_t request = (n & 0xFF) | (1 << 8) | (deadOnly ? 0 : 1 << 16);
  return UnpackSingle(SendToMain(wmGetReaction, id, request));
}


}  // namespace

void TFlitchBeam::FlitchBearings(TFlitchWork& w) {
  const double pc = static_cast<double>(Gr->Pcomp) * K3;
  const bool deadLive = Loads->DeadLive();
  w.ReactionR1 = Reaction(Id(), 1);
  w.ReactionR2 = Reaction(Id(), 2);
  w.DeadReactionR1 = deadLive ? Reaction(Id(), 1, true) : 0.0f;
  w.DeadReactionR2 = deadLive ? Reaction(Id(), 2, true) : 0.0f;
  // Each end takes the longer of its bearings: with the live loads at K3, and with no live load
  // present at the long-term K3 = 1.00.
  struct TEnd {
    float reaction;
    double pc;
    bool longTerm;
  };
  auto endOf = [&](float reaction, float dead) {
    TDurationPair d;
    d.K3 = K3;
    d.hasDeadOnly = deadLive;
    d.withLive = reaction;
    d.deadOnly = dead;
    return LongTermGoverns(d) ? TEnd{dead, static_cast<double>(Gr->Pcomp), true} : TEnd{reaction, pc, false};
  };
  const TEnd r1 = endOf(w.ReactionR1, w.DeadReactionR1), r2 = endOf(w.ReactionR2, w.DeadReactionR2);
  w.BearingLenR1 = CheckedSingle(std::ceil(CheckedDiv(r1.reaction * 1000.0, r1.pc * b)));
  w.BearingLenR2 = CheckedSingle(std::ceil(CheckedDiv(r2.reaction * 1000.0, r2.pc * b)));
  if (!w.WriteLines || (w.BearingLenR1 <= 50 && w.BearingLenR2 <= 50)) return;
  PrintLines.emplace_back();
  PrintLines.push_back("<e>Bearings");
  PrintLines.emplace_back();
  PrintLines.push_back("Grade compression stress perpendicular to grain <>>= " + SigFig3Str(Gr->Pcomp) + " x " +
                       SigFig3Str(K3) + " = " + SigFig3Str(pc) + " N/mm<2>");
  if (r1.longTerm || r2.longTerm)
    PrintLines.push_back("With no live load present (long term) <>>= " + SigFig3Str(Gr->Pcomp) + " x 1.00 = " +
                         SigFig3Str(Gr->Pcomp) + " N/mm<2>");
  PrintLines.emplace_back();
  auto working = [&](const TEnd& e, float length) {
    return SigFig3Str(e.reaction) + " x 1000/(" + SigFig3Str(e.pc) + " x " + Dec(0, b) + ") = " + Dec(0, length) +
           "mm" + (e.longTerm ? std::string("  <I>(") + kLongTermArrangement + ")<i>" : std::string());
  };
  PrintLines.push_back("Minimum bearing lengths:<!>R1: " + working(r1, w.BearingLenR1));
  PrintLines.push_back("<I>(subject to adequate support under bearing)<i><!>R2: " + working(r2, w.BearingLenR2));
}

void TFlitchBeam::FlitchSpanDeflection(TFlitchWork& w) {
  TAbstractBeam& beam = *Loads;
  const float K9two = Gr->K9fact[2];
  // E min x K9 to the nearest N/mm2, as the strength-class table gives it.
  w.EminK9 = EminTimesK9(*Gr, 2);
  SetE(w.EminK9);
  const double plateEI = fp->EI();
  const double EIt = EI();
  w.TimberShareAvg = CheckedSingle(CheckedDiv(EIt, EIt + plateEI));
  w.TotalDefl = 0;
  if (!beam.IsBeam) return;
  CBV.EI = static_cast<float>(plateEI + EIt);
  const double ie = static_cast<double>(I()) * fE;
  // Each live-load pattern of the span (with dead and live loads and a cantilever: live
  // load on the span only, everywhere, on the cantilevers only) gives the timber's share of
  // its bending deflection and of the shear deflection from its own mid-span moment; the
  // largest total governs.
  TSpanPattern worst;
  double Db = 0, Ds = 0;
  bool first = true;
  for (const TSpanPattern& sp : SpanPatterns()) {
    const double db = sp.value != 0 ? CheckedDiv(w.TimberShareAvg * 1e8 * sp.value, ie) : 0.0;
    const double ds = sp.M0 != 0 ? CheckedDiv(sp.M0 * (w.TimberShareAvg * 1.2 * 16 * 1000000.0),
                                              static_cast<double>(b) * D * fE)
                                 : 0.0;
    if (first || std::fabs(db + ds) > std::fabs(Db + Ds)) {
      worst = sp;
      Db = db;
      Ds = ds;
    }
    first = false;
  }
  std::string arrangement;
  {
    const double wD = CheckedDiv(w.TimberShareAvg * 1e8, ie);
    const double wM = CheckedDiv(w.TimberShareAvg * 1.2 * 16 * 1000000.0, static_cast<double>(b) * D * fE);
    TSpanPattern found;
    if (ArrangedSpanDeflection(wD, wM, Db + Ds, found, arrangement)) {
      worst = found;
      Db = found.value * wD;
      Ds = found.M0 * wM;
    }
  }
  // The creep factor reads the dead and live deflections of the case that governs here: an
  // arrangement's own parts, or a pattern's mid-span values as the beam's sheet gives them.
  if (!arrangement.empty()) {
    w.GovDeadDefl = worst.dead;
    w.GovLiveDefl = worst.value - worst.dead;
  } else {
    w.GovDeadDefl = beam.SpanDefDead.value;
    const bool cantilevers = beam.IsR1Cant || beam.IsR2Cant;
    if (worst.pattern == loCantOnly)
      w.GovLiveDefl = beam.SpanDefLLcant.value;
    else if (worst.pattern == loAll && cantilevers)
      w.GovLiveDefl = static_cast<double>(beam.SpanDefAll.value) - beam.SpanDefDead.value;
    else
      w.GovLiveDefl = beam.SpanDefLLSpan.value;
  }
  if (w.WriteLines) {
    std::string pattern = "= ";
    if (!arrangement.empty())
      pattern = "(" + arrangement + ") = ";
    else if (worst.pattern == loSpanOnly)
      pattern = "(" + std::string(kLLOnSpanOnly) + ") = ";
    else if (worst.pattern == loCantOnly)
      pattern = "(" + std::string(kLLOnCantileversOnly) + ") = ";
    PrintLines.emplace_back();
    PrintLines.push_back("<e>Deflection");
    PrintLines.emplace_back();
    PrintLines.push_back("Using E<\\>min</> x K<\\>9</> (2 members)  Timber EI = " + Whole(Gr->Emin) + " x " +
                         SigFig3Str(K9two) + " x " + Whole(I()) + " x 10<4> = " + Whole(EIt) + " x 10<9> Nmm<2>");
    PrintLines.emplace_back();
    PrintLines.push_back("Timber carries " + Whole(EIt) + "/(" + Whole(EIt) + "+" + Whole(plateEI) + ") = " +
                         Dec(3, w.TimberShareAvg) + " of total load (average case)");
    PrintLines.emplace_back();
    PrintLines.push_back("Bending deflection " + pattern + SigFig3Str(w.TimberShareAvg) + " x " +
                         SigFig34Str(worst.value) + " x 10<8>/(" + Whole(fE) + " x " + Whole(I()) + ") = " +
                         Dec(2, Db) + " mm");
  }
  const double span = beam.Span();
  const double Mm = worst.M0;
  fShearDef = CheckedSingle(Ds);
  if (w.WriteLines) {
    PrintLines.emplace_back();
    PrintLines.push_back("Mid-span shear deflection = " + Dec(3, w.TimberShareAvg) + " x 1.2 x " + SigFig34Str(Mm) +
                         " x 10<6>/(E/16) x " + Dec(0, b) + " x " + Dec(0, D) + " = " + Dec(2, Ds) + " mm");
  }
  w.TotalDefl = CheckedSingle(Db + Ds);
  const double T = w.TotalDefl;
  const double r = span > 0 ? T / (span * 1000.0) : 0.0;
  const TCheckVerdict v = TimberVerdict(T, std::fabs(SpanDefLimit), Data->FlagIf);
  if (v == TCheckVerdict::Fail) {
    w.CheckOK = false;
    AddFailMode(fmDeflection);
  } else if (v == TCheckVerdict::Flag) {
    AddFlagMode(fmDeflection);
  }
  if (!w.CheckOK && !w.WriteLines) {
    w.Stopped = true;
    return;
  }
  if (!w.WriteLines) return;
  QALines.push_back("Timber span def=" + LocalToDotNumber(SigFig3Str(T)));
  QALines.push_back("Timber span shear def=" + LocalToDotNumber(SigFig3Str(fShearDef)));
  PrintLines.emplace_back();
  PrintLines.push_back("Total deflection = " + Dec(2, Db) + " + " + Dec(2, Ds) + " = " + Dec(2, T) + " mm  (" +
                       Dec(4, r) + " L) " + OKFailText[v == TCheckVerdict::Fail ? 0 : 1]);
  DispLines.emplace_back();
  DispLines.push_back(std::string("Maximum ") + (beam.IsR2Cant ? "span " : "") + "deflection = " + Dec(2, T) +
                      " mm  (" + SigFig4Str(r) + " L)" + OKFailText[v == TCheckVerdict::Fail ? 0 : 1]);
}

void TFlitchBeam::FlitchCantDeflection(TFlitchWork& w, bool left) {
  TAbstractBeam& beam = *Loads;
  // The largest tip movement of the live-load arrangements, an uplift as much as a sag.
  const double X = LargestTipDeflection(beam, left).value;
  const double L = left ? beam.R1CantLen() : beam.R2CantLen();
  const double limit = left ? CantR1DefLimit : CantR2DefLimit;
  const std::string text = left ? "R1 cant bending deflection = " : "R2 cant bending deflection = ";
  const double Dc = X != 0 ? CheckedDiv(w.TimberShareAvg * 1e8 * X, static_cast<double>(I()) * fE) : 0.0;
  const double rc = L > 0 ? Dc / (L * 1000.0) : 0.0;
  if (w.WriteLines) {
    const std::string tail =
        Dec(2, Dc) + " mm  (" + SigFig4Str(rc) + " L)" + OKFailText[std::fabs(Dc) <= limit ? 1 : 0];
    DispLines.emplace_back();
    DispLines.push_back(text + tail);
    PrintLines.emplace_back();
    PrintLines.push_back(text + Dec(3, w.TimberShareAvg) + " x " + SigFig4Str(X) + " x 10<8>/(" + Whole(fE) + " x " +
                         Whole(I()) + ") = " + tail);
  }
  const TCheckVerdict v = TimberVerdict(Dc, limit, Data->FlagIf);
  if (v == TCheckVerdict::Fail) {
    w.CheckOK = false;
    AddFailMode(fmCantDef);
  } else if (v == TCheckVerdict::Flag) {
    AddFlagMode(fmCantDef);
  }
}

void TFlitchBeam::FlitchCreep(TFlitchWork& w) {
  TAbstractBeam& beam = *Loads;
  const int cls = std::clamp(static_cast<int>(Data->LLClass), 0, 8);
  const double psi2 = kPsi2[cls];
  const bool deadLive = beam.DeadLive();
  double p = 0, Dd = 0, Dl = 0;
  if (deadLive) {
    Dd = w.GovDeadDefl;
    Dl = w.GovLiveDefl;
  } else {
    // Loads entered as totals: the dead share follows from the load factor of the bearings
    // (1.4 all dead ... 1.6 all live).
    p = (1.6 - static_cast<double>(Bearings->Factor)) * 100.0 / 0.2;
    Dd = beam.SpanDefAll.value * p / 100.0;
    Dl = (100.0 - p) * beam.SpanDefAll.value / 100.0;
  }
  const double q = (Dd != 0 || Dl != 0) ? CheckedDiv(Dd + Dl, (Dd + Dl) + kDef * (Dd + psi2 * Dl)) : 1.0;
  // The same E min x K9 as the instantaneous deflection.
  const double EminK9 = w.EminK9 != 0 ? w.EminK9 : EminTimesK9(*Gr, 2);
  const double Efin = EminK9 * q;
  const double plateEI = fp->EI();
  const double EIt = EI();
  w.TimberEIFin = CheckedSingle(static_cast<double>(I()) * Efin * 0.00001);
  const double t = CheckedDiv(w.TimberEIFin, plateEI + w.TimberEIFin);
  w.PlateShareFinal = CheckedSingle(1.0 - t);
  const double g = CheckedDiv(1.0, q) * CheckedDiv(t, w.TimberShareAvg);
  const double span = beam.Span();
  const double Df = w.TotalDefl * g;
  const double rf = span > 0 ? Df / (span * 1000.0) : 0.0;
  const bool ok = std::fabs(Df) <= span * 1000.0 / 200.0;
  // A final deflection beyond span/200 fails the member as its sheet says.
  if (!ok) {
    w.CheckOK = false;
    AddFailMode(fmDeflection);
  }
  if (!w.WriteLines) return;
  PrintLines.emplace_back();
  PrintLines.push_back("<e>Mid-span creep deflection");
  PrintLines.emplace_back();
  PrintLines.push_back(
      "<I><@>Note that this calculation simplifies the Annex K calculation by taking all live loads as the leading "
      "live load rather than just the primary one if more than one");
  PrintLines.emplace_back();
  PrintLines.push_back("Service class 1 (dry) assumed: k<\\>def</> = 0.6   <*>y<-><\\>2</> = " + Dec(1, psi2) + " (" +
                       LLClassNames[cls] + ")   " + "Defl<\\>dead</> = " + Dec(2, Dd) + "  Defl<\\>live</> = " +
                       Dec(2, Dl));
  if (!deadLive) {
    PrintLines.emplace_back();
    PrintLines.push_back("Loads are assumed to be " + Dec(1, p) + "% dead; " + Dec(1, 100.0 - p) + "% live");
  }
  PrintLines.emplace_back();
  PrintLines.push_back(
      "E<\\>fin </>= E<\\>inst</> x (Defl<\\>dead </> + Defl<\\>live</>)/(Defl<\\>dead </>(1+ k<\\>def</>) + "
      "Defl<\\>live </>(1 + <*>y<-><\\>2</>.k<\\>def</>)) = E<\\>inst</> x " +
      SigFig34Str(q));
  PrintLines.emplace_back();
  const std::vector<int> ed = WorkingDecimals(
      {{static_cast<double>(Gr->Emin), DecimalsFor(Gr->Emin)}, {Gr->K9fact[2], DecimalsFor(Gr->K9fact[2])}, {q, SigFig34Decimals(q)}},
      [](const std::vector<double>& v) { return v[0] * v[1] * v[2]; }, Efin, DecimalsFor(Efin));
  PrintLines.push_back("E<\\>min,fin </>= " + FloatToStrDec(ed[0], true, Gr->Emin) + " x " +
                       FloatToStrDec(ed[1], true, Gr->K9fact[2]) + " x " + FloatToStrDec(ed[2], true, q) + " = " +
                       SigFig3Str(Efin) + " N/mm<2>");
  PrintLines.emplace_back();
  PrintLines.push_back("Timber E<\\>min,fin </>I = " + Whole(Efin) + " x " + Whole(I()) + " x 10<4> = " +
                       Whole(w.TimberEIFin) + " x 10<9> Nmm<2>");
  PrintLines.emplace_back();
  PrintLines.push_back("Long term/instantaneous deflection = (" + Dec(0, EIt) + " + " + SigFig3Str(plateEI) + ") / (" +
                       Whole(w.TimberEIFin) + " + " + SigFig3Str(plateEI) + ") = " + SigFig3Str(g));
  const std::string verdict = OKFailText[ok ? 1 : 0];
  PrintLines.emplace_back();
  PrintLines.push_back("Final deflection = " + Dec(2, w.TotalDefl) + " x " + SigFig3Str(g) + " = " + SigFig3Str(Df) +
                       " mm  (" + Dec(4, rf) + " L) " + verdict);
  DispLines.emplace_back();
  DispLines.push_back("Final deflection =  = " + SigFig3Str(Df) + " mm  (" + Dec(4, rf) + " L) " + verdict);
}
