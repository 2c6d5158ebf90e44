// TFlitchBeam: the flitch beam check: the order of its sections and their guards, the
// sharing of the load between timber and plate, the bolt holes, bending and shear.
#include "timber/FlitchCheck.h"

#include <cmath>
#include <exception>

#include "core/UserMessages.h"
#include "core/model/AbstractBeam.h"
#include "core/model/DesignTexts.h"
#include "core/text/CheckedMath.h"
#include "core/text/TextHelpers.h"
#include "core/text/WorkingFigures.h"
#include "timber/TimberBeam.h"
#include "timber/StrengthClass.h"
#include "timber/TimberFactors.h"

namespace {

std::string Dec(int decimals, double v) { return FloatToStrDec(decimals, false, v); }
std::string Whole(double v) { return FloatToStrDec(0, true, v); }
// A factor with two decimals and no trailing zeros: 1.04, 1.
std::string Factor(double v) { return TrimCharRight('.', TrimCharRight('0', Dec(2, v))); }

}  // namespace

// Runs one section and turns any std::exception it throws into a warning naming the member id and
// load location, a cleared CheckOK and the section's fail mode. The exception is swallowed and
// w.Stopped is left as it was, so the caller goes on to the next section; exceptions not derived
// from std::exception are not caught here.
void TFlitchBeam::FlitchGuarded(const char* prefix, TFailMode fm, TFlitchWork& w,
                                const std::function<void()>& section) {
  try {
    section();
  } catch (const std::exception& e) {
    const std::string where = Loads != nullptr ? Loads->Location : std::string();
    WarningBox("Flitch beam error", std::string(prefix) + e.what(), std::to_string(Id()) + ": " + where);
    // What this section checks is not known: the member is not shown as sound.
    w.CheckOK = false;
    AddFailMode(fm);
  }
}

// FlitchShare and FlitchHoles run first under one handler because every later section uses the
// shares, K8A and hole factors they fill in; a throw there ends the check with only fmBending
// recorded. Each remaining section runs under FlitchGuarded. A silent run that fails bending or
// span deflection sets w.Stopped and skips what follows; a printed run goes through every section.
void TFlitchBeam::CheckFlitchBeam(bool WriteLines) {
  if (!flitched) return;
  TFlitchWork w;
  w.WriteLines = WriteLines;
  try {
    FlitchShare(w);
    FlitchHoles(w);
  } catch (const std::exception& e) {
    const std::string where = Loads != nullptr ? Loads->Location : std::string();
    WarningBox("Flitch beam error", std::string("Error: ") + e.what(), std::to_string(Id()) + ": " + where);
    // Nothing of the member has been checked.
    AddFailMode(fmBending);
    return;
  }
  FlitchGuarded("Error checking bending capacity: ", fmBending, w, [&] { LongTermOr(true, [&] { FlitchBending(w); }); });
  if (w.Stopped) return;
  FlitchGuarded("Error checking shear capacity: ", fmShear, w, [&] { LongTermOr(false, [&] { FlitchShear(w); }); });
  FlitchGuarded("Error checking bearings: ", fmCompression, w, [&] { FlitchBearings(w); });
  FlitchGuarded("Error checking span deflection: ", fmDeflection, w, [&] { FlitchSpanDeflection(w); });
  if (w.Stopped) return;
  if (Loads->IsR1Cant)
    FlitchGuarded("Error checking R1 cant deflection: ", fmCantDef, w, [&] { FlitchCantDeflection(w, true); });
  if (Loads->IsR2Cant)
    FlitchGuarded("Error checking R2 cant deflection: ", fmCantDef, w, [&] { FlitchCantDeflection(w, false); });
  // Creep reads w.EminK9, w.TimberShareAvg, w.TotalDefl and the governing dead and live
  // deflections that FlitchSpanDeflection leaves, so it must stay after that section; if that
  // section threw, these still hold their defaults.
  FlitchGuarded("Error checking creep deflection: ", fmDeflection, w, [&] { FlitchCreep(w); });
  FlitchGuarded("Error checking plate: ", fmFPBending, w, [&] { FlitchPlate(w); });
  FlitchGuarded("Error checking bolts: ", fmFPBending, w, [&] { FlitchBolting(w); });
}

