// The bending table of a steel beam (BS 449-2 Table 3, or Table 4 for concentrated loading)
// follows each arrangement of the live loads: an arrangement's own loading decides its table,
// and the check takes the worst ratio of any arrangement with its own table. The selection
// takes the same check, so it picks the section worked by hand.
#include <string>

#include "SteelBeamFixture.h"

using namespace steeltest;

namespace {

// Span 5.0 m: dead 2 kN/m, live -3 kN/m (upward), live 20 kN at 2.5 m. Each arrangement's
// largest span moment (at mid-span for all four) against 1.8 x its total load spread uniformly,
// 1.8 W L/8:
//   dead only:            M = 2 x 25/8 = 6.25,  W = 10: 11.25   -> Table 3
//   upward only:          M = -1 x 25/8 = -3.13, W = -5:  5.63  -> Table 3
//   point load only:      M = 6.25 + 20 x 5/4 = 31.25, W = 30: 33.75 -> Table 3
//   every live load:      M = -3.125 + 25 = 21.88, W = 15: 16.88 -> Table 4
std::vector<TypedLoad> Loads() {
  return {{'U', 'D', "2", "", "", ""}, {'U', 'L', "0-3", "", "", ""}, {'P', 'L', "20", "2.5", "", ""}};
}

}  // namespace

// 203x133x30 UB S275, Le = 1.0L: ry = 3.17 cm, D/T = 206.8/9.6 = 21.54, Zx = 280 cm3.
//   L/ry = 500/3.17 = 157.73; rows 150 and 160 (fraction 0.773), columns D/T 20 and 25
//   (fraction 0.308):
//   Table 3a: 100 - 4 x 0.773 = 96.91 and 92 - 4 x 0.773 = 88.91; 96.91 - 8.00 x 0.308 = 94.44.
//   Table 4a: 121 - 5 x 0.773 = 117.14 and 111 - 6 x 0.773 = 106.36; 117.14 - 10.77 x 0.308 = 113.82.
//   Table 3 arrangements: 31.25 x 1000/280 = 111.6 N/mm2 > 94.4 FAIL (111.6/94.4 = 1.18);
//   Table 4: 21.88 x 1000/280 = 78.1/113.8 = 0.69. The point load alone governs, on Table 3a.
//   14.c at mid-span with the point load alone: M/Mc = 31.25/(94.44 x 0.280) = 1.182,
//   V = 15 - 5 = 10 kN, Vc = 110 x 206.8 x 6.4/1000 = 145.6: 1.396 + 0.005 = 1.40 > 1.25 FAIL.
TEST_F(SteelBeamTest, TheBendingTableIsTakenPerArrangementOfTheLiveLoads) {
  TStlBeam& s = Beam(5.0f, Loads(), Section('B', "203", "133", "30"), true);
  s.Data->SpanEffLXP = "1.0L";
  // The beam's own flag reads every live load present (concentrated): Table 4.
  s.SetTable4();
  EXPECT_FALSE(s.Calc(true));
  EXPECT_TRUE(HasLine(s.DispLines, "Bending:<!>p<\\>bc</> = 94.4 N/mm<2> (Table 3a)    f<\\>bc</> = 111.6 N/mm<2> <e>FAIL<->"))
      << Joined(s.DispLines);
  EXPECT_TRUE(HasLine(s.PrintLines, "<!>(LL left off: load 0.00 to 5.00 m (span))")) << Joined(s.PrintLines);
  EXPECT_TRUE(HasLine(s.PrintLines, "= 1.397 + 0.005 = 1.401 at 2.50 m.")) << Joined(s.PrintLines);
  EXPECT_TRUE(s.FailModes.Has(fmBending));
  EXPECT_TRUE(s.FailModes.Has(fmBendShear));
}

