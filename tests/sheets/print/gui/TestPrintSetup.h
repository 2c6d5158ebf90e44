#pragma once
// The print setup the PDF tests print with: Arial 10 (emphasis bold, subhead bold 12), half an
// inch of margin all round, the built-in heading with a firm's name and the project's fields.
#include "sheets/gui/print/SheetPrinter.h"

inline TSheetPrintSetup TestPrintSetup() {
  TSheetPrintSetup s;
  for (auto& f : s.fonts) f = TFontSpec{"Arial", 10, false, false, false, 0};
  s.fonts[2].bold = true;
  s.fonts[4] = TFontSpec{"Arial", 12, true, false, false, 0};
  s.page = TPrinterPage{};  // half an inch all round
  s.heading = THeadingTemplate{};  // the built-in "Default"
  s.heading.Cell(0, 0).Text = "Smith Engineers";
  s.values.fields = {"12 High St", "New office", "", "J2026/14"};
  s.values.fileName = "Office.txv";
  s.values.initials = "ABC";
  s.values.date = "14 Dec 2026";
  s.values.time = "16:20";
  return s;
}
