// A steel section: family flags, names, derived values and the section texts.
#include <gtest/gtest.h>

#include <string>

#include "core/text/NumberFormat.h"
#include "steel/AllowableStresses.h"
#include "steel/SectionFamilies.h"
#include "steel/SteelFileReader.h"
#include "steel/SteelSettings.h"
#include "steel/StlSection.h"

namespace {

// Each test starts and ends with default steel settings, so a test that switches Advance or the
// grade-name preference cannot change the names or texts seen by the next test.
class SectionTest : public testing::Test {
 protected:
  void SetUp() override { SteelSettingVars = TSteelSettingVars(); }
  void TearDown() override { SteelSettingVars = TSteelSettingVars(); }

  // A line that fails to parse is recorded as a test failure, but the section is still returned,
  // so the calling test runs on and reports its own mismatches too.
  static TStlSection Read(const std::string& line) {
    TStlSection s;
    EXPECT_TRUE(ParseSteelLine(line, s)) << line;
    return s;
  }
};

// The fields run: family text, nominal depth, width and mass, then D, B, t, T, r and stored
// properties, A and Ix among them; the tests below read them back through Name, InfoLine and
// CDLDataLine.
const char* kUB25 = "UB,203,133,25,203.2,133.2,5.7,7.8,7.6,172.4,32,2340,308,8.56,3.1,230,258,0.877,25.6,0";
const char* kPFC = "UKPFC,200,90,30,200,90,7,14,12,148,37.9,2520,314,8.16,2.88,252,291,0.952,12.9,3.12";
const char* kSHS = "SHS,100,100,22.6,100,100,8,8,0,0,28.8,400,400,3.73,3.73,79.9,98.2,0,0,0";
const char* kRHS = "RHS,200,100,43.1,200,100,10,10,0,0,54.9,2660,869,6.96,3.98,266,341,0,0,0";
const char* kRHS63 = "RHS,200,100,28.1,200,100,6.3,6.3,0,0,35.8,1830,613,7.15,4.14,183,228,0,0,0";
// These are the same numbers as kRHS under the family text RHY, so only the code ('Y') differs:
// the name becomes "RHS*" and a minor-axis text appears.
const char* kRHY = "RHY,200,100,43.1,200,100,10,10,0,0,54.9,2660,869,6.96,3.98,266,341,0,0,0";
const char* kCHS = "CHS,168.3,168.3,39,168.3,168.3,10,10,0,0,49.7,1560,1560,5.61,5.61,186,251,0,0,0";
// The nominal depth field holds "200A", which the name shows as written, "HE 200A".
const char* kHE = "HE,200A,200,42.3,190,200,6.5,10,18,134,53.8,3690,1340,8.28,4.98,389,430,0,0,0";

TEST_F(SectionTest, WritingTheCodeSetsEveryFlag) {
  struct Case {
    char code;
    const char* flags;  // letters: I beam, C channel, E euro, F SFB, G ASB, H hollow, c CF, h HF,
                        // R RHS, O CHS, 1 HFCHS, 2 HFSHS, 3 HFRHS, 4 HFRHSyy, 5 CFCHS, 6 CFSHS,
                        // 7 CFRHS, 8 CFRHSyy
  };
  // A hot-finished square section ('S') counts as an RHS as well as an HFSHS ("HhR23"), and 'Y' is
  // both HFRHS and HFRHSyy.
  const Case cases[] = {{'A', "I"},        {'B', "I"},       {'C', "I"},          {'D', "I"},
                        {'E', "IE"},       {'F', "IF"},      {'G', "IG"},         {'H', "IE"},
                        {'J', "I"},        {'N', "C"},       {'P', "C"},          {'R', "HhR3"},
                        {'S', "HhR23"},    {'T', "HhO1"},    {'U', "HcR7"},       {'V', "HcR67"},
                        {'W', "HcO5"},     {'Y', "HhR34"},   {'Z', "HcR78"},      {'\0', ""},
                        {'Q', ""}};
  // One section is reused for every code, so each SetSecCode must also clear the flags left by the
  // previous code; '\0' and 'Q' must leave every flag off.
  TStlSection s;
  for (const Case& c : cases) {
    s.SetSecCode(c.code);
    const std::string f = c.flags;
    auto has = [&f](char k) { return f.find(k) != std::string::npos; };
    SCOPED_TRACE(std::string("code ") + c.code);
    EXPECT_EQ(s.SecCode(), c.code);
    EXPECT_EQ(s.IsIBeam(), has('I'));
    EXPECT_EQ(s.IsChannel(), has('C'));
    EXPECT_EQ(s.IsEuroI(), has('E'));
    EXPECT_EQ(s.IsSFB(), has('F'));
    EXPECT_EQ(s.IsASB(), has('G'));
    EXPECT_EQ(s.IsHollow(), has('H'));
    EXPECT_EQ(s.IsCFHollow(), has('c'));
    EXPECT_EQ(s.IsHFHollow(), has('h'));
    EXPECT_EQ(s.IsRHS(), has('R'));
    EXPECT_EQ(s.IsCHS(), has('O'));
    EXPECT_EQ(s.IsHFCHS(), has('1'));
    EXPECT_EQ(s.IsHFSHS(), has('2'));
    EXPECT_EQ(s.IsHFRHS(), has('3'));
    EXPECT_EQ(s.IsHFRHSyy(), has('4'));
    EXPECT_EQ(s.IsCFCHS(), has('5'));
    EXPECT_EQ(s.IsCFSHS(), has('6'));
    EXPECT_EQ(s.IsCFRHS(), has('7'));
    EXPECT_EQ(s.IsCFRHSyy(), has('8'));
  }
}

TEST_F(SectionTest, FamilyTexts) {
  struct Case {
    const char* text;
    char code;
  };
  // The cases show that the match ignores case and a leading space and accepts both designations.
  // It must be the whole text: "HEA", "UBP" and "UKP" give '\0', while "CH" and "CHS" are
  // different families. "RHS*" maps to 'R', not 'Y'.
  const Case cases[] = {{"BSB", 'A'}, {"UB", 'B'},    {"UKB", 'B'},   {"ub", 'B'},   {"UC", 'C'},
                        {"UKC", 'C'}, {"IPN", 'D'},   {"IPE", 'E'},   {"HE", 'H'},   {"HEA", '\0'},
                        {"RSJ", 'J'}, {"CH", 'N'},    {"CHS", 'T'},   {"PFC", 'P'},  {"UKPFC", 'P'},
                        {"ukpfc", 'P'}, {"RHS", 'R'}, {"RHS*", 'R'},  {"SHS", 'S'},  {"RHY", 'Y'},
                        {"UBP", '\0'}, {"", '\0'},    {"XYZ", '\0'},  {" UB", 'B'},  {"UKP", '\0'}};
  for (const Case& c : cases) EXPECT_EQ(SecTypeCode(c.text), c.code) << c.text;
}

TEST_F(SectionTest, AbbreviationsAndDescriptions) {
  EXPECT_EQ(SecTypeAbbrev('B'), "UB");
  EXPECT_EQ(SecTypeAbbrev('C'), "UC");
  EXPECT_EQ(SecTypeAbbrev('P'), "PFC");
  EXPECT_EQ(SecTypeAbbrev('Y'), "RHS*");
  // Codes without an abbreviation come back as "?" followed by the code. Advance is read on each
  // call, so the UK spellings below need no rebuild, and RSJ keeps its name.
  EXPECT_EQ(SecTypeAbbrev('U'), "?U");
  EXPECT_EQ(SecTypeAbbrev('Z'), "?Z");
  EXPECT_EQ(SecTypeAbbrev('Q'), "?Q");
  SteelSettingVars.Advance = true;
  EXPECT_EQ(SecTypeAbbrev('B'), "UKB");
  EXPECT_EQ(SecTypeAbbrev('C'), "UKC");
  EXPECT_EQ(SecTypeAbbrev('P'), "UKPFC");
  EXPECT_EQ(SecTypeAbbrev('J'), "RSJ");
  EXPECT_EQ(SecTypeDesc('B'), "Universal Beam");
  EXPECT_EQ(SecTypeDesc('T'), "Hot-finished circular hollow section");
  EXPECT_EQ(SecTypeDesc('V'), "Cold-formed square\nhollow section (Hybox\xC2\xAE 355)");
  EXPECT_EQ(SecTypeDesc('Y'), "Hot-finished rectangular hollow\nsection bent about minor axis");
  EXPECT_EQ(SecTypeDesc('Z'), "?Z");
  // Every F and G goes, the repeated F included, and the other codes keep their order.
  std::string codes = "BFCGFP";
  RemoveSlimFloorCodes(codes);
  EXPECT_EQ(codes, "BCP");
}

TEST_F(SectionTest, GradeTexts) {
  const char* expected[][2] = {{"S275", "S355"},
                               {"Grade 43", "Grade 50"},
                               {"S275 (Grade 43)", "S355 (Grade 50)"},
                               {"Grade 43 (S275)", "Grade 50 (S355)"}};
  for (int pref = 0; pref < 4; ++pref) {
    SteelSettingVars.StlGradeNamePref = pref;
    EXPECT_EQ(GradeText(S275), expected[pref][0]);
    EXPECT_EQ(GradeText(S355), expected[pref][1]);
  }
  // A preference outside 0 to 3 falls back to the S-name form.
  SteelSettingVars.StlGradeNamePref = 7;
  EXPECT_EQ(GradeText(S355), "S355");
}

TEST_F(SectionTest, Names) {
  struct Case {
    const char* line;
    const char* name;
    const char* longName;
  };
  // Rolled sections are named by nominal mass ("25"), hollow sections by wall thickness ("8", not
  // the nominal 22.6), and a CHS by its diameter only once.
  const Case cases[] = {
      {kUB25, "203x133x25 UB", "203 x 133 x 25 UB"},
      {kPFC, "200x90x30 PFC", "200 x 90 x 30 PFC"},
      {kSHS, "100x100x8 SHS", "100 x 100 x 8 SHS"},
      {kRHS, "200x100x10 RHS", "200 x 100 x 10 RHS"},
      {kRHS63, "200x100x6.3 RHS", "200 x 100 x 6.3 RHS"},
      {kRHY, "200x100x10 RHS*", "200 x 100 x 10 RHS*"},
      {kCHS, "168.3x10 CHS", "168.3 x 10 CHS"},
      {kHE, "HE 200A", "HE 200A"},
  };
  for (const Case& c : cases) {
    const TStlSection s = Read(c.line);
    EXPECT_EQ(s.Name(), c.name);
    EXPECT_EQ(s.LongName(), c.longName);
  }
  // Slim-floor families are named from other designation fields.
  TStlSection sfb;
  // An SFB name takes NomW ("300") and an ASB name takes NomD ("280"), with the same fields given
  // to both.
  sfb.SetSecCode('F');
  sfb.NomD = "280";
  sfb.NomW = "300";
  sfb.NomWt = "100";
  EXPECT_EQ(sfb.Name(), "300 SFB 100");
  TStlSection asb;
  asb.SetSecCode('G');
  asb.NomD = "280";
  asb.NomW = "300";
  asb.NomWt = "100";
  EXPECT_EQ(asb.Name(), "280 ASB 100");
}

TEST_F(SectionTest, NameNumbersUseAPointInEveryLocale) {
  // Under this format a comma is the decimal mark (see ShearAreaTextInTheUsersFormat), yet names
  // keep the point, so "6.3" stays "6.3".
  ScopedNumberFormat fmt(',', '.');
  EXPECT_EQ(Read(kRHS63).Name(), "200x100x6.3 RHS");
  EXPECT_EQ(Read(kCHS).Name(), "168.3x10 CHS");
}

TEST_F(SectionTest, MinorAxisSection) {
  const TStlSection s = Read(kRHY);
  // B and D are swapped in this text: 200x100 becomes "100x200". The stiff bearing still uses
  // Width 100 and t 10.
  EXPECT_EQ(s.MinorAxisStr(), "100x200x10 RHS loaded about minor axis");
  EXPECT_EQ(Read(kRHS).MinorAxisStr(), "");
  EXPECT_FLOAT_EQ(s.SBL(), 100 - 3 * 10);
}

TEST_F(SectionTest, CheckListNamesMarkAdvanceSections) {
  // Both lines carry the family text UKB, yet the check-list names show "UB": this name keeps the
  // plain designation. "#" marks an Advance section, followed by B and D.
  const TStlSection adv = Read("UKB,406,178,85,417.2,181.9,10.9,18.2,10.2,360.4,109,31700,1830,17.1,4.11,1520,1730,0.879,24.4,0");
  const TStlSection plain = Read("UKB,406,178,74,412.8,179.5,9.5,16,10.2,360.4,94.5,27300,1550,17,4.04,1320,1500,0.882,27.5,0");
  EXPECT_TRUE(adv.IsAdvance());
  EXPECT_FALSE(plain.IsAdvance());
  EXPECT_EQ(adv.CheckListName(), "406 x 178 x 85 UB #,181.9,417.2");
  EXPECT_EQ(plain.CheckListName(), "406 x 178 x 74 UB,179.5,412.8");
}

TEST_F(SectionTest, AdvanceDesignations) {
  struct Case {
    char code;
    const char* d;
    const char* w;
    const char* m;
    bool advance;
  };
  // The same nominal sizes under another family (406x178x85 as 'C' or 'P', 152x152x44 as 'B') are
  // not Advance, so CheckAdvance matches the family together with all three sizes.
  const Case cases[] = {
      {'B', "406", "140", "53", true},  {'B', "406", "140", "46", false}, {'B', "406", "178", "85", true},
      {'B', "457", "191", "106", true}, {'B', "457", "191", "133", true}, {'B', "457", "191", "161", true},
      {'B', "457", "191", "98", false}, {'B', "533", "165", "66", true},  {'B', "533", "165", "75", true},
      {'B', "533", "165", "85", true},  {'B', "533", "210", "138", true}, {'B', "533", "210", "122", false},
      {'B', "533", "312", "150", true}, {'B', "533", "312", "182", true}, {'B', "533", "312", "219", true},
      {'B', "533", "312", "273", true}, {'B', "533", "312", "151", false}, {'B', "610", "178", "82", true},
      {'B', "610", "178", "92", true},  {'B', "610", "178", "100", true}, {'C', "152", "152", "44", true},
      {'C', "152", "152", "51", true},  {'C', "152", "152", "37", false}, {'C', "203", "203", "100", true},
      {'C', "203", "203", "113", true}, {'C', "203", "203", "127", true}, {'C', "203", "203", "86", false},
      {'C', "406", "178", "85", false}, {'B', "152", "152", "44", false}, {'P', "406", "178", "85", false},
  };
  for (const Case& c : cases) {
    TStlSection s;
    s.SetSecCode(c.code);
    s.NomD = c.d;
    s.NomW = c.w;
    s.NomWt = c.m;
    s.CheckAdvance();
    EXPECT_EQ(s.IsAdvance(), c.advance) << c.code << " " << c.d << "x" << c.w << "x" << c.m;
  }
}

TEST_F(SectionTest, ExtendedNames) {
  SteelSettingVars.StlGradeNamePref = 0;
  // Rolled UK sections show no mass after the grade, while hollow and Euronorm sections do.
  const TStlSection ub = Read(kUB25);
  EXPECT_EQ(ub.GetExtendedName(S275), "203 x 133 x 25 UB<-> S275");
  EXPECT_EQ(ub.GetExtendedName(S355), "203 x 133 x 25 UB<-> S355");
  // Hollow sections show the forming and a mass of CSA x 0.785: 28.8 x 0.785 = 22.608 -> 22.6.
  EXPECT_EQ(Read(kSHS).GetExtendedName(S355), "100 x 100 x 8 HF SHS<-> S355<-><I>  (22.6kg/m)");
  // 49.7 x 0.785 = 39.01 -> 39.0.
  EXPECT_EQ(Read(kCHS).GetExtendedName(S275), "168.3 x 10 HF CHS<-> S275<-><I>  (39.0kg/m)");
  // 54.9 x 0.785 = 43.0965 -> 43.1.
  EXPECT_EQ(Read(kRHS).GetExtendedName(S275), "200 x 100 x 10 HF RHS<-> S275<-><I>  (43.1kg/m)");
  // Euronorm I sections show the mass too: 53.8 x 0.785 = 42.233 -> 42.2.
  EXPECT_EQ(Read(kHE).GetExtendedName(S275), "HE 200A<-> S275<-><I>  (42.2kg/m)");

  SteelSettingVars.StlGradeNamePref = 3;
  SteelSettingVars.Advance = true;
  // This section is read after Advance is set, so its name is built with UKPFC from the start; no
  // ZapName is needed.
  const TStlSection pfc = Read(kPFC);
  EXPECT_EQ(pfc.GetExtendedName(S275), "200 x 90 x 30 UKPFC<-> Grade 43 (S275)");
  EXPECT_EQ(Read(kUB25).GetExtendedName(S355), "203 x 133 x 25 UKB<-> Grade 50 (S355)");
}

TEST_F(SectionTest, ZapNameRebuildsNamesButKeepsTheCheckListName) {
  TStlSection ub = Read(kUB25);
  EXPECT_EQ(ub.Name(), "203x133x25 UB");
  EXPECT_EQ(ub.CheckListName(), "203 x 133 x 25 UB,133.2,203.2");
  EXPECT_EQ(ub.GetExtendedName(S275), "203 x 133 x 25 UB<-> S275");
  SteelSettingVars.Advance = true;
  // The name was built by the calls above and is kept until ZapName, so changing Advance alone
  // shows nothing.
  EXPECT_EQ(ub.Name(), "203x133x25 UB");  // cached until zapped
  ub.ZapName();
  EXPECT_EQ(ub.Name(), "203x133x25 UKB");
  EXPECT_EQ(ub.LongName(), "203 x 133 x 25 UKB");
  EXPECT_EQ(ub.GetExtendedName(S275), "203 x 133 x 25 UKB<-> S275");
  // The check-list name is not rebuilt and keeps the plain "UB".
  EXPECT_EQ(ub.CheckListName(), "203 x 133 x 25 UB,133.2,203.2");
}

TEST_F(SectionTest, DerivedValues) {
  const TStlSection ub = Read(kUB25);
  // Shear area t x D = 5.7 x 203.2 = 1158.24 mm2.
  EXPECT_NEAR(ub.ShearArea(), 1158.24, 0.01);
  EXPECT_EQ(ub.ShearAreaXP(), "5.7 x 203.2");
  // Stiff bearing 2T + t + 1.6r = 15.6 + 5.7 + 12.16 = 33.46 mm.
  EXPECT_NEAR(ub.SBL(), 33.46, 1e-4);
  // Zy = 10 Iy / (B/2) = 3080 / 66.6 = 46.246 cm3.
  EXPECT_NEAR(ub.Zy(), 46.246, 1e-3);

  const TStlSection pfc = Read(kPFC);
  // Channel: T + t + 0.8r = 14 + 7 + 9.6 = 30.6; Zy = 3140 / (90 - 31.2) = 53.401.
  EXPECT_NEAR(pfc.SBL(), 30.6, 1e-4);
  EXPECT_NEAR(pfc.Zy(), 53.401, 1e-3);

  const TStlSection shs = Read(kSHS);
  // Hollow: shear area 0.5 x 28.8 x 100 = 1440 mm2; SBL B - 3t = 76; Zy = Zx.
  EXPECT_NEAR(shs.ShearArea(), 1440, 1e-3);
  EXPECT_EQ(shs.ShearAreaXP(), "28.8x100x0.5");
  EXPECT_NEAR(shs.SBL(), 76, 1e-4);
  // For a hot-finished SHS, Zy is the stored Zx (79.9), not a value worked out from Iy.
  EXPECT_FLOAT_EQ(shs.Zy(), 79.9f);

  const TStlSection rhs = Read(kRHS);
  // Hot-finished RHS (not square): Zy = 10 x 869 / 50 = 173.8.
  EXPECT_NEAR(rhs.Zy(), 173.8, 1e-3);
  const TStlSection chs = Read(kCHS);
  EXPECT_EQ(chs.SBL(), 0);
  EXPECT_FLOAT_EQ(chs.Zy(), 186);

  // Cold-formed square: Zy from Iy; cold-formed rectangular: SBL B - 5t.
  TStlSection cf;
  cf.SetSecCode('V');
  cf.Width = 100;
  cf.WebT = 5;
  cf.Iyy = 300;
  cf.Zxx = 55;
  // For a cold-formed square section Zy comes from Iy: 10 x 300 / (100 / 2) = 60, not Zxx 55. The
  // stiff bearing is 100 - 5 x 5 = 75.
  EXPECT_NEAR(cf.Zy(), 60, 1e-4);
  EXPECT_NEAR(cf.SBL(), 75, 1e-4);
}

TEST_F(SectionTest, ShearAreaTextInTheUsersFormat) {
  ScopedNumberFormat fmt(',', '.');
  // Unlike Name, the shear-area text follows the user's number format.
  EXPECT_EQ(Read(kUB25).ShearAreaXP(), "5,7 x 203,2");
  EXPECT_EQ(Read(kSHS).ShearAreaXP(), "28,8x100x0,5");
}

TEST_F(SectionTest, InfoLines) {
  // Ix is written with a thousands separator ("2,340") and ry to two places ("3.10"). The
  // hollow-section line drops the dimensions and ends with A instead.
  EXPECT_EQ(Read(kUB25).InfoLine(),
            "D = 203.2 mm   B = 133.2 mm   t = 5.7 mm   T = 7.8 mm   I<\\>x</> = 2,340 cm<4>   "
            "r<\\>y</> = 3.10 cm   Z<\\>x</> = 230 cm<3>   ");
  EXPECT_EQ(Read(kSHS).InfoLine(),
            "I<\\>x</> = 400 cm<4>   r<\\>y</> = 3.73 cm   Z<\\>x</> = 79.9 cm<3>   A = 28.8 cm<2>");
  EXPECT_EQ(Read(kUB25).DimLine(), "");
  EXPECT_EQ(Read(kUB25).ShearAreaDesc(), "");
}

TEST_F(SectionTest, TableLine) {
  // The data line puts T before t, writes dimensions and nominal mass to one decimal, and rounds A
  // (37.9) to a whole 38.
  EXPECT_EQ(Read(kPFC).CDLDataLine(true),
            "200 x 90 x 30 PFC,200.0,90.0,30.0,14.0,7.0,12.0,148.0,8.16,2.88,2520,314,252,38");
}

TEST_F(SectionTest, PbcOfASection) {
  const TStlSection ub = Read(kUB25);
  // D/T = 203.2 / 7.8 = 26.05; L/ry 100, S275, Table 3a: between D/T 25 (129) and 30 (125):
  // 129 - 4 x 0.2103 = 128.16.
  EXPECT_NEAR(ub.GetPbc(100, S275, Table3), 129 - 4 * (203.2 / 7.8 / 5 - 5), 1e-4);
  // A hollow section gets 180 even at L/ry 250, the grade maximum, whatever its slenderness.
  EXPECT_EQ(Read(kSHS).GetPbc(250, S275, Table3), 180);
  TStlSection stocky = Read(kUB25);
  // A D/T of 4.29 lies outside the table's D/T columns, so GetPbc throws instead of extrapolating.
  stocky.DT = 4.29f;
  EXPECT_THROW(stocky.GetPbc(100, S275, Table3), EPbcOutsideTable);
}

TEST_F(SectionTest, PlateSizes) {
  // An exact size stays (275 -> 275, 225 -> 225), other sizes go up to the next listed one (229 ->
  // 250, 260 -> 300), and 1 still goes to 25.
  const int sizes[][2] = {{229, 250}, {230, 250}, {260, 300}, {275, 275}, {240, 250},
                          {251, 300}, {210, 225}, {225, 225}, {1, 25},    {300, 300},
                          // The longest size stays the longest: 999 999 is not rounded on to
                          // 1 000 000, and 999 960 goes up to it, not to 1 000 000 either.
                          {999999, 999999}, {999960, 999999}, {999930, 999950}};
  for (const auto& s : sizes) EXPECT_EQ(RoundUpPlateSize(s[0]), s[1]) << s[0];
  const struct {
    float t;
    int expected;
  } thick[] = {{50.2f, 51}, {5, 5}, {5.1f, 6}, {0, 5}, {7, 8}, {50, 50}, {45, 50}, {31, 40}, {60, 60}};
  for (const auto& t : thick) EXPECT_EQ(StdPlateThickness(t.t), t.expected) << t.t;
}

}  // namespace

// The grade lists of the beam and column editors: "43" and "50" for the grade-naming
// settings 1 ("Grade 43") and 3 ("Grade 43 (S275)"), "S275" and "S355" for 0 and 2.
TEST(SectionFamilies, GradeListEntriesFollowTheNamingSetting) {
  // A plain TEST has no fixture to reset the settings, so the preference is saved here and
  // restored at the end. EXPECT failures do not stop the test, so the restore always runs.
  const int kept = SteelSettingVars.StlGradeNamePref;
  const struct {
    int pref;
    const char* low;
    const char* high;
  } cases[] = {{0, "S275", "S355"}, {1, "43", "50"}, {2, "S275", "S355"}, {3, "43", "50"}};
  for (const auto& c : cases) {
    SteelSettingVars.StlGradeNamePref = c.pref;
    EXPECT_EQ(GradeItemText(S275), c.low) << c.pref;
    EXPECT_EQ(GradeItemText(S355), c.high) << c.pref;
  }
  SteelSettingVars.StlGradeNamePref = kept;
}
