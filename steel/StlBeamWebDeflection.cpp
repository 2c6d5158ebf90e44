// TStlBeam: the web check over the supports (BS 449-2 Tables 9 and 17) and the deflection
// checks of the span and the cantilevers.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "beam/BeamAnalysis.h"
#include "beam/CheckedSpanDeflections.h"
#include "beam/LivePieces.h"
#include "beam/Load.h"
#include "beam/bearings/PlateSizes.h"
#include "core/UserMessages.h"
#include "core/expr/Evaluate.h"
#include "core/expr/TypedValue.h"
#include "core/model/AbstractBeam.h"
#include "core/model/DesignTexts.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"
#include "core/text/WorkingFigures.h"
#include "steel/AllowableStresses.h"
#include "core/model/CheckVerdict.h"
#include "core/model/ItemTypedFields.h"
#include "steel/StlBeam.h"

namespace {

std::string Fixed(int decimals, double x) { return FloatToStrDec(decimals, false, x); }
std::string Keep(int n) { return std::string("\x1F") + static_cast<char>(n); }

// The stiff bearing length and capacities of the web over one support.
struct TWebSupport {
  double R = 0;           // reaction per section, kN
  double C1 = 0, C1b = 0;  // kN
  int Lb = 0;              // mm
  double Pw = 0, Px = 0;   // kN
};

int LengthNeeded(double R, double C1, double C2) {
  if (!(R > C1) || !(C2 > 0)) return 0;
  return CeilSize((R - C1) / C2);
}

// "C1 + Lb x C2 = " of a web capacity P, C1 and C2 to the places that give P as printed.
std::string CapacityWorking(double C1, int Lb, double C2, double P) {
  const std::vector<int> d = WorkingDecimals({{C1, DecimalsFor(C1)}, {C2, DecimalsFor(C2)}},
                                             [Lb](const std::vector<double>& v) { return v[0] + Lb * v[1]; }, P,
                                             DecimalsFor(P));
  return FloatToStrDec(d[0], true, C1) + " + " + Fixed(0, Lb) + " x " + FloatToStrDec(d[1], true, C2) + " = ";
}

}  // namespace

