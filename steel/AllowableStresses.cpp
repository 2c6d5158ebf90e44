/*
 * Reads the BS 449-2 stress tables. GetPc interpolates pc along the slenderness row of one grade.
 * PbcFromTable interpolates pbc in two directions, between L/ry rows and D/T columns, and throws
 * EPbcOutsideTable when D/T falls outside the columns.
 */
#include "steel/AllowableStresses.h"

#include <cmath>

#include "steel/BS449Tables.h"

namespace {

// Any grade other than S355 reads the S275 tables at index 0.
int GradeIndex(TStlGrade gr) { return gr == S355 ? 1 : 0; }

}  // namespace

EPbcOutsideTable::EPbcOutsideTable(double dt) : std::runtime_error(MsgPbcOutsideTable), dt_(dt) {}

float GetPc(TStlGrade Gr, float Slenderness) {
  const std::int16_t* t = bs449::kPcTable[GradeIndex(Gr)];
  constexpr int last = bs449::kPcRows - 1;  // 180
  if (std::isnan(Slenderness) || Slenderness > static_cast<float>(last)) return 0.0f;
  if (Slenderness <= 0.0f) return static_cast<float>(t[0]);
  // Truncation picks the lower whole slenderness. At 60.4, i is 60 and the result is t[60] plus
  // 0.4 of the step to t[61].
  const int i = static_cast<int>(Slenderness);
  if (i >= last) return static_cast<float>(t[last]);
  const float frac = Slenderness - static_cast<float>(i);
  return static_cast<float>(t[i]) + frac * static_cast<float>(t[i + 1] - t[i]);
}

bool PbcTableHoldsDT(double DT) { return DT >= 5.0 && DT <= 50.0; }

double PbcFromTable(double Lryy, TStlGrade Gr, TStlTable Table, bool IsHollow, double DT) {
  if (IsHollow) return Gr == S355 ? 230.0 : 180.0;
  if (std::isnan(Lryy) || Lryy > 300.0) return 0.0;
  if (!PbcTableHoldsDT(DT)) throw EPbcOutsideTable(DT);

  // Column (0-based): D/T 5 is column 0, 50 is column 9; at exactly 50 the last pair is
  // used with the whole fraction.
  double cpos = DT / 5.0 - 1.0;
  int c = static_cast<int>(cpos);
  double fc = cpos - c;
  if (c >= bs449::kPbcCols - 1) {
    c = bs449::kPbcCols - 2;
    fc = 1.0;
  }

  // Row (0-based): L/ry 40 ... 120 by fives (rows 0 ... 16), 120 ... 300 by tens (16 ... 34).
  int r;
  double fr;
  if (Lryy <= 40.0) {
    r = 0;
    fr = 0.0;
  } else if (Lryy <= 120.0) {
    const double q = Lryy / 5.0;
    // For L/ry 62, q is 12.4, so the row is 4 (L/ry 60) and fr is 0.4 of the way to row 5 (L/ry
    // 65).
    r = static_cast<int>(q) - 8;
    fr = q - std::floor(q);
  } else {
    const double q = Lryy / 10.0;
    // For L/ry 135, q is 13.5, so the row is 17 (L/ry 130) and fr is half the way to row 18 (L/ry
    // 140).
    r = static_cast<int>(q) + 4;
    fr = q - std::floor(q);
  }
  if (r >= bs449::kPbcRows - 1) {  // exactly L/ry 300: the last row
    r = bs449::kPbcRows - 2;
    fr = 1.0;
  }

  const auto& t = bs449::kPbcTable[GradeIndex(Gr)][Table == Table4 ? 1 : 0];
  // p1 and p2 interpolate down the rows in columns c and c+1, and the result then interpolates
  // across D/T between them.
  const double p1 = t[r][c] - (t[r][c] - t[r + 1][c]) * fr;
  const double p2 = t[r][c + 1] - (t[r][c + 1] - t[r + 1][c + 1]) * fr;
  return p1 - (p1 - p2) * fc;
}
