#include "core/expr/Evaluate.h"

#include <cmath>
#include <string>

#include "core/BoxGathering.h"
#include "core/UserMessages.h"
#include "core/expr/ExprCorrector.h"
#include "core/expr/ExprEngine.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"
#include "platform/channel/MainChannel.h"

namespace {

std::string_view TrimSpacesOnly(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return s.substr(b, e - b);
}

// A plain number in the user's format: optional "-", digits and at most one decimal
// separator, at least one digit; blanks only around it.
bool ReadPlainNumber(std::string_view s, double& value) {
  const std::string_view t = TrimSpacesOnly(s);
  const char sep = DecimalSeparator();
  std::size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
  bool digit = false;
  int seps = 0;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') digit = true;
    else if (t[i] == sep && ++seps == 1) continue;
    else return false;
  }
  if (!digit) return false;
  value = StrToFloatLoose(t);
  return true;
}

// The first maxLen characters (not bytes) of a UTF-8 text; all of it when maxLen < 1.
std::string LeftChars(const std::string& s, int maxLen) {
  if (maxLen < 1) return s;
  int count = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    if (count++ == maxLen) return s.substr(0, i);
  }
  return s;
}

}  // namespace

std::string EvalErrorMessage(int code, const std::string& detail) {
  switch (code) {
    case 0: return "Expression cannot start with an operator";
    case 1: return "Expression cannot end with an operator";
    case 2: return "Division by zero";
    case 3: return "Multiple decimal points found (" + detail + ")";
    case 4: return "Consecutive operators not permitted (" + detail + ")";
    case 5: return "Expression too complex";
    case 6: return "Missing '(' in expression";
    case 7: return "Missing ')' in expression";
    case 8: return "Overflow";
    case 9: return "Square root of negative number not valid";
    case 10: return "Out of range error";
    case 11: return "Expression cannot contain upper case 'O'";
    case 12: return "Invalid character found (" + detail + ")";
    default: return "Unknown error ";
  }
}

TEvalOutcome TryEvaluate(std::string_view xp) {
  TEvalOutcome out;
  const std::string_view t = TrimSpacesOnly(xp);
  if (t.empty() || t == "N/A") return out;
  if (!IsExpression(xp)) {
    if (!ReadPlainNumber(xp, out.value)) {
      out.value = 0;
      out.code = evBadNumber;
      out.message = "Bad expression >" + std::string(xp) + "<";
    } else if (!std::isfinite(out.value)) {
      // More digits than a double holds: no value, the user is asked to correct it.
      out.value = 0;
      out.code = evOverflow;
      out.message = EvalErrorMessage(evOverflow, {});
    }
    return out;
  }
  return txexpr::ComputeExpression(xp);
}

bool ShowEvalError(int code, const std::string& detail, std::string& xp, int MaxLen) {
  IExprCorrector* corrector = ExprCorrector();
  // While a project is read the correction is offered once: a project of many bad
  // expressions would otherwise stack one dialog on another.
  if (corrector == nullptr || !MayOfferCorrection()) return false;
  const std::optional<std::string> corrected =
      corrector->Correct(EvalErrorMessage(code, detail), xp, MaxLen);
  if (!corrected) return false;
  const std::string accepted = LeftChars(*corrected, MaxLen);
  // The corrected text replaces the one stored in the project: the project has changed.
  if (accepted != xp) SendToMain(wmProjectChanged);
  xp = accepted;
  return true;
}

double Evaluate(std::string& xp, int MaxLen, TEvalOutcome* outcome) {
  for (;;) {
    TEvalOutcome r = TryEvaluate(xp);
    if (r.code == evBadNumber) MsgDialog(r.message, TMsgDlgType::mtCustom, cbOK);
    if (r.Ok() || r.code == evBadNumber || !ShowEvalError(r.code, r.detail, xp, MaxLen)) {
      if (outcome) *outcome = r;
      return r.Ok() ? r.value : 0;
    }
  }
}
