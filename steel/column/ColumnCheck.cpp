// TStanchion::Calc: the check of a column section to BS 449-2 under axial load and the
// moments of eccentric loads and user moments, and the section property lines.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/UserMessages.h"
#include "core/expr/Evaluate.h"
#include "core/expr/TypedValue.h"
#include "core/model/DesignTexts.h"
#include "core/model/EffectiveLengthText.h"
#include "core/model/ItemTypedFields.h"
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

// The strengths of the section under check: the compressive strength and resistance, and the
// bending strengths about both axes (Table 3 and Table 4 about the major axis, which of them
// applies follows each live-load arrangement's net moment).
struct TStanchion::TStrengths {
  float pc = 0;
  double Pc = 0;
  double pbcx3 = 0, pbcx4 = 0, pbcy = 0;
  std::string name3, name4;
};

// The ratios of one live-load arrangement.
struct TStanchion::TRatios {
  double P = 0;
  float momentX = 0, momentY = 0;  // |sum of the moments| + |user moment|
  float netX = 0, netY = 0;        // the part this length carries
  bool table3 = false;
  double pbcx = 0, fbcx = 0, fbcy = 0;
  std::array<float, 4> r{};
  float sum = 0;
};

bool TStanchion::Refuse(const std::string& what, bool WriteSheet) {
  BothLinesBlankAdd("<e>" + what + ": the column cannot be designed<->");
  SetNotDesigned(what);
  if (WriteSheet) WarningBox("Item " + std::to_string(Id()) + " steel column", what + ": the column cannot be designed");
  return false;
}

void TStanchion::StartCheck(bool WriteSheet) {
  ClearFailModes();
  FlagModes.Clear();
  LenBelow = Data->LengthBelow;
  if (WriteSheet) {
    DispLines.clear();
    PrintLines.clear();
    QALines.clear();
    PrintLines.push_back("");
    PrintLines.push_back("<n>Steel column calculation to BS449 Part 2 using " + GradeName() + " steel");
    PrintLines.push_back("");
  }
}

bool TStanchion::DataComplete() {
  const TStanchData& d = *Data;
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
  return complete;
}

bool TStanchion::WorkOutEffectiveLengths(bool WriteSheet) {
  TStanchData& d = *Data;
  // Worked from copies: the effective lengths stay as the user typed them.
  LexText = EffectiveLengthText(d.LexXP);
  LeyText = EffectiveLengthText(d.LeyXP);
  {
    // Read by the shared rule of typed fields, "L" the length below: a text it refuses is
    // refused, never taken as 0 (a stocky column).
    const TTypedValue x = ReadTypedValue(LexText, ItemTypedField(kColumnItem, "aex"), LenBelow);
    const TTypedValue y = ReadTypedValue(LeyText, ItemTypedField(kColumnItem, "aey"), LenBelow);
    // A refusal names the length as typed, not as the sheet writes it ("4x.0 m.").
    if (!x.Ok()) return Refuse(ReplaceAll("\"" + LexText + "\"", "\"" + d.LexXP + "\"", x.refusal), WriteSheet);
    if (!y.Ok()) return Refuse(ReplaceAll("\"" + LeyText + "\"", "\"" + d.LeyXP + "\"", y.refusal), WriteSheet);
    Lex = static_cast<float>(x.value);
    Ley = static_cast<float>(y.value);
  }
  if (Lex < 0)
    return Refuse("The effective length Lex = " + LexText + " = " + Fixed(Lex, 2) + " m. is negative", WriteSheet);
  if (Ley < 0)
    return Refuse("The effective length Ley = " + LeyText + " = " + Fixed(Ley, 2) + " m. is negative", WriteSheet);
  return true;
}

