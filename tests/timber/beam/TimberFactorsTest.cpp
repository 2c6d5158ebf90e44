// The depth factor K7 (BS 5268-2:2002 clause 2.10.6) and the glulam factors by lamination
// count, checked against the clause's formulae and the tabulated lamination counts.
#include <gtest/gtest.h>

#include <string>

#include "timber/TimberFactors.h"

// K7: 1.17 below 72 mm (the branch is taken on whole millimetres, so 72.9 is below 73);
// (300/h)^0.11 from 73 to 299 mm; 1.0 at 300; 0.81 (h^2 + 92300)/(h^2 + 56800) above.
//   h = 200: 1.5^0.11 = exp(0.11 x 0.405465) = 1.04561;
//   h = 299.9: (300/299.9)^0.11 = 1.0000367;
//   h = 400: 0.81 x 252300/216800 = 204363/216800 = 0.942634.
TEST(TimberFactors, DepthFactorK7) {
  struct Row {
    float h;
    double k7;
    std::string text;
  } rows[] = {
      {50.0f, 1.17, ""},
      {72.9f, 1.17, ""},
      {200.0f, 1.04561, " = (300/200)</>0.11<\\>"},
      {299.9f, 1.0000367, " = (300/300)</>0.11<\\>"},
      {300.0f, 1.0, ""},
      {400.0f, 0.942634, " = 0.81 x ((400<2>+92,300)/(400<2>+56,800))"},
  };
  for (const Row& r : rows) {
    std::string text = "stale";
    EXPECT_NEAR(TimberK7(text, r.h), r.k7, 2e-6) << r.h;
    EXPECT_EQ(text, r.text) << r.h;
    EXPECT_EQ(TimberK7(r.h), TimberK7(text, r.h));
  }
}

// K15 rows: the tabulated counts 4, 5, 7, 10, 15 and 20 or more, with straight-line values
// between them; 3 or fewer laminations (and 100 or more) take 1.0.
//   Row A (C16): 4 1.05, 5 1.16, 7 1.29, 10 1.39, 15 1.49, 20 1.57; 6 = (1.16 + 1.29)/2 = 1.225;
//   12 = 1.39 + 2/5 x 0.10 = 1.43; 17 = 1.49 + 2/5 x 0.08 = 1.522.
//   Row B (C24, GL24): 4 1.26, 5 1.34, 7 1.39, 10 1.43, 15 1.48, 20 1.52; 8 = 1.39 + 1/3 x 0.04.
TEST(TimberFactors, GlulamK15ByLaminationCount) {
  struct Row {
    bool rowA;
    int n;
    double k15;
  } rows[] = {{true, 3, 1.0},    {true, 4, 1.05},    {true, 6, 1.225},   {true, 12, 1.43},  {true, 17, 1.522},
              {true, 20, 1.57},  {true, 99, 1.57},   {true, 100, 1.0},   {false, 2, 1.0},   {false, 4, 1.26},
              {false, 8, 1.4033}, {false, 10, 1.43}, {false, 15, 1.48},  {false, 25, 1.52}};
  for (const Row& r : rows) EXPECT_NEAR(GlulamK15(r.rowA, r.n), r.k15, 1e-4) << r.rowA << " " << r.n;
}

TEST(TimberFactors, GlulamFactorsByGrade) {
  struct Row {
    int grade;
    TGlulamFactors f;
  } rows[] = {
      {ggC16, {1.39f, 1.69f, 2.73f, 1.17f, 1.0f}},     {ggGL24c, {1.43f, 1.55f, 2.34f, 1.07f, 0.95f}},
      {ggGL24h, {1.43f, 1.55f, 2.34f, 1.07f, 1.0f}},   {ggGL28c, {1.39f, 1.49f, 1.49f, 1.03f, 0.95f}},
      {ggGL32h, {1.39f, 1.49f, 1.49f, 1.03f, 1.0f}},   {42, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f}},
  };
  for (const Row& r : rows) {
    const TGlulamFactors f = GlulamFactors(r.grade, 10);
    EXPECT_FLOAT_EQ(f.K15, r.f.K15) << r.grade;
    EXPECT_FLOAT_EQ(f.K18, r.f.K18) << r.grade;
    EXPECT_FLOAT_EQ(f.K19, r.f.K19) << r.grade;
    EXPECT_FLOAT_EQ(f.K20, r.f.K20) << r.grade;
    EXPECT_FLOAT_EQ(f.KGluComp, r.f.KGluComp) << r.grade;
  }
}
