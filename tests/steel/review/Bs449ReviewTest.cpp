// Review of the BS 449-2 allowable stresses against values worked out by hand from the
// reference tables (data/pc.csv: Tables 17a/17b; data/pbc.csv: Tables 3a, 4a, 3b, 4b) and
// against the design strengths of BS 5950-1:2000 Table 9.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "steel/AllowableStresses.h"

namespace {

std::vector<std::vector<std::string>> ReadCsv(const std::string& name) {
  std::ifstream in(name);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::vector<std::string> f;
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, ',')) f.push_back(cell);
    rows.push_back(f);
  }
  return rows;
}

const char* GradeName(TStlGrade g) { return g == S355 ? "S355" : "S275"; }

}  // namespace

// ---------------------------------------------------------------------------------------
// pc (Tables 17a / 17b)

// Every whole slenderness 0 ... 180 gives exactly the tabulated value of the reference table.
TEST(Bs449Review, PcEveryWholeSlendernessMatchesReferenceTable) {
  const auto rows = ReadCsv(TX_TEST_DATA_DIR "/pc.csv");
  ASSERT_EQ(rows.size(), 181u);
  for (const auto& r : rows) {
    const int lambda = std::stoi(r[0]);
    EXPECT_FLOAT_EQ(GetPc(S275, static_cast<float>(lambda)), std::stof(r[1])) << "S275 l/r " << lambda;
    EXPECT_FLOAT_EQ(GetPc(S355, static_cast<float>(lambda)), std::stof(r[2])) << "S355 l/r " << lambda;
  }
}

// Non-integer slenderness: linear interpolation between the whole rows either side.
TEST(Bs449Review, PcInterpolatesBetweenRows) {
  struct Case {
    float lambda;
    float s275;
    float s355;
  };
  // Rows used (S275 / S355):  0: 170/215  1: 169/214  2: 169/214  49: 144/185  50: 144/184
  // 51: 143/183  99: 84/94  100: 82/92  101: 81/91  137: 49/52  138: 48/52  179: 30/31  180: 29/31
  const Case cases[] = {
      {0.5f, 169.5f, 214.5f},     // 170 - 0.5*1 ; 215 - 0.5*1
      {1.5f, 169.0f, 214.0f},     // rows 1 and 2 equal
      {49.25f, 144.0f, 184.75f},  // 144 flat ; 185 - 0.25*1
      {50.5f, 143.5f, 183.5f},    // 144 - 0.5 ; 184 - 0.5
      {99.75f, 82.5f, 92.5f},     // 84 - 0.75*2 ; 94 - 0.75*2
      {100.2f, 81.8f, 91.8f},     // 82 - 0.2 ; 92 - 0.2
      {137.5f, 48.5f, 52.0f},     // 49 - 0.5 ; 52 flat
      {179.5f, 29.5f, 31.0f},     // 30 - 0.5 ; 31 flat
      {179.99f, 29.01f, 31.0f},   // 30 - 0.99
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(GetPc(S275, c.lambda), c.s275, 2e-4) << "S275 l/r " << c.lambda;
    EXPECT_NEAR(GetPc(S355, c.lambda), c.s355, 2e-4) << "S355 l/r " << c.lambda;
  }
}

// Slenderness 180 is the last row of Table 17 (and the limit of BS 449-2 clause 33, which a
// member may reach), so it reads 29 / 31; anything beyond the table gives 0.
TEST(Bs449Review, PcAtAndBeyondTheEndOfTheTable) {
  EXPECT_FLOAT_EQ(GetPc(S275, 180.0f), 29.0f);
  EXPECT_FLOAT_EQ(GetPc(S355, 180.0f), 31.0f);
  for (float lambda : {180.01f, 181.0f, 250.0f, 1000.0f}) {
    EXPECT_EQ(GetPc(S275, lambda), 0.0f) << lambda;
    EXPECT_EQ(GetPc(S355, lambda), 0.0f) << lambda;
  }
}

// Table 17 values fall (never rise) with slenderness, and S355 is never below S275.
TEST(Bs449Review, PcIsNonIncreasingAndS355NotBelowS275) {
  for (int i = 0; i < 180; ++i) {
    const float l = static_cast<float>(i);
    EXPECT_LE(GetPc(S275, l + 1), GetPc(S275, l)) << i;
    EXPECT_LE(GetPc(S355, l + 1), GetPc(S355, l)) << i;
    EXPECT_GE(GetPc(S355, l), GetPc(S275, l)) << i;
  }
}

