/*
 * Holds the state every sheet window shares: the colour table, the next window's rectangle and its
 * icon name, which InitViewerGlobals puts back to their defaults. FoldViewerColour turns a
 * background number into a table entry and a shade, StepSheetFontSize moves the sheet fonts
 * together, and ContentName captions a window's content.
 */
#include "sheets/ViewerGlobals.h"

#include <algorithm>

#include "core/fonts/StandardFonts.h"

const TWindowColours DefaultWindowColours = {0xFEB4C2, 0xEFFBFE, 0xF4F7F5, 0xC9F3EE, 0xFFFFE1, 0xDAD8F1,
                                             0xEAEEF4, 0xFCEEE9, 0xE3F8E2, 0xE0FEFE, 0xFADBBE, 0xFFF0F0,
                                             0xFFE0E0, 0xFEB4C2, 0xFADBBE, 0xF4F7F5, 0xC0C0C0, 0xFFFFFF};
TWindowColours WindowColours = DefaultWindowColours;
TRect DefaultViewerRect = TRect::FromBounds(50, 40, 400, 300);
std::string ViewerIconName;

void InitViewerGlobals() {
  WindowColours = DefaultWindowColours;
  DefaultViewerRect = TRect::FromBounds(50, 40, 400, 300);
  ViewerIconName.clear();
}

TViewerColour FoldViewerColour(int value) {
  int darker = 0;
  int lighter = 0;
  // Each 20 taken off below zero, or above 20, counts one shade step: -25 becomes 15 with two
  // darker steps, and 45 becomes 5 with two lighter steps.
  while (value < 0) {
    value += 20;
    ++darker;
  }
  while (value > 20) {
    value -= 20;
    ++lighter;
  }
  // The loops leave 0..20, so 0, 19 and 20 fall outside the 18 entries and become entry 1, which
  // keeps the index below in range.
  if (value < 1 || value > WindowColourCount) value = 1;
  TViewerColour result;
  result.colorNo = value;
  result.colour = WindowColours[static_cast<std::size_t>(value - 1)];
  // more than ten tenths would be an error of the shading routines: ten is black or white
  if (darker > 0) result.colour = DarkenColor(result.colour, std::min(darker, 10));
  if (lighter > 0) result.colour = LightenColor(result.colour, std::min(lighter, 10));
  return result;
}

void StepSheetFontSize(int delta) {
  std::array<int, 5> diff{};
  // The gaps are saved before font 0 moves because each later size is rebuilt from the new size
  // before it: 10, 12, 14 stepped by -1 give 9, 11, 13.
  for (int i = 1; i <= 4; ++i) diff[i] = SheetFonts[i].size - SheetFonts[i - 1].size;
  if (delta > 0 || (delta < 0 && SheetFonts[0].size > 4)) SheetFonts[0].size += delta;
  for (int i = 1; i <= 4; ++i) SheetFonts[i].size = SheetFonts[i - 1].size + diff[i];
}

std::string ContentName(TViewerContent content) {
  switch (content) {
    case vcData: return "Data";
    case vcReport: return "Report";
    case vcErrorMsg: return "Error Message";
    case vcSummary: return "Summary";
    case vcCatalogue: return "Catalogue";
    case vcPrtPrj: return "Print Project";
    case vcLoads: return "Loads";
    case vcStlBeam: return "Steel beam";
    case vcStlAnalysis: return "Steel analysis";
    case vcTimBeam: return "Timber beam";
    case vcTimAnalysis: return "Timber analysis";
    case vcRCBeam: return "RC beam";
    case vcStanchion: return "Column";
    case vcTimPost: return "Timber post";
    case vcPrjText: return "Project text";
    case vcUTP: return "UTP";
    case vcOLE: return "OLE";
    case vcWebHoles: return "Web holes";
    case vcConnection: return "Connection";
    case vcLoadDiagram: return "Load diagram";
    case vcBMSFDiagram: return "BM/SF diagram";
    default: return "Unknown";
  }
}

int SheetLineSpacePC = 105;
int SheetBlankLinePC = 30;
