// TTimbPost: the design run to BS 5268-2:2002 (slenderness, compression with K12 of
// Annex B, bending about both axes, combined compression and bending of clause 2.11.6) and
// the lines of its calculation sheet and checking values.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/UserMessages.h"
#include "core/expr/Evaluate.h"
#include "core/expr/TypedValue.h"
#include "core/model/DesignTexts.h"
#include "core/model/EffectiveLengthText.h"
#include "core/model/ItemTypedFields.h"
#include "core/model/LiveArrangements.h"
#include "core/model/LoadDuration.h"
#include "core/text/TextHelpers.h"
#include "core/text/WorkingFigures.h"
#include "timber/StrengthClass.h"
#include "timber/TimberFactors.h"
#include "timber/TimberList.h"
#include "timber/TimberPost.h"

namespace {

std::string F0(double x) { return FloatToStrDec(0, false, x); }
std::string F1(double x) { return FloatToStrDec(1, false, x); }
std::string F2(double x) { return FloatToStrDec(2, false, x); }
std::string F3(double x) { return FloatToStrDec(3, false, x); }
std::string N0(double x) { return FloatToStrDec(0, true, x); }
std::string N1(double x) { return FloatToStrDec(1, true, x); }
std::string T1(double x) { return FloatToStrMaxDec(1, false, x); }
std::string T3(double x) { return FloatToStrMaxDec(3, false, x); }
std::string S3(double x) { return SigFig3Str(x); }
std::string D3(double x) { return FloatToStr3Dec(x); }

// The three lists a run writes: the printed sheet, the display and the checking values.
struct TSheetLines {
  TLines& print;
  TLines& disp;
  TLines& qa;
  void P(const std::string& s) { print.push_back(s); }
  void Dl(const std::string& s) { disp.push_back(s); }
  void Q(const std::string& s) { qa.push_back(s); }
  // A checking value: the number in the file's "." form, whatever the desktop's separators.
  void QN(const std::string& key, const std::string& value) { Q(key + LocalToDotNumber(value)); }
};

std::int64_t Trunc64(double x) { return static_cast<std::int64_t>(std::trunc(x)); }

// The working of K7 printed beside its value.
std::string K7Text(float h) {
  const std::int64_t n = Trunc64(h);
  if (n >= 73 && n < 300) return " = (300/" + F0(h) + ")</>0.11<\\>";
  if (n > 300) return " = 0.81 x ((" + F0(h) + "<2>+92300)/(" + F0(h) + "<2>+56800))";
  return {};
}

}  // namespace

// The working values of one run.
struct TTimbPost::TRun {
  float SumMxx = 0, SumMyy = 0, Mx = 0, My = 0;
  float Lex = 0, Ley = 0;
  float Zxx = 0, Zyy = 0;
  float K2b = 1, K2c = 1, K2E = 1, K3 = 1, K8 = 1;
  float K7b = 1, K7d = 1;
  std::string axis;
  double Le = 0, h = 0, r = 0;
  float lambda = 0;
  float sigmaE = 0;
  float K12 = 1;
  int n = 1;
  float pcAdm = 0, pcA = 0;
  float pmAdmX = 0, pmAX = 0, pmAdmY = 0, pmAY = 0;
  float F = 1, rc = 0, rx = 0, ry = 0;
  // The bending and combined checks are those of the governing live-load arrangement: its
  // applied compressive stress, and the note naming it (empty: every live load present).
  float pcAc = 0, MxG = 0, MyG = 0;
  // The compression check's own worst arrangement: every live load that pushes down present,
  // every upward one absent; its axial load and the note naming it.
  float compLoad = 0;
  std::string compNote;
  bool bendX = false, bendY = false;  // a bending block about x-x, y-y
  std::string note;
  // The bending blocks: each axis's own worst moment (kNm), its applied stress and the note
  // naming its arrangement (the combined check's by default).
  float bendMX = 0, bendMY = 0, bendAX = 0, bendAY = 0;
  std::string bendNoteX, bendNoteY;
  // Net axial tension under some arrangement (the tension and bending rule, clause 2.12.3):
  // the sum (< 0: no arrangement in tension), the tension (kN, negative), the stresses, the
  // duration factor and moments of its arrangement, the note naming it, or why it cannot be
  // checked.
  double tensionSum = -1, tensionLoad = 0;
  float sigmaT = 0, sigmaTAdm = 0, tensionK3 = 1, tensionK14 = 1, tensionGrade = 0;
  float tensionMX = 0, tensionMY = 0, tensionPmX = 0, tensionPmY = 0;
  std::string tensionNote, tensionRefusal;
  // The combined check's figures, or the tension rule's, are a bound on the safe side (past
  // the live loads that are walked), not one arrangement's own.
  bool combinedBound = false, tensionBound = false;
};

namespace {

// A section size from its text, read by the shared rule of typed fields (a text it refuses is
// refused with the reason). An empty text gives 0: a size that was never given is never
// assumed, the run refuses it.
TTypedValue SectionSize(const std::string& xp, const char* what) {
  return ReadTypedValue(xp, ItemTypedField(kPostItem, std::string(what) == "width" ? "tb" : "td"));
}

// Why a section size cannot be checked ("" when it can). what: "width" or "depth".
std::string SizeRefusal(const std::string& xp, float v, const char* what) {
  if (TrimChar(' ', xp).empty())
    return std::string("Post/stud ") + what + " is not given: enter the " + what + " in mm";
  if (!(v > 0))
    return std::string("Post/stud ") + what + " " + xp + " mm is not a valid size: width and depth must be greater than 0";
  return {};
}

// An effective length, "L" standing for the member length, read by the shared rule of typed
// fields: a text it refuses is refused, never taken as 0 (a fully restrained post).
TTypedValue EffectiveLength(std::string& xp, const char* axis, float ActLength) {
  xp = EffectiveLengthText(xp);
  return ReadTypedValue(xp, ItemTypedField(kPostItem, std::string(axis) == "Lx" ? "tx" : "ty"), ActLength);
}

// An added moment as typed, W standing for the axial load P.
TTypedValue AddedMoment(const std::string& xp, const char* axis, double P) {
  return ReadTypedValue(xp, ItemTypedField(kPostItem, std::string(axis) == "x-x" ? "tmx" : "tmy"), P);
}

// The grade tension stress parallel to the grain of the strength classes whose value is held
// (BS 5268-2 Table 8): 0 for any other grade.
float GradeTensionStress(const std::string& grade) {
  if (grade == "C16") return 3.2f;
  if (grade == "C24") return 4.5f;
  return 0;
}

// The note of an arrangement with no live load present, checked at the long-term factor.
const std::string kLongTermNote = std::string("(") + kLongTermArrangement + ")";

// The note of a combined check worked on the bound, not on one arrangement.
constexpr const char* kPostArrangementBoundNote =
    "(safe-side bound: live loads taken apart where each adds to compression and to each moment)";

void Verdict(TTimbPost& post, TFailMode mode, double applied, double permissible, int FlagIf) {
  const TCheckVerdict v = TimberVerdict(applied, permissible, FlagIf);
  if (v == TCheckVerdict::Fail)
    post.AddFailMode(mode);
  else if (v == TCheckVerdict::Flag && FlagIf > 0)
    post.AddFlagMode(mode);
}

}  // namespace

