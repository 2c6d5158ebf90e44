#include "sheets/gui/print/SheetPrinter.h"

#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QDir>
#include <QPdfWriter>
#include <QIODevice>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextOption>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QPalette>
#include <QPixmap>
#include <QUrl>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/SheetLayout.h"
#include "sheets/gui/HtmlPageDocument.h"
#include "sheets/gui/HtmlPagePictures.h"
#include "sheets/gui/PagePicture.h"
#include "sheets/print/HtmlSheet.h"
#include "sheets/print/PagePlan.h"
#include "sheets/SheetMarkup.h"
#include "sheets/SheetRenderer.h"
#include "sheets/U32Text.h"
#include "core/Progress.h"
#include "core/files/UserFileSave.h"
#include "core/text/TextHelpers.h"
#include "sheets/gui/QtSheetCanvas.h"
#include "sheets/gui/print/HeadingPainter.h"

TObjectPlace PlaceObjectPicture(const TObjectPrint& object, bool wholeWidth, const TObjectRoom& room) {
  TObjectPlace place;
  const int areaX = wholeWidth ? room.wholeLeft : 0;
  const int areaW = std::max(wholeWidth ? room.wholeW : room.bodyW, 1);
  const int roomH = std::max(room.bodyH, 1);
  if (!object.HasPicture()) {
    if (object.label.isEmpty()) return place;
    // the icon half an inch square and a tenth of an inch gap, then the lines' rows (a
    // quarter inch a line when they are not measured)
    const int icon = room.dpiY / 2;
    const int text = room.labelHeight ? room.labelHeight(object.label, areaW)
                                      : room.dpiY * static_cast<int>(object.label.size()) / 4;
    const int h = icon + icon / 5 + text;
    place.area = QRect(areaX, 0, areaW, std::min(h, roomH));
    place.target = place.area;
    return place;
  }
  const double dpi = object.dpi > 0 ? object.dpi : 96.0;
  const QSize pixels = object.PictureSize();
  const QSize natural(std::max(1, static_cast<int>(std::lround(pixels.width() / dpi * room.dpiX))),
                      std::max(1, static_cast<int>(std::lround(pixels.height() / dpi * room.dpiY))));
  QRect& t = place.target;
  switch (object.mode) {
    case TObjectSizeMode::Scale: {
      const QSize s = natural.scaled(areaW, roomH, Qt::KeepAspectRatio);
      t = QRect(areaX + (areaW - s.width()) / 2, 0, s.width(), s.height());
      break;
    }
    case TObjectSizeMode::Stretch: t = QRect(areaX, 0, areaW, roomH); break;
    case TObjectSizeMode::Centre: t = QRect(areaX + (areaW - natural.width()) / 2, 0, natural.width(), natural.height()); break;
    case TObjectSizeMode::Clip: t = QRect(areaX, 0, natural.width(), natural.height()); break;
    default: {
      // Autosize: the natural size, shrunk (never cut) when the room is smaller
      const QSize s = natural.width() > areaW || natural.height() > roomH
                          ? natural.scaled(areaW, roomH, Qt::KeepAspectRatio)
                          : natural;
      t = QRect(areaX, 0, s.width(), s.height());
      break;
    }
  }
  place.area = QRect(areaX, 0, areaW, std::min(t.height(), roomH));
  return place;
}

namespace {

// The blank lines a picture of the height takes, the first keeping them on one page.
void AddPictureLines(std::vector<std::string>& out, int height, int unit, bool object) {
  const int count = std::max(1, (height + unit - 1) / unit + (object ? 0 : 1));
  for (int i = 0; i < count; ++i)
    out.push_back(i == 0 && count <= 250 ? ToUtf8(std::u32string{lcKeep, static_cast<char32_t>(count)}) : std::string());
}

}  // namespace

std::vector<std::string> PrintableLines(const std::vector<std::string>& lines, const TSheetPrintSetup& setup,
                                        int blankLinePix, int pictureH, std::vector<TPlacedPicture>& pictures,
                                        const TObjectRoom& room, int clearance) {
  std::vector<std::string> out;
  out.reserve(lines.size());
  const std::string hidden(1, static_cast<char>(lcHidden));
  const int unit = std::max(blankLinePix, 1);
  for (const std::string& l : lines) {
    const int code = l.empty() ? 0 : static_cast<unsigned char>(l[0]);
    if (code < 14 || code > 18) {
      out.push_back(l);
      continue;
    }
    // #14, #15: the picture of object page id (within the margins, over the whole width);
    // #16..#18: diagrams of beam id
    TPlacedPicture placed;
    placed.line = out.size();
    const int id = StrToIntOrZero(l.substr(1));
    int height = 0;
    if (code <= 15) {
      if (setup.object) {
        TObjectPrint object = setup.object(id);
        if (object.HasPicture() || !object.label.isEmpty()) {
          placed.object = true;
          placed.place = PlaceObjectPicture(object, code == 15, room);
          height = placed.place.area.height();
          placed.label = object.label;
          const bool picture = object.HasPicture();
          if (object.image.isNull() && picture) {
            placed.pixels = object.pixels;
            placed.decode = std::move(object.decode);
          }
          placed.images.push_back(picture ? std::move(object.image) : std::move(object.icon));
        }
      }
    } else if (setup.picture) {
      for (int c : code == 18 ? std::vector<int>{16, 17} : std::vector<int>{code}) {
        QImage image = setup.picture(c, id);
        if (!image.isNull()) placed.images.push_back(std::move(image));
      }
      height = (placed.images.size() == 2 && !setup.pictureTile ? 2 : 1) * pictureH;
      // two diagrams one above the other that do not fit a page together go one by one,
      // each whole on its page
      if (placed.images.size() == 2 && !setup.pictureTile && room.bodyH > 0 && height > room.bodyH) {
        for (QImage& image : placed.images) {
          TPlacedPicture one;
          one.images.push_back(std::move(image));
          one.line = out.size();
          AddPictureLines(out, pictureH + clearance, unit, false);
          pictures.push_back(std::move(one));
        }
        continue;
      }
    }
    if (placed.images.empty()) {
      out.push_back(hidden);  // keeps the line count
      continue;
    }
    AddPictureLines(out, height + clearance, unit, placed.object);
    pictures.push_back(std::move(placed));
  }
  return out;
}

