// The rules around the checks: ends without bearings, identical ends, user-defined ends,
// additional loads and brought-forward references, and the faults a bearing reports.
#include <gtest/gtest.h>

#include "BearingTestSupport.h"
#include "beam/masonry/MasonryStrength.h"
#include "core/model/BaseCalcItem.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/channel/MessageIds.h"

using namespace bearingtest;

namespace {

TBearingInputs SteelDeadLive(float d1, float l1, float d2, float l2) {
  TBearingInputs in = SteelInputs(true);
  in.Dead = {d1, d2};
  in.Live = {l1, l2};
  return in;
}

}  // namespace

TEST(BearingRules, NoBearingsNoLines) {
  TBearings b(btSteel);
  b.Redo(SteelDeadLive(20, 10, 20, 10));
  EXPECT_TRUE(b.PrintLines.empty());
  EXPECT_TRUE(b.DispLines.empty());
  EXPECT_EQ(b.SummaryLine[0], "");
  EXPECT_EQ(b.SummaryLine[1], "");
  EXPECT_FALSE(b.AnyBearing());
  TLines disp = {"own"}, print = {"own"};
  b.AppendLinesTo(disp, print);
  EXPECT_EQ(disp, TLines{"own"});
  EXPECT_EQ(print, TLines{"own"});
  // The reactions are still worked out: 1.4 x 20 + 1.6 x 10 = 44.
  EXPECT_FLOAT_EQ(b.FactReact[0], 44.0f);
  EXPECT_FLOAT_EQ(b.UFReact[1], 30.0f);
}

TEST(BearingRules, R2AsR1) {
  // Both ends 44 kN on the same masonry and sizes: R2 is written as "R2 as R1" and the
  // masonry is described once, before the ends.
  TBearings b(btSteel);
  b.BTyp = {brPadstone, brPadstone};
  b.Redo(SteelDeadLive(20, 10, 20, 10));
  EXPECT_TRUE(b.SameStress);
  EXPECT_TRUE(HasLine(b.PrintLines, "<e>R2 as R1"));
  EXPECT_TRUE(HasLine(b.DispLines, "<e>R2 as R1"));
  EXPECT_EQ(b.SummaryLine[0], "650 x 100 mm padstone");
  EXPECT_EQ(b.SummaryLine[1], "As R1");
  EXPECT_EQ(CountContaining(b.PrintLines, "Local design strength of masonry"), 1);
  EXPECT_EQ(CountContaining(b.PrintLines, "<e>R2:"), 0);
  const auto masonry = std::find_if(b.PrintLines.begin(), b.PrintLines.end(),
                                    [](const std::string& l) { return l.find("Local design") != std::string::npos; });
  const auto r1 = std::find(b.PrintLines.begin(), b.PrintLines.end(), "\x1F\x05<e>R1: 650 x 100 mm padstone");
  EXPECT_LT(masonry, r1);
  TLines disp = {"own"}, print;
  b.AppendLinesTo(disp, print);
  EXPECT_EQ(disp.size(), b.DispLines.size() + 1);
  EXPECT_EQ(print, b.PrintLines);
}

TEST(BearingRules, EndsThatDifferAreBothWritten) {
  struct Case {
    const char* what;
    std::function<void(TBearings&)> change;
    TBearingInputs in;
    int masonryLines;
  };
  const Case cases[] = {
      {"another reaction", [](TBearings&) {}, SteelDeadLive(20, 10, 20, 12), 1},
      {"another strength", [](TBearings& b) { b.Stress[1] = 0.9f; }, SteelDeadLive(20, 10, 20, 10), 2},
      {"another width", [](TBearings& b) { b.BearWid[1] = 150; }, SteelDeadLive(20, 10, 20, 10), 1},
      {"unreinforced at R2", [](TBearings& b) { b.UnreinfPS[1] = true; }, SteelDeadLive(20, 10, 20, 10), 1},
      {"a note at R2", [](TBearings& b) { b.Details[1] = {"On a pier"}; }, SteelDeadLive(20, 10, 20, 10), 1},
  };
  for (const Case& c : cases) {
    TBearings b(btSteel);
    b.BTyp = {brPadstone, brPadstone};
    c.change(b);
    b.Redo(c.in);
    EXPECT_FALSE(HasLine(b.PrintLines, "<e>R2 as R1")) << c.what;
    EXPECT_NE(b.SummaryLine[1], "As R1") << c.what;
    EXPECT_EQ(CountContaining(b.PrintLines, "<e>R2: "), 1) << c.what;
    EXPECT_EQ(CountContaining(b.PrintLines, "Local design strength of masonry"), c.masonryLines) << c.what;
  }
}

