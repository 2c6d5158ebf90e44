// The beam item: creation, registration, captions and print options, positions, note values,
// deflection limits, references and the loading-diagram points.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "BeamTestSupport.h"
#include "DotNumber.h"
#include "beam/item/BeamRegistration.h"
#include "beam/item/ChartPointList.h"
#include "core/expr/ExprCorrector.h"
#include "core/items/ItemFactory.h"

using namespace beamtest;

namespace {

class BeamItem : public ::testing::Test {
 protected:
  void SetUp() override { SetProjectMode(false); }
  FakeMainWindow main;
  RecordingUserMessages messages;
};

}  // namespace

TEST_F(BeamItem, CreationDefaultsByKind) {
  ProjectInfo.PrtLoadDiagram = true;
  ProjectInfo.NewBeamAutoOW = true;
  struct Case {
    TItemTypes kind;
    int defPrint, valid;
    const char* itemName;
  };
  for (const Case& c : {Case{LoadsOnly, 2, 3, ""}, Case{StlBeam, 4, 15, "Steel beam: Loc"},
                        Case{TimBeam, 16, 51, "Timber beam: Loc"}, Case{ABeam, 20, 63, "Steel/timber beam: Loc"}}) {
    TBeam b(c.kind, 3, 130, woLoads);
    b.Location = "Loc";
    EXPECT_EQ(b.DefPrint, c.defPrint);
    EXPECT_EQ(b.PrtPrjOps, c.defPrint);
    EXPECT_EQ(b.ValidPrtOps(), c.valid);
    EXPECT_EQ(b.ItemName(), c.itemName);
    EXPECT_TRUE(b.IsNew);
    EXPECT_TRUE(b.Edited());
    EXPECT_TRUE(b.PrintLoadDiagram);
    EXPECT_FALSE(b.PrintBMSFDiagram);
    EXPECT_TRUE(b.AutoOW);
    EXPECT_EQ(Joined(b.DispLines), Joined({"", "Press [Alt-L] to enter loads"}));
    EXPECT_EQ(b.GetCaption(), "ITEM 3: BEAM LOADS");
  }
}

TEST_F(BeamItem, RegisteredForTheFourBeamKinds) {
  ClearItemKinds();
  RegisterBeamItems();
  for (TItemTypes k : {LoadsOnly, StlBeam, TimBeam, ABeam}) {
    std::unique_ptr<TBaseItem> item = NewItem(k);
    ASSERT_NE(item, nullptr);
    EXPECT_NE(dynamic_cast<TBeam*>(item.get()), nullptr);
    EXPECT_EQ(item->What(), k);
  }
  EXPECT_FALSE(ItemKindRegistered(Stanch));
  ClearItemKinds();
  ResetItemCounters();
}

TEST_F(BeamItem, CaptionAndPrintDescriptions) {
  TBeam b(LoadsOnly, 2, 120, woLoads);
  b.ScriptCaption = "Lintel";
  EXPECT_EQ(b.GetCaption(), "ITEM 2: Lintel");
  EXPECT_EQ(b.PrintDesc(1), "Page heading only");
  EXPECT_EQ(b.PrintDesc(2), "Loads only");
  b.Notes = {"Output.Add('x');"};
  EXPECT_EQ(b.PrintDesc(2), "Loads + script output");
  EXPECT_EQ(b.PrintDesc(4), "Loads + steel beam");
  EXPECT_EQ(b.PrintDesc(8), "Steel beam analysis");
  EXPECT_EQ(b.PrintDesc(16), "Loads + timber beam");
  EXPECT_EQ(b.PrintDesc(32), "Timber beam analysis");
  EXPECT_EQ(b.PrintDesc(64), "N/A");
}

TEST_F(BeamItem, PrintLinesWithoutDesignObjectsAreSafe) {
  auto b = MakeBeam(1, "B1", 5, {{'U', 'T', "floor", "16", "", "", ""}});
  EXPECT_TRUE(b->GetPrintLines(1).empty());
  EXPECT_EQ(b->GetPrintLines(2), b->PrintLines);
  // An option read from a file may name a design the beam has not got: the loads only.
  EXPECT_EQ(b->GetPrintLines(4), b->PrintLines);
  EXPECT_TRUE(b->GetPrintLines(8).empty());
  EXPECT_EQ(b->GetPrintLines(16), b->PrintLines);
  EXPECT_TRUE(b->GetPrintLines(32).empty());
  EXPECT_TRUE(b->GetPrintLines(7).empty());
  TLines t = {"after"};
  b->InsertPrintLines(t);
  EXPECT_EQ(t.size(), b->PrintLines.size() + 1);
  EXPECT_EQ(t.back(), "after");
  EXPECT_EQ(t.front(), b->PrintLines.front());
}

