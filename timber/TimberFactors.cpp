/*
 * Works out the BS 5268 factors that the timber design reads. K7 comes from the depth, with its
 * printed working, and K15 from the lamination table. It also finds how many laminations a glulam
 * depth holds and the factor set of each glulam grade. FactorText formats a factor for the sheet.
 */
#include "timber/TimberFactors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/text/CheckedMath.h"
#include "core/UserMessages.h"
#include "core/text/TextHelpers.h"

float TimberK7(float h) {
  // Whole millimetres pick the branch: 72.9 truncates to 72 and gives 1.17, while 300.5 truncates
  // to 300 and gives exactly 1.0.
  const auto n = static_cast<std::int64_t>(std::trunc(static_cast<double>(h)));
  if (n < 73) return 1.17f;
  if (n < 300) return static_cast<float>(std::pow(300.0 / h, 0.11));
  if (n == 300) return 1.0f;
  const double h2 = static_cast<double>(h) * h;
  return static_cast<float>(0.81 * (h2 + 92300.0) / (h2 + 56800.0));
}

// The working is left empty where K7 is a constant (below 73 mm and at 300 mm); the value always
// comes from TimberK7(h).
float TimberK7(std::string& FormulaText, float h) {
  FormulaText.clear();
  const auto n = static_cast<std::int64_t>(std::trunc(static_cast<double>(h)));
  const std::string hText = FloatToStrDec(0, false, h);
  if (n >= 73 && n < 300) FormulaText = " = (300/" + hText + ")</>0.11<\\>";
  if (n > 300) FormulaText = " = 0.81 x ((" + hText + "<2>+92,300)/(" + hText + "<2>+56,800))";
  return TimberK7(h);
}

float GlulamK15(bool rowA, int n) {
  // Laminations 4 .. 19, then 20 to 99.
  static constexpr float kRowA[] = {1.05f,  1.16f, 1.225f, 1.29f, 1.3233f, 1.3567f, 1.39f,  1.41f, 1.43f,
                                    1.45f,  1.47f, 1.49f,  1.506f, 1.522f, 1.538f,  1.554f, 1.57f};
  static constexpr float kRowB[] = {1.26f,  1.34f, 1.365f, 1.39f, 1.4033f, 1.4167f, 1.43f,  1.44f, 1.45f,
                                    1.46f,  1.47f, 1.48f,  1.488f, 1.496f, 1.504f,  1.512f, 1.52f};
  if (n <= 3 || n >= 100) return 1.0f;
  // Counts 20 to 99 all share the last entry (index 16); n = 4 reads index 0.
  const int i = n >= 20 ? 16 : n - 4;
  return rowA ? kRowA[i] : kRowB[i];
}

std::string FactorText(double k, int decimals) {
  std::string s = FloatToStrDec(decimals, false, k);
  std::size_t sep = s.size();
  // sep ends at the last character that is neither a digit nor '-', which is the decimal
  // separator. With none, sep stays at size() and nothing is stripped.
  for (std::size_t i = 0; i < s.size(); ++i)
    if (!(s[i] >= '0' && s[i] <= '9') && s[i] != '-') sep = i;
  while (sep < s.size() && s.size() - sep - 1 > 2 && s.back() == '0') s.pop_back();
  return s;
}

int GlulamLaminations(float D, int thk) {
  if (thk <= 0 || !(D > 0)) return 0;
  // A depth a hair short of a whole count (a text such as 224.999) still holds it.
  const double n = std::floor(static_cast<double>(D) / thk + 1e-6);
  // A count above a million is capped so the cast to int cannot overflow.
  return n > 1e6 ? 1000000 : static_cast<int>(n);
}

TGlulamFactors GlulamFactors(int grade, int n) {
  TGlulamFactors f;
  switch (grade) {
    case ggC16:
      f = {GlulamK15(true, n), 1.69f, 2.73f, 1.17f, 1.0f};
      break;
    case ggC24:
    case ggGL24h:
      f = {GlulamK15(false, n), 1.55f, 2.34f, 1.07f, 1.0f};
      break;
    case ggGL24c:
      f = {GlulamK15(false, n), 1.55f, 2.34f, 1.07f, 0.95f};
      break;
    case ggC30:
    case ggGL28h:
    case ggGL32h:
      f = {1.39f, 1.49f, 1.49f, 1.03f, 1.0f};
      break;
    case ggGL28c:
    case ggGL32c:
      f = {1.39f, 1.49f, 1.49f, 1.03f, 0.95f};
      break;
    default:
      // Any other grade keeps the default 1.0 of every factor.
      break;
  }
  return f;
}

TCheckVerdict TimberVerdict(double a, double p, int FlagIf) {
  return CheckVerdict(a, p, FlagIf, TZeroPermissible::InvalidOperation);
}

