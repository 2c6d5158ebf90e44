// The arrangement with no live load present is of long duration: every strength check of a
// timber beam takes it at the long-term factor K3 = 1 (BS 5268-2 clause 2.8) as well as the
// worst arrangement at the duration the live loads give, and the worse governs.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "EachRow.h"
#include "TimberBeamFixture.h"
#include "platform/channel/MainChannel.h"

using namespace timbertest;

// C24 75 x 200, one member, span 4.0 m, dead 2.0 kN/m and live 0.1 kN/m, medium term
// (K3 = 1.25): Z = 75 x 200^2/6000 = 500 cm3, K7 = (300/200)^0.11 = 1.0456, K8 = 1.0.
//   Every live load, medium term: M = 2.1 x 16/8 = 4.2 kNm, 8.40 N/mm2 against
//     7.5 x 1.25 x 1.0456 = 9.80 OK.
//   Dead load only, long term: M = 2.0 x 16/8 = 4.0 kNm, 8.00 N/mm2 against
//     7.5 x 1.00 x 1.0456 = 7.84 FAIL.
//   Shear: dead only 4.0 kN, 1.5 x 4000/(75 x 200) = 0.40 against 0.71 OK.
TEST_F(TimberBeamTest, TheDeadLoadAloneIsCheckedAtTheLongTermFactor) {
  Member m{"75", "200", "C24", 1};
  m.k3 = 1;
  MakeBeam(4.0f, {{'U', 'D', "2.0", "", "", ""}, {'U', 'L', "0.1", "", "", ""}}, m, true);
  TFlitchBeam& t = Design();
  EXPECT_TRUE(t.MemberFails()) << Joined(t.PrintLines);
  EXPECT_TRUE(HasPart(t.DispLines, "Applied bending stress, <*>s<-><\\>m,a</> = 8.0 N/mm<2> <e>FAIL<->  "
                                    "(<*>s<-><\\>m,adm</>=7.8)"))
      << Joined(t.DispLines);
  EXPECT_TRUE(HasPart(t.PrintLines, "(dead load only, long term: K<\\>3</> = 1.00)")) << Joined(t.PrintLines);
  EXPECT_NEAR(QA(t.QALines, "Timber fs"), 0.40, 0.005);
  // With a live load that governs (dead 1.0, live 1.0 kN/m: 8.00 N/mm2 against 9.80 medium
  // term; dead only 4.00 against 7.84) the medium-term figures stand.
  MakeBeam(4.0f, {{'U', 'D', "1.0", "", "", ""}, {'U', 'L', "1.0", "", "", ""}}, m, true);
  TFlitchBeam& u = Design();
  EXPECT_TRUE(HasPart(u.DispLines, "Applied bending stress, <*>s<-><\\>m,a</> = 8.0 N/mm<2> OK  (<*>s<-><\\>m,adm</>=9.8)"))
      << Joined(u.DispLines);
}

