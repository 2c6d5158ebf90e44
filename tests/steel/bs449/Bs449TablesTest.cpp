// Checks of the BS 449-2 allowable stresses. The tables the program holds are checked
// against values worked out here, independently of the data they were written from: pc by
// the Perry-Robertson formula of the standard's appendix, computed in the test; pbc against
// the published rows and, cell by cell, against a Perry-Robertson reconstruction of the
// bending tables computed in the test. The comparisons with data/pc.csv and data/pbc.csv
// (copies of the files the tables were written out from) guard the transcription only.
// Also the design strengths of BS 5950-1:2000 Table 9.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "steel/AllowableStresses.h"
#include "steel/BS449Tables.h"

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

constexpr double kPi = 3.14159265358979323846;
constexpr double kE = 210000.0;  // N/mm2

// The smaller root of the Perry-Robertson equation divided by the load factor 1.7:
// { (Y + (eta+1) Ce)/2 - sqrt( ((Y + (eta+1) Ce)/2)^2 - Y Ce ) } / 1.7, Ce the elastic
// critical stress.
double PerryRobertson(double Y, double Ce, double eta) {
  const double half = (Y + (eta + 1.0) * Ce) / 2.0;
  return (half - std::sqrt(half * half - Y * Ce)) / 1.7;
}

double RoundHalfUp(double v) { return std::floor(v + 0.5); }

// pc of BS 449-2 Appendix B at slenderness l/r: Ce = pi^2 E / (l/r)^2, eta = 0.3 (l/100r)^2;
// up to l/r 30 a straight line from pc0 to the formula's (unrounded) value at 30. Effective
// yield 270 (S275, pc0 170) and 350 (S355, pc0 215); tables hold whole N/mm2.
double PcByFormula(TStlGrade g, int lambda) {
  const double Y = g == S355 ? 350.0 : 270.0;
  const double pc0 = g == S355 ? 215.0 : 170.0;
  auto formula = [Y](double l) { return PerryRobertson(Y, kPi * kPi * kE / (l * l), 0.3 * (l / 100.0) * (l / 100.0)); };
  const double v = lambda <= 30 ? pc0 - (pc0 - formula(30.0)) * lambda / 30.0 : formula(lambda);
  return RoundHalfUp(v);
}

// pbc by a Perry-Robertson reconstruction of Tables 3 and 4: the elastic critical stress
// A = K / (L/ry)^2 sqrt(1 + ((L/ry)/(D/T))^2 / 20), K = 1.6244 pi^2 E (Table 3; 1.35 times
// that for Table 4), equivalent slenderness le = pi sqrt(E/A); the Perry-Robertson value
// with eta = 0.003 le, not below the straight line a - b le that governs stocky members
// (S275: 246.92 - 1.7390 le; S355: 321.75 - 2.4272 le) and not above the grade maximum
// (180 / 230); whole N/mm2. The line's constants are fitted to the published tables.
double PbcByReconstruction(TStlGrade g, TStlTable t, double lry, double dt) {
  const double Y = g == S355 ? 350.0 : 270.0;
  const double cap = g == S355 ? 230.0 : 180.0;
  const double K = 1.6244 * kPi * kPi * kE * (t == Table4 ? 1.35 : 1.0);
  const double A = K / (lry * lry) * std::sqrt(1.0 + (lry / dt) * (lry / dt) / 20.0);
  const double le = kPi * std::sqrt(kE / A);
  const double line = g == S355 ? 321.75 - 2.4272 * le : 246.92 - 1.7390 * le;
  return RoundHalfUp(std::min(cap, std::max(PerryRobertson(Y, A, 0.003 * le), line)));
}

int GradeIndex(TStlGrade g) { return g == S355 ? 1 : 0; }
int TableIndex(TStlTable t) { return t == Table4 ? 1 : 0; }

}  // namespace

// ---------------------------------------------------------------------------------------
// pc (Tables 17a / 17b)

