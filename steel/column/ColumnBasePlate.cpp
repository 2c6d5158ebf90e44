// The base plate of a steel column under its axial load: the factored load, the bearing
// area the concrete needs (0.6 fcu), the projection K of the plate around the section's
// profile that gives that effective area, the minimum plate and its thickness
// K sqrt(3 x 0.6 fcu / pyp), and the plate to use.
#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <string>
#include <vector>

#include "beam/bearings/PlateSizes.h"
#include "core/UserMessages.h"
#include "core/model/LiveArrangements.h"
#include "core/text/TextHelpers.h"
#include "steel/StlSection.h"
#include "steel/column/Stanchion.h"

namespace {

// K with (B + 2K)(D + 2K) = A: the plate area needed when the projections fill the profile.
double OutlineProjection(double B, double D, double A) {
  const double b = 2 * D + 2 * B;
  const double disc = b * b - 16 * (D * B - A);
  const double r = disc > 0 ? std::sqrt(disc) : 0;
  return r > b ? (r - b) / 8 : 0;
}

}  // namespace

double BaseProjection(const TStlSection& Sect, double A) {
  const double D = Sect.Depth, B = Sect.Width, t = Sect.WebT, T = Sect.FlangeT;
  if (Sect.IsHollow()) {
    const bool circular = Sect.IsCHS();
    const double P = circular ? (B - t) * std::numbers::pi : 2 * B + 2 * D - 4 * t;
    // The strip t + 2K wide along the mean perimeter. A section whose own wall area already
    // carries A needs no projection (never a negative one).
    const double K = std::max(0.0, (A - P * t) / (2 * P));
    // The strip along the mean perimeter is the outline less the hole left inside, which
    // undercounts once the inner projections meet: up to K = B - 2t that errs on the safe
    // side; beyond it the whole outline is taken.
    if (K <= B - 2 * t) return K;
    if (circular) return std::max(0.0, std::sqrt(A / std::numbers::pi) - B / 2);
    return OutlineProjection(B, D, A);
  }
  // I, H and channel sections: two flanges (B + 2K)(T + 2K) and the web (D - 2T - 2K)(t + 2K).
  const double b = 2 * D + 4 * B - 2 * t;
  const double c = 2 * B * T + D * t - 2 * T * t - A;
  const double disc = b * b - 16 * c;
  const double r = disc > 0 ? std::sqrt(disc) : 0;
  double K = r > b ? (r - b) / 8 : 0;
  if (2 * K > D - 2 * T) K = OutlineProjection(B, D, A);
  return K;
}

