// TLoad: construction, the typed data and the lazy evaluation of the typed expressions.
#include "beam/Load.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "core/UserMessages.h"
#include "core/expr/Evaluate.h"
#include "core/expr/TypedValue.h"
#include "core/expr/ExprContext.h"
#include "core/model/ItemTypedFields.h"
#include "core/model/LinkedReaction.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"

namespace {

constexpr int kLoadTextMax = 20;  // longest load value text
constexpr int kPosTextMax = 14;   // longest position text

// The first n characters: a cut inside a character ("½" takes two bytes) would leave a
// text that no longer evaluates to what was typed.
std::string Left(const std::string& s, int n) { return Utf8Left(s, n); }

bool StartsWith(const std::string& s, char c) { return !s.empty() && s[0] == c; }

// A value as a Single; one beyond its range becomes an infinity of its sign (the beam then
// refuses to analyse it) instead of an undefined conversion.
float ToSingle(double v) {
  if (std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max())) return static_cast<float>(v);
  return v < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Every "L" not at the start becomes the span text: "*" + S after a digit, a closing
// bracket or a decimal separator ("2L" is twice the span), plain S elsewhere, so that
// "12/L" and "L*L" read as the quotient and the product they are written as.
std::string PutSpanInside(const std::string& t, const std::string& S) {
  std::string out;
  out.reserve(t.size() + 8);
  for (char c : t) {
    if (c != 'L') {
      out += c;
      continue;
    }
    const char prev = out.empty() ? '\0' : out.back();
    if (IsDigit(prev) || prev == ')' || prev == ']' || prev == DecimalSeparator() || prev == '.') out += '*';
    out += S;
  }
  return out;
}

// Position texts: "l/" becomes "L/", then the first "l", when it stands after a digit,
// becomes "L" ("2l" is twice the span).
void UpperCasePositionL(std::string& xp) {
  xp = ReplaceAll("l/", "L/", xp);
  const std::size_t k = xp.find('l');
  if (k != std::string::npos && k >= 1 && IsDigit(xp[k - 1])) xp[k] = 'L';
}

}  // namespace

TLoad::TLoad(const TLoad* Source, float SpanM) {
  if (Source != nullptr) {
    fData.TypChar = Source->fData.TypChar;
    fData.DurChar = Source->fData.DurChar;
    fData.LdName = Source->fData.LdName;
    fData.Ld1XP = Source->fData.Ld1XP;
    fData.FromXP = Source->fData.FromXP;
    fData.Ld2XP = Source->fData.Ld2XP;
    fData.ThruXP = Source->fData.ThruXP;
    fOwnerId = Source->fOwnerId;
  } else {
    fData.TypChar = '-';
    Typ = Undefined;
    fSpan = SpanM;
  }
  Edited = true;
}

TLoad::~TLoad() = default;

std::uint64_t NewStamp() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

// ---- Typed data ----

BmDataRec TLoad::DataRec() {
  EvaluateIfEdited();
  return fData;
}

void TLoad::SetData(const BmDataRec& d) {
  fData = d;
  Edited = true;
}

char TLoad::TypChar() {
  EvaluateIfEdited();
  return fData.TypChar;
}
char TLoad::DurChar() {
  EvaluateIfEdited();
  return fData.DurChar;
}
std::string TLoad::LdName() {
  EvaluateIfEdited();
  return fData.LdName;
}
std::string TLoad::Ld1XP() {
  EvaluateIfEdited();
  return fData.Ld1XP;
}
std::string TLoad::FromXP() {
  EvaluateIfEdited();
  return fData.FromXP;
}
std::string TLoad::Ld2XP() {
  EvaluateIfEdited();
  return fData.Ld2XP;
}
std::string TLoad::ThruXP() {
  EvaluateIfEdited();
  return fData.ThruXP;
}

void TLoad::SetTypChar(char c) {
  if (c != fData.TypChar) Edited = true;
  fData.TypChar = c;
}
void TLoad::SetDurChar(char c) {
  if (c != fData.DurChar) Edited = true;
  fData.DurChar = c;
}
// The name is not evaluated, but the load-table row shows it.
void TLoad::SetLdName(const std::string& s) {
  if (s != fData.LdName) fSettled = false;
  fData.LdName = s;
}
void TLoad::SetLd1XP(const std::string& s) {
  if (s != fData.Ld1XP) Edited = true;
  fData.Ld1XP = s;
}
void TLoad::SetFromXP(const std::string& s) {
  if (s != fData.FromXP) Edited = true;
  fData.FromXP = s;
}
void TLoad::SetLd2XP(const std::string& s) {
  if (s != fData.Ld2XP) Edited = true;
  fData.Ld2XP = s;
}
void TLoad::SetThruXP(const std::string& s) {
  if (s != fData.ThruXP) Edited = true;
  fData.ThruXP = s;
}
void TLoad::SetOwnerId(int id) {
  if (id != fOwnerId) Edited = true;
  fOwnerId = id;
}
void TLoad::SetSpan(float s) {
  if (s != fSpan) Edited = true;
  fSpan = s;
}

