// TBeamAnalysis: the analysis driver RedoAll and its steps, the point operations and the
// reactions.
#include "beam/BeamAnalysis.h"


#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "beam/LivePieces.h"
#include "beam/LoadSweep.h"
#include "core/UserMessages.h"
#include "core/model/AbstractStlBeam.h"
#include "core/model/RectSection.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"

namespace {

constexpr char kOwnWeightName[] = "o.w.";

}  // namespace

TBeamAnalysis::~TBeamAnalysis() { FreeLoads(); }

void TBeamAnalysis::FreeLoads() {
  for (auto it = Loads.rbegin(); it != Loads.rend(); ++it) delete *it;
  Loads.clear();
}

void TBeamAnalysis::SetSpan(float x) {
  if (!std::isfinite(x)) {
    SetUnreadableSpan(FloatToStr3Dec(x));
    return;
  }
  fUnreadableSpan.clear();
  fSpanRefused = false;
  // To the nearest mm: 4.0006 stored as 4.001 and analysed as 4.001, as the file holds it.
  const float mm = static_cast<float>(std::round(static_cast<double>(x) * 1000.0) / 1000.0);
  TBaseBeam::SetSpan(mm == 0.0f ? 0.0f : mm);
  for (TLoad* ld : Loads) ld->SetSpan(fSpan);
}

void TBeamAnalysis::SetUnreadableSpan(const std::string& text) {
  fUnreadableSpan = text;
  fSpanRefused = true;
  SetEdited(true);
}

std::string TBeamAnalysis::FindGeometryFault() {
  auto limit = [] { return FloatToStrMaxDec(0, false, MaxBeamLength); };
  if (fSpanRefused && fUnreadableSpan.empty()) return "The span is not entered: enter the span (0 for a cantilever)";
  if (fSpanRefused)
    return "The span \"" + fUnreadableSpan + "\" is not a length in metres: enter the span (0 for a cantilever)";
  if (!RefusedFields.Empty()) return RefusedFields.Why();
  if (fSpan < 0)
    return "The span of " + FloatToStr3Dec(fSpan) + " m. is below 0: enter the span (0 for a cantilever)";
  if (fSpan > MaxBeamLength)
    return "The span of " + FloatToStr3Dec(fSpan) + " m. is beyond the longest span analysed (" + limit() + " m.)";
  for (std::size_t i = 0; i < Loads.size(); ++i) {
    TLoad* ld = Loads[i];
    const float a = ld->From(), b = ld->Thru();
    const bool bad = !std::isfinite(a) || !std::isfinite(b) || a < -MaxBeamLength || b < -MaxBeamLength ||
                     a > fSpan + MaxBeamLength || b > fSpan + MaxBeamLength;
    const bool badValue = !std::isfinite(ld->LdW1()) || !std::isfinite(ld->LdW2());
    // A text the shared rule of typed fields refuses is never analysed as 0.
    if (!ld->Unreadable().empty()) return ld->Unreadable();
    if (!bad && !badValue) continue;
    const std::string& name = ld->Typed().LdName;
    const std::string which = "Load " + std::to_string(i + 1) + (name.empty() ? "" : " (" + name + ")");
    if (bad) return which + " lies more than " + limit() + " m. beyond a support: check its position";
    return which + " has a value beyond any load: check it";
  }
  return {};
}

void TBeamAnalysis::ClearResults() {
  for (TEnvelope* env : {&MaxBMspan, &MaxBMspanU, &MaxBMcantR1, &MaxBMcantR2, &MaxSFspan, &MaxSFspanU,
                         &MaxSFcantR1, &MaxSFcantR2})
    env->fill(TValPos{});
  SpanDefDead = SpanDefLLSpan = SpanDefLLcant = SpanDefAll = TValPos{};
  CantR1DefDead = CantR1DefLLSpan = CantR1DefLLCant = CantR1DefAll = 0.0f;
  CantR2DefDead = CantR2DefLLSpan = CantR2DefLLCant = CantR2DefAll = 0.0f;
  fR1CantLen = fR2CantLen = 0.0f;
  IsR1Cant = IsR2Cant = IsBeam = false;
  ConcenLoad = false;
  SMaxM = 0.0f;
}

// ---- Point operations ----

float TBeamAnalysis::BMat(float p, TWhichLoads LdTypes, TLiveOn LLOn, TFactored) {
  double m = 0;
  for (TLoad* ld : Loads) m += ld->BMat(p, LdTypes, LLOn, eqNoFactor);
  return static_cast<float>(m);
}

float TBeamAnalysis::SFat(float p, TWhichLoads LdTypes, TLiveOn LLOn, TFactored) {
  double v = 0;
  for (TLoad* ld : Loads) v += ld->SFat(p, LdTypes, LLOn, eqNoFactor);
  return static_cast<float>(v);
}

