#include "sheets/gui/HtmlPageDocument.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cmath>

#include "platform/files/ReadNamedFile.h"
#include "sheets/gui/HtmlPagePictures.h"
#include "sheets/gui/PictureBudget.h"
#include "sheets/print/HtmlPageLimits.h"
#include "sheets/print/HtmlSheet.h"

namespace {

// The most a picture may ask: its file, and its pixels once read.
constexpr std::size_t kMaxPictureFileBytes = std::size_t{16} << 20;
constexpr qint64 kMaxPicturePixels = 25'000'000;
// A picture's side, read or asked for: ten pages of paper at the screen's resolution.
constexpr int kMaxPictureSide = 10000;
// Font sizes, in points and in pixels.
constexpr double kMaxFontPoints = 400;
constexpr int kMaxFontPixels = 530;
// What the layout of a whole page may cost, each limit within reach of a page of notes many
// times over: the height the page would take (about 1,800 screens) and the work to reach it
// (lines, paragraphs, cells and pictures laid out). Both are worked out from the built
// document before anything lays it out.
constexpr double kMaxLaidOutPixels = 2'000'000;
constexpr double kMaxLayoutSteps = 300'000;

// What stands for a picture that is not fetched: an empty space (as a background, nothing).
// The layout reads the named file itself when it gets no picture, so there is always one.
QImage BlankPicture() {
  static const QImage blank = [] {
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
  }();
  return blank;
}

// The picture's size as its header tells, when within what a picture may ask; else invalid.
QSize PictureSizeWithin(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide ||
      static_cast<qint64>(size.width()) * size.height() > kMaxPicturePixels)
    return {};
  return size;
}

// The whole picture, for whatever draws a page's pictures by the toolkit's own means (a copy
// of the document it prints): one decode however many pages or names give it, within the
// project's budget.
QImage PictureOf(const QByteArray& bytes) {
  if (!PictureSizeWithin(bytes).isValid()) return BlankPicture();
  const QImage img = DecodedPicture(bytes).image;
  return img.isNull() ? BlankPicture() : img;
}

// The bytes a "data:" address holds.
QByteArray DataBytes(const QUrl& url) {
  const QByteArray s = url.toEncoded();
  const qsizetype comma = s.indexOf(',');
  if (comma < 0) return {};
  const QByteArray head = s.mid(5, comma - 5).toLower();
  const QByteArray body = QByteArray::fromPercentEncoding(s.mid(comma + 1));
  return head.endsWith(";base64") ? QByteArray::fromBase64(body) : body;
}

}  // namespace

THtmlPageDocument::THtmlPageDocument(QObject* parent) : QTextDocument(parent) {}

void THtmlPageDocument::AllowFilesIn(const QString& folder) {
  folder_ = folder;
  fetched_.clear();
  pictures_.clear();
  shown_.clear();
}

const THtmlPageDocument::TPicture& THtmlPageDocument::Picture(const QString& name) const {
  const QUrl url = baseUrl().resolved(QUrl(name));
  const QString key = url.toString();
  if (const auto it = pictures_.constFind(key); it != pictures_.constEnd()) return *it;
  TPicture& picture = pictures_[key];
  picture.bytes = Fetched(url);
  picture.pixels = PictureSizeWithin(picture.bytes);
  if (!picture.pixels.isValid()) picture.bytes.clear();
  return picture;
}

QImage THtmlPageDocument::Shown(const QString& name, const QSize& size, const QRect& shown) const {
  TShown& kept = shown_[name];
  if (kept.image.isNull() || kept.size != size || kept.part != shown)
    kept = {DecodedPicture(Picture(name).bytes, nullptr, size, shown).image, size, shown};
  return kept.image;
}

QVariant THtmlPageDocument::loadResource(int type, const QUrl& name) {
  const QString key = QString::number(type) + QLatin1Char(' ') + name.toString();
  if (const auto it = fetched_.constFind(key); it != fetched_.constEnd()) return *it;
  QVariant& result = fetched_[key];
  const QByteArray bytes = Fetched(name);
  if (type == QTextDocument::ImageResource)
    result = PictureOf(bytes);
  else
    result = QString::fromUtf8(bytes);
  return result;
}

