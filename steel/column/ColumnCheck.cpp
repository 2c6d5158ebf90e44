// TStanchion::Calc: the check of a column section to BS 449-2 under axial load and the
// moments of eccentric loads and user moments, and the section property lines.
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/UserMessages.h"
#include "core/expr/Evaluate.h"
#include "core/model/DesignTexts.h"
#include "core/model/LiveArrangements.h"
#include "core/text/TextHelpers.h"
#include "core/text/WorkingFigures.h"
#include "steel/AllowableStresses.h"
#include "steel/StlSection.h"
#include "steel/column/ColumnLengthText.h"
#include "steel/column/Stanchion.h"

namespace {

std::string Fixed(double x, int d) { return FloatToStrDec(d, false, x); }

const char* TableLetter(TStlGrade g) { return g == S275 ? "a" : "b"; }

}  // namespace

void TStanchion::AddSectionLines() {
  const TStlSection* s = Data->Sect;
  if (s == nullptr) return;
  PrintLines.push_back("Gross area, A<\\>g</> = " + SigFig3Str(s->CSA) + "cm<2>   " + "B = " + Fixed(s->Width, 1) +
                       " mm  D = " + Fixed(s->Depth, 1) + " mm   " + "T = " + Fixed(s->FlangeT, 1) + " mm   " +
                       "t = " + Fixed(s->WebT, 1) + " mm");
  PrintLines.push_back("r<\\>x</> = " + SigFig3Str(s->Rxx) + " cm   " + "r<\\>y</> = " + SigFig3Str(s->Ryy) + " cm   " +
                       "Z<\\>x</> = " + SigFig3Str(s->Zxx) + " cm<3>   " + "Z<\\>y</> = " + SigFig3Str(s->Zy()) +
                       " cm<3>");
}

