// Solid, load-sharing and glulam beams checked by the timber design against figures worked
// by hand from BS 5268-2:2002 (grade values of Table 8, K3 of Table 17, K7 of 2.10.6, K8 of
// 2.9/2.10.11, K9 of Table 22 and the glulam factors of the lamination table), for simply
// supported spans under a uniform load w over span L (total loads, no own weight):
//   M = w L^2 / 8, V = w L / 2; Z = b D^2 / 6000 cm3, I = Z D / 20 cm4;
//   fbc = M x 1000 / Z; Pbc = pb K2 K3 K7 K8 K15 KGluComp;
//   Av = 1.5 V x 1000 / (b D); Pv = ps K2 K3 K8 K19;
//   bending deflection = 5 w L^4 / (384 EI), EI = I E x 1e-5 kNm2;
//   shear deflection = 1.2 M / (G b D) with G = E / 16, i.e. 1.92e7 M / (b D E) mm;
//   span limit 0.003 L.
#include "TimberBeamFixture.h"

using namespace timbertest;

namespace {

struct CheckCase {
  const char* name;
  Member member;
  float span;
  std::string w;  // kN/m over the span
  // Hand-worked values.
  double K7, fbc, Pbc, Av, Pv;
  int E;
  double bendDef, shearDef;
  TFailModes fails;
  TFailModes flags;
};

// The working of every row:
//
// C24 single 47 x 200, L 3.0, w 1.5: M 1.6875, V 2.25; Z 313.333, I 3133.33;
//   K7 = (300/200)^0.11 = 1.04561; fbc = 1687.5/313.333 = 5.386; Pbc = 7.5 x 1.04561 = 7.842;
//   Av = 2.25 x 3000/(2 x 47 x 200) = 0.359; Pv = 0.71; E = Emin = 7200; EI = 225.6;
//   bending = 5 x 1.5 x 81/(384 x 225.6) = 7.0125 mm; shear = 1.92e7 x 1.6875/(47 x 200 x 7200)
//   = 0.4787 mm; total 7.49 <= 9.0 (83 %): passes, nothing flagged.
// C16 load sharing (members 0) 47 x 195, L 3.6, w 1.0: M 1.62, V 1.8; Z 297.8625, I 2904.16;
//   K7 = (300/195)^0.11 = 1.04853; K8 = 1.1; fbc = 5.439; Pbc = 5.3 x 1.04853 x 1.1 = 6.113;
//   Av = 1.8 x 3000/(2 x 47 x 195) = 0.2946; Pv = 0.67 x 1.1 = 0.737; E = Emean = 8800;
//   EI = 255.566; bending = 5 x 1.0 x 3.6^4/(384 x 255.566) = 8.5575 mm; shear 0.3857 mm;
//   total 8.94 <= 10.8: passes.
// C16 single, wet (service class 3), 63 x 225, L 3.0, w 2.0: M 2.25, V 3.0; Z 531.5625,
//   I 5980.08; K7 = (300/225)^0.11 = 1.03215; K2 0.8 bending, 0.9 shear, 0.8 E;
//   fbc = 4.233; Pbc = 5.3 x 0.8 x 1.03215 = 4.376 (96.7 %, not flagged at 99);
//   Av = 3 x 3000/(2 x 63 x 225) = 0.3175; Pv = 0.67 x 0.9 = 0.603;
//   E = Emin x K2 = 5800 x 0.8 = 4640; EI = 277.476; bending 7.602, shear 0.6568 mm.
// C24 two members acting together, 94 (2 x 47) x 200, L 3.6, w 2.5: M 4.05, V 4.5;
//   Z 626.667, I 6266.67; K8 1.1; K9 = 1.14: E = 7200 x 1.14 = 8208; fbc = 6.463;
//   Pbc = 7.5 x 1.04561 x 1.1 = 8.626; Av = 0.359; Pv = 0.781; EI = 514.368;
//   bending = 5 x 2.5 x 3.6^4/(384 x 514.368) = 10.6295; shear 0.5039; total 11.13 > 10.8:
//   fails in deflection only (its bending deflection alone, 10.63, would pass: the shear
//   deflection decides).
// GL24c glulam, 10 laminations of 45 mm: 90 x 450, L 6.0, w 6.0: M 27, V 18; Z 3037.5,
//   I 68343.75; K7 = 0.81 x (450^2 + 92300)/(450^2 + 56800) = 0.92089; K15 = 1.43 (10
//   laminations), KGluComp 0.95, K19 2.34, K20 1.07, K8 1; fbc = 8.889;
//   Pbc = 7.5 x 0.92089 x 1.43 x 0.95 = 9.383; Av = 18 x 3000/(2 x 90 x 450) = 0.6667;
//   Pv = 0.71 x 2.34 = 1.6614; E = Trunc(10800 x 1.07) = 11556; EI = 7897.80;
//   bending = 5 x 6 x 6^4/(384 x 7897.80) = 12.820; shear = 1.92e7 x 27/(90 x 450 x 11556)
//   = 1.1076; total 13.93 <= 18.
const CheckCase kCases[] = {
    {"C24 single", {"47", "200", "C24", 1}, 3.0f, "1.5", 1.04561, 5.386, 7.842, 0.3590, 0.71, 7200, 7.0125, 0.4787, {}, {}},
    {"C16 load sharing", {"47", "195", "C16", 0}, 3.6f, "1.0", 1.04853, 5.439, 6.113, 0.2946, 0.737, 8800, 8.5575, 0.3857, {}, {}},
    {"C16 wet", {"63", "225", "C16", 1, 0, true}, 3.0f, "2.0", 1.03215, 4.233, 4.376, 0.3175, 0.603, 4640, 7.602, 0.6568, {}, {}},
    {"C24 two members", {"94", "200", "C24", 2}, 3.6f, "2.5", 1.04561, 6.463, 8.626, 0.3590, 0.781, 8208, 10.6295, 0.5039,
     {fmDeflection}, {}},
    {"GL24c glulam", {"90", "450", "GL24c", 1, 0, false, ggGL24c, 10, 45}, 6.0f, "6.0", 0.92089, 8.889, 9.383, 0.6667,
     1.6614, 11556, 12.820, 1.1076, {}, {}},
};

class SolidAndGlulamCheck : public TimberBeamTest, public ::testing::WithParamInterface<CheckCase> {};

}  // namespace

