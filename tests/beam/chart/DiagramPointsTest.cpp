// The points the two diagrams take from hand-worked beams: how many samples, and where the
// extreme values lie. Shear is the sum of the forces left of the section (upward
// positive); sagging moments are positive.
#include <gtest/gtest.h>

#include <algorithm>

#include "ChartTestBeams.h"
#include "beam/chart/BMSFDiagram.h"
#include "beam/chart/LoadDiagram.h"

using namespace charttest;

namespace {

// The distance of the point with the greatest (or least) value.
float DistanceOfExtreme(const TChartList& s, bool greatest) {
  const TChartPoint* best = nullptr;
  for (const auto& [key, pt] : s.Points())
    if (best == nullptr || (greatest ? pt->Value > best->Value : pt->Value < best->Value)) best = pt.get();
  return best ? best->Distance : -999.0f;
}

class DiagramPoints : public ChartFixture {
 protected:
  RecordingChartCanvas canvas_;
  const TChartRect rect_{0, 0, 800, 400};
};

}  // namespace

// Span 6 m, a 1 kN/m load over 6 .. 7.5 m (a 1.5 m right cantilever) and 10 kN at 2 m.
// Samples: shear 51 on the span + 1 at 5.9999, 26 on the cantilever of which the first
// (6 m) replaces the span's last, + 1 at 6.0001, the closing zero at 7.5002 and 2 beside
// the point load = 81; moment 52 + 26 + 2 = 80.
// R1 x 6 = 10 x 4 - 1.5 x 0.75 -> R1 = 6.479, R2 = 11.5 - 6.479 = 5.021.
// Shear +6.479 up to 2 m, then 6.479 - 10 = -3.521 to R2, then 1.5 falling to 0 at the tip.
// Moment 6.479 x 2 = 12.958 under the load; -1.5 x 0.75 = -1.125 over R2.
TEST_F(DiagramPoints, SpanWithCantileverAndPointLoad) {
  Add(MakeChartBeam(3, 6, false, {{'R', 'T', "1", "6", "", "7.5"}, {'P', 'T', "10", "2"}}));
  TBMSFDiag chart(3, rect_, &canvas_);
  chart.FillSeries();
  const TChartList& sf = chart.List[0];
  const TChartList& bm = chart.List[1];
  EXPECT_EQ(sf.Count(), 81);
  EXPECT_EQ(bm.Count(), 80);
  EXPECT_TRUE(chart.List[2].Empty());
  EXPECT_NEAR(sf.MaxV, 6.479, 0.002);
  EXPECT_NEAR(sf.MinV, -3.521, 0.002);
  EXPECT_NEAR(bm.MaxV, 12.958, 0.002);
  EXPECT_NEAR(DistanceOfExtreme(bm, true), 2.0, 1e-4);
  EXPECT_NEAR(bm.MinV, -1.125, 0.002);
  EXPECT_NEAR(DistanceOfExtreme(bm, false), 6.0, 0.002);
  EXPECT_FLOAT_EQ(chart.TSpan, 7.5f);
}

// Span 6 m under 10 kN/m: R = 30 kN each end; moment wL^2/8 = 45 kNm at mid-span.
// Samples: 51 + 1 (5.9999) + the closing zero (6.0002) = 53 shear, 52 moment.
TEST_F(DiagramPoints, SimplySupportedUniformLoad) {
  Add(MakeChartBeam(1, 6, false, {{'U', 'T', "10"}}));
  TBMSFDiag chart(1, rect_, &canvas_);
  chart.FillSeries();
  EXPECT_EQ(chart.List[0].Count(), 53);
  EXPECT_EQ(chart.List[1].Count(), 52);
  EXPECT_NEAR(chart.List[0].MaxV, 30.0, 1e-3);
  EXPECT_NEAR(chart.List[0].MinV, -30.0, 1e-3);
  EXPECT_NEAR(chart.List[1].MaxV, 45.0, 1e-3);
  EXPECT_NEAR(DistanceOfExtreme(chart.List[1], true), 3.0, 1e-4);
  // 45 kNm -> scale 0 .. 45 with the shear -30 .. 30: 75 / 10 = 7 -> step 10, -30 .. 50.
  EXPECT_EQ(chart.MinY, -30);
  EXPECT_EQ(chart.MaxY, 50);
  EXPECT_GE(chart.YStep, 10);
}

// The reference beam under every load with live load everywhere:
// R1 x 5 = 8 x 5 x 2.5 + 2 x 1.5 x 5.75 + 20 x 6.5 - 2 x 1 x 0.5 - 4 x 1 = 242.25 -> R1 = 48.45;
// total 40 + 3 + 20 + 2 + 4 = 69 -> R2 = 20.55.
// Moment over R1 -(2 x 1.5 x 0.75 + 20 x 1.5) = -32.25; over R2 -(2 x 1 x 0.5 + 4 x 1) = -5.
// Shear left of R1 -23; right of R1 48.45 - 23 = 25.45; left of R2 25.45 - 40 = -14.55.
// Greatest sagging where the shear is 0: x = 25.45 / 8 = 3.181, M = -32.25 + 25.45x - 4x^2
// = 8.231; the nearest sample (3.2 m) gives -32.25 + 81.44 - 40.96 = 8.23.
TEST_F(DiagramPoints, ReferenceBeamExtremes) {
  Add(ReferenceBeam(2));
  TBMSFDiag chart(2, rect_, &canvas_);
  chart.FillSeries();
  const TChartList& sf = chart.List[0];
  const TChartList& bm = chart.List[1];
  EXPECT_NEAR(bm.MinV, -32.25, 0.01);
  EXPECT_NEAR(DistanceOfExtreme(bm, false), 0.0, 0.002);
  EXPECT_NEAR(bm.MaxV, 8.23, 0.01);
  EXPECT_NEAR(DistanceOfExtreme(bm, true), 3.2, 1e-4);
  EXPECT_NEAR(sf.MinV, -23.0, 0.01);
  EXPECT_NEAR(sf.MaxV, 25.45, 0.81);  // 25.45 at R1, 24.65 at the first span sample (0.1 m)
}