TEST_F(BeamItem, SpanPositions) {
  auto b = MakeBeam(1, "B1", 5, {});
  EXPECT_EQ(b->SpanPos(0), " at R1");
  EXPECT_EQ(b->SpanPos(5), " at R2");
  EXPECT_EQ(b->SpanPos(4.9996f), " at R2");
  EXPECT_EQ(b->SpanPos(4.999f), " at 5.00 m. from R1");
  EXPECT_EQ(b->SpanPos(2.125f), " at 2.13 m. from R1");
  EXPECT_EQ(b->SpanPos(-1), " at -1.00 m. from R1");
}

// 16 kN/m over 5 m: R1 = R2 = 40, W = 80, M = 50, V = 40 (read at R2 as -40),
// EI d = 5 w L^4 / 384 = 130.21.
TEST_F(BeamItem, HashVarsPutBeamValuesIntoNotes) {
  auto b = MakeBeam(1, "B1", 5, {{'U', 'T', "floor", "16", "", "", ""}});
  TLines t = {"R1 #R1 R2 #R2 W #W", "BM #BM SF #SF", "L #L", "no hash", "#D"};
  b->HashVars(t);
  EXPECT_EQ(t[0], "R1 40.00 R2 40.00 W 80.00");
  EXPECT_EQ(t[1], "BM 50.000 SF 40.000");
  EXPECT_EQ(t[2], "L 5.000");
  EXPECT_EQ(t[3], "no hash");
  EXPECT_NEAR(txtest::LeadingNumber(t[4]), 130.21, 0.13);  // three decimals of EI d, within 0.1 %
  TLines empty;
  b->HashVars(empty);
  EXPECT_TRUE(empty.empty());
}

TEST_F(BeamItem, DeflectionLimits) {
  // A 5 m span with cantilevers of 2 m on the left and 1.5 m on the right.
  auto b = MakeBeam(1, "B1", 5, {{'P', 'T', "tip", "1", "6.5", "", ""}, {'P', 'T', "back", "1", "-2", "", ""}});
  struct Case {
    int which;  // 0 the span, 1 or 2 a cantilever
    const char* xp;
    float mm;
  };
  // L/360 on 5 m: 5000 / 360 = 13.89 mm; 2L/360: 10000 / 360 = 27.78 mm.
  // L/180 on the cantilevers: 2000 / 180 = 11.11 mm, 1500 / 180 = 8.33 mm.
  for (const Case& c : {Case{0, "L/360", 13.889f}, Case{0, "2L/360", 27.778f}, Case{0, "2 L/360", 27.778f},
                        Case{1, "L/180", 11.111f}, Case{2, "l/180", 8.333f}, Case{0, "20", 20.0f}}) {
    const TTypedValue v = c.which == 0 ? b->Span4L(c.xp) : b->Cant4L(c.which, c.xp);
    ASSERT_TRUE(v.Ok()) << c.xp << ": " << v.refusal;
    EXPECT_NEAR(v.value, c.mm, 0.001f) << c.xp;
  }
}

// A limit that cannot be read is refused with a word naming the limit, never taken as 0 or as
// the number left when a letter is dropped ("L/360W" would be 13.9 mm).
TEST_F(BeamItem, ADeflectionLimitThatCannotBeReadIsRefused) {
  auto b = MakeBeam(1, "B1", 5, {{'P', 'T', "tip", "1", "6.5", "", ""}, {'P', 'T', "back", "1", "-2", "", ""}});
  for (const char* xp : {"L/36O", "L/360W", "L/", "L/2,5"}) {
    for (int which : {0, 1, 2}) {
      const TTypedValue v = which == 0 ? b->Span4L(xp) : b->Cant4L(which, xp);
      EXPECT_FALSE(v.Ok()) << xp << " " << which << " read as " << v.value;
      const char* name = which == 0 ? "The span deflection limit" : which == 1 ? "The LH cantilever deflection limit"
                                                                               : "The RH cantilever deflection limit";
      EXPECT_NE(v.refusal.find(std::string(name) + " \"" + xp + "\" cannot be read"), std::string::npos) << v.refusal;
    }
  }
}

TEST_F(BeamItem, PointLoadsCountAndPositions) {
  auto b = MakeBeam(1, "B1", 5,
                    {{'P', 'T', "a", "1", "1.5", "", ""}, {'U', 'T', "u", "2", "", "", ""}, {'P', 'T', "b", "1", "3", "", ""}});
  EXPECT_EQ(b->PLCount(), 2);
  EXPECT_FLOAT_EQ(b->PLPos(1), 1.5f);
  EXPECT_FLOAT_EQ(b->PLPos(2), 3.0f);
  EXPECT_FLOAT_EQ(b->PLPos(3), 0.0f);
  auto none = MakeBeam(2, "B2", 5, {{'U', 'T', "u", "2", "", "", ""}});
  EXPECT_EQ(none->PLCount(), 0);
}

