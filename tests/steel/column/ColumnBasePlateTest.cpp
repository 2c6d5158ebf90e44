// The base plate under the column's axial load: the factored load, the area at 0.6 fcu, the
// projection K around the section's profile, the thickness K sqrt(3 x 0.6 fcu / pyp) and the
// plate sizes used.
#include <cmath>
#include <numbers>

#include "ColumnFixture.h"

using coltest::ColumnTest;

// 203x203x46 UC (D = 203.2, B = 203.6, t = 7.2, T = 11 mm), 300 kN dead + 200 kN live:
//   F = 1.4 x 300 + 1.6 x 200 = 740 kN (over 500: no decimals)
//   A = 740 000/(0.6 x 20) = 61 667 mm2
//   Flanges 2 (B + 2K)(T + 2K) and web (D - 2T - 2K)(t + 2K) = A:
//     4K2 + (2D + 4B - 2t)K + 2BT + Dt - 2Tt - A = 0, b = 1206.4, c = -55 882.8
//     K = (sqrt(b2 - 16c) - b)/8 = (1532.82 - 1206.4)/8 = 40.80 mm
//   (check: 2 x 285.2 x 92.6 + 99.6 x 88.8 = 52 819 + 8 847 = 61 666)
//   minimum plate 203.2 + 81.6 = 284.8 -> 285 by 203.6 + 81.6 = 285.2 -> 286
//   t = 40.80 x sqrt(1.8 x 20/275) = 14.76 mm (16 or less: pyp 275) -> 15
//   plates: 285 and 286 round up to 300 (from 230 on, multiples of 50); 15 mm is standard.
TEST_F(ColumnTest, BasePlateOfAnAxiallyLoadedUC) {
  auto c = Column("203x203x46 UC", 4.0f, true);
  AddLoad(*c, 'A', "300", "200");
  c->Calc(true);
  const TStanchData& d = *c->Data;
  EXPECT_NEAR(BaseProjection(*d.Sect, 740000.0 / 12), 40.80, 0.01);
  EXPECT_EQ(d.MinBaseD, 285);
  EXPECT_EQ(d.MinBaseB, 286);
  EXPECT_DOUBLE_EQ(d.MinBaseT, 15.0);
  EXPECT_EQ(d.BaseD, 300);
  EXPECT_EQ(d.BaseB, 300);
  EXPECT_EQ(d.BaseT, 15);
  const TLines& P = c->PrintLines;
  EXPECT_TRUE(HasLine(P, "<h>Baseplate calculation <n> (considering axial load only)")) << Joined(P);
  EXPECT_TRUE(HasLine(P, "Factored load on base = 1.4 x 300 + 1.6 x 200 = 740 kN")) << Joined(P);
  EXPECT_TRUE(HasLine(P, "Concrete strength, f<\\>cu</> = 20 N/mm<2>"));
  EXPECT_TRUE(HasLine(P, "Minimum area required = F<\\>c</>/0.6f<\\>cu</> = 740 x 1000/(0.6 x 20) = 61,667mm<2>"))
      << Joined(P);
  EXPECT_TRUE(HasLine(P, "K (min reqd proj) = 40.8mm    Minimum base plate size = 285 x 286mm"));
  EXPECT_TRUE(HasLine(P, "\x1F\x03Minimum thickness = K<`>(3 x 0.6.f<\\>cu</>/p<\\>yp</>) = 14.8mm    (p<\\>yp</> = "
                         "275N/mm<2>)"))
      << Joined(P);
  EXPECT_TRUE(HasLine(P, "Use 300 x 300 x 15mm base plate"));
  EXPECT_TRUE(HasLine(c->DispLines, "Use 300 x 300 x 15mm base plate"));
}

