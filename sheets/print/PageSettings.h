#pragma once
// The page and printer settings: the printed, PDF and RTF font sets with their spacing, the
// printer page (margins, pen, unit), the RTF layout values, the diagram options of printed
// diagrams, and how they are kept in a printer's settings section and in the sections
// "eDoc PDF" and "RTF".
#include <array>
#include <string>

#include "core/colours/Colours.h"
#include "core/fonts/StandardFonts.h"

namespace txp {
class TMemIniFile;
}

inline constexpr const char* PDFFontSection = "eDoc PDF";
inline constexpr const char* RTFFontSection = "RTF";

// The smallest size of text on paper, in points, that printing makes anything smaller to (a
// heading fitted to its page, a wide table fitted to its width); a font chosen smaller keeps
// its size.
inline constexpr int SmallestPrintedPoints = 6;

// Margins in the unit Metric chooses (true: cm, false: inches).
struct TPrinterPage {
  float TM = 0.5f, BM = 0.5f, LM = 0.5f, RM = 0.5f;
  float HLM = 0.5f, HRM = 0.5f;  // left and right margins of the heading
  int Pen = 2;
  bool Metric = false;
};

// The RTF copy: Metric (true: cm, false: inches), the blank-line height and the print width.
struct TRtfLayout {
  bool Metric = false;
  double BlankLine = 0.05;
  double PrintWidth = 6.75;
};

// The diagram options of printed diagrams that the printer section keeps.
struct TPrinterChartValues {
  // total fill, dead hatch, live hatch, shear line, moment line, load back, BM/SF back
  std::array<TColor, 7> Colours{};
  TFontSpec HeadingFont;
  TFontSpec LegendFont;
  bool Border = false;
  bool Tile = true;
  int WidthMM = 80;
  int HeightMM = 60;
  int SFLineWidth = 1;
  int BMLineWidth = 1;
  bool PrintCharts = true;  // "Chart print": print the diagrams with the sheets
};

struct TPageSettings {
  TSheetFontSet PrinterFonts;
  TSheetFontSet PDFFonts;
  TSheetFontSet RTFFonts;
  int PrinterLineSpacePC = 100, PrinterBlankLinePC = 30;
  int PDFLineSpacePC = 100, PDFBlankLinePC = 30;
  TPrinterPage Page;
  TRtfLayout Rtf;
  TPrinterChartValues Chart;
};

// The settings in use; the font sets start from the standard fonts (see UsePageFontDefaults).
TPageSettings& PageSettings();
// Copies the standard printer, PDF and RTF font sets into the page settings.
void UsePageFontDefaults(TPageSettings& s);

// Reads the printer section section and the "eDoc PDF" and "RTF" sections. The PDF and RTF
// font sets, the PDF spacing ("Line spacing" and "Blank line" of "eDoc PDF", over the
// printer's "PDF ..." keys) and the RTF values are read whatever the printer; the printer's
// own keys only when section is not empty (no printer installed).
void ReadPrinterSection(const txp::TMemIniFile& ini, const std::string& section, TPageSettings& s);
// Writes the printer section (only when printer is not empty) and always the "eDoc PDF"
// section (the PDF fonts and spacing) and the "RTF" section. The diagram width and height are forced into 40..150 and 30..120 mm and
// kept so.
void WritePrinterSection(txp::TMemIniFile& ini, const std::string& printer, TPageSettings& s,
                         const std::string& lastUpdated);
