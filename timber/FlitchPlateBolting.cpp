// TFlitchBeam: the last sections of the flitch check: the bending stress of the flitch
// plate, and the bolts joining the timber to the plate, in double shear to BS 5268-2:2002
// Annex G, with the numbers that carry each support reaction into the plate.
#include <algorithm>
#include <cmath>

#include "core/model/AbstractBeam.h"
#include "core/model/DesignTexts.h"
#include "core/model/LoadDuration.h"
#include "core/text/CheckedMath.h"
#include "core/text/TextHelpers.h"
#include "core/text/WorkingFigures.h"
#include "timber/FlitchCheck.h"
#include "timber/TimberBeam.h"
#include "timber/StrengthClass.h"
#include "timber/TimberFactors.h"

namespace {

std::string Dec(int decimals, double v) { return FloatToStrDec(decimals, false, v); }
std::string Whole(double v) { return FloatToStrDec(0, true, v); }
// Builds a marker byte followed by n stored as one char; the note before the GD9 line reads it as
// the number of lines kept together on one page.
std::string KeepTogether(int n) { return std::string("\x1F") + static_cast<char>(n); }

// The bending stress allowed in the plate, N/mm2.
constexpr double kPlateLimit = 180.0;

}  // namespace

// Gives the ratio of the gross section to the holed section, and never less than 1. For example, a
// = 18, e = 0 and h = 200 give num = 1.456e9 over den ≈ 1.45494e9, which is about 1.0007.
float BoltHoleFactor(int HoleDiam, int Offset, float Depth) {
  const double a = HoleDiam;
  const double e = Offset;
  const double h = Depth;
  const double a4 = CheckedIntMul(CheckedIntMul(HoleDiam, HoleDiam), CheckedIntMul(HoleDiam, HoleDiam));
  const double ae2 = CheckedIntMul(CheckedIntMul(2, HoleDiam), Offset);
  const double h2 = h * h, h3 = h2 * h, h4 = h3 * h;
  // The hole's own second moment (a^3 h) and the shift of the neutral axis away from the
  // hole (12 a e^2 h) both come off the gross section.
  const double num = h2 * (h2 - a * h + ae2);
  const double den = h4 - a * h3 - a * a * a * h + a4 - 12.0 * a * e * e * h;
  const float x = CheckedSingle(CheckedDiv(num, den));
  // When den exceeds num the ratio is raised to 1, so this factor can only increase the plate
  // stress.
  return x < 1.0f ? 1.0f : x;
}

// Rounds up, except that a fraction of 0.0001 or less above a whole number is dropped: 2.3 gives
// 3, 2.00005 gives 2 and 0 gives 0.
int BoltsToCarry(double n) { return CheckedTruncInt(n + 0.9999); }