void TStanchion::TotalTheLoads() {
  TStanchData& d = *Data;
  // A load whose total is 0 (a reaction of a beam not loaded yet, say) stays in the list: it
  // counts for nothing now and carries its value once the source has one.
  SortLoads();
  for (auto& l : d.LoadList) l->Redo();
  // In a project of total loads a live part still held is added into its load by the one fold
  // rule, in a copy of the loads.
  fFolded = false;
  fFoldedLoads.clear();
  if (!d.DeadLive && AnyLivePart(d)) {
    for (const auto& l : d.LoadList) {
      fFoldedLoads.push_back(std::make_unique<TStnLoad>(&d));
      fFoldedLoads.back()->fData = l->fData;
    }
    FoldColumnLoadList(fFoldedLoads, d);
    fFolded = true;
    for (auto& l : fFoldedLoads) l->Redo();
  }
  // A live part brought forward is arranged as the pieces it is made of.
  fPieced = !fFolded && d.DeadLive && AnyBroughtLive(d.LoadList);
  fPieceLoads = fPieced ? LoadsByPiece(d.LoadList) : std::vector<std::unique_ptr<TStnLoad>>{};
  fLiveShares = d.DeadLive ? LoadPieces(WrittenLoads(), Id()) : TLiveShares{};
  TotDead = TotLive = 0;
  TotLoad = 0;
  MomentX = MomentY = 0;
  for (auto& l : WrittenLoads()) {
    TotDead += l->Dead;
    TotLive += l->Live;
    TotLoad += static_cast<double>(l->Dead) + l->Live;
    MomentX += l->Mxx;
    MomentY += l->Myy;
  }
}

// A user moment the column cannot read: one written in W, the axial load (a post's added
// moment may be; a column's may not: the evaluator would drop the letter and read "0.02W" as
// 0.02, "W" as 0), or one the evaluator refuses (read as 0 before). Empty when the text can be
// read.
std::string TStanchion::UnreadableUserMoment() const {
  const TStanchData& d = *Data;
  for (const auto& [xp, key] : {std::pair{&d.UserAddMxxXP, "ampx"}, std::pair{&d.UserAddMyyXP, "ampy"}}) {
    const TTypedValue v = ReadTypedValue(*xp, ItemTypedField(kColumnItem, key));
    if (!v.Ok()) return v.refusal;
  }
  return {};
}

void TStanchion::ReadUserMoments() {
  TStanchData& d = *Data;
  // Read as typed (UnreadableUserMoment has refused a text that cannot be).
  d.AddMomentX = static_cast<float>(ReadTypedValue(d.UserAddMxxXP, ItemTypedField(kColumnItem, "ampx")).value);
  d.AddMomentY = static_cast<float>(ReadTypedValue(d.UserAddMyyXP, ItemTypedField(kColumnItem, "ampy")).value);
  MomentX = std::fabs(MomentX) + std::fabs(d.AddMomentX);
  MomentY = std::fabs(MomentY) + std::fabs(d.AddMomentY);
  // Until an arrangement is worked out (a check that stops early), every live load present.
  GovMomentX = MomentX;
  GovMomentY = MomentY;
  GovNote.clear();
  GovTableBound = false;
}

void TStanchion::ShareMomentsAbove(bool WriteSheet) {
  const TStanchData& d = *Data;
  // Whether a load is eccentric is decided for this check alone: "continues above" and its
  // length stay as the user entered them (an eccentric reaction brought forward may be 0 only
  // until its beam is loaded).
  Reacts = false;
  for (const auto& l : CheckedLoads())
    if (l->TotalFact != 0 && CharInStr(l->fData.ActsAt, "1234")) Reacts = true;
  LenAbove = Reacts && d.ExtendsAbove ? d.LengthAbove : 0.0f;
  // Moments shared with the length above (clause 34.b.2).
  fShare = 1;
  fShared = d.ExtendsAbove && LenAbove > 0;
  if (fShared) {
    float k = LenAbove / (LenAbove + LenBelow);
    if (k >= 0.4f && k <= 0.6f) {
      k = 0.5f;
      if (WriteSheet) MomPropLine = "This section carries 0.5 x applied moments [34.b.2]";
    } else if (WriteSheet) {
      MomPropLine = "This section carries " + Fixed(LenAbove, 2) + "/(" + Fixed(LenBelow, 2) + "+" + Fixed(LenAbove, 2) +
                    ")  = " + FixedTrimStr(k, 3) + " of applied moment [34.b.2]";
    }
    fShare = k;
    NetMomentX = MomentX * k;
    NetMomentY = MomentY * k;
  } else {
    NetMomentX = MomentX;
    NetMomentY = MomentY;
    MomPropLine.clear();
  }
}

bool TStanchion::SlendernessAllowed() {
  const TStlSection* s = Data->Sect;
  SRx = Lex * 100 / s->Rxx;
  SRy = Ley * 100 / s->Ryy;
  SR = SRx > SRy ? SRx : SRy;
  // Clause 33.
  if (SR <= 180) return true;
  BothLinesBlankAdd("ERROR: " + s->LongName() + " cannot be used");
  BothLinesBlankAdd("Column slenderness = " + FixedAbove(SR, 180, 0));
  BothLinesBlankAdd("Maximum permissible value (clause 33) = 180");
  AddFailMode(fmSlenderness);
  return false;
}

