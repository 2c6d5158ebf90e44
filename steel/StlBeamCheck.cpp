// TStlBeam: the check run to BS 449-2 and its bending, shear and combined checks.
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "beam/Load.h"
#include "core/UserMessages.h"
#include "core/expr/Evaluate.h"
#include "core/expr/TypedValue.h"
#include "core/items/Recalculation.h"
#include "core/model/AbstractBeam.h"
#include "core/model/DesignTexts.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"
#include "core/text/WorkingFigures.h"
#include "steel/AllowableStresses.h"
#include "core/model/CheckVerdict.h"
#include "core/model/ItemTypedFields.h"
#include "steel/SectionFamilies.h"
#include "steel/StlBeam.h"

namespace {

const char* const MultiSecNote =
    "Sections to be bolted together with tube spacers or suitable alternative connection at max 1.5m c/s";

std::string Fixed(int decimals, double x) { return FloatToStrDec(decimals, false, x); }
const char* OKFail(double applied, double permissible) { return OKFailText[std::fabs(applied) <= permissible ? 1 : 0]; }
std::string Keep(int n) { return std::string("\x1F") + static_cast<char>(n); }

// The combined check's walk of every arrangement at every place of a part, where the
// arrangements take both bending tables: at most this many steps (arrangements x places) per
// part, a few milliseconds, since a selection runs it for each section it tries.
constexpr std::size_t kCombinedWalkBudget = std::size_t{1} << 22;

// The worst combined sum (M/Mc)^2 + (V/Vc)^2 over every arrangement of the live pieces at
// every place of a part, each arrangement with the moment capacity of its own table (caps:
// Table 3's, Table 4's); found only where above the sum given (on empty otherwise).
struct TWalkedWorst {
  double r = 0, a = 0, b = 0, x = 0;
  std::vector<char> on;
};
TWalkedWorst WalkEveryArrangement(const TPatternSamples& S, TBeamRegion reg, const std::array<double, 2>& caps,
                                  double shearCap, double above) {
  TWalkedWorst w;
  w.r = above;
  const std::size_t n = static_cast<std::size_t>(S.pieces->Count());
  for (const TArrangedPlace& p : S.arranged[reg]) {
    double M = 0, V = 0;
    std::vector<double> pm, pv;
    S.pieces->MomentsAt(p.xm, M, pm);
    S.pieces->ShearsAt(p.xv, V, pv);
    std::uint64_t mask = 0;
    WalkArrangements(n, [&](std::size_t flipped) {
      if (flipped < n) {
        const double sign = (mask >> flipped) & 1U ? -1.0 : 1.0;
        mask ^= std::uint64_t{1} << flipped;
        M += sign * pm[flipped];
        V += sign * pv[flipped];
      }
      const bool t4 = (S.concentrated[mask / 64] >> (mask % 64)) & 1U;
      const double a = M / caps[t4 ? 1 : 0], b = V / shearCap;
      if (ArrangedWorse(a * a + b * b, w.r)) {
        w.r = a * a + b * b;
        w.a = a;
        w.b = b;
        w.x = p.xm;
        w.on.assign(n, 0);
        for (std::size_t i = 0; i < n; ++i) w.on[i] = static_cast<char>((mask >> i) & 1U);
      }
    });
  }
  return w;
}

}  // namespace

float TStlBeam::OWkgm() { return ThisStl == nullptr ? 0.0f : static_cast<float>(NoOfSecs()) * ThisStl->Wt; }
void TStlBeam::SetTable3() { Data->Table = Table3; }
void TStlBeam::SetTable4() { Data->Table = Table4; }

std::string TStlBeam::TableName() const { return TableNameOf(Data->Table); }

std::string TStlBeam::TableNameOf(TStlTable table) const {
  if (Table2Pbc || (ThisStl != nullptr && ThisStl->IsHollow())) return "Table 2";
  return std::string("Table ") + (table == Table4 ? "4" : "3") + (Data->Grade == S355 ? "b" : "a");
}

