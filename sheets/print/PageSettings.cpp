/*
 * Loads and saves the print, PDF and RTF page settings in an ini file held in memory. The settings
 * live in one shared TPageSettings that is built on first use with the default font sets.
 * ReadPrinterSection and WritePrinterSection both take a printer section name. With a name, they
 * handle that printer's fonts, spacing, margins and chart values. With an empty name, they handle
 * only the PDF and RTF sections. PDF spacing is kept both in the printer section and in the PDF
 * section, and the PDF section is read last.
 */
#include "sheets/print/PageSettings.h"

#include <algorithm>

#include "core/settings/FamilyIniFile.h"
#include "core/text/TextHelpers.h"
#include "core/text/TypedNumberRead.h"
#include "platform/registry/MemIniFile.h"

namespace {

// These keys name fonts 0 to 5 of a font set, in this order; reading and writing both index by it,
// so reordering them would swap stored fonts.
const char* const FontKeys[6] = {"Normal", "Notes", "Emphasis", "Section", "Subhead", "Reference"};

// Fonts 0..3 keep their value when the key is missing; 4 and 5 have their own defaults.
void ReadFontSet(const txp::TMemIniFile& ini, const std::string& sec, TSheetFontSet& set, const char* ref) {
  for (int i = 0; i < 6; ++i) {
    const std::string def = i == 4 ? std::string("Arial,12,B") : i == 5 ? std::string(ref) : std::string();
    const std::string text = ini.ReadString(sec, FontKeys[i], def);
    // Font 4 differs from 0..3 here: a missing key resets it to Arial bold 12 even when the set
    // held another font.
    if (!text.empty()) TextToFont(set[static_cast<std::size_t>(i)], text);
  }
}

void WriteFontSet(txp::TMemIniFile& ini, const std::string& sec, const TSheetFontSet& set) {
  for (int i = 0; i < 6; ++i) ini.WriteString(sec, FontKeys[i], FontToText(set[static_cast<std::size_t>(i)]));
}

// A number of the file, read alike on every desktop; def when the key holds nothing.
double ReadNumber(const txp::TMemIniFile& ini, const std::string& sec, const char* key, double def) {
  // A missing key and an empty one both come back as "", so they are handled alike.
  const std::string text = TrimBlanks(ini.ReadString(sec, key, ""));
  return NumberFromSettings(text, key, def);
}

float ReadMargin(const txp::TMemIniFile& ini, const std::string& sec, const char* key, bool metric, bool forcePositive) {
  const std::string def = metric ? "1.2" : "0.5";
  // The default is 1.2 when metric, else 0.5; the same value is given as text to ReadString and as
  // a number to NumberFromSettings.
  float v = SingleOf(NumberFromSettings(ini.ReadString(sec, key, def), key, metric ? 1.2 : 0.5));
  // Zero, negative and NaN (which fails v > 0) all become 0.5, whatever the unit. For example, a
  // metric "0" gives 0.5, not 1.2.
  if (forcePositive && !(v > 0.0f)) v = 0.5f;
  return v;
}

void ReadFontKey(const txp::TMemIniFile& ini, const std::string& sec, const char* key, TFontSpec& font) {
  const std::string text = ini.ReadString(sec, key, "");
  // A missing or empty key leaves the font as it was.
  if (!text.empty()) TextToFont(font, text);
}

}  // namespace

TPageSettings& PageSettings() {
  // The lambda runs once, on the first call; fields other than the fonts take TPageSettings' own
  // defaults.
  static TPageSettings settings = [] {
    TPageSettings s;
    UsePageFontDefaults(s);
    return s;
  }();
  return settings;
}

void UsePageFontDefaults(TPageSettings& s) {
  s.PrinterFonts = PrinterSheetFonts;
  s.PDFFonts = PDFSheetFonts;
  s.RTFFonts = RTFSheetFonts;
}

