// The BS 449-2 check of a steel beam: bending, shear, combined bending and shear, the web
// over the supports and the deflections, each against figures worked out by hand.
//
// Section properties from data/UKSteel.dta. UB 203x133x25: D 203.2, B 133.2, t 5.7, T 7.8,
// r 7.6, d 172.4 mm, Ix 2340 cm4, ry 3.10 cm, Zx 230 cm3, D/T = 203.2/7.8 = 26.05.
//   EI = 205000 x 2340 / 1e5 = 4797 kNm2; shear area = t x D = 5.7 x 203.2 = 1158.24 mm2.
// A simply supported span L with a uniform load w (kN/m): M = wL2/8, V = wL/2,
// EI x deflection = 5wL4/384 (kNm3), deflection (mm) = that x 1000 / EI.
#include "SteelBeamFixture.h"
#include "support/EachRow.h"

using namespace steeltest;

namespace {

struct CheckCase {
  const char* name;
  float span;
  const char* w;
  const char* effLen;
  TFailModes fails;
  double fbc, pbc, fs, ps, deflection;  // expected, by hand
};

// 1. passes: L 4, w 10, Le = 1.0L = 4 m: L/ry = 400/3.10 = 129.03.
//    pbc, Table 3a (S275), rows 120 and 130, columns D/T 25 and 30:
//      row 120: 112 - (112-106) x 1.051/5 = 110.74; row 130: 104 - (104-97) x 0.2103 = 102.53
//      at 129.03: 110.74 - (110.74-102.53) x 0.903 = 103.32 N/mm2
//    M = 10x16/8 = 20 kNm, fbc = 20000/230 = 86.96; V = 20 kN, fs = 20000/1158.24 = 17.27 (ps 110)
//    deflection = 5x10x256/384 = 33.33 kNm3 -> 6.949 mm <= 4000/360 = 11.11 mm.
// 2. fails in bending: w 12: M = 24, fbc = 24000/230 = 104.35 > 103.32; fs = 24000/1158.24 =
//    20.72; deflection = 40 x 1000/4797 = 8.339 mm.
// 3. fails in shear and combined: L 1, w 300, Le 0 (L/ry 0: the first row, pbc 180):
//    M = 300/8 = 37.5, fbc = 163.04 <= 180; V = 150, fs = 150000/1158.24 = 129.51 > 110;
//    at R1 (f_s/p_s)^2 = (129.51/110)^2 = 1.386 > 1.25;
//    deflection = 5x300/384 = 3.906 kNm3 -> 0.814 mm <= 2.78.
// 4. fails in deflection: L 6, w 6, Le 0: M = 27, fbc = 117.39 <= 180; V = 18, fs = 15.54;
//    deflection = 5x6x1296/384 = 101.25 kNm3 -> 21.107 mm > 6000/360 = 16.67 mm.
const CheckCase kCases[] = {
    {"passes", 4, "10", "1.0L", {}, 86.96, 103.32, 17.27, 110, 6.949},
    {"bending", 4, "12", "1.0L", {fmBending}, 104.35, 103.32, 20.72, 110, 8.339},
    {"shear", 1, "300", "0", {fmShear, fmBendShear}, 163.04, 180, 129.51, 110, 0.814},
    {"deflection", 6, "6", "0", {fmDeflection}, 117.39, 180, 15.54, 110, 21.107},
};

}  // namespace

TEST_F(SteelBeamTest, SimplySupportedChecksAgainstHandWorking) {
  TStlSection* ub = Section('B', "203", "133", "25");
  ASSERT_NE(ub, nullptr);
  for (const CheckCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TStlBeam& s = Beam(c.span, {{'U', 'T', c.w, "", "", ""}}, ub);
    s.Data->SpanEffLXP = c.effLen;
    s.Data->FlagIf = 99;
    const bool ok = s.Calc(true);
    EXPECT_EQ(ok, c.fails.Empty());
    EXPECT_EQ(s.FailModes.Bits(), c.fails.Bits()) << s.FailMsg() << "\n" << Joined(s.PrintLines);
    EXPECT_NEAR(QAValue(s.QALines, "Steel fbc="), c.fbc, 0.05);
    EXPECT_NEAR(QAValue(s.QALines, "Steel pbc="), c.pbc, 0.05);
    EXPECT_NEAR(QAValue(s.QALines, "Steel fs="), c.fs, 0.01);
    EXPECT_NEAR(QAValue(s.QALines, "Steel ps="), c.ps, 1e-9);
    EXPECT_NEAR(QAValue(s.QALines, "Steel TL deflection="), c.deflection, 0.01);
    EXPECT_EQ(s.QALines.front(), "Steel section=203x133x25 UB");
  }
}

