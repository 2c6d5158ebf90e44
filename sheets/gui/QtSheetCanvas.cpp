#include "sheets/gui/QtSheetCanvas.h"

#include <QPen>
#include <QTextLayout>
#include <cmath>
#include <QTextOption>

#include "core/gui/QtConvert.h"
#include "sheets/FontKeyedCache.h"
#include "sheets/SymbolFont.h"

QString SheetFamilyFor(const std::string& face) {
  static const std::unordered_map<std::string, QString> kFaces = {
      {"Arial", "Liberation Sans"},
      {"Helvetica", "Liberation Sans"},
      {"MS Sans Serif", "Liberation Sans"},
      {"Microsoft Sans Serif", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},
      {"Times", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},
      {"Courier", "Liberation Mono"},
      // Symbol codes are drawn as Unicode characters in a face with Greek letters
      {SymbolFaceName, "Liberation Serif"},
  };
  const auto it = kFaces.find(face);
  return it != kFaces.end() ? it->second : QString::fromStdString(face);
}

QFont SheetQFont(const TFontSpec& font) {
  QFont f(SheetFamilyFor(font.name));
  f.setPointSize(font.size > 0 ? font.size : 1);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setKerning(false);
  return f;
}

namespace {

std::uint64_t gShapings = 0;

// The runs of text shaped for the screen, by font and resolution, then by text. Start-up and
// every repaint of a sheet draw the same runs again; shaping each once and keeping the glyphs
// makes a repaint cost the drawing alone. Past the limit every run is forgotten, which bounds
// the memory a long session of many sheets can take.
using TShapedRuns = TFontKeyedCache<std::unordered_map<QString, QStaticText>>;

TShapedRuns& ShapedRuns() {
  static TShapedRuns runs(20000);
  return runs;
}

// Lays out the lines of text centred in width, each wrapped at blanks or, in a word wider
// than the width, at a character; draws them from top when painter is given. The height
// of all the rows.
double LayOutCentredText(QPainter* painter, const QFont& font, const QPaintDevice* device, double width,
                         QPointF top, const QString& text) {
  QTextOption option(Qt::AlignHCenter | Qt::AlignTop);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  double y = 0;
  for (const QString& paragraph : text.split('\n')) {
    QTextLayout layout(paragraph, font, device);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      line.setPosition(QPointF(0, y));
      y += line.height();
    }
    layout.endLayout();
    if (painter != nullptr) layout.draw(painter, top);
  }
  return y;
}

}  // namespace

std::uint64_t SheetShapings() { return gShapings; }

void ForgetShapedSheetRuns() { ShapedRuns().Clear(); }

void DrawCentredWrappedText(QPainter& painter, const QRect& rect, const QString& text) {
  LayOutCentredText(&painter, painter.font(), painter.device(), rect.width(), rect.topLeft(), text);
}

int CentredWrappedTextHeight(const QFont& font, const QPaintDevice* device, int width, const QString& text) {
  return static_cast<int>(std::ceil(LayOutCentredText(nullptr, font, device, width, QPointF(), text)));
}

QString SheetDrawnText(const std::string& face, std::u32string_view text) {
  if (face == SymbolFaceName) {
    const std::u32string mapped = SymbolTextToUnicode(text);
    return QString::fromUcs4(mapped.data(), static_cast<qsizetype>(mapped.size()));
  }
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

void QtSheetMetrics::SetFont(const TFontSpec& font) {
  // Symbol letters are drawn in the face of the text around them, so that a Greek letter
  // or a root sign in a sans-serif line is sans-serif too.
  const bool symbol = font.name == SymbolFaceName;
  if (!symbol) textFace_ = font.name;
  if (entry_ && font == font_ && (!symbol || drawnFace_ == textFace_)) return;
  font_ = font;
  drawnFace_ = symbol ? textFace_ : font.name;
  const std::string key = font.name + (symbol ? "/" + textFace_ : std::string()) + "|" + std::to_string(font.size) +
                          (font.bold ? "B" : "") + (font.italic ? "I" : "") + (font.underline ? "U" : "");
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    TFontSpec drawn = font;
    drawn.name = drawnFace_;
    const QFont qf = SheetQFont(drawn);
    auto entry = std::make_unique<Entry>(Entry{qf, device_ ? QFontMetrics(qf, device_) : QFontMetrics(qf)});
    // The widths measured and the runs shaped at this resolution (a device, or the screen's)
    // in this font.
    const int dpiX = device_ ? device_->logicalDpiX() : 0, dpiY = device_ ? device_->logicalDpiY() : 0;
    const std::string atResolution = key + "@" + std::to_string(dpiX) + "x" + std::to_string(dpiY);
    entry->widths = &SheetWidths().For(atResolution);
    entry->ascent = (device_ ? QFontMetricsF(qf, device_) : QFontMetricsF(qf)).ascent();
    entry->runs = &ShapedRuns().For(atResolution);
    it = cache_.emplace(key, std::move(entry)).first;
  }
  entry_ = it->second.get();
}

