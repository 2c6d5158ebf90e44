#pragma once
// A canvas for tests: every character is 7 pixels wide at 10 points (scaled with the size),
// the text height is 16 pixels at 10 points, and every draw call is recorded as a line of
// text, e.g. "text 5,18 'Span' Arial 10" or "line 5,20-40,20".
#include <cmath>
#include <string>
#include <vector>

#include "sheets/SheetCanvas.h"
#include "sheets/U32Text.h"

class RecordingCanvas : public ISheetCanvas {
 public:
  int charWidth = 7;    // at 10 points
  int height = 16;      // at 10 points
  int leading = 0;
  std::vector<std::string> calls;
  TFontSpec font;
  bool opaque = false;

  void SetFont(const TFontSpec& f) override { font = f; }
  int TextWidth(std::u32string_view text) override {
    return static_cast<int>(text.size()) * Scaled(charWidth);
  }
  TSheetTextMetrics TextMetrics() override { return {Scaled(height), leading, Scaled(charWidth)}; }
  void DrawText(int x, int y, std::u32string_view text) override {
    std::string s = "text " + std::to_string(x) + "," + std::to_string(y) + " '" + ToUtf8(text) + "' " +
                    font.name + " " + std::to_string(font.size);
    if (font.bold) s += " B";
    if (font.italic) s += " I";
    if (opaque) s += " P";
    calls.push_back(s);
  }
  void DrawLine(int x1, int y1, int x2, int y2, TSheetPen pen) override {
    std::string s = "line " + std::to_string(x1) + "," + std::to_string(y1) + "-" + std::to_string(x2) + "," +
                    std::to_string(y2);
    if (pen == TSheetPen::DashDot) s += " dashdot";
    if (pen == TSheetPen::DashDotDot) s += " dashdotdot";
    calls.push_back(s);
  }
  void FrameRect(int l, int t, int r, int b) override {
    calls.push_back("frame " + std::to_string(l) + "," + std::to_string(t) + "-" + std::to_string(r) + "," +
                    std::to_string(b));
  }
  void FillRect(int l, int t, int r, int b, TColor) override {
    calls.push_back("fill " + std::to_string(l) + "," + std::to_string(t) + "-" + std::to_string(r) + "," +
                    std::to_string(b));
  }
  void SetTextBackground(bool on, TColor) override { opaque = on; }

  // The calls that draw text, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& c : calls)
      if (c.rfind("text", 0) == 0) out.push_back(c);
    return out;
  }

 private:
  int Scaled(int at10) const { return static_cast<int>(std::lround(at10 * font.size / 10.0)); }
};
