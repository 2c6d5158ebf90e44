/*
 * Draws a post's cross-section in a fixed 112 by 100 widget. SetSection stores the typed width,
 * depth and member count. The tooltip and paintEvent both get their geometry from Outline, which
 * passes those values, the widget's size and kMargin to PostSectionOutline. An unsized outline is
 * drawn as a grey dashed box. A sized one is filled, split by a line at each joint, and labelled
 * with its width below and its depth up its right side.
 */
#include "timber/gui/PostSectionPicture.h"

#include <QPainter>

namespace {

const QColor kTimber(0xE8, 0xC9, 0x8F);

}  // namespace

TPostSectionPicture::TPostSectionPicture(QWidget* parent) : QWidget(parent) {
  setObjectName("PostSection");
  setFixedSize(112, 100);
}

void TPostSectionPicture::SetSection(const QString& width, const QString& depth, int members) {
  // An unchanged section returns here, so repeated calls neither reset the tooltip nor schedule a
  // repaint.
  if (width == width_ && depth == depth_ && members == members_) return;
  width_ = width;
  depth_ = depth;
  members_ = members;
  const TPostOutline o = Outline();
  setToolTip(o.sized ? QString("Section %1 x %2 mm").arg(QString::fromStdString(o.widthText), QString::fromStdString(o.depthText))
                     : QString("Section size not given"));
  update();
}

TPostOutline TPostSectionPicture::Outline() const {
  return PostSectionOutline(width_.toStdString(), depth_.toStdString(), members_, width(), height(), kMargin);
}

void TPostSectionPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const TPostOutline o = Outline();
  const QRectF r(o.left, o.top, o.width, o.height);
  if (!o.sized) {
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    // The half-pixel inset keeps the one-pixel border inside r.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    return;
  }
  p.fillRect(r, kTimber);
  p.setPen(QPen(Qt::black, 1));
  for (double x : o.joints) p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  QFont f = font();
  f.setPixelSize(11);
  p.setFont(f);
  // The width under the section, the depth up its right side.
  p.drawText(QRectF(0, r.bottom() + 1, width(), kMargin - 1), Qt::AlignHCenter | Qt::AlignTop,
             QString::fromStdString(o.widthText));
  p.save();
  // Rotating by -90 about a point just right of the section turns the text's x axis upward. A rect
  // running from -height()/2 to height()/2 therefore centres the depth on the section's middle.
  p.translate(r.right() + 2, r.center().y());
  p.rotate(-90);
  p.drawText(QRectF(-height() / 2.0, 0, height(), kMargin - 2), Qt::AlignHCenter | Qt::AlignTop,
             QString::fromStdString(o.depthText));
  p.restore();
}