void TStlBeam::HeadingLines() {
  DispLines.push_back("");
  DispLines.push_back("Use <s>" + ExtSectName());
  PrintLines.push_back("");
  // the design's title stays with the section it heads (the blank and the section line)
  PrintLines.push_back(Keep(3) + "<n>Steel beam calculation to BS449 Part 2 using " + GradeText(Data->Grade) +
                       " steel");
  PrintLines.push_back("");
  PrintLines.push_back("<e>SECTION SIZE<-> : <s>" + ExtSectName());
  PrintLines.push_back("");
  PrintLines.push_back("!16,32,48,64");
  std::string info = TrimBlanks(ThisStl->InfoLine());
  if (NoOfSecs() > 1) info += " <n> (per section)";
  PrintLines.push_back(info);
  // The checking values go to a file: "." whatever the desktop's separator.
  QALines.push_back("Steel section=" + ThisStl->Name());
}

void TStlBeam::InputWarningLines() {
  for (const std::string& w : InputWarnings) BothLinesBlankAdd("<e>" + w + "<->");
}

bool TStlBeam::Calc(bool CheckAll) {
  bool ok = false;
  // Outside a selection the samples are taken for this run alone, once however many of its
  // checks read them: a beam does not keep them (some kilobytes) once its check is done.
  const bool ownSamples = !fSamplesCached;
  try {
    ok = CheckRun(CheckAll);
  } catch (const std::exception& e) {
    CalcError(e.what(), CheckAll);
  }
  if (ownSamples) {
    fSamples = TPatternSamples{};
    fSamplesCached = false;
  }
  return ok;
}

void TStlBeam::CalcError(const std::string& what, bool tell) {
  // A run for a sheet: the error is the member's failure, told as every calculation error
  // is; a trial run (choosing a section) only keeps it.
  if (tell)
    RecordCalculationError(*this, what);
  else
    ShowCalculationError(what);
}

