#pragma once
// Running a command of the system's tools (the PDF and RTF readers a test reads the program's
// output with) and taking what it writes on its standard output.
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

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

// A word of a PDF page as pdftotext -bbox gives it: its box in points from the page's top
// left corner.
struct PdfWord {
  double xMin, yMin, xMax, yMax;
  std::string text;
};

inline std::vector<PdfWord> PdfPageWords(const std::filesystem::path& pdf, int page) {
  const std::string xml = CommandOutput("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                        " '" + pdf.string() + "' - 2>/dev/null");
  static const std::regex word(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  std::vector<PdfWord> words;
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), word); it != std::sregex_iterator(); ++it)
    words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
  return words;
}

}  // namespace txtest
