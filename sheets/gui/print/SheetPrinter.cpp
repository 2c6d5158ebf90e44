#include "sheets/gui/print/SheetPrinter.h"

#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "sheets/SheetLayout.h"
#include "sheets/print/PagePlan.h"
#include "sheets/SheetMarkup.h"
#include "sheets/SheetRenderer.h"
#include "sheets/U32Text.h"
#include "core/text/TextHelpers.h"
#include "sheets/gui/QtSheetCanvas.h"
#include "sheets/gui/print/HeadingPainter.h"

TObjectPlace PlaceObjectPicture(const TObjectPrint& object, bool wholeWidth, const TObjectRoom& room) {
  TObjectPlace place;
  const int areaX = wholeWidth ? room.wholeLeft : 0;
  const int areaW = std::max(wholeWidth ? room.wholeW : room.bodyW, 1);
  const int roomH = std::max(room.bodyH, 1);
  if (object.image.isNull()) {
    if (object.label.isEmpty()) return place;
    // the icon half an inch square and a tenth of an inch gap, then a quarter inch each line
    const int h = (room.dpiY * (12 + 5 * static_cast<int>(object.label.size()))) / 20;
    place.area = QRect(areaX, 0, areaW, std::min(h, roomH));
    place.target = place.area;
    return place;
  }
  const double dpi = object.dpi > 0 ? object.dpi : 96.0;
  const QSize natural(std::max(1, static_cast<int>(std::lround(object.image.width() / dpi * room.dpiX))),
                      std::max(1, static_cast<int>(std::lround(object.image.height() / dpi * room.dpiY))));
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

std::vector<std::string> PrintableLines(const std::vector<std::string>& lines, const TSheetPrintSetup& setup,
                                        int blankLinePix, int pictureH, std::vector<TPlacedPicture>& pictures,
                                        const TObjectRoom& room) {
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
        if (!object.image.isNull() || !object.label.isEmpty()) {
          placed.object = true;
          placed.place = PlaceObjectPicture(object, code == 15, room);
          height = placed.place.area.height();
          placed.label = object.label;
          placed.images.push_back(object.image.isNull() ? std::move(object.icon) : std::move(object.image));
        }
      }
    } else if (setup.picture) {
      for (int c : code == 18 ? std::vector<int>{16, 17} : std::vector<int>{code}) {
        QImage image = setup.picture(c, id);
        if (!image.isNull()) placed.images.push_back(std::move(image));
      }
      height = (placed.images.size() == 2 && !setup.pictureTile ? 2 : 1) * pictureH;
    }
    if (placed.images.empty()) {
      out.push_back(hidden);  // keeps the line count
      continue;
    }
    const int count = std::max(1, (height + unit - 1) / unit + (placed.object ? 0 : 1));
    for (int i = 0; i < count; ++i) {
      // the first line keeps the picture's lines together on one page
      out.push_back(i == 0 && count <= 250 ? ToUtf8(std::u32string{lcKeep, static_cast<char32_t>(count)}) : std::string());
    }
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

int TSheetPrinter::StartHeadedPage(const std::string& allocation, bool headed) {
  StartPage();
  const TPrinterPage& p = setup_.page;
  const int headH = headed ? HeadingHeight(painter_, setup_.heading) : 0;
  THeadingValues values = setup_.values;
  values.allocation = allocation;
  values.page = pageNo_++;
  const int headLeft = Px(p.HLM);
  const int pen = std::max(1, static_cast<int>(std::lround(p.Pen * device_.logicalDpiY() / 300.0)));
  if (headH > 0)
    PaintHeading(painter_, QRect(headLeft, Px(p.TM), std::max(device_.width() - headLeft - Px(p.HRM), 50), headH),
                 setup_.heading, values, pen);
  return Px(p.TM) + headH + HeadingGap(headH);
}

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