void TStlBeam::WebCheck(TRun& run) {
  if (!run.CheckAll) return;  // the web check records no failure: only the sheet needs it
  if (ThisStl->IsHollow() || ThisStl->IsChannel()) {
    PrintLines.push_back("");
    PrintLines.push_back("Web buckling and crushing have not been checked");
    return;
  }
  const int n = NoOfSecs();
  const TWhichLoads all{duNA, duDead, duLive};
  const double R1 = Loads->MaxReact(1, all, eqNoFactor);
  const double R2 = Loads->MaxReact(2, all, eqNoFactor);
  const bool beam = Loads->IsBeam, c1 = Loads->IsR1Cant, c2 = Loads->IsR2Cant;
  // The web is spread both ways only where the beam goes on past the support; a support
  // with a different spread is always checked on its own.
  const bool doubleR1 = beam && c1;
  const bool doubleR2 = beam && c2;
  const bool two = std::fabs(R1 / n - R2 / n) >= 0.01 || doubleR1 != doubleR2 || (beam && c2);
  const double t = ThisStl->WebT, T = ThisStl->FlangeT, r = ThisStl->RootRad, D = ThisStl->Depth;
  const double slender = std::sqrt(3.0) * ThisStl->DBF / t;
  const double pc = GetPc(Data->Grade, static_cast<float>(slender));
  const double pb = Data->Grade == S275 ? 210 : 260;
  const double C2 = pb * t / 1000, C2b = pc * t / 1000;
  auto support = [&](double R, bool dbl, bool dblBuckling) {
    TWebSupport s;
    s.R = R;
    s.C1 = (T + r) * C2 / 0.5774 * (dbl ? 2 : 1);
    s.C1b = C2b * D / 2 * (dblBuckling ? 2 : 1);
    s.Lb = std::max(LengthNeeded(R, s.C1, C2), LengthNeeded(R, s.C1b, C2b));
    s.Pw = s.C1 + s.Lb * C2;
    s.Px = s.C1b + s.Lb * C2b;
    return s;
  };
  const TWebSupport s1 = support(R1 / n, doubleR1, false);
  const TWebSupport s2 = support(R2 / n, doubleR2, beam && c2);

  auto load = [&](double R) {
    std::string s = SigFig4Str(std::fabs(R));
    if (n != 1) s += "/" + std::to_string(n) + " = " + SigFig4Str(R / n);
    return s + " kN";
  };
  PrintLines.push_back("");
  std::string prefix = "Beam web:";
  if (c1 || c2) {
    PrintLines.push_back(Keep(4) + "<e>Beam web:");
    prefix.clear();
  }
  if (two)
    PrintLines.push_back(Keep(6) + prefix + "<!>Check unstiffened web capacities with loads of " + load(R1) + " and " +
                         load(R2));
  else
    PrintLines.push_back(Keep(5) + prefix + "<!>Check unstiffened web capacity with load of " + load(R1));
  if (s1.Lb > 0 || (two && s2.Lb > 0)) {
    PrintLines.push_back("");
    PrintLines.push_back("<!><n>Stiffeners are required where reactions are taken on bottom flange");
    PrintLines.push_back("<!><n>and minimum stiff bearing length(s) shown below cannot be provided");
  }
  const bool showBoth = two && (s1.C1 != s2.C1 || s1.C1b != s2.C1b);
  PrintLines.push_back("");
  PrintLines.push_back("<!>Bearing:  p<\\>b</> = " + SigFig3Str(pb) + "N/mm<2> (Table 9);" + "   C1 = " +
                       SigFig3Str(s1.C1) + (showBoth ? "/" + SigFig3Str(s2.C1) : std::string()) + " kN;" +
                       "   C2 = " + SigFig3Str(C2) + " kN/mm");
  PrintLines.push_back("<!>Buckling:  p<\\>c</> = " + SigFig3Str(pc) + "N/mm<2> (Table 17" +
                       (Data->Grade == S275 ? "a" : "b") + ");" + "   C1 = " + SigFig3Str(s1.C1b) +
                       (showBoth ? "/" + SigFig3Str(s2.C1b) : std::string()) + " kN;" + "   C2 = " + SigFig3Str(C2b) +
                       " kN/mm");
  auto lines = [&](const TWebSupport& s, const std::string& head) {
    PrintLines.push_back("");
    PrintLines.push_back(head + "Minimum required stiff bearing length, L<\\>b</> = " + Fixed(0, s.Lb) + "mm");
    std::string w = "<!>Bearing capacity, P<\\>w</> = C1 + L<\\>b</>.C2 = ";
    if (s.Lb > 0) w += CapacityWorking(s.C1, s.Lb, C2, s.Pw);
    w += SigFig3Str(s.Pw) + "kN" + (s.Pw <= s.Px ? " <<<" : "");
    PrintLines.push_back(w);
    std::string x = "<!>Buckling capacity, P<\\>x</>  = C1 + L<\\>b</>.C2 = ";
    if (s.Lb > 0) x += CapacityWorking(s.C1b, s.Lb, C2b, s.Px);
    x += SigFig3Str(s.Px) + "kN" + (s.Px < s.Pw ? " <<<" : "");
    PrintLines.push_back(x);
  };
  if (two) {
    lines(s1, "<!>R1:");
    lines(s2, "<!>R2:");
  } else {
    lines(s1, "<!>");
  }
  // The capacities above are those over the supports; a point load between them bears on
  // the flange as a reaction does, and its web is not checked here.
  if (PointLoadOffSupports()) {
    PrintLines.push_back("");
    PrintLines.push_back("<!><n>Web buckling and crushing under point loads have not been checked:");
    PrintLines.push_back("<!><n>stiff bearing or stiffeners to be provided under each point load");
  }
  PrintLines.push_back("!12");
}

bool TStlBeam::PointLoadOffSupports() const {
  const float span = Loads->Span();
  constexpr float atSupport = 0.0005f;  // m: a load this close to a support is on it
  for (TLoad* ld : Loads->Loads) {
    if (ld == nullptr) continue;
    ld->WhereActs();  // evaluates an edited load
    if (ld->Typ != aPL || ld->LdW1() == 0) continue;
    const float x = ld->From();
    if (std::fabs(x) > atSupport && std::fabs(x - span) > atSupport) return true;
  }
  return false;
}