bool TStanchion::ReadStrengths(TStrengths& st) {
  const TStlSection* s = Data->Sect;
  // Table 17.
  const TStlGrade g = GetGrade();
  st.pc = GetPc(g, SR);
  st.Pc = s->CSA * st.pc / 10.0;
  // Bending strengths (clause 19). Table 3 or Table 4 about the major axis depends on the net
  // moment, and so on the live-load arrangement: both are read here.
  if (s->IsHollow()) {
    st.pbcx3 = st.pbcx4 = st.pbcy = g == S355 ? 230 : 180;
    st.name3 = st.name4 = PbcyTableName = "19.d, Table 2";
    return true;
  }
  try {
    st.pbcx3 = s->GetPbc(SRy, g, Table3);
    st.name3 = std::string("19.a.2.A, Table 3") + TableLetter(g);
    st.pbcx4 = s->GetPbc(SRy, g, Table4);
    st.name4 = std::string("19.a.2.B, Table 4") + TableLetter(g);
    st.pbcy = s->GetPbc(0, g, Table3);
    PbcyTableName = "19.a.2.C, Table 2";
  } catch (const EPbcOutsideTable& e) {
    // No bending strength can be read for this section: it cannot be used.
    BothLinesBlankAdd("ERROR: " + s->LongName() + " cannot be used");
    BothLinesBlankAdd("D/T = " + Fixed(e.DT(), 1) + " lies outside BS 449-2 Tables 3 and 4");
    AddFailMode(fmCompression);
    return false;
  }
  // Thick flanges (clause 19.a.2, Table 2).
  const double cap = g == S275 ? 165 : 215;
  const double tLimit = g == S275 ? 40 : 63;
  if (s->FlangeT > tLimit) {
    for (auto [p, name] : {std::pair{&st.pbcx3, &st.name3}, std::pair{&st.pbcx4, &st.name4}})
      if (*p > cap) {
        *p = cap;
        *name = "19.a.2. (Table 2)";
      }
    if (st.pbcy > cap) st.pbcy = cap;
  }
  return true;
}

// The sums are formed in the order of the totals, so every live load present gives the
// figures of the load table to the bit. forcedTable: 3 or 4 to take that table about the major
// axis whatever the moment (a bound, see GoverningArrangement), 0 to follow the moment.
TStanchion::TRatios TStanchion::RatiosOf(const TLivePresence& on, const TStrengths& st, int forcedTable) const {
  const TStanchData& d = *Data;
  const TStlSection* s = d.Sect;
  TRatios q;
  float mx = 0, my = 0;
  for (std::size_t i = 0; i < CheckedLoads().size(); ++i) {
    const TStnLoad& l = *CheckedLoads()[i];
    q.P += static_cast<double>(l.Dead) + (on[i] != 0 ? l.Live : 0.0f);
    mx += on[i] != 0 ? l.Mxx : l.DeadMxx;
    my += on[i] != 0 ? l.Myy : l.DeadMyy;
  }
  q.momentX = std::fabs(mx) + std::fabs(d.AddMomentX);
  q.momentY = std::fabs(my) + std::fabs(d.AddMomentY);
  q.netX = fShared ? q.momentX * fShare : q.momentX;
  q.netY = fShared ? q.momentY * fShare : q.momentY;
  q.table3 = forcedTable != 0 ? forcedTable == 3 : std::fabs(d.AddMomentX) >= 0.5f * std::fabs(q.netX);
  q.pbcx = q.table3 ? st.pbcx3 : st.pbcx4;
  // Net axial tension never relieves the sum: its ratio is taken as 0 here, and the tension
  // is checked by its own rule (CheckTension).
  q.r[1] = st.Pc > 0 ? static_cast<float>(std::max(0.0, q.P) / st.Pc) : 999.0f;
  q.fbcx = q.netX * 1000.0 / s->Zxx;
  q.fbcy = q.netY * 1000.0 / s->Zy();
  q.r[2] = static_cast<float>(q.fbcx / q.pbcx);
  q.r[3] = static_cast<float>(q.fbcy / st.pbcy);
  q.sum = q.r[1] + q.r[2] + q.r[3];
  return q;
}

