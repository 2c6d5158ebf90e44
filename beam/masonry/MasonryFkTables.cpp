/*
 * Looks up the characteristic strength fk by choosing the row for the mortar and interpolating in
 * a straight line between the unit-strength columns. The four tables share one lookup template;
 * the brick table has its own columns, and the three block tables share one set of columns. Above
 * the last column no extrapolation is made, and anything below the first column, or an invalid
 * mortar, returns the sentinel. The column arrays are also exposed as spans so callers can tell
 * when a unit strength falls below the table.
 */
#include "beam/masonry/MasonryFkTables.h"

#include <array>

#include "core/text/TextHelpers.h"

namespace {

// The brick columns have 11 entries and the block columns 9. Each table row must have the same
// count as its column set.
constexpr std::array<float, 11> kBrickColumns = {5, 10, 15, 20, 30, 40, 50, 75, 100, 125, 150};
constexpr std::array<float, 9> kBlockColumns = {2.9f, 3.6f, 5.2f, 7.3f, 10.4f, 17.5f, 22.5f, 30, 40};

using BrickRows = std::array<std::array<float, 11>, 4>;
using BlockRows = std::array<std::array<float, 9>, 4>;

// Rows: mortar (i), (ii), (iii), (iv).
constexpr BrickRows kTable2a = {{
    {2.5f, 4.0f, 5.3f, 6.4f, 8.3f, 10.0f, 11.6f, 15.2f, 18.3f, 21.2f, 23.9f},
    {2.5f, 3.8f, 4.8f, 5.6f, 7.1f, 8.4f, 9.5f, 12.0f, 14.2f, 16.1f, 17.9f},
    {2.5f, 3.4f, 4.3f, 5.0f, 6.3f, 7.4f, 8.4f, 10.5f, 12.3f, 14.0f, 15.4f},
    {2.2f, 2.8f, 3.6f, 4.1f, 5.1f, 6.1f, 7.1f, 9.0f, 10.5f, 11.6f, 12.7f},
}};

constexpr BlockRows kTable2b = {{
    {1.4f, 1.7f, 2.5f, 3.4f, 4.4f, 6.3f, 7.5f, 9.5f, 11.2f},
    {1.4f, 1.7f, 2.5f, 3.2f, 4.2f, 5.5f, 6.5f, 7.9f, 9.3f},
    {1.4f, 1.7f, 2.5f, 3.2f, 4.1f, 5.1f, 6.0f, 7.2f, 8.2f},
    {1.4f, 1.7f, 2.2f, 2.8f, 3.5f, 4.6f, 5.3f, 6.2f, 7.1f},
}};

constexpr BlockRows kTable2c = {{
    {2.8f, 3.5f, 5.0f, 6.6f, 8.1f, 11.2f, 13.1f, 16.0f, 19.4f},
    {2.8f, 3.5f, 5.0f, 6.4f, 7.5f, 9.9f, 11.6f, 14.0f, 16.7f},
    {2.8f, 3.5f, 5.0f, 6.1f, 7.1f, 9.0f, 10.2f, 12.0f, 14.0f},
    {2.8f, 3.5f, 4.4f, 5.8f, 6.7f, 8.0f, 8.9f, 10.2f, 11.5f},
}};

constexpr BlockRows kTable2d = {{
    {2.8f, 3.5f, 5.0f, 6.8f, 8.8f, 12.5f, 15.0f, 18.7f, 22.1f},
    {2.8f, 3.5f, 5.0f, 6.4f, 8.4f, 11.1f, 13.0f, 15.9f, 18.7f},
    {2.8f, 3.5f, 5.0f, 6.4f, 8.2f, 10.1f, 12.0f, 14.5f, 16.8f},
    {2.8f, 3.5f, 4.4f, 5.6f, 7.0f, 9.1f, 10.5f, 12.5f, 14.5f},
}};

template <std::size_t N>
float LookUp(const std::array<float, N>& columns, const std::array<std::array<float, N>, 4>& rows, int mortar,
             float x) {
  // A mortar number outside the four rows returns the sentinel instead of indexing past the array.
  if (mortar < 0 || mortar > 3) return MasonryFkBelowTable;
  const auto& row = rows[static_cast<std::size_t>(mortar)];
  // At or above the top column the top value is held, so it is never extrapolated.
  if (x >= columns[N - 1]) return row[N - 1];
  // The highest column at or below x, looked for from the top down.
  for (std::size_t k = N - 1; k-- > 0;) {
    if (columns[k] <= x) return InterpolateSingle(columns[k], row[k], columns[k + 1], row[k + 1], x);
  }
  // NaN fails every comparison, so it lands here too.
  return MasonryFkBelowTable;  // below the first column (or not a number)
}

}  // namespace

float MasonryFkTable2a(int Mortar, float UnitStrength) { return LookUp(kBrickColumns, kTable2a, Mortar, UnitStrength); }
float MasonryFkTable2b(int Mortar, float UnitStrength) { return LookUp(kBlockColumns, kTable2b, Mortar, UnitStrength); }
float MasonryFkTable2c(int Mortar, float UnitStrength) { return LookUp(kBlockColumns, kTable2c, Mortar, UnitStrength); }
float MasonryFkTable2d(int Mortar, float UnitStrength) { return LookUp(kBlockColumns, kTable2d, Mortar, UnitStrength); }

// The spans view constexpr arrays with static storage, so they stay valid after return.
std::span<const float> BrickUnitStrengths() { return kBrickColumns; }
std::span<const float> BlockUnitStrengths() { return kBlockColumns; }