TEST(BearingRules, UserDefinedEnds) {
  ScopedLoadEntry entry(true);
  TBearings b(btSteel);
  b.BTyp = {brUser, brUser};
  b.Details[0] = {"Bears on 215 wall", "with a concrete spreader"};
  b.Redo(SteelDeadLive(20, 10, 20, 10));
  // R2 had no notes: no bearing.
  EXPECT_EQ(b.BTyp[1], brNone);
  EXPECT_EQ(b.SummaryLine[0], "Bears on 215 wall");
  EXPECT_EQ(b.SummaryLine[1], "Not specified");
  EXPECT_TRUE(HasLine(b.PrintLines, "<e>R1: User-entered"));
  EXPECT_TRUE(HasLine(b.PrintLines, "<e>R2: None"));
  EXPECT_EQ(CountContaining(b.PrintLines, "Bears on 215 wall with a concrete spreader"), 1);
  EXPECT_EQ(CountContaining(b.DispLines, "Bears on 215 wall with a concrete spreader"), 1);

  // When the summaries carry the notes, the summary line is a blank.
  ProjectInfo.SummaryNotes = true;
  b.Redo(SteelDeadLive(20, 10, 20, 10));
  EXPECT_EQ(b.SummaryLine[0], " ");
}

TEST(BearingRules, AdditionalLoadDeadAndLive) {
  ScopedLoadEntry entry(true);
  RecordingUserMessages messages;
  TBearings b(btSteel);
  b.Id = 3;
  b.BTyp[0] = brPadstone;
  b.IncAddLoad[0] = true;
  b.AddLoadDesc[0] = "wall over";
  b.AddLoadDeadXP[0] = "2+3";
  b.AddLoadLiveXP[0] = "";
  b.Redo(SteelDeadLive(20, 10, 0, 0));
  // 44 kN + 1.4 x 5 = 51 kN: 51000 / 70 = 728.6 -> 729, size 750.
  EXPECT_EQ(b.AddLoadLiveXP[0], "0");
  EXPECT_FLOAT_EQ(b.AddLoadDead[0], 5.0f);
  EXPECT_EQ(b.ReqdLen[0], 729);
  EXPECT_EQ(b.BearLen[0], 750);
  for (const TLines* ts : {&b.PrintLines, &b.DispLines}) {
    EXPECT_TRUE(HasLine(*ts, "Additional load on bearing: wall over :  Dead: 2+3 = 5.00 kN   Live: 0.00 kN"));
    EXPECT_TRUE(HasLine(*ts, "Factored additional load = 5.00 x 1.4 + 0.00 x 1.6 = 7.00 kN"));
    EXPECT_TRUE(HasLine(*ts, "Total factored load on bearing = 44.00 + 7.00 = 51.00 kN"));
  }
  EXPECT_TRUE(HasLine(b.PrintLines, "Factored stress under padstone = 51.00 x 1000/750 x 100 = 0.68 N/mm<2>"));
  EXPECT_EQ(messages.BoxCount(), 0u);
}

TEST(BearingRules, AdditionalLoadInATotalLoadProject) {
  ScopedLoadEntry entry(false);
  TBearings b(btSteel);
  b.Id = 3;
  b.Factor = 1.5f;
  b.BTyp[1] = brPlate;
  b.IncAddLoad[1] = true;
  b.AddLoadDesc[1] = "tank";
  b.AddLoadDeadXP[1] = "7";
  b.AddLoadLiveXP[1] = "4";
  TBearingInputs in = SteelInputs(false);
  in.Total = {0, 20};
  b.Redo(in);
  // The live field holds the whole additional load: the dead 7 kN read beside it is added
  // in by the fold rule of every load (it was once reset to 0 and lost), 7 + 4 = 11 kN,
  // factored 11 x 1.5 = 16.5; 20 x 1.5 + 16.5 = 46.5 kN.
  EXPECT_EQ(b.AddLoadDeadXP[1], "0");
  EXPECT_EQ(b.AddLoadLiveXP[1], "11.000");
  EXPECT_FLOAT_EQ(b.AddLoadDead[1], 0.0f);
  EXPECT_TRUE(HasLine(b.PrintLines, "Factored additional load on bearing: tank : 11.0 x 1.50 = 16.50 kN"));
  EXPECT_TRUE(HasLine(b.PrintLines, "Total factored load on bearing = 30.00 + 16.50 = 46.50 kN"));
  // 46500 / 70 = 664.3 -> 665, size 700.
  EXPECT_EQ(b.BearLen[1], 700);
}

