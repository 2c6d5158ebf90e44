#pragma once
// The shell's own sheet windows in the main window's MDI area (TViewer): the report of the
// project lines that were skipped, the print-project list, and what every report window of
// the shell is set up with.
#include <string>
#include <vector>

#include "core/sheettypes/SheetTypes.h"

class QMdiArea;
class TViewer;

// The window tags of the two windows.
inline constexpr int UnrecognisedReportTag = 22;
inline constexpr int PrintProjectTag = 17;

// What makes a sheet window a report of the shell (the skipped lines, the program
// information, the project summary) beside its lines.
struct TReportWindow {
  std::string menuName = "Info";
  std::string caption;
  int tag = 0;
  TViewerContent content = vcReport;
  int helpContext = 0;  // none when 0
  bool watermark = true;
};

// Sets up v as a report: the watermark as asked, the menu (its name, "-", "Copy to
// Clipboard", "&Print ..." with "Alt+P" and image 17), the popup line "Copy to Clipboard",
// the tag, colour 9, the content, the help context, the lines and the caption.
void SetUpReportViewer(TViewer& v, const TReportWindow& window, const std::vector<std::string>& lines);

// A new report window (any report window before it is closed): menu "Info" with "Copy to
// Clipboard" and "Print ...", tag 22, colour 9, content vcReport; shown in front, covering
// no item window (KeepItemWindowsUncovered).
TViewer* ShowReportViewer(QMdiArea* area, const std::string& caption, const std::vector<std::string>& lines);

// Shrinks the report to its lines and puts it where it covers no item window: in free room
// of the area, else in a strip along the bottom with the item windows drawn up above it.
void KeepItemWindowsUncovered(QMdiArea* area, TViewer* report);

// The print-project list (tag 17): made when there is none, with the menu "Print" ("Add/
// remove items", "Print ..."); caption "Print Project", colour 9, content vcPrtPrj; the
// lines; brought to the front and shrunk to its lines.
TViewer* ShowPrintProjectWindow(QMdiArea* area, const std::vector<std::string>& lines);