void TFlitchBeam::FlitchShare(TFlitchWork& w) {
  const double plateEI = fp->EI();
  if (w.WriteLines) {
    PrintLines.emplace_back();
    PrintLines.push_back(
        "<I><@>Loading will be carried by the timber members and flitch plate in proportion to their EI values. "
        "Checks are made using the mean and minimum E-values for timber to produce worst case stresses on timber "
        "and steel members respectively. See TRADA guidance document GD9, 2008, for more information.");
    PrintLines.emplace_back();
    PrintLines.push_back("EI<\\>steel </> = " + Whole(fp->E()) + " x " + Whole(fp->I()) + " x 10<4> = " +
                         Whole(plateEI) + " x 10<9> Nmm<2>");
  }
  SetE(Gr->Emean);
  const long double EIt = EI();
  const long double EItot = EIt + plateEI;
  w.TimberShareMean = CheckedSingle(CheckedDiv(static_cast<double>(EIt), static_cast<double>(EItot)));
  w.SteelShare = 1.0f - w.TimberShareMean;
  const long double s = w.SteelShare;
  w.K8A = (s >= 0.2L && s <= 0.8L) ? 1.04f : 1.0f;
  if (!w.WriteLines) return;
  PrintLines.emplace_back();
  PrintLines.push_back("<e>Calculate K<\\>8A</> <n>(modified K8 as per TRADA GD9)");
  PrintLines.emplace_back();
  PrintLines.push_back("Using E<\\>mean</>, EI<\\>timber</> = " + Whole(fE) + " x " + Whole(I()) + " x 10<4> = " +
                       Whole(EI()) + " x 10<9> Nmm<2>");
  PrintLines.emplace_back();
  PrintLines.push_back("Timber carries " + Dec(0, static_cast<double>(EIt)) + "/(" + Dec(0, static_cast<double>(EIt)) +
                       "+" + Dec(0, plateEI) + ") = " + Dec(3, w.TimberShareMean) + " of total load (in worst case)");
  PrintLines.emplace_back();
  if (w.K8A != 1.0f)
    PrintLines.push_back(
        "K<\\>8A</> = 1.04 (EI<\\>steel </> >= 0.2EI<\\>total</> and EI<\\>steel</> <= 0.8EI<\\>total</>)");
  else if (w.TimberShareMean <= 0.8f)
    PrintLines.push_back("K<\\>8A</> = 1.0 (EI<\\>steel </> > 0.8EI<\\>total</>)");
  else
    PrintLines.push_back("K<\\>8A</> = 1.0 (EI<\\>steel </> < 0.2EI<\\>total</>)");
}

// Both hole factors use a hole 1 mm wider than the bolt. The edge distance is half the depth less
// the offset, truncated: a 225 mm timber with a 20 mm offset gives (225 - 40)/2 = 92.5, so 92 mm,
// and an M16 needs 4 x 16 = 64 mm, so no note is printed. The values are filled even on silent
// runs, since bending reads the timber hole factor.
void TFlitchBeam::FlitchHoles(TFlitchWork& w) {
  // Bolts below M8 are taken as M16, before the holes are sized, so that the hole factors
  // and the bolting of one sheet describe the same bolts. The member's data keeps M16.
  if (Data->fBoltDiam < 8) Data->fBoltDiam = 16;
  const int bolt = Data->fBoltDiam;
  const int offset = Data->fBoltOffset;
  const int hole = CheckedIntAdd(bolt, 1);
  w.HoleFactorTimber = BoltHoleFactor(hole, offset, D);
  w.HoleFactorPlate = BoltHoleFactor(hole, offset, fp->D);
  w.EdgeDistTimber = CheckedTruncInt((static_cast<double>(D) - 2.0 * offset) / 2.0);
  w.EdgeDistPlate = CheckedTruncInt((static_cast<double>(fp->D) - 2.0 * offset) / 2.0);
  if (!w.WriteLines) return;
  PrintLines.emplace_back();
  PrintLines.push_back("<e>Calculate effect of bolt holes");
  PrintLines.emplace_back();
  PrintLines.push_back("M" + std::to_string(bolt) + " bolts, centres offset " + std::to_string(offset) +
                       " mm from beam centre line: assume " + std::to_string(hole) + " mm holes");
  PrintLines.push_back("To allow for holes factor bending stresses by " + FloatToStr3Dec(w.HoleFactorTimber) +
                       " (timber) and " + FloatToStr3Dec(w.HoleFactorPlate) + " (steel)");
  if (4LL * bolt > w.EdgeDistTimber)
    PrintLines.push_back("N.B. Bolts are less than 4D from edge of timber members (" +
                         std::to_string(w.EdgeDistTimber) + "mm) - further check necessary");
  if (2LL * bolt > w.EdgeDistPlate)
    PrintLines.push_back("N.B. Bolts are less than 2D from edge of flitch plate (" + std::to_string(w.EdgeDistPlate) +
                         "mm) - further check necessary");
  // Case-sensitive part match, which catches the four "Oak TH" grades of the built-in table.
  if (Gr->Spec.find("Oak TH") != std::string::npos)
    PrintLines.push_back("<n>N.B. Stainless steel bolts should be used with oak members");
}