TStlBeam::TDeflections TStlBeam::BeamDeflections() {
  if (fDeflCached) return fDefl;
  TDeflections d;
  d.SpanLL = Loads->SpanDefLLSpan;
  d.SpanTL = Loads->SpanDefAll;
  d.CantR1LL = Loads->CantR1DefLLCant;
  d.CantR1TL = Loads->CantR1DefAll;
  d.CantR2LL = Loads->CantR2DefLLCant;
  d.CantR2TL = Loads->CantR2DefAll;
  // In a dead + live project a cantilever tip moves most under the dead load with the live
  // load on one part only (a live load on the span lifts the tip): the tip values of each
  // arrangement, by superposition, and the largest of them.
  if (Loads->DeadLive()) {
    auto largest = [](std::initializer_list<float> v) {
      float m = 0;
      for (float x : v)
        if (std::fabs(x) > std::fabs(m)) m = x;
      return m;
    };
    d.CantR1LL = largest({Loads->CantR1DefLLCant, Loads->CantR1DefLLSpan});
    d.CantR1TL = largest({Loads->CantR1DefAll, Loads->CantR1DefDead + Loads->CantR1DefLLCant,
                          Loads->CantR1DefDead + Loads->CantR1DefLLSpan});
    d.CantR2LL = largest({Loads->CantR2DefLLCant, Loads->CantR2DefLLSpan});
    d.CantR2TL = largest({Loads->CantR2DefAll, Loads->CantR2DefDead + Loads->CantR2DefLLCant,
                          Loads->CantR2DefDead + Loads->CantR2DefLLSpan});
  }
  // With a cantilever the span's largest deflection need not be at mid-span, and a live
  // load on either part can give it: every pattern is looked at along the whole span.
  if (auto* analysis = dynamic_cast<TBeamAnalysis*>(Loads)) {
    const TCheckedSpanDeflections s = CheckedSpanDeflections(*analysis);
    d.SpanLL = s.live;
    d.SpanTL = s.total;
  }
  // Every arrangement of the live loads: one live load present and another not, or a live
  // load on one cantilever only, can move the span or a tip more than any pattern; the total
  // takes only the live parts that add to the dead load's movement.
  if (Loads->DeadLive()) {
    const TLivePieces pieces(*Loads);
    if (pieces.Count() > 0) {
      // The patterns the figures above take: beside a cantilever the live load on the span
      // only or on the cantilevers only, and with the dead load every live load present
      // too; without one, every live load present.
      auto take = [&](float& value, float* pos, std::size_t from, std::size_t to, bool withDead, std::string& name) {
        const TLivePieces::TArrangedDeflection w = pieces.WorstDeflection(from, to, withDead);
        const unsigned patterns =
            Loads->IsR1Cant || Loads->IsR2Cant
                ? TLivePieces::kSpanOnly | TLivePieces::kCantOnly | (withDead ? TLivePieces::kEverywhere : 0u)
                : TLivePieces::kEverywhere;
        if (!pieces.Replaces(w.on, w.value, value, patterns)) return;
        value = static_cast<float>(w.value);
        if (pos != nullptr) *pos = static_cast<float>(w.x);
        name = pieces.Name(w.on);
      };
      if (Loads->IsBeam) {
        const auto [r1, r2] = pieces.SpanNodes();
        take(d.SpanLL.value, &d.SpanLL.pos, r1, r2, false, d.names[0]);
        take(d.SpanTL.value, &d.SpanTL.pos, r1, r2, true, d.names[1]);
      }
      const std::size_t tl = pieces.TipNode(true), tr = pieces.TipNode(false);
      if (Loads->IsR1Cant) {
        take(d.CantR1LL, nullptr, tl, tl, false, d.names[2]);
        take(d.CantR1TL, nullptr, tl, tl, true, d.names[3]);
      }
      if (Loads->IsR2Cant) {
        take(d.CantR2LL, nullptr, tr, tr, false, d.names[4]);
        take(d.CantR2TL, nullptr, tr, tr, true, d.names[5]);
      }
    }
  }
  return d;
}

