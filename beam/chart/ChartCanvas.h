#pragma once
// What the diagram engine draws on: the sheet canvas (fonts, text, metrics) with pens,
// brushes, polylines, polygons and clipping added. The screen, picture files and print
// implement it with QPainter; tests record the calls.
#include <string>
#include <string_view>
#include <vector>

#include "core/colours/Colours.h"
#include "sheets/SheetCanvas.h"

struct TChartPixel {
  int x = 0;
  int y = 0;
  bool operator==(const TChartPixel&) const = default;
};

enum class TChartPenStyle { Solid, Dot };

class IChartCanvas : public ISheetCanvas {
 public:
  // The pen of the lines, outlines and polylines that follow.
  virtual void SetPen(TColor colour, int width, TChartPenStyle style) = 0;
  // The brush of the polygons and rectangles that follow; clear: no fill.
  virtual void SetBrush(TColor colour, bool clear = false) = 0;
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  virtual void Polyline(const std::vector<TChartPixel>& points) = 0;
  // Outlined with the pen and filled with the brush.
  virtual void Polygon(const std::vector<TChartPixel>& points) = 0;
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  // Later drawing stays inside the polygon (alternate filling) until ClearClip.
  virtual void ClipToPolygon(const std::vector<TChartPixel>& points) = 0;
  virtual void ClearClip() = 0;
  // The ascent of the current font (pixels above the baseline).
  virtual int TextAscent() = 0;
};