TSheetPrinter::TSheetPrinter(QPagedPaintDevice& device, TSheetPrintSetup setup)
    : device_(device), setup_(std::move(setup)), pageNo_(setup_.firstPageNo) {
  painter_.begin(&device_);
}

TSheetPrinter::~TSheetPrinter() { Finish(); }

void TSheetPrinter::Finish() {
  if (painter_.isActive()) painter_.end();
}

int TSheetPrinter::Px(float length) const {
  const double inches = setup_.page.Metric ? length / 2.54 : length;
  return static_cast<int>(std::lround(inches * device_.logicalDpiY()));
}

void TSheetPrinter::StartPage() {
  if (!firstPage_) device_.newPage();
  firstPage_ = false;
}

THeadingValues TSheetPrinter::SizingValues(const std::string& allocation) const {
  THeadingValues values = setup_.values;
  values.allocation = allocation;
  values.page = 88888;  // as wide as any page number: every page's heading keeps one height
  return values;
}

int TSheetPrinter::HeadW() const { return std::max(device_.width() - Px(setup_.page.HLM) - Px(setup_.page.HRM), 50); }

const THeadingTemplate& TSheetPrinter::Heading(const std::string& allocation) {
  if (fitted_ && fittedFor_ == allocation) return fittedHeading_;
  const TPrinterPage& p = setup_.page;
  const int printable = device_.height() - Px(p.TM) - Px(p.BM);
  const int most = static_cast<int>(printable * (1.0 - kBodyShareOfPage)) - HeadingGap(1);
  fittedHeading_ = FitHeadingTemplate(painter_, setup_.heading, SizingValues(allocation), HeadW(), std::max(most, 1));
  fittedFor_ = allocation;
  fitted_ = true;
  return fittedHeading_;
}

int TSheetPrinter::HeadH(const std::string& allocation, bool headed) {
  return headed ? HeadingHeight(painter_, Heading(allocation), SizingValues(allocation), HeadW()) : 0;
}

int TSheetPrinter::StartHeadedPage(const std::string& allocation, bool headed) {
  StartPage();
  const TPrinterPage& p = setup_.page;
  const int headH = HeadH(allocation, headed);
  THeadingValues values = setup_.values;
  values.allocation = allocation;
  values.page = pageNo_++;
  const THeadingValues sizing = SizingValues(allocation);
  if (headH > 0) PaintHeading(painter_, QRect(Px(p.HLM), Px(p.TM), HeadW(), headH), Heading(allocation), values, LinePen(),
                             &sizing);
  return Px(p.TM) + headH + HeadingGap(headH);
}

int TSheetPrinter::LinePen() const {
  return std::max(1, static_cast<int>(std::lround(setup_.page.Pen * device_.logicalDpiY() / 300.0)));
}

void TSheetPrinter::StartCopy() { pageNo_ = setup_.firstPageNo; }

int TSheetPrinter::HeadingGap(int headH) const { return headH > 0 ? Px(setup_.page.Metric ? 0.5f : 0.2f) : 0; }

bool TSheetPrinter::PrintPicture(const QImage& picture, int widthMM, const std::string& allocation) {
  if (!Ok() || picture.isNull()) return false;
  const int top = StartHeadedPage(allocation);
  const TPrinterPage& p = setup_.page;
  const int left = Px(p.LM);
  const int roomW = std::max(device_.width() - left - Px(p.RM), 50);
  const int roomH = std::max(device_.height() - top - Px(p.BM), 50);
  int w = std::min(roomW, static_cast<int>(std::lround(widthMM / 25.4 * device_.logicalDpiX())));
  int h = static_cast<int>(std::lround(static_cast<double>(w) * picture.height() / std::max(picture.width(), 1)));
  if (h > roomH) {
    w = static_cast<int>(std::lround(static_cast<double>(w) * roomH / h));
    h = roomH;
  }
  painter_.drawImage(QRect(left, top, w, h), picture);
  return true;
}

bool TSheetPrinter::OnlyUnheadedObjects(const std::vector<std::string>& lines) const {
  if (!setup_.object || lines.empty()) return false;
  for (const std::string& l : lines) {
    const int code = l.empty() ? 0 : static_cast<unsigned char>(l[0]);
    if ((code != 14 && code != 15) || setup_.object(StrToIntOrZero(l.substr(1))).heading) return false;
  }
  return true;
}

namespace {

// How far the ink of a line reaches above and below its baseline in any sheet font: the
// font's ascent and descent, or a raised or lowered run in two thirds of the size (moved
// by a third or a sixth of the height); and a line's pen width for rules and boxes.
struct TInkReach {
  int up = 0;
  int down = 0;
};

TInkReach InkReach(const TSheetFontSet& fonts, const QPaintDevice& device, int pen) {
  TInkReach r;
  for (const TFontSpec& f : fonts) {
    const QFontMetrics m(SheetQFont(f), &device);
    const int h = m.height();
    r.up = std::max({r.up, m.ascent(), h / 3 + (2 * m.ascent() + 2) / 3});
    r.down = std::max({r.down, m.descent(), h / 6 + (2 * m.descent() + 2) / 3, h / 5});
  }
  r.down += pen;
  r.up += pen;
  return r;
}

// The size a picture of an HTML page is drawn at: the size asked for, or its own (the part
// not asked for in its proportions); empty when it has none.
QSizeF HtmlPictureSize(const QTextDocument& document, const QTextImageFormat& format) {
  QSizeF size(format.width(), format.height());
  if (size.width() > 0 && size.height() > 0) return size;
  const QSizeF natural = HtmlPictureOwnSize(document, format);
  if (natural.isEmpty()) return {};
  if (size.width() <= 0 && size.height() <= 0) return natural;
  if (size.width() <= 0) return {natural.width() * size.height() / natural.height(), size.height()};
  return {size.width(), natural.height() * size.width() / natural.width()};
}

// Pictures of an HTML page wider than the page's text are drawn at that width, their
// proportions kept, so that one wide picture does not make the whole page print small.
// maxWidth: in the document's picture units (pixels at 96 per inch).
void FitHtmlPictures(QTextDocument& document, double maxWidth) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid() || !fragment.charFormat().isImageFormat()) continue;
      QTextImageFormat format = fragment.charFormat().toImageFormat();
      const QSizeF size = HtmlPictureSize(document, format);
      if (size.isEmpty() || size.width() <= maxWidth) continue;
      format.setWidth(maxWidth);
      format.setHeight(size.height() * maxWidth / size.width());
      QTextCursor cursor(&document);
      cursor.setPosition(fragment.position());
      cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      cursor.setCharFormat(format);
    }
}

