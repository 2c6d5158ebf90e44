#pragma once
// A canvas with fixed-width fake metrics for the sheet tests: every character is `charWidth`
// pixels wide at 10 points (scaled by size / 10, rounded), except the characters given their
// own width in `widths`; every text is `height` pixels high at 10 points. Each draw call is
// recorded as one line: "text X,Y 'Text' Face Size [B] [I] [c=colour] [P=background]", "line X1,Y1-X2,Y2 [dash]",
// "frame L,T-R,B".
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "RecordingCanvas.h"
#include "sheets/SheetCanvas.h"
#include "sheets/SheetLayout.h"
#include "sheets/SheetRenderer.h"
#include "sheets/U32Text.h"

namespace painted {

// The render tests' recording canvas, with per-character widths and the text colour and
// background written into each text call.
class Canvas : public RecordingCanvas {
 public:
  std::map<char32_t, int> widths;  // per-character widths at 10 points
  TColor background = 0;

  int TextWidth(std::u32string_view text) override {
    int w = 0;
    for (char32_t c : text) {
      const auto it = widths.find(c);
      w += it == widths.end() ? charWidth : it->second;
    }
    return static_cast<int>(std::lround(w * font.size / 10.0));
  }
  void DrawText(int x, int y, std::u32string_view text) override {
    std::string s = "text " + std::to_string(x) + "," + std::to_string(y) + " '" + ToUtf8(text) + "' " + font.name +
                    " " + std::to_string(font.size);
    if (font.bold) s += " B";
    if (font.italic) s += " I";
    if (font.colour != clBlack) s += " c=" + Hex(font.colour);
    if (opaque) s += " P=" + Hex(background);
    calls.push_back(s);
  }
  void SetTextBackground(bool on, TColor colour) override {
    opaque = on;
    background = colour;
  }

 private:
  static std::string Hex(TColor c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06X", static_cast<unsigned>(c));
    return buf;
  }
};

// Six sheet fonts that can be told apart in the recorded calls: 0 "Base" 10, 1 "Notes" 10
// italic, 2 "Emph" 10 bold, 3 "Sect" 12 bold, 4 "Head" 14 bold, 5 "Ref" 8.
inline TSheetFontArray PaintedFonts() {
  TSheetFontArray f;
  f[0] = TFontSpec{"Base", 10, false, false, false, clBlack};
  f[1] = TFontSpec{"Notes", 10, false, true, false, clBlack};
  f[2] = TFontSpec{"Emph", 10, true, false, false, clBlack};
  f[3] = TFontSpec{"Sect", 12, true, false, false, clBlack};
  f[4] = TFontSpec{"Head", 14, true, false, false, clBlack};
  f[5] = TFontSpec{"Ref", 8, false, false, false, clBlack};
  return f;
}

// Lays out and paints lines in a sheet window (or pane) on the fixed-metrics canvas.
struct Sheet {
  TSheetLayoutParams params;
  Canvas canvas;
  TArrayTabs tabs{};
  TSheetLayout layout;
  std::vector<std::u32string> lines;
  TSheetProblems problems;

  explicit Sheet(TSheetDialect dialect = TSheetDialect::Sheet, int lineSpacePC = 100, int blankLinePC = 20) {
    params.dialect = dialect;
    params.fonts = PaintedFonts();
    params.clientWidth = 400;
    params.lineSpacePC = lineSpacePC;
    params.blankLinePC = blankLinePC;
    if (dialect == TSheetDialect::Pane) {
      params.leftMargin = 10;
      params.rightMargin = 10;
    }
  }

  void Layout(const std::vector<std::string>& utf8) {
    lines.clear();
    for (const auto& l : utf8) lines.push_back(ToU32(l));
    layout = LayoutSheet(canvas, lines, params, tabs);
  }

  std::vector<std::string> Paint(const std::vector<std::string>& utf8, int clientHeight = 2000, int hpos = 0,
                                 int vpos = 0) {
    Layout(utf8);
    canvas.calls.clear();
    TSheetRenderer r(canvas, params, layout, tabs);
    r.Paint(lines, clientHeight, hpos, vpos);
    problems = r.Problems();
    return canvas.calls;
  }
};

}  // namespace painted