void ReadPrinterSection(const txp::TMemIniFile& ini, const std::string& section, TPageSettings& s) {
  const bool printer = !section.empty();
  if (printer) {
    ReadFontSet(ini, section, s.PrinterFonts, "Arial,9");
    s.PrinterLineSpacePC = ini.ReadInteger(section, "Line spacing", s.PrinterLineSpacePC);
    s.PrinterBlankLinePC = ini.ReadInteger(section, "Blank line", s.PrinterBlankLinePC);
    // These values are overwritten below when the PDF section holds its own keys, because that
    // section is read afterwards.
    s.PDFLineSpacePC = ini.ReadInteger(section, "PDF Line spacing", s.PDFLineSpacePC);
    s.PDFBlankLinePC = ini.ReadInteger(section, "PDF Blank line", s.PDFBlankLinePC);
  }
  ReadFontSet(ini, PDFFontSection, s.PDFFonts, "Arial,8");
  // kept with the PDF fonts too, so that they last without a printer; written with every
  // save, they are the newest
  s.PDFLineSpacePC = ini.ReadInteger(PDFFontSection, "Line spacing", s.PDFLineSpacePC);
  s.PDFBlankLinePC = ini.ReadInteger(PDFFontSection, "Blank line", s.PDFBlankLinePC);
  // RTF fonts are read key by key, so unlike the printer and PDF sets, fonts 4 and 5 keep their
  // value when their key is missing.
  for (int i = 0; i < 6; ++i) ReadFontKey(ini, RTFFontSection, FontKeys[i], s.RTFFonts[static_cast<std::size_t>(i)]);
  s.Rtf.Metric = ini.ReadBool(RTFFontSection, "Metric", s.Rtf.Metric);
  s.Rtf.BlankLine = ReadNumber(ini, RTFFontSection, "Blank line", s.Rtf.BlankLine);
  s.Rtf.PrintWidth = ReadNumber(ini, RTFFontSection, "Print width", s.Rtf.PrintWidth);
  // Everything below belongs to the printer section.
  if (!printer) return;
  TPrinterPage& p = s.Page;
  p.Metric = ini.ReadBool(section, "Metric", p.Metric);
  // A missing key gives 2, not the current pen, and any value below 1 is raised to 1.
  p.Pen = std::max(1, ini.ReadInteger(section, "Pen", 2));
  // Margin defaults depend on Metric, so Metric must be read before the margins.
  p.TM = ReadMargin(ini, section, "TM", p.Metric, true);
  p.BM = ReadMargin(ini, section, "BM", p.Metric, true);
  p.LM = ReadMargin(ini, section, "LM", p.Metric, true);
  p.RM = ReadMargin(ini, section, "RM", p.Metric, true);
  // Header margins may be zero or negative; they are not forced positive.
  p.HLM = ReadMargin(ini, section, "HLM", p.Metric, false);
  p.HRM = ReadMargin(ini, section, "HRM", p.Metric, false);
  TPrinterChartValues& c = s.Chart;
  // A missing key sets this to true, whatever the current value.
  c.PrintCharts = ini.ReadBool(section, "Chart print", true);
  for (int n = 1; n <= 5; ++n) {
    TColor& colour = c.Colours[static_cast<std::size_t>(n - 1)];
    // File keys count colours from 1; the array counts from 0.
    colour = static_cast<TColor>(ReadIniColour(ini, section, "Chart print colour " + std::to_string(n), static_cast<int>(colour)));
  }
  // Entries 5 and 6 are never read from the file; they are set to white on every read with a
  // printer.
  c.Colours[5] = 0xFFFFFF;
  c.Colours[6] = 0xFFFFFF;
  ReadFontKey(ini, section, "Chart heading", c.HeadingFont);
  ReadFontKey(ini, section, "Chart legend", c.LegendFont);
  c.Border = ini.ReadBool(section, "Chart border", c.Border);
  c.Tile = ini.ReadBool(section, "Chart tile", true);
  // Chart sizes are not bounded on read; WritePrinterSection clamps them.
  c.WidthMM = IniWholeNumber(ini, section, "Chart width mm", 80);
  c.HeightMM = IniWholeNumber(ini, section, "Chart height mm", 60);
  c.SFLineWidth = ini.ReadInteger(section, "Chart line 1", c.SFLineWidth);
  c.BMLineWidth = ini.ReadInteger(section, "Chart line 2", c.BMLineWidth);
}