// Tables of an HTML page asked to be wider than the page's text (a fixed width, or fixed
// column widths adding up to more) take the text's width, the fixed columns sharing it in
// their proportions, so that their cells wrap and one wide table does not make the whole page
// print small. maxWidth: in the document's units (pixels at 96 per inch).
void FitHtmlTables(QTextDocument& document, double maxWidth) {
  std::vector<QTextFrame*> frames{document.rootFrame()};
  while (!frames.empty()) {
    QTextFrame* frame = frames.back();
    frames.pop_back();
    for (QTextFrame* child : frame->childFrames()) frames.push_back(child);
    auto* table = qobject_cast<QTextTable*>(frame);
    if (table == nullptr) continue;
    QTextTableFormat format = table->format();
    bool changed = false;
    if (format.width().type() == QTextLength::FixedLength && format.width().rawValue() > maxWidth) {
      format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
      changed = true;
    }
    QList<QTextLength> columns = format.columnWidthConstraints();
    double fixed = 0;
    for (const QTextLength& c : columns)
      if (c.type() == QTextLength::FixedLength) fixed += c.rawValue();
    if (fixed > maxWidth) {
      for (QTextLength& c : columns)
        if (c.type() == QTextLength::FixedLength)
          c = QTextLength(QTextLength::PercentageLength, 100.0 * c.rawValue() / fixed);
      format.setColumnWidthConstraints(columns);
      changed = true;
    }
    if (changed) table->setFormat(format);
  }
}

// The widths of a table's columns on paper, as a browser gives them: every column at least as
// wide as its longest word or picture, the room left shared by how much more each column's text
// would take unwrapped; a picture in a table no wider than its column's share of the page. A
// table whose longest words cannot stand side by side in the page's width prints its text
// smaller, as much as it takes and no more, so that no word or figure is ever broken.
// maxWidth and the widths: in the document's units (pixels at 96 per inch).
class THtmlTableFit {
 public:
  THtmlTableFit(const QPaintDevice& device, double maxWidth)
      : device_(device), maxWidth_(maxWidth), perPixel_(96.0 / std::max(device.logicalDpiX(), 1)) {}

  // The room for the text of cols columns of the table across the page.
  double Room(const QTextTable& table, int cols) const {
    const QTextTableFormat format = table.format();
    // a cell's own room beside its text: its padding and borders, and a pixel each side for
    // the rounding of the text's layout
    const double cellEdges = 2 * format.cellPadding() + 2 * format.border() + 2;
    const double perColumn = cellEdges + format.cellSpacing();
    return (maxWidth_ - format.leftMargin() - format.rightMargin() - format.cellSpacing() - 2 * format.border() -
            cols * perColumn) * 0.97;
  }

  // A table of text whose longest words could not stand side by side across the page even at
  // the smallest printed size: the columns after the first in slices, each slice as many as
  // fit beside the first column at that size (at least one). Empty when the table fits, or
  // holds a picture or a cell spanning rows or columns (kept as one table).
  std::vector<std::pair<int, int>> ColumnSlices(QTextTable& table) {
    const int cols = table.columns();
    std::vector<std::pair<int, int>> slices;
    if (cols < 3) return slices;
    bool plain = true;
    double smallest = 1e9;
    EachFragment(table, [&](int, int span, const QTextFragment& fragment) {
      if (span != 1 || fragment.charFormat().isImageFormat()) plain = false;
      const QFont font = fragment.charFormat().font().resolve(table.document()->defaultFont());
      smallest = std::min(smallest, font.pointSizeF() > 0 ? font.pointSizeF() : 12.0);
    });
    for (int r = 0; r < table.rows() && plain; ++r)
      for (int c = 0; c < cols; ++c)
        if (table.cellAt(r, c).rowSpan() != 1 || table.cellAt(r, c).columnSpan() != 1) plain = false;
    if (!plain || smallest > 1e8) return slices;
    // the text may be made smaller down to the smallest printed size, never below it
    const double floor = std::min(1.0, SmallestPrintedPoints / smallest);
    std::vector<double> least(static_cast<std::size_t>(cols), 0.0), natural(least);
    Measure(table, least, natural);
    double all = 0;
    for (double w : least) all += w * floor;
    if (all <= Room(table, cols)) return slices;
    const double first = least[0] * floor;
    for (int from = 1; from < cols;) {
      int to = from + 1;
      double wide = first + least[static_cast<std::size_t>(from)] * floor;
      while (to < cols && wide + least[static_cast<std::size_t>(to)] * floor <= Room(table, to - from + 2)) {
        wide += least[static_cast<std::size_t>(to)] * floor;
        ++to;
      }
      slices.emplace_back(from, to);
      from = to;
    }
    return slices;
  }

  void Fit(QTextTable& table) {
    const int cols = table.columns();
    if (cols <= 0) return;
    QTextTableFormat format = table.format();
    const double cellEdges = 2 * format.cellPadding() + 2 * format.border() + 2;
    const double room = Room(table, cols);
    if (room <= cols) return;
    CapPictures(table, room / cols);
    std::vector<double> least(static_cast<std::size_t>(cols), 0.0), natural(least);
    Measure(table, least, natural);
    double sumLeast = 0, sumNatural = 0;
    for (int c = 0; c < cols; ++c) {
      sumLeast += least[static_cast<std::size_t>(c)];
      sumNatural += natural[static_cast<std::size_t>(c)];
    }
    if (sumNatural <= room) return;  // everything fits unwrapped: the table's own widths
    if (sumLeast > room) {
      const double factor = room / sumLeast;
      ScaleText(table, factor);
      for (int c = 0; c < cols; ++c) {
        least[static_cast<std::size_t>(c)] *= factor;
        natural[static_cast<std::size_t>(c)] *= factor;
      }
      sumLeast = room;
      sumNatural *= factor;
    }
    const double spare = std::max(room - sumLeast, 0.0);
    const double stretch = std::max(sumNatural - sumLeast, 1e-9);
    QList<QTextLength> widths;
    for (int c = 0; c < cols; ++c) {
      const std::size_t k = static_cast<std::size_t>(c);
      widths.append(QTextLength(QTextLength::FixedLength,
                                least[k] + spare * (natural[k] - least[k]) / stretch + cellEdges));
    }
    format.setColumnWidthConstraints(widths);
    format.setWidth(QTextLength());
    table.setFormat(format);
  }