bool TStlBeam::CheckRun(bool CheckAll) {
  ClearFailModes();
  if (Loads == nullptr) return false;
  if (Loads->NotAnalysed()) {
    ShowNotDesigned(TAbstractBeam::NotAnalysedReason);
    return false;
  }
  QALines.clear();
  if (!HasLength()) {
    EditMessage();
    return false;  // nothing was checked
  }
  DispLines.clear();
  PrintLines.clear();
  if (ThisStl == nullptr) {
    NoSectionMessage();
    return false;
  }
  BMSpan = Loads->MaxBMspan[loMax].value;
  BMCantR1 = Loads->MaxBMcantR1[loMax].value;
  BMCantR2 = Loads->MaxBMcantR2[loMax].value;
  SFSpan = Loads->MaxSFspan[loMax].value;
  SFCantR1 = Loads->MaxSFcantR1[loMax].value;
  SFCantR2 = Loads->MaxSFcantR2[loMax].value;
  TRun run;
  run.CheckAll = CheckAll;
  if (CheckAll) {
    HeadingLines();
    InputWarningLines();
  }
  const float n = static_cast<float>(NoOfSecs());
  CBV.Z = n * ThisStl->Zxx;
  CBV.SA = n * ThisStl->ShearArea();
  CBV.EI = n * 205000.0f * ThisStl->Ixx / 100000.0f;
  CBV.IsTimber = false;

  const float span = Loads->Span();
  // The worst moment and shear of each part over every load pattern the beam meets.
  const bool sampled = Loads->DeadLive() || AnyUpwardLoad(*Loads);
  const std::array<TPartWorst, 3> worst = WorstActions(*Loads, sampled ? &PatternSamples() : nullptr);
  const bool beam = Loads->IsBeam, c1 = Loads->IsR1Cant, c2 = Loads->IsR2Cant;
  if (beam && !c1 && !c2) {
    BendingCheck(run, Data->SpanEffLXP, 0, span, worst[brSpan].M.value, worst[brSpan].nameM);
    if (Guarded(run)) {
      ShearCheck(run, worst[brSpan].V.value, worst[brSpan].nameV);
      WebCheck(run);
    }
    if (Guarded(run)) RegionDeflections(run, 0, "");
  } else if (beam) {
    BendingCheck(run, Data->SpanEffLXP, 1, span, worst[brSpan].M.value, worst[brSpan].nameM);
    if (Guarded(run)) ShearCheck(run, worst[brSpan].V.value, worst[brSpan].nameV);
    if (Guarded(run)) RegionDeflections(run, 0, "Deflection:");
    if (c1) {
      if (Guarded(run)) BendingCheck(run, Data->CantR1EffLXP, 2, Loads->R1CantLen(), worst[brLeftCant].M.value, worst[brLeftCant].nameM);
      if (Guarded(run)) ShearCheck(run, worst[brLeftCant].V.value, worst[brLeftCant].nameV);
      RegionDeflections(run, 1, "Deflection:");
    }
    if (c2) {
      if (Guarded(run)) BendingCheck(run, Data->CantR2EffLXP, 3, Loads->R2CantLen(), worst[brRightCant].M.value, worst[brRightCant].nameM);
      if (Guarded(run)) ShearCheck(run, worst[brRightCant].V.value, worst[brRightCant].nameV);
      RegionDeflections(run, 2, "Deflection:");
    }
    WebCheck(run);
  } else {
    // A cantilever alone: its root shear is the larger of the two shears the analysis keeps.
    if (Guarded(run)) BendingCheck(run, Data->CantR2EffLXP, 3, Loads->R2CantLen(), worst[brRightCant].M.value, worst[brRightCant].nameM);
    if (Guarded(run)) {
      const float vs = worst[brSpan].V.value, vc = worst[brRightCant].V.value;
      const bool spanV = std::fabs(vs) >= std::fabs(vc);
      ShearCheck(run, spanV ? vs : vc, spanV ? worst[brSpan].nameV : worst[brRightCant].nameV);
      WebCheck(run);
    }
    if (Guarded(run)) RegionDeflections(run, 2, "Deflection;");
  }
  // The silent run of a selection takes it too, so that no section is chosen that the
  // sheet then shows failing it.
  if (Guarded(run)) CombinedCheck(run);
  if (Guarded(run)) {
    // The check run alone writes the bearing lines; a bearing redone for the edit dialog
    // between runs must not add another block to the sheet.
    RedoBearings();
    Bearings->AppendLinesTo(DispLines, PrintLines);
    if (CheckAll) Bearings->AddQALines(QALines);
    // A bearing that fails on the sheet fails the member, so that the caption and the
    // summary do not show it as sound (the section itself is not to blame: a selection's
    // silent runs leave this alone).
    if (CheckAll && Bearings->AnyBearing() && !Bearings->OK()) AddFailMode(fmCompression);
  }
  if (CheckAll && MemberFails()) {
    BothLinesBlankAdd("<e>" + FailMsg());
  }
  MultiSectionNote();
  if (CheckAll) BothLinesAddNotes(Data->Notes);
  // The data become the defaults for new beams once, at the check that writes the sheet,
  // not at every section a selection tries.
  if (CheckAll) Data->MakeDefault();
  return MemberOK();
}

void TStlBeam::MultiSectionNote() {
  const int n = NoOfSecs();
  if (Data->AutoAddMultiSecNote && n > 1 && Data->Notes.empty()) {
    Data->Notes.push_back(MultiSecNote);
    Data->AutoAddMultiSecNote = false;
  } else if (n == 1 && !Data->Notes.empty()) {
    std::string all;
    for (const std::string& l : Data->Notes) all += l;
    if (AlphaNumOnly(all) == AlphaNumOnly(MultiSecNote)) {
      Data->Notes.clear();
      Data->AutoAddMultiSecNote = true;
    }
  }
}

