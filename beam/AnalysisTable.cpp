// TBeamAnalysis: the analysis table of a section: moments, bending stresses, shears, shear
// stresses and deflections along the span and at the cantilever ends.
#include <cmath>

#include "beam/BeamAnalysis.h"
#include "core/text/TextHelpers.h"

namespace {

// Stress or deflection from a value and a section property; 0 for a section without that
// property, so that an incomplete section block never puts an infinite value on the sheet.
double Per(double value, float property) { return property != 0 ? 1000.0 * value / property : 0.0; }

std::string Num(int decimals, double x) { return FloatToStrDec(decimals, false, x); }

}  // namespace

// Picks the decimals for a table column from the size of a typical value: fewer as it grows, so
// 1500 gives 0, 250.3 gives 1, 42 gives 2 and 7.2 gives 3. The bounds are strict, so exactly 1000
// gives 1 and exactly 100 gives 2.
int TableDecimals(float x) {
  const float a = std::fabs(x);
  if (a > 1000) return 0;
  if (a > 100) return 1;
  if (a > 10) return 2;
  return 3;
}

// Builds the heading, the column stops and one row per station. Spans get 21 rows at twentieths of
// the span. Each cantilever gets two rows: one beside its support and one at its tip.
TLines TBeamAnalysis::AnalysisLines(const ABlock& Cb) {
  TLines lines;
  const float L = fSpan;
  const bool withSpan = IsBeam && L > 0;
  // These arrays stay all zero when there is no span, so any span-row deflection read from them
  // prints as 0.
  TArray20Single dead{}, live{}, all{};
  if (withSpan) {
    if (DeadLive()) {
      // Dead and live deflections are only worked out in dead/live mode, the only mode in which
      // rows print them.
      GetSpanDef20({duDead}, loAll, dead);
      GetSpanDef20({duLive}, loAll, live);
    }
    GetSpanDef20(AllLoads(), loAll, all);
  }

  lines.push_back("Beam: " + Location);
  if (withSpan) {
    std::string s;
    if (IsR1Cant) s += FloatToStr3Dec(fR1CantLen) + " m." + " LH cantilever + ";
    s += " " + FloatToStr3Dec(L) + " m." + " span";
    if (IsR2Cant) s += " + " + FloatToStr3Dec(fR2CantLen) + " m." + " RH cantilever";
    lines.push_back(s);
  } else {
    // Without a span, the length reported is fR2CantLen, the extent of the loads beyond R2.
    lines.push_back("Cantilever: " + FloatToStr3Dec(fR2CantLen) + "m");
  }
  lines.emplace_back();
  lines.push_back("Zxx = " + SigFig3Str(Cb.Z) + " cm<3>   Shear area = " + SigFig3Str(Cb.SA) + " mm<2>");
  lines.push_back("<e>Analysis   <I>(all loads applied)");
  if (DeadLive()) {
    lines.push_back("!-10,-23,-32,-45,-53,-66,-80,-86,90");
    lines.push_back("<I><!>From<!>B.M. <!><\\>bc</>f<!>S.F.  <!><\\>s</>f<!><!>Deflection mm.");
    lines.push_back("!-10,-22,-34,-44,-55,-66,-76,-86,90");
    lines.push_back("<I><!>R1 m.<!>kNm<!><2>N/mm<!>kN<!><2>N/mm<!>Dead<!>Live<!>Total");
  } else {
    lines.push_back("!-11,-23,-34,-44,-55,-70,-76,-86,90");
    lines.push_back("<I><!>From R1<!>B.M. kNm<!><2>N/mm<\\>bc </>f<!>S.F. kN<!><2>N/mm<\\>s </>f<!>Tot. def. mm.");
  }
  lines.push_back("!-10,-22,-32,-44,-54,-66,-76,-86,90");

  // Decimals, once for the table: by the larger end shear and the mid-span moment.
  const TWhichLoads every = AllLoads();
  // Takes the end shear with the larger magnitude: with v0 = -12 and vL = 15, V0 is 15, giving 2
  // decimals for shear.
  const float v0 = SFat(0, every, loAll, eqNoFactor);
  const float vL = SFat(L, every, loAll, eqNoFactor);
  const float V0 = std::fabs(vL) > std::fabs(v0) ? vL : v0;
  // With a span of 0 this samples the moment at R1 itself.
  const float Mmid = BMat(L / 2, every, loAll, eqNoFactor);
  const int dec[4] = {TableDecimals(Mmid), TableDecimals(static_cast<float>(Per(Mmid, Cb.Z))), TableDecimals(V0),
                      TableDecimals(static_cast<float>(Per(V0, Cb.SA)))};

  if (withSpan) {
    for (int r = 0; r <= 20; ++r) {
      // Blank lines before rows 0, 5, 10, 11 and 16 split the 21 span rows into groups on the
      // sheet.
      if (r == 0 || r == 5 || r == 10 || r == 11 || r == 16) lines.emplace_back();
      lines.push_back(AnalysisTableRow(r, Cb, dead, live, all, dec));
    }
  }
  if (IsR1Cant) {
    lines.emplace_back();
    lines.push_back(std::string("\x1f\x03") + "<I>Cantilever extension of beam before R1:");
    lines.push_back(AnalysisTableRow(21, Cb, dead, live, all, dec));
    lines.push_back(AnalysisTableRow(22, Cb, dead, live, all, dec));
  }
  if (IsR2Cant) {
    lines.emplace_back();
    lines.push_back(std::string("\x1f\x03") + "<I>Cantilever extension of beam beyond R2:");
    lines.push_back(AnalysisTableRow(23, Cb, dead, live, all, dec));
    lines.push_back(AnalysisTableRow(24, Cb, dead, live, all, dec));
  }
  lines.emplace_back();
  return lines;
}

