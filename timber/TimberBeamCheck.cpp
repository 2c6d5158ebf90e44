// TFlitchBeam: the check of a solid, load-sharing or glulam member: its order, silent stop
// points and guarded sections, the E value, bending and shear.
#include <cmath>
#include <limits>

#include "core/model/AbstractBeam.h"
#include "core/model/DesignTexts.h"
#include "core/text/CheckedMath.h"
#include "core/text/TextHelpers.h"
#include "core/text/WorkingFigures.h"
#include "timber/TimberBeam.h"
#include "timber/TimberFactors.h"
#include "timber/TimberList.h"

namespace {

std::string Dec(int decimals, double v) { return FloatToStrDec(decimals, false, v); }
std::string Whole(double v) { return FloatToStrDec(0, true, v); }

}  // namespace

void TFlitchBeam::CheckSolidTimber(bool WriteLines) {
  bool OK = true;
  // A silent run ends at the first stop point after a failure (fStopped).
  fStopped = false;
  Guarded("Error: ", [&] {
    EValue(WriteLines);
    Guarded("Error calculating bending capacity: ", [&] { LongTermOr(true, [&] { BendingCheck(WriteLines, OK); }); });
    if (fStopped) return;
    Guarded("Error calculating shear capacity: ", [&] { LongTermOr(false, [&] { ShearCheck(WriteLines, OK); }); });
    if (Loads->IsBeam) Guarded("Error calculating deflection: ", [&] { SpanDeflectionCheck(WriteLines, OK); });
  });
  if (fStopped) return;
  if (Loads->IsR1Cant) Guarded("Error checking LH cantilever: ", [&] { CantDeflectionCheck(WriteLines, OK, true); });
  if (Loads->IsR2Cant) Guarded("Error checking RH cantilever: ", [&] { CantDeflectionCheck(WriteLines, OK, false); });
}

void TFlitchBeam::EValue(bool WriteLines) {
  int E = 0;
  double base = 0;
  const int members = Data->Members;
  if (Data->IsGlulam) {
    K9 = 1.0f;
    base = Gr->Emean;
    // K20 is a table factor of two decimals held as a float: 1.03 is held as 1.0299999..., so
    // the float product 12300 x 1.03 falls just short of 12669 and cutting it would give
    // 12668, which the sheet's own "12,300 x 1.03 =" contradicts. The product is cut in
    // hundredths, with the factor as the two-decimal number it stands for.
    // In service class 3 (wet) the moduli of glulam are reduced by K2 as those of solid
    // timber are: 0.8, a one-decimal factor taken in tenths the same way.
    const long long hundredths = std::llround(static_cast<double>(K20) * 100.0);
    const long long tenths = std::llround(static_cast<double>(K2E) * 10.0);
    const long long e = static_cast<long long>(Gr->Emean) * hundredths * tenths / 1000;  // cut towards zero
    if (!(e >= std::numeric_limits<int>::min() && e <= std::numeric_limits<int>::max()))
      throw EMathError(EMathError::Kind::RangeError);
    E = static_cast<int>(e);
  } else {
    if (members >= 2 && members <= 4) {
      K9 = Gr->K9fact[members];
      base = Gr->Emin;
    } else if (members == 0) {
      K9 = 1.0f;
      base = Gr->Emean;
    } else {
      // One member, and counts outside 0..4, which are checked as a single member.
      K9 = 1.0f;
      base = Gr->Emin;
    }
    E = Data->ENet;
  }
  SetE(E);
  if (!WriteLines) return;

  if (Data->IsGlulam) {
    const bool wet = K2E != 1.0f;
    ELine = std::string("E = E<\\>mean </>") + (wet ? ".K<\\>2</>" : "") + ".K<\\>20 </> = " + Whole(Gr->Emean) +
            (wet ? " x " + Dec(1, K2E) : std::string()) + " x " + Dec(2, K20) + " = " + Whole(E) + " N/mm<2>";
  } else if (std::fabs(E - base * K2E * K9 * K20) >= 3.0) {
    ELine = "E = " + Whole(E) + " N/mm<2> (User entered value)";
  } else {
    std::string P = "E = " + Whole(base);
    if (K2E != 1.0f) P += " x " + Dec(1, K2E);
    if (K9 != 1.0f) {
      P += " x " + Dec(2, K9);
      if (K20 != 1.0f) P += " x " + Dec(2, K20);
    }
    const std::string k2 = K2E != 1.0f ? ".K<\\>2</>" : "";
    if (members >= 2 && members <= 4) {
      ELine = P + " = " + Whole(E) + " N/mm<2>" + " (E<\\>min</>" + k2 + ".K<\\>9</>)";
    } else {
      ELine = P;
      if (P.find('x') != std::string::npos) ELine += " = " + Whole(E);
      ELine += " N/mm<2>";
      ELine += members == 0 ? " (E<\\>mean</>" : " (E<\\>min</>";
      ELine += k2 + ")";
    }
  }
  PrintLines.emplace_back();
  PrintLines.push_back(ELine);
}