// The end bearings take the same two arrangements: the stress under the timber is checked with
// the live loads at K3 and with the dead reaction alone at K3 = 1.00, and the worse governs.
// C24 75 x 300, one member, span 2.0 m, medium term (K3 = 1.25), R1 on a user-defined bearing
// 50 mm wide: the area under the timber is 75 x 50 = 3750 mm2, C24 compression perpendicular to
// the grain 2.40 N/mm2 (BS 5268-2 Table 8), so 3.00 medium term and 2.40 long term.
//   dead 9.4, live 0.5 kN/m: R = 9.9 x 2.0/2 = 9.90 kN, 9900/3750 = 2.64 <= 3.00; dead alone
//     R = 9.40 kN, 9400/3750 = 2.51 > 2.40 FAIL (9.40 > 9.90/1.25 = 7.92: long term governs).
//   dead 7.0, live 2.0 kN/m: R = 9.00 kN, 9000/3750 = 2.40 <= 3.00 OK; dead alone 7.00 kN,
//     1.87 <= 2.40 (7.00 < 9.00/1.25 = 7.20): the medium-term figures stand.
// The member itself passes: dead alone M = 9.4 x 4/8 = 4.70 kNm, 4.70e3/1125 = 4.18 <= 7.50
// long term; V = 9.40 kN, 1.5 x 9400/22500 = 0.63 <= 0.71.
TEST_F(TimberBeamTest, TheBearingTakesTheDeadReactionAtTheLongTermFactor) {
  struct Case {
    const char *dead, *live;
    bool fails;
    std::vector<std::string> lines;
  };
  const std::string perm = "Permissible stress = <*>s<-><\\>c.g.i</>.K<\\>3</> = 2.40 x ";
  const Case cases[] = {
      {"9.4", "0.5", true,
       {"Stress on underside of timber at bearing = 9.40 x 1000/(75 x 50) = 2.51 N/mm<2>",
        perm + "1.00 = 2.40 N/mm<2> <e>FAIL<->", "<I>(dead load only, long term: K<\\>3</> = 1.00)"}},
      {"7.0", "2.0", false,
       {"Stress on underside of timber at bearing = 9.00 x 1000/(75 x 50) = 2.40 N/mm<2>",
        perm + "1.25 = 3.00 N/mm<2> OK", ""}},
  };
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(std::string("dead ") + c.dead);
    Member m{"75", "300", "C24", 1};
    m.k3 = 1;
    MakeBeam(2.0f, {{'U', 'D', c.dead, "", "", ""}, {'U', 'L', c.live, "", "", ""}}, m, true);
    TFlitchBeam& t = Tim();
    t.Bearings->BTyp = {brUser, brNone};
    t.Bearings->BearWid = {50, 100};
    t.Bearings->Details[0] = {"Wall plate"};
    Design();
    EXPECT_EQ(t.MemberFails(), c.fails) << Joined(t.PrintLines);
    EXPECT_EQ(t.Bearings->OK(), !c.fails);
    const auto at = std::find(t.PrintLines.begin(), t.PrintLines.end(), c.lines[0]);
    ASSERT_NE(at, t.PrintLines.end()) << Joined(t.PrintLines);
    ASSERT_GE(t.PrintLines.end() - at, 3);
    EXPECT_EQ(TLines(at, at + 3), c.lines);
  });
}

namespace {

// A flitch beam of dead and live loads whose main window answers the reactions the loads give:
// 2No 47 x 225 C24 on a 4.0 m span, 10 x 200 plate, M12 bolts 50 off the centre line, medium
// term (K3 = 1.25).
class FlitchLongTermTest : public TimberBeamTest {
 protected:
  TFlitchBeam& MakeFlitch(const std::string& dead, const std::string& live, float R, float Rdead) {
    Member m{"2No 47", "225", "C24", 2};
    m.k3 = 1;
    MakeBeam(4.0f, {{'U', 'D', dead, "", "", ""}, {'U', 'L', live, "", "", ""}}, m, true);
    TFlitchBeam& t = WithPlate("10", "200");
    // The request's second byte asks for the dead loads, its third for the live loads.
    main_.SetHandler(wmGetReaction, [R, Rdead](std::intptr_t, std::intptr_t l) {
      return PackSingle(((l >> 16) & 0xFF) != 0 ? R : Rdead);
    });
    return t;
  }
};

}  // namespace

