// The sheet metrics give the width Qt measures for a text in the sheet's font, whether the
// text is measured for the first time, again, or by the metrics of a later paint that finds
// it kept; fonts and resolutions keep their own widths.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <string>
#include <vector>

#include "sheets/SymbolFont.h"
#include "sheets/gui/QtSheetCanvas.h"

namespace {

// Symbol letters are measured, as they are drawn, in the face of the text font set before.
int Measured(const TFontSpec& font, const std::string& textFace, const QPaintDevice* device,
             std::u32string_view text) {
  TFontSpec drawn = font;
  if (font.name == SymbolFaceName) drawn.name = textFace;
  const QFont qf = SheetQFont(drawn);
  return QFontMetrics(qf, device).horizontalAdvance(SheetDrawnText(font.name, text));
}

TEST(CachedTextWidth, EveryMeasureIsTheWidthQtGives) {
  QImage screen(200, 100, QImage::Format_RGB32);
  QImage printer(200, 100, QImage::Format_RGB32);
  printer.setDotsPerMeterX(11811);  // 300 dpi
  printer.setDotsPerMeterY(11811);
  TFontSpec plain;
  TFontSpec bold = plain;
  bold.bold = true;
  TFontSpec big = plain;
  big.size = 14;
  TFontSpec symbol = plain;
  symbol.name = SymbolFaceName;
  const std::vector<std::u32string> texts = {U"M", U"Maximum B.M. = 31.8 kNm", U"Maximum", U"Max", U"", U"  ",
                                             U"s", U"fbc = 86.96 N/mm\u00B2", U"W"};
  for (int pass = 0; pass < 2; ++pass) {
    for (const QImage* device : {&screen, &printer}) {
      QtSheetMetrics metrics(device);
      for (const TFontSpec& font : {plain, bold, big, symbol}) {
        metrics.SetFont(font);
        for (const std::u32string& t : texts)
          EXPECT_EQ(metrics.TextWidth(t), Measured(font, plain.name, device, t))
              << "pass " << pass << " size " << font.size << " bold " << font.bold << " " << font.name;
      }
    }
  }
  // A bold text is wider than the plain one, and the printer's pixels are smaller.
  QtSheetMetrics a(&screen), b(&printer);
  a.SetFont(plain);
  b.SetFont(plain);
  const int onScreen = a.TextWidth(U"Maximum B.M. = 31.8 kNm");
  EXPECT_GT(b.TextWidth(U"Maximum B.M. = 31.8 kNm"), onScreen);
  a.SetFont(bold);
  EXPECT_GT(a.TextWidth(U"Maximum B.M. = 31.8 kNm"), onScreen);
}

}  // namespace
