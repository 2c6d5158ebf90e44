// What the engine draws: the filled and hatched bands keep every point however many there
// are, equal distances replace each other, series that have no drawing are left out, and
// the layout keeps the curve out of the legend.
#include <gtest/gtest.h>

#include <set>

#include "ChartTestBeams.h"
#include "beam/chart/LoadDiagram.h"

using namespace charttest;

namespace {

// A chart whose three series the test fills itself.
class PlainChart : public TBaseChart {
 public:
  PlainChart(const TChartRect& r, IChartCanvas* canvas) : TBaseChart(0, r, canvas) {}
  int GetBase() override { return fBase == 0 ? (fBase = y2 - 3 * TextHtLegend) : fBase; }
  std::string GetTitle() override { return "test"; }
  void SetColors() override {}
  bool GetPrintWithLoads() override { return false; }
  void SetPrintWithLoads(bool) override {}
  void FillSeries() override {}
};

class ChartDrawing : public ChartFixture {
 protected:
  RecordingChartCanvas canvas_;
};

}  // namespace

TEST(ChartSeries, EqualDistancesReplaceAndNonNumbersAreDropped) {
  TChartList s;
  s.AddPoint(2.0f, 5.0f);
  s.AddPoint(2.00001f, 7.0f);  // the same distance to 0.0001 m: replaces
  s.AddPoint(2.0002f, -1.0f);
  s.AddPoint(std::numeric_limits<float>::quiet_NaN(), 3.0f);
  s.AddPoint(3.0f, std::numeric_limits<float>::infinity());
  ASSERT_EQ(s.Count(), 2);
  EXPECT_FLOAT_EQ(s.Points().begin()->second->Value, 7.0f);
  s.FindMinMax();
  EXPECT_FLOAT_EQ(s.MinV, -1.0f);
  EXPECT_FLOAT_EQ(s.MaxV, 7.0f);
  // Keys keep distance order from -400 m to beyond 400 m.
  s.AddPoint(-400.0f, 0.0f);
  s.AddPoint(450.0f, 0.0f);
  EXPECT_FLOAT_EQ(s.Points().begin()->second->Distance, -400.0f);
  EXPECT_FLOAT_EQ(s.Points().rbegin()->second->Distance, 450.0f);
  s.ClearPoints();
  EXPECT_TRUE(s.Empty());
  EXPECT_FLOAT_EQ(s.MaxV, 0.0f);
}

// A filled or hatched band of n points is a polygon of 2n + 1 corners, whatever n is: a
// fixed corner buffer of 256 would be overrun beyond 127 points.
TEST_F(ChartDrawing, BandsKeepEveryPointOfLongSeries) {
  for (int n : {1, 127, 128, 5000}) {
    canvas_.polygons.clear();
    PlainChart chart({0, 0, 900, 500}, &canvas_);
    chart.Span = chart.TSpan = 10;
    chart.List[0].SeriesType = TSeriesType::stFill;
    chart.List[1].SeriesType = TSeriesType::stRgnB;
    for (int i = 0; i < n; ++i) {
      const float x = 10.0f * static_cast<float>(i) / static_cast<float>(n);
      chart.List[0].AddPoint(x, (i % 2) ? 3.0f : -2.0f);
      chart.List[1].AddPoint(x, 1.0f);
    }
    chart.List[0].FindMinMax();
    chart.List[1].FindMinMax();
    chart.SetWidth(900);
    chart.ScaleChartY();
    chart.Draw();
    std::size_t bands = 0;
    for (const auto& poly : canvas_.polygons)
      if (poly.size() == 2 * static_cast<std::size_t>(n) + 1) ++bands;
    EXPECT_EQ(bands, 2u) << n;  // the fill and the hatch outline
  }
}

// Fifty short loads at distinct places give the loading diagram 200 points of total load;
// the band is drawn over all of them.
TEST_F(ChartDrawing, FiftyLoadsFillEveryPoint) {
  std::vector<Typed> loads;
  for (int i = 0; i < 50; ++i) {
    const double from = 0.1 * i;
    loads.push_back({'R', 'T', std::to_string(1 + i % 5), std::to_string(from), "", std::to_string(from + 0.05)});
  }
  Add(MakeChartBeam(5, 6, false, loads));
  TLoadDiag chart(5, {0, 0, 1000, 500}, &canvas_);
  chart.FillSeries();
  const int n = chart.List[0].Count();
  EXPECT_GE(n, 128);
  chart.Draw();
  bool found = false;
  for (const auto& poly : canvas_.polygons) found = found || poly.size() == 2 * static_cast<std::size_t>(n) + 1;
  EXPECT_TRUE(found);
}

TEST_F(ChartDrawing, SeriesWithoutADrawingHaveNoLegendEntry) {
  PlainChart chart({0, 0, 800, 400}, &canvas_);
  chart.Span = chart.TSpan = 5;
  chart.List[0].SeriesType = TSeriesType::stRgnCross;
  chart.List[0].Caption = "cross";
  chart.List[0].AddPoint(1, 1);
  chart.List[1].SeriesType = TSeriesType::stLine;
  chart.List[1].Caption = "line";
  chart.List[1].AddPoint(1, 1);
  chart.List[1].AddPoint(2, 2);
  chart.ScaleChartY();
  EXPECT_EQ(chart.CaptionCount, 1);
  chart.Draw();
  EXPECT_TRUE(canvas_.polygons.empty() || canvas_.polygons.size() == 0u);
  for (const auto& t : canvas_.texts) EXPECT_NE(t.text, "cross");
}

// A curve reaching into the top-right corner pushes the plot down until it clears the
// legend box (or the top comes within 50 pixels of the axis).
TEST_F(ChartDrawing, CurveKeepsClearOfTheLegend) {
  PlainChart chart({0, 0, 800, 400}, &canvas_);
  chart.Span = chart.TSpan = 10;
  chart.List[0].SeriesType = TSeriesType::stLine;
  chart.List[0].Caption = "S.F. kN";
  for (int i = 0; i <= 10; ++i) chart.List[0].AddPoint(static_cast<float>(i), static_cast<float>(i));
  chart.List[0].FindMinMax();
  chart.ScaleChartY();
  const int h = chart.TextHtLegend;
  for (const auto& [key, pt] : chart.List[0].Points())
    if (chart.X(pt->Distance) > chart.LegendTL.x) {
      EXPECT_GE(chart.Y(pt->Value), chart.LegendBR.y + h / 2);
    }
  // The value labels stand at least two text heights apart.
  EXPECT_GE(static_cast<double>(chart.YStep) * chart.PixY, 2.0 * h);
}

// Fonts are fitted to the width: the legend's average character width (half the size
// here) may not exceed a 80th of the width, down to 6 points.
TEST_F(ChartDrawing, FontsFitTheWidth) {
  PlainChart wide({0, 0, 1600, 400}, &canvas_);
  wide.Draw();
  PlainChart narrow({0, 0, 400, 300}, &canvas_);
  narrow.Draw();
  PlainChart tiny({0, 0, 100, 100}, &canvas_);
  tiny.Draw();
  // 1600 / 80 = 20 -> 32 pt already fits (16); 400 / 80 = 5 -> 11 pt (11 / 2 = 5); 100 / 80 = 1
  // -> stops at 6 pt.
  EXPECT_EQ(wide.TXW, 7);
  std::set<int> sizes;
  for (const auto& t : canvas_.texts) sizes.insert(t.size);
  EXPECT_TRUE(sizes.count(32));
  EXPECT_TRUE(sizes.count(11));
  EXPECT_TRUE(sizes.count(6));
}
