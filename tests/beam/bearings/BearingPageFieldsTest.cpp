// A bearing page of the beam edit dialog carries both ends of the bearings to the page and
// back unchanged, and holds the load factor of a total-load project to its range.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "beam/bearings/BearingPageFields.h"

namespace {

TBearings SomeBearings() {
  TBearings b(btSteel);
  b.MinLen = 100;
  b.Factor = 1.5f;
  b.BTyp = {brPadstone, brPlate};
  b.Stress = {0.85f, 1.2f};
  b.BearWid = {150, 200};
  b.BearLen = {440, 300};
  b.BearHt = {215, 12};
  b.UnreinfPS = {true, false};
  b.Details = {TLines{"on wall"}, TLines{"plate", "bedded"}};
  b.IncAddLoad = {true, false};
  b.AddLoadDesc = {"wall over", ""};
  b.AddLoadDeadXP = {"3.5", "0"};
  b.AddLoadLiveXP = {"1.2", "0"};
  return b;
}

void ExpectSameBearings(const TBearings& a, const TBearings& b, bool deadLive) {
  EXPECT_FLOAT_EQ(a.Factor, b.Factor);
  EXPECT_EQ(a.BTyp, b.BTyp);
  EXPECT_EQ(a.BearWid, b.BearWid);
  EXPECT_EQ(a.BearLen, b.BearLen);
  EXPECT_EQ(a.BearHt, b.BearHt);
  EXPECT_EQ(a.UnreinfPS, b.UnreinfPS);
  EXPECT_EQ(a.Details, b.Details);
  EXPECT_EQ(a.IncAddLoad, b.IncAddLoad);
  EXPECT_EQ(a.AddLoadDesc, b.AddLoadDesc);
  EXPECT_EQ(a.AddLoadLiveXP, b.AddLoadLiveXP);
  if (deadLive) {
    EXPECT_EQ(a.AddLoadDeadXP, b.AddLoadDeadXP);
  }
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(a.Stress[i], b.Stress[i], 0.0005);
}

TEST(BearingPageFields, BothEndsGoToThePageAndBackUnchanged) {
  for (bool deadLive : {true, false}) {
    TBearings b = SomeBearings();
    const TBearingPageFields f = ReadBearingPage(b, deadLive);
    TBearings back(btSteel);
    back.MinLen = 100;
    back.Factor = b.Factor;  // a dead + live project leaves the factor alone
    WriteBearingPage(f, deadLive, back);
    ExpectSameBearings(b, back, deadLive);
    if (!deadLive) {
      EXPECT_EQ(back.AddLoadDeadXP[0], "");  // a total-load project has no dead part
    }
  }
}

TEST(BearingPageFields, TheTotalLoadFactorReadsAsPercentLiveAndBack) {
  // % Live = (factor - 1.4) x 500; factor = 1.4 + % Live x 0.2 / 100.
  struct Case {
    float stored;
    int live, dead;
    float held;
  };
  const Case cases[] = {{1.5f, 50, 50, 1.5f}, {2.0f, 100, 0, 1.6f}, {1.0f, 0, 100, 1.4f}, {1.55f, 75, 25, 1.55f}};
  for (const Case& c : cases) {
    TBearings b = SomeBearings();
    b.Factor = c.stored;
    const TBearingPageFields f = ReadBearingPage(b, false);
    EXPECT_EQ(f.PercentLive, c.live) << c.stored;
    EXPECT_EQ(f.PercentDead, c.dead) << c.stored;
    EXPECT_FLOAT_EQ(b.Factor, c.held) << c.stored;
  }
  EXPECT_FLOAT_EQ(FactorOfPercentLive(100), 1.6f);
  EXPECT_FLOAT_EQ(FactorOfPercentLive(0), 1.4f);
  TBearings b = SomeBearings();
  TBearingPageFields f = ReadBearingPage(b, false);
  f.PercentLive = 100;
  WriteBearingPage(f, false, b);
  EXPECT_FLOAT_EQ(b.Factor, 1.6f);
}

TEST(BearingPageFields, AnEndWithNoBearingDropsItsNotesAndShortLengthsAreRaised) {
  TBearings b = SomeBearings();
  TBearingPageFields f = ReadBearingPage(b, true);
  f.End[1].Type = brNone;
  f.End[0].Length = 40;  // below the supported width of 100
  WriteBearingPage(f, true, b);
  EXPECT_TRUE(b.Details[1].empty());
  EXPECT_EQ(b.BearLen[0], 100);
  EXPECT_EQ(b.Details[0], TLines{"on wall"});
}

TEST(BearingPageFields, ATypedStrengthKeepsNoReference) {
  TBearings b = SomeBearings();
  b.MasRef = {"not a reference", ""};
  const TBearingPageFields f = ReadBearingPage(b, true);
  EXPECT_EQ(f.End[0].MasRef, "");
  EXPECT_EQ(f.End[0].Strength, "0.850");
}

TEST(BearingPageFields, CopyToR2TakesR1sMasonryAndAsksForR2sSizesAgain) {
  TBearings b = SomeBearings();
  TBearingPageFields f = ReadBearingPage(b, true);
  f.End[0].MasRef = "ref";
  CopyBearingR1ToR2(f);
  EXPECT_EQ(f.End[1].Strength, "0.850");
  EXPECT_EQ(f.End[1].Width, 150);
  EXPECT_EQ(f.End[1].MasRef, "ref");
  EXPECT_TRUE(f.End[1].Unreinforced);
  EXPECT_EQ(f.End[1].Length, 0);
  EXPECT_EQ(f.End[1].Height, 0);
}

}  // namespace