bool TStanchion::Calc(bool WriteSheet) {
  TStanchData& d = *Data;
  d.ItemNo = Id();
  // 1.
  ClearFailModes();
  FlagModes.Clear();
  LenBelow = d.LengthBelow;
  // 2.
  if (WriteSheet) {
    DispLines.clear();
    PrintLines.clear();
    QALines.clear();
    PrintLines.push_back("");
    PrintLines.push_back("<n>Steel column calculation to BS449 Part 2 using " + GradeName() + " steel");
    PrintLines.push_back("");
  }
  // 3. Data checks.
  bool complete = true;
  auto incomplete = [&](const std::string& text) {
    BothLinesAdd("");
    BothLinesAdd(text);
    complete = false;
  };
  const TStlSection* s = d.Sect;
  if (s == nullptr || s->CSA == 0 || s->Ryy == 0) incomplete("INVALID SECTION");
  if (d.LengthBelow == 0) incomplete("Data incomplete: Column length not entered");
  if (d.LexXP.empty()) incomplete("Data incomplete: Effective length L<\\>e,x</> not entered");
  if (d.LeyXP.empty()) incomplete("Data incomplete: Effective length L<\\>e,y</> not entered");
  if (!complete) return false;
  // A negative length would give a negative slenderness, and so the strength of a stocky
  // column: the column is refused, as a beam with a negative span is.
  auto refuse = [&](const std::string& what) {
    BothLinesBlankAdd("<e>" + what + ": the column cannot be designed<->");
    SetNotDesigned(what);
    if (WriteSheet)
      WarningBox("Item " + std::to_string(Id()) + " steel column", what + ": the column cannot be designed");
    return false;
  };
  if (d.LengthBelow < 0) return refuse("The column length of " + Fixed(d.LengthBelow, 2) + " m. is negative");
  // 4, 5. Effective lengths.
  d.LexXP = EffectiveLengthText(d.LexXP);
  d.LeyXP = EffectiveLengthText(d.LeyXP);
  {
    std::string x = SubstituteColumnLength(d.LexXP, LenBelow), y = SubstituteColumnLength(d.LeyXP, LenBelow);
    Lex = static_cast<float>(Evaluate(x, 15));
    Ley = static_cast<float>(Evaluate(y, 15));
  }
  if (Lex < 0)
    return refuse("The effective length Lex = " + d.LexXP + " = " + Fixed(Lex, 2) + " m. is negative");
  if (Ley < 0)
    return refuse("The effective length Ley = " + d.LeyXP + " = " + Fixed(Ley, 2) + " m. is negative");
  // 6. Loads. A load whose total is 0 (a reaction of a beam not loaded yet, say) stays in
  // the list: it counts for nothing now and carries its value once the source has one.
  if (!d.DeadLive) FoldColumnLoads(d);
  SortLoads();
  for (auto& l : d.LoadList) l->Redo();
  // 7. Totals.
  TotDead = TotLive = 0;
  TotLoad = 0;
  MomentX = MomentY = 0;
  for (auto& l : d.LoadList) {
    l->Redo();
    TotDead += l->Dead;
    TotLive += l->Live;
    TotLoad += static_cast<double>(l->Dead) + l->Live;
    MomentX += l->Mxx;
    MomentY += l->Myy;
  }
  // 8. User moments.
  d.AddMomentX = d.UserAddMxxXP.empty() ? 0.0f : static_cast<float>(Evaluate(d.UserAddMxxXP, 14));
  d.AddMomentY = d.UserAddMyyXP.empty() ? 0.0f : static_cast<float>(Evaluate(d.UserAddMyyXP, 14));
  // 9.
  MomentX = std::fabs(MomentX) + std::fabs(d.AddMomentX);
  MomentY = std::fabs(MomentY) + std::fabs(d.AddMomentY);
  // 10. Whether a load is eccentric is decided for this check alone: "continues above" and
  // its length stay as the user entered them (an eccentric reaction brought forward may be
  // 0 only until its beam is loaded).
  Reacts = false;
  for (const auto& l : d.LoadList)
    if (l->TotalFact != 0 && CharInStr(l->fData.ActsAt, "1234")) Reacts = true;
  LenAbove = Reacts && d.ExtendsAbove ? d.LengthAbove : 0.0f;
  // 11. Moments shared with the length above (clause 34.b.2).
  float share = 1;
  const bool shared = d.ExtendsAbove && LenAbove > 0;
  if (shared) {
    float k = LenAbove / (LenAbove + LenBelow);
    if (k >= 0.4f && k <= 0.6f) {
      k = 0.5f;
      if (WriteSheet) MomPropLine = "This section carries 0.5 x applied moments [34.b.2]";
    } else if (WriteSheet) {
      MomPropLine = "This section carries " + Fixed(LenAbove, 2) + "/(" + Fixed(LenBelow, 2) + "+" + Fixed(LenAbove, 2) +
                    ")  = " + FixedTrimStr(k, 3) + " of applied moment [34.b.2]";
    }
    share = k;
    NetMomentX = MomentX * k;
    NetMomentY = MomentY * k;
  } else {
    NetMomentX = MomentX;
    NetMomentY = MomentY;
    MomPropLine.clear();
  }
  // 12. Slenderness.
  SRx = Lex * 100 / s->Rxx;
  SRy = Ley * 100 / s->Ryy;
  SR = SRx > SRy ? SRx : SRy;
  // 13. Clause 33.
  if (SR > 180) {
    BothLinesBlankAdd("ERROR: " + s->LongName() + " cannot be used");
    BothLinesBlankAdd("Column slenderness = " + FixedAbove(SR, 180, 0));
    BothLinesBlankAdd("Maximum permissible value (clause 33) = 180");
    AddFailMode(fmSlenderness);
    return false;
  }
  // 14. (LenAbove was settled with the eccentricity above.)
  // 15. Table 17.
  const TStlGrade g = GetGrade();
  const float pc = GetPc(g, SR);
  const double Pc = s->CSA * pc / 10.0;
  // 16 - 18. Bending strengths (clause 19). Table 3 or Table 4 about the major axis depends
  // on the net moment, and so on the live-load arrangement: both are read here.
  double pbcx3 = 0, pbcx4 = 0, pbcy = 0;
  std::string name3, name4;
  if (s->IsHollow()) {
    pbcx3 = pbcx4 = pbcy = g == S355 ? 230 : 180;
    name3 = name4 = PbcyTableName = "19.d, Table 2";
  } else {
    try {
      pbcx3 = s->GetPbc(SRy, g, Table3);
      name3 = std::string("19.a.2.A, Table 3") + TableLetter(g);
      pbcx4 = s->GetPbc(SRy, g, Table4);
      name4 = std::string("19.a.2.B, Table 4") + TableLetter(g);
      pbcy = s->GetPbc(0, g, Table3);
      PbcyTableName = "19.a.2.C, Table 2";
    } catch (const EPbcOutsideTable& e) {
      // No bending strength can be read for this section: it cannot be used.
      BothLinesBlankAdd("ERROR: " + s->LongName() + " cannot be used");
      BothLinesBlankAdd("D/T = " + Fixed(e.DT(), 1) + " lies outside BS 449-2 Tables 3 and 4");
      AddFailMode(fmCompression);
      return false;
    }
    const double cap = g == S275 ? 165 : 215;
    const double tLimit = g == S275 ? 40 : 63;
    if (s->FlangeT > tLimit) {
      for (auto [p, name] : {std::pair{&pbcx3, &name3}, std::pair{&pbcx4, &name4}})
        if (*p > cap) {
          *p = cap;
          *name = "19.a.2. (Table 2)";
        }
      if (pbcy > cap) pbcy = cap;
    }
  }
  // 19. Stress ratios, under the live-load arrangement that governs.
  //
  // The sum F/Pc + |Mx,net|/(Zx.pbc,x) + |My,net|/(Zy.pbc,y) is not largest with every live
  // load present: a live load adds to F but, on the face opposite to the net moment, relieves
  // that moment. Each load therefore carries its dead part always and its live part present
  // or absent, and every such arrangement is scored (WorstLiveArrangement: every on/off of
  // every eccentric live load; an axial live load only adds to F, so it is present when
  // positive). pbc,x follows each arrangement's net moment (Table 3 when the user moment is
  // at least half of it), so the sum is not monotone in the moment and no arrangement is
  // skipped on that ground. The sums are formed in the order of the totals above, so every
  // live load present gives the figures of the load table to the bit.
  struct TRatios {
    double P = 0;
    float netX = 0, netY = 0;
    bool table3 = false;
    double pbcx = 0, fbcx = 0, fbcy = 0;
    std::array<float, 4> r{};
    float sum = 0;
  };
  auto ratios = [&](const TLivePresence& on) {
    TRatios q;
    float mx = 0, my = 0;
    for (std::size_t i = 0; i < d.LoadList.size(); ++i) {
      const TStnLoad& l = *d.LoadList[i];
      q.P += static_cast<double>(l.Dead) + (on[i] != 0 ? l.Live : 0.0f);
      mx += on[i] != 0 ? l.Mxx : l.DeadMxx;
      my += on[i] != 0 ? l.Myy : l.DeadMyy;
    }
    const float momentX = std::fabs(mx) + std::fabs(d.AddMomentX);
    const float momentY = std::fabs(my) + std::fabs(d.AddMomentY);
    q.netX = shared ? momentX * share : momentX;
    q.netY = shared ? momentY * share : momentY;
    q.table3 = std::fabs(d.AddMomentX) >= 0.5f * std::fabs(q.netX);
    q.pbcx = q.table3 ? pbcx3 : pbcx4;
    q.r[1] = Pc > 0 ? static_cast<float>(q.P / Pc) : 999.0f;
    q.fbcx = q.netX * 1000.0 / s->Zxx;
    q.fbcy = q.netY * 1000.0 / s->Zy();
    q.r[2] = static_cast<float>(q.fbcx / q.pbcx);
    q.r[3] = static_cast<float>(q.fbcy / pbcy);
    q.sum = q.r[1] + q.r[2] + q.r[3];
    return q;
  };
  std::vector<TArrangedLoad> arranged;
  for (const auto& l : d.LoadList) arranged.push_back({l->fData.ActsAt, l->fData.LdName, l->Live});
  TLivePresence gov(d.LoadList.size(), 1);
  // A column with no eccentric load is checked under its whole axial load, as ever.
  if (Reacts)
    gov = WorstLiveArrangement(arranged, true, [&](const TLivePresence& on) { return ratios(on).sum; }).Present;
  const TRatios q = ratios(gov);
  GovNote = LiveArrangementNote(arranged, gov);
  GovLoad = q.P;
  GovNetMomentX = q.netX;
  GovNetMomentY = q.netY;
  const double pbcx = q.pbcx;
  PbcxTableName = q.table3 ? name3 : name4;
  const double fbcx = q.fbcx, fbcy = q.fbcy;
  StressRatio = q.r;
  SumStress = q.sum;
  // 20.
  if (StressRatio[1] > 1) AddFailMode(fmCompression);
  if (StressRatio[2] > 1 || StressRatio[3] > 1) AddFailMode(fmCompression);
  if (SumStress > 1) AddFailMode(fmCombined);
  // 21. The sheet.
  if (WriteSheet) {
    AddColumnDataLines();
    PrintLines.push_back("");
    PrintLines.push_back("Major axis: L<\\>Ex</> = " + (d.LexXP.find('L') != std::string::npos ? d.LexXP + " = " : "") +
                         Fixed(Lex, 2) + " m.  Slenderness, <*>l<-><\\>x</> = " + SigFig3Str(Lex) + " x 100/" +
                         SigFig3Str(s->Rxx) + " = " + SigFig3Str(SRx) + (SRx >= SRy ? "<*> \xC2\xAC" : ""));
    PrintLines.push_back("Minor axis: L<\\>Ey</> = " + (d.LeyXP.find('L') != std::string::npos ? d.LeyXP + " = " : "") +
                         Fixed(Ley, 2) + " m.  Slenderness, <*>l<-><\\>y</> = " + SigFig3Str(Ley) + " x 100/" +
                         SigFig3Str(s->Ryy) + " = " + SigFig3Str(SRy) + (SRy > SRx ? "<*> \xC2\xAC" : ""));
    BothLinesAdd("");
    const std::string tl = TableLetter(g);
    const bool ok = SumStress <= 1;
    if (NetMomentX != 0 || NetMomentY != 0 || GovNetMomentX != 0 || GovNetMomentY != 0) {
      TLines& P = PrintLines;
      P.push_back("!-45,-50,51,59");
      P.push_back("Allowable stresses:<!> =<\\>c</>Compressive strength, p<!> " + Fixed(pc, 1) +
                  "<!>N/mm<2><!>(Table 17" + tl + ")");
      P.push_back("");
      P.push_back("<!> =<\\>bc,x</>Major axis bending strength, p<!>" + Fixed(pbcx, 1) + "<!>N/mm<2><!>(" +
                  PbcxTableName + ")");
      P.push_back("");
      P.push_back("<!> =<\\>bc,y</>Minor axis bending strength, p<!>" + Fixed(pbcy, 1) + "<!>N/mm<2><!>(" +
                  PbcyTableName + ")");
      P.push_back("");
      P.push_back("!-66,67");
      P.push_back("Actual<!> = " + SigFig3Str(s->CSA) + " x 100 x " + SigFig34Str(pc) + "/1000 =" +
                  "<\\>c</>.p<\\>g</>Compressive resistance = A<!>" + SigFig34Str(Pc) + " kN");
      P.push_back("");
      P.push_back("<!> = " + SigFig3Str(std::fabs(GovNetMomentX)) + " x 1000/" + Fixed(s->Zxx, 1) +
                  " =<\\>bc,x</>Major axis bending stress, F" + "<!>" + SigFig34Str(fbcx) + " N/mm<2>");
      P.push_back("");
      P.push_back("<!> = " + SigFig3Str(std::fabs(GovNetMomentY)) + " x 1000/" + Fixed(s->Zy(), 1) +
                  " =<\\>bc,y</>Minor axis bending stress, F" + "<!>" + SigFig34Str(fbcy) + " N/mm<2>");
      P.push_back("");
      P.push_back("");
      P.push_back("!-57,-64,65");
      P.push_back("Summary:<!> = " + SigFig34Str(GovLoad) + "/" + SigFig34Str(Pc) + " =" + "<\\>c</>.p<\\>g</>F/A" +
                  "<!>" + Fixed(StressRatio[1], 3) + "<!>[1]");
      P.push_back("<!> = " + Fixed(fbcx, 1) + "/" + Fixed(pbcx, 1) + " =" + "<\\>bc,x</>/P<\\>bc,x</>F" + "<!>" +
                  Fixed(StressRatio[2], 3) + "<!>[2]");
      P.push_back("<!> = " + SigFig3Str(fbcy) + "/" + Fixed(pbcy, 1) + " =" + "<\\>bc,y</>/P<\\>bc,y</>F" + "<!>" +
                  Fixed(StressRatio[3], 3) + "<!>[3]");
      P.push_back("");
      const std::string note = GovNote.empty() ? std::string() : "  " + GovNote;
      P.push_back("<!>Sum of stress ratios  [1] + [2] + [3] =<!><e><O>" + Fixed(SumStress, 3) + "<o><-><!>" +
                  OKFailText[ok ? 1 : 0] + note + "<h> ");
      DispLines.push_back("Sum of stress ratios = " + Fixed(SumStress, 3) + (GovNote.empty() ? "" : " " + GovNote) +
                          "<-> " + OKFailText[ok ? 1 : 0]);
    } else {
      BothLinesAdd("Compressive strength, p<\\>c</> = " + Fixed(pc, 1) + " N/mm<2>  (Table 17" + tl + ")");
      BothLinesAdd("");
      BothLinesAdd("Member is axially loaded only:");
      BothLinesAdd("");
      BothLinesAdd("Axial load = " + SigFig4Str(TotLoad) + " kN");
      BothLinesAdd("");
      const std::vector<int> rd = WorkingDecimals(
          {{s->CSA, DecimalsFor(s->CSA)}, {pc, 1}}, [](const std::vector<double>& v) { return v[0] * v[1] / 10; }, Pc,
          SigFig4Places(Pc));
      BothLinesAdd("Compressive resistance = " + FloatToStrDec(rd[0], true, s->CSA) + " x 100 x " + Fixed(pc, rd[1]) +
                   "/1000 = " + SigFig4Str(Pc) + " kN" + OKFailText[TotLoad <= Pc ? 1 : 0]);
      BothLinesAdd("");
      BothLinesAdd("");
    }
  }
  // 22. The base plate.
  if (WriteSheet && d.Base) BasePlateCalc();
  // 23.
  BothLinesAddNotes(d.Notes);
  // 24.
  IsNew = false;
  if (WriteSheet) UpdateFlag();
  return SumStress <= 1;
}