QByteArray THtmlPageDocument::Fetched(const QUrl& name) const {
  QByteArray bytes;
  if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) {
    bytes = DataBytes(name);
  } else if (!folder_.isEmpty() && (name.isLocalFile() || name.isRelative())) {
    const QDir folder(folder_);
    const QString path = name.isLocalFile() ? name.toLocalFile() : folder.absoluteFilePath(name.path());
    // Inside the folder once links and ".." are resolved; an ordinary file of a bounded size.
    const QString real = QFileInfo(path).canonicalFilePath();
    const QString root = folder.canonicalPath();
    std::string read;
    if (!real.isEmpty() && !root.isEmpty() && real.startsWith(root + QLatin1Char('/')) &&
        txp::ReadNamedFile(real.toStdString(), read, nullptr, kMaxPictureFileBytes))
      bytes = QByteArray::fromStdString(read);
  }
  return bytes;
}

void SetUpHtmlPageDocument(THtmlPageDocument& document) {
  DrawHtmlPagePictures(document);
  document.setDefaultFont(QFont(QStringLiteral("Times New Roman")));
  document.setDefaultStyleSheet(QStringLiteral("pre, code, tt { font-family: \"Courier New\"; }"));
}

namespace {

// Collects the first length, count or size of the built document past its bound.
class TDocumentCheck {
 public:
  std::string over;

  void Length(double value, const char* what) {
    if (over.empty() && !(std::abs(value) <= limits_.maxLength))
      over = std::string(what) + " of more than " + std::to_string(limits_.maxLength) + " pixels";
  }
  void Length(const QTextLength& length, const char* what) {
    if (length.type() == QTextLength::PercentageLength) {
      if (over.empty() && !(std::abs(length.rawValue()) <= 100)) over = std::string(what) + " of more than 100%";
    } else {
      Length(length.rawValue(), what);
    }
  }
  void Count(double value, double most, const std::string& what) {
    if (over.empty() && !(value <= most)) over = what;
  }

  void Frame(const QTextFrame& frame) {
    const QTextFrameFormat f = frame.frameFormat();
    Length(f.border(), "a border");
    Length(f.padding(), "a padding");
    for (const double m : {f.topMargin(), f.bottomMargin(), f.leftMargin(), f.rightMargin()}) Length(m, "a margin");
    Length(f.width(), "a width");
    Length(f.height(), "a height");
    const auto* table = qobject_cast<const QTextTable*>(&frame);
    if (table == nullptr) return;
    const QTextTableFormat t = table->format();
    Length(t.cellPadding(), "a cell padding");
    Length(t.cellSpacing(), "a cell spacing");
    for (const QTextLength& w : t.columnWidthConstraints()) Length(w, "a column width");
    Count(table->columns(), limits_.maxColumns,
          "a table of more than " + std::to_string(limits_.maxColumns) + " columns");
    cells_ += static_cast<double>(table->rows()) * table->columns();
    Count(cells_, static_cast<double>(limits_.maxCells),
          "its tables have more than " + std::to_string(limits_.maxCells) + " cells");
    if (!over.empty()) return;
    for (int r = 0; r < table->rows(); ++r)
      for (int c = 0; c < table->columns(); ++c) {
        const QTextTableCellFormat cell = table->cellAt(r, c).format().toTableCellFormat();
        for (const double p : {cell.topPadding(), cell.bottomPadding(), cell.leftPadding(), cell.rightPadding()})
          Length(p, "a cell padding");
      }
  }

  void Block(const QTextBlock& block) {
    const QTextBlockFormat b = block.blockFormat();
    for (const double m : {b.topMargin(), b.bottomMargin(), b.leftMargin(), b.rightMargin()}) Length(m, "a margin");
    Length(b.textIndent(), "an indent");
    Count(b.indent(), limits_.maxDepth, "an indent of more than " + std::to_string(limits_.maxDepth) + " steps");
    if (b.lineHeightType() == QTextBlockFormat::ProportionalHeight)
      Count(b.lineHeight(), 1000, "a line height of more than 1000%");
    else if (b.lineHeightType() != QTextBlockFormat::SingleHeight)
      Length(b.lineHeight(), "a line height");
    if (const QTextList* list = block.textList())
      Count(list->format().indent(), limits_.maxDepth,
            "a list indent of more than " + std::to_string(limits_.maxDepth) + " steps");
    for (auto it = block.begin(); !it.atEnd(); ++it) Char(it.fragment().charFormat());
  }

