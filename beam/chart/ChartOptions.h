#pragma once
// The options a diagram is drawn with: colours, fonts, line widths, printed size and
// arrangement. Three sets are kept (screen, printer, PDF); the engine draws with the
// current set, a copy of the one for the output at hand.
#include <string>

#include "core/colours/Colours.h"
#include "core/fonts/FontInfo.h"

enum class TChartOutput { Screen = 0, Printer = 1, PDF = 2 };

struct TChartOptions {
  TColor TotFillColour = 0;   // fill of the total load (loading diagram)
  TColor DLHatchColour = 0;   // hatching of the dead load
  TColor LLHatchColour = 0;   // hatching of the live load
  TColor SFLineColour = 0;    // shear-force curve
  TColor BMLineColour = 0;    // bending-moment curve
  TColor LoadBackColour = 0;  // background of the loading diagram
  TColor BMSFBackColour = 0;  // background of the BM/SF diagram
  int Kind = 0;               // 0 screen, 1 printer, 2 PDF
  TFontSpec ChartHeadingFont;
  TFontSpec ChartLegendFont;
  int SFLineWidth = 1;  // shear curve, axes and hatch outlines (pixels)
  int BMLineWidth = 1;  // moment curve (pixels)
  int LineWidth = 0;    // kept with the screen set; nothing draws with it
  bool Tile = false;    // both diagrams side by side (false: one above the other)
  bool Border = false;  // a border round each diagram
  int Dpi = 96;
  int WidthMM = 0;
  int HeightMM = 0;

  bool operator==(const TChartOptions&) const = default;
};

extern TChartOptions ScreenChartOptions;
extern TChartOptions PrinterChartOptions;
extern TChartOptions PDFChartOptions;
// The set the engine draws with.
extern TChartOptions CurrentChartOptions;

// Moment diagrams are drawn with sagging below the axis, and the value labels below the
// axis lose their minus sign ("InvertBMDiag").
extern bool ChartInvertBM;

// The options dialog's tab strip is drawn by the visual style ("Tabs use theme"), and the
// colour picker style chosen in its pop-up menu ("ColourPicker": 0 palette, 1 hex picker,
// 2 spectrum); ChartColourPickerChosen is set when the dialog changes the style.
extern bool ChartTabsUseTheme;
extern int ChartColourPicker;
extern bool ChartColourPickerChosen;

// The initial values of each set (screenDpi: the screen's pixels per inch).
TChartOptions InitialChartOptions(TChartOutput output, int screenDpi = 96);
// Sets the three sets to their initial values.
void InitChartOptions(int screenDpi = 96);

// The default colour of a colour selector by its tag (1 to 12); -1 for any other tag.
TColor ChartDefaultColour(int tag);

// Forces the shear and moment widths of a set into 1 to 9.
void ClampChartLineWidths(TChartOptions& options);
