#pragma once
// Section family codes: the family texts of the steel data file, the abbreviations and
// descriptions shown to the user, and the steel grade texts.
#include <string>
#include <string_view>

#include "beam/bearings/PlateSizes.h"  // RoundUpPlateSize, StdPlateThickness
#include "core/model/Enums.h"

// Code letter of a family text of the data file; '\0' when the text names no family.
// Only the first three characters count (upper-cased, blanks trimmed), so "RHS*" is R and
// "HEA" is nothing; a text starting "UKPFC" is P.
char SecTypeCode(std::string_view FamilyText);

// Abbreviation of a family ("UB", "UKB" with the Advance designation setting, ...);
// "?" and the code for a code without one.
std::string SecTypeAbbrev(char Code);

// Description of a family (the hint of its check box); the abbreviation for a code without
// one. Two-line descriptions hold a "\n".
std::string SecTypeDesc(char Code);

// Deletes every "F" and "G" (the slim-floor families) from a string of family codes.
void RemoveSlimFloorCodes(std::string& Codes);

// The grade text by the grade-naming setting: 0 "S275", 1 "Grade 43", 2 "S275 (Grade 43)",
// 3 "Grade 43 (S275)" (and the S355 / Grade 50 forms); any other setting counts as 0.
std::string GradeText(TStlGrade Gr);
// The grade lists of the editors offer "43" and "50" when the grade-naming setting is 1 or 3,
// else "S275" and "S355".
bool GradeNumbersPreferred();
std::string GradeItemText(TStlGrade Gr);
