#include "sheets/gui/PagePicture.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

bool DrawPagePicture(QPainter& painter, const QRectF& target, const QSize& pixels,
                     const std::function<QImage(const QSize& size, const QRect& shown)>& decode) {
  if (target.isEmpty() || pixels.isEmpty()) return true;
  const QRectF visible = painter.hasClipping() ? target & painter.clipBoundingRect() : target;
  if (visible.isEmpty()) return true;
  const double sx = pixels.width() / target.width();
  const double sy = pixels.height() / target.height();
  // the picture's whole pixels under the visible part, and where they go
  const QRect shown = QRectF((visible.x() - target.x()) * sx, (visible.y() - target.y()) * sy, visible.width() * sx,
                             visible.height() * sy)
                          .toAlignedRect()
                          .intersected(QRect(QPoint(0, 0), pixels));
  if (shown.isEmpty()) return true;
  const QRectF to(target.x() + shown.x() / sx, target.y() + shown.y() / sy, shown.width() / sx, shown.height() / sy);
  const QRectF device = painter.deviceTransform().mapRect(to);
  const QImage image = decode(QSize(std::max(1, static_cast<int>(std::ceil(device.width() - 1e-6))),
                                    std::max(1, static_cast<int>(std::ceil(device.height() - 1e-6)))),
                              shown);
  if (image.isNull()) return false;
  painter.drawImage(to, image);
  return true;
}
