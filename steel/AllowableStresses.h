#pragma once
// BS 449-2 allowable stresses: pc by slenderness, pbc by L/ry and D/T, and the design
// strength py of plates by thickness.
#include <stdexcept>
#include <string>

#include "beam/bearings/PlateSizes.h"  // DesignStrengthPy
#include "core/model/Enums.h"

// Raised when a D/T lies outside the columns 5 ... 50 of BS 449-2 Tables 3 and 4, so that
// no bending stress can be read. The checks catch it and record a failed check.
class EPbcOutsideTable : public std::runtime_error {
 public:
  explicit EPbcOutsideTable(double dt);
  double DT() const noexcept { return dt_; }

 private:
  double dt_;
};

// The message of EPbcOutsideTable ("D/T outside BS 449-2 Table 3/4").
inline constexpr const char* MsgPbcOutsideTable = "D/T outside BS 449-2 Table 3/4";

// Allowable axial compressive stress pc, N/mm2 (Table 17a for S275, 17b for S355),
// interpolated linearly between whole slendernesses in single precision. Slenderness
// 0 ... 180 reads the table (180 is its last row); above 180 (or not a number) gives 0.
float GetPc(TStlGrade Gr, float Slenderness);

// Allowable compressive bending stress pbc, N/mm2, of a section (Tables 3a, 4a, 3b, 4b),
// interpolated between the rows of L/ry and the columns of D/T. Hollow sections: the grade
// maximum. Below L/ry 40 the L/ry 40 row; L/ry 300 reads the last row; above 300 gives 0.
// A D/T outside 5 ... 50 raises EPbcOutsideTable (for L/ry up to 300).
double PbcFromTable(double Lryy, TStlGrade Gr, TStlTable Table, bool IsHollow, double DT);

// True when D/T lies within the columns of Tables 3 and 4 (5 <= D/T <= 50).
bool PbcTableHoldsDT(double DT);