void TLoad::PrepareForAnalysis(float span) {
  SetSpan(span);
  if (!fSettled || fEvalEntry != ProjectInfo.LoadEntry || fEvalSeparator != DecimalSeparator()) Edited = true;
}

float TLoad::R1comp() {
  EvaluateIfEdited();
  return fR1comp;
}
float TLoad::R2comp() {
  EvaluateIfEdited();
  return fR2comp;
}
TWhereActs TLoad::WhereActs() {
  EvaluateIfEdited();
  return fWhereActs;
}

void TLoad::Zero() {
  fData.DurChar = 'D';
  fData.TypChar = '-';
  fData.LdName.clear();
  fData.Ld1XP.clear();
  fData.FromXP.clear();
  fData.Ld2XP.clear();
  fData.ThruXP.clear();
  Edited = true;
}

// ---- Putting the span into a text ----

// A load value: a leading "L" becomes the span text S (at most 19 characters kept after
// it); then every remaining "L" becomes S, with "*" before it where it follows a number. A leading "?" (the marker of a corrected or
// refused text) stays in front and the rest is treated as the text.
std::string TLoad::PutSpanInLoad(const std::string& xp) const {
  const std::string S = FloatToStrMaxDec(3, false, fSpan);
  const bool marked = StartsWith(xp, '?');
  std::string t = marked ? xp.substr(1) : xp;
  if (StartsWith(t, 'L')) t = S + Left(t.substr(1), 19);
  if (t.find('L') != std::string::npos) t = PutSpanInside(t, S);
  return marked ? "?" + t : t;
}

// A position: as a load value, each replacement cut to 14 characters; the embedded "L" of an
// end position takes the span with three decimals, zeros kept.
std::string TLoad::PutSpanInPos(const std::string& xp, bool IsThru) const {
  const std::string S = FloatToStrMaxDec(3, false, fSpan);
  const bool marked = StartsWith(xp, '?');
  std::string t = marked ? xp.substr(1) : xp;
  if (StartsWith(t, 'L')) t = Left(S + t.substr(1), kPosTextMax);
  if (t.find('L') != std::string::npos)
    t = Left(PutSpanInside(t, IsThru ? FloatToStrDec(3, false, fSpan) : S), kPosTextMax);
  return marked ? "?" + t : t;
}

// Evaluates the text with the span put in; a text corrected in the correction dialog
// replaces the typed expression and the load is evaluated again on the next read.
// The field of this load that an expression belongs to, as the correction dialog names it.
std::string TLoad::ExprWhere(const std::string& field) const {
  std::string s = "Item " + std::to_string(fOwnerId) + ", load";
  if (!fData.LdName.empty()) s += " \"" + fData.LdName + "\"";
  return s + ": " + field;
}

void TLoad::EvaluateLoadText(std::string& xp, float& val, const char* field) {
  std::string work = PutSpanInLoad(ReplaceAll("/l", "/L", xp));
  const std::string before = work;
  TEvalOutcome outcome;
  val = ToSingle(::Evaluate(work, kLoadTextMax, &outcome));
  if (!outcome.Ok()) fEvalFailed = true;
  ReadByTheRule(work, field, val);
  if (work != before) {
    xp = Left(work, kLoadTextMax);
    Edited = true;
  }
}

void TLoad::EvaluatePosText(std::string& xp, float& val, bool IsThru, const char* field) {
  std::string work = PutSpanInPos(xp, IsThru);
  const std::string before = work;
  TEvalOutcome outcome;
  val = ToSingle(::Evaluate(work, kPosTextMax, &outcome));
  if (!outcome.Ok()) fEvalFailed = true;
  // A default this load put in for a position not entered (marked " ?", the user told) is
  // worked as before; anything else is read by the shared rule.
  if (!IsDefaultPosition(xp)) ReadByTheRule(work, field, val);
  if (work != before) {
    xp = Left(work, kPosTextMax);
    Edited = true;
  }
}

// The positions SetKindAndDefaultPositions puts in for a position not entered.
bool TLoad::IsDefaultPosition(const std::string& xp) { return xp == "0 ?" || xp == "L ?" || xp == "L/2 ?"; }