void TBeamAnalysis::BMandSFat(const float* xm, const float* xv, int n, const TWhichLoads* LdTypes,
                              const TLiveOn* LLOn, int count, float* m, float* v) {
  constexpr int kMost = 8;
  if (n > 0 && Loads.size() >= kSweepFrom) {
    SweptBMandSF(xm, xv, n, LdTypes, LLOn, count, m, v);
    return;
  }
  if (count > kMost || n <= 0) {
    TAbstractBeam::BMandSFat(xm, xv, n, LdTypes, LLOn, count, m, v);
    return;
  }
  TLoadSweep::NoteWork(Loads.size() * static_cast<std::uint64_t>(n));
  // Each sum takes the loads in the order BMat and SFat take them, each load's value the one
  // they take (its form, or the whole less the span part in float): the same figures. A
  // load's part in each pair is found once, its forms once a place.
  const auto size = static_cast<std::size_t>(count) * static_cast<std::size_t>(n);
  std::vector<double> sm(size, 0.0), sv(size, 0.0);
  TLoad::TPart parts[kMost];
  for (TLoad* ld : Loads) {
    ld->PartsOf(LdTypes, LLOn, count, parts);
    bool whole = false, span = false;
    for (int k = 0; k < count; ++k) {
      whole = whole || parts[k] == TLoad::TPart::kWhole || parts[k] == TLoad::TPart::kWholeLessSpan;
      span = span || parts[k] == TLoad::TPart::kSpan || parts[k] == TLoad::TPart::kWholeLessSpan;
    }
    if (!whole && !span) continue;  // adds 0 to every sum
    for (int j = 0; j < n; ++j) {
      const float wm = whole ? ld->WholeBM(xm[j]) : 0.0f, wv = whole ? ld->WholeSF(xv[j]) : 0.0f;
      const float pm = span ? ld->SpanPartBM(xm[j]) : 0.0f, pv = span ? ld->SpanPartSF(xv[j]) : 0.0f;
      for (int k = 0; k < count; ++k) {
        const std::size_t at = static_cast<std::size_t>(k) * static_cast<std::size_t>(n) + static_cast<std::size_t>(j);
        switch (parts[k]) {
          case TLoad::TPart::kNone: break;
          case TLoad::TPart::kWhole: sm[at] += wm, sv[at] += wv; break;
          case TLoad::TPart::kSpan: sm[at] += pm, sv[at] += pv; break;
          case TLoad::TPart::kWholeLessSpan: sm[at] += wm - pm, sv[at] += wv - pv; break;
        }
      }
    }
  }
  for (std::size_t i = 0; i < size; ++i) m[i] = static_cast<float>(sm[i]), v[i] = static_cast<float>(sv[i]);
}

void TBeamAnalysis::SweptBMandSF(const float* xm, const float* xv, int n, const TWhichLoads* LdTypes,
                                 const TLiveOn* LLOn, int count, float* m, float* v) {
  const auto size = static_cast<std::size_t>(count) * static_cast<std::size_t>(n);
  std::vector<double> sums(size);
  std::vector<double*> out(static_cast<std::size_t>(count));
  for (std::size_t k = 0; k < out.size(); ++k) out[k] = sums.data() + k * static_cast<std::size_t>(n);
  std::vector<TLoad::TPart> parts(static_cast<std::size_t>(count));
  TLoadSweep sweep;
  for (const bool shear : {false, true}) {
    sweep.Clear(count, fSpan);
    for (TLoad* ld : Loads) {
      ld->PartsOf(LdTypes, LLOn, count, parts.data());
      for (int k = 0; k < count; ++k) sweep.AddPart(*ld, parts[static_cast<std::size_t>(k)], shear, k);
    }
    sweep.At(shear ? xv : xm, n, out.data());
    float* to = shear ? v : m;
    for (std::size_t i = 0; i < size; ++i) to[i] = static_cast<float>(sums[i]);
  }
}

float TBeamAnalysis::LoadBetween(float a, float b) {
  double s = 0;
  for (TLoad* ld : Loads) s += ld->LoadBetween(a, b);
  return static_cast<float>(s);
}

float TBeamAnalysis::React(int ReactNo, TWhichLoads LdTypes, TFactored Factored) {
  if (fEdited && !fRunning) RedoAll();
  if (!fGeometryFault.empty()) return 0.0f;
  if (ReactNo != 1 && ReactNo != 2) {
    MsgDialog(std::to_string(Id()) + " ? React" + std::to_string(ReactNo), TMsgDlgType::mtCustom, cbOK);
    return 0.0f;
  }
  double sum = 0;
  for (TLoad* ld : Loads) {
    double f = 1.0;
    if (DeadLive() && !LdTypes.Has(ld->Dur)) f = 0;
    if (Factored == eqFactored && ld->Dur == duNA) f = 0;
    sum += f * (ReactNo == 1 ? ld->R1comp() : ld->R2comp());
  }
  return static_cast<float>(sum);
}

