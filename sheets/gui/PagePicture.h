#pragma once
// A picture as a page draws it, on screen or on paper (an object page's picture, a picture
// held in an HTML page): only the part of it the painter's clip leaves, decoded at the device
// pixels that part covers, drawn and let go.
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <functional>

class QPainter;
class QTransform;

// The part of a picture of pixels (its own size) drawn into target that lies within clip
// (both in the painter's units): its whole pixels (shown; empty when none lies within), where
// they go (to), and the device pixels that covers (size; toDevice: the painter's units to
// the device's).
struct TPicturePart {
  QRect shown;
  QRectF to;
  QSize size;
};
TPicturePart PicturePart(const QRectF& target, const QSize& pixels, const QRectF& clip, const QTransform& toDevice);

// Draws a picture of pixels (its own size) into target (the painter's units). decode(size,
// shown) gives the part shown (in the picture's own pixels) at size device pixels, a null
// picture when it cannot. False when decode gave none; true when it was drawn or nothing of
// it lies within the clip.
bool DrawPagePicture(QPainter& painter, const QRectF& target, const QSize& pixels,
                     const std::function<QImage(const QSize& size, const QRect& shown)>& decode);
