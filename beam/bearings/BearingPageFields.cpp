/*
 * Carries a beam's two bearing ends between TBearings and the page fields the edit dialog shows,
 * in both directions. ReadBearingPage builds the fields from the bearings. BearingPageRefusal
 * reads the strength and typed additional-load texts by the shared typed-value rule.
 * WriteBearingPage stores the fields only when that check gives no reason. The dead + live flag
 * decides whether reactions show factored or unfactored and whether the "% Live" split and the
 * additional dead load apply.
 */
#include "beam/bearings/BearingPageFields.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "beam/masonry/MasonryStrength.h"
#include "core/expr/TypedValue.h"
#include "core/text/TextHelpers.h"

namespace {

const char* const kNbsp = "\xC2\xA0";

std::string Fixed2(float v) { return FloatToStrDec(2, false, v); }

}  // namespace

// Maps factors 1.4 to 1.6 onto 0 to 100, clamping first. A factor of 1.5 gives (1.5 - 1.4) x 500 =
// 50, and 1.7 is clamped to 1.6, giving 100.
int PercentLiveOfFactor(float Factor) {
  return static_cast<int>(std::lround((std::clamp(Factor, 1.4f, 1.6f) - 1.4) * 500.0));
}

// Inverse of PercentLiveOfFactor, with the percentage held to 0..100: 50 gives 1.4 + 50 x 0.2 /
// 100 = 1.5, and -10 gives 1.4.
float FactorOfPercentLive(int PercentLive) {
  return static_cast<float>(1.4 + std::clamp(PercentLive, 0, 100) * 0.2 / 100.0);
}

bool StrengthFromReference(float Stress, const std::string& Ref) {
  // An empty reference, or a strength of 0.1 or less, never counts as coming from a reference, so
  // LocalDesignStrength is not asked about it.
  if (Ref.empty() || Stress <= 0.1f) return false;
  return std::fabs(Stress - LocalDesignStrength(Ref)) <= 0.005f;
}

TBearingPageFields ReadBearingPage(TBearings& B, bool DeadLive) {
  TBearingPageFields f;
  f.MinLen = B.MinLen;
  if (DeadLive) {
    f.Reactions = std::string("Factored reactions:") + kNbsp + " R1: " + Fixed2(B.FactReact[0]) + " kN" + kNbsp +
                  "  R2: " + Fixed2(B.FactReact[1]) + " kN";
  } else {
    // The clamp writes into B itself, so merely reading the page can change the stored factor.
    B.Factor = std::clamp(B.Factor, 1.4f, 1.6f);
    f.PercentLive = PercentLiveOfFactor(B.Factor);
    f.PercentDead = 100 - f.PercentLive;
    f.Reactions = std::string("Unfactored reactions: R1: ") + Fixed2(B.UFReact[0]) + " kN" + kNbsp + "  R2: " +
                  Fixed2(B.UFReact[1]) + " kN";
  }
  for (int i = 0; i < 2; ++i) {
    TBearingEndFields& e = f.End[i];
    e.Type = B.BTyp[i];
    e.Strength = FloatToStrDec(3, false, B.Stress[i]);
    e.MasRef = StrengthFromReference(B.Stress[i], B.MasRef[i]) ? B.MasRef[i] : std::string();
    e.Width = B.BearWid[i];
    e.Length = std::max(B.BearLen[i], B.MinLen);
    e.Height = B.BearHt[i];
    e.Unreinforced = B.UnreinfPS[i];
    e.Notes = B.Details[i];
    e.Summary = (i == 0 ? "R1: " : "R2: ") + B.SummaryLine[i];
    e.RequiredLength = "(" + std::to_string(B.ReqdLen[i]) + ")";
    e.RequiredHeight = "(" + SigFig3Str(B.ReqdThk[i]) + ")";
    e.AddLoad = B.IncAddLoad[i];
    e.AddDesc = B.AddLoadDesc[i];
    e.AddLive = B.AddLoadLiveXP[i];
    e.AddDead = DeadLive ? B.AddLoadDeadXP[i] : std::string();
  }
  return f;
}