float TBeamAnalysis::ReactLLSpanOnly(int ReactNo, TWhichLoads LdTypes, TFactored) {
  if (fEdited && !fRunning) RedoAll();
  if (!fGeometryFault.empty()) return 0.0f;
  if (ReactNo != 1 && ReactNo != 2) {
    MsgDialog(std::to_string(Id()) + " ? ReactLLSpanOnly" + std::to_string(ReactNo), TMsgDlgType::mtCustom, cbOK);
    return 0.0f;
  }
  double sum = 0;
  for (TLoad* ld : Loads)
    if (LdTypes.Has(ld->Dur)) sum += ReactNo == 1 ? ld->R1compLLSpanOnly() : ld->R2compLLSpanOnly();
  return static_cast<float>(sum);
}

float TBeamAnalysis::MaxReact(int ReactNo, TWhichLoads LdTypes, TFactored Factored) {
  return PatternReact(ReactNo, LdTypes, Factored, +1, " ? MaxReact");
}

float TBeamAnalysis::MinReact(int ReactNo, TWhichLoads LdTypes, TFactored Factored) {
  return PatternReact(ReactNo, LdTypes, Factored, -1, " ? MinReact");
}

float TBeamAnalysis::PatternReact(int ReactNo, TWhichLoads LdTypes, TFactored Factored, int sign, const char* name) {
  if (fEdited && !fRunning) RedoAll();
  if (!fGeometryFault.empty()) return 0.0f;
  if (ReactNo != 1 && ReactNo != 2) {
    MsgDialog(std::to_string(Id()) + name + std::to_string(ReactNo), TMsgDlgType::mtCustom, cbOK);
    return 0.0f;
  }
  if (!DeadLive()) return React(ReactNo, LdTypes, Factored);
  double sum = 0;
  // The pieces brought forward, each one switch however many loads bring it: its shares here
  // are summed first, then taken by the sign of the sum.
  TLiveShares brought;
  for (TLoad* ld : Loads) {
    if (!LdTypes.Has(ld->Dur)) continue;
    if (Factored == eqFactored && ld->Dur == duNA) continue;
    if (ld->Dur != duLive) {
      sum += ReactNo == 1 ? ld->R1comp() : ld->R2comp();
      continue;
    }
    // A live reaction brought forward: each of its giver's pieces by its own sign here.
    if (!ld->BroughtLive().empty()) {
      const double L = fSpan, x = ld->From();
      const double toR2 = L > 0 ? x / L : 0.0, here = ReactNo == 2 ? toR2 : 1 - toR2;
      for (const TLiveShare& piece : ld->BroughtLive())
        AddLiveShare(brought, {piece.item, piece.piece, piece.value * here});
      continue;
    }
    for (const TLoad::TShares& part : ld->PartShares()) {
      const double share = ReactNo == 1 ? part.r1 : part.r2;
      if (share * sign > 0) sum += share;
    }
  }
  for (const TLiveShare& piece : brought)
    if (piece.value * sign > 0) sum += piece.value;
  return static_cast<float>(sum);
}

// As last worked out: asking works nothing out (the question comes before any change).
std::vector<std::string> TBeamAnalysis::UpwardLiveLoads() {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < Loads.size(); ++i) {
    TLoad* ld = Loads[i];
    if (ld->Dur != duLive) continue;
    if (MayActUpward(std::min(ld->LdW1(), ld->Typ == aVL ? ld->LdW2() : ld->LdW1()), ld->BroughtLive()))
      names.push_back(UpwardLoadName(Id(), static_cast<int>(i) + 1, ld->LdName()));
  }
  return names;
}

TLiveShares TBeamAnalysis::LiveReactionShares(int ReactNo) {
  if (fEdited && !fRunning) RedoAll();
  if (!DeadLive() || !fGeometryFault.empty() || (ReactNo != 1 && ReactNo != 2)) return {};
  return TLivePieces(*this).ReactionShares(ReactNo, Id());
}

// ---- RedoAll ----

