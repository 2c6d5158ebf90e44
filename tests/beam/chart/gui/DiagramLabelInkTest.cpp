// Every label of a diagram can be read: drawn in two layers, the labels' own
// ink and the ink of everything else (curves, load regions and their hatching,
// axes and ticks, arrows, leaders, the legend box), no label's ink box meets
// another's, and no mark's pixel lies inside a label's ink box. The boxes come
// from the glyphs actually painted, each text rendered alone, not from the
// program's own idea of where its texts stand. Gridlines (the dotted aqua lines
// behind the plot) are left out of the marks: labels may stand on them. One
// case a row: one load, fifty point loads, a beam of 0.001 kNm, a load of
// 1,000,000 kN, cantilevers and an uplift, each diagram on the window's size
// and on the paper's.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../ChartTestBeams.h"
#include "DiagramPictureFolder.h"
#include "beam/gui/DiagramWindows.h"
#include "beam/gui/QtChartCanvas.h"
#include "core/text/TextHelpers.h"
#include "sheets/U32Text.h"

using namespace charttest;

namespace {

QImage Blank(int w, int h, TColor c) {
  QImage image(w, h, QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  image.fill(QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
  return image;
}

// The box of the pixels of an image that differ from its corner pixel; empty:
// none.
QRect InkBox(const QImage& image) {
  const QRgb ground = image.pixel(0, 0);
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
      if (row[x] != ground) {
        if (first < 0) first = x;
        last = x;
      }
    if (first >= 0) box |= QRect(first, y, last - first + 1, 1);
  }
  return box;
}

// A chart canvas that paints three pictures at `scale` times the layout's
// pixels: the whole diagram (for a reviewer), the marks alone (no text, no
// gridlines) and, for each text, the box of its own glyphs, found by painting
// it alone on a blank picture.
class LayeredCanvas : public IChartCanvas {
 public:
  LayeredCanvas(int w, int h, int scale, TColor background)
      : scale_(scale),
        whole_(Blank(w * scale, h * scale, background)),
        marks_(Blank(w * scale, h * scale, clWhite)),
        wholePainter_(&whole_),
        marksPainter_(&marks_),
        whole(&wholePainter_, &whole_),
        marksCanvas_(&marksPainter_, &marks_) {
    wholePainter_.scale(scale, scale);
    marksPainter_.scale(scale, scale);
  }
  ~LayeredCanvas() override {
    wholePainter_.end();
    marksPainter_.end();
  }

  struct Text {
    std::string text;
    QRect ink;  // in the pictures' pixels
  };

  void SetFont(const TFontSpec& font) override {
    font_ = font;
    whole.SetFont(font);
    marksCanvas_.SetFont(font);
  }
  int TextWidth(std::u32string_view text) override { return whole.TextWidth(text); }
  TSheetTextMetrics TextMetrics() override { return whole.TextMetrics(); }
  int TextAscent() override { return whole.TextAscent(); }
  void DrawText(int x, int y, std::u32string_view text) override {
    whole.DrawText(x, y, text);
    // the text alone, on a blank picture of the same size and scale
    QImage alone = Blank(whole_.width(), whole_.height(), clWhite);
    {
      QPainter p(&alone);
      p.scale(scale_, scale_);
      QtChartCanvas c(&p, &alone);
      TFontSpec f = font_;
      f.colour = clBlack;
      c.SetFont(f);
      c.DrawText(x, y, text);
    }
    texts.push_back({ToUtf8(text), InkBox(alone)});
  }
  void DrawLine(int x1, int y1, int x2, int y2, TSheetPen pen) override {
    whole.DrawLine(x1, y1, x2, y2, pen);
    marksCanvas_.DrawLine(x1, y1, x2, y2, pen);
  }
  void FrameRect(int l, int t, int r, int b) override {
    whole.FrameRect(l, t, r, b);
    marksCanvas_.FrameRect(l, t, r, b);
  }
  // the background (the whole picture's, or a patch under a label) clears the marks under it
  void FillRect(int l, int t, int r, int b, TColor c) override {
    whole.FillRect(l, t, r, b, c);
    marksCanvas_.FillRect(l, t, r, b, c == background_ ? clWhite : c);
  }
  void SetTextBackground(bool opaque, TColor c) override { whole.SetTextBackground(opaque, c); }
  void SetPen(TColor colour, int width, TChartPenStyle style) override {
    grid_ = colour == clAqua && style == TChartPenStyle::Dot;
    whole.SetPen(colour, width, style);
    marksCanvas_.SetPen(colour == clWhite ? clBlack : colour, width, style);
  }
  void SetBrush(TColor colour, bool clear) override {
    whole.SetBrush(colour, clear);
    // a brush of the background colour paints nothing the eye takes for a mark
    marksCanvas_.SetBrush(colour, clear || colour == background_);
  }
  void Line(int x1, int y1, int x2, int y2) override {
    whole.Line(x1, y1, x2, y2);
    if (!grid_) marksCanvas_.Line(x1, y1, x2, y2);
  }
  void Polyline(const std::vector<TChartPixel>& p) override {
    whole.Polyline(p);
    marksCanvas_.Polyline(p);
  }
  void Polygon(const std::vector<TChartPixel>& p) override {
    whole.Polygon(p);
    marksCanvas_.Polygon(p);
  }
  void Rectangle(int l, int t, int r, int b) override {
    whole.Rectangle(l, t, r, b);
    marksCanvas_.Rectangle(l, t, r, b);
  }
  void ClipToPolygon(const std::vector<TChartPixel>& p) override {
    whole.ClipToPolygon(p);
    marksCanvas_.ClipToPolygon(p);
  }
  void ClearClip() override {
    whole.ClearClip();
    marksCanvas_.ClearClip();
  }

  void SetBackground(TColor c) { background_ = c; }
  const QImage& Whole() const { return whole_; }
  const QImage& Marks() const { return marks_; }
  std::vector<Text> texts;

 private:
  int scale_;
  QImage whole_, marks_;
  QPainter wholePainter_, marksPainter_;

 public:
  QtChartCanvas whole;

 private:
  QtChartCanvas marksCanvas_;
  TFontSpec font_;
  TColor background_ = clWhite;
  bool grid_ = false;
};

struct LabelCase {
  const char* name;
  float span;
  bool deadLive;
  std::vector<Typed> loads;
  // figures the loading diagram must show, worked out by hand
  std::vector<std::string> figures;
};

std::vector<Typed> FiftyPointLoads() {
  std::vector<Typed> loads;
  for (int i = 0; i < 50; ++i) {
    const std::string x = FloatToStrDec(2, false, 0.12 * (i + 0.5));
    loads.push_back({'P', 'D', FloatToStrDec(2, false, 10 + i % 7 * 1.2), x});
    loads.push_back({'P', 'L', FloatToStrDec(2, false, 8 + i % 5 * 1.1), x});
  }
  return loads;
}

const LabelCase kCases[] = {
    // 10 kN/m over 5 m and 20 kN at 2 m: R1 = 25 + 20 x 3 / 5 = 37; R2 = 25 +
    // 20 x 2 / 5 = 33
    {"one-load", 5, false, {{'U', 'T', "10"}, {'P', 'T', "20", "2"}}, {"20.00", "37.00", "33.00"}},
    // fifty point loads of a dead and a live part each, 0.12 m apart
    {"fifty-point-loads", 6, true, FiftyPointLoads(), {"10.00 (D)", "8.00 (L)"}},
    // 0.008 kN/m over 1 m: M = 0.008 x 1^2 / 8 = 0.001 kNm; R1 = R2 = 0.008 / 2
    // = 0.004 kN,
    // shown to three figures
    {"one-thousandth-kNm", 1, false, {{'U', 'T', "0.008"}}, {"0.00400"}},
    // 1,000,000 kN at 0.2 m on 5 m: R2 = 1e6 x 0.2 / 5 = 40,000; R1 = 960,000
    {"million-kN", 5, false, {{'P', 'T', "1000000", "0.2"}}, {"1000000.00", "960000.00", "40000.00"}},
    // the reference beam: 5 m with cantilevers of 1.5 m and 1 m, dead 2 kN/m
    // throughout,
    // live 6 kN/m on the span, live point loads of 20 kN and 4 kN at the tips
    {"cantilevers",
     5,
     true,
     {{'U', 'D', "2"},
      {'R', 'D', "2", "-1.5", "", "0"},
      {'R', 'D', "2", "5", "", "6"},
      {'U', 'L', "6"},
      {'P', 'L', "20", "-1.5"},
      {'P', 'L', "4", "6"}},
     {"20.00 (L)", "4.00 (L)"}},
    // an uplift of 12 kN/m over 1 to 3 m under 5 kN/m down: the load region
    // runs below the
    // axis, where the distance figures stand
    {"uplift", 5, false, {{'U', 'T', "5"}, {'R', 'T', "-12", "1", "", "3"}}, {}},
};

struct Size {
  const char* name;
  int w, h, scale;
  TChartOutput output;
};
// the window's size on the screen, and a printed picture's (80 x 60 mm laid out
// at 96 dots an inch and drawn four times finer)
const Size kSizes[] = {{"window", 900, 500, 1, TChartOutput::Screen}, {"paper", 302, 227, 4, TChartOutput::Printer}};

class DiagramLabelInk : public ChartFixture, public ::testing::WithParamInterface<const LabelCase*> {};

struct Drawn {
  std::vector<LayeredCanvas::Text> texts;
  QImage whole, marks;
};

Drawn DrawLayered(TDiagramKind kind, int id, const Size& size) {
  CurrentChartOptions = InitialChartOptions(size.output);
  const TColor background =
      kind == TDiagramKind::Loading ? CurrentChartOptions.LoadBackColour : CurrentChartOptions.BMSFBackColour;
  LayeredCanvas canvas(size.w, size.h, size.scale, background);
  canvas.SetBackground(background);
  auto chart = MakeDiagramChart(kind, id, size.w, size.h, &canvas);
  chart->ScaleChartY();
  chart->Draw();
  Drawn d{canvas.texts, canvas.Whole().copy(), canvas.Marks().copy()};
  return d;
}

// Marks' pixels (anything not white on the marks picture) inside the box.
int MarkPixelsIn(const QImage& marks, const QRect& box) {
  int n = 0;
  const QRect r = box.intersected(marks.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(marks.constScanLine(y));
    for (int x = r.left(); x <= r.right(); ++x) n += (row[x] & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
  }
  return n;
}

std::string Where(const QRect& r) {
  return std::to_string(r.left()) + "," + std::to_string(r.top()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

}  // namespace

TEST_P(DiagramLabelInk, NoLabelMeetsAnotherOrAMark) {
  const LabelCase& c = *GetParam();
  Add(MakeChartBeam(1, c.span, c.deadLive, c.loads));
  for (const Size& size : kSizes)
    for (TDiagramKind kind : {TDiagramKind::Loading, TDiagramKind::BMSF}) {
      const std::string what = std::string(kind == TDiagramKind::Loading ? "loading" : "bmsf") + "-" + size.name;
      SCOPED_TRACE(what);
      const Drawn d = DrawLayered(kind, 1, size);
      EXPECT_TRUE(d.whole.save(
          QDir(DiagramPictureFolder()).filePath(QString("labels-%1-%2.png").arg(c.name).arg(what.c_str()))));
      if (d.texts.empty()) {
        ADD_FAILURE() << what << ": no label drawn";
        continue;
      }
      for (std::size_t i = 0; i < d.texts.size(); ++i) {
        const auto& a = d.texts[i];
        if (a.ink.isEmpty()) continue;
        EXPECT_TRUE(d.whole.rect().contains(a.ink)) << "\"" << a.text << "\" runs off the picture at " << Where(a.ink);
        const int struck = MarkPixelsIn(d.marks, a.ink);
        EXPECT_EQ(struck, 0) << "\"" << a.text << "\" at " << Where(a.ink) << " is struck by " << struck
                             << " pixels of a mark";
        for (std::size_t j = i + 1; j < d.texts.size(); ++j) {
          const auto& b = d.texts[j];
          EXPECT_FALSE(a.ink.intersects(b.ink))
              << "\"" << a.text << "\" at " << Where(a.ink) << " covers \"" << b.text << "\" at " << Where(b.ink);
        }
      }
      if (kind == TDiagramKind::Loading)
        for (const std::string& f : c.figures) {
          const auto n = std::count_if(d.texts.begin(), d.texts.end(), [&](const auto& t) { return t.text == f; });
          EXPECT_GE(n, 1) << "the figure \"" << f << "\" is not shown";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Beams, DiagramLabelInk, ::testing::ValuesIn([] {
                           std::vector<const LabelCase*> v;
                           for (const LabelCase& c : kCases) v.push_back(&c);
                           return v;
                         }()),
                         [](const ::testing::TestParamInfo<const LabelCase*>& info) {
                           std::string n = info.param->name;
                           std::replace(n.begin(), n.end(), '-', '_');
                           return n;
                         });
