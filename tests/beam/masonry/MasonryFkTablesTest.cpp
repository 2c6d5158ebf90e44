// The characteristic strengths of BS 5628-1:2005 Table 2: every cell against a second copy
// typed separately from the first, and the look-up rules at and beyond the table edges.
#include <gtest/gtest.h>

#include <vector>

#include "beam/masonry/MasonryFkTables.h"

namespace {

// One table to check: a name for failure messages, the look-up function under test, its
// unit-strength column headings, and one row of cells per mortar class, each row as long as the
// headings.
struct TableCopy {
  const char* name;
  float (*lookUp)(int, float);
  std::vector<float> columns;
  std::vector<std::vector<float>> rows;  // mortar (i) ... (iv)
};

// Typed again from the standard's table, row by row.
const std::vector<TableCopy>& Copies() {
  // Built once on first call and returned by reference, so every test reads the same copies.
  static const std::vector<TableCopy> copies = {
      {"2a bricks",
       MasonryFkTable2a,
       {5, 10, 15, 20, 30, 40, 50, 75, 100, 125, 150},
       {{2.5f, 4.0f, 5.3f, 6.4f, 8.3f, 10.0f, 11.6f, 15.2f, 18.3f, 21.2f, 23.9f},
        {2.5f, 3.8f, 4.8f, 5.6f, 7.1f, 8.4f, 9.5f, 12.0f, 14.2f, 16.1f, 17.9f},
        {2.5f, 3.4f, 4.3f, 5.0f, 6.3f, 7.4f, 8.4f, 10.5f, 12.3f, 14.0f, 15.4f},
        {2.2f, 2.8f, 3.6f, 4.1f, 5.1f, 6.1f, 7.1f, 9.0f, 10.5f, 11.6f, 12.7f}}},
      {"2b blocks SF 0.6",
       MasonryFkTable2b,
       {2.9f, 3.6f, 5.2f, 7.3f, 10.4f, 17.5f, 22.5f, 30, 40},
       {{1.4f, 1.7f, 2.5f, 3.4f, 4.4f, 6.3f, 7.5f, 9.5f, 11.2f},
        {1.4f, 1.7f, 2.5f, 3.2f, 4.2f, 5.5f, 6.5f, 7.9f, 9.3f},
        {1.4f, 1.7f, 2.5f, 3.2f, 4.1f, 5.1f, 6.0f, 7.2f, 8.2f},
        {1.4f, 1.7f, 2.2f, 2.8f, 3.5f, 4.6f, 5.3f, 6.2f, 7.1f}}},
      {"2c hollow blocks SF 2.0",
       MasonryFkTable2c,
       {2.9f, 3.6f, 5.2f, 7.3f, 10.4f, 17.5f, 22.5f, 30, 40},
       {{2.8f, 3.5f, 5.0f, 6.6f, 8.1f, 11.2f, 13.1f, 16.0f, 19.4f},
        {2.8f, 3.5f, 5.0f, 6.4f, 7.5f, 9.9f, 11.6f, 14.0f, 16.7f},
        {2.8f, 3.5f, 5.0f, 6.1f, 7.1f, 9.0f, 10.2f, 12.0f, 14.0f},
        {2.8f, 3.5f, 4.4f, 5.8f, 6.7f, 8.0f, 8.9f, 10.2f, 11.5f}}},
      {"2d solid blocks SF 2.0",
       MasonryFkTable2d,
       {2.9f, 3.6f, 5.2f, 7.3f, 10.4f, 17.5f, 22.5f, 30, 40},
       {{2.8f, 3.5f, 5.0f, 6.8f, 8.8f, 12.5f, 15.0f, 18.7f, 22.1f},
        {2.8f, 3.5f, 5.0f, 6.4f, 8.4f, 11.1f, 13.0f, 15.9f, 18.7f},
        {2.8f, 3.5f, 5.0f, 6.4f, 8.2f, 10.1f, 12.0f, 14.5f, 16.8f},
        {2.8f, 3.5f, 4.4f, 5.6f, 7.0f, 9.1f, 10.5f, 12.5f, 14.5f}}},
  };
  return copies;
}

}  // namespace