bool TStlBeam::EffectiveLength(std::string& typed, float L, double& Le, std::string& text) {
  text.clear();
  if (typed == "1.0L") {
    Le = L;
    return true;
  }
  // The working takes a copy: the text the user typed is kept as typed. A bare length is
  // shown in metres, with the desktop's decimal separator.
  std::string E = typed;
  if (E != "0") {
    const std::string dot = TypedToFile(E);
    if (!E.empty() && AllDigits(E))
      E += std::string(1, DecimalSeparator()) + "0 m.";
    else if (IsNumber(dot) && dot != "-")
      E += " m.";
  }
  const std::string Ltext = Fixed(3, L);
  const std::string Dtext = Fixed(3, ThisStl->Depth / 1000.0);
  std::string s = ReplaceAll("L", "x" + Ltext, E);
  s = ReplaceAll("D", "x" + Dtext, s);
  s = ReplaceAll("xx", "x", s);
  s = ReplaceAll("x", " x ", s);
  const std::size_t paren = s.find('(');
  if (paren != std::string::npos && paren > 0 && s[paren - 1] >= '0' && s[paren - 1] <= '9') s.insert(paren, "x");
  // Only lengths, depths and arithmetic belong in the text: the field's declaration refuses
  // a word, which would read as nothing and give a fully restrained beam. The unit "m." is
  // no part of the arithmetic (its "." is no decimal separator on a desktop that writes a
  // comma).
  const std::string bare = ReplaceAll("m.", "", s);
  const TTypedValue read = ReadTypedValue(bare, ItemTypedField(kSteelDesignItem, "be"));
  Le = read.value;
  if (!read.Ok() || Le < 0 || !std::isfinite(Le)) return false;
  text = "L<\\>e</> = " + E + " = " + SigFig3Str(Le) + "m.   ";
  return true;
}