void WritePrinterSection(txp::TMemIniFile& ini, const std::string& printer, TPageSettings& s,
                         const std::string& lastUpdated) {
  if (!printer.empty()) {
    const std::string& sec = printer;
    ini.WriteString(sec, "Last updated", lastUpdated);
    WriteFontSet(ini, sec, s.PrinterFonts);
    const TPrinterPage& p = s.Page;
    ini.WriteBool(sec, "Metric", p.Metric);
    ini.WriteInteger(sec, "Pen", p.Pen);
    const std::pair<const char*, float> margins[] = {{"TM", p.TM}, {"BM", p.BM}, {"LM", p.LM},
                                                     {"RM", p.RM}, {"HLM", p.HLM}, {"HRM", p.HRM}};
    for (const auto& [key, value] : margins) ini.WriteString(sec, key, FloatToDotStr(2, false, value));
    ini.WriteInteger(sec, "Line spacing", s.PrinterLineSpacePC);
    ini.WriteInteger(sec, "Blank line", s.PrinterBlankLinePC);
    ini.WriteInteger(sec, "PDF Line spacing", s.PDFLineSpacePC);
    ini.WriteInteger(sec, "PDF Blank line", s.PDFBlankLinePC);
    TPrinterChartValues& c = s.Chart;
    ini.WriteBool(sec, "Chart print", c.PrintCharts);
    // Only the first five colours are stored; ReadPrinterSection rebuilds the other two.
    for (int n = 1; n <= 5; ++n)
      ini.WriteInteger(sec, "Chart print colour " + std::to_string(n), static_cast<int>(c.Colours[static_cast<std::size_t>(n - 1)]));
    ini.WriteString(sec, "Chart heading", FontToText(c.HeadingFont));
    ini.WriteString(sec, "Chart legend", FontToText(c.LegendFont));
    ini.WriteBool(sec, "Chart border", c.Border);
    ini.WriteBool(sec, "Chart tile", c.Tile);
    // The clamp changes the settings themselves, which is why s is not const. For example, a width
    // of 200 is stored as 150 and stays 150 in memory.
    c.WidthMM = std::clamp(c.WidthMM, 40, 150);
    c.HeightMM = std::clamp(c.HeightMM, 30, 120);
    ini.WriteInteger(sec, "Chart width mm", c.WidthMM);
    ini.WriteInteger(sec, "Chart height mm", c.HeightMM);
    ini.WriteInteger(sec, "Chart line 1", c.SFLineWidth);
    ini.WriteInteger(sec, "Chart line 2", c.BMLineWidth);
  }
  // The PDF and RTF choices do not depend on a printer: they are kept without one too.
  WriteFontSet(ini, PDFFontSection, s.PDFFonts);
  // PDF spacing is also written to the printer section above; this copy is the one read last, so
  // it wins.
  ini.WriteInteger(PDFFontSection, "Line spacing", s.PDFLineSpacePC);
  ini.WriteInteger(PDFFontSection, "Blank line", s.PDFBlankLinePC);
  WriteFontSet(ini, RTFFontSection, s.RTFFonts);
  ini.WriteBool(RTFFontSection, "Metric", s.Rtf.Metric);
  ini.WriteString(RTFFontSection, "Blank line", IniFloatText(s.Rtf.BlankLine));
  ini.WriteString(RTFFontSection, "Print width", IniFloatText(s.Rtf.PrintWidth));
}