// Every whole slenderness 0 ... 180 gives the Perry-Robertson value worked out above.
TEST(Bs449Tables, PcEveryWholeSlendernessFollowsThePerryRobertsonFormula) {
  for (int lambda = 0; lambda <= 180; ++lambda) {
    for (TStlGrade g : {S275, S355}) {
      EXPECT_EQ(GetPc(g, static_cast<float>(lambda)), static_cast<float>(PcByFormula(g, lambda)))
          << GradeName(g) << " l/r " << lambda;
    }
  }
}

// The published rows of Tables 17a and 17b (slenderness: S275 / S355).
TEST(Bs449Tables, PcPublishedRows) {
  const std::array<std::tuple<int, float, float>, 9> rows{{{0, 170, 215}, {20, 159, 205}, {50, 144, 184},
                                                           {80, 109, 129}, {100, 82, 92}, {120, 62, 67},
                                                           {150, 41, 44}, {179, 30, 31}, {180, 29, 31}}};
  for (const auto& [lambda, s275, s355] : rows) {
    EXPECT_EQ(GetPc(S275, static_cast<float>(lambda)), s275) << lambda;
    EXPECT_EQ(GetPc(S355, static_cast<float>(lambda)), s355) << lambda;
  }
}

// Guards the transcription only: the table holds the reference file's values.
TEST(Bs449Tables, PcTableIsTheReferenceFileTranscribed) {
  const auto rows = ReadCsv(TX_TEST_DATA_DIR "/pc.csv");
  ASSERT_EQ(rows.size(), 181u);
  for (const auto& r : rows) {
    const int lambda = std::stoi(r[0]);
    EXPECT_FLOAT_EQ(GetPc(S275, static_cast<float>(lambda)), std::stof(r[1])) << "S275 l/r " << lambda;
    EXPECT_FLOAT_EQ(GetPc(S355, static_cast<float>(lambda)), std::stof(r[2])) << "S355 l/r " << lambda;
  }
}