// ---------------------------------------------------------------------------------------
// pbc (Tables 3a, 4a, 3b, 4b)

// Every tabulated cell (row L/ry, column D/T) is read back exactly.
TEST(Bs449Review, PbcEveryCellMatchesReferenceTable) {
  const auto rows = ReadCsv(TX_TEST_DATA_DIR "/pbc.csv");
  ASSERT_EQ(rows.size(), 140u);
  for (const auto& r : rows) {
    const TStlGrade g = r[0] == "S355" ? S355 : S275;
    const TStlTable t = r[1] == "Table4" ? Table4 : Table3;
    const double lry = std::stod(r[2]);
    for (int c = 0; c < 10; ++c) {
      const double dt = 5.0 * (c + 1);
      EXPECT_DOUBLE_EQ(PbcFromTable(lry, g, t, false, dt), std::stod(r[3 + c]))
          << r[0] << " " << r[1] << " L/ry " << lry << " D/T " << dt;
    }
  }
}

// Two-way interpolation between rows and columns, worked out from the table cells.
TEST(Bs449Review, PbcTwoWayInterpolation) {
  struct Case {
    TStlGrade g;
    TStlTable t;
    double lry, dt, expected;
  };
  const Case cases[] = {
      // 3a, L/ry 125 between rows 120 (150, 133) and 130 (146, 127), D/T 12.5 between 10 and 15:
      // p1 = 148, p2 = 130, pbc = 139.
      {S275, Table3, 125.0, 12.5, 139.0},
      // 4b, rows 115 (174, 164) and 120 (170, 159) at D/T 20, 25; L/ry 117.5, D/T 22.5:
      // p1 = 172, p2 = 161.5, pbc = 166.75.
      {S355, Table4, 117.5, 22.5, 166.75},
      // 3a, rows 55 (180, 178) and 60 (176, 172) at D/T 15, 20; L/ry 57.5, D/T 17.5:
      // p1 = 178, p2 = 175, pbc = 176.5.
      {S275, Table3, 57.5, 17.5, 176.5},
      // 3b, rows 210 (68, 63) and 220 (65, 59) at D/T 30, 35; L/ry 212 (fr 0.2), D/T 31 (fc 0.2):
      // p1 = 68 - 3*0.2 = 67.4, p2 = 63 - 4*0.2 = 62.2, pbc = 67.4 - 5.2*0.2 = 66.36.
      {S355, Table3, 212.0, 31.0, 66.36},
      // 4a, rows 290 (46, 43) and 300 (44, 41) at D/T 45, 50; L/ry 293 (fr 0.3), D/T 48 (fc 0.6):
      // p1 = 45.4, p2 = 42.4, pbc = 45.4 - 3*0.6 = 43.6.
      {S275, Table4, 293.0, 48.0, 43.6},
      // 3a, L/ry 299.9 between rows 290 (94) and 300 (93) at D/T 10: 94 - 0.99 = 93.01.
      {S275, Table3, 299.9, 10.0, 93.01},
      // 4a at L/ry 120 exactly (row 120), D/T 15: 148; just above, still 148 to 1e-3.
      {S275, Table4, 120.0, 15.0, 148.0},
      {S275, Table4, 120.0001, 15.0, 148.0},
      // 3b at D/T 5 exactly, L/ry 120: 224; at D/T 50 exactly (last column), L/ry 120: 109.
      {S355, Table3, 120.0, 5.0, 224.0},
      {S355, Table3, 120.0, 50.0, 109.0},
      // 3a at D/T 50, L/ry 135 between rows 130 (88) and 140 (81): 84.5.
      {S275, Table3, 135.0, 50.0, 84.5},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(PbcFromTable(c.lry, c.g, c.t, false, c.dt), c.expected, 1e-3)
        << GradeName(c.g) << (c.t == Table4 ? " Table4" : " Table3") << " L/ry " << c.lry << " D/T " << c.dt;
  }
}

