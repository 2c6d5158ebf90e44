// The labels of the diagrams stand where they can be read: none covers another, an axis
// figure or the legend, and the shear's drop at a support does not run through the span's
// figure, at the screen's size and at the size a diagram is drawn for paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ChartTestBeams.h"
#include "beam/chart/BMSFDiagram.h"
#include "beam/chart/LoadDiagram.h"
#include "core/text/TextHelpers.h"

namespace {

using namespace charttest;

// The box of a recorded text (the recording canvas: 7 pixels a character, 10 above the
// baseline and 3 below).
struct Box {
  int left, top, right, bottom;
  std::string text;
};

Box BoxOf(const RecordingChartCanvas::Text& t) {
  return {t.x, t.y - 10, t.x + 7 * static_cast<int>(t.text.size()), t.y + 3, t.text};
}

bool Meet(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the segment a-b passes through the box, tested finely along its length.
bool Crosses(const TChartPixel& a, const TChartPixel& b, const Box& box) {
  const int steps = std::max({std::abs(b.x - a.x), std::abs(b.y - a.y), 1});
  for (int i = 0; i <= steps; ++i) {
    const double x = a.x + (b.x - a.x) * static_cast<double>(i) / steps;
    const double y = a.y + (b.y - a.y) * static_cast<double>(i) / steps;
    if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) return true;
  }
  return false;
}

std::vector<Box> Boxes(const RecordingChartCanvas& canvas) {
  std::vector<Box> boxes;
  for (const auto& t : canvas.texts) boxes.push_back(BoxOf(t));
  return boxes;
}

void ExpectNoOverlaps(const std::vector<Box>& boxes) {
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(Meet(boxes[i], boxes[j]))
          << "\"" << boxes[i].text << "\" at " << boxes[i].left << "," << boxes[i].top << " covers \"" << boxes[j].text
          << "\" at " << boxes[j].left << "," << boxes[j].top;
}

class ChartLabels : public ChartFixture {
 protected:
  RecordingChartCanvas canvas_;
};

// The screen's diagram window and the picture for paper (80 x 60 mm at 96 dots an inch,
// four times finer).
const TChartRect kSizes[] = {{0, 0, 466, 319}, {0, 0, 1209, 907}};

}  // namespace

// Point loads close together: their labels ("10.20 (L)", "3.80 (D)" ...) are moved clear of
// one another, of the axes' figures and of the legend; every label is still drawn.
TEST_F(ChartLabels, PointLoadLabelsCoverNothing) {
  Add(MakeChartBeam(1, 6, true,
                    {{'U', 'D', "2"},
                     {'P', 'D', "3.8", "2.0"},
                     {'P', 'L', "10.2", "2.0"},
                     {'P', 'D', "3.8", "2.3"},
                     {'P', 'L', "10.2", "2.3"},
                     {'P', 'D', "5", "2.6"},
                     {'P', 'L', "7.5", "2.6"},
                     {'P', 'D', "6", "0.2"},
                     {'P', 'L', "6", "5.8"}}));
  for (const TChartRect& r : kSizes) {
    SCOPED_TRACE(r.right);
    canvas_.texts.clear();
    TLoadDiag chart(1, r, &canvas_);
    chart.FillSeries();
    chart.Draw();
    const std::vector<Box> boxes = Boxes(canvas_);
    ExpectNoOverlaps(boxes);
    int live = 0;
    for (const Box& b : boxes) live += b.text == "10.20 (L)" ? 1 : 0;
    EXPECT_EQ(live, 2);
  }
}

// The shear line drops to nothing at the right support: the span's last figure under the
// axis stands beside that drop, not under it (other figures move aside from a curve too,
// as far as the room by their tick allows); and no figure covers another.
TEST_F(ChartLabels, NoCurveRunsThroughAFigure) {
  Add(MakeChartBeam(2, 6, false, {{'U', 'T', "10"}, {'P', 'T', "20", "4"}}));
  Add(MakeChartBeam(3, 5, false, {{'U', 'T', "8"}, {'R', 'T', "5", "4", "", "6"}}));
  for (int id : {2, 3})
    for (const TChartRect& r : kSizes) {
      SCOPED_TRACE(std::to_string(id) + " at " + std::to_string(r.right));
      canvas_.texts.clear();
      canvas_.polylines.clear();
      TBMSFDiag chart(id, r, &canvas_);
      chart.FillSeries();
      chart.Draw();
      const std::vector<Box> boxes = Boxes(canvas_);
      ExpectNoOverlaps(boxes);
      bool spanFigure = false;
      for (const Box& b : boxes) {
        if (b.text != (id == 2 ? "6" : "5")) continue;
        spanFigure = true;
        for (const auto& line : canvas_.polylines)
          for (std::size_t k = 1; k < line.size(); ++k)
            EXPECT_FALSE(Crosses(line[k - 1], line[k], b)) << "a curve runs through \"" << b.text << "\"";
      }
      EXPECT_TRUE(spanFigure);
    }
}