// The design strength of the plate falls band by band as it thickens (BS 5950-1 Table 9:
// 275 to 16 mm, 265 to 40, 255 to 63, 245 to 80, 235 to 100, 225 to 150); a plate that must
// be thicker than 150 mm has no design strength and fails on its own, in the QA values too.
//   356x406x634 UC (D 474.6, B 424, t 47.6, T 77), 4 000 dead + 2 400 live: F = 9 440 kN,
//   A = 786 667 mm2; the projections from the flanges meet (2 x 208.6 > D - 2T = 320.6),
//   so (B + 2K)(D + 2K) = A: K = 219.0 mm. 219.0 sqrt(36/py): 79.2 with 275 (band 245),
//   83.9 with 245 (band 235), 85.7 with 235 -> 86 mm. Plate 913 x 863 -> 950 x 900.
//   203x203x46 UC, 100 000 dead: F = 140 000, A = 11 666 667 mm2, K = 1 606.1 mm; 581 mm
//   with 275, so 225: 642.45 -> 643 mm; plate 3 416 x 3 416 -> 3 450 x 3 450.
TEST_F(ColumnTest, BasePlateThicknessTakesTheStrengthOfItsBandAndFailsPast150mm) {
  auto c = Column("356x406x634 UC", 4.0f, true);
  AddLoad(*c, 'A', "4000", "2400");
  c->Calc(true);
  EXPECT_DOUBLE_EQ(c->Data->MinBaseT, 86.0);
  EXPECT_EQ(c->Data->BaseT, 86);
  EXPECT_TRUE(HasLine(c->PrintLines, "\x1F\x03Minimum thickness = K<`>(3 x 0.6.f<\\>cu</>/p<\\>yp</>) = 85.7mm    "
                                     "(p<\\>yp</> = 235N/mm<2>)"))
      << Joined(c->PrintLines);
  EXPECT_TRUE(HasLine(c->DispLines, "Use 950 x 900 x 86mm base plate")) << Joined(c->DispLines);
  EXPECT_TRUE(c->MemberOK());
  EXPECT_FALSE(HasPart(c->QALines, "BasePlate=")) << Joined(c->QALines);

  auto big = Column("203x203x46 UC", 4.0f, true);
  AddLoad(*big, 'A', "100000", "0");
  big->Calc(true);
  EXPECT_TRUE(HasLine(big->PrintLines, "\x1F\x03Minimum thickness = K<`>(3 x 0.6.f<\\>cu</>/p<\\>yp</>) = 642mm    "
                                       "(p<\\>yp</> = 225N/mm<2>)"))
      << Joined(big->PrintLines);
  const std::string use = "Use 3450 x 3450 x 643mm base plate <e>FAIL<-> (needs a plate over 150 mm thick)";
  EXPECT_TRUE(HasLine(big->PrintLines, use)) << Joined(big->PrintLines);
  EXPECT_TRUE(HasLine(big->DispLines, use)) << Joined(big->DispLines);
  EXPECT_TRUE(HasLine(big->QALines, "BasePlate=3450,3450,643,FAIL")) << Joined(big->QALines);
  EXPECT_FALSE(big->MemberOK());
}

// The factored load line by size of load, and in total-load mode with the user's factor
// (clamped to 1.4 ... 1.6).
//   100 + 50: F = 140 + 80 = 220 (one decimal); A = 220 000/12 = 18 333 mm2
//   total 400 x 1.5 = 600; total 400 with a factor of 2 uses 1.6: 640
TEST_F(ColumnTest, BasePlateFactoredLoad) {
  auto dl = Column("203x203x46 UC", 4.0f, true);
  AddLoad(*dl, 'A', "100", "50");
  dl->Calc(true);
  EXPECT_TRUE(HasLine(dl->PrintLines, "Factored load on base = 1.4 x 100.0 + 1.6 x 50.0 = 220.0 kN"))
      << Joined(dl->PrintLines);
  EXPECT_TRUE(HasPart(dl->PrintLines, "= 220 x 1000/(0.6 x 20) = 18,333mm<2>"));

  ProjectInfo.LoadEntry = leTotal;
  struct Case {
    float factor, used;
    std::string line;
  };
  for (const Case& k :
       {Case{1.5f, 1.5f, "Factor load by 1.50  (user selected value):  factored load on base = 600 kN"},
        Case{2.0f, 1.6f, "Factor load by 1.60  (user selected value):  factored load on base = 640 kN"}}) {
    auto t = Column("203x203x46 UC", 4.0f, true);
    ASSERT_FALSE(t->DeadLive());
    t->Data->BaseFactor = k.factor;
    AddLoad(*t, 'A', "400");
    t->Calc(true);
    EXPECT_FLOAT_EQ(t->Data->BaseFactor, k.used);
    EXPECT_TRUE(HasLine(t->PrintLines, k.line)) << Joined(t->PrintLines);
  }
}