 private:
  // Calls visit(column, fragment) for each fragment of the blocks directly in the table's cells.
  template <class Visit>
  void EachFragment(QTextTable& table, Visit visit) {
    for (int r = 0; r < table.rows(); ++r)
      for (int c = 0; c < table.columns(); ++c) {
        const QTextTableCell cell = table.cellAt(r, c);
        if (!cell.isValid() || cell.row() != r || cell.column() != c) continue;
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
          const QTextBlock block = it.currentBlock();
          if (!block.isValid()) continue;
          for (auto f = block.begin(); !f.atEnd(); ++f)
            if (f.fragment().isValid()) visit(c, cell.columnSpan(), f.fragment());
        }
      }
  }

  void CapPictures(QTextTable& table, double most) {
    std::vector<std::pair<int, QTextImageFormat>> capped;
    EachFragment(table, [&](int, int span, const QTextFragment& fragment) {
      if (!fragment.charFormat().isImageFormat()) return;
      QTextImageFormat image = fragment.charFormat().toImageFormat();
      const double limit = most * span;
      const QSizeF size = HtmlPictureSize(*table.document(), image);
      if (size.isEmpty() || size.width() <= limit) return;
      image.setHeight(size.height() * limit / size.width());
      image.setWidth(limit);
      capped.emplace_back(fragment.position(), image);
    });
    for (const auto& [pos, image] : capped) {
      QTextCursor cursor(table.document());
      cursor.setPosition(pos);
      cursor.setPosition(pos + 1, QTextCursor::KeepAnchor);
      cursor.setCharFormat(image);
    }
  }

  // The longest word or picture (least) and the whole unwrapped text (natural) of each column;
  // a cell spanning columns shares its widths among them.
  void Measure(QTextTable& table, std::vector<double>& least, std::vector<double>& natural) {
    EachFragment(table, [&](int c, int span, const QTextFragment& fragment) {
      const std::size_t k = static_cast<std::size_t>(c);
      if (k >= least.size()) return;
      const QTextCharFormat format = fragment.charFormat();
      double word = 0, all = 0;
      if (format.isImageFormat()) {
        word = all = HtmlPictureSize(*table.document(), format.toImageFormat()).width();
      } else {
        const QFontMetricsF m(format.font().resolve(table.document()->defaultFont()), &device_);
        for (const QString& w : fragment.text().split(QRegularExpression(QStringLiteral("[\\s\\x{2028}]")),
                                                      Qt::SkipEmptyParts))
          word = std::max(word, m.horizontalAdvance(w) * perPixel_ * 1.03);
        // a line break ends a line of the cell's text
        for (const QString& line : fragment.text().split(QChar::LineSeparator))
          all = std::max(all, m.horizontalAdvance(line) * perPixel_ * 1.03);
      }
      const double share = std::max(span, 1);
      least[k] = std::max(least[k], word / share);
      natural[k] = std::max(natural[k], all / share);
    });
  }

  void ScaleText(QTextTable& table, double factor) {
    std::vector<std::pair<int, int>> runs;
    EachFragment(table, [&](int, int, const QTextFragment& fragment) {
      if (!fragment.charFormat().isImageFormat()) runs.emplace_back(fragment.position(), fragment.length());
    });
    for (const auto& [pos, length] : runs) {
      QTextCursor cursor(table.document());
      cursor.setPosition(pos);
      cursor.setPosition(pos + length, QTextCursor::KeepAnchor);
      const QFont font = cursor.charFormat().font().resolve(table.document()->defaultFont());
      QTextCharFormat smaller;
      // never below the smallest printed size (a table too wide at it is printed in slices)
      const double size = font.pointSizeF() > 0 ? font.pointSizeF() : 12.0;
      smaller.setFontPointSize(std::max(std::min(size, static_cast<double>(SmallestPrintedPoints)), size * factor));
      cursor.mergeCharFormat(smaller);
    }
  }

  const QPaintDevice& device_;
  double maxWidth_;
  double perPixel_;  // document units per device pixel
};