// With "InvertBMDiag" on the moments change sign: sagging plots below the axis.
TEST_F(DiagramPoints, InvertedMomentsChangeSign) {
  ChartInvertBM = true;
  Add(MakeChartBeam(1, 6, false, {{'U', 'T', "10"}}));
  TBMSFDiag chart(1, rect_, &canvas_);
  chart.FillSeries();
  EXPECT_NEAR(chart.List[1].MinV, -45.0, 1e-3);
  EXPECT_NEAR(chart.List[1].MaxV, 0.0, 1e-3);
  chart.Draw();
  // The value labels keep their own sign: every tick below the axis reads -YStep, -2 YStep,
  // ... down to MinY (at or below the sagging moment of -45), minus sign and all (a negative
  // shear would otherwise read as positive).
  ASSERT_LE(chart.MinY, -45);
  std::vector<std::string> below, expected;
  for (const auto& t : canvas_.texts)
    if (!t.text.empty() && t.text[0] == '-') below.push_back(t.text);
  for (std::int64_t v = -chart.YStep; v >= chart.MinY; v -= chart.YStep) expected.push_back(std::to_string(v));
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(below, expected);
}

// The loading diagram of the reference beam: total 2 + 6 = 8 kN/m over the span and 2 kN/m
// on the cantilevers, dead 2 kN/m throughout, live 6 kN/m on the span, live point loads of
// 20 kN at -1.5 m and 4 kN at 6 m.
TEST_F(DiagramPoints, LoadingDiagramOfTheReferenceBeam) {
  Add(ReferenceBeam(2));
  TLoadDiag chart(2, rect_, &canvas_);
  chart.FillSeries();
  EXPECT_NEAR(chart.List[0].MaxV, 8.0, 1e-4);
  EXPECT_NEAR(chart.List[1].MaxV, 2.0, 1e-4);
  EXPECT_NEAR(chart.List[2].MaxV, 6.0, 1e-4);
  EXPECT_FLOAT_EQ(chart.CantR1Span, 1.5f);
  EXPECT_FLOAT_EQ(chart.CantR2Span, 1.0f);
  ASSERT_EQ(chart.PLList.Count(), 2);
  const auto* left = dynamic_cast<const TChartPLPoint*>(chart.PLList.Points().begin()->second.get());
  ASSERT_NE(left, nullptr);
  EXPECT_FLOAT_EQ(left->Distance, -1.5f);
  EXPECT_FLOAT_EQ(left->PLLive, 20.0f);
  EXPECT_FALSE(chart.CantOnly);
  EXPECT_EQ(chart.GetTitle(), "Beam loading");

  chart.Draw();
  std::vector<std::string> texts;
  for (const auto& t : canvas_.texts) texts.push_back(t.text);
  // Dead reactions (hand): R1 x 5 = 2 x 5 x 2.5 + 2 x 1.5 x 5.75 - 2 x 1 x 0.5 = 41.25 -> 8.25;
  // R2 = 15 - 8.25 = 6.75. Live: R1 = 48.45 - 8.25 = 40.20, R2 = 20.55 - 6.75 = 13.80.
  for (const char* expected : {"8.25 (D)", "40.20 (L)", "6.75 (D)", "13.80 (L)", "20.00 (L)", "4.00 (L)", "Beam loading",
                               "Total kN", "Dead", "Live"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
}

// A plain cantilever (a 2 m right cantilever, no span) is titled as one and has no R2
// arrow: R1 carries the 5 kN; the moment over R1 is -5 x 2 = -10 kNm.
TEST_F(DiagramPoints, PlainCantilever) {
  Add(MakeChartBeam(4, 0, false, {{'P', 'T', "5", "2"}}));
  TLoadDiag load(4, rect_, &canvas_);
  load.FillSeries();
  EXPECT_TRUE(load.CantOnly);
  EXPECT_EQ(load.GetTitle(), "Cantilever loading");
  load.Draw();
  int reactionLabels = 0;
  for (const auto& t : canvas_.texts)
    if (t.text == "5.00") ++reactionLabels;
  EXPECT_EQ(reactionLabels, 2);  // the point load's label and R1's; no R2
  TBMSFDiag bmsf(4, rect_, &canvas_);
  bmsf.FillSeries();
  EXPECT_NEAR(bmsf.List[1].MinV, -10.0, 0.01);
}

// A beam that is no longer there: the loading diagram is the bare frame, nothing fails.
TEST_F(DiagramPoints, MissingBeamLeavesTheFrame) {
  TLoadDiag load(9, rect_, &canvas_);
  load.FillSeries();
  load.Draw();
  TBMSFDiag bmsf(9, rect_, &canvas_);
  bmsf.FillSeries();
  bmsf.Draw();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(load.List[static_cast<std::size_t>(i)].Empty());
  EXPECT_TRUE(bmsf.List[0].Empty());
}