void TStlBeam::BendingCheck(TRun& run, std::string& E, int region, float L, float M, const std::string& arrangement) {
  const double absM = std::fabs(M);
  double Le = 0;
  std::string effText;
  const bool readable = EffectiveLength(E, L, Le, effText);
  const char* const heads[] = {"", "<e>Span:", "<e>LH cantilever:", "<e>RH cantilever:"};
  if (!readable) {
    // An effective length that cannot be read gives no permissible stress: the member is
    // not passed on a guess.
    AddFailMode(fmBending);
    if (run.CheckAll) {
      BothLinesAdd("");
      if (region > 0) BothLinesAdd(Keep(4) + heads[region]);
      BothLinesAdd("Bending:<!><e>The effective length \"" + E + "\" cannot be read: bending not checked<->");
      WarningBox("Item " + std::to_string(Id()) + " steel effective length",
                 "The effective length \"" + E + "\" cannot be read: bending is not checked and the beam fails");
    }
    return;
  }
  const double slender = Le * 100.0 / ThisStl->Ryy;
  if (slender > 300) AddFailMode(fmSlenderness);
  if (!Guarded(run)) return;
  // The permissible stress of a table, with the thick-flange caps of Table 2.
  bool outside = false;
  auto permissible = [&](TStlTable table, bool& capped) {
    double p = 0;
    capped = false;
    try {
      p = ThisStl->GetPbc(slender, Data->Grade, table);
    } catch (const EPbcOutsideTable&) {
      outside = true;
    }
    if (ThisStl->FlangeT > 63 && Data->Grade == S355 && p > 215) {
      p = 215;
      capped = true;
    } else if (ThisStl->FlangeT > 40 && Data->Grade == S275 && p > 165) {
      p = 165;
      capped = true;
    }
    return p;
  };
  // Which table: each arrangement of the live loads by its own loading (see TTableWorst); the
  // moment is the largest of the arrangements of the table that governs. A beam of fixed loads
  // has the one table of its loading.
  fTableUsed = Data->Table;
  double Mused = absM;
  std::string arr = arrangement;
  double capPbc = -1;  // the smallest permissible stress of any arrangement, for 14.c
  std::array<double, 2> tablePbc{};  // Table 3's and Table 4's, where arrangements take both
  const TPatternSamples* S = Loads->DeadLive() && Loads->IsBeam ? &PatternSamples() : nullptr;
  if (S != nullptr && S->pieces != nullptr) {
    const std::size_t reg = region <= 1 ? brSpan : region == 2 ? brLeftCant : brRightCant;
    const TTableWorst& t3 = S->byTable[0];
    const TTableWorst& t4 = S->byTable[1];
    bool c3 = false, c4 = false;
    const double p3 = permissible(Table3, c3), p4 = permissible(Table4, c4);
    if (!S->tablesWalked) {
      fTableUsed = Table3;
      arr = (arr.empty() ? std::string() : arr + "; ") +
            "Table 3 taken for every arrangement: a bound, more live loads than are arranged";
    } else {
      const bool use3 = !t4.any || (t3.any && t3.M[reg] * p4 >= t4.M[reg] * p3);
      fTableUsed = use3 ? Table3 : Table4;
      const TTableWorst& t = use3 ? t3 : t4;
      const TTableWorst& other = use3 ? t4 : t3;
      if (other.any && t.M[reg] < other.M[reg] * (1 - 1e-6)) {
        Mused = t.M[reg];
        arr = S->pieces->Name(t.on[reg]);
        if (arr.empty()) arr = "every live load present";
      }
      if (t3.any && t4.any) {
        capPbc = std::min(p3, p4);
        tablePbc = {p3, p4};
      }
    }
  }
  bool capped = false;
  double pbc = permissible(fTableUsed, capped);
  Table2Pbc = capped;
  if (capPbc < 0) capPbc = pbc;
  const double fbc = Mused == 0 ? 0 : Mused * 1000.0 / CBV.Z;
  const double cap = fbc == 0 ? 0 : capPbc * CBV.Z / 1000.0;
  if (region >= 2)
    run.CantMomentCap[static_cast<std::size_t>(region - 2)] = cap;
  else
    run.SpanMomentCap = cap;
  auto& byTable = run.TableCap[region <= 1 ? brSpan : region == 2 ? brLeftCant : brRightCant];
  byTable = {};
  if (fbc != 0 && tablePbc[0] > 0 && tablePbc[1] > 0)
    byTable = {tablePbc[0] * CBV.Z / 1000.0, tablePbc[1] * CBV.Z / 1000.0};
  if (outside) {
    AddFailMode(fmBending);
  } else {
    const TCheckVerdict v = CheckVerdict(fbc, pbc, Data->FlagIf);
    if (v == TCheckVerdict::Fail) AddFailMode(fmBending);
    if (v == TCheckVerdict::Flag && pbc > 0) AddFlagMode(fmBending);
  }
  if (!run.CheckAll) return;
  const int n = NoOfSecs();
  const std::string pbcText = FixedTrimStr(pbc, 1);
  const std::string Ztext =
      n == 1 ? Fixed(1, ThisStl->Zxx) : "(" + std::to_string(n) + " x " + Fixed(1, ThisStl->Zxx) + ")";
  BothLinesAdd("");
  if (region > 0) BothLinesAdd(Keep(4) + heads[region]);
  BothLinesAdd("!12");
  PrintLines.push_back("");
  PrintLines.push_back("Bending:<!>" + effText + "L<\\>E</>/r<\\>y</> = " + SigFig3Str(Le) + " x 100/" +
                       Fixed(2, ThisStl->Ryy) + " = " + FixedAbove(slender, 300, 0) + "     D/T = " + Fixed(1, ThisStl->DT));
  if (outside) {
    const std::string msg = "<e>D/T = " + Fixed(1, ThisStl->DT) +
                            " lies outside BS 449-2 Tables 3 and 4: bending not checked<->";
    DispLines.push_back("");
    DispLines.push_back("Bending:<!>" + msg);
    PrintLines.push_back("");
    PrintLines.push_back("<!>" + msg);
    return;
  }
  DispLines.push_back("");
  DispLines.push_back("Bending:<!>p<\\>bc</> = " + pbcText + " N/mm<2> (" + TableNameOf(fTableUsed) + ")" + "    f<\\>bc</> = " +
                      Fixed(1, fbc) + " N/mm<2>" + OKFail(fbc, pbc));
  PrintLines.push_back("");
  PrintLines.push_back("<!>Permissible bending stress, p<\\>bc</> = " + pbcText + " N/mm<2> (" + TableNameOf(fTableUsed) + ")");
  PrintLines.push_back("");
  const double zUsed = CBV.Z;
  const int mPlaces = WorkingDecimals({{Mused, SigFig34Decimals(Mused)}},
                                      [zUsed](const std::vector<double>& v) { return v[0] * 1000 / zUsed; }, fbc, 1)[0];
  PrintLines.push_back("<!>Actual bending stress, f<\\>bc</> = " + FloatToStrDec(mPlaces, true, Mused) + " x 1000/" + Ztext + " = " +
                       Fixed(1, fbc) + " N/mm<2>" + OKFail(fbc, pbc));
  if (!arr.empty()) PrintLines.push_back("<!>(" + arr + ")");
  const char* const keys[] = {"Steel ", "Steel span ", "Steel R1 cant ", "Steel cant "};
  QALines.push_back(std::string(keys[region]) + "fbc=" + LocalToDotNumber(SigFig4Str(fbc)));
  QALines.push_back(std::string(keys[region]) + "pbc=" + LocalToDotNumber(SigFig4Str(pbc)));
}