// The flitch beam's bearing lengths and bolts take the dead reaction at K3 = 1.00 where it needs
// more. Dead 7.0 and live 0.5 kN/m on 4.0 m: R = 15.0 kN, dead alone 14.0 kN.
//   Bearing (C24 compression perpendicular to the grain 2.40, timber 94 mm wide):
//     medium term 15000/(2.40 x 1.25 x 94) = 53.2 -> 54 mm; long term 14000/(2.40 x 94) = 62.06
//     -> 63 mm, which governs.
//   Bolts, M12 grade 4.6 in double shear (BS 5268-2 Annex G, rho_k 350, K90 = 1.35 + 0.015 x 12
//     = 1.53, b = 94, t = 10, My = 48 x 12^3 = 82944 Nmm):
//     K3 1.25: fh,0 = 0.05 x 0.88 x 350 = 15.4, fh,1 = 10.065; G.7 = 10.065 x 94 x 12/1400 = 8.11,
//       G.8 = 30, G.9 = (sqrt(4 + 12 x 82944/(12 x 10.065 x 94^2/4)) - 1) x (0.5 x 10.065 x 94
//       x 12/3) x 2.2/1400 = 5.294, G.10 = 2.2/1400 x sqrt(2 x 82944 x 10.065 x 12) = 7.03:
//       5.294 kN per bolt.
//     K3 1.00: fh,0 = 0.038 x 0.88 x 350 = 11.704, fh,1 = 7.650; G.7 = 6.39, G.9 = 4.651,
//       G.10 = 6.36: 4.651 kN per bolt.
//     The plate's share with the timber at E min: EI plate 205000 x 6.667e6 = 1.3667e12, timber
//       7200 x 94 x 225^3/12 = 6.424e11 Nmm2: 1.3667/(1.3667 + 0.6424) = 0.6802.
//     Medium term 0.6802 x 15.0/5.294 = 1.93 -> 2 bolts; long term 0.6802 x 14.0/4.651 = 2.05
//       -> 3 bolts at each end, 5 across the span (4.09).
//   Dead 5.5 and live 2.0 kN/m: R = 15.0 kN, dead alone 11.0 kN: long term 11000/(2.40 x 94)
//     = 48.8 mm and 0.6802 x 11.0/4.651 = 1.61 bolts, both below the medium-term 54 mm and 1.93:
//     the medium-term figures stand (2 bolts at each end, 4 across the span for 3.85).
TEST_F(FlitchLongTermTest, BearingsAndBoltsTakeTheDeadReactionAtTheLongTermFactor) {
  {
    TFlitchBeam& t = MakeFlitch("7.0", "0.5", 15.0f, 14.0f);
    Design();
    const std::string lt = "<I>(dead load only, long term: K<\\>3</> = 1.00)<i>";
    for (const std::string& line :
         {std::string("With no live load present (long term) <>>= 2.40 x 1.00 = 2.40 N/mm<2>"),
          "Minimum bearing lengths:<!>R1: 14.0 x 1000/(2.40 x 94) = 63mm  " + lt,
          "<I>(subject to adequate support under bearing)<i><!>R2: 14.0 x 1000/(2.40 x 94) = 63mm  " + lt,
          std::string("Load capacity per bolt with no live load present (long term, K<\\>3</> = 1.00) = 4.65kN  "
                      "(BS5268 eq. G.9 - limiting value)"),
          "\x1F\x02" + std::string("Bearings:   <>>R1 (14.0kN, dead load only, long term): Required number of "
                                   "bolts = 0.680 x 14.0/4.65 = 2.05  i.e. 3 bolts min."),
          std::string("For load transference a minimum of 5 bolts are also required across the span")})
      EXPECT_TRUE(HasLine(t.PrintLines, line)) << line << "\n" << Joined(t.PrintLines);
  }
  {
    TFlitchBeam& t = MakeFlitch("5.5", "2.0", 15.0f, 11.0f);
    Design();
    for (const std::string& line :
         {std::string("Minimum bearing lengths:<!>R1: 15.0 x 1000/(3.00 x 94) = 54mm"),
          "\x1F\x02" + std::string("Bearings:   <>>R1 (15.0kN): Required number of bolts = 0.680 x 15.0/5.29 = "
                                   "1.93  i.e. 2 bolts min."),
          std::string("For load transference a minimum of 4 bolts are also required across the span")})
      EXPECT_TRUE(HasLine(t.PrintLines, line)) << line << "\n" << Joined(t.PrintLines);
    EXPECT_FALSE(HasPart(t.PrintLines, "long term")) << Joined(t.PrintLines);
  }
}