int QtSheetMetrics::TextWidth(std::u32string_view text) {
  if (!entry_) SetFont(font_);
  if (const int* known = SheetWidths().Find(*entry_->widths, text)) return *known;
  ++gShapings;
  const int w = entry_->metrics.horizontalAdvance(SheetDrawnText(font_.name, text));
  SheetWidths().Keep(*entry_->widths, text, w);
  return w;
}

TSheetTextMetrics QtSheetMetrics::TextMetrics() {
  if (!entry_) SetFont(font_);
  const QFontMetrics& m = entry_->metrics;
  return {m.height(), m.leading() > 0 ? m.leading() : 0, m.averageCharWidth()};
}

QtSheetCanvas::QtSheetCanvas(QPainter& painter) : painter_(painter), metrics_(painter.device()) {
  const int type = painter.device() != nullptr ? painter.device()->devType() : 0;
  screen_ = type == QInternal::Widget || type == QInternal::Pixmap || type == QInternal::Image;
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  SetFont(font_);
}

void QtSheetCanvas::SetFont(const TFontSpec& font) {
  font_ = font;
  metrics_.SetFont(font);
  painter_.setFont(metrics_.CurrentQFont());
}

void QtSheetCanvas::DrawText(int x, int y, std::u32string_view text) {
  // Text wholly outside the clip (a row of a line that goes on on the next page, or stood
  // on the page before) is not put on the page at all.
  if (painter_.hasClipping()) {
    const QRectF clip = painter_.clipBoundingRect();
    const QFontMetrics m = painter_.fontMetrics();
    if (y + m.descent() <= clip.top() || y - m.ascent() >= clip.bottom()) return;
  }
  painter_.setPen(QPen(ToQColor(font_.colour)));
  const QString drawn = SheetDrawnText(font_.name, text);
  // Paper and PDF shape as they draw; so does underlined text, whose line a kept run would
  // put a pixel off where drawText puts it.
  if (!screen_ || font_.underline) {
    ++gShapings;
    painter_.drawText(QPoint(x, y), drawn);
    return;
  }
  auto& runs = metrics_.CurrentRuns();
  auto it = runs.find(drawn);
  if (it == runs.end()) {
    ++gShapings;
    QStaticText run(drawn);
    run.setTextFormat(Qt::PlainText);
    run.setPerformanceHint(QStaticText::AggressiveCaching);
    run.prepare(painter_.transform(), metrics_.CurrentQFont());
    it = ShapedRuns().Keep(runs, drawn, std::move(run));
  }
  // A run is placed by its top; the baseline falls at y as drawText puts it.
  painter_.drawStaticText(QPointF(x, y - metrics_.CurrentAscent()), it->second);
}

QPen QtSheetCanvas::LinePen() const {
  QPen p(Qt::black);
  p.setWidth(lineWidth_);
  p.setCosmetic(lineWidth_ == 1);
  if (lineWidth_ > 1) {
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
  }
  return p;
}

void QtSheetCanvas::DrawLine(int x1, int y1, int x2, int y2, TSheetPen pen) {
  QPen p = LinePen();
  if (pen == TSheetPen::DashDot) p.setStyle(Qt::DashDotLine);
  if (pen == TSheetPen::DashDotDot) p.setStyle(Qt::DashDotDotLine);
  if (pen != TSheetPen::Solid) p.setCapStyle(Qt::FlatCap);
  painter_.setPen(p);
  painter_.drawLine(x1, y1, x2, y2);
}

void QtSheetCanvas::FrameRect(int left, int top, int right, int bottom) {
  painter_.setPen(LinePen());
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void QtSheetCanvas::FillRect(int left, int top, int right, int bottom, TColor colour) {
  painter_.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(colour));
}

void QtSheetCanvas::SetTextBackground(bool opaque, TColor colour) {
  painter_.setBackgroundMode(opaque ? Qt::OpaqueMode : Qt::TransparentMode);
  painter_.setBackground(QBrush(ToQColor(colour)));
}