TEST(BearingPageFields, ABroughtForwardReactionBecomesTheEndsAdditionalLoad) {
  struct Case {
    bool deadLive;
    int item, reaction;
    const char* dead;
    const char* live;
  } cases[] = {
      {true, 3, 1, "#3R1D", "#3R1L"},
      {true, 12, 2, "#12R2D", "#12R2L"},
      {false, 3, 1, "0", "#3R1"},  // total loads: the whole reaction as the live part
      {false, 7, 2, "0", "#7R2"},
  };
  for (const Case& c : cases) {
    TBearingEndFields end;
    end.AddDead = "old";
    BringForwardToEnd(end, c.item, c.reaction, "Bm: B3: R1", c.deadLive);
    EXPECT_EQ(end.AddDesc, "Bm: B3: R1");
    EXPECT_EQ(end.AddDead, c.dead);
    EXPECT_EQ(end.AddLive, c.live);
  }
}

// Every typed number of the page is read by the one rule or refuses the page with a word that
// names the field: "12,5" was read as 125 N/mm2 (the comma taken for a thousands separator),
// "2x" as 2, "0.02W" as 0.02. Texts that read (a decimal point, an expression) are stored.
TEST(BearingPageFields, AFieldThatCannotBeReadRefusesThePageAndNamesIt) {
  const char* const hostile[] = {"12,5", "2x", "0.02W", "0.02 W", "1.2.3", "-1"};
  struct Field {
    const char* name;
    std::string TBearingEndFields::*text;
    int end;
  };
  const Field fields[] = {{"The masonry strength at R1", &TBearingEndFields::Strength, 0},
                          {"The masonry strength at R2", &TBearingEndFields::Strength, 1},
                          {"The additional dead load at R1", &TBearingEndFields::AddDead, 0},
                          {"The additional live load at R1", &TBearingEndFields::AddLive, 0}};
  for (const Field& field : fields) {
    for (const char* typed : hostile) {
      // A negative load is a load (an upward one); only a strength must not be below 0.
      if (std::string(typed) == "-1" && field.text != &TBearingEndFields::Strength) continue;
      TBearings b = SomeBearings();
      TBearingPageFields f = ReadBearingPage(b, true);
      f.End[field.end].*field.text = typed;
      f.End[field.end].Type = brPadstone;  // any change the page must not store either
      try {
        WriteBearingPage(f, true, b);
        ADD_FAILURE() << field.name << " \"" << typed << "\" was stored";
      } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(std::string(field.name) + " \"" + typed + "\" cannot be read"),
                  std::string::npos)
            << e.what();
      }
      ExpectSameBearings(SomeBearings(), b, true);
    }
  }
  // Read by the rule: a decimal point, an expression, a reference brought forward.
  TBearings b = SomeBearings();
  TBearingPageFields f = ReadBearingPage(b, true);
  f.End[0].Strength = "2.5/2";
  f.End[1].Strength = "0.95";
  f.End[0].AddLive = "2 x 1.5";
  f.End[0].AddDead = "#1R2D";
  WriteBearingPage(f, true, b);
  EXPECT_FLOAT_EQ(b.Stress[0], 1.25f);
  EXPECT_FLOAT_EQ(b.Stress[1], 0.95f);
  EXPECT_EQ(b.AddLoadLiveXP[0], "2 x 1.5");
}
