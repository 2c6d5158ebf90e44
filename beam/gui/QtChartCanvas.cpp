/*
 * Draws the beam diagram through a QPainter and keeps its own pen and brush, so calls that borrow
 * a black pen or a text colour can put them back afterwards. With no painter, every drawing call
 * returns at once, while text sizes still come from the metrics set up for the device. A polygon
 * clip saves the painter state once and ClearClip restores it, so the two calls must pair.
 */
#include "beam/gui/QtChartCanvas.h"

#include <QFontMetrics>
#include <QPolygon>
#include <QRegion>

#include "core/gui/QtConvert.h"

namespace {

QPolygon ToQPolygon(const std::vector<TChartPixel>& points) {
  QPolygon poly(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) poly.setPoint(static_cast<int>(i), points[i].x, points[i].y);
  return poly;
}

}  // namespace

QtChartCanvas::QtChartCanvas(QPainter* painter, const QPaintDevice* device)
    : painter_(painter), device_(device), metrics_(device), pen_(Qt::black), brush_(Qt::white) {
  if (painter_) {
    // Lines stay aliased, as crisp pixel strokes, while text is smoothed.
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
  }
  // Applies the default font to both the metrics and the painter, so measuring works before any
  // SetFont call.
  SetFont(font_);
}

void QtChartCanvas::SetFont(const TFontSpec& font) {
  font_ = font;
  metrics_.SetFont(font);
  if (painter_) painter_->setFont(metrics_.CurrentQFont());
}

void QtChartCanvas::DrawText(int x, int y, std::u32string_view text) {
  if (!painter_) return;
  // Text takes the font's colour; the chart pen is then put back for later shapes.
  painter_->setPen(QPen(ToQColor(font_.colour)));
  painter_->drawText(QPoint(x, y), SheetDrawnText(font_.name, text));
  painter_->setPen(pen_);
}

// The pen argument is not used: these lines are always drawn in black.
void QtChartCanvas::DrawLine(int x1, int y1, int x2, int y2, TSheetPen) {
  if (!painter_) return;
  painter_->setPen(QPen(Qt::black));
  painter_->drawLine(x1, y1, x2, y2);
  painter_->setPen(pen_);
}

void QtChartCanvas::FrameRect(int left, int top, int right, int bottom) {
  if (!painter_) return;
  painter_->setPen(QPen(Qt::black));
  painter_->setBrush(Qt::NoBrush);
  // With a one-pixel aliased pen, drawRect spans width+1 pixels, so right-left-1 keeps the outline
  // on columns left to right-1; e.g. left 10 and right 20 give width 9 and pixels 10 to 19.
  painter_->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
  painter_->setPen(pen_);
  painter_->setBrush(brush_);
}

void QtChartCanvas::FillRect(int left, int top, int right, int bottom, TColor colour) {
  // fillRect covers exactly the width given, so right-left fills the same columns that FrameRect
  // outlines.
  if (painter_) painter_->fillRect(QRect(left, top, right - left, bottom - top), ToQColor(colour));
}

void QtChartCanvas::SetTextBackground(bool opaque, TColor colour) {
  if (!painter_) return;
  painter_->setBackgroundMode(opaque ? Qt::OpaqueMode : Qt::TransparentMode);
  painter_->setBackground(QBrush(ToQColor(colour)));
}

void QtChartCanvas::SetPen(TColor colour, int width, TChartPenStyle style) {
  pen_ = QPen(ToQColor(colour));
  // Widths below 1 become 1, and flat caps keep line ends at the given end points.
  pen_.setWidth(width < 1 ? 1 : width);
  pen_.setStyle(style == TChartPenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
  pen_.setCapStyle(Qt::FlatCap);
  if (painter_) painter_->setPen(pen_);
}

void QtChartCanvas::SetBrush(TColor colour, bool clear) {
  brush_ = clear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(colour));
  if (painter_) painter_->setBrush(brush_);
}

void QtChartCanvas::Line(int x1, int y1, int x2, int y2) {
  if (painter_) painter_->drawLine(x1, y1, x2, y2);
}

void QtChartCanvas::Polyline(const std::vector<TChartPixel>& points) {
  if (painter_ && !points.empty()) painter_->drawPolyline(ToQPolygon(points));
}

void QtChartCanvas::Polygon(const std::vector<TChartPixel>& points) {
  if (painter_ && !points.empty()) painter_->drawPolygon(ToQPolygon(points), Qt::OddEvenFill);
}

void QtChartCanvas::Rectangle(int left, int top, int right, int bottom) {
  if (painter_) painter_->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

// The clip is set inside a saved painter state and removed by restoring it. Switching
// clipping off instead leaves the raster engine holding a disabled clip that a later
// non-rectangular clip region reuses without enabling, so the next hatch would run over
// the whole picture.
void QtChartCanvas::ClipToPolygon(const std::vector<TChartPixel>& points) {
  if (!painter_) return;
  // Only the first clip saves the state; a later clip replaces the region inside that same saved
  // state, so one restore undoes any number of clips.
  if (!clipped_) painter_->save();
  clipped_ = true;
  painter_->setClipRegion(QRegion(ToQPolygon(points), Qt::OddEvenFill));
}

void QtChartCanvas::ClearClip() {
  if (!painter_ || !clipped_) return;
  clipped_ = false;
  painter_->restore();
  // The pen, brush and font chosen while clipped outlive the clip.
  painter_->setPen(pen_);
  painter_->setBrush(brush_);
  painter_->setFont(metrics_.CurrentQFont());
}

int QtChartCanvas::TextAscent() {
  // When the metrics report zero height the ascent is 0; otherwise Qt measures the current font at
  // the device's resolution, or at the default resolution without a device.
  if (!metrics_.TextMetrics().tmHeight) return 0;
  return device_ ? QFontMetrics(metrics_.CurrentQFont(), device_).ascent() : QFontMetrics(metrics_.CurrentQFont()).ascent();
}