TEST(BearingRules, WithoutAnAdditionalLoadItsFieldsAreCleared) {
  TBearings b(btSteel);
  b.BTyp[0] = brPadstone;
  b.AddLoadDesc[0] = "old";
  b.AddLoadDeadXP[0] = "12";
  b.Redo(SteelDeadLive(20, 10, 0, 0));
  EXPECT_EQ(b.AddLoadDesc[0], "");
  EXPECT_EQ(b.AddLoadDeadXP[0], "0");
  EXPECT_EQ(CountContaining(b.PrintLines, "dditional"), 0);
}

TEST(BearingRules, BroughtForwardReferences) {
  ScopedLoadEntry entry(true);
  RecordingUserMessages messages;
  FakeMainWindow main;
  // Every item is a steel beam; reaction r has 10 r kN dead and r kN live.
  main.SetHandler(wmGetItemKind, [](std::intptr_t, std::intptr_t) -> std::intptr_t { return StlBeam; });
  main.SetHandler(wmGetReaction, [](std::intptr_t, std::intptr_t l) {
    const int reactNo = l & 0xFF;
    return PackSingle(((l >> 8) & 0xFF) ? 10.0f * reactNo : 1.0f * reactNo);
  });
  TBearings b(btSteel);
  b.Id = 3;
  b.BTyp[0] = brPadstone;
  b.IncAddLoad[0] = true;
  b.AddLoadDeadXP[0] = "#1R2D";
  b.AddLoadLiveXP[0] = "#1R2L";
  b.Redo(SteelDeadLive(20, 10, 0, 0));
  EXPECT_FLOAT_EQ(b.AddLoadDead[0], 20.0f);
  EXPECT_FLOAT_EQ(b.AddLoadLive[0], 2.0f);
  EXPECT_EQ(messages.BoxCount(), 0u);
  // The sheet shows no expression label for a reference.
  EXPECT_TRUE(HasLine(b.PrintLines, "Additional load on bearing:  :  Dead: 20.0 kN   Live: 2.00 kN"));
}

TEST(BearingRules, BroughtForwardReferenceChecks) {
  struct Case {
    const char* ref;
    int ownerId;
    const char* after;
    bool message;
  };
  const Case cases[] = {
      {"#2R1D", 3, "#2R1D", false},      // an earlier item
      {"#3R1D", 3, "?#3R1D", true},      // the beam itself
      {"#5R1", 3, "?#5R1", true},        // a later item
      {"# 2 R1", 3, "# 2 R1", false},    // blanks in the number are ignored
      {"#0R1D", 3, "?#0R1D", true},      // no item 0
      {"#12345R1", 20000, "?#12345", false},  // "R" too far on: marked and cut to 7
      {"#R1", 3, "?#R1", false},              // "R" too early
      {"#2", 3, "?#2", false},                // no "R"
  };
  for (const Case& c : cases) {
    RecordingUserMessages messages;
    std::string ref = c.ref;
    CheckBearingBFReference(ref, c.ownerId);
    EXPECT_EQ(ref, c.after) << c.ref;
    EXPECT_EQ(messages.Contains(std::string("Invalid load expression ") + c.ref), c.message) << c.ref;
  }
}

TEST(BearingRules, ZeroBearingAreaIsReportedNotDivided) {
  // No section (no width) and no load: nothing gives the padstone a length.
  TBearings b(btSteel);
  b.BTyp[0] = brPadstone;
  b.BTyp[1] = brPlate;
  TBearingInputs in;
  in.DeadLive = true;
  in.SectionWidth = 0;
  b.Redo(in);
  EXPECT_EQ(b.BearLen[0], 0);
  EXPECT_FALSE(b.OK());
  EXPECT_TRUE(HasLine(b.PrintLines,
                      "<e>R1: the padstone is 0 x 100 mm: no bearing area, so the stress under it cannot be checked<->"));
  EXPECT_TRUE(HasLine(b.DispLines,
                      "<e>R2: the bearing plate is 0 x 100 mm: no bearing area, so the stress under it cannot be "
                      "checked<->"));
  for (const std::string& line : b.PrintLines) {
    EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    EXPECT_EQ(line.find("NAN"), std::string::npos) << line;
  }
}

