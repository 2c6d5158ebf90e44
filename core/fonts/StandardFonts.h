#pragma once
// The program's standard fonts as plain data: the sheet font sets of screen, printer, PDF
// and RTF, the editor font and four plain Arial fonts. CreateStdFonts sets the defaults;
// the settings then replace them.
#include <array>
#include <string>
#include <vector>

#include "core/fonts/FontInfo.h"

// Screen set: 0 Normal, 1 Notes, 2 Emphasis, 3 Section, 4 Subhead, 5 Reference,
// 6 Toolbar, 7 Project manager.
inline constexpr int SheetFontSlots = 8;
using TSheetFontSet = std::array<TFontSpec, 6>;

extern std::array<TFontSpec, SheetFontSlots> SheetFonts;
extern TSheetFontSet PrinterSheetFonts;
extern TSheetFontSet PDFSheetFonts;
extern TSheetFontSet RTFSheetFonts;
extern TFontSpec EditorFont;
// "Arial" 8, 10, 12 and 14 points.
extern std::array<TFontSpec, 4> ArialFonts;
// The face of the interface fonts (see ChooseInterfaceFace).
extern std::string InterfaceFace;

// The first of "Roboto", "Tahoma", "Trebuchet MS" found in the list of installed font
// families at an index above 0 (a face listed first counts as missing), else "Arial".
std::string ChooseInterfaceFace(const std::vector<std::string>& families);

// The default dialog font: "Segoe UI" 9 pt when installed, else "Tahoma" 8 pt when
// installed, else "Arial" 8 pt.
TFontSpec ChooseDefaultDialogFont(const std::vector<std::string>& families);

// Sets every font above to its default, InterfaceFace from the installed families.
void CreateStdFonts(const std::vector<std::string>& families);