// The sum F/Pc + |Mx,net|/(Zx.pbc,x) + |My,net|/(Zy.pbc,y) is not largest with every live load
// present: a live load adds to F but, on the face opposite to the net moment, relieves that
// moment; an upward live load relieves F. Each load carries its dead part always and its live
// part present or absent. The sum is the axial ratio plus a term of the major-axis moment plus
// a term of the minor-axis moment, so the loads of faces 1 and 2 (major axis), of faces 3 and 4
// (minor axis) and the axial loads are three groups whose worst arrangements are found apart:
// an axial live load is present when it adds to F; each face group by WorstLinearGroup, whose
// lines are the bending ratio on Table 3 and on Table 4 (pbc,x follows the net moment: Table 3
// when the user moment is at least half of it, so with no user moment Table 4 alone).
//
namespace {

// The live loads bending the column about both axes whose arrangements are each taken in turn
// (2^12 of them at most, each a pass over the loads).
constexpr std::size_t kMaxCoupledParts = 12;

}  // namespace

// The axial ratio is never below 0 (a net tension does not relieve), so the sum is the larger
// of (axial ratio + bending) and bending alone: the worst is the larger of the worst of each,
// and withAxial false finds the second (the axial ratio left out of the groups).
//
// A live load brought forward that reaches the column by several loads is one part: present in
// each or in none. Its loads' shares are summed in the group of the axis they bend about (an
// axial one adds its share of F); one that bends about both axes (by a load on face 1 or 2 and
// one on face 3 or 4) joins the two groups, so each arrangement of those is taken in turn, the
// groups found for it, and the worst sum kept. Past kMaxCoupledParts of them, they are switched
// load by load: a wider set of arrangements, so a bound on the safe side (the note says so).
TLivePresence TStanchion::GoverningArrangement(const TStrengths& st, int& forcedTable, bool withAxial) const {
  const TStanchData& d = *Data;
  const TStlSection* s = d.Sect;
  const auto& loads = CheckedLoads();
  const std::size_t n = loads.size();
  std::vector<TArrangedLoad> arranged = ArrangedLoadsOf(loads);
  const double pcInv = st.Pc > 0 && withAxial ? 1 / st.Pc : 0.0;
  const double share = fShared ? fShare : 1.0;
  // The axes each part bends about: 1 major, 2 minor, 3 both.
  auto axesOf = [&]() {
    std::vector<int> axes(n, 0);
    for (std::size_t i = 0; i < n; ++i)
      if (loads[i]->Live != 0)
        axes[LeadOf(arranged, i)] |= CharInStr(loads[i]->fData.ActsAt, "12") ? 1 : CharInStr(loads[i]->fData.ActsAt, "34") ? 2 : 0;
    return axes;
  };
  std::vector<int> axes = axesOf();
  std::vector<std::size_t> coupled;
  for (std::size_t i = 0; i < n; ++i)
    if (axes[i] == 3) coupled.push_back(i);
  if (coupled.size() > kMaxCoupledParts) {
    for (TArrangedLoad& a : arranged) a.Tie = -1;
    axes = axesOf();
    coupled.clear();
  }
  // The worst arrangement with the coupled parts as on gives them (on: per load, by its lead).
  auto separable = [&](const TLivePresence& on, int& forced) {
    TLivePresence gov(n, 1);
    forced = 0;
    auto group = [&](int axis) {
      const bool major = axis == 1;
      const double add = std::fabs(major ? d.AddMomentX : d.AddMomentY);
      const double z = major ? s->Zxx : s->Zy();
      TLinearGroup g;
      std::vector<std::size_t> partOf(n, n);  // a lead's part in the group
      std::vector<std::size_t> leads;
      for (std::size_t i = 0; i < n; ++i) {
        const TStnLoad& l = *loads[i];
        const std::size_t lead = LeadOf(arranged, i);
        const double dead = major ? l.DeadMxx : l.DeadMyy, all = major ? l.Mxx : l.Myy;
        if (l.Live == 0 || axes[lead] != axis) {
          g.M0 += axes[lead] == 3 && on[lead] == 0 ? dead : all;
          continue;
        }
        g.M0 += dead;
        if (partOf[lead] == n) {
          partOf[lead] = leads.size();
          leads.push_back(lead);
          g.P.push_back(0);
          g.M.push_back(0);
        }
        g.P[partOf[lead]] += l.Live * pcInv;
        g.M[partOf[lead]] += all - dead;
      }
      if (leads.empty()) return;
      auto line = [&](double pbc) { return TLinearLine{add * share * 1000 / (z * pbc), share * 1000 / (z * pbc)}; };
      if (!major)
        g.Lines = {line(st.pbcy)};
      else if (add == 0)
        g.Lines = {line(st.pbcx4)};
      else
        g.Lines = {line(st.pbcx3), line(st.pbcx4)};
      g.Value = [&](double p, double m) {
        const double net = (std::fabs(m) + add) * share;
        const double pbc = !major ? st.pbcy : add >= 0.5 * net ? st.pbcx3 : st.pbcx4;
        return p + net * 1000 / (z * pbc);
      };
      const TLinearWorst w = WorstLinearGroup(g, fMaxWalked);
      for (std::size_t i = 0; i < n; ++i)
        if (partOf[LeadOf(arranged, i)] != n) gov[i] = w.Present[partOf[LeadOf(arranged, i)]];
      if (w.ForcedLine >= 0) forced = g.Lines.size() == 1 ? 4 : w.ForcedLine == 0 ? 3 : 4;
    };
    // An axial live load by the sign of its share of F; a coupled part as given.
    const TLivePresence bySign = PresentWherePositive(arranged);
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t lead = LeadOf(arranged, i);
      if (axes[lead] == 0) gov[i] = bySign[i];
      if (axes[lead] == 3) gov[i] = on[lead];
    }
    group(1);
    group(2);
    return gov;
  };
  TLivePresence gov, on(n, 1);
  double worst = -std::numeric_limits<double>::infinity();
  for (std::uint64_t mask = 0; mask < (std::uint64_t{1} << coupled.size()); ++mask) {
    for (std::size_t k = 0; k < coupled.size(); ++k) on[coupled[k]] = static_cast<char>((mask >> k) & 1U);
    int forced = 0;
    TLivePresence found = separable(on, forced);
    if (const double sum = RatiosOf(found, st, forced).sum; gov.empty() || sum > worst) {
      worst = sum;
      gov = std::move(found);
      forcedTable = forced;
    }
  }
  // Every live load present is kept unless the arrangement found is worse.
  if (forcedTable == 0 && !(RatiosOf(gov, st, 0).sum > RatiosOf(TLivePresence(n, 1), st, 0).sum))
    return TLivePresence(n, 1);
  return gov;
}

