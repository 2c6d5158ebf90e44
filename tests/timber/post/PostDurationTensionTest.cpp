// A post's decisions taken per arrangement of its live loads: the arrangement with no live
// load present is long term (K3 = 1, BS 5268-2 clause 2.8) whatever duration the live loads
// give the others; a net axial tension never relieves and is checked by the rule for tension
// with bending (clause 2.12.3); an added moment is read as typed or refused with a word.
#include <string>

#include "PostFixture.h"

namespace posttest {
// C24 100 x 100, 2.4 m, Le = 1.0L, one member, medium term (K3 = 1.25); axial dead 40 kN and
// live 1 kN. lambda = 2400/(100/sqrt 12) = 83.14, sigma_e = pi^2 x 7200/83.14^2 = 10.281.
//   Medium term, every live load present: sigma_c = 7.9 x 1.25 = 9.875; X = 10.281/(3 x 9.875)
//     = 0.34704; A = (1 + 0.005 x 83.14) x 0.34704 + 0.5 = 0.99130; K12 = 0.99130 -
//     sqrt(0.99130^2 - 0.69408) = 0.4541; sigma_c,adm = 9.875 x 0.4541 = 4.48;
//     sigma_c,a = 41 x 1000/10 000 = 4.10 OK.
//   Dead load only, long term: X = 10.281/(3 x 7.9) = 0.43379, A = 1.11411, K12 = 0.5028,
//     sigma_c,adm = 7.9 x 0.5028 = 3.97; sigma_c,a = 4.00 > 3.97 FAIL.
TEST_F(PostTest, TheDeadLoadAloneIsCheckedAtTheLongTermFactor) {
  PostInput s;
  s.length = 2.4f;
  s.k3 = 1;
  s.loads = {{'A', "Roof", "40", "1", ""}};
  MakePost(s, true);
  TTimbPost& p = Design();
  EXPECT_TRUE(p.MemberFails()) << Joined(p.PrintLines);
  EXPECT_TRUE(HasPart(p.PrintLines, "Permissible compressive stress, <*>s<-><\\>c,adm</> = 7.90 x 0.503 = 3.97 N/mm<2>"))
      << Joined(p.PrintLines);
  EXPECT_TRUE(HasPart(p.DispLines, "= 40.00 x 1000/10,000 = 4.00 N/mm<2> <e>FAIL<->  (dead load only, long term: "
                                    "K<\\>3</> = 1.00)"))
      << Joined(p.DispLines);
  EXPECT_NEAR(QA(p.QALines, "fc"), 4.00, 0.005);
  EXPECT_NEAR(QA(p.QALines, "pc"), 3.97, 0.005);
  // Long term as chosen: nothing changes (the dead load alone, 4.00 > 3.97, fails there too).
  s.k3 = 0;
  MakePost(s, true);
  EXPECT_TRUE(Design().MemberFails());
  // Medium term with a live load large enough to govern: 30 + 12 kN, sigma_c,a = 4.20 <= 4.48
  // medium term; dead only 3.00 <= 3.97: passes, the medium-term figures shown.
  s.k3 = 1;
  s.loads = {{'A', "Roof", "30", "12", ""}};
  MakePost(s, true);
  TTimbPost& q = Design();
  EXPECT_TRUE(q.MemberOK()) << Joined(q.PrintLines);
  EXPECT_TRUE(HasPart(q.DispLines, "= 42.00 x 1000/10,000 = 4.20 N/mm<2> OK")) << Joined(q.DispLines);
}

// C24 100 x 100, axial -30 kN (an uplift) and 5 kN on face 1 at 200 mm, long term:
//   net -25 kN: sigma_t,a = 25 000/10 000 = 2.50 N/mm2; K14 = (300/100)^0.11 = 1.1285;
//   sigma_t,adm = 4.5 x 1.1285 = 5.08 N/mm2 (C24 tension parallel to grain 4.5);
//   Mx = 5 x (50 + 200)/1000 = 1.25 kNm, sigma_m,a = 1250/166.67 = 7.50 N/mm2,
//   sigma_m,adm = 7.5 x K7 (1.1285) = 8.46 N/mm2;
//   2.50/5.08 + 7.50/8.46 = 0.492 + 0.886 = 1.378 > 1 FAIL (the old check took
//   sigma_c,a = -2.50 as relief: 0.119 OK).
TEST_F(PostTest, NetTensionIsCheckedByTheTensionRule) {
  PostInput s;
  s.length = 2.4f;
  s.loads = {{'A', "Uplift", "0-30", "", ""}, {'1', "Beam", "5", "", "200"}};
  MakePost(s, false);
  TTimbPost& p = Design();
  EXPECT_TRUE(p.MemberFails()) << Joined(p.PrintLines);
  EXPECT_TRUE(HasPart(p.DispLines, "<e>Net axial tension<-> = 25.00 kN")) << Joined(p.DispLines);
  EXPECT_TRUE(HasPart(p.PrintLines, "= 4.50 x 1.00 x 1.0 x 1.128 = 5.08 N/mm<2>")) << Joined(p.PrintLines);
  EXPECT_TRUE(HasPart(p.DispLines, "Tension + bending stress ratio (2.12.3) = 2.50/5.08 + 7.50/8.46 = 1.378 > 1.0  <e>FAIL<->"))
      << Joined(p.DispLines);
  EXPECT_NEAR(QA(p.QALines, "TensionRatio"), 1.378, 0.0005);
  // The verdict names the rule that fails, and only it (the compression side passes, 0.886).
  EXPECT_EQ(p.FailMsg(), "Member fails in axial tension with bending") << Joined(p.DispLines);
  // The compression side takes no relief: 0 + 7.50/(1 x 8.46) = 0.886.
  EXPECT_NEAR(QA(p.QALines, "Ratio"), 0.886, 0.0005);
  // A grade whose tension stress is not held is not passed, with the reason.
  s.grade = "C27";
  MakePost(s, false);
  TTimbPost& q = Design();
  EXPECT_TRUE(q.MemberFails());
  EXPECT_TRUE(HasPart(q.DispLines, "the grade tension stress of C27 is not held")) << Joined(q.DispLines);
  EXPECT_EQ(q.FailMsg(), "Member fails in axial tension with bending");
}

// C24 100 x 100, 2.4 m, axial 20 kN, added moment 0.02 W about x-x (W = 20 kN: 0.40 kNm):
//   sigma_c,a = 2.00, rc = 2.00/3.972 = 0.5035; sigma_m,a = 400/166.67 = 2.40;
//   F = 1 - 1.5 x 2.00 x 0.5028/10.281 = 0.8533; rx = 2.40/(0.8533 x 8.463) = 0.3323;
//   sum 0.836. "0.02W", "0.02 W", "0.02xW" and "0.4" all read so; "2x" and "0.02W+" cannot be
//   read and are refused with a word (they were taken as 0 with none).
TEST_F(PostTest, AnAddedMomentIsReadAsTypedOrRefused) {
  for (const std::string typed : {"0.02W", "0.02 W", "0.02xW", "W/50", "0.4"}) {
    PostInput s;
    s.length = 2.4f;
    s.addX = typed;
    s.loads = {{'A', "Roof", "20", "", ""}};
    MakePost(s, false);
    TTimbPost& p = Design();
    EXPECT_NEAR(p.AddMomentX, 0.4f, 1e-5f) << typed;
    EXPECT_NEAR(QA(p.QALines, "Ratio"), 0.836, 0.0005) << typed << "\n" << Joined(p.PrintLines);
  }
  for (const std::string typed : {"2x", "0.02W+"}) {
    PostInput s;
    s.length = 2.4f;
    s.addX = typed;
    s.loads = {{'A', "Roof", "20", "", ""}};
    TTimbPost& p = MakePost(s, false);
    EXPECT_FALSE(p.Calc(true)) << typed;
    EXPECT_EQ(p.GetCaption().rfind("!!! ", 0), 0u) << p.GetCaption();
    EXPECT_TRUE(HasPart(p.DispLines, "The added moment about the x-x axis \"" + typed + "\" cannot be read"))
        << typed << "\n" << Joined(p.DispLines);
  }
}

// A moment about y-y alone: the interaction line shows no x-x ratio of zeros
// ("0.00/(0.882 x 0.00) = 0.000" before).
TEST_F(PostTest, AnAxisWithoutBendingShowsNoRatio) {
  PostInput s;
  s.length = 2.4f;
  s.addY = "0.2";
  s.loads = {{'A', "Roof", "20", "", ""}};
  MakePost(s, false);
  TTimbPost& p = Design();
  EXPECT_FALSE(HasPart(p.PrintLines, "Bending x-x")) << Joined(p.PrintLines);
  EXPECT_TRUE(HasPart(p.PrintLines, "<!>Bending y-y: ")) << Joined(p.PrintLines);
}

}  // namespace posttest