TEST_F(SteelBeamTest, SheetLinesOfAFailingBeam) {
  // Case 2 above: the sheet shows the bending stresses with their verdict and the failure.
  TStlBeam& s = Beam(4, {{'U', 'T', "12", "", "", ""}}, Section('B', "203", "133", "25"));
  s.Data->SpanEffLXP = "1.0L";
  s.Check();
  EXPECT_TRUE(HasLine(s.DispLines, "Bending:<!>p<\\>bc</> = 103.3 N/mm<2> (Table 3a)    f<\\>bc</> = 104.3 N/mm<2>"
                                   " <e>FAIL<->"))
      << Joined(s.DispLines);
  // L/ry = 4.00 x 100/3.10 = 129; the moment 24.0 kNm in SigFig34 form.
  EXPECT_TRUE(HasLine(s.PrintLines, "Bending:<!>L<\\>E</>/r<\\>y</> = 4.00 x 100/3.10 = 129     D/T = 26.1"));
  EXPECT_TRUE(HasLine(s.PrintLines, "<!>Actual bending stress, f<\\>bc</> = 24.0 x 1000/230.0 = 104.3 N/mm<2> <e>FAIL<->"));
  EXPECT_TRUE(HasLine(s.PrintLines, "Shear:<!>Maximum shear in web, f<\\>s</> = 24.0 x 1000/(5.7 x 203.2) = 20.7 N/mm<2> OK"));
  // Total deflection 8.339 mm, L/ratio = 4000/8.339 = 480.
  EXPECT_TRUE(HasLine(s.DispLines, "<!>Total deflection = 8.3 mm (L/480) OK"));
  EXPECT_TRUE(HasLine(s.PrintLines, "<!>Total deflection = 40.0 x 1e8/(205,000 x 2,340) = 8.3 mm (L/480) OK"));
  EXPECT_EQ(s.DispLines.back(), "<e>Member fails in bending");
  EXPECT_EQ(s.GetCaption(), "!!! 1: STEEL CHECK [203 x 133 x 25 UB S275]") << s.GetCaption();
}

TEST_F(SteelBeamTest, GradeAndTableNameTheBendingStress) {
  // Case 1 in S355, Table 3b: row 120: 133 - 9 x 0.2103 = 131.11; row 130: 122 - 10 x 0.2103
  // = 119.90; at 129.03: 131.11 - 11.21 x 0.903 = 120.98 N/mm2; ps 140 (t 5.7 <= 63).
  TStlBeam& s = Beam(4, {{'U', 'T', "10", "", "", ""}}, Section('B', "203", "133", "25"));
  s.Data->SpanEffLXP = "1.0L";
  s.Data->Grade = S355;
  EXPECT_TRUE(s.Calc(true));
  EXPECT_NEAR(QAValue(s.QALines, "Steel pbc="), 120.98, 0.05);
  EXPECT_NEAR(QAValue(s.QALines, "Steel ps="), 140, 1e-9);
  EXPECT_EQ(s.TableName(), "Table 3b");
  s.SetTable4();
  EXPECT_EQ(s.TableName(), "Table 4b");
  s.Data->Grade = S275;
  EXPECT_EQ(s.TableName(), "Table 4a");
  s.ThisStl = FirstSection[soWeight];
  while (s.ThisStl != nullptr && !s.ThisStl->IsHollow()) s.ThisStl = s.ThisStl->Next[soWeight];
  ASSERT_NE(s.ThisStl, nullptr);
  EXPECT_EQ(s.TableName(), "Table 2");
}