 private:
  void Char(const QTextCharFormat& c) {
    Count(c.fontPointSize(), kMaxFontPoints, "a font larger than " + std::to_string(int(kMaxFontPoints)) + " points");
    if (c.hasProperty(QTextFormat::FontPixelSize))
      Count(c.intProperty(QTextFormat::FontPixelSize), kMaxFontPixels,
            "a font larger than " + std::to_string(kMaxFontPixels) + " pixels");
    if (c.hasProperty(QTextFormat::FontLetterSpacing)) {
      if (c.fontLetterSpacingType() == QFont::PercentageSpacing)
        Count(std::abs(c.fontLetterSpacing()), 1000, "a letter spacing of more than 1000%");
      else
        Length(c.fontLetterSpacing(), "a letter spacing");
    }
    if (c.hasProperty(QTextFormat::FontWordSpacing)) Length(c.fontWordSpacing(), "a word spacing");
    if (c.isImageFormat()) {
      const QTextImageFormat image = c.toImageFormat();
      const std::string side = "a picture side of more than " + std::to_string(kMaxPictureSide) + " pixels";
      Count(std::abs(image.width()), kMaxPictureSide, side);
      Count(std::abs(image.height()), kMaxPictureSide, side);
    }
  }

  const THtmlPageLimits limits_{};
  double cells_ = 0;
};

// What laying the page out will cost, worked out from its formats before any layout: the
// height it takes and the steps to reach it. Each paragraph is taken as wrapped on a text
// width of a printed page: its lines are the width of its characters (each at least half
// its font's size, plus the letter spacing; plus the word spacing at each blank) over the
// width left by its margins; a paragraph in a table shares the width and the height with
// the other columns of its row. A picture is as wide and tall as its format asks.
// A printed page's text width, in pixels.
constexpr double kPageWidth = 700;

class TLayoutCost {
 public:
  double pixels = 0;
  double steps = 0;

  void Table(const QTextTable& table) {
    const QTextTableFormat t = table.format();
    const double rows = table.rows(), columns = std::max(1, table.columns());
    // Each row: its cells' padding and spacing, and the table's border.
    pixels += rows * (2 * t.cellPadding() + t.cellSpacing() + 2 * t.border());
    steps += rows * columns;
  }

  void Block(const QTextBlock& block) {
    const QTextBlockFormat b = block.blockFormat();
    double columns = 1;
    if (const QTextTable* table = QTextCursor(block).currentTable()) {
      columns = std::max(1, table->columns());
      const QTextTableCellFormat cell = table->cellAt(block.position()).format().toTableCellFormat();
      pixels += (cell.topPadding() + cell.bottomPadding()) / columns;
    }
    const double room = std::max(kNarrowest, (kPageWidth - b.leftMargin() - b.rightMargin() - std::abs(b.textIndent()) -
                                              40.0 * b.indent()) / columns);
    double width = 0, lineHeight = 0;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat c = fragment.charFormat();
      if (c.isImageFormat()) {
        const QTextImageFormat image = c.toImageFormat();
        const double count = fragment.length();
        width += count * std::max(1.0, image.width());
        lineHeight = std::max(lineHeight, image.height());
        steps += count;
        continue;
      }
      const double px = FontPixels(c);
      const QString text = fragment.text();
      const double blanks = static_cast<double>(text.count(QLatin1Char(' ')));
      width += text.size() * (px / 2 + Spacing(c, px)) + blanks * std::abs(c.fontWordSpacing());
      lineHeight = std::max(lineHeight, px * 1.2);
    }
    if (lineHeight == 0) lineHeight = FontPixels(block.charFormat()) * 1.2;
    if (b.lineHeightType() == QTextBlockFormat::ProportionalHeight)
      lineHeight *= b.lineHeight() / 100;
    else if (b.lineHeightType() == QTextBlockFormat::FixedHeight || b.lineHeightType() == QTextBlockFormat::MinimumHeight)
      lineHeight = std::max(lineHeight, b.lineHeight());
    const double lines = std::max(1.0, std::ceil(width / room));
    pixels += (b.topMargin() + b.bottomMargin() + lines * lineHeight) / columns;
    steps += 1 + lines;
  }