// A table cut into slices of its columns: each slice a table of its own after it, holding the
// first column and the slice's columns of every row (their cells' text and formats); the table
// keeps the first slice.
void SliceHtmlTable(QTextTable& table, const std::vector<std::pair<int, int>>& slices) {
  QTextTableFormat format = table.format();
  format.setColumnWidthConstraints({});
  table.setFormat(format);
  QTextDocument& document = *table.document();
  int after = table.lastPosition() + 1;
  for (std::size_t k = 1; k < slices.size(); ++k) {
    const auto [from, to] = slices[k];
    QTextCursor at(&document);
    at.setPosition(after);
    QTextTable* slice = at.insertTable(table.rows(), 1 + to - from, format);
    for (int r = 0; r < table.rows(); ++r)
      for (int c = 0; c <= to - from; ++c) {
        const QTextTableCell source = table.cellAt(r, c == 0 ? 0 : from + c - 1);
        QTextCursor text = source.firstCursorPosition();
        text.setPosition(source.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        const QTextTableCell target = slice->cellAt(r, c);
        QTextTableCellFormat cellFormat = source.format().toTableCellFormat();
        slice->cellAt(r, c).setFormat(cellFormat);
        QTextCursor into = target.firstCursorPosition();
        into.insertFragment(text.selection());
      }
    after = slice->lastPosition() + 1;
  }
  const int keep = slices.front().second;
  if (keep < table.columns()) table.removeColumns(keep, table.columns() - keep);
}

// Tables of text too wide for the page at the smallest printed size, each printed in slices of
// its columns that repeat its first column, so that no text prints smaller than that size.
void SliceWideHtmlTables(QTextDocument& document, const QPaintDevice& device, double maxWidth) {
  std::vector<QTextTable*> tables;
  for (QTextFrame* child : document.rootFrame()->childFrames())
    if (auto* table = qobject_cast<QTextTable*>(child)) tables.push_back(table);
  THtmlTableFit fit(device, maxWidth);
  // from the last, so that slices put after a table leave the tables before it in place
  for (auto it = tables.rbegin(); it != tables.rend(); ++it) {
    const std::vector<std::pair<int, int>> slices = fit.ColumnSlices(**it);
    if (!slices.empty()) SliceHtmlTable(**it, slices);
  }
}

// Every table of the document fitted to the page's width, inner tables first.
void FitHtmlTableColumns(QTextDocument& document, const QPaintDevice& device, double maxWidth) {
  std::vector<QTextFrame*> frames{document.rootFrame()}, tables;
  while (!frames.empty()) {
    QTextFrame* frame = frames.back();
    frames.pop_back();
    for (QTextFrame* child : frame->childFrames()) frames.push_back(child);
    if (qobject_cast<QTextTable*>(frame) != nullptr) tables.push_back(frame);
  }
  THtmlTableFit fit(device, maxWidth);
  for (auto it = tables.rbegin(); it != tables.rend(); ++it) fit.Fit(*qobject_cast<QTextTable*>(*it));
}

// The pages of an HTML document laid out as one long page: each page as tall as pageH at
// most and ending above the first text line that would cross its foot (in a table's cells
// too), so that every line prints whole on one page only. A line taller than a page is cut
// where the page ends. The last page reaches down to the end of the document.
std::vector<std::pair<double, double>> CutHtmlPages(QTextDocument& document, double pageH) {
  std::vector<std::pair<double, double>> lines;
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* text = block.layout();
    if (text == nullptr) continue;
    const QRectF rect = layout->blockBoundingRect(block);
    for (int k = 0; k < text->lineCount(); ++k) {
      const QTextLine line = text->lineAt(k);
      const double top = rect.top() + line.y();
      lines.emplace_back(top, top + line.height());
    }
  }
  const double end = layout->documentSize().height();
  // by their tops; the lowest bottom of all
  std::sort(lines.begin(), lines.end());
  double lowest = 0;
  for (const auto& l : lines) lowest = std::max(lowest, l.second);
  std::vector<std::pair<double, double>> pages;
  double top = 0;
  pageH = std::max(pageH, 1.0);
  for (;;) {
    // the page ends above the first line that starts on it (below its top line) and
    // crosses its foot; moved up, the foot may cross another line beside it
    double cut = top + pageH;
    const auto first = std::upper_bound(lines.begin(), lines.end(), std::make_pair(top + 0.5, 1e300));
    for (bool moved = true; moved;) {
      moved = false;
      for (auto it = first; it != lines.end() && it->first < cut; ++it)
        if (it->second > cut + 0.01) {
          cut = it->first;
          moved = true;
          break;
        }
    }
    const bool more = lowest > cut + 0.01;
    pages.emplace_back(top, more ? cut : std::max(top + 1, std::min(end, top + pageH)));
    if (!more) break;
    top = cut;
  }
  return pages;
}

// Draws one page of an HTML document laid out as one long page: what lies from top to bottom
// (document units), on the painter's page at its origin. The document is laid out once and
// left as it is: Qt's text layout draws the last line above a page's top again with a
// paragraph that goes on from the page before (hidden by the clip, but found by a search and
// copied with the page's text), so such a paragraph is left out of the document's own drawing
// and its lines on the page are drawn here, each line once.
void DrawHtmlPage(QTextDocument& document, QPainter& painter, double top, double bottom, double pageW,
                  const std::vector<QTextBlock>& crossing) {
  // the lines above and below the page only touch it: kept two pixels clear of its edges,
  // they are not drawn at all (a clipped line would still be found by a search)
  const QRectF page(0, top + 2, pageW, std::max(bottom - top - 4.0, 1.0));
  painter.save();
  painter.setClipRect(page);
  for (QTextBlock block : crossing) block.setVisible(false);
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = page;
  document.documentLayout()->draw(&painter, context);
  for (QTextBlock block : crossing) block.setVisible(true);
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  for (const QTextBlock& block : crossing) {
    const QTextLayout* text = block.layout();
    const QRectF rect = layout->blockBoundingRect(block);
    const QPointF origin = rect.topLeft() - text->boundingRect().topLeft();
    const QBrush background = block.blockFormat().background();
    if (background.style() != Qt::NoBrush) painter.fillRect(rect & page, background);
    painter.setPen(context.palette.color(QPalette::Text));
    for (int k = 0; k < text->lineCount(); ++k) {
      const QTextLine line = text->lineAt(k);
      const double lineTop = origin.y() + line.y();
      if (lineTop >= top - 0.01 && lineTop + line.height() <= bottom + 0.01) line.draw(&painter, origin);
    }
  }
  painter.restore();
}

// The paragraphs that go on from one page to the next, by the page they go on to: those with
// a line above the page's top and a line at it or below.
std::vector<std::vector<QTextBlock>> BlocksCrossingPageTops(QTextDocument& document,
                                                            const std::vector<std::pair<double, double>>& pages) {
  std::vector<std::vector<QTextBlock>> crossing(pages.size());
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* text = block.layout();
    if (text == nullptr || text->lineCount() < 2) continue;
    const QRectF rect = layout->blockBoundingRect(block);
    const double first = rect.top() - text->boundingRect().top() + text->lineAt(0).y();
    const QTextLine last = text->lineAt(text->lineCount() - 1);
    const double lastTop = rect.top() - text->boundingRect().top() + last.y();
    // the pages whose tops lie below the first line's top and at or above the last line's
    auto it = std::upper_bound(pages.begin(), pages.end(), std::make_pair(first + 0.01, 1e300));
    for (; it != pages.end() && it->first <= lastTop + 0.01; ++it)
      crossing[static_cast<std::size_t>(it - pages.begin())].push_back(block);
  }
  return crossing;
}

}  // namespace

THtmlPaperLayout LayOutHtmlForPaper(QTextDocument& document, const QPaintDevice& device, int bodyW, int bodyH) {
  // On paper nothing is lost past the margin: preformatted lines wrap (a word wider than
  // the row at a character), pictures and tables asked to be wider than the page take its
  // width, and what still cannot be narrower prints smaller, the whole width of it on the page.
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    if (block.blockFormat().nonBreakableLines()) {
      QTextBlockFormat format = block.blockFormat();
      format.setNonBreakableLines(false);
      QTextCursor(block).setBlockFormat(format);
    }
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  document.setDefaultTextOption(option);
  FitHtmlPictures(document, bodyW * 96.0 / std::max(device.logicalDpiY(), 1));
  FitHtmlTables(document, bodyW * 96.0 / std::max(device.logicalDpiY(), 1));
  SliceWideHtmlTables(document, device, bodyW * 96.0 / std::max(device.logicalDpiY(), 1));
  FitHtmlTableColumns(document, device, bodyW * 96.0 / std::max(device.logicalDpiY(), 1));
  // laid out as one long page once its formats are made (the pages are cut below between text
  // lines): a document changed after it was laid out is laid out again by the toolkit only in
  // part, and paragraphs after a table fitted here kept no lines (printed nowhere) or lines
  // where they no longer stood
  document.setPageSize(QSizeF(bodyW, -1));
  THtmlPaperLayout paper;
  const double wide = document.documentLayout()->documentSize().width();
  paper.scale = wide > bodyW + 0.5 ? bodyW / wide : 1.0;
  paper.pageW = bodyW / paper.scale;
  paper.pageH = bodyH / paper.scale;
  if (paper.scale < 1.0) document.setPageSize(QSizeF(paper.pageW, -1));
  // laid out once and cut by position: nothing of the document changes from here on
  paper.pages = CutHtmlPages(document, paper.pageH);
  return paper;
}