TEST_F(SteelBeamTest, ThickFlangesCapThePermissibleBendingStress) {
  // Le 0 gives the table's first row: 180 (S275) or 230 (S355). BS 449-2 Table 2: S275 with
  // T > 40 mm at most 165; S355 with T > 63 mm at most 215.
  struct Cap {
    const char* d;
    const char* wt;
    TStlGrade grade;
    double pbc;
    const char* table;
  };
  const Cap caps[] = {
      {"1016", "393", S275, 165, "Table 2"},   // T 43.9
      {"1016", "393", S355, 230, "Table 3b"},  // T 43.9 <= 63: no cap
      {"914", "576", S355, 215, "Table 2"},    // T 65
      {"914", "576", S275, 165, "Table 2"},
  };
  txtest::EachRow(caps, [&](const Cap& c) {
    SCOPED_TRACE(std::string(c.d) + "x" + c.wt);
    TStlSection* sec = Section('B', c.d, "305", c.wt);
    ASSERT_NE(sec, nullptr);
    TStlBeam& s = Beam(4, {{'U', 'T', "10", "", "", ""}}, sec);
    s.Data->Grade = c.grade;
    s.Calc(true);
    EXPECT_NEAR(QAValue(s.QALines, "Steel pbc="), c.pbc, 1e-9);
    EXPECT_EQ(s.TableName(), c.table);
  });
}

TEST_F(SteelBeamTest, FlagRaisedAboveThePercentage) {
  // Case 1: fbc/pbc = 86.96/103.32 = 84.2 %, fs/ps = 15.7 %, deflection 6.949/11.11 = 62.5 %.
  TStlBeam& s = Beam(4, {{'U', 'T', "10", "", "", ""}}, Section('B', "203", "133", "25"));
  s.Data->SpanEffLXP = "1.0L";
  s.Data->FlagIf = 84;  // Trunc(84.2) = 84 is not above 84
  EXPECT_TRUE(s.Calc(true));
  EXPECT_FALSE(s.MemberFlagged());
  s.Data->FlagIf = 83;
  EXPECT_TRUE(s.Check());
  EXPECT_EQ(s.FlagModes.Bits(), TFailModes{fmBending}.Bits());
  EXPECT_EQ(s.FlagMsg(s.Data->FlagIf), "Bending exceeds 83% of allowable value");
  EXPECT_EQ(s.GetCaption().rfind("??? 1: STEEL CHECK [", 0), 0u);
  s.Data->FlagIf = 62;  // Trunc(62.5) = 62 is not above 62
  s.Calc(true);
  EXPECT_FALSE(s.FlagModes.Has(fmDeflection));
  s.Data->FlagIf = 61;  // deflection joins
  s.Calc(true);
  EXPECT_EQ(s.FlagModes.Bits(), (TFailModes{fmBending, fmDeflection}).Bits());
}

TEST_F(SteelBeamTest, TwoSectionsSideBySideShareTheLoad) {
  // Case 2 with two sections: Z = 2 x 230 = 460, fbc = 24000/460 = 52.17 <= 103.32;
  // fs = 24000/(2 x 1158.24) = 10.36; deflection = 40 x 1e8/(2 x 205000 x 2340) = 4.169 mm.
  TStlBeam& s = Beam(4, {{'U', 'T', "12", "", "", ""}}, Section('B', "203", "133", "25"));
  s.Data->SpanEffLXP = "1.0L";
  s.Data->Multi = 1;
  EXPECT_TRUE(s.Calc(true));
  EXPECT_NEAR(QAValue(s.QALines, "Steel fbc="), 52.17, 0.01);
  EXPECT_NEAR(QAValue(s.QALines, "Steel fs="), 10.36, 0.01);
  EXPECT_NEAR(QAValue(s.QALines, "Steel TL deflection="), 4.17, 0.005);
  EXPECT_TRUE(HasLine(s.PrintLines, "= 24.0 x 1000/(2 x 230.0) = 52.2 N/mm<2> OK"));
  EXPECT_TRUE(HasLine(s.PrintLines, "24.0 x 1000/(2 x 5.7 x 203.2) = 10.4 N/mm<2> OK"));
  EXPECT_TRUE(HasLine(s.PrintLines, "40.0 x 1e8/(2 x 205,000 x 2,340) = 4.2 mm"));
  EXPECT_EQ(NoteLineDisplay(std::string_view(s.ExtSectName())), "2No 203 x 133 x 25 UB S275");
  ASSERT_EQ(s.Data->Notes.size(), 1u);  // the bolting note is added once
  EXPECT_NE(s.Data->Notes[0].find("tube spacers"), std::string::npos);
  s.Data->Multi = 0;
  s.Calc(true);
  EXPECT_TRUE(s.Data->Notes.empty());  // and goes again with one section
}

