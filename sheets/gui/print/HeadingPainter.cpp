#include "sheets/gui/print/HeadingPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "sheets/gui/QtSheetCanvas.h"

namespace {

QFont CellFont(QPainter& painter, const THeadingTemplate& t, const THeadingCell& cell) {
  TFontSpec f = t.Fonts[static_cast<std::size_t>(cell.FontNo())];
  QFont q(SheetQFont(f), painter.device());
  return q;
}

// The cell's font, made smaller when the text is wider than the room: a long job title
// prints whole inside its cell instead of being cut at its edge.
QFont FittedFont(QPainter& painter, QFont font, int room, const std::string& text) {
  const QString q = QString::fromStdString(text);
  for (int pass = 0; pass < 8 && room > 0; ++pass) {
    const double wide = QFontMetricsF(font, painter.device()).horizontalAdvance(q);
    if (wide <= room || font.pointSizeF() <= 1.0) break;
    font.setPointSizeF(std::max(1.0, font.pointSizeF() * room / wide * 0.98));
  }
  return font;
}

int RowHeight(QPainter& painter, const THeadingTemplate& t, int row) {
  int h = 0;
  for (int c = 0; c < HeadingCols; ++c) {
    const QFontMetrics fm(CellFont(painter, t, t.Cell(c, row)), painter.device());
    h = std::max(h, fm.height());
  }
  return h + h / 6;
}

}  // namespace

int HeadingRowsUsed(const THeadingTemplate& t) {
  int used = 0;
  for (int r = 0; r < HeadingRows; ++r)
    for (int c = 0; c < HeadingCols; ++c)
      if (!t.Cell(c, r).IsBlank()) used = r + 1;
  return used;
}

int HeadingHeight(QPainter& painter, const THeadingTemplate& t) {
  int h = 0;
  for (int r = 0; r < HeadingRowsUsed(t); ++r) h += RowHeight(painter, t, r);
  return h;
}

void PaintHeading(QPainter& painter, const QRect& area, const THeadingTemplate& t, const THeadingValues& values,
                  int penWidth) {
  painter.save();
  long long sum = 0;
  for (int w : t.ColWidths) sum += std::max(w, 1);
  int lefts[HeadingCols + 1];
  long long run = 0;
  for (int c = 0; c < HeadingCols; ++c) {
    lefts[c] = area.left() + static_cast<int>(run * area.width() / sum);
    run += std::max(t.ColWidths[static_cast<std::size_t>(c)], 1);
  }
  lefts[HeadingCols] = area.left() + area.width();
  QPen pen(Qt::black);
  pen.setWidth(std::max(penWidth, 1));
  const int pad = std::max(1, area.width() / 200);
  int y = area.top();
  for (int r = 0; r < HeadingRowsUsed(t); ++r) {
    const int h = RowHeight(painter, t, r);
    const bool extended = t.Cell(0, r).Extended();
    for (int c = 0; c < HeadingCols; ++c) {
      const THeadingCell& cell = t.Cell(c, r);
      // an extended row is one cell across the whole heading
      const int left = lefts[c];
      const int right = extended && c == 0 ? lefts[HeadingCols] : lefts[c + 1];
      if (extended && c > 0) continue;
      const QRect box(left, y, right - left, h);
      const std::string text = ExpandHeadingText(cell.Text, values);
      if (!text.empty()) {
        painter.setFont(FittedFont(painter, CellFont(painter, t, cell), box.width() - 2 * pad, text));
        painter.setPen(Qt::black);
        int align = Qt::AlignVCenter | Qt::TextSingleLine;
        switch (extended ? TCellAlign::txCentre : cell.Align()) {
          case TCellAlign::txLeft: align |= Qt::AlignLeft; break;
          case TCellAlign::txCentre: align |= Qt::AlignHCenter; break;
          case TCellAlign::txRight: align |= Qt::AlignRight; break;
        }
        painter.drawText(box.adjusted(pad, 0, -pad, 0), align, QString::fromStdString(text));
      }
      painter.setPen(pen);
      if (cell.TopLine()) painter.drawLine(box.left(), box.top(), box.right(), box.top());
      if (cell.BottomLine()) painter.drawLine(box.left(), box.bottom(), box.right(), box.bottom());
      if (cell.LeftLine()) painter.drawLine(box.left(), box.top(), box.left(), box.bottom());
      if (cell.RightLine()) painter.drawLine(box.right(), box.top(), box.right(), box.bottom());
    }
    y += h;
  }
  painter.restore();
}
