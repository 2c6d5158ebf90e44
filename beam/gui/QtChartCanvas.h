#pragma once
// The diagram canvas on a QPainter, for the screen, picture files and print. Without a
// painter it only measures (on the given paint device's resolution) and draws nothing.
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include "beam/chart/ChartCanvas.h"
#include "sheets/gui/QtSheetCanvas.h"

class QtChartCanvas : public IChartCanvas {
 public:
  // painter may be null (measuring only); device gives the resolution of the metrics.
  QtChartCanvas(QPainter* painter, const QPaintDevice* device);
  void SetFont(const TFontSpec& font) override;
  int TextWidth(std::u32string_view text) override { return metrics_.TextWidth(text); }
  TSheetTextMetrics TextMetrics() override { return metrics_.TextMetrics(); }
  void DrawText(int x, int y, std::u32string_view text) override;
  void DrawLine(int x1, int y1, int x2, int y2, TSheetPen pen) override;
  void FrameRect(int left, int top, int right, int bottom) override;
  void FillRect(int left, int top, int right, int bottom, TColor colour) override;
  void SetTextBackground(bool opaque, TColor colour) override;

  void SetPen(TColor colour, int width, TChartPenStyle style) override;
  void SetBrush(TColor colour, bool clear) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Polyline(const std::vector<TChartPixel>& points) override;
  void Polygon(const std::vector<TChartPixel>& points) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void ClipToPolygon(const std::vector<TChartPixel>& points) override;
  void ClearClip() override;
  int TextAscent() override;

 private:
  QPainter* painter_;
  const QPaintDevice* device_;
  QtSheetMetrics metrics_;
  TFontSpec font_;
  QPen pen_;
  QBrush brush_;
  bool clipped_ = false;  // a painter state is saved for the clip
};
