// Failures while laying out and painting are collected as problems; painting goes on.
#include <gtest/gtest.h>

#include <stdexcept>

#include "SheetFixture.h"

namespace {

// Throws from TextMetrics or DrawText on demand, so the layout and the renderer meet failing font
// data and failing draws; all other calls record as RecordingCanvas does.
class ThrowingCanvas : public RecordingCanvas {
 public:
  bool throwOnMetrics = false;
  // Compared whole against each drawn text, so only a segment exactly equal to it fails.
  std::u32string throwOnText;  // DrawText of this text fails

  TSheetTextMetrics TextMetrics() override {
    if (throwOnMetrics) throw std::runtime_error("no metrics");
    return RecordingCanvas::TextMetrics();
  }
  void DrawText(int x, int y, std::u32string_view text) override {
    if (text == throwOnText) throw std::runtime_error("cannot draw");
    RecordingCanvas::DrawText(x, y, text);
  }
};

TEST(SheetFailureTest, FontDataFailureIsReportedAndTheLinesStillGetBaselines) {
  SheetRun run;
  ThrowingCanvas canvas;
  canvas.throwOnMetrics = true;
  std::vector<std::u32string> lines = {U"a", U"b"};
  TArrayTabs tabs{};
  // Laid out with the throwing canvas directly rather than through run.Layout, so the metrics
  // failure reaches LayoutSheet.
  const TSheetLayout layout = LayoutSheet(canvas, lines, run.params, tabs);
  ASSERT_FALSE(layout.problems.empty());
  EXPECT_EQ(layout.problems[0].heading, "Error reading font data");
  EXPECT_EQ(layout.problems[0].message, "The font data appears to be corrupted. Error: no metrics");
  EXPECT_EQ(layout.problems[0].detail, "Font: Arial");
  // One baseline per line even though no metrics came back.
  EXPECT_EQ(layout.baselines.size(), 2u);
}

TEST(SheetFailureTest, ASegmentThatFailsIsReportedAndTheRestIsDrawn) {
  SheetRun run;
  ThrowingCanvas canvas;
  canvas.throwOnText = U"bad";
  run.Layout({"ok<n>bad<->tail", "next"});
  TSheetRenderer r(canvas, run.params, run.layout, run.tabs);
  r.Paint(run.lines, 1000, 0, 0);
  ASSERT_EQ(r.Problems().size(), 1u);
  EXPECT_EQ(r.Problems()[0].heading, "FormPaint error");
  EXPECT_EQ(r.Problems()[0].message, "Text line error");
  EXPECT_EQ(r.Problems()[0].detail, "cannot draw");
  const auto texts = canvas.Texts();
  ASSERT_EQ(texts.size(), 3u);
  // 'ok' starts at 5 and is two characters of 7 pixels, so 'tail' at 19 means the failed "bad"
  // added no width.
  EXPECT_EQ(texts[1], "text 19,18 'tail' Arial 10");  // the pen did not move for "bad"
  EXPECT_EQ(texts[2], "text 5,34 'next' Arial 10");
}

TEST(SheetFailureTest, UnclosedAndUnknownTagsAreText) {
  SheetRun run;
  // Neither tag is closed or known, so each line draws as one text call with its tags as
  // characters.
  run.Paint({"a<1>b<x>c", "ends with <n"});
  EXPECT_EQ(run.canvas.Texts(),
            (std::vector<std::string>{"text 5,18 'a<1>b<x>c' Arial 10", "text 5,34 'ends with <n' Arial 10"}));
}

}  // namespace
