/*
 * Tests the global steel and timber default design data and the records built from them: starting
 * values, Assign, CopyDefaults and MakeDefault. It also covers resetting steel defaults from a
 * grade source, the glulam grade lookup, load description names, the project's starting load entry
 * and the bit-set enum types. The fixture builds the defaults before each test and frees them
 * after, also clearing the grade source, so each test starts from fresh defaults.
 */
#include <gtest/gtest.h>

#include "core/model/DesignData.h"
#include "core/text/NumberFormat.h"

namespace {

class DesignDataTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateDefaultData(); }
  void TearDown() override {
    FreeDefaultData();
    SetDefaultSteelGradeSource(nullptr);
  }
};

TEST_F(DesignDataTest, DefaultsStartWithTheirStartingValues) {
  ASSERT_NE(DefaultStlData, nullptr);
  const TStlData& s = *DefaultStlData;
  EXPECT_EQ(s.SpanEffLXP, "1.0L");
  EXPECT_EQ(s.SpanMaxDefXP, "L/360");
  EXPECT_EQ(s.CantR1EffLXP, "2.5L");
  EXPECT_EQ(s.CantR2EffLXP, "2.5L");
  EXPECT_EQ(s.CantR1MaxDefXP, "L/180");
  EXPECT_EQ(s.CantR2MaxDefXP, "L/180");
  EXPECT_EQ(s.MinW, 0);
  EXPECT_EQ(s.MaxW, 500);
  EXPECT_EQ(s.UseWhat, "BC");
  EXPECT_EQ(s.SSort, soWeight);
  EXPECT_EQ(s.FlagIf, 99);
  EXPECT_EQ(s.Grade, S355);
  EXPECT_TRUE(s.AutoAddMultiSecNote);
  EXPECT_EQ(s.Multi, 0);
  EXPECT_EQ(s.Table, Table3);
  EXPECT_TRUE(s.ShowDetails);

  ASSERT_NE(DefaultTimData, nullptr);
  const TTimData& t = *DefaultTimData;
  EXPECT_EQ(t.bXP, "50");
  EXPECT_EQ(t.dXP, "?");
  EXPECT_EQ(t.Members, 4);
  EXPECT_EQ(t.FlagIf, 99);
  EXPECT_EQ(t.SpanMaxDefXP, "0.003L");
  EXPECT_EQ(t.CantR1MaxDefXP, "0.006L");
  EXPECT_EQ(t.CantR2MaxDefXP, "0.006L");
  EXPECT_EQ(t.GlulamLamCt, 5);
  EXPECT_EQ(t.GlulamLamThk, 45);
  EXPECT_FALSE(t.Flitched);
  EXPECT_EQ(t.fbXP, "N/A");
  EXPECT_EQ(t.fdXP, "N/A");
  EXPECT_EQ(t.ENet, 0);
  EXPECT_TRUE(t.ShowDetails);
}

TEST_F(DesignDataTest, TimberDeflectionDefaultsUseTheUsersDecimalSeparator) {
  ScopedNumberFormat comma(',', '.');
  // The defaults are built again after the format is set, since the separator is taken when the
  // defaults are created.
  CreateDefaultData();
  EXPECT_EQ(DefaultTimData->SpanMaxDefXP, "0,003L");
  EXPECT_EQ(DefaultTimData->CantR1MaxDefXP, "0,006L");
}

TEST_F(DesignDataTest, TimberAssignCopiesNotesAndRepairsLaminations) {
  struct Case {
    int ct, thk;
    int wantCt, wantThk;
  };
  // A lamination count below 1 is repaired to 5 laminations of 45, which replaces the thickness as
  // well. A count of 1 or more keeps both values as given.
  const Case cases[] = {{0, 8, 5, 45}, {-2, 10, 5, 45}, {1, 11, 1, 11}, {12, 33, 12, 33}};
  for (const auto& c : cases) {
    TTimData src;
    src.GlulamLamCt = c.ct;
    src.GlulamLamThk = c.thk;
    src.Notes = {"first", "second"};
    src.bXP = "75";
    src.GlulamGrade = ggGL28h;
    src.FlagIf = 90;
    src.ShowDetails = false;
    TTimData dst;
    dst.Assign(&src);
    EXPECT_EQ(dst.GlulamLamCt, c.wantCt) << c.ct;
    EXPECT_EQ(dst.GlulamLamThk, c.wantThk) << c.thk;
    // Timber Assign copies Notes, unlike the steel Assign further down.
    EXPECT_EQ(dst.Notes, src.Notes);
    EXPECT_EQ(dst.bXP, "75");
    EXPECT_EQ(dst.GlulamGrade, ggGL28h);
    EXPECT_EQ(dst.FlagIf, 90);
    EXPECT_FALSE(dst.ShowDetails);
  }
}

TEST_F(DesignDataTest, AssignFromNothingChangesNothing) {
  TTimData t;
  t.bXP = "63";
  // A null source returns before the repair, so the count stays at 0.
  t.Assign(nullptr);
  EXPECT_EQ(t.bXP, "63");
  EXPECT_EQ(t.GlulamLamCt, 0);  // no repair either
  TStlData s;
  s.Notes = {"kept"};
  s.Assign(nullptr);
  EXPECT_EQ(s.Notes, std::vector<std::string>{"kept"});
}

