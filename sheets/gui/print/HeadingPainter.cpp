#include "sheets/gui/print/HeadingPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <QTextOption>
#include <vector>
#include <algorithm>
#include <cmath>

#include "sheets/gui/QtSheetCanvas.h"

namespace {

QFont CellFont(QPainter& painter, const THeadingTemplate& t, const THeadingCell& cell) {
  TFontSpec f = t.Fonts[static_cast<std::size_t>(cell.FontNo())];
  QFont q(SheetQFont(f), painter.device());
  return q;
}

// A cell's text as it prints: its rows and the font they take.
struct TCellText {
  QFont font;
  QStringList rows;
};

// The most rows a cell's text may take; text past them ends with an ellipsis.
constexpr int kCellRows = 10;

// A text wider than its cell is first made smaller, down to three quarters of the cell's
// font (never below 6 points, unless the font itself is smaller): a long job title prints
// whole on one row. Still too wide, it wraps in the cell at that size, at blanks or, in a
// word wider than the cell, at a character; past kCellRows rows the last one is cut with an
// ellipsis.
TCellText LayCellText(QPainter& painter, QFont font, int room, const QString& text) {
  TCellText out;
  room = std::max(room, 1);
  const double size = font.pointSizeF();
  const double readable = std::max(std::min(size, static_cast<double>(SmallestPrintedPoints)), size * 0.75);
  for (int pass = 0; pass < 8; ++pass) {
    const double wide = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    if (wide <= room || font.pointSizeF() <= readable) break;
    font.setPointSizeF(std::max(readable, font.pointSizeF() * room / wide * 0.98));
  }
  out.font = font;
  if (QFontMetricsF(font, painter.device()).horizontalAdvance(text) <= room) {
    out.rows << text;
    return out;
  }
  QTextLayout layout(text, font, painter.device());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  std::vector<int> starts;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(room);
    starts.push_back(line.textStart());
    out.rows << text.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  if (out.rows.size() > kCellRows) {
    out.rows = out.rows.mid(0, kCellRows);
    const QString rest = text.mid(starts[kCellRows - 1]).trimmed();
    out.rows.back() = QFontMetrics(font, painter.device()).elidedText(rest, Qt::ElideRight, room);
  }
  return out;
}

// The room for a cell's text across the cell.
int CellRoom(const QRect& box, int pad) { return box.width() - 2 * pad; }

// The left edges of the four columns across area (and its right edge).
void ColumnLefts(const THeadingTemplate& t, const QRect& area, int (&lefts)[HeadingCols + 1]) {
  long long sum = 0;
  for (int w : t.ColWidths) sum += std::max(w, 1);
  long long run = 0;
  for (int c = 0; c < HeadingCols; ++c) {
    lefts[c] = area.left() + static_cast<int>(run * area.width() / sum);
    run += std::max(t.ColWidths[static_cast<std::size_t>(c)], 1);
  }
  lefts[HeadingCols] = area.left() + area.width();
}

int Pad(const QRect& area) { return std::max(1, area.width() / 200); }

// The cells of a row that print, with their boxes' sides (an extended row is one cell
// across the whole heading).
template <typename F>
void ForEachCell(const THeadingTemplate& t, int row, const int (&lefts)[HeadingCols + 1], F each) {
  const bool extended = t.Cell(0, row).Extended();
  for (int c = 0; c < HeadingCols; ++c) {
    if (extended && c > 0) continue;
    each(c, lefts[c], extended && c == 0 ? lefts[HeadingCols] : lefts[c + 1]);
  }
}

// A row's height: its tallest cell's font, or the rows of a wrapped text in its font.
int RowHeight(QPainter& painter, const THeadingTemplate& t, int row, const THeadingValues& values, const QRect& area) {
  int lefts[HeadingCols + 1];
  ColumnLefts(t, area, lefts);
  int one = 0, h = 0;
  ForEachCell(t, row, lefts, [&](int c, int left, int right) {
    const THeadingCell& cell = t.Cell(c, row);
    const QFont font = CellFont(painter, t, cell);
    const int line = QFontMetrics(font, painter.device()).height();
    one = std::max(one, line);
    h = std::max(h, line);
    const std::string text = ExpandHeadingText(cell.Text, values);
    if (text.empty()) return;
    const TCellText laid =
        LayCellText(painter, font, CellRoom(QRect(left, 0, right - left, 1), Pad(area)), QString::fromStdString(text));
    if (laid.rows.size() > 1)
      h = std::max(h, static_cast<int>(laid.rows.size()) * QFontMetrics(laid.font, painter.device()).height());
  });
  // also the cells an extended row leaves out set the row's height, as before
  for (int c = 0; c < HeadingCols; ++c)
    one = std::max(one, QFontMetrics(CellFont(painter, t, t.Cell(c, row)), painter.device()).height());
  h = std::max(h, one);
  return h + one / 6;
}

}  // namespace

int HeadingRowsUsed(const THeadingTemplate& t) {
  int used = 0;
  for (int r = 0; r < HeadingRows; ++r)
    for (int c = 0; c < HeadingCols; ++c)
      if (!t.Cell(c, r).IsBlank()) used = r + 1;
  return used;
}

