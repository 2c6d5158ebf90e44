// The diagrams as the user sees them, checked by their pixels: the live-load hatching stays
// inside the region where live load acts (in the picture, the copy and the window), and the
// labels stand where they are read. A recording canvas cannot see a clip that the painter
// ignores, so every case here is drawn on a real picture.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "../ChartTestBeams.h"
#include "DiagramPictureFolder.h"
#include "beam/gui/DiagramWindows.h"
#include "beam/gui/QtChartCanvas.h"

using namespace charttest;

namespace {

QRgb Rgb(TColor c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }
bool Is(const QImage& image, int x, int y, TColor c) { return (image.pixel(x, y) & 0xFFFFFF) == (Rgb(c) & 0xFFFFFF); }

// The layout a picture of this size is drawn with (worked out on the same metrics).
struct Layout {
  std::unique_ptr<QImage> device;
  std::unique_ptr<QtChartCanvas> canvas;
  std::unique_ptr<TBaseChart> chart;
  TBaseChart* operator->() const { return chart.get(); }
  TBaseChart& operator*() const { return *chart; }
};
Layout LayoutOf(TDiagramKind kind, int id, int w, int h) {
  Layout l;
  l.device = std::make_unique<QImage>(w, h, QImage::Format_RGB32);
  l.device->setDotsPerMeterX(3780);
  l.device->setDotsPerMeterY(3780);
  l.canvas = std::make_unique<QtChartCanvas>(nullptr, l.device.get());
  l.chart = MakeDiagramChart(kind, id, w, h, l.canvas.get());
  l.chart->ScaleChartY();
  return l;
}

// A live load's intensity (kN/m) along the beam: where the hatching may stand.
struct LiveCase {
  const char* name;
  std::vector<Typed> loads;
  double from, to;                      // the live load's extent, m
  std::function<double(double)> value;  // its intensity at a distance inside it
};

// Counts the pixels of the colour outside the region under the curve value() between from
// and to (a margin of `slack` pixels for the pen), leaving out the legend box.
struct HatchCount {
  int inside = 0, outside = 0;
};
HatchCount CountHatch(const QImage& image, const TBaseChart& chart, const LiveCase& c, TColor colour, int slack) {
  HatchCount n;
  const int xa = chart.X(c.from), xb = chart.X(c.to);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (!Is(image, x, y, colour)) continue;
      if (x >= chart.LegendTL.x - 1 && x <= chart.LegendBR.x + 1 && y >= chart.LegendTL.y - 1 && y <= chart.LegendBR.y + 1)
        continue;
      bool in = x >= xa - slack && x <= xb + slack && y <= chart.OrigY + slack;
      if (in) {
        // The highest curve within the slack either side (steps stand on a pixel edge).
        const double d = (x - chart.OrigX) / chart.PixX, e = (slack + 1) / chart.PixX;
        double top = 0;
        for (double t : {d - e, d, d + e}) top = std::max(top, c.value(std::clamp(t, c.from, c.to)));
        in = y >= chart.Y(top) - slack;
      }
      ++(in ? n.inside : n.outside);
    }
  return n;
}

class DiagramPixelsTest : public ChartFixture {};

// Every beam is dead + live on a 5 m span with a 1.5 m left and a 1 m right cantilever, the
// dead load 2 kN/m over the span and both cantilevers; only the live load differs. The live
// hatching must stand only under its own curve: not over the rest of the span, and not over
// the cantilevers, which carry no live load.
const std::vector<Typed> kDead = {{'U', 'D', "2"}, {'R', 'D', "2", "-1.5", "", "0"}, {'R', 'D', "2", "5", "", "6"}};

std::vector<Typed> With(std::vector<Typed> extra) {
  std::vector<Typed> all = kDead;
  all.insert(all.end(), extra.begin(), extra.end());
  return all;
}

const std::vector<LiveCase>& LiveCases() {
  static const std::vector<LiveCase> cases = {
      // A partial UDL of 6 kN/m from 1 m to 3 m beside the full dead UDL.
      {"partial-live-udl", With({{'R', 'L', "6", "1", "", "3"}}), 1.0, 3.0, [](double) { return 6.0; }},
      // A varying load rising from 0 at 1 m to 9 kN/m at 4 m: w(x) = 9 (x - 1) / 3.
      {"varying-live-load", With({{'V', 'L', "0", "1", "9", "4"}}), 1.0, 4.0, [](double x) { return 3.0 * (x - 1.0); }},
      // Two partial UDLs, 4 kN/m on 0.5..1.5 m and 8 kN/m on 2.5..4 m: the region is two
      // blocks; the gap between them (1.5..2.5 m) may only hold the axis outline.
      {"two-live-blocks", With({{'R', 'L', "4", "0.5", "", "1.5"}, {'R', 'L', "8", "2.5", "", "4"}}), 0.5, 4.0,
       [](double x) { return x <= 1.5 ? 4.0 : (x >= 2.5 ? 8.0 : 0.0); }},
  };
  return cases;
}

}  // namespace