TEST_F(SteelBeamTest, WebBearingAndBucklingOverTheSupports) {
  // UB 203x133x25, S275. Bearing (Table 9): pb 210, C2 = 210 x 5.7/1000 = 1.197 kN/mm,
  // C1 = (T + r) x C2/tan 30 = 15.4 x 1.197/0.5774 = 31.93 kN.
  // Buckling: slenderness = sqrt(3) x 172.4/5.7 = 52.39; Table 17a: 142 at 52, 141 at 53 ->
  // pc = 141.61; C2 = 141.61 x 5.7/1000 = 0.8072 kN/mm, C1 = 0.8072 x 203.2/2 = 82.01 kN.
  // Reactions 150 kN (case 3): bearing Lb = (150 - 31.93)/1.197 = 98.6 -> 99 mm; buckling
  // (150 - 82.01)/0.8072 = 84.2 -> 85 mm; Lb = 99; Pw = 31.93 + 99 x 1.197 = 150.4 kN,
  // Px = 82.01 + 99 x 0.8072 = 161.9 kN (the bearing is the smaller).
  TStlBeam& s = Beam(1, {{'U', 'T', "300", "", "", ""}}, Section('B', "203", "133", "25"));
  s.Calc(true);
  const TLines& p = s.PrintLines;
  EXPECT_TRUE(HasLine(p, "Beam web:<!>Check unstiffened web capacity with load of 150.0 kN")) << Joined(p);
  EXPECT_TRUE(HasLine(p, "<!><n>Stiffeners are required where reactions are taken on bottom flange"));
  EXPECT_TRUE(HasLine(p, "<!>Bearing:  p<\\>b</> = 210N/mm<2> (Table 9);   C1 = 31.9 kN;   C2 = 1.20 kN/mm"));
  EXPECT_TRUE(HasLine(p, "<!>Buckling:  p<\\>c</> = 142N/mm<2> (Table 17a);   C1 = 82.0 kN;   C2 = 0.807 kN/mm"));
  EXPECT_TRUE(HasLine(p, "<!>Minimum required stiff bearing length, L<\\>b</> = 99mm"));
  EXPECT_TRUE(HasLine(p, "<!>Bearing capacity, P<\\>w</> = C1 + L<\\>b</>.C2 = 31.9 + 99 x 1.197 = 150kN <<<"));
  EXPECT_TRUE(HasLine(p, "<!>Buckling capacity, P<\\>x</>  = C1 + L<\\>b</>.C2 = 82.0 + 99 x 0.807 = 162kN"));

  // Reactions 20 kN (case 1): below both C1, no stiff bearing needed, no breakdown.
  TStlBeam& ok = Beam(4, {{'U', 'T', "10", "", "", ""}}, Section('B', "203", "133", "25"));
  ok.Calc(true);
  EXPECT_TRUE(HasLine(ok.PrintLines, "<!>Minimum required stiff bearing length, L<\\>b</> = 0mm"));
  EXPECT_TRUE(HasLine(ok.PrintLines, "<!>Bearing capacity, P<\\>w</> = C1 + L<\\>b</>.C2 = 31.9kN <<<"));
  EXPECT_TRUE(HasLine(ok.PrintLines, "<!>Buckling capacity, P<\\>x</>  = C1 + L<\\>b</>.C2 = 82.0kN"));
  EXPECT_FALSE(HasLine(ok.PrintLines, "Stiffeners are required"));
}

