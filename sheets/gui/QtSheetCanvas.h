#pragma once
// The sheet canvas on a QPainter and the sheet metrics from QFontMetrics. Font faces of the
// original fonts are mapped to the metric-compatible faces installed here (Arial -> Liberation
// Sans and so on); text in the "Symbol" face is drawn as its Unicode characters.
#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QStaticText>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "sheets/SheetCanvas.h"
#include "sheets/SheetWidthCache.h"

// The installed family that stands in for a face name.
QString SheetFamilyFor(const std::string& face);
// The Qt font of a sheet font (size in points, styles).
QFont SheetQFont(const TFontSpec& font);
// The characters as they are drawn in face (Symbol codes become Unicode).
QString SheetDrawnText(const std::string& face, std::u32string_view text);

// Lines of text centred across rect from its top, wrapped at blanks and, in a word wider
// than the rect (a long file name), at a character: nothing runs past the rect's sides.
void DrawCentredWrappedText(QPainter& painter, const QRect& rect, const QString& text);
// The height those lines take in width, in font on device: each wrapped row counted.
int CentredWrappedTextHeight(const QFont& font, const QPaintDevice* device, int width, const QString& text);

// How many times text has been shaped (measured, or laid out to be drawn) since the program
// started: the count a test reads before and after a paint. Drawing on the screen shapes each
// run of text once per font and resolution and keeps it (ShapedSheetRun); paper and PDF shape
// each run as it is drawn.
std::uint64_t SheetShapings();
// Forgets the runs shaped for the screen (a test starting afresh).
void ForgetShapedSheetRuns();

// Font metrics measured for a paint device (its resolution). Text widths are kept per font,
// resolution and text for the life of the program, so that a paint measures each text once:
// a window's repaint and the next layout find them measured.
class QtSheetMetrics : public ISheetMetrics {
 public:
  explicit QtSheetMetrics(const QPaintDevice* device = nullptr) : device_(device) {}
  void SetFont(const TFontSpec& font) override;
  int TextWidth(std::u32string_view text) override;
  TSheetTextMetrics TextMetrics() override;

  // The Qt font of the current font (SetFont first).
  const QFont& CurrentQFont() const { return entry_->font; }
  // The current font's ascent, unrounded (SetFont first).
  qreal CurrentAscent() const { return entry_->ascent; }
  // The current font's runs shaped for the screen at this resolution (SetFont first).
  std::unordered_map<QString, QStaticText>& CurrentRuns() { return *entry_->runs; }

 private:
  struct Entry {
    QFont font;
    QFontMetrics metrics;
    TSheetWidthCache::TWidths* widths = nullptr;  // of this font at this resolution
    qreal ascent = 0;
    std::unordered_map<QString, QStaticText>* runs = nullptr;  // of this font at this resolution
  };
  const QPaintDevice* device_;
  TFontSpec font_;
  std::string textFace_ = "Arial";  // the face of the last text font, in which symbols are drawn
  std::string drawnFace_;
  Entry* entry_ = nullptr;
  std::unordered_map<std::string, std::unique_ptr<Entry>> cache_;
};

class QtSheetCanvas : public ISheetCanvas {
 public:
  explicit QtSheetCanvas(QPainter& painter);
  void SetFont(const TFontSpec& font) override;
  int TextWidth(std::u32string_view text) override { return metrics_.TextWidth(text); }
  TSheetTextMetrics TextMetrics() override { return metrics_.TextMetrics(); }
  void DrawText(int x, int y, std::u32string_view text) override;
  void DrawLine(int x1, int y1, int x2, int y2, TSheetPen pen) override;
  void FrameRect(int left, int top, int right, int bottom) override;
  void FillRect(int left, int top, int right, int bottom, TColor colour) override;
  void SetTextBackground(bool opaque, TColor colour) override;
  // The width of rules, boxes and radical signs in device pixels (1: a screen's one pixel;
  // paper needs more to be read).
  void SetLineWidth(int width) { lineWidth_ = width < 1 ? 1 : width; }

 private:
  QPen LinePen() const;
  QPainter& painter_;
  // Whether the painter draws on the screen (a widget, or a picture of one): there each run
  // is shaped once and kept.
  bool screen_ = false;
  QtSheetMetrics metrics_;
  TFontSpec font_;
  int lineWidth_ = 1;
};