// The K3 bands choose the embedding constant k and the divisor Fd. With d = 16, rhoK = 350, K3 =
// 1.00 and K9four ≤ 1.2: fh0 = 0.038 x 0.84 x 350 = 11.17, K90 = 1.14 and fh1 = 9.80.
TFlitchBoltCapacity FlitchBoltCapacity(int d, double rhoK, double K3, double K9four, double b, double t) {
  TFlitchBoltCapacity c;
  const double beta = 1.0, Ka = 1.0;
  c.My = 48.0 * d * d * d;
  double k = 0.038;
  c.Fd = 1350;
  // The open bands also catch 1.50 or 1.25 stored with rounding. Every other K3, including 1.00
  // and 1.75, keeps k = 0.038 and Fd = 1350.
  if (K3 > 1.49 && K3 < 1.51) {
    k = 0.057;
    c.Fd = 1400;
  } else if (K3 > 1.24 && K3 < 1.26) {
    k = 0.05;
    c.Fd = 1400;
  }
  c.fh0 = k * (1 - 0.01 * d) * rhoK * Ka;
  // K9fact[4] above 1.2 selects the base 1.35 instead of 0.90. Both bases rise by 0.015 per mm of
  // bolt diameter.
  c.K90 = K9four > 1.2 ? 1.35 + 0.015 * d : 0.90 + 0.015 * d;
  c.fh1 = c.fh0 / c.K90;
  c.G7 = c.fh1 * b * d / c.Fd;
  c.G8 = d * t * 250 / 1000;
  c.G9 = (CheckedSqrt(2 * beta * (1 + beta) + 4 * beta * (2 + beta) * c.My / CheckedDiv(d * c.fh1 * b * b, 4.0)) -
          beta) *
         (0.5 * c.fh1 * b * d / (2 + beta)) * 2 * 1.1 / c.Fd;
  c.G10 = std::sqrt(2 * beta / (1 + beta)) * 2 * 1.1 / c.Fd * CheckedSqrt(2 * c.My * c.fh1 * d);
  // Cg ends as the least of G7 to G10. Each test is strict, so on a tie the earlier value and its
  // text stay. Each Governs text ends with ")", which closes the bracket the bolting line opens
  // before it.
  c.Cg = c.G7;
  c.Governs = "BS5268 eq. G.7 - limiting value)";
  if (c.G8 < c.Cg) {
    c.Cg = c.G8;
    c.Governs = "bearing capacity of flitch plate; BS5268 eq. G.7,9 & 10 also checked)";
  }
  if (c.G9 < c.Cg) {
    c.Cg = c.G9;
    c.Governs = "BS5268 eq. G.9 - limiting value)";
  }
  if (c.G10 < c.Cg) {
    c.Cg = c.G10;
    c.Governs = "BS5268 eq. G.10 - limiting value)";
  }
  return c;
}

void TFlitchBeam::FlitchPlate(TFlitchWork& w) {
  // Emin is set before EI(), so PlateShareMin uses the minimum-E timber stiffness. FlitchBolting
  // sizes the bolts with PlateShareMin, while the printed share and the plate stress use
  // PlateShareFinal.
  SetE(Gr->Emin);
  const double plateEI = fp->EI();
  const double EIt = EI();
  w.PlateShareMin = CheckedSingle(CheckedDiv(plateEI, plateEI + EIt));
  if (w.WriteLines) {
    PrintLines.emplace_back();
    PrintLines.push_back("<e>Check flitch plate");
    PrintLines.emplace_back();
    PrintLines.push_back("Using E<\\>min,fin </>for timber, flitch plate carries " + Whole(plateEI) + "/(" +
                         Whole(w.TimberEIFin) + " + " + SigFig3Str(plateEI) + ") = " + SigFig3Str(w.PlateShareFinal) +
                         " of total load");
    PrintLines.emplace_back();
    // the note stays on the page of the stress it factors (the note, a blank, the stress)
    PrintLines.push_back(KeepTogether(3) + "<n>Per TRADA GD9 factor load by 1.10 to allow for slip and shear deflection in plate");
  }
  const float zp = fp->Z();
  // A plate with zero section modulus gets a stress of 0, which then passes the check.
  fp->fbc = zp != 0
                ? CheckedSingle(static_cast<double>(w.PlateShareFinal) * MaxBM * 1.1 * w.HoleFactorPlate * 1000.0 / zp)
                : 0.0f;
  // Fail clears CheckOK and records a failure mode. Flag records only a flag mode and leaves
  // CheckOK as it is.
  const TCheckVerdict v = TimberVerdict(fp->fbc, kPlateLimit, Data->FlagIf);
  if (v == TCheckVerdict::Fail) {
    w.CheckOK = false;
    AddFailMode(fmFPBending);
  } else if (v == TCheckVerdict::Flag) {
    AddFlagMode(fmFPBending);
  }
  if (!w.WriteLines) return;
  // The printed verdict tests only the 180 N/mm2 limit and ignores the flag band: index 1 within
  // the limit, index 0 above it.
  const std::string verdict = OKFailText[fp->fbc <= kPlateLimit ? 1 : 0];
  PrintLines.emplace_back();
  // Chooses fd[0..3], the decimals of the four shown figures in the listed order. The lambda
  // rebuilds fbc from those figures and is aimed at fbc at its own decimals.
  const std::vector<int> fd = WorkingDecimals(
      {{w.PlateShareFinal, 3}, {MaxBM, 2}, {w.HoleFactorPlate, SigFig4Places(w.HoleFactorPlate)}, {zp, 1}},
      [](const std::vector<double>& v) { return v[0] * v[1] * 1.10 * v[2] * 1000 / v[3]; }, fp->fbc,
      SigFig34Decimals(fp->fbc));
  PrintLines.push_back("Flitch plate f<\\>bc</> = " + Dec(fd[0], w.PlateShareFinal) + " x " + Dec(fd[1], MaxBM) +
                       " x 1.10 x " + FloatToStrDec(fd[2], true, w.HoleFactorPlate) + " x 1000/" + Dec(fd[3], zp) + " = " +
                       SigFig34Str(fp->fbc) + " N/mm<2> " + verdict);
  if (!MaxBMOnSpan) PrintLines.push_back("<I>(at root of cantilever)");
  DispLines.emplace_back();
  DispLines.push_back("Flitch plate f<\\>bc</> = " + SigFig34Str(fp->fbc) + " N/mm<2> " + verdict);
}