// Permissible stress is pb x K3 x K7 x K8A; the applied stress is the timber's share of the
// moment, raised by the hole factor, over the timber modulus. Example: share 0.6, hole factor
// 1.05, MaxBM 10 and Z 500 give 0.6 x 1.05 x 10 x 1000/500 = 12.6 N/mm2. Fail and flag follow
// TimberVerdict with the member's FlagIf setting.
void TFlitchBeam::FlitchBending(TFlitchWork& w) {
  Pbc = CheckedSingle(static_cast<double>(Gr->pb) * K3 * K7 * w.K8A);
  const float z = Z();
  fbc = (MaxBM != 0 && z > 0)
            ? CheckedSingle(static_cast<double>(w.TimberShareMean) * w.HoleFactorTimber * MaxBM * 1000.0 / z)
            : 0.0f;
  // A zero modulus is reported as a stress of 99999 rather than the 0 set above.
  if (z == 0) fbc = 99999.0f;
  // The timber modulus scaled up to the whole load, for the beam analysis.
  CBV.Z = w.TimberShareMean > 0 ? CheckedSingle(z / static_cast<double>(w.TimberShareMean)) : 0.0f;
  const TCheckVerdict v = TimberVerdict(fbc, Pbc, Data->FlagIf);
  if (v == TCheckVerdict::Fail) {
    w.CheckOK = false;
    AddFailMode(fmBending);
  } else if (v == TCheckVerdict::Flag) {
    AddFlagMode(fmBending);
  }
  // A silent run stops at the first failure; a printed run writes the working even when the
  // bending fails.
  if (!w.CheckOK && !w.WriteLines) {
    w.Stopped = true;
    return;
  }
  if (!w.WriteLines) return;
  // The checking values of the timber members, as a solid timber beam gives them.
  // QA values in the file form ("." and no thousands separator), whatever the desktop.
  QALines.push_back("Timber fbc=" + LocalToDotNumber(SigFig3Str(fbc)));
  QALines.push_back("Timber pbc=" + LocalToDotNumber(SigFig3Str(Pbc)));
  const std::string verdict = OKFailText[std::fabs(fbc) <= Pbc ? 1 : 0];
  PrintLines.emplace_back();
  PrintLines.push_back("<e>Bending");
  PrintLines.emplace_back();
  // The factors to the places that make the working give the stresses printed.
  auto product = [](const std::vector<double>& v) {
    double p = 1;
    for (double x : v) p *= x;
    return p;
  };
  // Decimals for pb, K3, K7 and K8A; when K8A keeps two decimals it is written through Factor, so
  // 1.00 appears as 1 and 1.04 as 1.04.
  const std::vector<int> pd =
      WorkingDecimals({{Gr->pb, 1}, {K3, 2}, {K7, 2}, {w.K8A, 2}}, product, Pbc, 2);
  PrintLines.push_back("Permissible bending stress, <*>s<-><\\>m,adm</> = <*>s<-><\\>m,g</>" +
                       std::string(".K<\\>3</>.K<\\>7</>.K<\\>8A</> = ") + Dec(pd[0], Gr->pb) + " x " + Dec(pd[1], K3) +
                       " x " + Dec(pd[2], K7) + " x " + (pd[3] == 2 ? Factor(w.K8A) : Dec(pd[3], w.K8A)) + " = " +
                       Dec(2, Pbc) + " N/mm<2>");
  PrintLines.emplace_back();
  DispLines.emplace_back();
  DispLines.push_back("Timber permissible bending stress, <*>s<-><\\>m,adm</>  = " + Dec(2, Pbc) + " N/mm<2>");
  const double zt = z;
  const std::vector<int> ad = WorkingDecimals(
      {{w.TimberShareMean, 3}, {MaxBM, SigFig34Decimals(MaxBM)}, {w.HoleFactorTimber, SigFig4Places(w.HoleFactorTimber)}},
      [zt](const std::vector<double>& v) { return v[0] * v[1] * v[2] * 1000 / zt; }, fbc, 2);
  PrintLines.push_back("Applied bending stress, <*>s<-><\\>m,a</> = " + Dec(ad[0], w.TimberShareMean) + " x " +
                       FloatToStrDec(ad[1], true, MaxBM) + " x " + FloatToStrDec(ad[2], true, w.HoleFactorTimber) +
                       " x 1000/" + Dec(1, z) + " = " + Dec(2, fbc) + " N/mm<2>" + verdict);
  DispLines.push_back("Timber applied bending stress, <*>s<-><\\>m,a</> = " + Dec(2, fbc) + " N/mm<2>" + verdict);
  if (!MaxBMOnSpan) PrintLines.push_back("<I>(at root of cantilever)");
  if (!fArrangementM.empty()) PrintLines.push_back("<I>(" + fArrangementM + ")");
}

