/*
 * Converts between the model's TColor and TFontSpec records and Qt's QColor and QFont, and lets
 * ColorToRGB resolve system colours from Qt's current palette.
 */
#include "core/gui/QtConvert.h"

#include <QApplication>
#include <QPalette>

QColor ToQColor(TColor c) {
  const TColor rgb = ColorToRGB(c);
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// The alpha channel is not carried over.
TColor FromQColor(const QColor& c) { return RGBColor(c.red(), c.green(), c.blue()); }

QFont ToQFont(const TFontSpec& f) {
  QFont font(QString::fromStdString(f.name));
  // A size of zero or less keeps QFont's default size.
  if (f.size > 0) font.setPointSize(f.size);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  return font;
}

TFontSpec FromQFont(const QFont& f, TColor colour) {
  TFontSpec s;
  s.name = f.family().toStdString();
  // pointSize is -1 for a font sized in pixels; such a font is recorded as 10 points.
  s.size = f.pointSize() > 0 ? f.pointSize() : 10;
  s.bold = f.bold();
  s.italic = f.italic();
  s.underline = f.underline();
  s.colour = colour;
  return s;
}

void InstallPaletteSystemColours() {
  // The palette is read on each call, so a later palette change shows; any index not listed gets
  // the window colour.
  SetSystemColourResolver([](int index) -> TColor {
    const QPalette p = QApplication::palette();
    QColor c;
    switch (index) {
      case 5: c = p.color(QPalette::Base); break;
      case 8: c = p.color(QPalette::Text); break;
      case 13: c = p.color(QPalette::Highlight); break;
      case 14: c = p.color(QPalette::HighlightedText); break;
      case 15: c = p.color(QPalette::Button); break;
      case 16: c = p.color(QPalette::Mid); break;
      case 17: c = p.color(QPalette::Disabled, QPalette::Text); break;
      case 18: c = p.color(QPalette::ButtonText); break;
      case 20: c = p.color(QPalette::Light); break;
      case 23: c = p.color(QPalette::ToolTipText); break;
      case 24: c = p.color(QPalette::ToolTipBase); break;
      default: c = p.color(QPalette::Window); break;
    }
    return FromQColor(c);
  });
}