namespace posttest {

// Every typed number of a post that its check reads (sizes, effective lengths) is read by the
// one rule or refuses the check with a word naming the field: "0.85L2" or "2x" in an effective
// length was taken as 0, a fully restrained post. By hand, C24 100 x 100, 2.4 m, 20 kN axial,
// Le = 0.85L = 2.04 m: a readable "0.85 L" gives lambda = 2040 x sqrt(12)/100 = 70.7.
TEST_F(PostTest, ATypedNumberThatCannotBeReadRefusesTheCheckAndNamesIt) {
  struct Field {
    std::string PostInput::*text;
    const char* name;
  };
  const Field fields[] = {{&PostInput::b, "Post/stud width"},
                          {&PostInput::d, "Post/stud depth"},
                          {&PostInput::lx, "The effective length Lx"},
                          {&PostInput::ly, "The effective length Ly"}};
  for (const Field& f : fields) {
    for (const std::string typed : {"2x", "0.02W", "0.02 W", "12,5", "1.2.3"}) {
      PostInput s;
      s.length = 2.4f;
      s.*f.text = typed;
      s.loads = {{'A', "Roof", "20", "", ""}};
      TTimbPost& p = MakePost(s, false);
      EXPECT_FALSE(p.Calc(true)) << f.name << " " << typed;
      EXPECT_TRUE(HasPart(p.DispLines, std::string(f.name) + " \"" + typed + "\" cannot be read"))
          << typed << "\n" << Joined(p.DispLines);
    }
  }
  PostInput s;
  s.length = 2.4f;
  s.lx = s.ly = "0.85 L";
  s.loads = {{'A', "Roof", "20", "", ""}};
  TTimbPost& p = MakePost(s, false);
  EXPECT_TRUE(p.Calc(true)) << Joined(p.DispLines);
  EXPECT_TRUE(HasPart(p.PrintLines, "70.7")) << Joined(p.PrintLines);
}

}  // namespace posttest