// The combined bending and shear check (14.c) takes each arrangement's own table too, never the
// smaller of the two for every arrangement. Span 5.0 m, 203x133x30 UB S275, Le = 1.0L (Table 3a
// 94.44, Table 4a 113.82 N/mm2 as above): dead 0.5 kN/m, live 15 kN at 2.5 m.
//   Every live load: M = 0.5 x 25/8 + 15 x 5/4 = 1.5625 + 18.75 = 20.3125 kNm, W = 17.5 kN,
//     1.8 x 17.5 x 5/8 = 19.69 < 20.31: concentrated, Table 4. Dead only: M = 1.5625 against
//     1.8 x 2.5 x 5/8 = 2.81: Table 3 (both tables occur).
//   fbc = 20 312.5/280 = 72.54 N/mm2; 72.54/113.82 = 0.6374 OK on Table 4a.
//   14.c at mid-span: V = 15/2 = 7.5 kN beside the load, Vc = 110 x 206.8 x 6.4/1000 = 145.59
//     kN: 0.6374^2 + (7.5/145.59)^2 = 0.4062 + 0.0027 = 0.409 (with Table 3a's 94.44 for it:
//     0.7681^2 + 0.0027 = 0.593).
TEST_F(SteelBeamTest, TheCombinedCheckTakesEachArrangementsOwnTable) {
  TStlBeam& s = Beam(5.0f, {{'U', 'D', "0.5", "", "", ""}, {'P', 'L', "15", "2.5", "", ""}},
                     Section('B', "203", "133", "30"), true);
  s.Data->SpanEffLXP = "1.0L";
  s.SetTable4();
  EXPECT_TRUE(s.Calc(true)) << Joined(s.PrintLines);
  EXPECT_TRUE(HasLine(s.DispLines, "Bending:<!>p<\\>bc</> = 113.8 N/mm<2> (Table 4a)    f<\\>bc</> = 72.5 N/mm<2> OK"))
      << Joined(s.DispLines);
  EXPECT_TRUE(HasLine(s.PrintLines, "(f<\\>s</>/p<\\>s</>)<2> = 0.409 at 2.50 m. (<=1.25 OK)")) << Joined(s.PrintLines);
  EXPECT_NEAR(QAValue(s.QALines, "Steel span MaxRatio="), 0.409, 0.0005);
}

// An arrangement no corner of the combined check is can govern it with its own table: the same
// beam, dead 0.5 kN/m, live 9.8 kN and live 1 kN, both at 2.5 m.
//   Every live load: M = 1.5625 + 1.25 x 10.8 = 15.0625 kNm, W = 13.3 kN, 1.8 W L/8 = 14.96:
//     Table 4. Without the 1 kN: M = 13.8125, W = 12.3, 1.8 W L/8 = 13.84: Table 3. The others
//     (1 kN alone, dead only) are small, on Table 3.
//   Bending: Table 3's largest 13.8125 x 113.82 >= Table 4's 15.0625 x 94.44: Table 3a governs,
//     fbc = 13 812.5/280 = 49.3 N/mm2.
//   14.c at 2.50 m, Mc = pbc x 0.280 kNm, Vc = 145.59 kN:
//     every live load (Table 4a, Mc 31.870): (15.0625/31.870)^2 + (5.4/145.59)^2 = 0.2234 + 0.0014 = 0.225;
//     the 1 kN left off (Table 3a, Mc 26.443): (13.8125/26.443)^2 + (4.9/145.59)^2 = 0.2728 + 0.0011
//     = 0.274, the worst; it takes every load of one sign at the place but one, so it is found by
//     trying every arrangement, not among the corners.
TEST_F(SteelBeamTest, TheCombinedCheckFindsTheWorstArrangementOfItsOwnTableBeyondTheCorners) {
  TStlBeam& s = Beam(5.0f, {{'U', 'D', "0.5", "", "", ""}, {'P', 'L', "9.8", "2.5", "", ""}, {'P', 'L', "1", "2.5", "", ""}},
                     Section('B', "203", "133", "30"), true);
  s.Data->SpanEffLXP = "1.0L";
  s.SetTable4();
  EXPECT_TRUE(s.Calc(true)) << Joined(s.PrintLines);
  EXPECT_TRUE(HasLine(s.DispLines, "(Table 3a)    f<\\>bc</> = 49.3 N/mm<2> OK")) << Joined(s.DispLines);
  EXPECT_TRUE(HasLine(s.PrintLines, ")<2> = 0.274 at 2.50 m.")) << Joined(s.PrintLines);
  EXPECT_NEAR(QAValue(s.QALines, "Steel span MaxRatio="), 0.274, 0.0005);
}