void TStlBeam::ShearCheck(TRun& run, float V, const std::string& arrangement) {
  const double absV = std::fabs(V);
  const double t = ThisStl->WebT;
  const double ps = Data->Grade == S275 ? (t <= 40 ? 110 : 100) : (t <= 63 ? 140 : 130);
  const double fs = absV == 0 ? 0 : absV * 1000.0 / CBV.SA;
  run.ps = ps;
  run.ShearCap = fs == 0 ? 0 : absV * ps / fs;
  const TCheckVerdict v = CheckVerdict(fs, ps, Data->FlagIf);
  if (v == TCheckVerdict::Fail) AddFailMode(fmShear);
  if (v == TCheckVerdict::Flag) AddFlagMode(fmShear);
  if (run.CheckAll) {
    const int n = NoOfSecs();
    const std::string times = n > 1 ? std::to_string(n) + " x " : std::string();
    const std::string psPart = "  (p<\\>s</> " + Fixed(0, ps) + " N/mm<2>" + ")" + OKFail(fs, ps);
    if (ThisStl->IsHollow()) {
      const double area = ThisStl->ShearArea();
      PrintLines.push_back("");
      PrintLines.push_back("Section shear area = 0.5 x CSA = " + ReplaceAll("x", " x ", ThisStl->ShearAreaXP()) + " = " +
                           SigFig3Str(area) + " mm<2>    (clause 23)");
      PrintLines.push_back("");
      PrintLines.push_back("<!>Maximum shear stress, f<\\>s</> = " + SigFig4Str(absV) + " x 1000/" + times +
                           SigFig3Str(area) + " = " + Fixed(1, fs) + " N/mm<2>" + OKFail(fs, ps));
      DispLines.push_back("!12");
      DispLines.push_back("");
      DispLines.push_back("Shear: <!>f<\\>s</> = " + Fixed(1, fs) + " N/mm<2>" + psPart);
    } else {
      PrintLines.push_back("");
      const double sa = CBV.SA;
      const int vPlaces = WorkingDecimals({{absV, SigFig34Decimals(absV)}},
                                          [sa](const std::vector<double>& v) { return v[0] * 1000 / sa; }, fs, 1)[0];
      PrintLines.push_back("Shear:<!>Maximum shear in web, f<\\>s</> = " + FloatToStrDec(vPlaces, true, absV) + " x 1000/(" + times +
                           ThisStl->ShearAreaXP() + ") = " + Fixed(1, fs) + " N/mm<2>" + OKFail(fs, ps));
      DispLines.push_back("!12");
      DispLines.push_back("");
      DispLines.push_back("Shear:<!>f<\\>s</> = " + Fixed(1, fs) + " N/mm<2>" + psPart);
    }
    if (!arrangement.empty()) PrintLines.push_back("<!>(" + arrangement + ")");
  }
  // A silent run's lines never survive it, so they are not made.
  if (run.CheckAll) {
    QALines.push_back("Steel fs=" + LocalToDotNumber(SigFig4Str(fs)));
    QALines.push_back("Steel ps=" + LocalToDotNumber(SigFig4Str(ps)));
  }
}

