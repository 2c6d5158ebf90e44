#pragma once
// An HTML page from a project is laid out first by a program of its own (torvex-page, beside
// the program) under a limit of processor time and of memory, and only a page whose layout
// finished there is laid out here. What the toolkit's layout of a page costs cannot be known
// before it runs (a shape it finds costly is found by running it); the layout the trial ran
// is the one that is run here, on the same markup and the same width, so that its cost here
// is bounded by what the trial was allowed. A page the trial stopped is shown and printed as
// the notice with its text.
#include <QString>

#include <string>

// Where the page is laid out: on paper (the device's resolution and the text's room on a
// page, in device pixels) or in a window (its text width in pixels).
struct THtmlTrialPlace {
  bool paper = false;
  int dpi = 96;
  int bodyW = 700;
  int bodyH = 1000;
};

// What a trial may take: processor seconds and bytes of address space.
struct THtmlTrialLimits {
  int cpuSeconds = 20;
  unsigned long long addressBytes = 2ull << 30;
};

// The limits the trials run under (tests lower them); off: no trial is run, and every page
// is laid out here (the fuzzers, which run the reader and the checks only).
THtmlTrialLimits& HtmlTrialLimits();
bool& HtmlTrialsOn();

// Runs the trial of markup (canonical markup, sheets/print/HtmlPageLimits.h) with pictures
// from folder ("" for none) laid out at place; "" when it finished, else which limit stopped
// it, in words. A markup tried before at the same place gives the same answer at once.
std::string HtmlPageTrial(const QString& markup, const QString& folder, const THtmlTrialPlace& place);

// The trial program's work: reads the request file named by args and lays it out; its exit
// status is 0 when it finished.
int RunHtmlPageTrialProgram(int argc, char** argv);