int TSheetPrinter::PrintHtmlSheet(const std::vector<std::string>& lines, const std::string& allocation) {
  const TPrinterPage& p = setup_.page;
  const int left = Px(p.LM);
  const int bodyW = std::max(device_.width() - left - Px(p.RM), 50);
  const int headH = HeadH(allocation, true);
  const int bodyTop = Px(p.TM) + headH + HeadingGap(headH);
  const int bodyH = std::max(device_.height() - bodyTop - Px(p.BM), 50);
  THtmlPageDocument document;
  SetUpHtmlPageDocument(document);
  document.documentLayout()->setPaintDevice(&device_);
  SetHtmlPageLines(document, lines, THtmlTrialPlace{true, device_.logicalDpiY(), bodyW, bodyH});
  const THtmlPaperLayout paper = LayOutHtmlForPaper(document, device_, bodyW, bodyH);
  const std::vector<std::pair<double, double>>& slices = paper.pages;
  const std::vector<std::vector<QTextBlock>> crossing = BlocksCrossingPageTops(document, slices);
  for (std::size_t k = 0; k < slices.size(); ++k) {
    const auto& [top, bottom] = slices[k];
    StartHeadedPage(allocation);
    painter_.save();
    painter_.translate(left, bodyTop);
    painter_.scale(paper.scale, paper.scale);
    painter_.translate(0, -top);
    DrawHtmlPage(document, painter_, top, bottom, paper.pageW, crossing[k]);
    painter_.restore();
  }
  return static_cast<int>(slices.size());
}

// One sheet being printed: where its body stands on the page, the room and size of its
// pictures, its printable lines laid out, and its pictures.
struct TSheetPrinter::TSheetJob {
  int blankLinePix = 0, left = 0, bodyW = 0, bodyTop = 0, bodyH = 0, pen = 0, gap = 0;
  int reachUp = 0, reachDown = 0;  // the ink of a line above and below its baseline
  bool headed = false, tile = false;
  QSize single, paired;  // a picture alone, and each of two
  TObjectRoom room;
  std::vector<TPlacedPicture> pictures;
  int above = 0;  // a diagram stands a blank line below the text above it
  std::vector<std::string> lines;
  std::vector<std::u32string> lines32;
  TSheetLayoutParams params;
  TArrayTabs tabs{};
  TSheetLayout layout;
  std::vector<int> tops;  // where each line's ink starts
  TRowsResume rowsResume;  // where a paragraph of several pages goes on
};

int TSheetPrinter::PrintSheet(const std::vector<std::string>& sheetLines, const std::string& allocation) {
  if (!Ok()) return 0;
  if (IsHtmlSheet(sheetLines)) return PrintHtmlSheet(sheetLines, allocation);
  TSheetJob job;
  FrameSheet(job, sheetLines, allocation);
  LayOutSheet(job, sheetLines);
  const std::vector<TPageSlice> pages = PlanSheetPages(job);
  // Inside a print's progress each page is a step of it: a sheet of many pages lets the
  // window paint between them and stops at the page where Cancel was asked (the print
  // throws the pages away once the sheet ends).
  std::optional<TProgressSteps> steps;
  if (LongWorkRunning()) steps.emplace("Printing the pages of a sheet", static_cast<long>(pages.size()));
  TTabsBefore tabsBefore;  // the stops before each page, walked on from the page before
  int printed = 0;
  for (const TPageSlice& page : pages) {
    PaintSheetPage(job, page, allocation, tabsBefore);
    ++printed;
    if (steps && steps->Next()) break;
  }
  return printed;
}

// The body's place on the page below the heading, the ink's reach, and the room and size of
// the pictures.
void TSheetPrinter::FrameSheet(TSheetJob& j, const std::vector<std::string>& sheetLines, const std::string& allocation) {
  const TPrinterPage& p = setup_.page;
  // the blank line's height, as the layout works it out from font 0
  QtSheetMetrics blankMetrics(&device_);
  blankMetrics.SetFont(setup_.fonts[0]);
  const TSheetTextMetrics tm = blankMetrics.TextMetrics();
  j.blankLinePix = (tm.tmHeight + tm.tmExternalLeading) * setup_.blankLinePC / 100;
  j.headed = !OnlyUnheadedObjects(sheetLines);

  const int pageW = device_.width();
  const int pageH = device_.height();
  j.left = Px(p.LM);
  j.bodyW = std::max(pageW - j.left - Px(p.RM), 50);
  const int headH = HeadH(allocation, j.headed);
  j.bodyTop = Px(p.TM) + headH + HeadingGap(headH);
  j.bodyH = std::max(pageH - j.bodyTop - Px(p.BM), 50);
  j.pen = LinePen();
  const TInkReach reach = InkReach(setup_.fonts, device_, j.pen);
  j.reachUp = reach.up;
  j.reachDown = reach.down;

  // A diagram as wide as the options ask, never wider than the text (half of it for two
  // side by side), in the options' proportions, and never taller than a page's room.
  j.tile = setup_.pictureTile;
  const int optionW = std::max(1, static_cast<int>(std::lround(setup_.pictureWidthMM / 25.4 * device_.logicalDpiX())));
  const int optionH = std::max(1, static_cast<int>(std::lround(setup_.pictureHeightMM / 25.4 * device_.logicalDpiY())));
  const int roomH = std::max(j.bodyH - reach.up - reach.down - 2 * std::max(j.blankLinePix, 1), 50);
  auto pictureBox = [&](int widthRoom) {
    int w = std::min(optionW, widthRoom);
    int h = static_cast<int>(static_cast<long long>(w) * optionH / optionW);
    if (h > roomH) {
      w = static_cast<int>(static_cast<long long>(w) * roomH / h);
      h = roomH;
    }
    return QSize(std::max(w, 1), std::max(h, 1));
  };
  j.gap = device_.logicalDpiX() / 8;
  j.single = pictureBox(j.bodyW);
  j.paired = j.tile ? pictureBox((j.bodyW - j.gap) / 2) : j.single;

  TObjectRoom& room = j.room;
  room.bodyW = j.bodyW;
  room.wholeLeft = Px(p.HLM) - j.left;
  room.wholeW = std::max(pageW - Px(p.HLM) - Px(p.HRM), 50);
  room.bodyH = roomH;
  room.dpiX = device_.logicalDpiX();
  room.dpiY = device_.logicalDpiY();
  room.labelHeight = [this, roomH](const QStringList& label, int width) {
    const int text = roomH - device_.logicalDpiY() / 2 - device_.logicalDpiY() / 10;
    return CentredWrappedTextHeight(ObjectLabelFont(label, width, text), &device_, width, label.join('\n'));
  };
}