// Non-integer slenderness: linear interpolation between the whole rows either side.
TEST(Bs449Tables, PcInterpolatesBetweenRows) {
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
TEST(Bs449Tables, PcAtAndBeyondTheEndOfTheTable) {
  EXPECT_FLOAT_EQ(GetPc(S275, 180.0f), 29.0f);
  EXPECT_FLOAT_EQ(GetPc(S355, 180.0f), 31.0f);
  for (float lambda : {180.01f, 181.0f, 250.0f, 1000.0f}) {
    EXPECT_EQ(GetPc(S275, lambda), 0.0f) << lambda;
    EXPECT_EQ(GetPc(S355, lambda), 0.0f) << lambda;
  }
}

// Table 17 values fall (never rise) with slenderness, and S355 is never below S275.
TEST(Bs449Tables, PcIsNonIncreasingAndS355NotBelowS275) {
  for (int i = 0; i < 180; ++i) {
    const float l = static_cast<float>(i);
    EXPECT_LE(GetPc(S275, l + 1), GetPc(S275, l)) << i;
    EXPECT_LE(GetPc(S355, l + 1), GetPc(S355, l)) << i;
    EXPECT_GE(GetPc(S355, l), GetPc(S275, l)) << i;
  }
}

// ---------------------------------------------------------------------------------------
// pbc (Tables 3a, 4a, 3b, 4b)

// The published rows of Tables 3a, 4a, 3b and 4b at L/ry 100, 200 and 300, D/T 5 ... 50.
TEST(Bs449Tables, PbcPublishedRows) {
  struct Row {
    TStlGrade g;
    TStlTable t;
    int lry;
    std::array<int, 10> values;
  };
  const Row rows[] = {
      {S275, Table3, 100, {180, 160, 145, 136, 129, 125, 122, 119, 118, 117}},
      {S275, Table3, 200, {156, 119, 95, 82, 73, 66, 62, 58, 55, 53}},
      {S275, Table3, 300, {135, 93, 73, 60, 51, 44, 40, 36, 34, 32}},
      {S275, Table4, 100, {180, 172, 159, 151, 146, 142, 139, 137, 136, 135}},
      {S275, Table4, 200, {169, 137, 114, 97, 88, 82, 76, 72, 69, 67}},
      {S275, Table4, 300, {151, 112, 88, 74, 64, 57, 51, 47, 44, 41}},
      {S355, Table3, 100, {230, 200, 180, 166, 157, 151, 147, 144, 142, 140}},
      {S355, Table3, 200, {195, 144, 109, 92, 80, 72, 66, 62, 59, 56}},
      {S355, Table3, 300, {166, 106, 80, 64, 54, 47, 42, 38, 35, 33}},
      {S355, Table4, 100, {230, 217, 199, 188, 180, 175, 171, 169, 167, 165}},
      {S355, Table4, 200, {212, 169, 137, 113, 100, 91, 84, 79, 76, 73}},
      {S355, Table4, 300, {188, 133, 100, 82, 69, 61, 55, 50, 46, 43}},
  };
  for (const Row& r : rows) {
    int row = 0;
    while (bs449::PbcRowLry(row) != r.lry) ++row;
    for (int c = 0; c < bs449::kPbcCols; ++c)
      EXPECT_EQ(bs449::kPbcTable[GradeIndex(r.g)][TableIndex(r.t)][row][c], r.values[static_cast<std::size_t>(c)])
          << GradeName(r.g) << (r.t == Table4 ? " Table4" : " Table3") << " L/ry " << r.lry << " D/T " << 5 * (c + 1);
  }
}

// Every cell of the four tables, L/ry 40 ... 300 and D/T 5 ... 50, is the value of the
// reconstruction worked out above (which reproduces each published cell).
TEST(Bs449Tables, PbcEveryCellFollowsThePerryRobertsonReconstruction) {
  for (TStlGrade g : {S275, S355}) {
    for (TStlTable t : {Table3, Table4}) {
      for (int row = 0; row < bs449::kPbcRows; ++row) {
        const double lry = bs449::PbcRowLry(row);
        for (int c = 0; c < bs449::kPbcCols; ++c) {
          const double dt = 5.0 * (c + 1);
          EXPECT_EQ(bs449::kPbcTable[GradeIndex(g)][TableIndex(t)][row][c], PbcByReconstruction(g, t, lry, dt))
              << GradeName(g) << (t == Table4 ? " Table4" : " Table3") << " L/ry " << lry << " D/T " << dt;
        }
      }
    }
  }
}

// Guards the transcription only: every cell (row L/ry, column D/T) read back through the
// lookup is the reference file's value.
TEST(Bs449Tables, PbcTableIsTheReferenceFileTranscribed) {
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
TEST(Bs449Tables, PbcTwoWayInterpolation) {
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
TEST(Bs449Tables, PbcStockyMembersGetTheGradeMaximum) {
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
TEST(Bs449Tables, PbcAtAndBeyondLry300) {
  EXPECT_DOUBLE_EQ(PbcFromTable(300.0, S275, Table3, false, 10.0), 93.0);
  EXPECT_DOUBLE_EQ(PbcFromTable(300.0, S355, Table4, false, 50.0), 43.0);
  for (double lry : {300.01, 350.0, 1e6}) {
    EXPECT_EQ(PbcFromTable(lry, S275, Table3, false, 20.0), 0.0) << lry;
    // Beyond the table no column is read, so a D/T outside it does not matter.
    EXPECT_EQ(PbcFromTable(lry, S355, Table4, false, 3.0), 0.0) << lry;
  }
}

// A D/T outside the columns 5 ... 50 cannot be read: a clear error, never a stray value.
TEST(Bs449Tables, PbcOutsideTheDTColumnsRaises) {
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
TEST(Bs449Tables, PbcHollowSections) {
  for (double lry : {0.0, 150.0, 300.0, 450.0}) {
    for (double dt : {1.0, 20.0, 80.0}) {
      EXPECT_DOUBLE_EQ(PbcFromTable(lry, S275, Table3, true, dt), 180.0);
      EXPECT_DOUBLE_EQ(PbcFromTable(lry, S355, Table4, true, dt), 230.0);
    }
  }
}

// Interpolated values never rise with L/ry or D/T and Table 4 is never below Table 3.
TEST(Bs449Tables, PbcMonotonicOnAFineGrid) {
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

TEST(Bs449Tables, DesignStrengthPyAtEveryBandEdge) {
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