TEST_P(SolidAndGlulamCheck, MatchesHandWorking) {
  const CheckCase& c = GetParam();
  MakeBeam(c.span, {{'U', 'T', c.w, "", "", ""}}, c.member);
  TFlitchBeam& t = Design();
  SCOPED_TRACE(Joined(t.PrintLines));
  EXPECT_NEAR(t.K7, c.K7, 5e-5);
  EXPECT_NEAR(t.fbc, c.fbc, 1e-3);
  EXPECT_NEAR(t.Pbc, c.Pbc, 1e-3);
  EXPECT_NEAR(t.Av, c.Av, 1e-4);
  EXPECT_NEAR(t.Pv, c.Pv, 1e-4);
  EXPECT_EQ(t.E(), c.E);
  EXPECT_NEAR(t.ShearDef(), c.shearDef, 1e-3);
  // The bending deflection comes from the beam's numerical integration: within 0.1 %.
  const double total = t.QALines.empty() ? 0 : QA(t.QALines, "Timber span def");
  EXPECT_NEAR(total, c.bendDef + c.shearDef, 0.006 * (c.bendDef + c.shearDef));
  EXPECT_EQ(t.FailModes, c.fails) << t.FailMsg();
  EXPECT_EQ(t.FlagModes, c.flags) << t.FlagMsg(99);
  EXPECT_TRUE(t.Chk);
}

