#pragma once
// What a diagram has drawn that its labels must keep clear of, and the one rule
// by which every label finds its place: inside the chart, off every text placed
// before it (with a gap on its row), off the legend and the title, off the
// curves by their pen's width, off the filled and hatched load regions, off the
// axes, arrows and leader lines. Pixels are canvas units, y downwards; no
// drawing happens here.
#include <vector>

#include "beam/chart/ChartCanvas.h"

// The room a text takes: left, top inclusive; right, bottom exclusive.
struct TChartBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Meets(const TChartBox& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
  TChartBox Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  TChartBox Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
};

class TChartMarks {
 public:
  // Forgets every mark; labels stay inside `inside` and keep `gap` pixels from
  // texts on their row.
  void Clear(const TChartBox& inside, int gap);
  // Room no label may take (the legend box, the title).
  void KeepOut(const TChartBox& box) { keepOut_.push_back(box); }
  void AddText(const TChartBox& box) { texts_.push_back(box); }
  // A straight line drawn with a pen reaching `reach` pixels either side of it;
  // owner: the mark (an arrow) whose own labels may stand against it, 0 for
  // none.
  void AddLine(TChartPixel a, TChartPixel b, int reach, int owner = 0);
  void AddPolyline(const std::vector<TChartPixel>& points, int reach);
  // The region between the row axisY and the polyline through the points (left
  // to right): a filled or hatched series, its outline drawn with a pen
  // reaching `reach`.
  void AddBand(const std::vector<TChartPixel>& points, int axisY, int reach);

  // Whether a label may stand in the box; the lines of `owner` (not 0) do not
  // count, nor the load regions when `regions` is false.
  bool Free(const TChartBox& box, int owner = 0, bool regions = true) const;
  // Whether a leader from a to b would run through a text placed so far, or
  // cross a line (an arrow, an axis, a curve, another leader) other than those
  // of `owner` (not 0).
  bool LeaderBlocked(TChartPixel a, TChartPixel b, int owner) const;
  const std::vector<TChartBox>& Texts() const { return texts_; }

 private:
  struct Line {
    TChartPixel a, b;
    int reach, owner;
  };
  struct Band {
    std::vector<TChartPixel> points;
    int axisY, reach;
  };
  TChartBox inside_;
  int gap_ = 2;
  std::vector<TChartBox> texts_, keepOut_;
  std::vector<Line> lines_;
  std::vector<Band> bands_;
};

// Whether the segment from a to b passes through the box (its ends included).
bool SegmentMeetsBox(TChartPixel a, TChartPixel b, const TChartBox& box);
