// The design run of timber posts and studs against members worked by hand from
// BS 5268-2:2002 (K12 from the formula of Annex B, bending with K3, K7 and K8, the
// interaction of clause 2.11.6). The checking values carry three significant figures, so
// the comparisons allow for that rounding.
#include <cmath>

#include "PostFixture.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"

namespace posttest {
namespace {

// Three significant figures of a hand value.
void ExpectFig3(double printed, double hand, const char* what) {
  EXPECT_NEAR(printed, hand, std::fabs(hand) * 0.006 + 1e-9) << what;
}

// Post: C24, 100 x 100, one member, long term, 3.0 m with Le = 1.0L both ways, 20 kN on
// the axis.
//   Lex/d = Ley/b = 0.03: equal, so y-y is critical; r = 100/sqrt(12) = 28.868 mm;
//   lambda = 3000/28.868 = 103.92 (below 180).
//   E = Emin = 7200 (K9 = 1, dry); sigma_e = pi^2 x 7200/103.92^2 = 71061/10800 = 6.580;
//   sigma_c = 7.9 x 1.00; X = 6.580/(3 x 7.9) = 0.27763;
//   A = (1 + 0.005 x 103.92) x 0.27763 + 0.5 = 0.92188;
//   K12 = A - sqrt(A^2 - 2X) = 0.92188 - sqrt(0.29462) = 0.3791.
//   sigma_c,adm = 7.9 x 0.3791 x K8 1.0 = 2.995 N/mm2; sigma_c,a = 20000/10000 = 2.00: OK.
TEST_F(PostTest, AxialPostWorkedByHand) {
  PostInput s;
  s.loads = {{'A', "roof", "20", "", ""}};
  MakePost(s);
  TTimbPost& p = Design();
  EXPECT_TRUE(p.MemberOK());
  EXPECT_FALSE(p.MemberFlagged());
  ExpectFig3(QA(p.QALines, "SR"), 103.92, "slenderness");
  ExpectFig3(QA(p.QALines, "K12"), 0.3791, "K12");
  ExpectFig3(QA(p.QALines, "pc"), 2.995, "permissible compression");
  ExpectFig3(QA(p.QALines, "fc"), 2.00, "applied compression");
  EXPECT_NEAR(p.E, 7200.0f, 0.5f);
  EXPECT_TRUE(HasLine(p.PrintLines, "Slenderness is critical about the yy axis    r<\\>yy</> = 100/<`>12 = 28.9 mm"))
      << Joined(p.PrintLines);
  EXPECT_TRUE(HasLine(p.DispLines, "K<\\>12</> (compression modification factor) = 0.379"));
  // No moment: no bending or combined block.
  EXPECT_TRUE(std::isnan(QA(p.QALines, "fbc")));
  EXPECT_TRUE(std::isnan(QA(p.QALines, "Ratio")));
}

// The same post under a decimal comma: the QA file, read by other programs, keeps "." in
// its checking values (and the sizes as typed).
TEST_F(PostTest, QAValuesAreDotNumbersUnderADecimalComma) {
  ScopedNumberFormat comma(',', '.');
  PostInput s;
  s.lx = s.ly = "1,0L";
  s.loads = {{'A', "roof", "20", "", ""}};
  MakePost(s);
  TTimbPost& p = Design();
  ASSERT_TRUE(p.MemberOK()) << Joined(p.PrintLines);
  EXPECT_EQ(p.QALines, (TLines{"ItemType=Timber post", "Load=20.0", "BM=0.00", "Length=3.00", "Lex=3.0", "Ley=3.0",
                               "B=100", "D=100", "SR=104", "K12=0.379", "fc=2.00", "pc=2.99"}));
}

// Stud: C16, 47 x 150, load sharing (K8 = 1.1, E = Emin), medium term (K3 = 1.25), 2.4 m,
// Lex = 1.0L = 2.4 m, Ley = 0.6 m (sheathing), 8 kN at face "1" with no offset and an added
// moment of 0.05 kNm about y-y.
//   Mxx = 8 x (150/2 + 0)/1000 = 0.600 kNm.
//   Lex/d = 0.0160 > Ley/b = 0.0128: x-x critical; r = 150/sqrt(12) = 43.30 mm;
//   lambda = 2400/43.30 = 55.43.
//   sigma_c = 6.8 x 1.25 = 8.5; E = 5800; sigma_e = pi^2 x 5800/3072 = 18.634;
//   X = 18.634/(3 x 8.5) = 0.73075; A = 1.27713 x 0.73075 + 0.5 = 1.43326;
//   K12 = 1.43326 - sqrt(2.05423 - 1.46149) = 0.6634.
//   sigma_c,adm = 6.8 x 1.25 x 0.6634 x 1.1 = 6.202; sigma_c,a = 8000/7050 = 1.135.
//   Zxx = 47 x 150^2/6000 = 176.25 cm3; sigma_m,a,x = 600/176.25 = 3.404;
//   K7(150) = (300/150)^0.11 = 1.0792; sigma_m,adm,x = 5.3 x 1.25 x 1.0792 x 1.1 = 7.865.
//   Zyy = 150 x 47^2/6000 = 55.225 cm3; sigma_m,a,y = 50/55.225 = 0.9054;
//   K7(47) = 1.17; sigma_m,adm,y = 5.3 x 1.25 x 1.17 x 1.1 = 8.526.
//   2.11.6: F = 1 - 1.5 x 1.135 x 0.6634/18.634 = 0.9394;
//   1.135/6.202 + 3.404/(0.9394 x 7.865) + 0.9054/(0.9394 x 8.526)
//   = 0.1830 + 0.4608 + 0.1130 = 0.757 <= 1: OK.
TEST_F(PostTest, StudWithBendingAboutBothAxesWorkedByHand) {
  PostInput s;
  s.b = "47";
  s.d = "150";
  s.grade = "C16";
  s.length = 2.4f;
  s.ly = "0.6";
  s.members = 0;
  s.k3 = 1;
  s.addY = "0.05";
  s.loads = {{'1', "floor", "8", "", "0"}};
  MakePost(s);
  TTimbPost& p = Design();
  EXPECT_TRUE(p.MemberOK()) << Joined(p.PrintLines);
  EXPECT_EQ(p.Data->LyEffXP, "0.6 m.");
  ExpectFig3(QA(p.QALines, "SR"), 55.43, "slenderness");
  ExpectFig3(QA(p.QALines, "K12"), 0.6634, "K12");
  ExpectFig3(QA(p.QALines, "pc"), 6.202, "permissible compression");
  ExpectFig3(QA(p.QALines, "fc"), 1.135, "applied compression");
  ExpectFig3(QA(p.QALines, "BM"), 0.600, "moment x-x");
  ExpectFig3(QA(p.QALines, "fbc"), 3.404, "bending x-x");
  ExpectFig3(QA(p.QALines, "pbc"), 7.865, "permissible bending x-x");
  ExpectFig3(QA(p.QALines, "fbcy"), 0.9054, "bending y-y");
  ExpectFig3(QA(p.QALines, "pbcy"), 8.526, "permissible bending y-y");
  EXPECT_NEAR(QA(p.QALines, "Ratio"), 0.757, 0.0015);
  EXPECT_TRUE(p.Reacts);
  EXPECT_NE(Joined(p.PrintLines).find("= 0.939 (2.11.6)"), std::string::npos) << Joined(p.PrintLines);
  EXPECT_NE(Joined(p.DispLines).find("Compression + bending stress ratio = 0.183 + 0.461 + 0.113 = 0.757 <= 1.0  OK"),
            std::string::npos)
      << Joined(p.DispLines);
  // The sheet gives the checks in the order they build on each other: compression, bending
  // about x-x, then about y-y, then the combined check that uses all three.
  const std::string sheet = Joined(p.PrintLines);
  const std::size_t compression = sheet.find("<e>Compression:"), bendingX = sheet.find("Bending about x-x axis:"),
                    bendingY = sheet.find("Bending about y-y axis:"),
                    combined = sheet.find("Combined compression and bending:");
  EXPECT_NE(combined, std::string::npos) << sheet;
  EXPECT_TRUE(compression < bendingX && bendingX < bendingY && bendingY < combined) << sheet;
}

// Wet, three members, short term: C24 75 x 100, 2.0 m, Le = 1.0L both ways, 10 kN.
//   Ley/b = 0.0267 > Lex/d = 0.020: y-y critical; r = 75/sqrt(12) = 21.65; lambda = 92.38.
//   E = 7200 x K9(3) 1.21 x K2 0.8 = 6969.6; sigma_c = 7.9 x 0.6 x 1.5 = 7.11;
//   sigma_e = pi^2 x 6969.6/92.38^2 = 8.061; X = 8.061/21.33 = 0.37792;
//   A = 1.46188 x 0.37792 + 0.5 = 1.05247; K12 = 1.05247 - sqrt(1.10769 - 0.75584) = 0.4593.
//   sigma_c,adm = 7.11 x 0.4593 x K8 1.1 = 3.592 N/mm2; sigma_c,a = 10000/7500 = 1.333.
TEST_F(PostTest, WetThreeMemberPostUsesK2AndK9) {
  PostInput s;
  s.b = "75";
  s.d = "100";
  s.length = 2.0f;
  s.members = 3;
  s.k3 = 2;
  s.wet = true;
  s.loads = {{'A', "", "10", "", ""}};
  MakePost(s);
  TTimbPost& p = Design();
  EXPECT_TRUE(p.MemberOK());
  EXPECT_NEAR(p.E, 6969.6f, 0.5f);
  ExpectFig3(QA(p.QALines, "K12"), 0.4593, "K12");
  ExpectFig3(QA(p.QALines, "pc"), 3.592, "permissible compression");
  EXPECT_TRUE(HasLine(p.PrintLines, "E value used to determine K<\\>12</> = 7200 x 0.8 x 1.21 = 6,970 N/mm<2> "
                                    "(E<\\>min</> x K<\\>2</> x K<\\>9</>)"))
      << Joined(p.PrintLines);
}

// Slenderness at the limits. A 50 x 50 section has r = 50/sqrt(12) = 14.434 mm:
//   Le 2.597 m gives lambda = 179.92 (passes); 2.600 m gives 180.13 (fails, and the other
//   checks are still made). A 100 x 100 section has r = 28.868 mm: Le 0.14 m gives 4.85 (K12
//   is 1 without Annex B); Le 0.15 m gives 5.196 (Annex B, K12 just below 1).
TEST_F(PostTest, SlendernessLimitsAndShortMembers) {
  struct Case {
    const char* size;
    const char* le;
    bool slenderFail;
    bool k12One;
  } cases[] = {
      {"50", "2.597", false, false},
      {"50", "2.600", true, false},
      {"100", "0.14", false, true},
      {"100", "0.15", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.size) + " mm, Le " + c.le);
    PostInput s;
    s.b = s.d = c.size;
    s.length = 3.0f;
    s.lx = s.ly = c.le;
    s.loads = {{'A', "", "1", "", ""}};
    MakePost(s);
    TTimbPost& p = Design();
    EXPECT_EQ(p.FailModes.Has(fmSlenderness), c.slenderFail);
    const std::string sheet = Joined(p.DispLines);
    EXPECT_EQ(sheet.find(">180: section size not acceptable") != std::string::npos, c.slenderFail) << sheet;
    EXPECT_EQ(sheet.find("Slenderness ratio < 5 : K<\\>12</> = 1.00") != std::string::npos, c.k12One) << sheet;
    // The compression check is made in every case.
    EXPECT_FALSE(std::isnan(QA(p.QALines, "fc")));
    if (c.k12One) {
      EXPECT_DOUBLE_EQ(QA(p.QALines, "K12"), 1.0);
    } else {
      EXPECT_LT(QA(p.QALines, "K12"), 1.0);
    }
  }
}

// The verdict of the compression check with lambda below 5 (K12 = 1), C24 100 x 100, long
// term: sigma_c,adm = 7.9 N/mm2, so a load of P kN is P/79 of it. Flag at 95 %:
//   75.76 kN = 95.9 %: not flagged (truncated to 95); 76 kN = 96.2 %: flagged;
//   79 kN = 100 %: passes (equal is not over) and is flagged; 79.1 kN fails.
//   With no flag percentage, 79 kN is neither flagged nor failing.
TEST_F(PostTest, CompressionFlagAndFailAroundTheLimit) {
  struct Case {
    const char* load;
    int flag;
    bool flagged;
    bool fails;
  } cases[] = {
      {"75.76", 95, false, false}, {"76", 95, true, false}, {"79", 95, true, false},
      {"79.1", 95, false, true},   {"79", 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.load) + " kN, flag " + std::to_string(c.flag));
    PostInput s;
    s.lx = s.ly = "0.1";
    s.flag = c.flag;
    s.loads = {{'A', "", c.load, "", ""}};
    MakePost(s);
    TTimbPost& p = Design();
    EXPECT_EQ(p.FlagModes.Has(fmCompression), c.flagged);
    EXPECT_EQ(p.FailModes.Has(fmCompression), c.fails);
    EXPECT_EQ(p.GetCaption().rfind("!!! ", 0) == 0, c.fails) << p.GetCaption();
    if (c.fails) {
      EXPECT_TRUE(HasLine(p.DispLines, "<e>Member fails in compression")) << Joined(p.DispLines);
    }
  }
}

