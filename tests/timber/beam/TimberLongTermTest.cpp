// The arrangement with no live load present is of long duration: every strength check of a
// timber beam takes it at the long-term factor K3 = 1 (BS 5268-2 clause 2.8) as well as the
// worst arrangement at the duration the live loads give, and the worse governs.
#include <string>

#include "TimberBeamFixture.h"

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