// The run, step by step: reset, the section, the loads and their totals, the lengths, the
// grade and factors, the added moments; then, unless the post has no load, the section's
// properties, slenderness, K12, compression, bending and the combined check; then the sheet.
bool TTimbPost::Calc(bool) {
  TPostData& D = *Data;
  TRun w;
  ResetRun();
  // A field whose text was refused when read is no value to check with.
  if (!RefusedFields.Empty()) return Refuse(RefusedFields.Why());
  // The section size.
  const TTypedValue width = SectionSize(D.bXP, "width"), depth = SectionSize(D.dXP, "depth");
  for (const TTypedValue& v : {width, depth})
    if (!v.Ok()) return Refuse(v.refusal);
  b = static_cast<float>(width.value);
  d = static_cast<float>(depth.value);
  for (const std::string& why : {SizeRefusal(D.bXP, b, "width"), SizeRefusal(D.dXP, d, "depth")})
    if (!why.empty()) return Refuse(why);

  TotalTheLoads(w);
  // A load part or offset that cannot be read is refused, its text kept as typed.
  for (const auto& l : D.LoadList)
    if (!l->Unreadable.empty()) return Refuse(l->Unreadable);
  if (const std::string why = WorkOutLengths(w); !why.empty()) return Refuse(why);
  if (D.GradeNo < 0 || D.GradeNo >= TimberSpeciesCount())
    return Refuse("Timber grade number " + std::to_string(D.GradeNo) + " is not in the timber list (" +
                  std::to_string(TimberSpeciesCount()) + " grades): choose a grade");
  if (D.K3value < 0 || D.K3value > 3)
    return Refuse("Load duration class " + std::to_string(D.K3value) + " is not 0 to 3: choose a load duration");
  gr = TimberList->Items(D.GradeNo);
  w.K3 = 1 + 0.25f * static_cast<float>(D.K3value);
  // Load sharing only for a count the post can have: one out of range is a single member.
  w.K8 = D.Members == 1 || D.Members < 0 || D.Members > 4 ? 1.0f : 1.1f;

  if (const std::string why = ReadAddedMoments(w); !why.empty()) return Refuse(why);
  // No load.
  if (TotLoad == 0 && w.Mx == 0 && w.My == 0) {
    SetNoLoadsMessage();
    return false;
  }

  if (w.Lex <= 0 || w.Ley <= 0)
    return Refuse("Effective length about the " + std::string(w.Lex <= 0 ? "x-x" : "y-y") +
                  " axis is not above 0: enter the effective lengths (or the member length for multiples of L)");

  TRun lt;
  bool longTerm = false;
  try {
    SectionProperties(w);
    Slenderness(w);
    CompressionFactor(w);
    CheckCompression(w, false);
    CheckBendingAndCombined(w, false);
    longTerm = LongTermRun(w, lt);
    CheckTension(w);
  } catch (const std::exception& e) {
    ClearFailModes();
    return Refuse(std::string("The post/stud could not be checked: ") + e.what());
  }

  WriteSheet(w, longTerm ? &lt : nullptr);
  Refresh();
  return MemberOK();
}

void TTimbPost::ResetRun() {
  ClearFailModes();
  SetEdited(false);
  DispLines.clear();
  PrintLines.clear();
  QALines.clear();
  IsNew = false;
  InputError.clear();
  TotDead = TotLive = TotLoad = 0;
  Reacts = false;
}

// A run that cannot check the member says why on both sheets and counts as failing.
bool TTimbPost::Refuse(const std::string& why) {
  TPostData& D = *Data;
  InputError = why;
  DispLines.clear();
  PrintLines.clear();
  DispLines.push_back("Location: " + D.Location);
  PrintLines.push_back("<e>Location: " + D.Location);
  BothLinesBlankAdd("<e>" + why + "<->");
  QALines.push_back("ItemType=Timber post");
  BothLinesAddNotes(D.Notes);
  Refresh();
  return false;
}