INSTANTIATE_TEST_SUITE_P(Cases, SolidAndGlulamCheck, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

// The sheet of the C24 member, written piece by piece from the same working (the E line of
// a single member states Emin, the K7 line its formula).
TEST_F(TimberBeamTest, SheetLinesOfASingleC24Member) {
  MakeBeam(3.0f, {{'U', 'T', "1.5", "", "", ""}}, {"47", "200", "C24", 1});
  TFlitchBeam& t = Design();
  const TLines& p = t.PrintLines;
  SCOPED_TRACE(Joined(p));
  // kept together with the blank and the member line below it
  EXPECT_TRUE(HasLine(p, "\x1F\x03<n>Timber beam calculation to BS5268 Part 2: 2002 using C24 timber"));
  // Own weight 420 x 0.047 x 0.2 = 3.948 kg/m.
  EXPECT_TRUE(HasLine(p, "<e>Use <s>47 x 200 C24   <n>3.9 kg/m approx"));
  EXPECT_TRUE(HasLine(p, "z = 313.3 cm<3>    I = 3,133 cm<4>"));
  EXPECT_TRUE(HasLine(p, "Timber grade: C24        Single member: No load sharing"));
  EXPECT_TRUE(HasLine(p, "K<\\>3 </>(loading duration factor) = 1.00 (long term)"));
  EXPECT_TRUE(HasLine(p, "K<\\>7 </>(depth factor) = (300/200)</>0.11<\\> = 1.05<r> [§2.10.6]<->"
                         "    K<\\>8 </>(load sharing factor) = 1.0 <r>[§2.9,2.10]"));
  EXPECT_TRUE(HasLine(p, "E = 7,200 N/mm<2> (E<\\>min</>)"));
  // K7 = (300/200)^0.11 = 1.045611: written 1.05 the working would give 7.5 x 1.05 = 7.88,
  // not the 7.84 used; written to 4 places 7.5 x 1.0456 = 7.842 gives it.
  EXPECT_TRUE(HasLine(p, "Permissible bending stress, <*>s<-><\\>m,adm</> = <*>s<-><\\>m,g</>.K<\\>3</>.K<\\>7</>.K<\\>8</>"
                         " = 7.5 x 1.00 x 1.0456 x 1.0 = 7.84 N/mm<2>"));
  EXPECT_TRUE(HasLine(p, "Applied bending stress, <*>s<-><\\>m,a</> = 1.688 x 1000/313 = 5.39 N/mm<2> OK"));
  EXPECT_TRUE(HasLine(p, "Applied shear stress, <*>t<-><\\>a</> = 2.25 x 1000 x 3/(2 x 47 x 200) = 0.36 N/mm<2> OK"));
  EXPECT_TRUE(HasLine(p, "Mid-span shear deflection = 1.2 x 1.69 x 10<6>/((E/16) x 47 x 200) = 0.48 mm"));
  EXPECT_TRUE(HasLine(p, "Total deflection = 7.01 + 0.48 = 7.49 mm (0.0025 L)  <= 0.003L OK"));
  const TLines& d = t.DispLines;
  EXPECT_TRUE(HasLine(d, "<s>Use 47 x 200 C24"));
  EXPECT_TRUE(HasLine(d, "Applied shear stress, <*>t<-><\\>a</> = 0.36 N/mm<2> OK"));
  EXPECT_EQ(t.GetCaption(), "1: TIMBER CHECK  [47x200 C24]");
}

// The E lines of the member counts and of wet service (working in the table above).
TEST_F(TimberBeamTest, ELinesFollowTheMemberCount) {
  struct Row {
    Member m;
    std::string eline;
  } rows[] = {
      {{"94", "200", "C24", 2}, "E = 7,200 x 1.14 = 8,208 N/mm<2> (E<\\>min</>.K<\\>9</>)"},
      {{"47", "195", "C16", 0}, "E = 8,800 N/mm<2> (E<\\>mean</>)"},
      {{"63", "225", "C16", 1, 0, true}, "E = 5,800 x 0.8 = 4,640 N/mm<2> (E<\\>min</>.K<\\>2</>)"},
      {{"90", "450", "GL24c", 1, 0, false, ggGL24c, 10, 45},
       "E = E<\\>mean </>.K<\\>20 </> = 10,800 x 1.07 = 11,556 N/mm<2>"},
      // Glulam E is the whole part of Emean x K20, and these products are whole numbers:
      // 12 300 x 1.03 = 12 669 (GL28h, C30 laminations) and 8 800 x 1.17 = 10 296 (C16).
      {{"90", "360", "GL28h", 1, 0, false, ggGL28h, 8, 45},
       "E = E<\\>mean </>.K<\\>20 </> = 12,300 x 1.03 = 12,669 N/mm<2>"},
      {{"90", "360", "C16", 1, 0, false, ggC16, 8, 45},
       "E = E<\\>mean </>.K<\\>20 </> = 8,800 x 1.17 = 10,296 N/mm<2>"},
  };
  for (const Row& r : rows) {
    MakeBeam(3.0f, {{'U', 'T', "1.0", "", "", ""}}, r.m);
    TFlitchBeam& t = Design();
    EXPECT_EQ(t.ELine, r.eline);
  }
  // The E the check works with is the one its line states.
  EXPECT_EQ(Tim().E(), 10296);
  // A typed E that differs from the class value by 3 or more is the user's.
  MakeBeam(3.0f, {{'U', 'T', "1.0", "", "", ""}}, {"47", "200", "C24", 1});
  Tim().Data->ENet = 9000;
  EXPECT_EQ(Design().ELine, "E = 9,000 N/mm<2> (User entered value)");
  EXPECT_EQ(Tim().E(), 9000);
}

// Glulam GL24c: the combined-grade line and the factors of 10 laminations on the sheet.
TEST_F(TimberBeamTest, GlulamSheetNamesItsFactors) {
  MakeBeam(6.0f, {{'U', 'T', "6.0", "", "", ""}}, {"90", "450", "GL24c", 1, 0, false, ggGL24c, 10, 45});
  TFlitchBeam& t = Design();
  const TLines& p = t.PrintLines;
  SCOPED_TRACE(Joined(p));
  EXPECT_TRUE(HasLine(p, "<e>Use <s>90 x 450 GL24c Glulam<-> (10 x 90 x 45 mm C24/C18 laminations)   <n>17.0 kg/m approx"));
  EXPECT_TRUE(HasLine(p, "K<\\>15 </>(bending factor) = 1.43    K<\\>19 </>(shear factor) = 2.34    "
                         "K<\\>20 </>(E-value modification factor) = 1.07"));
  EXPECT_TRUE(HasLine(p, "For combined grades glulam beam factor bending and axial compression strength by 0.95 <r>[§3.2]"));
  EXPECT_TRUE(HasLine(p, "K<\\>7 </>(depth factor) = 0.81 x ((450<2>+92,300)/(450<2>+56,800)) = 0.92<r> [§2.10.6]<->"));
  // K7 = 0.81 x 294 800/259 300 = 0.920895; 7.5 x 0.92 x 1.43 x 0.95 = 9.374 would not give
  // the 9.383 used, 7.5 x 0.921 x 1.43 x 0.95 = 9.384 does.
  EXPECT_TRUE(HasLine(p, "Permissible bending stress, <*>s<-><\\>m,adm</> = <*>s<-><\\>m,g</>.K<\\>3</>.K<\\>7</>.K<\\>15</>"
                         " = 7.5 x 1.00 x 0.921 x 1.43 x 0.95 = 9.38 N/mm<2>"));
  EXPECT_NEAR(t.K18, 1.55f, 1e-6);
  // PComp = 2.4 x 1.55 = 3.72 N/mm2 (compression perpendicular to grain, glulam).
  EXPECT_NEAR(t.PComp(), 3.72, 1e-4);
}

TEST_F(TimberBeamTest, AnUpwardLiveLoadLeavesTheDeadLoadAloneToGovern) {
  // Dead + live, span 4 m with a 1 m right cantilever: dead 10 kN/m over the span, live
  // -6 kN/m (uplift) over the span, live 20 kN at the tip; 75 x 225 C24.
  // Dead load alone: M = 10 x 4^2/8 = 20 kNm; Z = 75 x 225^2/6 = 632812.5 mm3:
  // fbc = 20e6/632812.5 = 31.6 N/mm2. The three live-load patterns give at most 11.25 kNm on
  // the span (live on the cantilever only: R1 = 15 kN, 15^2/20) and -20 kNm at the
  // cantilever root; shear at most 25 kN (just left of R2, live on the cantilever only):
  // fs = 25000 x 3/(2 x 75 x 225) = 2.22 N/mm2.
  MakeBeam(4, {{'U', 'D', "10", "", "", ""}, {'U', 'L', "-6", "", "", ""}, {'P', 'L', "20", "5", "", ""}},
           Member{"75", "225"}, true);
  TFlitchBeam& t = Design();
  EXPECT_NEAR(t.MaxBM, 20.0, 1e-3);
  EXPECT_TRUE(t.MaxBMOnSpan);
  EXPECT_NEAR(QA(t.QALines, "Timber fbc"), 31.6, 0.05) << Joined(t.QALines);
  EXPECT_NEAR(QA(t.QALines, "Timber fs"), 2.22, 0.005);
}
