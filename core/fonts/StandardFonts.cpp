/*
 * Holds the program's default font tables as globals and fills them in CreateStdFonts, which picks
 * the interface face from the installed families and derives the PDF and RTF sets from the printer
 * set.
 */
#include "core/fonts/StandardFonts.h"

#include <algorithm>

// Until CreateStdFonts runs, every entry holds TFontSpec's defaults: Arial, 10 points, black.
std::array<TFontSpec, SheetFontSlots> SheetFonts;
TSheetFontSet PrinterSheetFonts;
TSheetFontSet PDFSheetFonts;
TSheetFontSet RTFSheetFonts;
TFontSpec EditorFont;
std::array<TFontSpec, 4> ArialFonts;
std::string InterfaceFace = "Arial";

namespace {

// This helper never sets underline.
TFontSpec Font(const std::string& name, int size, bool bold = false, bool italic = false,
               TColor colour = clBlack) {
  TFontSpec f;
  f.name = name;
  f.size = size;
  f.bold = bold;
  f.italic = italic;
  f.colour = colour;
  return f;
}

bool Installed(const std::vector<std::string>& families, const std::string& face) {
  // Family names are compared exactly, so letter case matters.
  return std::find(families.begin(), families.end(), face) != families.end();
}

}  // namespace

std::string ChooseInterfaceFace(const std::vector<std::string>& families) {
  for (const char* face : {"Roboto", "Tahoma", "Trebuchet MS"}) {
    const auto it = std::find(families.begin(), families.end(), face);
    // A face found at index 0 is skipped: {"Roboto", "Tahoma"} gives "Tahoma".
    if (it != families.end() && it != families.begin()) return face;
  }
  return "Arial";
}

TFontSpec ChooseDefaultDialogFont(const std::vector<std::string>& families) {
  if (Installed(families, "Segoe UI")) return Font("Segoe UI", 9);
  if (Installed(families, "Tahoma")) return Font("Tahoma", 8);
  return Font("Arial", 8);
}

void CreateStdFonts(const std::vector<std::string>& families) {
  InterfaceFace = ChooseInterfaceFace(families);
  SheetFonts[0] = Font(InterfaceFace, 10);
  SheetFonts[1] = Font(InterfaceFace, 10, false, true);
  SheetFonts[2] = Font(InterfaceFace, 10, true);
  SheetFonts[3] = Font(InterfaceFace, 11, true);
  SheetFonts[4] = Font("Arial", 11, true);
  SheetFonts[5] = Font("Arial", 8, false, false, clGray);
  // The toolbar and project manager slots start as copies of Normal.
  SheetFonts[6] = SheetFonts[0];
  SheetFonts[7] = SheetFonts[0];

  ArialFonts = {Font("Arial", 8), Font("Arial", 10), Font("Arial", 12), Font("Arial", 14)};

  PrinterSheetFonts = {Font("Arial", 10), Font("Arial", 10, false, true), Font("Arial", 10, true),
                       Font("Arial", 11, true), Font("Arial", 12, true),
                       Font("Arial", 8, false, false, clGray)};
  // Copied after the printer set is filled, so PDF starts identical to it.
  PDFSheetFonts = PrinterSheetFonts;
  RTFSheetFonts = PrinterSheetFonts;
  // RTF runs one point smaller: 10 becomes 9, and 8 becomes 7.
  for (TFontSpec& f : RTFSheetFonts) f.size -= 1;

  EditorFont = Font("Courier New", 10, true);
}
