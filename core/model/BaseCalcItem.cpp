/*
 * Names failure modes and holds a calculated item's design outcome: FailModes, FlagModes and the
 * not-designed reason. FailMsg, FlagMsg and DesignHint turn that state into text, and
 * ShowDesignSheet puts flagged results on the item's sheet through ViewHost. ShowNotDesigned
 * empties the display, print and QA lines and leaves only the failure message. CalculationFailed
 * then reshows an open sheet with it. The reaction and width defaults return zero, and the design
 * defaults only warn.
 */
#include "core/model/BaseCalcItem.h"

#include <algorithm>

#include "core/UserMessages.h"
#include "core/ViewHost.h"
#include "core/model/DesignData.h"

const char* FailModeName(TFailMode fm) {
  switch (fm) {
    case fmBending: return "bending";
    case fmBuckling: return "buckling";
    case fmShear: return "shear";
    case fmBendShear: return "combined bending and shear";
    case fmBrittle: return "brittle fracture";
    case fmDeflection: return "deflection";
    case fmCantDef: return "deflection (cantilever)";
    case fmCompression: return "compression";
    case fmCombined: return "combined compression and bending";
    case fmFPBending: return "flitch plate bending";
    case fmSlenderness: return "slenderness";
    case fmTension: return "axial tension with bending";
  }
  // A value outside the listed modes gives an empty name.
  return "";
}

std::string FailModeList(TFailModes modes) {
  std::string s;
  // The span's deflection and a cantilever's are one word: "deflection (span and cantilever)",
  // not "deflection and deflection (cantilever)".
  const bool both = modes.Has(fmDeflection) && modes.Has(fmCantDef);
  // Modes are listed in enum order, whatever order they were added in.
  for (int m = fmBending; m <= fmTension; ++m) {
    const auto fm = static_cast<TFailMode>(m);
    if (!modes.Has(fm) || (both && fm == fmCantDef)) continue;
    if (!s.empty()) s += ", ";
    s += both && fm == fmDeflection ? "deflection (span and cantilever)" : FailModeName(fm);
  }
  // The last separator becomes " and ": two modes give "A and B", three give "A, B and C", and a
  // single mode is unchanged.
  const std::size_t last = s.rfind(", ");
  if (last != std::string::npos) s.replace(last, 2, " and ");
  return s;
}

TStlGrade TBaseCalcItem::GetGrade() const { return DefaultSteelGrade(); }
float TBaseCalcItem::OWkgm() { return 0.0f; }
float TBaseCalcItem::React(int, TWhichLoads, TFactored) { return 0.0f; }
float TBaseCalcItem::ReactLLSpanOnly(int, TWhichLoads, TFactored) { return 0.0f; }

float TBaseCalcItem::MaxReact(int ReactNo, TWhichLoads LdTypes, TFactored Factored) {
  const float r = React(ReactNo, LdTypes, Factored);
  // Only with ProjectInfo.LoadEntry at leDeadLive is the span-only live reaction considered, and
  // then the larger of the two is returned.
  if (ProjectInfo.LoadEntry != leDeadLive) return r;
  return std::max(r, ReactLLSpanOnly(ReactNo, LdTypes, Factored));
}
TLiveShares TBaseCalcItem::LiveReactionShares(int) { return {}; }

float TBaseCalcItem::MinReact(int ReactNo, TWhichLoads LdTypes, TFactored Factored) {
  return React(ReactNo, LdTypes, Factored);
}
float TBaseCalcItem::NetWidth() { return 0.0f; }
float TBaseCalcItem::OAWidth() { return 0.0f; }
// Items that support these operations override them; the base versions only warn with their own
// name.
void TBaseCalcItem::StlCheck() { WarningDlg("TBaseCalcItem.StlCheck"); }
void TBaseCalcItem::StlDesign() { WarningDlg("TBaseCalcItem.StlDesign"); }
void TBaseCalcItem::TimDisp(TDispOps) { WarningDlg("TBaseCalcItem.TimDisp"); }
void TBaseCalcItem::TimDesign() { WarningDlg("TBaseCalcItem.TimDesign"); }