// The combined check alone over 1: C24 100 x 100, lambda below 5 (F = 1, K12 = 1), 40 kN
// and an added moment of 1.0 kNm about x-x.
//   rc = 4.0/7.9 = 0.506; Zxx = 166.7 cm3, sigma_m,a = 1000/166.67 = 6.00;
//   sigma_m,adm = 7.5 x K7(100) (300/100)^0.11 = 1.1285 -> 8.464; rx = 0.709;
//   rc + rx = 1.215 > 1: fails in combined compression and bending only.
TEST_F(PostTest, CombinedCheckFailsWhenEachCheckPasses) {
  PostInput s;
  s.lx = s.ly = "0.1";
  s.addX = "1.0";
  s.loads = {{'A', "", "40", "", ""}};
  MakePost(s);
  TTimbPost& p = Design();
  EXPECT_FALSE(p.FailModes.Has(fmCompression));
  EXPECT_FALSE(p.FailModes.Has(fmBending));
  EXPECT_TRUE(p.FailModes.Has(fmCombined));
  ExpectFig3(QA(p.QALines, "pbc"), 8.464, "permissible bending");
  EXPECT_NEAR(QA(p.QALines, "Ratio"), 1.215, 0.002);
}

// An added moment written with "W" uses the total axial load: W = 12 kN, "W x 0.05" gives
// 0.60 kNm about x-x.
TEST_F(PostTest, AddedMomentInTermsOfTheAxialLoad) {
  PostInput s;
  s.addX = "Wx0.05";
  s.loads = {{'A', "", "12", "", ""}};
  MakePost(s);
  TTimbPost& p = Design();
  EXPECT_NEAR(p.AddMomentX, 0.60f, 1e-4f);
  ExpectFig3(QA(p.QALines, "BM"), 0.60, "moment");
}