void TFlitchBeam::BendingCheck(bool WriteLines, bool& OK) {
  const float z = Z();
  fbc = (MaxBM != 0 && z > 0) ? CheckedSingle(static_cast<double>(MaxBM) * 1000.0 / z) : 0.0f;
  if (z == 0) fbc = 99999.0f;
  CBV.Z = z;
  const long double pbc = static_cast<long double>(Gr->pb) * K2Bending * K3 * K7 * K8 * K15 * KGluComp;
  Pbc = static_cast<float>(pbc);
  const TCheckVerdict v = TimberVerdict(fbc, Pbc, Data->FlagIf);
  if (v == TCheckVerdict::Fail) {
    OK = false;
    AddFailMode(fmBending);
  } else if (v == TCheckVerdict::Flag) {
    AddFlagMode(fmBending);
  }
  if (!WriteLines) {
    fStopped = !OK;  // stop point 1
    return;
  }

  // QA values in the file form ("." and no thousands separator), whatever the desktop.
  QALines.push_back("Timber fbc=" + LocalToDotNumber(SigFig3Str(fbc)));
  QALines.push_back("Timber pbc=" + LocalToDotNumber(SigFig3Str(Pbc)));
  const bool glulam = Data->IsGlulam;
  std::string p = "Permissible bending stress, <*>s<-><\\>m,adm</> = <*>s<-><\\>m,g</>";
  if (K2Bending != 1.0f) p += ".K<\\>2</>";
  p += ".K<\\>3</>.K<\\>7</>";
  p += glulam ? ".K<\\>15</>" : ".K<\\>8</>";
  p += " = " + Dec(1, Gr->pb);
  if (K2Bending != 1.0f) p += " x " + Dec(1, K2Bending);
  // The factors are written to as many places as make the working give the result shown:
  // K15 as the table gives it, K7 to 2, 3 or 4 places.
  const double others = std::round(static_cast<double>(Gr->pb) * 10) / 10 * K2Bending * K3 *
                        (glulam ? static_cast<double>(K15) * KGluComp : static_cast<double>(K8));
  int k7Places = 2;
  for (; k7Places < 4; ++k7Places) {
    const double scale = std::pow(10.0, k7Places);
    if (Dec(2, others * std::round(K7 * scale) / scale) == Dec(2, Pbc)) break;
  }
  p += " x " + Dec(2, K3) + " x " + FactorText(K7, k7Places) + " x ";
  if (glulam) {
    p += FactorText(K15);
    if (KGluComp != 1.0f) p += " x " + Dec(2, KGluComp);
  } else {
    p += Dec(1, K8);
  }
  p += " = " + Dec(2, Pbc) + " N/mm<2>";
  const bool ok = std::fabs(fbc) <= Pbc;
  PrintLines.emplace_back();
  PrintLines.push_back("<e>Bending");
  PrintLines.emplace_back();
  PrintLines.push_back(p);
  PrintLines.emplace_back();
  const std::vector<int> fd =
      WorkingDecimals({{MaxBM, SigFig34Decimals(MaxBM)}, {z, SigFig34Decimals(z)}},
                      [](const std::vector<double>& v) { return v[0] * 1000 / v[1]; }, fbc, 2);
  PrintLines.push_back("Applied bending stress, <*>s<-><\\>m,a</> = " + FloatToStrDec(fd[0], true, MaxBM) + " x 1000/" + FloatToStrDec(fd[1], true, z) +
                       " = " + Dec(2, fbc) + " N/mm<2>" + OKFailText[ok ? 1 : 0]);
  if (!MaxBMOnSpan) PrintLines.push_back("<I>(at root of cantilever)");
  if (!fArrangementM.empty()) PrintLines.push_back("<I>(" + fArrangementM + ")");
  DispLines.emplace_back();
  DispLines.push_back("Applied bending stress, <*>s<-><\\>m,a</> = " + Dec(1, fbc) + " N/mm<2>" + OKFailText[ok ? 1 : 0] +
                      "  (<*>s<-><\\>m,adm</>=" + Dec(1, Pbc) + ")");
}

