#include "sheets/gui/HtmlPagePictures.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QUrl>
#include <QTextImageFormat>

#include "sheets/gui/HtmlPageDocument.h"
#include "sheets/gui/PagePicture.h"
#include "sheets/gui/PictureBudget.h"

// The resolution the toolkit takes a picture's pixels at, beside the device's.
Q_GUI_EXPORT int qt_defaultDpiY();

namespace {

THtmlPageDocument::TPicture PictureOf(const QTextDocument* doc, const QTextImageFormat& format) {
  const auto* page = qobject_cast<const THtmlPageDocument*>(doc);
  return page != nullptr ? page->Picture(format.name()) : THtmlPageDocument::TPicture{};
}

}  // namespace

QSize HtmlPictureOwnSize(const QTextDocument& document, const QTextImageFormat& format) {
  if (qobject_cast<const THtmlPageDocument*>(&document) == nullptr) {
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(format.name()));
    if (resource.canConvert<QImage>()) return resource.value<QImage>().size();
    if (resource.canConvert<QPixmap>()) return resource.value<QPixmap>().size();
    return {};
  }
  const QSize own = PictureOf(&document, format).pixels;
  return own.isEmpty() ? QSize(16, 16) : own;
}

QSizeF THtmlPictureHandler::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) {
  const QTextImageFormat image = format.toImageFormat();
  const bool hasWidth = image.hasProperty(QTextFormat::ImageWidth);
  const bool hasHeight = image.hasProperty(QTextFormat::ImageHeight);
  QSize size(qRound(image.width()), qRound(image.height()));
  if (!hasWidth || !hasHeight) {
    // the size not asked for: the picture's own, in its proportions (an empty space's)
    QSize own = HtmlPictureOwnSize(*doc, image);
    if (own.isEmpty()) own = QSize(16, 16);
    if (!hasWidth)
      size.setWidth(hasHeight ? qRound(size.height() * (own.width() / static_cast<double>(own.height()))) : own.width());
    if (!hasHeight)
      size.setHeight(hasWidth ? qRound(size.width() * (own.height() / static_cast<double>(own.width()))) : own.height());
  }
  // a picture's pixels are the screen's: on a device of another resolution, as many of its
  if (const QPaintDevice* device = doc->documentLayout()->paintDevice())
    size *= static_cast<double>(device->logicalDpiY()) / qt_defaultDpiY();
  return QSizeF(size);
}

void THtmlPictureHandler::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                                     const QTextFormat& format) {
  const auto* page = qobject_cast<const THtmlPageDocument*>(doc);
  const QString name = format.toImageFormat().name();
  const THtmlPageDocument::TPicture picture = PictureOf(doc, format.toImageFormat());
  if (page == nullptr || picture.bytes.isEmpty()) return;
  // Paper: only the part on the page, decoded for it and let go. A window: the whole
  // picture at the size it shows, kept while shown so that scrolling does not decode it again.
  if (dynamic_cast<const QPagedPaintDevice*>(painter->device()) != nullptr) {
    DrawPagePicture(*painter, rect, picture.pixels, [&picture](const QSize& size, const QRect& shown) {
      return DecodedPicture(picture.bytes, nullptr, size, shown).image;
    });
    return;
  }
  const TPicturePart part = PicturePart(rect, picture.pixels, rect, painter->deviceTransform());
  if (part.shown.isEmpty()) return;
  const QImage image = page->Shown(name, part.size, part.shown);
  if (!image.isNull()) painter->drawImage(part.to, image);
}

void DrawHtmlPagePictures(THtmlPageDocument& document) {
  document.documentLayout()->registerHandler(QTextFormat::ImageObject, new THtmlPictureHandler(&document));
}