TEST_F(DiagramPixelsTest, LiveHatchingStaysWhereLiveLoadActs) {
  const int w = 900, h = 500;
  int id = 1;
  for (const LiveCase& c : LiveCases()) {
    SCOPED_TRACE(c.name);
    Add(MakeChartBeam(id, 5, true, c.loads));
    const QImage picture = RenderDiagramPicture(TDiagramKind::Loading, id, w, h, ScreenChartOptions);
    EXPECT_TRUE(picture.save(QDir(DiagramPictureFolder()).filePath(QString("live-hatch-%1.png").arg(c.name))));
    const Layout chart = LayoutOf(TDiagramKind::Loading, id, w, h);
    // The live hatch colour (red on screen) stands under the curve, and nowhere else.
    const HatchCount live = CountHatch(picture, *chart, c, ScreenChartOptions.LLHatchColour, 2);
    EXPECT_GT(live.inside, 200);
    EXPECT_EQ(live.outside, 0);
    // The dead hatching covers the cantilevers: some of its pixels stand left of R1 and
    // right of R2, inside the plot.
    int deadLeft = 0, deadRight = 0;
    for (int y = chart->Peak; y < chart->OrigY; ++y) {
      for (int x = chart->StartX + 2; x < chart->R1X - 2; ++x) deadLeft += Is(picture, x, y, ScreenChartOptions.DLHatchColour);
      for (int x = chart->R2X + 2; x < chart->EndX - 2; ++x) deadRight += Is(picture, x, y, ScreenChartOptions.DLHatchColour);
    }
    EXPECT_GT(deadLeft, 20);
    EXPECT_GT(deadRight, 10);
    ++id;
  }
}

// The window paints through the same canvas as the picture, and draws twice over the same
// painter (the fills, then the grid and the loads): its live hatching stays in place too,
// on the screen and in the copy for the clipboard.
TEST_F(DiagramPixelsTest, WindowAndCopyHatchOnlyTheLiveRegion) {
  QMdiArea area;
  area.resize(1000, 700);
  area.show();
  const LiveCase& c = LiveCases().front();
  Add(MakeChartBeam(3, 5, true, c.loads));
  TChartForm* form = ShowLoadDiagramWindow(&area, 3, 126);
  ASSERT_NE(form, nullptr);
  QCoreApplication::processEvents();
  const QImage screen = form->View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage copy = form->Picture();
  EXPECT_TRUE(screen.save(QDir(DiagramPictureFolder()).filePath("live-hatch-window.png")));
  for (const QImage* image : {&screen, &copy}) {
    const HatchCount live = CountHatch(*image, *form->Chart(), c, ScreenChartOptions.LLHatchColour, 2);
    EXPECT_GT(live.inside, 100);
    EXPECT_EQ(live.outside, 0);
  }
}