TEST_F(SteelBeamTest, DeadAndLiveDeflections) {
  // L 4, dead 4 and live 6 kN/m, Le 0: live 5x6x256/384 = 20 kNm3 -> 4.169 mm <= 11.11;
  // total 5x10x256/384 = 33.33 kNm3 -> 6.949 mm, shown without a verdict.
  TStlBeam& s = Beam(4, {{'U', 'D', "4", "", "", ""}, {'U', 'L', "6", "", "", ""}}, Section('B', "203", "133", "25"),
                     true);
  EXPECT_TRUE(s.Calc(true));
  EXPECT_NEAR(QAValue(s.QALines, "Steel LL deflection="), 4.169, 0.005);
  EXPECT_NEAR(QAValue(s.QALines, "Steel TL deflection="), 6.949, 0.005);
  EXPECT_TRUE(HasLine(s.DispLines, "Deflection:<!>Live load deflection = 4.2 mm (L/9"));
  EXPECT_TRUE(HasLine(s.DispLines, "<!>Total deflection = 6.9 mm (L/576)"));
  EXPECT_FALSE(HasLine(s.DispLines, "(L/576) OK"));
}

TEST_F(SteelBeamTest, SpanDeflectionWithACantileverIsTheLargestAlongTheSpan) {
  // Dead + live; span 5 m with dead 4 kN/m on the span, live point load 5 kN at the tip of
  // a 1.5 m left cantilever. UB 203x133x25, EI 4797 kNm2.
  // Live load on the cantilever alone: end moment M0 = 5 x 1.5 = 7.5 kNm at R1, which lifts
  // the span by M0 x (L - x)(2L - x)/(6 L EI); its largest value is at x = L(1 - 1/sqrt 3) =
  // 2.11 m: M0 L2/(9 sqrt 3) = 7.5 x 25/15.588 = 12.03 kNm3 -> 2.51 mm upwards (at mid-span it
  // would read 7.5 x 2.5 x 2.5 x 7.5/30 = 11.72 kNm3).
  // Total: the largest is the dead load without the live load on the cantilever (that live
  // load lifts the span): 5 x 4 x 625/384 = 32.55 kNm3 -> 6.79 mm at mid-span; with the live
  // load on the cantilever at mid-span it would read only 32.55 - 11.72 = 20.83 kNm3.
  TStlBeam& s = Beam(5, {{'U', 'D', "4", "0", "", "5"}, {'P', 'L', "5", "-1.5", "", ""}},
                     Section('B', "203", "133", "25"), true);
  s.Calc(true);
  EXPECT_NEAR(std::fabs(QAValue(s.QALines, "Steel LL deflection=")), 2.51, 0.02) << Joined(s.QALines);
  EXPECT_NEAR(QAValue(s.QALines, "Steel TL deflection="), 6.79, 0.02);
  EXPECT_TRUE(HasLine(s.DispLines, " mm at 2.1")) << Joined(s.DispLines);
  // The cantilever tip (downward positive). Live load on the cantilever: P a3/3 + a x M0 L/3
  // = 5 x 3.375/3 + 1.5 x 7.5 x 5/3 = 5.625 + 18.75 = 24.375 kNm3 -> 5.08 mm down.
  // Dead load on the span turns R1 by wL3/24 = 4 x 125/24 = 20.83 kNm2 and lifts the tip by
  // 1.5 x 20.83 = 31.25 kNm3. The largest total is the dead load alone (the live load sits
  // on the cantilever only): 31.25 -> 6.51 mm up; with the live load too it is only
  // 31.25 - 24.375 = 6.875 kNm3 -> 1.43 mm up.
  EXPECT_NEAR(QAValue(s.QALines, "Steel LL deflection=", 1), 5.08, 0.02);
  EXPECT_NEAR(QAValue(s.QALines, "Steel TL deflection=", 1), -6.51, 0.02);
}

