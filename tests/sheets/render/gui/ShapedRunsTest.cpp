// Text drawn on the screen is shaped once per run and kept: a sheet's repaint shapes
// nothing new, and a run drawn from what was kept puts the same pixels on the screen as
// Qt's own drawing of the text at that baseline. Paper and PDF (and underlined text) still
// shape as they draw.
#include <gtest/gtest.h>

#include <QImage>
#include <QPicture>
#include <QPainter>
#include <string>
#include <vector>

#include "sheets/SymbolFont.h"
#include "sheets/gui/QtSheetCanvas.h"

namespace {

// The text drawn by the canvas, the first time (shaped) or again (from what was kept).
QImage CanvasDrawing(const TFontSpec& font, std::u32string_view text, QPoint at) {
  QImage image(360, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QtSheetCanvas canvas(painter);
  canvas.SetFont(font);
  canvas.DrawText(at.x(), at.y(), text);
  return image;
}

// The same text drawn by QPainter::drawText at the baseline, in the font the sheet maps it
// to: the oracle.
QImage QtDrawing(const TFontSpec& font, std::u32string_view text, QPoint at) {
  QImage image(360, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  TFontSpec drawn = font;
  if (font.name == SymbolFaceName) drawn.name = "Arial";
  painter.setFont(SheetQFont(drawn));
  painter.setPen(QColor(Qt::black));
  painter.drawText(at, SheetDrawnText(font.name, text));
  return image;
}

TEST(ShapedRuns, ARunDrawnFromWhatWasKeptIsTheRunQtDraws) {
  ForgetShapedSheetRuns();
  TFontSpec plain;
  TFontSpec bold = plain;
  bold.bold = true;
  TFontSpec italic = plain;
  italic.italic = true;
  TFontSpec under = plain;
  under.underline = true;
  TFontSpec big = plain;
  big.size = 16;
  TFontSpec serif = plain;
  serif.name = "Times New Roman";
  TFontSpec symbol = plain;
  symbol.name = SymbolFaceName;
  const std::vector<std::u32string> texts = {U"Maximum B.M. = 31.8 kNm", U"fbc = 86.96 N/mm\u00B2", U"W", U"  x  ",
                                             U"abcdefghijklmnopqrstuvwxyz 0123456789"};
  int row = 0;
  for (const TFontSpec& font : {plain, bold, italic, under, big, serif, symbol}) {
    for (const std::u32string& t : texts) {
      const QPoint at(7 + row % 3, 30 + row % 5);
      ++row;
      const QImage oracle = QtDrawing(font, t, at);
      const std::uint64_t before = SheetShapings();
      const QImage first = CanvasDrawing(font, t, at);
      const QImage again = CanvasDrawing(font, t, at);
      const std::string what = font.name + " " + std::to_string(font.size) + (font.bold ? " bold" : "") +
                               (font.italic ? " italic" : "") + (font.underline ? " underlined" : "") + " row " +
                               std::to_string(row);
      EXPECT_TRUE(first == oracle) << what;
      EXPECT_TRUE(again == oracle) << what;
      // Underlined text is drawn as Qt draws it, shaped each time.
      EXPECT_LE(SheetShapings() - before, font.underline ? 2u : 1u) << what << ": drawn twice, shaped once";
    }
  }
}

TEST(ShapedRuns, ARepaintShapesNothingAndPaperShapesAsItDraws) {
  ForgetShapedSheetRuns();
  TFontSpec plain;
  std::vector<std::u32string> lines;
  for (int i = 0; i < 97; ++i) lines.push_back(U"Line " + std::u32string(1, U'0' + static_cast<char32_t>(i % 10)) + U" of the working");
  auto paint = [&](QImage& image) {
    QPainter painter(&image);
    QtSheetCanvas canvas(painter);
    canvas.SetFont(plain);
    int y = 12;
    for (const std::u32string& l : lines) {
      canvas.TextWidth(l);
      canvas.DrawText(4, y, l);
      y += 14;
    }
  };
  QImage screen(400, 1400, QImage::Format_RGB32);
  const std::uint64_t start = SheetShapings();
  paint(screen);
  const std::uint64_t firstPaint = SheetShapings() - start;
  // 10 distinct lines: each measured once (unless an earlier test measured it) and shaped
  // to be drawn once.
  EXPECT_LE(firstPaint, 20u);
  const std::uint64_t before = SheetShapings();
  paint(screen);
  paint(screen);
  EXPECT_EQ(SheetShapings() - before, 0u) << "a repaint shaped text again";

  // A printer's page (a picture device here stands for one) draws each line as it comes.
  QPicture page;
  const std::uint64_t beforePage = SheetShapings();
  {
    QPainter painter(&page);
    QtSheetCanvas canvas(painter);
    canvas.SetFont(plain);
    for (const std::u32string& l : lines) canvas.DrawText(4, 12, l);
  }
  EXPECT_EQ(SheetShapings() - beforePage, lines.size());
}

}  // namespace
