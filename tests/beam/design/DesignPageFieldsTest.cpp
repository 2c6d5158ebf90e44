// The steel and timber design pages of the beam edit dialog carry every field of the
// design settings to the page and back unchanged, and apply the rules of the typed fields.
#include <gtest/gtest.h>

#include "beam/design/SteelPageFields.h"
#include "beam/design/TimberPageFields.h"

namespace {

// Gives every field that SameSteel compares a set value, so a field dropped on the way to the page
// or back shows up as a mismatch.
TStlData SomeSteel() {
  TStlData d;
  d.MinW = 100;
  d.MaxW = 250;
  d.SpanEffLXP = "L";
  d.CantR1EffLXP = "2D";
  d.CantR2EffLXP = "0.85L";
  d.SpanMaxDefXP = "L/360";
  d.CantR1MaxDefXP = "L/180";
  d.CantR2MaxDefXP = "L/200";
  d.SSort = soWeight;
  d.Multi = 1;
  d.UseWhat = "BU";
  d.Table = Table4;
  d.Grade = S355;
  d.ShowDetails = false;
  d.FlagIf = 90;
  d.Notes = {"first", "second"};
  return d;
}

// Compares field by field. A field added to TStlData must be added both here and in SomeSteel, or
// the round trip cannot catch its loss.
bool SameSteel(const TStlData& a, const TStlData& b) {
  return a.MinW == b.MinW && a.MaxW == b.MaxW && a.SpanEffLXP == b.SpanEffLXP && a.CantR1EffLXP == b.CantR1EffLXP &&
         a.CantR2EffLXP == b.CantR2EffLXP && a.SpanMaxDefXP == b.SpanMaxDefXP &&
         a.CantR1MaxDefXP == b.CantR1MaxDefXP && a.CantR2MaxDefXP == b.CantR2MaxDefXP && a.SSort == b.SSort &&
         a.Multi == b.Multi && a.UseWhat == b.UseWhat && a.Table == b.Table && a.Grade == b.Grade &&
         a.ShowDetails == b.ShowDetails && a.FlagIf == b.FlagIf && a.Notes == b.Notes;
}

TEST(SteelPageFields, EveryFieldGoesToThePageAndBackUnchanged) {
  // All three design modes are tried, because the check mode greys the family boxes and takes a
  // different path when writing UseWhat.
  for (TStlOrder mode : {soCheck, soWeight, soDepth}) {
    TStlData d = SomeSteel();
    d.SSort = mode;
    // The code string "BUCT" offers one family box per letter, so this page has four boxes.
    const TSteelPageFields f = ReadSteelPage(d, "BUCT");
    TStlData back;
    back.UseWhat = "BU";  // a checked section keeps the families chosen before
    WriteSteelPage(f, back);
    EXPECT_TRUE(SameSteel(d, back)) << "mode " << mode;
  }
}

TEST(SteelPageFields, FamilyBoxesFollowTheModeAndTheChosenCodes) {
  TStlData d = SomeSteel();
  // With UseWhat "BU", box 0 (B) and box 1 (U) are ticked and box 2 (C) is not.
  TSteelPageFields f = ReadSteelPage(d, "BUCT");
  ASSERT_EQ(f.Families.size(), 4u);
  EXPECT_TRUE(f.Families[0].Enabled && f.Families[0].Ticked);
  EXPECT_TRUE(f.Families[1].Ticked);
  EXPECT_FALSE(f.Families[2].Ticked);
  // Unticking all and choosing by depth ticks the first box again.
  for (auto& b : f.Families) b.Ticked = false;
  EnableFamilyBoxes(f.Families);
  EXPECT_TRUE(f.Families[0].Ticked);
  // Box 0 was ticked again by EnableFamilyBoxes and box 3 (T) is ticked here, so the families
  // written are "B" followed by "T", which is "BT".
  f.Families[3].Ticked = true;
  WriteSteelPage(f, d);
  EXPECT_EQ(d.UseWhat, "BT");
  // Checking a chosen section greys the boxes but keeps the families for later.
  d.SSort = soCheck;
  f = ReadSteelPage(d, "BUCT");
  EXPECT_FALSE(f.Families[0].Enabled);
  WriteSteelPage(f, d);
  EXPECT_EQ(d.UseWhat, "BT");
}

// Each case traces one rule through WriteSteelPage.
TEST(SteelPageFields, TypedValuesAreHeldToTheirRules) {
  struct Case {
    int minW, maxW, flag;
    std::string eff, def;
    int wantMin, wantMax, wantFlag;
    std::string wantEff, wantDef;
  };
  // Row 1: a minimum of 200 above a maximum of 100 raises the maximum to 200, and the expressions
  // are upper-cased. Row 2: a flag of 120 is held to 99. Row 3: -5 becomes 0, 1500 becomes 999, -1
  // becomes 0, and the 18-character expression is cut to its first 14 characters.
  const Case cases[] = {
      {200, 100, 50, "2d", "l/360", 200, 200, 50, "2D", "L/360"},
      {0, 0, 120, "0.7l+d", "L/200", 0, 0, 99, "0.7L+D", "L/200"},
      {-5, 1500, -1, "123456789012345678", "l", 0, 999, 0, "12345678901234", "L"},
  };
  for (const Case& c : cases) {
    TSteelPageFields f = ReadSteelPage(SomeSteel(), "B");
    f.MinW = c.minW;
    f.MaxW = c.maxW;
    f.FlagIf = c.flag;
    f.SpanEffL = c.eff;
    f.SpanMaxDef = c.def;
    TStlData d;
    WriteSteelPage(f, d);
    EXPECT_EQ(d.MinW, c.wantMin);
    EXPECT_EQ(d.MaxW, c.wantMax);
    EXPECT_EQ(d.FlagIf, c.wantFlag);
    EXPECT_EQ(d.SpanEffLXP, c.wantEff);
    EXPECT_EQ(d.SpanMaxDefXP, c.wantDef);
  }
}

// WriteTimberPage takes its grade names from this list, and its size (9) is the grade count that
// ReadTimberPage is given; a grade number is a position in this list.
const std::vector<std::string> kGrades = {"C16", "C24", "C30", "GL24c", "GL24h", "GL28c", "GL28h", "GL32c", "GL32h"};

TTimData SomeTimber() {
  TTimData d;
  // A width of "?" is a size left to be selected, and it must come back as "?".
  d.bXP = "?";
  d.dXP = "225";
  d.SpanMaxDefXP = "0.003L";
  d.CantR1MaxDefXP = "0.004L";
  d.CantR2MaxDefXP = "0.006L";
  d.ENet = 10800;
  d.Wet = true;
  d.GradeNo = 1;
  d.K3value = 2;
  d.Members = 3;
  d.LLClass = llStorage;
  d.fBoltDiam = 16;
  d.fBoltOffset = 55;
  d.ShowDetails = false;
  d.FlagIf = 80;
  d.Notes = {"note"};
  return d;
}

bool SameTimber(const TTimData& a, const TTimData& b) {
  return a.bXP == b.bXP && a.dXP == b.dXP && a.SpanMaxDefXP == b.SpanMaxDefXP && a.CantR1MaxDefXP == b.CantR1MaxDefXP &&
         a.CantR2MaxDefXP == b.CantR2MaxDefXP && a.ENet == b.ENet && a.Wet == b.Wet && a.GradeNo == b.GradeNo &&
         a.K3value == b.K3value && a.Members == b.Members && a.LLClass == b.LLClass && a.Flitched == b.Flitched &&
         a.fbXP == b.fbXP && a.fdXP == b.fdXP && a.fBoltDiam == b.fBoltDiam && a.fBoltOffset == b.fBoltOffset &&
         a.IsGlulam == b.IsGlulam && a.GlulamGrade == b.GlulamGrade && a.GlulamLamCt == b.GlulamLamCt &&
         a.GlulamLamThk == b.GlulamLamThk && a.ShowDetails == b.ShowDetails && a.FlagIf == b.FlagIf &&
         a.Notes == b.Notes;
}

// Solid, flitch and glulam members each take their own branch of the page, so each is sent round
// once.
TEST(TimberPageFields, SolidFlitchAndGlulamGoToThePageAndBackUnchanged) {
  TTimData solid = SomeTimber();
  TTimData flitch = SomeTimber();
  flitch.Flitched = true;
  flitch.Wet = false;
  flitch.fbXP = "10";
  flitch.fdXP = "D-25";
  TTimData glulam = SomeTimber();
  glulam.IsGlulam = true;
  glulam.GlulamGrade = ggGL28h;
  // GL28h is entry 6 of kGrades (C16 is 0), so the grade number and the glulam grade agree.
  glulam.GradeNo = 6;
  glulam.GlulamLamCt = 12;
  glulam.GlulamLamThk = 45;
  glulam.bXP = "140";
  glulam.dXP = "540";  // 12 x 45
  for (const TTimData& d : {solid, flitch, glulam}) {
    const TTimberPageFields f = ReadTimberPage(d, static_cast<int>(kGrades.size()));
    TTimData back;
    back.fbXP = d.fbXP;  // a member that is not a flitch beam keeps its plate as it was
    back.fdXP = d.fdXP;
    back.fBoltDiam = d.fBoltDiam;
    WriteTimberPage(f, kGrades, back);
    EXPECT_TRUE(SameTimber(d, back)) << d.Flitched << d.IsGlulam;
  }
}

TEST(TimberPageFields, LiveLoadClassesMapToTheListAndBack) {
  struct Case {
    TLLClass read;
    int item;
    TLLClass written;
  };
  // The two traffic classes have no list item of their own. llTraffic1 shows as item 3 and is
  // written back as llShop, and llTraffic2 shows as item 1 and comes back as llOffice. Only the
  // other seven classes round trip.
  const Case cases[] = {{llDomestic, 0, llDomestic}, {llOffice, 1, llOffice},   {llAssembly, 2, llAssembly},
                        {llShop, 3, llShop},         {llStorage, 4, llStorage}, {llTraffic1, 3, llShop},
                        {llTraffic2, 1, llOffice},   {llRoof, 5, llRoof},       {llSnow, 6, llSnow}};
  for (const Case& c : cases) {
    EXPECT_EQ(LLClassItem(c.read), c.item) << c.read;
    EXPECT_EQ(LLClassOfItem(c.item), c.written) << c.item;
  }
  // The list the page shows, each name with its first letter capitalised.
  EXPECT_EQ(TimberLLClassList(),
            (std::vector<std::string>{"Domestic", "Office", "Assembly", "Retail", "Storage", "Roof", "Snow"}));
}

TEST(TimberPageFields, TypedSizesAndLimitsFollowTheirRules) {
  // Both an empty size and "?75" show as "?".
  EXPECT_EQ(TimberSizeText(""), "?");
  EXPECT_EQ(TimberSizeText("?75"), "?");
  EXPECT_EQ(TimberSizeText("75"), "75");
  // A leading count with "no" in any letter case gives the member count for 2, 3 and 4. A count of
  // 5, or a plain width, gives -1.
  EXPECT_EQ(MembersFromWidth("2no 47"), 2);
  EXPECT_EQ(MembersFromWidth("3NO 50"), 3);
  EXPECT_EQ(MembersFromWidth("4nO"), 4);
  EXPECT_EQ(MembersFromWidth("5no 47"), -1);
  EXPECT_EQ(MembersFromWidth("47"), -1);

  TTimberPageFields f = ReadTimberPage(SomeTimber(), 9);
  // The cleared span limit is written as "0.003L" and the cleared R1 limit as "0.0015L", while R2
  // keeps the "14mm" typed for it.
  f.SpanMaxDef.clear();
  f.CantR1MaxDef.clear();
  f.CantR2MaxDef = "14mm";
  TTimData d;
  WriteTimberPage(f, kGrades, d);
  EXPECT_EQ(d.SpanMaxDefXP, "0.003L");
  EXPECT_EQ(d.CantR1MaxDefXP, "0.0015L");
  EXPECT_EQ(d.CantR2MaxDefXP, "14mm");  // each end its own
}

TEST(TimberPageFields, GlulamValuesAreWrittenAsTheLaminationsGiveThem) {
  struct Case {
    int count, thk, width;
    std::string grade;
    std::string wantB, wantD;
    int wantCount, wantThk, wantGradeNo;
  };
  // depth = laminations x thickness: 12 x 45 = 540, 3 x 33 = 99, 5 x 45 = 225.
  const Case cases[] = {{12, 45, 140, "GL28h", "140", "540", 12, 45, 6},
                        {2, 5, 30, "C30", "65", "99", 3, 33, 2},
                        {5, 45, 38, "C24", "38", "225", 5, 45, 1}};
  for (const Case& c : cases) {
    TTimberPageFields f = ReadTimberPage(SomeTimber(), 9);
    f.Glulam = true;
    f.LamCount = c.count;
    f.LamThk = c.thk;
    f.GlulamWidth = c.width;
    f.GlulamGrade = c.grade;
    TTimData d;
    WriteTimberPage(f, kGrades, d);
    EXPECT_EQ(d.bXP, c.wantB);
    EXPECT_EQ(d.dXP, c.wantD);
    EXPECT_EQ(d.GlulamLamCt, c.wantCount);
    EXPECT_EQ(d.GlulamLamThk, c.wantThk);
    EXPECT_EQ(d.GradeNo, c.wantGradeNo);
    // Indexing the names by the written glulam grade must give back the grade that was typed, so
    // the enum and the name agree.
    EXPECT_EQ(GlulamGradeNames[d.GlulamGrade], c.grade);
  }
}

TEST(TimberPageFields, AGradeOutsideTheListShowsTheFirstAndAFlitchBoltDefaultsTo12) {
  TTimData d = SomeTimber();
  // Grade 40 lies past the 9 grades, so the page shows item 0. A flitch bolt diameter of 0 shows
  // as "12", and a member that is not flitched shows its plate thickness as "N/A".
  d.GradeNo = 40;
  d.Flitched = true;
  d.fBoltDiam = 0;
  const TTimberPageFields f = ReadTimberPage(d, 9);
  EXPECT_EQ(f.GradeItem, 0);
  EXPECT_EQ(f.Bolt, "12");
  d.Flitched = false;
  EXPECT_EQ(ReadTimberPage(d, 9).PlateThk, "N/A");
}

}  // namespace