// The text as evaluated (after any correction) read again by the shared rule of typed
// fields: one it refuses ("0.02W", which the evaluator reads as 0.02, or a text left
// uncorrected) counts nothing and keeps the reason, so the beam is not analysed on it.
void TLoad::ReadByTheRule(const std::string& work, const char* field, float& val) {
  const TTypedValue read = ReadTypedValue(work, Named(ItemTypedField(kBeamItem, "ld1w1"), ExprWhere(field)));
  if (read.Ok()) return;
  fEvalFailed = true;
  val = 0;
  if (fUnreadable.empty()) fUnreadable = read.refusal;
}

// Only a point load may carry a reference, and only to a reaction of an item before its
// own: a later item does not exist yet when a project is read back, so such a reference
// could never be restored.
void TLoad::CheckBFReference(std::string& xp) {
  if (Typ != aPL) {
    xp = "?" + xp;
    return;
  }
  const std::size_t r = xp.find('R');
  const int k = r == std::string::npos ? 0 : static_cast<int>(r) + 1;
  if (k < 3 || k > 5) {
    xp = Left("?" + xp, kLoadTextMax);
    return;
  }
  const int item = StrToIntOrZero(xp.substr(1, static_cast<std::size_t>(k - 2)));
  if (item < 1 || !ReferenceOrderFault(xp, fOwnerId).empty()) {
    WarningDlg("Invalid load expression " + xp);
    xp = Left("?" + xp, kLoadTextMax);
  }
}

// ---- Evaluation ----

void TLoad::Evaluate() {
  Edited = false;
  fEvalFailed = false;
  fUnreadable.clear();
  const BmDataRec typed = fData;
  const std::string owner = std::to_string(fOwnerId);
  TrimNameAndSetDuration();
  SetKindAndDefaultPositions();
  EvaluateFirstValue(owner);
  EvaluateSecondValue(owner);
  EvaluatePositions(owner);
  // Where the load acts on the beam, its totals, and its shares of the span alone.
  SetWhereActsAndTotals();
  SetSpanOnlyShares();
  // The texts of the load table and the forms the sheet prints.
  SetTableTexts();
  PrepareForms();
  NoteWhetherSettled(typed);
}

// The name loses a part in braces after it; the duration follows the project's load entry.
void TLoad::TrimNameAndSetDuration() {
  const std::size_t brace = fData.LdName.find('{');
  if (brace != std::string::npos && brace >= 1)
    fData.LdName = TrimCharRight(' ', fData.LdName.substr(0, brace));

  if (ProjectInfo.LoadEntry == leDeadLive) {
    if (fData.DurChar == 'D') {
      Dur = duDead;
    } else {
      fData.DurChar = 'L';
      Dur = duLive;
    }
  } else {
    Dur = duNA;
    fData.DurChar = 'T';
  }
}

// The kind from its letter, "l" upper-cased in the positions, and the positions each kind
// takes by default; a trailing " ?" makes the text fail so that the correction dialog opens
// with the default typed.
void TLoad::SetKindAndDefaultPositions() {
  switch (fData.TypChar) {
    case 'P': Typ = aPL; break;
    case 'R': Typ = aRL; break;
    case 'U': Typ = aUDL; break;
    case 'V': Typ = aVL; break;
    default: Typ = Undefined; break;
  }

  UpperCasePositionL(fData.FromXP);
  UpperCasePositionL(fData.ThruXP);

  fRoC = 0;
  switch (Typ) {
    case aUDL:
      fData.FromXP = "0";
      fData.ThruXP = "L";
      // An end load has no meaning for a UDL: it is neither shown nor saved (as for a part
      // UDL or a point load).
      fData.Ld2XP.clear();
      break;
    case aRL:
    case aVL: {
      const bool rl = Typ == aRL;
      if (fData.FromXP.empty()) {
        fData.FromXP = "0 ?";
        WarningBox("Invalid load position", rl ? "Part UDL start position not entered: taken as 0"
                                                : "Variable load start position not entered: taken as 0");
      }
      if (fData.ThruXP.empty()) {
        fData.ThruXP = "L ?";
        WarningBox("Invalid load position", rl ? "Part UDL end position not entered: taken as L"
                                                : "Variable load end position not entered: taken as L");
      }
      if (rl) fData.Ld2XP.clear();
      break;
    }
    case aPL:
      if (fData.FromXP.empty()) {
        fData.FromXP = "L/2 ?";
        WarningBox("Invalid load position", "PL position not entered taken as L/2");
      }
      fData.ThruXP.clear();
      fData.Ld2XP.clear();
      break;
    case Undefined:
      break;
  }
}

