#pragma once
// The filled glyph of a section family (I-beam, channel, rectangular or circular hollow
// section) as a list of painting steps for a control of W x H pixels, so that the glyph is
// worked out without a window and any canvas can paint it.
#include <vector>

enum TSteelCrossSectionType { xsIBeam, xsChannel, xsRHS, xsCHS };

// The glyph of a family code: I and H sections the I-beam, channels the channel, circular
// hollow sections the circle, every other hollow section the rectangle; I-beam for a code
// of no family.
TSteelCrossSectionType SketchShapeOf(char Code);

// One painting step. Rectangles span [X1, X2) x [Y1, Y2) in pixels.
struct TSketchStep {
  enum TKind { FillRect, RoundRect, Ellipse };
  TKind Kind = FillRect;
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int CornerW = 0, CornerH = 0;  // RoundRect: width and height of the corner ellipse
  bool InSectionColour = true;   // fill colour: the section's, else the background
  int OutlineWidth = 0;          // > 0: outlined in the section colour, filled in the background
};

// Flange thickness m of the I-beam and channel (also the RHS wall): the integer part of
// half the square root of the height.
int SketchFlange(int H);
// Web thickness of the I-beam and channel: 2m div 3.
int SketchWeb(int H);

// The steps that paint Shape in a W x H control, in order.
std::vector<TSketchStep> SketchSteps(TSteelCrossSectionType Shape, int W, int H);