void TStlBeam::RegionDeflections(TRun& run, int region, const std::string& totalTitle) {
  const TDeflections d = BeamDeflections();
  const bool dl = Loads->DeadLive();
  float L = 0, ll = 0, tl = 0;
  const std::string* X = nullptr;
  std::string whereLL, whereTL;
  if (region == 0) {
    L = Loads->Span();
    ll = d.SpanLL.value;
    tl = d.SpanTL.value;
    X = &Data->SpanMaxDefXP;
    if (Loads->IsR1Cant || Loads->IsR2Cant) {
      whereLL = " at " + Fixed(2, d.SpanLL.pos) + " m. from R1";
      whereTL = " at " + Fixed(2, d.SpanTL.pos) + " m. from R1";
    }
  } else if (region == 1) {
    L = Loads->R1CantLen();
    ll = d.CantR1LL;
    tl = d.CantR1TL;
    X = &Data->CantR1MaxDefXP;
  } else {
    L = Loads->R2CantLen();
    ll = d.CantR2LL;
    tl = d.CantR2TL;
    X = &Data->CantR2MaxDefXP;
  }
  const std::string& nameLL = d.names[static_cast<std::size_t>(2 * region)];
  const std::string& nameTL = d.names[static_cast<std::size_t>(2 * region + 1)];
  if (!nameLL.empty()) whereLL += " (" + nameLL + ")";
  if (!nameTL.empty()) whereTL += " (" + nameTL + ")";
  if (dl) {
    DeflectionCheck(run, *X, 1, "Deflection:", L, ll, whereLL);
    DeflectionCheck(run, *X, 2, "", L, tl, whereTL);
  } else {
    DeflectionCheck(run, *X, 0, totalTitle, L, tl, whereTL);
  }
}

void TStlBeam::DeflectionCheck(TRun& run, const std::string& typed, int mode, const std::string& title, float L,
                               float Def, const std::string& where) {
  // The check works on a copy: the limit the user typed stays as typed in the item and in
  // the file, also when it cannot be read and L/360 is used in its place.
  const std::string X = ReplaceChar('l', 'L', typed);
  double limit = 0;
  bool known = false;
  bool unreadable = false;
  if (mode != 2 && fDeflCached)
    for (const TLimit& k : fLimits)
      if (k.text == X && k.L == L) {
        limit = k.limit;
        unreadable = k.unreadable;
        known = true;
      }
  if (mode != 2 && !known) {
    const TTypedValue read = ReadTypedValue(X, ItemTypedField(kSteelDesignItem, "bl"), static_cast<double>(L) * 1000.0);
    unreadable = !read.Ok();
    limit = unreadable ? L * 1000.0 / 360.0 : read.value;
    if (fDeflCached) fLimits.push_back({X, L, limit, unreadable});
  }
  if (unreadable && run.CheckAll)
    WarningBox("Error: Item " + std::to_string(Id()),
               "Invalid deflection limit expression " + X + ": L/360 is used - correct as necessary");
  const double defl = Def == 0 ? 0 : Def * 1000.0 / CBV.EI;
  const double ratio = L > 0 ? defl / (L * 1000.0) : 0;
  if (run.CheckAll) {
    const std::string kind = mode == 1 ? "Live load" : "Total";
    std::string tail = " mm" + where;
    // The ratio of the movement, down or up: an uplift is as much a deflection as a sag.
    if (std::fabs(ratio) > 0.0001)
      tail += " (L/" + std::to_string(DelphiRound(1 / std::fabs(ratio))) + (ratio < 0 ? " upward" : "") + ")";
    if (mode != 2) tail += OKFailText[std::fabs(defl) <= limit ? 1 : 0];
    const int n = NoOfSecs();
    BothLinesAdd("!12");
    DispLines.push_back("");
    DispLines.push_back(title + "<!>" + kind + " deflection = " + Fixed(1, defl) + tail);
    PrintLines.push_back("");
    // The factors to the places that make the working give the deflection printed.
    const std::vector<int> d = WorkingDecimals(
        {{Def, DecimalsFor(Def)}, {ThisStl->Ixx, 0}},
        [n](const std::vector<double>& v) { return v[0] * 1e8 / (n * 205000.0 * v[1]); }, defl, 1);
    PrintLines.push_back(title + "<!>" + kind + " deflection = " + FloatToStrDec(d[0], true, Def) + " x 1e8/(" +
                         (n > 1 ? std::to_string(n) + " x " : std::string()) + FloatToStrDec(0, true, 205000) + " x " +
                         FloatToStrDec(d[1], true, ThisStl->Ixx) + ") = " + Fixed(1, defl) + tail);
    QALines.push_back(std::string(mode == 1 ? "Steel LL deflection=" : "Steel TL deflection=") +
                      LocalToDotNumber(SigFig3Str(defl)));
    if (unreadable) BothLinesAdd("<!><e>The deflection limit \"" + X + "\" cannot be read: L/360 is used<->");
  }
  if (mode != 2) {
    const TCheckVerdict v = CheckVerdict(defl, limit, Data->FlagIf);
    if (v == TCheckVerdict::Fail) AddFailMode(fmDeflection);
    if (v == TCheckVerdict::Flag) AddFlagMode(fmDeflection);
  }
}
