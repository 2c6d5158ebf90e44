/*
 * Builds the default option sets for each output and holds the global sets and flags the engine
 * reads. InitialChartOptions sets the fonts, then either the screen values or the values the
 * printer and PDF share. The globals are filled from it during static initialisation with the
 * default 96 dpi. InitChartOptions rebuilds them with the real screen dpi and copies the screen
 * set into the current one.
 */
#include "beam/chart/ChartOptions.h"

#include <algorithm>

namespace {

// The shear line on the screen: a deep magenta, readable on the pale BM/SF background
// (a light pink would hardly stand out from it).
constexpr TColor kScreenSFLineColour = 0xB000B0;

TFontSpec Font(int size, bool bold) {
  TFontSpec f;
  f.name = "Arial";
  f.size = size;
  f.bold = bold;
  return f;
}

}  // namespace

TChartOptions InitialChartOptions(TChartOutput output, int screenDpi) {
  TChartOptions o;
  o.ChartHeadingFont = Font(12, true);
  o.ChartLegendFont = Font(8, false);
  // Kind takes the enum's number, so it holds the 0, 1 or 2 that the field's comment lists.
  o.Kind = static_cast<int>(output);
  // The screen set returns here; everything below is shared by printer and PDF.
  if (output == TChartOutput::Screen) {
    o.TotFillColour = 0x80FFFF;
    o.DLHatchColour = 0x804000;
    o.LLHatchColour = 0x0000FF;
    o.SFLineColour = kScreenSFLineColour;
    o.BMLineColour = 0x0000FF;
    o.LoadBackColour = 0xF3FEF5;
    o.BMSFBackColour = 0xFBF2FA;
    o.SFLineWidth = 1;
    o.BMLineWidth = 1;
    o.LineWidth = 0;
    o.Dpi = screenDpi;
    o.WidthMM = 0;
    o.HeightMM = 0;
    return o;
  }
  o.TotFillColour = 0xD8D8D8;
  o.DLHatchColour = 0x0000FF;
  o.LLHatchColour = 0xFF0000;
  o.SFLineColour = 0x800000;
  o.BMLineColour = 0x800080;
  o.LoadBackColour = 0xFFFFFF;
  o.BMSFBackColour = 0xFFFFFF;
  o.SFLineWidth = 3;
  o.BMLineWidth = 5;
  o.LineWidth = 3;
  // Printer and PDF differ only here: 600 dpi for the printer, 72 for PDF.
  o.Dpi = output == TChartOutput::Printer ? 600 : 72;
  o.WidthMM = 80;
  o.HeightMM = 60;
  return o;
}

TChartOptions ScreenChartOptions = InitialChartOptions(TChartOutput::Screen);
TChartOptions PrinterChartOptions = InitialChartOptions(TChartOutput::Printer);
TChartOptions PDFChartOptions = InitialChartOptions(TChartOutput::PDF);
// The current set is a copy, so later changes to ScreenChartOptions do not reach it until
// InitChartOptions or another assignment copies them.
TChartOptions CurrentChartOptions = InitialChartOptions(TChartOutput::Screen);
bool ChartInvertBM = false;
bool ChartTabsUseTheme = false;
int ChartColourPicker = 0;
bool ChartColourPickerChosen = false;

void InitChartOptions(int screenDpi) {
  ScreenChartOptions = InitialChartOptions(TChartOutput::Screen, screenDpi);
  PrinterChartOptions = InitialChartOptions(TChartOutput::Printer);
  PDFChartOptions = InitialChartOptions(TChartOutput::PDF);
  CurrentChartOptions = ScreenChartOptions;
}

TColor ChartDefaultColour(int tag) {
  // Tags 1 to 5 give the screen set's five fill, hatch and curve colours, tags 6 to 10 the printer
  // set's same five, and tags 11 and 12 the screen backgrounds.
  static constexpr TColor kDefaults[12] = {0x80FFFF, 0x804000, 0x0000FF, kScreenSFLineColour, 0x0000FF, 0xD8D8D8,
                                           0x0000FF, 0xFF0000, 0x800000, 0x800080, 0xF3FEF5, 0xFBF2FA};
  // Tag 0 or 13 gives -1, as does any negative tag.
  if (tag < 1 || tag > 12) return -1;
  return kDefaults[tag - 1];
}

void ClampChartLineWidths(TChartOptions& options) {
  // For example, a width of 0 becomes 1 and 12 becomes 9; LineWidth is left as it is.
  options.SFLineWidth = std::clamp(options.SFLineWidth, 1, 9);
  options.BMLineWidth = std::clamp(options.BMLineWidth, 1, 9);
}
