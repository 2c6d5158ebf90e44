/*
 * Keeps the screen and PDF diagram option sets, the two diagram windows' places and the colour
 * picker style in step with AppSettings through one settings client. Collect copies the live
 * values into the settings before a save, and Apply copies them back out after a read. Apply also
 * sets the BM inversion and tab-theme flags, which Collect never writes back, so the settings stay
 * their only source. ToSettings and FromSettings share one colour order, so index i names the same
 * colour in both directions.
 */
#include "shell/gui/settings_glue/ChartSettingsGlue.h"

#include "beam/chart/ChartOptions.h"
#include "beam/chart/ChartWindowPlace.h"
#include "core/settings/SettingsClients.h"
#include "shell/settings/SettingsVars.h"

namespace {

constexpr const char* kClient = "diagrams";

// The colours in the order the settings keep them; the PDF set keeps the first five.
void ToSettings(const TChartOptions& o, TChartSettings& c, bool screen) {
  // Seven colours in settings order. The PDF set moves only indices 0 to 4, so its load and BMSF
  // background colours are not carried by this glue in either direction.
  const TColor colours[7] = {o.TotFillColour, o.DLHatchColour, o.LLHatchColour, o.SFLineColour,
                             o.BMLineColour,  o.LoadBackColour, o.BMSFBackColour};
  for (std::size_t i = 0; i < (screen ? 7u : 5u); ++i) c.Colours[i] = colours[i];
  c.HeadingFont = o.ChartHeadingFont;
  c.LegendFont = o.ChartLegendFont;
  c.SFLineWidth = o.SFLineWidth;
  c.BMLineWidth = o.BMLineWidth;
  // The screen set carries a single line width; the PDF set carries its page size, tile and border
  // instead.
  if (screen) {
    c.LineWidth = o.LineWidth;
  } else {
    c.WidthMM = o.WidthMM;
    c.HeightMM = o.HeightMM;
    c.Tile = o.Tile;
    c.Border = o.Border;
  }
}

void FromSettings(const TChartSettings& c, TChartOptions& o, bool screen) {
  TColor* colours[7] = {&o.TotFillColour, &o.DLHatchColour, &o.LLHatchColour, &o.SFLineColour,
                        &o.BMLineColour,  &o.LoadBackColour, &o.BMSFBackColour};
  for (std::size_t i = 0; i < (screen ? 7u : 5u); ++i) *colours[i] = c.Colours[i];
  o.ChartHeadingFont = c.HeadingFont;
  o.ChartLegendFont = c.LegendFont;
  o.SFLineWidth = c.SFLineWidth;
  o.BMLineWidth = c.BMLineWidth;
  if (screen) {
    o.LineWidth = c.LineWidth;
  } else {
    o.WidthMM = c.WidthMM;
    o.HeightMM = c.HeightMM;
    o.Tile = c.Tile;
    o.Border = c.Border;
  }
}

void Collect() {
  TAppSettings& s = AppSettings;
  ToSettings(ScreenChartOptions, s.ScreenChart, true);
  ToSettings(PDFChartOptions, s.PDFChart, false);
  s.Places.LoadDiagLeft = LoadDiagPlace.Left;
  s.Places.LoadDiagTop = LoadDiagPlace.Top;
  s.Places.LoadDiagWidth = LoadDiagPlace.Width;
  s.Places.LoadDiagHeight = LoadDiagPlace.Height;
  s.Places.BMSFDiagLeft = BMSFDiagPlace.Left;
  s.Places.BMSFDiagTop = BMSFDiagPlace.Top;
  s.Places.BMSFDiagWidth = BMSFDiagPlace.Width;
  s.Places.BMSFDiagHeight = BMSFDiagPlace.Height;
  // The picker style is the colour settings' own value; it is handed over only when the
  // options dialog chose one.
  if (ChartColourPickerChosen) s.ColourPicker = ChartColourPicker;
  // Cleared after each collect, so a chosen picker style is handed over once; later collects leave
  // the settings' value as it is.
  ChartColourPickerChosen = false;
}

void Apply() {
  const TAppSettings& s = AppSettings;
  FromSettings(s.ScreenChart, ScreenChartOptions, true);
  FromSettings(s.PDFChart, PDFChartOptions, false);
  LoadDiagPlace = {s.Places.LoadDiagLeft, s.Places.LoadDiagTop, s.Places.LoadDiagWidth, s.Places.LoadDiagHeight};
  BMSFDiagPlace = {s.Places.BMSFDiagLeft, s.Places.BMSFDiagTop, s.Places.BMSFDiagWidth, s.Places.BMSFDiagHeight};
  ChartInvertBM = s.InvertBMDiag;
  ChartTabsUseTheme = s.TabsUseTheme;
  ChartColourPicker = s.ColourPicker;
  // Cleared on apply too: the value just taken from the settings is already theirs, so nothing is
  // waiting to be handed over.
  ChartColourPickerChosen = false;
}

}  // namespace

// Registered under kClient; the unregister below removes it by the same name.
void RegisterChartSettingsGlue() { RegisterSettingsClient({kClient, Collect, Apply}); }
void UnregisterChartSettingsGlue() { UnregisterSettingsClient(kClient); }