TEST_F(DesignDataTest, SteelAssignAndCopyDefaultsDropTheNotes) {
  DefaultStlData->Notes = {"default note"};
  DefaultStlData->MaxW = 300;
  TStlData s;
  s.Notes = {"own note"};
  // Steel CopyDefaults takes every setting from the defaults but leaves Notes empty, and Assign
  // from the defaults does the same.
  s.CopyDefaults();
  EXPECT_TRUE(s.Notes.empty());
  EXPECT_EQ(s.MaxW, 300);
  EXPECT_EQ(s.SpanMaxDefXP, "L/360");

  TStlData other;
  other.Assign(DefaultStlData);
  EXPECT_TRUE(other.Notes.empty());
}

TEST_F(DesignDataTest, TimberCopyDefaultsDropsNotesButKeepsRepairs) {
  DefaultTimData->Notes = {"default note"};
  TTimData t;
  t.Notes = {"mine"};
  t.CopyDefaults();
  EXPECT_TRUE(t.Notes.empty());
  EXPECT_EQ(t.bXP, "50");
  // The thickness 45 comes from the defaults, and Notes are emptied as for steel.
  EXPECT_EQ(t.GlulamLamThk, 45);
}

TEST_F(DesignDataTest, MakeDefaultCarriesSettingsButNotNotesAndSharesShowDetails) {
  TStlData s;
  s.CopyDefaults();
  s.MinW = 100;
  s.Notes = {"never carried"};
  s.ShowDetails = false;
  // MakeDefault writes the settings but not the notes, and ShowDetails from either kind goes to
  // both defaults.
  s.MakeDefault();
  EXPECT_EQ(DefaultStlData->MinW, 100);
  EXPECT_TRUE(DefaultStlData->Notes.empty());
  EXPECT_FALSE(DefaultStlData->ShowDetails);
  EXPECT_FALSE(DefaultTimData->ShowDetails);

  TTimData t;
  t.CopyDefaults();
  t.ShowDetails = true;
  t.dXP = "225";
  t.MakeDefault();
  EXPECT_EQ(DefaultTimData->dXP, "225");
  EXPECT_TRUE(DefaultStlData->ShowDetails);
}

TEST_F(DesignDataTest, ResetSteelDefaultsTakesTheSettingsGrade) {
  DefaultStlData->Grade = S355;
  DefaultStlData->UseWhat = "UT";
  DefaultStlData->SSort = soDepth;
  DefaultStlData->FlagIf = 80;
  DefaultStlData->MaxW = 250;
  SetDefaultSteelGradeSource([] { return S275; });
  // The grade comes from the source, while UseWhat, SSort and FlagIf return to their starting
  // values.
  ResetSteelDefaults();
  EXPECT_EQ(DefaultStlData->Grade, S275);
  EXPECT_EQ(DefaultStlData->UseWhat, "BC");
  EXPECT_EQ(DefaultStlData->SSort, soWeight);
  EXPECT_EQ(DefaultStlData->FlagIf, 99);
  EXPECT_EQ(DefaultStlData->MaxW, 250);  // untouched
}

TEST(GlulamGradeIndex, ExactNamesOnly) {
  EXPECT_EQ(GlulamGradeIndex("C16"), 0);
  EXPECT_EQ(GlulamGradeIndex("GL28h"), 6);
  EXPECT_EQ(GlulamGradeIndex("GL32h"), 8);
  // Matching is exact, so a case-changed name and an empty name both give 1.
  EXPECT_EQ(GlulamGradeIndex("gl28h"), 1);
  EXPECT_EQ(GlulamGradeIndex(""), 1);
}

TEST(LoadDescName, NamePartOfTheStandardDescriptions) {
  EXPECT_EQ(LoadDescName(0), "o.w.");
  EXPECT_EQ(LoadDescName(1), "Wall");
  EXPECT_EQ(LoadDescName(2), "Floor");
  EXPECT_EQ(LoadDescName(8), "Column over");
  // Out-of-range indices, 40 or negative, give an empty name, and 39 is empty too.
  EXPECT_EQ(LoadDescName(39), "");
  EXPECT_EQ(LoadDescName(40), "");
  EXPECT_EQ(LoadDescName(-1), "");
}

TEST(ProjectOptions, LoadEntryStartsAsDeadPlusLive) {
  EXPECT_EQ(TPRJInfo{}.LoadEntry, leDeadLive);
}

TEST(DesignDataCopy, AWholeCopyKeepsNotesAndDoesNoRepairs) {
  TTimData t;
  t.Notes = {"n"};
  t.GlulamLamCt = 0;
  // A plain copy keeps Notes and a count of 0, so the repair belongs to Assign, not to copying.
  TTimData copy = t;
  EXPECT_EQ(copy.Notes, t.Notes);
  EXPECT_EQ(copy.GlulamLamCt, 0);
}

TEST(EnumSets, HoldValuesAsBits) {
  TFailModes m{fmShear, fmBending};
  EXPECT_TRUE(m.Has(fmBending));
  EXPECT_FALSE(m.Has(fmBuckling));
  // The two values take bits 0 and 2. Including a value already present changes nothing, and minus
  // removes members.
  EXPECT_EQ(m.Bits(), 0b101u);
  m.Include(fmShear);
  EXPECT_EQ(m.Bits(), 0b101u);
  m.Exclude(fmBending);
  EXPECT_EQ(m, TFailModes{fmShear});
  TWhichLoads both{duDead, duLive};
  EXPECT_EQ((both - TWhichLoads{duLive}), TWhichLoads{duDead});
}

}  // namespace