namespace {

// The box of the dark pixels (text, axes, arrows) inside r; empty when there are none.
QRect Ink(const QImage& image, const QRect& r) {
  QRect box;
  for (int y = std::max(r.top(), 0); y <= std::min(r.bottom(), image.height() - 1); ++y)
    for (int x = std::max(r.left(), 0); x <= std::min(r.right(), image.width() - 1); ++x)
      if (qGray(image.pixel(x, y)) < 110) box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace

// A simply supported beam of 5 m under 10 kN/m (reactions 25 kN each). Each value label
// stands centred on its tick, to the left of the axis: the middle of its digits lies within
// a few pixels of the tick's row. The distance label "5" at R2 stands beside the reaction
// arrow hanging there, not under its shaft: nothing of it lies left of the arrow.
TEST_F(DiagramPixelsTest, LabelsStandWhereTheyAreRead) {
  const int w = 900, h = 500;
  Add(MakeChartBeam(7, 5, false, {{'U', 'T', "10"}}));
  const QImage picture = RenderDiagramPicture(TDiagramKind::Loading, 7, w, h, ScreenChartOptions);
  EXPECT_TRUE(picture.save(QDir(DiagramPictureFolder()).filePath("labels-loading.png")));
  const Layout chart = LayoutOf(TDiagramKind::Loading, 7, w, h);
  const int th = chart->TextHtLegend;
  ASSERT_GT(th, 5);

  const int step = static_cast<int>(std::lround(static_cast<double>(chart->YStep) * chart->PixY));
  int labels = 0;
  for (std::int64_t v = chart->YStep, k = 1; v <= chart->MaxY; v += chart->YStep, ++k) {
    const int y = chart->OrigY - static_cast<int>(k) * step;
    const QRect ink = Ink(picture, QRect(QPoint(chart->x1 + 1, y - th), QPoint(chart->R1X - chart->TXW - 1, y + th)));
    ASSERT_FALSE(ink.isEmpty()) << "no label at " << v;
    EXPECT_LE(std::abs(ink.center().y() - y), 3) << "the label " << v << " is not centred on its tick";
    ++labels;
  }
  EXPECT_GE(labels, 2);

  ASSERT_EQ(chart->R2X, chart->X(5));
  const int top = chart->OrigY + chart->ArrOffset + 1, bottom = chart->OrigY + 3 * th / 2;
  EXPECT_TRUE(Ink(picture, QRect(QPoint(chart->R2X - 3 * chart->TXW, top), QPoint(chart->R2X - 2, bottom))).isEmpty())
      << "the label at R2 runs under the arrow";
  EXPECT_FALSE(Ink(picture, QRect(QPoint(chart->R2X + 2, top), QPoint(chart->R2X + 4 * chart->TXW, bottom))).isEmpty())
      << "the label at R2 is missing";
}

// Beams whose moments run to thousands of kNm and more. The axes take the values the beam has:
// the B.M. curve's peak stands inside the plot, at its value's place on the value axis, and the
// top tick covers it; the shear curve's ends stay in the picture; the value figures stand at
// least two text heights apart. So on a printed picture (80 x 60 mm) and in a window.
TEST_F(DiagramPixelsTest, LargeMomentsAndShearsDrawWhole) {
  struct Case {
    const char* what;
    float span;
    std::vector<Typed> loads;
    double moment, shear;  // by hand
  };
  const Case cases[] = {
      // M = w L^2 / 8 = 250 x 10^2 / 8 = 3,125 kNm; V = w L / 2 = 1,250 kN
      {"10 m at 250 kN/m", 10, {{'U', 'T', "250"}}, 3125, 1250},
      // M = 2,000 x 4^2 / 8 = 4,000 kNm; V = 2,000 x 4 / 2 = 4,000 kN
      {"4 m at 2,000 kN/m", 4, {{'U', 'T', "2000"}}, 4000, 4000},
      // M = P L / 4 = 3,000 x 6 / 4 = 4,500 kNm; V = P / 2 = 1,500 kN
      {"6 m with 3,000 kN at mid-span", 6, {{'P', 'T', "3000", "3"}}, 4500, 1500},
      // M = 1,250,000 x 5^2 / 8 = 3,906,250 kNm; V = 1,250,000 x 5 / 2 = 3,125,000 kN
      {"5 m at 1,250,000 kN/m", 5, {{'U', 'T', "1250000"}}, 3906250, 3125000},
  };
  int id = 20;
  for (const Case& c : cases) {
    Add(MakeChartBeam(id, c.span, false, c.loads));
    for (const QSize size : {QSize(302, 227), QSize(900, 500)}) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(size.width()) + " x " + std::to_string(size.height()));
      const QImage picture = RenderDiagramPicture(TDiagramKind::BMSF, id, size.width(), size.height(), ScreenChartOptions);
      EXPECT_TRUE(picture.save(
          QDir(DiagramPictureFolder()).filePath(QString("large-bmsf-%1-%2.png").arg(id).arg(size.width()))));
      const Layout chart = LayoutOf(TDiagramKind::BMSF, id, size.width(), size.height());
      const double m = std::max(std::abs(chart->List[1].MaxV), std::abs(chart->List[1].MinV));
      const double v = std::max(std::abs(chart->List[0].MaxV), std::abs(chart->List[0].MinV));
      EXPECT_NEAR(m, c.moment, c.moment * 0.005);
      EXPECT_NEAR(v, c.shear, c.shear * 0.005);
      // the scale covers both curves, and its figures stand apart
      EXPECT_GE(static_cast<double>(chart->MaxY), chart->List[1].MaxV);
      EXPECT_LE(static_cast<double>(chart->MinY), chart->List[0].MinV);
      EXPECT_GE(static_cast<double>(chart->YStep) * chart->PixY, 2.0 * chart->TextHtLegend - 1);
      // the curves inside the plot
      for (const TChartList* s : {&chart->List[0], &chart->List[1]}) {
        EXPECT_GE(chart->Y(s->MaxV), chart->y1 + 1);
        EXPECT_LE(chart->Y(s->MinV), chart->GetBase() + 1);
      }
      // the B.M. line drawn, its highest pixel where the peak's value stands (the legend's
      // sample line and caption, in the same colour, left out)
      int top = picture.height(), count = 0;
      const int peakY = chart->Y(chart->List[1].MaxV);
      const QRect legend(QPoint(chart->LegendTL.x - 1, chart->LegendTL.y - 1), QPoint(chart->LegendBR.x + 1, chart->LegendBR.y + 1));
      for (int y = 0; y < picture.height(); ++y)
        for (int x = chart->R1X + 2; x < chart->R2X - 2; ++x)
          if (!legend.contains(x, y) && Is(picture, x, y, ScreenChartOptions.BMLineColour)) {
            top = std::min(top, y);
            ++count;
          }
      EXPECT_GT(count, 20);
      EXPECT_NEAR(top, peakY, 3);
    }
    ++id;
  }
}