// Below L/ry 40 the L/ry 40 row (the grade maximum) applies, whatever the D/T in the table.
TEST(Bs449Review, PbcStockyMembersGetTheGradeMaximum) {
  for (double lry : {0.0, 12.3, 30.0, 39.99, 40.0, 45.0}) {
    for (double dt : {5.0, 17.3, 49.9, 50.0}) {
      for (TStlTable t : {Table3, Table4}) {
        EXPECT_DOUBLE_EQ(PbcFromTable(lry, S275, t, false, dt), 180.0) << lry << " " << dt;
        EXPECT_DOUBLE_EQ(PbcFromTable(lry, S355, t, false, dt), 230.0) << lry << " " << dt;
      }
    }
  }
}

// L/ry 300 is the last row; beyond it no stress is allowed.
TEST(Bs449Review, PbcAtAndBeyondLry300) {
  EXPECT_DOUBLE_EQ(PbcFromTable(300.0, S275, Table3, false, 10.0), 93.0);
  EXPECT_DOUBLE_EQ(PbcFromTable(300.0, S355, Table4, false, 50.0), 43.0);
  for (double lry : {300.01, 350.0, 1e6}) {
    EXPECT_EQ(PbcFromTable(lry, S275, Table3, false, 20.0), 0.0) << lry;
    // Beyond the table no column is read, so a D/T outside it does not matter.
    EXPECT_EQ(PbcFromTable(lry, S355, Table4, false, 3.0), 0.0) << lry;
  }
}

// A D/T outside the columns 5 ... 50 cannot be read: a clear error, never a stray value.
TEST(Bs449Review, PbcOutsideTheDTColumnsRaises) {
  for (double dt : {0.0, 4.29, 4.999, 50.001, 60.0}) {
    EXPECT_THROW(PbcFromTable(100.0, S275, Table3, false, dt), EPbcOutsideTable) << dt;
    EXPECT_FALSE(PbcTableHoldsDT(dt)) << dt;
  }
  try {
    PbcFromTable(100.0, S355, Table4, false, 4.5);
    FAIL() << "no exception";
  } catch (const EPbcOutsideTable& e) {
    EXPECT_STREQ(e.what(), "D/T outside BS 449-2 Table 3/4");
    EXPECT_DOUBLE_EQ(e.DT(), 4.5);
  }
  EXPECT_TRUE(PbcTableHoldsDT(5.0));
  EXPECT_TRUE(PbcTableHoldsDT(50.0));
}

// Hollow sections take the grade maximum at any slenderness and D/T.
TEST(Bs449Review, PbcHollowSections) {
  for (double lry : {0.0, 150.0, 300.0, 450.0}) {
    for (double dt : {1.0, 20.0, 80.0}) {
      EXPECT_DOUBLE_EQ(PbcFromTable(lry, S275, Table3, true, dt), 180.0);
      EXPECT_DOUBLE_EQ(PbcFromTable(lry, S355, Table4, true, dt), 230.0);
    }
  }
}

// Interpolated values never rise with L/ry or D/T and Table 4 is never below Table 3.
TEST(Bs449Review, PbcMonotonicOnAFineGrid) {
  for (TStlGrade g : {S275, S355}) {
    for (double lry = 40.0; lry < 300.0; lry += 2.5) {
      for (double dt = 5.0; dt < 50.0; dt += 1.25) {
        const double here = PbcFromTable(lry, g, Table3, false, dt);
        EXPECT_LE(PbcFromTable(lry + 2.5, g, Table3, false, dt), here + 1e-9);
        EXPECT_LE(PbcFromTable(lry, g, Table3, false, dt + 1.25), here + 1e-9);
        EXPECT_GE(PbcFromTable(lry, g, Table4, false, dt), here - 1e-9);
      }
    }
  }
}

// ---------------------------------------------------------------------------------------
// py (BS 5950-1:2000 Table 9): each band's upper bound belongs to it.

TEST(Bs449Review, DesignStrengthPyAtEveryBandEdge) {
  struct Case {
    double t, s275, s355;
  };
  const Case cases[] = {
      {0.0, 275, 355},    {8.0, 275, 355},     {16.0, 275, 355},  {16.01, 265, 345},
      {40.0, 265, 345},   {40.01, 255, 335},   {63.0, 255, 335},  {63.01, 245, 325},
      {80.0, 245, 325},   {80.01, 235, 315},   {100.0, 235, 315},  {100.01, 225, 295},
      {150.0, 225, 295},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(DesignStrengthPy(S275, c.t), c.s275) << c.t;
    EXPECT_DOUBLE_EQ(DesignStrengthPy(S355, c.t), c.s355) << c.t;
  }
}
