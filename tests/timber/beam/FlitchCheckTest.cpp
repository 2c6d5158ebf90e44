// The flitch check run directly on a timber design: its silent stop, the K8A bands, the
// guard of a section that cannot be worked out, cantilevers and the live-load pattern that
// governs the span deflection.
#include "TimberBeamFixture.h"
#include "core/model/DesignData.h"
#include "platform/channel/MainChannel.h"

using namespace timbertest;

namespace {

// 2No 47 x 225 C24 on a 4.0 m span with a flitch plate of the thickness and depth given,
// M12 bolts 50 off the centre line; the main window answers every reaction with r kN.
class FlitchCheckTest : public TimberBeamTest {
 protected:
  TFlitchBeam& MakeFlitch(const std::string& load, const std::string& depth, const std::string& plateThk,
                          const std::string& plateDepth, float r) {
    MakeBeam(4.0f, {{'U', 'T', load, "", "", ""}}, {"2No 47", depth, "C24", 2});
    TFlitchBeam& t = WithPlate(plateThk, plateDepth);
    main_.SetHandler(wmGetReaction, [r](std::intptr_t, std::intptr_t) { return PackSingle(r); });
    return t;
  }
};

}  // namespace

// 15 kN/m on 4.0 m: M = 30 kNm, V = 30 kN. With the 10 x 200 plate the timber takes 0.41353
// (FlitchEndToEndTest): fbc = 0.41353 x 1.066203 x 30000/793.125 = 16.68 > 8.05, and
// Av = 30 x 0.41353 x 3000/42300 = 0.880 > 0.738. The sheet run records both failures; a
// silent run ends after bending with no line and no later mode.
TEST_F(FlitchCheckTest, SilentRunEndsWhenBendingFails) {
  TFlitchBeam& t = MakeFlitch("15", "225", "10", "200", 30.0f);
  Design();
  EXPECT_TRUE(t.FailModes.Has(fmBending));
  EXPECT_TRUE(t.FailModes.Has(fmShear));
  EXPECT_TRUE(t.FailModes.Has(fmDeflection));

  EXPECT_FALSE(t.Calc(false));
  EXPECT_TRUE(t.FailModes == TFailModes{fmBending}) << FailModeList(t.FailModes);
  EXPECT_TRUE(t.PrintLines.empty()) << Joined(t.PrintLines);
  EXPECT_TRUE(t.DispLines.empty()) << Joined(t.DispLines);
}

// The steel's share of EI sets K8A: within 0.2 to 0.8 it is 1.04, outside 1.0, each with
// its own line. E mean 10800:
//   2No 47 x 100 (I = 94 x 100^3/12e4 = 783.3 cm4, EI 84.6) with 10 x 200 (EI 1366.7):
//     steel 1366.7/1451.3 = 0.942 > 0.8.
//   2No 47 x 225 (EI 963.6) with 10 x 200: steel 0.586.
//   2No 47 x 225 with 6 x 100 (I = 50 cm4, EI 102.5): steel 102.5/1066.1 = 0.096 < 0.2.
TEST_F(FlitchCheckTest, K8AFollowsTheSteelShare) {
  struct Case {
    const char *depth, *thk, *plateDepth, *line;
  };
  for (const Case& c : {Case{"100", "10", "200", "K<\\>8A</> = 1.0 (EI<\\>steel </> > 0.8EI<\\>total</>)"},
                        Case{"225", "10", "200",
                             "K<\\>8A</> = 1.04 (EI<\\>steel </> >= 0.2EI<\\>total</> and EI<\\>steel</> <= "
                             "0.8EI<\\>total</>)"},
                        Case{"225", "6", "100", "K<\\>8A</> = 1.0 (EI<\\>steel </> < 0.2EI<\\>total</>)"}}) {
    TFlitchBeam& t = MakeFlitch("1", c.depth, c.thk, c.plateDepth, 2.0f);
    Design();
    EXPECT_TRUE(HasLine(t.PrintLines, c.line)) << c.depth << " " << c.thk << "\n" << Joined(t.PrintLines);
  }
}

// A plate of no thickness carries nothing and no bolt can bear on it: the bolt numbers
// cannot be worked out. The error is shown in the flitch box and the member is not shown as
// sound.
TEST_F(FlitchCheckTest, SectionErrorShowsTheBoxAndFailsTheMember) {
  TFlitchBeam& t = MakeFlitch("6", "225", "0", "200", 12.0f);
  Design();
  bool shown = false;
  for (const TaskBoxRequest& r : messages_.TaskBoxes()) {
    if (r.instruction != "Flitch beam error") continue;
    shown = true;
    EXPECT_EQ(r.content.rfind("Error checking bolts: ", 0), 0u) << r.content;
    EXPECT_EQ(r.footer, "1: B1");
  }
  EXPECT_TRUE(shown);
  EXPECT_TRUE(t.MemberFails());
}