void TStanchion::TakeGoverningArrangement(const TStrengths& st) {
  int forcedTable = 0, forcedBending = 0;
  TLivePresence gov = GoverningArrangement(st, forcedTable, true);
  TRatios q = RatiosOf(gov, st, forcedTable);
  const TLivePresence bending = GoverningArrangement(st, forcedBending, false);
  if (const TRatios b = RatiosOf(bending, st, forcedBending); b.sum > q.sum) {
    gov = bending;
    q = b;
    forcedTable = forcedBending;
  }
  const std::vector<TArrangedLoad> arranged = ArrangedLoadsOf(CheckedLoads());
  GovNote = LiveArrangementNote(arranged, gov);
  for (std::size_t i = 0; i < gov.size(); ++i)
    if (gov[i] != gov[LeadOf(arranged, i)]) {
      GovNote = "(safe-side bound: the live loads brought forward by several loads each switched by itself)";
      break;
    }
  // Past the live loads that are arranged, the table about the major axis is forced: where the
  // arrangement's own moment would take the other table, the figures are a bound.
  GovTableBound = false;
  if (forcedTable != 0 && !Data->Sect->IsHollow()) {
    const bool own3 = std::fabs(Data->AddMomentX) >= 0.5f * std::fabs(q.netX);
    GovTableBound = own3 != (forcedTable == 3);
    if (GovTableBound)
      GovNote = "(safe-side bound: Table " + std::to_string(forcedTable) +
                " taken for every arrangement of more live loads than are arranged)";
  }
  GovLoad = q.P;
  GovMomentX = q.momentX;
  GovMomentY = q.momentY;
  GovNetMomentX = q.netX;
  GovNetMomentY = q.netY;
  fPbcx = q.pbcx;
  PbcxTableName = q.table3 ? st.name3 : st.name4;
  fFbcx = q.fbcx;
  fFbcy = q.fbcy;
  StressRatio = q.r;
  SumStress = q.sum;
}

