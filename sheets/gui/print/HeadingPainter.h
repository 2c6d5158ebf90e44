#pragma once
// Painting the page heading: the 32 cells of the template in four columns whose widths
// keep the template's proportions, in the heading fonts, with their alignment, the extended
// cells across the whole width and the border lines.
#include <QRect>

#include "sheets/print/HeadingTemplate.h"
#include "sheets/print/HeadingText.h"
#include "sheets/print/PageSettings.h"

class QPainter;

// The rows drawn: up to the last row holding a cell that is not blank (none: no heading).
int HeadingRowsUsed(const THeadingTemplate& t);
// The height of the heading in the painter's device pixels with the parameters taking
// values across width: each row as tall as its tallest cell's font, or taller where a cell's
// text too wide for its cell, once made smaller down to a readable size, wraps in the cell.
int HeadingHeight(QPainter& painter, const THeadingTemplate& t, const THeadingValues& values, int width);
// The template with its four fonts made smaller, all in one proportion, so that every word of
// every cell (the parameters taking values) stands whole in its cell and the heading is no
// taller than mostHeight; never below SmallestPrintedPoints. The template itself when it fits.
THeadingTemplate FitHeadingTemplate(QPainter& painter, const THeadingTemplate& t, const THeadingValues& values,
                                    int width, int mostHeight);
// Paints the heading with its top left at area's top left, across area's width; the
// parameters take values (the rows' heights those of sizing when given: the height the
// page kept for its heading). Lines are penWidth device pixels wide.
void PaintHeading(QPainter& painter, const QRect& area, const THeadingTemplate& t, const THeadingValues& values,
                  int penWidth, const THeadingValues* sizing = nullptr);
