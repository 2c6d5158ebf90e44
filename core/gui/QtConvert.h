#pragma once
// Conversions between the model's plain colour and font records and Qt's.
#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "core/colours/Colours.h"
#include "core/fonts/FontInfo.h"

QColor ToQColor(TColor c);  // system colours through ColorToRGB
TColor FromQColor(const QColor& c);
QFont ToQFont(const TFontSpec& f);
TFontSpec FromQFont(const QFont& f, TColor colour = clBlack);
inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// Makes ColorToRGB read system colours from the application palette.
void InstallPaletteSystemColours();