 private:
  // The narrowest a paragraph is laid out, in pixels.
  static constexpr double kNarrowest = 20;

  static double FontPixels(const QTextCharFormat& c) {
    if (c.hasProperty(QTextFormat::FontPixelSize)) return std::max(1, c.intProperty(QTextFormat::FontPixelSize));
    const double points = c.fontPointSize();
    return (points > 0 ? points : 12.0) * 96.0 / 72.0;
  }
  static double Spacing(const QTextCharFormat& c, double px) {
    if (!c.hasProperty(QTextFormat::FontLetterSpacing)) return 0;
    if (c.fontLetterSpacingType() == QFont::PercentageSpacing)
      return std::max(0.0, c.fontLetterSpacing() - 100) / 100 * px / 2;
    return std::abs(c.fontLetterSpacing());
  }
};

}  // namespace

std::string HtmlDocumentOverLimits(const QTextDocument& document) {
  TDocumentCheck check;
  const int maxTableDepth = THtmlPageLimits().maxTableDepth;
  // The frames held in one another (tables are frames), walked without recursion.
  std::vector<std::pair<QTextFrame*, int>> frames{{document.rootFrame(), 0}};
  while (!frames.empty() && check.over.empty()) {
    const auto [frame, depth] = frames.back();
    frames.pop_back();
    if (depth > maxTableDepth) return "tables nested more than " + std::to_string(maxTableDepth) + " deep";
    check.Frame(*frame);
    for (QTextFrame* child : frame->childFrames()) frames.emplace_back(child, depth + 1);
  }
  for (QTextBlock block = document.begin(); block.isValid() && check.over.empty(); block = block.next())
    check.Block(block);
  if (!check.over.empty()) return check.over;
  return HtmlDocumentLayoutOver(document);
}

double HtmlLayoutCostWidth() { return kPageWidth; }

THtmlLayoutCost HtmlDocumentLayoutCost(const QTextDocument& document) {
  TLayoutCost cost;
  std::vector<QTextFrame*> frames{document.rootFrame()};
  while (!frames.empty()) {
    QTextFrame* frame = frames.back();
    frames.pop_back();
    if (const auto* table = qobject_cast<const QTextTable*>(frame)) cost.Table(*table);
    for (QTextFrame* child : frame->childFrames()) frames.push_back(child);
  }
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) cost.Block(block);
  return {cost.pixels, cost.steps};
}

std::string HtmlDocumentLayoutOver(const QTextDocument& document) {
  const THtmlLayoutCost cost = HtmlDocumentLayoutCost(document);
  if (!(cost.pixels <= kMaxLaidOutPixels))
    return "a page laid out more than " + std::to_string(static_cast<long long>(kMaxLaidOutPixels)) + " pixels tall";
  if (!(cost.steps <= kMaxLayoutSteps))
    return "more than " + std::to_string(static_cast<long long>(kMaxLayoutSteps)) + " lines and cells to lay out";
  return {};
}

std::string HtmlMarkupOver(const THtmlPageDocument& document, const QString& markup) {
  // Built where nothing lays it out, with the same files allowed, so that it is what
  // document will hold.
  THtmlPageDocument built;
  SetUpHtmlPageDocument(built);
  built.AllowFilesIn(document.AllowedFolder());
  built.setHtml(markup);
  return HtmlDocumentOverLimits(built);
}

void SetHtmlPageLines(THtmlPageDocument& document, const std::vector<std::string>& lines, const THtmlTrialPlace& place) {
  const std::string source = HtmlSheetSource(lines);
  std::string over;
  const QString markup = QString::fromStdString(HtmlPageRewritten(source, &over));
  // Nothing of the page is parsed or laid out here before its trial has finished.
  if (over.empty()) over = HtmlPageTrial(markup, document.AllowedFolder(), place);
  if (over.empty()) over = HtmlMarkupOver(document, markup);
  if (over.empty())
    document.setHtml(markup);
  else
    document.setHtml(QString::fromStdString(HtmlPageNotice(source, over)));
}