namespace {

// The allowable stresses of the tension and bending rule (BS 449-2 clause 14): pt in axial
// tension and pbt in bending tension, for S275 in thicknesses up to 40 mm (165 and 180
// N/mm2). Other grades and thicknesses are not held: 0.
std::pair<double, double> TensionStrengths(TStlGrade g, double thickness) {
  if (g == S275 && thickness <= 40) return {165.0, 180.0};
  return {0.0, 0.0};
}

}  // namespace

// Net axial tension under any arrangement of the live loads (an upward live load present, a
// downward one absent) is checked by the rule for axial tension with bending (BS 449-2 clause
// 14): ft/pt + fbt,x/pbt + fbt,y/pbt <= 1, with the arrangement's own tension and net moments.
// Every arrangement is walked while their count allows, and past it the largest tension and
// the largest moments of any arrangement are taken together (a bound on the safe side). Where
// the allowable stresses are not held for the grade and thickness, the column is not passed.
void TStanchion::CheckTension(const TStrengths& st) {
  TensionSum = -1;
  TensionLoad = 0;
  TensionNote.clear();
  TensionRefusal.clear();
  TensionBound = false;
  UpliftLoad = 0;
  UpliftNote.clear();
  const TStanchData& d = *Data;
  const TStlSection* s = d.Sect;
  const auto& loads = CheckedLoads();
  // The smallest axial load: every upward live load present, every downward one absent.
  const TLeastAxialLoad smallest = LeastAxialLoadOf(loads);
  const std::vector<TArrangedLoad>& arranged = smallest.arranged;
  const TLivePresence& least = smallest.present;
  const double Pmin = smallest.P;
  if (!(Pmin < 0)) return;
  UpliftLoad = Pmin;
  UpliftNote = LiveArrangementNote(arranged, least);
  // (named values, not a structured binding: the lambdas below take them)
  const auto strengths = TensionStrengths(GetGrade(), std::max<double>(s->FlangeT, s->WebT));
  const auto pt = strengths.first;
  const auto pbt = strengths.second;
  if (pt <= 0) {
    TensionLoad = Pmin;
    TensionNote = LiveArrangementNote(arranged, least);
    TensionRefusal = "the allowable stresses of the tension and bending rule (BS 449-2 clause 14) are not held for " +
                     GradeName() + " steel " + Fixed(std::max<double>(s->FlangeT, s->WebT), 1) +
                     " mm thick: the column is not passed";
    AddFailMode(fmTension);
    return;
  }
  auto sumOf = [&](const TRatios& q) {
    return (-q.P) * 10.0 / (s->CSA * pt) + q.netX * 1000.0 / (s->Zxx * pbt) + q.netY * 1000.0 / (s->Zy() * pbt);
  };
  const TWorstArrangement w = WorstLiveArrangement(
      arranged, false,
      [&](const TLivePresence& on) {
        const TRatios q = RatiosOf(on, st, 0);
        return q.P < 0 ? sumOf(q) : -1.0;
      },
      fMaxWalked);
  if (!w.Bounded) {
    const TRatios q = RatiosOf(w.Present, st, 0);
    TensionSum = sumOf(q);
    TensionLoad = q.P;
    TensionNote = LiveArrangementNote(arranged, w.Present);
  } else {
    // The largest tension with the largest moment about each axis of any arrangement.
    const TMomentShares m = MomentSharesOf(loads);
    const double share = fShared ? fShare : 1.0;
    const double mx = (std::fabs(WorstArrangedOf(arranged, m.deadX, m.x).value) + std::fabs(d.AddMomentX)) * share;
    const double my = (std::fabs(WorstArrangedOf(arranged, m.deadY, m.y).value) + std::fabs(d.AddMomentY)) * share;
    TensionLoad = Pmin;
    TensionSum = (-Pmin) * 10.0 / (s->CSA * pt) + mx * 1000.0 / (s->Zxx * pbt) + my * 1000.0 / (s->Zy() * pbt);
    TensionBound = true;
    TensionNote = "(safe-side bound: the largest tension with the largest moments of any arrangement)";
  }
  if (TensionSum > 1) AddFailMode(fmTension);
}

