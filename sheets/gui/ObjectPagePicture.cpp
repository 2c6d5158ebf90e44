#include "sheets/gui/ObjectPagePicture.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "core/items/ItemList.h"
#include "sheets/gui/PictureBudget.h"
#include "sheets/gui/PictureHeader.h"
#include "sheets/gui/QtSheetCanvas.h"
#include "sheets/pages/ObjectPage.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

namespace {

// The picture file a content holds and its format (nullptr: told by the bytes); empty when
// it holds none.
QByteArray PictureBytes(const TObjectContent& content, const char** format) {
  *format = nullptr;
  if (content.kind == TObjectKind::File) return QByteArray::fromStdString(content.data);
  if (content.kind == TObjectKind::Foreign && !content.previewDib.empty()) {
    *format = "BMP";
    return QByteArray::fromStdString(BitmapFileOfDib(content.previewDib));
  }
  return {};
}

}  // namespace

QImage DecodeObjectPicture(const TObjectContent& content, std::string* leftOut, QSize target, QRect shown) {
  const char* format = nullptr;
  const QByteArray bytes = PictureBytes(content, &format);
  const TDecodedPicture decoded = DecodedPicture(bytes, format, target, shown);
  if (leftOut != nullptr) *leftOut = decoded.leftOut;
  return decoded.image;
}

QSize ObjectPictureSize(const TObjectContent& content) {
  const char* format = nullptr;
  const QByteArray bytes = PictureBytes(content, &format);
  return bytes.isEmpty() ? QSize() : PictureHeader(bytes, format).size;
}

QStringList ObjectLabelLines(const TObjectPage& page, const std::string& leftOut) {
  QStringList lines;
  const TObjectContent& c = page.Summary();
  if (!page.HasObject())
    lines << "Container is empty:" << "right click for options";
  else if (page.LinkMissing())
    lines << Q(c.fileName) << "linked file not found" << Q(page.SourceFile);
  else if (c.kind == TObjectKind::Unknown)
    lines << "Unknown content" << Q(page.DataProblem());
  else if (c.kind == TObjectKind::Foreign)
    lines << Q(c.className) << "stored by another program";
  else
    lines << Q(c.fileName) << (page.Linked ? "linked file" : "embedded file");
  if (!leftOut.empty()) lines << "Picture left as an icon" << Q(leftOut);
  return lines;
}

void PaintObjectLabel(QPainter& painter, const QRect& area, const TObjectPage& page, const QStyle* style,
                      const std::string& leftOut) {
  if (page.HasObject() && style != nullptr) {
    const bool unknown = page.Summary().kind == TObjectKind::Unknown || page.LinkMissing();
    const QIcon icon = style->standardIcon(unknown ? QStyle::SP_MessageBoxWarning : QStyle::SP_FileIcon);
    icon.paint(&painter, QRect(area.center().x() - 24, area.center().y() - 56, 48, 48));
  }
  painter.setPen(Qt::black);
  const QRect textRect(area.left() + 8, area.center().y(), area.width() - 16, area.bottom() - area.center().y());
  DrawCentredWrappedText(painter, textRect, ObjectLabelLines(page, leftOut).join('\n'));
}

TObjectPrint ObjectPagePrint(int itemId) {
  TObjectPrint out;
  const auto* page = dynamic_cast<const TObjectPage*>(ProjectItemWithId(itemId));
  if (page == nullptr || !page->HasObject()) return out;
  out.heading = page->Pref.Heading;
  out.mode = page->Pref.SzMode;
  std::string leftOut;
  const TObjectPage::TUse use(*page);  // read for the print when the page does not hold it
  const char* format = nullptr;
  const TPictureHeader header = [&] {
    const QByteArray bytes = PictureBytes(page->Content(), &format);
    return bytes.isEmpty() ? TPictureHeader{} : PictureHeader(bytes, format);
  }();
  if (header.size.isValid() && !header.size.isEmpty()) {
    // decoded when the page is drawn, at the size it prints, from the object as the page then
    // holds it (the print holds no copy of its bytes); a picture that names its resolution
    // prints at that size
    out.pixels = header.size;
    out.dpi = std::clamp(header.dotsPerMeterX * 0.0254, 24.0, 2400.0);
    out.decode = [itemId](const QSize& target, const QRect& shown, QStringList& instead) {
      const auto* now = dynamic_cast<const TObjectPage*>(ProjectItemWithId(itemId));
      if (now == nullptr) {
        instead = QStringList{"Picture left as an icon"};
        return QImage();
      }
      const TObjectPage::TUse drawing(*now);
      std::string why;
      const QImage image = DecodeObjectPicture(now->Content(), &why, target, shown);
      if (image.isNull()) instead = ObjectLabelLines(*now, why);
      return image;
    };
    return out;
  }
  // a format that does not tell its size before it is read: decoded whole
  out.image = DecodeObjectPicture(page->Content(), &leftOut);
  if (!out.image.isNull()) {
    if (out.image.dotsPerMeterX() > 0) out.dpi = std::clamp(out.image.dotsPerMeterX() * 0.0254, 24.0, 2400.0);
    return out;
  }
  // no picture: the icon and the lines the window shows
  const bool unknown = page->Summary().kind == TObjectKind::Unknown || page->LinkMissing();
  if (const QStyle* style = QApplication::style())
    out.icon = style->standardIcon(unknown ? QStyle::SP_MessageBoxWarning : QStyle::SP_FileIcon).pixmap(96, 96).toImage();
  for (const QString& line : ObjectLabelLines(*page, leftOut))
    if (!line.isEmpty()) out.label << line;
  return out;
}