TEST_F(SteelBeamTest, CombinedCheckCoversTheLeftCantilever) {
  // Total loads; span 5 m, point load 25 kN at the tip of a 1.5 m left cantilever, all
  // effective lengths 0 (pbc 180): moment capacity 180 x 230/1000 = 41.4 kNm, shear capacity
  // 110 x 1158.24/1000 = 127.41 kN. At the cantilever root M = 37.5 kNm, V = 25 kN:
  // (37.5/41.4)^2 + (25/127.41)^2 = 0.8205 + 0.0385 = 0.859. On the span the largest is at
  // R1: 0.8205 + (7.5/127.41)^2 = 0.824.
  TStlBeam& s = Beam(5, {{'P', 'T', "25", "-1.5", "", ""}}, Section('B', "203", "133", "25"));
  s.Calc(true);
  EXPECT_NEAR(QAValue(s.QALines, "Steel span MaxRatio="), 0.824, 0.002) << Joined(s.QALines);
  EXPECT_NEAR(QAValue(s.QALines, "Steel R1 cant MaxRatio="), 0.859, 0.002);
  EXPECT_TRUE(HasLine(s.PrintLines, "= 0.859 at 0.00 m. (<=1.25 OK)")) << Joined(s.PrintLines);
}

TEST_F(SteelBeamTest, EffectiveLengthTexts) {
  // "0.85L" on 5 m: 0.85 x 5.000 = 4.25 m; "3": shown as 3.0 m., kept as typed; "1.0L": no text.
  struct Eff {
    const char* typed;
    const char* stored;
    const char* text;
  };
  const Eff effs[] = {
      {"0.85L", "0.85L", "L<\\>e</> = 0.85L = 4.25m.   "},
      {"3", "3", "L<\\>e</> = 3.0 m. = 3.00m.   "},
      {"2.5", "2.5", "L<\\>e</> = 2.5 m. = 2.50m.   "},
      {"1.0L", "1.0L", ""},
  };
  for (const Eff& e : effs) {
    SCOPED_TRACE(e.typed);
    TStlBeam& s = Beam(5, {{'U', 'T', "1", "", "", ""}}, Section('B', "203", "133", "25"));
    s.Data->SpanEffLXP = e.typed;
    s.Calc(true);
    EXPECT_EQ(s.Data->SpanEffLXP, e.stored);
    if (*e.text != 0)
      EXPECT_TRUE(HasLine(s.PrintLines, std::string("Bending:<!>") + e.text + "L<\\>E</>/r<\\>y</>")) << Joined(s.PrintLines);
    else
      EXPECT_TRUE(HasLine(s.PrintLines, "Bending:<!>L<\\>E</>/r<\\>y</> = 5.00 x 100/3.10 = 161"));
  }
}

TEST_F(SteelBeamTest, UnreadableInputNeverPasses) {
  TStlBeam& s = Beam(4, {{'U', 'T', "1", "", "", ""}}, Section('B', "203", "133", "25"));
  for (const char* eff : {"abc", "2.5Lq", "-3"}) {
    SCOPED_TRACE(eff);
    messages.Clear();
    s.Data->SpanEffLXP = eff;
    EXPECT_FALSE(s.Calc(true));
    EXPECT_TRUE(s.FailModes.Has(fmBending));
    EXPECT_TRUE(HasLine(s.DispLines, "cannot be read"));
    EXPECT_TRUE(messages.Contains("cannot be read"));
  }

  // A deflection limit that cannot be read is worked as L/360, with a message and a line on
  // the sheet; the text typed stays as typed. Its sheet is otherwise that of L/360 typed.
  messages.Clear();
  s.Data->SpanEffLXP = "1.0L";
  s.Data->SpanMaxDefXP = "L/360";
  s.Calc(true);
  const TLines typed360 = s.PrintLines;
  s.Data->SpanMaxDefXP = "l/zz";
  s.Calc(true);
  EXPECT_EQ(s.Data->SpanMaxDefXP, "l/zz");
  EXPECT_TRUE(messages.Contains("Invalid deflection limit expression L/zz: L/360 is used"));
  TLines without;
  for (const std::string& line : s.PrintLines)
    if (line.find("cannot be read: L/360 is used") == std::string::npos) without.push_back(line);
  EXPECT_EQ(without.size() + 1, s.PrintLines.size());
  EXPECT_EQ(without, typed360);
  EXPECT_TRUE(HasLine(s.DispLines, "The deflection limit \"L/zz\" cannot be read: L/360 is used"));
}