void TFlitchBeam::FlitchBolting(TFlitchWork& w) {
  // A diameter under 8 is replaced by 16 in Data itself, so the stored value changes as well.
  if (Data->fBoltDiam < 8) Data->fBoltDiam = 16;  // set by the bolt-hole section already
  const int d = Data->fBoltDiam;
  const double rhoK = Gr->GetCharDensity();
  const TFlitchBoltCapacity c = FlitchBoltCapacity(d, rhoK, K3, Gr->K9fact[4], b, fp->b);
  // With no live load present the bolts carry the dead reaction long term, at K3 = 1.00: each
  // end takes the arrangement that needs more bolts.
  const TFlitchBoltCapacity cl = FlitchBoltCapacity(d, rhoK, 1.0, Gr->K9fact[4], b, fp->b);
  struct TEnd {
    float reaction;
    const TFlitchBoltCapacity* capacity;
    bool longTerm;
  };
  // For one end, returns the reaction to bolt and the capacity to divide it by. That is the dead
  // reaction with cl when LongTermGoverns chooses it, otherwise the full reaction with c. The
  // inner lambda divides |R| by c.Cg when its K3 is above 1, and by cl.Cg otherwise.
  auto endOf = [&](float reaction, float dead) {
    TDurationPair p;
    p.K3 = K3;
    p.hasDeadOnly = Loads->DeadLive();
    p.withLive = reaction;
    p.deadOnly = dead;
    const bool longTerm = LongTermGoverns(p, [&](double R, float k3) {
      return CheckedDiv(std::fabs(R), k3 > 1.0f ? c.Cg : cl.Cg);
    });
    return longTerm ? TEnd{dead, &cl, true} : TEnd{reaction, &c, false};
  };
  const TEnd r1 = endOf(w.ReactionR1, w.DeadReactionR1), r2 = endOf(w.ReactionR2, w.DeadReactionR2);
  // The bolts at each end carry the plate's share of that end's reaction. For example, share 0.30,
  // reaction 20 kN and Cg 5 kN give N1 = 1.2, which needs 2 bolts.
  const double N1 = CheckedDiv(static_cast<double>(w.PlateShareMin) * r1.reaction, r1.capacity->Cg);
  const double N2 = CheckedDiv(static_cast<double>(w.PlateShareMin) * r2.reaction, r2.capacity->Cg);
  const int boltsR1 = BoltsToCarry(N1);
  const int boltsR2 = BoltsToCarry(N2);
  // The summed need is rounded once instead of adding the two end counts. With N1 = N2 = 1.2, each
  // end needs 2 bolts but nb = 3.
  const int nb = BoltsToCarry(N1 + N2);
  // 2.5 D truncated to whole mm and capped at 600; it is used only in the printed text.
  const int spacing = std::min(CheckedTruncInt(2.5 * D), 600);
  const double span = Loads->Span();
  // The pattern is offered only when the gap span/(nb + 1) exceeds 0.65. For example, span 4 with
  // nb = 3 gives a gap of 1.0.
  const bool offerSpacing = span / (nb + 1.0) > 0.65;
  if (!w.WriteLines) return;
  PrintLines.emplace_back();
  PrintLines.push_back(KeepTogether(6) + "<e>Bolting");
  PrintLines.emplace_back();
  PrintLines.push_back("Use M" + std::to_string(d) + " 4.6 bolts. Bolt numbers" +
                       " are calculated assuming worst case load on flitch plate");
  PrintLines.emplace_back();
  PrintLines.push_back("Load capacity per bolt in double shear = " + SigFig3Str(c.Cg) + "kN  (" + c.Governs);
  PrintLines.emplace_back();
  PrintLines.push_back("<n>(G.7: " + SigFig3Str(c.G7) + "kN;  G.8: " + SigFig3Str(c.G8) + "kN;  " + "G.9: " +
                       SigFig3Str(c.G9) + "kN;  G.10: " + SigFig3Str(c.G10) + "kN)");
  PrintLines.emplace_back();
  PrintLines.push_back("F<\\>d</>=" + std::to_string(static_cast<int>(std::trunc(c.Fd))) + "; M<\\>y,d</>=" +
                       Whole(c.My) + "Nmm;" + " p<\\>k</>" + "=" + std::to_string(static_cast<int>(std::trunc(rhoK))) +
                       "kg/m<3>;" + " K<\\>90</>=" + SigFig3Str(c.K90) + "; f<\\>h,0,d</>=" + SigFig4Str(c.fh0) +
                       "; f<\\>h,1,d</>=" + SigFig4Str(c.fh1) + "; <*>B<-> and K<\\>a</> taken as 1.0");
  if (r1.longTerm || r2.longTerm) {
    PrintLines.emplace_back();
    PrintLines.push_back("Load capacity per bolt with no live load present (long term, K<\\>3</> = 1.00) = " +
                         SigFig3Str(cl.Cg) + "kN  (" + cl.Governs);
    PrintLines.push_back("<n>(F<\\>d</>=" + std::to_string(static_cast<int>(std::trunc(cl.Fd))) +
                         "; f<\\>h,0,d</>=" + SigFig4Str(cl.fh0) + "; f<\\>h,1,d</>=" + SigFig4Str(cl.fh1) +
                         ";  G.7: " + SigFig3Str(cl.G7) + "kN;  G.8: " + SigFig3Str(cl.G8) + "kN;  G.9: " +
                         SigFig3Str(cl.G9) + "kN;  G.10: " + SigFig3Str(cl.G10) + "kN)");
  }
  PrintLines.emplace_back();
  PrintLines.emplace_back();
  const std::string share = SigFig3Str(w.PlateShareMin);
  // Supplies the end's working after its "R1 (" or "R2 (" and closes that bracket. "bolts" is
  // plural only when N exceeds 1.00001, so N = 0.5 reads "1 bolt".
  auto working = [&](const TEnd& e, double N, int bolts) {
    return SigFig3Str(e.reaction) + "kN" + (e.longTerm ? ", dead load only, long term" : "") +
           "): Required number of bolts = " + share + " x " + SigFig3Str(e.reaction) + "/" +
           SigFig3Str(e.capacity->Cg) + " = " + Dec(2, N) + "  i.e. " + std::to_string(bolts) + " bolt" +
           (N > 1.00001 ? "s" : "") + " min.";
  };
  PrintLines.push_back(KeepTogether(2) + "Bearings:   <>>R1 (" + working(r1, N1, boltsR1));
  PrintLines.push_back("<!>R2 (" + working(r2, N2, boltsR2));
  PrintLines.emplace_back();
  PrintLines.push_back("For load transference a minimum of " + std::to_string(nb) + " bolt" +
                       (nb == 1 ? " is" : "s are") + " also required across the span");
  if (offerSpacing) {
    PrintLines.emplace_back();
    PrintLines.push_back("<I><@>Recommended bolting pattern across span: Bolts at max " + std::to_string(spacing) +
                         " mm max c/s, alternately set " + std::to_string(Data->fBoltOffset) +
                         "mm above and below centre line of beam " +
                         "with an additional centred bolt at each significant point load position.");
  }
}