// The selection walks the catalogue with the same check: 203x133x30 is not chosen. By hand,
// every UB lighter than 37 kg/m fails the Table 3 arrangement (31.25 x 1000/Zx against its own
// Table 3a pbc), e.g. 254x146x31: Zx = 351 cm3, ry = 3.36 cm, L/ry = 148.8, D/T = 251.4/8.6 =
// 29.2: Table 3a 88.4 N/mm2 < fbc 89.0 FAIL; 254x146x37 (Zx = 433 cm3, L/ry = 143.7,
// D/T = 23.5): Table 3a 98.0 >= 72.2 OK, Table 4a 117.6 >= 50.5 OK, 14.c 0.55 OK.
TEST_F(SteelBeamTest, TheSelectionTakesTheTableOfEachArrangement) {
  TStlBeam& s = Beam(5.0f, Loads(), nullptr, true);
  s.Data->SpanEffLXP = "1.0L";
  s.Data->UseWhat = "B";
  s.Data->SSort = soWeight;
  s.Data->MinW = 0;
  s.Data->MaxW = 500;
  s.SetTable4();
  s.AutoSelect();
  ASSERT_NE(s.ThisStl, nullptr);
  EXPECT_NE(Designation(s.ThisStl), "203x133x30");
  EXPECT_GE(s.ThisStl->Wt, 37.0f) << Designation(s.ThisStl);
  EXPECT_TRUE(s.MemberOK()) << Joined(s.PrintLines);
  // Its bending is that of the point load alone on Table 3a.
  EXPECT_TRUE(HasLine(s.DispLines, "(Table 3a)")) << Joined(s.DispLines);
}

// A point load exactly at a support goes into the support, not into the shear beside it.
// 203x133x30 UB (shear area 206.8 x 6.4 = 1323.5 mm2), span 4.0 m, total loads:
//   R1: 5 kN/m over the span and 120 kN at 0.00: the span's shear at R1 is 5 x 4/2 = 10 kN,
//     fs = 10 000/1323.5 = 7.6 N/mm2 (the shear at R1 itself, 130 kN, is the support's).
//   R2 with a 1 m right cantilever: 5 kN/m over 0 to 5 m and 120 kN at 4.00: by moments
//     about R2, R1 = (20 x 2 - 5 x 0.5)/4 = 9.375 kN; at R2 inside the span 9.375 - 20 =
//     -10.625 kN: fs = 10 625/1323.5 = 8.0; the cantilever's root shear is its own load,
//     5 kN: fs = 5000/1323.5 = 3.8 N/mm2.
TEST_F(SteelBeamTest, APointLoadAtASupportGoesIntoTheSupport) {
  TStlBeam& a = Beam(4.0f, {{'U', 'T', "5", "", "", ""}, {'P', 'T', "120", "0", "", ""}}, Section('B', "203", "133", "30"));
  a.Calc(true);
  EXPECT_NEAR(QAValue(a.QALines, "Steel fs="), 7.556, 0.001) << Joined(a.PrintLines);
  TStlBeam& b = Beam(4.0f, {{'R', 'T', "5", "0", "", "5"}, {'P', 'T', "120", "4", "", ""}}, Section('B', "203", "133", "30"));
  b.Calc(true);
  EXPECT_NEAR(QAValue(b.QALines, "Steel fs=", 0), 8.028, 0.001) << Joined(b.PrintLines);
  EXPECT_NEAR(QAValue(b.QALines, "Steel fs=", 1), 3.778, 0.001) << Joined(b.PrintLines);
}
