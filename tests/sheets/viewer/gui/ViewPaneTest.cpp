// The preview pane offscreen: its lines, plain text, keys and a rendering to a PNG.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QScrollBar>

#include "fakes/RecordingUserMessages.h"
#include "sheets/gui/ViewPane.h"

namespace {

// Sends the key press straight to the widget, so the pane has handled it before Press returns; no
// key release follows.
void Press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(w, &e);
}

TEST(ViewPaneTest, LinesAndPlainText) {
  TARViewPane pane;
  // With no lines given, the pane still holds one empty line.
  pane.SetLines(nullptr);
  EXPECT_EQ(pane.TextLines(), std::vector<std::string>{""});
  const std::vector<std::string> lines = {"!5,-20", "x<5><!>y<2>", "<#>a"};
  pane.SetLines(&lines);
  // The plain text drops the "!" line to an empty one, turns <!> into a space and <2> into ²,
  // keeps "<#>a" as written, and ends every line with CRLF; the source text joins the raw lines
  // with CRLF and adds none after the last.
  EXPECT_EQ(pane.TextAsString(), "\r\nx5 y\u00b2\r\n<#>a\r\n");
  EXPECT_EQ(pane.SourceTextString(), "!5,-20\r\nx<5><!>y<2>\r\n<#>a");
  pane.InsertLine("top");
  pane.AddLine("end");
  EXPECT_EQ(pane.TextLines().front(), "top");
  EXPECT_EQ(pane.TextLines().back(), "end");
}

TEST(ViewPaneTest, BlockGrowsWithTheLinesAndKeysScroll) {
  TARViewPane pane;
  pane.resize(300, 200);
  pane.show();
  std::vector<std::string> lines;
  for (int i = 0; i < 80; ++i) lines.push_back("Output line " + std::to_string(i));
  pane.SetLines(&lines);
  QApplication::processEvents();
  // Eighty lines must take more than ten pixels each, so the block is tall enough to scroll.
  EXPECT_GT(pane.PaintBox()->height(), 80 * 10);
  QScrollBar* v = pane.verticalScrollBar();
  Press(&pane, Qt::Key_PageDown);
  // Page Down moves by the viewport height less 20; the following Down adds 20, so the value
  // reaches the viewport height.
  EXPECT_EQ(v->value(), pane.viewport()->height() - 20);
  Press(&pane, Qt::Key_Down);
  EXPECT_EQ(v->value(), pane.viewport()->height());
  Press(&pane, Qt::Key_End);
  EXPECT_EQ(v->value(), v->maximum());
  Press(&pane, Qt::Key_Home);
  EXPECT_EQ(v->value(), 0);
}

TEST(ViewPaneTest, ReferenceFontShowsAtTheNextChange) {
  TARViewPane pane;
  QFont big = pane.font();
  big.setPointSize(30);
  pane.SetRefFont(big);
  // The reference font is set into font 5 of the paint box at once.
  EXPECT_EQ(pane.PaintBox()->VPFont[5].pointSize(), 30);
  pane.SetLMargin(20);
  EXPECT_EQ(pane.LMargin(), 20);
}

TEST(ViewPaneTest, RendersPaneMarkupToAPng) {
  RecordingUserMessages messages;
  TARViewPane pane;
  pane.resize(520, 300);
  pane.SetBackground(clWhite);
  const std::vector<std::string> lines = {
      "!-15,-22,-35,-42,-55,-62,-75,-82, 90",
      "<h>Script output",
      "<e>Load<!>1<!>2.50<!>kN/m",
      "Plain <#>, <$>, <\u00a8> and <g> are text in the pane",
      "Above the rule",
      "<\u2013>",
      "Below the single rule",
      "<n><@>A long note of script output wrapped across the pane width so that the rows stay inside the margins.",
      "<*>abs<-> x<2> and x<5>",
  };
  pane.SetLines(&lines);
  // Shown and given events first, so the grab finds the pane laid out and painted.
  pane.show();
  QApplication::processEvents();
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("sheets-render");
  ASSERT_TRUE(pane.grab().toImage().save(dir.filePath("sheets-render/pane_fixture.png")));
  // Drawing the markup must raise no message box.
  EXPECT_EQ(messages.BoxCount(), 0u);
}

}  // namespace
