// Timber beams whose worst case is an arrangement of the live loads that none of the
// analysis's patterns is. Worked by hand below; the sheet must show these figures and fail
// the member.
#include "TimberBeamFixture.h"

using namespace timbertest;

namespace {

std::string LineWith(const TLines& lines, const std::string& fragment) {
  for (const std::string& l : lines)
    if (l.find(fragment) != std::string::npos) return l;
  return "";
}

}  // namespace

// C24 single 75 x 250, span 1.8 m with 0.6 m cantilevers; dead 0.5 kN/m over -0.6 .. 2.4 m;
// live 4.5 kN at each tip and 8.4 kN at 0.1 m.
//   Every load present: R1 = (4.5 x 2.4 + 8.4 x 1.7 - 4.5 x 0.6)/1.8 + 0.5 x 3 x 0.9/1.8
//   = 13.183, shear right of R1 = 13.183 - 4.5 - 0.3 = 8.383 kN.
//   The right tip unloaded: R1 = (4.5 x 2.4 + 8.4 x 1.7)/1.8 + 0.75 = 14.683, shear right
//   of R1 = 14.683 - 4.8 = 9.883 kN; ta = 9.883 x 1000 x 3/(2 x 75 x 250) = 0.79 > 0.71:
//   FAIL.
TEST_F(TimberBeamTest, ShearTakesTheLiveLoadOnOneCantileverOnly) {
  MakeBeam(1.8f,
           {{'R', 'D', "0.5", "-0.6", "", "2.4"},
            {'P', 'L', "4.5", "-0.6", "", ""},
            {'P', 'L', "4.5", "2.4", "", ""},
            {'P', 'L', "8.4", "0.1", "", ""}},
           {"75", "250", "C24", 1}, true);
  TFlitchBeam& t = Design();
  SCOPED_TRACE(Joined(t.PrintLines));
  EXPECT_NEAR(t.MaxSF, 9.883, 0.001);
  EXPECT_NEAR(t.Av, 0.79, 0.005);
  EXPECT_TRUE(t.FailModes.Has(fmShear));
  EXPECT_NE(LineWith(t.PrintLines, "Applied shear stress").find("9.88"), std::string::npos);
  EXPECT_NE(LineWith(t.PrintLines, "(LL on span and LH cantilever only)"), "");
}

// C24 single 75 x 200 (I = 5000 cm4, E min 7200), span 4.0 m; dead 1.4 kN/m and live
// -0.8 kN/m (upward). Dead alone: 5 x 1.4 x 4^4/384 = 4.6667 kNm3 -> 4.6667e8/(7200 x 5000)
// = 12.96 mm; M0 = 1.4 x 16/8 = 2.8 kNm -> 1.92e7 x 2.8/(75 x 200 x 7200) = 0.50 mm; total
// 13.46 mm > 0.003 x 4000 = 12 mm: FAIL (every load present gives 5.56 + 0.21 = 5.77).
TEST_F(TimberBeamTest, SpanDeflectionLeavesAnUpwardLiveLoadOff) {
  MakeBeam(4.0f, {{'U', 'D', "1.4", "", "", ""}, {'U', 'L', "-0.8", "", "", ""}}, {"75", "200", "C24", 1}, true);
  TFlitchBeam& t = Design();
  SCOPED_TRACE(Joined(t.PrintLines));
  EXPECT_NE(LineWith(t.PrintLines, "Total deflection").find("12.96 + 0.50 = 13.46 mm"), std::string::npos);
  EXPECT_NE(LineWith(t.PrintLines, "Bending deflection").find("(dead load only)"), std::string::npos);
  EXPECT_NEAR(QA(t.QALines, "Timber span def"), 13.5, 0.05);
  EXPECT_TRUE(t.FailModes.Has(fmDeflection));
}

// The same beam in glulam (GL24h, 4 laminations of 45 mm, 75 x 180): the bending deflection
// is that of the dead load alone, 5 x 1.4 x 4^4/384 = 4.667 kNm3 (every load present gives
// 5 x 0.6 x 256/384 = 2.000).
TEST_F(TimberBeamTest, GlulamSpanDeflectionLeavesAnUpwardLiveLoadOff) {
  Member m{"75", "180", "C24", 1};
  m.glulamGrade = ggGL24h;
  m.lamCount = 4;
  m.lamThk = 45;
  MakeBeam(4.0f, {{'U', 'D', "1.4", "", "", ""}, {'U', 'L', "-0.8", "", "", ""}}, m, true);
  TFlitchBeam& t = Design();
  SCOPED_TRACE(Joined(t.PrintLines));
  const std::string line = LineWith(t.PrintLines, "Bending deflection");
  EXPECT_NE(line.find("(dead load only) = 4.667 x 10<8>/("), std::string::npos) << line;
}

// 2No 47 x 225 C24 with a 10 x 200 plate, span 4.0 m; dead 3 kN/m, live -2 kN/m (upward).
// Every load present is 1/3 of the dead load alone, so the printed bending deflection must be
// 5 x 3 x 256/384 = 10.0 kNm3 (times the timber's share), named "(dead load only)".
// The creep factor reads the dead and live deflections of that same case:
//   Defl dead = 10.00 kNm3, Defl live = 0 (no live load present),
//   E fin/E inst = (10 + 0)/(10 x (1 + 0.6) + 0) = 0.625 whatever psi2,
//   E min,fin = 7200 x 1.14 x 0.625 = 5130 N/mm2.
// (The "LL on span" deflection, 5 x (-2) x 256/384 = -6.67, belongs to a case the check does
// not take.)
TEST_F(TimberBeamTest, FlitchSpanDeflectionAndCreepLeaveAnUpwardLiveLoadOff) {
  MakeBeam(4.0f, {{'U', 'D', "3", "", "", ""}, {'U', 'L', "-2", "", "", ""}}, {"2No 47", "225", "C24", 2}, true);
  TFlitchBeam& f = Tim();
  f.Data->Flitched = true;
  f.Data->fbXP = "10";
  f.Data->fdXP = "200";
  TFlitchBeam& t = Design();
  SCOPED_TRACE(Joined(t.PrintLines));
  const std::string line = LineWith(t.PrintLines, "Bending deflection");
  EXPECT_NE(line.find("(dead load only)"), std::string::npos) << line;
  EXPECT_NE(line.find(" x 10.00 x 10<8>/("), std::string::npos) << line;
  const std::string defl = LineWith(t.PrintLines, "Service class 1 (dry) assumed");
  EXPECT_NE(defl.find("Defl<\\>dead</> = 10.00  Defl<\\>live</> = 0.00"), std::string::npos) << defl;
  EXPECT_NE(LineWith(t.PrintLines, "E<\\>fin </>= E<\\>inst</> x").find(" = E<\\>inst</> x 0.625"), std::string::npos);
  EXPECT_NE(LineWith(t.PrintLines, "E<\\>min,fin </>= ").find(" = 5,130 N/mm<2>"), std::string::npos)
      << LineWith(t.PrintLines, "E<\\>min,fin </>= ");
}
