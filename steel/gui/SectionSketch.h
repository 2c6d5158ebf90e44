#pragma once
// A small control that paints the glyph of a section family (steel/SectionSketchShape.h),
// filled in the section colour on the background colour and scaled to the control.
#include <QColor>
#include <QWidget>

#include "steel/SectionSketchShape.h"

class TSectionSketch : public QWidget {
  Q_OBJECT
 public:
  // 65 x 65 pixels, an I-beam in black on the button face colour.
  explicit TSectionSketch(QWidget* parent = nullptr);

  TSteelCrossSectionType Shape() const { return fShape; }
  QColor Background() const { return fBackground; }
  QColor SectionColor() const { return fSectionColor; }
  // Each repaints when the value changes.
  void SetShape(TSteelCrossSectionType Shape);
  void SetBackground(const QColor& Colour);

  QSize sizeHint() const override { return {65, 65}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TSteelCrossSectionType fShape = xsIBeam;
  QColor fBackground;
  QColor fSectionColor = Qt::black;
};

// Paints the glyph of Shape over the whole of a W x H device.
void PaintSectionSketch(class QPainter& painter, TSteelCrossSectionType Shape, int W, int H, const QColor& Background,
                        const QColor& Section);