int HeadingHeight(QPainter& painter, const THeadingTemplate& t, const THeadingValues& values, int width) {
  int h = 0;
  for (int r = 0; r < HeadingRowsUsed(t); ++r) h += RowHeight(painter, t, r, values, QRect(0, 0, width, 1));
  return h;
}

namespace {

// The template's fonts made factor times their size, never below the smallest heading size.
THeadingTemplate ScaledHeading(const THeadingTemplate& t, double factor) {
  THeadingTemplate s = t;
  for (std::size_t k = 0; k < s.Fonts.size(); ++k) {
    const int own = t.Fonts[k].size;
    s.Fonts[k].size = std::max(std::min(own, SmallestPrintedPoints), static_cast<int>(std::floor(own * factor)));
  }
  return s;
}

// The largest factor (at most 1) by which the fonts may be multiplied for every word of every
// cell to stand whole in its cell.
double WordsFitFactor(QPainter& painter, const THeadingTemplate& t, const THeadingValues& values, int width) {
  const QRect area(0, 0, width, 1);
  int lefts[HeadingCols + 1];
  ColumnLefts(t, area, lefts);
  double factor = 1.0;
  for (int r = 0; r < HeadingRowsUsed(t); ++r)
    ForEachCell(t, r, lefts, [&](int c, int left, int right) {
      const THeadingCell& cell = t.Cell(c, r);
      const QString text = QString::fromStdString(ExpandHeadingText(cell.Text, values));
      const QFontMetricsF m(CellFont(painter, t, cell), painter.device());
      double widest = 0;
      for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, m.horizontalAdvance(word));
      const int room = CellRoom(QRect(left, 0, right - left, 1), Pad(area));
      if (widest > room) factor = std::min(factor, std::max(room, 1) / widest * 0.97);
    });
  return factor;
}

}  // namespace

THeadingTemplate FitHeadingTemplate(QPainter& painter, const THeadingTemplate& t, const THeadingValues& values,
                                    int width, int mostHeight) {
  double factor = WordsFitFactor(painter, t, values, width);
  THeadingTemplate fitted = factor < 1.0 ? ScaledHeading(t, factor) : t;
  // then smaller in steps of a tenth while it is too tall, until the fonts stop getting smaller
  for (int pass = 0; pass < 60 && HeadingHeight(painter, fitted, values, width) > mostHeight; ++pass) {
    factor *= 0.9;
    THeadingTemplate next = ScaledHeading(t, factor);
    if (next.Fonts == fitted.Fonts) break;
    fitted = std::move(next);
  }
  return fitted;
}

void PaintHeading(QPainter& painter, const QRect& area, const THeadingTemplate& t, const THeadingValues& values,
                  int penWidth, const THeadingValues* sizing) {
  painter.save();
  int lefts[HeadingCols + 1];
  ColumnLefts(t, area, lefts);
  QPen pen(Qt::black);
  pen.setWidth(std::max(penWidth, 1));
  const int pad = Pad(area);
  int y = area.top();
  for (int r = 0; r < HeadingRowsUsed(t); ++r) {
    const int h = RowHeight(painter, t, r, sizing != nullptr ? *sizing : values, area);
    const bool extended = t.Cell(0, r).Extended();
    ForEachCell(t, r, lefts, [&](int c, int left, int right) {
      const THeadingCell& cell = t.Cell(c, r);
      const QRect box(left, y, right - left, h);
      const std::string text = ExpandHeadingText(cell.Text, values);
      if (!text.empty()) {
        const TCellText laid = LayCellText(painter, CellFont(painter, t, cell), CellRoom(box, pad), QString::fromStdString(text));
        painter.setFont(laid.font);
        painter.setPen(Qt::black);
        int align = Qt::TextSingleLine;
        switch (extended ? TCellAlign::txCentre : cell.Align()) {
          case TCellAlign::txLeft: align |= Qt::AlignLeft; break;
          case TCellAlign::txCentre: align |= Qt::AlignHCenter; break;
          case TCellAlign::txRight: align |= Qt::AlignRight; break;
        }
        // the rows one under the other, the block of them centred in the cell's height
        const int line = QFontMetrics(laid.font, painter.device()).height();
        const int rows = static_cast<int>(laid.rows.size());
        const QRect inner = box.adjusted(pad, 0, -pad, 0);
        int top = rows == 1 ? inner.top() : inner.top() + std::max(0, (inner.height() - rows * line) / 2);
        for (const QString& row : laid.rows) {
          const QRect rowBox = rows == 1 ? inner : QRect(inner.left(), top, inner.width(), line);
          painter.drawText(rowBox, align | Qt::AlignVCenter, row);
          top += line;
        }
      }
      painter.setPen(pen);
      if (cell.TopLine()) painter.drawLine(box.left(), box.top(), box.right(), box.top());
      if (cell.BottomLine()) painter.drawLine(box.left(), box.bottom(), box.right(), box.bottom());
      if (cell.LeftLine()) painter.drawLine(box.left(), box.top(), box.left(), box.bottom());
      if (cell.RightLine()) painter.drawLine(box.right(), box.top(), box.right(), box.bottom());
    });
    y += h;
  }
  painter.restore();
}