void TStanchion::WriteTensionLines() {
  if (TensionSum < 0 && TensionRefusal.empty()) return;
  const TStlSection* s = Data->Sect;
  const std::string note = TensionNote.empty() ? std::string() : "  " + TensionNote;
  BothLinesAdd("");
  BothLinesAdd("<e>Net axial tension<-> = " + SigFig4Str(-TensionLoad) + " kN" + note);
  if (!TensionRefusal.empty()) {
    BothLinesAdd("<e>Axial tension with bending: " + TensionRefusal + "<->");
    return;
  }
  // (named values, not a structured binding: the lambdas below take them)
  const auto strengths = TensionStrengths(GetGrade(), std::max<double>(s->FlangeT, s->WebT));
  const auto pt = strengths.first;
  const auto pbt = strengths.second;
  const double ft = -TensionLoad * 10.0 / s->CSA;
  const double rest = TensionSum - ft / pt;
  const bool ok = TensionSum <= 1;
  const std::string bound = TensionBound ? std::string("  ") + kSafeSideBoundMark : std::string();
  PrintLines.push_back("");
  PrintLines.push_back("Axial tension with bending (clause 14): f<\\>t</> = " + SigFig4Str(-TensionLoad) + " x 10/" +
                       SigFig3Str(s->CSA) + " = " + Fixed(ft, 1) + " N/mm<2>   p<\\>t</> = " + Fixed(pt, 0) +
                       " N/mm<2>   p<\\>bt</> = " + Fixed(pbt, 0) + " N/mm<2>" + bound);
  BothLinesAdd("f<\\>t</>/p<\\>t</> + f<\\>bt</>/p<\\>bt</> = " + Fixed(ft, 1) + "/" + Fixed(pt, 0) + " + " +
               Fixed(rest, 3) + " = " + Fixed(TensionSum, 3) + OKFailText[ok ? 1 : 0] + bound);
}

void TStanchion::WriteCheckLines(const TStrengths& st) {
  const TStanchData& d = *Data;
  const TStlSection* s = d.Sect;
  const TStlGrade g = GetGrade();
  const float pc = st.pc;
  const double Pc = st.Pc;
  AddColumnDataLines();
  PrintLines.push_back("");
  PrintLines.push_back("Major axis: L<\\>Ex</> = " + (LexText.find('L') != std::string::npos ? LexText + " = " : "") +
                       Fixed(Lex, 2) + " m.  Slenderness, <*>l<-><\\>x</> = " + SigFig3Str(Lex) + " x 100/" +
                       SigFig3Str(s->Rxx) + " = " + SigFig3Str(SRx) + (SRx >= SRy ? "<*> \xC2\xAC" : ""));
  PrintLines.push_back("Minor axis: L<\\>Ey</> = " + (LeyText.find('L') != std::string::npos ? LeyText + " = " : "") +
                       Fixed(Ley, 2) + " m.  Slenderness, <*>l<-><\\>y</> = " + SigFig3Str(Ley) + " x 100/" +
                       SigFig3Str(s->Ryy) + " = " + SigFig3Str(SRy) + (SRy > SRx ? "<*> \xC2\xAC" : ""));
  BothLinesAdd("");
  const std::string tl = TableLetter(g);
  const bool ok = SumStress <= 1;
  if (NetMomentX != 0 || NetMomentY != 0 || GovNetMomentX != 0 || GovNetMomentY != 0) {
    const double pbcx = fPbcx, pbcy = st.pbcy, fbcx = fFbcx, fbcy = fFbcy;
    TLines& P = PrintLines;
    P.push_back("!-45,-50,51,59");
    P.push_back("Allowable stresses:<!> =<\\>c</>Compressive strength, p<!> " + Fixed(pc, 1) +
                "<!>N/mm<2><!>(Table 17" + tl + ")");
    P.push_back("");
    // A table forced past the arranged live loads gives a bound: so marked where it is used.
    const std::string tableBound = GovTableBound ? std::string("  ") + kSafeSideBoundMark : std::string();
    P.push_back("<!> =<\\>bc,x</>Major axis bending strength, p<!>" + Fixed(pbcx, 1) + "<!>N/mm<2><!>(" +
                PbcxTableName + ")" + tableBound);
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
    // A net tension counts as no axial load here (it never relieves); its own rule follows.
    const std::string axial = GovLoad < 0 ? std::string("0 (net tension: no relief)")
                                          : SigFig34Str(GovLoad) + "/" + SigFig34Str(Pc);
    // the three ratios and their sum stay on one page (the sum, a blank line below them)
    P.push_back(std::string("\x1F\x05") + "Summary:<!> = " + axial + " =" + "<\\>c</>.p<\\>g</>F/A" +
                "<!>" + Fixed(StressRatio[1], 3) + "<!>[1]");
    P.push_back("<!> = " + Fixed(fbcx, 1) + "/" + Fixed(pbcx, 1) + " =" + "<\\>bc,x</>/P<\\>bc,x</>F" + "<!>" +
                Fixed(StressRatio[2], 3) + "<!>[2]" + tableBound);
    P.push_back("<!> = " + SigFig3Str(fbcy) + "/" + Fixed(pbcy, 1) + " =" + "<\\>bc,y</>/P<\\>bc,y</>F" + "<!>" +
                Fixed(StressRatio[3], 3) + "<!>[3]");
    P.push_back("");
    const std::string note = GovNote.empty() ? std::string() : "  " + GovNote;
    P.push_back("<!>Sum of stress ratios  [1] + [2] + [3] =<!><e><O>" + Fixed(SumStress, 3) + "<o><-><!>" +
                OKFailText[ok ? 1 : 0] + note + "<h> ");
    DispLines.push_back("Sum of stress ratios = " + Fixed(SumStress, 3) + (GovNote.empty() ? "" : " " + GovNote) +
                        "<-> " + OKFailText[ok ? 1 : 0]);
  } else {
    // Axially loaded only: the axial load of the governing arrangement (an upward live load
    // absent).
    BothLinesAdd("Compressive strength, p<\\>c</> = " + Fixed(pc, 1) + " N/mm<2>  (Table 17" + tl + ")");
    BothLinesAdd("");
    BothLinesAdd("Member is axially loaded only:");
    BothLinesAdd("");
    BothLinesAdd("Axial load = " + SigFig4Str(GovLoad) + " kN" + (GovNote.empty() ? "" : "  " + GovNote));
    BothLinesAdd("");
    const std::vector<int> rd = WorkingDecimals(
        {{s->CSA, DecimalsFor(s->CSA)}, {pc, 1}}, [](const std::vector<double>& v) { return v[0] * v[1] / 10; }, Pc,
        SigFig4Places(Pc));
    BothLinesAdd("Compressive resistance = " + FloatToStrDec(rd[0], true, s->CSA) + " x 100 x " + Fixed(pc, rd[1]) +
                 "/1000 = " + SigFig4Str(Pc) + " kN" + OKFailText[GovLoad <= Pc ? 1 : 0]);
    BothLinesAdd("");
    BothLinesAdd("");
  }
}

