#pragma once
// Modification factors of BS 5268-2:2002 used by the timber beam design: the depth factor
// K7 and the glulam factors K15, K18, K19 and K20 with the reduction for combined grades.
#include <string>

#include "core/model/CheckVerdict.h"
#include "core/model/Enums.h"

// K7 for a depth h in mm; FormulaText gets the sheet's working (empty where K7 is a
// constant). The branch is chosen on the whole millimetres of h.
float TimberK7(std::string& FormulaText, float h);
// K7 alone, without the working.
float TimberK7(float h);

// K15 of a glulam member of n laminations from row A (C16) or row B (C24, GL24c, GL24h)
// of the lamination table; 1.0 for 3 laminations or fewer and for 100 or more.
float GlulamK15(bool rowA, int n);

// The whole laminations of thickness thk (mm) that a glulam depth D (mm) holds; 0 when thk
// is not above 0.
int GlulamLaminations(float D, int thk);

// A factor as the sheet writes it: at most decimals places, trailing zeros removed down to
// two places (K15 1.4167 stays 1.4167, 1.34 stays 1.34, 1.0 is 1.00).
std::string FactorText(double k, int decimals = 4);

struct TGlulamFactors {
  float K15 = 1.0f;       // bending
  float K18 = 1.0f;       // compression perpendicular to grain
  float K19 = 1.0f;       // shear
  float K20 = 1.0f;       // E value
  float KGluComp = 1.0f;  // combined grades: 0.95 on bending and axial compression
};

// The factors of a glulam grade (given by its index 0..8) of n laminations; 1.0 for all
// of them for any other grade value.
TGlulamFactors GlulamFactors(int grade, int n);

// The verdict of one timber check (applied value a, of either sign, against permissible p):
// the one verdict of every member, whose utilisation against p = 0 raises the arithmetic fault
// of the guarded section.
TCheckVerdict TimberVerdict(double a, double p, int FlagIf);