// Input that cannot be designed with is refused with a message on the sheet, and the post
// counts as failing: it is never checked with negative stresses or no length.
TEST_F(PostTest, RefusedInputSaysWhyAndFails) {
  struct Case {
    const char* b;
    const char* lx;
    int grade;  // -1: C24
    const char* words;
  } cases[] = {
      {"-47", "1.0L", -1, "not a valid size"},
      // A size never given, or given as 0, is refused, never taken as some standard size.
      {"", "1.0L", -1, "Post/stud width is not given: enter the width in mm"},
      {"0", "1.0L", -1, "Post/stud width 0 mm is not a valid size"},
      {"100", "0", -1, "Effective length about the x-x axis is not above 0"},
      {"100", "1.0L", 99, "Timber grade number 99 is not in the timber list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    PostInput s;
    s.b = c.b;
    s.lx = c.lx;
    s.length = 3.0f;
    s.loads = {{'A', "", "5", "", ""}};
    MakePost(s);
    if (c.grade >= 0) post_->Data->GradeNo = c.grade;
    EXPECT_FALSE(post_->Calc(true));
    EXPECT_NE(Joined(post_->DispLines).find(c.words), std::string::npos) << Joined(post_->DispLines);
    EXPECT_NE(Joined(post_->PrintLines).find(c.words), std::string::npos);
    EXPECT_EQ(post_->GetCaption().rfind("!!! ", 0), 0u) << post_->GetCaption();
    EXPECT_EQ(post_->PrjMgrLine().rfind("!!! ", 0), 0u);
  }
}

// A post without load or moment, and one whose loads all come to 0, says so.
TEST_F(PostTest, NoLoadEntered) {
  PostInput s;
  s.loads = {{'A', "", "0", "", ""}};
  MakePost(s);
  EXPECT_FALSE(post_->Calc(true));
  EXPECT_TRUE(post_->Data->LoadList.empty());
  EXPECT_EQ(post_->DispLines, (TLines{"", "NO LOAD ENTERED"}));
}

// Effective lengths are stored normalised and the member length is taken from them when
// it is 0.
TEST_F(PostTest, EffectiveLengthsAndMemberLength) {
  PostInput s;
  s.length = 0;
  s.lx = "2.4";
  s.ly = "3";
  s.loads = {{'A', "", "5", "", ""}};
  MakePost(s);
  Design();
  EXPECT_EQ(post_->Data->LxEffXP, "2.4 m.");
  EXPECT_EQ(post_->Data->LyEffXP, "3.0 m.");
  EXPECT_FLOAT_EQ(post_->Data->ActLength, 3.0f);
  EXPECT_TRUE(messages_.Contains("post/stud length has been taken as 3.00m"));

  PostInput t;
  t.lx = "0.85l";
  t.loads = {{'A', "", "5", "", ""}};
  MakePost(t);
  Design();
  EXPECT_EQ(post_->Data->LxEffXP, "0.85L");
  EXPECT_NE(Joined(post_->DispLines).find("L<\\>Ex</> = 0.85L = 2.55 m."), std::string::npos) << Joined(post_->DispLines);
}

// An effective length of 0 is refused and stays "0": no unit is given to a length that is
// none (it was once stored as "0.0 m.").
TEST_F(PostTest, AZeroEffectiveLengthStaysAsTyped) {
  PostInput s;
  s.lx = "0";
  s.loads = {{'A', "", "5", "", ""}};
  MakePost(s);
  EXPECT_FALSE(post_->Calc(true));
  EXPECT_EQ(post_->Data->LxEffXP, "0");
}

}  // namespace
}  // namespace posttest