void TBeamAnalysis::RedoAll() {
  if (fRunning) return;
  fRunning = true;
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{fRunning};

  // The beam is being worked out: its edits are taken.
  SetEdited(false);
  // The beam's own weight as a load, where it is worked out for it.
  if (AutoOW) OwnWeightLoad();
  // Every load on the beam's span, evaluated again unless its evaluation still holds.
  for (auto it = Loads.rbegin(); it != Loads.rend(); ++it) (*it)->PrepareForAnalysis(fSpan);
  // Loads in the order the analysis walks them: by type, then by place.
  IndexLoadsByType();
  SortLoadsByType();
  // Cantilever lengths from the extent of the loads.
  fR1CantLen = 0;
  fR2CantLen = fSpan;
  for (std::size_t i = 0; i < Loads.size(); ++i) {
    TLoad* ld = Loads[i];
    // The load is evaluated (its kind was read above): its texts are read where they stand.
    ld->TypChar();
    for (const std::string* xp : {&ld->Typed().Ld1XP, &ld->Typed().Ld2XP})
      if (xp->find("?#") != std::string::npos)
        WarningBox("B/F load error",
                   "Beam: " + Location + ", Load " + std::to_string(i + 1) + " invalid load expression ", *xp);
    fR1CantLen = std::min(fR1CantLen, ld->From());
    fR2CantLen = std::max(fR2CantLen, ld->Thru());
  }
  fR1CantLen = -fR1CantLen;
  fR2CantLen = fR2CantLen - fSpan;
  // A span or a load that is no real geometry gives no results, only the reason.
  fGeometryFault = FindGeometryFault();
  if (!fGeometryFault.empty()) {
    ClearResults();
    WriteResults();
    if (fGeometryFault != fReportedFault) {
      fReportedFault = fGeometryFault;
      WarningBox("Item " + std::to_string(Id()) + ": beam not analysed", fGeometryFault, Location);
    }
    return;
  }
  fReportedFault.clear();
  // Which cantilevers there are, and whether there is a span between supports.
  IsR1Cant = fR1CantLen > 0.0001f;
  IsR2Cant = fR2CantLen > 0.0001f;
  IsBeam = fSpan > 0 || fR2CantLen == 0;
  // Reactions and the moments and shears at the supports.
  SupportMaxima();
  // Maximum moment, shear and deflection in the span.
  if (IsBeam && fSpan > 0) SpanMaxima();
  // Deflections at the cantilever tips.
  if (IsR1Cant) CantR1Deflections();
  if (IsR2Cant) CantR2Deflections();
  // Moments and shears under each point load.
  if (Last.pl >= First.pl) PointLoadMaxima();
  // The envelope of the live-load patterns.
  Envelope();
  // The display, print and QA lines.
  WriteResults();
  // The steel and timber designs take the new results.
  HandOverToSteel();
  HandOverToTimber();
}

void TBeamAnalysis::WriteResults() {
  DispLines.clear();
  PrintLines.clear();
  QALines.clear();
}

void TBeamAnalysis::OwnWeightLoad() {
  for (TLoad* ld : Loads)
    if (ld->Typed().LdName == kOwnWeightName) return;
  if (What() == LoadsOnly) return;
  auto* ow = new TLoad(nullptr, fSpan);
  ow->SetOwnerId(Id());
  ow->Typ = aUDL;
  BmDataRec d;
  d.TypChar = 'U';
  d.DurChar = 'D';
  d.LdName = kOwnWeightName;
  d.Ld1XP = "0.1";
  d.FromXP = "0";
  d.Ld2XP = "";
  d.ThruXP = "L";
  ow->SetData(d);
  ow->SetSpan(fSpan);
  Loads.insert(Loads.begin(), ow);
}

// The own weight only ever rises, to the next 0.05 kN/m at or above w, and covers every
// loaded length. Positions are compared to the three decimals they are written with, and
// the beam is marked edited only when a text really changes, so that the analysis settles.
void TBeamAnalysis::UpdateOwnWeight(float w) {
  if (What() == LoadsOnly) return;
  TLoad* ow = nullptr;
  float s = 0, e = fSpan;
  for (TLoad* ld : Loads) {
    if (ld->Typed().LdName == kOwnWeightName) {
      if (ow == nullptr) ow = ld;
      continue;
    }
    s = std::min(s, ld->From());
    e = std::max(e, ld->Thru());
  }
  if (ow == nullptr) return;
  const bool whole = s >= 0 && e <= fSpan;
  const BmDataRec d = ow->Typed();
  const float from = ow->From(), thru = ow->Thru(), w1 = ow->LdW1();
  ow->SetTypChar(whole ? 'U' : 'R');
  auto setText = [this](TLoad* ld, const std::string& now, const std::string& next, void (TLoad::*set)(const std::string&)) {
    if (next == now) return;
    (ld->*set)(next);
    SetEdited(true);
  };
  if (d.TypChar != (whole ? 'U' : 'R')) SetEdited(true);
  if (!whole) {
    if (std::fabs(s - from) >= 0.0005f) setText(ow, d.FromXP, FloatToStr3Dec(s), &TLoad::SetFromXP);
    if (std::fabs(e - thru) >= 0.0005f) setText(ow, d.ThruXP, FloatToStr3Dec(e), &TLoad::SetThruXP);
  }
  if (w1 < w) {
    const double up = std::ceil(20.0 * static_cast<double>(w)) / 20.0;
    setText(ow, d.Ld1XP, FloatToStr3Dec(up), &TLoad::SetLd1XP);
  }
}

