/*
 * Paints a section family glyph. The widget keeps a shape and a background colour and repaints
 * only when one of them changes. PaintSectionSketch draws the steps from SketchSteps as
 * rectangles, rounded rectangles or ellipses, each one filled or outlined, sized to W x H.
 */
#include "steel/gui/SectionSketch.h"

#include <QPainter>
#include <QPen>

TSectionSketch::TSectionSketch(QWidget* parent) : QWidget(parent) {
  resize(65, 65);
  // The background starts as the palette's button colour.
  fBackground = palette().color(QPalette::Button);
}

void TSectionSketch::SetShape(TSteelCrossSectionType Shape) {
  if (Shape == fShape) return;
  fShape = Shape;
  update();
}

void TSectionSketch::SetBackground(const QColor& Colour) {
  if (Colour == fBackground) return;
  fBackground = Colour;
  update();
}

void TSectionSketch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintSectionSketch(painter, fShape, width(), height(), fBackground, fSectionColor);
}

void PaintSectionSketch(QPainter& painter, TSteelCrossSectionType Shape, int W, int H, const QColor& Background,
                        const QColor& Section) {
  // Saving the painter and restoring it afterwards keeps this pen, brush and hint from reaching
  // the caller's later drawing.
  painter.save();
  // Antialiasing is off so step edges fall on whole pixels.
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const TSketchStep& s : SketchSteps(Shape, W, H)) {
    const QRect r(s.X1, s.Y1, s.X2 - s.X1, s.Y2 - s.Y1);
    if (s.OutlineWidth > 0) {
      // An outline of that width centred on the edge, the inside in the background.
      painter.setPen(QPen(Section, s.OutlineWidth));
      painter.setBrush(Background);
    } else {
      painter.setPen(Qt::NoPen);
      painter.setBrush(s.InSectionColour ? Section : Background);
    }
    switch (s.Kind) {
      case TSketchStep::FillRect:
        painter.drawRect(r);
        break;
      case TSketchStep::RoundRect:
        // Corner sizes are halved into radii; a CornerW of 8 gives a radius of 4.
        painter.drawRoundedRect(r, s.CornerW / 2.0, s.CornerH / 2.0, Qt::AbsoluteSize);
        break;
      case TSketchStep::Ellipse:
        painter.drawEllipse(r);
        break;
    }
  }
  painter.restore();
}
