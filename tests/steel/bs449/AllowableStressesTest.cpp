// BS 449-2 allowable stresses. Expected figures are the key rows of BS 449-2 Tables 17a/17b
// and 3a/3b/4a/4b (S275 and S355 editions) and hand interpolations between them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "steel/AllowableStresses.h"

namespace {

struct PcRow {
  int slenderness;
  float s275;
  float s355;
};

// Key rows of Tables 17a (S275) and 17b (S355).
const PcRow kPcRows[] = {{0, 170, 215},  {20, 159, 205}, {50, 144, 184},
                         {80, 109, 129}, {100, 82, 92},  {120, 62, 67},
                         {150, 41, 44},  {179, 30, 31},  {180, 29, 31}};

TEST(GetPc, KeyRowsOfBothGrades) {
  for (const PcRow& r : kPcRows) {
    SCOPED_TRACE(r.slenderness);
    EXPECT_FLOAT_EQ(GetPc(S275, static_cast<float>(r.slenderness)), r.s275);
    EXPECT_FLOAT_EQ(GetPc(S355, static_cast<float>(r.slenderness)), r.s355);
  }
}

TEST(GetPc, InterpolatesBetweenWholeSlendernesses) {
  // 179.5, S275: halfway between 30 (179) and 29 (180) = 29.5.
  EXPECT_FLOAT_EQ(GetPc(S275, 179.5f), 29.5f);
  // 179.5, S355: 31 and 31 -> 31.
  EXPECT_FLOAT_EQ(GetPc(S355, 179.5f), 31.0f);
}

TEST(GetPc, LastRowAtExactly180AndNothingAbove) {
  // The table holds slenderness 180 (29 / 31); only above it is there no value.
  EXPECT_FLOAT_EQ(GetPc(S275, 180.0f), 29.0f);
  EXPECT_FLOAT_EQ(GetPc(S355, 180.0f), 31.0f);
  EXPECT_EQ(GetPc(S275, 180.01f), 0.0f);
  EXPECT_EQ(GetPc(S275, 250.0f), 0.0f);
  EXPECT_EQ(GetPc(S355, 250.0f), 0.0f);
  EXPECT_EQ(GetPc(S275, std::nanf("")), 0.0f);
}

TEST(GetPc, FallsWithSlenderness) {
  for (TStlGrade gr : {S275, S355}) {
    float prev = GetPc(gr, 0.0f);
    for (int q = 1; q <= 4 * 180; ++q) {
      const float s = q / 4.0f;
      const float pc = GetPc(gr, s);
      ASSERT_LE(pc, prev) << "slenderness " << s;
      ASSERT_GT(pc, 0.0f);
      prev = pc;
    }
  }
}

struct PbcRow {
  TStlGrade gr;
  TStlTable table;
  int lry;
  int values[10];  // D/T 5, 10 ... 50
};

// Key rows of Tables 3a, 4a, 3b and 4b.
const PbcRow kPbcRows[] = {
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

TEST(GetPbc, KeyRowsOfAllFourTables) {
  for (const PbcRow& r : kPbcRows) {
    for (int c = 0; c < 10; ++c) {
      const double dt = 5.0 * (c + 1);
      SCOPED_TRACE(testing::Message() << "grade " << r.gr << " table " << r.table << " L/ry " << r.lry
                                      << " D/T " << dt);
      EXPECT_DOUBLE_EQ(PbcFromTable(r.lry, r.gr, r.table, false, dt), r.values[c]);
    }
  }
}

TEST(GetPbc, BilinearInterpolationExample) {
  // S275 Table 3a: row 120 holds 150 (D/T 10) and 133 (D/T 15); row 130 holds 146 and 127.
  // At L/ry 125: 150 - 0.5 x 4 = 148 and 133 - 0.5 x 6 = 130; at D/T 12.5: 148 - 0.5 x 18 = 139.
  EXPECT_DOUBLE_EQ(PbcFromTable(120, S275, Table3, false, 10), 150);
  EXPECT_DOUBLE_EQ(PbcFromTable(120, S275, Table3, false, 15), 133);
  EXPECT_DOUBLE_EQ(PbcFromTable(130, S275, Table3, false, 10), 146);
  EXPECT_DOUBLE_EQ(PbcFromTable(130, S275, Table3, false, 15), 127);
  EXPECT_DOUBLE_EQ(PbcFromTable(125, S275, Table3, false, 10), 148);
  EXPECT_DOUBLE_EQ(PbcFromTable(125, S275, Table3, false, 15), 130);
  EXPECT_NEAR(PbcFromTable(125, S275, Table3, false, 12.5), 139, 1e-9);
}

TEST(GetPbc, StockyMembersReadTheGradeMaximum) {
  // Rows L/ry 40 and 45 hold the grade maximum; anything shorter reads the L/ry 40 row.
  for (double lry : {0.0, 30.0, 37.0, 40.0, 42.5, 45.0}) {
    for (double dt : {5.0, 12.5, 27.0, 50.0}) {
      for (TStlTable t : {Table3, Table4}) {
        EXPECT_DOUBLE_EQ(PbcFromTable(lry, S275, t, false, dt), 180) << lry << " " << dt;
        EXPECT_DOUBLE_EQ(PbcFromTable(lry, S355, t, false, dt), 230) << lry << " " << dt;
      }
    }
  }
}

TEST(GetPbc, EndOfTheTableAtLry300) {
  // 299.9 lies a hundredth of the way from the 300 row back to the 290 row, so it is at
  // least the 300 value (32 for S275 Table 3a, D/T 50) and within a few tenths of it.
  const double p = PbcFromTable(299.9, S275, Table3, false, 50);
  EXPECT_GE(p, 32.0);
  EXPECT_LT(p, 32.1);
  // Above 300 there is no value, whatever the D/T.
  EXPECT_EQ(PbcFromTable(300.5, S275, Table3, false, 20), 0.0);
  EXPECT_EQ(PbcFromTable(300.5, S355, Table4, false, 60), 0.0);
  EXPECT_EQ(PbcFromTable(400, S275, Table3, false, 2), 0.0);
}

TEST(GetPbc, DTOutsideTheTableIsAClearFailure) {
  for (double dt : {0.0, 4.29, 4.999, 50.001, 60.0, -1.0}) {
    for (double lry : {0.0, 100.0, 300.0}) {
      SCOPED_TRACE(testing::Message() << "D/T " << dt << " L/ry " << lry);
      try {
        PbcFromTable(lry, S275, Table3, false, dt);
        ADD_FAILURE() << "no failure";
      } catch (const EPbcOutsideTable& e) {
        EXPECT_STREQ(e.what(), "D/T outside BS 449-2 Table 3/4");
        EXPECT_DOUBLE_EQ(e.DT(), dt);
      }
    }
  }
  EXPECT_FALSE(PbcTableHoldsDT(4.99));
  EXPECT_TRUE(PbcTableHoldsDT(5));
  EXPECT_TRUE(PbcTableHoldsDT(50));
  EXPECT_FALSE(PbcTableHoldsDT(50.01));
}

TEST(GetPbc, HollowSectionsGetTheGradeMaximum) {
  for (double lry : {0.0, 150.0, 300.0, 500.0}) {
    for (double dt : {1.0, 30.0, 80.0}) {
      EXPECT_EQ(PbcFromTable(lry, S275, Table3, true, dt), 180.0);
      EXPECT_EQ(PbcFromTable(lry, S355, Table4, true, dt), 230.0);
    }
  }
}

TEST(GetPbc, FallsWithLryAndWithDT) {
  for (TStlGrade gr : {S275, S355}) {
    for (TStlTable t : {Table3, Table4}) {
      SCOPED_TRACE(testing::Message() << "grade " << gr << " table " << t);
      for (double dt = 5; dt <= 50; dt += 2.5) {
        double prev = PbcFromTable(0, gr, t, false, dt);
        for (double lry = 0.5; lry <= 300; lry += 0.5) {
          const double p = PbcFromTable(lry, gr, t, false, dt);
          ASSERT_LE(p, prev + 1e-9) << "L/ry " << lry << " D/T " << dt;
          ASSERT_GT(p, 0.0);
          prev = p;
        }
      }
      for (double lry = 0; lry <= 300; lry += 5) {
        double prev = PbcFromTable(lry, gr, t, false, 5);
        for (double dt = 5.25; dt <= 50; dt += 0.25) {
          const double p = PbcFromTable(lry, gr, t, false, dt);
          ASSERT_LE(p, prev + 1e-9) << "L/ry " << lry << " D/T " << dt;
          prev = p;
        }
      }
    }
  }
}

TEST(GetPbc, Table4NeverBelowTable3) {
  // Table 4 (members with concentrated loads) always allows at least Table 3's stress.
  for (TStlGrade gr : {S275, S355}) {
    for (double lry = 0; lry <= 300; lry += 5) {
      for (double dt = 5; dt <= 50; dt += 5) {
        EXPECT_GE(PbcFromTable(lry, gr, Table4, false, dt), PbcFromTable(lry, gr, Table3, false, dt));
      }
    }
  }
}

TEST(DesignStrengthPy, BandsOfBS5950Table9) {
  struct Case {
    double t;
    double s275;
    double s355;
  };
  // BS 5950-1:2000 Table 9; each band's upper bound belongs to the band.
  const Case cases[] = {{5, 275, 355},     {16, 275, 355},   {16.1, 265, 345}, {40, 265, 345},
                        {40.5, 255, 335},  {63, 255, 335},   {63.5, 245, 325}, {80, 245, 325},
                        {80.1, 235, 315},  {100, 235, 315},  {100.1, 225, 295}, {120, 225, 295},
                        {150, 225, 295}};
  for (const Case& c : cases) {
    EXPECT_EQ(DesignStrengthPy(S275, c.t), c.s275) << c.t;
    EXPECT_EQ(DesignStrengthPy(S355, c.t), c.s355) << c.t;
  }
}

}  // namespace