void TFlitchBeam::ShearCheck(bool WriteLines, bool& OK) {
  Pv = static_cast<float>(static_cast<double>(Gr->ps) * K2Shear * K3 * K8 * K19);
  const bool glulam = Data->IsGlulam;
  if (WriteLines) {
    std::string p = "Permissible shear stress, <*>t<-><\\>adm,//</> = <*>t<-><\\>g,//</>";
    if (K2Shear != 1.0f) p += ".K<\\>2</>";
    p += ".K<\\>3</>";
    p += glulam ? ".K<\\>19</>" : ".K<\\>8</>";
    p += " = " + Dec(2, Gr->ps);
    if (K2Shear != 1.0f) p += " x " + Dec(1, K2Shear);
    p += " x " + Dec(2, K3) + " x ";
    p += glulam ? Dec(2, K19) : Dec(1, K8);
    p += " = " + Dec(2, Pv) + " N/mm<2>";
    PrintLines.emplace_back();
    PrintLines.push_back("<e>Shear");
    PrintLines.emplace_back();
    PrintLines.push_back(p);
  }
  Av = CheckedSingle(CheckedDiv(static_cast<double>(MaxSF) * 3000.0, 2.0 * b * D));
  CBV.SA = static_cast<float>(2.0 * b * D / 3.0);
  const TCheckVerdict v = TimberVerdict(Av, Pv, Data->FlagIf);
  if (v == TCheckVerdict::Fail) {
    OK = false;
    AddFailMode(fmShear);
  } else if (v == TCheckVerdict::Flag) {
    AddFlagMode(fmShear);
  }
  if (!WriteLines) return;
  const bool ok = Av <= Pv;
  QALines.push_back("Timber fs=" + LocalToDotNumber(SigFig3Str(Av)));
  QALines.push_back("Timber ps=" + LocalToDotNumber(SigFig3Str(Pv)));
  PrintLines.emplace_back();
  const double area2 = 2.0 * b * D;
  const int vPlaces = WorkingDecimals({{MaxSF, SigFig34Decimals(MaxSF)}},
                                      [area2](const std::vector<double>& v) { return v[0] * 3000 / area2; }, Av, 2)[0];
  PrintLines.push_back("Applied shear stress, <*>t<-><\\>a</> = " + FloatToStrDec(vPlaces, true, MaxSF) +
                       " x 1000 x 3/(2 x " + Dec(0, b) + " x " + Dec(0, D) + ")" + " = " + Dec(2, Av) + " N/mm<2>" +
                       OKFailText[ok ? 1 : 0]);
  if (!MaxSFOnSpan) PrintLines.push_back("<I>(at root of cantilever)");
  if (!fArrangementV.empty()) PrintLines.push_back("<I>(" + fArrangementV + ")");
  DispLines.emplace_back();
  DispLines.push_back("Applied shear stress, <*>t<-><\\>a</> = " + Dec(2, Av) + " N/mm<2>" + OKFailText[ok ? 1 : 0]);
}

bool TFlitchBeam::SpanDeflectionStop(bool WriteLines, bool OK) {
  fStopped = !WriteLines && !OK;
  return fStopped;
}