// The load's first value, w1: a brought-forward reaction or an expression.
void TLoad::EvaluateFirstValue(const std::string& owner) {
  std::string& w1 = fData.Ld1XP;
  if (w1.empty()) w1 = "0";
  fBroughtLive.clear();
  if (StartsWith(w1, '#')) {
    CheckBFReference(w1);
    if (StartsWith(w1, '#')) {
      Ld1Val = LinkedReaction(w1);
      if (StartsWith(w1, '#') && Typ == aPL) fBroughtLive = BroughtForwardLiveShares(w1);
      if (StartsWith(w1, '?')) {
        WarningBox("B/F load error", "Item " + owner + " invalid load expression", w1);
        Edited = true;
      }
    }
  }
  if (StartsWith(w1, '?')) {
    Ld1Val = 0;
  } else if (!StartsWith(w1, '#')) {
    w1 = ReplaceAll("/l", "/L", w1);
    const ScopedExprContext where(ExprWhere("Loading w1"));
    EvaluateLoadText(w1, Ld1Val, "Loading w1");
  }
}

// The second value, w2 (a part UDL takes its w1).
void TLoad::EvaluateSecondValue(const std::string& owner) {
  std::string& w2 = fData.Ld2XP;
  if (w2.empty()) w2 = " ";
  if (StartsWith(w2, '#')) {
    CheckBFReference(w2);
    if (StartsWith(w2, '?')) {
      WarningBox("B/F load error", "Item " + owner + " invalid load expression", w2);
      Edited = true;
    }
    if (StartsWith(w2, '#')) Ld2Val = LinkedReaction(w2);
  }
  if (StartsWith(w2, '?')) {
    Ld2Val = 0;
  } else if (!StartsWith(w2, '#')) {
    w2 = ReplaceAll("/l", "/L", w2);
    const ScopedExprContext where(ExprWhere("Loading w2"));
    EvaluateLoadText(w2, Ld2Val, "Loading w2");
  }
  if (Typ == aRL) Ld2Val = Ld1Val;
}

// The start and end positions; a plain cantilever has no negative positions, and a reversed
// part UDL or varying load shrinks to its end.
void TLoad::EvaluatePositions(const std::string& owner) {
  {
    const ScopedExprContext where(ExprWhere("Start x1"));
    EvaluatePosText(fData.FromXP, fFrom, false, "Start x1");
  }
  {
    const ScopedExprContext where(ExprWhere("End x2"));
    EvaluatePosText(fData.ThruXP, fThru, true, "End x2");
  }

  if (fSpan == 0) {
    if (fFrom < 0) {
      WarningBox("ITEM " + owner,
                 "Invalid load position - negative load start positions not valid for cantilevers "
                 "(or have you forgotten to enter the beam span?)");
      fData.FromXP = "? 0";
      fFrom = 0;
      Edited = true;
    }
    if (fThru < 0) {
      WarningBox("ITEM " + owner,
                 "Invalid load position - negative load end positions not valid for cantilevers "
                 "(or have you forgotten to enter the beam span?)");
      fData.ThruXP = "? 0";
      fThru = 0;
      Edited = true;
    }
  }

  if ((Typ == aRL || Typ == aVL) && fFrom > fThru) {
    WarningBox("ITEM " + owner, "Invalid load position corrected");
    fData.FromXP = "?" + fData.ThruXP;
    fFrom = fThru;
    Edited = true;
  }
}

// Whether evaluating again, on the same span, mode and separator, would give the same.
void TLoad::NoteWhetherSettled(const BmDataRec& typed) {
  const bool sameTexts = fData.TypChar == typed.TypChar && fData.DurChar == typed.DurChar &&
                         fData.LdName == typed.LdName && fData.Ld1XP == typed.Ld1XP &&
                         fData.FromXP == typed.FromXP && fData.Ld2XP == typed.Ld2XP && fData.ThruXP == typed.ThruXP;
  const bool broughtForward = StartsWith(typed.Ld1XP, '#') || StartsWith(typed.Ld2XP, '#');
  fSettled = sameTexts && !Edited && !fEvalFailed && !broughtForward && Typ != Undefined;
  fEvalEntry = ProjectInfo.LoadEntry;
  fEvalSeparator = DecimalSeparator();
}