namespace {

// Boxes that touch or stand closer than two pixels on a row read as one figure.
void ExpectApart(const std::vector<Box>& boxes) {
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& a = boxes[i];
      const Box& b = boxes[j];
      const bool sameRows = a.top < b.bottom && b.top < a.bottom;
      const int gap = std::max(a.left, b.left) - std::min(a.right, b.right);
      if (sameRows) {
        EXPECT_GE(gap, 2) << "\"" << a.text << "\" and \"" << b.text << "\" touch at " << a.top;
      }
    }
}

}  // namespace

// The marks of a diagram stay off its figures, one case a row: forty point loads (each with a dead
// and a live part) get labels that neither cover nor touch each other (those that find no room are
// left off and counted in a note), and an empty legend box is not drawn; a reaction's figures stand
// beside its arrow's shaft, never across it; the shear's wide line keeps clear of the span's figure
// by all of its width.
TEST_F(ChartLabels, MarksStayOffTheFigures) {
  std::vector<Typed> many;
  for (int i = 0; i < 40; ++i) {
    const std::string x = FloatToStrDec(2, false, 0.15 * (i + 0.5));
    many.push_back({'P', 'D', FloatToStrDec(2, false, 10 + i % 7 * 1.2), x});
    many.push_back({'P', 'L', FloatToStrDec(2, false, 8 + i % 5 * 1.1), x});
  }
  Add(MakeChartBeam(11, 6, true, many));
  // the sample's roof beam: dead + live, 4 m, a UDL of each
  Add(MakeChartBeam(12, 4, true, {{'U', 'D', "3"}, {'U', 'L', "1.5"}}));
  for (const TChartRect& r : kSizes) {
    SCOPED_TRACE(r.right);
    {
      canvas_.texts.clear();
      TLoadDiag chart(11, r, &canvas_);
      chart.FillSeries();
      chart.Draw();
      const std::vector<Box> boxes = Boxes(canvas_);
      ExpectNoOverlaps(boxes);
      ExpectApart(boxes);
      // a dead figure for each load and each reaction; loads whose labels found no room are counted
      // in the note at the top instead
      int labels = 0, leftOff = 0;
      for (const Box& b : boxes) {
        labels += b.text.find(" (D)") != std::string::npos ? 1 : 0;
        if (b.text.rfind("Labels of ", 0) == 0) leftOff = std::stoi(b.text.substr(10));
      }
      EXPECT_EQ(labels + leftOff, 40 + 2);
      EXPECT_GE(labels, 2 + 10);
      EXPECT_EQ(chart.CaptionCount, 0);
      EXPECT_EQ(chart.LegendBR.y, chart.LegendTL.y) << "a legend box with nothing in it";
    }
    {
      canvas_.texts.clear();
      TLoadDiag chart(12, r, &canvas_);
      chart.FillSeries();
      chart.Draw();
      const std::vector<Box> boxes = Boxes(canvas_);
      ExpectNoOverlaps(boxes);
      int reactions = 0;
      for (const Box& b : boxes) {
        if (b.text.find(" (D)") == std::string::npos && b.text.find(" (L)") == std::string::npos) continue;
        ++reactions;
        // 3 x 4 / 2 = 6.00 (D) and 1.5 x 4 / 2 = 3.00 (L) at each support
        EXPECT_TRUE(b.text == "6.00 (D)" || b.text == "3.00 (L)") << b.text;
        for (int shaft : {chart.R1X, chart.R2X})
          EXPECT_FALSE(b.left <= shaft + chart.ArrOffset / 3 && shaft - chart.ArrOffset / 3 < b.right)
              << "\"" << b.text << "\" runs into the arrow at " << shaft;
      }
      EXPECT_EQ(reactions, 4);
    }
    {
      canvas_.texts.clear();
      canvas_.polylines.clear();
      TBMSFDiag chart(12, r, &canvas_);
      chart.FillSeries();
      chart.Draw();
      const int reach = std::max(CurrentChartOptions.SFLineWidth, 1) / 2 + 1;
      for (const Box& b : Boxes(canvas_)) {
        if (b.text != "4") continue;
        const Box grown{b.left - reach, b.top - reach, b.right + reach, b.bottom + reach, b.text};
        for (const auto& line : canvas_.polylines)
          for (std::size_t k = 1; k < line.size(); ++k)
            EXPECT_FALSE(Crosses(line[k - 1], line[k], grown)) << "a curve's pen covers the span's figure";
      }
    }
  }
}