TEST_F(SteelBeamTest, ACantileverAlone) {
  // Total loads, a 2 m cantilever with 5 kN/m, UB 203x133x25 S275, Le 0 (pbc 180):
  // M = 5 x 2^2/2 = 10 kNm, fbc = 10000/230 = 43.48; V = 10 kN, fs = 10000/1158.24 = 8.63;
  // EI x tip deflection = wL4/8 = 5 x 16/8 = 10 kNm3 -> 2.085 mm <= 2000/180 = 11.1 mm.
  // Combined just beyond the support: (10/41.4)^2 + (10/127.41)^2 = 0.0583 + 0.0062 = 0.0645.
  TStlBeam& s = Beam(0, {{'R', 'T', "5", "0", "", "2"}}, Section('B', "203", "133", "25"));
  ASSERT_FALSE(s.Loads->IsBeam);
  ASSERT_TRUE(s.Loads->IsR2Cant);
  EXPECT_TRUE(s.Calc(true)) << Joined(s.PrintLines);
  EXPECT_NEAR(QAValue(s.QALines, "Steel cant fbc="), 43.48, 0.01);
  EXPECT_NEAR(QAValue(s.QALines, "Steel fs="), 8.63, 0.01);
  EXPECT_NEAR(QAValue(s.QALines, "Steel TL deflection="), 2.085, 0.01);
  EXPECT_NEAR(QAValue(s.QALines, "Steel cant MaxRatio="), 0.0645, 0.002);
  EXPECT_TRUE(HasLine(s.DispLines, "Deflection;<!>Total deflection = 2.1 mm"));
}

TEST_F(SteelBeamTest, WebOverASupportWithACantileverBeyondIt) {
  // Span 5 m, 25 kN at the tip of a 1.5 m left cantilever (total loads): R1 = 25 x 6.5/5 =
  // 32.5 kN, R2 = 25 - 32.5 = -7.5 kN. The web spreads both ways over R1 only, so the
  // bearing C1 is doubled there (2 x 31.93 = 63.85 kN) and not at R2 (31.93 kN): two checks.
  TStlBeam& s = Beam(5, {{'P', 'T', "25", "-1.5", "", ""}}, Section('B', "203", "133", "25"));
  s.Calc(true);
  EXPECT_TRUE(HasLine(s.PrintLines, "<!>Check unstiffened web capacities with loads of 32.50 kN and 7.500 kN"))
      << Joined(s.PrintLines);
  EXPECT_TRUE(HasLine(s.PrintLines, "C1 = 63.9/31.9 kN;"));
  EXPECT_TRUE(HasLine(s.PrintLines, "<!>R1:Minimum required stiff bearing length, L<\\>b</> = 0mm"));
  EXPECT_TRUE(HasLine(s.PrintLines, "<!>R2:Minimum required stiff bearing length, L<\\>b</> = 0mm"));
}

TEST_F(SteelBeamTest, ADecimalCommaDesktopGivesTheSameCheck) {
  // Case 1 (L 4, w 10, Le = 1.0L) with "," as the desktop's decimal separator: the same
  // stresses and deflection, and the checking values (written to the QA file) keep ".";
  // the sheet takes the desktop's separator: an effective length typed "0,85L" is
  // 0.85 x 4 = 3.4 m:
  // L/ry = 340/3.10 = 109.7.
  TStlBeam& s = Beam(4, {{'U', 'T', "10", "", "", ""}}, Section('B', "203", "133", "25"));
  SetUserNumberFormat(',', '.');
  s.Data->SpanEffLXP = "1.0L";
  EXPECT_TRUE(s.Calc(true));
  EXPECT_TRUE(HasLine(s.QALines, "Steel fbc=86.96")) << Joined(s.QALines);
  EXPECT_TRUE(HasLine(s.QALines, "Steel TL deflection=6.95"));
  s.Data->SpanEffLXP = "0,85L";
  s.Calc(true);
  EXPECT_TRUE(HasLine(s.PrintLines, "L<\\>e</> = 0,85L = 3,40m.   L<\\>E</>/r<\\>y</> = 3,40 x 100/3,10 = 110"))
      << Joined(s.PrintLines);
  SetUserNumberFormat('.', ',');
}

