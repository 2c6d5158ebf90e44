#pragma once
// Modification factors of BS 5268-2:2002 used by the timber beam design: the depth factor
// K7 and the glulam factors K15, K18, K19 and K20 with the reduction for combined grades.
#include <string>

#include "core/model/Enums.h"

// K7 for a depth h in mm; FormulaText gets the sheet's working (empty where K7 is a
// constant). The branch is chosen on the whole millimetres of h.
float TimberK7(std::string& FormulaText, float h);
// K7 alone, without the working.
float TimberK7(float h);

// K15 of a glulam member of n laminations from row A (C16) or row B (C24, GL24c, GL24h)
// of the lamination table; 1.0 for 3 laminations or fewer and for 100 or more.
float GlulamK15(bool rowA, int n);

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

// The verdict of one check (applied value a against permissible p): a > p fails; when it
// passes, Trunc(a x 100 / p) above FlagIf flags it. The utilisation is worked in checked
// arithmetic, so p = 0 raises the arithmetic fault of the guarded section.
enum class TCheckVerdict { Pass, Flag, Fail };
TCheckVerdict CheckVerdict(double a, double p, int FlagIf);
