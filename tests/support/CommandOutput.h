#pragma once
// Running a command of the system's tools (the PDF and RTF readers a test reads the program's
// output with) and taking what it writes on its standard output.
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

// The number of pages of a PDF file by pdfinfo (0 when it cannot be read).
inline int PdfPageCount(const std::filesystem::path& pdf) {
  const std::string info = CommandOutput("pdfinfo '" + pdf.string() + "' 2>/dev/null");
  const std::size_t at = info.find("Pages:");
  return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

}  // namespace txtest
