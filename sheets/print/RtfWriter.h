#pragma once
// The RTF copy of a sheet: the sheet lines written as an RTF document in the RTF font set,
// the print width and blank-line height of the RTF settings, with the sheet's tab stops
// kept as RTF tab stops and every character outside ASCII escaped.
#include <string>
#include <vector>

#include "core/fonts/StandardFonts.h"
#include "sheets/print/PageSettings.h"

struct TRtfSheetParams {
  TSheetFontSet fonts;
  TRtfLayout layout;
  // The average character width of font 0 in twips (1/1440 inch): the unit of tab stops.
  float charWidTwips = 100.0f;
};

// Twips in a length of the RTF settings (centimetres when metric, else inches).
int RtfTwips(double length, bool metric);

// The RTF document of the sheet lines (UTF-8 markup). The result is pure ASCII.
std::string SheetToRtf(const std::vector<std::string>& lines, const TRtfSheetParams& params);

// Text escaped for RTF: "\", "{" and "}" escaped, characters outside ASCII as \uN? (UTF-16
// units, signed), control characters dropped.
std::string RtfEscape(std::u32string_view text);
