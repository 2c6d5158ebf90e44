// The column headings of a beam's load table, drawn with the fonts installed here: each
// heading stands clear of the one before it by at least a blank's width.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <memory>
#include <string>
#include <vector>

#include "beam/item/Beam.h"
#include "core/fonts/StandardFonts.h"
#include "core/model/DesignData.h"
#include "core/text/NumberFormat.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "sheets/SheetLayout.h"
#include "sheets/SheetRenderer.h"
#include "sheets/U32Text.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/QtSheetCanvas.h"

namespace {

// Measures with the installed fonts and notes where each text is drawn and how wide it is.
class PlacingCanvas : public ISheetCanvas {
 public:
  // One drawn text: y as passed to DrawText, the left edge at the draw x, the right edge at x plus
  // the measured width, and the text turned back into UTF-8 so it can be matched against string
  // literals.
  struct Placed {
    int y, left, right;
    std::string text;
  };
  void SetFont(const TFontSpec& font) override { metrics_.SetFont(font); }
  int TextWidth(std::u32string_view text) override { return metrics_.TextWidth(text); }
  TSheetTextMetrics TextMetrics() override { return metrics_.TextMetrics(); }
  void DrawText(int x, int y, std::u32string_view text) override {
    // The right edge is measured with the same metrics and the font most recently set, which are
    // also what layout measured with, so the gap check compares widths on one scale.
    placed.push_back({y, x, x + metrics_.TextWidth(text), ToUtf8(text)});
  }
  // Lines, frames, fills and text backgrounds are dropped; only where text lands matters here.
  void DrawLine(int, int, int, int, TSheetPen) override {}
  void FrameRect(int, int, int, int) override {}
  void FillRect(int, int, int, int, TColor) override {}
  void SetTextBackground(bool, TColor) override {}
  std::vector<Placed> placed;

 private:
  QtSheetMetrics metrics_;
};

// Builds a beam with one load typed in, so its display lines include a load table; RedoAll runs
// last, after the span and the load data are in place, and the test then reads DispLines.
std::unique_ptr<TBeam> Beam(float span) {
  auto b = std::make_unique<TBeam>(LoadsOnly, 1, 110, woLoads);
  b->IsNew = false;
  b->Location = "B1";
  b->SetSpan(span);
  BmDataRec d;
  d.TypChar = 'U';
  d.DurChar = 'T';
  d.LdName = "floor";
  d.Ld1XP = "10";
  b->GetLoad(0)->SetData(d);
  b->RedoAll();
  return b;
}

// The fonts are built from the families actually installed, so the widths measured below are the
// ones the sheet would draw with on this machine.
TEST(LoadTableHeadings, EachHeadingStandsClearOfTheOneBefore) {
  std::vector<std::string> families;
  for (const QString& f : QFontDatabase::families()) families.push_back(f.toStdString());
  CreateStdFonts(families);
  InitViewerGlobals();
  SetUserNumberFormat('.', ',');
  ProjectInfo = TPRJInfo{};
  FakeMainWindow main;
  RecordingUserMessages messages;
  {
    auto beam = Beam(5.0f);
    const TLines& lines = beam->DispLines;
    std::vector<std::u32string> u32;
    for (const std::string& l : lines) u32.push_back(ToU32(l));
    TSheetLayoutParams params;
    params.dialect = TSheetDialect::Sheet;
    for (int i = 0; i < 6; ++i) params.fonts[static_cast<std::size_t>(i)] = SheetFonts[static_cast<std::size_t>(i)];
    params.clientWidth = 900;
    params.lineSpacePC = SheetLineSpacePC;
    params.blankLinePC = SheetBlankLinePC;
    PlacingCanvas canvas;
    TArrayTabs tabs{};
    // Layout measures on the same canvas and fills tabs; the renderer is then given that layout,
    // those tabs and the same params, so drawing matches what was measured.
    const TSheetLayout layout = LayoutSheet(canvas, u32, params, tabs);
    TSheetRenderer renderer(canvas, params, layout, tabs);
    renderer.Paint(u32, 2000, 0, 0);
    // the heading row is the one that draws "Load name"
    int row = -1;
    for (const auto& p : canvas.placed)
      if (p.text == "Load name") row = p.y;
    ASSERT_NE(row, -1);
    std::vector<PlacingCanvas::Placed> headings;
    for (const auto& p : canvas.placed)
      if (p.y == row) headings.push_back(p);
    // With at least six texts on the row, a heading row that has lost columns fails here instead
    // of passing the gap check with nothing to compare.
    ASSERT_GE(headings.size(), 6u);
    // The gap must be one blank of the first sheet font; for example, with a 4-pixel blank, a
    // heading ending at 120 needs the next to start at 124 or later, and headings are compared in
    // draw order.
    canvas.SetFont(params.fonts[0]);
    const int blank = canvas.TextWidth(U" ");
    for (std::size_t i = 1; i < headings.size(); ++i)
      EXPECT_GE(headings[i].left - headings[i - 1].right, blank)
          << "\"" << headings[i - 1].text << "\" runs into \"" << headings[i].text << "\"";
  }
}

}  // namespace