TEST(MasonryFkTables, EveryCellMatchesTheSecondCopy) {
  for (const TableCopy& t : Copies()) {
    // Mortar rows are indexed 0 to 3, as in rows[m]; looking up at an exact heading must give that
    // cell.
    for (int m = 0; m < 4; ++m) {
      for (std::size_t c = 0; c < t.columns.size(); ++c) {
        // EXPECT_FLOAT_EQ allows only a few units in the last place, so the value at a heading
        // must equal the typed cell, not merely come close to it.
        EXPECT_FLOAT_EQ(t.lookUp(m, t.columns[c]), t.rows[m][c])
            << t.name << " mortar " << m << " unit strength " << t.columns[c];
      }
    }
  }
}

// Copies()[0] is the brick table and [1] the first block table; the 2c and 2d copies carry the
// same headings as 2b, so checking [1] covers every block table's columns as typed here.
TEST(MasonryFkTables, ColumnsAreTheTablesUnitStrengths) {
  const auto bricks = BrickUnitStrengths();
  const auto blocks = BlockUnitStrengths();
  // Both ranges are copied into vectors so they compare with == element by element.
  EXPECT_EQ(std::vector<float>(bricks.begin(), bricks.end()), Copies()[0].columns);
  EXPECT_EQ(std::vector<float>(blocks.begin(), blocks.end()), Copies()[1].columns);
}

TEST(MasonryFkTables, InterpolationAndEdges) {
  struct Case {
    const char* what;
    float (*lookUp)(int, float);
    int mortar;
    float x;
    float fk;
  };
  // Above the last heading the value stays at the last cell (400 gives 23.9). Below the first
  // heading, and for a mortar index outside 0 to 3, the expected result is 0.000001, not zero.
  const Case cases[] = {
      // Mortar (iii) brick of 7 N/mm2: 2.5 + (7 - 5)/(10 - 5) x (3.4 - 2.5) = 2.86.
      {"brick between the first two columns", MasonryFkTable2a, 2, 7.0f, 2.86f},
      // Mortar (iv) brick of 62.5: halfway from 50 (7.1) to 75 (9.0) = 8.05.
      {"brick halfway", MasonryFkTable2a, 3, 62.5f, 8.05f},
      {"brick at the last column", MasonryFkTable2a, 2, 150.0f, 15.4f},
      {"brick above the last column", MasonryFkTable2a, 0, 400.0f, 23.9f},
      {"brick at the first column", MasonryFkTable2a, 3, 5.0f, 2.2f},
      {"brick just below the first column", MasonryFkTable2a, 2, 4.99f, 0.000001f},
      {"brick of 4", MasonryFkTable2a, 2, 4.0f, 0.000001f},
      {"brick of 0", MasonryFkTable2a, 0, 0.0f, 0.000001f},
      // Hollow block SF 2, mortar (ii) of 35: from 30 (14.0) to 40 (16.7): 14.0 + 0.5 x 2.7.
      {"hollow block halfway", MasonryFkTable2c, 1, 35.0f, 15.35f},
      {"block at the first column", MasonryFkTable2b, 0, 2.9f, 1.4f},
      {"block just below the first column", MasonryFkTable2d, 0, 2.8f, 0.000001f},
      {"block above the last column", MasonryFkTable2d, 3, 75.0f, 14.5f},
      {"mortar number 4", MasonryFkTable2a, 4, 10.0f, 0.000001f},
      {"mortar number -1", MasonryFkTable2d, -1, 10.4f, 0.000001f},
  };
  // A tolerance of 1e-5 absorbs float rounding in the interpolation; for example, 2.5 + 0.4 x 0.9
  // need not come out as exactly 2.86f.
  for (const Case& c : cases) EXPECT_NEAR(c.lookUp(c.mortar, c.x), c.fk, 1e-5) << c.what;
}

TEST(MasonryFkTables, EveryRowRisesWithTheUnitStrength) {
  for (const TableCopy& t : Copies()) {
    for (int m = 0; m < 4; ++m) {
      // last starts at 0, so the first sample only has to be non-negative; a mistyped cell would
      // show up as a drop between neighbouring samples.
      float last = 0;
      // Stepping by 0.25 lands exactly on 150 for bricks, but from 2.9 the last block sample is
      // about 39.9, just short of the 40 heading.
      for (float x = t.columns.front(); x <= t.columns.back(); x += 0.25f) {
        const float fk = t.lookUp(m, x);
        EXPECT_GE(fk, last) << t.name << " mortar " << m << " at " << x;
        last = fk;
      }
    }
  }
}