// The printable lines (the pictures taken out of them) laid out on the body's width; the line
// after a picture starts its ink below it.
void TSheetPrinter::LayOutSheet(TSheetJob& j, const std::vector<std::string>& sheetLines) {
  j.above = std::max(j.blankLinePix, 1);
  j.lines = PrintableLines(sheetLines, setup_, j.blankLinePix, j.single.height(), j.pictures, j.room,
                           j.reachUp + j.above);
  j.lines32.reserve(j.lines.size());
  for (const std::string& l : j.lines) j.lines32.push_back(ToU32(l));

  QtSheetMetrics metrics(&device_);
  TSheetLayoutParams& params = j.params;
  params.fonts = setup_.fonts;
  params.clientWidth = j.bodyW;
  params.lineSpacePC = std::max(setup_.lineSpacePC, LeastPrintedLineSpacePC);
  params.blankLinePC = setup_.blankLinePC;
  params.leftMargin = 0;
  params.formColour = 0xFFFFFF;
  params.windowColour = 0xFFFFFF;
  params.foldLongLines = true;  // paper: nothing runs off it, table columns stand apart
  params.withProgress = true;   // a long sheet's layout counts steps of its text
  j.layout = LayoutSheet(metrics, j.lines32, params, j.tabs);
}

// The pages: the sheet cut where the lines' ink allows.
std::vector<TPageSlice> TSheetPrinter::PlanSheetPages(TSheetJob& j) const {
  const std::vector<std::string>& lines = j.lines;
  const TSheetLayout& layout = j.layout;
  const TInkReach reach{j.reachUp, j.reachDown};
  const bool tile = j.tile;
  const QSize single = j.single, paired = j.paired;
  const int above = j.above;
  const std::vector<TPlacedPicture>& pictures = j.pictures;
  // Every line's ink: from its baseline less the reach up to its last row's baseline plus
  // the reach down; a picture from its line's top down by its height.
  const std::size_t n = std::min(lines.size(), layout.baselines.size());
  const int sheetEnd = layout.sheetHeight + layout.blankLinePix;
  std::vector<int>& tops = j.tops;
  tops.assign(n, 0);
  std::vector<int> bottoms(n);
  for (std::size_t i = 0; i < n; ++i) {
    const int next = i + 1 < n ? layout.baselines[i + 1] : sheetEnd;
    tops[i] = layout.baselines[i] - reach.up;
    const bool drawn = !lines[i].empty() && lines[i][0] != static_cast<char>(lcHidden) && next > layout.baselines[i];
    bottoms[i] = drawn ? std::max(tops[i], next - layout.lineSpacePix + reach.down) : tops[i];
  }
  auto pictureSize = [&](const TPlacedPicture& placed) {
    if (placed.object) return placed.place.area.size();
    const QSize one = placed.images.size() == 2 ? paired : single;
    return placed.images.size() == 2 && !tile ? QSize(one.width(), 2 * one.height()) : one;
  };
  for (const TPlacedPicture& placed : pictures)
    if (placed.line < n) bottoms[placed.line] = tops[placed.line] + (placed.object ? 0 : above) + pictureSize(placed).height();
  // A line of several rows may end a page between two of them: midway through the gap
  // between one row's descent and the next row's ascent in the first font.
  std::vector<std::vector<int>> rowCuts(n);
  {
    const QFontMetrics m0(SheetQFont(setup_.fonts[0]), &device_);
    const int pitch = std::max(layout.lineSpacePix, 1);
    const int below = m0.descent() + std::max(0, pitch - m0.ascent() - m0.descent()) / 2;
    for (std::size_t i = 0; i < n; ++i) {
      const int next = i + 1 < n ? layout.baselines[i + 1] : sheetEnd;
      const int rows = (next - layout.baselines[i]) / pitch;
      for (int k = 1; k < rows; ++k) rowCuts[i].push_back(layout.baselines[i] + (k - 1) * pitch + below);
    }
  }
  return PlanPageExtents(tops, bottoms, lines, j.bodyH, rowCuts);
}