// Shear uses ps with K3 and K8A but without K7. The applied stress is the rectangle's peak,
// 3V/(2bD), on the timber's share: MaxSF 20, share 0.6, b 100 and D 225 give 20 x 0.6 x 3000/(2 x
// 100 x 225) = 0.80 N/mm2. Unlike bending, a failure here never sets w.Stopped, so later sections
// still run on a silent run.
void TFlitchBeam::FlitchShear(TFlitchWork& w) {
  Pv = CheckedSingle(static_cast<double>(Gr->ps) * K3 * w.K8A);
  if (w.WriteLines) {
    std::string p = "Permissible shear stress, <*>t<-><\\>adm</> = " + Dec(2, Gr->ps);
    if (K3 != 1.0f) p += " x " + Dec(2, K3);
    p += " x " + Factor(w.K8A) + " = " + Dec(2, Pv) + " N/mm<2>";
    PrintLines.emplace_back();
    PrintLines.push_back("<e>Shear");
    PrintLines.emplace_back();
    PrintLines.push_back(p);
    DispLines.emplace_back();
    DispLines.push_back("Timber permissible shear stress, <*>t<-><\\>adm</> = " + Dec(2, Pv) + " N/mm<2>");
  }
  Av = MaxSF != 0 ? CheckedSingle(CheckedDiv(static_cast<double>(MaxSF) * w.TimberShareMean * 3000.0,
                                             2.0 * static_cast<double>(b) * D))
                  : 0.0f;
  // CBV.SA is 2bD/3 divided by the timber share, so the whole shear over it gives the same stress
  // as above: 2 x 100 x 225/(3 x 0.6) = 25000, and 20 x 1000/25000 = 0.80 N/mm2.
  CBV.SA = w.TimberShareMean > 0
               ? CheckedSingle(2.0 * static_cast<double>(b) * D / (3.0 * static_cast<double>(w.TimberShareMean)))
               : 0.0f;
  const TCheckVerdict v = TimberVerdict(Av, Pv, Data->FlagIf);
  if (v == TCheckVerdict::Fail) {
    w.CheckOK = false;
    AddFailMode(fmShear);
  } else if (v == TCheckVerdict::Flag) {
    AddFlagMode(fmShear);
  }
  if (!w.WriteLines) return;
  QALines.push_back("Timber fs=" + LocalToDotNumber(SigFig3Str(Av)));
  QALines.push_back("Timber ps=" + LocalToDotNumber(SigFig3Str(Pv)));
  const std::string verdict = OKFailText[std::fabs(Av) <= Pv ? 1 : 0];
  PrintLines.emplace_back();
  PrintLines.push_back("Applied shear stress, <*>t<-><\\>a</> = " + Dec(3, w.TimberShareMean) + " x " + Dec(3, MaxSF) +
                       " x 1000 x 3/(2 x " + Dec(0, b) + " x " + Dec(0, D) + ") = " + Dec(2, Av) + " N/mm<2>" +
                       verdict);
  if (!MaxSFOnSpan) PrintLines.push_back("<I>(at root of cantilever)");
  if (!fArrangementV.empty()) PrintLines.push_back("<I>(" + fArrangementV + ")");
  DispLines.push_back("Timber applied shear stress, <*>t<-><\\>a</> = " + Dec(2, Av) + " N/mm<2>" + verdict);
}
