#pragma once
// The BS 449-2 tables of allowable stresses, as constant data (values in N/mm2).
#include <cstdint>

namespace bs449 {

// Allowable axial compressive stress pc (Tables 17a, 17b) by whole slenderness 0 ... 180;
// first index 0 = S275, 1 = S355.
inline constexpr int kPcRows = 181;
extern const std::int16_t kPcTable[2][kPcRows];

// Allowable compressive bending stress pbc (Tables 3a, 4a, 3b, 4b):
// [grade 0 S275 / 1 S355][table 0 Table3 / 1 Table4][row][column].
// Rows (0-based) are L/ry 40, 45 ... 120 (rows 0 to 16) and 130, 140 ... 300 (rows 17 to 34);
// columns are D/T 5, 10 ... 50.
inline constexpr int kPbcRows = 35;
inline constexpr int kPbcCols = 10;
extern const std::int16_t kPbcTable[2][2][kPbcRows][kPbcCols];

// L/ry of a 0-based row.
constexpr int PbcRowLry(int row) { return row <= 16 ? 40 + 5 * row : 120 + 10 * (row - 16); }

}  // namespace bs449
