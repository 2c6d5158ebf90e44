#pragma once
// Characteristic compressive strength fk of masonry, N/mm2, from BS 5628-1:2005 Table 2:
// rows by mortar designation (0 = (i) ... 3 = (iv)), columns by the compressive strength of
// the unit, N/mm2. Between two columns the value is interpolated in a straight line; at or
// above the last column the last column's value holds. A unit strength below the first
// column, or a mortar number outside 0 ... 3, gives MasonryFkBelowTable.
#include <span>

inline constexpr float MasonryFkBelowTable = 0.000001f;

// Standard format bricks.
float MasonryFkTable2a(int Mortar, float UnitStrength);
// Blocks of shape factor 0.6.
float MasonryFkTable2b(int Mortar, float UnitStrength);
// Hollow blocks of shape factor 2.0 and above.
float MasonryFkTable2c(int Mortar, float UnitStrength);
// Solid blocks of shape factor 2.0 and above.
float MasonryFkTable2d(int Mortar, float UnitStrength);

// The unit strengths heading the columns of the brick table and of the three block tables.
std::span<const float> BrickUnitStrengths();
std::span<const float> BlockUnitStrengths();
