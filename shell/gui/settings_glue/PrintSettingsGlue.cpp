/*
 * Plugs the page heading template and the printer page settings into the settings' read and write
 * passes by installing hook functions. Each printer read or write first gathers the values the
 * program keeps elsewhere into the shared page settings: the sheet fonts, the RTF layout, the
 * printer diagram options and "Chart print". It then lets the section reader or writer work on
 * them and spreads the result back. The copy-allocation accessors go through CurrentHeading on
 * every call, so they follow whichever template is in use. Unregistering clears only the hooks
 * this file sets.
 */
#include "shell/gui/settings_glue/PrintSettingsGlue.h"

#include <QPrinter>
#include <exception>

#include "beam/chart/ChartOptions.h"
#include "core/UserMessages.h"
#include "core/dates/DateTexts.h"
#include "core/fonts/StandardFonts.h"
#include "core/settings/CopyAllocationsOwner.h"
#include "core/settings/FamilyIniFile.h"
#include "core/settings/SettingsClients.h"
#include "shell/settings/ConfigReadSave.h"
#include "sheets/gui/print/SharedPrinter.h"
#include "sheets/print/HeadingTemplate.h"
#include "sheets/print/PageSettings.h"
#include "shell/ProjectOptions.h"
#include "shell/settings/SettingsVars.h"

namespace {

// Date and time stamp written with a heading or printer section.
std::string Stamp() { return TodayStr() + " " + TimeAmPm(); }

// The values the rest of the program keeps elsewhere, into the page settings and back.
void Gather(TPageSettings& s) {
  s.PrinterFonts = PrinterSheetFonts;
  s.PDFFonts = PDFSheetFonts;
  s.RTFFonts = RTFSheetFonts;
  s.Rtf = TRtfLayout{AppSettings.RTFMetric, AppSettings.RTFBlankLine, AppSettings.RTFPrintWidth};
  const TChartOptions& o = PrinterChartOptions;
  // Gathered in the same seven-colour order that Spread reads back by index.
  s.Chart.Colours = {o.TotFillColour, o.DLHatchColour, o.LLHatchColour, o.SFLineColour,
                     o.BMLineColour,  o.LoadBackColour, o.BMSFBackColour};
  s.Chart.HeadingFont = o.ChartHeadingFont;
  s.Chart.LegendFont = o.ChartLegendFont;
  s.Chart.Border = o.Border;
  s.Chart.Tile = o.Tile;
  s.Chart.WidthMM = o.WidthMM;
  s.Chart.HeightMM = o.HeightMM;
  s.Chart.SFLineWidth = o.SFLineWidth;
  s.Chart.BMLineWidth = o.BMLineWidth;
  // Taken from the open project's options, so a printer section written now records the project's
  // current chart-print choice.
  s.Chart.PrintCharts = ProjectOptions().ChartPrint;
}

void Spread(const TPageSettings& s) {
  PrinterSheetFonts = s.PrinterFonts;
  PDFSheetFonts = s.PDFFonts;
  RTFSheetFonts = s.RTFFonts;
  AppSettings.RTFMetric = s.Rtf.Metric;
  AppSettings.RTFBlankLine = s.Rtf.BlankLine;
  AppSettings.RTFPrintWidth = s.Rtf.PrintWidth;
  TChartOptions& o = PrinterChartOptions;
  TColor* colours[7] = {&o.TotFillColour, &o.DLHatchColour, &o.LLHatchColour, &o.SFLineColour,
                        &o.BMLineColour,  &o.LoadBackColour, &o.BMSFBackColour};
  for (std::size_t i = 0; i < 7; ++i) *colours[i] = s.Chart.Colours[i];
  o.ChartHeadingFont = s.Chart.HeadingFont;
  o.ChartLegendFont = s.Chart.LegendFont;
  o.Border = s.Chart.Border;
  o.Tile = s.Chart.Tile;
  o.WidthMM = s.Chart.WidthMM;
  o.HeightMM = s.Chart.HeightMM;
  o.SFLineWidth = s.Chart.SFLineWidth;
  o.BMLineWidth = s.Chart.BMLineWidth;
  ProjectOptions().ChartPrint = s.Chart.PrintCharts;
  // The project option and the chart print setting are updated together so they agree.
  SetChartPrintSetting(s.Chart.PrintCharts);
}

void ReadHeading(TFamilyIniFile& ini, const std::string& name) {
  ReadHeadingTemplate(ini, name, CurrentHeading(), HeadingNames());
}

void WriteHeading(TFamilyIniFile& ini, const std::string& name) {
  try {
    // The writer is given a local copy of the name, so the caller's name stays as it was.
    std::string n = name;
    WriteHeadingTemplate(ini, n, CurrentHeading(), HeadingNames(), Stamp());
  } catch (const std::exception& e) {
    WarningBox("Save error", "Could not save page heading data", e.what());
  }
}

void ReadPrinter(TFamilyIniFile& ini, const std::string& section) {
  TPageSettings& s = PageSettings();
  try {
    // Gathered before the read, so any key the section lacks keeps the program's current value
    // instead of whatever the page settings last held.
    Gather(s);
    ReadPrinterSection(ini, section, s);
  } catch (const std::exception& e) {
    WarningBox("File read error", "Error reading printer data from INI file", e.what());
  }
  Spread(s);  // what was read before an error stays
}

void WritePrinter(TFamilyIniFile& ini) {
  // Empty when the printer choice found no printer installed (see PrinterSectionName).
  const std::string printer = PrinterSectionName();
  TPageSettings& s = PageSettings();
  try {
    Gather(s);
    WritePrinterSection(ini, printer, s, Stamp());
    Spread(s);  // the diagram size as it was forced into its range
  } catch (const std::exception& e) {
    WarningBox("Data save error", "Could not save printer data (" + printer + ")", e.what());
  }
}

// Installed as the Select hook: ChooseInstalledPrinter calls it with the printer it picked.
void SelectPrinter(const std::string& name) { SharedPrinter().setPrinterName(QString::fromStdString(name)); }

}  // namespace

void RegisterPrintSettingsGlue() {
  SetHeadingSectionHooks({ReadHeading, WriteHeading});
  // The current hooks are copied and only Read, Write and Select are replaced, so the Names hook
  // set by SettingsGlue survives.
  TPrinterSectionHooks printers = PrinterSectionHooks();
  printers.Read = ReadPrinter;
  printers.Write = WritePrinter;
  printers.Select = SelectPrinter;
  SetPrinterSectionHooks(printers);
  // The copy allocations are kept with the heading template in use.
  SetCopyAllocationsOwner({[] { return CurrentHeading().CopyAllocations; },
                           [](const TCopyAllocations& a) { CurrentHeading().CopyAllocations = a; }});
}

void UnregisterPrintSettingsGlue() {
  // Empty structures disconnect the copy-allocation owner and the heading hooks.
  SetCopyAllocationsOwner({});
  SetHeadingSectionHooks({});
  TPrinterSectionHooks printers = PrinterSectionHooks();
  printers.Read = nullptr;
  printers.Write = nullptr;
  printers.Select = nullptr;
  SetPrinterSectionHooks(printers);
}
