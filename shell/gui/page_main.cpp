// torvex-page: lays out one HTML page of a project under the limits its caller set
// (sheets/gui/HtmlPageTrial.h); its exit status says whether the layout finished.
#include "sheets/gui/HtmlPageTrial.h"

int main(int argc, char** argv) { return RunHtmlPageTrialProgram(argc, argv); }