namespace posttest {
namespace {

// Added moments alone, no axial load: C24 100 x 100 with Le 0.1 m (lambda 3.46 < 5, so
// K12 = 1 and F = 1), 0.5 kNm about x-x and 0.2 kNm about y-y.
//   Z = 100 x 100^2/6000 = 166.67 cm3; K7(100) = (300/100)^0.11 = 1.1285;
//   permissible 7.5 x 1.1285 = 8.464 N/mm2 about both axes;
//   rx = (500/166.67)/8.464 = 3.000/8.464 = 0.3545; ry = 1.200/8.464 = 0.1418;
//   ratio = 0 + 0.3545 + 0.1418 = 0.496.
TEST_F(PostTest, AddedMomentsWithoutAxialLoad) {
  PostInput s;
  s.lx = s.ly = "0.1";
  s.addX = "0.5";
  s.addY = "0.2";
  MakePost(s);
  TTimbPost& p = Design();
  EXPECT_TRUE(p.MemberOK());
  EXPECT_DOUBLE_EQ(QA(p.QALines, "fc"), 0.0);
  ExpectFig3(QA(p.QALines, "fbc"), 3.000, "bending x-x");
  ExpectFig3(QA(p.QALines, "fbcy"), 1.200, "bending y-y");
  EXPECT_NEAR(QA(p.QALines, "Ratio"), 0.496, 0.0015);
}

// The depth factor K7 on the bending line, decided on whole millimetres of the depth:
//   299.9 mm: (300/299.9)^0.11 = 1.000; 300.5 mm: 1.0 with no working;
//   301 mm: 0.81 x (301^2 + 92300)/(301^2 + 56800) = 0.81 x 182901/147401 = 1.005.
TEST_F(PostTest, DepthFactorAtThe300mmBoundary) {
  struct Case {
    const char* d;
    const char* working;
  } cases[] = {
      {"299.9", "K<\\>7</> (depth factor) = (300/300)</>0.11<\\> = 1.000"},
      {"300.5", "K<\\>7</> (depth factor) = 1.000"},
      {"301", "K<\\>7</> (depth factor) = 0.81 x ((301<2>+92300)/(301<2>+56800)) = 1.005"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    PostInput s;
    s.d = c.d;
    s.lx = s.ly = "0.1";
    s.addX = "1";
    MakePost(s);
    TTimbPost& p = Design();
    EXPECT_NE(Joined(p.PrintLines).find(c.working), std::string::npos) << Joined(p.PrintLines);
  }
}

// The project summary of a failing post, with the notes when the project asks for them.
TEST_F(PostTest, SummaryOfAFailingPost) {
  ProjectInfo.SummaryNotes = true;
  PostInput s;
  s.lx = s.ly = "0.1";
  s.loads = {{'A', "", "100", "", ""}};
  MakePost(s, false, 7);
  post_->Data->Notes = {"Check bearing."};
  Design();
  ProjectInfo.SummaryNotes = true;
  TLines summary;
  post_->AddSummaryLines(summary);
  ASSERT_GE(summary.size(), 4u);
  EXPECT_EQ(summary[0], "  7:<!>Timber post/stud: P1");
  EXPECT_EQ(summary[1], "<!>Use 100 x 100 C24");
  EXPECT_EQ(summary[2], "<e><!>Member fails in compression");
  EXPECT_NE(Joined(summary).find("Check bearing."), std::string::npos);
  EXPECT_EQ(post_->GetCaption(), "!!! 7: TIMBER POST/STUD");
}

}  // namespace
}  // namespace posttest
