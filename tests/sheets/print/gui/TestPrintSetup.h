#pragma once
// The print setup the PDF tests print with: Arial 10 (emphasis bold, subhead bold 12), half an
// inch of margin all round, the built-in heading with a firm's name and the project's fields.
#include <string>
#include <vector>

#include "sheets/SheetMarkup.h"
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

// The plain text of a sheet's lines as paper shows it, for the PDF reader's line accounting:
// each line's copy text (Symbol letters as the symbols they print) with its raised figures
// as the figures the page prints ("10^8" and "mm²" print as 10 and a raised 8, mm and a
// raised 2); tab lines print nothing.
inline std::vector<std::string> PrintedPlainLines(const std::vector<std::string>& sheet) {
  std::vector<std::string> plain;
  for (const std::string& l : sheet) {
    if (IsTabDefLine(std::string_view(l))) continue;
    std::string text = NoteLineCopyText(std::string_view(l)), out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text.compare(i, 2, "\u00B2") == 0) out += '2', ++i;
      else if (text.compare(i, 2, "\u00B3") == 0) out += '3', ++i;
      else if (text[i] != '^') out += text[i];
    }
    plain.push_back(out);
  }
  return plain;
}
