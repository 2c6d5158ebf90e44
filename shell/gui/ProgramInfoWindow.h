#pragma once
// The program information window (Configuration, "Information"): the facts of this run
// gathered from the platform and the settings, shown as a report sheet window.
#include <string>
#include <vector>

#include "shell/ProgramInfo.h"

class QMdiArea;
class TViewer;

// The window number the program information window takes (any window with it closes first).
inline constexpr int ProgramInfoTag = 22;
inline constexpr int ProgramInfoHelpContext = 100052;

// What the report says about this run: the computer and screen, the files, folders and
// settings files in use, the fonts and the theme.
TProgramInfo GatherProgramInfo();

// Shows lines in a new report window at 40, 20 in the area, three quarters of its width
// and its height less 60, then shrunk to the lines: menu "Info" with "Copy to Clipboard"
// and "Print ...", no watermark, colour 9, content vcReport, caption "Program information".
TViewer* ShowProgramInfoWindow(QMdiArea* area, const std::vector<std::string>& lines);
