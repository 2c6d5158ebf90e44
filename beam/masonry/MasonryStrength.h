#pragma once
// Strength of masonry under a padstone or bearing plate to BS 5628-1:2005, from a masonry
// reference (beam/masonry/MasonryReference.h): the characteristic strength fk of Table 2,
// the local design strength (factored) with the bearing enhancement and the partial safety
// factor for the construction and manufacturing controls, and the texts the sheets print.
#include <string>
#include <string_view>

// fk, N/mm2, for a reference; 0 for no reference. Blocks between shape factor 0.6 and 2.0
// are interpolated in the shape factor between the 0.6 table and the 2.0 table. A unit type
// character outside the three types gives the warning "Table2MasonryStrength " + Ref +
// " unknown masonry type" and 0.0001.
float Table2MasonryStrength(std::string_view Ref);

// The partial safety factor for the controls (positions 4 and 5): normal/special 3.1,
// special/normal 2.8, special/special 2.5, anything else 3.5.
float MasonryGammaM(std::string_view Ref);

// Local design strength (factored), N/mm2: fk x the enhancement / the partial safety
// factor; 0 for no reference.
float LocalDesignStrength(std::string_view Ref);

// A bearing designs on the local design strength, but one below kLowestMasonryStress (a
// unit below the table gives 0) is taken as kAssumedMasonryStress, on the sheet and in the
// sizes alike.
constexpr float kLowestMasonryStress = 0.01f;
constexpr float kAssumedMasonryStress = 0.7f;
inline bool MasonryStrengthAssumed(float Strength) { return !(Strength >= kLowestMasonryStress); }

// The unit strength of the reference lies below the first column of the table it is read
// from, so the table gives no strength for it.
bool MasonryUnitBelowTable(std::string_view Ref);

// A readable description ("7N/mm<2> brick, class (iii) mortar, normal const/normal mfr");
// empty for no reference.
std::string MasonryDescription(std::string_view Ref);

// The working of the local design strength as one sheet line; empty for no reference.
std::string LocalDesignStrengthLines(std::string_view Ref);