// One page: its heading, its lines, its diagrams within the text's margins and its object
// pictures, which may span the whole sheet width.
void TSheetPrinter::PaintSheetPage(TSheetJob& j, const TPageSlice& page, const std::string& allocation,
                                   TTabsBefore& tabsBefore) {
  const int left = j.left, bodyTop = j.bodyTop, bodyW = j.bodyW, bodyH = j.bodyH, pen = j.pen;
  const int above = j.above, gap = j.gap;
  const bool headed = j.headed, tile = j.tile;
  const QSize single = j.single, paired = j.paired;
  const std::vector<TPlacedPicture>& pictures = j.pictures;
  const TSheetLayout& layout = j.layout;
  const std::vector<std::u32string>& lines32 = j.lines32;
  const std::vector<int>& tops = j.tops;
  StartHeadedPage(allocation, headed);
  painter_.save();
  painter_.translate(left, bodyTop);
  // a page that ends between two rows of a line shows the rows above the cut only
  const int clipH = page.cut ? page.bottom - page.top : bodyH;
  painter_.setClipRect(QRect(0, 0, bodyW, clipH));
  {
    QtSheetCanvas canvas(painter_);
    canvas.SetLineWidth(pen);
    TSheetRenderer renderer(canvas, j.params, layout, j.tabs);
    renderer.SetRowBand(0, clipH, &j.rowsResume);
    renderer.PaintRange(lines32, page.first, page.end, 0, page.top, &tabsBefore);
  }
  painter_.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const TPlacedPicture& placed : pictures) {
    if (placed.object || placed.line < page.first || placed.line >= page.end) continue;
    const int y = tops[placed.line] - page.top + above;
    const QSize one = placed.images.size() == 2 ? paired : single;
    for (std::size_t k = 0; k < placed.images.size(); ++k) {
      const int kk = static_cast<int>(k);
      const QRect box(tile ? kk * (one.width() + gap) : 0, y + (tile ? 0 : kk * one.height()), one.width(),
                      one.height());
      painter_.drawImage(box, placed.images[k]);
    }
  }
  painter_.restore();
  // object pictures may span the whole sheet width, beyond the margins of the text
  for (const TPlacedPicture& placed : pictures) {
    if (!placed.object || placed.line < page.first || placed.line >= page.end) continue;
    const int y = tops[placed.line] - page.top;
    painter_.save();
    painter_.translate(left, bodyTop + y);
    painter_.setClipRect(placed.place.area.intersected(
        QRect(placed.place.area.left(), 0, placed.place.area.width(), std::max(bodyH - y, 1))));
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    if (placed.decode) {
      DrawDecodedPicture(placed);
    } else if (placed.label.isEmpty()) {
      painter_.drawImage(placed.place.target, placed.images.front());
    } else {
      // the icon and the lines centred, as the page's window shows them
      const QRect a = placed.place.area;
      const int icon = device_.logicalDpiY() / 2;
      if (!placed.images.front().isNull())
        painter_.drawImage(QRect(a.center().x() - icon / 2, 0, icon, icon), placed.images.front());
      const QRect text(a.left(), icon + icon / 5, a.width(), std::max(a.height() - icon - icon / 5, 1));
      painter_.setFont(ObjectLabelFont(placed.label, text.width(), text.height()));
      painter_.setPen(Qt::black);
      DrawCentredWrappedText(painter_, text, placed.label.join('\n'));
    }
    painter_.restore();
  }
}

void TSheetPrinter::DrawDecodedPicture(const TPlacedPicture& placed) {
  QStringList instead;
  if (DrawPagePicture(painter_, placed.place.target, placed.pixels,
                      [&](const QSize& size, const QRect& shown) { return placed.decode(size, shown, instead); }))
    return;
  const QRect area = placed.place.area;
  painter_.setFont(ObjectLabelFont(instead, area.width(), area.height()));
  painter_.setPen(Qt::black);
  DrawCentredWrappedText(painter_, area, instead.join('\n'));
}

QFont TSheetPrinter::ObjectLabelFont(const QStringList& label, int width, int height) const {
  QFont font = SheetQFont(setup_.fonts[0]);
  const QString text = label.join('\n');
  for (int pass = 0; pass < 40 && font.pointSizeF() > SmallestPrintedPoints &&
                     CentredWrappedTextHeight(font, &device_, width, text) > height;
       ++pass)
    font.setPointSizeF(std::max<double>(SmallestPrintedPoints, font.pointSizeF() * 0.9));
  return font;
}

bool PrintSheetsToPdf(const QString& file, const std::vector<std::vector<std::string>>& sheets,
                      const std::vector<std::string>& allocations, const TSheetPrintSetup& setup, std::string& error,
                      int* pages) {
  int count = 0;
  const bool ok = WritePdfFile(
      file,
      [&](QPagedPaintDevice& device) {
        TSheetPrinter printer(device, setup);
        if (!printer.Ok()) return false;
        const std::vector<std::string> copies = allocations.empty() ? std::vector<std::string>{""} : allocations;
        for (const std::string& allocation : copies) {
          printer.StartCopy();
          for (const std::vector<std::string>& sheet : sheets) count += printer.PrintSheet(sheet, allocation);
        }
        printer.Finish();
        return true;
      },
      error, QMarginsF(0, 0, 0, 0), setup.paperSize, setup.orientation);
  if (pages) *pages = ok ? count : 0;
  return ok;
}

namespace {

// A PDF painted in memory, kept in pieces of a bounded size: a large file grows by new
// pieces, never by copying what it already holds into a larger block.
class TPdfPieces : public QIODevice {
 public:
  TPdfPieces() { open(QIODevice::WriteOnly); }
  bool isSequential() const override { return true; }
  // The bytes written, piece by piece.
  std::vector<std::string_view> Views() const { return {pieces_.begin(), pieces_.end()}; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    for (qint64 left = size; left > 0;) {
      if (pieces_.empty() || pieces_.back().size() == kPieceBytes) {
        pieces_.emplace_back();
        pieces_.back().reserve(kPieceBytes);
      }
      std::string& piece = pieces_.back();
      const auto n = std::min<qint64>(left, static_cast<qint64>(kPieceBytes - piece.size()));
      piece.append(data + (size - left), static_cast<std::size_t>(n));
      left -= n;
    }
    return size;
  }

 private:
  static constexpr std::size_t kPieceBytes = std::size_t{1} << 20;
  std::vector<std::string> pieces_;
};

}  // namespace

bool WritePdfFile(const QString& file, const std::function<bool(QPagedPaintDevice&)>& paint, std::string& error,
                  const QMarginsF& margins, const QPageSize& paperSize, QPageLayout::Orientation orientation) {
  const std::string name = QDir::toNativeSeparators(file).toStdString();
  // Painted in memory, then saved as every file of the user is (an old file's backup copy,
  // the new one written beside it and renamed over it when whole): a failed print or
  // write leaves any earlier file as it was.
  TPdfPieces buffer;
  bool painted = false;
  {
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Torvex 7"));
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(paperSize, orientation, margins));
    painted = paint(writer);
  }
  if (!painted) {
    error = "Could not write the PDF file " + name;
    return false;
  }
  std::string cause;
  switch (WriteUserFile(file.toStdString(), buffer.Views(), &cause)) {
    case TUserFileWrite::Written:
      return true;
    case TUserFileWrite::Refused:
      error = "The PDF file " + name + " is read-only and was not replaced";
      return false;
    case TUserFileWrite::Failed:
      break;
  }
  error = "Could not write the PDF file " + name + ": " + cause;
  return false;
}