TEST(BearingRules, StrengthTooLowIsOneValueOnTheSheetAndInTheCheck) {
  struct Case {
    const char* what;
    std::string ref;
    float stress;
    const char* warning;
  };
  const Case cases[] = {
      // A brick of 4 N/mm2 is below Table 2: fk 0.000001, nothing to design with.
      {"unit below the table", "20000_4.00_000", LocalDesignStrength("20000_4.00_000"),
       "<!><e>Unit strength 4 N/mm<2> is below the range of BS5628-1:2005 Table 2<->"},
      {"strength typed as 0", "", 0.0f, "<e>Local design strength of masonry given as 0.00 N/mm<2> is below 0.01 N/mm<2><->"},
  };
  for (const Case& c : cases) {
    TBearings b(btSteel);
    b.BTyp[0] = brPadstone;
    b.Factor = 1.5f;
    b.MasRef[0] = c.ref;
    b.Stress[0] = c.stress;
    TBearingInputs in = SteelInputs(false);
    in.Total = {20, 0};
    b.Redo(in);
    // 0.7 N/mm2 is used and printed: 30 kN needs 30000 / 70 = 428.6 -> 429.
    EXPECT_FLOAT_EQ(b.DesignStress(0), 0.7f) << c.what;
    // The strength given is kept, so that the next run assumes 0.7 again and says so.
    EXPECT_FLOAT_EQ(b.Stress[0], c.stress) << c.what;
    EXPECT_TRUE(b.StrengthAssumed[0]) << c.what;
    EXPECT_EQ(b.ReqdLen[0], 429) << c.what;
    EXPECT_TRUE(HasLine(b.PrintLines, c.warning)) << c.what << "\n" << Joined(b.PrintLines);
    EXPECT_EQ(CountContaining(b.PrintLines,
                              "Local design strength of masonry (factored) = 0.700 N/mm<2> <e>(assumed: check the "
                              "masonry)<->"),
              1)
        << c.what;
    // No working that gives another value.
    EXPECT_EQ(CountContaining(b.PrintLines, "Local design strength (factored) ="), 0) << c.what;
    // The next recalculation says the same: 0.7 assumed, the warning, no "0/3.5 = 0.00".
    const TLines first = b.PrintLines;
    b.Redo(in);
    EXPECT_EQ(b.PrintLines, first) << c.what << "\n" << Joined(b.PrintLines);
    EXPECT_EQ(b.ReqdLen[0], 429) << c.what;
  }
}

TEST(BearingRules, RoundSectionsGetUserDefinedEnds) {
  TBearings b(btSteel);
  b.BTyp = {brPadstone, brPlate};
  b.PadsAndPlatesToUser();
  EXPECT_EQ(b.BTyp[0], brUser);
  EXPECT_EQ(b.BTyp[1], brUser);
  b.BTyp = {brNone, brUser};
  b.PadsAndPlatesToUser();
  EXPECT_EQ(b.BTyp[0], brNone);
}

TEST(BearingRules, ReactionsFromTheBeam) {
  // A beam answering MaxReact with 10 x support for dead and 1 x support for live parts.
  struct Beam : TBaseCalcItem {
    using TBaseCalcItem::TBaseCalcItem;
    float MaxReact(int r, TWhichLoads set, TFactored) override {
      return (set.Has(duDead) ? 10.0f * r : 0.0f) + (set.Has(duLive) ? 1.0f * r : 0.0f);
    }
  };
  Beam beam(StlBeam, 1, 10, woUnknown);
  const TBearingInputs dl = BearingInputsFromBeam(beam, true);
  EXPECT_EQ(dl.Dead, (std::array<float, 2>{10, 20}));
  EXPECT_EQ(dl.Live, (std::array<float, 2>{1, 2}));
  const TBearingInputs total = BearingInputsFromBeam(beam, false);
  EXPECT_EQ(total.Total, (std::array<float, 2>{11, 22}));
}
