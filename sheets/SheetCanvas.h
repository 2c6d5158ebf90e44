#pragma once
// What the sheet layout and renderer draw on: a font-metrics interface for the layout and a
// canvas for painting. The window implements them with Qt; tests record the calls.
#include <string_view>

#include "core/colours/Colours.h"
#include "core/fonts/FontInfo.h"

// The text metrics of the current font, in pixels.
struct TSheetTextMetrics {
  int tmHeight = 0;
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;
};

class ISheetMetrics {
 public:
  virtual ~ISheetMetrics() = default;
  // Face, size, styles and colour of the text that follows. The face "Symbol" means the
  // characters are Symbol-font codes (see SymbolFont.h).
  virtual void SetFont(const TFontSpec& font) = 0;
  // Width of text in the current font.
  virtual int TextWidth(std::u32string_view text) = 0;
  virtual TSheetTextMetrics TextMetrics() = 0;
  // The height of any text in the current font (tmHeight).
  int TextHeight() { return TextMetrics().tmHeight; }
};

enum class TSheetPen { Solid, DashDot, DashDotDot };

class ISheetCanvas : public ISheetMetrics {
 public:
  // Text in the current font with its left end at x, on the baseline y.
  virtual void DrawText(int x, int y, std::u32string_view text) = 0;
  // A line of pen width 1 from (x1, y1) to (x2, y2), the end point excluded.
  virtual void DrawLine(int x1, int y1, int x2, int y2, TSheetPen pen = TSheetPen::Solid) = 0;
  // The outline of the rectangle left..right-1, top..bottom-1.
  virtual void FrameRect(int left, int top, int right, int bottom) = 0;
  virtual void FillRect(int left, int top, int right, int bottom, TColor colour) = 0;
  // Text background: opaque in colour, or transparent.
  virtual void SetTextBackground(bool opaque, TColor colour) = 0;
};

// Measures through another metrics object and draws nothing: the layout counts the rows a
// line takes by running the renderer on it.
class TMeasuringCanvas : public ISheetCanvas {
 public:
  explicit TMeasuringCanvas(ISheetMetrics& metrics) : metrics_(metrics) {}
  void SetFont(const TFontSpec& font) override { metrics_.SetFont(font); }
  int TextWidth(std::u32string_view text) override { return metrics_.TextWidth(text); }
  TSheetTextMetrics TextMetrics() override { return metrics_.TextMetrics(); }
  void DrawText(int, int, std::u32string_view) override {}
  void DrawLine(int, int, int, int, TSheetPen) override {}
  void FrameRect(int, int, int, int) override {}
  void FillRect(int, int, int, int, TColor) override {}
  void SetTextBackground(bool, TColor) override {}

 private:
  ISheetMetrics& metrics_;
};
