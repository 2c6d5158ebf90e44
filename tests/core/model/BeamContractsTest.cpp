/*
 * Checks TRectSection's bending properties against hand-worked values and its text under two
 * number formats. It then checks TBaseBeam's rule that geometry is recalculated on read only while
 * the beam is edited. That rule is tested through CountingBeam, whose overrides do nothing but
 * count recalculations. Last come the empty answers of the base timber beam.
 */
#include <gtest/gtest.h>

#include "core/model/AbstractBeam.h"
#include "core/model/AbstractStlBeam.h"
#include "core/model/RectSection.h"
#include "core/text/NumberFormat.h"

namespace {

struct SectionCase {
  float b, D;
  int E;
  float Z, I, EI;
  const char* name;
};

TEST(RectSection, PropertiesAgainstHandValues) {
  const SectionCase cases[] = {
      // 50 x 100: Z = 50 * 100^2 / 6000 = 83.333 cm3; I = 83.333 * 100 / 20 = 416.67 cm4
      // (= 50 * 100^3 / 12 mm4 / 1e4); EI = 416.67 * 10800 * 1e-5 = 45.0 (1e9 N mm2).
      {50.0f, 100.0f, 10800, 83.3333f, 416.667f, 45.0f, "50 x 100"},
      // 75 x 225: Z = 75 * 50625 / 6000 = 632.81; I = 632.81 * 225 / 20 = 7119.1;
      // EI = 7119.1 * 8800 * 1e-5 = 626.48.
      {75.0f, 225.0f, 8800, 632.8125f, 7119.14f, 626.484f, "75 x 225"},
      // 47.5 x 200: Z = 47.5 * 40000 / 6000 = 316.67; I = 3166.7; EI = 3166.7 * 5800e-5 = 183.67.
      {47.5f, 200.0f, 5800, 316.667f, 3166.67f, 183.667f, "47.5 x 200"},
  };
  for (const auto& c : cases) {
    TRectSection s(Nul, 1, 111, woTimBm);
    s.b = c.b;
    s.D = c.D;
    s.SetE(c.E);
    // Each tolerance is 1e-5 of its expected value, leaving room for float rounding across the
    // unit changes in the hand formulas.
    EXPECT_NEAR(s.Z(), c.Z, c.Z * 1e-5) << c.name;
    EXPECT_NEAR(s.I(), c.I, c.I * 1e-5) << c.name;
    EXPECT_NEAR(s.EI(), c.EI, c.EI * 1e-5) << c.name;
    // Name prints b and D without a trailing zero, as 50 rather than 50.0 shows.
    EXPECT_EQ(s.Name(), c.name);
  }
}

TEST(RectSection, EILineWithThousandsSeparators) {
  // The first argument is the decimal separator and the second the thousands one, as the two
  // format tests together show. EILine rounds I, E and EI to whole numbers.
  ScopedNumberFormat fmt('.', ',');
  TRectSection s(Nul, 1, 111, woTimBm);
  s.b = 75.0f;
  s.D = 225.0f;
  s.SetE(8800);
  // I = 7119.14 -> "7,119"; E "8,800"; EI 626.48 -> "626".
  EXPECT_EQ(s.EILine(), "7,119 x 8,800 = 626 x 1e9 Nmm<2>");
}

TEST(RectSection, NameInTheUsersDecimalFormat) {
  ScopedNumberFormat fmt(',', '.');
  TRectSection s(Nul, 1, 111, woTimBm);
  s.b = 47.5f;
  s.D = 200.0f;
  EXPECT_EQ(s.Name(), "47,5 x 200");
}

// The least beam: geometry is recalculated before it is read while the beam is edited.
class CountingBeam : public TBaseBeam {
 public:
  using TBaseBeam::TBaseBeam;
  int redos = 0;
  float BMat(float, TWhichLoads, TLiveOn, TFactored) override { return 0; }
  float SFat(float, TWhichLoads, TLiveOn, TFactored) override { return 0; }
  bool CheckHash(int) override { return false; }
  void HashVars(TLines&) override {}
  TLines AnalysisLines(const ABlock&) override { return {}; }
  float LoadBetween(float, float) override { return 0; }
  void LoadsChanged() override {}
  // RedoAll counts each run, sets a known R1CantLen and clears Edited, so a later read can tell
  // whether recalculation ran.
  void RedoAll() override {
    ++redos;
    fR1CantLen = 0.5f;
    SetEdited(false);
  }
  void ShowStlAnalysis() override {}
  TTypedValue Span4L(const std::string&) override { return {}; }
  TTypedValue Cant4L(int, const std::string&) override { return {}; }
  TLines StlAnalysis() override { return {}; }
  void ShowTimAnalysis() override {}
  TLines TimAnalysis() override { return {}; }
  void ShowLoadDiagram() override {}
  void ShowBMSFDiagram() override {}
};

TEST(AbstractBeam, SettingTheSameSpanChangesNothing) {
  CountingBeam beam(ABeam, 1, 110, woLoads);
  beam.SetSpan(4.0f);
  // A new span marks the beam edited; reading Span then runs RedoAll first, which clears the flag.
  EXPECT_TRUE(beam.Edited());
  EXPECT_EQ(beam.Span(), 4.0f);  // recalculated first
  EXPECT_EQ(beam.redos, 1);
  EXPECT_FALSE(beam.Edited());
  // Setting the same span again does not mark the beam edited, so the next read does no
  // recalculation.
  beam.SetSpan(4.0f);
  EXPECT_FALSE(beam.Edited());
  EXPECT_EQ(beam.R1CantLen(), 0.5f);
  EXPECT_EQ(beam.redos, 1);  // not edited: no recalculation
}

TEST(AbstractBeam, BaseDesignsAreAbsent) {
  CountingBeam beam(ABeam, 1, 110, woLoads);
  EXPECT_EQ(beam.Stl(), nullptr);
  EXPECT_EQ(beam.Tim(), nullptr);
  EXPECT_EQ(beam.PLCount(), 0);
  EXPECT_EQ(beam.StlFailMessage(), "");
}

TEST(BaseTimBeam, BaseAnswersAndStoredUtilisations) {
  TBaseTimBeam tim(Nul, 1, 113, woTimBm);
  EXPECT_EQ(tim.ShearDef(), 0.0f);
  EXPECT_FALSE(tim.Calc(true));
  EXPECT_EQ(tim.PComp(), 0.0f);
  EXPECT_EQ(tim.PCompLine(), "");
  EXPECT_EQ(tim.GetutDesignBM(sgCantR2), 0.0f);
  // Data exists from construction, so its fields can be read without a null check.
  ASSERT_NE(tim.Data, nullptr);
}

}  // namespace
