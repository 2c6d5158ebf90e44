#include "shell/settings/SettingsVars.h"

TAppSettings AppSettings;
TScreenInfo ScreenInfo;

namespace {

TFontSpec ArialFont(int size, bool bold) {
  TFontSpec f;
  f.name = "Arial";
  f.size = size;
  f.bold = bold;
  return f;
}

}  // namespace

TChartSettings InitialScreenChartSettings() {
  TChartSettings c;
  // The shear line is a deep magenta, readable on the pale BM/SF background; the diagram
  // options start from the same colour.
  c.Colours = {0x80FFFF, 0x804000, 0x0000FF, 0xB000B0, 0x0000FF, 0xF3FEF5, 0xFBF2FA};
  c.HeadingFont = ArialFont(12, true);
  c.LegendFont = ArialFont(8, false);
  c.SFLineWidth = 1;
  c.BMLineWidth = 1;
  c.LineWidth = 0;
  c.WidthMM = 0;
  c.HeightMM = 0;
  return c;
}

TChartSettings InitialPDFChartSettings() {
  TChartSettings c;
  c.Colours = {0xD8D8D8, 0x0000FF, 0xFF0000, 0x800000, 0x800080, 0xFFFFFF, 0xFFFFFF};
  c.HeadingFont = ArialFont(12, true);
  c.LegendFont = ArialFont(8, false);
  c.SFLineWidth = 3;
  c.BMLineWidth = 5;
  c.LineWidth = 3;
  c.WidthMM = 80;
  c.HeightMM = 60;
  return c;
}

void ResetAppSettings() { AppSettings = TAppSettings{}; }