// A right cantilever: span 3.0 m with 1 kN/m, and 4 kN at the tip of a 1.5 m cantilever.
// The moment at R2 is 4 x 1.5 = 6 kNm and governs (the beam counts it with the span); the
// shear of 4 kN on the cantilever is larger than the span's 1.5 + 6/3 = 3.5 kN, so the
// shear line names the root of the cantilever.
//   Tip deflection x EI: the load on the cantilever 4 x 1.5^3/3 = 4.5, plus the rotation at
//   R2 (6 x 3/3 - 1 x 3^3/24 = 4.875) times 1.5 = 7.3125: 11.8125 kNm3.
//   With the 10 x 200 plate the timber takes 0.34891 at E min x K9 = 8208 (I = 8922.66):
//   Dc = 0.34891 x 11.8125e8/(8208 x 8922.66) = 5.63 mm; 5.63/1500 = 0.0038 L <= 0.006 L.
TEST_F(FlitchCheckTest, CantileverRootAndTipDeflection) {
  MakeBeam(3.0f, {{'U', 'T', "1.0", "", "", ""}, {'P', 'T', "4", "4.5", "", ""}}, {"2No 47", "225", "C24", 2});
  TFlitchBeam& t = WithPlate("10", "200");
  Design();
  SCOPED_TRACE(Joined(t.PrintLines));
  EXPECT_FALSE(t.MaxSFOnSpan);
  for (std::size_t i = 0; i + 1 < t.PrintLines.size(); ++i) {
    if (t.PrintLines[i].rfind("Applied shear stress", 0) == 0) {
      EXPECT_EQ(t.PrintLines[i + 1], "<I>(at root of cantilever)");
    }
  }
  EXPECT_TRUE(HasLine(t.PrintLines,
                      "R2 cant bending deflection = 0.349 x 11.81 x 10<8>/(8,208 x 8,923) = 5.63 mm  (0.0038 L) OK"));
  bool tip = false;
  for (const std::string& l : t.DispLines)
    tip = tip || l == "R2 cant bending deflection = 5.63 mm  (0.0038 L) OK";
  EXPECT_TRUE(tip) << Joined(t.DispLines);
  bool span = false;
  for (const std::string& l : t.DispLines) span = span || l.rfind("Maximum span deflection = ", 0) == 0;
  EXPECT_TRUE(span) << Joined(t.DispLines);
}

// Dead and live loads with a right cantilever whose live load lifts the span: span 4.0 m,
// dead 1 kN/m and live 2.5 kN/m on the span, live 4 kN at the tip of a 1.0 m cantilever;
// 2No 47 x 225 C24 with the 10 x 200 plate (timber share 0.34891 at E min x K9 = 8208,
// I = 8922.66 cm4, b 94, D 225).
//   LL on span only: w = 3.5 kN/m on a simple span, EI x deflection at mid-span
//     5 x 3.5 x 4^4/384 = 11.667 kNm3, M0 = 3.5 x 4^2/8 = 7 kNm;
//     Db = 0.34891 x 11.667e8/(8208 x 8922.66) = 5.558 mm;
//     Ds = 0.34891 x 1.2 x 7 x 16e6/(94 x 225 x 8208) = 0.270 mm; T = 5.828 mm (0.0015 L).
//   LL everywhere: the tip moment 4 x 1.0 = 4 kNm at R2 lifts mid-span by
//     M L^2/16 = 4 x 16/16 = 4 kNm3: 7.667 kNm3 (the largest along the span, from
//     w x (L^3 - 2 L x^2 + x^3)/24 - M x (L^2 - x^2)/(6 L), is 7.71 at 1.87 m from R1),
//     M0 = 7 - 4/2 = 5: T = 3.67 + 0.19 = 3.87 mm.
//   LL on the cantilever only: 5 x 1 x 4^4/384 - 4 = -0.67 kNm3: smaller still.
// So live load on the span only governs; live load everywhere would understate the sag by a
// third.
//   Creep, from the dead and live-on-span deflections: Dd = 5 x 1 x 4^4/384 = 3.333,
//   Dl = 8.333; q = 11.667/(11.667 + 0.6 x (3.333 + 0.3 x 8.333)) = 0.76923;
//   E fin = 8208 x 0.76923 = 6313.8; EI fin = 8922.66 x 0.063138 = 563.36;
//   t = 563.36/(563.36 + 1366.67) = 0.29189; g = 0.29189/(0.76923 x 0.34891) = 1.0876;
//   Df = 5.828 x 1.0876 = 6.34 mm (0.0016 L), on the governing total.
TEST_F(FlitchCheckTest, SpanDeflectionTakesLiveLoadOnTheSpanOnlyBesideARightCantilever) {
  MakeBeam(4.0f, {{'U', 'D', "1", "", "", ""}, {'U', 'L', "2.5", "", "", ""}, {'P', 'L', "4", "5", "", ""}},
           {"2No 47", "225", "C24", 2}, true);
  ASSERT_TRUE(beam_->IsR2Cant);
  ASSERT_FALSE(beam_->IsR1Cant);
  TFlitchBeam& t = WithPlate("10", "200");
  Design();
  SCOPED_TRACE(Joined(t.PrintLines));
  EXPECT_TRUE(HasLine(t.PrintLines,
                      "Bending deflection (LL on span only) = 0.349 x 11.7 x 10<8>/(8,208 x 8,923) = 5.56 mm"));
  EXPECT_TRUE(
      HasLine(t.PrintLines, "Mid-span shear deflection = 0.349 x 1.2 x 7.00 x 10<6>/(E/16) x 94 x 225 = 0.27 mm"));
  EXPECT_NEAR(t.ShearDef(), 0.2701, 0.0005);
  EXPECT_TRUE(HasLine(t.PrintLines, "Total deflection = 5.56 + 0.27 = 5.83 mm  (0.0015 L)  OK"));
  bool split = false;
  for (const std::string& l : t.PrintLines)
    split = split || l.find("Defl<\\>dead</> = 3.33  Defl<\\>live</> = 8.33") != std::string::npos;
  EXPECT_TRUE(split);
  EXPECT_TRUE(HasLine(t.PrintLines, "Final deflection = 5.83 x 1.09 = 6.34 mm  (0.0016 L)  OK"));
  bool summary = false;
  for (const std::string& l : t.DispLines) summary = summary || l.rfind("Maximum span deflection = 5.83 mm", 0) == 0;
  EXPECT_TRUE(summary) << Joined(t.DispLines);
  EXPECT_FALSE(t.FailModes.Has(fmDeflection));
}
