#pragma once
// Lays out and paints lines on the recording canvas with plain fonts: all "Arial" 10 except
// 1 italic, 2 bold, 3 and 4 bold, 5 at 8 points.
#include <string>
#include <vector>

#include "RecordingCanvas.h"
#include "sheets/SheetLayout.h"
#include "sheets/SheetRenderer.h"
#include "sheets/U32Text.h"

struct SheetRun {
  TSheetLayoutParams params;
  RecordingCanvas canvas;
  TArrayTabs tabs{};
  TSheetLayout layout;
  std::vector<std::u32string> lines;
  TSheetProblems problems;

  explicit SheetRun(TSheetDialect dialect = TSheetDialect::Sheet) {
    params.dialect = dialect;
    for (auto& f : params.fonts) f = TFontSpec{"Arial", 10, false, false, false, clBlack};
    params.fonts[1].italic = true;
    params.fonts[2].bold = true;
    params.fonts[3].bold = true;
    params.fonts[4].bold = true;
    params.fonts[5].size = 8;
    params.clientWidth = 400;
    params.lineSpacePC = 100;
    params.blankLinePC = 20;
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

  // Lays out and paints; the recorded calls are those of the paint.
  void Paint(const std::vector<std::string>& utf8, int clientHeight = 1000, int hpos = 0, int vpos = 0) {
    Layout(utf8);
    canvas.calls.clear();
    TSheetRenderer r(canvas, params, layout, tabs);
    r.Paint(lines, clientHeight, hpos, vpos);
    problems = r.Problems();
  }
};
