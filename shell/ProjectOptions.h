#pragma once
// The project-wide options that the project file carries beside the project record: the
// print-copies flags, the "Chart print" flag and the Advance-sections option; and the
// reader of the project-file lines that begin with "j" (the four project fields and the
// options), used by the program's main window and by the test driver alike.
#include <string>

#include "core/model/Enums.h"

struct TProjectOptions {
  // Bit i - 1 set for print copy i (i = 1..8).
  int PrintCopies = 0;
  // Print the diagrams with the sheets ("Chart print", on unless the settings or the
  // project's chart options say otherwise).
  bool ChartPrint = true;
  // 0 include Advance sections with the standard ones, 1 show any Advance alternative,
  // 2 skip them when selecting sections.
  int Advance = 0;
  // The print copies and load entry lines as written when they were refused (empty: read),
  // and what the option was left at then: the text is saved back while the option stays so.
  std::string CopiesRefused;
  int CopiesLeft = 0;
  std::string EntryRefused;
  TLoadEntry EntryLeft = leDeadLive;
};

// The options of the open project.
TProjectOptions& ProjectOptions();

// The "Chart print" default of the printer settings, which a project read without a chart
// options line starts from.
void SetChartPrintSetting(bool on);
// The project record (ProjectInfo) and ProjectOptions() as a project read from a file starts
// them, before its project-data lines: the four fields empty, every option off, no print
// copies, the Advance option 0, "Chart print" as the printer settings have it, and the load
// entry given. Nothing of the project open before carries over.
void StartFromNewProjectOptions(TLoadEntry entry);

// Reads a project option line ("jt1".."jt4", "jp", "js", "jg", "jl"; any other "j" line is
// taken and ignored) into the project record (ProjectInfo) and ProjectOptions(). The print
// copies (a whole number of copy bits, 0 to 255) and the load entry ("dead/live" or "total")
// are read whole: any other text is refused with the field named and kept as written for the
// save, no copies chosen and the loads taken as dead and live meanwhile. A line of
// at least two characters that begins with "j" is consumed (s is emptied); any other line
// is left as it is.
void ReadPrjOptionLine(std::string& s);

// Makes the project writers take the print copies, the chart-print flag and the Advance
// option from ProjectOptions().
void InstallProjectOptionProviders();
