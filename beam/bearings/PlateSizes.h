#pragma once
// Plate sizes and the design strength of plates: used by the bearing plates of beams and
// by the base plates of columns.
#include <string>

#include "core/model/Enums.h"

// The longest size (mm) of a plate, bearing or stiff bearing length worked out: a larger
// required size says only that the load is far beyond what the member or the masonry
// carries. Sizes are held as whole millimetres and must not overflow.
inline constexpr int LongestSize = 999999;
// x rounded up to a whole millimetre, within -LongestSize .. LongestSize (a value that is
// no number counts as too large).
int CeilSize(double x);

// Plate sizes: a multiple of 25 stays; below 230 up to the next multiple of 25, from 230 on
// up to the next multiple of 50; never past LongestSize.
int RoundUpPlateSize(int Size);
// The first standard plate thickness (5, 6, 8, 10, 15, 20, 25, 30, 40, 50 mm) not less than
// T; above 50 mm T rounded up to a whole millimetre (CeilSize).
int StdPlateThickness(float T);

// The thickest plate (mm) the design strengths below are given for: a plate that must be
// thicker is beyond what is sized here, and fails.
inline constexpr int ThickestPlate = 150;
// A required thickness T (mm) past ThickestPlate (or no number).
inline bool PlateTooThick(double T) { return !(T <= ThickestPlate); }
// The sheet's reason for such a failure: " (needs a plate over 150 mm thick)".
std::string TooThickNote();

// Design strength py, N/mm2, of steel T mm thick (BS 5950-1:2000 Table 9): each band's
// upper bound belongs to it; above 100 mm the 100 ... 150 mm band (225 / 295).
double DesignStrengthPy(TStlGrade Gr, double T);