// dec: decimals of moment, bending stress, shear and shear stress.
std::string TBeamAnalysis::AnalysisTableRow(int r, const ABlock& cb, const TArray20Single& dead,
                                            const TArray20Single& live, const TArray20Single& all,
                                            const int (&dec)[4]) {
  // Maps the row number to a position from R1. Rows 0 to 19 fall at r/20 of the span: with L = 6,
  // row 7 lands at x = 2.1. Row 20 sits just short of R2, so it reads the span side of the
  // support. Rows 21 and 23 sit just outside R1 and R2, and rows 22 and 24 at the cantilever tips.
  const float L = fSpan;
  float x = 0;
  if (r >= 1 && r <= 19)
    x = static_cast<float>(r) * L / 20;
  else if (r == 20)
    x = L - 0.00001f;
  else if (r == 21)
    x = -0.00001f;
  else if (r == 22)
    x = -fR1CantLen;
  else if (r == 23)
    x = L + 0.00001f;
  else if (r == 24)
    x = L + fR2CantLen + 0.00001f;

  const TWhichLoads every = AllLoads();
  const float M = BMat(x, every, loAll, eqNoFactor);
  const float V = SFat(x, every, loAll, eqNoFactor);
  std::string s = "<!>" + Num(3, x) + "<!>" + Num(dec[0], M) + "<!>" + Num(dec[1], Per(M, cb.Z)) + "<!>" +
                  Num(dec[2], V) + "<!>" + Num(dec[3], Per(V, cb.SA));

  double d = 0, l = 0, t = 0;
  // Rows 0 to 20 index the twentieth arrays directly. The tip rows take the stored cantilever
  // values, with live found as total less dead. Rows 21 and 23, next to a support, keep 0.
  if (r <= 20) {
    const auto i = static_cast<std::size_t>(r);
    d = dead[i], l = live[i], t = all[i];
  } else if (r == 22) {
    d = CantR1DefDead, l = static_cast<double>(CantR1DefAll) - CantR1DefDead, t = CantR1DefAll;
  } else if (r == 24) {
    d = CantR2DefDead, l = static_cast<double>(CantR2DefAll) - CantR2DefDead, t = CantR2DefAll;
  }
  // Per divides by EI and scales by 1000, printing 0 when the section has no EI.
  if (DeadLive()) s += "<!>" + Num(2, Per(d, cb.EI)) + "<!>" + Num(2, Per(l, cb.EI));
  s += "<!>" + Num(2, Per(t, cb.EI));
  return s;
}