void TBeamAnalysis::IndexLoadsByType() {
  Count = TLoadIndex{};
  for (std::size_t k = Loads.size(); k-- > 0;) {
    TLoad* ld = Loads[k];
    switch (ld->TypChar()) {
      case 'P': ++Count.pl; ld->Typ = aPL; break;
      case 'R': ++Count.rl; ld->Typ = aRL; break;
      case 'U': ++Count.udl; ld->Typ = aUDL; break;
      case 'V': ++Count.vl; ld->Typ = aVL; break;
      default:
        delete ld;
        Loads.erase(Loads.begin() + static_cast<std::ptrdiff_t>(k));
        break;
    }
  }
  First.udl = 0;
  Last.udl = Count.udl - 1;
  First.rl = Count.udl;
  Last.rl = First.rl + Count.rl - 1;
  First.vl = First.rl + Count.rl;
  Last.vl = First.vl + Count.vl - 1;
  First.pl = First.vl + Count.vl;
  Last.pl = First.pl + Count.pl - 1;
}

void TBeamAnalysis::SortLoadsByType() {
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (std::size_t i = 1; i < Loads.size(); ++i) {
      if (Loads[i]->Typ < Loads[i - 1]->Typ) {
        std::swap(Loads[i], Loads[i - 1]);
        swapped = true;
      }
    }
  }
}

void TBeamAnalysis::Take(TValPos& rec, float& running, float value, float pos) {
  if (std::fabs(value) > running) {
    rec.value = value;
    rec.pos = pos;
    running = std::fabs(value);
  }
}

void TBeamAnalysis::SupportMaxima() {
  for (TEnvelope* env : {&MaxBMspan, &MaxBMspanU, &MaxBMcantR1, &MaxBMcantR2, &MaxSFspan, &MaxSFspanU,
                         &MaxSFcantR1, &MaxSFcantR2})
    for (int p = loSpanOnly; p <= loAll; ++p) (*env)[p] = TValPos{};
  for (auto& run : fRun) run.fill(0.0f);
  SpanDefDead = SpanDefLLSpan = SpanDefLLcant = SpanDefAll = TValPos{};
  // Every tip value is rebuilt by this run, or stays 0: a value from an earlier run in the
  // other load-entry mode must never reach a design check.
  CantR1DefDead = CantR1DefLLSpan = CantR1DefLLCant = CantR1DefAll = 0.0f;
  CantR2DefDead = CantR2DefLLSpan = CantR2DefLLCant = CantR2DefAll = 0.0f;

  PrepareRunLoads();
  fCantDone = {false, false};
  const unsigned patterns = PatternCases();
  fPointLoadsDone = false;
  // The moments and shears at the four points of the span and beside each cantilever's
  // support: with a span along the span rows, else all at once.
  TSupportValues& sv = fAtSupports;
  if (IsBeam && fSpan > 0) {
    SpanRows();
  } else {
    float at[6] = {kNearSupport, fSpan - kNearSupport, 0, fSpan / 2};
    int n = 4;
    const int iC1 = IsR1Cant ? n++ : 0;
    if (IsR1Cant) at[iC1] = -kNearSupport;
    const int iC2 = IsR2Cant ? n++ : 0;
    if (IsR2Cant) at[iC2] = fSpan + kNearSupport;
    TCaseValues m[6]{}, v[6]{};
    ValuesAtPoints(at, n, patterns, patterns, m, v);
    sv.vIn1 = v[0], sv.vIn2 = v[1], sv.m0 = m[2], sv.mMid = m[3];
    sv.mC1 = m[iC1], sv.vC1 = v[iC1], sv.mC2 = m[iC2], sv.vC2 = v[iC2];
  }
  const TCaseValues &vIn1 = sv.vIn1, &vIn2 = sv.vIn2, &m0 = sv.m0, &mMid = sv.mMid;
  const TCaseValues &mC1 = sv.mC1, &vC1 = sv.vC1, &mC2 = sv.mC2, &vC2 = sv.vC2;
  for (int k = 0; k < PatternCount(); ++k) {
    const TLiveOn p = Pattern(k);
    const auto c = static_cast<std::size_t>(PatternCase(p));
    auto& run = fRun[p];
    // Span shear: just inside R1, or just inside R2 when larger.
    TValPos sf{vIn1[c], kNearSupport};
    const float v2 = vIn2[c];
    if (std::fabs(v2) > std::fabs(sf.value)) sf = TValPos{v2, fSpan - kNearSupport};
    MaxSFspan[p] = MaxSFspanU[p] = sf;
    run[rSFspan] = run[rSFspanU] = std::fabs(sf.value);
    // Span moment: at R1, or at mid-span when larger.
    TValPos bm{m0[c], 0};
    if (std::fabs(mMid[c]) > std::fabs(bm.value)) bm = TValPos{mMid[c], fSpan / 2};
    MaxBMspan[p] = bm;
    run[rBMspan] = std::fabs(bm.value);
    Take(MaxBMspanU[p], run[rBMspanU], mMid[c], fSpan / 2);
    if (IsR1Cant) {
      MaxBMcantR1[p] = TValPos{mC1[c], 0};
      MaxSFcantR1[p] = TValPos{vC1[c], 0};
      run[rBMcantR1] = std::fabs(MaxBMcantR1[p].value);
      run[rSFcantR1] = std::fabs(MaxSFcantR1[p].value);
    }
    if (IsR2Cant) {
      MaxBMcantR2[p] = TValPos{mC2[c], fSpan};
      MaxSFcantR2[p] = TValPos{vC2[c], fSpan};
      run[rBMcantR2] = std::fabs(MaxBMcantR2[p].value);
      run[rSFcantR2] = std::fabs(MaxSFcantR2[p].value);
    }
  }
}