void TLoad::SetWhereActsAndTotals() {
  const double a = fFrom, b = fThru, L = fSpan;
  const double w1 = Ld1Val;
  switch (Typ) {
    case aUDL:
      fWhereActs = waSpanOnly;
      Ld2Val = Ld1Val;
      TotL = static_cast<float>(w1 * L);
      Cent = static_cast<float>(L / 2);
      break;
    case aRL:
    case aVL:
      if (a < 0)
        fWhereActs = b <= 0 ? waCantR1 : (b > L ? waSpanCantR1R2 : waCantR1Span);
      else if (a >= L)
        fWhereActs = waCantR2;
      else
        fWhereActs = b > L ? waSpanCantR2 : waSpanOnly;
      if (Typ == aRL) {
        TotL = static_cast<float>((b - a) * w1);
        Cent = static_cast<float>((a + b) * 0.5);
      } else {
        const double w2 = Ld2Val;
        const double d = b - a;
        if (d > 0) fRoC = static_cast<float>((w2 - w1) / d);
        TotL = static_cast<float>((w1 + w2) * d / 2);
        const double c1 = a + d / 3, c2 = a + 2 * d / 3;
        Cent = static_cast<float>(w1 + w2 != 0 ? (w1 * c1 + w2 * c2) / (w1 + w2) : (a + b) / 2);
        fR2comp = L > 0 ? static_cast<float>((w1 - w2) * (d / 2) * (c1 / L) + w2 * d * ((d / 2 + a) / L)) : 0.0f;
      }
      break;
    case aPL:
      fWhereActs = a < 0 ? waCantR1 : (a >= L ? waCantR2 : waSpanOnly);
      TotL = Ld1Val;
      Ld2Val = Ld1Val;
      fThru = fFrom;
      Cent = fFrom;
      break;
    case Undefined:
      WarningBox("Error: Item " + std::to_string(fOwnerId), "Unknown load type", "Error 805");
      break;
  }
  if (Typ == aUDL || Typ == aRL || Typ == aPL)
    fR2comp = L > 0 ? static_cast<float>(static_cast<double>(TotL) * Cent / L) : 0.0f;
  fR1comp = TotL - fR2comp;
}

void TLoad::SetSpanOnlyShares() {
  if (Dur != duLive || OnSpanOnly()) {
    fR1compLLSpanOnly = fR1comp;
    fR2compLLSpanOnly = fR2comp;
    return;
  }
  if (OnCantOnly()) {
    fR1compLLSpanOnly = 0;
    fR2compLLSpanOnly = 0;
    return;
  }
  float s = 0, e = 0, p1 = 0, p2 = 0;
  SpanPart(s, e, p1, p2);
  const double L = fSpan;
  if (Typ == aRL) {
    const double F = (static_cast<double>(e) - s) * Ld1Val;
    const double r2 = L > 0 ? ((static_cast<double>(s) + e) / 2) * F / L : 0.0;
    fR2compLLSpanOnly = static_cast<float>(r2);
    fR1compLLSpanOnly = static_cast<float>(F - r2);
  } else if (Typ == aVL) {
    const double d = static_cast<double>(e) - s;
    const double r2 = L > 0 ? d * p1 / 2 * (s + d / 3) / L + d * p2 / 2 * (s + 2 * d / 3) / L : 0.0;
    fR2compLLSpanOnly = static_cast<float>(r2);
    fR1compLLSpanOnly = static_cast<float>((static_cast<double>(p1) + p2) * d / 2 - r2);
  } else {
    fR1compLLSpanOnly = fR1comp;
    fR2compLLSpanOnly = fR2comp;
  }
}

void TLoad::SetTableTexts() {
  Txt[0] = std::string(1, fData.TypChar);
  Txt[1] = std::string(1, fData.DurChar);
  Txt[2] = fData.LdName;
  Txt[3] = fData.Ld1XP;
  if (StartsWith(fData.Ld1XP, '#')) {
    // The figure brought forward is the largest; where an upward live piece may be present
    // the table shows the range from the smallest, so that the upward part is not hidden.
    double least = 0;
    for (const TLiveShare& s : fBroughtLive)
      if (s.value < 0) least += s.value;
    const bool upward = least <= -0.005;  // an upward part the table's two decimals show
    Txt[3] = (upward ? FloatToStrDec(2, true, least) + ".." : std::string()) + FloatToStrDec(2, true, Ld1Val) + " [B/F]";
  }
  Txt[4] = fData.FromXP;
  Txt[5] = fData.Ld2XP;
  Txt[6] = fData.ThruXP;
  Txt[7] = FloatToStrDec(2, false, fR1comp);
  Txt[8] = FloatToStrDec(2, false, fR2comp);
  for (std::size_t i = 0; i < Txt.size(); ++i) Txw[i] = Utf8Length(Txt[i]);
  if (Txw[2] > 8) ++Txw[2];
}