void TTimbPost::TotalTheLoads(TRun& w) {
  TPostData& D = *Data;
  for (auto& l : D.LoadList) l->Redo(b, d);
  for (std::size_t i = D.LoadList.size(); i-- > 0;) {
    TPostLoad& l = *D.LoadList[i];
    if (l.fData.LdName.empty() && l.Dead == 0 && l.Live == 0 && !l.HoldsReference() && l.Unreadable.empty()) {
      D.LoadList.erase(D.LoadList.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    TotDead += l.Dead;
    TotLive += l.Live;
    w.SumMxx += l.Mxx;
    w.SumMyy += l.Myy;
    if (l.fData.ActsAt >= '1' && l.fData.ActsAt <= '4') Reacts = true;
  }
  TotLoad = TotDead + TotLive;
  // A live part brought forward is arranged as the pieces it is made of.
  fPieced = DeadLive() && AnyBroughtLive(D.LoadList);
  fPieceLoads = fPieced ? LoadsByPiece(D.LoadList) : std::vector<std::unique_ptr<TPostLoad>>{};
  fLiveShares = DeadLive() ? LoadPieces(D.LoadList, Id()) : TLiveShares{};
}

// The effective lengths, and the member length from them when none is given; why one cannot
// be read ("" when both can).
std::string TTimbPost::WorkOutLengths(TRun& w) {
  TPostData& D = *Data;
  const auto read = [&]() -> std::string {
    const TTypedValue x = EffectiveLength(D.LxEffXP, "Lx", D.ActLength);
    const TTypedValue y = EffectiveLength(D.LyEffXP, "Ly", D.ActLength);
    w.Lex = static_cast<float>(x.value);
    w.Ley = static_cast<float>(y.value);
    return !x.Ok() ? x.refusal : y.refusal;
  };
  if (std::string why = read(); !why.empty()) return why;
  if (D.ActLength == 0) {
    D.ActLength = w.Lex > w.Ley ? w.Lex : w.Ley;
    if (D.ActLength > 0) {
      WarningDlg("Item " + std::to_string(Id()) + " post/stud length has been taken as " + SigFig3Str(D.ActLength) + "m");
      // The length is kept with the post, so every later working out (and the saved file)
      // takes an effective length given in L from it: this one does too.
      return read();
    }
  }
  return {};
}

// The added moments and the design moments; why one cannot be read ("" when both can).
std::string TTimbPost::ReadAddedMoments(TRun& w) {
  TPostData& D = *Data;
  const TTypedValue x = AddedMoment(D.AddXMomentXP, "x-x", TotLoad);
  D.MakeDefault();
  const TTypedValue y = AddedMoment(D.AddYMomentXP, "y-y", TotLoad);
  if (!x.Ok()) return x.refusal;
  if (!y.Ok()) return y.refusal;
  AddMomentX = static_cast<float>(x.value);
  AddMomentY = static_cast<float>(y.value);
  w.Mx = std::fabs(w.SumMxx) + std::fabs(AddMomentX);
  w.My = std::fabs(w.SumMyy) + std::fabs(AddMomentY);
  return {};
}

// Section moduli, depth factors, service class 3.
void TTimbPost::SectionProperties(TRun& w) {
  const TPostData& D = *Data;
  w.Zxx = b * d * d / 6000;
  w.Zyy = d * b * b / 6000;
  w.K7b = TimberK7(b);
  w.K7d = TimberK7(d);
  if (D.Wet) {
    w.K2b = 0.8f;
    w.K2c = 0.6f;
    w.K2E = 0.8f;
  }
}

// Slenderness about the critical axis (y-y when the two are equal).
void TTimbPost::Slenderness(TRun& w) {
  if (w.Lex / d > w.Ley / b) {
    w.axis = "xx";
    w.Le = w.Lex;
    w.h = d;
  } else {
    w.axis = "yy";
    w.Le = w.Ley;
    w.h = b;
  }
  w.r = w.h / std::sqrt(12.0);
  w.lambda = static_cast<float>(w.Le * 1000 / w.r);
  if (w.lambda > 180) AddFailMode(fmSlenderness);
}

// K12, the compression modification factor (Annex B).
void TTimbPost::CompressionFactor(TRun& w) {
  const TPostData& D = *Data;
  const double pi2 = M_PI * M_PI;
  w.n = D.Members >= 1 && D.Members <= 4 ? D.Members : 1;
  if (w.lambda >= 5) {
    E = static_cast<float>(gr->Emin) * gr->K9fact[w.n] * w.K2E;
    const double lam2 = static_cast<double>(w.lambda) * w.lambda;
    w.sigmaE = static_cast<float>(pi2 * E / lam2);
    const double sigmaC = static_cast<double>(gr->Acomp) * w.K2c * w.K3;
    if (sigmaC <= 0) throw std::runtime_error("the grade compression stress is 0");
    const double X = pi2 * E / (3 * lam2 * sigmaC);
    const double A = (1 + 0.005 * w.lambda) * X + 0.5;
    w.K12 = static_cast<float>(A - std::sqrt(A * A - 2 * X));
  }
}

// The compression check: the largest axial load of any arrangement (every downward live load
// present, every upward one absent), or, deadOnly, the dead load alone.
void TTimbPost::CheckCompression(TRun& w, bool deadOnly) {
  const TPostData& D = *Data;
  w.pcAdm = gr->Acomp * w.K2c * w.K3 * w.K12 * w.K8;
  if (deadOnly) {
    w.compLoad = TotDead;
    w.compNote = kLongTermNote;
  } else {
    const std::vector<TArrangedLoad> arranged = ArrangedLoadsOf(ArrangedLoads());
    const TLivePresence on = PresentWherePositive(arranged);
    float live = 0;
    for (std::size_t i = ArrangedLoads().size(); i-- > 0;) live += on[i] != 0 ? ArrangedLoads()[i]->Live : 0.0f;
    w.compLoad = TotDead + live;
    w.compNote = LiveArrangementNote(arranged, on);
  }
  w.pcA = w.compLoad * 1000 / (b * d);
  // Compression is what this check takes; a post in net tension is checked by the tension rule.
  Verdict(*this, fmCompression, std::max(0.0f, w.pcA), w.pcAdm, D.FlagIf);
}

// The arrangement with no live load present is of long duration: it is checked again at the
// long-term factor K3 = 1 (BS 5268-2 clause 2.8), whatever duration the live loads give the
// others. Only a post of dead and live loads has it, and only a longer duration than long
// term can make it differ.
bool TTimbPost::LongTermRun(const TRun& w, TRun& lt) {
  if (!DeadLive() || Data->K3value == 0) return false;
  lt = w;
  lt.K3 = 1;
  CompressionFactor(lt);
  CheckCompression(lt, true);
  CheckBendingAndCombined(lt, true);
  return true;
}

// Net axial tension never relieves: a post in net tension under any arrangement of the live
// loads is checked by the rule for tension with bending (BS 5268-2 clause 2.12.3),
// st,a/st,adm + sm,a,x/sm,adm,x + sm,a,y/sm,adm,y <= 1, with st,adm = st,g.K2.K3.K8.K14
// (K14 the width factor of the greatest transverse dimension) and each arrangement's own
// tension, moments and duration factor (long term with no live load present). Every
// arrangement is walked while their count allows; past it the largest tension and the largest
// moments of any arrangement are taken together at the long-term factor (a bound on the safe
// side). A grade whose tension stress is not held is not passed.
void TTimbPost::CheckTension(TRun& w) {
  const TPostData& D = *Data;
  const auto& loads = ArrangedLoads();
  const std::size_t n = loads.size();
  const TLeastAxialLoad smallest = LeastAxialLoadOf(loads);
  const std::vector<TArrangedLoad>& arranged = smallest.arranged;
  const TLivePresence& least = smallest.present;
  const double Pmin = smallest.P;
  if (!(Pmin < 0)) return;
  w.tensionLoad = Pmin;
  w.tensionNote = LiveArrangementNote(arranged, least);
  w.tensionGrade = GradeTensionStress(gr->Spec);
  if (!(w.tensionGrade > 0)) {
    w.tensionRefusal = "the grade tension stress of " + gr->Spec +
                       " is not held, so the tension and bending rule (BS 5268-2 clause 2.12.3) cannot be worked: the "
                       "post/stud is not passed";
    AddFailMode(fmTension);
    return;
  }
  const double h = std::max(b, d);
  w.tensionK14 = h <= 72 ? 1.17f : static_cast<float>(std::pow(300.0 / h, 0.11));
  const float K2t = D.Wet ? 0.8f : 1.0f;
  const bool dl = DeadLive();
  auto k3Of = [&](const TLivePresence& on) {
    if (!dl) return w.K3;
    for (std::size_t i = 0; i < n; ++i)
      if (on[i] != 0 && loads[i]->Live != 0) return w.K3;
    return 1.0f;
  };
  // One arrangement's sum; the moments of onX and onY (the same arrangement when walked).
  auto sumOf = [&](double P, float k3, float mx, float my, TRun* into) {
    const float adm = w.tensionGrade * K2t * k3 * w.K8 * w.tensionK14;
    const float pmx = gr->pb * w.K2b * k3 * w.K7d * w.K8, pmy = gr->pb * w.K2b * k3 * w.K7b * w.K8;
    const double st = -P * 1000 / (static_cast<double>(b) * d);
    const double sum = st / adm + 1000.0 * mx / w.Zxx / pmx + 1000.0 * my / w.Zyy / pmy;
    if (into != nullptr) {
      into->tensionSum = sum;
      into->tensionLoad = P;
      into->sigmaT = static_cast<float>(st);
      into->sigmaTAdm = adm;
      into->tensionK3 = k3;
      into->tensionMX = mx;
      into->tensionMY = my;
      into->tensionPmX = pmx;
      into->tensionPmY = pmy;
    }
    return sum;
  };
  auto arrangedSum = [&](const TLivePresence& on, TRun* into) {
    double P = 0;
    float sx = 0, sy = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const TPostLoad& l = *loads[i];
      P += static_cast<double>(l.Dead) + (on[i] != 0 ? l.Live : 0.0f);
      sx += on[i] != 0 ? l.Mxx : l.DeadMxx;
      sy += on[i] != 0 ? l.Myy : l.DeadMyy;
    }
    if (!(P < 0)) return -1.0;
    const float mx = std::fabs(sx) + std::fabs(static_cast<float>(AddedMoment(D.AddXMomentXP, "x-x", P).value));
    const float my = std::fabs(sy) + std::fabs(static_cast<float>(AddedMoment(D.AddYMomentXP, "y-y", P).value));
    return sumOf(P, k3Of(on), mx, my, into);
  };
  const TWorstArrangement worst =
      WorstLiveArrangement(arranged, false, [&](const TLivePresence& on) { return arrangedSum(on, nullptr); }, fMaxWalked);
  if (!worst.Bounded) {
    arrangedSum(worst.Present, &w);
    w.tensionNote = LiveArrangementNote(arranged, worst.Present);
  } else {
    if (InTermsOfAxialLoad(D.AddXMomentXP) || InTermsOfAxialLoad(D.AddYMomentXP))
      throw std::runtime_error("an added moment in terms of the axial load W with more than " +
                               std::to_string(fMaxWalked) +
                               " live loads to arrange cannot be bounded: enter the added moment in kNm");
    const TMomentShares m = MomentSharesOf(loads);
    const float mx = static_cast<float>(std::fabs(WorstArrangedOf(arranged, m.deadX, m.x).value)) + std::fabs(AddMomentX);
    const float my = static_cast<float>(std::fabs(WorstArrangedOf(arranged, m.deadY, m.y).value)) + std::fabs(AddMomentY);
    sumOf(Pmin, 1.0f, mx, my, &w);
    w.tensionBound = true;
    w.tensionNote = "(safe-side bound: the largest tension with the largest moments of any arrangement, long term)";
  }
  if (w.tensionSum > 1)
    AddFailMode(fmTension);
  else if (D.FlagIf > 0 && Trunc64(100 * w.tensionSum) > D.FlagIf)
    AddFlagMode(fmTension);
}

// Bending and the combined check, under the live-load arrangement that governs.
void TTimbPost::CheckBendingAndCombined(TRun& w, bool deadOnly) {
  const TPostData& D = *Data;
  // The interaction sc,a/sc,adm + sm,a,x/(sm,adm,x F) + sm,a,y/(sm,adm,y F), with
  // F = 1 - 1.5 sc,a K12/se, is not largest with every live load present: a live load adds
  // to sc,a (raising the first ratio and lowering F) but, on the face opposite to the net
  // moment, relieves that moment. Each load carries its dead part always and its live part
  // present or absent, and every such arrangement is scored (WorstLiveArrangement: every
  // on/off of every eccentric live load). An axial live load, with the moments fixed, only
  // raises the sum, so it is present when positive, unless an added moment depends on the
  // axial load W (then it is switched too, and W is each arrangement's axial load). An
  // arrangement with F <= 0 (at or above the Euler load) fails outright and governs. The
  // compression check takes its own worst (the largest axial load, above); a bending
  // stress above its permissible value in any arrangement makes that arrangement's combined
  // sum exceed 1 as well (F <= 1), so the member's verdict holds. The sums
  // are formed in the order of the totals above, so every live load present gives the
  // figures of the load table to the bit.
  //
  // With more live loads to switch than are walked, the sum is bounded on the safe side: it
  // rises with the axial load P while the moments stay (the first ratio is linear in P with
  // a positive slope, F falls as P rises, and the moment terms are not negative), and with
  // each |M| while F > 0. So the largest P of any arrangement (each live part present where
  // positive) with the largest |Mx| and the largest |My| of any arrangement (each live part
  // by the sign of its share, exact for a sum) gives a sum no arrangement exceeds; with F <= 0
  // there it fails. The bending checks read those largest moments, each the exact worst of
  // its own. When one arrangement gives all three, it is the worst and is named as such.
  const float pmAdmX = gr->pb * w.K2b * w.K3 * w.K7d * w.K8;
  const float pmAdmY = gr->pb * w.K2b * w.K3 * w.K7b * w.K8;
  const bool wLoad = InTermsOfAxialLoad(D.AddXMomentXP) || InTermsOfAxialLoad(D.AddYMomentXP);
  auto addedAt = [&](const std::string& xp, float allLive, float P) {
    if (!InTermsOfAxialLoad(xp) || P == TotLoad) return allLive;
    return static_cast<float>(ReadTypedValue(xp, ItemTypedField(kPostItem, "tmx"), P).value);
  };
  // The sum with the axial load of the arrangement onP and the moments of onX and onY (one
  // arrangement: the same for all three).
  auto interaction = [&](TRun& v, const TLivePresence& onP, const TLivePresence& onX, const TLivePresence& onY) {
    float liveSum = 0, sx = 0, sy = 0;
    for (std::size_t i = ArrangedLoads().size(); i-- > 0;) {
      const TPostLoad& l = *ArrangedLoads()[i];
      liveSum += onP[i] != 0 ? l.Live : 0.0f;
      sx += onX[i] != 0 ? l.Mxx : l.DeadMxx;
      sy += onY[i] != 0 ? l.Myy : l.DeadMyy;
    }
    const float P = TotDead + liveSum;
    v.MxG = std::fabs(sx) + std::fabs(addedAt(D.AddXMomentXP, AddMomentX, P));
    v.MyG = std::fabs(sy) + std::fabs(addedAt(D.AddYMomentXP, AddMomentY, P));
    // A net tension is no axial load here (it never relieves); its own rule is CheckTension.
    v.pcAc = std::max(0.0f, P) * 1000 / (b * d);
    // The blocks of each axis: where the moment with every live load present, or in this
    // arrangement, is not 0.
    v.bendX = v.Mx != 0 || v.MxG != 0;
    v.bendY = v.My != 0 || v.MyG != 0;
    if (v.bendX) {
      v.pmAX = 1000 * v.MxG / v.Zxx;
      v.pmAdmX = pmAdmX;
    }
    if (v.bendY) {
      v.pmAY = 1000 * v.MyG / v.Zyy;
      v.pmAdmY = pmAdmY;
    }
    if (v.bendX || v.bendY) {
      v.F = v.sigmaE > 0 ? 1 - 1.5f * v.pcAc * v.K12 / v.sigmaE : 1.0f;
      v.rc = v.pcAc / v.pcAdm;
      v.rx = v.MxG != 0 ? v.pmAX / (v.pmAdmX * v.F) : 0.0f;
      v.ry = v.MyG != 0 ? v.pmAY / (v.pmAdmY * v.F) : 0.0f;
    }
    v.bendMX = v.MxG;
    v.bendMY = v.MyG;
    v.bendAX = v.pmAX;
    v.bendAY = v.pmAY;
    v.bendNoteX.clear();
    v.bendNoteY.clear();
    if ((v.bendX || v.bendY) && v.F <= 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(v.rc) + v.rx + v.ry;
  };
  const std::vector<TArrangedLoad> arranged = ArrangedLoadsOf(ArrangedLoads());
  TLivePresence gov(ArrangedLoads().size(), 1);
  TWorstArrangement worst;
  w.combinedBound = false;
  if (deadOnly) {
    gov.assign(ArrangedLoads().size(), 0);
    interaction(w, gov, gov, gov);
    w.note = kLongTermNote;
    w.bendNoteX = w.bendNoteY = w.note;
    RecordBendingAndCombined(w);
    return;
  }
  {
    TRun trial = w;
    worst = WorstLiveArrangement(arranged, !wLoad, [&](const TLivePresence& on) { return interaction(trial, on, on, on); },
                                 fMaxWalked);
  }
  if (!worst.Bounded) {
    gov = worst.Present;
    w.note = LiveArrangementNote(arranged, gov);
    interaction(w, gov, gov, gov);
  } else {
    if (wLoad)
      throw std::runtime_error("an added moment in terms of the axial load W with more than " +
                               std::to_string(fMaxWalked) +
                               " live loads to arrange cannot be bounded: enter the added moment in kNm");
    const TMomentShares m = MomentSharesOf(ArrangedLoads());
    const TLivePresence onP = PresentWherePositive(arranged);
    const TLivePresence onX = WorstArrangedOf(arranged, m.deadX, m.x).on, onY = WorstArrangedOf(arranged, m.deadY, m.y).on;
    if (onP == onX && onP == onY) {
      gov = onP;
      w.note = LiveArrangementNote(arranged, gov);
    } else {
      w.note = kPostArrangementBoundNote;
      w.combinedBound = true;
    }
    interaction(w, onP, onX, onY);
    w.bendNoteX = LiveArrangementNote(arranged, onX);
    w.bendNoteY = LiveArrangementNote(arranged, onY);
  }
  // Each bending block takes its own worst moment: the combined check's arrangement need not
  // give the largest moment about an axis. (A moment in W follows the combined check's.)
  if (!worst.Bounded && !wLoad) {
    const TMomentShares m = MomentSharesOf(ArrangedLoads());
    auto own = [&](double dead, const std::vector<double>& shares, float added, float& M, float& A, float Z,
                   std::string& note) {
      const TArranged a = WorstArrangedOf(arranged, dead, shares);
      const double m = std::fabs(a.value) + std::fabs(added);
      if (!(m > static_cast<double>(M) * (1 + 1e-5) + 1e-9)) return;  // beyond the round-off of float sums
      M = static_cast<float>(m);
      A = 1000 * M / Z;
      note = LiveArrangementNote(arranged, a.on);
    };
    if (w.bendX) own(m.deadX, m.x, AddMomentX, w.bendMX, w.bendAX, w.Zxx, w.bendNoteX);
    if (w.bendY) own(m.deadY, m.y, AddMomentY, w.bendMY, w.bendAY, w.Zyy, w.bendNoteY);
  }
  RecordBendingAndCombined(w);
}

// The verdicts of the bending blocks and of the combined check of one run.
void TTimbPost::RecordBendingAndCombined(const TRun& w) {
  const TPostData& D = *Data;
  // Bending about each axis.
  if (w.bendX) Verdict(*this, fmBending, w.bendAX, w.pmAdmX, D.FlagIf);
  if (w.bendY) Verdict(*this, fmBending, w.bendAY, w.pmAdmY, D.FlagIf);
  // Combined compression and bending (2.11.6).
  if (w.bendX || w.bendY) {
    const double sum = static_cast<double>(w.rc) + w.rx + w.ry;
    // An interaction factor of 0 or less means the axial load reaches the Euler load: the
    // ratios would be infinite or negative, so the member fails outright.
    if (w.F <= 0 || sum > 1)
      AddFailMode(fmCombined);
    else if (D.FlagIf > 0 && Trunc64(100 * sum) > D.FlagIf)
      AddFlagMode(fmCombined);
  }
}

// The tab stops of the load table's columns (2 to 8): each column as wide as its widest
// entry or heading.
std::array<int, 9> TTimbPost::LoadTableStops() const {
  const TPostData& D = *Data;
  const bool dl = DeadLive();
  std::array<int, 9> W{};
  W[2] = 4;
  W[3] = 8;
  W[4] = dl ? 8 : 0;
  W[5] = dl ? 9 : 0;
  W[6] = Reacts ? 6 : 2;
  W[7] = 0;
  for (const auto& l : D.LoadList)
    for (std::size_t c = 2; c <= 7; ++c) W[c] = std::max(W[c], l->ColWid[c]);
  const int upTo6 = W[2] + W[3] + W[4] + W[5] + W[6];
  W[7] = AddMomentX != 0 ? std::max(W[7], Utf8Length(D.AddXMomentXP) + 20 - upTo6) + 5 : 5;
  W[8] = AddMomentY != 0 ? Utf8Length(D.AddYMomentXP) + 8 : 5;
  std::array<int, 9> a{};
  int sum = 6;
  for (std::size_t i = 2; i <= 8; ++i) {
    sum += W[i];
    a[i] = sum;
  }
  return a;
}

// The heading, the table of loads with its totals, the added moments and the note on offsets.
void TTimbPost::WriteLoadTable(const TRun& w, float govMx) {
  const TPostData& D = *Data;
  TSheetLines o{PrintLines, DispLines, QALines};
  const bool dl = DeadLive();
  const std::string species = gr->Spec;
  const bool yMoment = w.SumMyy != 0 || AddMomentY != 0;
  const bool anyMoment = w.SumMxx != 0 || AddMomentX != 0 || yMoment;
  o.P("");
  o.P("<n>Calculations for timber post/stud to BS5268 Part 2: 2002 using " + species + " timber");
  o.Dl("Location: " + D.Location);
  o.P("");
  o.P("<e>Location: " + D.Location);
  o.Dl("");
  o.Dl("Axial load = " + F2(w.compLoad) + " kN  " + (w.compNote.empty() ? std::string() : w.compNote + "  ") +
     (w.Mx != 0 ? "Moment about major axis = " + S3(w.Mx) + " kNm" : std::string("   No bending moment")));
  o.Q("ItemType=Timber post");

  const std::array<int, 9> a = LoadTableStops();
  const std::string tail = ",-" + std::to_string(a[8] + 20);
  std::string tabs = "!4";
  for (std::size_t i = 3; i <= 8; ++i) tabs += ",-" + std::to_string(a[i]);
  tabs += tail;
  o.Dl(tabs);
  o.P(tabs);
  o.Dl("");
  o.P("");

  std::string heads = dl ? "Pos<!> Load<!>Dead kN<!>Live kN<!>Total kN<!>" : "Pos<!> Load<!>Total kN<!><!><!>";
  if (Reacts) heads += "Offset";
  if (anyMoment) heads += "<!><\\>xx</>M";
  if (yMoment) heads += "<!><\\>yy</>M";
  BothLinesAdd(heads);
  o.Dl("");
  if (Reacts) o.P(std::string(1, '\x15') + std::to_string(Id()));
  o.P("");
  for (const auto& l : D.LoadList) {
    std::string line;
    for (std::size_t c = 1; c <= 8; ++c) line += l->ColText[c] + "<!>";
    BothLinesAdd(line);
  }
  std::string tabs2 = "!-" + std::to_string(a[3]);
  for (std::size_t i = 4; i <= 8; ++i) tabs2 += ",-" + std::to_string(a[i]);
  tabs2 += tail;
  o.Dl(tabs2);
  o.P(tabs2);

  std::string totals = dl ? "Total load<!><e><O>" + F2(TotDead) + "<o><!><O>" + F2(TotLive) + "<o><!><O>" + F2(TotLoad) + "<o>"
                          : "Total load<!><e><O>" + F2(TotLoad) + "<o><!><!>";
  totals += (AddMomentX == 0 && AddMomentY == 0) ? "<e>" : "<->";
  if (Reacts && w.SumMxx != 0) totals += "<!><!><O>" + F2(w.SumMxx) + "<o>";
  if (Reacts && w.SumMyy != 0) totals += "<!><O>" + F2(w.SumMyy) + "<o>";
  BothLinesAdd(totals);
  // Loads worked otherwise than typed: said under the table, and once in a box.
  std::vector<std::string> notes;
  for (const auto& l : D.LoadList)
    if (!l->Note.empty()) notes.push_back(l->Note);
  SayWorkedOtherwise(notes, "Item " + std::to_string(Id()) + " post/stud load offset");
  o.QN("Load=", S3(w.compLoad));
  const std::string tabs3 = "!-" + std::to_string(a[7]) + ",-" + std::to_string(a[8]) + tail;
  o.Dl(tabs3);
  o.P(tabs3);

  if (AddMomentX != 0 || AddMomentY != 0) {
    o.P("");
    const std::string values = ExprLabel(D.AddXMomentXP) + F2(AddMomentX) + "<!>" + ExprLabel(D.AddYMomentXP) + F2(AddMomentY);
    if (!D.AddMomentDesc.empty()) {
      o.P("Additional user-entered moment(s):");
      BothLinesAdd("<!>" + D.AddMomentDesc + ": " + values);
    } else {
      BothLinesAdd("Additional user-entered moment(s)<!>" + values);
    }
    o.P("");
    BothLinesAdd("Total moment (kNm)<e><!><O>" + F2(w.Mx) + "<o><!><O>" + F2(w.My) + "<o>");
  }
  o.QN("BM=", S3(govMx));
  if (Reacts) {
    o.P("");
    o.P("<n>Load offsets are measured in mm from faces of member; moments in kNm");
  }
}

// The lengths, the size used, the section properties and the service class and duration factors.
void TTimbPost::WriteLengthsAndSection(const TRun& w) {
  const TPostData& D = *Data;
  TSheetLines o{PrintLines, DispLines, QALines};
  const std::string species = gr->Spec;
  auto lenLabel = [](const std::string& xp) { return CharInStr('L', xp) ? xp + " = " : std::string(); };
  o.P("");
  BothLinesAdd("Member length = " + D3(D.ActLength) + "m.   Effective lengths: " + "L<\\>Ex</> = " + lenLabel(D.LxEffXP) +
               D3(w.Lex) + " m." + "   " + "L<\\>Ey</> = " + lenLabel(D.LyEffXP) + D3(w.Ley) + " m.");
  o.QN("Length=", S3(D.ActLength));
  o.QN("Lex=", D3(w.Lex));
  o.QN("Ley=", D3(w.Ley));
  const std::string use = "<e>Use<->: <s>" + D.bXP + " x " + D.dXP + " " + species;
  o.Dl("");
  o.Dl(use);
  o.P("");
  o.P(use);
  o.Q("B=" + TypedToFile(D.bXP));
  o.Q("D=" + TypedToFile(D.dXP));
  o.P("");
  o.P("Cross sectional area = " + N0(b * d) + " mm<2>     Z<\\>xx</> = " + N1(w.Zxx) + " cm<3>" +
    (w.bendY ? "     Z<\\>yy</> = " + N1(w.Zyy) + " cm<3>" : std::string()));
  if (D.Wet) {
    o.P("");
    o.P("K<\\>2</> (service class 3 [wet] factors):  Bending: " + F1(w.K2b) + "    Compression: " + F1(w.K2c) +
      "    E-value: " + F1(w.K2E));
  }
  o.P("");
  o.P("K<\\>3</> (loading duration factor) = " + F2(w.K3) + " (" + LoadDurationText[D.K3value] +
    ");   K<\\>8</> (load sharing factor) = " + F1(w.K8));
}

// Slenderness, K12 and the compression check.
void TTimbPost::WriteCompression(const TRun& w) {
  TSheetLines o{PrintLines, DispLines, QALines};
  if (w.bendX) {
    o.P("");
    o.P("<e>Compression:");
  }
  o.QN("SR=", S3(w.lambda));
  if (w.lambda > 180) {
    BothLinesAdd("");
    BothLinesAdd("Slenderness ratio, <*>l<-><\\>" + w.axis + "</> = " + D3(w.Le) + " x 1000/" + F1(w.r) + " = " +
                 FixedAbove(w.lambda, 180, 0) + " >180: section size not acceptable");
  } else {
    o.P("");
    o.P("Slenderness is critical about the " + w.axis + " axis    r<\\>" + w.axis + "</> = " + F0(w.h) + "/<`>12 = " +
      F1(w.r) + " mm");
    o.P("");
    o.P("Slenderness ratio, <*>l<-><\\>" + w.axis + "</> = " + D3(w.Le) + " x 1000/" + T1(w.r) + " = " + S3(w.lambda));
  }
  if (w.lambda >= 5) {
    BothLinesAdd("");
    BothLinesAdd("Grade permissible compressive stress, <*>s<-><\\>c,g</> = " + D3(gr->Acomp) + " N/mm<2>");
    o.P("");
    o.P("Compressive stress used to determine K<\\>12</>, <*>s<-><\\>c,g</>.K<\\>3</> = " + F1(gr->Acomp) +
      (w.K2c != 1 ? " x " + F1(w.K2c) : std::string()) + " x " + F2(w.K3) + " = " + F2(gr->Acomp * w.K3 * w.K2c) +
      " N/mm<2>");
    o.P("");
    if (w.n == 1 && w.K2E == 1)
      o.P("E value used to determine K<\\>12</> = " + N0(E) + " N/mm<2>" + " (E<\\>min</>)");
    else
      o.P("E value used to determine K<\\>12</> = " + F0(gr->Emin) + (w.K2E != 1 ? " x " + F1(w.K2E) : std::string()) +
        " x " + F2(gr->K9fact[w.n]) + " = " + N0(E) + " N/mm<2> (E<\\>min</>" +
        (w.K2E != 1 ? " x K<\\>2</>" : std::string()) + " x K<\\>9</>)");
  }
  const std::string k12 = w.lambda < 5 ? "Slenderness ratio < 5 : K<\\>12</> = 1.00"
                                       : "K<\\>12</> (compression modification factor) = " + F3(w.K12);
  o.Dl("");
  o.Dl(k12);
  o.P("");
  o.P(k12);
  o.QN("K12=", S3(w.K12));
  const std::string adm = "Permissible compressive stress, <*>s<-><\\>c,adm</> = " + F2(gr->Acomp) +
                          (w.K2c != 1 ? " x " + F1(w.K2c) : std::string()) + (w.K3 != 1 ? " x " + F2(w.K3) : std::string()) +
                          (w.K8 != 1 ? " x " + F1(w.K8) : std::string()) + " x " + F3(w.K12) + " = " + F2(w.pcAdm) +
                          " N/mm<2>";
  o.Dl("");
  o.Dl(adm);
  o.P("");
  o.P(adm);
  const std::string app = "Applied compressive stress, <*>s<-><\\>c,a</> = " + F2(w.compLoad) + " x 1000/" +
                          N0(b * d) + " = " + F2(w.pcA) + " N/mm<2>" + OKFailText[w.pcA <= w.pcAdm ? 1 : 0] +
                          (w.compNote.empty() ? std::string() : "  " + w.compNote);
  o.Dl(app);
  o.P("");
  o.P(app);
  o.QN("fc=", S3(w.pcA));
  o.QN("pc=", S3(w.pcAdm));
}

// The bending check about the x-x axis (x) or the y-y axis.
void TTimbPost::WriteBending(const TRun& w, bool x) {
  TSheetLines o{PrintLines, DispLines, QALines};
  const float M = x ? w.bendMX : w.bendMY;
  const float K7 = x ? w.K7d : w.K7b;
  const float h = x ? d : b;
  const float Z = x ? w.Zxx : w.Zyy;
  const float pa = x ? w.bendAX : w.bendAY;
  const float pp = x ? w.pmAdmX : w.pmAdmY;
  const std::string& note = x ? w.bendNoteX : w.bendNoteY;
  o.P("");
  o.P(x ? "<e>Bending about x-x axis:" : "<e>Bending about y-y axis:");
  o.P("");
  o.P("Moment = " + S3(M) + " kNm");
  o.P("");
  o.P("K<\\>3</> = " + F2(w.K3) + "; K<\\>7</> (depth factor)" + K7Text(h) + " = " + F3(K7) + "; K<\\>8</> = " + F1(w.K8));
  o.P("");
  o.P("Permissible bending stress, <*>s<-><\\>m,adm</> = <*>s<-><\\>m,g</>.K<\\>3</>.K<\\>7</>.K<\\>8</> = " +
    (x ? F3(gr->pb) : T3(gr->pb)) + (w.K2b != 1 ? " x " + F1(w.K2b) : std::string()) + " x " + F2(w.K3) + " x " +
    F3(K7) + " x " + F1(w.K8) + " = " + F2(pp) + " N/mm<2>");
  const std::string t = "Applied bending stress, <*>s<-><\\>m,a</> = " + S3(M) + " x 1000/" + F1(Z) + " = " + F2(pa) +
                        " N/mm<2>" + OKFailText[pa <= pp ? 1 : 0] + (note.empty() ? std::string() : "  " + note);
  o.Dl("");
  o.Dl(t);
  o.P("");
  o.P(t);
  o.QN((x ? "fbc=" : "fbcy="), S3(pa));
  o.QN((x ? "pbc=" : "pbcy="), S3(pp));
}

// The combined compression and bending check (2.11.6).
void TTimbPost::WriteCombined(const TRun& w) {
  TSheetLines o{PrintLines, DispLines, QALines};
  if (w.bendX || w.bendY) {
    const double total = static_cast<double>(w.rc) + w.rx + w.ry;
    // Each line whose figure is the bound's says so.
    const std::string bound = w.combinedBound ? std::string("  ") + kSafeSideBoundMark : std::string();
    o.P("");
    o.P(std::string(1, '\x1f') + std::string(1, w.rc <= 1 ? '\x06' : '\x03') + "<e>Combined compression and bending:");
    o.P("");
    o.P("Ratios: <>>Compression: " + F2(w.pcAc) + "/" + F2(w.pcAdm) + " = " + F3(w.rc) + bound);
    if (w.rc > 1) {
      o.P("");
      o.P("Member fails: no further check made");
    } else if (w.F <= 0) {
      o.P(std::string(1, '\x1f') + std::string(1, '\x03') +
        "<!>Bending and compression interaction adjustment factor = 1 - (1.5 <*>s<-><\\>c,a,||</> K<\\>12</>/<*>s<-><\\>e</>) = " +
        F3(w.F) + " (2.11.6)" + bound);
      BothLinesBlankAdd("Axial load at or above the Euler critical load: interaction factor not above 0  <e>FAIL<->");
    } else {
      o.P(std::string(1, '\x1f') + std::string(1, '\x03') +
        "<!>Bending and compression interaction adjustment factor = 1 - (1.5 <*>s<-><\\>c,a,||</> K<\\>12</>/<*>s<-><\\>e</>) = " +
        F3(w.F) + " (2.11.6)" + bound);
      // An axis without a bending block has no ratio to show.
      const std::string xPart = "Bending x-x: " + F2(w.pmAX) + "/(" + F3(w.F) + " x " + F2(w.pmAdmX) + ") = " + F3(w.rx);
      const std::string yPart = "Bending y-y: " + F2(w.pmAY) + "/(" + F3(w.F) + " x " + F2(w.pmAdmY) + ") = " + F3(w.ry);
      o.P("<!>" + (w.bendX ? xPart : std::string()) + (w.bendX && w.bendY ? "    " : "") +
          (w.bendY ? yPart : std::string()) + bound);
      BothLinesBlankAdd("Compression + bending stress ratio = " + F3(w.rc) + (w.bendX ? " + " + F3(w.rx) : std::string()) +
                        (w.bendY ? " + " + F3(w.ry) : std::string()) + " = " + F3(total) +
                        (total <= 1 ? " <= 1.0  OK" : " > 1.0  <e>FAIL<->") +
                        (w.note.empty() ? std::string() : "  " + w.note));
      // Only a sum the sheet works out is a checking value: where it stops, none is written.
      o.QN("Ratio=", F3(total));
    }
  }
}

// The tension and bending rule of a post in net tension (2.12.3).
void TTimbPost::WriteTension(const TRun& w) {
  if (w.tensionSum < 0 && w.tensionRefusal.empty()) return;
  TSheetLines o{PrintLines, DispLines, QALines};
  const std::string note = w.tensionNote.empty() ? std::string() : "  " + w.tensionNote;
  const std::string bound = w.tensionBound ? std::string("  ") + kSafeSideBoundMark : std::string();
  BothLinesAdd("");
  BothLinesAdd("<e>Net axial tension<-> = " + F2(-w.tensionLoad) + " kN" + note);
  if (!w.tensionRefusal.empty()) {
    BothLinesAdd("<e>Tension with bending: " + w.tensionRefusal + "<->");
    return;
  }
  o.P("");
  o.P("Permissible tensile stress, <*>s<-><\\>t,adm</> = <*>s<-><\\>t,g</>.K<\\>3</>.K<\\>8</>.K<\\>14</> = " +
      F2(w.tensionGrade) + (Data->Wet ? " x 0.8" : "") + " x " + F2(w.tensionK3) + " x " + F1(w.K8) + " x " +
      F3(w.tensionK14) + " = " + F2(w.sigmaTAdm) + " N/mm<2>" + bound);
  o.P("Applied tensile stress, <*>s<-><\\>t,a</> = " + F2(-w.tensionLoad) + " x 1000/" + N0(b * d) + " = " +
      F2(w.sigmaT) + " N/mm<2>" + bound);
  std::string sum = "Tension + bending stress ratio (2.12.3) = " + F2(w.sigmaT) + "/" + F2(w.sigmaTAdm);
  if (w.tensionMX != 0) sum += " + " + F2(1000 * w.tensionMX / w.Zxx) + "/" + F2(w.tensionPmX);
  if (w.tensionMY != 0) sum += " + " + F2(1000 * w.tensionMY / w.Zyy) + "/" + F2(w.tensionPmY);
  sum += " = " + F3(w.tensionSum) + (w.tensionSum <= 1 ? " <= 1.0  OK" : " > 1.0  <e>FAIL<->") + bound;
  BothLinesBlankAdd(sum);
  o.QN("TensionRatio=", F3(w.tensionSum));
}

void TTimbPost::WriteSheet(const TRun& w, const TRun* longTerm) {
  // The run whose figures a block shows: the long-term run where its ratio is the larger.
  auto Worse = [](const TRun& r0, const TRun* r1, double (*ratio)(const TRun&)) -> const TRun& {
    return r1 != nullptr && ratio(*r1) > ratio(r0) ? *r1 : r0;
  };
  const TRun& comp = Worse(w, longTerm, [](const TRun& r) { return static_cast<double>(r.pcA) / r.pcAdm; });
  const TRun& bendX = Worse(w, longTerm, [](const TRun& r) { return static_cast<double>(r.bendAX) / r.pmAdmX; });
  const TRun& bendY = Worse(w, longTerm, [](const TRun& r) { return static_cast<double>(r.bendAY) / r.pmAdmY; });
  const TRun& comb = Worse(w, longTerm, [](const TRun& r) {
    return r.F <= 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(r.rc) + r.rx + r.ry;
  });
  WriteLoadTable(comp, bendX.bendMX);
  WriteLengthsAndSection(w);
  if (longTerm != nullptr) {
    PrintLines.push_back("<n>With no live load present the loading is long term: that arrangement is checked at K<\\>3</> = 1.00 too");
  }
  WriteCompression(comp);
  if (w.bendX) WriteBending(bendX, true);
  if (w.bendY) WriteBending(bendY, false);
  WriteCombined(comb);
  WriteTension(w);
  // The verdict and the notes.
  if (MemberFails()) {
    BothLinesAdd("");
    BothLinesAdd("<e>" + FailMsg());
  }
  BothLinesAddNotes(Data->Notes);
}