void TBeamAnalysis::SpanMaxima() {
  const TWhichLoads all = AllLoads();
  const float h = fSpan / 120;
  const int np = PatternCount();
  // The moments and shears along the span rows (SpanRows, run by SupportMaxima).
  const TCaseValues& m0 = fAtSupports.m0;
  const TCaseValues& md = fAtSupports.mMid;
  TCaseValues m{};
  const float* xs = fXs;
  auto& atStations = fStationM[0];
  auto& shears = fStationV[0];
  // Both span moments start from the moment at R1 (station 0), replaced by the one at
  // mid-span when larger. The hogging at R1 under a loaded left cantilever may be the
  // largest moment of the span, and the stations below start at 1.
  for (int k = 0; k < np; ++k) {
    const TLiveOn p = Pattern(k);
    const auto c = static_cast<std::size_t>(PatternCase(p));
    TValPos seed{m0[c], 0};
    if (std::fabs(md[c]) > std::fabs(seed.value)) seed = TValPos{md[c], fSpan / 2};
    MaxBMspan[p] = MaxBMspanU[p] = seed;
    fRun[p][rBMspan] = fRun[p][rBMspanU] = std::fabs(seed.value);
  }
  // Sampling at 120 stations; ties keep the earlier position.
  // Each array is scanned once; a record and its twin that stand alike take the same.
  auto scan = [xs](const std::array<float, kRow>& v, TValPos& rec, float& running) {
    int at = -1;
    float top = running;
#pragma GCC unroll 4
    for (int j = 0; j < 120; ++j) {
      const float a = std::fabs(v[static_cast<std::size_t>(j)]);
      if (a > top) top = a, at = j;
    }
    if (at < 0) return;
    rec = TValPos{v[static_cast<std::size_t>(at)], xs[at]};
    running = top;
  };
  auto scanTwins = [&scan](const std::array<float, kRow>& v, TValPos& rec, float& running, TValPos& twin,
                           float& twinRunning) {
    const bool alike = running == twinRunning && rec.value == twin.value && rec.pos == twin.pos;
    scan(v, rec, running);
    if (alike) {
      twin = rec;
      twinRunning = running;
    } else {
      scan(v, twin, twinRunning);
    }
  };
  for (int k = 0; k < np; ++k) {
    const TLiveOn p = Pattern(k);
    const auto c = static_cast<std::size_t>(PatternCase(p));
    auto& run = fRun[p];
    scanTwins(shears[c], MaxSFspan[p], run[rSFspan], MaxSFspanU[p], run[rSFspanU]);
    scanTwins(atStations[c], MaxBMspan[p], run[rBMspan], MaxBMspanU[p], run[rBMspanU]);
  }
  // Refinement to the nearest 0.01 m; the running maxima stay as sampled. The walk
  // stays on the span: a span maximum never moves onto a cantilever.
  const float top = fSpan + 0.0001f;  // the last 0.01 m step that still lies on the span
  // The walks of the patterns often pass the same points: a point off the stations is
  // worked for the pattern walking there and for every pattern still to walk that starts
  // near enough to reach it (a walk stays short of the stations beside its start), and kept
  // for the walks after. Each pattern's sum is the same whichever others are worked beside it.
  constexpr int kKept = 16;
  float keptAt[kKept];
  unsigned keptCases[kKept];
  TCaseValues kept[kKept];
  int nKept = 0;
  float starts[6];  // each pattern's two walks, at most three patterns
  for (int k = 0; k < np; ++k) {
    const TLiveOn p = Pattern(k);
    starts[2 * k] = MaxBMspan[p].pos;
    starts[2 * k + 1] = MaxBMspanU[p].pos;
  }
  for (int k = 0; k < np; ++k) {
    const TLiveOn p = Pattern(k);
    const auto c = static_cast<std::size_t>(PatternCase(p));
    // The cases of this pattern and of those after it that start within reach of pos.
    auto casesNear = [&](float pos) {
      unsigned cases = 1u << c;
      for (int later = k + 1; later < np; ++later)
        for (int twin = 0; twin < 2; ++twin)
          if (std::fabs(starts[2 * later + twin] - pos) < 2 * h) cases |= 1u << PatternCase(Pattern(later));
      return cases;
    };
    // A position that is a station has its moment sampled already (the same sum).
    auto at = [&](float pos) {
      const int j = static_cast<int>(pos / h + 0.5f) - 1;
      if (j >= 0 && j < 120 && xs[j] == pos) return atStations[c][static_cast<std::size_t>(j)];
      int i = 0;
      while (i < nKept && keptAt[i] != pos) ++i;
      if (i < nKept && (keptCases[i] >> c & 1u) != 0) return kept[i][c];
      const unsigned cases = casesNear(pos);
      MomentsAt(pos, cases, m);
      if (i == nKept && nKept < kKept) {
        keptAt[nKept] = pos;
        keptCases[nKept] = 0;
        kept[nKept++] = TCaseValues{};
      }
      if (i < nKept) {
        for (unsigned bits = cases; bits != 0; bits &= bits - 1) {
          const auto w = static_cast<std::size_t>(__builtin_ctz(bits));
          kept[i][w] = m[w];
        }
        keptCases[i] |= cases;
      }
      return m[c];
    };
    auto refine = [&](TValPos* rec) {
      float pos = static_cast<float>(DelphiRound(static_cast<double>(rec->pos) * 100)) / 100;
      pos = std::clamp(pos, 0.0f, fSpan);
      float value = at(pos);
      float left = -1;  // the position the walk up came from, whose moment is smaller
      for (;;) {
        if (pos + 0.01f > top) break;
        const float up = at(pos + 0.01f);
        if (!(std::fabs(up) > std::fabs(value))) break;
        left = pos;
        pos += 0.01f;
        value = up;
      }
      for (;;) {
        if (pos - 0.01f < -0.0001f || pos - 0.01f == left) break;
        const float down = at(pos - 0.01f);
        if (!(std::fabs(down) > std::fabs(value))) break;
        pos -= 0.01f;
        value = down;
      }
      rec->pos = pos;
      rec->value = value;
    };
    // The walk depends on the starting position alone: twins that start alike end alike.
    const bool alike = MaxBMspanU[p].pos == MaxBMspan[p].pos;
    refine(&MaxBMspan[p]);
    if (alike)
      MaxBMspanU[p] = MaxBMspan[p];
    else
      refine(&MaxBMspanU[p]);
  }
  // Concentrated loading: the largest moment exceeds 1.8 times that of the same total
  // load spread uniformly.
  const double total = static_cast<double>(React(1, all, eqNoFactor)) + React(2, all, eqNoFactor);
  ConcenLoad = std::fabs(MaxBMspan[loAll].value) > std::fabs(1.8 * total * fSpan / 8);
  // Span deflections, and the support rotations the cantilever tips take.
  SpanDeflections();
  if (IsR1Cant || IsR2Cant) SupportRotations();
}