TEST_F(SteelBeamTest, AnUpwardLiveLoadLeavesTheDeadLoadAloneToGovern) {
  // Dead + live, span 4 m with a 1 m right cantilever: dead 10 kN/m over the span, live
  // -6 kN/m (uplift) over the span, live 20 kN at the tip; UB 203x133x25, Le 0 (pbc 180).
  // Dead load alone: M = 10 x 4^2/8 = 20 kNm at mid-span, fbc = 20000/230 = 86.96 N/mm2.
  // The three live-load patterns give less on the span: live on the span only (net 4 kN/m)
  // 8 kNm; on the cantilever only R1 = (40 x 2 - 20 x 1)/4 = 15 kN, M = 15^2/(2 x 10) =
  // 11.25 kNm; everywhere R1 = (16 x 2 - 20)/4 = 3 kN, M = 3^2/(2 x 4) = 1.125 kNm.
  // Shear: live on the cantilever only still governs, 15 - 40 = -25 kN just left of R2
  // (dead alone 20 kN): fs = 25000/1158.24 = 21.58 N/mm2.
  // Combined at mid-span, dead alone: (20/41.4)^2 = 0.233; at R2 with the cantilever
  // pattern: M = -20 kNm, V = -25 kN: (20/41.4)^2 + (25/127.41)^2 = 0.233 + 0.0385 = 0.272.
  TStlBeam& s = Beam(4, {{'U', 'D', "10", "", "", ""}, {'U', 'L', "-6", "", "", ""}, {'P', 'L', "20", "5", "", ""}},
                     Section('B', "203", "133", "25"), true);
  ASSERT_TRUE(s.Loads->IsR2Cant);
  s.Calc(true);
  EXPECT_NEAR(QAValue(s.QALines, "Steel span fbc="), 86.96, 0.01) << Joined(s.QALines);
  EXPECT_NEAR(QAValue(s.QALines, "Steel fs="), 21.58, 0.01);
  EXPECT_NEAR(QAValue(s.QALines, "Steel span MaxRatio="), 0.272, 0.001);
}

// An effective length typed as a bare length, in the desktop's own number form, is read on
// either desktop, and checking the beam never rewrites what the user typed (the working
// shows it in metres, the data keeps it as typed).
//   Case 1's beam: L 4, w 10, UB 203x133x25 (ry 3.10 cm).
//   Le 0.25 m: 0.25 x 100/3.10 = 8.06 -> 8;  Le 3 m: 300/3.10 = 96.77 -> 97.
TEST_F(SteelBeamTest, BareEffectiveLengthIsReadOnEitherDesktopAndKeptAsTyped) {
  struct TTyped {
    const char* name;
    char sep;
    const char* typed;
    const char* shown;     // the working's effective length
    const char* slender;   // the working's L/ry
  };
  const TTyped cases[] = {
      {"decimal, point desktop", '.', "0.25", "L<\\>e</> = 0.25 m. = 0.250m.", "= 0.250 x 100/3.10 = 8 "},
      {"decimal, comma desktop", ',', "0,25", "L<\\>e</> = 0,25 m. = 0,250m.", "= 0,250 x 100/3,10 = 8 "},
      {"whole, point desktop", '.', "3", "L<\\>e</> = 3.0 m. = 3.00m.", "= 3.00 x 100/3.10 = 97 "},
      {"whole, comma desktop", ',', "3", "L<\\>e</> = 3,0 m. = 3,00m.", "= 3,00 x 100/3,10 = 97 "},
      // An older version wrote the unit into the data; read back on a comma desktop.
      {"with unit, comma desktop", ',', "0,25 m.", "L<\\>e</> = 0,25 m. = 0,250m.", "= 0,250 x 100/3,10 = 8 "},
  };
  for (const TTyped& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedNumberFormat format(c.sep, c.sep == ',' ? '.' : ',');
    TStlBeam& s = Beam(4, {{'U', 'T', "10", "", "", ""}}, Section('B', "203", "133", "25"));
    s.Data->SpanEffLXP = c.typed;
    s.Check();
    EXPECT_EQ(s.Data->SpanEffLXP, c.typed);
    EXPECT_FALSE(s.FailModes.Has(fmBending)) << Joined(s.PrintLines);
    const std::string all = Joined(s.PrintLines);
    EXPECT_NE(all.find(c.shown), std::string::npos) << all;
    EXPECT_NE(all.find(c.slender), std::string::npos) << all;
  }
}