bool TStanchion::Calc(bool WriteSheet) {
  TStanchData& d = *Data;
  d.ItemNo = Id();
  StartCheck(WriteSheet);
  // A field whose text was refused when read is no value to design with.
  if (!RefusedFields.Empty()) return Refuse(RefusedFields.Why(), WriteSheet);
  if (!DataComplete()) return false;
  // A negative length would give a negative slenderness, and so the strength of a stocky
  // column: the column is refused, as a beam with a negative span is.
  if (d.LengthBelow < 0)
    return Refuse("The column length of " + Fixed(d.LengthBelow, 2) + " m. is negative", WriteSheet);
  if (!WorkOutEffectiveLengths(WriteSheet)) return false;
  TotalTheLoads();
  // A load part or offset that cannot be read is refused, its text kept as typed.
  for (const auto& l : d.LoadList)
    if (!l->Unreadable.empty()) return Refuse(l->Unreadable, WriteSheet);
  // A user moment that cannot be read is refused, its text kept as typed.
  if (const std::string why = UnreadableUserMoment(); !why.empty()) return Refuse(why, WriteSheet);
  ReadUserMoments();
  ShareMomentsAbove(WriteSheet);
  if (!SlendernessAllowed()) return false;
  TStrengths st;
  if (!ReadStrengths(st)) return false;
  TakeGoverningArrangement(st);
  CheckTension(st);
  // A stress ratio above 1 fails in compression, the sum above 1 in combined.
  if (StressRatio[1] > 1) AddFailMode(fmCompression);
  if (StressRatio[2] > 1 || StressRatio[3] > 1) AddFailMode(fmCompression);
  if (SumStress > 1) AddFailMode(fmCombined);
  if (WriteSheet) WriteCheckLines(st);
  if (WriteSheet) WriteTensionLines();
  if (WriteSheet && d.Base) BasePlateCalc();
  BothLinesAddNotes(d.Notes);
  IsNew = false;
  if (WriteSheet) UpdateFlag();
  return SumStress <= 1 && TensionSum <= 1 && TensionRefusal.empty();
}