TTypedValue MasonryStrengthOfField(const std::string& Strength, int End) {
  // End is 0-based but the message names the reaction, so End 1 gives "The masonry strength at
  // R2". Values outside 0 to 999.999 are refused.
  return ReadTypedWithin(Strength, "The masonry strength at R" + std::to_string(End + 1), 0, 999.999);
}

std::string BearingPageRefusal(const TBearingPageFields& f, bool DeadLive) {
  // Ends are checked in order and the first reason found is returned, so a fault at R1 hides any
  // at R2.
  for (int i = 0; i < 2; ++i) {
    const TBearingEndFields& e = f.End[i];
    const TTypedValue strength = MasonryStrengthOfField(e.Strength, i);
    if (!strength.Ok()) return strength.refusal;
    if (!e.AddLoad) continue;
    const std::string at = " at R" + std::to_string(i + 1);
    // A brought-forward reaction is checked when the bearings are worked out.
    for (const auto& [text, what] : {std::pair{&e.AddDead, "The additional dead load"},
                                     std::pair{&e.AddLive, DeadLive ? "The additional live load" : "The additional load"}}) {
      // The dead-load text is only read in a dead + live project.
      if (text == &e.AddDead && !DeadLive) continue;
      const std::string t = TrimBlanks(*text);
      // Texts starting "#" or "?#" are brought-forward references, so they are not read as typed
      // values here.
      if (FirstChar(t) == '#' || (FirstChar(t) == '?' && t.size() > 1 && t[1] == '#')) continue;
      const TTypedValue v = ReadTypedValue(t, what + at);
      if (!v.Ok()) return v.refusal;
    }
  }
  return {};
}

void WriteBearingPage(const TBearingPageFields& f, bool DeadLive, TBearings& B) {
  // A field that cannot be read refuses the whole page: nothing of it is stored.
  if (const std::string refusal = BearingPageRefusal(f, DeadLive); !refusal.empty()) throw std::runtime_error(refusal);
  if (!DeadLive) B.Factor = FactorOfPercentLive(f.PercentLive);
  // What the page applies replaces every field a reading refused.
  B.Refused.Clear();
  for (int i = 0; i < 2; ++i) {
    const TBearingEndFields& e = f.End[i];
    B.BTyp[i] = e.Type;
    B.Stress[i] = SingleOf(MasonryStrengthOfField(e.Strength, i).value);
    // Besides the MinLen floor, the length is capped at 9999. The width is held to 1..999 and the
    // height to 0..999.
    B.BearLen[i] = std::clamp(e.Length, B.MinLen, 9999);
    B.BearWid[i] = std::clamp(e.Width, 1, 999);
    B.BearHt[i] = std::clamp(e.Height, 0, 999);
    B.UnreinfPS[i] = e.Unreinforced;
    B.Details[i] = e.Type == brNone ? TLines{} : TLines(e.Notes.begin(), e.Notes.end());
    B.MasRef[i] = e.MasRef;
    B.IncAddLoad[i] = e.AddLoad;
    B.AddLoadDesc[i] = e.AddDesc;
    B.AddLoadLiveXP[i] = e.AddLive;
    B.AddLoadDeadXP[i] = DeadLive ? e.AddDead : std::string();
  }
}

void CopyBearingR1ToR2(TBearingPageFields& f) {
  f.End[1].Strength = f.End[0].Strength;
  f.End[1].Width = f.End[0].Width;
  f.End[1].MasRef = f.End[0].MasRef;
  f.End[1].Unreinforced = f.End[0].Unreinforced;
  // Only the shared properties are copied: R2's length and height are zeroed so they are worked
  // out afresh.
  f.End[1].Length = 0;
  f.End[1].Height = 0;
}

void BringForwardToEnd(TBearingEndFields& End, int item, int reaction, const std::string& caption, bool DeadLive) {
  const std::string ref = "#" + std::to_string(item) + "R" + std::to_string(reaction);
  End.AddDesc = caption;
  End.AddDead = DeadLive ? ref + "D" : std::string("0");
  End.AddLive = DeadLive ? ref + "L" : ref;
}