void TBaseStanchion::BasePlateCalc() {
  TStanchData& d = *Data;
  try {
    const TStlSection* s = d.Sect;
    if (s == nullptr) return;
    // The section's outline is the smallest plate; the heading.
    d.MinBaseB = CeilSize(s->Width);
    d.MinBaseD = CeilSize(s->Depth);
    PrintLines.push_back("");
    PrintLines.push_back("");
    PrintLines.push_back("<h>Baseplate calculation <n> (considering axial load only)");
    PrintLines.push_back("");
    // The factored load.
    // The factored load grows with every live load, so its worst arrangement keeps each live
    // load that pushes down and leaves out each that lifts; the line names it.
    double F = 0;
    if (DeadLive()) {
      const auto& loads = CheckedLoads();
      const std::vector<TArrangedLoad> arranged = ArrangedLoadsOf(loads);
      const TLivePresence on = PresentWherePositive(arranged);
      float live = 0;
      for (std::size_t i = 0; i < loads.size(); ++i)
        if (on[i] != 0) live += loads[i]->Live;
      const std::string note = LiveArrangementNote(arranged, on);
      F = 1.4 * TotDead + 1.6 * live;
      const int dec = F > 500 ? 0 : F > 100 ? 1 : 2;
      PrintLines.push_back("Factored load on base = 1.4 x " + FloatToStrDec(dec, false, TotDead) + " + 1.6 x " +
                           FloatToStrDec(dec, false, live) + " = " + FloatToStrDec(dec, false, F) + " kN" +
                           (note.empty() ? "" : "  " + note));
    } else {
      if (d.BaseFactor < 1.4f) d.BaseFactor = 1.4f;
      if (d.BaseFactor > 1.6f) d.BaseFactor = 1.6f;
      F = TotLoad * d.BaseFactor;
      PrintLines.push_back("Factor load by " + FloatToStrDec(2, false, d.BaseFactor) + "  (user selected value):" +
                           "  factored load on base = " + SigFig34Str(F) + " kN");
    }
    // A base that is lifted under every arrangement bears on nothing: no plate is sized for a
    // negative load, and the sheet says the base must be held down.
    if (!(F > 0)) {
      const std::string why = "<e>Net uplift on the base: the factored load of " + SigFig34Str(F) +
                              " kN bears on nothing, so no plate is sized for it; the base must be held down<->";
      PrintLines.push_back("");
      PrintLines.push_back(why);
      DispLines.push_back("");
      DispLines.push_back(why);
      return;
    }
    // Under some arrangement the column is in net tension: the base is held down as well.
    if (UpliftLoad < 0) {
      PrintLines.push_back("");
      PrintLines.push_back("<e>Net uplift of " + SigFig4Str(-UpliftLoad) + " kN" +
                           (UpliftNote.empty() ? std::string() : " " + UpliftNote) +
                           ": the base must be held down<->");
    }
        // A concrete strength of 0 or less, or above 100, cannot be right.
    if (d.fcu <= 0 || d.fcu > 100) {
      WarningBox("Error", "Column " + std::to_string(Id()) + " baseplate concrete strength has been" +
                              " changed to 20N/mm\xC2\xB2");
      d.fcu = 20;
    }
    // The bearing area and the projection.
    const double A = F * 1000 / (0.6 * d.fcu);
    const double K = BaseProjection(*s, A);
    if (K > 0) {
      d.MinBaseB = CeilSize(2 * K + s->Width);
      d.MinBaseD = CeilSize(2 * K + s->Depth);
    }
    // The concrete, the area and the smallest plate on the sheet.
    PrintLines.push_back("");
    PrintLines.push_back("Concrete strength, f<\\>cu</> = " + FixedTrimStr(d.fcu, 1) + " N/mm<2>");
    PrintLines.push_back("");
    PrintLines.push_back("Minimum area required = F<\\>c</>/0.6f<\\>cu</> = " + FixedTrimStr(F, 2) + " x 1000/(0.6 x " +
                         FixedTrimStr(d.fcu, 1) + ") = " + SigFig3Str(A) + "mm<2>");
    PrintLines.push_back("");
    PrintLines.push_back("K (min reqd proj) = " + SigFig3Str(K) + "mm    Minimum base plate size = " +
                         std::to_string(d.MinBaseD) + " x " + std::to_string(d.MinBaseB) + "mm");
    // Thickness, with the design strength of the plate for its thickness: the strength
    // falls band by band as the plate thickens (275 to 16 mm, 265 to 40, 255 to 63, 245 to
    // 80, 235 to 100, 225 to 150), each band taken on the thickness last worked out. The
    // thickness only grows as the strength falls, so this ends within the bands.
    double pyp = DesignStrengthPy(S275, 0);
    d.MinBaseT = K * std::sqrt(1.8 * d.fcu / pyp);
    for (double py = DesignStrengthPy(S275, d.MinBaseT); py < pyp; py = DesignStrengthPy(S275, d.MinBaseT)) {
      pyp = py;
      d.MinBaseT = K * std::sqrt(1.8 * d.fcu / pyp);
    }
    // The thickness on the sheet.
    PrintLines.push_back("");
    PrintLines.push_back(std::string("\x1F\x03") + "Minimum thickness = K" + "<`>" +
                         "(3 x 0.6.f<\\>cu</>/p<\\>yp</>) = " + SigFig3Str(d.MinBaseT) + "mm    (p<\\>yp</> = " +
                         FloatToStrDec(0, false, pyp) + "N/mm<2>)");
    // The plate to use. A plate that must be thicker than any with a design strength is
    // not one to build: it fails on its own.
    const bool tooThick = PlateTooThick(d.MinBaseT);
    d.MinBaseT = std::ceil(d.MinBaseT);
    if (d.BaseB < d.MinBaseB) d.BaseB = RoundUpPlateSize(d.MinBaseB);
    if (d.BaseD < d.MinBaseD) d.BaseD = RoundUpPlateSize(d.MinBaseD);
    if (d.BaseT < d.MinBaseT || d.BaseT < 1) d.BaseT = StdPlateThickness(static_cast<float>(d.MinBaseT));
    // Sizes are held at the longest size worked with: a plate held there may not give
    // the concrete the area it needs, and then the base plate fails on its own.
    const double area = static_cast<double>(std::max(d.MinBaseD, d.BaseD)) * std::max(d.MinBaseB, d.BaseB);
    const bool crushed = !(area >= A);
    if (crushed || tooThick) AddFailMode(fmCompression);
    const std::string useD = MaxIntStr(d.MinBaseD, d.BaseD), useB = MaxIntStr(d.MinBaseB, d.BaseB),
                      useT = MaxIntStr(CeilSize(d.MinBaseT), d.BaseT);
    const std::string U = "Use " + useD + " x " + useB + " x " + useT + "mm base plate" +
                          (crushed    ? " <e>FAIL<-> (less than the area required)"
                           : tooThick ? " <e>FAIL<->" + TooThickNote()
                                      : "");
    PrintLines.push_back("");
    PrintLines.push_back(U);
    DispLines.push_back("");
    DispLines.push_back(U);
    // A failing plate is named in the checking values too (a sound one adds no line, so the
    // values of sound columns stay as they were).
    if (crushed || tooThick) QALines.push_back("BasePlate=" + useD + "," + useB + "," + useT + ",FAIL");
  } catch (const std::exception& e) {
    WarningBox("Error", "Item " + std::to_string(Id()) + " Add column base plate error: " + e.what());
  }
}