void TBeamAnalysis::PointLoadMaxima() {
  const unsigned patterns = PatternCases();
  const int last = std::min(Last.pl, static_cast<int>(Loads.size()) - 1);
  // The moments and shears at the point loads and the shears just right of them, at most
  // kRow / 2 loads at once in one row.
  // Worked along the span rows already when they are few.
  constexpr int kAtOnce = kRow / 2;
  static thread_local TCaseValues MV[2][kRow];
  for (int from = First.pl; from <= last; from += kAtOnce) {
    const int n = std::min(kAtOnce, last - from + 1);
    float xs[kRow];
    for (int j = 0; j < n; ++j) {
      xs[j] = Loads[static_cast<std::size_t>(from + j)]->From();
      xs[n + j] = xs[j] + kNearSupport;
    }
    const TCaseValues* M = MV[0];
    const TCaseValues* V = MV[1];
    const TCaseValues* Vplus = MV[1] + n;
    if (fPointLoadsDone) {
      M = fAtPointLoads[0].data();
      V = fAtPointLoads[1].data();
      Vplus = fAtPointLoads[2].data();
    } else if (2 * n >= 8) {
      ValuesAtPoints(xs, 2 * n, patterns, patterns, MV[0], MV[1]);
    } else {
      ValuesAtPoints(xs, n, patterns, patterns, MV[0], MV[1]);
      ValuesAtPoints(xs + n, n, 0, patterns, MV[1] + n, MV[1] + n);
    }
    for (int j = 0; j < n; ++j) {
      const float x = xs[j];
      const bool atSupport = std::fabs(x) < 1e-6f || (fSpan > 0 && std::fabs(x - fSpan) < 1e-6f);
      for (int k = 0; k < PatternCount(); ++k) {
        const TLiveOn p = Pattern(k);
        const auto c = static_cast<std::size_t>(PatternCase(p));
        auto& run = fRun[p];
        TEnvelope* bm;
        TEnvelope* sf;
        float* runBM;
        float* runSF;
        if (x >= 0 && x < fSpan) {
          bm = &MaxBMspan, sf = &MaxSFspan, runBM = &run[rBMspan], runSF = &run[rSFspan];
        } else if (x < 0) {
          bm = &MaxBMcantR1, sf = &MaxSFcantR1, runBM = &run[rBMcantR1], runSF = &run[rSFcantR1];
        } else {
          bm = &MaxBMcantR2, sf = &MaxSFcantR2, runBM = &run[rBMcantR2], runSF = &run[rSFcantR2];
        }
        Take((*bm)[p], *runBM, M[j][c], x);
        // A point load exactly at a support goes into the support: the shear at the support
        // itself is neither side's, so only the shear just beyond it (in the part the load is
        // counted with) is taken; the shear just inside the span is taken at its stations.
        if (!atSupport) Take((*sf)[p], *runSF, V[j][c], x);
        Take((*sf)[p], *runSF, Vplus[j][c], x + kNearSupport);
      }
    }
  }
}

