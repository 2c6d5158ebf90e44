/*
 * Works out which part of a picture the painter's clip leaves visible, then decodes and draws only
 * that part. PicturePart maps the visible rectangle into picture pixels, rounds it out to whole
 * pixels, maps those back to painter units and measures the device pixels they cover.
 * DrawPagePicture passes it the clip, or the target when unclipped.
 */
#include "sheets/gui/PagePicture.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

TPicturePart PicturePart(const QRectF& target, const QSize& pixels, const QRectF& clip, const QTransform& toDevice) {
  TPicturePart part;
  const QRectF visible = target & clip;
  if (target.isEmpty() || pixels.isEmpty() || visible.isEmpty()) return part;
  // Picture pixels per painter unit: 200 pixels drawn over 100 units gives sx 2, so a visible span
  // at 25 to 75 becomes pixels 50 to 150.
  const double sx = pixels.width() / target.width();
  const double sy = pixels.height() / target.height();
  // the picture's whole pixels under the visible part, and where they go
  part.shown = QRectF((visible.x() - target.x()) * sx, (visible.y() - target.y()) * sy, visible.width() * sx,
                      visible.height() * sy)
                   .toAlignedRect()
                   .intersected(QRect(QPoint(0, 0), pixels));
  if (part.shown.isEmpty()) return part;
  part.to = QRectF(target.x() + part.shown.x() / sx, target.y() + part.shown.y() / sy, part.shown.width() / sx,
                   part.shown.height() / sy);
  const QRectF device = toDevice.mapRect(part.to);
  // The small subtraction keeps a width like 100.0000001 from rounding up to 101; at least one
  // pixel.
  part.size = QSize(std::max(1, static_cast<int>(std::ceil(device.width() - 1e-6))),
                    std::max(1, static_cast<int>(std::ceil(device.height() - 1e-6))));
  return part;
}

bool DrawPagePicture(QPainter& painter, const QRectF& target, const QSize& pixels,
                     const std::function<QImage(const QSize& size, const QRect& shown)>& decode) {
  const TPicturePart part =
      PicturePart(target, pixels, painter.hasClipping() ? painter.clipBoundingRect() : target, painter.deviceTransform());
  // Nothing within the clip counts as drawn, and decode is never called.
  if (part.shown.isEmpty()) return true;
  const QImage image = decode(part.size, part.shown);
  if (image.isNull()) return false;
  painter.drawImage(part.to, image);
  return true;
}