int TSheetPrinter::PrintSheet(const std::vector<std::string>& sheetLines, const std::string& allocation) {
  if (!Ok()) return 0;
  const TPrinterPage& p = setup_.page;
  // the blank line's height, as the layout works it out from font 0
  QtSheetMetrics blankMetrics(&device_);
  blankMetrics.SetFont(setup_.fonts[0]);
  const TSheetTextMetrics tm = blankMetrics.TextMetrics();
  const int blankLinePix = (tm.tmHeight + tm.tmExternalLeading) * setup_.blankLinePC / 100;
  const int pictureW = static_cast<int>(std::lround(setup_.pictureWidthMM / 25.4 * device_.logicalDpiX()));
  const int pictureH = static_cast<int>(std::lround(setup_.pictureHeightMM / 25.4 * device_.logicalDpiY()));
  const bool headed = !OnlyUnheadedObjects(sheetLines);

  const int pageW = device_.width();
  const int pageH = device_.height();
  const int left = Px(p.LM);
  const int bodyW = std::max(pageW - left - Px(p.RM), 50);
  const int headH = headed ? HeadingHeight(painter_, setup_.heading) : 0;
  const int bodyTop = Px(p.TM) + headH + HeadingGap(headH);

  TObjectRoom room;
  room.bodyW = bodyW;
  room.wholeLeft = Px(p.HLM) - left;
  room.wholeW = std::max(pageW - Px(p.HLM) - Px(p.HRM), 50);
  // a blank line's height spare, so that a picture as tall as the room stays on its page
  room.bodyH = std::max(pageH - bodyTop - Px(p.BM) - 2 * std::max(blankLinePix, 1), 50);
  room.dpiX = device_.logicalDpiX();
  room.dpiY = device_.logicalDpiY();
  std::vector<TPlacedPicture> pictures;
  const std::vector<std::string> lines = PrintableLines(sheetLines, setup_, blankLinePix, pictureH, pictures, room);
  std::vector<std::u32string> lines32;
  lines32.reserve(lines.size());
  for (const std::string& l : lines) lines32.push_back(ToU32(l));

  QtSheetMetrics metrics(&device_);
  TSheetLayoutParams params;
  params.fonts = setup_.fonts;
  params.clientWidth = bodyW;
  params.lineSpacePC = setup_.lineSpacePC;
  params.blankLinePC = setup_.blankLinePC;
  params.leftMargin = 0;
  params.formColour = 0xFFFFFF;
  params.windowColour = 0xFFFFFF;
  TArrayTabs tabs{};
  const TSheetLayout layout = LayoutSheet(metrics, lines32, params, tabs);
  const int bodyH = std::max(pageH - bodyTop - Px(p.BM), layout.lineSpacePix);

  const int lift = layout.baselines.empty() ? 0 : layout.baselines.front();
  std::vector<int> tops;
  tops.reserve(layout.baselines.size());
  for (int b : layout.baselines) tops.push_back(b - lift);
  const int bottom = layout.sheetHeight + layout.blankLinePix - lift;
  const std::vector<TPageSlice> pages = PlanPages(tops, bottom, lines, bodyH);

  for (const TPageSlice& page : pages) {
    StartHeadedPage(allocation, headed);
    painter_.save();
    painter_.translate(left, bodyTop);
    painter_.setClipRect(QRect(0, 0, bodyW, std::max(page.bottom - page.top, 1)));
    QtSheetCanvas canvas(painter_);
    TArrayTabs paintTabs = layout.tabsAfter;
    TSheetRenderer renderer(canvas, params, layout, paintTabs);
    renderer.Paint(lines32, page.bottom - page.top, 0, page.top);
    for (const TPlacedPicture& placed : pictures) {
      if (placed.object || placed.line < page.first || placed.line >= page.end) continue;
      const int y = tops[placed.line] - page.top;
      for (std::size_t k = 0; k < placed.images.size(); ++k) {
        const bool beside = setup_.pictureTile;
        const int w = std::min(pictureW, beside && placed.images.size() == 2 ? bodyW / 2 : bodyW);
        const int h = static_cast<int>(static_cast<long long>(w) * pictureH / std::max(pictureW, 1));
        const QRect box(beside ? static_cast<int>(k) * w : 0, y + (beside ? 0 : static_cast<int>(k) * pictureH), w, h);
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
      painter_.setClipRect(placed.place.area.intersected(QRect(placed.place.area.left(), 0, placed.place.area.width(),
                                                                std::max(page.bottom - page.top - y, 1))));
      painter_.setRenderHint(QPainter::SmoothPixmapTransform);
      if (placed.label.isEmpty()) {
        painter_.drawImage(placed.place.target, placed.images.front());
      } else {
        // the icon and the lines centred, as the page's window shows them
        const QRect a = placed.place.area;
        const int icon = device_.logicalDpiY() / 2;
        if (!placed.images.front().isNull())
          painter_.drawImage(QRect(a.center().x() - icon / 2, 0, icon, icon), placed.images.front());
        painter_.setFont(SheetQFont(setup_.fonts[0]));
        painter_.setPen(Qt::black);
        painter_.drawText(QRect(a.left(), icon + icon / 5, a.width(), std::max(a.height() - icon - icon / 5, 1)),
                          Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, placed.label.join('\n'));
      }
      painter_.restore();
    }
  }
  return static_cast<int>(pages.size());
}

bool PrintSheetsToPdf(const QString& file, const std::vector<std::vector<std::string>>& sheets,
                      const std::vector<std::string>& allocations, const TSheetPrintSetup& setup, std::string& error,
                      int* pages) {
  QPdfWriter writer(file);
  writer.setCreator(QStringLiteral("Torvex 7"));
  writer.setResolution(600);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  TSheetPrinter printer(writer, setup);
  if (!printer.Ok()) {
    error = "Could not write the PDF file " + file.toStdString();
    return false;
  }
  const std::vector<std::string> copies = allocations.empty() ? std::vector<std::string>{""} : allocations;
  int count = 0;
  for (const std::string& allocation : copies)
    for (const std::vector<std::string>& sheet : sheets) count += printer.PrintSheet(sheet, allocation);
  printer.Finish();
  if (pages) *pages = count;
  return true;
}