void TBeamAnalysis::Envelope() {
  struct Item {
    TEnvelope* env;
    bool takesPart;
    bool absolute;
  };
  const Item items[] = {
      {&MaxBMspan, true, false},     {&MaxBMspanU, true, false},    {&MaxSFspan, true, true},
      {&MaxSFspanU, true, true},     {&MaxBMcantR1, IsR1Cant, false}, {&MaxSFcantR1, IsR1Cant, false},
      {&MaxBMcantR2, IsR2Cant, false}, {&MaxSFcantR2, IsR2Cant, false},
  };
  for (const Item& it : items) {
    TEnvelope& e = *it.env;
    e[loMax] = e[loAll];
    if (!DeadLive() || !it.takesPart) continue;
    for (TLiveOn p : {loSpanOnly, loCantOnly}) {
      if (std::fabs(e[p].value) > std::fabs(e[loMax].value)) {
        e[loMax].value = it.absolute ? std::fabs(e[p].value) : e[p].value;
        e[loMax].pos = e[p].pos;
      }
    }
  }
}

// The steel design is marked edited when a maximum it copied no longer matches the
// envelope, refreshed when edited, and its weight given back as the own weight.
void TBeamAnalysis::HandOverToSteel() {
  TAbstractStlBeam* stl = fStl.get();
  if (stl == nullptr) return;
  bool differs = stl->BMSpan != MaxBMspan[loMax].value;
  if (!differs && IsR1Cant) differs = stl->BMCantR1 != MaxBMcantR1[loMax].value;
  if (!differs && IsR2Cant) differs = stl->BMCantR2 != MaxBMcantR2[loMax].value;
  if (!differs) differs = stl->SFSpan != MaxSFspan[loMax].value;
  if (!differs) differs = stl->SFCantR1 != MaxSFcantR1[loMax].value;
  if (!differs) differs = stl->SFCantR2 != MaxSFcantR2[loMax].value;
  if (differs) stl->SetEdited(true);
  if (stl->Edited()) stl->Refresh();
  if (AutoOW) UpdateOwnWeight(static_cast<float>(stl->OWkgm() * 9.81 / 1000));
}

void TBeamAnalysis::HandOverToTimber() {
  TBaseTimBeam* tim = fTim.get();
  if (tim == nullptr) return;
  // The same quantities the design takes, so that an unchanged envelope leaves it alone.
  const TTimDesignActions act = TimberDesignActions(*this);
  if (tim->MaxBM != act.MaxBM || tim->MaxSF != act.MaxSF) tim->SetEdited(true);
  if (tim->Edited()) tim->Refresh();
  if (AutoOW) UpdateOwnWeight(static_cast<float>(tim->OWkgm() * 9.81 / 1000));
}

// ---- Timber analysis table ----

TLines TBeamAnalysis::TimAnalysis() {
  TBaseTimBeam* tim = Tim();
  if (tim == nullptr) tim = fTim.get();
  if (tim == nullptr) return {};
  TLines lines = AnalysisLines(tim->CBV);
  const auto at = lines.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(4, lines.size()));
  lines.insert(at, "<e>Section<-> : <s>" + tim->Name());
  lines.emplace_back();
  lines.emplace_back();
  lines.push_back("<n>Deflection figures exclude shear deflection (" + FloatToStrDec(2, false, tim->ShearDef()) +
                  "mm at mid-span)");
  return lines;
}
