#pragma once
// Running a command of the system's tools (the PDF and RTF readers a test reads the program's
// output with) and taking what it writes on its standard output. PDF pages are read through
// PdfPages.h, which checks each page it reads.
#include <cstdio>
#include <filesystem>
#include <string>

namespace txtest {

// The standard output of the shell command ("" when it could not be run).
inline std::string CommandOutput(const std::string& cmd) {
  std::string out;
  if (FILE* f = popen(cmd.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    pclose(f);
  }
  return out;
}

// A word of a PDF page as pdftotext -bbox gives it: its box in points from the page's top
// left corner (read by PdfPages.h).
struct PdfWord {
  double xMin, yMin, xMax, yMax;
  std::string text;
};

}  // namespace txtest