TEST_F(BeamItem, ReferencesAndRenumbering) {
  TBeam b(LoadsOnly, 5, 150, woLoads);
  b.SetSpan(4);
  BmDataRec d;
  d.TypChar = 'P';
  d.DurChar = 'T';
  d.Ld1XP = "#12R1";
  d.FromXP = "2";
  b.GetLoad(0)->SetData(d);
  // CheckHash looks for the text "#1", so item 1 is "used" by #12R1.
  EXPECT_TRUE(b.CheckHash(1));
  EXPECT_TRUE(b.CheckHash(12));
  EXPECT_FALSE(b.CheckHash(3));
  EXPECT_TRUE(b.UsesId(12));
  EXPECT_FALSE(b.UsesId(1));

  EXPECT_FALSE(b.Renumber(7, 7));
  EXPECT_TRUE(b.Renumber(12, 3));
  EXPECT_EQ(b.Loads[0]->Typed().Ld1XP, "#3R1");
  EXPECT_TRUE(b.Edited());
  EXPECT_TRUE(b.Renumber(5, 4));
  EXPECT_EQ(b.Id(), 4);
  EXPECT_EQ(b.Loads[0]->OwnerId(), 4);
  EXPECT_FALSE(b.Renumber(9, 8));
}

TEST_F(BeamItem, ProjectManagerLineAndVersionCharacter) {
  auto b = MakeBeam(7, "Lintel", 2.4f, {{'U', 'T', "w", "3", "", "", ""}});
  EXPECT_EQ(b->PrjMgrLine(), "  7: Beam: Lintel [2.4 m.]");
  EXPECT_EQ(b->MinVerCh(), U'\u00F7');  // 247
  auto c = MakeBeam(8, "Cant", 3, {{'P', 'T', "w", "3", "4", "", ""}, {'P', 'T', "v", "1", "-0.5", "", ""}});
  EXPECT_EQ(c->PrjMgrLine(), "  8: Beam: Cant [3.0+1.0 m.]");
  EXPECT_EQ(c->MinVerCh(), U'\u00FA');  // 250: a load starts left of R1
  c->ScriptPrjMgrLine = "(script)";
  EXPECT_EQ(c->PrjMgrLine(), "  8: Beam: Cant [3.0+1.0 m.] (script)");
}

// Loading diagram of a 4 m span: 2 kN/m dead over the span, a varying live load from
// -3 kN/m at 1 m to +3 kN/m at 3 m (zero crossing at 1 + (-3) / ((-3 - 3) / 2) = 2 m) and
// a dead point load of 5 kN at 2 m.
TEST_F(BeamItem, LoadDiagramPoints) {
  SetProjectMode(true);
  auto b = MakeBeam(1, "B1", 4,
                    {{'U', 'D', "u", "2", "", "", ""}, {'V', 'L', "v", "-3", "1", "3", "3"},
                     {'P', 'D', "p", "5", "2", "", ""}});
  // Totals: at every point the dead 2 kN/m plus the varying load there.
  std::vector<std::pair<std::string, float>> tl;
  for (const auto& [key, pt] : b->DiagTLList->Points()) tl.emplace_back(key, pt->Value);
  // UDL: -0.0001, 0.0001, 3.9999, 4.0001; varying load: 0.9999, 1.0001, 2, 2.9999, 3.0001.
  ASSERT_EQ(tl.size(), 9u);
  EXPECT_EQ(tl.front().first, "499.9999");
  EXPECT_EQ(tl[4].first, "502.0000");
  EXPECT_NEAR(tl[4].second, 2.0f, 1e-3f);    // zero crossing: dead only
  EXPECT_NEAR(tl[3].second, -1.0f, 1e-3f);   // just right of 1 m: 2 - 3
  EXPECT_NEAR(tl[5].second, 5.0f, 1e-3f);    // just left of 3 m: 2 + 3
  EXPECT_NEAR(tl[6].second, 2.0f, 1e-3f);    // just right of 3 m
  EXPECT_NEAR(tl[0].second, 0.0f, 1e-3f);    // left of the beam
  EXPECT_EQ(b->DiagDLList->Count(), 4);
  EXPECT_EQ(b->DiagLLList->Count(), 5);
  ASSERT_EQ(b->DiagPLList->Count(), 1);
  const auto* pl = static_cast<const TChartPLPoint*>(b->DiagPLList->Points().begin()->second.get());
  EXPECT_FLOAT_EQ(pl->Distance, 2.0f);
  EXPECT_FLOAT_EQ(pl->PLDead, 5.0f);
  EXPECT_FLOAT_EQ(pl->PLLive, 0.0f);
  EXPECT_NEAR(pl->DLTot, 2.0f, 1e-3f);
}