const TPatternSamples& TStlBeam::PatternSamples() {
  if (!fSamplesCached) {
    fSamples = SamplePatterns(*Loads);
    fSamplesCached = true;
  }
  return fSamples;
}

void TStlBeam::CombinedCheck(TRun& run) {
  // Every load pattern the beam meets, at the stations of each part and either side of
  // every place where the shear jumps: the live load on the span alone can give a larger
  // moment with a larger shear than the live load everywhere.
  const TPatternSamples& S = PatternSamples();
  double r = 0, ra = 0, rb = 0, rx = 0;
  int rp = 0;
  // The live loads' arrangement, where one that no pattern is governs: the place and corner.
  const TArrangedPlace* governing = nullptr;
  std::uint32_t governingCorner = 0;
  constexpr unsigned kEveryPattern =
      TLivePieces::kEverywhere | TLivePieces::kSpanOnly | TLivePieces::kCantOnly | TLivePieces::kNone;
  // Where the analysis's patterns are no arrangements of the live pieces, the pieces' own
  // corners alone give the worst.
  const bool exact = S.pieces != nullptr && !S.pieces->PatternsAsAnalysed();
  // Where the arrangements take both bending tables, each is checked with its own table's
  // moment capacity (TableCap); the smaller of the two, momentCap, bounds every arrangement.
  // The corners give the worst of that bound, but an arrangement of the other table may then
  // be the worst with its own: where the best found with each one's own table falls short of
  // the bound, every arrangement is walked at every place of the part (while their count
  // allows; past it the bound is printed and said to be one).
  std::vector<char> walkedOn;  // the arrangement the walk found governing
  bool bounded = false;
  auto part = [&](TBeamRegion reg, double momentCap) {
    const std::array<double, 2>& caps = run.TableCap[reg];
    const bool byTable = S.pieces != nullptr && S.tablesWalked && caps[0] > 0 && caps[1] > 0;
    auto capOf = [&](const std::vector<char>& on) {
      const int t = S.TableOf(on);
      return t == 3 ? caps[0] : t == 4 ? caps[1] : momentCap;
    };
    std::vector<double> patternCap(S.patterns.size(), momentCap);
    if (byTable && !exact)
      for (std::size_t k = 0; k < patternCap.size(); ++k) patternCap[k] = capOf(PatternPieces(S, static_cast<int>(k)));
    double bound = 0, boundA = 0, boundB = 0, boundX = 0;
    auto bounding = [&](double m, double b, double x) {
      const double a = m / momentCap;
      if (a * a + b * b > bound) {
        bound = a * a + b * b;
        boundA = a;
        boundB = b;
        boundX = x;
      }
    };
    for (const TPatternSample& s : S.region[reg]) {
      if (exact) break;
      const double a = s.M / patternCap[static_cast<std::size_t>(s.pattern)], b = s.V / run.ShearCap;
      bounding(s.M, b, s.xm);
      if (a * a + b * b > r) {
        r = a * a + b * b;
        ra = a;
        rb = b;
        rx = s.xm;
        rp = s.pattern;
        governing = nullptr;
        bounded = false;
      }
    }
    // Every arrangement of the live loads that can give the largest sum at each place.
    if (S.pieces != nullptr)
      for (const TArrangedPlace& p : S.arranged[reg])
        for (const TArrangedPair& c : p.corners) {
          if (!exact && (c.patterns & kEveryPattern) != 0) continue;
          const double b = c.b / run.ShearCap;
          bounding(c.a, b, p.xm);
          const double a = c.a / (byTable ? capOf(S.pieces->CornerPieces(p.xm, p.xv, c.corner)) : momentCap);
          if (ArrangedWorse(a * a + b * b, r)) {
            r = a * a + b * b;
            ra = a;
            rb = b;
            rx = p.xm;
            governing = &p;
            governingCorner = c.corner;
            rp = -1;
            bounded = false;
          }
        }
    if (!byTable || !ArrangedWorse(bound, r)) return;
    if ((std::size_t{1} << S.pieces->Count()) * S.arranged[reg].size() > kCombinedWalkBudget) {
      bounded = true;
      r = bound;
      ra = boundA;
      rb = boundB;
      rx = boundX;
      rp = -1;
      governing = nullptr;
      walkedOn.clear();
      return;
    }
    if (TWalkedWorst w = WalkEveryArrangement(S, reg, caps, run.ShearCap, r); !w.on.empty()) {
      r = w.r;
      ra = w.a;
      rb = w.b;
      rx = w.x;
      rp = -1;
      governing = nullptr;
      bounded = false;
      walkedOn = std::move(w.on);
    }
  };
  auto qa = [&](const char* key) {
    if (run.CheckAll) QALines.push_back(std::string(key) + LocalToDotNumber(SigFig3Str(r)));
  };
  if (Loads->Span() > 0 && run.SpanMomentCap > 0 && run.ShearCap > 0) {
    part(brSpan, run.SpanMomentCap);
    qa("Steel span MaxRatio=");
  }
  // Both cantilevers are looked at, each with its own moment capacity.
  if (Loads->IsR1Cant && run.CantMomentCap[0] > 0 && run.ShearCap > 0) {
    part(brLeftCant, run.CantMomentCap[0]);
    qa("Steel R1 cant MaxRatio=");
  }
  if (Loads->IsR2Cant && run.CantMomentCap[1] > 0 && run.ShearCap > 0) {
    part(brRightCant, run.CantMomentCap[1]);
    qa("Steel cant MaxRatio=");
  }
  if (r > 1.25) AddFailMode(fmBendShear);
  if (r > 0 && run.CheckAll) {
    std::string s = "Combined bending and shear check (14.c): (f<\\>bc</>/p<\\>bc</>)<2> + (f<\\>s</>/p<\\>s</>)<2> = ";
    if (r > 1) s += Fixed(3, ra * ra) + " + " + Fixed(3, rb * rb) + " = ";
    s += Fixed(3, r) + " at " + Fixed(2, std::fabs(rx) < 0.005 ? 0.0 : rx) + " m.";
    // The pattern is named when it is not every load everywhere, so that the figures can be
    // followed by hand.
    std::string name;
    if (rp >= 0)
      name = S.patterns[static_cast<std::size_t>(rp)].name;
    else if (governing != nullptr)
      name = S.pieces->Name(S.pieces->CornerPieces(governing->xm, governing->xv, governingCorner));
    else if (!walkedOn.empty())
      name = S.pieces->Name(walkedOn);
    if (bounded)
      name = "safe-side bound: the smaller permissible stress of Tables 3 and 4 taken for every arrangement, more "
             "live loads than are walked";
    if (!name.empty()) s += " (" + name + ")";
    s += r > 1.25 ? " (>1.25 <e>FAIL<->)" : " (<=1.25 OK)";
    PrintLines.push_back("");
    PrintLines.push_back(s);
  }
}
