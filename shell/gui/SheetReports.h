#pragma once
// The shell's own sheet windows: the report of the project lines that were skipped and the
// print-project list. Both are sheet windows (TViewer) in the main window's MDI area.
#include <string>
#include <vector>

class QMdiArea;
class TViewer;

// The window tags of the two windows.
inline constexpr int UnrecognisedReportTag = 22;
inline constexpr int PrintProjectTag = 17;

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