void TBaseCalcItem::ClearFailModes() {
  FailModes.Clear();
  FlagModes.Clear();
  fNotDesigned.clear();
}

void TBaseCalcItem::SetNotDesigned(const std::string& why) {
  // An empty reason still yields a message, so FailMsg never ends at "Member not designed: ".
  fNotDesigned = why.empty() ? std::string("the calculation failed") : why;
  FlagModes.Clear();
}

void TBaseCalcItem::AddFailMode(TFailMode fm) { FailModes.Include(fm); }
void TBaseCalcItem::AddFlagMode(TFailMode fm) { FlagModes.Include(fm); }

std::string TBaseCalcItem::FailMsg() const {
  // A not-designed reason outranks any recorded fail modes.
  if (!fNotDesigned.empty()) return "Member not designed: " + fNotDesigned;
  if (FailModes.Empty()) return {};
  return "Member fails in " + FailModeList(FailModes);
}

void TBaseCalcItem::ShowNotDesigned(const std::string& why) {
  SetNotDesigned(why);
  DispLines.clear();
  PrintLines.clear();
  QALines.clear();
  BothLinesBlankAdd("<e>" + FailMsg() + "<->");
}

void TBaseCalcItem::ShowCalculationError(const std::string& what) {
  ShowNotDesigned("the calculation stopped with the error \"" + what + "\"");
}

void TBaseCalcItem::CalculationFailed(const std::string& what) {
  ShowCalculationError(what);
  // An open sheet says so at once, in place; the item stays to be worked out again, so that
  // nothing brings forward a figure of the run that failed.
  if (ViewHost().FindWindowWithTag(WinNo) == 0) return;
  TSheetShowRequest request;
  request.Tag = WinNo;
  request.Caption = GetCaption();
  request.Lines = &DispLines;
  request.CloseOp = WinCloseOp;
  ViewHost().ShowSheet(request);
}

void TBaseCalcItem::SayWorkedOtherwise(const std::vector<std::string>& notes, const std::string& title) {
  std::string box;
  for (const std::string& note : notes) {
    BothLinesAdd("<e>" + note + "<->");
    // Each note goes on the sheet and into one newline-joined box; with no notes nothing is added
    // and no box appears.
    box += (box.empty() ? "" : "\n") + note;
  }
  if (!box.empty()) WarningBox(title, box);
}

std::string TBaseCalcItem::FlagMsg(int FlagPC) const {
  if (FlagModes.Empty()) return {};
  std::string s = FailModeList(FlagModes);
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
  const std::string pc = std::to_string(FlagPC);
  // With FlagPC 90, shear alone gives "Shear exceeds 90% of allowable value". A list joined by "
  // and " takes "exceed 90% of allowable values".
  if (s.find(" and ") != std::string::npos) return s + " exceed " + pc + "% of allowable values";
  return s + " exceeds " + pc + "% of allowable value";
}

std::string TBaseCalcItem::DesignHint(const std::string& head, int FlagPC, const std::string& longHint) const {
  std::string h = head;
  const std::string message = MemberFails() ? FailMsg() : FlagMsg(FlagPC);
  // The hint is head, then a carriage return and the message when there is one, then "|" and
  // longHint.
  if (!message.empty()) h += "\r" + message;
  return h + "|" + longHint;
}

void TBaseCalcItem::ShowDesignSheet(TLines lines, int FlagPC, bool BTF, TWinOps CloseOp, bool ShowDetails, int ColorNo,
                                    const std::string& Hint) {
  // lines is a copy, so the flag message and blank line put on top never reach the caller's lines.
  if (MemberFlagged()) lines.insert(lines.begin(), {"<n>" + FlagMsg(FlagPC), ""});
  TSheetShowRequest request;
  request.Tag = WinNo;
  request.Caption = GetCaption();
  request.Bounds = WinRect();
  request.BringToFront = BTF;
  request.Lines = &lines;
  request.CloseOp = CloseOp;
  request.ShowDetails = ShowDetails;
  request.ColorNo = ColorNo;
  request.Hint = Hint;
  ViewHost().ShowSheet(request);
  // LastWinId takes this item's id each time a design sheet is shown.
  LastWinId = Id();
}