// A concrete strength of 0 or less, or above 100, is put back to 20 with a message; a
// chosen plate larger than the minimum stays; a thickness of 0 takes the standard one.
TEST_F(ColumnTest, BasePlateUserValues) {
  for (int fcu : {0, -5, 120}) {
    messages.shown.clear();
    auto c = Column("203x203x46 UC", 4.0f, true);
    c->Data->fcu = fcu;
    AddLoad(*c, 'A', "300", "200");
    c->Calc(true);
    EXPECT_EQ(c->Data->fcu, 20) << fcu;
    ASSERT_EQ(messages.shown.size(), 1u) << fcu;
    EXPECT_NE(messages.shown[0].find("Column 1 baseplate concrete strength has been changed to 20N/mm"),
              std::string::npos)
        << messages.shown[0];
    EXPECT_EQ(c->Data->BaseB, 300) << "the plate is sized with 20 N/mm2";
  }
  auto c = Column("203x203x46 UC", 4.0f, true);
  c->Data->BaseB = 400;
  c->Data->BaseT = 0;
  AddLoad(*c, 'A', "300", "200");
  c->Calc(true);
  EXPECT_EQ(c->Data->BaseB, 400);
  EXPECT_EQ(c->Data->BaseT, 15);
  EXPECT_TRUE(HasLine(c->PrintLines, "Use 300 x 400 x 15mm base plate"));
}

// Hollow sections: the strip t + 2K along the mean perimeter P. 100x100x5 SHS:
// P = 2 x 100 + 2 x 100 - 4 x 5 = 380 mm, P t = 1900 mm2.
//   10 kN dead: F = 14, A = 1167 mm2 < P t: no projection (never a negative one), the plate
//   is the outline 100 x 100 and the thickness the least standard plate, 5 mm.
//   200 kN: F = 280, A = 23 333; K = (23 333 - 1900)/760 = 28.20 mm -> 157 x 157.
//   600 kN: F = 840, A = 70 000; K = (70 000 - 1900)/760 = 89.61, not above B - 2t = 90.
// 168.3x10 CHS: P = (168.3 - 10) pi = 497.3; 1000 kN: F = 1400, A = 116 667,
//   K = (116 667 - 4973)/(2 x 497.3) = 112.3 > 148.3? no: K = 112.3.
TEST_F(ColumnTest, BasePlateOfHollowSections) {
  auto small = Column("100x100x5 SHS", 3.0f, true);
  small->Data->Grade = S355;
  AddLoad(*small, 'A', "10");
  small->Calc(true);
  EXPECT_DOUBLE_EQ(small->Data->MinBaseT, 0.0);
  EXPECT_EQ(small->Data->MinBaseB, 100);
  EXPECT_EQ(small->Data->BaseT, 5);
  EXPECT_TRUE(HasLine(small->PrintLines, "K (min reqd proj) = 0.00mm    Minimum base plate size = 100 x 100mm"))
      << Joined(small->PrintLines);
  EXPECT_FALSE(HasPart(small->PrintLines, "= -")) << Joined(small->PrintLines);

  const TStlSection* shs = SectionByName("100x100x5 SHS");
  ASSERT_NE(shs, nullptr);
  EXPECT_NEAR(BaseProjection(*shs, 280000.0 / 12), (280000.0 / 12 - 1900) / 760, 1e-6);
  EXPECT_NEAR(BaseProjection(*shs, 70000), (70000.0 - 1900) / 760, 1e-6);
  // Beyond K = B - 2t the outline (B + 2K)2 = A: 150 000 mm2 gives K = (387.3 - 100)/2.
  EXPECT_NEAR(BaseProjection(*shs, 150000), (std::sqrt(150000.0) - 100) / 2, 1e-6);
  const TStlSection* chs = SectionByName("168.3x10 CHS");
  ASSERT_NE(chs, nullptr);
  const double P = (168.3 - 10) * std::numbers::pi;
  EXPECT_NEAR(BaseProjection(*chs, 1400000.0 / 12), (1400000.0 / 12 - P * 10) / (2 * P), 1e-3);
}
